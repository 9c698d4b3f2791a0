#ifndef SCHEDULERS_HELIOTRACK_T_H
#define SCHEDULERS_HELIOTRACK_T_H

#include <QDateTime>
#include <QPair>
#include <QString>
#include <QTime>

namespace schedulers {

// The sun at one place and one moment: sunrise, sunset and day length of
// that moment's calendar day, the sun's position and declination.
//
// heliotrack_t(latitude, longitude, tzone[, at])
// - latitude in degrees, north positive, -90 to 90;
// - longitude in degrees, east positive (any value, taken modulo 360);
// - tzone: the place's offset from UTC in hours, -14 to 14, a fixed offset
//   (no daylight saving is applied here; fractions such as 5.5 are kept);
// - at: the moment; the current time when left out.
// Out-of-range or non-finite input gives an invalid object: isValid() is
// false, errorString() says why, times are invalid and angles NaN.
//
// The bool argument of the getters is `utc`:
// - false: times carry the tzone offset (Qt::OffsetFromUTC) and "the day"
//   is the calendar day of the moment at that offset;
// - true: times are in UTC (Qt::UTC) and "the day" is the moment's UTC day.
// The sun's position does not depend on it.
//
// Sunrise and sunset are those of the sun's upper limb on the standard
// horizon (-0.8333 degrees, with refraction), as almanacs give them, rounded
// to the second. A day without a sunrise (or sunset) gives an invalid
// QDateTime for it: always so in polar day and polar night (getSunState).
// getDaylen is the time the sun is up during the day: 00:00 in polar night,
// 23:59:59.999 in polar day (a QTime holds no 24:00).
// Angles in degrees: azimuth from north through east (0 to 360), altitude
// above the geometric horizon (no refraction), declination north positive.
//
// Reentrant; the libnova calls are serialised inside.
class heliotrack_t
{
public:
    enum sun_state_t {
        sun_polar_night = -1,
        sun_rises_and_sets = 0,
        sun_polar_day = 1
    };

    heliotrack_t(double latitude, double longitude, double tzone);
    heliotrack_t(double latitude, double longitude, double tzone, const QDateTime &at);

    bool isValid() const;
    QString errorString() const;

    QDateTime getSunset(bool utc) const;
    QDateTime getSunrise(bool utc) const;
    QTime getDaylen(bool utc) const;
    sun_state_t getSunState(bool utc) const;
    // (azimuth, altitude) at the moment.
    QPair<double, double> getHeliotrack(bool utc) const;
    double getDeclination() const;
    // The zone in whole hours, the fraction dropped (5.5 gives 5, -3.5 gives -3).
    int getTzone() const;
    QDateTime getMoment() const;

private:
    struct day_t {
        QDateTime sunrise;
        QDateTime sunset;
        QTime daylen;
        sun_state_t state = sun_rises_and_sets;
    };

    void compute();
    day_t computeDay(double startJd) const;
    QDateTime atZone(const QDateTime &value, bool utc) const;

    double m_latitude;
    double m_longitude;
    double m_tzone;
    QDateTime m_moment;
    QString m_error;
    day_t m_localDay;
    day_t m_utcDay;
    double m_azimuth;
    double m_altitude;
    double m_declination;
};

} // namespace schedulers

#endif // SCHEDULERS_HELIOTRACK_T_H

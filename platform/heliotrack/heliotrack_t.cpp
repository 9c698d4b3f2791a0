/*
 * Computes the sun's times and position for one place and moment with libnova, all of it during
 * construction; the getters read stored results. The constructor checks the input, wraps the
 * longitude and calls compute(), which runs computeDay() for the calendar day at the zone offset
 * and again for the UTC day, then takes the position at the moment itself. Input that fails the
 * check returns before compute(), which leaves the times invalid and the angles NaN. Instants are
 * handled as Julian days in UTC, and the libnova calls share one mutex.
 */
#include "heliotrack_t.h"

#include <QMutex>
#include <QMutexLocker>

#include <libnova/julian_day.h>
#include <libnova/ln_types.h>
#include <libnova/rise_set.h>
#include <libnova/solar.h>
#include <libnova/transform.h>

#include <cmath>
#include <limits>

namespace schedulers {

namespace {

// The Julian day of 1970-01-01 00:00 UTC; it ends in .5 because Julian days begin at noon.
constexpr double UnixEpochJd = 2440587.5;
constexpr double MsecsPerDay = 86400000.0;
constexpr double MaxZoneHours = 14.0;

// libnova keeps results of its last call in static data.
QMutex &novaMutex()
{
    static QMutex mutex;
    return mutex;
}

double toJd(const QDateTime &utc)
{
    return double(utc.toMSecsSinceEpoch()) / MsecsPerDay + UnixEpochJd;
}

// To the second, in UTC.
QDateTime fromJd(double jd)
{
    return QDateTime::fromMSecsSinceEpoch(qRound64((jd - UnixEpochJd) * 86400.0) * 1000, Qt::UTC);
}

double startOfDayJd(const QDate &date)
{
    return toJd(QDateTime(date, QTime(0, 0), Qt::UTC));
}

QTime lengthToTime(double days)
{
    const qint64 seconds = qRound64(days * 86400.0);
    // Clamped to what a QTime can hold: 0.5 days is 43200 s and gives 12:00, while 1.0 is 86400 s,
    // which addSecs() would wrap round to 00:00.
    if (seconds <= 0)
        return QTime(0, 0);
    if (seconds >= 86400)
        return QTime(23, 59, 59, 999);
    return QTime(0, 0).addSecs(int(seconds));
}

} // namespace

heliotrack_t::heliotrack_t(double latitude, double longitude, double tzone)
    : heliotrack_t(latitude, longitude, tzone, QDateTime::currentDateTimeUtc())
{
}

heliotrack_t::heliotrack_t(double latitude, double longitude, double tzone, const QDateTime &at)
    : m_latitude(latitude)
    , m_longitude(longitude)
    , m_tzone(tzone)
    , m_moment(at.toUTC())
    , m_azimuth(std::numeric_limits<double>::quiet_NaN())
    , m_altitude(std::numeric_limits<double>::quiet_NaN())
    , m_declination(std::numeric_limits<double>::quiet_NaN())
{
    if (!std::isfinite(latitude) || std::fabs(latitude) > 90.0)
        m_error = QStringLiteral("Latitude out of range: %1").arg(latitude);
    else if (!std::isfinite(longitude))
        m_error = QStringLiteral("Longitude not a number: %1").arg(longitude);
    else if (!std::isfinite(tzone) || std::fabs(tzone) > MaxZoneHours)
        m_error = QStringLiteral("Time zone out of range: %1").arg(tzone);
    else if (!at.isValid())
        m_error = QStringLiteral("Invalid date and time");
    if (!m_error.isEmpty())
        return;
    // East positive, -180 to 180.
    m_longitude = std::fmod(longitude, 360.0);
    // For example 200 becomes -160 and -190 becomes 170; 180 itself becomes -180.
    if (m_longitude >= 180.0)
        m_longitude -= 360.0;
    else if (m_longitude < -180.0)
        m_longitude += 360.0;
    compute();
}

bool heliotrack_t::isValid() const
{
    return m_error.isEmpty();
}

QString heliotrack_t::errorString() const
{
    return m_error;
}

void heliotrack_t::compute()
{
    const qint64 offsetSecs = qRound64(m_tzone * 3600.0);
    const QDate localDate = m_moment.addSecs(offsetSecs).date();
    // Midnight at the place, as a UTC instant. With a zone of 3 the offset is 10800 s or 0.125
    // days, so the day starts at 21:00 UTC of the date before.
    m_localDay = computeDay(startOfDayJd(localDate) - double(offsetSecs) / 86400.0);
    m_utcDay = computeDay(startOfDayJd(m_moment.date()));

    ln_lnlat_posn observer;
    observer.lat = m_latitude;
    observer.lng = m_longitude;
    const double jd = toJd(m_moment);
    ln_equ_posn equ;
    ln_hrz_posn hrz;
    {
        QMutexLocker lock(&novaMutex());
        ln_get_solar_equ_coords(jd, &equ);
        ln_get_hrz_from_equ(&equ, &observer, jd, &hrz);
    }
    // libnova counts the azimuth from south through west.
    m_azimuth = std::fmod(hrz.az + 180.0, 360.0);
    m_altitude = hrz.alt;
    m_declination = equ.dec;
}

heliotrack_t::day_t heliotrack_t::computeDay(double startJd) const
{
    ln_lnlat_posn observer;
    observer.lat = m_latitude;
    observer.lng = m_longitude;
    ln_rst_time rst;
    int status;
    double noonAltitude;
    {
        QMutexLocker lock(&novaMutex());
        status = ln_get_body_next_rst_horizon(startJd, &observer, &ln_get_solar_equ_coords,
                                              LN_SOLAR_STANDART_HORIZON, &rst);
        ln_equ_posn equ;
        ln_hrz_posn hrz;
        // The altitude twelve hours into the day decides below between up all day and down all
        // day, when neither event falls inside the day.
        ln_get_solar_equ_coords(startJd + 0.5, &equ);
        ln_get_hrz_from_equ(&equ, &observer, startJd + 0.5, &hrz);
        noonAltitude = hrz.alt;
    }

    day_t day;
    if (status > 0) {
        day.state = sun_polar_day;
        day.daylen = lengthToTime(1.0);
        return day;
    }
    if (status < 0) {
        day.state = sun_polar_night;
        day.daylen = lengthToTime(0.0);
        return day;
    }

    // The search returns the next events after the start, which may lie beyond this day. The end
    // is exclusive, so an event at the following midnight counts for the next day.
    const double endJd = startJd + 1.0;
    const bool hasRise = rst.rise >= startJd && rst.rise < endJd;
    const bool hasSet = rst.set >= startJd && rst.set < endJd;
    // In fractions of the day: rise at 0.25 and set at 0.75 give 0.5. A set at 0.1 before a rise
    // at 0.6 means the sun is up at both ends, 1 - 0.5 = 0.5. A lone rise at 0.9 counts to the end
    // of the day, a lone set at 0.1 from its start.
    double up;
    if (hasRise && hasSet)
        up = rst.set > rst.rise ? rst.set - rst.rise : 1.0 - (rst.rise - rst.set);
    else if (hasRise)
        up = endJd - rst.rise;
    else if (hasSet)
        up = rst.set - startJd;
    else
        up = noonAltitude > LN_SOLAR_STANDART_HORIZON ? 1.0 : 0.0;
    if (!hasRise && !hasSet)
        day.state = up > 0.5 ? sun_polar_day : sun_polar_night;
    if (hasRise)
        day.sunrise = fromJd(rst.rise);
    if (hasSet)
        day.sunset = fromJd(rst.set);
    day.daylen = lengthToTime(up);
    return day;
}

QDateTime heliotrack_t::atZone(const QDateTime &value, bool utc) const
{
    if (!value.isValid() || utc)
        return value;
    // Rounded as in compute(), so the offset shown is the one that bounded the local day.
    return value.toOffsetFromUtc(int(qRound64(m_tzone * 3600.0)));
}

QDateTime heliotrack_t::getSunset(bool utc) const
{
    return atZone(utc ? m_utcDay.sunset : m_localDay.sunset, utc);
}

QDateTime heliotrack_t::getSunrise(bool utc) const
{
    return atZone(utc ? m_utcDay.sunrise : m_localDay.sunrise, utc);
}

QTime heliotrack_t::getDaylen(bool utc) const
{
    return utc ? m_utcDay.daylen : m_localDay.daylen;
}

heliotrack_t::sun_state_t heliotrack_t::getSunState(bool utc) const
{
    return utc ? m_utcDay.state : m_localDay.state;
}

QPair<double, double> heliotrack_t::getHeliotrack(bool utc) const
{
    Q_UNUSED(utc)
    return qMakePair(m_azimuth, m_altitude);
}

double heliotrack_t::getDeclination() const
{
    return m_declination;
}

int heliotrack_t::getTzone() const
{
    // An invalid object still holds the zone it was given, and converting NaN or a huge value to
    // int is undefined; such a zone gives 0.
    return std::isfinite(m_tzone) && std::fabs(m_tzone) <= MaxZoneHours ? int(std::trunc(m_tzone)) : 0;
}

QDateTime heliotrack_t::getMoment() const
{
    return m_moment;
}

} // namespace schedulers

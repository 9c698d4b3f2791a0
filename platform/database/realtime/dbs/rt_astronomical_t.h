/*
 * Declares a record whose fields are Qt properties, so generic code can read and write them by
 * property name through the meta-object. Getters can also be invoked by name, while the setters
 * are reached by name through their property.
 */
#pragma once

#include "realtime/objects/rt_record_t.h"

#include <QDateTime>
#include <QString>
#include <QTime>

namespace database {
namespace realtime {
namespace dbs {

// Astronomical data at the panel's place. azimuth, altitude and
// declination are fixed-point texts with 7 decimals; timezone in hours.
class rt_astronomical_t : public objects::rt_record_t
{
    Q_OBJECT
    Q_PROPERTY(QDateTime sunset READ getSunset WRITE setSunset)
    Q_PROPERTY(QDateTime sunrice READ getSunrice WRITE setSunrice)
    Q_PROPERTY(QTime daylen READ getDaylen WRITE setDaylen)
    Q_PROPERTY(QString azimuth READ getAzimuth WRITE setAzimuth)
    Q_PROPERTY(QString altitude READ getAltitude WRITE setAltitude)
    Q_PROPERTY(QString declination READ getDeclination WRITE setDeclination)
    Q_PROPERTY(int timezone READ getTimezone WRITE setTimezone)

public:
    // Q_INVOKABLE lets QMetaObject::newInstance() build a record from its meta-object alone.
    Q_INVOKABLE explicit rt_astronomical_t(QObject *parent = nullptr);
    rt_astronomical_t(const rt_astronomical_t &other);

    Q_INVOKABLE QDateTime getSunset() const;
    void setSunset(const QDateTime &value);
    Q_INVOKABLE QDateTime getSunrice() const;
    void setSunrice(const QDateTime &value);
    Q_INVOKABLE QTime getDaylen() const;
    void setDaylen(const QTime &value);
    Q_INVOKABLE QString getAzimuth() const;
    void setAzimuth(const QString &value);
    Q_INVOKABLE QString getAltitude() const;
    void setAltitude(const QString &value);
    Q_INVOKABLE QString getDeclination() const;
    void setDeclination(const QString &value);
    Q_INVOKABLE int getTimezone() const;
    void setTimezone(int value);

private:
    // Default-constructed times are null, so isValid() tells an unset value from a real one; for
    // the QTime below, null is not the same as midnight.
    QDateTime m_sunset;
    QDateTime m_sunrice;
    QTime m_daylen;
    // These are texts, so comparing them compares characters: "9.0000000" sorts after
    // "10.0000000". Convert them to numbers before ordering or calculating.
    QString m_azimuth;
    QString m_altitude;
    QString m_declination;
    // Unlike the Qt classes above, an int has no initial value of its own, so it needs this 0.
    int m_timezone = 0;
};

} // namespace dbs
} // namespace realtime
} // namespace database

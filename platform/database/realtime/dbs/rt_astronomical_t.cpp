/*
 * Implements a record of sun times, position texts and a time zone number. The getters and setters
 * go through get() and set() of the base record instead of touching the members directly, so a new
 * field should follow the same pattern. The copy constructor starts from an empty record and fills
 * it with copyFrom().
 */
#include "rt_astronomical_t.h"

namespace database {
namespace realtime {
namespace dbs {

namespace {

void register_rt_astronomical_t()
{
    qRegisterMetaType<rt_astronomical_t *>();
}

} // namespace

// Runs the registration while the binary is being loaded, so no caller has to trigger it.
Q_CONSTRUCTOR_FUNCTION(register_rt_astronomical_t)

rt_astronomical_t::rt_astronomical_t(QObject *parent)
    : rt_record_t(parent)
{
}

// The copy gets no parent, even if other has one, so whoever creates it must delete it or give it
// a parent.
rt_astronomical_t::rt_astronomical_t(const rt_astronomical_t &other)
    : rt_record_t(nullptr)
{
    copyFrom(other);
}

QDateTime rt_astronomical_t::getSunset() const
{
    return get(m_sunset);
}

void rt_astronomical_t::setSunset(const QDateTime &value)
{
    set(m_sunset, value);
}

QDateTime rt_astronomical_t::getSunrice() const
{
    return get(m_sunrice);
}

void rt_astronomical_t::setSunrice(const QDateTime &value)
{
    set(m_sunrice, value);
}

QTime rt_astronomical_t::getDaylen() const
{
    return get(m_daylen);
}

void rt_astronomical_t::setDaylen(const QTime &value)
{
    set(m_daylen, value);
}

QString rt_astronomical_t::getAzimuth() const
{
    return get(m_azimuth);
}

void rt_astronomical_t::setAzimuth(const QString &value)
{
    set(m_azimuth, value);
}

QString rt_astronomical_t::getAltitude() const
{
    return get(m_altitude);
}

void rt_astronomical_t::setAltitude(const QString &value)
{
    set(m_altitude, value);
}

QString rt_astronomical_t::getDeclination() const
{
    return get(m_declination);
}

void rt_astronomical_t::setDeclination(const QString &value)
{
    set(m_declination, value);
}

int rt_astronomical_t::getTimezone() const
{
    return get(m_timezone);
}

void rt_astronomical_t::setTimezone(int value)
{
    set(m_timezone, value);
}

} // namespace dbs
} // namespace realtime
} // namespace database

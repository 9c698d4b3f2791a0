/*
 * Joins a controller and a hydronic record into one thermostat record that owns both through
 * QObject parenthood.
 */
#include "rt_object_thermostat_t.h"

#include "JsonSerializer.h"

namespace database {
namespace realtime {
namespace objects {

namespace {

void register_rt_object_thermostat_t()
{
    qRegisterMetaType<rt_object_thermostat_t *>();
    jsonserializer::JsonSerializer::registerMapConverters<rt_object_thermostat_t *>();
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(register_rt_object_thermostat_t)

rt_object_thermostat_t::rt_object_thermostat_t(QObject *parent)
    : rt_record_t(parent)
{
    // With an empty prefix a request for "setpoint" from the controller leaves this record as
    // "setpoint", not "thermo/setpoint".
    forward(m_thermo, QString());
}

rt_object_thermostat_t::rt_object_thermostat_t(const rt_object_thermostat_t &other)
    : rt_record_t(nullptr)
{
    // The copy builds its own parts, so its controller must be linked to it anew.
    forward(m_thermo, QString());
    copyFrom(other);
}

rt_object_thermo_t *rt_object_thermostat_t::getThermo() const
{
    return m_thermo;
}

void rt_object_thermostat_t::setThermo(rt_object_thermo_t *value)
{
    assignRecord(m_thermo, value);
}

rt_object_hydro_t *rt_object_thermostat_t::getHydro() const
{
    return m_hydro;
}

void rt_object_thermostat_t::setHydro(rt_object_hydro_t *value)
{
    assignRecord(m_hydro, value);
}

} // namespace objects
} // namespace realtime
} // namespace database

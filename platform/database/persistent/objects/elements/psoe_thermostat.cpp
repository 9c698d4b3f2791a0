/*
 * Implements the KNX thermostat element: two numbers that select the operation mode and fan
 * variants, and two lists of limits kept as texts. The setters hand the new value to setField
 * unchecked, so valid enum values and complete lists are up to the caller.
 */
#include "persistent/objects/elements/psoe_thermostat.h"

namespace database {
namespace persistent {
namespace objects {

psoe_thermostat::psoe_thermostat(QObject *parent)
    : ps_object_element_t(parent)
{
}

psoe_thermostat::psoe_thermostat(const psoe_thermostat &other)
    : ps_object_element_t(nullptr)
{
    copyFrom(other);
}

psoe_thermostat::~psoe_thermostat() = default;

int psoe_thermostat::getTypeIndex() const
{
    return ELEMENT_TYPE_THERMOSTAT;
}

psoe_thermostat *psoe_thermostat::clone() const
{
    return new psoe_thermostat(*this);
}

int psoe_thermostat::getOpm_type() const
{
    return m_opm_type;
}

int psoe_thermostat::getFan_type() const
{
    return m_fan_type;
}

QStringList psoe_thermostat::getSetpoint_par() const
{
    return m_setpoint_par;
}

QStringList psoe_thermostat::getOffset_par() const
{
    return m_offset_par;
}

void psoe_thermostat::setOpm_type(int opm_type)
{
    setField(m_opm_type, opm_type);
}

void psoe_thermostat::setFan_type(int fan_type)
{
    setField(m_fan_type, fan_type);
}

void psoe_thermostat::setSetpoint_par(const QStringList &setpoint_par)
{
    // Replaces both limits at once; to change one, read the list, edit that entry and set the
    // whole list again.
    setField(m_setpoint_par, setpoint_par);
}

void psoe_thermostat::setOffset_par(const QStringList &offset_par)
{
    setField(m_offset_par, offset_par);
}

} // namespace objects
} // namespace persistent
} // namespace database

/*
 * Implements the thermostat logic element, which holds the key of a thermostat record, an
 * operation mode type and the setpoint limits. Each change ends in setField, and only
 * update_thermo_id() lets the caller choose `silent`.
 */
#include "persistent/objects/elements/psoe_thermo_logic.h"

namespace database {
namespace persistent {
namespace objects {

psoe_thermo_logic::psoe_thermo_logic(QObject *parent)
    : ps_object_element_t(parent)
{
}

psoe_thermo_logic::psoe_thermo_logic(const psoe_thermo_logic &other)
    : ps_object_element_t(nullptr)
{
    copyFrom(other);
}

psoe_thermo_logic::~psoe_thermo_logic() = default;

int psoe_thermo_logic::getTypeIndex() const
{
    return ELEMENT_TYPE_THERMO_LOGIC;
}

psoe_thermo_logic *psoe_thermo_logic::clone() const
{
    return new psoe_thermo_logic(*this);
}

QString psoe_thermo_logic::getThermo_id() const
{
    return m_thermo_id;
}

int psoe_thermo_logic::getOpm_type() const
{
    return m_opm_type;
}

QStringList psoe_thermo_logic::getSetpoint_par() const
{
    return m_setpoint_par;
}

void psoe_thermo_logic::setThermo_id(const QString &thermo_id)
{
    setField(m_thermo_id, thermo_id);
}

void psoe_thermo_logic::setOpm_type(int opm_type)
{
    setField(m_opm_type, opm_type);
}

void psoe_thermo_logic::setSetpoint_par(const QStringList &setpoint_par)
{
    // The list is taken whole, without a check of its length, order or contents; callers must pass
    // two numeric texts, the lower limit first.
    setField(m_setpoint_par, setpoint_par);
}

void psoe_thermo_logic::update_thermo_id(const QString &key, bool silent)
{
    // Stores only the key; the thermostat record is neither looked up nor changed here.
    setField(m_thermo_id, key, silent);
}

} // namespace objects
} // namespace persistent
} // namespace database

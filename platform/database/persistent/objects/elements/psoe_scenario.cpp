/*
 * Implements the scenario element, which holds the key of a scenario and a scene number as text.
 * The plain setters and update_scenario_id() end in the same setField, which the latter also gives
 * `silent`.
 */
#include "persistent/objects/elements/psoe_scenario.h"

namespace database {
namespace persistent {
namespace objects {

psoe_scenario::psoe_scenario(QObject *parent)
    : ps_object_element_t(parent)
{
}

psoe_scenario::psoe_scenario(const psoe_scenario &other)
    : ps_object_element_t(nullptr)
{
    copyFrom(other);
}

psoe_scenario::~psoe_scenario() = default;

int psoe_scenario::getTypeIndex() const
{
    // The index is the same with or without SCENARIO_FLAG_KNX_SCENARIO, so only the flag tells a
    // KNX scene from a sequence.
    return ELEMENT_TYPE_SCENARIO;
}

psoe_scenario *psoe_scenario::clone() const
{
    return new psoe_scenario(*this);
}

QString psoe_scenario::getScenario_id() const
{
    return m_scenario_id;
}

QString psoe_scenario::getKnx_nr() const
{
    return m_knx_nr;
}

void psoe_scenario::setScenario_id(const QString &scenario_id)
{
    setField(m_scenario_id, scenario_id);
}

void psoe_scenario::setKnx_nr(const QString &knx_nr)
{
    setField(m_knx_nr, knx_nr);
}

void psoe_scenario::update_scenario_id(const QString &key, bool silent)
{
    setField(m_scenario_id, key, silent);
}

} // namespace objects
} // namespace persistent
} // namespace database

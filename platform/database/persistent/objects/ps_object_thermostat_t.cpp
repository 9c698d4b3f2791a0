/*
 * Builds a thermostat record with its heating and hydronic parts, and makes its pointer type known
 * to Qt's meta-type system at start-up. Both constructors create the parts as children of the
 * thermostat, so Qt deletes them with it. A part setter hands over content through record_owner_t,
 * while the update operations assign a plain field and report whether it changed.
 */
#include "persistent/objects/ps_object_thermostat_t.h"

#include "utility/record_owner_t.h"

namespace database {
namespace persistent {
namespace objects {

namespace {
void registerPsObjectThermostatTypes()
{
    qRegisterMetaType<ps_object_thermostat_t *>();
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerPsObjectThermostatTypes)

ps_object_thermostat_t::ps_object_thermostat_t(QObject *parent)
    : record_t(parent)
    , m_thermo(new ps_object_thermo_isteresi_t(this))
    , m_hydro(new ps_object_hydro_base_t(this))
{
}

ps_object_thermostat_t::ps_object_thermostat_t(const ps_object_thermostat_t &other)
    : record_t(nullptr)
    , m_thermo(new ps_object_thermo_isteresi_t(this))
    , m_hydro(new ps_object_hydro_base_t(this))
{
    // Comes last because the copy's own parts must exist before content is taken over.
    copyFrom(other);
}

void ps_object_thermostat_t::setThermo(ps_object_thermo_isteresi_t *part)
{
    utility::record_owner_t::assignPart(m_thermo, part, this);
}

void ps_object_thermostat_t::setHydro(ps_object_hydro_base_t *part)
{
    utility::record_owner_t::assignPart(m_hydro, part, this);
}

bool ps_object_thermostat_t::update_name(const QString &name, bool silent)
{
    // Compared before the assignment; afterwards the two would be equal and no change would be
    // reported.
    const bool changed = m_name != name;
    m_name = name;
    if (changed && !silent)
        emit updated(QStringLiteral("name"));
    return changed;
}

bool ps_object_thermostat_t::update_id_win(const QString &itemKey, bool silent)
{
    const bool changed = m_id_win != itemKey;
    m_id_win = itemKey;
    if (changed && !silent)
        emit updated(QStringLiteral("id_win"));
    return changed;
}

} // namespace objects
} // namespace persistent
} // namespace database

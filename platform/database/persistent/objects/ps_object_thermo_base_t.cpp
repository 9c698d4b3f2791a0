/*
 * Registers the plain heating part with Qt, copies it into a parentless record, and answers the
 * type query for parts without a regulator.
 */
#include "persistent/objects/ps_object_thermo_base_t.h"

namespace database {
namespace persistent {
namespace objects {

namespace {
void registerPsObjectThermoBaseTypes()
{
    qRegisterMetaType<ps_object_thermo_base_t *>();
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerPsObjectThermoBaseTypes)

ps_object_thermo_base_t::ps_object_thermo_base_t(QObject *parent)
    : ps_object_thermostat_part_t(parent)
{
}

ps_object_thermo_base_t::ps_object_thermo_base_t(const ps_object_thermo_base_t &other)
    : ps_object_thermostat_part_t(nullptr)
{
    copyFrom(other);
}

int ps_object_thermo_base_t::getTypeIndex() const
{
    // Lies outside the regulator numbers, which start at 0.
    return -1;
}

} // namespace objects
} // namespace persistent
} // namespace database

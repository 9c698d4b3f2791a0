/*
 * Registers the hysteresis heating part with Qt at load time, copies it through copyFrom, and
 * gives it its own type number.
 */
#include "persistent/objects/ps_object_thermo_isteresi_t.h"

namespace database {
namespace persistent {
namespace objects {

namespace {
void registerPsObjectThermoIsteresiTypes()
{
    qRegisterMetaType<ps_object_thermo_isteresi_t *>();
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerPsObjectThermoIsteresiTypes)

ps_object_thermo_isteresi_t::ps_object_thermo_isteresi_t(QObject *parent)
    : ps_object_thermo_base_t(parent)
{
}

ps_object_thermo_isteresi_t::ps_object_thermo_isteresi_t(const ps_object_thermo_isteresi_t &other)
    : ps_object_thermo_base_t(nullptr)
{
    copyFrom(other);
}

int ps_object_thermo_isteresi_t::getTypeIndex() const
{
    // Being an override, this is also what a caller holding a ps_object_thermo_base_t pointer
    // gets, which tells this part from a plain one (-1).
    return 0;
}

} // namespace objects
} // namespace persistent
} // namespace database

/*
 * Supplies the BAOS defaults for the shared address and name fields, which live in the base class:
 * address "0" and an empty name. The pointer type is registered with Qt at load time.
 */
#include "persistent/objects/drivers/ps_object_driver_baos_bus_detail_t.h"

namespace database {
namespace persistent {
namespace objects {
namespace drivers {

namespace {
void registerPsObjectDriverBaosBusDetailTypes()
{
    qRegisterMetaType<ps_object_driver_baos_bus_detail_t *>();
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerPsObjectDriverBaosBusDetailTypes)

ps_object_driver_baos_bus_detail_t::ps_object_driver_baos_bus_detail_t(QObject *parent)
    : ps_object_driver_bus_detail_t(QStringLiteral("0"), QString(), parent)
{
}

ps_object_driver_baos_bus_detail_t::ps_object_driver_baos_bus_detail_t(const QString &address, const QString &name, QObject *parent)
    : ps_object_driver_bus_detail_t(address, name, parent)
{
}

// QObject itself cannot be copied, so the base starts from the defaults and copyFrom brings in the
// values. The copy has no parent.
ps_object_driver_baos_bus_detail_t::ps_object_driver_baos_bus_detail_t(const ps_object_driver_baos_bus_detail_t &other)
    : ps_object_driver_bus_detail_t(QStringLiteral("0"), QString(), nullptr)
{
    copyFrom(other);
}

} // namespace drivers
} // namespace objects
} // namespace persistent
} // namespace database

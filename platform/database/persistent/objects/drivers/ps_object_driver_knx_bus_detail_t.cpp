/*
 * Supplies the KNX defaults for the shared address and name fields of the base class. Both start
 * empty, unlike the BAOS kind, whose address starts as "0". The pointer type is registered with Qt
 * at load time.
 */
#include "persistent/objects/drivers/ps_object_driver_knx_bus_detail_t.h"

namespace database {
namespace persistent {
namespace objects {
namespace drivers {

namespace {
void registerPsObjectDriverKnxBusDetailTypes()
{
    qRegisterMetaType<ps_object_driver_knx_bus_detail_t *>();
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerPsObjectDriverKnxBusDetailTypes)

ps_object_driver_knx_bus_detail_t::ps_object_driver_knx_bus_detail_t(QObject *parent)
    : ps_object_driver_bus_detail_t(QString(), QString(), parent)
{
}

ps_object_driver_knx_bus_detail_t::ps_object_driver_knx_bus_detail_t(const QString &address, const QString &name, QObject *parent)
    : ps_object_driver_bus_detail_t(address, name, parent)
{
}

// Starts as an empty, parentless record because QObject cannot be copied; copyFrom then takes the
// values from other.
ps_object_driver_knx_bus_detail_t::ps_object_driver_knx_bus_detail_t(const ps_object_driver_knx_bus_detail_t &other)
    : ps_object_driver_bus_detail_t(QString(), QString(), nullptr)
{
    copyFrom(other);
}

} // namespace drivers
} // namespace objects
} // namespace persistent
} // namespace database

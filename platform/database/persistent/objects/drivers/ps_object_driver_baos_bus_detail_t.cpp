#include "persistent/objects/drivers/ps_object_driver_baos_bus_detail_t.h"

namespace database {
namespace persistent {
namespace objects {
namespace drivers {

namespace {
void registerTypes()
{
    qRegisterMetaType<ps_object_driver_baos_bus_detail_t *>();
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

ps_object_driver_baos_bus_detail_t::ps_object_driver_baos_bus_detail_t(QObject *parent)
    : record_t(parent)
{
}

ps_object_driver_baos_bus_detail_t::ps_object_driver_baos_bus_detail_t(const QString &address,
                                                                      const QString &name,
                                                                      QObject *parent)
    : record_t(parent)
    , m_address(address)
    , m_name(name)
{
}

ps_object_driver_baos_bus_detail_t::ps_object_driver_baos_bus_detail_t(
    const ps_object_driver_baos_bus_detail_t &other)
    : record_t(nullptr)
{
    copyFrom(other);
}

} // namespace drivers
} // namespace objects
} // namespace persistent
} // namespace database

/*
 * Stores the address and name handed up by the derived bus kinds; it sets no defaults, so each
 * kind chooses its own starting address.
 */
#include "persistent/objects/drivers/ps_object_driver_bus_detail_t.h"

namespace database {
namespace persistent {
namespace objects {
namespace drivers {

ps_object_driver_bus_detail_t::ps_object_driver_bus_detail_t(const QString &address,
                                                             const QString &name,
                                                             QObject *parent)
    : record_t(parent)
    , m_address(address)
    , m_name(name)
{
}

} // namespace drivers
} // namespace objects
} // namespace persistent
} // namespace database

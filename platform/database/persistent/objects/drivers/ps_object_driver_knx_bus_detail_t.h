#pragma once

#include "persistent/objects/drivers/ps_object_driver_bus_detail_t.h"

namespace database {
namespace persistent {
namespace objects {
namespace drivers {

// Connection parameters of a KNX bus: the individual address of a USB
// interface or the IP address of an IP interface, and a name.
class ps_object_driver_knx_bus_detail_t : public ps_object_driver_bus_detail_t
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit ps_object_driver_knx_bus_detail_t(QObject *parent = nullptr);
    ps_object_driver_knx_bus_detail_t(const QString &address, const QString &name, QObject *parent = nullptr);
    ps_object_driver_knx_bus_detail_t(const ps_object_driver_knx_bus_detail_t &other);
};

} // namespace drivers
} // namespace objects
} // namespace persistent
} // namespace database

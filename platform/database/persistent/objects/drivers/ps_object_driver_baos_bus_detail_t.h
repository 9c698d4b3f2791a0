#pragma once

#include "persistent/objects/drivers/ps_object_driver_bus_detail_t.h"

namespace database {
namespace persistent {
namespace objects {
namespace drivers {

// Connection parameters of a BAOS bus: the address of its USB interface
// ("0" for the first) and a name.
class ps_object_driver_baos_bus_detail_t : public ps_object_driver_bus_detail_t
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit ps_object_driver_baos_bus_detail_t(QObject *parent = nullptr);
    ps_object_driver_baos_bus_detail_t(const QString &address, const QString &name, QObject *parent = nullptr);
    ps_object_driver_baos_bus_detail_t(const ps_object_driver_baos_bus_detail_t &other);
};

} // namespace drivers
} // namespace objects
} // namespace persistent
} // namespace database

#pragma once

#include "definition/type_interfaces_knx_t.h"
#include "persistent/objects/drivers/ps_object_driver_knx_bus_detail_t.h"
#include "persistent/objects/drivers/ps_object_drivers_bus_t.h"

#include <QMap>
#include <QString>

namespace database {
namespace persistent {
namespace objects {
namespace drivers {

// A KNX bus the panel connects to: its interface ("USB", "TUNNELING",
// "ROUTER"), connection parameters and the interval of the status read at
// start-up (milliseconds as text, "0" = no read).
class ps_object_drivers_knx_bus_t : public ps_object_drivers_bus_t
{
    Q_OBJECT
    Q_PROPERTY(database::persistent::objects::drivers::ps_object_driver_knx_bus_detail_t *params
                   READ getParams WRITE setParams)

public:
    Q_INVOKABLE explicit ps_object_drivers_knx_bus_t(QObject *parent = nullptr);
    // Takes `params` over when it has no parent, else copies it.
    ps_object_drivers_knx_bus_t(bool enabled, int initLoopInterval,
             const definition::type_interfaces_knx_t &type,
             ps_object_driver_knx_bus_detail_t *params, QObject *parent = nullptr);
    ps_object_drivers_knx_bus_t(const ps_object_drivers_knx_bus_t &other);

    // The bus's own parameters (never null).
    Q_INVOKABLE database::persistent::objects::drivers::ps_object_driver_knx_bus_detail_t *
    getParams() const
    {
        return m_params;
    }
    // Takes the content of `params` (null: the defaults); `params` is
    // deleted when it has no parent.
    void setParams(database::persistent::objects::drivers::ps_object_driver_knx_bus_detail_t *params);

private:
    ps_object_driver_knx_bus_detail_t *m_params;
};

// KNX buses by key.
using ps_drivers_knx_bus_map = QMap<QString, ps_object_drivers_knx_bus_t *>;

} // namespace drivers
} // namespace objects
} // namespace persistent
} // namespace database

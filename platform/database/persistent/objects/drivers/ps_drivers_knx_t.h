#pragma once

#include "persistent/objects/drivers/ps_object_drivers_knx_bus_t.h"
#include "persistent/objects/drivers/ps_drivers_section_t.h"

#include <QString>

namespace database {
namespace persistent {
namespace objects {
namespace drivers {

// The KNX driver section of the drivers table: whether the driver runs and
// its buses by key.
class ps_drivers_knx_t : public ps_drivers_section_t
{
    Q_OBJECT
    Q_PROPERTY(database::persistent::objects::drivers::ps_drivers_knx_bus_map bus READ getBus
                   WRITE setBus)

public:
    Q_INVOKABLE explicit ps_drivers_knx_t(QObject *parent = nullptr);
    ps_drivers_knx_t(const ps_drivers_knx_t &other);

    // The section's own buses by key.
    Q_INVOKABLE database::persistent::objects::drivers::ps_drivers_knx_bus_map getBus() const
    {
        return m_bus;
    }
    // Takes over the buses that have no parent; others are copied.
    void setBus(const database::persistent::objects::drivers::ps_drivers_knx_bus_map &buses);

    // Ask the panel to store `bus` under `key` (null deletes it). Nothing
    // changes here until the panel answers; the caller keeps `bus`.
    Q_INVOKABLE void requestSetBus(
        const QString &key,
        database::persistent::objects::drivers::ps_object_drivers_knx_bus_t *bus);

private:
    ps_drivers_knx_bus_map m_bus;
};

} // namespace drivers
} // namespace objects
} // namespace persistent
} // namespace database

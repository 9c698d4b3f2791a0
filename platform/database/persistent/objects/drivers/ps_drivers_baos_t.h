#pragma once

#include "persistent/objects/drivers/ps_object_drivers_baos_bus_t.h"
#include "utility/record_t.h"

#include <QJsonValue>
#include <QString>

namespace database {
namespace persistent {
namespace objects {
namespace drivers {

// The BAOS driver section of the drivers table: whether the driver runs and
// its buses by key.
class ps_drivers_baos_t : public utility::record_t
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ getEnabled WRITE setEnabled)
    Q_PROPERTY(database::persistent::objects::drivers::ps_drivers_baos_bus_map bus READ getBus
                   WRITE setBus)

public:
    Q_INVOKABLE explicit ps_drivers_baos_t(QObject *parent = nullptr);
    ps_drivers_baos_t(const ps_drivers_baos_t &other);

    Q_INVOKABLE bool getEnabled() const { return m_enabled; }
    // The section's own buses by key.
    Q_INVOKABLE database::persistent::objects::drivers::ps_drivers_baos_bus_map getBus() const
    {
        return m_bus;
    }

    void setEnabled(bool enabled) { m_enabled = enabled; }
    // Takes over the buses that have no parent; others are copied.
    void setBus(const database::persistent::objects::drivers::ps_drivers_baos_bus_map &buses);

    // Ask the panel to store `bus` under `key` (null deletes it) or to
    // switch the driver. Nothing changes here until the panel answers; the
    // caller keeps `bus`.
    Q_INVOKABLE void requestSetBus(
        const QString &key,
        database::persistent::objects::drivers::ps_object_drivers_baos_bus_t *bus);
    Q_INVOKABLE void requestSetEnabled(bool enabled);

signals:
    // A request about this section; the table holding it adds the
    // section's place in front of `path` and sends it.
    void onRecordRequest(const QString &path, const QJsonValue &payload);

private:
    bool m_enabled = true;
    ps_drivers_baos_bus_map m_bus;
};

} // namespace drivers
} // namespace objects
} // namespace persistent
} // namespace database

#pragma once

#include "definition/type_interfaces_baos_t.h"
#include "persistent/objects/drivers/ps_object_driver_baos_bus_detail_t.h"
#include "utility/record_t.h"

#include <QMap>
#include <QString>

namespace database {
namespace persistent {
namespace objects {
namespace drivers {

// A BAOS bus the panel connects to: its interface ("USB"), connection
// parameters and the interval of the status read at start-up
// (milliseconds as text, "0" = no read).
class ps_object_drivers_baos_bus_t : public utility::record_t
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ getEnabled WRITE setEnabled)
    Q_PROPERTY(QString type READ getType WRITE setType)
    Q_PROPERTY(database::persistent::objects::drivers::ps_object_driver_baos_bus_detail_t *params
                   READ getParams WRITE setParams)
    Q_PROPERTY(QString init_loop_interval READ getInitLoopIntervalText WRITE setInitLoopInterval)

public:
    Q_INVOKABLE explicit ps_object_drivers_baos_bus_t(QObject *parent = nullptr);
    // Takes `params` over when it has no parent, else copies it.
    ps_object_drivers_baos_bus_t(bool enabled, int initLoopInterval,
                                 const definition::type_interfaces_baos_t &type,
                                 ps_object_driver_baos_bus_detail_t *params,
                                 QObject *parent = nullptr);
    ps_object_drivers_baos_bus_t(const ps_object_drivers_baos_bus_t &other);

    Q_INVOKABLE bool getEnabled() const { return m_enabled; }
    // Interface keyword.
    Q_INVOKABLE QString getType() const { return m_type; }
    // The bus's own parameters (never null).
    Q_INVOKABLE database::persistent::objects::drivers::ps_object_driver_baos_bus_detail_t *
    getParams() const
    {
        return m_params;
    }
    // The interval as a number: the whole number at the start of the text,
    // 0 when there is none.
    Q_INVOKABLE int getInit_loop_interval() const;
    QString getInitLoopIntervalText() const { return m_init_loop_interval; }

    void setEnabled(bool enabled) { m_enabled = enabled; }
    void setType(const QString &type) { m_type = type; }
    // Takes the content of `params` (null: the defaults); `params` is
    // deleted when it has no parent.
    void setParams(
        database::persistent::objects::drivers::ps_object_driver_baos_bus_detail_t *params);
    void setInitLoopInterval(const QString &interval) { m_init_loop_interval = interval; }

private:
    bool m_enabled = true;
    QString m_type = QStringLiteral("USB");
    ps_object_driver_baos_bus_detail_t *m_params = nullptr;
    QString m_init_loop_interval = QStringLiteral("0");
};

// BAOS buses by key.
using ps_drivers_baos_bus_map = QMap<QString, ps_object_drivers_baos_bus_t *>;

} // namespace drivers
} // namespace objects
} // namespace persistent
} // namespace database

#pragma once

#include "persistent/definition/ps_knx_mode_t.h"
#include "realtime/dbs/rt_drivers_baos_t.h"
#include "realtime/dbs/rt_drivers_knx_t.h"
#include "realtime/objects/rt_record_t.h"

#include <QJsonObject>
#include <QStringList>

namespace database {
namespace realtime {
namespace dbs {

// Realtime drivers: the KNX modes the panel offers, the KNX and BAOS
// drivers and the internal driver's state (kept as the panel sends it).
class rt_drivers_t : public objects::rt_record_t
{
    Q_OBJECT
    Q_PROPERTY(QStringList knx_mode READ getKnxMode WRITE setKnx_mode)
    Q_PROPERTY(database::realtime::dbs::rt_drivers_knx_t* driver_knx
                   READ getKnx WRITE setDriver_knx)
    Q_PROPERTY(database::realtime::dbs::rt_drivers_baos_t* driver_baos
                   READ getBaos WRITE setDriver_baos)
    Q_PROPERTY(QJsonObject driver_internal READ getDriverInternal WRITE setDriver_internal)

public:
    Q_INVOKABLE explicit rt_drivers_t(QObject *parent = nullptr);
    rt_drivers_t(const rt_drivers_t &other);

    Q_INVOKABLE QStringList getKnxMode() const;
    void setKnx_mode(const QStringList &value);
    Q_INVOKABLE rt_drivers_knx_t *getKnx() const;
    void setDriver_knx(rt_drivers_knx_t *value);
    Q_INVOKABLE rt_drivers_baos_t *getBaos() const;
    void setDriver_baos(rt_drivers_baos_t *value);
    Q_INVOKABLE QJsonObject getDriverInternal() const;
    void setDriver_internal(const QJsonObject &value);

    // Asks the panel to switch its KNX mode.
    Q_INVOKABLE void requestSetKnxMode(database::persistent::definition::ps_knx_mode_t mode);

private:
    QStringList m_knx_mode;
    rt_drivers_knx_t *const m_driver_knx = new rt_drivers_knx_t(this);
    rt_drivers_baos_t *const m_driver_baos = new rt_drivers_baos_t(this);
    QJsonObject m_driver_internal;
};

} // namespace dbs
} // namespace realtime
} // namespace database

#pragma once

#include "persistent/definition/ps_knx_mode_t.h"
#include "persistent/objects/drivers/ps_drivers_baos_t.h"
#include "persistent/objects/drivers/ps_drivers_clock_t.h"
#include "persistent/objects/drivers/ps_drivers_knx_t.h"
#include "utility/table_t.h"

#include <QJsonObject>
#include <QString>

namespace database {
namespace persistent {
namespace dbs {

// The panel's drivers: KNX mode, the KNX and BAOS sections with their buses,
// the clock and the internal driver. JSON: {"knx_mode", "driver_knx",
// "driver_baos", "driver_clock", "driver_internal"}.
class ps_drivers_t : public utility::table_t
{
    Q_OBJECT
    Q_PROPERTY(QString knx_mode READ getKnxModeText WRITE setKnx_mode)
    Q_PROPERTY(database::persistent::objects::drivers::ps_drivers_knx_t* driver_knx READ getKnx)
    Q_PROPERTY(database::persistent::objects::drivers::ps_drivers_baos_t* driver_baos READ getBaos)
    Q_PROPERTY(database::persistent::objects::drivers::ps_drivers_clock_t* driver_clock READ getClock)
    Q_PROPERTY(QJsonObject driver_internal READ getDriverInternal WRITE setDriver_internal)

public:
    Q_INVOKABLE explicit ps_drivers_t(QObject *parent = nullptr);
    ~ps_drivers_t() override;

    // The table's own sections (never null).
    Q_INVOKABLE database::persistent::objects::drivers::ps_drivers_knx_t *getKnx() const;
    Q_INVOKABLE database::persistent::objects::drivers::ps_drivers_baos_t *getBaos() const;
    Q_INVOKABLE database::persistent::objects::drivers::ps_drivers_clock_t *getClock() const;
    definition::ps_knx_mode_t getKnxMode() const;
    QString getKnxModeText() const;
    QJsonObject getDriverInternal() const;

    void setKnx_mode(const QString &mode);
    void setDriver_internal(const QJsonObject &driverInternal);

    // Asks the panel to take the clock settings; the caller keeps `clock`.
    Q_INVOKABLE void requestSetClock(database::persistent::objects::drivers::ps_drivers_clock_t *clock);

private:
    QString m_knxMode;
    objects::drivers::ps_drivers_knx_t *m_knx;
    objects::drivers::ps_drivers_baos_t *m_baos;
    objects::drivers::ps_drivers_clock_t *m_clock;
    QJsonObject m_driverInternal;
};

} // namespace dbs
} // namespace persistent
} // namespace database

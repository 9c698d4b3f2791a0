#pragma once

#include "realtime/objects/rt_object_driver_knx_interface_t.h"
#include "realtime/objects/rt_object_driver_knx_status_t.h"
#include "realtime/objects/rt_record_t.h"

#include <QList>
#include <QMap>

namespace database {
namespace realtime {
namespace dbs {

// Realtime KNX driver: bus status by bus key and the interfaces found
// by the last scan.
class rt_drivers_knx_t : public objects::rt_record_t
{
    Q_OBJECT
    Q_PROPERTY(QMap<QString, database::realtime::objects::rt_object_driver_knx_status_t *> status
                   READ getStatus WRITE setStatus)
    Q_PROPERTY(QList<database::realtime::objects::rt_object_driver_knx_interface_t *> interfaces
                   READ getInterfaces WRITE setInterfaces)

public:
    Q_INVOKABLE explicit rt_drivers_knx_t(QObject *parent = nullptr);
    rt_drivers_knx_t(const rt_drivers_knx_t &other);

    Q_INVOKABLE QMap<QString, objects::rt_object_driver_knx_status_t *> getStatus() const;
    void setStatus(const QMap<QString, objects::rt_object_driver_knx_status_t *> &value);
    Q_INVOKABLE QList<objects::rt_object_driver_knx_interface_t *> getInterfaces() const;
    void setInterfaces(const QList<objects::rt_object_driver_knx_interface_t *> &value);

    // The interface at index, or null.
    Q_INVOKABLE objects::rt_object_driver_knx_interface_t *getInterfaces(int index) const;

    // Asks the panel to look for KNX interfaces.
    Q_INVOKABLE void requestSetScanInterfaces();

private:
    QMap<QString, objects::rt_object_driver_knx_status_t *> m_status;
    QList<objects::rt_object_driver_knx_interface_t *> m_interfaces;
};

} // namespace dbs
} // namespace realtime
} // namespace database

#pragma once

#include "realtime/objects/rt_record_t.h"

#include <QString>

namespace database {
namespace realtime {
namespace objects {

// A KNX interface found by a scan. type is "USB", "TUNNELING", "IP"
// or "ROUTER"; address is the individual address.
class rt_object_driver_knx_interface_t : public rt_record_t
{
    Q_OBJECT
    Q_PROPERTY(QString type READ getType WRITE setType)
    Q_PROPERTY(QString address READ getAddress WRITE setAddress)
    Q_PROPERTY(QString ip READ getIp WRITE setIp)
    Q_PROPERTY(int id READ getId WRITE setId)

public:
    Q_INVOKABLE explicit rt_object_driver_knx_interface_t(QObject *parent = nullptr);
    rt_object_driver_knx_interface_t(const rt_object_driver_knx_interface_t &other);

    Q_INVOKABLE QString getType() const;
    void setType(const QString &value);
    Q_INVOKABLE QString getAddress() const;
    void setAddress(const QString &value);
    Q_INVOKABLE QString getIp() const;
    void setIp(const QString &value);
    Q_INVOKABLE int getId() const;
    void setId(int value);

    // Sets the interface's individual address.
    Q_INVOKABLE void requestSetAddressKNX(const QString &address);

private:
    QString m_type;
    QString m_address;
    QString m_ip;
    int m_id = 0;
};

} // namespace objects
} // namespace realtime
} // namespace database

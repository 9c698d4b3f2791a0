#pragma once

#include "realtime/objects/rt_object_connection_t.h"
#include "realtime/objects/rt_record_t.h"

#include <QMap>

namespace database {
namespace realtime {
namespace objects {

// The panel's broker connections by name (the cloud bridge is
// "cloud-" followed by the installation id).
class rt_object_connections_t : public rt_record_t
{
    Q_OBJECT
    Q_PROPERTY(QMap<QString, database::realtime::objects::rt_object_connection_t *> mqtt
                   READ getMqtt WRITE setMqtt)

public:
    Q_INVOKABLE explicit rt_object_connections_t(QObject *parent = nullptr);
    rt_object_connections_t(const rt_object_connections_t &other);

    Q_INVOKABLE QMap<QString, rt_object_connection_t *> getMqtt() const;
    void setMqtt(const QMap<QString, rt_object_connection_t *> &value);

private:
    QMap<QString, rt_object_connection_t *> m_mqtt;
};

} // namespace objects
} // namespace realtime
} // namespace database

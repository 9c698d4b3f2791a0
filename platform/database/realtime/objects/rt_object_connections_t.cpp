/*
 * Keeps the broker connections as a map from name to connection record, filled through assignMap()
 * with the prefix "mqtt/".
 */
#include "rt_object_connections_t.h"

namespace database {
namespace realtime {
namespace objects {

namespace {

// Only the pointer type is registered, without list or map converters; rt_system_t holds this
// record as a single child.
void register_rt_object_connections_t()
{
    qRegisterMetaType<rt_object_connections_t *>();
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(register_rt_object_connections_t)

rt_object_connections_t::rt_object_connections_t(QObject *parent)
    : rt_record_t(parent)
{
}

rt_object_connections_t::rt_object_connections_t(const rt_object_connections_t &other)
    : rt_record_t(nullptr)
{
    copyFrom(other);
}

QMap<QString, rt_object_connection_t *> rt_object_connections_t::getMqtt() const
{
    return get(m_mqtt);
}

void rt_object_connections_t::setMqtt(const QMap<QString, rt_object_connection_t *> &value)
{
    assignMap(m_mqtt, value, QStringLiteral("mqtt/"));
}

} // namespace objects
} // namespace realtime
} // namespace database

/*
 * Stores the connected flag of one broker connection and registers the pointer type for use as a
 * map value.
 */
#include "rt_object_connection_t.h"

#include "JsonSerializer.h"

namespace database {
namespace realtime {
namespace objects {

namespace {

void register_rt_object_connection_t()
{
    qRegisterMetaType<rt_object_connection_t *>();
    // rt_object_connections_t keeps these records in a QMap by name, hence map converters; its own
    // registration adds none for that map.
    jsonserializer::JsonSerializer::registerMapConverters<rt_object_connection_t *>();
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(register_rt_object_connection_t)

rt_object_connection_t::rt_object_connection_t(QObject *parent)
    : rt_record_t(parent)
{
}

rt_object_connection_t::rt_object_connection_t(const rt_object_connection_t &other)
    : rt_record_t(nullptr)
{
    copyFrom(other);
}

bool rt_object_connection_t::getConnected() const
{
    return get(m_connected);
}

void rt_object_connection_t::setConnected(bool value)
{
    set(m_connected, value);
}

} // namespace objects
} // namespace realtime
} // namespace database

/*
 * Stores the panel's date and time as a value and its broker connections as a nested record whose
 * pointer stays fixed.
 */
#include "rt_system_t.h"

namespace database {
namespace realtime {
namespace dbs {

namespace {

void register_rt_system_t()
{
    qRegisterMetaType<rt_system_t *>();
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(register_rt_system_t)

rt_system_t::rt_system_t(QObject *parent)
    : rt_record_t(parent)
{
}

rt_system_t::rt_system_t(const rt_system_t &other)
    : rt_record_t(nullptr)
{
    copyFrom(other);
}

QDateTime rt_system_t::getDatetime() const
{
    return get(m_datetime);
}

void rt_system_t::setDatetime(const QDateTime &value)
{
    set(m_datetime, value);
}

objects::rt_object_connections_t *rt_system_t::getConnections() const
{
    return m_connections;
}

// m_connections is a const pointer, so an update can never swap the object that callers of
// getConnections() already hold.
void rt_system_t::setConnections(objects::rt_object_connections_t *value)
{
    assignRecord(m_connections, value);
}

} // namespace dbs
} // namespace realtime
} // namespace database

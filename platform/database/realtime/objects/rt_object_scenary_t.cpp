/*
 * Stores whether a scenario is running, as a record that can be an entry in a map of records, and
 * offers no request to start or stop it.
 */
#include "rt_object_scenary_t.h"

#include "JsonSerializer.h"

namespace database {
namespace realtime {
namespace objects {

namespace {

void register_rt_object_scenary_t()
{
    qRegisterMetaType<rt_object_scenary_t *>();
    jsonserializer::JsonSerializer::registerMapConverters<rt_object_scenary_t *>();
}

} // namespace

// Static initialization calls the registration, so no other code has to.
Q_CONSTRUCTOR_FUNCTION(register_rt_object_scenary_t)

rt_object_scenary_t::rt_object_scenary_t(QObject *parent)
    : rt_record_t(parent)
{
}

rt_object_scenary_t::rt_object_scenary_t(const rt_object_scenary_t &other)
    : rt_record_t(nullptr)
{
    copyFrom(other);
}

bool rt_object_scenary_t::getExecution() const
{
    return get(m_execution);
}

void rt_object_scenary_t::setExecution(bool value)
{
    set(m_execution, value);
}

} // namespace objects
} // namespace realtime
} // namespace database

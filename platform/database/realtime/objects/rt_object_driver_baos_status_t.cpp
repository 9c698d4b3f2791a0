/*
 * Stores one bus's loop flag and gives access to its detail record, which assignRecord() receives
 * as the target when new detail is set.
 */
#include "rt_object_driver_baos_status_t.h"

#include "JsonSerializer.h"

namespace database {
namespace realtime {
namespace objects {

namespace {

void register_rt_object_driver_baos_status_t()
{
    qRegisterMetaType<rt_object_driver_baos_status_t *>();
    jsonserializer::JsonSerializer::registerMapConverters<rt_object_driver_baos_status_t *>();
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(register_rt_object_driver_baos_status_t)

rt_object_driver_baos_status_t::rt_object_driver_baos_status_t(QObject *parent)
    : rt_record_t(parent)
{
}

rt_object_driver_baos_status_t::rt_object_driver_baos_status_t(
    const rt_object_driver_baos_status_t &other)
    : rt_record_t(nullptr)
{
    copyFrom(other);
}

bool rt_object_driver_baos_status_t::getLoopExecution() const
{
    return get(m_loop_execution);
}

// Handles only this record's flag; the loop_execution inside m_info is not written here.
void rt_object_driver_baos_status_t::setLoop_execution(bool value)
{
    set(m_loop_execution, value);
}

rt_object_driver_baos_status_info_t *rt_object_driver_baos_status_t::getInfo() const
{
    return m_info;
}

// m_info is a const pointer, so the caller's object does not become the new detail; only the
// existing object's content can change.
void rt_object_driver_baos_status_t::setInfo(rt_object_driver_baos_status_info_t *value)
{
    assignRecord(m_info, value);
}

} // namespace objects
} // namespace realtime
} // namespace database

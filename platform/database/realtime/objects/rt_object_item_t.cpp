/*
 * Stores the text value of one datapoint and registers the type for use as entries of a map of
 * records.
 */
#include "rt_object_item_t.h"

#include "JsonSerializer.h"

namespace database {
namespace realtime {
namespace objects {

namespace {

void register_rt_object_item_t()
{
    // rt_record_t looks the pointer type up by name to tell a map of items from a plain map.
    qRegisterMetaType<rt_object_item_t *>();
    jsonserializer::JsonSerializer::registerMapConverters<rt_object_item_t *>();
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(register_rt_object_item_t)

rt_object_item_t::rt_object_item_t(QObject *parent)
    : rt_record_t(parent)
{
}

rt_object_item_t::rt_object_item_t(const rt_object_item_t &other)
    : rt_record_t(nullptr)
{
    copyFrom(other);
}

QString rt_object_item_t::getValue() const
{
    return get(m_value);
}

void rt_object_item_t::setValue(const QString &value)
{
    set(m_value, value);
}

} // namespace objects
} // namespace realtime
} // namespace database

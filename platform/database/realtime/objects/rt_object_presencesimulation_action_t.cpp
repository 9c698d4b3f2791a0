/*
 * Stores one action of the presence simulation as a record meant for a list. List entries have no
 * key of their own: rt_record_t addresses them by position, so the same action can have a
 * different path after an earlier one is removed.
 */
#include "rt_object_presencesimulation_action_t.h"

#include "JsonSerializer.h"

namespace database {
namespace realtime {
namespace objects {

namespace {

void register_rt_object_presencesimulation_action_t()
{
    qRegisterMetaType<rt_object_presencesimulation_action_t *>();
    // List converters, not map ones: a changed list is rebuilt as a QVariantList and must convert
    // back to the typed list before it is written.
    jsonserializer::JsonSerializer::registerListConverters<rt_object_presencesimulation_action_t *>();
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(register_rt_object_presencesimulation_action_t)

rt_object_presencesimulation_action_t::rt_object_presencesimulation_action_t(QObject *parent)
    : rt_record_t(parent)
{
}

rt_object_presencesimulation_action_t::rt_object_presencesimulation_action_t(
    const rt_object_presencesimulation_action_t &other)
    : rt_record_t(nullptr)
{
    copyFrom(other);
}

QString rt_object_presencesimulation_action_t::getItem() const
{
    return get(m_item);
}

void rt_object_presencesimulation_action_t::setItem(const QString &value)
{
    set(m_item, value);
}

QString rt_object_presencesimulation_action_t::getValue() const
{
    return get(m_value);
}

void rt_object_presencesimulation_action_t::setValue(const QString &value)
{
    set(m_value, value);
}

QString rt_object_presencesimulation_action_t::getDatetime() const
{
    return get(m_datetime);
}

void rt_object_presencesimulation_action_t::setDatetime(const QString &value)
{
    set(m_datetime, value);
}

} // namespace objects
} // namespace realtime
} // namespace database

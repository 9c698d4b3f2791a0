/*
 * Maps item keys to the records with their realtime values and gives access to the whole map or to
 * one entry.
 */
#include "rt_items_t.h"

namespace database {
namespace realtime {
namespace dbs {

namespace {

void register_rt_items_t()
{
    qRegisterMetaType<rt_items_t *>();
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(register_rt_items_t)

rt_items_t::rt_items_t(QObject *parent)
    : rt_record_t(parent)
{
}

rt_items_t::rt_items_t(const rt_items_t &other)
    : rt_record_t(nullptr)
{
    copyFrom(other);
}

QMap<QString, objects::rt_object_item_t *> rt_items_t::getObjects() const
{
    return get(m_objects_list);
}

void rt_items_t::setObjects_list(const QMap<QString, objects::rt_object_item_t *> &value)
{
    assignMap(m_objects_list, value, QStringLiteral(""));
}

objects::rt_object_item_t *rt_items_t::list(const QString &key) const
{
    // An unknown key gives null, so callers must check the result before using it.
    return find(m_objects_list, key);
}

} // namespace dbs
} // namespace realtime
} // namespace database

/*
 * Keeps the scheduler records by key beside one switch for the table. Changes come in through the
 * property setters, and wishes for a change go out through the request methods, which do not alter
 * the local state.
 */
#include "persistent/dbs/ps_scheduler_t.h"

#include "classlogs.h"

#include <QJsonObject>
#include <QMutexLocker>

namespace database {
namespace persistent {
namespace dbs {

ps_scheduler_t::ps_scheduler_t(QObject *parent)
    : utility::table_t(parent), m_objects(this, QStringLiteral("objects_list"))
{
    addMap(&m_objects);
}

ps_scheduler_t::~ps_scheduler_t() = default;

objects::ps_schedulers_map ps_scheduler_t::getObjects() const
{
    // The copied map holds pointers to the same records, so it is a snapshot of the keys and not
    // of the records' contents.
    QMutexLocker locker(lock());
    return m_objects.map();
}

objects::ps_object_scheduler_t *ps_scheduler_t::list(const QString &key) const
{
    QMutexLocker locker(lock());
    return m_objects.value(key);
}

bool ps_scheduler_t::getEnabled() const
{
    QMutexLocker locker(lock());
    return m_enabled;
}

void ps_scheduler_t::setEnabled(bool enabled)
{
    QMutexLocker locker(lock());
    m_enabled = enabled;
}

void ps_scheduler_t::requestSetEnabled(bool enabled)
{
    // m_enabled keeps its old value here; setEnabled is what stores a new one.
    sendRequest(QStringLiteral("enabled"), enabled);
}

void ps_scheduler_t::requestSetSchedulers(const QString &key, objects::ps_object_scheduler_t *scheduler)
{
    // An empty key names no record, so the call logs a warning and sends nothing.
    if (key.isEmpty()) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING, QStringLiteral("Empty key refused"));
        return;
    }
    sendRequest(QStringLiteral("objects_list/") + key, requestJson(scheduler));
}

QVariant ps_scheduler_t::objectsValue() const
{
    return mapValue(m_objects);
}

void ps_scheduler_t::setObjectsValue(const QVariant &value)
{
    setMapValue(m_objects, value);
}

} // namespace dbs
} // namespace persistent
} // namespace database

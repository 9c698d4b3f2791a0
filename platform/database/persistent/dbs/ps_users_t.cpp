/*
 * Keeps the user records by key. A change can be requested for one record or for the whole list,
 * and both leave m_objects as it is.
 */
#include "persistent/dbs/ps_users_t.h"

#include "classlogs.h"

#include <QJsonObject>
#include <QMutexLocker>

namespace database {
namespace persistent {
namespace dbs {

ps_users_t::ps_users_t(QObject *parent)
    : utility::table_t(parent), m_objects(this, QStringLiteral("objects_list"))
{
    addMap(&m_objects);
}

ps_users_t::~ps_users_t() = default;

objects::ps_users_map ps_users_t::getObjects() const
{
    QMutexLocker locker(lock());
    return m_objects.map();
}

objects::ps_object_user_t *ps_users_t::list(const QString &key) const
{
    QMutexLocker locker(lock());
    return m_objects.value(key);
}

void ps_users_t::requestSetUser(const QString &key, objects::ps_object_user_t *user)
{
    // Checked for the single record; requestSetUsers does not check its keys.
    if (key.isEmpty()) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING, QStringLiteral("Empty key refused"));
        return;
    }
    sendRequest(QStringLiteral("objects_list/") + key, requestJson(user));
}

void ps_users_t::requestSetUsers(const objects::ps_users_map &records)
{
    QJsonObject json;
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        // Null records are skipped, so their keys are missing from the list sent. In
        // requestSetUser a null goes on to requestJson instead.
        if (it.value())
            json.insert(it.key(), requestJson(it.value()));
    }
    // Sent even when the list is empty, as an empty object.
    sendRequest(QStringLiteral("objects_list"), json);
}

QVariant ps_users_t::objectsValue() const
{
    return mapValue(m_objects);
}

void ps_users_t::setObjectsValue(const QVariant &value)
{
    setMapValue(m_objects, value);
}

} // namespace dbs
} // namespace persistent
} // namespace database

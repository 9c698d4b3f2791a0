/*
 * Keeps the rule records by key beside one switch for the table. Getters and the switch's setter
 * take the table lock; requests send JSON and leave both the map and m_enabled untouched.
 */
#include "persistent/dbs/ps_rules_t.h"

#include "classlogs.h"

#include <QJsonObject>
#include <QMutexLocker>

namespace database {
namespace persistent {
namespace dbs {

ps_rules_t::ps_rules_t(QObject *parent)
    : utility::table_t(parent), m_objects(this, QStringLiteral("objects_list"))
{
    addMap(&m_objects);
}

ps_rules_t::~ps_rules_t() = default;

objects::ps_rules_map ps_rules_t::getObjects() const
{
    QMutexLocker locker(lock());
    return m_objects.map();
}

objects::ps_object_rules_t *ps_rules_t::list(const QString &key) const
{
    // The lock ends on return, so it guards the lookup and not later use of the record.
    QMutexLocker locker(lock());
    return m_objects.value(key);
}

bool ps_rules_t::getEnabled() const
{
    QMutexLocker locker(lock());
    return m_enabled;
}

void ps_rules_t::setEnabled(bool enabled)
{
    // Stores the value locally and sends nothing, whereas requestSetEnabled sends and stores
    // nothing.
    QMutexLocker locker(lock());
    m_enabled = enabled;
}

void ps_rules_t::requestSetEnabled(bool enabled)
{
    sendRequest(QStringLiteral("enabled"), enabled);
}

void ps_rules_t::requestSetRules(const QString &key, objects::ps_object_rules_t *rule)
{
    // An empty key would leave the path without a record name.
    if (key.isEmpty()) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING, QStringLiteral("Empty key refused"));
        return;
    }
    sendRequest(QStringLiteral("objects_list/") + key, requestJson(rule));
}

QVariant ps_rules_t::objectsValue() const
{
    return mapValue(m_objects);
}

void ps_rules_t::setObjectsValue(const QVariant &value)
{
    setMapValue(m_objects, value);
}

} // namespace dbs
} // namespace persistent
} // namespace database

/*
 * Keeps the thermostat records by key. Lookups run under the table lock, and a wanted change
 * leaves as a request without touching m_objects.
 */
#include "persistent/dbs/ps_thermo_t.h"

#include "classlogs.h"

#include <QJsonObject>
#include <QMutexLocker>

namespace database {
namespace persistent {
namespace dbs {

ps_thermo_t::ps_thermo_t(QObject *parent)
    : utility::table_t(parent), m_objects(this, QStringLiteral("objects_list"))
{
    addMap(&m_objects);
}

ps_thermo_t::~ps_thermo_t() = default;

objects::ps_thermo_map ps_thermo_t::getObjects() const
{
    QMutexLocker locker(lock());
    return m_objects.map();
}

objects::ps_object_thermostat_t *ps_thermo_t::list(const QString &key) const
{
    // Covers the lookup; the record is used after the lock is released.
    QMutexLocker locker(lock());
    return m_objects.value(key);
}

void ps_thermo_t::requestSetThermo(const QString &key, objects::ps_object_thermostat_t *thermostat)
{
    // Stops a path of "objects_list/" with no record name behind it.
    if (key.isEmpty()) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING, QStringLiteral("Empty key refused"));
        return;
    }
    sendRequest(QStringLiteral("objects_list/") + key, requestJson(thermostat));
}

QVariant ps_thermo_t::objectsValue() const
{
    return mapValue(m_objects);
}

void ps_thermo_t::setObjectsValue(const QVariant &value)
{
    setMapValue(m_objects, value);
}

} // namespace dbs
} // namespace persistent
} // namespace database

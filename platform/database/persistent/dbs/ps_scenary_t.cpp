/*
 * Keeps the scenario records by key and forwards what they ask for. Each record that enters
 * m_objects is connected to the table, which sends its requests either to "DB/realtime" or to its
 * own road through sendRequest. The table's own requests use sendRequest too and do not change the
 * local map or switch.
 */
#include "persistent/dbs/ps_scenary_t.h"

#include "classlogs.h"
#include "utility/request_road_t.h"

#include <QJsonObject>
#include <QMutexLocker>

namespace database {
namespace persistent {
namespace dbs {

ps_scenary_t::ps_scenary_t(QObject *parent)
    : utility::table_t(parent), m_objects(this, QStringLiteral("objects_list"))
{
    addMap(&m_objects);
    // Set up in the constructor so the hook is in place before setObjectsValue can fill the map.
    m_objects.onEntered([this](const QString &key, objects::ps_object_scenary_t *scenary) {
        // The record knows its inner path but not its key, so the captured key completes it. For
        // key "s1", path "execution" becomes "scenary/s1/execution", while path "name" becomes
        // "objects_list/s1/name". The match is exact, so a longer path such as "execution/x" takes
        // the second way.
        connect(scenary, &objects::ps_object_scenary_t::onRecordRequest, this,
                [this, key](const QString &path, const QJsonValue &payload) {
                    // Running a scenario is realtime state; the rest is the record.
                    if (path == QLatin1String("execution"))
                        utility::request_road_t::sendTo(this, QStringLiteral("DB/realtime"),
                                                        QStringLiteral("scenary/") + key
                                                            + QStringLiteral("/execution"),
                                                        payload);
                    else
                        sendRequest(QStringLiteral("objects_list/") + key + QLatin1Char('/')
                                        + path,
                                    payload);
                },
                Qt::DirectConnection);
    });
}

ps_scenary_t::~ps_scenary_t() = default;

objects::ps_scenary_map ps_scenary_t::getObjects() const
{
    QMutexLocker locker(lock());
    return m_objects.map();
}

objects::ps_object_scenary_t *ps_scenary_t::list(const QString &key) const
{
    QMutexLocker locker(lock());
    return m_objects.value(key);
}

bool ps_scenary_t::getEnabled() const
{
    QMutexLocker locker(lock());
    return m_enabled;
}

void ps_scenary_t::setEnabled(bool enabled)
{
    QMutexLocker locker(lock());
    m_enabled = enabled;
}

void ps_scenary_t::requestSetEnabled(bool enabled)
{
    sendRequest(QStringLiteral("enabled"), enabled);
}

void ps_scenary_t::requestSetScenary(const QString &key, objects::ps_object_scenary_t *scenary)
{
    // Refused before requestJson runs, since the path would end in a bare slash.
    if (key.isEmpty()) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING, QStringLiteral("Empty key refused"));
        return;
    }
    sendRequest(QStringLiteral("objects_list/") + key, requestJson(scenary));
}

QVariant ps_scenary_t::objectsValue() const
{
    return mapValue(m_objects);
}

void ps_scenary_t::setObjectsValue(const QVariant &value)
{
    setMapValue(m_objects, value);
}

} // namespace dbs
} // namespace persistent
} // namespace database

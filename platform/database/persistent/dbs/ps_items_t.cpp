/*
 * Holds the item records by key and turns wanted changes into requests. Reads look in m_objects
 * under the table lock, while the request methods leave m_objects alone and hand a path with JSON
 * to sendRequest. A record's own valueRequested signal takes another road, to "DB/realtime".
 */
#include "persistent/dbs/ps_items_t.h"

#include "classlogs.h"
#include "utility/request_road_t.h"

#include <QJsonObject>
#include <QMutexLocker>

namespace database {
namespace persistent {
namespace dbs {

ps_items_t::ps_items_t(QObject *parent)
    : utility::table_t(parent), m_objects(this, QStringLiteral("objects_list"))
{
    addMap(&m_objects);
    // The key is captured by copy because the inner lambda outlives this callback. Passing this as
    // context ends the connection when the table is destroyed, and the direct connection runs the
    // lambda in the emitting thread before the emit returns.
    m_objects.onEntered([this](const QString &key, objects::ps_object_item_t *item) {
        // An item's value lives in the realtime items.
        connect(item, &objects::ps_object_item_t::valueRequested, this,
                [this, key](const QString &value) {
                    utility::request_road_t::sendTo(this, QStringLiteral("DB/realtime"),
                                                    QStringLiteral("items/") + key
                                                        + QStringLiteral("/value"),
                                                    value);
                },
                Qt::DirectConnection);
    });
}

ps_items_t::~ps_items_t() = default;

objects::ps_items_map ps_items_t::getObjects() const
{
    QMutexLocker locker(lock());
    return m_objects.map();
}

objects::ps_object_item_t *ps_items_t::list(const QString &key) const
{
    QMutexLocker locker(lock());
    return m_objects.value(key);
}

void ps_items_t::requestSetItem(const QString &key, objects::ps_object_item_t *item)
{
    if (key.isEmpty()) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING, QStringLiteral("Empty key refused"));
        return;
    }
    sendRequest(QStringLiteral("objects_list/") + key, requestJson(item));
}

void ps_items_t::requestSetItems(const objects::ps_items_map &records)
{
    QJsonObject json;
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        // A null record is left out of the list and does not become a null entry: {a: record, b:
        // null} sends just a. An empty map still sends an empty object.
        if (it.value())
            json.insert(it.key(), requestJson(it.value()));
    }
    sendRequest(QStringLiteral("objects_list"), json);
}

QVariant ps_items_t::objectsValue() const
{
    return mapValue(m_objects);
}

void ps_items_t::setObjectsValue(const QVariant &value)
{
    setMapValue(m_objects, value);
}

} // namespace dbs
} // namespace persistent
} // namespace database

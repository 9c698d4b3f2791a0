/*
 * Gives a table locked JSON access, path-based reads and writes, and a way to send requests. Maps
 * registered with addMap are found by name, and paths that match none fall through to the
 * object_tree_t functions. The property helpers, toJson and requestJson take the lock themselves,
 * while applyPath, valueAt and heldObjects do not, so their caller must hold it.
 */
#include "utility/table_t.h"

#include "classlogs.h"
#include "utility/record_codec_t.h"
#include "utility/request_road_t.h"

#include <QMutexLocker>

namespace database {
namespace utility {

table_t::table_t(QObject *parent)
    : QObject(parent)
{
    // Nothing watches the records come and go: taking one sends no child
    // event.
    d_ptr->receiveChildEvents = false;
}

table_t::~table_t() = default;

QRecursiveMutex *table_t::lock() const
{
    return m_lock;
}

void table_t::setLock(QRecursiveMutex *lock)
{
    // Null returns the table to its own mutex, so m_lock is not null after this call.
    m_lock = lock ? lock : &m_ownLock;
}

QJsonObject table_t::toJson() const
{
    QMutexLocker locker(m_lock);
    return record_codec_t::write(this);
}

// `empty` is the reference for which sections exist; each other key counts as one error but does
// not stop the rest.
void table_t::countUnknownSections(const QJsonObject &json, const QJsonObject &empty,
                                   apply_result_t &result)
{
    for (auto it = json.constBegin(); it != json.constEnd(); ++it) {
        if (!empty.contains(it.key()))
            result.fail(QStringLiteral("unknown section '%1'").arg(it.key()));
    }
}

// Yields the complete next value of one section. With an empty value of {x: 0, y: 0}, a given {x:
// 5} becomes {x: 5, y: 0}. A missing or null section is reset to its empty value; anything else is
// refused and `next` stays untouched.
bool table_t::sectionValue(const QJsonObject &json, const QJsonObject &empty,
                           const QString &section, QJsonValue *next, apply_result_t &result)
{
    const QJsonValue given = json.value(section);
    const QJsonValue none = empty.value(section);
    // The merge is one level deep: a nested object that is given replaces the empty one whole.
    if (given.isObject() && none.isObject()) {
        // Members the section does not give take their empty value.
        QJsonObject merged = none.toObject();
        const QJsonObject members = given.toObject();
        for (auto it = members.constBegin(); it != members.constEnd(); ++it)
            merged.insert(it.key(), it.value());
        *next = merged;
        return true;
    }
    if (!given.isUndefined() && !given.isNull()) {
        result.fail(QStringLiteral("section '%1' is not an object").arg(section));
        return false;
    }
    *next = none;
    return true;
}

void table_t::addMap(record_map_base_t *map)
{
    // Only the pointer is kept, so the map must live as long as the table uses it.
    m_maps.append(map);
}

record_map_base_t *table_t::mapNamed(const QString &name) const
{
    // Registration order decides: the first map with the name wins.
    for (record_map_base_t *map : m_maps) {
        if (map->name() == name)
            return map;
    }
    return nullptr;
}

QVariant table_t::mapValue(const record_map_base_t &map) const
{
    QMutexLocker locker(m_lock);
    return QVariant(map.toJson());
}

void table_t::setMapValue(record_map_base_t &map, const QVariant &value)
{
    QMutexLocker locker(m_lock);
    apply_result_t result;
    // Entries that fail are counted in the result while the others still take effect, so one
    // warning sums up the skipped ones.
    map.assign(value, result);
    if (result.errors > 0)
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
                   QStringLiteral("%1.%2: %3 values skipped: %4")
                       .arg(QLatin1String(metaObject()->className()), map.name())
                       .arg(result.errors)
                       .arg(result.messages.join(QStringLiteral("; "))));
}

bool table_t::applyPath(const QStringList &path, const QJsonValue &value, apply_result_t &result)
{
    if (!path.isEmpty()) {
        // The map name is cut off, as the map expects a path starting at its key.
        if (record_map_base_t *map = mapNamed(path.first()))
            return map->applyPath(path.mid(1), value, result);
        // A first step that is neither a map nor a stored property is taken as a key of
        // objects_list. So [7, name] reaches the same field as [objects_list, 7, name], and the
        // path is passed on uncut.
        if (!object_tree_t::storedProperty(this, path.first()).isValid()) {
            if (record_map_base_t *map = mapNamed(QStringLiteral("objects_list")))
                return map->applyPath(path, value, result);
        }
    }
    return object_tree_t::applyGeneric(this, path, value, result);
}

QJsonValue table_t::valueAt(const QStringList &path, bool *found) const
{
    if (!path.isEmpty()) {
        // Follows the same order as applyPath, so a path reads from the place it writes to.
        if (record_map_base_t *map = mapNamed(path.first()))
            return map->valueAt(path.mid(1), found);
        if (!object_tree_t::storedProperty(this, path.first()).isValid()) {
            if (record_map_base_t *map = mapNamed(QStringLiteral("objects_list")))
                return map->valueAt(path, found);
        }
    }
    return object_tree_t::valueGeneric(this, path, found);
}

QList<object_tree_t::held_t> table_t::heldObjects() const
{
    QList<object_tree_t::held_t> out = object_tree_t::heldGeneric(this);
    for (const record_map_base_t *map : m_maps)
        out += map->held();
    return out;
}

bool table_t::sendRequest(const QString &path, const QJsonValue &payload) const
{
    return request_road_t::send(this, path, payload);
}

QJsonValue table_t::requestJson(const QObject *record) const
{
    // A null record becomes JSON null, the payload that deletes an entry when sent to a map key.
    if (!record)
        return QJsonValue(QJsonValue::Null);
    QMutexLocker locker(m_lock);
    return object_tree_t::objectJson(record);
}

} // namespace utility
} // namespace database

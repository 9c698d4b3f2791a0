/*
 * Stores JSON lists by prefix as one plain object. Paths may leave out the "objects_list" key:
 * applyPath and valueAt both pass through full(), so writing and reading reach the same place.
 */
#include "persistent/dbs/ps_storage_t.h"

#include "classlogs.h"

#include <QMutexLocker>

namespace database {
namespace persistent {
namespace dbs {

namespace {

const QString ListsKey = QStringLiteral("objects_list");

// A path below the table with the lists' key in front.
QStringList full(const QStringList &path)
{
    // {"guifunction"} becomes {"objects_list", "guifunction"}. A path that has the key already
    // stays as it is, and so does an empty one, which means the whole table.
    if (path.isEmpty() || path.first() == ListsKey)
        return path;
    return QStringList{ListsKey} + path;
}

} // namespace

ps_storage_t::ps_storage_t(QObject *parent)
    : utility::table_t(parent)
{
}

ps_storage_t::~ps_storage_t() = default;

QJsonObject ps_storage_t::getObjects() const
{
    QMutexLocker locker(lock());
    return m_lists;
}

QJsonObject ps_storage_t::list(const QString &prefix) const
{
    QMutexLocker locker(lock());
    // An unknown prefix, or a value that is not an object, gives an empty object.
    return m_lists.value(prefix).toObject();
}

void ps_storage_t::setObjects_list(const QJsonObject &lists)
{
    QMutexLocker locker(lock());
    m_lists = lists;
}

void ps_storage_t::requestSetObjectList(const QString &prefix, const QJsonObject &list)
{
    const QString trimmed = prefix.trimmed();
    // A prefix equal to the lists' key would be taken by full() for the key itself and so address
    // every list.
    if (trimmed.isEmpty() || trimmed == ListsKey) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
                   QStringLiteral("Object list prefix refused: ") + prefix);
        return;
    }
    sendRequest(trimmed, list);
}

bool ps_storage_t::applyPath(const QStringList &path, const QJsonValue &value,
                             utility::apply_result_t &result)
{
    return table_t::applyPath(full(path), value, result);
}

QJsonValue ps_storage_t::valueAt(const QStringList &path, bool *found) const
{
    return table_t::valueAt(full(path), found);
}

} // namespace dbs
} // namespace persistent
} // namespace database

/*
 * Shows the database's items as rows and keeps a BAOS index pool in line with them. The base class
 * owns the key order and decides when rows appear; this class holds a parallel vector of field
 * copies, so entry n of rows must belong to entry n of keys. reload fills both from one locked
 * pass, and afterwards the row hooks, called by the base for each changed key, read single items
 * again. Index requests are answered from the pool alone, which is filled only in KNX BAOS mode.
 */
#include "ItemModel.h"

#include "Info.h"
#include "NetMan.h"

#include "database_t.h"
#include "persistent/dbs/ps_items_t.h"
#include "persistent/objects/ps_object_item_t.h"

#include <QMutexLocker>

using database::persistent::dbs::ps_items_t;
using database::persistent::objects::ps_object_item_t;

namespace {

// Looked up anew on each use and not stored, because the database object can be replaced while the
// model lives.
ps_items_t *itemsTable()
{
    database::database_t *db = NetMan::getInstance()->database;
    return db ? db->getPersistent()->getData()->getItems() : nullptr;
}

} // namespace

ItemModel::ItemModel(QObject *parent)
    : ListModel_t(parent)
{
    // Inside this constructor the call reaches ItemModel's own reload, so the model starts out
    // filled.
    reload();
}

QVariant ItemModel::data(const QModelIndex &index, int role) const
{
    if (!isReadableRow(index))
        return QVariant();
    // The key is answered before the read check, so a row whose item could not be read can still
    // be identified.
    if (role == ROLE_KEY)
        return keys.at(index.row());
    const Fields &item = rows.at(index.row());
    if (!item.read)
        return QVariant();
    switch (role) {
    case ROLE_NAME:
        return item.name;
    case ROLE_DESCRIPTION:
        return item.description;
    case ROLE_DRIVER_ID:
        return item.idDriver;
    case ROLE_COMMAND:
        return item.command;
    case ROLE_STATUS:
        return item.status;
    case ROLE_TYPE:
        return item.type;
    case ROLE_TYPEFORMAT:
        return item.typeFormat;
    case ROLE_ID_ELEMENT:
        return item.idElement;
    case ROLE_LINKED:
        // Derived, not stored: an item counts as linked once it has a driver id.
        return !item.idDriver.isEmpty();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ItemModel::roleNames() const
{
    return {{ROLE_NAME, "name"},
            {ROLE_DESCRIPTION, "description"},
            {ROLE_DRIVER_ID, "id_driver"},
            {ROLE_COMMAND, "command"},
            {ROLE_STATUS, "status"},
            {ROLE_TYPE, "type"},
            {ROLE_TYPEFORMAT, "typeformat"},
            {ROLE_ID_ELEMENT, "id_element"},
            {ROLE_KEY, "item_key"},
            {ROLE_LINKED, "linked"}};
}

QStringList ItemModel::getStoreKeys()
{
    // While reload runs, the base must get exactly the keys that rows was filled from; a second
    // look at the table could return a different set and shift the rows against the keys.
    if (loading)
        return loadedKeys;
    ps_items_t *table = itemsTable();
    return table ? table->getObjects().keys() : QStringList();
}

ItemModel::Fields ItemModel::fieldsOf(const ps_object_item_t *item)
{
    return {true,
            item->getName(),
            item->getDescription(),
            item->getIdDriver(),
            item->getCommand(),
            item->getStatus(),
            item->getType(),
            item->getTypeFormat(),
            item->getIdElement()};
}

bool ItemModel::readFields(const QString &key, Fields *fields)
{
    ps_items_t *table = itemsTable();
    if (!table)
        return false;
    QMutexLocker locker(table->lock());
    const ps_object_item_t *item = table->list(key);
    if (!item)
        return false;
    *fields = fieldsOf(item);
    return true;
}

void ItemModel::reload()
{
    // Keys and fields in one pass under the lock, so both are of one state
    // of the table.
    rows.clear();
    loadedKeys.clear();
    if (ps_items_t *table = itemsTable()) {
        QMutexLocker locker(table->lock());
        const auto items = table->getObjects();
        // One entry per key, even for a null item: its entry keeps read false, and the entries
        // after it stay aligned.
        rows.resize(items.size());
        loadedKeys.reserve(items.size());
        Fields *row = rows.data();
        for (auto it = items.cbegin(); it != items.cend(); ++it, ++row) {
            loadedKeys.append(it.key());
            if (const ps_object_item_t *item = it.value())
                *row = fieldsOf(item);
        }
    }
    loading = true;
    // The rows are complete before this call, because the base may announce them at once and views
    // then ask data for their values.
    ListModel_t::reload();
    loading = false;
    loadedKeys.clear();
    // Comes last, since it walks keys, which the base has only just set.
    rebuildIndexes();
}

void ItemModel::clear()
{
    // The base goes first: after its reset no row is readable, so no view can reach into rows
    // while it is emptied.
    ListModel_t::clear();
    rows.clear();
    baosIndexes.clear();
}

void ItemModel::rebuildIndexes()
{
    baosIndexes.clear();
    if (!Info::getAppKnxBaosMode())
        return;
    QHash<QString, BaosIndexPool::Indexes> indexes;
    indexes.reserve(keys.size());
    for (int row = 0; row < keys.size(); ++row) {
        const QString &key = keys.at(row);
        // Items with a key that is no number take no part in the index pool, but they remain
        // visible as rows.
        if (!isNumericKey(key)) {
            qWarning("%s Failed to convert key\"%s\" to integer; skipping", metaObject()->className(),
                     qUtf8Printable(key));
            continue;
        }
        const Fields &item = rows.at(row);
        if (item.read)
            indexes.insert(key, {item.command, item.status});
    }
    baosIndexes.rebuild(indexes);
}

void ItemModel::rowInserted(int row)
{
    // The base has already appended the key, so it can be read here.
    const QString key = keys.at(row);
    Fields read;
    const bool found = readFields(key, &read);
    // Inserted even when the item was not found, as a missing entry would shift the rows that
    // follow.
    rows.insert(row, read);
    if (!found)
        return;
    if (Info::getAppKnxBaosMode() && isNumericKey(key))
        baosIndexes.itemInserted(key, {read.command, read.status});
}

void ItemModel::rowUpdated(int row)
{
    const QString key = keys.at(row);
    Fields read;
    // If the item has vanished in the meantime, read stays false and the row shows only its key.
    readFields(key, &read);
    rows[row] = read;
    if (Info::getAppKnxBaosMode() && isNumericKey(key))
        baosIndexes.itemUpdated(key, {read.command, read.status});
}

void ItemModel::rowRemoved(int row)
{
    // The base calls this before it drops the key, so the row still names the removed item.
    const QString key = keys.at(row);
    rows.removeAt(row);
    if (Info::getAppKnxBaosMode())
        baosIndexes.itemRemoved(key);
}

void ItemModel::rowMoved(int from, int to)
{
    // The base has already moved the key; the same move on the fields restores the pairing.
    rows.move(from, to);
}

ps_object_item_t *ItemModel::copyOfItem(const QString &key)
{
    // release() hands the copy to the caller, who must delete it or pass it on.
    return copyRecord<ps_object_item_t>(itemsTable(), key).release();
}

ps_object_item_t *ItemModel::getCopyByKey(QString key, bool own_cpp) const
{
    return handOut(copyOfItem(key), own_cpp);
}

ps_object_item_t *ItemModel::getCopyByKey(QString key) const
{
    // Without C++ ownership, the QML engine may collect the parentless copy once no script refers
    // to it.
    return getCopyByKey(key, false);
}

ps_object_item_t *ItemModel::createObject(bool own_cpp)
{
    return handOut(new ps_object_item_t(), own_cpp);
}

ps_object_item_t *ItemModel::createObject()
{
    return createObject(false);
}

bool ItemModel::itemExists(const QString &key) const
{
    return keyExists(key);
}

int ItemModel::getNextBaosIndex() const
{
    return baosIndexes.counter();
}

QStringList ItemModel::getFreeBaosIndexes() const
{
    return baosIndexes.pool();
}

QStringList ItemModel::getNextBaosIndexes(int count, bool usePool, const QStringList &candidates)
{
    // A value of 0 or more after the call signals a shortage; -1 means the request was met. With 3
    // available and 5 requested, the message reads "only 3 available of requested 5".
    int available = -1;
    const QStringList indexes = baosIndexes.allocate(count, usePool, candidates, &available);
    if (available >= 0) {
        const QString message =
            tr("Not enough free object indexes available: only %1 available of requested %2, pool: %3",
               "Visualization::Popup::Text - The remaining free BAOS object indexes are not enought to create the "
               "requested datapoints warning description")
                .arg(available)
                .arg(count)
                .arg(baosIndexes.pool().join(QLatin1Char(',')));
        qCritical("Maximal BAOS index overflow: required index count requires higher index than max. limit of 1000; "
                  "cannot provide indexes for the requested amount %d",
                  count);
        emit baosIndexesExhausted(message);
    }
    return indexes;
}

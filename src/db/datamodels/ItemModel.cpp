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

ps_items_t *itemsTable()
{
    database::database_t *db = NetMan::getInstance()->database;
    return db ? db->getPersistent()->getData()->getItems() : nullptr;
}

} // namespace

ItemModel::ItemModel(QObject *parent)
    : ListModel_t(parent)
{
    reload();
}

QVariant ItemModel::data(const QModelIndex &index, int role) const
{
    if (!isReadableRow(index))
        return QVariant();
    const QString key = keys.at(index.row());
    if (role == ROLE_KEY)
        return key;
    if (role < ROLE_NAME || role > ROLE_LINKED)
        return QVariant();
    ps_items_t *table = itemsTable();
    if (!table)
        return QVariant();
    // Read in place under the lock: no copy of the item is made.
    QMutexLocker locker(table->lock());
    const ps_object_item_t *item = table->list(key);
    if (!item)
        return QVariant();
    switch (role) {
    case ROLE_NAME:
        return item->getName();
    case ROLE_DESCRIPTION:
        return item->getDescription();
    case ROLE_DRIVER_ID:
        return item->getIdDriver();
    case ROLE_COMMAND:
        return item->getCommand();
    case ROLE_STATUS:
        return item->getStatus();
    case ROLE_TYPE:
        return item->getType();
    case ROLE_TYPEFORMAT:
        return item->getTypeFormat();
    case ROLE_ID_ELEMENT:
        return item->getIdElement();
    case ROLE_LINKED:
        return !item->getIdDriver().isEmpty();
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
    ps_items_t *table = itemsTable();
    return table ? table->getObjects().keys() : QStringList();
}

void ItemModel::reload()
{
    ListModel_t::reload();
    rebuildIndexes();
}

void ItemModel::clear()
{
    ListModel_t::clear();
    baosIndexes.clear();
}

void ItemModel::rebuildIndexes()
{
    baosIndexes.clear();
    if (!Info::getAppKnxBaosMode())
        return;
    QMap<QString, BaosIndexPool::Indexes> indexes;
    if (ps_items_t *table = itemsTable()) {
        QMutexLocker locker(table->lock());
        for (const QString &key : qAsConst(keys)) {
            if (!isNumericKey(key)) {
                qWarning("%s Failed to convert key\"%s\" to integer; skipping", metaObject()->className(),
                         qUtf8Printable(key));
                continue;
            }
            if (const ps_object_item_t *item = table->list(key))
                indexes.insert(key, {item->getCommand(), item->getStatus()});
        }
    }
    baosIndexes.rebuild(indexes);
}

BaosIndexPool::Indexes ItemModel::indexesOf(const QString &key) const
{
    ps_items_t *table = itemsTable();
    if (!table)
        return {};
    QMutexLocker locker(table->lock());
    const ps_object_item_t *item = table->list(key);
    return item ? BaosIndexPool::Indexes{item->getCommand(), item->getStatus()} : BaosIndexPool::Indexes{};
}

void ItemModel::rowInserted(int row)
{
    if (!Info::getAppKnxBaosMode() || !isNumericKey(keys.at(row)))
        return;
    const QString key = keys.at(row);
    if (copyRecord<ps_object_item_t>(itemsTable(), key))
        baosIndexes.itemInserted(key, indexesOf(key));
}

void ItemModel::rowUpdated(int row)
{
    if (!Info::getAppKnxBaosMode() || !isNumericKey(keys.at(row)))
        return;
    const QString key = keys.at(row);
    baosIndexes.itemUpdated(key, indexesOf(key));
}

void ItemModel::rowRemoved(int row)
{
    if (!Info::getAppKnxBaosMode())
        return;
    baosIndexes.itemRemoved(keys.at(row));
}

ps_object_item_t *ItemModel::copyOfItem(const QString &key)
{
    return copyRecord<ps_object_item_t>(itemsTable(), key).release();
}

ps_object_item_t *ItemModel::getCopyByKey(QString key, bool own_cpp) const
{
    return handOut(copyOfItem(key), own_cpp);
}

ps_object_item_t *ItemModel::getCopyByKey(QString key) const
{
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

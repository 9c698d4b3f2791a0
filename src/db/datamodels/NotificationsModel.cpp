/*
 * Offers the notifications of the notify table as a list of keys, with name and enabled state read
 * on demand. Each such read goes from the row to its key, and from the key to a fresh copy made
 * under the table's lock, so no pointer into the table is kept between calls. Without a database
 * the key list is empty and lookups give null.
 */
#include "NotificationsModel.h"

#include "NetMan.h"
#include "database_t.h"
#include "persistent/dbs/ps_notify_t.h"
#include "persistent/objects/ps_object_notify_t.h"

#include <memory>

using database::persistent::dbs::ps_notify_t;
using database::persistent::objects::ps_object_notify_t;

namespace {

ps_notify_t *notifyTable()
{
    database::database_t *db = NetMan::getInstance()->database;
    return db ? db->getPersistent()->getData()->getNotify() : nullptr;
}

std::unique_ptr<ps_object_notify_t> notificationCopy(const QString &key)
{
    ps_notify_t *table = notifyTable();
    if (!table)
        return nullptr;
    // Must cover both the lookup and the copy: the pointer from list_notify is dereferenced while
    // the copy is made.
    QMutexLocker locker(table->lock());
    const ps_object_notify_t *notification = table->list_notify(key);
    return notification ? std::make_unique<ps_object_notify_t>(*notification) : nullptr;
}

} // namespace

NotificationsModel::NotificationsModel(QObject *parent)
    : ListModel_t(parent)
{
    // Called from this constructor because during the base constructor a virtual call would not
    // yet reach this class's getStoreKeys.
    reload();
}

QVariant NotificationsModel::data(const QModelIndex &index, int role) const
{
    if (!isReadableRow(index))
        return QVariant();
    const QString key = keys.at(index.row());
    if (role == ROLE_KEY)
        return key;
    if (role != ROLE_NAME && role != ROLE_ENABLED)
        return QVariant();
    const std::unique_ptr<ps_object_notify_t> notification = notificationCopy(key);
    if (!notification)
        return QVariant();
    // Both branches are wrapped in QVariant to give the conditional operator one common type.
    return role == ROLE_NAME ? QVariant(notification->getName()) : QVariant(notification->getEnabled());
}

QHash<int, QByteArray> NotificationsModel::roleNames() const
{
    return {{ROLE_KEY, "key"}, {ROLE_NAME, "name"}, {ROLE_ENABLED, "enabled"}};
}

QStringList NotificationsModel::getStoreKeys()
{
    ps_notify_t *table = notifyTable();
    return table ? table->getObjects().keys() : QStringList();
}

ps_object_notify_t *NotificationsModel::getCopyByKey(QString key, bool own_cpp) const
{
    return handOut(notificationCopy(key).release(), own_cpp);
}

ps_object_notify_t *NotificationsModel::getCopyByKey(QString key) const
{
    return getCopyByKey(key, false);
}

ps_object_notify_t *NotificationsModel::createObject(bool own_cpp)
{
    return handOut(new ps_object_notify_t(), own_cpp);
}

ps_object_notify_t *NotificationsModel::createObject()
{
    return createObject(false);
}

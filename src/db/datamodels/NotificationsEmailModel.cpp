/*
 * Offers the e-mail recipients of the notify table as a list of keys. The inherited key list holds
 * no recipient data: each field read looks its recipient up again by key, copies it under the
 * table's lock and answers from the copy. A key that no longer finds a recipient gives an empty
 * value, and getCopyByKey passes the same kind of copy on through handOut.
 */
#include "NotificationsEmailModel.h"

#include "NetMan.h"
#include "database_t.h"
#include "persistent/dbs/ps_notify_t.h"
#include "persistent/objects/ps_email_notify_t.h"

#include <memory>

using database::persistent::dbs::ps_notify_t;
using database::persistent::objects::ps_email_notify_t;

namespace {

// Null while NetMan holds no database; callers then behave as if the table were empty.
ps_notify_t *notifyTable()
{
    database::database_t *db = NetMan::getInstance()->database;
    return db ? db->getPersistent()->getData()->getNotify() : nullptr;
}

std::unique_ptr<ps_email_notify_t> recipientCopy(const QString &key)
{
    ps_notify_t *table = notifyTable();
    if (!table)
        return nullptr;
    // The copy is built before the locker's destructor unlocks, so the pointer from list_email is
    // not used outside the lock.
    QMutexLocker locker(table->lock());
    const ps_email_notify_t *email = table->list_email(key);
    return email ? std::make_unique<ps_email_notify_t>(*email) : nullptr;
}

} // namespace

NotificationsEmailModel::NotificationsEmailModel(QObject *parent)
    : ListModel_t(parent)
{
    reload();
}

QVariant NotificationsEmailModel::data(const QModelIndex &index, int role) const
{
    if (!isReadableRow(index))
        return QVariant();
    const QString key = keys.at(index.row());
    if (role == ROLE_KEY)
        return key;
    // Field roles run from 258 to 260, so a request for 0 (Qt::DisplayRole) ends here, before any
    // lock or copy.
    if (role < ROLE_DESCRIPTION || role > ROLE_DEFAULT)
        return QVariant();
    const std::unique_ptr<ps_email_notify_t> email = recipientCopy(key);
    if (!email)
        return QVariant();
    switch (role) {
    case ROLE_DESCRIPTION:
        return email->getDescription();
    case ROLE_ADDRESS:
        return email->getAddress();
    case ROLE_DEFAULT:
        return email->getDef();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> NotificationsEmailModel::roleNames() const
{
    return {{ROLE_KEY, "key"}, {ROLE_DESCRIPTION, "description"}, {ROLE_ADDRESS, "address"}, {ROLE_DEFAULT, "def"}};
}

QStringList NotificationsEmailModel::getStoreKeys()
{
    ps_notify_t *table = notifyTable();
    return table ? table->getEmails().keys() : QStringList();
}

ps_email_notify_t *NotificationsEmailModel::getCopyByKey(QString key, bool own_cpp) const
{
    // release() gives up the unique_ptr's hold so that the copy outlives this call; an unknown key
    // passes null on.
    return handOut(recipientCopy(key).release(), own_cpp);
}

ps_email_notify_t *NotificationsEmailModel::getCopyByKey(QString key) const
{
    return getCopyByKey(key, false);
}

ps_email_notify_t *NotificationsEmailModel::createObject(bool own_cpp)
{
    return handOut(new ps_email_notify_t(), own_cpp);
}

ps_email_notify_t *NotificationsEmailModel::createObject()
{
    return createObject(false);
}

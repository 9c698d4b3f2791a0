/*
 * Lists the panel's users with two fixed keys on top, whether or not the table holds them.
 * getStoreKeys() adds and orders those keys, and the row hooks apply the same ordering after later
 * changes. Values are read from a fresh copy of the user each time, with the permission offered
 * both as a number and as binary text.
 */
#include "UserModel.h"

#include "NetMan.h"
#include "database_t.h"
#include "persistent/dbs/ps_users_t.h"
#include "persistent/objects/ps_object_user_t.h"

#include <memory>

using database::persistent::dbs::ps_users_t;
using database::persistent::objects::ps_object_user_t;

namespace {

// Compared as text, so a key such as "099" would not count as the administrator.
const QString AdminKey = QStringLiteral("99");
const QString DefaultKey = QStringLiteral("0");

// Null without a database; the list then still holds the two special keys.
ps_users_t *usersTable()
{
    database::database_t *db = NetMan::getInstance()->database;
    return db ? db->getPersistent()->getData()->getUsers() : nullptr;
}

} // namespace

UserModel::UserModel(QObject *parent)
    : ListModel_t(parent)
{
    reload();
}

QVariant UserModel::data(const QModelIndex &index, int role) const
{
    if (!isReadableRow(index))
        return QVariant();
    const QString key = keys.at(index.row());
    if (role == ROLE_KEY)
        return key;
    // 257 to 260 need the user record, while ROLE_KEY (261) is already answered.
    if (role < ROLE_NAME || role > ROLE_PIN)
        return QVariant();

    const std::unique_ptr<ps_object_user_t> user = copyRecord<ps_object_user_t>(usersTable(), key);
    // Also the case for a special key that the table lacks: its row exists and gives its key, but
    // no other value.
    if (!user)
        return QVariant();
    switch (role) {
    case ROLE_NAME:
        return user->getName();
    case ROLE_PERMISSION:
        return user->getPerm();
    case ROLE_PERMISSION_BINARY_STRING:
        return binaryPermission(user->getPerm());
    case ROLE_PIN:
        return user->getPin();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> UserModel::roleNames() const
{
    QHash<int, QByteArray> names;
    names.insert(ROLE_NAME, "name");
    names.insert(ROLE_PERMISSION, "permission");
    names.insert(ROLE_PIN, "pin");
    names.insert(ROLE_PERMISSION_BINARY_STRING, "bin_perm");
    names.insert(ROLE_KEY, "key");
    return names;
}

QStringList UserModel::getStoreKeys()
{
    ps_users_t *table = usersTable();
    QStringList storeKeys = table ? table->getObjects().keys() : QStringList();
    // With table keys "1" and "5" the list grows to "99", "1", "5", then to "0", "99", "1", "5".
    // The ordering step below turns that into "99", "0", "1", "5".
    if (!storeKeys.contains(AdminKey))
        storeKeys.prepend(AdminKey);
    if (!storeKeys.contains(DefaultKey))
        storeKeys.prepend(DefaultKey);
    // reload() takes this list as it stands: special keys on top already.
    specialKeysOnTop(storeKeys);
    return storeKeys;
}

QString UserModel::binaryPermission(int perm)
{
    // There are no leading zeros, so the length varies: 5 gives "101", 0 gives "0" and -1 gives 64
    // ones. Code that reads single bits has to count from the right.
    return QString::number(quint64(qint64(perm)), 2);
}

ps_object_user_t *UserModel::getCopyByKey(QString key, bool own_cpp) const
{
    // Null for a special key without a record in the table, although the list shows it.
    return handOut(copyRecord<ps_object_user_t>(usersTable(), key).release(), own_cpp);
}

ps_object_user_t *UserModel::getCopyByKey(QString key) const
{
    return getCopyByKey(key, false);
}

ps_object_user_t *UserModel::createObject(bool own_cpp)
{
    return handOut(new ps_object_user_t(), own_cpp);
}

ps_object_user_t *UserModel::createObject()
{
    return createObject(false);
}

// The three hooks reorder keys directly and send no move signals, so views stay in step only as
// long as the order is already right.
void UserModel::rowUpdated(int row)
{
    Q_UNUSED(row)
    specialKeysOnTop(keys);
}

void UserModel::rowRemoved(int row)
{
    Q_UNUSED(row)
    specialKeysOnTop(keys);
}

void UserModel::rowInserted(int row)
{
    Q_UNUSED(row)
    specialKeysOnTop(keys);
}

// The special keys are always among the store keys and never removed, so
// after reload() this changes nothing inside the base's row operations.
void UserModel::specialKeysOnTop(QStringList &list)
{
    const int defaultAt = list.indexOf(DefaultKey);
    const int adminAt = list.indexOf(AdminKey);
    // indexOf() gives -1 for a missing key, which passes both tests. "99" at 0 and "0" at 1 is the
    // finished order and leaves at once.
    if (defaultAt < 2 && adminAt < 1)
        return;
    if (defaultAt >= 0)
        list.move(defaultAt, 0);
    // Searched again because the first move may have shifted it: "1", "99", "0" becomes "0", "1",
    // "99", so "99" went from 1 to 2. Moving it last puts it above "0".
    const int admin = list.indexOf(AdminKey);
    if (admin >= 0)
        list.move(admin, 0);
}

/*
 * Serves the interface with user data read from the persistent users table and passes its change
 * requests back to that table. Reads go through userCopy(), which copies one record under the
 * table's lock, and loops over users take their order from the model's key list. Changes go
 * through a database obtained by requestDatabase(), and nothing here alters the model on a
 * request. The two onPersistentChange slots refresh the model and then bring the theme's current
 * permission in line. Keys "99" and "0" are reserved and get special treatment in names, counts
 * and permission filtering.
 */
#include "UserStore.h"

#include "DbMan.h"
#include "Theme.h"
#include "UserModel.h"
#include "database_t.h"
#include "persistent/dbs/ps_users_t.h"

#include <QMutexLocker>
#include <QQmlEngine>

#include <memory>

using database::persistent::dbs::ps_users_t;
using database::persistent::objects::ps_object_user_t;
using database::persistent::objects::ps_users_map;

namespace {

// Reserved keys. Their names and descriptions are fixed texts rather than stored ones,
// getUsersCount() leaves both out, and filterPermissions() does not touch the administrator's
// entry.
const QString AdminKey = QStringLiteral("99");
const QString DefaultKey = QStringLiteral("0");

// Gives null for a null database, so callers need a single check for both "no database" and "no
// table".
ps_users_t *usersOf(database::database_t *db)
{
    return db ? db->getPersistent()->getData()->getUsers() : nullptr;
}

// The user of a key copied out of the table, or null.
std::unique_ptr<ps_object_user_t> userCopy(const QString &key)
{
    ps_users_t *table = usersOf(DatabaseLink::database());
    if (!table)
        return nullptr;
    // The pointer from list() is used only while the lock is held. The record is copied before the
    // locker goes out of scope, so callers can work on the copy without the lock.
    QMutexLocker locker(table->lock());
    const ps_object_user_t *user = table->list(key);
    return user ? std::make_unique<ps_object_user_t>(*user) : nullptr;
}

// Null when the variant holds no QObject or an object of another class; callers use that to skip
// entries.
ps_object_user_t *userOf(const QVariant &value)
{
    return qobject_cast<ps_object_user_t *>(value.value<QObject *>());
}

} // namespace

// The slots are named by signature text, so the compiler does not notice a renamed slot or a
// changed parameter; the strings have to be changed along with it. Construction ends with the
// database already linked.
UserStore::UserStore(QObject *parent)
    : QObject(parent)
    , model(new UserModel(this))
    , link(this, {{DatabaseLink::PersistentNotifier, "onPersistentChangeUsers(QJsonObject)"},
                  {DatabaseLink::PersistentNotifier, "onPersistentChangeUser(QJsonObject,QString)"}})
{
    connectDatabase();
}

UserStore::UserStore()
    : UserStore(nullptr)
{
}

UserStore::~UserStore()
{
    // Unlinked first, so that no notification is on its way to the model while it is being
    // released.
    disconnectDatabase();
    model->deleteLater();
}

void UserStore::setMasterlogin(bool value)
{
    // An unchanged value emits nothing, which keeps a two-way binding from triggering itself
    // again.
    if (masterlogin == value)
        return;
    masterlogin = value;
    emit masterloginChanged(masterlogin);
}

void UserStore::connectDatabase()
{
    link.link();
    // The model starts anew after the link stands, so a reconnect also discards what it held for
    // the previous link.
    model->reinit();
}

void UserStore::disconnectDatabase()
{
    link.unlink();
}

void UserStore::reconnectDatabase()
{
    disconnectDatabase();
    connectDatabase();
}

void UserStore::updateCurrentUserPermission()
{
    Theme *theme = Theme::getInstance();
    // The user is a private copy and the table's lock is already released here, so whatever reacts
    // to the theme's change can read the table itself. The comparison keeps the theme from being
    // set to the bits it already has.
    const std::unique_ptr<ps_object_user_t> user = userCopy(theme->getCur_user());
    if (user && user->getPerm() != theme->getCur_perm())
        theme->setCurrentUserPermission(theme->getCur_user(), user->getPerm());
}

QString UserStore::getDefaultName() const
{
    // The second argument of tr() is part of the lookup key of a translation. Editing it, here or
    // in the texts below, detaches the existing translations.
    return tr("New user", "Preferences::Configuration::Users::UsersList::User::Title - New name");
}

QString UserStore::getLocalizedUserName(QString key) const
{
    // The reserved keys are answered before the table is read, so a name stored for them is not
    // shown and the answer works without a database.
    if (key == AdminKey)
        return tr("Administrator", "Preferences::Configuration::Users::Label - Localized name for administrator user");
    if (key == DefaultKey)
        return tr("User", "Preferences::Configuration::Users::Label - Localized name for anonymous user");
    if (const std::unique_ptr<ps_object_user_t> user = userCopy(key))
        return user->getName();
    return tr("Unknown user", "Preferences::Configuration::Users::Label - Localized name for unknown user");
}

QString UserStore::getLocalizedUserDescription(QString key) const
{
    if (key == AdminKey)
        return tr("System user with full permissions",
                  "Preferences::Configuration::Users::Label - Localized description for administrator user");
    if (key == DefaultKey)
        return tr("Default user, active when no user logged in",
                  "Preferences::Configuration::Users::Label - Localized description for anonymous user");
    return QString();
}

bool UserStore::isUserNameFree(QString name) const
{
    // An exact, case-sensitive comparison with the stored names. No user is exempt, so when
    // editing a user, their own present name counts as taken.
    for (const QString &key : model->getKeyList()) {
        const std::unique_ptr<ps_object_user_t> user = userCopy(key);
        if (user && user->getName() == name)
            return false;
    }
    return true;
}

bool UserStore::validatePinInput(QString code, QString repeated_code) const
{
    // Checks equality only; two empty entries are equal too, and whether a PIN may be empty is up
    // to the caller.
    return code == repeated_code;
}

bool UserStore::isPinFree(QString hash) const
{
    // Compares hash with hash, so the caller has to pass the hash and not the typed digits.
    for (const QString &key : model->getKeyList()) {
        const std::unique_ptr<ps_object_user_t> user = userCopy(key);
        if (user && user->getPin() == hash)
            return false;
    }
    return true;
}

QString UserStore::getUserKeyByHash(QString hash) const
{
    // No PIN is no login: an empty hash matches nobody.
    if (hash.isEmpty())
        return QString();
    for (const QString &key : model->getKeyList()) {
        const std::unique_ptr<ps_object_user_t> user = userCopy(key);
        if (user && !user->getPin().isEmpty() && user->getPin() == hash)
            return key;
    }
    return QString();
}

QString UserStore::getUserKeyByPin(QString code) const
{
    if (code.isEmpty())
        return QString();
    // The typed code is checked against one stored hash after another until one fits, so the cost
    // grows with the number of users.
    for (const QString &key : model->getKeyList()) {
        const std::unique_ptr<ps_object_user_t> user = userCopy(key);
        if (user && DbMan::matchesStringHash(code, user->getPin()))
            return key;
    }
    return QString();
}

bool UserStore::checkUserPin(QString key, QString code) const
{
    if (code.isEmpty())
        return false;
    // An unknown key yields no copy, and the && then ends the check before any hash is looked at.
    const std::unique_ptr<ps_object_user_t> user = userCopy(key);
    return user && DbMan::matchesStringHash(code, user->getPin());
}

QString UserStore::getLocalizedPermissionName(int permission_enum) const
{
    // The value is compared as a whole and not split into bits: a combination that is no
    // enumerator itself ends up as "Unknown".
    switch (permission_enum) {
    case ps_object_user_t::USER_PERMISSION_NONE:
        return tr("No permissions", "Preferences::Configuration::Users::Label - Localized name for permission NONE");
    case ps_object_user_t::USER_PERMISSION_VIEW:
        return tr("View", "Preferences::Configuration::Users::Label - Localized name for permission VIEW");
    case ps_object_user_t::USER_PERMISSION_OPERATION:
        return tr("Control", "Preferences::Configuration::Users::Label - Localized name for permission OPERATION");
    case ps_object_user_t::USER_PERMISSION_SCHEDULES:
        return tr("Schedules", "Preferences::Configuration::Users::Label - Localized name for permission SCHEDULES");
    case ps_object_user_t::USER_PERMISSION_SCENARY:
        return tr("Sequences", "Preferences::Configuration::Users::Label - Localized name for permission SEQUENCES");
    case ps_object_user_t::USER_PERMISSION_PRESENCE_SIMULATION:
        return tr("Presence simulation",
                  "Preferences::Configuration::Users::Label - Localized name for permission PRESENCE SIMULATION");
    case ps_object_user_t::USER_PERMISSION_USER_PREF:
        return tr("User preferences",
                  "Preferences::Configuration::Users::Label - Localized name for permission USER PREFERENCES");
    case ps_object_user_t::USER_PERMISSION_ADMIN_PREF:
        return tr("Administration",
                  "Preferences::Configuration::Users::Label - Localized name for permission ADMIN PREFERENCES");
    default:
        return tr("Unknown", "Preferences::Configuration::Users::Label - Localized name for permission UNKNOWN");
    }
}

QString UserStore::getLocalizedRoomPermissionName(int permission_enum) const
{
    // Rooms share the names of the elements' permissions; only the descriptions differ, see
    // getLocalizedRoomPermissionDescription().
    return getLocalizedPermissionName(permission_enum);
}

QString UserStore::getLocalizedPermissionDescription(int permission_enum) const
{
    switch (permission_enum) {
    case ps_object_user_t::USER_PERMISSION_NONE:
        return tr("No permission required at all",
                  "Preferences::Configuration::Users::Label - Localized description for permission NONE");
    case ps_object_user_t::USER_PERMISSION_VIEW:
        return tr("View elements", "Preferences::Configuration::Users::Label - Localized description for permission VIEW");
    case ps_object_user_t::USER_PERMISSION_OPERATION:
        return tr("Operate on elements",
                  "Preferences::Configuration::Users::Label - Localized description for permission OPERATION");
    case ps_object_user_t::USER_PERMISSION_SCHEDULES:
        return tr("Manage schedules",
                  "Preferences::Configuration::Users::Label - Localized description for permission SCHEDULES");
    case ps_object_user_t::USER_PERMISSION_SCENARY:
        return tr("Manage sequences",
                  "Preferences::Configuration::Users::Label - Localized description for permission SEQUENCES");
    case ps_object_user_t::USER_PERMISSION_PRESENCE_SIMULATION:
        return tr("Access presence simulation",
                  "Preferences::Configuration::Users::Label - Localized description for permission PRESENCE SIMULATION");
    case ps_object_user_t::USER_PERMISSION_USER_PREF:
        return tr("Access user preferences",
                  "Preferences::Configuration::Users::Label - Localized description for permission USER PREFERENCES");
    case ps_object_user_t::USER_PERMISSION_ADMIN_PREF:
        return tr("Access Administration",
                  "Preferences::Configuration::Users::Label - Localized description for permission ADMIN PREFERENCES");
    default:
        // An unknown value has no description, whereas getLocalizedPermissionName() still returns
        // a text for it.
        return QString();
    }
}

QString UserStore::getLocalizedRoomPermissionDescription(int permission_enum) const
{
    // The one bit worded differently for rooms; the others fall through to the element texts.
    if (permission_enum == ps_object_user_t::USER_PERMISSION_OPERATION)
        return tr("Operate central functions",
                  "Preferences::Configuration::Users::Label - Localized description for permission OPERATION for rooms");
    return getLocalizedPermissionDescription(permission_enum);
}

QVariantList UserStore::getPermissionsEnums(bool showAdmin, int element_type) const
{
    // The listed types have fixed choices and return before showAdmin is looked at. For example,
    // type 8 gives 1, 2, 4, 8, 32, while an unlisted type with showAdmin gives 1, 2, 4, 8, 16, 32,
    // 32768.
    switch (element_type) {
    case 5:  // thermostat
    case 8:  // scenario
    case 17: // thermo logic
    case 21: // three-state
        return {1, 2, 4, 8, 32};
    case 13: // command button
        return {1, 2, 32};
    case 18: // placeholder
        return {1, 32};
    default:
        break;
    }
    QVariantList values{1, 2, 4, 8, 16, 32};
    if (showAdmin)
        values.append(32768);
    return values;
}

QVariantList UserStore::getPermissionsEnums(bool showAdmin) const
{
    // -1 matches no case, so this gives the general list.
    return getPermissionsEnums(showAdmin, -1);
}

QVariantList UserStore::getRoomPermissionsEnums(bool showAdmin) const
{
    QVariantList values{1, 2, 32};
    if (showAdmin)
        values.append(32768);
    return values;
}

bool UserStore::isPermissionForced(int permission_enum, int permission_flags) const
{
    // Collects the bits that directly imply the asked one; holding one of them is enough. With
    // flags 6 (2 and 4), permission 2 is forced by bit 4, and permission 1 is forced by bit 2. Bit
    // 32768 implies the six lower ones and is itself not forced by anything.
    int implying = 0;
    switch (permission_enum) {
    case 1:
        implying = 2 | 16 | 32768;
        break;
    case 2:
        implying = 4 | 8 | 32768;
        break;
    case 4:
    case 8:
    case 16:
    case 32:
        implying = 32768;
        break;
    default:
        return false;
    }
    return (permission_flags & implying) != 0;
}

QVariantMap UserStore::filterPermissions(QVariantMap map, QVariantList list) const
{
    // The list is joined into one mask: 1, 2 and 32 give 35, which cuts a value of 7 down to 3. An
    // empty list gives 0 and so clears every entry except the administrator's. The map came by
    // value, so the caller's own map stays as it was.
    int mask = 0;
    for (const QVariant &value : qAsConst(list))
        mask |= value.toInt();
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (it.key() != AdminKey)
            it.value() = it.value().toInt() & mask;
    }
    return map;
}

QVariantMap UserStore::getUsersCopy(bool own_cpp) const
{
    QVariantMap users;
    for (const QString &key : model->getKeyList()) {
        // Keys without a record are left out, so the map can be smaller than the key list. The
        // copies are meant to go back through deleteUsersCopy().
        if (ps_object_user_t *copy = model->getCopyByKey(key, own_cpp))
            users.insert(key, QVariant::fromValue<QObject *>(copy));
    }
    return users;
}

QVariantMap UserStore::getUsersCopy() const
{
    return getUsersCopy(false);
}

void UserStore::deleteUsersCopy(QVariantMap users) const
{
    for (const QVariant &value : qAsConst(users)) {
        // Deletion waits for the event loop, so events in progress can still use the copies.
        // Afterwards the map holds dangling pointers and must not be used again.
        if (ps_object_user_t *user = userOf(value))
            user->deleteLater();
    }
}

QVariantMap UserStore::getDefaultPermissions() const
{
    // Key to permission bits, the same shape that filterPermissions() takes.
    QVariantMap permissions;
    for (const QString &key : model->getKeyList()) {
        if (const std::unique_ptr<ps_object_user_t> user = userCopy(key))
            permissions.insert(key, user->getPerm());
    }
    return permissions;
}

bool UserStore::isPanelMasterPass(QString pass)
{
    Q_UNUSED(pass)
    masterlogin = false;
    return false;
}

int UserStore::getUsersCount() const
{
    // Starts from the model and subtracts the reserved users actually present in the table: five
    // users including "99" and "0" give 3. Without a table the model's count is returned
    // unchanged.
    int count = model->count();
    ps_users_t *table = usersOf(DatabaseLink::database());
    if (table) {
        QMutexLocker locker(table->lock());
        for (const QString &key : {AdminKey, DefaultKey}) {
            if (table->list(key))
                --count;
        }
    }
    return count;
}

void UserStore::onPersistentChangeUsers(QJsonObject _packet)
{
    // The packet is not read; the model is rebuilt from the database. The permission check comes
    // last and reads the table directly.
    Q_UNUSED(_packet)
    reconnectDatabase();
    updateCurrentUserPermission();
}

void UserStore::onPersistentChangeUser(QJsonObject _packet, QString _key)
{
    Q_UNUSED(_packet)
    model->updateDataByKey(_key);
    updateCurrentUserPermission();
}

void UserStore::request_set_user(QString key, ps_object_user_t *_user)
{
    ps_users_t *table = usersOf(DatabaseLink::requestDatabase(QStringLiteral("UserStore::request_set_user")));
    // Refused: the record stays the caller's.
    if (!table)
        return;
    // A null record stands for removal, see request_remove_user().
    table->requestSetUser(key, _user);
    if (_user)
        _user->deleteLater();
}

void UserStore::request_add_user(ps_object_user_t *_user)
{
    // Null must stop here: passed on, it would turn the request to add a user into one to remove a
    // key.
    if (!_user)
        return;
    request_set_user(model->getNextKey(), _user);
}

void UserStore::request_remove_user(QString key)
{
    request_set_user(key, nullptr);
}

void UserStore::request_set_users(ps_users_map _users)
{
    ps_users_t *table = usersOf(DatabaseLink::requestDatabase(QStringLiteral("UserStore::request_set_users")));
    if (table)
        table->requestSetUsers(_users);
}

void UserStore::request_set_usersVM(QVariantMap _users)
{
    ps_users_map users;
    for (auto it = _users.cbegin(); it != _users.cend(); ++it) {
        // Entries that hold no user are dropped, so no null record, which would mean removal in a
        // single request, gets into the map.
        if (ps_object_user_t *user = userOf(it.value()))
            users.insert(it.key(), user);
    }
    request_set_users(users);
}

#pragma once

#include "DatabaseLink.h"

#include "persistent/objects/ps_object_user_t.h"

#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class UserModel;

// The panel's users for the interface: the users model, the requests of the
// user pages, the texts of users and permission bits, the permission bits
// offered per element, and lookups by name and PIN hash. Keeps the theme's
// current-user permission equal to the users table. Linked to NetMan's
// database through DatabaseLink; GUI thread only.
//
// PINs travel and are compared as hashes only (DbMan::createStringHash);
// an empty hash never identifies a user, and no PIN or hash is logged.
class UserStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(UserModel *model READ getModel NOTIFY modelChanged)
    Q_PROPERTY(bool masterlogin READ getMasterlogin WRITE setMasterlogin NOTIFY masterloginChanged)

public:
    Q_INVOKABLE explicit UserStore(QObject *parent);
    Q_INVOKABLE UserStore();
    ~UserStore() override;

    UserModel *getModel() const { return model; }
    bool getMasterlogin() const { return masterlogin; }
    void setMasterlogin(bool value);

    void connectDatabase();
    void disconnectDatabase();
    void reconnectDatabase();
    // cur_perm of the theme := perm of the theme's cur_user, when the table
    // holds that user and the bits differ.
    void updateCurrentUserPermission();

    Q_INVOKABLE QString getDefaultName() const;
    Q_INVOKABLE QString getLocalizedUserName(QString key) const;
    Q_INVOKABLE QString getLocalizedUserDescription(QString key) const;
    Q_INVOKABLE bool isUserNameFree(QString name) const;
    Q_INVOKABLE bool validatePinInput(QString code, QString repeated_code) const;
    Q_INVOKABLE bool isPinFree(QString hash) const;
    // First user in the model's order whose non-empty PIN hash equals the
    // hash; empty for an empty hash or no match.
    Q_INVOKABLE QString getUserKeyByHash(QString hash) const;
    // The same for a typed PIN, hashed here; empty for an empty PIN.
    Q_INVOKABLE QString getUserKeyByPin(QString code) const;
    // Whether the typed PIN is that of the user of the key; never for an
    // empty PIN, an unknown user or a user without PIN.
    Q_INVOKABLE bool checkUserPin(QString key, QString code) const;
    Q_INVOKABLE QString getLocalizedPermissionName(int permission_enum) const;
    Q_INVOKABLE QString getLocalizedRoomPermissionName(int permission_enum) const;
    Q_INVOKABLE QString getLocalizedPermissionDescription(int permission_enum) const;
    Q_INVOKABLE QString getLocalizedRoomPermissionDescription(int permission_enum) const;
    Q_INVOKABLE QVariantList getPermissionsEnums(bool showAdmin, int element_type) const;
    Q_INVOKABLE QVariantList getPermissionsEnums(bool showAdmin) const;
    Q_INVOKABLE QVariantList getRoomPermissionsEnums(bool showAdmin) const;
    Q_INVOKABLE bool isPermissionForced(int permission_enum, int permission_flags) const;
    Q_INVOKABLE QVariantMap filterPermissions(QVariantMap map, QVariantList list) const;
    Q_INVOKABLE QVariantMap getUsersCopy(bool own_cpp) const;
    Q_INVOKABLE QVariantMap getUsersCopy() const;
    Q_INVOKABLE void deleteUsersCopy(QVariantMap users) const;
    Q_INVOKABLE QVariantMap getDefaultPermissions() const;
    // No master password is accepted: clears masterlogin (no signal).
    Q_INVOKABLE bool isPanelMasterPass(QString pass);
    Q_INVOKABLE int getUsersCount() const;

signals:
    void modelChanged(UserModel *model);
    void masterloginChanged(bool masterlogin);

public slots:
    void onPersistentChangeUsers(QJsonObject _packet);
    void onPersistentChangeUser(QJsonObject _packet, QString _key);
    // Takes the record: it is released (deleteLater) after the request.
    void request_set_user(QString key, database::persistent::objects::ps_object_user_t *_user);
    void request_add_user(database::persistent::objects::ps_object_user_t *_user);
    void request_remove_user(QString key);
    // The records stay the caller's.
    void request_set_users(database::persistent::objects::ps_users_map _users);
    void request_set_usersVM(QVariantMap _users);

private:
    bool masterlogin = false;
    UserModel *model = nullptr;
    DatabaseLink link;
};

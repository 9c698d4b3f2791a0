#pragma once

#include "utility/record_t.h"

#include <QMap>
#include <QString>

namespace database {
namespace persistent {
namespace objects {

// A panel user: name, permission bits and the hash of the PIN.
class ps_object_user_t : public utility::record_t
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName WRITE setName)
    Q_PROPERTY(int perm READ getPerm WRITE setPerm)
    Q_PROPERTY(QString pin READ getPin WRITE setPin)

public:
    // Permission bits of `perm`; -1 grants every bit.
    enum user_permission_t {
        USER_PERMISSION_NONE = 0,
        USER_PERMISSION_VIEW = 1,
        USER_PERMISSION_OPERATION = 2,
        USER_PERMISSION_SCHEDULES = 4,
        USER_PERMISSION_SCENARY = 8,
        USER_PERMISSION_PRESENCE_SIMULATION = 16,
        USER_PERMISSION_USER_PREF = 32,
        USER_PERMISSION_ADMIN_PREF = 32768
    };
    Q_ENUM(user_permission_t)

    Q_INVOKABLE explicit ps_object_user_t(QObject *parent = nullptr);
    ps_object_user_t(const ps_object_user_t &other);

    Q_INVOKABLE QString getName() const { return m_name; }
    Q_INVOKABLE int getPerm() const { return m_perm; }
    // Base64 of the SHA-1 of the PIN, "" when the user has no PIN.
    Q_INVOKABLE QString getPin() const { return m_pin; }

    // True when `perm` holds every bit of `permission` (none asked: true).
    Q_INVOKABLE bool hasPermission(int permission) const;

    void setName(const QString &name) { m_name = name; }
    void setPerm(int perm) { m_perm = perm; }
    void setPin(const QString &pin) { m_pin = pin; }

private:
    QString m_name;
    int m_perm = USER_PERMISSION_NONE;
    QString m_pin;
};

// Users by key ("0" the default user, "99" the administrator).
using ps_users_map = QMap<QString, ps_object_user_t *>;

} // namespace objects
} // namespace persistent
} // namespace database

#pragma once

#include "realtime/objects/rt_object_notify_t.h"
#include "realtime/objects/rt_record_t.h"

#include <QMap>

namespace database {
namespace realtime {
namespace dbs {

// The panel's notifications: the user list and the system list, by key.
class rt_notify_t : public objects::rt_record_t
{
    Q_OBJECT
    Q_PROPERTY(QMap<QString, database::realtime::objects::rt_object_notify_t *> user
                   READ getUserNotify WRITE setUser)
    Q_PROPERTY(QMap<QString, database::realtime::objects::rt_object_notify_t *> system
                   READ getSysNotify WRITE setSystem)

public:
    Q_INVOKABLE explicit rt_notify_t(QObject *parent = nullptr);
    rt_notify_t(const rt_notify_t &other);

    Q_INVOKABLE QMap<QString, objects::rt_object_notify_t *> getUserNotify() const;
    void setUser(const QMap<QString, objects::rt_object_notify_t *> &value);
    Q_INVOKABLE QMap<QString, objects::rt_object_notify_t *> getSysNotify() const;
    void setSystem(const QMap<QString, objects::rt_object_notify_t *> &value);

    // The notification of a key, or null.
    Q_INVOKABLE objects::rt_object_notify_t *userlist(const QString &key) const;
    Q_INVOKABLE objects::rt_object_notify_t *syslist(const QString &key) const;

    // Empty a list on the panel.
    Q_INVOKABLE void requestResetSysNotification();
    Q_INVOKABLE void requestResetUserNotification();

private:
    QMap<QString, objects::rt_object_notify_t *> m_user;
    QMap<QString, objects::rt_object_notify_t *> m_system;
};

} // namespace dbs
} // namespace realtime
} // namespace database

/*
 * Holds the user and system notifications as two separate keyed maps and sends the requests that
 * reset them. Each setter passes its map to assignMap() with the property name and a slash, as in
 * "user/". Lookups go through find(), and the resets give request() the bare name.
 */
#include "rt_notify_t.h"

namespace database {
namespace realtime {
namespace dbs {

namespace {

void register_rt_notify_t()
{
    qRegisterMetaType<rt_notify_t *>();
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(register_rt_notify_t)

rt_notify_t::rt_notify_t(QObject *parent)
    : rt_record_t(parent)
{
}

rt_notify_t::rt_notify_t(const rt_notify_t &other)
    : rt_record_t(nullptr)
{
    copyFrom(other);
}

QMap<QString, objects::rt_object_notify_t *> rt_notify_t::getUserNotify() const
{
    return get(m_user);
}

void rt_notify_t::setUser(const QMap<QString, objects::rt_object_notify_t *> &value)
{
    assignMap(m_user, value, QStringLiteral("user/"));
}

QMap<QString, objects::rt_object_notify_t *> rt_notify_t::getSysNotify() const
{
    return get(m_system);
}

void rt_notify_t::setSystem(const QMap<QString, objects::rt_object_notify_t *> &value)
{
    assignMap(m_system, value, QStringLiteral("system/"));
}

objects::rt_object_notify_t *rt_notify_t::userlist(const QString &key) const
{
    return find(m_user, key);
}

objects::rt_object_notify_t *rt_notify_t::syslist(const QString &key) const
{
    return find(m_system, key);
}

// The value is JSON null, not an empty object; nothing in this body clears m_system itself.
void rt_notify_t::requestResetSysNotification()
{
    request(QStringLiteral("system"), QJsonValue(QJsonValue::Null));
}

void rt_notify_t::requestResetUserNotification()
{
    request(QStringLiteral("user"), QJsonValue(QJsonValue::Null));
}

} // namespace dbs
} // namespace realtime
} // namespace database

/*
 * Keeps two keyed maps, one SMTP account and two plain settings in one table. Map and setting
 * reads take the table lock. The setters change the local fields, while the request methods send a
 * path with JSON and leave the local state as it was, so a getter may still give the old value
 * right after a request.
 */
#include "persistent/dbs/ps_notify_t.h"

#include "classlogs.h"

#include <QJsonObject>
#include <QMutexLocker>

namespace database {
namespace persistent {
namespace dbs {

// The SMTP account is a QObject child of the table, so it is deleted with it.
ps_notify_t::ps_notify_t(QObject *parent)
    : utility::table_t(parent),
      m_smtp(new objects::ps_smtp_notify_t(this)),
      m_objects(this, QStringLiteral("objects_list")),
      m_emails(this, QStringLiteral("emails"))
{
    addMap(&m_objects);
    addMap(&m_emails);
}

ps_notify_t::~ps_notify_t() = default;

objects::ps_notify_map ps_notify_t::getObjects() const
{
    // The lock covers taking the map, not later use of the records its pointers lead to.
    QMutexLocker locker(lock());
    return m_objects.map();
}

objects::ps_object_notify_t *ps_notify_t::list_notify(const QString &key) const
{
    QMutexLocker locker(lock());
    return m_objects.value(key);
}

objects::ps_emails_map ps_notify_t::getEmails() const
{
    QMutexLocker locker(lock());
    return m_emails.map();
}

objects::ps_email_notify_t *ps_notify_t::list_email(const QString &key) const
{
    QMutexLocker locker(lock());
    return m_emails.value(key);
}

bool ps_notify_t::getEnabled() const
{
    QMutexLocker locker(lock());
    return m_enabled;
}

int ps_notify_t::getSoundLoop() const
{
    QMutexLocker locker(lock());
    return m_soundLoop;
}

objects::ps_smtp_notify_t *ps_notify_t::getSMTP() const
{
    // No lock is needed to read the pointer, since it is set in the constructor and not reassigned
    // here. The account's own fields are not guarded by this call.
    return m_smtp;
}

void ps_notify_t::setEnabled(bool enabled)
{
    QMutexLocker locker(lock());
    m_enabled = enabled;
}

void ps_notify_t::setSound_loop(int soundLoop)
{
    QMutexLocker locker(lock());
    m_soundLoop = soundLoop;
}

void ps_notify_t::requestSetNotification(const QString &key, objects::ps_object_notify_t *notify)
{
    // Without this test the path would be "objects_list/", which names no record.
    if (key.isEmpty()) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING, QStringLiteral("Empty notification key refused"));
        return;
    }
    sendRequest(QStringLiteral("objects_list/") + key, requestJson(notify));
}

void ps_notify_t::requestSetEmailNotification(const QString &key, objects::ps_email_notify_t *email)
{
    if (key.isEmpty()) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING, QStringLiteral("Empty e-mail key refused"));
        return;
    }
    sendRequest(QStringLiteral("emails/") + key, requestJson(email));
}

void ps_notify_t::requestSetEnabled(bool enabled)
{
    // The path is the property name, so the switch travels alone without the rest of the table.
    sendRequest(QStringLiteral("enabled"), enabled);
}

void ps_notify_t::requestSetSoundLoop(int soundLoop)
{
    sendRequest(QStringLiteral("sound_loop"), soundLoop);
}

void ps_notify_t::requestSetSMTP(objects::ps_smtp_notify_t *smtp)
{
    // Null is refused here, unlike in the two keyed requests, where it goes on to requestJson as a
    // delete. The account can therefore be replaced through this method but not removed.
    if (!smtp) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING, QStringLiteral("No SMTP account to send"));
        return;
    }
    sendRequest(QStringLiteral("smtp"), requestJson(smtp));
}

QVariant ps_notify_t::objectsValue() const
{
    return mapValue(m_objects);
}

void ps_notify_t::setObjectsValue(const QVariant &value)
{
    setMapValue(m_objects, value);
}

QVariant ps_notify_t::emailsValue() const
{
    return mapValue(m_emails);
}

void ps_notify_t::setEmailsValue(const QVariant &value)
{
    setMapValue(m_emails, value);
}

} // namespace dbs
} // namespace persistent
} // namespace database

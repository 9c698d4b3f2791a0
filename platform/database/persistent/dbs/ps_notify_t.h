/*
 * Declares the notification table, whose Qt properties carry the same names as its JSON keys. The
 * property accessors work on the local state, and the request methods ask for a change without
 * touching that state. Records handed out by the getters stay the table's own, while records
 * passed to requests stay the caller's.
 */
#pragma once

#include "persistent/objects/ps_email_notify_t.h"
#include "persistent/objects/ps_object_notify_t.h"
#include "persistent/objects/ps_smtp_notify_t.h"
#include "utility/record_map_t.h"
#include "utility/table_t.h"

#include <QMap>
#include <QString>
#include <QVariant>

namespace database {
namespace persistent {
namespace objects {
using ps_notify_map = QMap<QString, ps_object_notify_t *>;
using ps_emails_map = QMap<QString, ps_email_notify_t *>;
} // namespace objects

namespace dbs {

// Notifications and e-mail recipients by key, the SMTP account and the
// switches. JSON: {"enabled", "sound_loop", "smtp", "objects_list", "emails"}.
class ps_notify_t : public utility::table_t
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ getEnabled WRITE setEnabled)
    Q_PROPERTY(int sound_loop READ getSoundLoop WRITE setSound_loop)
    Q_PROPERTY(database::persistent::objects::ps_smtp_notify_t* smtp READ getSMTP)
    Q_PROPERTY(QVariant objects_list READ objectsValue WRITE setObjectsValue)
    Q_PROPERTY(QVariant emails READ emailsValue WRITE setEmailsValue)

public:
    Q_INVOKABLE explicit ps_notify_t(QObject *parent = nullptr);
    ~ps_notify_t() override;

    // The map is returned by value, but its pointers lead to the table's own records, so changing
    // a record through it changes the table.
    objects::ps_notify_map getObjects() const;
    // Gives null when the key is unknown, so test the result before use.
    Q_INVOKABLE database::persistent::objects::ps_object_notify_t *list_notify(const QString &key) const;
    objects::ps_emails_map getEmails() const;
    Q_INVOKABLE database::persistent::objects::ps_email_notify_t *list_email(const QString &key) const;
    Q_INVOKABLE bool getEnabled() const;
    // 0 infinite, 1 short, 2 middle, 3 long.
    Q_INVOKABLE int getSoundLoop() const;
    // The table's own SMTP account (never null).
    Q_INVOKABLE database::persistent::objects::ps_smtp_notify_t *getSMTP() const;

    // Write side of the property: it changes the local value and sends no request. Use
    // requestSetEnabled to ask for the change instead.
    void setEnabled(bool enabled);
    void setSound_loop(int soundLoop);

    // Requests; the caller keeps what it passes. A null record deletes.
    Q_INVOKABLE void requestSetNotification(const QString &key,
                                            database::persistent::objects::ps_object_notify_t *notify);
    Q_INVOKABLE void requestSetEmailNotification(const QString &key,
                                                 database::persistent::objects::ps_email_notify_t *email);
    // Takes effect locally when setEnabled is called, not on return from here.
    Q_INVOKABLE void requestSetEnabled(bool enabled);
    Q_INVOKABLE void requestSetSoundLoop(int soundLoop);
    Q_INVOKABLE void requestSetSMTP(database::persistent::objects::ps_smtp_notify_t *smtp);

private:
    // These four serve the objects_list and emails properties, giving each whole map as one
    // QVariant.
    QVariant objectsValue() const;
    void setObjectsValue(const QVariant &value);
    QVariant emailsValue() const;
    void setEmailsValue(const QVariant &value);

    bool m_enabled = true;
    // Starts at 1, the short loop in the list above getSoundLoop.
    int m_soundLoop = 1;
    // Child of the table. The smtp property has no WRITE, so the object stays the same for the
    // table's whole life.
    objects::ps_smtp_notify_t *m_smtp;
    utility::record_map_t<objects::ps_object_notify_t> m_objects;
    utility::record_map_t<objects::ps_email_notify_t> m_emails;
};

} // namespace dbs
} // namespace persistent
} // namespace database

#pragma once

#include "DatabaseLink.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

class NotificationsEmailModel;
class NotificationsModel;
class QSoundEffect;
class RtNotificationsModel;
class SmtpTestMail;

namespace database {
namespace persistent {
namespace objects {
class ps_email_notify_t;
class ps_object_notify_t;
class ps_smtp_notify_t;
} // namespace objects
} // namespace persistent
} // namespace database

// The panel's notifications for the interface: the global switch and sound
// duration, the configured notifications and their e-mail recipients, the
// SMTP account, and the realtime notifications with their read flags. It
// plays the notification sounds (by verbosity, repeated by the sound
// duration, silent while the link to the panel is down) and tests the SMTP
// account, through the panel or, without one, itself on a worker thread.
// Linked to NetMan's database through DatabaseLink; GUI thread only.
//
// The SMTP password is never logged.
class NotifyStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ getEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int soundLoop READ getSoundLoop WRITE setSoundLoopValue NOTIFY sound_lenChanged)
    Q_PROPERTY(NotificationsModel *model_notification READ getModel_notification NOTIFY model_notificationChanged)
    Q_PROPERTY(NotificationsEmailModel *model_email_notification READ getModel_email_notification NOTIFY
                   model_email_notificationChanged)
    Q_PROPERTY(RtNotificationsModel *rtModel READ getRtModel NOTIFY rtModelChanged)
    Q_PROPERTY(bool hasUnreadSysNotifications READ hasUnreadSysNotifications NOTIFY hasUnreadSysNotificationsChanged)
    Q_PROPERTY(bool hasUnreadUserNotifications READ hasUnreadUserNotifications NOTIFY hasUnreadUserNotificationsChanged)
    Q_PROPERTY(bool smtpTestRunning READ isSmtpTestRunning NOTIFY smtpTestRunningChanged)

public:
    // Parameter bits of a notification.
    enum NotificationParam {
        NOTIFICATION_TYPE_POPUP = 1,
        NOTIFICATION_TYPE_ALARM = 2,
        NOTIFICATION_TYPE_PUSH = 4,
        NOTIFICATION_TYPE_SOUND_ALERT = 8
    };
    Q_ENUM(NotificationParam)

    Q_INVOKABLE explicit NotifyStore(QObject *parent = nullptr);
    ~NotifyStore() override;

    bool getEnabled() const { return enabled; }
    void setEnabled(bool value);
    int getSoundLoop() const { return soundLoop; }
    // Local only, like `enabled`: the property write.
    void setSoundLoopValue(int value);
    NotificationsModel *getModel_notification() const { return model_notification; }
    NotificationsEmailModel *getModel_email_notification() const { return model_email_notification; }
    RtNotificationsModel *getRtModel() const { return rtModel; }
    bool hasUnreadSysNotifications() const;
    bool hasUnreadUserNotifications() const;
    bool isSmtpTestRunning() const;

    void connectDatabase();
    void disconnectDatabase();
    void reconnectDatabase();

    // The sound players, index = verbosity (0 info, 1 warning, 2 alarm);
    // none without a sound server.
    QList<QSoundEffect *> getPlayers() const { return players; }
    QString getPlayingKey() const { return playingKey; }
    // Waits for a running SMTP test (when the program ends); false when it
    // still runs after `ms`.
    bool waitForSmtpTest(int ms);
    // Bounds a local SMTP test.
    void setSmtpTimeoutMs(int ms) { smtpTimeoutMs = ms; }

    Q_INVOKABLE QStringList getEmailDefaultDest() const;
    // The description of each recipient (its address when the description
    // is blank); keys that name no recipient are left out.
    Q_INVOKABLE QStringList getEmailDescriptionList(QStringList _keys) const;
    Q_INVOKABLE QStringList getEmailDescriptionList() const;
    Q_INVOKABLE database::persistent::objects::ps_smtp_notify_t *getCopySMTP(bool own_cpp) const;
    Q_INVOKABLE QStringList getSMTPConnectionValue() const;
    Q_INVOKABLE QStringList getSMTPAuthValue() const;
    Q_INVOKABLE int getSoundDuration() const;
    Q_INVOKABLE int getVerbosityNotify(QString _verbosity) const;
    Q_INVOKABLE QString getVerbosityNotify(int _verbosity) const;

    Q_INVOKABLE void setSoundLoop(int code);
    Q_INVOKABLE void checkNotificationPlaySound(QString _key, bool already_exist);
    Q_INVOKABLE QString getkeyHigerVerbosityUnreadNotification() const;
    Q_INVOKABLE QVariantList getPlayerInPlay() const;
    Q_INVOKABLE void Play(QString _key, int verbosity);
    Q_INVOKABLE void Stop();
    Q_INVOKABLE void Mute(bool _mute);
    // The local test: false when it did not start (null settings, or a test
    // still running).
    Q_INVOKABLE bool sendTestMail(database::persistent::objects::ps_smtp_notify_t *settings);

    // Loop count of a sound duration code.
    static int loopCountOf(int code);
    // Whether a sound server can be reached; without one the store has no
    // players and plays nothing.
    static bool soundServerReachable();

signals:
    void enabledChanged(bool enabled);
    void sound_lenChanged(int soundLoop);
    void model_notificationChanged(NotificationsModel *model);
    void model_email_notificationChanged(NotificationsEmailModel *model);
    void rtModelChanged(RtNotificationsModel *rtModel);
    void hasUnreadSysNotificationsChanged();
    void hasUnreadUserNotificationsChanged();
    void smtpTestRunningChanged(bool running);
    // The end of a local SMTP test: its code (7000 + error value) and text.
    void smtpTestFinished(bool ok, int code, QString text);

public slots:
    QString request_add_notification(database::persistent::objects::ps_object_notify_t *_object);
    // False when nothing was sent: the guard, or a key that names no
    // notification (an edit of a notification that is gone never makes it
    // again).
    bool request_set_notification(QString _key, database::persistent::objects::ps_object_notify_t *_object);
    bool request_remove_notification(QString _key);
    QString request_add_email_notification(database::persistent::objects::ps_email_notify_t *_object);
    bool request_set_email_notification(QString _key, database::persistent::objects::ps_email_notify_t *_object);
    bool request_remove_email_notification(QString _key);
    void request_enabled(bool _value);
    void request_sound_duration(int _value);
    void request_set_smtp(database::persistent::objects::ps_smtp_notify_t *_object);
    void request_test_smtp(database::persistent::objects::ps_smtp_notify_t *_object);
    void request_read_sys_notification(QString _key, bool _value);
    void request_read_usr_notification(QString _key, bool _value);
    void request_reset_sys_notification();
    void request_reset_usr_notification();
    void request_read_all_notification(bool read);

    void onPersistentChangeNotify(QJsonObject _packet);
    void onPersistentChangeNotifySMTP(QJsonObject _packet);
    void onPersistentChangeNotifyEnabled(QJsonObject _packet);
    void onPersistentChangeNotifySoundLen(QJsonObject _packet);
    void onPersistentChangeNotifyObjects(QJsonObject _packet, QString _key);
    void onPersistentChangeNotifyEmail(QJsonObject _packet, QString _key);
    void onRealtimeChangeNotify(QJsonObject _packet);
    void onRealtimeChangeUserNotify(QJsonObject _packet);
    void onRealtimeChangeSystemNotify(QJsonObject _packet);
    void onRealtimeChangeUserNotifyObjects(QJsonObject _packet, QString _key);
    void onRealtimeChangeSystemNotifyObjects(QJsonObject _packet, QString _key);
    void onReload_realtime_notification();
    void connectStatusChanged(int _connection_status);

private:
    void realtimeReload();
    bool hasUnread(const QString &kind) const;
    bool sendNotification(const QString &request, const QString &key,
                          database::persistent::objects::ps_object_notify_t *object);
    bool sendEmail(const QString &request, const QString &key,
                   database::persistent::objects::ps_email_notify_t *object);
    void smtpTestDone(bool ok, int errorValue, const QString &errorMessage);

    bool enabled = false;
    QStringList soundFiles;
    int soundLoop = 1;
    QString playingKey;
    QList<QSoundEffect *> players;
    NotificationsModel *model_notification = nullptr;
    NotificationsEmailModel *model_email_notification = nullptr;
    RtNotificationsModel *rtModel = nullptr;
    QPointer<SmtpTestMail> smtpTest;
    int smtpTimeoutMs = 15000;
    DatabaseLink link;
};

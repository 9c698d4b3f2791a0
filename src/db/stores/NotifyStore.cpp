/*
 * Connects the interface to the notification tables: it sends requests to add, change, remove and
 * read notifications, e-mail recipients and SMTP settings, and feeds the database's change reports
 * to three models. Requests do not touch the local copies; these follow when the matching change
 * slot runs. Realtime changes refresh the realtime model first, then the unread signals, and for
 * user notifications also the sound check, which picks a player by verbosity. The sound state is
 * the loop code, the players and the key last played. An SMTP test can also run from here, one at
 * a time, and reports through smtpTestDone.
 */
#include "NotifyStore.h"

#include "DbMan.h"
#include "Info.h"
#include "NetMan.h"
#include "NotificationsEmailModel.h"
#include "NotificationsModel.h"
#include "RtNotificationsModel.h"
#include "SmtpTestMail.h"
#include "classlogs.h"

#include "command/cmd_data_t.h"
#include "database_t.h"
#include "definition/type_notification_verbosity_t.h"
#include "definition/type_smtp_auth_type_t.h"
#include "definition/type_smtp_connection_type_t.h"
#include "persistent/dbs/ps_notify_t.h"
#include "persistent/objects/ps_email_notify_t.h"
#include "persistent/objects/ps_object_notify_t.h"
#include "persistent/objects/ps_smtp_notify_t.h"
#include "realtime/dbs/rt_notify_t.h"
#include "realtime/objects/rt_object_notify_t.h"

#include <QFileInfo>
#include <QMutexLocker>
#include <QQmlEngine>
#include <QSoundEffect>
#include <QUrl>

#include <memory>

#if defined(Q_OS_LINUX)
#include <unistd.h>
#endif

// Q_INIT_RESOURCE cannot be expanded inside a namespace, so it has a function of its own at global
// scope. The explicit call keeps the sounds registered even when the resource is linked from a
// static library.
static void initSoundResources()
{
    Q_INIT_RESOURCE(sounds);
}

using database::definition::type_notification_verbosity_t;
using database::persistent::dbs::ps_notify_t;
using database::persistent::objects::ps_email_notify_t;
using database::persistent::objects::ps_object_notify_t;
using database::persistent::objects::ps_smtp_notify_t;
using database::realtime::objects::rt_object_notify_t;

namespace {

// These kinds prefix the keys of the realtime model: notification "12" of a user is "user_12"
// there, while the database tables use the bare "12".
const QString UserKind = QStringLiteral("user");
const QString SystemKind = QStringLiteral("system");
// Below this connection status the panel is not reached.
constexpr unsigned FirstConnectedStatus = 6;

// Null without a database, so callers test one pointer for both the database and its table.
ps_notify_t *notifyOf(database::database_t *db)
{
    return db ? db->getPersistent()->getData()->getNotify() : nullptr;
}

// A copy of a user notification of the realtime data, or null.
std::unique_ptr<rt_object_notify_t> userNotification(const QString &key)
{
    database::database_t *db = DatabaseLink::database();
    if (!db)
        return nullptr;
    // The list's pointer is used only under this lock. The copy lets callers look at the
    // notification after the lock is released, whatever happens to the original.
    QMutexLocker locker(db->getRealtime()->dataLock());
    const rt_object_notify_t *notification = db->getRealtime()->getData()->getNotify()->userlist(key);
    return notification ? std::make_unique<rt_object_notify_t>(*notification) : nullptr;
}

QStringList userNotificationKeys()
{
    database::database_t *db = DatabaseLink::database();
    if (!db)
        return QStringList();
    // A snapshot of the keys: a notification may be gone by the time its key is looked up, so
    // callers of userNotification must still expect null.
    QMutexLocker locker(db->getRealtime()->dataLock());
    return db->getRealtime()->getData()->getNotify()->getUserNotify().keys();
}

} // namespace

// The link table names the slots by text signature, which the compiler does not check. A slot that
// is renamed or given other argument types must be changed here too.
NotifyStore::NotifyStore(QObject *parent)
    : QObject(parent)
    , soundFiles({QStringLiteral(":/design/sounds/info.wav"), QStringLiteral(":/design/sounds/warn.wav"),
                  QStringLiteral(":/design/sounds/alarm.wav")})
    , link(this, {{DatabaseLink::PersistentNotifier, "onPersistentChangeNotify(QJsonObject)"},
                  {DatabaseLink::PersistentNotifier, "onPersistentChangeNotifySMTP(QJsonObject)"},
                  {DatabaseLink::PersistentNotifier, "onPersistentChangeNotifyEnabled(QJsonObject)"},
                  {DatabaseLink::PersistentNotifier, "onPersistentChangeNotifySoundLen(QJsonObject)"},
                  {DatabaseLink::PersistentNotifier, "onPersistentChangeNotifyObjects(QJsonObject,QString)"},
                  {DatabaseLink::PersistentNotifier, "onPersistentChangeNotifyEmail(QJsonObject,QString)"},
                  {DatabaseLink::RealtimeNotifier, "onRealtimeChangeNotify(QJsonObject)"},
                  {DatabaseLink::RealtimeNotifier, "onRealtimeChangeUserNotify(QJsonObject)"},
                  {DatabaseLink::RealtimeNotifier, "onRealtimeChangeSystemNotify(QJsonObject)"},
                  {DatabaseLink::RealtimeNotifier, "onRealtimeChangeUserNotifyObjects(QJsonObject,QString)"},
                  {DatabaseLink::RealtimeNotifier, "onRealtimeChangeSystemNotifyObjects(QJsonObject,QString)"},
                  {DatabaseLink::NetManager, "connectStatusChanged(int)"}})
{
    initSoundResources();
    model_notification = new NotificationsModel(this);
    model_email_notification = new NotificationsEmailModel(this);
    rtModel = new RtNotificationsModel(this);

    // Without a sound server the players would only complain.
    const bool sound = soundServerReachable();
    if (!sound)
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_INFO, QStringLiteral("No sound server: notification sounds are off"));
    // Without a sound server the list stays empty, and the loops over it do nothing. The index
    // doubles as the verbosity: 0 info, 1 warning, 2 alarm, so the order of soundFiles matters.
    for (int index = 0; sound && index < soundFiles.size(); ++index) {
        auto *player = new QSoundEffect();
        player->setSource(QUrl::fromLocalFile(soundFiles.at(index)));
        player->setVolume(1.0);
        const QString word = getVerbosityNotify(index);
        // With the player as context object the connection ends when the player is destroyed, so
        // the captured pointer is not used afterwards.
        connect(player, &QSoundEffect::mutedChanged, player, [player, word] {
            LOG_ASYNCH(::utility::logs::LOG_LEVEL_INFO,
                       QStringLiteral("Player %1 in %2").arg(word, player->isMuted() ? QStringLiteral("MUTE")
                                                                                     : QStringLiteral("UNMUTE")));
        });
        connect(player, &QSoundEffect::playingChanged, player, [player, word] {
            LOG_ASYNCH(::utility::logs::LOG_LEVEL_INFO,
                       QStringLiteral("Player %1 %2").arg(word, player->isPlaying() ? QStringLiteral("in PLAY")
                                                                                    : QStringLiteral("in STOP")));
        });
        players.append(player);
    }
    setSoundLoopValue(soundLoop);
    for (QSoundEffect *player : qAsConst(players))
        player->setLoopCount(loopCountOf(soundLoop));

    // Queued, so the reload runs from the event loop and not inside the emitting call; unique, so
    // the same pair is not connected twice.
    connect(NetMan::getInstance(), &NetMan::reload_realtime_notification, this,
            &NotifyStore::onReload_realtime_notification,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    // Last, because connecting fills the three models and may start a sound, so models and players
    // must exist.
    connectDatabase();
}

NotifyStore::~NotifyStore()
{
    // Unlinked first, before the players and models that the change slots use are given up.
    disconnectDatabase();
    if (smtpTest) {
        // A running test gets its whole mail timeout plus five seconds to end before it is
        // deleted.
        smtpTest->wait(smtpTimeoutMs + 5000);
        delete smtpTest;
    }
    for (QSoundEffect *player : qAsConst(players)) {
        player->stop();
        player->deleteLater();
    }
    model_notification->deleteLater();
    model_email_notification->deleteLater();
    rtModel->deleteLater();
}

// Changes the local value only and signals only a real change; request_enabled is what asks the
// database.
void NotifyStore::setEnabled(bool value)
{
    if (enabled == value)
        return;
    enabled = value;
    emit enabledChanged(enabled);
}

// Stores the code without touching the players; setSoundLoop also passes the loop count on to
// them.
void NotifyStore::setSoundLoopValue(int value)
{
    if (soundLoop == value)
        return;
    soundLoop = value;
    emit sound_lenChanged(soundLoop);
}

// ---- link -----------------------------------------------------------------------

void NotifyStore::connectDatabase()
{
    database::database_t *db = link.link();
    if (db) {
        ps_notify_t *table = notifyOf(db);
        enabled = table->getEnabled();
        // The loop code must be in place before the sound check below, which acts on a known
        // notification only when the code is 0.
        setSoundLoop(table->getSoundLoop());
        // The notification is passed as already known, so a reconnection does not replay a sound
        // of limited length. Only with loop code 0 does an unread one start sounding again.
        checkNotificationPlaySound(getkeyHigerVerbosityUnreadNotification(), true);
    }
    // The models are refilled even without a database, so they do not depend on the link having
    // succeeded.
    model_notification->reinit();
    model_email_notification->reinit();
    rtModel->reinit();
}

void NotifyStore::disconnectDatabase()
{
    link.unlink();
    enabled = false;
}

void NotifyStore::reconnectDatabase()
{
    disconnectDatabase();
    connectDatabase();
}

// ---- requests -------------------------------------------------------------------

bool NotifyStore::sendNotification(const QString &request, const QString &key, ps_object_notify_t *object)
{
    ps_notify_t *table = notifyOf(DatabaseLink::requestDatabase(request));
    if (!table)
        return false;
    table->requestSetNotification(key, object);
    return true;
}

bool NotifyStore::sendEmail(const QString &request, const QString &key, ps_email_notify_t *object)
{
    ps_notify_t *table = notifyOf(DatabaseLink::requestDatabase(request));
    if (!table)
        return false;
    table->requestSetEmailNotification(key, object);
    return true;
}

// The key is returned whether or not the request could be sent, so a key alone does not prove that
// the notification exists.
QString NotifyStore::request_add_notification(ps_object_notify_t *_object)
{
    const QString key = model_notification->getNextKey();
    sendNotification(QStringLiteral("NotifyStore::request_add_notification"), key, _object);
    return key;
}

bool NotifyStore::request_set_notification(QString _key, ps_object_notify_t *_object)
{
    ps_notify_t *table = notifyOf(DatabaseLink::database());
    // Adding and changing send the same request, so a change for a deleted key could not be told
    // from an addition; it is dropped here. Removals pass a null object and skip the test. Without
    // a table the test is skipped too, and sendNotification returns false.
    if (_object && table && !table->list_notify(_key)) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
                   QStringLiteral("Notification \"%1\" is gone: the change is not sent").arg(_key.left(40)));
        return false;
    }
    return sendNotification(QStringLiteral("NotifyStore::request_set_notification"), _key, _object);
}

bool NotifyStore::request_remove_notification(QString _key)
{
    return request_set_notification(_key, nullptr);
}

QString NotifyStore::request_add_email_notification(ps_email_notify_t *_object)
{
    const QString key = model_email_notification->getNextKey();
    sendEmail(QStringLiteral("NotifyStore::request_add_email_notification"), key, _object);
    return key;
}

bool NotifyStore::request_set_email_notification(QString _key, ps_email_notify_t *_object)
{
    ps_notify_t *table = notifyOf(DatabaseLink::database());
    // The same guard as for notifications: only a change with an object needs the recipient to
    // exist, a removal is sent in either case.
    if (_object && table && !table->list_email(_key)) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
                   QStringLiteral("E-mail recipient \"%1\" is gone: the change is not sent").arg(_key.left(40)));
        return false;
    }
    return sendEmail(QStringLiteral("NotifyStore::request_set_email_notification"), _key, _object);
}

bool NotifyStore::request_remove_email_notification(QString _key)
{
    return request_set_email_notification(_key, nullptr);
}

// The member "enabled" is left alone here; onPersistentChangeNotifyEnabled takes the new value
// from the table when the change is reported.
void NotifyStore::request_enabled(bool _value)
{
    if (ps_notify_t *table = notifyOf(DatabaseLink::requestDatabase(QStringLiteral("NotifyStore::request_enabled"))))
        table->requestSetEnabled(_value);
}

// Takes the loop code, not seconds: loopCountOf turns it into repetitions once the change comes
// back through setSoundLoop.
void NotifyStore::request_sound_duration(int _value)
{
    if (ps_notify_t *table =
            notifyOf(DatabaseLink::requestDatabase(QStringLiteral("NotifyStore::request_sound_duration"))))
        table->requestSetSoundLoop(_value);
}

void NotifyStore::request_set_smtp(ps_smtp_notify_t *_object)
{
    if (ps_notify_t *table = notifyOf(DatabaseLink::requestDatabase(QStringLiteral("NotifyStore::request_set_smtp"))))
        table->requestSetSMTP(_object);
}

// Chooses who tests. A client whose server is offline, an offline service and a missing database
// send the mail from this process. In the other cases the settings go to the database's command
// object, and a null object is ignored.
void NotifyStore::request_test_smtp(ps_smtp_notify_t *_object)
{
    database::database_t *db = DatabaseLink::database();
    const bool client = db && db->getService() == database::definition::service_t::client;
    if (client && !NetMan::getInstance()->isServerOnline()) {
        sendTestMail(_object);
    } else if (db && db->getService() != database::definition::service_t::offline) {
        if (_object)
            db->getCommand()->requestSetSMTP(_object);
    } else {
        sendTestMail(_object);
    }
}

void NotifyStore::request_read_sys_notification(QString _key, bool _value)
{
    database::database_t *db = DatabaseLink::requestDatabase(QStringLiteral("NotifyStore::request_read_sys_notification"));
    if (!db)
        return;
    // Held across lookup and request, since the pointer belongs to the realtime data. An unknown
    // key is passed over without a message.
    QMutexLocker locker(db->getRealtime()->dataLock());
    if (rt_object_notify_t *notification = db->getRealtime()->getData()->getNotify()->syslist(_key))
        notification->requestSetRead(_value);
}

void NotifyStore::request_read_usr_notification(QString _key, bool _value)
{
    database::database_t *db = DatabaseLink::requestDatabase(QStringLiteral("NotifyStore::request_read_usr_notification"));
    if (!db)
        return;
    QMutexLocker locker(db->getRealtime()->dataLock());
    if (rt_object_notify_t *notification = db->getRealtime()->getData()->getNotify()->userlist(_key))
        notification->requestSetRead(_value);
}

void NotifyStore::request_reset_sys_notification()
{
    database::database_t *db = DatabaseLink::requestDatabase(QStringLiteral("NotifyStore::request_reset_sys_notification"));
    if (!db)
        return;
    QMutexLocker locker(db->getRealtime()->dataLock());
    db->getRealtime()->getData()->getNotify()->requestResetSysNotification();
}

void NotifyStore::request_reset_usr_notification()
{
    database::database_t *db = DatabaseLink::requestDatabase(QStringLiteral("NotifyStore::request_reset_usr_notification"));
    if (!db)
        return;
    QMutexLocker locker(db->getRealtime()->dataLock());
    db->getRealtime()->getData()->getNotify()->requestResetUserNotification();
}

void NotifyStore::request_read_all_notification(bool read)
{
    // Each model key is split back into kind and bare key, so "user_12" becomes a request for user
    // notification "12". Keys that do not split are skipped. The lock is taken anew for each
    // notification, not once for the whole run.
    for (const QString &key : rtModel->getKeyList()) {
        QString kind;
        QString notificationKey;
        if (!RtNotificationsModel::splitKey(key, &kind, &notificationKey))
            continue;
        if (kind == UserKind)
            request_read_usr_notification(notificationKey, read);
        else if (kind == SystemKind)
            request_read_sys_notification(notificationKey, read);
    }
}

// ---- change slots ---------------------------------------------------------------

void NotifyStore::onPersistentChangeNotify(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    reconnectDatabase();
}

void NotifyStore::onPersistentChangeNotifySMTP(QJsonObject _packet)
{
    Q_UNUSED(_packet)
}

// The signal is emitted even when the value is the same or no table is there, unlike in
// setEnabled.
void NotifyStore::onPersistentChangeNotifyEnabled(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    if (ps_notify_t *table = notifyOf(DatabaseLink::database()))
        enabled = table->getEnabled();
    emit enabledChanged(enabled);
}

// Goes through setSoundLoop, so the new loop count reaches the players and code 0 leads to a new
// sound check.
void NotifyStore::onPersistentChangeNotifySoundLen(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    if (ps_notify_t *table = notifyOf(DatabaseLink::database()))
        setSoundLoop(table->getSoundLoop());
}

void NotifyStore::onPersistentChangeNotifyObjects(QJsonObject _packet, QString _key)
{
    Q_UNUSED(_packet)
    model_notification->updateDataByKey(_key);
}

void NotifyStore::onPersistentChangeNotifyEmail(QJsonObject _packet, QString _key)
{
    Q_UNUSED(_packet)
    model_email_notification->updateDataByKey(_key);
}

// The model is refilled before the signals because the unread flags are worked out from its rows.
// The sound check reads the realtime data itself and treats what it finds as known, so a reload
// starts no sound of limited length.
void NotifyStore::realtimeReload()
{
    rtModel->reinit();
    emit hasUnreadSysNotificationsChanged();
    emit hasUnreadUserNotificationsChanged();
    checkNotificationPlaySound(getkeyHigerVerbosityUnreadNotification(), true);
}

void NotifyStore::onRealtimeChangeNotify(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    realtimeReload();
}

void NotifyStore::onRealtimeChangeUserNotify(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    realtimeReload();
}

// Like realtimeReload but without the sound check, since sounds are chosen from user notifications
// only.
void NotifyStore::onRealtimeChangeSystemNotify(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    rtModel->reinit();
    emit hasUnreadSysNotificationsChanged();
    emit hasUnreadUserNotificationsChanged();
}

void NotifyStore::onRealtimeChangeUserNotifyObjects(QJsonObject _packet, QString _key)
{
    Q_UNUSED(_packet)
    const QString modelKey = QStringLiteral("%1_%2").arg(UserKind, _key);
    // Asked before the update, so that it tells whether the notification was there before this
    // packet. That decides between playing a new sound and re-examining a known one.
    const bool existed = rtModel->keyExists(modelKey);
    rtModel->updateDataByKey(modelKey);
    emit hasUnreadUserNotificationsChanged();
    // The sound check works on the database's key, so it gets the bare key and not the prefixed
    // one of the model.
    checkNotificationPlaySound(_key, existed);
}

void NotifyStore::onRealtimeChangeSystemNotifyObjects(QJsonObject _packet, QString _key)
{
    Q_UNUSED(_packet)
    rtModel->updateDataByKey(QStringLiteral("%1_%2").arg(SystemKind, _key));
    emit hasUnreadSysNotificationsChanged();
}

void NotifyStore::onReload_realtime_notification()
{
    realtimeReload();
}

// Mutes the players while the panel is not reached: status 5 mutes, status 6 unmutes. Playing goes
// on silently, as nothing is stopped here. Demo mode leaves the mute state as it is.
void NotifyStore::connectStatusChanged(int _connection_status)
{
    if (NetMan::getInstance()->isDemo())
        return;
    Mute(unsigned(_connection_status) < FirstConnectedStatus);
}

// ---- unread flags ---------------------------------------------------------------

bool NotifyStore::hasUnread(const QString &kind) const
{
    for (const QString &key : rtModel->getKeyList()) {
        QString keyKind;
        if (!RtNotificationsModel::splitKey(key, &keyKind, nullptr) || keyKind != kind)
            continue;
        const std::unique_ptr<rt_object_notify_t> copy(rtModel->getCopyByKey(key, false));
        if (copy && !copy->getRead())
            return true;
    }
    return false;
}

bool NotifyStore::hasUnreadSysNotifications() const
{
    return hasUnread(SystemKind);
}

bool NotifyStore::hasUnreadUserNotifications() const
{
    return hasUnread(UserKind);
}

// ---- reading --------------------------------------------------------------------

QStringList NotifyStore::getEmailDefaultDest() const
{
    QStringList keys;
    ps_notify_t *table = notifyOf(DatabaseLink::database());
    if (!table)
        return keys;
    QMutexLocker locker(table->lock());
    const auto emails = table->getEmails();
    for (auto it = emails.cbegin(); it != emails.cend(); ++it) {
        if (it.value()->getDef())
            keys.append(it.key());
    }
    return keys;
}

// Unknown keys are left out, so the result can be shorter than the list of keys and must not be
// matched to it by index. A recipient with a blank description appears by address.
QStringList NotifyStore::getEmailDescriptionList(QStringList _keys) const
{
    QStringList texts;
    ps_notify_t *table = notifyOf(DatabaseLink::database());
    if (!table)
        return texts;
    QMutexLocker locker(table->lock());
    for (const QString &key : qAsConst(_keys)) {
        const ps_email_notify_t *email = table->list_email(key);
        if (!email)
            continue;
        texts.append(email->getDescription().trimmed().isEmpty() ? email->getAddress() : email->getDescription());
    }
    return texts;
}

QStringList NotifyStore::getEmailDescriptionList() const
{
    ps_notify_t *table = notifyOf(DatabaseLink::database());
    return table ? getEmailDescriptionList(table->getEmails().keys()) : QStringList();
}

// Returns a new object on each call, or null without a table. With own_cpp the QML engine never
// deletes it, so the C++ caller must.
ps_smtp_notify_t *NotifyStore::getCopySMTP(bool own_cpp) const
{
    ps_notify_t *table = notifyOf(DatabaseLink::database());
    if (!table)
        return nullptr;
    ps_smtp_notify_t *copy = nullptr;
    {
        // The lock covers only the copying; the copy itself needs none.
        QMutexLocker locker(table->lock());
        copy = new ps_smtp_notify_t(*table->getSMTP());
    }
    if (own_cpp)
        QQmlEngine::setObjectOwnership(copy, QQmlEngine::CppOwnership);
    return copy;
}

QStringList NotifyStore::getSMTPConnectionValue() const
{
    using database::definition::type_smtp_connection_type_t;
    return {type_smtp_connection_type_t::TCP.ToString(), type_smtp_connection_type_t::SSL.ToString(),
            type_smtp_connection_type_t::TLS.ToString()};
}

QStringList NotifyStore::getSMTPAuthValue() const
{
    using database::definition::type_smtp_auth_type_t;
    return {type_smtp_auth_type_t::PLAIN.ToString(), type_smtp_auth_type_t::LOGIN.ToString()};
}

int NotifyStore::getSoundDuration() const
{
    return soundLoop;
}

// The reverse of the overload below. An unknown text gives -1, which callers must check before
// using it as an index; the log shows at most 40 characters of it.
int NotifyStore::getVerbosityNotify(QString _verbosity) const
{
    if (_verbosity == type_notification_verbosity_t::info.ToString())
        return 0;
    if (_verbosity == type_notification_verbosity_t::warning.ToString())
        return 1;
    if (_verbosity == type_notification_verbosity_t::alarm.ToString())
        return 2;
    LOG_ASYNCH(::utility::logs::LOG_LEVEL_ERROR, QStringLiteral("Not valid Verbosity notify ") + _verbosity.left(40));
    return -1;
}

// The default branch returns a word that the overload above does not accept as a verbosity.
QString NotifyStore::getVerbosityNotify(int _verbosity) const
{
    switch (_verbosity) {
    case 0:
        return type_notification_verbosity_t::info.ToString();
    case 1:
        return type_notification_verbosity_t::warning.ToString();
    case 2:
        return type_notification_verbosity_t::alarm.ToString();
    default:
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_ERROR,
                   QStringLiteral("Not valid Verbosity notify ") + QString::number(_verbosity));
        return QStringLiteral("Unknown");
    }
}

// ---- sounds ---------------------------------------------------------------------

bool NotifyStore::soundServerReachable()
{
#if defined(Q_OS_LINUX)
    // PulseAudio (or PipeWire's PulseAudio service): a server named, or the
    // socket of the session's or the system's server.
    if (!qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        return true;
    QStringList sockets;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        sockets << runtime + QStringLiteral("/pulse/native");
    // Tried even when XDG_RUNTIME_DIR is unset; for user id 1000 the path is
    // /run/user/1000/pulse/native. The system-wide socket comes last.
    sockets << QStringLiteral("/run/user/%1/pulse/native").arg(getuid()) << QStringLiteral("/var/run/pulse/native");
    for (const QString &socket : qAsConst(sockets)) {
        if (QFileInfo(socket).exists())
            return true;
    }
    return false;
#else
    return true;
#endif
}

// Codes 1, 2 and 3 give 2, 4 and 8 plays, 0 repeats until stopped, and an unknown code plays once.
int NotifyStore::loopCountOf(int code)
{
    switch (code) {
    case 0:
        return QSoundEffect::Infinite;
    case 1:
        return 2;
    case 2:
        return 4;
    case 3:
        return 8;
    default:
        return 1;
    }
}

// Emits on every call, also for an unchanged code. soundLoop is set before the check below, whose
// branch for known notifications runs only when it is 0.
void NotifyStore::setSoundLoop(int code)
{
    soundLoop = code;
    emit sound_lenChanged(code);
    for (QSoundEffect *player : qAsConst(players))
        player->setLoopCount(loopCountOf(code));
    // Switching to endless repetition may have to start a sound at once for a notification that is
    // still unread.
    if (code == 0)
        checkNotificationPlaySound(getkeyHigerVerbosityUnreadNotification(), true);
}

// The indexes come in ascending order, so the first is the lowest verbosity that is sounding.
QVariantList NotifyStore::getPlayerInPlay() const
{
    QVariantList playing;
    for (int i = 0; i < players.size(); ++i) {
        if (players.at(i)->isPlaying())
            playing.append(i);
    }
    return playing;
}

void NotifyStore::Play(QString _key, int verbosity)
{
    int index = verbosity;
    // The unsigned comparison catches negative values as well: -1 becomes a huge number. Such a
    // verbosity plays the warning sound.
    if (unsigned(verbosity) > 2u) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_ERROR, QStringLiteral("Error verbosity message set to short"));
        index = 1;
    }
    // True for every index when no players were made; playingKey then stays as it was.
    if (index >= players.size())
        return;
    const QVariantList playing = getPlayerInPlay();
    // An equal or higher sound is not interrupted: a warning (1) arriving during an alarm (2)
    // changes nothing, and playingKey still names the alarm. An alarm during an info sound (0)
    // stops that sound and plays.
    if (playing.size() == 1 && playing.first().toInt() >= index)
        return;
    if (!playing.isEmpty())
        Stop();
    players.at(index)->play();
    // Set after Stop, which clears it.
    playingKey = _key;
}

void NotifyStore::Stop()
{
    for (QSoundEffect *player : qAsConst(players))
        player->stop();
    playingKey.clear();
}

void NotifyStore::Mute(bool _mute)
{
    for (QSoundEffect *player : qAsConst(players))
        player->setMuted(_mute);
}

// Looks at unread user notifications that carry the sound flag. An alarm ends the search at once;
// the result is empty when none qualifies.
QString NotifyStore::getkeyHigerVerbosityUnreadNotification() const
{
    QString result;
    for (const QString &key : userNotificationKeys()) {
        const std::unique_ptr<rt_object_notify_t> copy = userNotification(key);
        if (!copy || copy->getRead() || !(copy->getParams() & NOTIFICATION_TYPE_SOUND_ALERT))
            continue;
        const QString verbosity = copy->getVerbosity();
        if (verbosity == type_notification_verbosity_t::info.ToString()
            || verbosity == type_notification_verbosity_t::warning.ToString()) {
            result = key;
        } else if (verbosity == type_notification_verbosity_t::alarm.ToString()) {
            result = key;
            break;
        }
    }
    return result;
}

// Decides what should sound after a change to one notification. A new one may play its own sound.
// A known one under loop code 0 leads to a fresh choice among all unread ones. In the remaining
// cases the sound stops if it belongs to this key, as when its notification was removed.
void NotifyStore::checkNotificationPlaySound(QString _key, bool already_exist)
{
    const QStringList keys = userNotificationKeys();
    if (keys.isEmpty())
        Stop();
    const bool held = keys.contains(_key);
    if (held && !already_exist) {
        const std::unique_ptr<rt_object_notify_t> copy = userNotification(_key);
        // The notification may have been removed since the keys were read.
        if (!copy)
            return;
        const int verbosity = getVerbosityNotify(copy->getVerbosity());
        // Only an unread notification with the sound flag and a valid verbosity is played; the
        // range test also covers the -1 for an unknown text.
        if (verbosity < 0 || verbosity > 2 || copy->getRead() || !(copy->getParams() & NOTIFICATION_TYPE_SOUND_ALERT))
            return;
        Play(_key, verbosity);
        return;
    }
    if (held && already_exist && soundLoop == 0) {
        const QString chosen = getkeyHigerVerbosityUnreadNotification();
        if (chosen.isEmpty()) {
            Stop();
            return;
        }
        const std::unique_ptr<rt_object_notify_t> copy = userNotification(chosen);
        const QVariantList playing = getPlayerInPlay();
        // Play would keep a higher sound, so a different one is stopped first. Example: the alarm
        // (2) has been read and a warning (1) is left; without this stop Play would see 2 >= 1 and
        // let the alarm repeat.
        if (copy && !playing.isEmpty() && playing.first().toInt() != getVerbosityNotify(copy->getVerbosity()))
            Stop();
        // Passed as new so that it is played. The recursion goes one level deep, because this
        // branch needs already_exist to be true.
        checkNotificationPlaySound(chosen, false);
        return;
    }
    if (playingKey == _key)
        Stop();
}

// ---- SMTP test ------------------------------------------------------------------

bool NotifyStore::isSmtpTestRunning() const
{
    return !smtpTest.isNull();
}

// True at once when no test is running; otherwise the result of waiting up to ms milliseconds.
bool NotifyStore::waitForSmtpTest(int ms)
{
    return !smtpTest || smtpTest->wait(ms);
}

// Returns whether a test was started; its outcome comes later through smtpTestDone. Null settings
// or a test still running give false. The settings are copied into the account, so the object is
// not needed after the call.
bool NotifyStore::sendTestMail(ps_smtp_notify_t *settings)
{
    if (!settings)
        return false;
    if (smtpTest) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_INFO, QStringLiteral("An SMTP test is running already"));
        return false;
    }
    SmtpTestMail::Settings account;
    account.server = settings->getServer();
    account.port = settings->getPort();
    account.username = settings->getUsername();
    account.password = settings->getPassword();
    account.connType = settings->getConnType();
    account.authType = settings->getAuthType();

    SmtpTestMail::Mail mail;
    QString destination;
    // Every recipient of the e-mail model gets the test mail, not just the default ones.
    for (const QString &key : model_email_notification->getKeyList()) {
        const std::unique_ptr<ps_email_notify_t> email(model_email_notification->getCopyByKey(key, false));
        if (!email)
            continue;
        mail.recipients.append({email->getAddress(), email->getDescription()});
        destination += email->getAddress() + QLatin1Char(';');
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_INFO,
                   QStringLiteral("Try to send eMail to %1 - %2;").arg(email->getDescription(), email->getAddress()));
    }
    // An empty recipient list does not cancel the test: the mail stays blank, and connection and
    // login are still tried.
    if (mail.recipients.isEmpty()) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
                   QStringLiteral("Test email destination NOT configred, testing only for connection and login"));
    } else {
        mail.subject = QStringLiteral("%1 test email").arg(Info::getAppInfoAppname());
        mail.sender = account.username;
        mail.body = QStringLiteral("&lt;%1&gt;\n&lt;%2&gt;").arg(mail.subject, QStringLiteral("Test email"));
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_INFO, QStringLiteral("Test email destination: ") + destination);
    }

    auto *test = new SmtpTestMail(account, mail, this);
    test->setTimeoutMs(smtpTimeoutMs);
    connect(test, &SmtpTestMail::finished, this, &NotifyStore::smtpTestDone);
    // The pointer is set and the start is announced before start(), so even a test that ends at
    // once is reported after its beginning.
    smtpTest = test;
    emit smtpTestRunningChanged(true);
    if (DbMan *dbman = DbMan::existingInstance())
        emit dbman->dbShowLoadingScreen();
    test->start();
    return true;
}

void NotifyStore::smtpTestDone(bool ok, int errorValue, const QString &errorMessage)
{
    // Cleared before any signal, so a listener finds no test running and may start the next one.
    smtpTest = nullptr;
    // The 7000 offset forms the code under which the message text is looked up: error 3 becomes
    // "7003". The same shifted number goes out with smtpTestFinished.
    const QString code = QString::number(errorValue + 7000);
    const QString text = rtModel->getSystemNotificationText(errorMessage, QStringList(), code);
    LOG_ASYNCH(ok ? ::utility::logs::LOG_LEVEL_INFO : ::utility::logs::LOG_LEVEL_WARNING,
               QStringLiteral("SMTP test %1: %2 %3").arg(ok ? QStringLiteral("passed") : QStringLiteral("failed"), code,
                                                        errorMessage));
    emit smtpTestRunningChanged(false);
    if (DbMan *dbman = DbMan::existingInstance()) {
        emit dbman->dbHideLoadingScreen();
        // The client's own words tell a failure apart.
        emit dbman->dbMsg(text, ok || text == errorMessage ? QString() : errorMessage, ok ? 1 : 4);
    }
    // Emitted last, after the loading screen has been hidden and the message sent.
    emit smtpTestFinished(ok, errorValue + 7000, text);
}

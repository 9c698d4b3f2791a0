/*
 * Handles what the panel sends and what then changes in the database. A status packet passes the
 * gate of connectStatusRoad, loses its endpoint ids and is given to the matching database part,
 * whose change signals come back to the slots in the second half and on to the interface.
 * Persistent data must also pass a version check and the hold for unsent offline changes.
 * onServerPresentation opens and closes the gate, and flags such as panel_data_received decide
 * between loading the interface at once and waiting on a timer.
 */
#include "NetMan.h"

#include "NetManInternal.h"
#include "classlogs.h"
#include "database_t.h"
#include "persistent/dbs/ps_presencesimulation_t.h"
#include "protoclient_t.h"
#include "realtime/dbs/rt_installation_t.h"
#include "realtime/dbs/rt_presencesimulation_t.h"
#include "realtime/dbs/rt_system_t.h"
#include "realtime/definition/rt_type_database_field_t.h"
#include "utility/JsonToString.h"
#include "utility/serializer.h"
#include "JsonSerializer.h"
#include "topicdefine.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QMutexLocker>

using namespace netman;

// Wired for the client's life: the link passes the panel's statuses on from
// its own thread, also before this thread has seen the panel's presentation
// (they are queued behind it). Whether they apply is decided here, as they
// are handled: while the panel is online (status_road_open).
void NetMan::connectStatusRoad(bool init)
{
    // Closed before disconnecting, because Qt still delivers queued calls that were posted before
    // a disconnect; those find the gate shut and are dropped.
    status_road_open = false;
    // The stored handles are the way to remove these connections: a lambda cannot be named in a
    // disconnect, and Qt::UniqueConnection does not work for one. Removing the old ones first also
    // means a repeated call with true leaves no duplicates.
    for (const QMetaObject::Connection &connection : qAsConst(status_road))
        disconnect(connection);
    status_road.clear();
    if (!init || !protoclient)
        return;
    using C = comunication::protobase_t;
    // Takes a signal and a slot as member pointers, so all four statuses share the same gate and
    // none can be wired without it.
    const auto road = [this](void (C::*signal)(QJsonObject), void (NetMan::*slot)(QJsonObject)) {
        status_road << connect(
            protoclient, signal, this,
            [this, slot](QJsonObject packet) {
                if (status_road_open)
                    (this->*slot)(packet);
            },
            Qt::QueuedConnection);
    };
    road(&C::onDatabasePersistentStatus, &NetMan::onDatabasePersistentStatus);
    road(&C::onDatabaseRealtimeStatus, &NetMan::onDatabaseRealtimeStatus);
    road(&C::onDatabasePresenceSimulationStatus, &NetMan::onDatabasePresenceSimulationStatus);
    road(&C::onDatabaseCommandStatus, &NetMan::onDatabaseCommandStatus);
}

// Traced with sender "A1", destination "all" and topic "x/A1/all/DB/users/all": the root is at
// index 3, "all" at 2 and "A1" at 1 are removed, "x" stays, and the result is "x/DB/users/all".
// The last "all" lies behind the root and is kept. Without a "DB" segment the whole topic is
// searched.
QString NetMan::withoutSenderAndDestination(const QJsonObject &packet)
{
    // Only whole segments in front of the database root are endpoint ids;
    // the path behind it may hold the same words (a user named "all").
    const QString sender = packet.value(QStringLiteral("sender")).toString();
    const QString destination = packet.value(QStringLiteral("destination")).toString();
    QStringList segments = packet.value(QStringLiteral("topic")).toString().split(QLatin1Char('/'));
    int root = segments.indexOf(QStringLiteral("DB"));
    if (root < 0)
        root = segments.size();
    // Runs backwards, since removing a segment shifts the ones after it; going forwards would skip
    // the neighbour of a removed one.
    for (int i = root - 1; i >= 0; --i) {
        const QString &segment = segments.at(i);
        // The empty tests matter when a packet lacks a sender or destination: an empty id would
        // otherwise match the empty segment that a leading or doubled slash produces.
        if ((!sender.isEmpty() && segment == sender) || (!destination.isEmpty() && segment == destination))
            segments.removeAt(i);
    }
    return segments.join(QLatin1Char('/'));
}

// Decides whether persistent data from the panel may replace the local data. Order matters: the
// version check comes first, so an incompatible panel clears no flag and changes no data; then
// pending offline transfers are confirmed; then unsent local changes may hold the packet back;
// only then is it applied.
void NetMan::onDatabasePersistentStatus(QJsonObject _packet)
{
    if (!database)
        return;
    const QString topic = _packet.value(QStringLiteral("topic")).toString();
    const QJsonObject payload = _packet.value(QStringLiteral("payload")).toObject();
    // True only for a packet addressed to the database root, which carries the complete data. Only
    // such a packet can be version checked here or compared by hash below.
    const bool whole = topic == comunication::STATUS_DB_PERSISTENT + QStringLiteral("/DB");
    if (whole && !checkVersionsDB(_packet))
        return;
    LOG_ASYNCH(LogVerbose, QStringLiteral("Remove sender and destination from topic: ") + topic);
    _packet.insert(QStringLiteral("topic"), withoutSenderAndDestination(_packet));

    // Clearing offline_mode_prog_avail here also switches off the hold further down, so the very
    // packet that confirms the transfer is applied. Any persistent status counts as confirmation,
    // whole or partial.
    if (offline_prog_download_pending) {
        offline_mode_prog_avail = false;
        offline_prog_download_pending = false;
        emit processOfflineProgDownloadSuccess();
    }
    if (offline_prog_discharge_pending) {
        offline_mode_prog_avail = false;
        offline_prog_discharge_pending = false;
        emit processOfflineProgDischargeSuccess();
    }
    if (isConnectedStatus() && offline_mode_prog_avail) {
        // Local offline changes wait for the user's choice; nothing of the
        // panel's data is applied meanwhile.
        if (!whole) {
            LOG_ASYNCH(LogWarning, QStringLiteral("Status not applied while offline programming data waits: ") + topic);
            return;
        }
        const QByteArray digest = QCryptographicHash::hash(
            ::database::utility::JsonToString(payload, QJsonDocument::Compact).toUtf8(), QCryptographicHash::Sha1);
        // Equal hashes mean the panel already holds the same data as the local copy, so there is
        // nothing to ask and the packet is applied. The comparison is on text: getHash must give
        // lowercase hex of a SHA-1 over the same compact JSON, 40 characters, or every packet
        // would look different.
        if (QString::fromLatin1(digest.toHex()) != database->getPersistent()->getHash()) {
            emit processOfflineProgPrompt();
            // The interface now waits for the user's choice and not for data, so the load timer
            // must not run out meanwhile.
            disarmLoadGuiTimer();
            return;
        }
    }
    database->getPersistent()->update(_packet);
}

// Realtime data has no version check and no offline hold; it is applied whenever the gate is open.
void NetMan::onDatabaseRealtimeStatus(QJsonObject _packet)
{
    if (!database)
        return;
    LOG_ASYNCH(LogVerbose, QStringLiteral("Remove sender and destinatio from topic: ")
                               + _packet.value(QStringLiteral("topic")).toString());
    _packet.insert(QStringLiteral("topic"), withoutSenderAndDestination(_packet));
    database->getRealtime()->update(_packet);
}

void NetMan::onDatabasePresenceSimulationStatus(QJsonObject _packet)
{
    if (!database)
        return;
    LOG_ASYNCH(LogVerbose, QStringLiteral("Remove sender and destinatio from topic: ")
                               + _packet.value(QStringLiteral("topic")).toString());
    _packet.insert(QStringLiteral("topic"), withoutSenderAndDestination(_packet));
    // Goes straight to the topic handler, whose change signals then lead to
    // onPresencesimulationUpdatedSomething.
    database->getPresenceSimulation()->getHandlerTopic()->whoIsStatus(_packet, true);
}

void NetMan::onDatabaseCommandStatus(QJsonObject _packet)
{
    if (!database)
        return;
    LOG_ASYNCH(LogVerbose, QStringLiteral("Remove sender and destination from topic: ")
                               + _packet.value(QStringLiteral("topic")).toString());
    _packet.insert(QStringLiteral("topic"), withoutSenderAndDestination(_packet));
    database->getCommand()->getHandlerTopic()->whoIsChange(_packet, true);
}

// Returns true when the packet may be applied. Only the part before the first dot counts: "2.7"
// against "2.3" passes, "3.0" against "2.9" does not. A payload without "versions" passes too. On
// a mismatch it reports who has to update, asks for disconnection and returns false; a packet
// without any payload is refused but does not disconnect.
bool NetMan::checkVersionsDB(QJsonObject packet)
{
    const QString productUpdate = QStringLiteral("Incompatible product version, product update required!");
    if (!packet.contains(QStringLiteral("payload"))) {
        LOG_ASYNCH(LogWarning, QStringLiteral("QString(Incompatible product version, product update required!"));
        emit netManSystemMsg(MSG_LEVEL_WARNING, 2, productUpdate);
        return false;
    }
    const QJsonObject payload = packet.value(QStringLiteral("payload")).toObject();
    const QJsonValue versionsValue = payload.value(QStringLiteral("versions"));
    if (versionsValue.isUndefined())
        return true;
    // A "versions" member that is no object has no readable majors.
    const QJsonObject versions = versionsValue.toObject();
    // split returns one empty element for an empty text, so first() is valid even when the member
    // is absent; the empty major then fails the number conversion below.
    const QString panelDb = versions.value(QStringLiteral("database")).toString().split(QLatin1Char('.')).first();
    const QString panelCom = versions.value(QStringLiteral("comunication")).toString().split(QLatin1Char('.')).first();
    const QString ownDb = ::database::database_t::getVersion().split(QLatin1Char('.')).first();
    const QString ownCom = comunication::protobase_t::getVersion().split(QLatin1Char('.')).first();
    // Equality is tested on the text; numbers are needed only afterwards, to tell which side is
    // older.
    if (panelDb == ownDb && panelCom == ownCom) {
        LOG_ASYNCH(LogInfo, QStringLiteral("Check major versions for compatibility: OK"));
        return true;
    }

    const QString dbText = QStringLiteral("Check major versions for compatibility: database major versions "
                                          "incompatible (client: %1, server: %2), ");
    const QString comText = QStringLiteral("Check major versions for compatibility: comunication major versions "
                                           "incompatible (client: %1, server: %2), ");
    // One result per conversion, so that a single unreadable major on either side is enough to
    // take the internal error branch and no order is judged from a 0 that toInt returns on
    // failure.
    bool ok[4] = {false, false, false, false};
    const int pDb = panelDb.toInt(&ok[0], 10);
    const int pCom = panelCom.toInt(&ok[1], 10);
    const int oDb = ownDb.toInt(&ok[2], 10);
    const int oCom = ownCom.toInt(&ok[3], 10);
    if (!ok[0] || !ok[1] || !ok[2] || !ok[3]) {
        LOG_ASYNCH(LogError, QStringLiteral("Internal error in check version"));
        disarmLoadGuiTimer();
        emit netManSystemMsg(MSG_LEVEL_ERROR, 4, QStringLiteral("Internal error in database check, please contact the support"));
    } else if (pDb < oDb || pCom < oCom) {
        // A panel that is older in either number lands here, even if it is newer in the other.
        // With client 3 and 1 against server 2 and 2, only the database line is logged and the
        // product update is asked for.
        if (pDb < oDb)
            LOG_ASYNCH(LogWarning, dbText.arg(oDb).arg(pDb) + QStringLiteral("plase update server"));
        if (pCom < oCom)
            LOG_ASYNCH(LogWarning, comText.arg(oCom).arg(pCom) + QStringLiteral("plase update server"));
        disarmLoadGuiTimer();
        emit netManSystemMsg(MSG_LEVEL_WARNING, 2, productUpdate);
    } else {
        // Neither panel major is lower at this point, so it is the client that has to be updated.
        if (oDb < pDb)
            LOG_ASYNCH(LogWarning, dbText.arg(oDb).arg(pDb) + QStringLiteral("plase update App"));
        if (oCom < pCom)
            LOG_ASYNCH(LogWarning, comText.arg(oCom).arg(pCom) + QStringLiteral("plase update App"));
        // Each mismatch branch stops the load timer, because the data it waits for will not be
        // applied.
        disarmLoadGuiTimer();
        emit netManSystemMsg(MSG_LEVEL_WARNING, 3, QStringLiteral("Incompatible App versions, App update required!"));
    }
    // The client's thread keeps running until the client is released, so
    // that it carries the disconnection out.
    emit eventdisconnection(true);
    return false;
}

// Each presentation first ends a running disconnection countdown; an offline one starts it afresh.
// The version is passed on before the status is looked at, so an offline server's version is
// reported as well.
void NetMan::onServerPresentation(QString _sender, QString _destination, bool _status, QJsonObject _payload)
{
    Q_UNUSED(_sender)
    Q_UNUSED(_destination)
    disarmDisconnectionTimer();
    if (_payload.contains(QStringLiteral("versionApp"))) {
        LOG_ASYNCH(LogInfo, QStringLiteral("Checking presentation versioning... "));
        emit processVersionCore(_payload.value(QStringLiteral("versionApp")).toString());
    }
    if (!_status) {
        LOG_ASYNCH(LogWarning, QStringLiteral("Server is offline"));
        // Closes the gate for statuses already queued behind this presentation. Both flags change
        // before setConnectStatus, so code run from there sees the new state.
        status_road_open = false;
        server_online = false;
        setConnectStatus(5);
        armDisconnectionTimer();
        return;
    }
    LOG_ASYNCH(LogInfo, QStringLiteral("System ready connection to server ok ... server is online ...."));
    status_road_open = true;
    server_online = true;
    setConnectStatus(local_mode ? 6 : 8);
}

// Remembers the interface's state and, once it waits for data, either reloads at once or starts
// the load timer. It completes the pair with onPersistentChangeDatabase: whichever of the two
// events comes second, the interface still gets its reload.
void NetMan::onStatusGuiChanged(int _status)
{
    gui_status = _status;
    // valueToKey returns null for a number outside the enum; the log then shows the plain number.
    const char *name = QMetaEnum::fromType<AppGuiStatus>().valueToKey(_status);
    LOG_ASYNCH(LogInfo, QStringLiteral("Received status: %1")
                            .arg(name ? QString::fromLatin1(name) : QString::number(_status)));
    if (_status != APP_GUI_STATUS_WAIT_FOR_DATA)
        return;
    // The panel's data may have come before the interface waits for it.
    if ((database && database->getService() == ::database::definition::service_t::offline)
        || panel_data_received) {
        disarmLoadGuiTimer();
        emit reloadDb();
    } else {
        armLoadGuiTimer();
    }
}

// Marks the data as changed and drives two timers. timerSaveWaitTraffic restarts with each notice,
// while timerSaveMan starts only with the first. With notices at 0, 1 and 2 seconds, the first
// timer counts from 2 and the second still from 0, so steady traffic cannot keep pushing the
// second one back.
void NetMan::onPersistentUpdatedSomething(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    // A notice still queued when the link went down was saved by uninitialize.
    if (!database || status == NET_MAN_STATUS_UNINITIALIZED || status == NET_MAN_STATUS_UNINITIALIZING)
        return;
    timerSaveWaitTraffic->stop();
    if (!persistent_changed) {
        persistent_changed = true;
        timerSaveMan->start();
    }
    timerSaveWaitTraffic->start();
}

// Reloads the interface when something changed, and once even if nothing did, since the first load
// must happen in any case. Two packets with empty change lists give one reload; a third that lists
// a change gives another.
void NetMan::onPersistentChangeDatabase(QJsonObject _packet)
{
    disarmLoadGuiTimer();
    // Set even for an empty change list: onStatusGuiChanged needs to know that the panel has
    // answered, not that its data differed.
    panel_data_received = true;
    const QJsonArray changes = _packet.value(QStringLiteral("change_list")).toArray();
    if (changes.isEmpty() && first_load_gui_done)
        return;
    emit reloadDb();
    first_load_gui_done = true;
}

void NetMan::onPersistentChangeGeneral(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    emit processGeneralChanged();
}

// Rebuilds the path behind the first "storage" segment: "a/DB/storage/app/x" gives the prefix
// "app/x". A topic ending at "storage", or without it, gives an empty prefix.
void NetMan::onPersistentChangeStorage(QJsonObject _packet)
{
    const QStringList parts = _packet.value(QStringLiteral("topic")).toString().split(QLatin1Char('/'));
    QString prefix;
    const int storage = parts.indexOf(QStringLiteral("storage"));
    if (storage >= 0) {
        for (int i = storage + 1; i < parts.size(); ++i)
            prefix = prefix.isEmpty() ? parts.at(i) : prefix + QLatin1Char('/') + parts.at(i);
    }
    emit processStorageChanged(prefix, _packet.value(QStringLiteral("payload")).toObject());
}

void NetMan::onPersistentChangeInformation(QJsonObject _packet)
{
    Q_UNUSED(_packet)
}

void NetMan::onPersistentChangeVersions(QJsonObject _packet)
{
    Q_UNUSED(_packet)
}

// Ignores the packet and serializes the table as it stands now, so after several quick changes an
// earlier notice may already deliver the latest state.
void NetMan::onPersistentChangePresenceSimulation(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    if (!database)
        return;
    emit processPresenceSimulationChanged(::database::utility::serializer().serializeObject(
        database->getPersistent()->getData()->getPresencesimulation()));
}

// Date/time and connections are refreshed whatever the change list says; installation and
// notifications only when it names them.
void NetMan::onRealtimeChangeDatabase(QJsonObject _packet)
{
    // Held until the method returns, so the slots called below and any directly connected
    // receivers run under the lock.
    QMutexLocker locker(&mutex);
    const QJsonArray changes = _packet.value(QStringLiteral("change_list")).toArray();
    onRealtimeChangeSystemDateTime(QJsonObject());
    onRealtimeChangeSystemConnections(QJsonObject());
    if (!database)
        return;
    using field = ::database::realtime::definition::rt_type_database_field_t;
    // The slot gets the complete serialized installation table in place of the incoming packet,
    // which describes the whole database.
    if (changes.contains(field::installation.ToString())) {
        const QJsonObject installation = ::database::utility::serializer().serializeObject(
            database->getRealtime()->getData()->getInstallation());
        onRealtimeChangeInstallation(installation);
    }
    if (changes.contains(field::notify.ToString()))
        emit reload_realtime_notification();
}

void NetMan::onRealtimeChangeAstronomical(QJsonObject _packet)
{
    Q_UNUSED(_packet)
}

void NetMan::onRealtimeChangeStorage(QJsonObject _packet)
{
    Q_UNUSED(_packet)
}

void NetMan::onRealtimeChangePresenceSimulation(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    if (!database)
        return;
    emit processRtPresenceSimulationChanged(::database::utility::serializer().serializeObject(
        database->getRealtime()->getData()->getPresencesimulation()));
}

// Never reads its packet, which is why onRealtimeChangeDatabase can pass an empty one.
void NetMan::onRealtimeChangeSystemDateTime(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    LOG_ASYNCH(LogVerbose, QStringLiteral("Change system date time ..."));
    if (!database)
        return;
    const QDateTime panelTime = database->getRealtime()->getData()->getSystem()->getDatetime();
    // An invalid panel time leaves the last system_date_time in place and emits nothing.
    if (!panelTime.isValid())
        return;
    // The published time is the panel's plus one second: 12:00:59 is kept and emitted as 12:01:00.
    system_date_time = panelTime.addSecs(1);
    LOG_ASYNCH(LogInfo, QStringLiteral("Change system date time: ") + system_date_time.toString(Qt::ISODate));
    emit processRtSystemDateTime(system_date_time);
}

// The single reaction to any presence simulation change; the signal has no payload, so the
// receiver reads the data itself.
void NetMan::onPresencesimulationUpdatedSomething(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    LOG_ASYNCH(LogInfo, QStringLiteral("Presence simulation change database"));
    emit processPresenceSimulationDataChanged();
}

// This slot and the ones below it stay empty because the refresh already comes from
// onPresencesimulationUpdatedSomething. They must exist with arguments that fit the signals, since
// init_event_presencesimulation takes their addresses.
void NetMan::onPresencesimulationChangeAction(QJsonObject, int, int, int, QString) {}

void NetMan::onPresencesimulationChangeActions(QJsonObject, int, int, int) {}

void NetMan::onPresencesimulationChangeMinute(QJsonObject, int, int, int) {}

void NetMan::onPresencesimulationChangeMinutes(QJsonObject, int, int) {}

void NetMan::onPresencesimulationChangeHour(QJsonObject, int, int) {}

void NetMan::onPresencesimulationChangeHours(QJsonObject, int) {}

void NetMan::onPresencesimulationChangeDay(QJsonObject, int) {}

void NetMan::onPresencesimulationChangeDays(QJsonObject) {}

void NetMan::onPresencesimulationChangeWeek(QJsonObject) {}

void NetMan::onPresencesimulationChangeDB(QJsonObject) {}

/*
 * Opens, watches, pauses and closes the MQTT link through the protocol client, and turns broker
 * and bridge events into connect_status. initConnection picks the host, hands the client to its
 * thread and asks for the connection; the answers come back queued to the slots here, which share
 * connect_status, the timer flag and paused. One time-out runs beside this: an attempt or a
 * failure starts it, and success or a wanted disconnection stops it. The client has to be wired by
 * init_event_comunication before initConnection, because requests and answers travel over those
 * signals.
 */
#include "NetMan.h"

#include "NetManInternal.h"
#include "brokersettings.h"
#include "classlogs.h"
#include "database_t.h"
#include "protoclient_t.h"
#include "realtime/dbs/rt_installation_t.h"
#include "realtime/dbs/rt_system_t.h"
#include "realtime/objects/rt_object_connection_t.h"
#include "realtime/objects/rt_object_connections_t.h"

#include <QFile>
#include <QPointer>

using namespace netman;

// Announces the value on each call, changed or not, so listeners can get the same status twice in
// a row, such as 3 for repeated refusals.
void NetMan::setConnectStatus(int value)
{
    connect_status = value;
    emit connectStatusChanged(value);
}

// Status 5, a broker that has merely accepted the connection, does not count yet. Both results of
// onRealtimeChangeSystemConnections do: 9 with the bridge up and 10 with it down.
bool NetMan::isConnectedStatus() const
{
    return connect_status == 6 || connect_status == 8 || connect_status == 9 || connect_status == 10;
}

// The flag changes at once, while the timer is reached through a signal. The broker slots read the
// flag to tell whether a time-out is running, so both have to change together.
void NetMan::armDisconnectionTimer()
{
    disconnection_armed = true;
    emit timer_disconnection_start();
}

void NetMan::disarmDisconnectionTimer()
{
    disconnection_armed = false;
    emit timer_disconnection_stop();
}

void NetMan::onTimerDisconnection()
{
    if (!disconnection_armed)
        return; // stopped after it fired
    disconnection_armed = false;
    // On the server device the time-out ends here, and both statuses stay as they were.
    if (isAppOnServerDevice())
        return;
    setConnectStatus(0);
    // This status also keeps the timer from being started again: the broker slots, initConnection
    // and continueResume test for it first.
    setStatus(NET_MAN_STATUS_CONNECTION_TIMEOUT);
}

void NetMan::initComunication()
{
    LOG_ASYNCH(LogInfo, QStringLiteral("Initialize net manager comunication"));
    init_event_comunication(true);
    // The setters are called directly, which fits only while the client lives on the calling
    // thread. Once initConnection has moved it, this block is skipped.
    if (protoclient && protoclient->thread() == QThread::currentThread()) {
        protoclient->setStatusbroker(true);
        protoclient->setMosquittoLog(false);
    }
}

void NetMan::init_event_comunication(bool init)
{
    using C = comunication::protoclient_t;
    if (!protoclient)
        return;
    // Queued, because each side has to run its slots on its own thread; unique, because a second
    // call with the same client would otherwise deliver each signal twice.
    const Qt::ConnectionType type = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
    const auto publish = static_cast<void (C::*)(QJsonObject const &)>(&C::publish);
    // The int result is lost over a queued connection; the outcome arrives through
    // onBrokerConnection instead.
    const auto clientConnect = static_cast<int (C::*)(QString const &, bool)>(&C::connect);
    if (init) {
        connect(protoclient, &C::on_Presentation, this, &NetMan::onServerPresentation, type);
        connect(protoclient, &C::onMasterIdError, this, &NetMan::onMasterIdError, type);
        connect(protoclient, &C::onBrokerConnection, this, &NetMan::onBrokerConnection, type);
        connect(protoclient, &C::onBrokerDisconnection, this, &NetMan::onBrokerDisconnection, type);
        connect(protoclient, &C::onBridgeConnectionCloudEvent, this,
                &NetMan::onBridgeConnectionCloudEvent, type);
        connect(this, &NetMan::onPublish, protoclient, publish, type);
        connect(this, &NetMan::eventconnect, protoclient, clientConnect, type);
        connect(this, &NetMan::eventdisconnection, protoclient, &C::disconnection, type);
        connectStatusRoad(true);
    } else {
        connectStatusRoad(false);
        disconnect(protoclient, &C::on_Presentation, this, &NetMan::onServerPresentation);
        disconnect(protoclient, &C::onMasterIdError, this, &NetMan::onMasterIdError);
        disconnect(protoclient, &C::onBrokerConnection, this, &NetMan::onBrokerConnection);
        disconnect(protoclient, &C::onBrokerDisconnection, this, &NetMan::onBrokerDisconnection);
        disconnect(protoclient, &C::onBridgeConnectionCloudEvent, this,
                   &NetMan::onBridgeConnectionCloudEvent);
        // eventconnect and eventdisconnection stay wired: releaseClient still emits the latter to
        // close the link.
        disconnect(this, &NetMan::onPublish, protoclient, publish);
    }
}

void NetMan::initConnection(bool init)
{
    if (!init || !protoclient)
        return;
    setConnectStatus(0);

    QString host;
    bool insecureOff = false;
    // The server device goes before local_mode, and local_mode before the cloud. Setting
    // local_mode here outlasts this call, and onBridgeConnectionCloudEvent then ignores the state
    // of the bridge.
    if (isAppOnServerDevice()) {
        LOG_ASYNCH(LogInfo, QStringLiteral("Try to connect to broker on localhost ..."));
        host = QStringLiteral("127.0.0.1");
        local_mode = true;
    } else if (local_mode) {
        LOG_ASYNCH(LogInfo, QStringLiteral("Try to connect to broker on %1").arg(host_address));
        host = host_address;
    } else {
        LOG_ASYNCH(LogInfo, QStringLiteral("Try to connect to broker on %1").arg(cloud_url));
        host = cloud_url;
        // Only this route sets tls_insecure to false; the other two leave the setting as it is.
        insecureOff = true;
    }
    broker_host = host;

    // The client's settings are its own: changed on its thread, before the
    // connect request that follows in the same queue.
    const QString fallbackCa = configRootPath + QStringLiteral("/CAs.pem");
    // The lambda may run later on the client's thread, when the client could be gone; the QPointer
    // is null then. The other values are copied because the locals end with this method.
    QPointer<comunication::protoclient_t> client = protoclient;
    const auto configure = [client, host, insecureOff, fallbackCa] {
        if (!client)
            return;
        comunication::config::brokersettings *settings = client->getSettings();
        if (!settings || !settings->getMqtt())
            return;
        comunication::config::config_mqtt *mqtt = settings->getMqtt();
        if (mqtt->getGlobal())
            mqtt->getGlobal()->setHost(host);
        if (mqtt->getSecurity()) {
            if (insecureOff)
                mqtt->getSecurity()->setTls_insecure(false);
            // A configured CA file that exists is kept. Otherwise, with /data as the root,
            // /data/CAs.pem takes its place.
            if (!QFile::exists(mqtt->getSecurity()->getCa_file()))
                mqtt->getSecurity()->setCa_file(fallbackCa);
        }
    };
    // Qt moves an object only from the thread it lives on, so the first call configures the client
    // directly and then moves it. Later calls find it on its own thread and queue the change
    // there.
    if (protoclient->thread() == QThread::currentThread()) {
        configure();
        protoclient->moveToThread(&protoclient_thread);
    } else {
        QMetaObject::invokeMethod(protoclient, configure, Qt::QueuedConnection);
    }
    if (!protoclient_thread.isRunning())
        protoclient_thread.start(QThread::InheritPriority);

    LOG_ASYNCH(LogInfo, QStringLiteral("Connect ") + broker_username + QStringLiteral(" to broker ... "));
    // The answer comes back queued to this thread, so onBrokerConnection runs after status 4 is
    // set below and its 5 or 3 is not overwritten.
    emit eventconnect(broker_username, false);
    setConnectStatus(4);
    // A broker that never answers ends in the connection timeout too.
    if (status != NET_MAN_STATUS_CONNECTION_TIMEOUT)
        armDisconnectionTimer();
}

void NetMan::releaseClient()
{
    comunication::protoclient_t *client = protoclient;
    // Cleared before the teardown, so slots that run later find no client to call.
    protoclient = nullptr;
    if (!client)
        return;
    if (client->thread() == &protoclient_thread && protoclient_thread.isRunning()) {
        // The disconnection is queued before the deletion; the thread ends
        // once the client is gone.
        emit eventdisconnection(true);
        // quit has to run directly on the client's thread. Queued to the thread that owns the
        // QThread object, it could not be handled while that thread is blocked in the wait below.
        connect(client, &QObject::destroyed, &protoclient_thread, &QThread::quit, Qt::DirectConnection);
        client->deleteLater();
        // Blocks the caller for at most ClientThreadEndMs. If that runs out, the client and its
        // thread may still be alive on return.
        if (!protoclient_thread.wait(ClientThreadEndMs))
            LOG_ASYNCH(LogWarning, QStringLiteral("Comunication client thread did not end in time"));
    } else if (client->thread() == QThread::currentThread()) {
        delete client;
    } else {
        // An object of another thread must not be deleted from here, so the deletion is left to
        // that thread.
        client->deleteLater();
    }
}

void NetMan::onBrokerConnection(int rc, int flags)
{
    Q_UNUSED(flags)
    // A row of failures does not postpone the time-out.
    const bool keepRunning = rc != 0 && disconnection_armed;
    // Example: the timer runs and the broker refuses with rc 5. keepRunning is true, so the timer
    // is neither stopped here nor restarted below and keeps its original end. With rc 0 it is
    // stopped.
    if (!keepRunning)
        disarmDisconnectionTimer();
    const QString where = broker_host + QLatin1Char(':') + QString::number(broker_port);
    if (rc == 0) {
        setConnectStatus(5);
        LOG_ASYNCH(LogInfo, QStringLiteral("(") + QString::number(rc) + QStringLiteral(") Connected to broker to ") + where);
        return;
    }
    setConnectStatus(3);
    if (status != NET_MAN_STATUS_CONNECTION_TIMEOUT && !keepRunning)
        armDisconnectionTimer();
    // The texts begin with the closing bracket because the code is logged before them: rc 5 from
    // host h, port 1883, gives "(5) Connection Refused: not authorised h:1883".
    QString text;
    switch (rc) {
    case BROKER_ERROR_UNACCEPTABLE_PROTOCOL:
        text = QStringLiteral(") Connection Refused: unacceptable protocol version to ");
        break;
    case BROKER_ERROR_IDENTIFIER_REJECTED:
        text = QStringLiteral(") Connection Refused: identifier rejected to ");
        break;
    case BROKER_ERROR_BROKER_UNAVAILABLE:
        text = QStringLiteral(") Connection Refused: broker unavailable to ");
        break;
    case BROKER_ERROR_BAD_USERNAME_OR_PASSWORD:
        text = QStringLiteral(") Connection Refused: bad user name or password to ");
        break;
    case BROKER_ERROR_NOT_AUTHORIZED:
        text = QStringLiteral(") Connection Refused: not authorised ");
        break;
    case BROKER_ERROR_LOST_CONNECTION:
        text = QStringLiteral(") Connection lost connection ");
        break;
    case BROKER_ERROR_INTERNAL_ERROR:
        text = QStringLiteral(") Connection internal error (maby broker is down or wrong port) ");
        break;
    default:
        text = QStringLiteral(") Connection Refused: unknown reason ");
        break;
    }
    LOG_ASYNCH(LogError, QStringLiteral("(") + QString::number(rc) + text + where);
}

// Code 0 ends with status 1 and no timer. Other codes give status 3 and start the time-out, or let
// a running one go on; no new connection is requested here.
void NetMan::onBrokerDisconnection(int rc)
{
    const bool keepRunning = rc != 0 && disconnection_armed;
    if (!keepRunning)
        disarmDisconnectionTimer();
    if (rc == 0) {
        setConnectStatus(1);
    } else {
        setConnectStatus(3);
        if (status != NET_MAN_STATUS_CONNECTION_TIMEOUT && !keepRunning)
            armDisconnectionTimer();
    }
    // The notice can still be queued when releaseClient has cleared protoclient; the log then
    // names no broker.
    const QString where = protoclient
        ? broker_host + QLatin1Char(':') + QString::number(broker_port)
        : QStringLiteral("unknown:unknown");
    QString text;
    switch (rc) {
    case 0:
        text = QStringLiteral(") Disconnected to broker to ");
        break;
    case BROKER_ERROR_UNACCEPTABLE_PROTOCOL:
        text = QStringLiteral(") Disconnection Refused: unacceptable protocol version to ");
        break;
    case BROKER_ERROR_IDENTIFIER_REJECTED:
        text = QStringLiteral(") Disconnection Refused: identifier rejected to ");
        break;
    case BROKER_ERROR_BROKER_UNAVAILABLE:
        text = QStringLiteral(") Disconnection Refused: broker unavailable to ");
        break;
    case BROKER_ERROR_BAD_USERNAME_OR_PASSWORD:
        text = QStringLiteral(") Disconnection Refused: bad user name or password to ");
        break;
    case BROKER_ERROR_NOT_AUTHORIZED:
        text = QStringLiteral(") Disconnection Refused: not authorised ");
        break;
    case BROKER_ERROR_LOST_CONNECTION:
        text = QStringLiteral(") Disconnection lost connection ");
        break;
    case BROKER_ERROR_INTERNAL_ERROR:
        text = QStringLiteral(") Disconnection internal error (maby broker is down or wrong port) ");
        break;
    default:
        text = QStringLiteral(") Disconnection Refused: unknown reason ");
        break;
    }
    LOG_ASYNCH(rc == 0 ? LogInfo : LogError, QStringLiteral("(") + QString::number(rc) + text + where);
}

void NetMan::onPauseConnection()
{
    if (demo || connect_status == 2)
        return;
    LOG_ASYNCH(LogInfo, QStringLiteral("Disconnect from mqtt broker now, due to pause request"));
    emit eventdisconnection(true);
    // Set without waiting for the client to disconnect. A resume without this flag has no effect.
    paused = true;
    setConnectStatus(1);
}

// Resuming takes a round trip: getConnected is read on the client's thread, and continueResume
// decides here with the answer. paused stays set meanwhile.
void NetMan::onResumeConnection()
{
    if (demo || connect_status == 2 || !paused || !protoclient)
        return;
    // The client is asked on its own thread; the answer comes back queued.
    QPointer<comunication::protoclient_t> client = protoclient;
    QPointer<NetMan> self = this;
    QMetaObject::invokeMethod(
        protoclient,
        [client, self] {
            if (!client || !self)
                return;
            const bool connected = client->getConnected();
            QMetaObject::invokeMethod(
                self, [self, connected] {
                    if (self)
                        self->continueResume(connected);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void NetMan::continueResume(bool clientConnected)
{
    // Tested again because the state may have changed during the round trip. Of two overlapping
    // resumes, the first to reconnect clears paused and the second stops here.
    if (demo || connect_status == 2 || !paused || !protoclient)
        return;
    if (clientConnected) {
        // The old link is not down yet, so the question is put again after 10 ms, with paused
        // still set.
        QTimer::singleShot(10, this, &NetMan::onResumeConnection);
        return;
    }
    paused = false;
    LOG_ASYNCH(LogInfo, QStringLiteral("Reconnect to mqtt broker %1 now, due to resume request").arg(broker_username));
    emit eventconnect(broker_username, false);
    setConnectStatus(4);
    if (status != NET_MAN_STATUS_CONNECTION_TIMEOUT)
        armDisconnectionTimer();
}

void NetMan::onBridgeConnectionCloudEvent(QString _topic, QString bridge, QString payload, bool connected)
{
    Q_UNUSED(_topic)
    Q_UNUSED(bridge)
    Q_UNUSED(payload)
    disarmDisconnectionTimer();
    if (local_mode)
        return;
    if (!connected) {
        LOG_ASYNCH(LogError, QStringLiteral("Connection bridge ") + bridge_key + QStringLiteral(" is down"));
        setConnectStatus(0);
        // The bridge gets a full time-out to come back: its return stops the timer, otherwise the
        // connection timeout is reported.
        armDisconnectionTimer();
        return;
    }
    LOG_ASYNCH(LogInfo, QStringLiteral("Connection bridge ") + bridge_key + QStringLiteral(" is up"));
    reinitialize(false);
}

// The packet is only a trigger; the state is read from the database. With the cloud disabled,
// connect_status and bridge_key stay as they were.
void NetMan::onRealtimeChangeSystemConnections(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    if (!database)
        return;
    const auto *realtime = database->getRealtime()->getData();
    const ::database::realtime::dbs::rt_installation_t *installation = realtime->getInstallation();
    const QString installationId = installation->getInstallationid();
    if (!installation->getCloud_enabled()) {
        LOG_ASYNCH(LogInfo, QStringLiteral("Cloud disable!"));
        return;
    }
    bool bridgeConnected = false;
    const auto *connections = realtime->getSystem()->getConnections();
    // Without connection data an empty map stands in, so the bridge counts as down.
    const auto mqtt = connections ? connections->getMqtt()
                                  : QMap<QString, ::database::realtime::objects::rt_object_connection_t *>();
    // For installation id 42 the key has to start with "cloud-42". The map runs in key order and
    // the loop stops at the first match.
    const QString wanted = QStringLiteral("cloud-") + installationId;
    for (auto it = mqtt.constBegin(); it != mqtt.constEnd(); ++it) {
        if (!it.key().startsWith(wanted))
            continue;
        // Kept beyond this call because the bridge events name it in their log lines; without a
        // match the previous key remains.
        bridge_key = it.key();
        bridgeConnected = it.value() && it.value()->getConnected();
        if (!bridge_key.trimmed().isEmpty() && protoclient) {
            protoclient->setBridgeKey(bridge_key);
            protoclient->subscribe_bridge();
        }
        break;
    }
    // Elsewhere only the key and the subscription are renewed. Here a matching entry that is null
    // or not connected gives 10.
    if (isAppOnServerDevice())
        setConnectStatus(bridgeConnected ? 9 : 10);
}

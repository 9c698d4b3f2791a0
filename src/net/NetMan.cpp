#include "NetMan.h"

#include "Info.h"
#include "JsonSerializer.h"
#include "brokersettings.h"
#include "classlogs.h"
#include "database_t.h"
#include "heliotrack_t.h"
#include "migration/migration_t.h"
#include "persistent/dbs/ps_drivers_t.h"
#include "persistent/dbs/ps_general_t.h"
#include "persistent/dbs/ps_presencesimulation_t.h"
#include "persistent/dbs/ps_storage_t.h"
#include "protoclient_t.h"
#include "realtime/dbs/rt_astronomical_t.h"
#include "realtime/dbs/rt_installation_t.h"
#include "realtime/dbs/rt_presencesimulation_t.h"
#include "realtime/dbs/rt_smartbutton_t.h"
#include "realtime/dbs/rt_system_t.h"
#include "realtime/definition/rt_type_database_field_t.h"
#include "realtime/objects/rt_object_connection_t.h"
#include "realtime/objects/rt_object_connections_t.h"
#include "realtime/objects/rt_object_installation_cloud_t.h"
#include "realtime/objects/rt_object_installation_mqtt_device_t.h"
#include "topicdefine.h"
#include "utility/JsonToString.h"
#include "utility/json_file_t.h"
#include "utility/serializer.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QMutexLocker>
#include <QPointer>
#include <QProcess>
#include <QRunnable>
#include <QTimeZone>

#include <memory>
#include <utility>

namespace {

constexpr int LogFatal = ::utility::logs::LOG_LEVEL_FATAL;
constexpr int LogError = ::utility::logs::LOG_LEVEL_ERROR;
constexpr int LogWarning = ::utility::logs::LOG_LEVEL_WARNING;
constexpr int LogInfo = ::utility::logs::LOG_LEVEL_INFO;
constexpr int LogVerbose = ::utility::logs::LOG_LEVEL_VERBOSE;

constexpr int SaveCeilingMs = 3600000;
constexpr int SaveQuietMs = 2000;
constexpr int LoadGuiMs = 10000;
constexpr int DisconnectionMs = 15000;
constexpr int DateTimeTickMs = 1000;
constexpr int ClientThreadEndMs = 10000;
constexpr int RealtimeSpacingMs = 500;

const QString PersistentFileName = QStringLiteral("database_persistent.json");
const QString RealtimeFileName = QStringLiteral("database_realtime.json");
const QString ComunicationFileName = QStringLiteral("comunication.json");

// The platform the program was built for.
QString buildPlatform()
{
#if defined(Q_OS_ANDROID)
    return QStringLiteral("android_app");
#elif defined(Q_OS_WIN)
    return QStringLiteral("win64");
#else
    return QStringLiteral("linux");
#endif
}

// Writes bytes to a file as a whole, or leaves the file as it was (also
// when a symbolic link stands in its place); a failure is logged.
bool writeWhole(const QString &path, const QByteArray &bytes)
{
    QString error;
    if (::database::utility::json_file_t::writeBytes(path, bytes, &error))
        return true;
    LOG_ASYNCH(LogError, QStringLiteral("Failed to write ") + path + QStringLiteral(": ") + error);
    return false;
}

template<typename Sender, typename Signal, typename Slot>
void wire(bool init, Sender *sender, Signal signal, NetMan *receiver, Slot slot, bool unique)
{
    if (!sender)
        return;
    if (init) {
        const Qt::ConnectionType type = unique
            ? Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection)
            : Qt::QueuedConnection;
        QObject::connect(sender, signal, receiver, slot, type);
    } else {
        QObject::disconnect(sender, signal, receiver, slot);
    }
}

} // namespace

// ---- lifecycle ------------------------------------------------------------------

NetMan *NetMan::getInstance()
{
    static NetMan *instance = nullptr;
    if (!instance)
        instance = new NetMan();
    return instance;
}

NetMan::NetMan(QObject *parent)
    : QObject(parent)
    , cloud_url(Info::getAppCloudMqttUrl())
    , platform(buildPlatform())
    , system_config_folder(QStringLiteral("/skylink-data/client-zentra/config"))
{
    realtime_writer.setMaxThreadCount(1);
    loaded_writer.setMaxThreadCount(1);

    timerSaveMan = new QTimer(this);
    timerSaveMan->setInterval(SaveCeilingMs);
    timerSaveMan->setSingleShot(true);
    connect(timerSaveMan, &QTimer::timeout, this, &NetMan::timeout_timerSaveMan, Qt::QueuedConnection);

    timerSaveWaitTraffic = new QTimer(this);
    timerSaveWaitTraffic->setInterval(SaveQuietMs);
    timerSaveWaitTraffic->setSingleShot(true);
    connect(timerSaveWaitTraffic, &QTimer::timeout, this, &NetMan::timeout_timerSaveWaitTraffic,
            Qt::QueuedConnection);

    // These two stay on the creating thread and are driven by signals only;
    // their time-outs come back to this object's thread.
    timer_start_load_gui.setInterval(LoadGuiMs);
    timer_start_load_gui.setSingleShot(true);
    connect(this, &NetMan::timer_start_load_gui_start, &timer_start_load_gui,
            QOverload<>::of(&QTimer::start), Qt::QueuedConnection);
    connect(this, &NetMan::timer_start_load_gui_stop, &timer_start_load_gui, &QTimer::stop,
            Qt::QueuedConnection);
    connect(&timer_start_load_gui, &QTimer::timeout, this, &NetMan::onTimerLoadGui);

    timer_date_time = new QTimer(this);
    timer_date_time->setInterval(DateTimeTickMs);
    timer_date_time->setSingleShot(false);
    timer_date_time->setTimerType(Qt::CoarseTimer);
    connect(timer_date_time, &QTimer::timeout, this, &NetMan::onTimerDateTime, Qt::DirectConnection);

    timer_disconnection.setInterval(DisconnectionMs);
    timer_disconnection.setSingleShot(true);
    connect(this, &NetMan::timer_disconnection_start, &timer_disconnection,
            QOverload<>::of(&QTimer::start), Qt::QueuedConnection);
    connect(this, &NetMan::timer_disconnection_stop, &timer_disconnection, &QTimer::stop,
            Qt::QueuedConnection);
    connect(&timer_disconnection, &QTimer::timeout, this, &NetMan::onTimerDisconnection);
}

NetMan::~NetMan()
{
    release_in_place = true;
    uninitialize(true);
    if (protoclient_thread.isRunning()) {
        protoclient_thread.quit();
        protoclient_thread.wait(ClientThreadEndMs);
    }
}

bool NetMan::isServerOnline() const
{
    return server_online.load();
}

bool NetMan::isPersistentSavePending() const
{
    return persistent_changed.load();
}

bool NetMan::isOfflineProgAvail() const
{
    return offline_mode_prog_avail.load();
}

bool NetMan::isAppOnServerDevice()
{
    const int all = IS_KNOWN_DEVICE_PRODUCT | IS_KNOWN_DEVICE_SERVER_AVAILABLE
        | IS_KNOWN_DEVICE_SERVER_ENABLED;
    return (isKnownDevice() & all) == all;
}

int NetMan::isKnownDevice()
{
    if (known_device_computed)
        return known_device;
    QString command;
    if (platform == QLatin1String("android_app") || platform == QLatin1String("android_app_arm64")
        || platform == QLatin1String("android_embedded"))
        command = QStringLiteral("getprop ro.product.manufacturer");
    LOG_ASYNCH(LogInfo, QStringLiteral("Check if is known device: ") + platform);
    int result = IS_KNOWN_DEVICE_UNKNOWN;
    if (command.isEmpty() || execCommand(command) != Info::getAppBrandDeviceId()) {
        LOG_ASYNCH(LogVerbose, QStringLiteral("Generic device: ") + platform);
    } else {
        LOG_ASYNCH(LogInfo, QStringLiteral("Is a device morix: ") + platform);
        result |= IS_KNOWN_DEVICE_PRODUCT;
        const QString zentraMode = execCommand(QStringLiteral("getprop persist.service.zentra_mode"));
        if (zentraMode == QLatin1String("server")) {
            result |= IS_KNOWN_DEVICE_SERVER_AVAILABLE | IS_KNOWN_DEVICE_SERVER_ENABLED;
            LOG_ASYNCH(LogInfo, QStringLiteral("Known device with server support detected... "));
        } else if (zentraMode == QLatin1String("client")) {
            result |= IS_KNOWN_DEVICE_SERVER_AVAILABLE;
            result &= ~IS_KNOWN_DEVICE_SERVER_ENABLED;
            LOG_ASYNCH(LogInfo, QStringLiteral("Known device without server support detected... "));
        } else {
            result &= ~(IS_KNOWN_DEVICE_SERVER_AVAILABLE | IS_KNOWN_DEVICE_SERVER_ENABLED);
        }
    }
    known_device = result;
    known_device_computed = true;
    return result;
}

QString NetMan::execCommand(const QString &commandLine)
{
    QStringList parts = QProcess::splitCommand(commandLine);
    if (parts.isEmpty())
        return QString();
    QProcess process;
    process.start(parts.takeFirst(), parts, QIODevice::ReadWrite);
    process.waitForFinished(2000);
    QByteArray output = process.readAllStandardOutput();
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(1000);
    }
    const int zero = output.indexOf('\0');
    if (zero >= 0)
        output.truncate(zero);
    return QString::fromUtf8(output).trimmed();
}

void NetMan::setStatus(int value)
{
    status = value;
    emit netmanStatusChanged(value);
}

void NetMan::initialize(int _mode, bool _demo, QString _index, QString _configRootPath,
                        bool _offline_mode_prog_avail, QString _host_address, bool _local_mode,
                        QString _cloud_url)
{
    offline_prog_flag_sent = false;
    panel_data_received = false;
    setStatus(NET_MAN_STATUS_INITIALIZING);
    isKnownDevice();

    demo = _demo;
    offline_mode_prog_avail = _offline_mode_prog_avail;
    index = _index;
    configRootPath = _configRootPath;
    paused = false;
    config_path = QStringLiteral("%1/%2/").arg(configRootPath, index);
    host_address = _host_address;
    local_mode = _local_mode;
    cloud_url = _cloud_url.isEmpty() ? Info::getAppCloudMqttUrl() : _cloud_url;
    mode = _mode;

    ::database::definition::service_t service = ::database::definition::service_t::offline;
    if (mode == NET_MAN_MODE_CLIENT) {
        service = ::database::definition::service_t::client;
        LOG_ASYNCH(LogInfo, QStringLiteral("Initializing database in client mode"));
        setConnectStatus(1);
    } else {
        LOG_ASYNCH(LogInfo, QStringLiteral("Initializing database in offline mode"));
        setConnectStatus(demo ? 7 : 2);
        system_date_time = QDateTime::currentDateTime();
        emit processRtSystemDateTime(system_date_time);
    }

    if (!database) {
        database = new ::database::database_t(
            service, ::database::definition::type_brand_t::getType(QStringLiteral("KAVORI")),
            Info::getAppKnxBaosMode() ? ::database::persistent::definition::ps_knx_mode_t::baos
                                      : ::database::persistent::definition::ps_knx_mode_t::kdrive);
    }

    initConfigurationFiles();

    if (mode == NET_MAN_MODE_CLIENT && !protoclient) {
        protoclient = new comunication::protoclient_t(Info::getAppInfoVersion(),
                                                      QStringLiteral("%1").arg(comunication_file_path),
                                                      QString(), false);
        const comunication::config::brokersettings *settings = protoclient->getSettings();
        if (settings && settings->getMqtt() && settings->getMqtt()->getGlobal()
            && settings->getMqtt()->getConnect()) {
            broker_port = settings->getMqtt()->getGlobal()->getPort();
            broker_host = settings->getMqtt()->getGlobal()->getHost();
            broker_username = settings->getMqtt()->getConnect()->getUsername();
        }
    }

    if (protoclient) {
        const comunication::config::brokersettings *settings = protoclient->getSettings();
        const QString installationId = settings && settings->getMqtt() && settings->getMqtt()->getGlobal()
            ? settings->getMqtt()->getGlobal()->getInstallation_id()
            : QString();
        if (installationId == QLatin1String("")) {
            LOG_ASYNCH(LogFatal, QStringLiteral("Installation id is empty reload server ... "));
            emit netManSystemMsg(MSG_LEVEL_ERROR, 7,
                                 QStringLiteral("Unable to read installation IDs, try to restart device!"));
        } else {
            // The client refuses to connect with such an id; the user is told why.
            const QString fault = protoclient->idFault();
            if (!fault.isEmpty()) {
                LOG_ASYNCH(LogError, fault);
                emit netManSystemMsg(MSG_LEVEL_ERROR, 7, fault);
            }
        }
    }

    if (!initDatabase()) {
        disarmLoadGuiTimer();
        setStatus(NET_MAN_STATUS_ABORT_INIT_INCOMPATIBLE_DB);
    } else {
        if (mode == NET_MAN_MODE_CLIENT) {
            initComunication();
            initConnection(true);
        }
        persistent_changed = false;
        setStatus(NET_MAN_STATUS_INITIALIZED);
        writeLoadedPersistent();
    }
    timer_date_time->start();
}

void NetMan::shutdown()
{
    release_in_place = true;
    uninitialize(true);
    release_in_place = false;
}

// The stores read the database on the GUI thread between its notices; it
// is deleted there, after the notices already queued, never under a
// reader. Nothing here touches it once the pointer is cleared.
void NetMan::releaseDatabase()
{
    ::database::database_t *old = database;
    database = nullptr;
    QCoreApplication *app = QCoreApplication::instance();
    if (!old || release_in_place || !app || app->thread() == QThread::currentThread()) {
        delete old;
        return;
    }
    old->moveToThread(app->thread());
    QMetaObject::invokeMethod(app, [old] { delete old; }, Qt::QueuedConnection);
}

void NetMan::uninitialize(bool reset_first_load_gui)
{
    timer_date_time->stop();
    first_load_gui_done = !reset_first_load_gui;
    paused = false;

    status = NET_MAN_STATUS_UNINITIALIZING;
    connect_status = 0;
    emit connectStatusChanged(0);
    emit netmanStatusChanged(NET_MAN_STATUS_UNINITIALIZING);

    timerSaveMan->stop();
    timerSaveWaitTraffic->stop();
    // Time-outs belong to the link that ends here.
    if (disconnection_armed)
        disarmDisconnectionTimer();
    if (load_gui_armed)
        disarmLoadGuiTimer();

    if (database) {
        collectLoadedWrite();
        // A change applied whose notice is still queued is saved as well;
        // a file that was never loaded (refused at start) is left alone.
        const bool unsaved = !demo && !saved_persistent_hash.isEmpty()
            && database->getPersistent()->getHash() != saved_persistent_hash;
        if (persistent_changed || unsaved)
            onDatabasePersistentSaveRequest();
        init_events(false);
        if (mode == NET_MAN_MODE_CLIENT)
            init_event_comunication(false);
        realtime_flush = true;
        realtime_writer.waitForDone();
        realtime_flush = false;
        if (!first_load_gui_done) {
            releaseDatabase();
            saved_persistent_hash.clear();
        }
        if (mode == NET_MAN_MODE_CLIENT && protoclient)
            releaseClient();
    }
    if (protoclient && !database)
        releaseClient();

    setStatus(NET_MAN_STATUS_UNINITIALIZED);
    system_date_time = QDateTime();
    emit processRtSystemDateTime(system_date_time);
}

void NetMan::reinitialize(bool reset_first_load_gui)
{
    uninitialize(reset_first_load_gui);
    initialize(mode, demo, index, configRootPath, offline_mode_prog_avail, host_address, local_mode,
               QString());
}

void NetMan::onTimerDateTime()
{
    const int minute = system_date_time.time().minute();
    QString text;
    if (isConnectedStatus()) {
        system_date_time = system_date_time.addSecs(1);
        text = QStringLiteral("Update date time from remote device: %1");
    } else {
        system_date_time = QDateTime::currentDateTime();
        text = QStringLiteral("Update date time from current device: %1");
    }
    if (system_date_time.time().minute() != minute) {
        LOG_ASYNCH(LogVerbose, text.arg(system_date_time.toString(Qt::ISODate)));
        emit processRtSystemDateTime(system_date_time);
    }
}

void NetMan::onTimerLoadGui()
{
    if (!load_gui_armed)
        return; // stopped after it fired
    load_gui_armed = false;
    LOG_ASYNCH(LogWarning, QStringLiteral("Reload load local gui map ..."));
    if (!database)
        LOG_ASYNCH(LogWarning, QStringLiteral("Cannot send data to UI on signal \"APP_GUI_STATUS_INITIALIZED\" "
                                              "due to not initialized database"));
    if (isAppOnServerDevice()) {
        if (database)
            emit reloadDb();
        return;
    }
    disarmDisconnectionTimer();
    setConnectStatus(0);
    setStatus(NET_MAN_STATUS_CONNECTION_TIMEOUT);
}

void NetMan::onTimerDisconnection()
{
    if (!disconnection_armed)
        return; // stopped after it fired
    disconnection_armed = false;
    if (isAppOnServerDevice())
        return;
    setConnectStatus(0);
    setStatus(NET_MAN_STATUS_CONNECTION_TIMEOUT);
}

void NetMan::armLoadGuiTimer()
{
    load_gui_armed = true;
    emit timer_start_load_gui_start();
}

void NetMan::disarmLoadGuiTimer()
{
    load_gui_armed = false;
    emit timer_start_load_gui_stop();
}

// ---- panel connection -----------------------------------------------------------

void NetMan::setConnectStatus(int value)
{
    connect_status = value;
    emit connectStatusChanged(value);
}

bool NetMan::isConnectedStatus() const
{
    return connect_status == 6 || connect_status == 8 || connect_status == 9 || connect_status == 10;
}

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

void NetMan::initComunication()
{
    LOG_ASYNCH(LogInfo, QStringLiteral("Initialize net manager comunication"));
    init_event_comunication(true);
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
    const Qt::ConnectionType type = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
    const auto publish = static_cast<void (C::*)(QJsonObject const &)>(&C::publish);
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
    } else {
        disconnect(protoclient, &C::on_Presentation, this, &NetMan::onServerPresentation);
        disconnect(protoclient, &C::onMasterIdError, this, &NetMan::onMasterIdError);
        disconnect(protoclient, &C::onBrokerConnection, this, &NetMan::onBrokerConnection);
        disconnect(protoclient, &C::onBrokerDisconnection, this, &NetMan::onBrokerDisconnection);
        disconnect(protoclient, &C::onBridgeConnectionCloudEvent, this,
                   &NetMan::onBridgeConnectionCloudEvent);
        disconnect(this, &NetMan::onPublish, protoclient, publish);
    }
}

void NetMan::connectStatusRoad(bool init)
{
    using C = comunication::protoclient_t;
    if (!protoclient)
        return;
    wire(init, protoclient, &C::onDatabasePersistentStatus, this, &NetMan::onDatabasePersistentStatus, true);
    wire(init, protoclient, &C::onDatabaseRealtimeStatus, this, &NetMan::onDatabaseRealtimeStatus, true);
    wire(init, protoclient, &C::onDatabasePresenceSimulationStatus, this,
         &NetMan::onDatabasePresenceSimulationStatus, true);
    wire(init, protoclient, &C::onDatabaseCommandStatus, this, &NetMan::onDatabaseCommandStatus, true);
}

void NetMan::initConnection(bool init)
{
    if (!init || !protoclient)
        return;
    setConnectStatus(0);

    QString host;
    bool insecureOff = false;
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
        insecureOff = true;
    }
    broker_host = host;

    // The client's settings are its own: changed on its thread, before the
    // connect request that follows in the same queue.
    const QString fallbackCa = configRootPath + QStringLiteral("/CAs.pem");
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
            if (!QFile::exists(mqtt->getSecurity()->getCa_file()))
                mqtt->getSecurity()->setCa_file(fallbackCa);
        }
    };
    if (protoclient->thread() == QThread::currentThread()) {
        configure();
        protoclient->moveToThread(&protoclient_thread);
    } else {
        QMetaObject::invokeMethod(protoclient, configure, Qt::QueuedConnection);
    }
    if (!protoclient_thread.isRunning())
        protoclient_thread.start(QThread::InheritPriority);

    LOG_ASYNCH(LogInfo, QStringLiteral("Connect ") + broker_username + QStringLiteral(" to broker ... "));
    emit eventconnect(broker_username, false);
    setConnectStatus(4);
    // A broker that never answers ends in the connection timeout too.
    if (status != NET_MAN_STATUS_CONNECTION_TIMEOUT)
        armDisconnectionTimer();
}

void NetMan::releaseClient()
{
    comunication::protoclient_t *client = protoclient;
    protoclient = nullptr;
    if (!client)
        return;
    if (client->thread() == &protoclient_thread && protoclient_thread.isRunning()) {
        // The disconnection is queued before the deletion; the thread ends
        // once the client is gone.
        emit eventdisconnection(true);
        connect(client, &QObject::destroyed, &protoclient_thread, &QThread::quit, Qt::DirectConnection);
        client->deleteLater();
        if (!protoclient_thread.wait(ClientThreadEndMs))
            LOG_ASYNCH(LogWarning, QStringLiteral("Comunication client thread did not end in time"));
    } else if (client->thread() == QThread::currentThread()) {
        delete client;
    } else {
        client->deleteLater();
    }
}

void NetMan::onBrokerConnection(int rc, int flags)
{
    Q_UNUSED(flags)
    // A row of failures does not postpone the time-out.
    const bool keepRunning = rc != 0 && disconnection_armed;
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
    paused = true;
    setConnectStatus(1);
}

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
    if (demo || connect_status == 2 || !paused || !protoclient)
        return;
    if (clientConnected) {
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
        armDisconnectionTimer();
        return;
    }
    LOG_ASYNCH(LogInfo, QStringLiteral("Connection bridge ") + bridge_key + QStringLiteral(" is up"));
    reinitialize(false);
}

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
    const auto mqtt = connections ? connections->getMqtt()
                                  : QMap<QString, ::database::realtime::objects::rt_object_connection_t *>();
    const QString wanted = QStringLiteral("cloud-") + installationId;
    for (auto it = mqtt.constBegin(); it != mqtt.constEnd(); ++it) {
        if (!it.key().startsWith(wanted))
            continue;
        bridge_key = it.key();
        bridgeConnected = it.value() && it.value()->getConnected();
        if (!bridge_key.trimmed().isEmpty() && protoclient) {
            protoclient->setBridgeKey(bridge_key);
            protoclient->subscribe_bridge();
        }
        break;
    }
    if (isAppOnServerDevice())
        setConnectStatus(bridgeConnected ? 9 : 10);
}

// ---- files ------------------------------------------------------------------------

void NetMan::initConfigurationFiles()
{
    LOG_ASYNCH(LogInfo, QStringLiteral("Initializing net manager in mode: %1")
                            .arg(demo ? QStringLiteral("demo") : QStringLiteral("normal")));
    QDir dir(config_path);
    if (!dir.exists() && demo) {
        LOG_ASYNCH(LogInfo, QStringLiteral("Configuration directory %1 not created in demo mode").arg(config_path));
    } else if (!dir.exists()) {
        if (QDir().mkpath(config_path))
            LOG_ASYNCH(LogInfo, QStringLiteral("Configuration directory %1 created successfully").arg(config_path));
        else
            LOG_ASYNCH(LogError, QStringLiteral("Failed to create configuration directory %1 !").arg(config_path));
    }
    persistent_file_path = QStringLiteral("%1%2").arg(config_path, PersistentFileName);
    realtime_file_path = QStringLiteral("%1%2").arg(config_path, RealtimeFileName);
    comunication_file_path = QStringLiteral("%1%2").arg(config_path, ComunicationFileName);
    LOG_ASYNCH(LogInfo, QStringLiteral("Database persistent: ") + persistent_file_path);
    LOG_ASYNCH(LogInfo, QStringLiteral("Database realtime: ") + realtime_file_path);
    LOG_ASYNCH(LogInfo, QStringLiteral("Comunication setting: ") + comunication_file_path);

    if (!isAppOnServerDevice())
        return;
    const QString source = system_config_folder + QLatin1Char('/') + ComunicationFileName;
    LOG_ASYNCH(LogInfo, QStringLiteral("App on server device coping config file from: ") + source);
    for (int attempt = 0; attempt < 11; ++attempt) {
        comunication::config::brokersettings settings;
        settings.deserialize(settings.readFromFile(source));
        const bool hasId = settings.getMqtt() && settings.getMqtt()->getGlobal()
            && !settings.getMqtt()->getGlobal()->getInstallation_id().trimmed().isEmpty();
        if (hasId) {
            writeWhole(comunication_file_path, QJsonDocument(settings.serialize()).toJson(QJsonDocument::Indented));
            return;
        }
        LOG_ASYNCH(LogWarning, QStringLiteral("Instalaltion id is not set"));
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    }
}

bool NetMan::initDatabase()
{
    LOG_ASYNCH(LogInfo, QStringLiteral("Init database ") + ::database::database_t::getVersion());
    collectLoadedWrite();
    saved_persistent_hash.clear();
    if (isAppOnServerDevice() && !demo) {
        LOG_ASYNCH(LogInfo, QStringLiteral("Database persistent is volatile - wait server"));
        LOG_ASYNCH(LogInfo, QStringLiteral("Database realtime is volatile - wait server"));
        init_events(true);
        return true;
    }
    LOG_ASYNCH(LogInfo, QStringLiteral("Load net manager database ... "));
    ::database::persistent::persistent_t *persistent = database->getPersistent();
    QJsonObject json = persistent->getJdata();
    const bool fileExists = QFile::exists(persistent_file_path);
    if (fileExists)
        json = persistent->readFromFile(persistent_file_path);

    const ::database::migration::migration_t *migration = ::database::migration::migration_t::getInstance();
    const int need = migration->needMigration(json);
    const QStringList versions = migration->versions(json);
    const QString from = versions.join(QLatin1Char('.'));
    const QString to = ::database::database_t::getVersion();
    const QString major = versions.value(0);

    switch (need) {
    case 0:
        LOG_ASYNCH(LogInfo, QStringLiteral("No migration scripts to apply ... "));
        break;
    case 1: {
        emit migrationStarted(QStringLiteral("persistent"), from, to);
        const QFileInfo info(persistent_file_path);
        const QString backup = info.path() + QLatin1Char('/') + info.completeBaseName()
            + QStringLiteral("_backup_v%1.json").arg(major);
        if (demo) {
            LOG_ASYNCH(LogInfo, QStringLiteral("No migration backup in demo mode"));
            break;
        }
        LOG_ASYNCH(LogWarning, QStringLiteral("Database needs to apply migration script. I create a backup copy to: ")
                                   + QFileInfo(backup).fileName());
        writeWhole(backup, QJsonDocument(json).toJson(QJsonDocument::Indented));
        break;
    }
    case -1:
        LOG_ASYNCH(LogWarning, QStringLiteral("Internal error please contact support"));
        emit netManSystemMsg(MSG_LEVEL_WARNING, 5,
                             QStringLiteral("Database major version higher than supported version, App update required!"));
        return false;
    case -2:
        LOG_ASYNCH(LogWarning, QStringLiteral("Check database compatibility: database major version \"%1\" higher "
                                              "than supported version \"%2\", please update application")
                                   .arg(from, to));
        emit netManSystemMsg(MSG_LEVEL_WARNING, 5,
                             QStringLiteral("Database major version higher than supported version, App update required!"));
        return false;
    default:
        break;
    }

    int errors = 0;
    const bool loaded = persistent->loadFromJson(json, errors);
    if (fileExists && (!loaded || errors != 0))
        keepUnreadableFile(persistent_file_path, QStringLiteral("Database persistent"),
                           loaded ? QStringLiteral("%1 entries could not be read").arg(errors)
                                  : QStringLiteral("the file could not be read"));

    const auto expected = Info::getAppKnxBaosMode() ? ::database::persistent::definition::ps_knx_mode_t::baos
                                                    : ::database::persistent::definition::ps_knx_mode_t::kdrive;
    if (persistent->getData()->getDrivers()->getKnxMode() != expected)
        LOG_ASYNCH(LogFatal, QStringLiteral("Database not conforming to the type of device created!"));

    // The data as loaded is taken now; the file is written once the status
    // is out (writeLoadedPersistent), so that the interface does not wait
    // for the disk.
    requestPersistentSave(true);
    if (need == 1)
        emit migrationFinished(QString(), from, to, errors);

    // A realtime file that cannot be read completely is kept beside the
    // defaults that replace it, as the persistent file is.
    if (QFile::exists(realtime_file_path)) {
        QString readError;
        const QJsonObject realtimeJson = ::database::utility::json_file_t::read(realtime_file_path, &readError);
        int realtimeErrors = 0;
        if (!readError.isEmpty()) {
            keepUnreadableFile(realtime_file_path, QStringLiteral("Database realtime"),
                               QStringLiteral("the file could not be read: ") + readError);
        } else if (!realtimeJson.isEmpty()) {
            database->getRealtime()->loadFromJson(realtimeJson, major.toInt(), realtimeErrors);
            if (realtimeErrors != 0)
                keepUnreadableFile(realtime_file_path, QStringLiteral("Database realtime"),
                                   QStringLiteral("%1 entries could not be read").arg(realtimeErrors));
        }
    }

    // The persistent part was written right after its load and the
    // realtime load leaves it as it is: written again only when that failed.
    saveAllAfterLoad();

    if (demo || connect_status == 2) {
        ::database::realtime::dbs::rt_smartbutton_t *smartbutton = database->getRealtime()->getData()->getSmartbutton();
        if (smartbutton->getState() != ::database::definition::type_smartbutton_state_t::stop)
            smartbutton->requestSetStop();
    }
    init_events(true);
    return true;
}

void NetMan::keepUnreadableFile(const QString &path, const QString &what, const QString &reason)
{
    if (demo) {
        LOG_ASYNCH(LogError, what + QStringLiteral(" not loaded completely (") + reason + QLatin1Char(')'));
        return;
    }
    const QFileInfo info(path);
    const QString wanted = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("_unreadable.json");
    // Earlier copies stay; a link in the copy's place is left alone.
    const QString copy = ::database::utility::json_file_t::freeCopyPath(wanted);
    if (::database::utility::json_file_t::isLink(wanted))
        LOG_ASYNCH(LogError, QStringLiteral("A symbolic link stands in place of %1, it is left as it is; the copy "
                                            "goes to %2")
                                 .arg(wanted, copy));
    QString error;
    const bool kept = ::database::utility::json_file_t::keepCopy(path, copy, &error);
    LOG_ASYNCH(LogError, what + QStringLiteral(" not loaded completely (") + reason
                             + (kept ? QStringLiteral("), the file as it was is kept in: ") + copy
                                     : QStringLiteral("), unable to keep a copy in: ") + copy
                                           + QStringLiteral(" (") + error + QLatin1Char(')')));
}

bool NetMan::savePersistent()
{
    if (!database)
        return false;
    collectLoadedWrite();
    return writePersistent(database->getPersistent()->getJdata());
}

bool NetMan::writePersistent(const QJsonObject &data)
{
    QString hash;
    if (!::database::persistent::persistent_t::saveJdataToFile(data, persistent_file_path, false, &hash)) {
        LOG_ASYNCH(LogError, QStringLiteral("Unable to save persistent database to ") + persistent_file_path);
        return false;
    }
    saved_persistent_hash = hash;
    return true;
}

void NetMan::onDatabaseSaveRequest()
{
    saveAll(true);
}

void NetMan::saveAllAfterLoad()
{
    saveAll(saved_persistent_hash.isEmpty() && !loadedPersistentPending);
}

void NetMan::writeLoadedPersistent()
{
    if (!loadedPersistentPending)
        return;
    loadedPersistentPending = false;
    const QJsonObject data = std::exchange(loadedPersistent, QJsonObject());
    const QString path = persistent_file_path;
    // Written beside the network thread, which answers the interface
    // meanwhile; the next save of the persistent part waits for it.
    loaded_write_running = true;
    loaded_writer.start(QRunnable::create([this, data, path] {
        QString hash;
        // A failed write is tried once more, as the save of both parts at
        // the end of a load would.
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (::database::persistent::persistent_t::saveJdataToFile(data, path, false, &hash))
                break;
            hash.clear();
            LOG_ASYNCH(LogError, QStringLiteral("Unable to save persistent database to ") + path);
        }
        // Read only after waitForDone (collectLoadedWrite).
        loaded_write_hash = hash;
    }));
}

void NetMan::collectLoadedWrite()
{
    if (!loaded_write_running)
        return;
    loaded_writer.waitForDone();
    loaded_write_running = false;
    if (!loaded_write_hash.isEmpty())
        saved_persistent_hash = std::exchange(loaded_write_hash, QString());
}

void NetMan::saveAll(bool withPersistent)
{
    if (isAppOnServerDevice() || !database)
        return;
    if (demo) {
        LOG_ASYNCH(LogInfo, QStringLiteral("Save all database configuration ignored due in demo mode!"));
        return;
    }
    LOG_ASYNCH(LogInfo, QStringLiteral("Save all database configuration"));
    if (withPersistent)
        savePersistent();
    saveRealtime();
}

void NetMan::onDatabasePersistentSaveRequest()
{
    requestPersistentSave(false);
}

void NetMan::requestPersistentSave(bool afterStatus)
{
    if (!isAppOnServerDevice() && database) {
        if (demo) {
            LOG_ASYNCH(LogInfo, QStringLiteral("Ignoring save persistent database request because in Demo mode!"));
        } else {
            LOG_ASYNCH(LogInfo, QStringLiteral("Save persistent database configuration"));
            if (afterStatus) {
                loadedPersistent = database->getPersistent()->getJdata();
                loadedPersistentPending = true;
            } else {
                savePersistent();
            }
        }
    }
    // Cleared once the file is written, so that a pending save stays visible.
    persistent_changed = false;
    if (connect_status == 2 && gui_status == APP_GUI_STATUS_READY && !offline_prog_flag_sent) {
        offline_prog_flag_sent = true;
        emit processOfflineProgFlagChanged(true);
    }
}

void NetMan::onDatabaseRealtimeSaveRequest()
{
    if (isAppOnServerDevice() || !database)
        return;
    if (demo) {
        LOG_ASYNCH(LogInfo, QStringLiteral("Ignoring save realtime database request because in Demo mode!"));
        return;
    }
    LOG_ASYNCH(LogInfo, QStringLiteral("Save realtime database configuration"));
    saveRealtime();
}

void NetMan::saveRealtime()
{
    realtime_save_again = true;
    if (realtime_save_running.exchange(true))
        return; // the running save writes once more when it is done
    const ::database::realtime::realtime_t *part = database->getRealtime();
    const QString path = realtime_file_path;
    realtime_writer.start(QRunnable::create([this, part, path] {
        for (;;) {
            QElapsedTimer spacing;
            while (realtime_save_again.exchange(false)) {
                // A burst of changes is written at most every RealtimeSpacingMs.
                while (spacing.isValid() && spacing.elapsed() < RealtimeSpacingMs && !realtime_flush)
                    QThread::msleep(10);
                spacing.start();
                if (!part->saveToFile(path, false))
                    LOG_ASYNCH(LogError, QStringLiteral("Unable to save realtime database to ") + path);
            }
            realtime_save_running = false;
            if (!realtime_save_again.load() || realtime_save_running.exchange(true))
                return;
        }
    }));
}

void NetMan::onRealtimeUpdatedSomething(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    onDatabaseRealtimeSaveRequest();
}

void NetMan::timeout_timerSaveMan()
{
    if (!persistent_changed)
        return;
    timerSaveWaitTraffic->stop();
    onDatabasePersistentSaveRequest();
}

void NetMan::timeout_timerSaveWaitTraffic()
{
    timerSaveMan->stop();
    onDatabasePersistentSaveRequest();
}

void NetMan::onRealtimeChangeDatabase(QJsonObject _packet)
{
    QMutexLocker locker(&mutex);
    const QJsonArray changes = _packet.value(QStringLiteral("change_list")).toArray();
    onRealtimeChangeSystemDateTime(QJsonObject());
    onRealtimeChangeSystemConnections(QJsonObject());
    if (!database)
        return;
    using field = ::database::realtime::definition::rt_type_database_field_t;
    if (changes.contains(field::installation.ToString())) {
        const QJsonObject installation = ::database::utility::serializer().serializeObject(
            database->getRealtime()->getData()->getInstallation());
        onRealtimeChangeInstallation(installation);
    }
    if (changes.contains(field::notify.ToString()))
        emit reload_realtime_notification();
}

// ---- request road -----------------------------------------------------------------

void NetMan::init_events(bool init)
{
    init_event_save(init);
    init_event_persistent(init);
    init_event_realtime(init);
    init_event_command(init);
    init_event_presencesimulation(init);
}

void NetMan::init_event_save(bool init)
{
    if (!database)
        return;
    wire(init, database, &::database::database_t::onSaveRequest, this, &NetMan::onDatabaseSaveRequest, false);
    wire(init, database->getPersistent(), &::database::persistent::persistent_t::onSaveRequest, this,
         &NetMan::onDatabasePersistentSaveRequest, false);
    wire(init, database->getRealtime(), &::database::realtime::realtime_t::onSaveRequest, this,
         &NetMan::onDatabaseRealtimeSaveRequest, false);
}

void NetMan::init_event_persistent(bool init)
{
    if (!database)
        return;
    using P = ::database::persistent::persistent_t;
    using H = ::database::persistent::ps_handler_topic_t;
    P *part = database->getPersistent();
    wire(init, part, &P::onPersistentRequest, this, &NetMan::onPersistentRequest, true);
    wire(init, part, &P::onPersistentObjectNotExist, this, &NetMan::onPersistentObjectNotExist, true);
    wire(init, part, &P::onPersistentObjectError, this, &NetMan::onPersistentObjectError, true);
    wire(init, part, &P::onPersistentErrorUpdateChangeDatabase, this,
         &NetMan::onPersistentErrorUpdateChangeDatabase, true);
    H *handler = database->getPersistent()->getHandlerTopic();
    wire(init, handler, &H::onPersistentUpdatedSomething, this, &NetMan::onPersistentUpdatedSomething, true);
    wire(init, handler, &H::onPersistentChangeDatabase, this, &NetMan::onPersistentChangeDatabase, true);
    wire(init, handler, &H::onPersistentChangeGeneral, this, &NetMan::onPersistentChangeGeneral, true);
    wire(init, handler, &H::onPersistentChangeInformation, this, &NetMan::onPersistentChangeInformation, true);
    wire(init, handler, &H::onPersistentChangeVersions, this, &NetMan::onPersistentChangeVersions, true);
    wire(init, handler, &H::onPersistentChangeStorage, this, &NetMan::onPersistentChangeStorage, true);
    wire(init, handler, &H::onPersistentChangePresenceSimulation, this,
         &NetMan::onPersistentChangePresenceSimulation, true);
}

void NetMan::init_event_realtime(bool init)
{
    if (!database)
        return;
    using R = ::database::realtime::realtime_t;
    using H = ::database::realtime::rt_handler_topic_t;
    R *part = database->getRealtime();
    wire(init, part, &R::onRealtimeRequest, this, &NetMan::onRealtimeRequest, true);
    wire(init, part, &R::onRealtimeObjectNotExist, this, &NetMan::onRealtimeObjectNotExist, true);
    wire(init, part, &R::onRealtimeObjectError, this, &NetMan::onRealtimeObjectError, true);
    wire(init, part, &R::onRealtimeErrorUpdateChangeDatabase, this,
         &NetMan::onRealtimeErrorUpdateChangeDatabase, true);
    H *handler = database->getRealtime()->getHandlerTopic();
    wire(init, handler, &H::onRealtimeUpdatedSomething, this, &NetMan::onRealtimeUpdatedSomething, true);
    wire(init, handler, &H::onRealtimeChangeDatabase, this, &NetMan::onRealtimeChangeDatabase, true);
    wire(init, handler, &H::onRealtimeChangeAstronomical, this, &NetMan::onRealtimeChangeAstronomical, true);
    wire(init, handler, &H::onRealtimeChangeStorage, this, &NetMan::onRealtimeChangeStorage, true);
    wire(init, handler, &H::onRealtimeChangeInstallation, this, &NetMan::onRealtimeChangeInstallation, true);
    wire(init, handler, &H::onRealtimeChangePresenceSimulation, this,
         &NetMan::onRealtimeChangePresenceSimulation, true);
    wire(init, handler, &H::onRealtimeChangeSystemDateTime, this, &NetMan::onRealtimeChangeSystemDateTime, true);
    wire(init, handler, &H::onRealtimeChangeSystemConnections, this,
         &NetMan::onRealtimeChangeSystemConnections, true);
    wire(init, handler, &H::onRealtimeChangeInstallationMqttDevice, this,
         &NetMan::onRealtimeChangeInstallationMqttDevice, true);
}

void NetMan::init_event_command(bool init)
{
    if (!database)
        return;
    using C = ::database::command::cmd_data_t;
    C *part = database->getCommand();
    wire(init, part, &C::onCommandRequest, this, &NetMan::onCommandRequest, true);
    wire(init, part, &C::onCommandObjectNotExist, this, &NetMan::onCommandObjectNotExist, true);
    wire(init, part, &C::onCommandObjectError, this, &NetMan::onCommandObjectError, true);
}

void NetMan::init_event_presencesimulation(bool init)
{
    if (!database)
        return;
    using P = ::database::presencesimulation::psi_data_t;
    using H = ::database::presencesimulation::psi_handler_topic_t;
    P *part = database->getPresenceSimulation();
    wire(init, part, &P::onPresencesimulationRequest, this, &NetMan::onPresenceSimulationRequest, true);
    wire(init, part, &P::onPresencesimulationObjectNotExist, this,
         &NetMan::onPresenceSimulationObjectNotExist, true);
    wire(init, part, &P::onPresencesimulationObjectError, this, &NetMan::onPresenceSimulationObjectError, true);
    wire(init, part, &P::onPresencesimulationErrorUpdateChangeDatabase, this,
         &NetMan::onPresenceSimulationErrorUpdateChangeDatabase, true);
    H *handler = database->getPresenceSimulation()->getHandlerTopic();
    wire(init, handler, &H::onPresencesimulationUpdatedSomething, this,
         &NetMan::onPresencesimulationUpdatedSomething, true);
    wire(init, handler, &H::onPresencesimulationChangeAction, this, &NetMan::onPresencesimulationChangeAction, true);
    wire(init, handler, &H::onPresencesimulationChangeActions, this,
         &NetMan::onPresencesimulationChangeActions, true);
    wire(init, handler, &H::onPresencesimulationChangeMinute, this, &NetMan::onPresencesimulationChangeMinute, true);
    wire(init, handler, &H::onPresencesimulationChangeMinutes, this,
         &NetMan::onPresencesimulationChangeMinutes, true);
    wire(init, handler, &H::onPresencesimulationChangeHour, this, &NetMan::onPresencesimulationChangeHour, true);
    wire(init, handler, &H::onPresencesimulationChangeHours, this, &NetMan::onPresencesimulationChangeHours, true);
    wire(init, handler, &H::onPresencesimulationChangeDay, this, &NetMan::onPresencesimulationChangeDay, true);
    wire(init, handler, &H::onPresencesimulationChangeDays, this, &NetMan::onPresencesimulationChangeDays, true);
    wire(init, handler, &H::onPresencesimulationChangeWeek, this, &NetMan::onPresencesimulationChangeWeek, true);
    wire(init, handler, &H::onPresencesimulationChangeDB, this, &NetMan::onPresencesimulationChangeDB, true);
}

void NetMan::onPersistentRequest(QJsonObject _packet)
{
    emit onPublish(_packet);
}

void NetMan::onRealtimeRequest(QJsonObject _packet)
{
    emit onPublish(_packet);
}

void NetMan::onPresenceSimulationRequest(QJsonObject _packet)
{
    emit onPublish(_packet);
}

void NetMan::onCommandRequest(QJsonObject _packet)
{
    emit onPublish(_packet);
}

void NetMan::onMasterIdError(QJsonObject _packet)
{
    server_online = false;
    if (!database)
        return;
    if (database->getPersistent()->getService() == ::database::definition::service_t::offline)
        return;
    LOG_ASYNCH(LogError, QStringLiteral("Master id error"));
    database->roolbackPacket(QJsonObject(_packet));
}

void NetMan::onPersistentObjectNotExist(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    LOG_ASYNCH(LogError, QStringLiteral("Slots:") + QString::fromLatin1(__func__));
}

void NetMan::onRealtimeObjectNotExist(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    LOG_ASYNCH(LogError, QStringLiteral("Slots:") + QString::fromLatin1(__func__));
}

void NetMan::onPresenceSimulationObjectNotExist(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    LOG_ASYNCH(LogError, QStringLiteral("Slots:") + QString::fromLatin1(__func__));
    emit processPresenceSimulationError(PRESENCE_SIMULATIN_ERR_OBJECT_NOT_EXISTS, QString());
}

void NetMan::onCommandObjectNotExist(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    LOG_ASYNCH(LogError, QStringLiteral("Slots:") + QString::fromLatin1(__func__));
}

void NetMan::onPersistentObjectError(QJsonObject _packet, QString message)
{
    Q_UNUSED(_packet)
    Q_UNUSED(message)
    LOG_ASYNCH(LogError, QStringLiteral("Slots:") + QString::fromLatin1(__func__));
}

void NetMan::onRealtimeObjectError(QJsonObject _packet, QString message)
{
    Q_UNUSED(_packet)
    Q_UNUSED(message)
    LOG_ASYNCH(LogError, QStringLiteral("Slots:") + QString::fromLatin1(__func__));
}

void NetMan::onPresenceSimulationObjectError(QJsonObject _packet, QString message)
{
    Q_UNUSED(_packet)
    LOG_ASYNCH(LogError, QStringLiteral("Slots:") + QString::fromLatin1(__func__));
    emit processPresenceSimulationError(PRESENCE_SIMULATIN_ERR_OBJECT_ERROR, message);
}

void NetMan::onCommandObjectError(QJsonObject _packet, QString message)
{
    Q_UNUSED(_packet)
    Q_UNUSED(message)
    LOG_ASYNCH(LogError, QStringLiteral("Slots:") + QString::fromLatin1(__func__));
}

void NetMan::onPersistentErrorUpdateChangeDatabase(QString _topic, QString _message)
{
    Q_UNUSED(_topic)
    Q_UNUSED(_message)
    LOG_ASYNCH(LogError, QStringLiteral("Slots:") + QString::fromLatin1(__func__));
}

void NetMan::onRealtimeErrorUpdateChangeDatabase(QString _topic, QString _message)
{
    Q_UNUSED(_topic)
    Q_UNUSED(_message)
    LOG_ASYNCH(LogError, QStringLiteral("Slots:") + QString::fromLatin1(__func__));
}

void NetMan::onPresenceSimulationErrorUpdateChangeDatabase(QString _topic, QString _message)
{
    Q_UNUSED(_topic)
    LOG_ASYNCH(LogError, QStringLiteral("Slots:") + QString::fromLatin1(__func__));
    emit processPresenceSimulationError(PRESENCE_SIMULATIN_ERR_UPDATE_DB, _message);
}

void NetMan::onGuiRequestSetDb(QJsonObject _json)
{
    if (mode == NET_MAN_MODE_CLIENT && !server_online)
        return;
    if (!database)
        return;
    if (_json.isEmpty()) {
        database->getCommand()->requestResetDatabase(::database::definition::cmd_type_database_reset_t::all);
        return;
    }
    QJsonObject json = _json;
    int error = 0;
    ::database::migration::migration_t::getInstance()->migrate_persistent(json, error);
    if (error < 0)
        return;
    QString message;
    auto *data = ::database::utility::serializer().deserialize<::database::persistent::ps_data_t *>(
        json, nullptr, &message);
    if (!data) {
        LOG_ASYNCH(LogError, QStringLiteral("Database not sent, it cannot be read: ") + message);
        return;
    }
    database->getCommand()->requestPersistentLoadDatabase(data);
}

void NetMan::onRequestSetStorage(QString _prefix, QJsonObject _json)
{
    if (mode == NET_MAN_MODE_CLIENT && !server_online)
        return;
    if (!database)
        return;
    database->getPersistent()->getData()->getStorage()->requestSetObjectList(_prefix, _json);
}

void NetMan::onRequestDownloadOfflineProg()
{
    offline_prog_download_pending = true;
    if (!database)
        return;
    database->getPersistent()->requestSetDB(database->getPersistent()->getData());
}

void NetMan::onRequestWaitForDischargeOfflineProgData()
{
    offline_prog_discharge_pending = true;
}

void NetMan::onGuiRequestSetPresenceSimulation(QJsonObject _json)
{
    if (!database)
        return;
    QString message;
    auto *presence = ::database::utility::serializer().deserialize<::database::persistent::dbs::ps_presencesimulation_t *>(
        _json, nullptr, &message);
    if (!presence) {
        LOG_ASYNCH(LogError, QStringLiteral("Presence simulation not sent, it cannot be read: ") + message);
        return;
    }
    database->getPersistent()->getData()->requestSetPresenceSimulation(presence);
    delete presence;
}

void NetMan::onGuiRequestRtGetPresenceSimulation()
{
    if (!database)
        return;
    emit processRtPresenceSimulationChanged(::database::utility::serializer().serializeObject(
        database->getRealtime()->getData()->getPresencesimulation()));
}

void NetMan::onGuiRequestGetPresenceSimulationData()
{
    emit processPresenceSimulationDataChanged();
}

void NetMan::onGuiRequestPresenceSimulationDataSetAction(uint _day, uint _hour, uint _min, QString _key_item,
                                                          QString _value_item)
{
    if (database)
        database->getPresenceSimulation()->requestSetAction(_day, _hour, _min, _key_item, _value_item);
}

void NetMan::onGuiRequestPresenceSimulationDataDeleteAction(uint _day, uint _hour, uint _min, QString _key_item)
{
    if (database)
        database->getPresenceSimulation()->requestDeleteAction(_day, _hour, _min, _key_item);
}

void NetMan::onGuiRequestPresenceSimulationDataDeleteHour(uint _day, uint _hour)
{
    if (database)
        database->getPresenceSimulation()->requestDeleteHour(_day, _hour);
}

void NetMan::onGuiRequestPresenceSimulationDataDeleteDay(uint _day)
{
    if (database)
        database->getPresenceSimulation()->requestDeleteDay(_day);
}

void NetMan::onGuiRequestPresenceSimulationDataDelete()
{
    if (database)
        database->getPresenceSimulation()->requestDelete();
}

// ---- astronomical data ------------------------------------------------------------

int NetMan::timezoneHours(const QDateTime &now)
{
    const QTimeZone zone = now.timeZone();
    LOG_ASYNCH(LogInfo, QStringLiteral("Get current date/time zone"));
    // Without zone data the C library's offset stands for both parts.
    const int standard = zone.isValid() ? zone.standardTimeOffset(now) : now.offsetFromUtc();
    LOG_ASYNCH(LogInfo, QStringLiteral("Get current time offset: %1").arg(standard));
    const int daylight = zone.isValid() && zone.hasDaylightTime() ? zone.daylightTimeOffset(now) : 0;
    LOG_ASYNCH(LogInfo, QStringLiteral("Get current daylight offset: %1").arg(daylight));
    const int hours = (standard + daylight) / 3600;
    LOG_ASYNCH(LogInfo, QStringLiteral("Get current timezone corrected: %1").arg(hours));
    return hours;
}

void NetMan::onGuiRequestRtGetAstronomical()
{
    using ::database::realtime::dbs::rt_astronomical_t;
    QJsonObject answer;
    if (!demo && isConnectedStatus()) {
        if (database)
            answer = ::database::utility::serializer().serializeObject(
                database->getRealtime()->getData()->getAstronomical());
        emit processRtAstronomicalChanged(answer);
        return;
    }

    LOG_ASYNCH(LogInfo, QStringLiteral("Calculating astro clock data in Demo mode..."));
    // No database yet: the place is unset, as in an empty general table.
    const ::database::persistent::dbs::ps_general_t *general =
        database ? database->getPersistent()->getData()->getGeneral() : nullptr;
    const double longitude = general ? general->getLongitude() : 0.0;
    LOG_ASYNCH(LogInfo, QStringLiteral("Get longitude: %1").arg(longitude));
    const double latitude = general ? general->getLatitude() : 0.0;
    LOG_ASYNCH(LogInfo, QStringLiteral("Get latitude: %1").arg(latitude));
    const QDateTime now = QDateTime::currentDateTime();
    LOG_ASYNCH(LogInfo, QStringLiteral("Get current date/time: %1").arg(now.toString(Qt::TextDate)));
    const int hours = timezoneHours(now);

    const auto sun = std::make_unique<schedulers::heliotrack_t>(latitude, longitude, double(hours));
    LOG_ASYNCH(LogInfo, QStringLiteral("Create sun position object"));
    const auto table = std::make_unique<rt_astronomical_t>();
    LOG_ASYNCH(LogInfo, QStringLiteral("Set sunset property"));
    table->setSunset(sun->getSunset(false));
    LOG_ASYNCH(LogInfo, QStringLiteral("Set sunrice property"));
    table->setSunrice(sun->getSunrise(false));
    LOG_ASYNCH(LogInfo, QStringLiteral("Set daylen property"));
    table->setDaylen(sun->getDaylen(false));
    LOG_ASYNCH(LogInfo, QStringLiteral("Set azimuth property"));
    table->setAzimuth(QString::number(sun->getHeliotrack(false).first, 'f', 7));
    LOG_ASYNCH(LogInfo, QStringLiteral("Set altitude property"));
    table->setAltitude(QString::number(sun->getHeliotrack(false).second, 'f', 7));
    LOG_ASYNCH(LogInfo, QStringLiteral("Set declination property"));
    table->setDeclination(QString::number(sun->getDeclination(), 'f', 7));
    LOG_ASYNCH(LogInfo, QStringLiteral("Set timezone property"));
    table->setTimezone(sun->getTzone());

    LOG_ASYNCH(LogInfo, QStringLiteral("Serialize to json"));
    answer = ::database::utility::serializer().serializeObject(table.get());
    LOG_ASYNCH(LogInfo, QStringLiteral("Calculating astro clock data in Demo mode data:")
                            + QStringLiteral("\n sunset: %1").arg(table->getSunset().toString(Qt::TextDate))
                            + QStringLiteral("\n sunrice: %1").arg(table->getSunrice().toString(Qt::TextDate))
                            + QStringLiteral("\n daylen: %1").arg(table->getDaylen().toString(Qt::TextDate))
                            + QStringLiteral("\n azimuth: %1").arg(table->getAzimuth())
                            + QStringLiteral("\n altitude: %1").arg(table->getAltitude())
                            + QStringLiteral("\n declination: %1").arg(table->getDeclination())
                            + QStringLiteral("\n timezone: %1").arg(table->getTimezone()));
    emit processRtAstronomicalChanged(answer);
}

// ---- status road ------------------------------------------------------------------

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
    for (int i = root - 1; i >= 0; --i) {
        const QString &segment = segments.at(i);
        if ((!sender.isEmpty() && segment == sender) || (!destination.isEmpty() && segment == destination))
            segments.removeAt(i);
    }
    return segments.join(QLatin1Char('/'));
}

void NetMan::onDatabasePersistentStatus(QJsonObject _packet)
{
    if (!database)
        return;
    const QString topic = _packet.value(QStringLiteral("topic")).toString();
    const QJsonObject payload = _packet.value(QStringLiteral("payload")).toObject();
    const bool whole = topic == comunication::STATUS_DB_PERSISTENT + QStringLiteral("/DB");
    if (whole && !checkVersionsDB(_packet))
        return;
    LOG_ASYNCH(LogVerbose, QStringLiteral("Remove sender and destination from topic: ") + topic);
    _packet.insert(QStringLiteral("topic"), withoutSenderAndDestination(_packet));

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
        if (QString::fromLatin1(digest.toHex()) != database->getPersistent()->getHash()) {
            emit processOfflineProgPrompt();
            disarmLoadGuiTimer();
            return;
        }
    }
    database->getPersistent()->update(_packet);
}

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
    const QString panelDb = versions.value(QStringLiteral("database")).toString().split(QLatin1Char('.')).first();
    const QString panelCom = versions.value(QStringLiteral("comunication")).toString().split(QLatin1Char('.')).first();
    const QString ownDb = ::database::database_t::getVersion().split(QLatin1Char('.')).first();
    const QString ownCom = comunication::protobase_t::getVersion().split(QLatin1Char('.')).first();
    if (panelDb == ownDb && panelCom == ownCom) {
        LOG_ASYNCH(LogInfo, QStringLiteral("Check major versions for compatibility: OK"));
        return true;
    }

    const QString dbText = QStringLiteral("Check major versions for compatibility: database major versions "
                                          "incompatible (client: %1, server: %2), ");
    const QString comText = QStringLiteral("Check major versions for compatibility: comunication major versions "
                                           "incompatible (client: %1, server: %2), ");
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
        if (pDb < oDb)
            LOG_ASYNCH(LogWarning, dbText.arg(oDb).arg(pDb) + QStringLiteral("plase update server"));
        if (pCom < oCom)
            LOG_ASYNCH(LogWarning, comText.arg(oCom).arg(pCom) + QStringLiteral("plase update server"));
        disarmLoadGuiTimer();
        emit netManSystemMsg(MSG_LEVEL_WARNING, 2, productUpdate);
    } else {
        if (oDb < pDb)
            LOG_ASYNCH(LogWarning, dbText.arg(oDb).arg(pDb) + QStringLiteral("plase update App"));
        if (oCom < pCom)
            LOG_ASYNCH(LogWarning, comText.arg(oCom).arg(pCom) + QStringLiteral("plase update App"));
        disarmLoadGuiTimer();
        emit netManSystemMsg(MSG_LEVEL_WARNING, 3, QStringLiteral("Incompatible App versions, App update required!"));
    }
    // The client's thread keeps running until the client is released, so
    // that it carries the disconnection out.
    emit eventdisconnection(true);
    return false;
}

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
        connectStatusRoad(false);
        server_online = false;
        setConnectStatus(5);
        armDisconnectionTimer();
        return;
    }
    LOG_ASYNCH(LogInfo, QStringLiteral("System ready connection to server ok ... server is online ...."));
    connectStatusRoad(true);
    server_online = true;
    setConnectStatus(local_mode ? 6 : 8);
}

void NetMan::onStatusGuiChanged(int _status)
{
    gui_status = _status;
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

void NetMan::onPersistentChangeDatabase(QJsonObject _packet)
{
    disarmLoadGuiTimer();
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

void NetMan::onPersistentChangePresenceSimulation(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    if (!database)
        return;
    emit processPresenceSimulationChanged(::database::utility::serializer().serializeObject(
        database->getPersistent()->getData()->getPresencesimulation()));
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

void NetMan::onRealtimeChangeSystemDateTime(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    LOG_ASYNCH(LogVerbose, QStringLiteral("Change system date time ..."));
    if (!database)
        return;
    const QDateTime panelTime = database->getRealtime()->getData()->getSystem()->getDatetime();
    if (!panelTime.isValid())
        return;
    system_date_time = panelTime.addSecs(1);
    LOG_ASYNCH(LogInfo, QStringLiteral("Change system date time: ") + system_date_time.toString(Qt::ISODate));
    emit processRtSystemDateTime(system_date_time);
}

void NetMan::onPresencesimulationUpdatedSomething(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    LOG_ASYNCH(LogInfo, QStringLiteral("Presence simulation change database"));
    emit processPresenceSimulationDataChanged();
}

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

// ---- installation, cloud and users ---------------------------------------------------

QJsonObject NetMan::usersJson() const
{
    QJsonObject users;
    if (!database)
        return users;
    const auto devices = database->getRealtime()->getData()->getInstallation()->getMqttDevices();
    for (auto it = devices.constBegin(); it != devices.constEnd(); ++it)
        users.insert(it.key(), it.value() ? ::database::utility::serializer().serializeObject(it.value())
                                          : QJsonObject());
    return users;
}

QPair<bool, QString> NetMan::getInstallationCloud() const
{
    if (!database)
        return qMakePair(false, QString());
    const auto *installation = database->getRealtime()->getData()->getInstallation();
    const bool enabled = installation->getCloud_enabled();
    const QString token = enabled && installation->getCloud() ? installation->getCloud()->getCloudApiToken() : QString();
    return qMakePair(enabled, token);
}

void NetMan::onRequestGetRtUsers()
{
    if (!database)
        return;
    emit processRtUsersChanged(usersJson());
}

void NetMan::onRequestSetUserEnabled(QString _key, bool _enabled)
{
    if (demo) {
        LOG_ASYNCH(LogWarning, QStringLiteral("Not possible to request set user enabled in demo mode, skipping"));
        return;
    }
    if (!database)
        return;
    auto *installation = database->getRealtime()->getData()->getInstallation();
    auto *user = installation->getMqttDevices().value(_key);
    if (!user) {
        LOG_ASYNCH(LogError, QStringLiteral("Cannot set enable \"") + (_enabled ? QStringLiteral("1") : QStringLiteral("0"))
                                 + QStringLiteral("\" for realtime user with key: ") + _key
                                 + QStringLiteral(", due key not available in users map, aborting"));
        return;
    }
    user->requestSetEnabled(_enabled);
}

void NetMan::onRequestSetUserDescription(QString _key, QString _description)
{
    if (demo) {
        LOG_ASYNCH(LogWarning, QStringLiteral("Not possible to request set user description in demo mode, skipping"));
        return;
    }
    if (!database)
        return;
    auto *installation = database->getRealtime()->getData()->getInstallation();
    auto *user = installation->getMqttDevices().value(_key);
    if (!user) {
        LOG_ASYNCH(LogError, QStringLiteral("Cannot set description \"") + _description
                                 + QStringLiteral("\" for realtime user with key: ") + _key
                                 + QStringLiteral(", due key not available in users map, aborting"));
        return;
    }
    user->requestSetDescription(_description);
}

void NetMan::onRequestDeleteUser(QString _key)
{
    if (demo) {
        LOG_ASYNCH(LogWarning, QStringLiteral("Not possible to request delete user in demo mode, skipping"));
        return;
    }
    if (!database)
        return;
    auto *installation = database->getRealtime()->getData()->getInstallation();
    if (!installation->getMqttDevices().contains(_key)) {
        LOG_ASYNCH(LogError, QStringLiteral("Cannot delete realtime user with key: ") + _key
                                 + QStringLiteral(", due key not available in users map, aborting"));
        return;
    }
    installation->requestSetDeleteMqttDevice(_key);
}

void NetMan::onRequestSetInstallationDescription(QString _description)
{
    if (demo) {
        LOG_ASYNCH(LogWarning, QStringLiteral("Not possible to request set installation description in demo mode, skipping"));
        return;
    }
    if ((mode == NET_MAN_MODE_CLIENT && !server_online) || !database)
        return;
    database->getRealtime()->getData()->getInstallation()->requestSetDescription(_description);
}

void NetMan::onRequestGetInstallationId()
{
    if (demo) {
        LOG_ASYNCH(LogWarning, QStringLiteral("Not possible to request get installation id in demo mode, skipping"));
        return;
    }
    if ((mode == NET_MAN_MODE_CLIENT && !server_online) || !database)
        return;
    emit processRtInstallationIdChanged(database->getRealtime()->getData()->getInstallation()->getInstallationid());
}

void NetMan::onRequestGetInstallationDescription()
{
    if (demo) {
        LOG_ASYNCH(LogWarning, QStringLiteral("Not possible to request get installation description in demo mode, skipping"));
        return;
    }
    if ((mode == NET_MAN_MODE_CLIENT && !server_online) || !database)
        return;
    emit processRtInstallationDescriptionChanged(database->getRealtime()->getData()->getInstallation()->getDescription());
}

void NetMan::onRequestSetEnableCloud(bool _enable)
{
    if (demo) {
        LOG_ASYNCH(LogWarning, QStringLiteral("Not possible to request set cloud enabled in demo mode, skipping"));
        return;
    }
    if (database)
        database->getRealtime()->getData()->getInstallation()->requestSetCloudEnabled(_enable);
}

void NetMan::onRequestSetCloudApiToken(QString _token)
{
    if (demo) {
        LOG_ASYNCH(LogWarning, QStringLiteral("Not possible to request set cloud API token in demo mode, skipping"));
        return;
    }
    if (!database)
        return;
    auto *cloud = database->getRealtime()->getData()->getInstallation()->getCloud();
    if (cloud)
        cloud->requestSetCloudAPIToken(_token);
}

void NetMan::onRealtimeChangeInstallation(QJsonObject _packet)
{
    if (!database)
        return;
    const QString topic = _packet.value(QStringLiteral("topic")).toString();
    const QString last = topic.split(QLatin1Char('/')).last();
    const bool all = last == QLatin1String("installation") || topic.trimmed().isEmpty();
    const auto *installation = database->getRealtime()->getData()->getInstallation();
    const auto matches = [&](const char *field) { return all || last == QLatin1String(field); };
    const auto token = [installation] {
        return installation->getCloud() ? installation->getCloud()->getCloudApiToken() : QString();
    };
    if (matches("master"))
        emit processRtUsersChanged(usersJson());
    if (matches("installation_id"))
        emit processRtInstallationIdChanged(installation->getInstallationid());
    if (matches("description"))
        emit processRtInstallationDescriptionChanged(installation->getDescription());
    if (matches("cloud_enabled"))
        emit processRtInstallationCloudEnabledChanged(installation->getCloud_enabled());
    if (matches("cloud"))
        emit processRtInstallationCloudTokenChanged(token());
    if (matches("cloud_api_token"))
        emit processRtInstallationCloudTokenChanged(token());
    if (matches("mqtt_devices"))
        emit processRtUsersChanged(usersJson());

    if ((connect_status == 9 || connect_status == 10) && !installation->getCloud_enabled()) {
        if (!server_online)
            setConnectStatus(1);
        else
            setConnectStatus(local_mode ? 6 : 8);
    }
}

void NetMan::onRealtimeChangeInstallationMqttDevice(QJsonObject _packet, QString _key)
{
    Q_UNUSED(_packet)
    if (!database)
        return;
    const auto *user = database->getRealtime()->getData()->getInstallation()->list(_key);
    emit processRtUserChanged(_key, user ? ::database::utility::serializer().serializeObject(user) : QJsonObject());
}

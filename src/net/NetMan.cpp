/*
 * Takes the program through start and stop: initialize sets up the database and, in client mode,
 * the broker client and its connection; uninitialize saves what is unsaved, turns the events off
 * and frees the database or keeps it for the next start. Status changes go out as signals. Two
 * timers stay on the creating thread and are reached through signals, with flags that tell whether
 * they are armed. A one-second tick keeps the date and time current.
 */
#include "NetMan.h"

#include "NetManInternal.h"
#include "Info.h"
#include "brokersettings.h"
#include "classlogs.h"
#include "database_t.h"
#include "protoclient_t.h"

#include <QCoreApplication>
#include <QProcess>

using namespace netman;

namespace {

constexpr int SaveCeilingMs = 3600000;
constexpr int SaveQuietMs = 2000;
constexpr int LoadGuiMs = 10000;
constexpr int DisconnectionMs = 15000;
constexpr int DateTimeTickMs = 1000;

// The platform the program was built for.
QString buildPlatform()
{
#if defined(Q_OS_ANDROID)
    // With this value isKnownDevice queries the device's properties; the other two leave its
    // command empty, so no process is started.
    return QStringLiteral("android_app");
#elif defined(Q_OS_WIN)
    return QStringLiteral("win64");
#else
    return QStringLiteral("linux");
#endif
}

} // namespace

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
    // With a single thread the jobs given to this pool run one at a time.
    loaded_writer.setMaxThreadCount(1);

    // The timers made with this object as parent move with it to another thread, so it can start
    // and stop them directly.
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
    // A QTimer may only be started and stopped from its own thread. The queued signal carries the
    // request there, whichever thread this object runs on.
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
    // Makes releaseDatabase delete the database at once instead of leaving the deletion to an
    // event loop that may no longer run.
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
    // All three bits must be set; a known device whose server is available but not enabled does
    // not count.
    const int all = IS_KNOWN_DEVICE_PRODUCT | IS_KNOWN_DEVICE_SERVER_AVAILABLE
        | IS_KNOWN_DEVICE_SERVER_ENABLED;
    return (isKnownDevice() & all) == all;
}

int NetMan::isKnownDevice()
{
    // The answer is worked out once and kept, so later calls start no process. A change of the
    // device's mode is not noticed until the program runs again.
    if (known_device_computed)
        return known_device;
    QString command;
    if (platform == QLatin1String("android_app") || platform == QLatin1String("android_app_arm64")
        || platform == QLatin1String("android_embedded"))
        command = QStringLiteral("getprop ro.product.manufacturer");
    LOG_ASYNCH(LogInfo, QStringLiteral("Check if is known device: ") + platform);
    int result = IS_KNOWN_DEVICE_UNKNOWN;
    // A query that fails or times out without output gives an empty string, and the device is then
    // compared by that.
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

// Runs a command without a shell, so pipes and variables in the line are not interpreted, and
// returns its standard output as trimmed text. The exit code is not looked at. The caller is
// blocked meanwhile, for up to about three seconds if the command hangs.
QString NetMan::execCommand(const QString &commandLine)
{
    QStringList parts = QProcess::splitCommand(commandLine);
    if (parts.isEmpty())
        return QString();
    QProcess process;
    process.start(parts.takeFirst(), parts, QIODevice::ReadWrite);
    process.waitForFinished(2000);
    QByteArray output = process.readAllStandardOutput();
    // Still running after two seconds: the process is killed and waited for, so that it has ended
    // before its QProcess is destroyed. The output read so far is still returned.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(1000);
    }
    // Text ends at the first zero byte, as a C string would.
    const int zero = output.indexOf('\0');
    if (zero >= 0)
        output.truncate(zero);
    return QString::fromUtf8(output).trimmed();
}

void NetMan::setStatus(int value)
{
    // Stored before the signal, so that a directly connected slot reading the status sees the new
    // value.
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
    // For a root of "/data" and an index of "3" this gives "/data/3/"; the closing slash lets file
    // names be appended directly.
    config_path = QStringLiteral("%1/%2/").arg(configRootPath, index);
    host_address = _host_address;
    local_mode = _local_mode;
    // An empty address stands for the default one from Info, which is what reinitialize passes.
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
        // Without a server the local clock is right from the start, so it is reported at once
        // instead of at the next change of minute.
        system_date_time = QDateTime::currentDateTime();
        emit processRtSystemDateTime(system_date_time);
    }

    // A database kept by uninitialize(false) is used again. The service chosen above matters only
    // when a new one is created here.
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
        // Each level of the settings may be missing; the broker fields then keep their earlier
        // values.
        if (settings && settings->getMqtt() && settings->getMqtt()->getGlobal()
            && settings->getMqtt()->getConnect()) {
            broker_port = settings->getMqtt()->getGlobal()->getPort();
            broker_host = settings->getMqtt()->getGlobal()->getHost();
            broker_username = settings->getMqtt()->getConnect()->getUsername();
        }
    }

    if (protoclient) {
        const comunication::config::brokersettings *settings = protoclient->getSettings();
        // Missing settings give a null string, which compares equal to the empty one below, so
        // they are reported like an empty id. Neither message stops the start.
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

    // Without a usable database no connection is opened, and the load timer is disarmed so that
    // its time-out cannot replace this status.
    if (!initDatabase()) {
        disarmLoadGuiTimer();
        setStatus(NET_MAN_STATUS_ABORT_INIT_INCOMPATIBLE_DB);
    } else {
        if (mode == NET_MAN_MODE_CLIENT) {
            initComunication();
            initConnection(true);
        }
        // Drops a changed flag raised during the start, so that loading does not count as an edit
        // to be saved. Later edits set against the saved hash are still found by uninitialize.
        persistent_changed = false;
        setStatus(NET_MAN_STATUS_INITIALIZED);
        writeLoadedPersistent();
    }
    timer_date_time->start();
}

void NetMan::shutdown()
{
    // While this is set the database is deleted before the call returns. It is reset afterwards,
    // so that a later uninitialize hands the deletion to the GUI thread again.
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
    // Deletes directly when there is no application object to take the job, or when this already
    // is its thread.
    if (!old || release_in_place || !app || app->thread() == QThread::currentThread()) {
        delete old;
        return;
    }
    // An object can only be pushed to another thread from the one it lives on, so this must run on
    // the database's own thread.
    old->moveToThread(app->thread());
    QMetaObject::invokeMethod(app, [old] { delete old; }, Qt::QueuedConnection);
}

// Ends the current session. With reset_first_load_gui false the database and its saved hash are
// kept for the next initialize; with true both are dropped. The order matters: timers stop first,
// unsaved changes are requested to be saved while the database still exists, and only then is it
// released.
void NetMan::uninitialize(bool reset_first_load_gui)
{
    timer_date_time->stop();
    first_load_gui_done = !reset_first_load_gui;
    paused = false;

    // Both fields are set before either signal goes out, so a directly connected slot sees them
    // agree.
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
        // Flushed before the database may be released below.
        realtime_writer.flush();
        if (!first_load_gui_done) {
            releaseDatabase();
            // Cleared with the database it describes; otherwise the next one would be compared
            // with a stale hash and could seem unsaved.
            saved_persistent_hash.clear();
        }
        if (mode == NET_MAN_MODE_CLIENT && protoclient)
            releaseClient();
    }
    // Covers a client left when there is no database, which the block above skips or has just
    // released.
    if (protoclient && !database)
        releaseClient();

    setStatus(NET_MAN_STATUS_UNINITIALIZED);
    // An invalid time tells listeners that no time is known any more.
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
    // An invalid time has minute -1, so the first valid one counts as a change and is reported.
    // After that a signal goes out only when the minute differs: 10:00:58 to 10:00:59 is silent,
    // 10:00:59 to 10:01:00 is not.
    const int minute = system_date_time.time().minute();
    QString text;
    if (isConnectedStatus()) {
        // While connected the time is counted on from its last value, so the local clock, which
        // may differ, does not replace it.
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
    // A device that runs the server itself reloads from the database and keeps its connection
    // state; elsewhere the time-out ends the attempt.
    if (isAppOnServerDevice()) {
        if (database)
            emit reloadDb();
        return;
    }
    disarmDisconnectionTimer();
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
    // Cleared before the stop is even delivered: a time-out already queued from the timer's thread
    // then finds the flag false and is ignored by onTimerLoadGui.
    load_gui_armed = false;
    emit timer_start_load_gui_stop();
}

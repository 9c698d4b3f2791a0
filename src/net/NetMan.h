#pragma once

#include "FileFailure.h"
#include "FileTelling.h"
#include "RealtimeWriter.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <atomic>

namespace database {
class database_t;
}

namespace comunication {
class protoclient_t;
}

// The link to one panel: the panel database instance, the per-panel files,
// the MQTT protocol client on a thread of its own, the connection statuses
// and the timers. Created on first use on the GUI thread, then moved to the
// network thread and driven there through queued connections only; the
// database's requests pass through it straight to the client's thread.
//
// Its sources, by concern: NetMan.cpp (lifecycle, modes and timers),
// NetManConnection (the broker link), NetManFiles (the database files and
// their saving; RealtimeWriter writes the realtime part), NetManRequests
// (requests to the panel), NetManStatus (the panel's status packets and
// change notices) and NetManInstallation (installation, cloud and users).
class NetMan : public QObject
{
    Q_OBJECT

public:
    enum NetManStatus {
        NET_MAN_STATUS_UNINITIALIZED = -1,
        NET_MAN_STATUS_INITIALIZING = 0,
        NET_MAN_STATUS_UNINITIALIZING = 1,
        NET_MAN_STATUS_INITIALIZED = 2,
        NET_MAN_STATUS_ABORT_INIT_INCOMPATIBLE_DB = 3,
        NET_MAN_STATUS_CONNECTION_TIMEOUT = 4,
        NET_MAN_BACK_TO_DEVICE_SELECT = 5
    };
    Q_ENUM(NetManStatus)

    enum AppGuiStatus {
        APP_GUI_STATUS_UNINITIALIZED = -1,
        APP_GUI_STATUS_INITIALIZING = 0,
        APP_GUI_STATUS_INITIALIZED = 1,
        APP_GUI_STATUS_WAIT_FOR_NETMAN = 2,
        APP_GUI_STATUS_WAIT_FOR_DATA = 3,
        APP_GUI_STATUS_LOADING = 4,
        APP_GUI_STATUS_READY = 5
    };
    Q_ENUM(AppGuiStatus)

    enum NetManMode {
        NET_MAN_MODE_CLIENT = 0,
        NET_MAN_MODE_OFFLINE = 1
    };
    Q_ENUM(NetManMode)

    enum NetManMessageLevel {
        MSG_LEVEL_NEUTRAL = 0,
        MSG_LEVEL_INFO = 1,
        MSG_LEVEL_WARNING = 2,
        MSG_LEVEL_ALARM = 3,
        MSG_LEVEL_ERROR = 4,
        MSG_LEVEL_SAFETY_HINT = 5
    };
    Q_ENUM(NetManMessageLevel)

    enum BrokerErrorEnum {
        BROKER_ERROR_UNKNOWN = -1,
        BROKER_ERROR_UNACCEPTABLE_PROTOCOL = 1,
        BROKER_ERROR_IDENTIFIER_REJECTED = 2,
        BROKER_ERROR_BROKER_UNAVAILABLE = 3,
        BROKER_ERROR_BAD_USERNAME_OR_PASSWORD = 4,
        BROKER_ERROR_NOT_AUTHORIZED = 5,
        BROKER_ERROR_LOST_CONNECTION = 7,
        BROKER_ERROR_INTERNAL_ERROR = 14
    };
    Q_ENUM(BrokerErrorEnum)

    enum PresenceSimulationErrorEnum {
        PRESENCE_SIMULATIN_ERR_UNKNOWN = -1000,
        PRESENCE_SIMULATIN_ERR_OBJECT_NOT_EXISTS = -1001,
        PRESENCE_SIMULATIN_ERR_OBJECT_ERROR = -1002,
        PRESENCE_SIMULATIN_ERR_UPDATE_DB = -1003
    };
    Q_ENUM(PresenceSimulationErrorEnum)

    // What the interface is told of a database file (databaseFileProblem).
    enum DatabaseFileProblem {
        // Neither read nor copied aside: left as it is, nothing saved to it
        // while this load lasts.
        DB_FILE_LEFT_UNREAD = 0,
        // A save of it failed (the first since the last that succeeded).
        DB_FILE_NOT_SAVED = 1,
        // A save replaced it, but its folder could not be written to disk:
        // a power cut may still bring the file as it was back.
        DB_FILE_SAVED_NOT_SYNCED = 2,
        // Damaged: the defaults stand in, and the file is left as it is
        // until a save replaces it, which keeps it first under the name
        // given.
        DB_FILE_DAMAGED_LEFT = 3,
        // Damaged and not to be replaced (the cause tells why): left as it
        // is, the defaults stand in and nothing is saved to it.
        DB_FILE_DAMAGED_NOT_SAVED = 4,
        // Read in part: what could be read is used, and the file as it was
        // is kept under the name given.
        DB_FILE_DAMAGED_KEPT = 5,
        // A file the user chose to write (an export, a shared package)
        // could not be written.
        DB_FILE_EXPORT_NOT_SAVED = 6,
        // Damaged, and no copy of it could be kept (the cause tells why):
        // left as it is, nothing saved to it.
        DB_FILE_DAMAGED_NOT_KEPT = 7,
        // A file the user chose to import could not be read (the cause
        // tells why): nothing was imported.
        DB_FILE_IMPORT_NOT_READ = 8
    };
    Q_ENUM(DatabaseFileProblem)

    enum IsKnownDeviceEnum {
        IS_KNOWN_DEVICE_UNKNOWN = 0,
        IS_KNOWN_DEVICE_PRODUCT = 1,
        IS_KNOWN_DEVICE_SERVER_AVAILABLE = 2,
        IS_KNOWN_DEVICE_SERVER_ENABLED = 4
    };
    Q_ENUM(IsKnownDeviceEnum)

    static NetMan *getInstance();
    ~NetMan() override;

    // Plain reads, from any thread.
    bool isServerOnline() const;
    bool isPersistentSavePending() const;
    bool isOfflineProgAvail() const;
    int isKnownDevice();
    bool isAppOnServerDevice();
    // Whether the tool shows the built-in demo project (the flag given to
    // initialize).
    bool isDemo() const { return demo; }
    // (cloud enabled, cloud API token); (false, "") without a database.
    QPair<bool, QString> getInstallationCloud() const;
    // Whole hours from UTC of the zone of a local time at that moment,
    // daylight saving included, the fraction dropped (+5:30 gives 5).
    static int timezoneHours(const QDateTime &now);
    // Runs a command line (no shell), waits at most 2000 ms and returns its
    // standard output up to the first zero byte, trimmed. No object state:
    // callable from any thread.
    static QString execCommand(const QString &commandLine);
    // Whether NetMan writes files of this name in a panel's folder: the
    // database parts, the broker settings, migration backups and the kept
    // copies of unreadable parts (and of the favourites beside them).
    static bool writesFileNamed(const QString &name);
    // Whether the project loaded from this panel folder is left as it is
    // (it could not be read): nothing in the folder may be written while
    // it is open. From any thread.
    bool holdsProjectIn(const QString &folder) const;

    // The panel database; null until the first initialize.
    ::database::database_t *database = nullptr;
    // The only lock of the link (see DbMan::createDatabase).
    QMutex mutex;

signals:
    void netManSystemMsg(int level, int error_code, QString error_description);
    // A database file that is left alone or could not be saved: the cause
    // (::utility::files::FileFailure::Cause) and the system's words for it;
    // from any thread.
    void databaseFileProblem(int problem, QString path, int cause, QString reason);
    void reload_realtime_notification();
    void reloadDb();
    void initialized();
    void uninitialized();
    void netmanStatusChanged(int status);
    void connectStatusChanged(int status);
    void processStorageChanged(QString prefix, QJsonObject payload);
    void processSystemNotification(QJsonObject notification);
    void processRtUsersChanged(QJsonObject users);
    void processRtUserChanged(QString key, QJsonObject user);
    void processRtInstallationIdChanged(QString id);
    void processRtInstallationDescriptionChanged(QString description);
    void processRtInstallationMasterChanged(QString master);
    void processRtInstallationChanged(QJsonObject installation);
    void processRtInstallationCloudEnabledChanged(bool enabled);
    void processRtInstallationCloudTokenChanged(QString token);
    void processVersionCore(QString version);
    void processOfflineProgFlagChanged(bool available);
    void processOfflineProgPrompt();
    void processOfflineProgDownloadSuccess();
    void processOfflineProgDischargeSuccess();
    void processGeneralChanged();
    void processRtAstronomicalChanged(QJsonObject astronomical);
    void processPresenceSimulationChanged(QJsonObject presencesimulation);
    void processRtPresenceSimulationChanged(QJsonObject presencesimulation);
    void processPresenceSimulationDataChanged();
    void processPresenceSimulationError(int error, QString message);
    void processRtSystemDateTime(QDateTime datetime);
    void migrationStarted(QString type, QString version_from, QString version_to);
    void migrationFinished(QString type, QString version_from, QString version_to, int error);
    void onPublish(const QJsonObject &_packet);
    void eventconnect(const QString &_clientid = QString(), bool async = true);
    void eventdisconnection(bool _sendLastWill = true);
    void timer_start_load_gui_start();
    void timer_start_load_gui_stop();
    void timer_disconnection_start();
    void timer_disconnection_stop();

public slots:
    // Lifecycle.
    void initialize(int mode, bool demo, QString index, QString configRootPath,
                    bool offline_mode_prog_avail, QString host_address, bool local_mode,
                    QString cloud_url);
    void uninitialize(bool reset_first_load_gui = true);
    // Uninitialises for good, called while the caller waits (a blocking
    // connection): the database is released at once.
    void shutdown();
    void reinitialize(bool reset_first_load_gui = true);

    // Panel connection.
    void onPauseConnection();
    void onResumeConnection();
    void onBrokerConnection(int rc, int flags);
    void onBrokerDisconnection(int rc);
    void onBridgeConnectionCloudEvent(QString _topic, QString bridge, QString payload,
                                      bool connected);
    void onRealtimeChangeSystemConnections(QJsonObject _packet);

    // Files.
    void timeout_timerSaveMan();
    void timeout_timerSaveWaitTraffic();
    void onDatabaseSaveRequest();
    void onDatabasePersistentSaveRequest();
    void onDatabaseRealtimeSaveRequest();
    void onRealtimeUpdatedSomething(QJsonObject _packet);
    void onRealtimeChangeDatabase(QJsonObject _packet);

    // Request road.
    void onPersistentRequest(QJsonObject _packet);
    void onRealtimeRequest(QJsonObject _packet);
    void onPresenceSimulationRequest(QJsonObject _packet);
    void onCommandRequest(QJsonObject _packet);
    void onMasterIdError(QJsonObject _packet);
    void onPersistentObjectNotExist(QJsonObject _packet);
    void onRealtimeObjectNotExist(QJsonObject _packet);
    void onPresenceSimulationObjectNotExist(QJsonObject _packet);
    void onCommandObjectNotExist(QJsonObject _packet);
    void onPersistentObjectError(QJsonObject _packet, QString message);
    void onRealtimeObjectError(QJsonObject _packet, QString message);
    void onPresenceSimulationObjectError(QJsonObject _packet, QString message);
    void onCommandObjectError(QJsonObject _packet, QString message);
    void onPersistentErrorUpdateChangeDatabase(QString _topic, QString _message);
    void onRealtimeErrorUpdateChangeDatabase(QString _topic, QString _message);
    void onPresenceSimulationErrorUpdateChangeDatabase(QString _topic, QString _message);
    void onGuiRequestSetDb(QJsonObject _json);
    void onRequestSetStorage(QString _prefix, QJsonObject _json);
    void onRequestDownloadOfflineProg();
    void onRequestWaitForDischargeOfflineProgData();
    void onGuiRequestSetPresenceSimulation(QJsonObject _json);
    void onGuiRequestRtGetPresenceSimulation();
    void onGuiRequestGetPresenceSimulationData();
    void onGuiRequestPresenceSimulationDataSetAction(uint _day, uint _hour, uint _min,
                                                     QString _key_item, QString _value_item);
    void onGuiRequestPresenceSimulationDataDeleteAction(uint _day, uint _hour, uint _min,
                                                        QString _key_item);
    void onGuiRequestPresenceSimulationDataDeleteHour(uint _day, uint _hour);
    void onGuiRequestPresenceSimulationDataDeleteDay(uint _day);
    void onGuiRequestPresenceSimulationDataDelete();

    // Astronomical data.
    void onGuiRequestRtGetAstronomical();

    // Status road.
    void onStatusGuiChanged(int _status);
    void onServerPresentation(QString _sender, QString _destination, bool _status,
                              QJsonObject _payload);
    void onDatabasePersistentStatus(QJsonObject _packet);
    void onDatabaseRealtimeStatus(QJsonObject _packet);
    void onDatabaseCommandStatus(QJsonObject _packet);
    void onDatabasePresenceSimulationStatus(QJsonObject _packet);
    void onPersistentUpdatedSomething(QJsonObject _packet);
    void onPersistentChangeDatabase(QJsonObject _packet);
    void onPersistentChangeGeneral(QJsonObject _packet);
    void onPersistentChangeStorage(QJsonObject _packet);
    void onPersistentChangeInformation(QJsonObject _packet);
    void onPersistentChangeVersions(QJsonObject _packet);
    void onPersistentChangePresenceSimulation(QJsonObject _packet);
    void onRealtimeChangeAstronomical(QJsonObject _packet);
    void onRealtimeChangeStorage(QJsonObject _packet);
    void onRealtimeChangePresenceSimulation(QJsonObject _packet);
    void onRealtimeChangeSystemDateTime(QJsonObject _packet);
    void onPresencesimulationUpdatedSomething(QJsonObject _packet);
    void onPresencesimulationChangeAction(QJsonObject _packet, int day, int hour, int minute,
                                          QString _key_items);
    void onPresencesimulationChangeActions(QJsonObject _packet, int day, int hour, int minute);
    void onPresencesimulationChangeMinute(QJsonObject _packet, int day, int hour, int minute);
    void onPresencesimulationChangeMinutes(QJsonObject _packet, int day, int hour);
    void onPresencesimulationChangeHour(QJsonObject _packet, int day, int hour);
    void onPresencesimulationChangeHours(QJsonObject _packet, int day);
    void onPresencesimulationChangeDay(QJsonObject _packet, int day);
    void onPresencesimulationChangeDays(QJsonObject _packet);
    void onPresencesimulationChangeWeek(QJsonObject _packet);
    void onPresencesimulationChangeDB(QJsonObject _packet);

    // Installation, cloud and users.
    void onRequestGetRtUsers();
    void onRequestSetUserEnabled(QString _key, bool _enabled);
    void onRequestSetUserDescription(QString _key, QString _description);
    void onRequestDeleteUser(QString _key);
    void onRequestSetInstallationDescription(QString _description);
    void onRequestGetInstallationId();
    void onRequestGetInstallationDescription();
    void onRequestSetEnableCloud(bool _enable);
    void onRequestSetCloudApiToken(QString _token);
    void onRealtimeChangeInstallation(QJsonObject _packet);
    void onRealtimeChangeInstallationMqttDevice(QJsonObject _packet, QString _key);

private:
    void releaseDatabase();
    explicit NetMan(QObject *parent = nullptr);

    // Lifecycle and timers.
    void onTimerDateTime();
    void onTimerLoadGui();
    void onTimerDisconnection();
    void armLoadGuiTimer();
    void disarmLoadGuiTimer();
    void setStatus(int value);

    // Panel connection.
    void initComunication();
    void init_event_comunication(bool init);
    void initConnection(bool init);
    void setConnectStatus(int value);
    bool isConnectedStatus() const;
    void armDisconnectionTimer();
    void disarmDisconnectionTimer();
    // Wires (init) or unwires the client's status signals; what comes on
    // them applies once the panel has presented itself online.
    void connectStatusRoad(bool init);
    void releaseClient();
    void continueResume(bool clientConnected);

    // Files.
    void initConfigurationFiles();
    bool initDatabase();
    bool savePersistent();
    bool writePersistent(const QJsonObject &data);
    // Saves the persistent part now, or (afterStatus) takes its data now and
    // leaves the file to writeLoadedPersistent.
    void requestPersistentSave(bool afterStatus);
    // Writes the data taken at the end of a load (loaded_writer).
    void writeLoadedPersistent();
    // Waits for that write and takes over its hash.
    void collectLoadedWrite();
    // The save at the end of a load: the realtime part, and the persistent
    // part only when its save right after the load did not succeed.
    void saveAllAfterLoad();
    // Both parts, or the realtime part only.
    void saveAll(bool withPersistent);
    void saveRealtime();
    // Copies a database file that could not be read completely aside
    // ("<name>_unreadable.json", owner-only) before the start-up save. When
    // no copy can be kept the file is held: never written in this load.
    void keepUnreadableFile(const QString &path, const QString &what, const QString &reason);
    // Keeps the favourites beside the copy of a project that could not be
    // read completely, under the name the copy has ("…_unreadable.json"
    // and the copy's stamp).
    void keepFavoritesBeside(const QString &stamp);
    // Leaves a file alone for the rest of this load.
    void holdFile(const QString &path, const QString &reason);
    // Whether a save of the file may go ahead: not for a held file.
    bool mayWrite(const QString &path) const;
    // The end of a save, from any thread (an empty failure: saved and on
    // disk), told to the interface as FileTelling decides.
    void noteSave(const QString &path, const ::utility::files::FileFailure &failure);
    // A problem met on reading a file, told once a run.
    void tellOnRead(int problem, const QString &path, int cause, const QString &detail);

    // Request road.
    void init_events(bool init);
    void init_event_save(bool init);
    void init_event_persistent(bool init);
    void init_event_realtime(bool init);
    void init_event_command(bool init);
    void init_event_presencesimulation(bool init);

    // Status road.
    bool checkVersionsDB(QJsonObject packet);
    static QString withoutSenderAndDestination(const QJsonObject &packet);

    // Installation.
    QJsonObject usersJson() const;

    comunication::protoclient_t *protoclient = nullptr;
    QThread protoclient_thread;

    int mode = -1;
    bool demo = false;
    QString index;
    QString configRootPath;
    QString config_path;
    QString persistent_file_path;
    QString realtime_file_path;
    // The files this load leaves alone, with the reason (holdFile); written
    // on the network thread, read by holdsProjectIn from any.
    mutable QMutex held_mutex;
    QHash<QString, QString> held_files;
    // The folder of the held persistent file, empty when it is not held.
    QString held_project_folder;
    // What the user was told of the project's files, kept over the loads
    // of a run.
    FileTelling telling;
    QString comunication_file_path;
    QString host_address;
    bool local_mode = false;
    QString cloud_url;
    std::atomic<bool> offline_mode_prog_avail{false};
    bool offline_prog_flag_sent = false;
    int status = NET_MAN_STATUS_UNINITIALIZED;
    int gui_status = APP_GUI_STATUS_UNINITIALIZED;
    int connect_status = -1;
    std::atomic<bool> server_online{false};
    // The panel's statuses apply: it presented itself online and has not
    // gone offline since (this thread only).
    bool status_road_open = false;
    QList<QMetaObject::Connection> status_road;
    std::atomic<bool> persistent_changed{false};
    bool paused = false;
    bool first_load_gui_done = false;
    // Set while the caller waits for the uninitialisation.
    bool release_in_place = false;
    // The panel's whole database has arrived since the last initialize.
    bool panel_data_received = false;
    bool offline_prog_download_pending = false;
    bool offline_prog_discharge_pending = false;
    QString bridge_key;
    QDateTime system_date_time;
    QString platform;
    std::atomic<int> known_device{IS_KNOWN_DEVICE_UNKNOWN};
    std::atomic<bool> known_device_computed{false};
    QString system_config_folder;

    QTimer *timer_date_time = nullptr;
    QTimer *timerSaveMan = nullptr;
    QTimer *timerSaveWaitTraffic = nullptr;
    QTimer timer_start_load_gui;
    QTimer timer_disconnection;

    // Connection facts of the client, read before it moves to its thread.
    QString broker_host;
    int broker_port = 0;
    QString broker_username;
    // The timer has been started and not stopped since.
    bool disconnection_armed = false;
    bool load_gui_armed = false;
    // Hash of the persistent data as last read from or written to its file.
    QString saved_persistent_hash;
    // The persistent data of a load, written once the status is out.
    QJsonObject loadedPersistent;
    bool loadedPersistentPending = false;
    bool loaded_write_running = false;
    QString loaded_write_hash;
    // Declared after what its task touches, so that it is destroyed (and
    // waits for the task) first.
    QThreadPool loaded_writer;
    // Realtime saves, one at a time beside the network thread.
    RealtimeWriter realtime_writer;
};

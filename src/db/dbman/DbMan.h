#pragma once

#include "CloudStore.h"
#include "ConnectivityModel.h"
#include "ConvTerminal.h"
#include "DeviceStore.h"
#include "DriverStore.h"
#include "ElementStore.h"
#include "EtsInfo.h"
#include "FileFailure.h"
#include "FileTelling.h"
#include "Favorites.h"
#include "GuiFuncStore.h"
#include "ItemStore.h"
#include "NotifyStore.h"
#include "PresSimModel.h"
#include "JsonSerializer.h"
#include "RulesStore.h"
#include "ScenaryStore.h"
#include "SchedulerStore.h"
#include "ThermoStore.h"
#include "UserStore.h"
#include "UserPref.h"
#include "UsersModel.h"
#include "VersionStore.h"

#include "persistent/dbs/ps_general_t.h"
#include "persistent/dbs/ps_versions_t.h"
#include "persistent/objects/ps_object_element_t.h"
#include "realtime/dbs/rt_astronomical_t.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <future>

class EtsImportRule;
class EtsImportRuleModel;
class QTimer;
namespace database {
namespace persistent {
class ps_data_t;
}
} // namespace database
class Theme;

// The database manager: one process-wide object on the GUI thread. It owns
// the stores and models, holds the tool's configuration objects read from the
// local files, registers the interface types, and is the GUI side of the
// link to NetMan (queued, unique connections; NetMan owns the panel
// database on the network thread).
//
// Objects it holds for the panel (cloud store, general settings,
// astronomical record) are replaced, never edited in place. Configuration
// objects that it made itself are its children and are released when a read
// replaces them; one written into a property from outside stays with its
// owner.
//
// A configuration file that is present but cannot be read is left on disk
// as it is: the defaults stand in for it, and it is not overwritten until
// the object differs from those defaults; then the file is first kept
// beside the new one with the suffix ".malformed".
//
// Its sources, by concern: DbMan.cpp (instance, properties), DbManTypes
// (interface types), DbManStores (binding the stores to the panel
// database), DbManChecks (the rules a new database is held to),
// DbManStatusBar (status-bar functions), DbManHandlers (the NetMan link and
// the panel's answers), DbManInstallation (installation and its users),
// DbManPresenceSimulation, DbManConfig (local configuration files),
// DbManFiles (file utilities, files handed in from outside), DbManServices
// (small services for the interface), DbManExport, DbManRestore and
// DbManConverter (terminal projects).
class DbMan : public QObject
{
    Q_OBJECT

    Q_PROPERTY(ElementStore *element_store READ getElement_store WRITE setElement_store NOTIFY element_storeChanged)
    Q_PROPERTY(ItemStore *item_store READ getItem_store WRITE setItem_store NOTIFY item_storeChanged)
    Q_PROPERTY(DriverStore *driver_store READ getDriver_store WRITE setDriver_store NOTIFY driver_storeChanged)
    Q_PROPERTY(RulesStore *rules_store READ getRules_store WRITE setRules_store NOTIFY rules_storeChanged)
    Q_PROPERTY(UserStore *user_store READ getUser_store WRITE setUser_store NOTIFY user_storeChanged)
    Q_PROPERTY(NotifyStore *notify_store READ getNotify_store NOTIFY notify_storeChanged)
    Q_PROPERTY(ScenaryStore *scenary_store READ getScenary_store NOTIFY scenary_storeChanged)
    Q_PROPERTY(SchedulerStore *scheduler_store READ getScheduler_store NOTIFY scheduler_storeChanged)
    Q_PROPERTY(ThermoStore *thermo_store READ getThermo_store NOTIFY thermo_storeChanged)
    Q_PROPERTY(CloudStore *cloud_store READ getCloud_store WRITE setCloud_store NOTIFY cloud_storeChanged)
    Q_PROPERTY(database::persistent::dbs::ps_general_t *general READ getGeneral WRITE setGeneral NOTIFY generalChanged)
    Q_PROPERTY(GuiFuncStore *guifunc_store READ getGuifunc_store WRITE setGuifunc_store NOTIFY guifunc_storeChanged)
    Q_PROPERTY(database::persistent::dbs::ps_versions_t *database_versions READ getDatabase_versions WRITE setDatabase_versions)
    Q_PROPERTY(Favorites *favorites READ getFavorites WRITE setFavorites NOTIFY favoritesChanged)
    Q_PROPERTY(UserPref *user_pref READ getUser_pref WRITE setUser_pref NOTIFY user_prefChanged)
    Q_PROPERTY(DeviceStore *device_store READ getDevice_store WRITE setDevice_store NOTIFY device_storeChanged)
    Q_PROPERTY(VersionStore *version_store READ getVersion_store WRITE setVersion_store)
    Q_PROPERTY(EtsInfo *ets_info READ getEts_info WRITE setEts_info)
    Q_PROPERTY(UsersModel *modelusers READ getModelusers NOTIFY modelusersChanged)
    Q_PROPERTY(ConnectivityModel *connectivity READ getConnectivity NOTIFY connectivityChanged)
    Q_PROPERTY(PresSimModel *presence_simulation READ getPresence_simulation WRITE setPresence_simulation NOTIFY presence_simulationChanged)
    Q_PROPERTY(bool enableTemperatureOutdoor READ getEnableTemperatureOutdoor WRITE setEnableTemperatureOutdoor NOTIFY enableTemperatureOutdoorChanged)
    Q_PROPERTY(bool enableTemperatureIndoor READ getEnableTemperatureIndoor WRITE setEnableTemperatureIndoor NOTIFY enableTemperatureIndoorChanged)
    Q_PROPERTY(QString installationmaster READ getInstallationmaster WRITE setInstallationmaster NOTIFY installationmasterChanged)
    Q_PROPERTY(QString installationdescription READ getInstallationdescription WRITE setInstallationdescription NOTIFY installationdescriptionChanged)
    Q_PROPERTY(QString installationid READ getInstallationid WRITE setInstallationid NOTIFY installationidChanged)
    Q_PROPERTY(QVariantMap etsimportconf READ getEtsimportconf WRITE setEtsimportconf NOTIFY etsimportconfChanged)
    Q_PROPERTY(EtsImportRuleModel *etsirmodel READ getEtsirmodel CONSTANT)
    Q_PROPERTY(database::realtime::dbs::rt_astronomical_t *rt_astro READ getRt_astro WRITE setRt_astro NOTIFY rt_astroChanged)
    Q_PROPERTY(ConvTerminal *cterminal READ getCterminal WRITE setCterminal NOTIFY cterminalChanged)

public:
    enum ConfigFileName {
        CONFIGFILE_NAME_USERPREF = 0,
        CONFIGFILE_NAME_FAVORITES = 1,
        CONFIGFILE_NAME_DEVICES = 2,
        CONFIGFILE_NAME_BAOS_VERSION = 3,
        CONFIGFILE_NAME_BAOS_ETSINFO = 4,
        CONFIGFILE_NAME_ETSIMPORT = 5
    };
    Q_ENUM(ConfigFileName)

    enum FavoriteMode {
        FAVORITES_MODE_CLIENTASYNCH = 0,
        FAVORITES_MODE_MASTERSYNCH = 1
    };
    Q_ENUM(FavoriteMode)

    enum DatabaseCtrlMode {
        DATABASE_CTRL_MODE_EXTERNAL = 0,
        DATABASE_CTRL_MODE_STANDALONE = 1
    };
    Q_ENUM(DatabaseCtrlMode)

    enum DatabaseManError {
        DBMAN_ERROR_UNKNOWN = 1000,
        DBMAN_ERROR_INCOMPATIBLE_DATABASE = 1001,
        DBMAN_ERROR_INVALID_DATABASE_VERSION = 1002,
        DBMAN_ERROR_BAOS_INDEX_ERROR = 1003,
        DBMAN_ERROR_INVALID_VERSION_INFO = 1004,
        DBMAN_ERROR_WRITE_FILE_FAILED = 1005,
        DBMAN_ERROR_EXTERNAL_FILE_IMPORT_WITHOUT_DEVICE = 1006,
        DBMAN_ERROR_EXTERNAL_FILE_IMPORT_NO_AUTH = 1007,
        DBMAN_ERROR_IMPORT_INCOMPATIBLE_DATABASE_MAJ_VERSION = 1008,
        DBMAN_ERROR_IMPORT_INCOMPATIBLE_DATABASE_MIN_VERSION = 1009,
        DBMAN_ERROR_BAOS_INDEX_OUT_OF_RANGE = 1010,
        DBMAN_ERROR_DB_FILE_SIGNING_ID_OUT_OF_RANGE = 1011,
        DBMAN_ERROR_DB_FILE_SIGNING_ID_INVALID = 1012
    };
    Q_ENUM(DatabaseManError)

    enum DatabaseBackupRestoreMsg {
        DBMAN_BACKUP_STATUS_STARTED = 0,
        DBMAN_BACKUP_STATUS_CREATE_DB_FAILED = 1,
        DBMAN_BACKUP_STATUS_WRITE_FILE = 2,
        DBMAN_BACKUP_STATUS_DONE = 3,
        DBMAN_BACKUP_STATUS_AWAIT_CONSISTENCY_STARTED = 4,
        DBMAN_BACKUP_STATUS_AWAIT_CONSISTENCY_DONE = 5,
        DBMAN_IMPORT_STATUS_STARTED = 6,
        DBMAN_IMPORT_STATUS_READ_FILE = 7,
        DBMAN_IMPORT_STATUS_CREATING_DB = 8,
        DBMAN_IMPORT_STATUS_BAOS_COMPATIBILITY_CHECK_FAILED = 9,
        DBMAN_IMPORT_STATUS_BAOS_CORRUPT_VERSIONING = 10,
        DBMAN_IMPORT_STATUS_CORRUPT_IMPORT_FILE = 11,
        DBMAN_IMPORT_STATUS_BAOS_CORRUPT_SCHEDULER_SECTOR = 12,
        DBMAN_IMPORT_STATUS_BAOS_CORRUPT_SCENARY_SECTOR = 13,
        DBMAN_IMPORT_STATUS_BAOS_CORRUPT_ETSINFO_SECTOR = 14,
        DBMAN_EXPORT_STATUS_DATABASE_SIZE_WARNING = 15,
        DBMAN_EXPORT_STATUS_SCENARY_SIZE_WARNING = 16,
        DBMAN_EXPORT_STATUS_SCHEDULERS_SIZE_WARNING = 17,
        DBMAN_IMPORT_STATUS_DATABASE_COMPATIBILITY_CHECK_FAILED = 18,
        DBMAN_IMPORT_STATUS_INCOMPATIBLE_SIGNING_ID = 19,
        DBMAN_IMPORT_STATUS_AWAIT_CONSISTENCY_STARTED = 20,
        DBMAN_IMPORT_STATUS_AWAIT_CONSISTENCY_DONE = 21,
        DBMAN_IMPORT_STATUS_DONE = 22,
        DBMAN_RESTORE_STATUS_STARTED = 23,
        DBMAN_RESTORE_STATUS_DONE = 24,
        // The file to import could not be read: told by fileProblem
        // (NetMan::DB_FILE_IMPORT_NOT_READ and the cause).
        DBMAN_IMPORT_STATUS_FILE_NOT_READ = 25
    };
    Q_ENUM(DatabaseBackupRestoreMsg)

    // Created on first use, without a parent; GUI thread only, no lock.
    static DbMan *getInstance();
    // The instance when one exists, else null (never creates one).
    static DbMan *existingInstance();
    ~DbMan() override;

    // Registers every interface type, interface name, meta type and
    // serializer converter of the program, once per process.
    static void registerQmlTypes();

    // Property accessors; a write assigns and signals only on a change.
    ElementStore *getElement_store() const { return element_store; }
    void setElement_store(ElementStore *value);
    ItemStore *getItem_store() const { return item_store; }
    void setItem_store(ItemStore *value);
    DriverStore *getDriver_store() const { return driver_store; }
    void setDriver_store(DriverStore *value);
    GuiFuncStore *getGuifunc_store() const { return guifunc_store; }
    void setGuifunc_store(GuiFuncStore *value);
    UsersModel *getModelusers() const { return modelusers; }
    ConnectivityModel *getConnectivity() const { return connectivity; }
    PresSimModel *getPresence_simulation() const { return presence_simulation; }
    void setPresence_simulation(PresSimModel *value);
    RulesStore *getRules_store() const { return rules_store; }
    void setRules_store(RulesStore *value);
    UserStore *getUser_store() const { return user_store; }
    void setUser_store(UserStore *value);
    NotifyStore *getNotify_store() const { return notify_store; }
    ScenaryStore *getScenary_store() const { return scenary_store; }
    SchedulerStore *getScheduler_store() const { return scheduler_store; }
    ThermoStore *getThermo_store() const { return thermo_store; }
    CloudStore *getCloud_store() const { return cloud_store; }
    void setCloud_store(CloudStore *value);
    database::persistent::dbs::ps_general_t *getGeneral() const { return general; }
    void setGeneral(database::persistent::dbs::ps_general_t *value);
    database::persistent::dbs::ps_versions_t *getDatabase_versions() const { return database_versions; }
    void setDatabase_versions(database::persistent::dbs::ps_versions_t *value);
    Favorites *getFavorites() const { return favorites; }
    void setFavorites(Favorites *value);
    UserPref *getUser_pref() const { return user_pref; }
    void setUser_pref(UserPref *value);
    DeviceStore *getDevice_store() const { return device_store; }
    void setDevice_store(DeviceStore *value);
    VersionStore *getVersion_store() const { return version_store; }
    void setVersion_store(VersionStore *value);
    EtsInfo *getEts_info() const { return ets_info; }
    void setEts_info(EtsInfo *value);
    bool getEnableTemperatureOutdoor() const { return enableTemperatureOutdoor; }
    void setEnableTemperatureOutdoor(bool value);
    bool getEnableTemperatureIndoor() const { return enableTemperatureIndoor; }
    void setEnableTemperatureIndoor(bool value);
    QString getInstallationmaster() const { return installationmaster; }
    void setInstallationmaster(const QString &value);
    QString getInstallationdescription() const { return installationdescription; }
    void setInstallationdescription(const QString &value);
    QString getInstallationid() const { return installationid; }
    void setInstallationid(const QString &value);
    QVariantMap getEtsimportconf() const { return etsimportconf; }
    void setEtsimportconf(const QVariantMap &value);
    database::realtime::dbs::rt_astronomical_t *getRt_astro() const { return rt_astro; }
    void setRt_astro(database::realtime::dbs::rt_astronomical_t *value);
    ConvTerminal *getCterminal() const { return cterminal; }
    void setCterminal(ConvTerminal *value);

    // The terminal project converter of a file, replacing (and deleting) the
    // one before; published as cterminal.
    Q_INVOKABLE ConvTerminal *createTerminalConverter(QString file);
    // Schedules the converter for deletion; cterminal becomes null.
    Q_INVOKABLE void destroyTerminalConverter();

    // The ETS import rules of the current panel ("rules" of "etsimport.json").
    QList<EtsImportRule *> getEtsImportRules() const;
    EtsImportRuleModel *getEtsirmodel() const { return etsirmodel; }
    static QVariantMap getDefaultEtsImportConf();

    // Folders written by the application core at start-up. The configuration
    // folder ends with "/"; the per-panel folder is it followed by the
    // project index (digits only; any other index names no folder).
    QString dataRootPath;
    QString configRootPath;
    QString configFolderPath;
    QString databaseLibVersion;
    QString projectIndex = QStringLiteral("0");
    // The theme singleton, set by the application core once it exists.
    Theme *theme = nullptr;

    // Configuration files: {folder, file path} of an index (two empty texts
    // for an index outside the table or a folder that cannot be named).
    QStringList getConfigFolderPath(int index);
    void readConfigFile(int index);
    void writeConfigFile(int index);
    // The file's JSON object, or an empty object (logged) when it is
    // missing, unreadable, not JSON or not an object.
    QJsonObject readJsonFile(const QString &path);
    // Writes the text as UTF-8 whole or not at all; false when it was not
    // written. A failure (a file this user may not write is left as it is)
    // is told by fileProblem with its cause, as FileTelling decides; a file
    // replaced whose folder could not be synced counts as written, and is
    // told so.
    bool writeJsonFile(const QString &text, const QString &path);
    // A file handed in from outside, copied into the import and export
    // folder under a free name; the incoming path when the copy fails.
    QString copyExternalFile(const QString &file);
    // Deletes the "*.json" files of a folder but "comunication.json".
    void deleteConfigFiles(const QString &folder);
    // Removes the temporary files that saves cut short (a killed program)
    // left beside the files the program writes in the configuration folder
    // and the panels' folders; logs each. Call at start, before anything
    // is written.
    void removeSaveLeftovers();
    // 1006 without a selected device, 1007 without administrator rights.
    bool checkExternalImportAllowed();
    // True only for a non-empty hash equal to the non-empty hash of data:
    // an empty stored hash never matches anything.
    static bool matchesStringHash(const QString &data, const QString &hash);

    // The queued, unique wiring to NetMan.
    void connectNetMan();
    void disconnectNetMan();
    void reconnectNetMan();
    bool isNetManConnected() const { return netManConnected; }
    // Set while the panel database checks its consistency, and for 1000 ms
    // after it reports the end.
    bool isConsistencyInRun() const { return consistencyInRun; }

    // Rules that keep the panel's configuration in what the tool supports
    // (createDatabase runs them): the KNX and BAOS drivers, the page stack
    // with its pages "0" and "sys", the plugins page with its elements, and
    // the favourites of elements that exist.
    void checkDriverKnx();
    void checkPageStack();
    void checkPlugins();
    void purgeFavorites();
    // The enabled status-bar functions' items, with their current values.
    void updateTemperatureSources();

    // The persistent data of the panel database; in KNX BAOS mode without
    // "schedulers" and "scenary". Empty without a database.
    QJsonObject getPanelPersistentData() const;

    // Export file sections (ExportFile has the layout). The forms without
    // argument check the size limits and write "version.json".
    Q_INVOKABLE QByteArray database_compressed_array();
    Q_INVOKABLE QByteArray versions_compressed_array(bool _isBackup = true);
    Q_INVOKABLE QByteArray scheduler_compressed_array(bool _isBackup = true);
    Q_INVOKABLE QByteArray scenary_compressed_array(bool _isBackup = true);
    Q_INVOKABLE QByteArray ets_information_compressed_array(bool _isBackup = true);
    Q_INVOKABLE QByteArray object_function_list_compressed_array(bool _isBackup = true);
    // Writes an export file whole or not at all (never over a file this
    // user may not write); the statuses go out through
    // backupRestoreStatusChanged, and every export ends with
    // DBMAN_BACKUP_STATUS_DONE. Data that cannot be built is
    // DBMAN_BACKUP_STATUS_CREATE_DB_FAILED; a file that cannot be written
    // is told by fileProblem (NetMan::DB_FILE_EXPORT_NOT_SAVED and the
    // cause), one written whose folder is not on disk yet the same
    // (NetMan::DB_FILE_SAVED_NOT_SYNCED).
    Q_INVOKABLE void backup_database_to_file(QString path);
    // Reads an export file and hands its configuration to the panel
    // database; every path ends with DBMAN_IMPORT_STATUS_DONE. A file that
    // is refused changes nothing, locally or on the panel. One that cannot
    // be read (its permissions, its size, the drive) is
    // DBMAN_IMPORT_STATUS_FILE_NOT_READ, told by fileProblem with its
    // cause; a corrupt file is one read whole whose content is wrong.
    Q_INVOKABLE void restore_database_from_file(QString path);
    Q_INVOKABLE void restore_database_from_object(QJsonObject json);
    // Migrates persistent data and sends it as a load request; false (with
    // the failure status and dbError) when it cannot be migrated or read.
    Q_INVOKABLE bool request_set_database(QJsonObject _jsond_database);
    // Takes one section off the front and returns its payload inflated;
    // `_error` is set for a section that is cut short or does not inflate.
    QByteArray read_uncompress_data(QByteArray &_compressed_data, bool &_error);
    // "##FF", the product sign id, "|", the suffix; empty (and logged) for
    // a sign id or a text of unexpected length.
    QString getSigningIdentity(const QString &suffix) const;
    bool checkSigningIdentity(const QByteArray &tail, const QString &suffix) const;
    static QByteArray encodeSectionLength(int n);
    static int decodeSectionLength(const QByteArray &bytes);
    // Refusals are reported through dbError (1004, 1001; 1008, 1009).
    bool checkBaosCompatibility(VersionStore *versions);
    bool checkImportFileCompatibility(QString dbVersion, bool checkMinor);

signals:
    void user_prefChanged(UserPref *value);
    void element_storeChanged(ElementStore *value);
    void item_storeChanged(ItemStore *value);
    void driver_storeChanged(DriverStore *value);
    void guifunc_storeChanged(GuiFuncStore *value);
    void modelusersChanged(UsersModel *value);
    void connectivityChanged(ConnectivityModel *value);
    void presence_simulationChanged(PresSimModel *value);
    void rules_storeChanged(RulesStore *value);
    void user_storeChanged(UserStore *value);
    void notify_storeChanged(NotifyStore *value);
    void scenary_storeChanged(ScenaryStore *value);
    void scheduler_storeChanged(SchedulerStore *value);
    void thermo_storeChanged(ThermoStore *value);
    void cloud_storeChanged(CloudStore *value);
    void generalChanged(database::persistent::dbs::ps_general_t *value);
    void favoritesChanged(Favorites *value);
    void removeFavorite(QString key);
    void device_storeChanged(DeviceStore *value);
    void editing_modeChanged(bool value);
    void rt_astroChanged(database::realtime::dbs::rt_astronomical_t *value);
    void enableTemperatureOutdoorChanged(bool value);
    void enableTemperatureIndoorChanged(bool value);
    void dbShowLoadingScreen();
    void dbHideLoadingScreen();
    // What the loading screen says while the program waits for the panel.
    void dbLoadingScreenDescription(QString text);
    void dbRequestGetItem(QString key);
    void dbRequestSetDb(QJsonObject json);
    void dbRequestReloadGui();
    void dbRequestSetStorage(QString prefix, QJsonObject json);
    void dbUpdateGuifunctionKeyList(QStringList keys);
    void dbError(QString error_description, int error_code);
    // A configuration file left alone, damaged or not saved (the problems
    // of NetMan::DatabaseFileProblem), with the cause
    // (::utility::files::FileFailure::Cause) and the system's words, or the
    // name a damaged file is kept under.
    void fileProblem(int problem, QString path, int cause, QString detail);
    void uiDeleteElement(QString key);
    void uiUpdatePageStack();
    void uiUpdateElement(QString key);
    void uiReplaceElement(database::persistent::objects::ps_object_element_t *existing,
                          database::persistent::objects::ps_object_element_t *replace);
    void dbRequestGetRtUsers();
    void dbRequestSetRtUserEnabled(QString key, bool enabled);
    void dbRequestSetRtUserDescription(QString key, QString description);
    void dbRequestDeleteRtUser(QString key);
    void timeoutDeleteRtUser();
    void dbRequestSetInstallationDescription(QString description);
    void installationmasterChanged(QString value);
    void installationidChanged(QString value);
    void installationdescriptionChanged(QString value);
    void dbRequestSetEnableCloud(bool enable);
    void dbRequestSetCloudApiToken(QString token);
    void etsimportconfChanged(QVariantMap conf);
    void backupRestoreStatusChanged(int statusEnum);
    void dbRequestGetInstallationId();
    void dbRequestGetInstallationDescription();
    void dbRequestGetRtAstronomical();
    void dbRequestSetPresenceSimulation(QJsonObject _json);
    void dbRequestGetRtPresenceSimulation();
    void dbRequestGetPresenceSimulationData();
    void dbRequestPresenceSimulationDataSetAction(uint _day, uint _hour, uint _min, QString _key_item,
                                                  QString _value_item);
    void dbRequestPresenceSimulationDataDeleteAction(uint _day, uint _hour, uint _min, QString _key_item);
    void dbRequestPresenceSimulationDataDeleteHour(uint _day, uint _hour);
    void dbRequestPresenceSimulationDataDeleteDay(uint _day);
    void dbRequestPresenceSimulationDataDelete();
    void requestCheckPluginsPageVisibility();
    void presenceSimulationSynchLastActions(QStringList list);
    void presenceSimulationSynchNextActions(QStringList list);
    void rtSystemDateTimeChanged(QDateTime rt_sys_datetime);
    void startEtsImportwithFile(QString import_file);
    void cterminalChanged(ConvTerminal *value);
    void languageChangeReceived(QString lang);
    void processMigration(bool migration_running, QString migration_type, QString version_from,
                          QString version_to, int migration_error);
    void dbRequestPauseConnection();
    void dbRequestResumeConnection();
    void dbMsg(QString text, QString description, int level);
    void systemMsg(int level, int error_code, QString error_description);

public slots:
    void onSystemMsg(int level, int error_code, QString error_description);
    void onHideLoadingScreen();
    void onShowLoadingScreen();
    void readConfig();
    // Relinks everything to NetMan's panel database, holding NetMan's mutex.
    void createDatabase();
    void createCloudStore();
    void createGuiFuncStore();
    void createVersions();
    void createGeneral();
    void createRtAstro(QJsonObject conf);
    // Unbinds from the panel database; the configuration objects stay.
    void resetDatabase();
    void destroyCloudStore();
    void destroyGuiFuncStore();
    void destroyVersions();
    void destroyGeneral();
    void destroyRtAstro();
    void readVersion();
    void writeVersion();
    void readUserPref();
    void readFavorites();
    void writeFavorites();
    void writeConfig();
    void writeUserPref();
    void readEtsInfo();
    void writeEtsInfo();
    void readEtsImport();
    void writeEtsImport();
    void readDevices();
    void writeDevices();
    void updateDb();
    void resetDb();
    // Sends the settings to the panel and deletes them (the caller gives
    // them up); the manager's own records are never deleted here.
    void updateGeneral(database::persistent::dbs::ps_general_t *_gen);
    database::persistent::dbs::ps_general_t *createGeneralFrom(database::persistent::dbs::ps_general_t *_gen);
    void requestGetAstronomical();
    void requestGetRtPresenceSimulation();
    void requestGetPresenceSimulationData();
    void requestPresenceSimulationDataSetAction(uint _day, uint _hour, uint _min, QString _key_item,
                                                QString _value_item);
    void requestPresenceSimulationDataDeleteAction(uint _day, uint _hour, uint _min, QString _key_item);
    void requestPresenceSimulationDataDeleteHour(uint _day, uint _hour);
    void requestPresenceSimulationDataDeleteDay(uint _day);
    void requestPresenceSimulationDataDelete();
    // Stores the status-bar functions (number -> GuiFunc) on the panel.
    void updateGuiFunction(QVariantMap map);
    void createPresenceSimulation(bool check_plugins);
    void createPresenceSimulation();
    void destroyPresenceSimulation();
    // Sends changed settings to the panel; works on its own copy, the
    // caller keeps and frees psi.
    void updatePresenceSimulation(database::persistent::dbs::ps_presencesimulation_t *psi);
    void onProcessPresenceSimulationDataChanged();
    void onProcessRtPresenceSimulationChanged(QJsonObject json);
    void onProcessElementChanged(QString key, database::persistent::objects::ps_object_element_t *obj);
    void onProcessPageStackChanged();
    void onProcessStorageChanged(QString _prefix, QJsonObject json);
    void onProcessPresenceSimulationChanged(QJsonObject json);
    void onProcessRtUsersChanged(QJsonObject json);
    void onProcessRtUserChanged(QString key, QJsonObject json);
    void onProcessRtInstallationChanged(QJsonObject json);
    void onProcessRtInstallationIdChanged(QString value);
    void onProcessRtInstallationDescriptionChanged(QString value);
    void onProcessRtInstallationMasterChanged(QString value);
    void onProcessGeneralChanged();
    void onProcessRtAstronomicalChanged(QJsonObject json);
    void onProcessPresenceSimulationError(int code, QString msg);
    void onProcessRtSystemDateTime(QDateTime datetime);
    void onImportExternalEts(QString file);
    void onImportExternalConf(QString file);
    // A terminal project handed in from outside: copied into the import and
    // export folder and converted at once.
    void onImportExternalTerminal(QString file);
    void onLanguageChangedReceived(QString lang);
    void onMigrationStarted(QString type, QString version_from, QString version_to);
    void onMigrationFinished(QString type, QString version_from, QString version_to, int error);

private slots:
    void onTimeoutDeleteRtUser();
    void onTimeoutWaitConsistency();
    void onPersistentConsistencyInRun(bool _status);

public:
    Q_INVOKABLE bool netManagergetConnected() const;
    Q_INVOKABLE QString getPersistentDbToFileName() const;
    Q_INVOKABLE QString getPersistentDbToFilePath() const;
    Q_INVOKABLE void deletePointer(QObject *ptr);
    Q_INVOKABLE bool isFavorite(QString key) const;
    Q_INVOKABLE void requestRtUsers();
    Q_INVOKABLE void requestSetRtUserEnabled(QString key, bool enabled);
    Q_INVOKABLE void requestSetRtUserDescription(QString key, QString description);
    Q_INVOKABLE void requestDeleteRtUser(QString key);
    Q_INVOKABLE void requestSetInstallationDescription(QString description);
    Q_INVOKABLE void requestGetInstallationId();
    Q_INVOKABLE void requestGetInstallationDescription();
    Q_INVOKABLE QDateTime dateTimeAddSeconds(int seconds, QDateTime iso_datetime) const;
    Q_INVOKABLE QString getLocalizedEtsImportRuleType(int type) const;
    Q_INVOKABLE QString urlToPath(QUrl url) const;
    Q_INVOKABLE QUrl pathToUrl(QString path) const;
    Q_INVOKABLE bool fileExists(QString path) const;
    Q_INVOKABLE bool dirExists(QString path) const;
    Q_INVOKABLE bool isUrlPathValid(QUrl url) const;
    Q_INVOKABLE QString getFilesDir(QString filepath) const;
    Q_INVOKABLE bool deleteFile(QString path) const;
    // In KNX BAOS mode the item type of a custom value into the run options
    // of a custom slider or command button (a copy made for the interface).
    Q_INVOKABLE void loadBaosRunoptions(QObject *ptr);
    Q_INVOKABLE void loadBaosItemType(QObject *ptr, int functionKeyEnum);
    // A copy of the item bound to a function of the element (the caller
    // owns it), or null.
    Q_INVOKABLE database::persistent::objects::ps_object_item_t *
    getItemCopyByElementFunction(database::persistent::objects::ps_object_element_t *element, int functionKeyEnum);
    Q_INVOKABLE QString getLocalizedSystemPrefix() const;
    Q_INVOKABLE QString getLocalizedWeekday(int day) const;
    Q_INVOKABLE void requestGetRtSystemDateTime();
    Q_INVOKABLE QString rgb_convertTodbformat(QString rgb) const;
    Q_INVOKABLE QString rgb_convertFromdbformat_to_HexString(QString rgb) const;
    Q_INVOKABLE QStringList rgb_convertFromdbformat_to_DecList(QString rgb) const;
    Q_INVOKABLE QString rgbw_convertTodbformat(QString rgbw) const;
    Q_INVOKABLE QStringList rgbw_convertFromdbformat_to_DecList(QString rgbw) const;
    // Flag words: the bits of flag set or cleared; whether every bit of
    // flag is set (a zero flag counts as set).
    Q_INVOKABLE static int setFlag(int field, int flag, bool value);
    Q_INVOKABLE static bool getFlag(int field, int flag);
    // Base64 of the UTF-8 form of the SHA-1 digest of data read as UTF-8 up
    // to its first zero byte: the form the panel stores PINs in.
    Q_INVOKABLE static QString createStringHash(QString data);
    // 0; -1000 no origin folder, -1001 no target folder, -1002 no copy folder.
    Q_INVOKABLE static int copyDir(QString origin_path, QString target_path, QStringList fileFilter);
    Q_INVOKABLE static int copyDir(QString origin_path, QString target_path);
    Q_INVOKABLE static QStringList findFiles(QString filename, QString root_directory_path);

private:
    explicit DbMan(QObject *parent = nullptr);

    // The configuration object of an index as JSON; false when there is none.
    bool serializeConfig(int index, QJsonObject *json, QString *error) const;
    // Reads one file: the object, or an empty object with `malformed` set
    // when the file is present but not a JSON object; `unreadable`, when
    // given, gets the reason why a file that is there could not be opened.
    QJsonObject readConfigJson(const QString &path, bool *malformed,
                               ::utility::files::FileFailure *unreadable = nullptr);
    // Logs the end of a write of a file and tells the interface of it as
    // FileTelling decides (nothing for a file safe on disk).
    void noteWrite(const QString &path, const ::utility::files::FileFailure &failure);
    // Tells the interface that a configuration file is damaged, and under
    // which name it is kept once a save replaces it.
    void tellMalformed(const QString &path);
    // A free name to keep a damaged configuration file under.
    static QString malformedCopyPath(const QString &path);
    // Tells the interface of a file met on reading, once per file, problem
    // and run.
    void tellOnRead(int problem, const QString &path, int cause, const QString &detail);
    void applyConfig(int index, const QJsonObject &json, bool *malformed);
    void useDefaults(int index);
    // Puts a configuration object in place of the present one, with its
    // change signal; the replaced one is released when the manager made it.
    void replaceConfigObject(int index, QObject *object);
    void replaceEtsImportRules(const QList<EtsImportRule *> &rules);
    // Releases a replaced configuration object when the manager made it.
    void releaseOwned(QObject *previous);
    void linkDeviceStore(DeviceStore *previous);
    // Makes (on) or removes every queued, unique connection to NetMan.
    void linkNetMan(bool on);
    bool demoMode() const;
    QString perPanelFolder() const;
    QString configFolder() const;
    // Export and restore helpers.
    // The compressed section of `key`, built as `policy` says: on a thread
    // of its own (async) or when its result is asked for (deferred); empty
    // without a panel database. The database is deleted on this thread
    // only, so the caller waits for the result before it returns.
    std::future<QByteArray> compressPanelSection(const QString &key, std::launch policy) const;
    // Log the size of the schedules' or the sequences' compressed section
    // (and against its limit with `check`, emitting its warning above it).
    QByteArray reportSchedulers(const QByteArray &section, bool check);
    QByteArray reportSequences(const QByteArray &section, bool check);
    QByteArray reportSection(const QByteArray &section, const QString &key, const QString &label, bool check,
                             double limit, int warning);
    // Runs the event loop without user input, 100 ms at a time, while the
    // consistency flag is up.
    void waitWhileConsistencyInRun();
    // The settings of the panel database into the presence-simulation
    // model (created when missing).
    void updatePresenceSimulationModel();
    // The display line of one action of the running simulation; empty when
    // no element function uses its item.
    QString presenceSimulationActionText(const QString &itemKey, const QString &value, const QString &datetime) const;
    // Reads and checks an export file; a failure status, or -1 with the
    // data, version records and ETS information (null when not carried).
    int readExportFile(const QString &path, QJsonObject *database, VersionStore **versions, EtsInfo **etsInfo);
    void restoreFailed(int status);
    // Migrates the data in place and checks that the records read it
    // whole; false with a failure status (and dbError) when it cannot be
    // migrated or read.
    bool readPersistentData(QJsonObject &json, int *status);
    // Hands the migrated data to the panel database as a load request, as
    // it was read; an offline client sends nothing.
    bool sendPersistentData(const QJsonObject &json);

    QPointer<ElementStore> element_store;
    QPointer<ItemStore> item_store;
    QPointer<DriverStore> driver_store;
    QPointer<GuiFuncStore> guifunc_store;
    QPointer<UsersModel> modelusers;
    QPointer<ConnectivityModel> connectivity;
    QPointer<PresSimModel> presence_simulation;
    QPointer<RulesStore> rules_store;
    QPointer<UserStore> user_store;
    QPointer<SchedulerStore> scheduler_store;
    QPointer<ScenaryStore> scenary_store;
    QPointer<NotifyStore> notify_store;
    QPointer<ThermoStore> thermo_store;
    QPointer<CloudStore> cloud_store;
    QPointer<database::persistent::dbs::ps_general_t> general;
    QPointer<database::realtime::dbs::rt_astronomical_t> rt_astro;
    QPointer<database::persistent::dbs::ps_versions_t> database_versions;
    QPointer<Favorites> favorites;
    QPointer<UserPref> user_pref;
    QPointer<DeviceStore> device_store;
    QPointer<VersionStore> version_store;
    QPointer<EtsInfo> ets_info;
    QPointer<ConvTerminal> cterminal;
    QString installationmaster;
    QString installationid;
    QString installationdescription;
    bool enableTemperatureOutdoor = false;
    bool enableTemperatureIndoor = false;
    QVariantMap etsimportconf;
    // The import rules of "etsimport.json", in their stored order.
    EtsImportRuleModel *etsirmodel = nullptr;

    jsonserializer::JsonSerializer *serializer = nullptr;
    const QStringList configFileNames;
    bool netManConnected = false;
    QTimer *timerDeleteRtUser = nullptr;
    QTimer *timerWaitConsistency = nullptr;
    bool consistencyInRun = false;
    // Files that could not be read, with the JSON of the defaults that
    // stand in for them; written only once the object differs, and then
    // kept first under the name told to the user (malformedCopies).
    QHash<QString, QJsonObject> malformedFiles;
    QHash<QString, QString> malformedCopies;
    // Files that are there but could not be opened, with the reason: left
    // alone, never written while the program runs.
    QHash<QString, QString> unreadableFiles;
    // What the user was told of the configuration files.
    FileTelling telling;
};

#pragma once

#include "EtsImportSteps.h"
#include "NetMan.h"
#include "PrefModel.h"

#include "persistent/objects/ps_object_astro_t.h"
#include "persistent/objects/ps_object_element_t.h"
#include "persistent/objects/ps_object_scheduler_t.h"
#include "persistent/objects/elements/psoe_room.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSet>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlIncubator>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <array>
#include <memory>

class DbMan;
class GuiIncubator;
class QApplication;
class QTemporaryDir;
class QQmlApplicationEngine;
class QQuickItem;
class QThread;
class QTimer;
class QTranslator;
class Theme;

namespace utility {
namespace logs {
class classlogs;
}
}

// The controller of the application. exec() performs the start-up on the
// main thread, runs the event loop and shuts the program down in order; the
// one instance is the documents' context property "appcore" and the QML
// type "AppCore" of "Core.AppCore" 1.0, whose enumerations include those of
// NetMan.
class AppCore : public QObject
{
    Q_OBJECT

public:
    // Short names, so that signatures reach QML under the names that the
    // database manager registers.
    using ps_object_element_t = database::persistent::objects::ps_object_element_t;
    using ps_object_scheduler_t = database::persistent::objects::ps_object_scheduler_t;
    using ps_object_astro_t = database::persistent::objects::ps_object_astro_t;
    using psoe_room = database::persistent::objects::psoe_room;

private:
    // NetMan's enumerations are reachable by name through AppCore.
    Q_ENUMS(NetMan::NetManMessageLevel NetMan::AppGuiStatus NetMan::NetManStatus NetMan::NetManMode)

    Q_PROPERTY(QObject *mainSwipeView READ getMainSwipeView WRITE setMainSwipeView)
    Q_PROPERTY(QString appLang READ getAppLang NOTIFY languageChanged)
    Q_PROPERTY(int netManMode READ getNetManMode WRITE setNetManMode NOTIFY netManModeChanged)
    Q_PROPERTY(int appGuiStatus READ getAppGuiStatus NOTIFY appGuiStatusChanged)
    Q_PROPERTY(int roomMode READ getRoomMode WRITE setRoomMode NOTIFY roomModeChanged)
    Q_PROPERTY(QList<QObject *> swipepages READ getSwipepages WRITE setSwipepages NOTIFY swipepagesChanged)
    Q_PROPERTY(bool favoritesVisible READ getFavoritesVisible WRITE setFavoritesVisible NOTIFY favoritesVisibleChanged)
    Q_PROPERTY(bool homepageVisible READ getHomepageVisible WRITE setHomepageVisible NOTIFY homepageVisibleChanged)
    Q_PROPERTY(bool pluginspageVisible READ getPluginspageVisible WRITE setPluginspageVisible NOTIFY pluginspageVisibleChanged)
    Q_PROPERTY(bool pluginPresSimEnabled READ getPluginPresSimEnabled WRITE setPluginPresSimEnabled NOTIFY pluginPresSimEnabledChanged)
    Q_PROPERTY(PrefModel *etsImportSetDptModel READ getEtsImportSetDptModel NOTIFY etsImportSetDptModelChanged)
    // Share of the export file read by the running import, 0 to 100.
    Q_PROPERTY(int etsImportProgress READ getEtsImportProgress NOTIFY etsImportProgressChanged)
    // Lines of the export file the last import left out (no group address).
    Q_PROPERTY(int etsImportSkippedLines READ getEtsImportSkippedLines NOTIFY etsImportSkippedLinesChanged)
    // The lines of the last import's file did not tell which field holds
    // the group address; it was read with the name in the group path.
    Q_PROPERTY(bool etsImportLayoutUncertain READ getEtsImportLayoutUncertain NOTIFY etsImportLayoutUncertainChanged)

public:
    enum PrefMenuMode {
        PREF_MODE_STANDARD = 0,
        PREF_MODE_WIZARD_BASIC = 1,
        PREF_MODE_WIZARD_ADVANCED = 2,
        PREF_MODE_WIZARD_ELEMENT = 3,
        PREF_MODE_WIZARD_ROOM = 4,
        PREF_MODE_WIZARD_FUNCTIONS = 5,
        PREF_MODE_WIZARD_ITEM = 6,
        PREF_MODE_WIZARD_DRIVER_KNX = 7,
        PREF_MODE_WIZARD_DRIVER_BAOS = 8,
        PREF_MODE_WIZARD_DEVICE = 9,
        PREF_MODE_WIZARD_CLIENT = 10,
        PREF_MODE_WIZARD_ETS_IMPORT_RULE = 11,
        PREF_MODE_WIZARD_ETS_IMPORT_PROCESS = 12,
        PREF_MODE_WIZARD_RULE = 13,
        PREF_MODE_WIZARD_NOTIFICATION = 14,
        PREF_MODE_WIZARD_NOTIFICATION_EMAIL = 15,
        PREF_MODE_WIZARD_NOTIFICATION_SMTP = 16,
        PREF_MODE_WIZARD_CLOUD = 17,
        PREF_MODE_WIZARD_AUTH_PIN = 18,
        PREF_MODE_WIZARD_DESIGN = 19,
        PREF_MODE_WIZARD_ASTROCLOCK_PREF = 20,
        PREF_MODE_WIZARD_DATE_TIME_SYNCHRONIZATION = 21,
        PREF_MODE_WIZARD_PRESENCE_SIMULATION = 22,
        PREF_MODE_WIZARD_ITEM_PRES_SIM = 23,
        PREF_MODE_WIZARD_SCENARIO_SMARTBUTTONS = 24,
        PREF_MODE_WIZARD_VISU_DESIGN = 25,
        PREF_MODE_WIZARD_USER = 26,
        PREF_MODE_WIZARD_USER_PERMISSIONS = 27,
        PREF_MODE_WIZARD_SCHEDULER_PANORAMA = 28,
        PREF_MODE_EDIT_INLINE = 29
    };
    Q_ENUM(PrefMenuMode)

    enum DlgBoxMessageTag {
        MSG_TAG_NO_VALIDATION = 0,
        MSG_TAG_INCOMPATIBLE_KNX_MODE = 1,
        MSG_TAG_OFFLINE_DOWNLOAD_FREE_MODE = 2,
        MSG_TAG_OFFLINE_DOWNLOAD_ETS_MODE = 3,
        MSG_TAG_INCOMPATIBLE_DB_RESET = 4
    };
    Q_ENUM(DlgBoxMessageTag)

    enum DlgBoxButton {
        MSG_BUTTONS_NONE = 0,
        MSG_BUTTONS_OK = 1024,
        MSG_BUTTONS_CANCEL = 4194304,
        MSG_BUTTONS_ABORT = 262144,
        MSG_BUTTONS_YES = 16384,
        MSG_BUTTONS_NO = 65536
    };
    Q_DECLARE_FLAGS(DlgBoxButtons, DlgBoxButton)
    Q_FLAG(DlgBoxButtons)

    enum PrefWizardType {
        PREF_WIZARD_TYPE_ROOM = 0,
        PREF_WIZARD_TYPE_ELEMENT = 1,
        PREF_WIZARD_TYPE_ITEM = 2,
        PREF_WIZARD_TYPE_FUNCTION = 3
    };
    Q_ENUM(PrefWizardType)

    enum PrefNavBarToolBtnType {
        PREF_NAVBAR_TOOLBTN_NONE = 0,
        PREF_NAVBAR_TOOLBTN_SAVE = 1,
        PREF_NAVBAR_TOOLBTN_SEARCH = 2,
        PREF_NAVBAR_TOOLBTN_REFRESH = 3,
        PREF_NAVBAR_TOOLBTN_NEXT = 4
    };
    Q_ENUM(PrefNavBarToolBtnType)

    enum PrefNavBarBackBtnType {
        PREF_NAVBAR_BACKBTN_AUTO = 0,
        PREF_NAVBAR_BACKBTN_CLOSE = 1,
        PREF_NAVBAR_BACKBTN_BACK = 2,
        PREF_NAVBAR_BACKBTN_NONE = 3
    };
    Q_ENUM(PrefNavBarBackBtnType)

    enum NetManSync {
        NETMAN_SYNC_UNINITIALIZED = -1,
        NETMAN_SYNC_IDLE = 0,
        NETMAN_SYNC_WAIT_NETMAN_UNINIT = 1,
        NETMAN_SYNC_WAIT_NETMAN_UNINIT_RELOAD_NETMAN = 2,
        NETMAN_SYNC_WAIT_DEVICE_SELECTION = 3,
        NETMAN_SYNC_WAIT_NETMAN_INIT = 4,
        NETMAN_SYNC_WAIT_NETMAN_DATA = 5
    };
    Q_ENUM(NetManSync)

    enum NotificationTypeEnum {
        NOTIFICATION_TYPE_POPUP = 1,
        NOTIFICATION_TYPE_ALARM = 2,
        NOTIFICATION_TYPE_PUSH = 4,
        NOTIFICATION_TYPE_SOUND_ALERT = 8
    };
    Q_DECLARE_FLAGS(NotificationTypeEnums, NotificationTypeEnum)
    Q_FLAG(NotificationTypeEnums)

    enum NotificationLevelEnum {
        NOTIFICATION_LEVEL_INFO = 0,
        NOTIFICATION_LEVEL_WARNING = 1,
        NOTIFICATION_LEVEL_ALARM = 2
    };
    Q_ENUM(NotificationLevelEnum)

    enum PageOffsetEnum {
        PAGE_OFFSET_PLUGINS = 0,
        PAGE_OFFSET_FAVORITES = 1,
        PAGE_OFFSET_HOME = 2,
        PAGE_OFFSET_ROOMS = 3
    };
    Q_ENUM(PageOffsetEnum)

    enum RoomModeEnum {
        ROOM_MODE_MULTIROOM = 0,
        ROOM_MODE_SINGLEROOM = 1
    };
    Q_ENUM(RoomModeEnum)

    enum LoadingScreenLockId {
        LSLID_NOLOCK = -1,
        LSLID_LOCK_BAOS_WRITEBACK_TO_MEMORY = 100,
        LSLID_LOCK_BAOS_RELOAD_FROM_MEMORY = 101,
        LSLID_LOCK_RELOAD_DATA = 102,
        LSLID_LOCK_COPY_ROOM = 103,
        LSLID_LOCK_BAOS_ETS_OPERATION = 104
    };
    Q_ENUM(LoadingScreenLockId)

    enum FileDialogMode {
        FILE_DIALOG_MODE_OPEN_FILE = 0,
        FILE_DIALOG_MODE_SAVE_FILE = 1,
        FILE_DIALOG_MODE_OPEN_FOLDER = 2
    };
    Q_ENUM(FileDialogMode)

    // The preloaded components, in slot order.
    enum ComponentSlotIndex {
        SlotPage = 0,
        SlotSwipeView = 1,
        SlotElementTile = 2,
        SlotRoomTile = 3,
        SlotDetailCustomSlider = 4,
        SlotDetailDimmer = 5,
        SlotDetailMusic = 6,
        SlotDetailOnOff = 7,
        SlotDetail3State = 8,
        SlotDetailRgb = 9,
        SlotDetailScenario = 10,
        SlotDetailShutter = 11,
        SlotDetailShutterPercent = 12,
        SlotDetailThermostat = 13,
        SlotFanModeSelection = 14,
        SlotOpmSelection = 15,
        SlotSeasonSelection = 16,
        SlotDetailCommandButton = 17,
        SlotDetailRaffstore = 18,
        SlotDetailPresenceSimulation = 19,
        SlotPsiSettings = 20,
        SlotPsiPlayback = 21,
        SlotPsiData = 22,
        SlotPsiDataEdit = 23,
        SlotDetailThermoLogic = 24,
        SlotDetailTunableWhite = 25,
        SlotSchedulePanorama = 26,
        SlotScheduleOverview = 27,
        SlotScheduleDetail = 28,
        SlotTaskDetail = 29,
        SlotScenarioOverview = 30,
        SlotScenarioActionList = 31
    };
    static constexpr int ComponentSlotCount = 32;
    static constexpr int FirstIncubatedSlot = 4;
    static const char *const componentUrls[ComponentSlotCount];
    static const int componentCreationOrder[ComponentSlotCount];

    struct ComponentSlot
    {
        QQmlIncubator incubator{QQmlIncubator::Asynchronous};
        QQmlComponent *component = nullptr;
        QObject *object = nullptr;
    };

    explicit AppCore(QObject *parent = nullptr);
    ~AppCore() override;

    // Start-up, event loop, shutdown; returns the event loop's exit code.
    // The argument count is taken by reference because the application
    // object keeps a reference to it.
    int exec(int &argc, char **argv);

    // Registers "Core.AppCore" 1.0 AppCore (once per process).
    static void registerQmlTypes();

    QApplication *application() const;
    QQmlApplicationEngine *qmlEngine() const { return engine; }

    // Property accessors; a write of an equal value does nothing.
    QObject *getMainSwipeView() const { return mainSwipeView; }
    void setMainSwipeView(QObject *value);
    QString getAppLang() const { return appLang; }
    int getNetManMode() const { return netManMode; }
    void setNetManMode(int value);
    int getAppGuiStatus() const { return appGuiStatus; }
    int getRoomMode() const { return roomMode; }
    void setRoomMode(int value);
    QList<QObject *> getSwipepages() const { return swipepages; }
    void setSwipepages(const QList<QObject *> &value);
    bool getFavoritesVisible() const { return favoritesVisible; }
    void setFavoritesVisible(bool value);
    bool getHomepageVisible() const { return homepageVisible; }
    void setHomepageVisible(bool value);
    bool getPluginspageVisible() const { return pluginspageVisible; }
    void setPluginspageVisible(bool value);
    bool getPluginPresSimEnabled() const { return pluginPresSimEnabled; }
    void setPluginPresSimEnabled(bool value);
    PrefModel *getEtsImportSetDptModel() const;
    int getEtsImportProgress() const;
    int getEtsImportSkippedLines() const;
    bool getEtsImportLayoutUncertain() const;

    // Link state (GUI thread).
    void setAppGuiStatus(int value);
    void setNetManSync(int value);
    int getNetManSync() const { return netManSync; }
    int getNetManStatus() const { return netManStatus; }
    void selectValidDevice(bool showMsg);
    void checkDeviceTypeOfBrand();

    // Interface construction.
    void preloadComponents();
    // Asks the main window once to load the preferences window.
    void loadPrefWindow();
    void loadComponent(int slot);
    void finishDocumentPreload();
    // Reads the next view's document and starts making its object.
    void loadNextView();
    void waitForComponent(ComponentSlot &slot, int limitMs);
    void waitForComponentReady(ComponentSlot &slot, int limitMs);
    static QString componentErrorsToString(const QList<QQmlError> &errors);
    ComponentSlot &componentSlot(int index) { return componentSlots[size_t(index)]; }
    void showUpdateDisclaimerOnce();

    // Worker threads.
    void startNetManager();
    void stopNetManager();
    void stopLocalLog();

    // Start-up pieces that exec() runs in order; usable on their own by
    // code that hosts AppCore without exec().
    // The log object and its (stopped) thread, wired to AppCore.
    void setUpLogging();
    // DbMan's folders below Info's roots; creates the configuration folder.
    void setUpFolders();
    // The four device information lines; returns the diagonal in inches.
    float writeDeviceInformation();
    // The database manager exec() works with (the singleton without exec()).
    DbMan *databaseManager();
    // The QML engine with its incubation controller, the preloaded
    // components, the context properties and the main window; false when
    // the main window could not be loaded (reported to the user).
    bool loadMainWindow();
    // The QML engine with its incubation controller (once).
    void createEngine();
    // The engine, and the main window's, the runtime view's and the pages'
    // documents read on the type loader thread. Until loadMainWindow waits
    // for them (finishDocumentPreload), this thread must make nothing of
    // QML: neither the engine's trim of its document cache nor the making
    // of objects is safe beside that thread's reading.
    void startDocumentPreload();
    // Longest wait of the interface build for the main window's runtime view.
    void setInterfaceWaitLimit(int limitMs) { interfaceWaitLimitMs = limitMs; }
    int getInterfaceWaitLimit() const { return interfaceWaitLimitMs; }
    // The ETS import's wait for the database after finalising.
    static constexpr int EtsImportFinalizeTimeoutMs = EtsImportSteps::FinalizeTimeoutMs;
    static constexpr int EtsImportPumpMs = EtsImportSteps::PumpMs;
    void setEtsImportFinalizeTimeout(int ms);
    // Message boxes asked for before the interface exists, shown once it does.
    int pendingBoxCount() const { return pendingBoxes.size(); }

    // A system notification's text: every placeholder %1 .. %n replaced by
    // its argument in one pass, so "%10" is argument 10 and an argument's
    // own "%2" stays as it is; placeholders without argument stay.
    static QString notificationText(const QString &message, const QStringList &args);
    // Message level of a system notification's verbosity name ("info",
    // "warning", "alarm", any case); unknown names count as "info".
    int notificationMessageLevel(const QString &verbosity) const;

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void incubatorChatched(QQmlIncubator *inc, QObject *parent, QObject *obj, psoe_room *objRoom);
    void logSendMail(QString subject, QString body, QStringList addFiles = QStringList(),
                     QString to = QString(), QString from = QString());
    void stopLogging();
    void net_initialize(int mode, bool demo, QString index, QString configRootPath,
                        bool offline_mode_prog_avail, QString host_address, bool local_mode,
                        QString cloud_url);
    void net_uninitialize();
    void net_reinitialize();
    void net_shutdown();
    void netManModeChanged(int value);
    void globalMouseDown(int posX, int posY);
    void mainFileDialogAccepted(QString tag, QString path);
    void appGuiStatusChanged(int value);
    void swipepagesChanged(QList<QObject *> value);
    void favoritesVisibleChanged(bool value);
    void homepageVisibleChanged(bool value);
    void pluginspageVisibleChanged(bool value);
    void pluginPresSimEnabledChanged(bool value);
    void mainSwipeViewCurrentIndexChanged(int index);
    void roomModeChanged(int value);
    void pmRequestCloudToken(const QString &username, const QString &password,
                             const QString &installationId, const QString &installationToken);
    void processUiRequestCloudTokenSuccess(QString token);
    void processUiRequestCloudTokenFailed(int error_code);
    void nbRequestScanDevice(int timeout);
    void nbRequestScanDeviceAbort();
    void processScanDevicesResult(PrefModel *scanModel, bool running);
    void nbRequestResolveDeviceAddress(QString address, int timeout);
    void etsImportGeneratingItems();
    void etsImportItemsGenerated();
    void etsImportDptSelectionRequired();
    void etsImportDptSelectionSkip();
    void etsImportFinalizing();
    void etsImportFinalzeTimeout();
    void etsImportDone();
    void etsImportApplyingRules();
    void etsImportApplyingUpdates();
    void etsImportUpdatesApplied();
    void etsImportRulesApplied();
    void etsImportAborted();
    void etsImportSetDptModelChanged();
    void etsImportProgressChanged(int value);
    void etsImportSkippedLinesChanged(int count);
    void etsImportLayoutUncertainChanged(bool uncertain);
    void requestDownloadOfflineProg();
    void requestWaitForDischargeOfflineProgData();
    void languageChanged(QString lang);

public slots:
    void showLoadingScreen(int lockId = -1);
    void hideLoadingScreen(int lockId = -1);

private slots:
    void logSendMailStatus(QString status);
    void logThreadStopped();
    void logThreadStarted();
    void buildGui();
    void swipeDisable(bool value);
    void readyGui();
    void componentStatus(QQmlComponent::Status status);
    void netManagerStopped();
    void netManagerStarted();
    void cloudManagerStopped();
    void cloudManagerStarted();
    void netbonStopped();
    void netbonStarted();
    void onProcessPairingError(QString description, int err);
    void onProcessScanDevicesResult(QList<QStringList> list, bool running);
    void onProcessResolvedDeviceAddress(QString address);
    void onProcessCloudTokenSuccess(QString token);
    void onProcessCloudTokenFailed(int error_code);
    void onProcessNetManSystemNotification(QJsonObject json);
    void onEtsImportDone();
    void onProcessOfflineProgPrompt();
    void onProcessDownloadOfflineProgSuccess();
    void onProcessOfflineProgDischargeSuccess();
    void timeout_room_deletion();

public slots:
    void exitApp();
    void onMainSwipeViewCurrentIndexChanged(int index);
    void handleFinished();
    void demo_modeChanged(bool value);
    void reloadDb();
    void onNetManagerStatusChanged(int _status);
    void onNetConnectStatusChanged(int connect_status);
    void onDbShowLoadingscreen();
    void onDbHideLoadingscreen();
    void onFileDialogSelected(QString file);
    void checkMainAdminAddButton();
    void lockRuntime();
    void unlockRuntime();
    void dlgCallback(int tag, bool accepted, int code);
    void onDbError(QString error_description, int error_code);
    void onDbMsg(QString text, QString description, int levelEnum);
    void onNetManSystemMsg(int level, int error_code, QString error_description);
    // A file of the project or the configuration that is left alone,
    // damaged or could not be saved (NetMan::DatabaseFileProblem).
    void onFileProblem(int problem, QString path, int cause, QString detail);
    void onUiDeleteElement(QString key);
    void onUiUpdatePageStack();
    void onUiUpdateRoom(QString key);
    void onUiUpdateElement(QString key);
    void onUiReplaceElement(ps_object_element_t *existing, ps_object_element_t *replace);
    void onPreferenceLoaded();
    void checkPluginsPageVisibility();
    // Builds every page of the runtime view from the element store, and
    // releases them again.
    void buildPages();
    void clearPages();
    // Makes the tiles of every room page still waiting for them (they are
    // made a page at a time once the first room is shown); true while some
    // page waits.
    void buildPendingPages();
    bool pagesPending() const { return !pendingPages.isEmpty(); }
    void checkLanguageChangeReceived(QString lang);
    void onRemoveFavorite(QString key);

public:
    Q_INVOKABLE QObject *getAppFrame();
    Q_INVOKABLE QObject *getPrefWindow();
    Q_INVOKABLE QObject *getRoot();
    Q_INVOKABLE bool checkElementConfig(ps_object_element_t *element);
    Q_INVOKABLE void showSchedulerPanorama();
    Q_INVOKABLE void showSchedulerOverview(ps_object_element_t *element);
    Q_INVOKABLE void showSchedulerDetail(ps_object_element_t *element, ps_object_scheduler_t *scheduler,
                                         QString schedulerKey, bool editModeAddNew);
    Q_INVOKABLE void showSchedulerTaskDetail(ps_object_element_t *element, ps_object_scheduler_t *scheduler,
                                             ps_object_astro_t *task, QString taskKey, int taskType,
                                             bool editModeAddNew);
    Q_INVOKABLE QVariant showDetailView(QVariant elementPointer, QVariant originPointer,
                                        QString subview = QStringLiteral("none"),
                                        QStringList parameters = QStringList());
    Q_INVOKABLE void showScenarioEdtiorView(QVariant dataPointer, QString view);
    Q_INVOKABLE QObject *createPickerList();
    Q_INVOKABLE void favoritesAdd(QObject *obj);
    Q_INVOKABLE void favoritesRemove(QObject *obj);
    Q_INVOKABLE void createGui();
    Q_INVOKABLE void enableLocalLog(bool enable, int level);
    Q_INVOKABLE void localLogSetLevel(int level);
    Q_INVOKABLE void clearLocalLog();
    Q_INVOKABLE void sendLocalLog();
    Q_INVOKABLE void shareLocalLog();
    Q_INVOKABLE void saveConfiguration(bool mode);
    Q_INVOKABLE QStringList getRooms();
    Q_INVOKABLE ps_object_element_t *getElementById(QString elementId);
    Q_INVOKABLE void gotoPage(int index);
    Q_INVOKABLE void gotoRoom(QString key);
    Q_INVOKABLE QString getProjectIndex();
    Q_INVOKABLE void setLanguage();
    Q_INVOKABLE QString fileDialog(int mode, QString title, QString suffix, QString default_name,
                                   QString folder, QStringList filters, QString tag,
                                   QString dir = QString());
    Q_INVOKABLE void dlgBox(QString text, QString description, int levelEnum, int buttons, int tag,
                            bool native_dlg, QObject *callback = nullptr);
    Q_INVOKABLE QObject *getCurrentRoom();
    Q_INVOKABLE QString getCurrentRoomId();
    Q_INVOKABLE void showElementAdvancedPref(QString key);
    Q_INVOKABLE void showElementFunctionPref(QString id_key);
    Q_INVOKABLE void showItemPref(QString id_key);
    Q_INVOKABLE void showDriverKnxPref(QString id_key);
    Q_INVOKABLE void showDevicePref(QString id_key);
    Q_INVOKABLE void showClientPref(QString id_key);
    Q_INVOKABLE QString copyElement(QString key, QString room_key);
    Q_INVOKABLE void copyRoom(QString key);
    Q_INVOKABLE void dropElement(QObject *drop, double dropX, double dropY, QObject *grid);
    Q_INVOKABLE void deleteUiObject(QObject *obj);
    Q_INVOKABLE int getRoomCount();
    Q_INVOKABLE int getRoomElementsCount();
    Q_INVOKABLE void switchDevice(QString key);
    Q_INVOKABLE void showPinLock(QString title, QVariant tag, QObject *callback = nullptr,
                                 int permission = 0, QVariantMap auth = QVariantMap());
    Q_INVOKABLE QString getLocalizedCopyString();
    Q_INVOKABLE void setLoadingScreenDescription(QString text);
    Q_INVOKABLE bool isCurrentHomepage();
    Q_INVOKABLE bool isCurrentFavoritepage();
    Q_INVOKABLE bool isCurrentPageVisible();
    Q_INVOKABLE bool isCurrentPluginspage();
    Q_INVOKABLE bool isCurrentSingleRoomPage();
    Q_INVOKABLE void startDeviceScan(int timeout);
    Q_INVOKABLE void stopDeviceScan();
    Q_INVOKABLE void requestCloudToken(QString username, QString password, QString installationId,
                                       QString installationDescription);
    Q_INVOKABLE void etsImportStart(QVariantMap conf);
    Q_INVOKABLE void etsImportApplyUpdates();
    Q_INVOKABLE void etsImportApplyRules();
    Q_INVOKABLE void etsImportFinalize();
    Q_INVOKABLE void etsImportSetDpt(QString key, int typeEnum);
    Q_INVOKABLE void etsImportAbort();
    // Datapoints of the BAOS driver in the panel database, which "delete
    // existing" and "remove missing" remove only when the user agrees.
    Q_INVOKABLE int etsImportSystemItemCount();
    Q_INVOKABLE bool appIsDebug();
    Q_INVOKABLE void showLauncherPref(int authlevel, bool master);
    Q_INVOKABLE void startScreenCleaner();
    Q_INVOKABLE QString getMasterPassword();
    Q_INVOKABLE void showNavigationBar(bool status, int timeout);
    Q_INVOKABLE PrefModel *getFolderContent(QString path, QStringList filters, bool dirsOnly);
    Q_INVOKABLE PrefModel *getDrives();
    Q_INVOKABLE QString getStandardLocation(int typeEnum);
    Q_INVOKABLE void tempLoginWithUser(QString user_key);
    Q_INVOKABLE void showNotificationsPopup();
    Q_INVOKABLE void shareFile(QString file, QString mimetype);
    Q_INVOKABLE QString getLocalizedInternalMemoryString();
    Q_INVOKABLE void setSingleRoomMode(bool mode);
    Q_INVOKABLE void start_timer_room_deletion(QString key);
    // Swipe-view index of the first page of a kind (PageOffsetEnum),
    // counting only the special pages shown.
    Q_INVOKABLE int getPageOffset(int kind);
    // A tile of the element appended to the page's grid, or null.
    Q_INVOKABLE QObject *createElementTile(QObject *element, QObject *page, int design);
    // Hides the favourites page once its list is empty.
    Q_INVOKABLE void checkFavoritesPage();
    void removeElementTile(QObject *obj, QObject *page);
    void removeFavoriteKey(QString key);
    // The view object of a preloaded slot, created now when its turn has
    // not come yet; null when its document is missing or broken.
    QObject *viewObject(int slot);
    // Starts creating the view objects of the incubated slots; once, after
    // the first room is shown.
    void startViewIncubation();
    // The detail view slot of an element type and subview; -1 for none.
    static int detailViewSlot(int type, const QString &subview);

private:
    // Waits shared by the parts of the implementation.
    static constexpr int ComponentWaitMs = 15000;
    static constexpr int ThreadWaitMs = 1000;

    // Start-up steps.
    void wireNetMan();
    void wireDbMan();
    void wireCloudAndDiscovery();
    void checkSoftwareVersion(float diagonal);
    void checkDefaultDevice();
    // The KNX mode of a reloaded database against the program's and the
    // current device's, outside the configuration-only mode.
    void alignKnxMode();
    void shutdown();
    void onTerminationSignal(int signum);

    // Link restart.
    void takeLinkDown();
    void initializeNetMan();
    // Starts the link (and so the database load on the network thread)
    // before the window is built, where starting it asks the user nothing.
    void startLinkBeforeInterface();
    bool linkStartsWithoutInterface() const;
    void returnToDeviceSelection();
    QString cloudUrl() const;
    void postIncompleteDevicePrompt();
    void waitWhileStackBusy();

    // Editing on the view.
    std::unique_ptr<ps_object_element_t> prepareCopy(ps_object_element_t *origin, const QString &room_key);
    // The scenario of a sequence's copy or the thermostat of a thermo
    // logic's copy, the copy pointed at it; null for other elements.
    std::unique_ptr<QObject> copySideObject(ps_object_element_t *copy);
    void removeFromRoomList(const QString &roomKey, const QString &key);
    void removeLeavingRoom(const QString &key);

    // Pages and tiles.
    static QQuickItem *pageGrid(QObject *page);
    static ps_object_element_t *tileElement(QObject *tile);
    QObject *createFromSlot(int slot, const QVariantMap &initialProperties = QVariantMap());
    QObject *createPage();
    QObject *addRoomPage(psoe_room *room, int index);
    static void releaseTile(QObject *tile);
    static void releasePage(QObject *page);
    int currentIndex() const;
    // True when the panel database holds the element, whether the store
    // has had its report yet or not.
    bool elementInDatabase(const QString &key) const;
    bool currentUserIsAdmin() const;
    // True, with the reload's loading screen hidden, when a reload asked
    // the running build to stop.
    bool buildAbortRequested();
    // True while a tile that the page shows still loads its header or
    // content (a tile of the rows below the page's frame does not count).
    static bool pageDocumentsLoading(QObject *page);
    // The header and content loaders of the tiles in the rows the page's
    // frame shows.
    static QList<QObject *> shownTileLoaders(QObject *page);
    // Waits until the page the swipe view shows has loaded its tiles.
    void waitForShownPage(int limitMs);
    // The swipe view re-synchronised with the pages, the add button with it.
    void refreshSwipeView();

    // Database reload.
    void clearAndReconnect();
    void resetLocalDatabase();

    // Translations.
    void loadTranlsations(const QString &lang);
    // Loads and installs the catalogue of a code, and Qt's own for its
    // language; false, with the empty catalogue, when the program's cannot.
    bool loadTranslator(const QString &code);
    // Qt's own catalogue for the code's language (its dialogs' words) in
    // place of the one before; none for English, whose words are Qt's own.
    void loadQtTranslator(const QString &code);
    // The language of the user preferences or, for "auto", of the system.
    QString preferredLanguage(bool quiet);
    // The catalogue code for a language; "en_EN" when none fits.
    static QString translationCode(const QString &lang);
    static QString normalizedLanguage(const QString &lang);

    static QString enumName(const char *enumName, int value);

    // Calls a function of a document object by name, directly.
    void callDocument(QObject *target, const char *function, const QVariantList &args = QVariantList());

    // Interface construction.
    void reportStartupError(const QString &message);
    void showPendingBoxes();
    bool boxesCanOpen() const;
    // One round of a loop that waits for documents on the GUI thread.
    void processEventsAndIncubate();
    // The slot's object created at once (waiting for its document).
    void ensureViewObject(int slot);
    void startViewIncubationAfterFrame();

    // Members in the order of their start values.
    QStringList notifyLevelNames;
    QPointer<QObject> mainSwipeView;
    QPointer<QObject> mainStackView;
    QPointer<QObject> mainSwipeViewLayout;
    QList<QObject *> swipepages;
    // Deleted rooms that leave the element store once the page stack no
    // longer lists them.
    QStringList roomsLeaving;
    QSet<QString> roomsGone;
    bool favoritesVisible = false;
    bool homepageVisible = true;
    bool pluginspageVisible = false;
    bool pluginPresSimEnabled = false;
    int roomMode = ROOM_MODE_MULTIROOM;
    bool consoleAttached = false;
    QTranslator *translator = nullptr;
    // Qt's own catalogue, installed beside the program's.
    QTranslator *qtTranslator = nullptr;
    QString appLang;
    // Code of the catalogue installed, empty when none is.
    QString installedTranslation;
    DbMan *dbman = nullptr;
    NetMan *netman = nullptr;
    QObject *pairman = nullptr;
    QObject *cloudman = nullptr;
    QObject *netbon = nullptr;
    QThread *netThread = nullptr;
    QThread *cloudThread = nullptr;
    QThread *netbonThread = nullptr;
    QQmlApplicationEngine *engine = nullptr;
    static constexpr char MainWindowUrl[] = "qrc:/main/main.qml";
    static constexpr char RuntimeViewUrl[] = "qrc:/main/runtime.qml";
    bool mainWindowLoadRequested = false;
    QList<QQmlComponent *> documentPreloads;
    QPointer<QApplication> app;
    utility::logs::classlogs *logObject = nullptr;
    QPointer<QObject> appFrame;
    QThread *logThread = nullptr;
    int appGuiStatus = NetMan::APP_GUI_STATUS_UNINITIALIZED;
    int netManStatus = NetMan::NET_MAN_STATUS_UNINITIALIZED;
    int netManSync = NETMAN_SYNC_UNINITIALIZED;
    // The link was started before the window; the window's first
    // "initialized" waits for it instead of restarting it.
    bool linkStartedBeforeInterface = false;
    // A room page whose tiles are made after the first room is shown: the
    // elements it shows (within the element limit), after the room's own tile.
    struct PendingPage {
        QPointer<QObject> page;
        QString room;
        QStringList keys;
    };
    QList<PendingPage> pendingPages;
    void buildPendingPage(const PendingPage &pending);
    void buildNextPendingPage();
    void buildPendingPageOf(QObject *page);
    bool preferenceLoaded = false;
    bool updateDisclaimerShown = false;
    GuiIncubator *incubator = nullptr;
    bool viewIncubationStarted = false;
    std::array<ComponentSlot, ComponentSlotCount> componentSlots;
    QPointer<QObject> pluginsPage;
    Theme *theme = nullptr;
    bool guiReady = false;
    bool prefLoadRequested = false;
    // SIGINT or SIGTERM came before the event loop ran (quit() alone would be lost).
    bool terminationRequested = false;
    int netManMode = NetMan::NET_MAN_MODE_CLIENT;
    QPointer<QObject> fileDialogObject;
    QString fileDialogTag;
    bool reloadRunning = false;
    bool reloadAbortRequested = false;
    // The running ETS import (GUI thread only).
    EtsImportSteps *etsImport = nullptr;
    void setUpEtsImport();
    QTimer *roomDeletionTimer = nullptr;
    // The element of the schedule panorama, made on its first opening.
    ps_object_element_t *panoramaElement = nullptr;
    // Masked copies of the log mail's attachments, kept until its status.
    std::unique_ptr<QTemporaryDir> mailAttachments;
    int interfaceWaitLimitMs = 30000;

    struct PendingBox
    {
        QString text;
        QString description;
        int level = 0;
        int buttons = 0;
        int tag = 0;
        bool nativeDlg = false;
        QPointer<QObject> callback;
    };
    QList<PendingBox> pendingBoxes;
    // The latest device scan list, kept until the next result.
    QPointer<PrefModel> scanModel;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(AppCore::DlgBoxButtons)
Q_DECLARE_OPERATORS_FOR_FLAGS(AppCore::NotificationTypeEnums)

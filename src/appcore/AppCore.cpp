#include "AppCore.h"
#include "HeapTuning.h"

#include "ActionModel.h"

#include "CloudMan.h"
#include "ConnectivityModel.h"
#include "DbMan.h"
#include "Device.h"
#include "DeviceStore.h"
#include "Diagnostics.h"
#include "ElementStore.h"
#include "EtsExportReader.h"
#include "EtsImportLinker.h"
#include "EtsImportMerge.h"
#include "DriverStore.h"
#include "ItemModel.h"
#include "ItemStore.h"
#include "KnxDptTable.h"
#include "PrefModelElement.h"
#include "Favorites.h"
#include "GuiIncubator.h"
#include "Info.h"
#include "JsonSerializer.h"
#include "NetBon.h"
#include "PairMan.h"
#include "RoomBroadcast.h"
#include "RtNotificationsModel.h"
#include "SchedulerStore.h"
#include "TaskModel.h"
#include "TerminationSignals.h"
#include "Theme.h"
#include "UserPref.h"
#include "WinUtils.h"
#include "ItemPickerList.h"
#include "Scenario.h"
#include "ScenarioActionsList.h"
#include "ScenarioList.h"
#include "ScenaryStore.h"
#include "ThermoModel.h"
#include "ThermoStore.h"
#include "classlogs.h"
#include "database_t.h"
#include "persistent/definition/ps_knx_mode_t.h"
#include "persistent/objects/elements/psoe_room.h"
#include "persistent/objects/elements/psoe_scenario.h"
#include "persistent/objects/elements/psoe_thermo_logic.h"
#include "persistent/objects/ps_object_scenary_t.h"
#include "persistent/objects/ps_object_thermostat_t.h"
#include "persistent/objects/ps_object_user_t.h"
#include "persistent/objects/ps_object_astro_t.h"
#include "persistent/dbs/ps_drivers_t.h"
#include "persistent/persistent_t.h"
#include "persistent/dbs/ps_elements_t.h"
#include "persistent/ps_data_t.h"
#include "persistent/objects/ps_object_item_t.h"
#include "realtime/objects/rt_object_notify_t.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLocale>
#include <QMessageBox>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QOperatingSystemVersion>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSet>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QTouchEvent>
#include <QTranslator>

#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <memory>

using namespace utility::logs;
using database::persistent::objects::map_stringlist;
using database::persistent::objects::ps_object_user_t;
using database::persistent::objects::ps_items_map;
using database::persistent::objects::ps_object_item_t;

// Resources of the static core library (outside any namespace, as the
// macro requires).
static void initCoreResources()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    Q_INIT_RESOURCE(translations);
    Q_INIT_RESOURCE(conf);
}

namespace {

constexpr int ComponentWaitMs = 15000;
// The preferences window loads at the latest this long after the main window.
constexpr int PrefLoadLatestMs = 1000;
constexpr int SaveWaitMs = 500;
constexpr int SaveWaitRounds = 41;
constexpr int ThreadWaitMs = 1000;
constexpr int NetThreadWaitMs = 5000;
constexpr float SlimDiagonalInches = 6.5f;
// QQuickLoader::Status
constexpr int LoaderLoading = 2;

} // namespace

const char *const AppCore::componentUrls[AppCore::ComponentSlotCount] = {
    "qrc:/controls/CPage.qml",
    "qrc:/controls/CSwipeview.qml",
    "qrc:/elements/templates/Rendering.qml",
    "qrc:/elements/templates/Room.qml",
    "qrc:/elements/custom_slider/Rendering_Detail.qml",
    "qrc:/elements/dimmer/Rendering_Detail.qml",
    "qrc:/elements/music/Rendering_Detail.qml",
    "qrc:/elements/on_off/Rendering_Detail.qml",
    "qrc:/elements/3state/Rendering_Detail.qml",
    "qrc:/elements/rgb/Rendering_Detail.qml",
    "qrc:/elements/scenario/Rendering_Detail.qml",
    "qrc:/elements/shutter/Rendering_Detail.qml",
    "qrc:/elements/shutter_percent/Rendering_Detail.qml",
    "qrc:/elements/thermostat/Rendering_Detail.qml",
    "qrc:/elements/shared/FanModeSelection.qml",
    "qrc:/elements/shared/OpmSelection.qml",
    "qrc:/elements/shared/SeasonSelection.qml",
    "qrc:/elements/command_button/Rendering_Detail.qml",
    "qrc:/elements/raffstore/Rendering_Detail.qml",
    "qrc:/elements/presence_simulation/Rendering_Detail.qml",
    "qrc:/elements/presence_simulation/Psi_Settings.qml",
    "qrc:/elements/presence_simulation/Psi_Playback.qml",
    "qrc:/elements/presence_simulation/Psi_Data.qml",
    "qrc:/elements/presence_simulation/Psi_DataEdit.qml",
    "qrc:/elements/thermo_logic/Rendering_Detail.qml",
    "qrc:/elements/tunable_white/Rendering_Detail.qml",
    "qrc:/scheduler/SCSchedulePanorama.qml",
    "qrc:/scheduler/SCScheduleOverview.qml",
    "qrc:/scheduler/SCScheduleDetail.qml",
    "qrc:/scheduler/SCTaskDetail.qml",
    "qrc:/sequence/SQOverview.qml",
    "qrc:/sequence/SQActionlist.qml",
};

// Slots in the order their components are created.
const int AppCore::componentCreationOrder[AppCore::ComponentSlotCount] = {
    1, 0, 3, 2, 7, 8, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15,
    16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
};

// ---------------------------------------------------------------------------
// Construction

AppCore::AppCore(QObject *parent)
    : QObject(parent)
    , notifyLevelNames({QStringLiteral("info"), QStringLiteral("warning"), QStringLiteral("alarm")})
{
    initCoreResources();
    translator = new QTranslator(this);
    etsImportSetDptModel = new PrefModel(this);
    roomDeletionTimer = new QTimer(this);
}

AppCore::~AppCore()
{
    qDeleteAll(etsImportItems);
    // The documents go before the core they bind to.
    delete engine;
}

void AppCore::registerQmlTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    DbMan::registerQmlTypes();
    qmlRegisterType<AppCore>("Core.AppCore", 1, 0, "AppCore");
    // The interface reads PairMan's enumerations by name in every build.
    qmlRegisterUncreatableType<PairMan>("Core.CoreDatabase", 1, 0, "PairMan",
                                        QStringLiteral("PairMan is made by the application core"));
}

QApplication *AppCore::application() const
{
    return app;
}

DbMan *AppCore::databaseManager()
{
    return dbman ? dbman : DbMan::getInstance();
}

QString AppCore::enumName(const char *name, int value)
{
    const QMetaObject &mo = (qstrcmp(name, "NetManSync") == 0) ? staticMetaObject : NetMan::staticMetaObject;
    const QMetaEnum e = mo.enumerator(mo.indexOfEnumerator(name));
    const char *key = e.isValid() ? e.valueToKey(value) : nullptr;
    return key ? QString::fromLatin1(key) : QString::number(value);
}

// ---------------------------------------------------------------------------
// Start-up

int AppCore::exec(int &argc, char **argv)
{
    consoleAttached = WinUtils::attach_parent_console();

    if (!Info::getAppWindowMultipleInstance() && WinUtils::raise_running_instance(Info::getAppInfoAppname())) {
        qWarning("Application is already running, exiting now!");
        std::exit(0);
    }

    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_DisableWindowContextHelpButton);
    app = new QApplication(argc, argv);

    QCoreApplication::setOrganizationName(Info::getAppInfoCompany());
    QCoreApplication::setOrganizationDomain(Info::getAppInfoWebsite());
    QGuiApplication::setApplicationDisplayName(
        QStringLiteral("%1 %2").arg(Info::getAppInfoAppname(), Info::getAppInfoVersion()));
    QCoreApplication::setApplicationName(Info::getAppInfoAppname().replace(QLatin1Char(' '), QLatin1Char('_')));
    // The type loader thread reads the main window's documents while the
    // rest of the start runs here.
    startMainWindowLoad();

    WinUtils::start_instance_server(Info::getAppInfoAppname(), this);

    app->installEventFilter(this);
    // SIGTERM stands in for SIGBREAK on Linux.
    if (TerminationSignals *termination = TerminationSignals::install(this))
        connect(termination, &TerminationSignals::terminationRequested, this, &AppCore::onTerminationSignal);
    connect(app, &QCoreApplication::aboutToQuit, this, &AppCore::exitApp, Qt::QueuedConnection);

    setUpLogging();

    netman = NetMan::getInstance();
    netThread = new QThread();
    // The network thread reads and writes the databases: its heap gets
    // huge pages as the main thread's has.
    connect(netThread, &QThread::started, [] { HeapTuning::adviseHugePages(); });
    wireNetMan();

    Info *info = Info::getInstance();
    info->setIdeConfigMode(info->getAppIdeOnlyMode());

    dbman = DbMan::getInstance();
    checkDeviceTypeOfBrand();
    dbman->setParent(this);
    setUpFolders();
    wireDbMan();
    dbman->readUserPref();
    dbman->databaseLibVersion = ::database::database_t::getVersion();

    netman->moveToThread(netThread);
    startNetManager();

    setAppGuiStatus(NetMan::APP_GUI_STATUS_UNINITIALIZED);

    UserPref *pref = dbman->getUser_pref();
    if (Info::getAppLogEnable() && pref) {
        if (info->getIsBrandDevice()) {
            pref->log_enabled = true;
            logObject->setVerbosityFile(LOG_LEVEL_INFO);
            logObject->setVerbosityStdout(LOG_LEVEL_FATAL);
        }
        enableLocalLog(pref->log_enabled, pref->log_level);
    }

    const float diagonal = writeDeviceInformation();

    if (pref && !(Info::getAppAutostartEnable() && info->getIsBrandDevice()) && pref->autostart > 0) {
        pref->autostart = UserPref::AUTOSTART_MODE_DISABLED;
        dbman->writeUserPref();
    }
    if (!info->getIsBrandDevice())
        checkSoftwareVersion(diagonal);

    dbman->readDevices();
    checkDefaultDevice();

    if (Info::getAppPairingSupported()) {
        auto *pairing = new PairMan();
        pairman = pairing;
        connect(pairing, &PairMan::processError, this, &AppCore::onProcessPairingError, Qt::QueuedConnection);
    }
    wireCloudAndDiscovery();

    DeviceStore *devices = dbman->getDevice_store();
    qInfo() << "Current device: " << (devices ? devices->getCurrentKey() : QString());
    qInfo() << "********** Start Application **********";
    qInfo() << "Data location set to: " << info->getDataRootFolder();
    qInfo() << "Configuration location set to: " << info->getConfigRootFolder();

    // The network thread loads the database while the documents load here.
    startLinkBeforeInterface();
    loadMainWindow();

    theme = Theme::getInstance();
    dbman->theme = theme;
    if (pref)
        theme->setTheme(pref->theme);

    QCoreApplication::processEvents();

    if (pref && Info::getAppDevOpPin().isEmpty() && pref->dev_enabled) {
        pref->dev_enabled = false;
        pref->dev_cloud_url = QString();
        dbman->writeUserPref();
    }

    roomDeletionTimer->setSingleShot(true);
    connect(roomDeletionTimer, &QTimer::timeout, this, &AppCore::timeout_room_deletion, Qt::DirectConnection);

    QTimer::singleShot(0, this, &AppCore::buildGui);

    const int r = terminationRequested ? 0 : QApplication::exec();
    shutdown();
    return r;
}

void AppCore::setUpLogging()
{
    if (logObject)
        return;
    logObject = classlogs::createInstance();
    logThread = new QThread();
    logObject->moveToThread(logThread);
    connect(logObject, &classlogs::statusMail, this, &AppCore::logSendMailStatus, Qt::QueuedConnection);
    connect(this, &AppCore::logSendMail, logObject, &classlogs::sendMail, Qt::QueuedConnection);
    connect(this, &AppCore::stopLogging, logObject, &classlogs::stopLogging, Qt::QueuedConnection);
    connect(logThread, &QThread::started, this, &AppCore::logThreadStarted, Qt::QueuedConnection);
    connect(logThread, &QThread::finished, this, &AppCore::logThreadStopped, Qt::QueuedConnection);
}

void AppCore::setUpFolders()
{
    DbMan *db = databaseManager();
    Info *info = Info::getInstance();
    db->dataRootPath = info->getDataRootFolder();
    db->configRootPath = info->getConfigRootFolder();
    db->configFolderPath = db->configRootPath + QStringLiteral("conf/");
    const QString folder = QStringLiteral("%1conf").arg(db->configRootPath);
    if (!QDir(folder).exists())
        QDir().mkpath(folder);
}

void AppCore::wireNetMan()
{
    connect(netman, &NetMan::netManSystemMsg, this, &AppCore::onNetManSystemMsg, Qt::QueuedConnection);
    connect(netThread, &QThread::started, this, &AppCore::netManagerStarted, Qt::QueuedConnection);
    connect(netThread, &QThread::finished, this, &AppCore::netManagerStopped, Qt::QueuedConnection);
    connect(this, &AppCore::net_initialize, netman, &NetMan::initialize, Qt::QueuedConnection);
    connect(this, &AppCore::net_uninitialize, netman, [this] { netman->uninitialize(); }, Qt::QueuedConnection);
    connect(this, &AppCore::net_reinitialize, netman, [this] { netman->reinitialize(); }, Qt::QueuedConnection);
    connect(this, &AppCore::appGuiStatusChanged, netman, &NetMan::onStatusGuiChanged, Qt::QueuedConnection);
    connect(this, &AppCore::net_shutdown, netman, &NetMan::shutdown,
            Qt::BlockingQueuedConnection);
    connect(netman, &NetMan::reloadDb, this, &AppCore::reloadDb, Qt::QueuedConnection);
    connect(netman, &NetMan::netmanStatusChanged, this, &AppCore::onNetManagerStatusChanged, Qt::QueuedConnection);
    connect(netman, &NetMan::connectStatusChanged, this, &AppCore::onNetConnectStatusChanged, Qt::QueuedConnection);
    connect(netman, &NetMan::processOfflineProgPrompt, this, &AppCore::onProcessOfflineProgPrompt,
            Qt::QueuedConnection);
    connect(netman, &NetMan::processOfflineProgDownloadSuccess, this,
            &AppCore::onProcessDownloadOfflineProgSuccess, Qt::QueuedConnection);
    connect(this, &AppCore::requestDownloadOfflineProg, netman, &NetMan::onRequestDownloadOfflineProg,
            Qt::QueuedConnection);
    connect(this, &AppCore::requestWaitForDischargeOfflineProgData, netman,
            &NetMan::onRequestWaitForDischargeOfflineProgData, Qt::QueuedConnection);
    connect(netman, &NetMan::processOfflineProgDischargeSuccess, this,
            &AppCore::onProcessOfflineProgDischargeSuccess, Qt::QueuedConnection);
    connect(netman, &NetMan::processVersionCore, Info::getInstance(), &Info::onProcessVersionCore,
            Qt::QueuedConnection);
}

void AppCore::wireDbMan()
{
    connect(dbman, &DbMan::systemMsg, this, &AppCore::onNetManSystemMsg, Qt::QueuedConnection);
    connect(dbman, &DbMan::dbError, this, &AppCore::onDbError, Qt::QueuedConnection);
    connect(dbman, &DbMan::dbMsg, this, &AppCore::onDbMsg, Qt::QueuedConnection);
    connect(dbman, &DbMan::dbHideLoadingScreen, this, &AppCore::onDbHideLoadingscreen, Qt::DirectConnection);
    connect(dbman, &DbMan::dbShowLoadingScreen, this, &AppCore::onDbShowLoadingscreen, Qt::DirectConnection);
    connect(dbman, &DbMan::dbLoadingScreenDescription, this, &AppCore::setLoadingScreenDescription,
            Qt::DirectConnection);
    if (ItemStore *items = dbman->getItem_store())
        connect(items, &ItemStore::etsImportDone, this, &AppCore::onEtsImportDone, Qt::DirectConnection);
    connect(dbman, &DbMan::requestCheckPluginsPageVisibility, this, &AppCore::checkPluginsPageVisibility,
            Qt::DirectConnection);
    connect(dbman, &DbMan::uiDeleteElement, this, &AppCore::onUiDeleteElement, Qt::DirectConnection);
    connect(dbman, &DbMan::uiUpdatePageStack, this, &AppCore::onUiUpdatePageStack, Qt::DirectConnection);
    connect(dbman, &DbMan::uiUpdateElement, this, &AppCore::onUiUpdateElement, Qt::DirectConnection);
    connect(dbman, &DbMan::uiReplaceElement, this, &AppCore::onUiReplaceElement, Qt::DirectConnection);
    connect(dbman, &DbMan::languageChangeReceived, this, &AppCore::checkLanguageChangeReceived);
    connect(dbman, &DbMan::removeFavorite, this, &AppCore::onRemoveFavorite);
    connect(netman, &NetMan::migrationStarted, dbman, &DbMan::onMigrationStarted, Qt::QueuedConnection);
    connect(netman, &NetMan::migrationFinished, dbman, &DbMan::onMigrationFinished, Qt::QueuedConnection);
}

void AppCore::wireCloudAndDiscovery()
{
    auto *cloud = new CloudMan();
    cloudman = cloud;
    cloudThread = new QThread();
    connect(cloudThread, &QThread::started, this, &AppCore::cloudManagerStarted, Qt::QueuedConnection);
    connect(cloudThread, &QThread::finished, this, &AppCore::cloudManagerStopped, Qt::QueuedConnection);
    connect(this, &AppCore::pmRequestCloudToken, cloud, &CloudMan::getCloudToken, Qt::QueuedConnection);
    connect(cloud, &CloudMan::processCloudTokenSuccess, this, &AppCore::onProcessCloudTokenSuccess,
            Qt::QueuedConnection);
    connect(cloud, &CloudMan::processCloudTokenFailed, this, &AppCore::onProcessCloudTokenFailed,
            Qt::QueuedConnection);
    cloud->moveToThread(cloudThread);
    cloudThread->start(QThread::InheritPriority);

    netbon = NetBon::getInstance();
    netbonThread = new QThread();
    connect(netbonThread, &QThread::started, this, &AppCore::netbonStarted, Qt::QueuedConnection);
    connect(netbonThread, &QThread::finished, this, &AppCore::netbonStopped, Qt::QueuedConnection);
    connect(this, &AppCore::nbRequestScanDevice, NetBon::getInstance(), &NetBon::scanForDevices,
            Qt::QueuedConnection);
    connect(this, &AppCore::nbRequestScanDeviceAbort, NetBon::getInstance(), &NetBon::scanForDevicesAbort,
            Qt::QueuedConnection);
    connect(NetBon::getInstance(), &NetBon::processScanDevicesResult, this, &AppCore::onProcessScanDevicesResult,
            Qt::QueuedConnection);
    connect(this, &AppCore::nbRequestResolveDeviceAddress, NetBon::getInstance(), &NetBon::resolveDeviceAddress,
            Qt::QueuedConnection);
    connect(NetBon::getInstance(), &NetBon::processResolvedDeviceAddress, this,
            &AppCore::onProcessResolvedDeviceAddress, Qt::QueuedConnection);
    netbon->moveToThread(netbonThread);
    netbonThread->start(QThread::InheritPriority);
}

float AppCore::writeDeviceInformation()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QOperatingSystemVersion os = QOperatingSystemVersion::current();
    const QSizeF size = screen ? screen->physicalSize() : QSizeF();
    const float wi = float(size.width() / 25.4);
    const float hi = float(size.height() / 25.4);
    const double d = std::sqrt(double(wi) * double(wi) + double(hi) * double(hi));
    const float diagonal = std::isfinite(d) ? float(int(std::floor(d * 10)) / 10) : NAN;

    const QString module = QStringLiteral("exec");
    const QString source = QStringLiteral("zentra/appcore");
    classlogs *logs = classlogs::getInstance();
    logs->log_asynch(QStringLiteral("DEVICE INFOMRATION: OS: %1, CPU: %2, hostname: %3, kernel: %4")
                         .arg(QSysInfo::prettyProductName(), QSysInfo::currentCpuArchitecture(),
                              QSysInfo::machineHostName(), QSysInfo::kernelVersion()),
                     LOG_LEVEL_INFO, module, source, __LINE__);
    logs->log_asynch(QStringLiteral("DEVICE INFOMRATION: OS name: %1, OS Version : %2.%3.%4, OS type: %5")
                         .arg(os.name())
                         .arg(os.majorVersion())
                         .arg(os.minorVersion())
                         .arg(os.microVersion())
                         .arg(int(os.type())),
                     LOG_LEVEL_INFO, module, source, __LINE__);
    if (!screen)
        return diagonal;
    logs->log_asynch(
        QStringLiteral("DEVICE INFOMRATION: display size(w:h): %1mm:%2mm - %3 inch, display resolution(w:h): "
                       "%4:%5 , dpi: %6")
            .arg(size.width(), 0, 'g', -1)
            .arg(size.height(), 0, 'g', -1)
            .arg(double(diagonal), 0, 'g', -1)
            .arg(screen->size().width())
            .arg(screen->size().height())
            .arg(screen->physicalDotsPerInch(), 0, 'g', -1),
        LOG_LEVEL_INFO, module, source, __LINE__);
    logs->log_asynch(
        QStringLiteral("DEVICE INFOMRATION: display name: %1, available resolution(w:h): %2:%3 , orientation: %4, "
                       "model: %5, manufacturer: %6")
            .arg(screen->name())
            .arg(screen->availableSize().width())
            .arg(screen->availableSize().height())
            .arg(int(screen->orientation()))
            .arg(screen->model(), screen->manufacturer()),
        LOG_LEVEL_INFO, module, source, __LINE__);
    return diagonal;
}

void AppCore::checkSoftwareVersion(float diagonal)
{
    UserPref *pref = dbman->getUser_pref();
    if (!pref)
        return;
    const QString version = Info::getAppInfoVersion();
    const QStringList last = pref->last_ver.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (last.size() > 2) {
        const QStringList current = version.split(QLatin1Char('.'), Qt::KeepEmptyParts);
        if (current.size() > 2 && last.mid(0, 3) == current.mid(0, 3))
            return;
    } else if (pref->last_ver.isEmpty()) {
        Info *info = Info::getInstance();
        if (Info::getAppFeatureSlimDesign() && !info->getIsBrandClient()
            && pref->elements_design == UserPref::ELEMENTS_DESIGN_MODE_AUTO && diagonal > 0
            && diagonal <= SlimDiagonalInches) {
            LOG_ASYNCH(LOG_LEVEL_INFO,
                       QStringLiteral("Initializing local grid layout preference to SLIM, due to detected new "
                                      "installation and screen size %1 inch is smaller than %2 inch")
                           .arg(double(diagonal), 0, 'g', -1)
                           .arg(double(SlimDiagonalInches), 0, 'g', -1));
            pref->setElements_design(UserPref::ELEMENTS_DESIGN_MODE_OVERRIDE_SLIM);
        }
    }
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Updated software version detected %1; updating version information "
                                              "for last launch in user pref from %2 to %1.")
                                   .arg(version, pref->last_ver));
    pref->discl_update_export = false;
    pref->last_ver = version;
    dbman->writeUserPref();
}

void AppCore::checkDefaultDevice()
{
    Info *info = Info::getInstance();
    UserPref *pref = dbman->getUser_pref();
    DeviceStore *store = dbman->getDevice_store();
    if (info->getIsBrandDevice()) {
        qInfo() << "Skipping device selection check due runing on " << Info::getAppBrand() << " device";
        return;
    }
    if (pref && pref->demo_mode) {
        qInfo() << "Skipping device selection check due runing in DEMO mode ";
        return;
    }
    if (!Info::getAppPairingSupported() || !store)
        return;

    const QString key = store->getDefault_device();
    Device *device = store->getDevices().value(key);
    if (!device) {
        qWarning() << "Default device with key " << store->currentKey
                   << " is invalid due instance is not existing, prompting for device selection";
        store->currentKey = QString();
        return;
    }
    if (!device->getPaired() && !device->getFlag(Device::DEVICE_FLAG_OFFLINE_PROG)) {
        qWarning() << "Default device with key " << store->currentKey
                   << " is invalid due not paired and not in offline prog mode, prompting for device selection";
        store->currentKey = QString();
    } else if (device->getFlag(Device::DEVICE_FLAG_LOCAL_MODE) && !device->getFlag(Device::DEVICE_FLAG_OFFLINE_PROG)
               && device->getIpaddress().isEmpty() && device->getHostname().isEmpty()) {
        qWarning() << "Default device with key " << store->currentKey
                   << " is invalid due no IP address and no hostname set, prompting for device selection";
        store->currentKey = QString();
    } else {
        store->currentKey = key;
    }
}

void AppCore::checkDeviceTypeOfBrand()
{
    const int known = netman ? netman->isKnownDevice() : NetMan::getInstance()->isKnownDevice();
    const bool product = known & NetMan::IS_KNOWN_DEVICE_PRODUCT;
    const bool available = known & NetMan::IS_KNOWN_DEVICE_SERVER_AVAILABLE;
    const bool enabled = known & NetMan::IS_KNOWN_DEVICE_SERVER_ENABLED;
    const bool brandDevice = product && available && enabled;
    Info *info = Info::getInstance();
    info->setIsBrandDevice(brandDevice);
    info->setIsBrandClient(brandDevice ? false : product && !(available && enabled));
    qInfo().noquote() << "Check for device type of brand " + Info::getAppBrand() + ": "
            + QStringLiteral("%1").arg(known, 8, 2, QLatin1Char('0'));
}

// ---------------------------------------------------------------------------
// Shutdown and threads

void AppCore::shutdown()
{
    if (pairman)
        pairman->deleteLater();
    for (int round = 0; round < SaveWaitRounds && netman && netman->isPersistentSavePending(); ++round)
        QThread::msleep(SaveWaitMs);

    for (QThread *thread : {netThread, cloudThread, netbonThread}) {
        if (!thread)
            continue;
        thread->deleteLater();
        thread->exit(0);
        thread->wait(ThreadWaitMs);
    }

    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Graceful shutdown application"));
    if (logObject) {
        logObject->deleteLater();
        logObject = nullptr;
    }
    if (logThread) {
        logThread->exit(0);
        logThread->wait(ThreadWaitMs);
    }
}

void AppCore::startNetManager()
{
    if (!netThread || netThread->isRunning())
        return;
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Starting network manager..."));
    netThread->start(QThread::InheritPriority);
}

void AppCore::stopNetManager()
{
    if (!netThread || !netThread->isRunning())
        return;
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Stopping network manager..."));
    emit net_shutdown();
    netThread->exit(0);
    if (!netThread->wait(NetThreadWaitMs)) {
        netThread->terminate();
        netThread->wait();
    }
}

void AppCore::exitApp()
{
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Exiting application..."));
    if (netbonThread)
        netbonThread->exit(0);
    stopNetManager();
    stopLocalLog();
}

void AppCore::onTerminationSignal(int signum)
{
    if (signum != SIGINT && signum != SIGTERM)
        return;
    qCritical().noquote() << QStringLiteral("Application forced closed by \"%1\"!")
                                 .arg(TerminationSignals::signalName(signum));
    terminationRequested = true;
    QCoreApplication::quit();
}

void AppCore::netManagerStarted()
{
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Network manager started"));
}

void AppCore::netManagerStopped()
{
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Network manager stopped"));
}

void AppCore::cloudManagerStarted()
{
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Cloud manager started"));
}

void AppCore::cloudManagerStopped()
{
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Cloud manager stopped"));
}

void AppCore::netbonStarted()
{
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Network bonjour thread started"));
}

void AppCore::netbonStopped()
{
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Network bonjour thread stopped"));
}

// ---------------------------------------------------------------------------
// Local logging

void AppCore::enableLocalLog(bool enable, int level)
{
    if (!enable) {
        stopLocalLog();
        return;
    }
    setUpLogging();
    Info *info = Info::getInstance();
    logObject->setlogFolderName(QStringLiteral("%1log").arg(info->getDataRootFolder()));
    logObject->setLogFileName(Info::getAppInfoLogFileName(), 5120, 5);

    const QString osLine = QStringLiteral("OS: %1, CPU: %2, hostname: %3, kernel: %4")
                               .arg(QSysInfo::prettyProductName(), QSysInfo::currentCpuArchitecture(),
                                    QSysInfo::machineHostName(), QSysInfo::kernelVersion());
    const QString appLine = QStringLiteral("APP: %1").arg(Info::getAppInfoVersion());
    logObject->setLogFileHeader(QStringLiteral("%1 %2\n%3\n").arg(Info::getAppInfoProduct(), osLine, appLine));

    const QString host = Info::getAppLogSmtpServer();
    const QString account = Info::getAppLogSmtpUser();
    const QString password = Info::getAppLogSmtpPass();
    const int port = Info::getAppLogSmtpPort();
    if (!account.isEmpty() && !password.isEmpty() && !host.isEmpty() && port > 0)
        logObject->setSmtpConfig(account, password, host, port, 30000);

    QHash<QString, int> ignore;
    ignore.insert(QStringLiteral("QGridLayoutEngine::addItem: Cell ("), 3);
    logObject->setIgnoreMap(ignore);
    logObject->initLogFile();
    localLogSetLevel(level);

    if (!logThread->isRunning())
        logThread->start(QThread::InheritPriority);

    qInfo() << "************* Start logging ***************";
    qInfo() << "************* " << Info::getAppInfoAppname() << " V" << Info::getAppInfoVersion()
            << "***************";
}

void AppCore::localLogSetLevel(int level)
{
    if (!logObject)
        return;
    const unsigned value = unsigned(qBound(int(LOG_LEVEL_FATAL), level, int(LOG_LEVEL_VERBOSE)));
    logObject->setVerbosityFile(value);
    logObject->setVerbosityStdout(consoleAttached ? value : 0u);
    logObject->debugOutput = level > LOG_LEVEL_INFO;
}

void AppCore::stopLocalLog()
{
    if (!logThread || !logThread->isRunning())
        return;
    qInfo() << "Stop logging";
    emit stopLogging();
    logThread->exit(0);
    if (!logThread->wait(ThreadWaitMs)) {
        logThread->terminate();
        logThread->wait();
    }
}

void AppCore::clearLocalLog()
{
    if (!logObject)
        return;
    if (logObject->emptyLogFile())
        LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Clearing actual logfile OK"));
    else
        LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Clearing actual logfile failed"));
    if (logObject->deleteRotationFiles())
        LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Delete log rotation files OK"));
    else
        LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Delete log rotation files failed"));
}

void AppCore::logThreadStarted()
{
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Log thread started"));
}

void AppCore::logThreadStopped()
{
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Log thread stopped"));
}

// ---------------------------------------------------------------------------
// Log mail and diagnostics archive

void AppCore::sendLocalLog()
{
    DbMan *db = databaseManager();
    const QString application = QStringLiteral("Application: %1\nVersion: %2\nHostname: %3\nSystem: %4\nkernel: %5\nCPU: %6")
                                    .arg(Info::getAppInfoAppname(), Info::getAppInfoVersion(),
                                         QSysInfo::machineHostName(), QSysInfo::prettyProductName(),
                                         QSysInfo::kernelVersion(), QSysInfo::currentCpuArchitecture());
    const QString framework = QStringLiteral("Framework: \n- abi: %1\n- kernel: %2")
                                  .arg(QSysInfo::buildAbi(), QSysInfo::kernelType());
    const QString body = QStringLiteral("%1\n%2").arg(application, framework);

    const bool demo = db->getUser_pref() && db->getUser_pref()->demo_mode;
    const QString folder = demo ? db->configFolderPath : db->configFolderPath + getProjectIndex();

    const QString to = Info::getAppLogSmtpTo();
    const QString from = Info::getAppLogSmtpFrom();
    if (to.isEmpty() || from.isEmpty()) {
        dlgBox(tr("Send Logs failed!", "Preferences::App::Log::Popup::Title - Sending logs per mail failed"),
               tr("Send logs failed, due to missing destination information",
                  "Preferences::App::Log::Popup::Text - Sending logs per mail failed description"),
               NetMan::MSG_LEVEL_NEUTRAL, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
        return;
    }

    // The mail carries masked copies; they live until its status arrives.
    auto attachments = std::make_unique<QTemporaryDir>();
    QStringList files;
    if (attachments->isValid())
        files = Diagnostics::maskedCopies(Diagnostics::jsonFiles(folder), attachments->path());
    else
        LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Log mail: no temporary folder, sending without attachments"));
    mailAttachments = std::move(attachments);

    emit logSendMail(QStringLiteral("%1 log").arg(Info::getAppInfoAppname()), body, files, to, from);
    showLoadingScreen();
}

void AppCore::logSendMailStatus(QString status)
{
    if (status == QLatin1String("Message sent")) {
        qInfo() << "Log mail sent successfully";
        dlgBox(tr("Logs sent successfully!", "Preferences::App::Log::Popup::Title - Sending logs per mail succeed"),
               QString(), NetMan::MSG_LEVEL_NEUTRAL, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
    } else {
        qCritical().noquote() << "Sending log mail failed: " + status;
        dlgBox(tr("Send Logs failed!", "Preferences::App::Log::Popup::Title - Sending logs per mail failed"), status,
               NetMan::MSG_LEVEL_NEUTRAL, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
    }
    mailAttachments.reset();
    hideLoadingScreen();
}

void AppCore::shareLocalLog()
{
    showLoadingScreen();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 500);
    const QString failedTitle =
        tr("Share logs failed!", "Preferences::App::Log::Popup::Title - Share diagnostics files failed");
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Diagnostics: collecting data "));

    Info *info = Info::getInstance();
    const QString logFolder = QStringLiteral("%1log/").arg(info->getDataRootFolder());
    const QString configFolder = QStringLiteral("%1conf/").arg(info->getConfigRootFolder());

    QTemporaryDir work;
    if (!work.isValid()) {
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Diagnostics: collecting data failed, not possible to create "
                                                   "temporary directory"));
        dlgBox(failedTitle,
               tr("Not possible to create temporary folder for collecting data",
                  "Preferences::App::Log::Popup::Text - Share diagnostics file failed due not possible to create "
                  "temporaray folder for collecting data"),
               NetMan::MSG_LEVEL_ERROR, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
        hideLoadingScreen();
        return;
    }
    const QString archivePath = QStringLiteral("%1/%2").arg(work.path(), Diagnostics::archiveName());

    QCoreApplication::processEvents(QEventLoop::AllEvents, 500);
    Diagnostics::collect(logFolder, configFolder, work.path());

    if (Info::getAppKnxBaosMode() && info->getAppIdeOnlyMode()) {
        const QStringList homes = QStandardPaths::standardLocations(QStandardPaths::HomeLocation);
        const QStringList versions{QStringLiteral("ETS5"), QStringLiteral("ETS6")};
        for (const QString &ets : versions) {
            if (homes.isEmpty()) {
                LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Diagnostics: Copy: Copy %1 logs failed, due to standard "
                                                             "user path not found").arg(ets));
                continue;
            }
            const QString source = QStringLiteral("%1/AppData/Local/KNX/%2/Log").arg(homes.first(), ets);
            if (QDir(source).exists())
                DbMan::copyDir(source, QStringLiteral("%1/%2").arg(work.path(), ets));
        }
    }

    QCoreApplication::processEvents(QEventLoop::AllEvents, 500);
    const int result = Diagnostics::zipFolder(work.path(), archivePath);
    if (result == 0) {
        LOG_ASYNCH(LOG_LEVEL_INFO,
                   QStringLiteral("Diagnsotics: Diagnsotic data zipped successfully into \u201d%1\u201d").arg(archivePath));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 500);
        shareFile(archivePath, QString());
    } else {
        LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Diagnsotics: Zipping diagnsotic data into \u201d%1\u201d failed "
                                                  "(error: %2)").arg(archivePath).arg(result));
        dlgBox(failedTitle,
               tr("Create ZIP-file failed, error code: %1",
                  "Preferences::App::Log::Popup::Text - Share diagnostics file failed with error").arg(result),
               NetMan::MSG_LEVEL_ERROR, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
    }
    hideLoadingScreen();
}

void AppCore::shareFile(QString file, QString mimetype)
{
    Q_UNUSED(mimetype)
    const QString title = tr("Share file", "Preferences::Dialog::Title - Share file window title");
    const QString failed = tr("Failed to save file!", "Preferences::Label::Popup::Title - Failed to save file");
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString name = QFileInfo(file).fileName();
    const QString target = fileDialog(FILE_DIALOG_MODE_SAVE_FILE, title, QStringLiteral("*.zip"), name,
                                      QStringLiteral("%1/%2").arg(desktop, name), {QStringLiteral("*.zip")},
                                      QString(), desktop);
    if (target.isEmpty())
        return;
    QFile::remove(target);
    if (!QFile::copy(file, target)) {
        dlgBox(failed, QStringLiteral("\u201d%1\u201d --> \u201d%2\u201d").arg(file, target), NetMan::MSG_LEVEL_ERROR,
               MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
    }
}

QString AppCore::fileDialog(int mode, QString title, QString suffix, QString default_name, QString folder,
                            QStringList filters, QString tag, QString dir)
{
    Q_UNUSED(suffix)
    Q_UNUSED(default_name)
    Q_UNUSED(dir)
    fileDialogTag = tag;
    if (mode < FILE_DIALOG_MODE_OPEN_FILE || mode > FILE_DIALOG_MODE_OPEN_FOLDER) {
        qCritical().noquote() << QStringLiteral("File dialog mode %1 not supported, aborting").arg(mode);
        return QString();
    }
    const QString filter = filters.join(QLatin1Char(','));
    QString chosen;
    switch (mode) {
    case FILE_DIALOG_MODE_SAVE_FILE:
        chosen = QFileDialog::getSaveFileName(nullptr, title, folder, filter);
        break;
    case FILE_DIALOG_MODE_OPEN_FOLDER:
        chosen = QFileDialog::getExistingDirectory(nullptr, title, folder, QFileDialog::ShowDirsOnly);
        break;
    default:
        chosen = QFileDialog::getOpenFileName(nullptr, title, folder, filter);
        break;
    }
    const QString result = QUrl(chosen, QUrl::TolerantMode).toString();
    emit mainFileDialogAccepted(tag, result);
    return result;
}

void AppCore::onFileDialogSelected(QString file)
{
    emit mainFileDialogAccepted(fileDialogTag, file);
}

// ---------------------------------------------------------------------------
// Translations

QString AppCore::preferredLanguage(bool quiet)
{
    QString lang = QStringLiteral("auto");
    Info *info = Info::getInstance();
    UserPref *pref = databaseManager()->getUser_pref();
    if (!info->getIsBrandDevice() && !info->getIsBrandClient() && pref)
        lang = pref->language;
    if (lang == QLatin1String("auto") || lang.isEmpty()) {
        lang = QLocale::system().name();
        if (!quiet)
            qInfo().noquote() << "Language auto: detected language " + lang;
    }
    return lang;
}

void AppCore::setLanguage()
{
    loadTranlsations(preferredLanguage(false));
}

QString AppCore::translationCode(const QString &lang)
{
    const auto exists = [](const QString &code) {
        return QFile::exists(QStringLiteral(":/localization/translations/app_%1.qm").arg(code));
    };
    QString code = lang;
    if (!exists(code)) {
        code = normalizedLanguage(code);
        if (!exists(code))
            code = QStringLiteral("en_EN");
    }
    return code;
}

QString AppCore::normalizedLanguage(const QString &lang)
{
    const QStringList parts = lang.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return lang;
    return QStringLiteral("%1_%2").arg(parts.first().toLower(), parts.first().toUpper());
}

void AppCore::loadTranlsations(const QString &lang)
{
    qInfo().noquote() << "Check translation for language: " + lang;
    const QString code = translationCode(lang);
    if (!installedTranslation.isEmpty() && code == installedTranslation) {
        // Installed before the documents were loaded: their texts are
        // already in this language.
        appLang = lang;
    } else if (loadTranslator(code)) {
        appLang = lang;
        QCoreApplication::processEvents();
        if (engine)
            engine->retranslate();
    } else {
        appLang = QStringLiteral("en_EN");
        QCoreApplication::processEvents();
        if (engine)
            engine->retranslate();
    }
    emit languageChanged(code);
    if (theme)
        theme->updateLanguage(code);
    QCoreApplication::processEvents();
}

bool AppCore::loadTranslator(const QString &code)
{
    const QString folder = QStringLiteral(":/localization/translations");
    qInfo().noquote() << "Loading translation for language: " + code;
    installedTranslation.clear();
    if (translator->load(QStringLiteral("app_") + code, folder)) {
        if (QCoreApplication::installTranslator(translator)) {
            LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Installed translation for langauge %1 OK").arg(code));
            installedTranslation = code;
            return true;
        }
        LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Failed to install translation for langauge %1").arg(code));
    } else {
        LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Failed to load translation for langauge %1").arg(code));
    }
    translator->load(QString());
    return false;
}

void AppCore::checkLanguageChangeReceived(QString lang)
{
    if (appLang.compare(normalizedLanguage(lang), Qt::CaseInsensitive) != 0)
        loadTranlsations(lang);
}

static void reportComponentError(const QString &message)
{
    qCritical().noquote() << message;
    // Shown without blocking, so that the start-up goes on while it is open.
    auto *box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Error"), message, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(true);
    box->show();
}

// ---------------------------------------------------------------------------
// QML engine, preloaded components and the interface build

void AppCore::startMainWindowLoad()
{
    if (engine)
        return;
    registerQmlTypes();
    engine = new QQmlApplicationEngine();
    incubator = new GuiIncubator();
    engine->setIncubationController(incubator);
    // Reads the window's documents and imports on the type loader thread;
    // nothing is made of them here.
    mainWindowPreload = new QQmlComponent(engine, QUrl(QLatin1String(MainWindowUrl)), QQmlComponent::Asynchronous,
                                          engine);
}

bool AppCore::loadMainWindow()
{
    if (mainWindowLoadRequested)
        return getRoot() != nullptr;
    mainWindowLoadRequested = true;
    startMainWindowLoad();
    // The documents load with their texts in the user's language, so that
    // the language set while the interface is built changes none of them.
    loadTranslator(translationCode(preferredLanguage(true)));
    engine->rootContext()->setContextProperty(QStringLiteral("appcore"), this);
    engine->rootContext()->setContextProperty(QStringLiteral("pairman"), pairman);
    engine->rootContext()->setContextProperty(QStringLiteral("dbman"), databaseManager());

    // Waits for what the preload has not read yet. The load's own errors
    // reach the log as warnings; the box says where to look.
    engine->load(QUrl(QLatin1String(MainWindowUrl)));
    delete mainWindowPreload;
    QObject *root = getRoot();
    if (!root) {
        reportStartupError(QStringLiteral("Main window could not be loaded, the interface cannot be shown.\n\n"
                                          "The log holds the reason."));
        return false;
    }
    connect(root, SIGNAL(readyGui()), this, SLOT(readyGui()), Qt::QueuedConnection);
    // Queued behind the main window: the type loader thread reads documents
    // in order, and the window's own load waits for everything ahead of it.
    preloadComponents();
    return true;
}

void AppCore::reportStartupError(const QString &message)
{
    reportComponentError(message);
}

void AppCore::preloadComponents()
{
    // The page documents load now; the views' documents wait for the first
    // room (startViewIncubation), so that the runtime view's own documents
    // are not queued behind them.
    for (int slot : componentCreationOrder) {
        if (slot < FirstIncubatedSlot)
            loadComponent(slot);
    }
}

void AppCore::loadComponent(int slot)
{
    ComponentSlot &s = componentSlots[size_t(slot)];
    if (s.component || !engine)
        return;
    s.component = new QQmlComponent(engine, QUrl(QLatin1String(componentUrls[slot])), QQmlComponent::Asynchronous);
    if (slot < FirstIncubatedSlot)
        return;
    connect(s.component, &QQmlComponent::statusChanged, this, &AppCore::componentStatus);
    // A document that is missing or broken may fail while it is created.
    if (s.component->status() != QQmlComponent::Loading)
        componentStatus(s.component->status());
}

void AppCore::componentStatus(QQmlComponent::Status status)
{
    Q_UNUSED(status)
    // Until the first room is shown the documents only load; their objects
    // are created afterwards (startViewIncubation).
    if (!viewIncubationStarted)
        return;
    QObject *origin = sender();
    for (int slot = FirstIncubatedSlot; slot < ComponentSlotCount; ++slot) {
        ComponentSlot &s = componentSlots[size_t(slot)];
        if (s.component && (origin == s.component || (!origin && s.component->status() != QQmlComponent::Loading))
            && s.component->isReady() && s.incubator.status() == QQmlIncubator::Null) {
            s.component->create(s.incubator, nullptr);
        }
    }
}

void AppCore::startViewIncubation()
{
    if (viewIncubationStarted)
        return;
    viewIncubationStarted = true;
    for (int slot : componentCreationOrder)
        loadComponent(slot);
    // Components still loading start on their status change.
    componentStatus(QQmlComponent::Ready);
}

void AppCore::ensureViewObject(int slot)
{
    ComponentSlot &s = componentSlots[size_t(slot)];
    if (s.object)
        return;
    loadComponent(slot);
    if (!s.component)
        return;
    if (s.incubator.status() == QQmlIncubator::Null) {
        if (!s.component->isReady())
            waitForComponentReady(s, ComponentWaitMs);
        if (!s.component->isReady())
            return;
        s.component->create(s.incubator, nullptr);
    }
    if (s.incubator.isLoading())
        s.incubator.forceCompletion();
    waitForComponent(s, ComponentWaitMs);
}

QString AppCore::componentErrorsToString(const QList<QQmlError> &errors)
{
    QString text;
    for (const QQmlError &error : errors)
        text += error.toString() + QLatin1Char('\n');
    return text;
}

void AppCore::waitForComponent(ComponentSlot &slot, int limitMs)
{
    if (!slot.component) {
        reportComponentError(QStringLiteral("Component not initialized!"));
        return;
    }
    QElapsedTimer timer;
    timer.start();
    while (!slot.incubator.isReady() && !slot.incubator.isError() && !slot.component->isError()
           && timer.elapsed() <= limitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    if (slot.incubator.isReady()) {
        slot.object = slot.incubator.object();
        return;
    }
    QString detail;
    if (!slot.component->errors().isEmpty())
        detail += QStringLiteral("\n\nComponentErrors:\n") + componentErrorsToString(slot.component->errors());
    if (!slot.incubator.errors().isEmpty())
        detail += QStringLiteral("\n\nIncubatorErrors:\n") + componentErrorsToString(slot.incubator.errors());
    if (detail.isEmpty())
        detail = QStringLiteral("Unknown error");
    reportComponentError(QStringLiteral("Error on initialization of Component [%1].\n\n%2")
                             .arg(slot.component->url().toString(), detail));
}

void AppCore::waitForComponentReady(ComponentSlot &slot, int limitMs)
{
    if (!slot.component) {
        reportComponentError(QStringLiteral("Component not initialized!"));
        return;
    }
    QElapsedTimer timer;
    timer.start();
    while (!slot.component->isReady() && !slot.component->isError() && timer.elapsed() <= limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (slot.component->isReady())
        return;
    QString detail = componentErrorsToString(slot.component->errors());
    if (!detail.isEmpty())
        detail = QStringLiteral("\n\nComponentErrors:\n") + detail;
    else
        detail = QStringLiteral("Unknown error");
    reportComponentError(QStringLiteral("Error on initialization of Component [%1].\n\n%2")
                             .arg(slot.component->url().toString(), detail));
}

void AppCore::buildGui()
{
    // The view objects are made once the first room is shown, or when a
    // view is asked for before (viewObject).
    QObject *root = getRoot();
    if (root) {
        // The preferences window, which nobody sees before the first room,
        // loads once that room is shown (reloadDb); at the latest after
        // PrefLoadLatestMs, so that it is there while the panel link waits.
        QTimer::singleShot(PrefLoadLatestMs, this, &AppCore::loadPrefWindow);
        QElapsedTimer waited;
        waited.start();
        while (!guiReady && waited.elapsed() <= interfaceWaitLimitMs)
            processEventsAndIncubate();
        if (!guiReady) {
            reportStartupError(QStringLiteral("The main window's runtime view did not load within %1 ms; the "
                                              "interface may be incomplete.\n\nThe log holds the reason.")
                                   .arg(interfaceWaitLimitMs));
        }
    }

    setLanguage();
    appFrame = getAppFrame();
    theme = root ? qobject_cast<Theme *>(root->property("themeManager").value<QObject *>()) : nullptr;
    mainStackView = root ? root->findChild<QObject *>(QStringLiteral("_mainStackView")) : nullptr;
    setAppGuiStatus(NetMan::APP_GUI_STATUS_INITIALIZED);
}

void AppCore::createGui()
{
    appFrame = getAppFrame();
    buildGui();
}

void AppCore::readyGui()
{
    guiReady = true;
    qInfo() << "Main window ready";
}

void AppCore::loadPrefWindow()
{
    QObject *root = getRoot();
    if (prefLoadRequested || !root)
        return;
    prefLoadRequested = true;
    QMetaObject::invokeMethod(root, "loadPref", Qt::AutoConnection);
}

void AppCore::onPreferenceLoaded()
{
    preferenceLoaded = true;
}

bool AppCore::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonRelease && type != QEvent::TouchEnd)
        return false;
    if (!watched || watched->property("objectName").toString() != QLatin1String("appWindow"))
        return false;
    if (type == QEvent::MouseButtonRelease) {
        const QPointF pos = static_cast<QMouseEvent *>(event)->localPos();
        emit globalMouseDown(int(std::round(pos.x())), int(std::round(pos.y())));
    } else {
        const auto *touch = static_cast<QTouchEvent *>(event);
        if (!touch->touchPoints().isEmpty()) {
            const QPointF pos = touch->touchPoints().first().pos();
            emit globalMouseDown(int(pos.x()), int(pos.y()));
        }
    }
    return false;
}

void AppCore::lockRuntime()
{
    if (appFrame)
        QMetaObject::invokeMethod(appFrame, "setLock", Qt::AutoConnection, Q_ARG(QVariant, true));
}

void AppCore::unlockRuntime()
{
    if (appFrame)
        QMetaObject::invokeMethod(appFrame, "setLock", Qt::AutoConnection, Q_ARG(QVariant, false));
}

void AppCore::showUpdateDisclaimerOnce()
{
    if (updateDisclaimerShown)
        return;
    updateDisclaimerShown = true;
    UserPref *pref = databaseManager()->getUser_pref();
    if (!theme || !theme->property("disclaimerUpdateEnable").toBool() || (pref && pref->discl_update))
        return;
    QTimer::singleShot(1000, this, [this] {
        if (QObject *root = getRoot())
            QMetaObject::invokeMethod(root, "showSoftwareUpdateDisclaimer", Qt::AutoConnection);
    });
}

QObject *AppCore::getRoot()
{
    if (!engine || engine->rootObjects().isEmpty())
        return nullptr;
    return engine->rootObjects().constFirst();
}

QObject *AppCore::getAppFrame()
{
    QObject *root = getRoot();
    return root ? root->findChild<QObject *>(QStringLiteral("appFrame")) : nullptr;
}

QObject *AppCore::getPrefWindow()
{
    QObject *root = getRoot();
    return root ? root->findChild<QObject *>(QStringLiteral("prefWindow")) : nullptr;
}

void AppCore::callDocument(QObject *target, const char *function, const QVariantList &args)
{
    if (!target)
        return;
    switch (args.size()) {
    case 0:
        QMetaObject::invokeMethod(target, function, Qt::DirectConnection);
        break;
    case 1:
        QMetaObject::invokeMethod(target, function, Qt::DirectConnection, Q_ARG(QVariant, args.at(0)));
        break;
    case 2:
        QMetaObject::invokeMethod(target, function, Qt::DirectConnection, Q_ARG(QVariant, args.at(0)),
                                  Q_ARG(QVariant, args.at(1)));
        break;
    case 5:
        QMetaObject::invokeMethod(target, function, Qt::DirectConnection, Q_ARG(QVariant, args.at(0)),
                                  Q_ARG(QVariant, args.at(1)), Q_ARG(QVariant, args.at(2)),
                                  Q_ARG(QVariant, args.at(3)), Q_ARG(QVariant, args.at(4)));
        break;
    case 6:
        QMetaObject::invokeMethod(target, function, Qt::DirectConnection, Q_ARG(QVariant, args.at(0)),
                                  Q_ARG(QVariant, args.at(1)), Q_ARG(QVariant, args.at(2)),
                                  Q_ARG(QVariant, args.at(3)), Q_ARG(QVariant, args.at(4)),
                                  Q_ARG(QVariant, args.at(5)));
        break;
    case 7:
        QMetaObject::invokeMethod(target, function, Qt::DirectConnection, Q_ARG(QVariant, args.at(0)),
                                  Q_ARG(QVariant, args.at(1)), Q_ARG(QVariant, args.at(2)),
                                  Q_ARG(QVariant, args.at(3)), Q_ARG(QVariant, args.at(4)),
                                  Q_ARG(QVariant, args.at(5)), Q_ARG(QVariant, args.at(6)));
        break;
    default:
        qWarning() << "callDocument: unsupported argument count for" << function;
        break;
    }
}

// ---------------------------------------------------------------------------
// Panel link status and device selection

void AppCore::setAppGuiStatus(int value)
{
    qInfo().noquote() << "app UI status changed: " + enumName("AppGuiStatus", value);
    switch (value) {
    case NetMan::APP_GUI_STATUS_UNINITIALIZED:
    case NetMan::APP_GUI_STATUS_INITIALIZING:
    case NetMan::APP_GUI_STATUS_WAIT_FOR_NETMAN:
    case NetMan::APP_GUI_STATUS_WAIT_FOR_DATA:
    case NetMan::APP_GUI_STATUS_LOADING:
    case NetMan::APP_GUI_STATUS_READY:
        appGuiStatus = value;
        break;
    case NetMan::APP_GUI_STATUS_INITIALIZED:
        if (netManStatus == NetMan::NET_MAN_STATUS_INITIALIZED) {
            appGuiStatus = NetMan::APP_GUI_STATUS_WAIT_FOR_DATA;
        } else if (linkStartedBeforeInterface) {
            // The link started with the window is still on its way (or
            // ended in a fault already reported): it is not started again.
            appGuiStatus = NetMan::APP_GUI_STATUS_WAIT_FOR_NETMAN;
            showLoadingScreen();
        } else {
            appGuiStatus = NetMan::APP_GUI_STATUS_WAIT_FOR_NETMAN;
            DeviceStore *store = databaseManager()->getDevice_store();
            switchDevice(store ? store->getCurrentKey() : QString());
        }
        linkStartedBeforeInterface = false;
        qInfo().noquote() << "app UI status changed to: " + enumName("AppGuiStatus", appGuiStatus);
        break;
    default:
        break;
    }
    emit appGuiStatusChanged(appGuiStatus);
    if (boxesCanOpen())
        showPendingBoxes();
}

bool AppCore::boxesCanOpen() const
{
    return appGuiStatus > NetMan::APP_GUI_STATUS_INITIALIZING && appGuiStatus != NetMan::APP_GUI_STATUS_LOADING;
}

void AppCore::setNetManSync(int value)
{
    netManSync = value;
    qInfo().noquote() << "app UI netMan synchronizer changed: " + enumName("NetManSync", value);
}

void AppCore::onNetConnectStatusChanged(int connect_status)
{
    // The model announces every write itself and logs the status.
    if (ConnectivityModel *model = databaseManager()->getConnectivity()) {
        model->setStatus(connect_status);
        return;
    }
    const char *name = QMetaEnum::fromType<ConnectivityModel::ConnectivityStatusEnum>().valueToKey(connect_status);
    qInfo().noquote() << "Connection status changed: "
            + (name ? QString::fromLatin1(name) : QString::number(connect_status));
}

void AppCore::switchDevice(QString key)
{
    showLoadingScreen();
    DeviceStore *store = databaseManager()->getDevice_store();
    if (store)
        store->setCurrentKey(key);
    // getAppKnxSwitchMode() is false in this product: no KNX mode alignment.
    setNetManSync(NETMAN_SYNC_WAIT_NETMAN_UNINIT_RELOAD_NETMAN);
    takeLinkDown();
}

void AppCore::demo_modeChanged(bool value)
{
    showLoadingScreen();
    if (value) {
        setNetManSync(NETMAN_SYNC_WAIT_NETMAN_UNINIT_RELOAD_NETMAN);
        takeLinkDown();
        return;
    }
    DeviceStore *store = databaseManager()->getDevice_store();
    QString key = store ? store->getCurrentKey() : QString();
    if (key.isEmpty() && store)
        key = store->getDefault_device();
    switchDevice(key);
}

void AppCore::onNetManagerStatusChanged(int _status)
{
    netManStatus = _status;
    qInfo().noquote() << "net manager status changed: " + enumName("NetManStatus", _status);
    switch (_status) {
    case NetMan::NET_MAN_STATUS_INITIALIZED:
        setNetManSync(NETMAN_SYNC_IDLE);
        if (appGuiStatus == NetMan::APP_GUI_STATUS_INITIALIZED || appGuiStatus == NetMan::APP_GUI_STATUS_WAIT_FOR_NETMAN)
            setAppGuiStatus(NetMan::APP_GUI_STATUS_WAIT_FOR_DATA);
        if (Info::getInstance()->getIsBrandDevice()) {
            qInfo() << "initializing rt client list on netman initialized status";
            databaseManager()->requestRtUsers();
        }
        break;
    case NetMan::NET_MAN_STATUS_CONNECTION_TIMEOUT:
        dlgBox(tr("Connection timeout, please retry", "Visualization::Popup::Title - Connection to device timeout"),
               QString(), NetMan::MSG_LEVEL_NEUTRAL, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
        returnToDeviceSelection();
        break;
    case NetMan::NET_MAN_BACK_TO_DEVICE_SELECT:
        returnToDeviceSelection();
        break;
    case NetMan::NET_MAN_STATUS_UNINITIALIZED:
        if (netManSync == NETMAN_SYNC_WAIT_NETMAN_UNINIT_RELOAD_NETMAN)
            initializeNetMan();
        else
            setNetManSync(NETMAN_SYNC_IDLE);
        break;
    default:
        break;
    }
}

void AppCore::takeLinkDown()
{
    // The network manager releases the panel database on its own thread;
    // the tiles, which read item values from it, go first.
    if (mainSwipeView)
        clearPages();
    emit net_uninitialize();
}

void AppCore::returnToDeviceSelection()
{
    hideLoadingScreen();
    if (DeviceStore *store = databaseManager()->getDevice_store())
        store->setCurrentKey(QString());
    setNetManSync(NETMAN_SYNC_WAIT_NETMAN_UNINIT);
    takeLinkDown();
    if (!Info::getInstance()->getIsBrandDevice())
        selectValidDevice(false);
}

QString AppCore::cloudUrl() const
{
    UserPref *pref = dbman ? dbman->getUser_pref() : DbMan::getInstance()->getUser_pref();
    if (pref && pref->dev_enabled && !pref->dev_cloud_url.isEmpty())
        return pref->dev_cloud_url;
    return Info::getAppCloudMqttUrl();
}

void AppCore::initializeNetMan()
{
    DbMan *db = databaseManager();
    Info *info = Info::getInstance();
    UserPref *pref = db->getUser_pref();
    DeviceStore *store = db->getDevice_store();
    const bool demo = pref && pref->demo_mode;
    // A link started before the window leaves the window's status alone.
    const auto waitForNetMan = [this] {
        if (appGuiStatus >= NetMan::APP_GUI_STATUS_INITIALIZED)
            setAppGuiStatus(NetMan::APP_GUI_STATUS_WAIT_FOR_NETMAN);
    };

    setFavoritesVisible(false);
    if (mainSwipeView)
        clearPages();
    db->resetDatabase();

    QString index = QStringLiteral("0");
    QString configRoot = QStringLiteral("%1conf").arg(info->getConfigRootFolder());
    const QString cloud = cloudUrl();
    bool localMode = false;
    bool pending = false;
    QString hostname;
    QString ipaddress;
    QString deviceName;

    if ((info->getAppIdeOnlyMode() && !Info::getAppPairingSupported()) || demo) {
        netManMode = NetMan::NET_MAN_MODE_OFFLINE;
        if (demo) {
            qInfo() << "Mode: Demo mode";
            // The demo project of the demo's KNX mode, below the demo
            // resource folder.
            configRoot = Info::getResourceDemoFolder();
            index = store ? store->getDemoIndex(pref->demo_knx_mode) : QStringLiteral("1");
        }
        waitForNetMan();
    } else if (info->getIsBrandDevice()) {
        netManMode = NetMan::NET_MAN_MODE_CLIENT;
        waitForNetMan();
        index = store ? store->getDemoIndex(pref ? pref->demo_knx_mode : QString()) : index;
        emit net_initialize(netManMode, demo, index, configRoot, false, QStringLiteral("127.0.0.1"), true, cloud);
        db->projectIndex = index;
        return;
    } else {
        const QString key = store ? store->getCurrentKey() : QString();
        qInfo().noquote() << "Mode: Normal mode, index: " + key;
        Device *device = store ? store->getDevices().value(key) : nullptr;
        if (!device) {
            qInfo().noquote() << "invalid device for id \"" + key + "\", cannot load, return to selection";
            if (store)
                store->setCurrentKey(QString());
            selectValidDevice(true);
            waitForNetMan();
            setNetManSync(NETMAN_SYNC_WAIT_DEVICE_SELECTION);
            return;
        }
        deviceName = device->getName();
        qInfo().noquote() << "Switching to device " + deviceName + ", serial: " + device->getSerial()
                + ", with key: " + key + ", file index: " + device->getIndex();
        index = device->getIndex();
        if (device->getFlag(Device::DEVICE_FLAG_OFFLINE_PROG)) {
            netManMode = NetMan::NET_MAN_MODE_OFFLINE;
        } else if (!device->getPaired()) {
            dlgBox(tr("Connection impossible!", "Visualization::Popup::Title - Connection not possible due to device not "
                                                "paired and not in offline mode"),
                   tr("Not possible to connect to a device which is not paired and not in offline mode",
                      "Visualization::Popup::Text - Connection not possible: device not paired and not in offline mode "
                      "description"),
                   NetMan::MSG_LEVEL_NEUTRAL, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
            hideLoadingScreen();
            return;
        } else {
            netManMode = NetMan::NET_MAN_MODE_CLIENT;
        }
        localMode = device->getFlag(Device::DEVICE_FLAG_LOCAL_MODE);
        pending = device->getFlag(Device::DEVICE_FLAG_PENDING_OFFLINE_CHANGES);
        hostname = device->getHostname();
        ipaddress = device->getIpaddress();
        waitForNetMan();
    }

    setNetManSync(NETMAN_SYNC_WAIT_NETMAN_INIT);
    if (localMode && netManMode != NetMan::NET_MAN_MODE_OFFLINE) {
        if (!hostname.isEmpty()) {
            emit nbRequestResolveDeviceAddress(hostname, 5000);
            return;
        }
        if (ipaddress.isEmpty()) {
            qCritical().noquote() << "Not possible to connect to device " + deviceName
                    + " due neither hostname nor ip address available";
            if (store)
                store->setCurrentKey(QString());
            postIncompleteDevicePrompt();
            return;
        }
        emit net_initialize(netManMode, demo, index, configRoot, pending, ipaddress, true, cloud);
    } else {
        emit net_initialize(netManMode, demo, index, configRoot, pending, QString(), false, cloud);
    }
    db->projectIndex = index;
}

bool AppCore::linkStartsWithoutInterface() const
{
    DbMan *db = dbman ? dbman : DbMan::getInstance();
    Info *info = Info::getInstance();
    UserPref *pref = db->getUser_pref();
    if ((info->getAppIdeOnlyMode() && !Info::getAppPairingSupported()) || (pref && pref->demo_mode))
        return true;
    if (info->getIsBrandDevice())
        return true;
    // A device that needs a prompt, an address lookup or a selection
    // starts its link once the window is there.
    DeviceStore *store = db->getDevice_store();
    Device *device = store ? store->getDevices().value(store->getCurrentKey()) : nullptr;
    if (!device)
        return false;
    if (device->getFlag(Device::DEVICE_FLAG_OFFLINE_PROG))
        return true;
    return device->getPaired() && !device->getFlag(Device::DEVICE_FLAG_LOCAL_MODE);
}

void AppCore::startLinkBeforeInterface()
{
    if (netManSync != NETMAN_SYNC_UNINITIALIZED || !linkStartsWithoutInterface())
        return;
    DeviceStore *store = databaseManager()->getDevice_store();
    // As switchDevice does: the device's views learn the current key.
    if (store)
        store->setCurrentKey(store->getCurrentKey());
    linkStartedBeforeInterface = true;
    initializeNetMan();
}

void AppCore::waitWhileStackBusy()
{
    while (mainStackView) {
        const QVariant busy = mainStackView->property("busy");
        if (!busy.isValid() || !busy.toBool())
            break;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

void AppCore::postIncompleteDevicePrompt()
{
    QTimer::singleShot(1000, this, [this] {
        waitWhileStackBusy();
        hideLoadingScreen();
        callDocument(getRoot(), "showDeviceManagement");
        dlgBox(tr("Incomplete device information!",
                  "Visualization::Popup::Title - Incomplete device information (no hostname, no ip in local mode"),
               tr("Cannot connect in direct mode without hostname and without IP address; please redo pairing and retry",
                  "Visualization::Popup::Text - Incomplete device information (no hostname, no ip in local mode "
                  "description"),
               NetMan::MSG_LEVEL_NEUTRAL, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
    });
}

void AppCore::onProcessResolvedDeviceAddress(QString address)
{
    qInfo().noquote() << "Resolved IP address: " + address;
    DbMan *db = databaseManager();
    DeviceStore *store = db->getDevice_store();
    const QString key = store ? store->getCurrentKey() : QString();
    Device *device = store ? store->getDevices().value(key) : nullptr;
    if (!device) {
        qCritical().noquote() << "Cannot find device for key " + key + " aborting connecting to resolved address "
                + address;
        return;
    }
    QString host;
    if (!address.isEmpty()) {
        if (address != device->getIpaddress()) {
            qInfo().noquote() << "Resolved IP address: " + address + " not saved, save now as fallback information";
            auto *copy = new Device(*device);
            copy->setParent(nullptr);
            copy->setIpaddress(address);
            store->request_set_object(key, copy, false);
            copy->deleteLater();
        }
        host = address;
    } else if (!device->getIpaddress().isEmpty()) {
        qCritical().noquote() << "Not possible to resolve ip address, falling back to saved ip address "
                + device->getIpaddress();
        host = device->getIpaddress();
    } else {
        qCritical() << "Not possible to resolve ip address, no fallback ip address available, aborting connection";
        dlgBox(tr("Not possible to resolve host %1",
                  "Visualization::Popup::Title - Not possible to resolve ip address for hostname of device")
                   .arg(device->getName()),
               tr("Please check network connection or redo the pairing process.",
                  "Visualization::Popup::Text - Not possible to resolve ip address for hostnae of device description"),
               NetMan::MSG_LEVEL_NEUTRAL, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
        hideLoadingScreen();
        return;
    }
    emit net_initialize(NetMan::NET_MAN_MODE_CLIENT, false, device->getIndex(),
                        QStringLiteral("%1conf").arg(Info::getInstance()->getConfigRootFolder()),
                        device->getFlag(Device::DEVICE_FLAG_PENDING_OFFLINE_CHANGES), host, true, cloudUrl());
    db->projectIndex = device->getIndex();
}

void AppCore::selectValidDevice(bool showMsg)
{
    showUpdateDisclaimerOnce();
    DeviceStore *store = databaseManager()->getDevice_store();
    if (!store || appGuiStatus < NetMan::APP_GUI_STATUS_INITIALIZED || !store->getCurrentKey().isEmpty())
        return;
    loadPrefWindow();
    while (!preferenceLoaded)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Allow temporary user pref permission to allow device selection/creation"));
    callDocument(getRoot(), "logout");
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Show device selection"));
    QTimer::singleShot(1000, this, [this, showMsg] {
        waitWhileStackBusy();
        hideLoadingScreen();
        if (theme)
            theme->setCurrentUserPermission(QStringLiteral("0"), 32);
        callDocument(getRoot(), "showDeviceManagement");
        if (showMsg)
            dlgBox(tr("Please select a valid device", "Visualization::Popup::Title - No valid device selected"),
                   QString(), NetMan::MSG_LEVEL_NEUTRAL, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
    });
}

void AppCore::onProcessOfflineProgPrompt()
{
    using database::persistent::definition::ps_knx_mode_t;
    ps_knx_mode_t serverMode = ps_knx_mode_t::automatic;
    if (netman && netman->database && netman->database->getPersistent()
        && netman->database->getPersistent()->getData() && netman->database->getPersistent()->getData()->getDrivers())
        serverMode = netman->database->getPersistent()->getData()->getDrivers()->getKnxMode();
    DeviceStore *store = databaseManager()->getDevice_store();
    Device *device = store ? store->getDevices().value(store->getCurrentKey()) : nullptr;
    const ps_knx_mode_t localMode = device ? ps_knx_mode_t::getFromString(device->getKnxMode()) : serverMode;

    if (serverMode != localMode) {
        dlgBox(tr("Knx mode not compatible with the server", "Visualization::Dialog::Title - Knx mode not compatible with the server"),
               tr("Get all configuration from server (delete local changes)?",
                  "Visualization::Dialog::Text - Offline programming free mode changes available description"),
               NetMan::MSG_LEVEL_WARNING, MSG_BUTTONS_YES | MSG_BUTTONS_CANCEL, MSG_TAG_INCOMPATIBLE_KNX_MODE, false, this);
        return;
    }
    if (!netman || !netman->isOfflineProgAvail())
        return;
    const QString title =
        tr("Offline programming changes available", "Visualization::Dialog::Title - Offline programming changes available");
    if (serverMode == ps_knx_mode_t::baos) {
        dlgBox(title,
               tr("Get all configuration from server (delete local changes)?",
                  "Visualization::Dialog::Text - Offline programming ets mode changes available description"),
               NetMan::MSG_LEVEL_WARNING, MSG_BUTTONS_YES | MSG_BUTTONS_CANCEL, MSG_TAG_OFFLINE_DOWNLOAD_ETS_MODE, false,
               this);
    } else if (serverMode == ps_knx_mode_t::kdrive) {
        dlgBox(title,
               tr("Download offline changes now?\n\nNO: Get all configuration from %1 (override local configuration)\n"
                  "YES: Send your configuration to %1 (override %1 configuration)\nCANCEL: Abort and return to device "
                  "selection\n",
                  "Visualization::Dialog::Text - Offline programming free mode changes available description")
                   .arg(Info::getAppInfoProduct()),
               NetMan::MSG_LEVEL_WARNING, MSG_BUTTONS_YES | MSG_BUTTONS_NO | MSG_BUTTONS_CANCEL,
               MSG_TAG_OFFLINE_DOWNLOAD_FREE_MODE, false, this);
    } else {
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Incompatible knx mode .... "));
        onNetManagerStatusChanged(NetMan::NET_MAN_BACK_TO_DEVICE_SELECT);
    }
}

// ---------------------------------------------------------------------------
// Dialogs, popups and loading screens

void AppCore::dlgBox(QString text, QString description, int levelEnum, int buttons, int tag, bool native_dlg,
                     QObject *callback)
{
    // Boxes asked for before the interface exists, or while a database
    // builds the interface, wait for it, in order: they open over the room
    // shown first.
    if (!boxesCanOpen() || !pendingBoxes.isEmpty()) {
        pendingBoxes.append({text, description, levelEnum, buttons, tag, native_dlg, callback});
        if (boxesCanOpen())
            showPendingBoxes();
        return;
    }
    callDocument(getRoot(), "modalBox",
                 {text, description, levelEnum, buttons, tag, native_dlg, QVariant::fromValue(callback)});
}

void AppCore::showPendingBoxes()
{
    // A box's callback may ask for further boxes; they queue behind.
    while (!pendingBoxes.isEmpty()) {
        const PendingBox box = pendingBoxes.takeFirst();
        callDocument(getRoot(), "modalBox",
                     {box.text, box.description, box.level, box.buttons, box.tag, box.nativeDlg,
                      QVariant::fromValue(box.callback.data())});
    }
}

void AppCore::clearAndReconnect()
{
    DeviceStore *store = databaseManager()->getDevice_store();
    if (!store)
        return;
    const QString key = store->getCurrentKey();
    Device *device = store->getDevices().value(key);
    if (!device)
        return;
    auto *copy = new Device(*device);
    copy->setParent(nullptr);
    copy->setFlags(DbMan::setFlag(copy->getFlags(), Device::DEVICE_FLAG_PENDING_OFFLINE_CHANGES, false));
    store->request_set_object(key, copy, false);
    copy->deleteLater();
    switchDevice(key);
}

void AppCore::resetLocalDatabase()
{
    Info *info = Info::getInstance();
    DeviceStore *store = databaseManager()->getDevice_store();
    QString folder;
    if (Info::getAppKnxBaosMode())
        folder = QStringLiteral("%1conf/0").arg(info->getConfigRootFolder());
    else if (store && !store->getCurrentKey().isEmpty())
        folder = QStringLiteral("%1conf/%2").arg(info->getConfigRootFolder(), store->getCurrentKey());
    if (folder.isEmpty())
        return;
    databaseManager()->deleteConfigFiles(folder);
    setNetManSync(NETMAN_SYNC_WAIT_NETMAN_UNINIT_RELOAD_NETMAN);
    takeLinkDown();
}

void AppCore::dlgCallback(int tag, bool accepted, int code)
{
    Q_UNUSED(accepted)
    switch (tag) {
    case MSG_TAG_INCOMPATIBLE_KNX_MODE:
    case MSG_TAG_OFFLINE_DOWNLOAD_ETS_MODE:
        if (code == MSG_BUTTONS_YES)
            clearAndReconnect();
        else
            onNetManagerStatusChanged(NetMan::NET_MAN_BACK_TO_DEVICE_SELECT);
        return;
    case MSG_TAG_OFFLINE_DOWNLOAD_FREE_MODE:
        if (code == MSG_BUTTONS_YES)
            emit requestDownloadOfflineProg();
        else if (code == MSG_BUTTONS_NO)
            clearAndReconnect();
        else
            onNetManagerStatusChanged(NetMan::NET_MAN_BACK_TO_DEVICE_SELECT);
        return;
    case MSG_TAG_INCOMPATIBLE_DB_RESET:
        if (code == MSG_BUTTONS_YES) {
            resetLocalDatabase();
        } else if (code == MSG_BUTTONS_NO || code == MSG_BUTTONS_ABORT || code == MSG_BUTTONS_CANCEL) {
            if (Info::getAppKnxBaosMode()) {
                callDocument(getRoot(), "close");
            } else {
                setNetManSync(NETMAN_SYNC_WAIT_DEVICE_SELECTION);
                if (DeviceStore *store = databaseManager()->getDevice_store())
                    store->setCurrentKey(QString());
                selectValidDevice(true);
            }
        }
        return;
    default:
        LOG_ASYNCH(LOG_LEVEL_WARNING,
                   QStringLiteral("Nothing defined for handling message tag %1, with result %2").arg(tag).arg(code));
        return;
    }
}

void AppCore::onNetManSystemMsg(int level, int error_code, QString error_description)
{
    QString text;
    QString description;
    int buttons = MSG_BUTTONS_OK;
    int tag = MSG_TAG_NO_VALIDATION;
    QObject *callback = nullptr;
    switch (error_code) {
    case 0:
        text = tr("Request timed out!", "Visualization::Popup::Title - Driver knx scan timeout error");
        description = tr("The scan request timed out, please retry.",
                         "Visualization::Popup::Text - Driver knx scan timeout error description");
        break;
    case 1:
        text = tr("Request timed out!", "Visualization::Popup::Title - Set driver knx address timeout error");
        description = tr("Setting interface address failed, please retry.",
                         "Visualization::Popup::Text - Set driver knx address timeout error description");
        break;
    case 2:
        text = tr("Update required!",
                  "Visualization::Popup::Title - Incompatible version detected, product (server) update required");
        description = tr("This version of %1 is not compatible, please update!",
                         "Visualization::Popup::Text - Incompatible version detected, product (server) update required "
                         "description")
                          .arg(Info::getAppInfoProduct());
        break;
    case 3:
        text = tr("Update required!",
                  "Visualization::Popup::Title - Incompatible version detected, App (client) update required");
        description = tr("This version of %1 App is not compatible with %2, please update!",
                         "Visualization::Popup::Text - Incompatible version detected, App (client) update required "
                         "description")
                          .arg(Info::getAppInfoAppname(), Info::getAppInfoProduct());
        break;
    case 4:
        text = tr("Intenral error!", "Visualization::Popup::Title - Version check internal error");
        description = tr("Please contact the %1 support", "Visualization::Popup::Text - Version check internal error description")
                          .arg(Info::getAppInfoCompany());
        break;
    case 5:
    case 6:
        text = tr("Database incompatible!",
                  "Visualization::Popup::Title - Database version newer than application database version");
        description = Info::getInstance()->getAppIdeOnlyMode()
            ? tr("Database version higher than supported by the application; reset database or update application. "
                 "Reset database now?",
                 "Visualization::Popup::Text - Database version newer than application database version BAOS mode "
                 "description")
            : tr("Database version higher than supported by the application; reset database of selected device or "
                 "update application. Reset database now?",
                 "Visualization::Popup::Text - Database version newer than application database version description");
        buttons = MSG_BUTTONS_YES | MSG_BUTTONS_ABORT;
        tag = MSG_TAG_INCOMPATIBLE_DB_RESET;
        callback = this;
        break;
    default:
        text = tr("Unknown error: %1 (%2)", "Visualization::Popup::Text - Unknown data/connection error")
                   .arg(error_code)
                   .arg(error_description);
        break;
    }
    dlgBox(text, description, level, buttons, tag, false, callback);

    if (error_code >= 2 && error_code <= 4) {
        hideLoadingScreen();
        if (DeviceStore *store = databaseManager()->getDevice_store())
            store->setCurrentKey(QString());
        setNetManSync(NETMAN_SYNC_WAIT_NETMAN_UNINIT);
        takeLinkDown();
        if (!Info::getInstance()->getIsBrandDevice())
            selectValidDevice(false);
    }
}

void AppCore::onDbError(QString error_description, int error_code)
{
    Q_UNUSED(error_code)
    dlgBox(error_description, QString(), NetMan::MSG_LEVEL_ERROR, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
}

void AppCore::onDbMsg(QString text, QString description, int levelEnum)
{
    dlgBox(text, description, levelEnum, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
}

void AppCore::onProcessPairingError(QString description, int err)
{
    dlgBox(QString(), QStringLiteral("%1-%2").arg(description).arg(err), NetMan::MSG_LEVEL_ERROR, MSG_BUTTONS_OK,
           MSG_TAG_NO_VALIDATION, false);
}

void AppCore::onProcessNetManSystemNotification(QJsonObject json)
{
    auto *serializer = new jsonserializer::JsonSerializer(this);
    database::realtime::objects::rt_object_notify_t notification;
    QString error;
    const bool read = serializer->deserializeInto(json, &notification, &error);
    serializer->deleteLater();
    if (!read) {
        qCritical() << "Not possible to deserialize system notification, showing plain json!";
        dlgBox(tr("Unknown system error", "Visualization::Popup::Text - Unknown system error, showing plain json"),
               QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)), NetMan::MSG_LEVEL_ERROR,
               MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
        return;
    }
    if (notification.getRead())
        return;
    // A known system code shows its own text, as in the notification centre.
    const QString text = RtNotificationsModel::isSystemCode(notification.getName())
        ? RtNotificationsModel::systemNotificationText(notification.getMessage(), notification.getArgs(),
                                                       notification.getName())
        : notificationText(notification.getMessage(), notification.getArgs());
    dlgBox(text, QString(), notificationMessageLevel(notification.getVerbosity()), MSG_BUTTONS_OK,
           MSG_TAG_NO_VALIDATION, false);
}

QString AppCore::notificationText(const QString &message, const QStringList &args)
{
    // One scan: the longest placeholder number that has an argument wins,
    // so "%10" with ten arguments is argument 10, and "%10" with nine is
    // argument 1 followed by "0".
    QString text;
    text.reserve(message.size());
    const int length = message.size();
    for (int i = 0; i < length; ++i) {
        const QChar c = message.at(i);
        if (c != QLatin1Char('%') || i + 1 >= length || !message.at(i + 1).isDigit()) {
            text.append(c);
            continue;
        }
        int end = i + 1;
        while (end < length && message.at(end).isDigit())
            ++end;
        int used = 0;
        int number = 0;
        for (int k = i + 1; k < end; ++k) {
            const int candidate = number * 10 + message.at(k).digitValue();
            if (candidate == 0 || candidate > args.size())
                break;
            number = candidate;
            used = k - i;
        }
        if (used == 0) {
            text.append(c);
            continue;
        }
        text.append(args.at(message.midRef(i + 1, used).toInt() - 1));
        i += used;
    }
    return text;
}

int AppCore::notificationMessageLevel(const QString &verbosity) const
{
    const int position = notifyLevelNames.indexOf(verbosity.toLower());
    switch (position) {
    case NOTIFICATION_LEVEL_WARNING:
        return NetMan::MSG_LEVEL_WARNING;
    case NOTIFICATION_LEVEL_ALARM:
        return NetMan::MSG_LEVEL_ALARM;
    default:
        return NetMan::MSG_LEVEL_INFO;
    }
}

void AppCore::showLoadingScreen(int lockId)
{
    if (appFrame)
        callDocument(appFrame, "showLoadingScreen", {true, lockId});
}

void AppCore::hideLoadingScreen(int lockId)
{
    if (appFrame)
        callDocument(appFrame, "showLoadingScreen", {false, lockId});
}

void AppCore::setLoadingScreenDescription(QString text)
{
    if (appFrame)
        callDocument(appFrame, "setLoadingScreenDescription", {text});
}

void AppCore::onDbShowLoadingscreen()
{
    showLoadingScreen(LSLID_NOLOCK);
}

void AppCore::onDbHideLoadingscreen()
{
    hideLoadingScreen(LSLID_NOLOCK);
}

void AppCore::start_timer_room_deletion(QString key)
{
    ElementStore *elements = databaseManager()->getElement_store();
    const auto *room = elements ? qobject_cast<database::persistent::objects::psoe_room *>(elements->getElement(key)) : nullptr;
    if (!room)
        return;
    // One second per element of the room; the page stack's update ends it.
    const int wait = 1000 * int(room->getElement_list().size());
    if (wait < 1)
        return;
    showLoadingScreen();
    roomDeletionTimer->start(wait);
}

void AppCore::timeout_room_deletion()
{
    LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Timeout room deletion reached, resetting loading screen"));
    hideLoadingScreen();
}

void AppCore::showPinLock(QString title, QVariant tag, QObject *callback, int permission, QVariantMap auth)
{
    callDocument(getRoot(), "showPinLock",
                 {title, tag, QVariant::fromValue(callback), permission, auth, 0});
}

// ---------------------------------------------------------------------------
// Database reload

void AppCore::alignKnxMode()
{
    using database::persistent::definition::ps_knx_mode_t;
    ::database::database_t *database = netman ? netman->database : nullptr;
    if (!database || !database->getPersistent() || !database->getPersistent()->getData())
        return;
    const auto *drivers = database->getPersistent()->getData()->getDrivers();
    const ps_knx_mode_t databaseMode = drivers ? drivers->getKnxMode() : ps_knx_mode_t::automatic;
    const ps_knx_mode_t programMode = Info::getAppKnxBaosMode() ? ps_knx_mode_t::baos : ps_knx_mode_t::kdrive;
    Info *info = Info::getInstance();
    if (info->getIsBrandDevice()) {
        if (databaseMode != programMode)
            info->setAppKnxBaosMode(databaseMode == ps_knx_mode_t::baos);
        return;
    }
    DbMan *db = databaseManager();
    DeviceStore *store = db->getDevice_store();
    Device *device = store ? store->getDevices().value(store->getCurrentKey()) : nullptr;
    const ps_knx_mode_t deviceMode = device ? ps_knx_mode_t::getFromString(device->getKnxMode()) : programMode;
    const auto service = database->getService();
    if (service == ::database::definition::service_t::offline) {
        LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("The device is set to ") + deviceMode.ToString());
        LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("The database is set to ") + databaseMode.ToString());
        LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("The gui is set to ") + programMode.ToString());
        if (deviceMode != databaseMode)
            LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("The device is set to ") + deviceMode.ToString()
                                            + QStringLiteral(" and the database is configured in knx."));
        if (programMode != deviceMode)
            info->setAppKnxBaosMode(databaseMode == ps_knx_mode_t::baos);
    } else if (service == ::database::definition::service_t::client) {
        info->setAppKnxBaosMode(databaseMode == ps_knx_mode_t::baos);
        if (device) {
            device->setKnx_mode(databaseMode.ToString());
            db->writeDevices();
        }
    }
}

void AppCore::reloadDb()
{
    if (reloadRunning) {
        reloadAbortRequested = true;
        return;
    }
    reloadAbortRequested = false;
    DbMan *db = databaseManager();
    Info *info = Info::getInstance();
    UserPref *pref = db->getUser_pref();
    const bool demo = pref && pref->demo_mode;
    using database::persistent::definition::ps_knx_mode_t;
    if (demo) {
        if (pref->demo_knx_mode == ps_knx_mode_t::baos.ToString())
            info->setIdeConfigMode(false);
    } else if (!info->getAppIdeOnlyMode()) {
        alignKnxMode();
    }

    reloadRunning = true;
    if (appGuiStatus < NetMan::APP_GUI_STATUS_INITIALIZED) {
        hideLoadingScreen(LSLID_LOCK_RELOAD_DATA);
        LOG_ASYNCH(LOG_LEVEL_WARNING,
                   QStringLiteral("Skipping received reload of main database due application GUI still not initialized"));
        reloadRunning = false;
        return;
    }
    callDocument(getAppFrame(), "clearMainStackView");
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1000);

    setAppGuiStatus(NetMan::APP_GUI_STATUS_LOADING);
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Received new database, recreating data now."));
    showLoadingScreen(LSLID_LOCK_RELOAD_DATA);
    if (mainSwipeView)
        clearPages();

    db->readFavorites();
    if (!Info::getAppKnxBaosMode()) {
        db->setEtsimportconf(QVariantMap());
        db->readEtsImport();
    }
    db->createDatabase();
    LOG_ASYNCH(LOG_LEVEL_INFO, demo ? QStringLiteral("Mode: Demo mode") : QStringLiteral("Mode: normal mode"));

    if (!reloadAbortRequested)
        buildPages();
    if (reloadAbortRequested) {
        reloadRunning = false;
        setAppGuiStatus(NetMan::APP_GUI_STATUS_WAIT_FOR_DATA);
        return;
    }
    setAppGuiStatus(NetMan::APP_GUI_STATUS_READY);

    // The first room is shown: the preferences window may load. The user is
    // logged out also while it still loads (logout does not need it).
    loadPrefWindow();
    if (preferenceLoaded)
        callDocument(getRoot(), "hidePrefs");
    callDocument(getRoot(), "logout");
    info->setAdminOnSmartDevice(false);
    if (!info->getAppIdeOnlyMode()) {
        info->setAdminOnPanel(Info::getAppKnxBaosMode() && info->getIsBrandDevice());
        info->setAdminOnSmartDevice(Info::getAppKnxBaosMode() && !info->getIsBrandDevice());
        info->setIdeConfigMode(false);
    } else if (demo) {
        info->setIdeConfigMode(false);
    } else {
        info->setIdeConfigMode(true);
        callDocument(getRoot(), "loginWithUser", {QStringLiteral("99"), false});
    }
    reloadRunning = false;
    // The rooms not shown yet get their tiles a page at a time.
    if (!pendingPages.isEmpty())
        QTimer::singleShot(0, this, &AppCore::buildNextPendingPage);
    startViewIncubationAfterFrame();
}

void AppCore::startViewIncubationAfterFrame()
{
    if (viewIncubationStarted)
        return;
    // The view objects follow the first frame of the room shown; a window
    // that draws nothing (hidden) gets them after a second.
    auto *window = qobject_cast<QQuickWindow *>(getRoot());
    if (window) {
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = connect(window, &QQuickWindow::frameSwapped, this, [this, connection] {
            disconnect(*connection);
            startViewIncubation();
        }, Qt::QueuedConnection);
        window->update();
    }
    QTimer::singleShot(window ? 1000 : 0, this, &AppCore::startViewIncubation);
}

void AppCore::onProcessDownloadOfflineProgSuccess()
{
    DeviceStore *store = databaseManager()->getDevice_store();
    Device *device = store ? store->getDevices().value(store->getCurrentKey()) : nullptr;
    if (!device)
        return;
    auto *copy = new Device(*device);
    copy->setParent(nullptr);
    copy->setFlags(DbMan::setFlag(copy->getFlags(), Device::DEVICE_FLAG_PENDING_OFFLINE_CHANGES, false));
    store->request_set_object(store->getCurrentKey(), copy, store->getDefault_device() == store->getCurrentKey());
    copy->deleteLater();
}

void AppCore::onProcessOfflineProgDischargeSuccess()
{
    onProcessDownloadOfflineProgSuccess();
}

// ---------------------------------------------------------------------------
// Properties

void AppCore::setMainSwipeView(QObject *value)
{
    mainSwipeView = value;
}

void AppCore::setNetManMode(int value)
{
    if (netManMode == value)
        return;
    netManMode = value;
    emit netManModeChanged(value);
}

void AppCore::setRoomMode(int value)
{
    if (roomMode == value)
        return;
    roomMode = value;
    emit roomModeChanged(value);
}

void AppCore::setSwipepages(const QList<QObject *> &value)
{
    if (swipepages == value)
        return;
    swipepages = value;
    emit swipepagesChanged(value);
}

void AppCore::setFavoritesVisible(bool value)
{
    if (favoritesVisible == value)
        return;
    favoritesVisible = value;
    emit favoritesVisibleChanged(value);
}

void AppCore::setHomepageVisible(bool value)
{
    if (homepageVisible == value)
        return;
    homepageVisible = value;
    emit homepageVisibleChanged(value);
}

void AppCore::setPluginspageVisible(bool value)
{
    if (pluginspageVisible == value)
        return;
    pluginspageVisible = value;
    emit pluginspageVisibleChanged(value);
}

void AppCore::setPluginPresSimEnabled(bool value)
{
    if (pluginPresSimEnabled == value)
        return;
    pluginPresSimEnabled = value;
    emit pluginPresSimEnabledChanged(value);
}

void AppCore::setEtsImportSetDptModel(PrefModel *value)
{
    if (etsImportSetDptModel == value)
        return;
    etsImportSetDptModel = value;
    emit etsImportSetDptModelChanged();
}

// ---------------------------------------------------------------------------
// Small members of the documents' interface

void AppCore::swipeDisable(bool value)
{
    if (mainSwipeView)
        mainSwipeView->setProperty("interactive", !value);
}

void AppCore::onMainSwipeViewCurrentIndexChanged(int index)
{
    if (!pendingPages.isEmpty() && mainSwipeView)
        buildPendingPageOf(mainSwipeView->property("currentItem").value<QObject *>());
    emit mainSwipeViewCurrentIndexChanged(index);
}

void AppCore::handleFinished() {}

void AppCore::onProcessScanDevicesResult(QList<QStringList> list, bool running)
{
    // Rows: address, host name, serial, description, into tag, title,
    // subtitle and target. The latest list lives until the next result.
    if (scanModel)
        scanModel->deleteLater();
    scanModel = new PrefModel(this);
    QQmlEngine::setObjectOwnership(scanModel, QQmlEngine::CppOwnership);
    for (const QStringList &row : qAsConst(list)) {
        auto *entry = new PrefModelElement(scanModel);
        entry->entryTag = row.value(0);
        entry->entryTitle = row.value(1);
        entry->entrySubtitle = row.value(2);
        entry->entryTarget = row.value(3);
        scanModel->insert(entry);
    }
    emit processScanDevicesResult(scanModel, running);
}

void AppCore::onProcessCloudTokenSuccess(QString token)
{
    emit processUiRequestCloudTokenSuccess(token);
}

void AppCore::onProcessCloudTokenFailed(int error_code)
{
    emit processUiRequestCloudTokenFailed(error_code);
}

void AppCore::onEtsImportDone()
{
    if (!etsImportActive)
        return;
    if (etsImportFinalizeTimer)
        etsImportFinalizeTimer->stop();
    // The database holds the datapoints now.
    etsImportReleaseItems();
    emit etsImportDone();
    QCoreApplication::processEvents();
    etsImportStepRunning = false;
    etsImportActive = false;
    setEtsImportProgress(0);
    // The rows of the type choice are the model's children and go with it.
    if (etsImportSetDptModel) {
        etsImportSetDptModel->deleteLater();
        setEtsImportSetDptModel(nullptr);
    }
}

QString AppCore::getProjectIndex()
{
    return databaseManager()->projectIndex;
}

void AppCore::saveConfiguration(bool mode)
{
    DbMan *db = databaseManager();
    if (mode) {
        qInfo() << "Save all configuration (admin mode)";
        db->writeConfig();
    } else {
        qInfo() << "Save user preferences only (user mode)";
        db->writeUserPref();
    }
}

QString AppCore::getStandardLocation(int typeEnum)
{
    return QStandardPaths::writableLocation(QStandardPaths::StandardLocation(typeEnum));
}

void AppCore::tempLoginWithUser(QString user_key)
{
    callDocument(getRoot(), "tempLoginWithUser", {user_key});
}

void AppCore::showNotificationsPopup()
{
    callDocument(appFrame, "showNotificationsPopup");
}

void AppCore::showElementAdvancedPref(QString key)
{
    callDocument(getRoot(), "adminWizardAdvanced", {key});
}

void AppCore::showElementFunctionPref(QString id_key)
{
    callDocument(getRoot(), "adminWizardFunctions", {id_key});
}

void AppCore::showItemPref(QString id_key)
{
    callDocument(getRoot(), "adminWizardItem", {id_key});
}

void AppCore::showDriverKnxPref(QString id_key)
{
    callDocument(getRoot(), "adminWizardDriverKnx", {id_key});
}

void AppCore::showDevicePref(QString id_key)
{
    callDocument(getRoot(), "adminWizardDevice", {id_key});
}

void AppCore::showClientPref(QString id_key)
{
    callDocument(getRoot(), "adminWizardClient", {id_key});
}

QString AppCore::getLocalizedCopyString()
{
    return tr("copy", "Preferences::Label - Prefix for name for copied elements, rooms etc.");
}

QString AppCore::getLocalizedInternalMemoryString()
{
    return tr("Internal memory", "Preferences::Resources::Label - KNX Ondrix drives internal memory");
}

void AppCore::startDeviceScan(int timeout)
{
    emit nbRequestScanDevice(timeout);
}

void AppCore::stopDeviceScan()
{
    emit nbRequestScanDeviceAbort();
}

void AppCore::requestCloudToken(QString username, QString password, QString installationId,
                                QString installationDescription)
{
    emit pmRequestCloudToken(username, password, installationId, installationDescription);
}

bool AppCore::appIsDebug()
{
    return false;
}

void AppCore::showLauncherPref(int authlevel, bool master)
{
    Q_UNUSED(authlevel)
    Q_UNUSED(master)
}

void AppCore::startScreenCleaner() {}

QString AppCore::getMasterPassword()
{
    return QString();
}

void AppCore::showNavigationBar(bool status, int timeout)
{
    Q_UNUSED(status)
    Q_UNUSED(timeout)
    Q_UNUSED(Info::getAppFullscreenMode())
}

// The folder and drive lists have no parent; the engine frees them once no
// document refers to them any more (the documents keep replacing them).
PrefModel *AppCore::getFolderContent(QString path, QStringList filters, bool dirsOnly)
{
    auto *model = new PrefModel();
    QQmlEngine::setObjectOwnership(model, QQmlEngine::JavaScriptOwnership);
    const QDir dir(path);
    if (!dir.exists()) {
        qWarning().noquote() << QStringLiteral("Directory %1 not existing!").arg(path);
        return model;
    }
    const QStringList folders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : folders) {
        auto *entry = new PrefModelElement(model);
        entry->entryTitle = name;
        entry->entryTarget = name;
        entry->entryEnableArrow = true;
        model->append(entry);
    }
    if (dirsOnly)
        return model;
    QStringList nameFilters;
    for (QString filter : qAsConst(filters))
        nameFilters.append(filter.remove(QLatin1Char(' ')));
    const QStringList files = dir.entryList(nameFilters, QDir::Files, QDir::Name);
    for (const QString &name : files) {
        auto *entry = new PrefModelElement(model);
        entry->entryTitle = name;
        entry->entryTarget = name;
        model->append(entry);
    }
    return model;
}

PrefModel *AppCore::getDrives()
{
    auto *model = new PrefModel();
    QQmlEngine::setObjectOwnership(model, QQmlEngine::JavaScriptOwnership);
    const Info *info = Info::getInstance();
    const bool brand = info->getIsBrandDevice() || info->getIsBrandClient();
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &volume : volumes) {
        if (!volume.isValid() || !volume.isReady())
            continue;
        QString root = volume.rootPath();
        if (root.endsWith(QLatin1Char('/')) && root.lastIndexOf(QLatin1Char('/')) == root.size() - 1)
            root.chop(1);
        auto *entry = new PrefModelElement(model);
        entry->entryEnableArrow = true;
        if (!brand) {
            entry->entryTitle = volume.displayName();
            entry->entrySubtitle = root;
            entry->entryTarget = root;
        } else if (volume.rootPath().contains(QLatin1String("/mnt/media_rw"))) {
            const QString name = volume.displayName();
            entry->entryTitle = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
            entry->entryTarget = root;
        } else if (volume.rootPath().contains(QLatin1String("/storage/emulated"))) {
            entry->entryTitle = getLocalizedInternalMemoryString();
            entry->entryTarget = QStringLiteral("%1/0").arg(root);
        } else {
            delete entry;
            continue;
        }
        model->append(entry);
    }
    return model;
}

bool AppCore::checkElementConfig(ps_object_element_t *element)
{
    using database::persistent::objects::psoe_scenario;
    using database::persistent::objects::psoe_thermo_logic;
    if (!element)
        return false;
    const auto refuse = [this](const QString &title, const QString &description) {
        dlgBox(title, description, NetMan::MSG_LEVEL_NEUTRAL, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
        return false;
    };
    DbMan *db = databaseManager();
    const int type = element->getTypeIndex();
    if (type == ps_object_element_t::ELEMENT_TYPE_THERMO_LOGIC) {
        const auto *logic = qobject_cast<psoe_thermo_logic *>(element);
        ThermoStore *thermos = db->getThermo_store();
        ThermoModel *model = thermos ? thermos->getModel() : nullptr;
        std::unique_ptr<QObject> thermostat(logic && model ? model->getCopyByKey(logic->getThermo_id(), true) : nullptr);
        if (!thermostat) {
            return refuse(tr("Invalid configuration!",
                             "Preferences::ElementsList::Element::Popup::Title - Element thermostat logic with invalid thermostat logic id"),
                          tr("Invalid thermostat id; please correct and retry",
                             "Preferences::ElementsList::Element::Popup::Text - Element thermostat logic with invalid thermostat logic id"));
        }
        return true;
    }
    if (type == ps_object_element_t::ELEMENT_TYPE_SCENARIO && !element->getFlag(psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO)) {
        const auto *sequence = qobject_cast<psoe_scenario *>(element);
        ScenaryStore *scenarios = db->getScenary_store();
        if (!sequence || !scenarios || !scenarios->getScenaryByKey(sequence->getScenario_id())) {
            return refuse(tr("Invalid configuration!", "Preferences::ElementsList::Element::Popup::Title - Sequence with empty sequence id"),
                          tr("Invalid sequence id; please correct and retry",
                             "Preferences::ElementsList::Element::Popup::Text - Sequence with invalid sequence id"));
        }
        return true;
    }
    if (element->getFunction_map().isEmpty()) {
        return refuse(tr("Invalid configuration!", "Preferences::ElementsList::Element::Popup::Title - Element with empty function map"),
                      tr("No function linked to a datapoint; please correct and retry",
                         "Preferences::ElementsList::Element::Popup::Text - Element with empty function map"));
    }
    return true;
}

void AppCore::showSchedulerDetail(ps_object_element_t *element, ps_object_scheduler_t *scheduler,
                                  QString schedulerKey, bool editModeAddNew)
{
    QObject *view = viewObject(SlotScheduleDetail);
    if (!view)
        return;
    view->setProperty("element", QVariant::fromValue<QObject *>(element));
    view->setProperty("scheduler", QVariant::fromValue<QObject *>(scheduler));
    view->setProperty("schedulerKey", schedulerKey);
    view->setProperty("editModeAddNew", editModeAddNew);
    DbMan *dbman = DbMan::getInstance();
    if (SchedulerStore *store = dbman->getScheduler_store()) {
        TaskModel *tasks = store->getTaskModel();
        if (!tasks->elementStore)
            tasks->elementStore = dbman->getElement_store();
        tasks->scheduler = scheduler;
        tasks->element = element;
    }
    callDocument(getAppFrame(), "showTimeScheduleView", {QVariant::fromValue(view)});
}

void AppCore::showSchedulerTaskDetail(ps_object_element_t *element, ps_object_scheduler_t *scheduler,
                                      ps_object_astro_t *task, QString taskKey, int taskType, bool editModeAddNew)
{
    QObject *view = viewObject(SlotTaskDetail);
    if (!view)
        return;
    view->setProperty("element", QVariant::fromValue<QObject *>(element));
    view->setProperty("scheduler", QVariant::fromValue<QObject *>(scheduler));
    view->setProperty("task", QVariant::fromValue<QObject *>(task));
    view->setProperty("taskKey", taskKey);
    view->setProperty("taskTypePreEdit", taskType);
    view->setProperty("editModeAddNew", editModeAddNew);
    DbMan *dbman = DbMan::getInstance();
    if (SchedulerStore *store = dbman->getScheduler_store()) {
        ActionModel *actions = store->getActionModel();
        if (!actions->elementStore)
            actions->elementStore = dbman->getElement_store();
        actions->actionMap = task ? &task->getObjectsCRef() : nullptr;
        actions->element = element;
    }
    callDocument(getAppFrame(), "showTimeScheduleView", {QVariant::fromValue(view)});
}

void AppCore::showScenarioEdtiorView(QVariant dataPointer, QString view)
{
    DbMan *dbman = DbMan::getInstance();
    if (view == QLatin1String("Overview")) {
        auto *element = qobject_cast<ps_object_element_t *>(dataPointer.value<QObject *>());
        if (!element) {
            LOG_ASYNCH(LOG_LEVEL_WARNING,
                       QStringLiteral("Pointer cast to element type invalid, cannot open sequence editor, skipping here"));
            return;
        }
        auto *sequence = qobject_cast<database::persistent::objects::psoe_scenario *>(element);
        if (sequence && element->getTypeIndex() == ps_object_element_t::ELEMENT_TYPE_SCENARIO
            && !element->getFlag(database::persistent::objects::psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO)) {
            // A sequence element opens its own sequence; the scenario goes
            // with the application core's next opening of the editor.
            ScenaryStore *store = dbman->getScenary_store();
            const QString id = sequence->getScenario_id();
            auto *scenario = new Scenario(dbman, element, id, store ? store->getScenaryByKey(id) : nullptr, this);
            QQmlEngine::setObjectOwnership(scenario, QQmlEngine::CppOwnership);
            showScenarioEdtiorView(QVariant::fromValue<QObject *>(scenario), QStringLiteral("ActionList"));
            return;
        }
        QObject *page = viewObject(SlotScenarioOverview);
        if (!page)
            return;
        if (QObject *previous = page->property("scenarios").value<QObject *>())
            previous->deleteLater();
        auto *list = new ScenarioList(dbman, element, this);
        QQmlEngine::setObjectOwnership(list, QQmlEngine::CppOwnership);
        page->setProperty("scenarios", QVariant::fromValue<QObject *>(list));
        page->setProperty("element", QVariant::fromValue<QObject *>(element));
        callDocument(getAppFrame(), "showScenarioEditorView", {QVariant::fromValue(page)});
        return;
    }
    if (view != QLatin1String("ActionList") && view != QLatin1String("ActionListFromOverview"))
        return;
    auto *scenario = qobject_cast<Scenario *>(dataPointer.value<QObject *>());
    QObject *page = viewObject(SlotScenarioActionList);
    if (!scenario || !page)
        return;
    QObject *previousPicker = page->property("scenarioPickerList").value<QObject *>();
    QObject *previousSteps = page->property("steps").value<QObject *>();
    QObject *previousScenario = page->property("scenario").value<QObject *>();
    ScenarioActionsList *steps = scenario->getSteps();
    page->setProperty("auto_close_logout", view == QLatin1String("ActionList"));
    page->setProperty("scenarioPickerList", QVariant::fromValue(createPickerList()));
    page->setProperty("scenario", QVariant::fromValue<QObject *>(scenario));
    page->setProperty("steps", QVariant::fromValue<QObject *>(steps));
    page->setProperty("element", QVariant::fromValue<QObject *>(scenario->getElement()));
    if (previousPicker)
        previousPicker->deleteLater();
    // A scenario opened straight from its element belongs to this core;
    // the step list goes with it.
    if (previousScenario && previousScenario != scenario && previousScenario->parent() == this)
        previousScenario->deleteLater();
    else if (previousSteps && previousSteps != steps && !previousSteps->parent())
        previousSteps->deleteLater();
    callDocument(getAppFrame(), "showScenarioEditorView", {QVariant::fromValue(page)});
}

QObject *AppCore::createPickerList()
{
    auto *list = new ItemPickerList(false, true, true, this);
    QQmlEngine::setObjectOwnership(list, QQmlEngine::CppOwnership);
    return list;
}

AppCore::ps_object_element_t *AppCore::getElementById(QString elementId)
{
    ElementStore *elements = databaseManager()->getElement_store();
    ps_object_element_t *element = elements ? elements->getElement(elementId) : nullptr;
    if (element)
        QQmlEngine::setObjectOwnership(element, QQmlEngine::CppOwnership);
    return element;
}

QString AppCore::copyElement(QString key, QString room_key)
{
    using database::persistent::objects::ps_object_element_t;
    ElementStore *elements = databaseManager()->getElement_store();
    ps_object_element_t *origin = elements ? elements->getElement(key) : nullptr;
    if (!origin) {
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Failed to copy element, due to missing origin element with ley %1").arg(key));
        return QString();
    }
    const int type = origin->getTypeIndex();
    std::unique_ptr<ps_object_element_t> copy = prepareCopy(origin, room_key);
    if (!copy) {
        LOG_ASYNCH(LOG_LEVEL_ERROR,
                   QStringLiteral("Failed to copy element clone element with id %1! Not possible to create copy.").arg(key));
        return QString();
    }
    // A sequence goes with a scenario of its own, a thermo logic with a
    // thermostat of its own; the request sends them together.
    std::unique_ptr<QObject> side = copySideObject(copy.get());
    bool sent = false;
    const QString newKey = elements->requestAddElement(copy.get(), side.get(), &sent);
    if (!sent) {
        // Nothing reached the panel (a client without an online panel):
        // no copy exists, whatever key was drawn.
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Failed to copy element with id %1: the request was not sent").arg(key));
        return QString();
    }
    // The panel database puts the copy at the end of its room's list.
    return newKey;
}

std::unique_ptr<QObject> AppCore::copySideObject(ps_object_element_t *copy)
{
    using database::persistent::objects::psoe_scenario;
    using database::persistent::objects::psoe_thermo_logic;
    using database::persistent::objects::ps_object_scenary_t;
    using database::persistent::objects::ps_object_thermostat_t;
    DbMan *db = databaseManager();
    if (auto *sequence = qobject_cast<psoe_scenario *>(copy)) {
        ScenaryStore *scenarios = db->getScenary_store();
        if (!scenarios || sequence->getFlag(psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO))
            return nullptr;
        ps_object_scenary_t *origin = scenarios->getScenaryByKey(sequence->getScenario_id());
        std::unique_ptr<ps_object_scenary_t> scenario(origin ? scenarios->createScenaryFrom(origin)
                                                             : scenarios->createScenary());
        sequence->setProperty("scenario_id", scenarios->nextScenarioId());
        scenario->setProperty("name", copy->getName());
        return scenario;
    }
    if (auto *logic = qobject_cast<psoe_thermo_logic *>(copy)) {
        ThermoStore *thermos = db->getThermo_store();
        ThermoModel *model = thermos ? thermos->getModel() : nullptr;
        if (!model)
            return nullptr;
        std::unique_ptr<ps_object_thermostat_t> thermostat(model->getCopyByKey(logic->getThermo_id(), true));
        if (!thermostat)
            thermostat.reset(model->createObject(true));
        logic->setProperty("thermo_id", model->getNextKey());
        thermostat->setProperty("name", copy->getName());
        // In BAOS mode the copy gets datapoints of its own.
        if (Info::getAppKnxBaosMode()) {
            thermostat->getThermo()->setProperty("idactual", QString());
            thermostat->getThermo()->setProperty("items", QVariantMap());
        }
        return thermostat;
    }
    return nullptr;
}

std::unique_ptr<AppCore::ps_object_element_t> AppCore::prepareCopy(ps_object_element_t *origin, const QString &room_key)
{
    ElementStore *elements = databaseManager()->getElement_store();
    std::unique_ptr<ps_object_element_t> copy(elements ? elements->createElementFrom(origin) : nullptr);
    if (!copy)
        return copy;
    if (Info::getAppKnxBaosMode()) {
        databaseManager()->loadBaosRunoptions(copy.get());
        copy->setProperty("function_map", QVariantMap());
    }
    copy->setProperty("name", QStringLiteral("%1-%2").arg(getLocalizedCopyString(), origin->getName()));
    copy->setProperty("id", QString());
    if (origin->getTypeIndex() == ps_object_element_t::ELEMENT_TYPE_ROOM) {
        copy->setProperty("element_list", QStringList());
        // The panel shows a room on the pages it names; a room that names
        // none (older projects) has its copy shown where it is shown.
        if (copy->getRooms().isEmpty()) {
            QStringList pages;
            const map_stringlist stack = elements->getPage_stack();
            for (auto it = stack.cbegin(); it != stack.cend(); ++it) {
                if (it.value().contains(origin->getId()))
                    pages << it.key();
            }
            copy->setProperty("rooms", pages);
        }
    } else if (!room_key.isEmpty())
        copy->setProperty("rooms", QStringList{room_key});
    return copy;
}

void AppCore::removeFromRoomList(const QString &roomKey, const QString &key)
{
    ElementStore *elements = databaseManager()->getElement_store();
    auto *room = elements ? qobject_cast<psoe_room *>(elements->getElement(roomKey)) : nullptr;
    // A room on its way out keeps its list; writing it would bring it back.
    if (!room || elements->isBeingDeleted(roomKey) || !room->getElement_list().contains(key))
        return;
    std::unique_ptr<ps_object_element_t> copy(elements->createElementFrom(room));
    if (!copy)
        return;
    QStringList list = room->getElement_list();
    list.removeAll(key);
    copy->setProperty("element_list", list);
    elements->request_set_element(roomKey, copy.get());
}

void AppCore::copyRoom(QString key)
{
    ElementStore *elements = databaseManager()->getElement_store();
    auto *origin = elements ? qobject_cast<database::persistent::objects::psoe_room *>(elements->getElement(key)) : nullptr;
    showLoadingScreen(LSLID_LOCK_COPY_ROOM);
    const QString roomKey = copyElement(key, QString());
    if (!origin || roomKey.isEmpty()) {
        hideLoadingScreen(LSLID_LOCK_COPY_ROOM);
        return;
    }
    const QStringList children = origin->getElement_list();
    const int free = Info::getLimitElements() - elements->getElementsCount();
    const int planned = qBound(0, free, int(children.size()));
    const bool limitHit = planned < children.size();
    int copied = 0;
    QStringList copies;
    for (int i = 0; i < planned; ++i) {
        const QString copy = copyElement(children.at(i), roomKey);
        if (copy.isEmpty())
            break;
        copies.append(copy);
        ++copied;
    }
    // The room's copy lists the copied elements; the panel puts it at the
    // end of the page its rooms name.
    if (!copies.isEmpty()) {
        if (std::unique_ptr<ps_object_element_t> room = prepareCopy(origin, QString())) {
            room->setProperty("element_list", copies);
            elements->request_set_element(roomKey, room.get());
        }
    }
    if (limitHit && copied == planned) {
        dlgBox(tr("Max. amount (%1) of allowed elements reached!",
                  "Visualization::Popup::Title - Cannot copy room due to max. number of allowed elements reached")
                   .arg(Info::getLimitElements()),
               tr("Only first %1 elements copied",
                  "Visualization::Popup::Text - Cannot copy room due to max. number of allowed elements reached description")
                   .arg(copied),
               NetMan::MSG_LEVEL_NEUTRAL, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
    }
    hideLoadingScreen(LSLID_LOCK_COPY_ROOM);
}

// ---------------------------------------------------------------------------
// Room page stack and navigation

QQuickItem *AppCore::pageGrid(QObject *page)
{
    return page ? page->findChild<QQuickItem *>(QStringLiteral("Control_Page_grid")) : nullptr;
}

AppCore::ps_object_element_t *AppCore::tileElement(QObject *tile)
{
    return tile ? qobject_cast<ps_object_element_t *>(tile->property("element").value<QObject *>()) : nullptr;
}

QObject *AppCore::createFromSlot(int slot, const QVariantMap &initialProperties)
{
    ComponentSlot &s = componentSlots[size_t(slot)];
    if (!s.component)
        return nullptr;
    if (!s.component->isReady())
        waitForComponentReady(s, ComponentWaitMs);
    if (!s.component->isReady())
        return nullptr;
    // Properties given before the bindings run, so that none runs twice.
    QObject *object = initialProperties.isEmpty() ? s.component->create()
                                                  : s.component->createWithInitialProperties(initialProperties);
    if (!object) {
        qWarning().noquote() << QStringLiteral("Cannot create %1: %2")
                                    .arg(s.component->url().toString(), componentErrorsToString(s.component->errors()));
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

QObject *AppCore::createPage()
{
    return createFromSlot(SlotPage);
}

void AppCore::releaseTile(QObject *tile)
{
    if (!tile)
        return;
    if (auto *item = qobject_cast<QQuickItem *>(tile))
        item->setParentItem(nullptr);
    // Without its element the tile reads and sends nothing until it goes.
    tile->setProperty("element", QVariant::fromValue<QObject *>(nullptr));
    tile->disconnect();
    tile->deleteLater();
}

void AppCore::releasePage(QObject *page)
{
    if (!page)
        return;
    if (QQuickItem *grid = pageGrid(page)) {
        const QList<QQuickItem *> tiles = grid->childItems();
        for (QQuickItem *tile : tiles)
            releaseTile(tile);
    }
    // The swipe view may still hold the page; it lets go when the page goes.
    page->deleteLater();
}

int AppCore::currentIndex() const
{
    return mainSwipeView ? mainSwipeView->property("currentIndex").toInt() : -1;
}

bool AppCore::currentUserIsAdmin() const
{
    const Theme *t = theme ? theme : Theme::getInstance();
    return t && (t->getCur_perm() & ps_object_user_t::USER_PERMISSION_ADMIN_PREF)
                    == ps_object_user_t::USER_PERMISSION_ADMIN_PREF;
}

int AppCore::getPageOffset(int kind)
{
    switch (kind) {
    case PAGE_OFFSET_PLUGINS:
        return 0;
    case PAGE_OFFSET_FAVORITES:
        return pluginspageVisible ? 1 : 0;
    case PAGE_OFFSET_HOME:
        return int(pluginspageVisible) + int(favoritesVisible);
    case PAGE_OFFSET_ROOMS:
        return int(pluginspageVisible) + int(favoritesVisible) + int(homepageVisible);
    default:
        return 0;
    }
}

void AppCore::refreshSwipeView()
{
    QObject *view = mainSwipeView;
    if (!view)
        return;
    QObject *current = view->property("currentItem").value<QObject *>();
    callDocument(view, "updateContent");
    // A page put in or taken out before the current one moves the swipe
    // view's list away from the view's own index; both are brought back to
    // the page shown before (or the list's page when that one went), the
    // view's index first to where the list is, so that neither fights the
    // other's binding.
    QVariant count;
    QMetaObject::invokeMethod(view, "getPageCount", Qt::DirectConnection, Q_RETURN_ARG(QVariant, count));
    QObject *list = view->property("contentItem").value<QObject *>();
    const int listIndex = list ? list->property("currentIndex").toInt() : -1;
    int index = -1;
    for (int i = 0; current && i < count.toInt() && index < 0; ++i) {
        QQuickItem *item = nullptr;
        QMetaObject::invokeMethod(view, "itemAt", Qt::DirectConnection, Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, i));
        if (item == current)
            index = i;
    }
    if (index < 0)
        index = listIndex;
    if (listIndex >= 0 && listIndex < count.toInt() && view->property("currentIndex").toInt() != listIndex)
        view->setProperty("currentIndex", listIndex);
    if (index >= 0 && index < count.toInt())
        view->setProperty("currentIndex", index);
    callDocument(view, "showCurrentPage");
    // The current page may have changed without a change of index.
    checkMainAdminAddButton();
}

bool AppCore::buildAbortRequested()
{
    if (!reloadAbortRequested)
        return false;
    hideLoadingScreen(LSLID_LOCK_RELOAD_DATA);
    return true;
}

QList<QObject *> AppCore::shownTileLoaders(QObject *page)
{
    QList<QObject *> loaders;
    QQuickItem *grid = pageGrid(page);
    if (!grid)
        return loaders;
    // The rows the page's frame shows: the grid places its visible tiles
    // row by row, `columns` to a row, each row `rendering_height` high.
    // Without a laid-out frame every tile counts.
    const auto *frame = page->findChild<QQuickItem *>(QStringLiteral("Control_Page_frame"));
    const int columns = grid->property("columns").toInt();
    const qreal rowHeight = grid->property("rendering_height").toReal();
    const qreal viewTop = frame ? frame->property("contentY").toReal() : 0;
    const qreal viewBottom = frame ? viewTop + frame->height() : 0;
    const bool rowsKnown = frame && columns > 0 && rowHeight > 0 && viewBottom > viewTop;
    int placed = 0;
    const QList<QQuickItem *> tiles = grid->childItems();
    for (QQuickItem *tile : tiles) {
        if (rowsKnown) {
            if (!tile->isVisible())
                continue;
            const qreal top = (placed++ / columns) * rowHeight;
            if (top >= viewBottom || top + rowHeight <= viewTop)
                continue;
        }
        for (QObject *child : tile->children()) {
            const QString name = child->objectName();
            if (name == QLatin1String("renderingContent") || name == QLatin1String("renderingHeader"))
                loaders.append(child);
        }
    }
    return loaders;
}

bool AppCore::pageDocumentsLoading(QObject *page)
{
    const QVariant active = page ? page->property("tilesActive") : QVariant();
    if (!pageGrid(page) || !active.isValid())
        return false;
    if (!active.toBool())
        return true;
    for (QObject *loader : shownTileLoaders(page)) {
        if (loader->property("status").toInt() == LoaderLoading)
            return true;
    }
    return false;
}

void AppCore::waitForShownPage(int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (mainSwipeView && !reloadAbortRequested && timer.elapsed() <= limitMs) {
        QObject *page = mainSwipeView->property("currentItem").value<QObject *>();
        if (!page)
            return;
        // The tiles shown are finished at once: the incubation controller
        // takes the newest objects first, which are the page's last tiles.
        // A loader made synchronous completes its loading there and then.
        // The tiles below the frame go on loading after the room is shown.
        for (QObject *loader : shownTileLoaders(page)) {
            if (loader->property("status").toInt() == LoaderLoading) {
                loader->setProperty("asynchronous", false);
                loader->setProperty("asynchronous", true);
            }
        }
        if (!pageDocumentsLoading(page))
            return;
        processEventsAndIncubate();
    }
}

void AppCore::processEventsAndIncubate()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // What is awaited incubates now rather than at the incubation
    // controller's next tick.
    if (incubator)
        incubator->incubateFor(GuiIncubator::SliceMs);
}

void AppCore::buildPages()
{
    pendingPages.clear();
    if (RoomBroadcast *broadcast = RoomBroadcast::getInstance())
        broadcast->disable();

    if (!mainSwipeView) {
        mainSwipeView = createFromSlot(SlotSwipeView);
        if (!mainSwipeView)
            LOG_ASYNCH(LOG_LEVEL_FATAL, QStringLiteral("Swipe view could not be created"));
    }
    if (buildAbortRequested())
        return;

    DbMan *db = databaseManager();
    ElementStore *elements = db->getElement_store();
    const map_stringlist stack = elements ? elements->getPage_stack() : map_stringlist();
    const QStringList rooms = stack.value(QStringLiteral("0"));
    waitForComponentReady(componentSlots[SlotPage], ComponentWaitMs);
    setSwipepages(QList<QObject *>());

    const int limit = Info::getLimitElements();
    const int limitEventsEvery = 25;
    bool limitReached = false;
    int placed = 0;
    QList<QObject *> pages;

    for (int i = -3; i < rooms.size(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (buildAbortRequested()) {
            setSwipepages(pages);
            return;
        }
        QObject *page = createPage();
        if (!page)
            continue;
        page->setProperty("pageTitle", tr("Plugins", "Visualization::Label - Plugins page title"));

        if (i == -3) {
            pluginsPage = page;
            checkPluginsPageVisibility();
            auto *room = elements ? qobject_cast<psoe_room *>(elements->getElement(QStringLiteral("sys_plugin"))) : nullptr;
            if (room) {
                room->setPagePtr(page);
                page->setProperty("design", elements->checkRoomDesignOverride(room->getDesign()));
            }
            const QStringList keys = room ? room->getElement_list() : QStringList();
            if (keys.isEmpty()) {
                pluginspageVisible = false;
                emit pluginspageVisibleChanged(false);
            } else {
                for (int k = 0; k < keys.size(); ++k) {
                    ps_object_element_t *element = elements->getElement(keys.at(k));
                    if (!element)
                        continue;
                    createElementTile(element, page, room->getDesign());
                    if (!pluginspageVisible && element->getFlag(ps_object_element_t::ELEMENT_FLAG_VISIBLE)) {
                        pluginspageVisible = true;
                        emit pluginspageVisibleChanged(true);
                    }
                    if (k == limitEventsEvery - 1) {
                        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
                        if (buildAbortRequested()) {
                            pages.append(page);
                            setSwipepages(pages);
                            return;
                        }
                    }
                }
            }
            pages.append(page);
            emit pluginspageVisibleChanged(pluginspageVisible);
        } else if (i == -2) {
            Favorites *favorites = db->getFavorites();
            const QStringList keys = favorites ? favorites->getElement_list() : QStringList();
            if (favorites) {
                favorites->pagePtr = page;
                page->setProperty("pageTitle", favorites->getName());
                page->setProperty("design", favorites->getDesign());
            }
            if (!keys.isEmpty()) {
                setFavoritesVisible(true);
                for (int k = 0; k < keys.size(); ++k) {
                    ps_object_element_t *element = elements ? elements->getElement(keys.at(k)) : nullptr;
                    if (element)
                        createElementTile(element, page, favorites->getDesign());
                    if (k == limitEventsEvery - 1) {
                        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
                        if (buildAbortRequested()) {
                            pages.append(page);
                            setSwipepages(pages);
                            return;
                        }
                    }
                }
            } else {
                setFavoritesVisible(false);
                page->setProperty("pageVisibility", false);
            }
            pages.append(page);
        } else if (i == -1) {
            psoe_room *home = elements ? elements->getDefaultRoom() : nullptr;
            if (home) {
                home->setProperty("name", tr("Home", "Visualization::Label - Home page title"));
                home->setPagePtr(page);
                home->setProperty("element_list", rooms);
                page->setProperty("pageTitle", home->getName());
                page->setProperty("design", home->getDesign());
            }
            // Rooms whose elements would pass the limit get no tile; they
            // stay stored.
            int counted = 0;
            for (const QString &key : rooms) {
                auto *room = elements ? qobject_cast<psoe_room *>(elements->getElement(key)) : nullptr;
                if (counted >= limit) {
                    if (room) {
                        limitReached = true;
                        LOG_ASYNCH(LOG_LEVEL_WARNING,
                                          QStringLiteral("Room with id %1 not shown: the limit of %2 elements is reached")
                                              .arg(key)
                                              .arg(limit));
                    }
                    continue;
                }
                if (!room)
                    continue;
                createElementTile(room, page, home ? home->getDesign() : 0);
                counted += room->getElement_list().size();
            }
            pages.append(page);
        } else {
            const QString key = rooms.at(i);
            auto *room = elements ? qobject_cast<psoe_room *>(elements->getElement(key)) : nullptr;
            if (!room) {
                qWarning().noquote() << QStringLiteral("Nullpointer room obejct on count %1 skipping").arg(i);
                releasePage(page);
                continue;
            }
            if (placed >= limit) {
                releasePage(page);
                continue;
            }
            page->setProperty("pageVisibility", room->getFlag(ps_object_element_t::ELEMENT_FLAG_VISIBLE));
            page->setProperty("pageTitle", room->getName());
            page->setProperty("room_id", room->getId());
            page->setProperty("design", room->getDesign());
            room->setPagePtr(page);
            // The room's tiles are made once the first room is shown
            // (buildNextPendingPage), or as soon as the page is wanted.
            PendingPage pending{page, key, QStringList()};
            const QStringList keys = room->getElement_list();
            for (int j = 0; j < keys.size(); ++j) {
                ps_object_element_t *element = elements->getElement(keys.at(j));
                if (placed >= limit) {
                    // Shown are the first elements up to the limit; the
                    // others stay stored and are only logged.
                    if (element) {
                        limitReached = true;
                        LOG_ASYNCH(LOG_LEVEL_WARNING,
                                          QStringLiteral("Element with id %1 of room %2 not shown: the limit of %3 "
                                                         "elements is reached")
                                              .arg(keys.at(j), key)
                                              .arg(limit));
                    }
                    continue;
                }
                if (!element)
                    continue;
                pending.keys.append(keys.at(j));
                ++placed;
            }
            pendingPages.append(pending);
            pages.append(page);
        }
    }
    setSwipepages(pages);

    if (RoomBroadcast *broadcast = RoomBroadcast::getInstance()) {
        broadcast->enable();
        broadcast->checkMainFuncAvailableForAll();
        broadcast->checkMainFuncStatusForAll();
    }

    refreshSwipeView();
    QObject *frame = getAppFrame();
    mainSwipeViewLayout = frame ? frame->findChild<QObject *>(QStringLiteral("_mainSwipeViewLayout")) : nullptr;
    if (mainSwipeViewLayout && mainSwipeView) {
        mainSwipeView->setProperty("parent", QVariant::fromValue(mainSwipeViewLayout.data()));
        const int home = getPageOffset(PAGE_OFFSET_HOME);
        mainSwipeView->setProperty("currentIndex", home);
        if (isCurrentHomepage())
            emit mainSwipeViewCurrentIndexChanged(home);
    } else {
        LOG_ASYNCH(LOG_LEVEL_FATAL, QStringLiteral("Main swipeview layout not find, can't add swipeview to UI!"));
    }
    if (elements)
        emit elements->optionsChanged(elements->getOptions());
    // A room shown first (single-room mode) gets its tiles now.
    if (mainSwipeView)
        buildPendingPageOf(mainSwipeView->property("currentItem").value<QObject *>());
    // The other pages load their tiles when they are shown.
    waitForShownPage(ComponentWaitMs);
    QTimer::singleShot(1000, this, [this] { hideLoadingScreen(LSLID_LOCK_RELOAD_DATA); });

    if (limitReached) {
        dlgBox(tr("Max. amount of allowed elements reached!",
                  "Visualization::Popup::Title - Max. allowed number of elements reached"),
               tr("Only first %1 elements will be considered",
                  "Visualization::Popup::Text - Max. allowed number of elements reached description")
                   .arg(limit),
               NetMan::MSG_LEVEL_NEUTRAL, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
    }
    showUpdateDisclaimerOnce();
}

void AppCore::buildPendingPage(const PendingPage &pending)
{
    QObject *page = pending.page;
    if (!page || !swipepages.contains(page))
        return;
    ElementStore *elements = databaseManager()->getElement_store();
    auto *room = elements ? qobject_cast<psoe_room *>(elements->getElement(pending.room)) : nullptr;
    if (!room)
        return;
    const int design = room->getDesign();
    if (QObject *clone = createElementTile(room, page, design))
        clone->setProperty("renderingCloneMode", true);
    for (const QString &key : pending.keys) {
        if (ps_object_element_t *element = elements->getElement(key))
            createElementTile(element, page, design);
    }
}

void AppCore::buildNextPendingPage()
{
    if (pendingPages.isEmpty())
        return;
    buildPendingPage(pendingPages.takeFirst());
    if (!pendingPages.isEmpty())
        QTimer::singleShot(0, this, &AppCore::buildNextPendingPage);
}

void AppCore::buildPendingPageOf(QObject *page)
{
    for (int i = 0; page && i < pendingPages.size(); ++i) {
        if (pendingPages.at(i).page == page) {
            buildPendingPage(pendingPages.takeAt(i));
            return;
        }
    }
}

void AppCore::buildPendingPages()
{
    while (!pendingPages.isEmpty())
        buildPendingPage(pendingPages.takeFirst());
}

void AppCore::clearPages()
{
    pendingPages.clear();
    for (QObject *page : qAsConst(swipepages)) {
        if (QQuickItem *grid = pageGrid(page)) {
            const QList<QQuickItem *> tiles = grid->childItems();
            for (QQuickItem *tile : tiles)
                releaseTile(tile);
        }
    }
    QList<QPointer<QObject>> old;
    for (QObject *page : qAsConst(swipepages))
        old.append(page);
    setSwipepages(QList<QObject *>());
    pluginsPage = nullptr;
    if (Favorites *favorites = databaseManager()->getFavorites())
        favorites->pagePtr = nullptr;
    delete mainSwipeView.data();
    mainSwipeView = nullptr;
    // The pages outlive the swipe view only until the event loop runs.
    for (const QPointer<QObject> &page : qAsConst(old))
        if (page)
            page->deleteLater();
}

void AppCore::checkPluginsPageVisibility()
{
    ElementStore *elements = databaseManager()->getElement_store();
    ps_object_element_t *psi = elements ? elements->getElement(QStringLiteral("plugin_psi")) : nullptr;
    ps_object_element_t *schedulers = elements ? elements->getElement(QStringLiteral("plugin_schedulers")) : nullptr;
    const bool psiVisible = psi && psi->getFlag(ps_object_element_t::ELEMENT_FLAG_VISIBLE);
    const bool visible = psiVisible || (schedulers && schedulers->getFlag(ps_object_element_t::ELEMENT_FLAG_VISIBLE));
    if (!pluginsPage)
        return;
    if (visible != pluginspageVisible) {
        pluginPresSimEnabled = psiVisible;
        emit pluginPresSimEnabledChanged(pluginPresSimEnabled);
        pluginspageVisible = visible;
        pluginsPage->setProperty("pageVisibility", visible);
        emit pluginspageVisibleChanged(visible);
        refreshSwipeView();
    } else {
        pluginsPage->setProperty("pageVisibility", visible);
    }
}

QObject *AppCore::getCurrentRoom()
{
    if (!mainSwipeView)
        return nullptr;
    const int index = currentIndex();
    const int offset = getPageOffset(PAGE_OFFSET_ROOMS);
    if (index < offset)
        return nullptr;
    ElementStore *elements = databaseManager()->getElement_store();
    const map_stringlist stack = elements ? elements->getPage_stack() : map_stringlist();
    const auto main = stack.constFind(QStringLiteral("0"));
    if (main == stack.cend()) {
        LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Not possible to find current room for swipeview index: %1").arg(index));
        return nullptr;
    }
    bool all = false;
    if (Info::getAppKnxBaosMode())
        all = Info::getInstance()->getIdeConfigMode();
    else
        all = currentUserIsAdmin();
    QStringList shown;
    for (const QString &key : *main) {
        ps_object_element_t *room = elements->getElement(key);
        if (all || (room && room->getFlag(ps_object_element_t::ELEMENT_FLAG_VISIBLE)))
            shown.append(key);
    }
    const int position = index - offset;
    if (position >= shown.size()) {
        LOG_ASYNCH(LOG_LEVEL_WARNING,
                          QStringLiteral("Not possible to find current room for swipeview index: %1, because pagestack "
                                         "array count %2 minor than pointed index %3")
                              .arg(index)
                              .arg(main->size())
                              .arg(position));
        return nullptr;
    }
    ps_object_element_t *room = elements->getElement(shown.at(position));
    if (room)
        QQmlEngine::setObjectOwnership(room, QQmlEngine::CppOwnership);
    return room;
}

QString AppCore::getCurrentRoomId()
{
    auto *room = qobject_cast<ps_object_element_t *>(getCurrentRoom());
    return room ? room->getId() : QString();
}

QStringList AppCore::getRooms()
{
    ElementStore *elements = databaseManager()->getElement_store();
    return elements ? elements->getPage_stack().value(QStringLiteral("0")) : QStringList();
}

void AppCore::gotoPage(int index)
{
    if (!mainSwipeView)
        return;
    QVariant count;
    QMetaObject::invokeMethod(mainSwipeView, "getPageCount", Qt::DirectConnection, Q_RETURN_ARG(QVariant, count));
    if (index < count.toInt())
        mainSwipeView->setProperty("currentIndex", index);
}

void AppCore::gotoRoom(QString key)
{
    ElementStore *elements = databaseManager()->getElement_store();
    const map_stringlist stack = elements ? elements->getPage_stack() : map_stringlist();
    const auto main = stack.constFind(QStringLiteral("0"));
    if (main == stack.cend()) {
        LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Cannot go to room with key %1, due to missing page stack 0").arg(key));
        return;
    }
    if (!main->contains(key)) {
        LOG_ASYNCH(LOG_LEVEL_WARNING,
                          QStringLiteral("Cannot go to room with key %1, due to key missing in page stack 0").arg(key));
        return;
    }
    auto *room = qobject_cast<psoe_room *>(elements->getElement(key));
    if (!room) {
        LOG_ASYNCH(LOG_LEVEL_WARNING,
                          QStringLiteral("Cannot go to room with key %1, due to not available in element store").arg(key));
        return;
    }
    QObject *target = room->getPagePtr();
    if (!target) {
        LOG_ASYNCH(LOG_LEVEL_WARNING,
                          QStringLiteral("Cannot go to room with key %1, due to not available page pointer").arg(key));
        return;
    }
    const Info *info = Info::getInstance();
    const bool hiddenCount = (currentUserIsAdmin() && !info->getAdminOnPanel() && !info->getAdminOnSmartDevice())
                          || info->getIdeConfigMode();
    int index = -1;
    for (int i = 0; i < swipepages.size(); ++i) {
        QObject *page = swipepages.at(i);
        if (!page)
            continue;
        if (page->property("pageVisibility").toBool() || (i >= 3 && hiddenCount))
            ++index;
        if (page == target)
            break;
    }
    if (index == -1) {
        LOG_ASYNCH(LOG_LEVEL_WARNING,
                          QStringLiteral("Cannot go to room with key %1, due invalid index %2").arg(key).arg(index));
        return;
    }
    gotoPage(index);
}

QObject *AppCore::createElementTile(QObject *element, QObject *page, int design)
{
    QQuickItem *grid = pageGrid(page);
    if (!element) {
        qWarning() << "Warning: Nullpointer object for element to add on page";
        return nullptr;
    }
    auto *typed = qobject_cast<ps_object_element_t *>(element);
    if (!typed)
        return nullptr;
    const int slot = typed->getTypeIndex() == ps_object_element_t::ELEMENT_TYPE_ROOM ? SlotRoomTile : SlotElementTile;
    ElementStore *elements = databaseManager()->getElement_store();
    QVariantMap initial{
        {QStringLiteral("design"), elements ? elements->checkRoomDesignOverride(design) : design},
        {QStringLiteral("element"), QVariant::fromValue<QObject *>(typed)},
    };
    if (grid)
        initial.insert(QStringLiteral("parent"), QVariant::fromValue<QObject *>(grid));
    QObject *tile = createFromSlot(slot, initial);
    if (!tile)
        return nullptr;
    if (grid)
        tile->setParent(grid);
    return tile;
}

void AppCore::removeElementTile(QObject *obj, QObject *page)
{
    QQuickItem *grid = pageGrid(page);
    if (!grid || !obj)
        return;
    const QString id = obj->property("id").toString();
    const QList<QQuickItem *> tiles = grid->childItems();
    for (QQuickItem *tile : tiles) {
        ps_object_element_t *element = tileElement(tile);
        if (element && element->getId() == id) {
            releaseTile(tile);
            return;
        }
    }
}

void AppCore::checkFavoritesPage()
{
    Favorites *favorites = databaseManager()->getFavorites();
    if (!favorites || !favorites->getElement_list().isEmpty() || !favoritesVisible)
        return;
    if (isCurrentFavoritepage())
        gotoPage(currentIndex() + 1);
    setFavoritesVisible(false);
    if (favorites->pagePtr)
        favorites->pagePtr->setProperty("pageVisibility", false);
    refreshSwipeView();
}

void AppCore::setSingleRoomMode(bool mode)
{
    if (mode) {
        setRoomMode(ROOM_MODE_SINGLEROOM);
        setHomepageVisible(false);
    } else {
        setRoomMode(ROOM_MODE_MULTIROOM);
        setHomepageVisible(true);
    }
    refreshSwipeView();
    callDocument(getAppFrame(), "gotoHome");
}

void AppCore::checkMainAdminAddButton()
{
    if (!appFrame)
        return;
    ElementStore *elements = databaseManager()->getElement_store();
    const int count = elements ? elements->getElementsCount() : 0;
    const bool belowLimit = count < Info::getLimitElements();
    bool disabled = true;
    if (isCurrentFavoritepage() || isCurrentPluginspage())
        disabled = true;
    else if (isCurrentHomepage())
        disabled = !belowLimit;
    else if (elements && elements->getPage_stack().contains(QStringLiteral("0")) && getCurrentRoom())
        disabled = !belowLimit;
    appFrame->setProperty("mainAdminBtnAddDisabled", disabled);
}

int AppCore::getRoomCount()
{
    ElementStore *elements = databaseManager()->getElement_store();
    const auto stack = elements ? elements->getPage_stack() : map_stringlist();
    const auto main = stack.constFind(QStringLiteral("0"));
    return main == stack.cend() ? Info::getLimitRooms() + 1 : int(main->size());
}

int AppCore::getRoomElementsCount()
{
    auto *room = qobject_cast<psoe_room *>(getCurrentRoom());
    return room ? int(room->getElement_list().size()) : Info::getLimitRoomElements() + 1;
}

bool AppCore::isCurrentHomepage()
{
    return mainSwipeView && homepageVisible && currentIndex() == getPageOffset(PAGE_OFFSET_HOME);
}

bool AppCore::isCurrentFavoritepage()
{
    return mainSwipeView && favoritesVisible && currentIndex() == getPageOffset(PAGE_OFFSET_FAVORITES);
}

bool AppCore::isCurrentPageVisible()
{
    if (!mainSwipeView)
        return false;
    if (auto *room = qobject_cast<ps_object_element_t *>(getCurrentRoom()))
        return room->getFlag(ps_object_element_t::ELEMENT_FLAG_VISIBLE);
    return isCurrentFavoritepage() || isCurrentPluginspage();
}

bool AppCore::isCurrentPluginspage()
{
    return mainSwipeView && pluginspageVisible && currentIndex() == 0;
}

bool AppCore::isCurrentSingleRoomPage()
{
    return mainSwipeView && roomMode == ROOM_MODE_SINGLEROOM && currentIndex() == getPageOffset(PAGE_OFFSET_HOME);
}

// ---------------------------------------------------------------------------
// Element and room editing in the runtime view

namespace {

// Moves `dragged` to the place `target` has in the list; false when either
// is missing.
bool moveBefore(QStringList &list, const QString &dragged, const QString &target)
{
    const int from = list.indexOf(dragged);
    const int to = list.indexOf(target);
    if (from < 0 || to < 0)
        return false;
    list.removeAt(from);
    list.insert(to, dragged);
    return true;
}

} // namespace

void AppCore::dropElement(QObject *drop, double dropX, double dropY, QObject *grid)
{
    buildPendingPages();
    ps_object_element_t *dragged = tileElement(drop);
    auto *gridItem = qobject_cast<QQuickItem *>(grid);
    if (!dragged || !gridItem)
        return;
    const QString draggedId = dragged->getId();
    const int index = currentIndex();
    const int roomOffset = getPageOffset(PAGE_OFFSET_ROOMS);

    QQuickItem *targetItem = gridItem->childAt(dropX, dropY);
    if (!targetItem || targetItem == drop) {
        LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Cannot move element with id %1. No element found on position x:%2 y:%3")
                                          .arg(draggedId)
                                          .arg(dropX, 0, 'g')
                                          .arg(dropY, 0, 'g'));
        return;
    }
    ps_object_element_t *target = tileElement(targetItem);
    if (!target)
        return;
    const QString targetId = target->getId();
    if (target->getTypeIndex() == ps_object_element_t::ELEMENT_TYPE_ROOM && !isCurrentHomepage()) {
        LOG_ASYNCH(LOG_LEVEL_WARNING,
                   QStringLiteral("Not allowed to drop on room element (%1) outside of homepage").arg(target->getName()));
        return;
    }
    drop->setProperty("parent", QVariant::fromValue<QObject *>(gridItem));

    DbMan *db = databaseManager();
    ElementStore *elements = db->getElement_store();
    if (isCurrentFavoritepage()) {
        Favorites *favorites = db->getFavorites();
        if (!favorites)
            return;
        QStringList list = favorites->getElement_list();
        if (!moveBefore(list, draggedId, targetId))
            return;
        favorites->setElement_list(list);
        for (int i = 0; i < list.size(); ++i) {
            const QList<QQuickItem *> tiles = gridItem->childItems();
            if (i >= tiles.size())
                break;
            for (int k = 0; k < tiles.size(); ++k) {
                ps_object_element_t *element = tileElement(tiles.at(k));
                if (k != i && element && element->getId() == list.at(i)) {
                    tiles.at(k)->stackBefore(tiles.at(i));
                    break;
                }
            }
        }
        db->writeFavorites();
        return;
    }
    if (!elements)
        return;
    if (isCurrentHomepage()) {
        if (dragged->getTypeIndex() != ps_object_element_t::ELEMENT_TYPE_ROOM) {
            LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Drag and drop a non room element in home page is not permitted, aborting"));
            return;
        }
        map_stringlist stack = elements->getPage_stack();
        auto main = stack.find(QStringLiteral("0"));
        if (main == stack.end() || main->isEmpty() || !moveBefore(*main, draggedId, targetId))
            return;
        elements->request_set_pagestack(stack);
        return;
    }
    QString roomKey;
    if (isCurrentPluginspage()) {
        roomKey = QStringLiteral("sys_plugin");
        if (!elements->getElement(roomKey)) {
            LOG_ASYNCH(LOG_LEVEL_ERROR,
                       QStringLiteral("Cannot find plugin presence simulation with id %1, abort drag & drop operation").arg(roomKey));
            return;
        }
    } else {
        const QStringList rooms = elements->getPage_stack().value(QStringLiteral("0"));
        const int position = index - roomOffset;
        if (rooms.isEmpty() || position < 0 || position >= rooms.size())
            return;
        // The swipe view may leave hidden rooms out while the page stack
        // lists them: the room is the one of the page shown.
        roomKey = rooms.at(position);
        QObject *page = mainSwipeView ? mainSwipeView->property("currentItem").value<QObject *>() : nullptr;
        const QString shown = page ? page->property("room_id").toString() : QString();
        if (!shown.isEmpty())
            roomKey = shown;
        if (!elements->getElement(roomKey)) {
            LOG_ASYNCH(LOG_LEVEL_ERROR,
                       QStringLiteral("Cannot find room element with id %1, abort drag & drop operation").arg(roomKey));
            return;
        }
    }
    auto *room = qobject_cast<psoe_room *>(elements->getElement(roomKey));
    if (!room)
        return;
    std::unique_ptr<ps_object_element_t> copy(elements->createElementFrom(room));
    auto *roomCopy = qobject_cast<psoe_room *>(copy.get());
    if (!roomCopy)
        return;
    QStringList list = roomCopy->getElement_list();
    if (!moveBefore(list, draggedId, targetId))
        return;
    roomCopy->setProperty("element_list", list);
    elements->request_set_element(roomKey, roomCopy);
}

void AppCore::favoritesAdd(QObject *obj)
{
    DbMan *db = databaseManager();
    Favorites *favorites = db->getFavorites();
    if (!favorites)
        return;
    QStringList list = favorites->getElement_list();
    if (list.size() >= Info::getLimitFavorites()) {
        dlgBox(tr("Max. amount of %1 favorites already reached!",
                  "Visualization::Popup::Title - Max. number of allowed elements in favorites page reached")
                   .arg(Info::getLimitFavorites()),
               tr("New favorites can't be added until existing favorites are removed from favorites page",
                  "Visualization::Popup::Text - Max. number of allowed elements in favorites page reached description"),
               NetMan::MSG_LEVEL_NEUTRAL, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
        return;
    }
    list.append(obj ? obj->property("id").toString() : QString());
    favorites->setProperty("element_list", list);
    if (favorites->pagePtr)
        createElementTile(obj, favorites->pagePtr, favorites->getDesign());
    if (!favoritesVisible) {
        setFavoritesVisible(true);
        if (favorites->pagePtr)
            favorites->pagePtr->setProperty("pageVisibility", true);
        refreshSwipeView();
    }
    db->writeFavorites();
}

void AppCore::favoritesRemove(QObject *obj)
{
    if (!obj)
        return;
    DbMan *db = databaseManager();
    Favorites *favorites = db->getFavorites();
    if (!favorites)
        return;
    const QString id = obj->property("id").toString();
    QStringList list = favorites->getElement_list();
    list.removeAll(id);
    favorites->setProperty("element_list", list);
    if (favorites->pagePtr)
        removeElementTile(obj, favorites->pagePtr);
    checkFavoritesPage();
    db->writeFavorites();
}

void AppCore::onRemoveFavorite(QString key)
{
    ElementStore *elements = databaseManager()->getElement_store();
    if (ps_object_element_t *element = elements ? elements->getElement(key) : nullptr)
        favoritesRemove(element);
    else
        removeFavoriteKey(key);
}

void AppCore::removeFavoriteKey(QString key)
{
    DbMan *db = databaseManager();
    Favorites *favorites = db->getFavorites();
    if (!favorites)
        return;
    QStringList list = favorites->getElement_list();
    if (list.removeAll(key) == 0)
        return;
    favorites->setProperty("element_list", list);
    db->writeFavorites();
}

void AppCore::deleteUiObject(QObject *obj)
{
    releaseTile(obj);
}

// ---------------------------------------------------------------------------
// Applying database changes to the runtime view

QObject *AppCore::addRoomPage(psoe_room *room, int index)
{
    QObject *page = createPage();
    if (!page)
        return nullptr;
    page->setProperty("pageTitle", room->getName());
    page->setProperty("room_id", room->getId());
    page->setProperty("pageVisibility", room->getFlag(ps_object_element_t::ELEMENT_FLAG_VISIBLE));
    page->setProperty("design", room->getDesign());
    room->setPagePtr(page);
    QList<QObject *> pages = swipepages;
    pages.insert(qBound(0, index, int(pages.size())), page);
    setSwipepages(pages);
    refreshSwipeView();
    return page;
}

void AppCore::removeLeavingRoom(const QString &key)
{
    roomsLeaving.removeAll(key);
    QTimer::singleShot(200, this, [this, key] {
        ElementStore *store = databaseManager()->getElement_store();
        ps_object_element_t *room = store ? store->getElement(key) : nullptr;
        if (room && room->getTypeIndex() == ps_object_element_t::ELEMENT_TYPE_ROOM) {
            store->removeElementFromModel(key);
            roomsGone.insert(key);
        }
    });
}

void AppCore::onUiUpdatePageStack()
{
    buildPendingPages();
    if (!roomsLeaving.isEmpty()) {
        ElementStore *store = databaseManager()->getElement_store();
        const QStringList shown = store ? store->getPage_stack().value(QStringLiteral("0")) : QStringList();
        const QStringList leaving = roomsLeaving;
        for (const QString &key : leaving)
            if (!shown.contains(key))
                removeLeavingRoom(key);
    }
    bool deletionWaiting = false;
    if (roomDeletionTimer->isActive()) {
        roomDeletionTimer->stop();
        deletionWaiting = true;
    }
    if (swipepages.size() < 2) {
        if (deletionWaiting)
            hideLoadingScreen(LSLID_NOLOCK);
        checkMainAdminAddButton();
        return;
    }
    ElementStore *elements = databaseManager()->getElement_store();
    const map_stringlist stack = elements ? elements->getPage_stack() : map_stringlist();
    const auto main = stack.constFind(QStringLiteral("0"));
    if (main == stack.cend()) {
        if (deletionWaiting)
            hideLoadingScreen(LSLID_NOLOCK);
        return;
    }
    const QStringList rooms = *main;
    psoe_room *home = elements->getDefaultRoom();
    if (home)
        home->setProperty("element_list", rooms);
    QQuickItem *grid = swipepages.size() >= 3 ? pageGrid(swipepages.at(2)) : nullptr;
    // Rooms that got a page here; filled once the pages are in order.
    QStringList fill;
    if (grid) {
        const int homeDesign = home ? home->getDesign() : 0;
        for (int i = 0; i < rooms.size(); ++i) {
            QList<QQuickItem *> tiles = grid->childItems();
            auto *room = qobject_cast<psoe_room *>(elements->getElement(rooms.at(i)));
            if (i >= tiles.size()) {
                if (room) {
                    createElementTile(room, swipepages.at(2), homeDesign);
                    if (addRoomPage(room, i + 3))
                        fill.append(room->getId());
                }
                continue;
            }
            QQuickItem *child = tiles.at(i);
            ps_object_element_t *shown = tileElement(child);
            if (!shown || shown->getId() == rooms.at(i))
                continue;
            int found = -1;
            for (int j = 0; j < tiles.size(); ++j) {
                ps_object_element_t *element = tileElement(tiles.at(j));
                if (element && element->getId() == rooms.at(i)) {
                    found = j;
                    break;
                }
            }
            if (found >= 0) {
                tiles.at(found)->stackBefore(child);
                QList<QObject *> pages = swipepages;
                if (found + 3 < pages.size() && i + 3 < pages.size()) {
                    pages.move(found + 3, i + 3);
                    setSwipepages(pages);
                }
                refreshSwipeView();
            } else if (room) {
                // A room new in the middle: its tile and its page at its
                // place, so that the pages keep the page stack's order.
                if (auto *tile = qobject_cast<QQuickItem *>(createElementTile(room, swipepages.at(2), homeDesign)))
                    tile->stackBefore(child);
                if (addRoomPage(room, i + 3))
                    fill.append(room->getId());
            } else {
                continue;
            }
            if (!rooms.contains(shown->getId())) {
                // The page of the room that left goes with its tile.
                for (int k = 3; k < swipepages.size(); ++k) {
                    if (swipepages.at(k) && swipepages.at(k)->property("room_id").toString() == shown->getId()) {
                        QList<QObject *> pages = swipepages;
                        QObject *gone = pages.takeAt(k);
                        setSwipepages(pages);
                        refreshSwipeView();
                        releasePage(gone);
                        break;
                    }
                }
                releaseTile(child);
            }
        }
        const QList<QQuickItem *> tiles = grid->childItems();
        for (int k = rooms.size(); k < tiles.size(); ++k)
            releaseTile(tiles.at(k));
    }
    while (swipepages.size() > 3 + rooms.size()) {
        QList<QObject *> pages = swipepages;
        QObject *last = pages.takeLast();
        setSwipepages(pages);
        refreshSwipeView();
        releasePage(last);
    }
    for (const QString &key : qAsConst(fill))
        onUiUpdateRoom(key);
    if (deletionWaiting)
        hideLoadingScreen(LSLID_NOLOCK);
    checkMainAdminAddButton();
}

bool AppCore::elementInDatabase(const QString &key) const
{
    // The store reads the database as it is when a report arrives, so a
    // room may list elements whose own reports are still on their way.
    database::database_t *db = netman ? netman->database : NetMan::getInstance()->database;
    auto *table = db ? db->getPersistent()->getData()->getElements() : nullptr;
    if (!table)
        return false;
    QMutexLocker locker(table->lock());
    return table->list(key) != nullptr;
}

void AppCore::onUiUpdateRoom(QString key)
{
    buildPendingPages();
    ElementStore *elements = databaseManager()->getElement_store();
    // Before the pages are built there is nothing to update: the build
    // shows the room as it is.
    if (!elements || swipepages.isEmpty())
        return;
    const map_stringlist stack = elements->getPage_stack();
    QString pageKey;
    int position = -1;
    for (auto it = stack.cbegin(); it != stack.cend() && position < 0; ++it) {
        position = it->lastIndexOf(key);
        if (position >= 0)
            pageKey = it.key();
    }
    if (position < 0)
        return;
    auto *room = qobject_cast<psoe_room *>(elements->getElement(key));
    if (!room) {
        qWarning().noquote() << "Update room with id " + key + " not possible, element not found in element store";
        return;
    }
    const bool system = pageKey == QLatin1String("sys");
    int index = 0;
    if (system) {
        if (key != QLatin1String("sys_plugin"))
            return;
    } else {
        index = position + 3;
        QObject *page = index < swipepages.size() ? swipepages.at(index) : nullptr;
        if (!page || page->property("room_id").toString() != key)
            onUiUpdatePageStack();
    }
    QObject *page = index < swipepages.size() ? swipepages.at(index) : nullptr;
    if (!page) {
        qCritical().noquote() << QStringLiteral("Update UI room: Not possible to get page of swipe view at index %1, aborting")
                                     .arg(index);
        return;
    }
    QQuickItem *grid = pageGrid(page);
    if (!grid) {
        qCritical().noquote() << QStringLiteral("Update UI room: Not possible to get grid of page %1 of swipe view at index "
                                                "%2, aborting")
                                     .arg(page->objectName())
                                     .arg(index);
        return;
    }
    QStringList expected = room->getElement_list();
    if (!system)
        expected.prepend(room->getId());
    const int design = room->getDesign();
    const auto makeTile = [&](ps_object_element_t *element) -> QQuickItem * {
        const bool isRoom = element->getTypeIndex() == ps_object_element_t::ELEMENT_TYPE_ROOM;
        if (isRoom && system)
            return nullptr;
        QObject *tile = createElementTile(element, page, design);
        if (tile && isRoom)
            tile->setProperty("renderingCloneMode", true);
        return qobject_cast<QQuickItem *>(tile);
    };
    for (int i = 0; i < expected.size(); ++i) {
        const QList<QQuickItem *> tiles = grid->childItems();
        ps_object_element_t *element = elements->getElement(expected.at(i));
        if (i >= tiles.size()) {
            if (element)
                makeTile(element);
            continue;
        }
        QQuickItem *child = tiles.at(i);
        ps_object_element_t *shown = tileElement(child);
        if (!shown) {
            // Its element was deleted before the room's new list came: the
            // tile goes, and this position is looked at again.
            releaseTile(child);
            --i;
            continue;
        }
        if (shown->getId() == expected.at(i))
            continue;
        QQuickItem *found = nullptr;
        for (QQuickItem *tile : tiles) {
            ps_object_element_t *e = tileElement(tile);
            if (e && e->getId() == expected.at(i)) {
                found = tile;
                break;
            }
        }
        if (found) {
            found->stackBefore(child);
        } else if (element) {
            if (QQuickItem *tile = makeTile(element))
                tile->stackBefore(child);
        } else {
            if (!elementInDatabase(expected.at(i)))
                qWarning().noquote() << "Update UI room: Element with id " + expected.at(i)
                        + " not existing, skipping append missing element";
            continue;
        }
        if (!expected.contains(shown->getId()))
            releaseTile(child);
    }
    // Tiles behind the expected ones show elements the room no longer holds.
    const QList<QQuickItem *> tiles = grid->childItems();
    for (int k = expected.size(); k < tiles.size(); ++k)
        releaseTile(tiles.at(k));
    if (!system) {
        if (QObject *own = room->getPagePtr()) {
            own->setProperty("pageVisibility", room->getFlag(ps_object_element_t::ELEMENT_FLAG_VISIBLE));
            own->setProperty("design", room->getDesign());
            // A renamed room's page shows its new name.
            own->setProperty("pageTitle", room->getName());
        } else {
            LOG_ASYNCH(LOG_LEVEL_ERROR,
                       QStringLiteral("Invalid page component pointer, canno set component visibility property (room id %1).")
                           .arg(room->getId()));
        }
        refreshSwipeView();
    }
    checkMainAdminAddButton();
}

void AppCore::onUiUpdateElement(QString key)
{
    ElementStore *elements = databaseManager()->getElement_store();
    ps_object_element_t *element = elements ? elements->getElement(key) : nullptr;
    if (!element) {
        qWarning().noquote() << "Update UI element: element with id " + key + " not existing, aborting";
        return;
    }
    if (element->getTypeIndex() == ps_object_element_t::ELEMENT_TYPE_ROOM) {
        onUiUpdateRoom(key);
        return;
    }
    const QStringList rooms = element->getRooms();
    for (const QString &roomKey : rooms) {
        if (elements->getElement(roomKey))
            onUiUpdateRoom(roomKey);
        else if (!elementInDatabase(roomKey))
            qWarning().noquote() << "Update UI element: element with id " + key
                    + " not existing,in cross-referenced room with id " + roomKey + " skip this cross reference";
    }
}

void AppCore::onUiReplaceElement(ps_object_element_t *existing, ps_object_element_t *replace)
{
    buildPendingPages();
    ElementStore *elements = databaseManager()->getElement_store();
    const map_stringlist stack = elements ? elements->getPage_stack() : map_stringlist();
    const auto main = stack.constFind(QStringLiteral("0"));
    if (!replace)
        return;
    if (main == stack.cend()) {
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Cannot replace element in GUI, because no page stack, aborting"));
        return;
    }
    // Every page that may show the element: the rooms, and the favourites
    // and plug-ins pages, so that no tile keeps the old object.
    QList<QObject *> pages;
    for (const QString &key : *main) {
        auto *room = qobject_cast<psoe_room *>(elements->getElement(key));
        if (room && room->getPagePtr())
            pages.append(room->getPagePtr());
    }
    if (Favorites *favorites = databaseManager()->getFavorites())
        if (favorites->pagePtr)
            pages.append(favorites->pagePtr);
    if (pluginsPage)
        pages.append(pluginsPage);
    for (QObject *page : qAsConst(pages)) {
        QQuickItem *grid = pageGrid(page);
        if (!grid)
            continue;
        const QList<QQuickItem *> tiles = grid->childItems();
        for (QQuickItem *tile : tiles) {
            ps_object_element_t *shown = tileElement(tile);
            if (shown && (shown == existing || shown->getId() == replace->getId()))
                tile->setProperty("element", QVariant::fromValue<QObject *>(replace));
        }
    }
}

void AppCore::onUiDeleteElement(QString key)
{
    buildPendingPages();
    ElementStore *elements = databaseManager()->getElement_store();
    ps_object_element_t *element = elements ? elements->getElement(key) : nullptr;
    if (!element) {
        // The panel may report a room again after it has left the store.
        if (!roomsGone.contains(key))
            qWarning().noquote() << "Delete element with id " + key + " not possible, element not found";
        return;
    }
    if (element->getTypeIndex() == ps_object_element_t::ELEMENT_TYPE_ROOM) {
        // Rooms leave through the page-stack update; a deleted room that
        // the page stack still lists is taken out of it.
        // A room the page stack no longer lists leaves the store at once.
        map_stringlist stack = elements->getPage_stack();
        auto main = stack.find(QStringLiteral("0"));
        if (main != stack.end() && main->removeAll(key) > 0) {
            if (!roomsLeaving.contains(key))
                roomsLeaving.append(key);
            elements->request_set_pagestack(stack);
        } else {
            removeLeavingRoom(key);
        }
        return;
    }
    // Rooms that still list the element let go of it.
    for (const QString &roomKey : element->getRooms())
        removeFromRoomList(roomKey, key);
    for (QObject *page : qAsConst(swipepages)) {
        QQuickItem *grid = pageGrid(page);
        if (!grid)
            continue;
        const QList<QQuickItem *> tiles = grid->childItems();
        for (QQuickItem *tile : tiles)
            if (tileElement(tile) == element)
                QMetaObject::invokeMethod(tile, "startDeleteAnimation", Qt::DirectConnection);
    }
    Favorites *favorites = databaseManager()->getFavorites();
    if (favorites && favorites->getElement_list().contains(key)) {
        removeFavoriteKey(key);
        checkFavoritesPage();
    }
    QTimer::singleShot(200, this, [this, key] {
        if (ElementStore *store = databaseManager()->getElement_store())
            store->removeElementFromModel(key);
        checkMainAdminAddButton();
    });
}

// ---------------------------------------------------------------------------
// Element detail, schedule and scenario editor views

QObject *AppCore::viewObject(int slot)
{
    if (slot < FirstIncubatedSlot || slot >= ComponentSlotCount)
        return nullptr;
    ensureViewObject(slot);
    return componentSlots[size_t(slot)].object;
}

int AppCore::detailViewSlot(int type, const QString &subview)
{
    const bool none = subview == QLatin1String("none");
    switch (type) {
    case ps_object_element_t::ELEMENT_TYPE_ONOFF: return SlotDetailOnOff;
    case ps_object_element_t::ELEMENT_TYPE_DIMMER: return SlotDetailDimmer;
    case ps_object_element_t::ELEMENT_TYPE_RGB: return SlotDetailRgb;
    case ps_object_element_t::ELEMENT_TYPE_SHUTTER_UPDOWN: return SlotDetailShutter;
    case ps_object_element_t::ELEMENT_TYPE_SHUTTER_PERCENT: return SlotDetailShutterPercent;
    case ps_object_element_t::ELEMENT_TYPE_THERMOSTAT:
        if (none)
            return SlotDetailThermostat;
        if (subview == QLatin1String("DetailFanModeSelection"))
            return SlotFanModeSelection;
        if (subview == QLatin1String("DetailModeSelection"))
            return SlotOpmSelection;
        if (subview == QLatin1String("DetailSumWinSelection"))
            return SlotSeasonSelection;
        return -1;
    case ps_object_element_t::ELEMENT_TYPE_MUSIC: return SlotDetailMusic;
    case ps_object_element_t::ELEMENT_TYPE_CUSTOM_SLIDER: return SlotDetailCustomSlider;
    case ps_object_element_t::ELEMENT_TYPE_SCENARIO: return SlotDetailScenario;
    case ps_object_element_t::ELEMENT_TYPE_RAFFSTORE: return SlotDetailRaffstore;
    case ps_object_element_t::ELEMENT_TYPE_COMMAND_BUTTON: return SlotDetailCommandButton;
    case ps_object_element_t::ELEMENT_TYPE_PRESENCE_SIMULATION:
        if (none || subview == QLatin1String("Detail"))
            return SlotDetailPresenceSimulation;
        if (subview == QLatin1String("DetailSettings"))
            return SlotPsiSettings;
        if (subview == QLatin1String("DetailSettingsElements"))
            return SlotPsiPlayback;
        if (subview == QLatin1String("DetailSettingsData"))
            return SlotPsiData;
        if (subview == QLatin1String("DetailSettingsEdit"))
            return SlotPsiDataEdit;
        return -1;
    case ps_object_element_t::ELEMENT_TYPE_THERMO_LOGIC:
        if (none)
            return SlotDetailThermoLogic;
        if (subview == QLatin1String("DetailModeSelection"))
            return SlotOpmSelection;
        if (subview == QLatin1String("DetailSumWinSelection"))
            return SlotSeasonSelection;
        return -1;
    case ps_object_element_t::ELEMENT_TYPE_TUNABLEWHITE: return SlotDetailTunableWhite;
    case ps_object_element_t::ELEMENT_TYPE_3STATE: return SlotDetail3State;
    default:
        return -1;
    }
}

QVariant AppCore::showDetailView(QVariant elementPointer, QVariant originPointer, QString subview,
                                 QStringList parameters)
{
    auto *element = qobject_cast<ps_object_element_t *>(elementPointer.value<QObject *>());
    if (!element)
        return QVariant();
    const int type = element->getTypeIndex();
    if (type == ps_object_element_t::ELEMENT_TYPE_SCHEDULERS) {
        showSchedulerPanorama();
        return QVariant();
    }
    const int slot = detailViewSlot(type, subview);
    QObject *view = viewObject(slot);
    if (!view)
        return QVariant();
    QObject *origin = originPointer.value<QObject *>();
    if (slot == SlotFanModeSelection || slot == SlotOpmSelection || slot == SlotSeasonSelection)
        view->setProperty("base_callback", QVariant::fromValue(origin));
    view->setProperty("parameters", parameters);
    QMetaObject::invokeMethod(view, "attachElement", Qt::AutoConnection,
                              Q_ARG(QVariant, QVariant::fromValue<QObject *>(element)));
    if (slot == SlotDetailRgb && origin)
        view->setProperty("color_white_mode", origin->property("color_white_mode"));
    callDocument(getAppFrame(), "showDetailView", {QVariant::fromValue(view)});
    return QVariant::fromValue(view);
}

void AppCore::showSchedulerPanorama()
{
    QObject *view = viewObject(SlotSchedulePanorama);
    if (!view)
        return;
    if (!panoramaElement) {
        panoramaElement = new ps_object_element_t();
        QQmlEngine::setObjectOwnership(panoramaElement, QQmlEngine::CppOwnership);
        view->setProperty("element", QVariant::fromValue<QObject *>(panoramaElement));
    }
    callDocument(getAppFrame(), "showTimeScheduleView", {QVariant::fromValue(view)});
}

void AppCore::showSchedulerOverview(ps_object_element_t *element)
{
    QObject *view = viewObject(SlotScheduleOverview);
    if (!view)
        return;
    view->setProperty("element", QVariant::fromValue<QObject *>(element));
    callDocument(getAppFrame(), "showTimeScheduleView", {QVariant::fromValue(view)});
}

// ---------------------------------------------------------------------------
// ETS import: four steps the wizard calls one after the other, on the GUI
// thread; the export file is read and split on a worker thread.

bool AppCore::etsImportPoll()
{
    if (!etsImportPumpClock.isValid() || etsImportPumpClock.elapsed() >= EtsImportPumpMs) {
        QCoreApplication::processEvents();
        etsImportPumpClock.start();
    }
    return etsImportAbortRequested;
}

void AppCore::setEtsImportProgress(int value)
{
    if (etsImportProgress == value)
        return;
    etsImportProgress = value;
    emit etsImportProgressChanged(value);
}

void AppCore::etsImportReleaseItems()
{
    qDeleteAll(etsImportItems);
    etsImportItems.clear();
}

void AppCore::etsImportReset()
{
    if (etsImportFinalizeTimer)
        etsImportFinalizeTimer->stop();
    etsImportReleaseItems();
    etsImportAbortRequested = false;
    emit etsImportAborted();
    QCoreApplication::processEvents();
    etsImportActive = false;
    etsImportStepRunning = false;
    setEtsImportProgress(0);
    // The rows of the type choice are the model's children and go with it.
    if (etsImportSetDptModel) {
        etsImportSetDptModel->deleteLater();
        setEtsImportSetDptModel(nullptr);
    }
}

void AppCore::etsImportStart(QVariantMap conf)
{
    etsImportAbortRequested = false;
    etsImportStepRunning = true;
    etsImportActive = true;
    setEtsImportProgress(0);

    const QString path = conf.value(QStringLiteral("file")).toString();
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        dlgBox(tr("File not found!", "Preferences::Datapoints::EtsImport::Popup::Title - File not found"),
               tr("Please select a valid OPC-Export file exported from ETS (*.esf)",
                  "Preferences::Datapoints::EtsImport::Popup::Text - File not found"),
               NetMan::MSG_LEVEL_NEUTRAL, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
        etsImportReset();
        return;
    }
    qInfo().noquote() << "Start ETS import process for file:" << QFileInfo(path).fileName();
    QCoreApplication::processEvents();
    if (etsImportAbortRequested) {
        etsImportReset();
        return;
    }

    const auto unreadable = [this] {
        dlgBox(tr("File not readable!", "Preferences::Datapoints::EtsImport::Popup::Title - File not readable"),
               tr("The selected file cannot be read, please select a valid OPC-Export file exported from ETS (*.esf)",
                  "Preferences::Datapoints::EtsImport::Popup::Text - File not readable"),
               NetMan::MSG_LEVEL_NEUTRAL, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
        etsImportReset();
    };
    {
        QFile probe(path);
        if (QFileInfo(path).isDir() || !probe.open(QIODevice::ReadOnly | QIODevice::Text)) {
            unreadable();
            return;
        }
    }

    const QString driverKey = conf.value(QStringLiteral("driver_key")).toString();
    if (driverKey.isEmpty()) {
        dlgBox(tr("Invalid driver!", "Preferences::Datapoints::EtsImport::Popup::Title - Aborting due to invalid driver"),
               tr("Can't process ETS import due invalid driver selected. Please correct and retry.",
                  "Preferences::Datapoints::EtsImport::Popup::Text - ETS Import. Aborting due invalid driver "
                  "description"),
               NetMan::MSG_LEVEL_NEUTRAL, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
        etsImportReset();
        return;
    }

    const QString driverId = DriverStore::staticGetDriverId(DriverStore::DRIVER_TYPE_KNX, driverKey);
    emit etsImportGeneratingItems();
    QCoreApplication::processEvents();

    // Reading and splitting run on a worker; the interface stays live and
    // shows the progress, and an abort stops the worker at its next chunk.
    std::atomic_bool stop{false};
    std::atomic<qint64> bytesRead{0};
    const qint64 bytesTotal = qMax<qint64>(1, QFileInfo(path).size());
    QVector<EtsExportRow> rows;
    EtsExportReader::Result result = EtsExportReader::ReadFailed;
    std::unique_ptr<QThread> worker(QThread::create(
        [&] { result = EtsExportReader::readFile(path, &rows, &stop, &bytesRead); }));
    QEventLoop wait;
    QTimer progress;
    progress.setInterval(50);
    connect(worker.get(), &QThread::finished, &wait, &QEventLoop::quit, Qt::QueuedConnection);
    connect(&progress, &QTimer::timeout, &wait, [&] {
        setEtsImportProgress(int(qMin<qint64>(99, bytesRead.load() * 100 / bytesTotal)));
        if (etsImportAbortRequested)
            stop = true;
    });
    worker->start();
    progress.start();
    if (!worker->isFinished())
        wait.exec();
    worker->wait();
    progress.stop();

    if (etsImportAbortRequested || result == EtsExportReader::ReadAborted) {
        etsImportReset();
        return;
    }
    if (result != EtsExportReader::ReadOk) {
        unreadable();
        return;
    }
    setEtsImportProgress(100);

    ps_items_map made;
    for (int i = 0; i < rows.size(); ++i) {
        const EtsExportRow &row = rows.at(i);
        made.insert(QString::number(i + 1),
                    new ps_object_item_t(driverId, row.name, row.name, true, QString(), row.address, QString(),
                                         row.type, row.typeformat, QString(), false, QVariantMap(), 0));
        if (etsImportPoll())
            break;
    }
    if (etsImportAbortRequested) {
        qDeleteAll(made);
        etsImportReset();
        return;
    }

    etsImportConf = EtsImportMerge::normalise(conf);
    etsImportReleaseItems();
    etsImportItems = made;

    if (etsImportAbortRequested) {
        etsImportReset();
        return;
    }
    emit etsImportItemsGenerated();
    QCoreApplication::processEvents();
    etsImportStepRunning = false;
}

int AppCore::etsImportSystemItemCount()
{
    ItemStore *store = DbMan::getInstance()->getItem_store();
    if (!store || !store->getModel())
        return 0;
    int count = 0;
    for (const QString &key : store->getModel()->getStoreKeys()) {
        const std::unique_ptr<ps_object_item_t> item(ItemModel::copyOfItem(key));
        if (EtsImportMerge::isSystemItem(item.get()))
            ++count;
    }
    return count;
}

void AppCore::etsImportApplyUpdates()
{
    etsImportStepRunning = true;
    if (etsImportAbortRequested) {
        etsImportReset();
        return;
    }
    emit etsImportApplyingUpdates();
    QCoreApplication::processEvents();

    const EtsImportMerge::Options options = EtsImportMerge::options(etsImportConf);
    const ps_items_map imported = etsImportItems;
    auto *model = new PrefModel(this);
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
    if (etsImportSetDptModel) {
        etsImportSetDptModel->deleteLater();
        setEtsImportSetDptModel(nullptr);
    }

    // Copies of the panel's datapoints; "delete existing" needs only those
    // of the BAOS driver, which it keeps unless the user agreed.
    ps_items_map existing;
    ItemStore *store = DbMan::getInstance()->getItem_store();
    if (store && store->getModel() && (!options.deleteExisting || !options.removeSystem)) {
        for (const QString &key : store->getModel()->getStoreKeys()) {
            ps_object_item_t *copy = ItemModel::copyOfItem(key);
            if (copy && options.deleteExisting && !EtsImportMerge::isSystemItem(copy)) {
                delete copy;
                continue;
            }
            if (copy)
                existing.insert(key, copy);
        }
    }

    ps_items_map result;
    const bool done = EtsImportMerge::merge(
        imported, existing, options, &result, [this] { return etsImportPoll(); },
        [](const QString &line) { qInfo().noquote() << line; });

    const auto releaseAll = [&] {
        // Every object once: the imported ones and the copies.
        etsImportItems.clear();
        qDeleteAll(imported);
        qDeleteAll(existing);
        model->deleteLater();
        etsImportReset();
    };
    if (!done || etsImportAbortRequested) {
        releaseAll();
        return;
    }
    // What did not reach the result goes.
    QSet<ps_object_item_t *> kept;
    for (ps_object_item_t *item : qAsConst(result))
        kept.insert(item);
    for (ps_object_item_t *item : imported) {
        if (!kept.contains(item))
            delete item;
    }
    for (ps_object_item_t *item : qAsConst(existing)) {
        if (!kept.contains(item))
            delete item;
    }
    emit etsImportUpdatesApplied();
    QCoreApplication::processEvents();
    etsImportItems = result;

    QHash<QString, QString> labels;
    for (const EtsImportMerge::DptRow &row : EtsImportMerge::dptPass(etsImportItems)) {
        auto *entry = new PrefModelElement(model);
        entry->entryTarget = row.key;
        entry->entryTitle = row.name;
        entry->entrySubtitle = row.placeholder;
        entry->entryTag = row.type;
        entry->entrySection = row.typeformat;
        const QString labelKey = row.type + QLatin1Char('.') + row.typeformat;
        auto label = labels.constFind(labelKey);
        if (label == labels.cend())
            label = labels.insert(labelKey, KnxDptTable::label(row.type, row.typeformat));
        entry->entrySelectionText = label.value();
        entry->entryEnableSelectionText = true;
        entry->entryEnableArrow = true;
        model->append(entry);
    }
    if (etsImportAbortRequested) {
        model->deleteLater();
        etsImportReset();
        return;
    }
    setEtsImportSetDptModel(model);
    if (model->count() > 0)
        emit etsImportDptSelectionRequired();
    else
        emit etsImportDptSelectionSkip();
    QCoreApplication::processEvents();
    etsImportStepRunning = false;
}

void AppCore::etsImportApplyRules()
{
    etsImportStepRunning = true;
    if (etsImportAbortRequested) {
        etsImportReset();
        return;
    }
    emit etsImportApplyingRules();
    QCoreApplication::processEvents();
    const EtsImportMerge::Options options = EtsImportMerge::options(etsImportConf);

    QHash<QString, QString> interpreters;
    for (int row = 0; etsImportSetDptModel && row < etsImportSetDptModel->count(); ++row) {
        const PrefModelElement *entry = etsImportSetDptModel->get(row);
        if (!entry)
            continue;
        ps_object_item_t *item = etsImportItems.value(entry->entryTarget);
        if (!item) {
            qWarning().noquote() << QStringLiteral("Cannot set type of item with id %1 present in DPT selection map, "
                                                   "since item for key not existing, skipping")
                                        .arg(entry->entryTarget);
            continue;
        }
        item->setType(entry->entryTag);
        item->setTypeformat(entry->entrySection);
        const QString dpt = entry->entryTag + QLatin1Char('.') + entry->entrySection;
        auto interpreter = interpreters.constFind(dpt);
        if (interpreter == interpreters.cend())
            interpreter = interpreters.insert(dpt, DriverStore::staticGetInterpreterForDpt(
                                                       DriverStore::DRIVER_TYPE_KNX, entry->entryTag, entry->entrySection));
        item->setInterpreter(interpreter.value());
    }
    if (etsImportAbortRequested) {
        etsImportReset();
        return;
    }
    QCoreApplication::processEvents();

    if (!options.enableRules) {
        qInfo() << "import rules disabled, skipping import rules";
    } else if (EtsImportLinker::apply(etsImportItems, DbMan::getInstance()->getEtsImportRules(),
                                      options.updateExisting, [this] { return etsImportPoll(); })
               < 0) {
        etsImportReset();
        return;
    }
    if (etsImportAbortRequested) {
        etsImportReset();
        return;
    }
    emit etsImportRulesApplied();
    QCoreApplication::processEvents();
    etsImportStepRunning = false;
}

void AppCore::etsImportFinalize()
{
    etsImportStepRunning = true;
    if (etsImportAbortRequested) {
        etsImportReset();
        return;
    }
    emit etsImportFinalizing();
    QCoreApplication::processEvents();
    if (!etsImportFinalizeTimer) {
        etsImportFinalizeTimer = new QTimer(this);
        etsImportFinalizeTimer->setSingleShot(true);
        connect(etsImportFinalizeTimer, &QTimer::timeout, etsImportFinalizeTimer,
                [this] { emit etsImportFinalzeTimeout(); }, Qt::DirectConnection);
    }
    etsImportFinalizeTimer->setInterval(etsImportFinalizeTimeoutMs);
    etsImportFinalizeTimer->start();

    ItemStore *store = DbMan::getInstance()->getItem_store();
    if (store) {
        store->etsImportPending = true;
        // The request carries the datapoints as data; the objects stay ours.
        store->request_set_items(etsImportItems);
    }
    etsImportStepRunning = false;
}

void AppCore::etsImportSetDpt(QString key, int typeEnum)
{
    ps_object_item_t *item = etsImportItems.value(key);
    if (item)
        item->setProperty("type", KnxDptTable::tag(typeEnum));
}

void AppCore::etsImportAbort()
{
    etsImportAbortRequested = true;
    QCoreApplication::processEvents();
    if (!etsImportStepRunning)
        etsImportReset();
    if (ItemStore *store = DbMan::getInstance()->getItem_store())
        store->etsImportPending = false;
}

// Construction, start-up in order, shutdown and the members that
// touch the whole program.

#include "AppCore.h"

#include "DbMan.h"
#include "Device.h"
#include "DeviceStore.h"
#include "HeapTuning.h"
#include "Info.h"
#include "PairMan.h"
#include "TerminationSignals.h"
#include "Theme.h"
#include "UserPref.h"
#include "WinUtils.h"
#include "classlogs.h"
#include "database_t.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QMetaEnum>
#include <QOperatingSystemVersion>
#include <QQmlApplicationEngine>
#include <QScreen>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QTranslator>

#include <cmath>
#include <csignal>
#include <cstdlib>

using namespace utility::logs;

// Resources of the static core library (outside any namespace, as the
// macro requires).
static void initCoreResources()
{
    // The linker may drop the self-registration of resources in a static library, so they are
    // registered by hand. The flag lets a second AppCore skip this.
    static bool done = false;
    if (done)
        return;
    done = true;
    Q_INIT_RESOURCE(translations);
    Q_INIT_RESOURCE(conf);
}

namespace {

// Polling limits for shutdown: 41 rounds of 500 ms give a pending save at most 20.5 seconds before
// the threads are told to end.
constexpr int SaveWaitMs = 500;
constexpr int SaveWaitRounds = 41;
constexpr float SlimDiagonalInches = 6.5f;

} // namespace

AppCore::AppCore(QObject *parent)
    : QObject(parent)
    , notifyLevelNames({QStringLiteral("info"), QStringLiteral("warning"), QStringLiteral("alarm")})
{
    initCoreResources();
    translator = new QTranslator(this);
    qtTranslator = new QTranslator(this);
    setUpEtsImport();
    roomDeletionTimer = new QTimer(this);
}

AppCore::~AppCore()
{
    // What the engine still reads or makes stops before the engine goes.
    // The engine's end settles the documents its loader still reads: the
    // core would answer their status by making a view on the engine going
    // away. The pages go now rather than at an event loop that may not come,
    // and with them the tiles whose contents may still be being made.
    // The views made in the background belong to no one but the core; what
    // they still make (list rows, loaded parts) must stop with them, before
    // the engine.
    QList<QPointer<QObject>> views;
    // The status signals are cut first, so that no component calls back into the core from here
    // on. An incubator that is ready but whose object was not fetched yet is asked for it, or that
    // view would be missed. An object with a parent is left to that parent.
    for (ComponentSlot &slot : componentSlots) {
        if (slot.component)
            disconnect(slot.component, nullptr, this, nullptr);
        if (!slot.object && slot.incubator.isReady())
            slot.object = slot.incubator.object();
        if (slot.object && !slot.object->parent())
            views.append(slot.object);
        slot.object = nullptr;
        // clear aborts an incubation still running but does not delete an object that is ready,
        // which is why those were gathered in views.
        slot.incubator.clear();
    }
    // Deleting one view may take another with it; its QPointer then reads null, and deleting null
    // does nothing.
    for (const QPointer<QObject> &view : qAsConst(views))
        delete view.data();
    if (mainSwipeView)
        clearPages();
    // Carries out deletions posted with deleteLater, such as the one shutdown asks for pairman,
    // while the engine still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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

// Falls back to the singleton as long as exec has not set dbman.
DbMan *AppCore::databaseManager()
{
    return dbman ? dbman : DbMan::getInstance();
}

// Looks NetManSync up in this class's meta object and every other name in NetMan's. An unknown
// enum gives index -1 and an invalid QMetaEnum, an unknown value a null key; both end as the plain
// number, so 7 without a key comes back as "7".
QString AppCore::enumName(const char *name, int value)
{
    const QMetaObject &mo = (qstrcmp(name, "NetManSync") == 0) ? staticMetaObject : NetMan::staticMetaObject;
    const QMetaEnum e = mo.enumerator(mo.indexOfEnumerator(name));
    const char *key = e.isValid() ? e.valueToKey(value) : nullptr;
    return key ? QString::fromLatin1(key) : QString::number(value);
}

// Runs the whole program and returns its exit code. The order matters, as later steps read what
// earlier ones set: application object, logging, network and database objects, preferences,
// devices, then the interface, and shutdown once the event loop has ended.
int AppCore::exec(int &argc, char **argv)
{
    consoleAttached = WinUtils::attach_parent_console();

    // Tested before the application object and the threads exist, so leaving through exit has none
    // of them to wind down.
    if (!Info::getAppWindowMultipleInstance() && WinUtils::raise_running_instance(Info::getAppInfoAppname())) {
        qWarning("Application is already running, exiting now!");
        std::exit(0);
    }

    // Qt reads the high DPI attribute while constructing QApplication; set afterwards it has no
    // effect.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_DisableWindowContextHelpButton);
    app = new QApplication(argc, argv);

    QCoreApplication::setOrganizationName(Info::getAppInfoCompany());
    QCoreApplication::setOrganizationDomain(Info::getAppInfoWebsite());
    QGuiApplication::setApplicationDisplayName(
        QStringLiteral("%1 %2").arg(Info::getAppInfoAppname(), Info::getAppInfoVersion()));
    QCoreApplication::setApplicationName(Info::getAppInfoAppname().replace(QLatin1Char(' '), QLatin1Char('_')));
    // The type loader thread reads the first documents while the rest of
    // the start, which makes nothing of QML, runs here.
    startDocumentPreload();
    WinUtils::start_instance_server(Info::getAppInfoAppname(), this);

    app->installEventFilter(this);
    // SIGTERM stands in for SIGBREAK on Linux.
    if (TerminationSignals *termination = TerminationSignals::install(this))
        connect(termination, &TerminationSignals::terminationRequested, this, &AppCore::onTerminationSignal);
    connect(app, &QCoreApplication::aboutToQuit, this, &AppCore::exitApp, Qt::QueuedConnection);

    setUpLogging();

    netman = NetMan::getInstance();
    // The lambda below has no receiver object, so it runs in the thread that emits started, which
    // is the new thread itself. With this core as receiver it would run on the main thread
    // instead.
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
    // Fills in the manager's paths, so it has to come before readUserPref.
    setUpFolders();
    wireDbMan();
    dbman->readUserPref();
    dbman->databaseLibVersion = ::database::database_t::getVersion();

    // Moved only after the wiring and the reading of preferences above. An object can be pushed to
    // another thread only from the one it lives in, so the network thread could not do this
    // itself.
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

    // Autostart is kept only on a brand device with the feature enabled; elsewhere a value above 0
    // is reset. The preferences are written only if that changed something.
    if (pref && !(Info::getAppAutostartEnable() && info->getIsBrandDevice()) && pref->autostart > 0) {
        pref->autostart = UserPref::AUTOSTART_MODE_DISABLED;
        dbman->writeUserPref();
    }
    if (!info->getIsBrandDevice())
        checkSoftwareVersion(diagonal);

    // The list must be loaded first, as checkDefaultDevice looks the default key up in it.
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

    // Without a developer PIN, a stored developer mode is switched off together with its cloud
    // address, and saved so that the next start finds it off.
    if (pref && Info::getAppDevOpPin().isEmpty() && pref->dev_enabled) {
        pref->dev_enabled = false;
        pref->dev_cloud_url = QString();
        dbman->writeUserPref();
    }

    roomDeletionTimer->setSingleShot(true);
    connect(roomDeletionTimer, &QTimer::timeout, this, &AppCore::timeout_room_deletion, Qt::DirectConnection);

    // A zero timer fires only when events are processed, so buildGui runs from the event loop and
    // not within this function's start-up steps.
    QTimer::singleShot(0, this, &AppCore::buildGui);

    // quit has no effect before the event loop runs, so a signal handled during the start is
    // remembered in terminationRequested and the loop is skipped. shutdown runs either way.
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
    // From here on, queued calls to logObject run on logThread. It is not started here, and until
    // it runs such calls wait in its queue.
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
    // The root is joined without a separator, so it must end in a slash: "/data/" gives
    // "/data/conf/".
    db->configFolderPath = db->configRootPath + QStringLiteral("conf/");
    const QString folder = QStringLiteral("%1conf").arg(db->configRootPath);
    if (!QDir(folder).exists())
        QDir().mkpath(folder);
    // Only this instance runs (checked before), and nothing has written yet.
    db->removeSaveLeftovers();
}

// Logs system and screen data and returns the diagonal that checkSoftwareVersion uses. Without a
// screen the size is Qt's invalid -1 by -1 mm, about 0.06 inch, which ends as 0, a value the check
// there refuses.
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
        // An empty last version marks a first launch: splitting it gives one empty part, so the
        // length test above fails. Only a layout preference still on automatic is changed, and a
        // diagonal of 0 or NaN fails the comparisons.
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
    // The message above needs the old last_ver, so it is overwritten only now. This one write also
    // stores the slim layout if it was chosen above.
    pref->discl_update_export = false;
    pref->last_ver = version;
    dbman->writeUserPref();
}

// Settles which device the program starts with: currentKey becomes the default key if that device
// is usable, otherwise empty. The early returns leave it as it is.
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
    // Offline programming passes both tests, so such a device is accepted without pairing or
    // address. A paired device in local mode needs an IP address or a hostname; either is enough.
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

void AppCore::shutdown()
{
    if (pairman)
        pairman->deleteLater();
    // Waits while the network thread still runs, and ends as soon as nothing is pending. When the
    // rounds run out, shutdown goes on regardless.
    for (int round = 0; round < SaveWaitRounds && netman && netman->isPersistentSavePending(); ++round)
        QThread::msleep(SaveWaitMs);

    for (QThread *thread : {netThread, cloudThread, netbonThread}) {
        if (!thread)
            continue;
        // deleteLater only posts a request. netThread was made on this thread, which handles no
        // events here, so the object lasts through exit and wait. The time limit applies to each
        // thread separately.
        thread->deleteLater();
        thread->exit(0);
        thread->wait(ThreadWaitMs);
    }

    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Graceful shutdown application"));
    if (logObject) {
        // logObject lives on logThread, so its deletion is posted before that thread is told to
        // end; Qt carries it out at the latest when the thread finishes.
        logObject->deleteLater();
        logObject = nullptr;
    }
    if (logThread) {
        logThread->exit(0);
        logThread->wait(ThreadWaitMs);
    }
    WinUtils::end_instance();
}

// Asks the parts to stop without waiting for them; shutdown does the waiting. The local log goes
// last, so that stopping the network can still be logged.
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
    // Set before quit for the case that the event loop is not running yet; exec tests it.
    terminationRequested = true;
    QCoreApplication::quit();
}

QString AppCore::getProjectIndex()
{
    return databaseManager()->projectIndex;
}

void AppCore::saveConfiguration(bool mode)
{
    DbMan *db = databaseManager();
    // User mode writes the preferences alone, so changes to the rest of the configuration are not
    // saved by this call.
    if (mode) {
        qInfo() << "Save all configuration (admin mode)";
        db->writeConfig();
    } else {
        qInfo() << "Save user preferences only (user mode)";
        db->writeUserPref();
    }
}

bool AppCore::appIsDebug()
{
    return false;
}

QString AppCore::getMasterPassword()
{
    return QString();
}

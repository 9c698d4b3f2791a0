// The worker threads (network, cloud, discovery, log) and the
// connections between them and the core.

#include "AppCore.h"

#include "CloudMan.h"
#include "DbMan.h"
#include "Info.h"
#include "ItemStore.h"
#include "NetBon.h"
#include "classlogs.h"

#include <QDebug>
#include <QThread>

using namespace utility::logs;

namespace {

// Connects the core with its workers and starts and stops their threads. Requests to the network,
// cloud and discovery objects travel as queued signals and the answers come back the same way, so
// each side runs its slots in its own thread. Database signals are mostly direct and finish inside
// the emit. Stopping the network or log thread follows one pattern: signal the worker, end the
// event loop, wait for a limited time and terminate the thread if it has not finished.
constexpr int NetThreadWaitMs = 5000;

} // namespace

// Needs netman and netThread to exist already. Queued delivery keeps NetMan's slots out of the
// caller's stack and brings its reports to the core's own thread, where the user interface may be
// touched.
void AppCore::wireNetMan()
{
    connect(netman, &NetMan::netManSystemMsg, this, &AppCore::onNetManSystemMsg, Qt::QueuedConnection);
    connect(netman, &NetMan::databaseFileProblem, this, &AppCore::onFileProblem, Qt::QueuedConnection);
    connect(netThread, &QThread::started, this, &AppCore::netManagerStarted, Qt::QueuedConnection);
    connect(netThread, &QThread::finished, this, &AppCore::netManagerStopped, Qt::QueuedConnection);
    connect(this, &AppCore::net_initialize, netman, &NetMan::initialize, Qt::QueuedConnection);
    // With netman as context object, the lambda runs in the thread NetMan lives in, not in that of
    // the emitter. It reads the member netman when it runs, not when it is connected.
    connect(this, &AppCore::net_uninitialize, netman, [this] { netman->uninitialize(); }, Qt::QueuedConnection);
    connect(this, &AppCore::net_reinitialize, netman, [this] { netman->reinitialize(); }, Qt::QueuedConnection);
    connect(this, &AppCore::appGuiStatusChanged, netman, &NetMan::onStatusGuiChanged, Qt::QueuedConnection);
    // The one blocking connection here: the emit in stopNetManager returns after NetMan::shutdown
    // has finished. Emitting it from the thread NetMan lives in would deadlock.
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
    // Goes straight to Info without a detour through the core.
    connect(netman, &NetMan::processVersionCore, Info::getInstance(), &Info::onProcessVersionCore,
            Qt::QueuedConnection);
}

// The page and element handlers are connected directly, so a change is shown before the emitting
// code goes on, and changes keep their order. They touch QML items, which requires DbMan to emit
// these signals in the user interface thread.
void AppCore::wireDbMan()
{
    connect(dbman, &DbMan::systemMsg, this, &AppCore::onNetManSystemMsg, Qt::QueuedConnection);
    connect(dbman, &DbMan::dbError, this, &AppCore::onDbError, Qt::QueuedConnection);
    connect(dbman, &DbMan::dbMsg, this, &AppCore::onDbMsg, Qt::QueuedConnection);
    connect(dbman, &DbMan::fileProblem, this, &AppCore::onFileProblem, Qt::QueuedConnection);
    // Direct, so that showing and hiding take effect in the order of the database steps that ask
    // for them.
    connect(dbman, &DbMan::dbHideLoadingScreen, this, &AppCore::onDbHideLoadingscreen, Qt::DirectConnection);
    connect(dbman, &DbMan::dbShowLoadingScreen, this, &AppCore::onDbShowLoadingscreen, Qt::DirectConnection);
    connect(dbman, &DbMan::dbLoadingScreenDescription, this, &AppCore::setLoadingScreenDescription,
            Qt::DirectConnection);
    // Connected just if the item store exists at this moment; one created later would need its own
    // connection.
    if (ItemStore *items = dbman->getItem_store())
        connect(items, &ItemStore::etsImportDone, this, &AppCore::onEtsImportDone, Qt::DirectConnection);
    connect(dbman, &DbMan::requestCheckPluginsPageVisibility, this, &AppCore::checkPluginsPageVisibility,
            Qt::DirectConnection);
    connect(dbman, &DbMan::uiDeleteElement, this, &AppCore::onUiDeleteElement, Qt::DirectConnection);
    connect(dbman, &DbMan::uiUpdatePageStack, this, &AppCore::onUiUpdatePageStack, Qt::DirectConnection);
    connect(dbman, &DbMan::uiUpdateElement, this, &AppCore::onUiUpdateElement, Qt::DirectConnection);
    connect(dbman, &DbMan::uiReplaceElement, this, &AppCore::onUiReplaceElement, Qt::DirectConnection);
    // Without a given type Qt picks the delivery at each emit: direct within one thread, queued
    // across threads.
    connect(dbman, &DbMan::languageChangeReceived, this, &AppCore::checkLanguageChangeReceived);
    connect(dbman, &DbMan::removeFavorite, this, &AppCore::onRemoveFavorite);
    // Needs netman as well as dbman. The notices are queued, so DbMan handles them in its own
    // thread, after the network side has moved on.
    connect(netman, &NetMan::migrationStarted, dbman, &DbMan::onMigrationStarted, Qt::QueuedConnection);
    connect(netman, &NetMan::migrationFinished, dbman, &DbMan::onMigrationFinished, Qt::QueuedConnection);
}

// Sets up two workers in the same order: connect, move the object to its thread, start the thread.
// Connecting first makes sure that the started signal and early answers are not missed.
void AppCore::wireCloudAndDiscovery()
{
    // Created without a parent, because Qt refuses to move an object with a parent to another
    // thread.
    auto *cloud = new CloudMan();
    cloudman = cloud;
    cloudThread = new QThread();
    connect(cloudThread, &QThread::started, this, &AppCore::cloudManagerStarted, Qt::QueuedConnection);
    connect(cloudThread, &QThread::finished, this, &AppCore::cloudManagerStopped, Qt::QueuedConnection);
    // Queued slots run where the receiver lives when the signal is delivered, so this connection,
    // made before the move, still leads to cloudThread.
    connect(this, &AppCore::pmRequestCloudToken, cloud, &CloudMan::getCloudToken, Qt::QueuedConnection);
    connect(cloud, &CloudMan::processCloudTokenSuccess, this, &AppCore::onProcessCloudTokenSuccess,
            Qt::QueuedConnection);
    connect(cloud, &CloudMan::processCloudTokenFailed, this, &AppCore::onProcessCloudTokenFailed,
            Qt::QueuedConnection);
    cloud->moveToThread(cloudThread);
    cloudThread->start(QThread::InheritPriority);

    // The same singleton that the connections below fetch through getInstance, so moving netbon
    // moves the receiver of these requests too.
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
    // Has to be called from the thread the object lives in at that time, as Qt lets an object be
    // pushed to another thread but not pulled from one.
    netbon->moveToThread(netbonThread);
    netbonThread->start(QThread::InheritPriority);
}

// Does nothing if the thread is missing or already running. The connections of wireNetMan should
// be in place by then, or the started signal goes unheard.
void AppCore::startNetManager()
{
    if (!netThread || netThread->isRunning())
        return;
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Starting network manager..."));
    netThread->start(QThread::InheritPriority);
}

// Ends the network thread in order and returns when it has stopped. The thread object is kept, so
// startNetManager can start it again.
void AppCore::stopNetManager()
{
    // Also guards the blocking emit below, which would wait forever for a thread whose event loop
    // is not running.
    if (!netThread || !netThread->isRunning())
        return;
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Stopping network manager..."));
    // Returns after NetMan has shut down, so the event loop is not ended while that work is still
    // outstanding.
    emit net_shutdown();
    netThread->exit(0);
    // Up to 5 seconds are granted for the thread to finish. After terminate a second wait without
    // a limit is needed, since terminate itself may return before the thread has ended.
    if (!netThread->wait(NetThreadWaitMs)) {
        netThread->terminate();
        netThread->wait();
    }
}

void AppCore::netManagerStarted()
{
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Network manager started"));
}

// Arrives as a queued call: if stopNetManager ran in the core's thread, this line is logged after
// it has returned to the event loop.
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

// Same order as in stopNetManager, with ThreadWaitMs as the limit. Log lines sent after this point
// no longer have a running log thread.
void AppCore::stopLocalLog()
{
    if (!logThread || !logThread->isRunning())
        return;
    qInfo() << "Stop logging";
    emit stopLogging();
    // Ends the event loop after the call in progress; a slot that is still working is not
    // interrupted by it.
    logThread->exit(0);
    if (!logThread->wait(ThreadWaitMs)) {
        logThread->terminate();
        logThread->wait();
    }
}

void AppCore::logThreadStarted()
{
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Log thread started"));
}

void AppCore::logThreadStopped()
{
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Log thread stopped"));
}

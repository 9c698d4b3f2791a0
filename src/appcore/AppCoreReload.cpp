// Database reload: the KNX mode check, the reload itself and the
// resets that lead to it.

#include "AppCore.h"

#include "DbMan.h"
#include "Device.h"
#include "DeviceStore.h"
#include "Info.h"
#include "UserPref.h"
#include "classlogs.h"
#include "database_t.h"
#include "persistent/definition/ps_knx_mode_t.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

using namespace utility::logs;

// Clears the pending offline changes flag of the current device and then switches to that same
// device again. Without a store or a current device nothing happens.
void AppCore::clearAndReconnect()
{
    DeviceStore *store = databaseManager()->getDevice_store();
    if (!store)
        return;
    const QString key = store->getCurrentKey();
    Device *device = store->getDevices().value(key);
    if (!device)
        return;
    // The flag is changed on a copy and handed to the store under the same key, rather than on the
    // stored object directly. deleteLater keeps the copy alive until control returns to the event
    // loop.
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
    // The root is joined without a separator, so it must end in one: root "/data/" and key "7"
    // give "/data/conf/7". BAOS mode uses the fixed folder 0. With no current device the folder
    // stays empty and the method returns before deleting.
    QString folder;
    if (Info::getAppKnxBaosMode())
        folder = QStringLiteral("%1conf/0").arg(info->getConfigRootFolder());
    else if (store && !store->getCurrentKey().isEmpty())
        folder = QStringLiteral("%1conf/%2").arg(info->getConfigRootFolder(), store->getCurrentKey());
    if (folder.isEmpty())
        return;
    databaseManager()->deleteConfigFiles(folder);
    // The wait state is set before the link goes down, so it is already in place when takeLinkDown
    // runs.
    setNetManSync(NETMAN_SYNC_WAIT_NETMAN_UNINIT_RELOAD_NETMAN);
    takeLinkDown();
}

// Compares the KNX mode of the loaded database with those of the program and the device record. It
// needs loaded persistent data and otherwise changes nothing.
void AppCore::alignKnxMode()
{
    using database::persistent::definition::ps_knx_mode_t;
    ::database::database_t *database = netman ? netman->database : nullptr;
    if (!database || !database->getPersistent() || !database->getPersistent()->getData())
        return;
    const auto *drivers = database->getPersistent()->getData()->getDrivers();
    // A database without drivers counts as automatic. Where the program follows the database,
    // automatic means that BAOS mode is switched off, since only baos turns it on.
    const ps_knx_mode_t databaseMode = drivers ? drivers->getKnxMode() : ps_knx_mode_t::automatic;
    const ps_knx_mode_t programMode = Info::getAppKnxBaosMode() ? ps_knx_mode_t::baos : ps_knx_mode_t::kdrive;
    Info *info = Info::getInstance();
    // On a brand device the database alone decides, and the device record is neither read nor
    // written.
    if (info->getIsBrandDevice()) {
        if (databaseMode != programMode)
            info->setAppKnxBaosMode(databaseMode == ps_knx_mode_t::baos);
        return;
    }
    DbMan *db = databaseManager();
    DeviceStore *store = db->getDevice_store();
    Device *device = store ? store->getDevices().value(store->getCurrentKey()) : nullptr;
    // Without a device record the program's own mode stands in, so the two compare as equal.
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
        // As a client the program takes over the database's mode. It is also written to the device
        // record and saved, so the stored mode agrees with the database.
        info->setAppKnxBaosMode(databaseMode == ps_knx_mode_t::baos);
        if (device) {
            device->setKnx_mode(databaseMode.ToString());
            db->writeDevices();
        }
    }
}

void AppCore::reloadDb()
{
    // A reload can be requested while one is running, for instance from the event processing
    // below. The second call does not nest; it marks the running reload as outdated, and that one
    // stops at its next check.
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
    // The status values are ordered, so this catches the states before initialization. The running
    // flag must be cleared on this way out too, or later reloads would be taken for nested ones.
    if (appGuiStatus < NetMan::APP_GUI_STATUS_INITIALIZED) {
        hideLoadingScreen(LSLID_LOCK_RELOAD_DATA);
        LOG_ASYNCH(LOG_LEVEL_WARNING,
                   QStringLiteral("Skipping received reload of main database due application GUI still not initialized"));
        reloadRunning = false;
        return;
    }
    callDocument(getAppFrame(), "clearMainStackView");
    // Lets the cleared stack view take effect before the data is replaced, for at most 1000 ms.
    // Other queued events run here as well.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1000);

    setAppGuiStatus(NetMan::APP_GUI_STATUS_LOADING);
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Received new database, recreating data now."));
    showLoadingScreen(LSLID_LOCK_RELOAD_DATA);
    // Tiles point to elements, so the pages go before createDatabase recreates the data.
    if (mainSwipeView)
        clearPages();

    db->readFavorites();
    if (!Info::getAppKnxBaosMode()) {
        // Emptied before reading, so no entries of the previous import remain if the read supplies
        // none.
        db->setEtsimportconf(QVariantMap());
        db->readEtsImport();
    }
    db->createDatabase();
    LOG_ASYNCH(LOG_LEVEL_INFO, demo ? QStringLiteral("Mode: Demo mode") : QStringLiteral("Mode: normal mode"));

    if (!reloadAbortRequested)
        buildPages();
    // This second check also catches a request that came in while buildPages ran. The status then
    // goes back to waiting for data instead of ready.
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
    // Cleared first because the IDE branches below do not set it. In BAOS mode a brand device then
    // gets the panel flag and another device the smart device flag; outside BAOS mode both are
    // false.
    info->setAdminOnSmartDevice(false);
    if (!info->getAppIdeOnlyMode()) {
        info->setAdminOnPanel(Info::getAppKnxBaosMode() && info->getIsBrandDevice());
        info->setAdminOnSmartDevice(Info::getAppKnxBaosMode() && !info->getIsBrandDevice());
        info->setIdeConfigMode(false);
    } else if (demo) {
        info->setIdeConfigMode(false);
    } else {
        info->setIdeConfigMode(true);
        // Must follow the logout above, which would otherwise end this session again.
        callDocument(getRoot(), "loginWithUser", {QStringLiteral("99"), false});
    }
    reloadRunning = false;
    // The rooms not shown yet get their tiles a page at a time.
    if (!pendingPages.isEmpty())
        QTimer::singleShot(0, this, &AppCore::buildNextPendingPage);
    startViewIncubationAfterFrame();
}

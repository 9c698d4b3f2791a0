// Panel link status, device selection and discovery, cloud token
// and offline programming.

#include "AppCore.h"

#include "ConnectivityModel.h"
#include "DbMan.h"
#include "Device.h"
#include "DeviceStore.h"
#include "Info.h"
#include "PrefModelElement.h"
#include "Theme.h"
#include "UserPref.h"
#include "classlogs.h"
#include "database_t.h"
#include "persistent/definition/ps_knx_mode_t.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QMetaEnum>
#include <QQmlEngine>
#include <QTimer>

using namespace utility::logs;

// Derives two exclusive flags from the bit mask of the network manager. Product, available and
// enabled together make a brand device; product with either of the other two missing makes a brand
// client; without the product bit both flags are false. preferredLanguage, initializeNetMan and
// returnToDeviceSelection branch on the result.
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
    // The mask is logged as eight binary digits, so a value of 5 reads 00000101.
    qInfo().noquote() << "Check for device type of brand " + Info::getAppBrand() + ": "
            + QStringLiteral("%1").arg(known, 8, 2, QLatin1Char('0'));
}

// Stores most values as they are, but treats INITIALIZED as an event: it is turned at once into
// WAIT_FOR_DATA or WAIT_FOR_NETMAN, depending on how far the link has come. The signal therefore
// carries appGuiStatus, which can differ from the value passed in.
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
        // The link was up before the window, so there is nothing to start and only the data is
        // awaited.
        if (netManStatus == NetMan::NET_MAN_STATUS_INITIALIZED) {
            appGuiStatus = NetMan::APP_GUI_STATUS_WAIT_FOR_DATA;
        } else if (linkStartedBeforeInterface) {
            // The link started with the window is still on its way (or
            // ended in a fault already reported): it is not started again.
            appGuiStatus = NetMan::APP_GUI_STATUS_WAIT_FOR_NETMAN;
            showLoadingScreen();
        } else {
            // Set before switchDevice, because the restart that follows reads this status in
            // initializeNetMan and selectValidDevice.
            appGuiStatus = NetMan::APP_GUI_STATUS_WAIT_FOR_NETMAN;
            DeviceStore *store = databaseManager()->getDevice_store();
            switchDevice(store ? store->getCurrentKey() : QString());
        }
        // Holds for one INITIALIZED event; a later one takes the normal way through switchDevice.
        linkStartedBeforeInterface = false;
        qInfo().noquote() << "app UI status changed to: " + enumName("AppGuiStatus", appGuiStatus);
        break;
    default:
        break;
    }
    // Sent for an unknown value too, then with the status unchanged.
    emit appGuiStatusChanged(appGuiStatus);
    if (boxesCanOpen())
        showPendingBoxes();
}

// Records what the next UNINITIALIZED report of the network manager is to mean: with
// NETMAN_SYNC_WAIT_NETMAN_UNINIT_RELOAD_NETMAN it starts the link again, with any other state it
// only leads back to idle. Set it before asking the link to go down.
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
    // valueToKey returns null for a value outside the enum; the number is logged then.
    const char *name = QMetaEnum::fromType<ConnectivityModel::ConnectivityStatusEnum>().valueToKey(connect_status);
    qInfo().noquote() << "Connection status changed: "
            + (name ? QString::fromLatin1(name) : QString::number(connect_status));
}

// Does not start the new link itself. It stores the key and takes the old link down; when the
// manager reports UNINITIALIZED, onNetManagerStatusChanged calls initializeNetMan, which reads the
// key back from the store.
void AppCore::switchDevice(QString key)
{
    showLoadingScreen();
    DeviceStore *store = databaseManager()->getDevice_store();
    if (store)
        store->setCurrentKey(key);
    // getAppKnxSwitchMode() is false in this product: no KNX mode alignment.
    setNetManSync(NETMAN_SYNC_WAIT_NETMAN_UNINIT_RELOAD_NETMAN);
    // Comes after the sync state is set: the UNINITIALIZED answer reads that state, and without
    // the reload mark no new link would start.
    takeLinkDown();
}

// Switching demo mode on leaves the current key alone, since initializeNetMan looks at the demo
// preference before any device. Switching it off goes through switchDevice to get back to a real
// device.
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
    // With no current device the default one is taken. If that is empty as well, initializeNetMan
    // finds no device and ends in the device selection.
    if (key.isEmpty() && store)
        key = store->getDefault_device();
    switchDevice(key);
}

// Turns the manager's reports into the next step of the interface. The status is stored first
// because setAppGuiStatus compares it when the window becomes ready.
void AppCore::onNetManagerStatusChanged(int _status)
{
    netManStatus = _status;
    qInfo().noquote() << "net manager status changed: " + enumName("NetManStatus", _status);
    switch (_status) {
    case NetMan::NET_MAN_STATUS_INITIALIZED:
        setNetManSync(NETMAN_SYNC_IDLE);
        // Moves on only if the interface is waiting for the link. If the link is faster than the
        // window, the status stays, and setAppGuiStatus later finds netManStatus already
        // INITIALIZED.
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
        // Second half of switchDevice and of switching demo mode on: the old link is gone, so the
        // new one can be set up.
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

// Ends the present link without starting another. The device selection follows except on a brand
// device, which works without a chosen device.
void AppCore::returnToDeviceSelection()
{
    hideLoadingScreen();
    // The key has to be empty before selectValidDevice runs, as that method returns early while a
    // device is still selected.
    if (DeviceStore *store = databaseManager()->getDevice_store())
        store->setCurrentKey(QString());
    // The state without reload: when the manager reports UNINITIALIZED, the sync goes to idle and
    // initializeNetMan is not called.
    setNetManSync(NETMAN_SYNC_WAIT_NETMAN_UNINIT);
    takeLinkDown();
    if (!Info::getInstance()->getIsBrandDevice())
        selectValidDevice(false);
}

QString AppCore::cloudUrl() const
{
    UserPref *pref = dbman ? dbman->getUser_pref() : DbMan::getInstance()->getUser_pref();
    // The developer address replaces the built-in one only when developer mode is enabled and the
    // address is filled in.
    if (pref && pref->dev_enabled && !pref->dev_cloud_url.isEmpty())
        return pref->dev_cloud_url;
    return Info::getAppCloudMqttUrl();
}

// Chooses the mode and the target of the link and hands them over with net_initialize. The order
// of the branches matters: demo or IDE-only use wins over a brand device, and that wins over the
// selected device. Some ways leave without the signal: no valid device, an unpaired device, a
// local device without any address, or a host name that must be resolved first.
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

    // Index and configuration folder as they stay for IDE-only use without demo; the demo and
    // device branches replace what differs.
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
            // pref can be used without a test here, because demo is true only when pref exists.
            index = store ? store->getDemoIndex(pref->demo_knx_mode) : QStringLiteral("1");
        }
        waitForNetMan();
    } else if (info->getIsBrandDevice()) {
        netManMode = NetMan::NET_MAN_MODE_CLIENT;
        waitForNetMan();
        index = store ? store->getDemoIndex(pref ? pref->demo_knx_mode : QString()) : index;
        // A brand device reaches its server over the loopback address, so no stored device is
        // looked up and the method ends here.
        emit net_initialize(netManMode, demo, index, configRoot, false, QStringLiteral("127.0.0.1"), true, cloud);
        db->projectIndex = index;
        return;
    } else {
        const QString key = store ? store->getCurrentKey() : QString();
        qInfo().noquote() << "Mode: Normal mode, index: " + key;
        Device *device = store ? store->getDevices().value(key) : nullptr;
        // An empty or unknown key gives a null device. The key is then cleared first, since
        // selectValidDevice does nothing while one is set, and the sync state marks that a
        // selection is awaited.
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
        // Tested before pairing, so a device that was never paired can still be opened for offline
        // programming.
        if (device->getFlag(Device::DEVICE_FLAG_OFFLINE_PROG)) {
            netManMode = NetMan::NET_MAN_MODE_OFFLINE;
        } else if (!device->getPaired()) {
            dlgBox(tr("Connection impossible!", "Visualization::Popup::Title - Connection not possible due to device not "
                                                "paired and not in offline mode"),
                   tr("Not possible to connect to a device which is not paired and not in offline mode",
                      "Visualization::Popup::Text - Connection not possible: device not paired and not in offline mode "
                      "description"),
                   NetMan::MSG_LEVEL_NEUTRAL, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
            // Without net_initialize no status report will follow to end the loading screen, so it
            // is hidden here.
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

    // Set before the signals below, and kept while a host name is being resolved; the INITIALIZED
    // report sets it back to idle.
    setNetManSync(NETMAN_SYNC_WAIT_NETMAN_INIT);
    // An address matters only for a direct connection; an offline project needs none even if the
    // device has the local mode flag.
    if (localMode && netManMode != NetMan::NET_MAN_MODE_OFFLINE) {
        if (!hostname.isEmpty()) {
            // The host name goes before the stored address, which serves as fallback if resolving
            // fails. The method stops here; onProcessResolvedDeviceAddress sends net_initialize
            // and sets projectIndex once the answer is in.
            emit nbRequestResolveDeviceAddress(hostname, 5000);
            return;
        }
        if (ipaddress.isEmpty()) {
            qCritical().noquote() << "Not possible to connect to device " + deviceName
                    + " due neither hostname nor ip address available";
            // Clearing the key keeps the next start from running into the same incomplete device
            // again.
            if (store)
                store->setCurrentKey(QString());
            postIncompleteDevicePrompt();
            return;
        }
        emit net_initialize(netManMode, demo, index, configRoot, pending, ipaddress, true, cloud);
    } else {
        // Offline or not in local mode: the address is empty and the flag behind it false, while
        // the cloud address is passed in either case.
        emit net_initialize(netManMode, demo, index, configRoot, pending, QString(), false, cloud);
    }
    db->projectIndex = index;
}

// Foresees, without side effects on the link, whether initializeNetMan would get through without
// the window. Its tests follow the branches there in the same order, so a change to one has to be
// carried over to the other.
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
    // An unpaired device would raise a message box, and local mode leads to an address lookup or a
    // prompt; both have to wait for the window.
    return device->getPaired() && !device->getFlag(Device::DEVICE_FLAG_LOCAL_MODE);
}

// Starts the link early so that it comes up while the window still loads. setAppGuiStatus later
// sees the mark and does not start it a second time.
void AppCore::startLinkBeforeInterface()
{
    // Any sync state other than UNINITIALIZED shows that the link has already been handled.
    if (netManSync != NETMAN_SYNC_UNINITIALIZED || !linkStartsWithoutInterface())
        return;
    DeviceStore *store = databaseManager()->getDevice_store();
    // As switchDevice does: the device's views learn the current key.
    if (store)
        store->setCurrentKey(store->getCurrentKey());
    linkStartedBeforeInterface = true;
    initializeNetMan();
}

// Keeps the event loop turning until the stack view is no longer busy. The view is tested in each
// round because the events handled in between can change it.
void AppCore::waitWhileStackBusy()
{
    while (mainStackView) {
        const QVariant busy = mainStackView->property("busy");
        // A view without a busy property gives an invalid value and ends the wait instead of
        // looping on.
        if (!busy.isValid() || !busy.toBool())
            break;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

void AppCore::postIncompleteDevicePrompt()
{
    // The timer is bound to this object, so Qt drops the call if the object is destroyed within
    // the second.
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

// Continues initializeNetMan for a local device whose host name was sent for resolving. An empty
// address means the lookup failed. The device is fetched again by the current key, as the
// selection may have changed while the lookup ran.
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
        // Saved only when it differs from the stored address, so an unchanged answer causes no
        // write to the store.
        if (address != device->getIpaddress()) {
            qInfo().noquote() << "Resolved IP address: " + address + " not saved, save now as fallback information";
            auto *copy = new Device(*device);
            copy->setParent(nullptr);
            copy->setIpaddress(address);
            store->request_set_object(key, copy, false);
            // deleteLater leaves the copy alive until control is back in the event loop, after the
            // store has received the request.
            copy->deleteLater();
        }
        host = address;
    } else if (!device->getIpaddress().isEmpty()) {
        // The address saved by an earlier successful lookup is tried before giving up.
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
    // Mode and demo flag are fixed here: a lookup is requested only for a link that is not
    // offline, and demo mode is an offline one.
    emit net_initialize(NetMan::NET_MAN_MODE_CLIENT, false, device->getIndex(),
                        QStringLiteral("%1conf").arg(Info::getInstance()->getConfigRootFolder()),
                        device->getFlag(Device::DEVICE_FLAG_PENDING_OFFLINE_CHANGES), host, true, cloudUrl());
    db->projectIndex = device->getIndex();
}

// Opens the device management if no device is selected. showMsg adds a box telling the user to
// choose a valid one. The method blocks until the preference window is loaded, but the page itself
// opens about a second after the return.
void AppCore::selectValidDevice(bool showMsg)
{
    showUpdateDisclaimerOnce();
    DeviceStore *store = databaseManager()->getDevice_store();
    // Before the window is initialized there is nowhere to show the selection, and with a current
    // key there is nothing to select.
    if (!store || appGuiStatus < NetMan::APP_GUI_STATUS_INITIALIZED || !store->getCurrentKey().isEmpty())
        return;
    loadPrefWindow();
    // Runs events in short slices, because the window being waited for is loaded through the same
    // event loop.
    while (!preferenceLoaded)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Allow temporary user pref permission to allow device selection/creation"));
    callDocument(getRoot(), "logout");
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Show device selection"));
    // showMsg is captured by value, as the lambda runs after this method has returned.
    QTimer::singleShot(1000, this, [this, showMsg] {
        waitWhileStackBusy();
        hideLoadingScreen();
        // Set right before the page opens and after the logout above, so the logout cannot take
        // back the permission the selection needs.
        if (theme)
            theme->setCurrentUserPermission(QStringLiteral("0"), 32);
        callDocument(getRoot(), "showDeviceManagement");
        if (showMsg)
            dlgBox(tr("Please select a valid device", "Visualization::Popup::Title - No valid device selected"),
                   QString(), NetMan::MSG_LEVEL_NEUTRAL, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
    });
}

// Asks what to do with changes made offline. A differing KNX mode is dealt with first, whether or
// not changes are available; after that the mode decides which answers are offered.
void AppCore::onProcessOfflineProgPrompt()
{
    using database::persistent::definition::ps_knx_mode_t;
    // Stays automatic if any link of the chain down to the drivers is missing.
    ps_knx_mode_t serverMode = ps_knx_mode_t::automatic;
    if (netman && netman->database && netman->database->getPersistent()
        && netman->database->getPersistent()->getData() && netman->database->getPersistent()->getData()->getDrivers())
        serverMode = netman->database->getPersistent()->getData()->getDrivers()->getKnxMode();
    DeviceStore *store = databaseManager()->getDevice_store();
    Device *device = store ? store->getDevices().value(store->getCurrentKey()) : nullptr;
    // Without a device the server's mode stands in, so the comparison below finds no difference.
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
    // In this mode the server's configuration can only be taken over or the action cancelled;
    // there is no choice to send the local one, unlike in the kdrive branch.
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
        // A mode such as automatic offers no transfer. Feeding in the report by hand takes the
        // same way back as if the manager had sent it: the key is cleared and the link goes down.
        onNetManagerStatusChanged(NetMan::NET_MAN_BACK_TO_DEVICE_SELECT);
    }
}

// Removes the mark for pending offline changes from the current device, so that initializeNetMan
// passes false for it next time. The change is made on a copy and handed to the store.
void AppCore::onProcessDownloadOfflineProgSuccess()
{
    DeviceStore *store = databaseManager()->getDevice_store();
    Device *device = store ? store->getDevices().value(store->getCurrentKey()) : nullptr;
    if (!device)
        return;
    auto *copy = new Device(*device);
    copy->setParent(nullptr);
    copy->setFlags(DbMan::setFlag(copy->getFlags(), Device::DEVICE_FLAG_PENDING_OFFLINE_CHANGES, false));
    // The last argument keeps the device's standing: it is true exactly when this device is the
    // default one.
    store->request_set_object(store->getCurrentKey(), copy, store->getDefault_device() == store->getCurrentKey());
    copy->deleteLater();
}

void AppCore::onProcessOfflineProgDischargeSuccess()
{
    // Discarding the changes ends in the same state as downloading them: nothing is pending any
    // more.
    onProcessDownloadOfflineProgSuccess();
}

void AppCore::setNetManMode(int value)
{
    // No signal for an unchanged mode, so listeners hear real changes only.
    if (netManMode == value)
        return;
    netManMode = value;
    emit netManModeChanged(value);
}

// Builds a new model for each result instead of changing the old one. The old model goes with
// deleteLater, so views still bound to it are not left with a dead object during this call.
void AppCore::onProcessScanDevicesResult(QList<QStringList> list, bool running)
{
    // Rows: address, host name, serial, description, into tag, title,
    // subtitle and target. The latest list lives until the next result.
    if (scanModel)
        scanModel->deleteLater();
    scanModel = new PrefModel(this);
    // Keeps the QML engine from collecting the model; its lifetime is managed here and by its
    // parent.
    QQmlEngine::setObjectOwnership(scanModel, QQmlEngine::CppOwnership);
    for (const QStringList &row : qAsConst(list)) {
        // Owned by the model, so the entries go when the model goes.
        auto *entry = new PrefModelElement(scanModel);
        // value() yields an empty string where a row is too short, while at() would fail on it.
        entry->entryTag = row.value(0);
        entry->entryTitle = row.value(1);
        entry->entrySubtitle = row.value(2);
        entry->entryTarget = row.value(3);
        // A new row: appended without looking for it among the others.
        scanModel->append(entry);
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

void AppCore::startDeviceScan(int timeout)
{
    emit nbRequestScanDevice(timeout);
}

void AppCore::stopDeviceScan()
{
    emit nbRequestScanDeviceAbort();
}

// Passes the data on unchanged; nothing of it is stored or logged here.
void AppCore::requestCloudToken(QString username, QString password, QString installationId,
                                QString installationDescription)
{
    emit pmRequestCloudToken(username, password, installationId, installationDescription);
}

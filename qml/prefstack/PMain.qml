import QtQuick 2.12
import QtQml 2.12
import QtQuick.Controls 2.12
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.Info 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates

// The first page of the preferences: one entry per area.
Templates.PList {
    id: pmain

    readonly property int _permNone: PS_object_user_t.USER_PERMISSION_NONE
    readonly property int _permUserPref: PS_object_user_t.USER_PERMISSION_USER_PREF
    readonly property int _permAdminPref: PS_object_user_t.USER_PERMISSION_ADMIN_PREF
    readonly property int _permConfiguration: PS_object_user_t.USER_PERMISSION_SCENARY
                                              | PS_object_user_t.USER_PERMISSION_SCHEDULES
                                              | PS_object_user_t.USER_PERMISSION_USER_PREF

    readonly property bool _loggedIn: ThemeMan.cur_user !== "0" && ThemeMan.cur_user !== ""
    readonly property bool _demoMode: dbman.user_pref ? dbman.user_pref.demo_mode : false
    readonly property var _deviceStore: dbman.device_store ? dbman.device_store : null
    readonly property var _driverStore: dbman.driver_store ? dbman.driver_store : null
    readonly property var _userStore: dbman.user_store ? dbman.user_store : null
    // Panels can be paired but none is chosen: only the device list helps.
    readonly property bool _noDevice: _deviceStore !== null && !_demoMode && Info.getAppPairingSupported()
                                      && _deviceStore.currentKey === "" && !Info.isBrandDevice

    property var _knxModeSelection: null

    preftitle: qsTr("Settings", "Preferences::Main::Menu::Title - Settings main page title")

    function _pushPage(name, params) {
        prefStackPush(name, false, params ? params : {})
    }

    function _astroclockPage() {
        return ((ThemeMan.cur_perm & _permAdminPref) !== 0 && !Info.adminOnPanel)
                ? "config/plugins/astroclock/PAstroclock" : "config/plugins/astroclock/PAstroclock_Status"
    }

    function _openKnxModeSelection() {
        if (!_driverStore)
            return
        var page = prefStackPush("templates/PSelection", false, {
                                     "preftitle": preftitle,
                                     "title": _knxModeEntry.entryTitle,
                                     "selection": _driverStore.getKnxMode(),
                                     "selectionRole": ["entryTarget"],
                                     "mainListModel": _driverStore.createKnxModeModel()
                                 })
        if (!page)
            return
        var onSelection = function (index, value, role, tag) {
            if (pmain._driverStore)
                pmain._driverStore.requestSetKnxMode(Array.isArray(value) ? value[0] : value)
            pmain.updatePermissions()
        }
        page.didSelection.connect(onSelection)
        page.popped.connect(function () {
            page.didSelection.disconnect(onSelection)
        })
    }

    onVisibleChanged: {
        if (visible) {
            setTitle(preftitle)
            updatePermissions()
        }
    }

    Connections {
        target: ThemeMan
        function onCur_userChanged() {
            pmain.updatePermissions()
        }
    }

    Connections {
        target: pmain._driverStore
        ignoreUnknownSignals: true
        function onBaosEtsProgModeChanged() {
            pmain.mainListModel.updateDataAt(pmain.mainListModel.getIndexByInstance(_etsProgModeEntry))
        }
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                id: _loginEntry
                entryTitle: pmain._loggedIn && pmain._userStore
                            ? pmain._userStore.getLocalizedUserName(ThemeMan.cur_user)
                            : qsTr("Login", "Preferences::Main::Menu::Entry::Title - Login")
                entrySubtitle: pmain._loggedIn
                               ? qsTr("Perform logout", "Preferences::Main::Menu::Entry::Subtitle - Logout")
                               : qsTr("Login with your PIN code", "Preferences::Main::Menu::Entry::Subtitle - Login")
                entryIconPic: pmain.themeIcon(ThemeMan.iconPathWithPrefix
                                              + (pmain._loggedIn ? "_ico_padlock_open" : "_ico_padlock_close"))
                entryEnableIcon: entryIconPic !== ""
                permission: pmain._permNone
                entryDisabled: Info.ideConfigMode || pmain._noDevice
                onActionEntryClicked: {
                    var root = pmain.appWindow()
                    if (!root)
                        return
                    if (pmain._loggedIn)
                        root.logout()
                    else
                        root.showPinLock("", "prefLogin", root, 0)
                }
            },
            PrefModelElement {
                entryTitle: qsTr("Configuration mode", "Preferences::Main::Menu::Entry::Title - Configuration mode")
                entrySubtitle: qsTr("Enable/Disable configuration mode",
                                    "Preferences::Main::Menu::Entry::Subtitle - Configuration mode")
                entryEnableSwitch: true
                entrySwitchChecked: Info.ideConfigMode
                entryVisible: Info.appIdeOnlyMode
                permission: pmain._permNone
                onActionSwitch: {
                    if (Info.ideConfigMode !== value)
                        Info.ideConfigMode = value
                }
            },
            PrefModelElement {
                id: _knxModeEntry
                entryTitle: qsTr("KNX mode", "Preferences::Main::Menu::Entry::Title - KNX mode")
                entrySubtitle: qsTr("KNX mode in use", "Preferences::Main::Menu::Entry::Subtitle - KNX mode")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: pmain._driverStore && pmain._deviceStore
                                    ? pmain._deviceStore.getLocalizedKnxMode(pmain._driverStore.getKnxMode()) : ""
                entryVisible: (Info.isBrandDevice || Info.getAppEnableKnxModeOnClient()) && Info.getAppKnxSwitchMode()
                              && pmain._driverStore !== null && pmain._driverStore.rt_knx_mode !== undefined
                              && pmain._driverStore.rt_knx_mode.length > 1
                permission: pmain._permUserPref
                onActionEntryClicked: pmain._openKnxModeSelection()
            },
            PrefModelElement {
                id: _etsProgModeEntry
                entryTitle: qsTr("ETS programming mode", "Preferences::Main::Menu::Entry::Title - ETS programming mode")
                entrySubtitle: qsTr("Enable/Disable ETS programming mode",
                                    "Preferences::Main::Menu::Entry::Subtitle - ETS programming mode")
                entryEnableSwitch: true
                entrySwitchChecked: pmain._driverStore !== null && pmain._driverStore.baosEtsProgMode === 1
                entryVisible: Info.baos_mode && Info.getAppKnxBaosSoftwareProgSwitch() && Info.isBrandDevice
                entryDisabled: pmain._demoMode && Info.getAppDemoModeAvailable()
                permission: pmain._permAdminPref
                onActionSwitch: {
                    if (pmain._driverStore)
                        pmain._driverStore.request_baos_set_programming_mode(value)
                }
            },
            PrefModelElement {
                entryTitle: qsTr("Astronomical clock", "Preferences::Main::Menu::Entry::Title - Astronomical clock")
                entryIconPic: pmain.themeIcon(ThemeMan.iconPathWithPrefix + "_ico_day_night")
                entryEnableIcon: entryIconPic !== ""
                entryEnableArrow: true
                entryVisible: dbman.general ? dbman.general.getEnableAstro() : false
                permission: pmain._permNone
                onActionEntryClicked: pmain._pushPage(pmain._astroclockPage(), { "preftitle": entryTitle })
            },
            PrefModelElement {
                entryTitle: qsTr("Configuration", "Preferences::Main::Menu::Entry::Title - Configuration")
                entrySubtitle: qsTr("Configure %1", "Preferences::Main::Menu::Entry::Subtitle - Configuration")
                               .arg(Info.getAppInfoAppname())
                entryEnableArrow: true
                entryDisabled: pmain._noDevice
                permission: pmain._permConfiguration
                onActionEntryClicked: pmain._pushPage("config/PConfig")
            },
            PrefModelElement {
                entryTitle: qsTr("Devices", "Preferences::Main::Menu::Entry::Title - Devices")
                entrySubtitle: qsTr("Manage your devices", "Preferences::Main::Menu::Entry::Subtitle - Devices")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: pmain._deviceStore
                                    ? (pmain._deviceStore.currentDevice ? pmain._deviceStore.currentDevice.name
                                                                        : pmain._deviceStore.getLocalizedLabelNoDevice())
                                    : ""
                entryVisible: (((Info.ideConfigMode && Info.baos_mode) || !Info.appIdeOnlyMode)
                               && Info.getAppPairingSupported() && !Info.isBrandDevice)
                              || Qt.platform.os === "linux"
                entryDisabled: pmain._demoMode
                permission: pmain._permUserPref
                onActionEntryClicked: pmain._pushPage("devices/PDevices")
            },
            PrefModelElement {
                entryTitle: qsTr("Pairing", "Preferences::Main::Menu::Entry::Title - Pairing")
                entrySubtitle: qsTr("Manage/pair clients", "Preferences::Main::Menu::Entry::Subtitle - Pairing")
                entryEnableArrow: true
                entryVisible: !Info.appIdeOnlyMode && Info.isBrandDevice && Info.getAppPairingSupported()
                permission: pmain._permUserPref
                onActionEntryClicked: pmain._pushPage("pairing/PPairing")
            },
            PrefModelElement {
                entryTitle: qsTr("Panel preferences", "Preferences::Main::Menu::Entry::Title - Panel preferences")
                entrySubtitle: qsTr("Manage panel preferences",
                                    "Preferences::Main::Menu::Entry::Subtitle - Panel preferences")
                entryVisible: Info.isBrandDevice && Info.getAppEnableLauncherPrefLink()
                permission: pmain._permUserPref
                onActionEntryClicked: {
                    appcore.showLauncherPref(ThemeMan.cur_perm, pmain._userStore ? pmain._userStore.masterlogin : false)
                    if (Info.getAppFullscreenMode())
                        appcore.showNavigationBar(true, 1000)
                }
            },
            PrefModelElement {
                entryTitle: qsTr("Local App preferences", "Preferences::Main::Menu::Entry::Title - Local App preferences")
                entrySubtitle: qsTr("Preferences applied only to the local App",
                                    "Preferences::Main::Menu::Entry::Subtitle - Local App preferences")
                entryEnableArrow: true
                permission: pmain._permUserPref
                onActionEntryClicked: pmain._pushPage("app/PApp")
            },
            PrefModelElement {
                entryTitle: qsTr("Clean screen", "Preferences::Main::Menu::Entry::Title - Clean screen")
                entrySubtitle: qsTr("Start screen cleaner for gracefully cleaning the screen",
                                    "Preferences::Main::Menu::Entry::Subtitle - Clean screen")
                entryVisible: Info.isBrandDevice && Info.getAppEnableScreenCleanerLink()
                permission: pmain._permNone
                onActionEntryClicked: {
                    appcore.startScreenCleaner()
                    pmain.prefStackPop(null, false)
                }
            },
            PrefModelElement {
                entryTitle: qsTr("Save user changes", "Preferences::Main::Menu::Entry::Title - Save user changes")
                entrySubtitle: qsTr("time schedules, sequences ...",
                                    "Preferences::Main::Menu::Entry::Subtitle - Save user changes")
                entryEnableArrow: true
                entryVisible: Info.baos_mode && Info.getAppKnxBaosWriteBack() && Info.isBrandDevice
                permission: pmain._permUserPref
                onActionEntryClicked: pmain._pushPage("PBaos_Userdata")
            },
            PrefModelElement {
                entryTitle: qsTr("About %1", "Preferences::Main::Menu::Entry::Title - About").arg(Info.getAppInfoAppname())
                entryEnableArrow: true
                permission: pmain._permNone
                onActionEntryClicked: pmain._pushPage("PAbout")
            }
        ]
    }
}

import QtQuick 2.12
import QtQml 2.12
import QtQuick.Window 2.12
import QtQuick.Controls 2.12
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.Info 1.0
import "qrc:/controls" as Controls

// The application window: the runtime view and the preferences window in
// two loaders, the PIN lock, the loading screen, the message boxes, the
// update disclaimer and the automatic logout. The application core calls
// several of its functions by name.
ApplicationWindow {
    id: appWindow
    objectName: "appWindow"

    property QtObject themeManager: ThemeMan
    property ApplicationWindow rootWindow: appWindow

    property string _msgTitleInfo: qsTr("INFO", "Visualization::Popup::Title - Message box title of the info level")
    property string _msgTitleWarning: qsTr("WARNING", "Visualization::Popup::Title - Message box title of the warning level")
    property string _msgTitleError: qsTr("ERROR", "Visualization::Popup::Title - Message box title of the error level")
    property string _msgTitleAlarm: qsTr("ALARM", "Visualization::Popup::Title - Message box title of the alarm level")
    property string _msgTitleSafetyHint: qsTr("SAFETY HINT!", "Visualization::Popup::Title - Message box title of the safety hint level")

    property int autologoutInterval: 900000
    property int autologoutTemporary: 10000
    property bool resizing: false
    // Made on the first native message box (NativeMessageBox.qml), the
    // first message box (MessageBox.qml) and the first software update
    // hint (UpdateDisclaimer.qml).
    property Component _nativeBoxComponent: null
    property Component _boxComponent: null
    property var _disclaimerUpdate: null

    readonly property string _msgMigrationInProgress: qsTr("Database migration in progress", "Visualization::Label - Loading screen text while the database is migrated")
    readonly property string _msgMigrationDoneTitle: qsTr("Database migration done", "Visualization::Popup::Title - Database migration finished")
    readonly property string _msgMigrationFailedDescription: qsTr("Database migration failed with error", "Visualization::Popup::Text - Database migration failed")
    readonly property string _msgUpdateBaosTrelmark: qsTr("With this version \"%1\" the data structure has changed.\n The data has been converted. Please update your %2 configuration tool", "Visualization::Popup::Text - Database migrated, update the configuration tool").arg(Info.getAppInfoVersion()).arg(Info.getAppInfoProduct())

    readonly property alias appPref: prefLoader.item
    readonly property alias appRuntime: mainLoader.item
    readonly property alias animPrefSideOut: _animPrefSideOut
    // The runtime view's loading-screen functions act on these two.
    readonly property alias loadingScreen: _loadingScreen
    readonly property alias loadingScreenLabel: _loadingScreenLabel

    // Margin the window keeps to the screen's edges on the desktop.
    readonly property int _screenMargin: 85
    readonly property bool _desktop: Qt.platform.os === "windows" || Qt.platform.os === "linux" || Qt.platform.os === "osx"
    readonly property bool _keepRatio: Qt.platform.os === "windows" && Info.getAppIdeWindowKeepRatio()
    // The ordinary preferences come back after a wizard opened over them.
    property bool _wizardReopenPref: false
    readonly property int _primaryOrientation: Screen.primaryOrientation

    signal readyGui()
    signal screenOrientationChanged(int orientation)

    visible: true
    width: ThemeMan.mainWidth
    height: ThemeMan.mainHeight
    minimumWidth: 400
    minimumHeight: 400
    color: ThemeMan.colorMainBkg
    title: mainLoader.width + "x" + mainLoader.height
    flags: _keepRatio ? (Qt.MSWindowsFixedSizeDialogHint | Qt.WindowCloseButtonHint | Qt.WindowMinimizeButtonHint
                         | Qt.CustomizeWindowHint | Qt.Dialog | Qt.WindowTitleHint)
                      : Qt.Window

    on_PrimaryOrientationChanged: screenOrientationChanged(_primaryOrientation)

    onWidthChanged: {
        minimumWidth = ThemeMan.portraitMinWidth
        if (prefLoader.visible && !_animPrefWidth.running)
            prefLoader.width = _prefPanelWidth()
        resizeToolBtnAdd()
    }
    onHeightChanged: {
        if (resizing)
            width = Math.round(height * ThemeMan.mainWidth / ThemeMan.mainHeight)
        resizeToolBtnAdd()
    }

    Component.onCompleted: {
        if (Qt.platform.os === "ios")
            showFullScreen()
        checkOrientation()
    }

    // ------------------------------------------------------------------
    // Window size and orientation

    // The window size for a screen: the theme's main size, shrunk with its
    // aspect ratio kept where the screen (less the margin) is smaller.
    function fitToScreen(screenWidth, screenHeight) {
        var mainWidth = ThemeMan.mainWidth
        var mainHeight = ThemeMan.mainHeight
        var w = mainWidth
        var h = mainHeight
        if (screenWidth - _screenMargin < w) {
            h = Math.round((screenWidth - _screenMargin) * mainHeight / mainWidth)
            w = Math.round(h * mainWidth / mainHeight)
            console.warn("Resizing default height / width (" + mainHeight + "/" + mainWidth + ")" + " to " + h + "/" + w
                         + " due to small screen width" + screenWidth + "( margins: " + _screenMargin + ")")
        }
        if (screenHeight - _screenMargin < h) {
            h = screenHeight - _screenMargin
            w = Math.round(h * mainWidth / mainHeight)
            console.warn("Resizing default height / width (" + mainHeight + "/" + mainWidth + ")" + " to " + h + "/" + w
                         + " due to small screen height" + screenHeight + "( margins: " + _screenMargin + ")")
        }
        return Qt.size(w, h)
    }

    function checkOrientation() {
        if (_desktop) {
            var size = fitToScreen(Screen.width, Screen.height)
            width = size.width
            height = size.height
            x = Screen.virtualX + Math.max(0, (Screen.width - width) / 2)
            y = Screen.virtualY + Math.max(0, (Screen.height - height) / 2)
        }
        updateOrientation()
    }

    // Portrait below the threshold width, unless the runtime view is wider
    // than high: a small landscape window keeps the landscape header.
    function updateOrientation() {
        var portrait = mainLoader.width < ThemeMan.switchOrientationThreshold && mainLoader.width <= mainLoader.height
        var mode = portrait ? ThemeMan.ORIENTATION_PORTRAIT : ThemeMan.ORIENTATION_LANDSCAPE
        if (ThemeMan.orientationMode !== mode)
            ThemeMan.orientationMode = mode
    }

    // An icon of the theme by its base name, or none while the design has
    // no such icon (so that a missing one never loads).
    function themeIcon(name) {
        var source = ThemeMan.iconPathWithPrefix + name
        var path = source.indexOf("qrc:") === 0 ? source.substring(3) : source.replace(/^file:\/\//, "")
        return (dbman.fileExists(path + ".png") || dbman.fileExists(path + ".svg")) ? source : ""
    }

    function resizeToolBtnAdd() {
        ThemeMan.heightPrefToolBtn = Math.round(Math.min(width, height) / 8)
    }

    // ------------------------------------------------------------------
    // Preferences panel

    function _prefPanelWidth() {
        if (width < ThemeMan.portraitMinWidth + ThemeMan.prefWindowMinWidth || ThemeMan.prefFullScreen)
            return width
        return ThemeMan.prefWindowMinWidth
    }

    function loadPref() {
        // Read now; the loader makes its objects in the background.
        prefLoader.sourceComponent = Qt.createComponent("pref.qml")
    }

    function showPrefs() {
        if (_animPrefSideIn.running || prefLoader.status !== Loader.Ready)
            return
        if (prefLoader.visible) {
            if (width < ThemeMan.portraitMinWidth + ThemeMan.prefWindowMinWidth)
                return
            var target = -1
            if (ThemeMan.prefFullScreen && prefLoader.width < width)
                target = width
            else if (!ThemeMan.prefFullScreen && prefLoader.width > ThemeMan.prefWindowMinWidth)
                target = ThemeMan.prefWindowMinWidth
            if (target >= 0) {
                _animPrefWidth.to = target
                _animPrefWidth.restart()
            }
            return
        }
        ThemeMan.prefFullScreen = false
        prefLoader.width = _prefPanelWidth()
        prefLoader.x = -prefLoader.width
        prefLoader.y = 0
        prefLoader.visible = true
        _animPrefSideIn.from = prefLoader.x
        _animPrefSideIn.start()
    }

    function hidePrefs() {
        if (!prefLoader.visible || _animPrefSideOut.running)
            return
        _animPrefSideIn.stop()
        _animPrefSideOut.from = prefLoader.x
        _animPrefSideOut.to = -prefLoader.width
        _animPrefSideOut.start()
    }

    function togglePref() {
        if (_animPrefSideIn.running || _animPrefSideOut.running)
            return
        if (prefLoader.visible)
            hidePrefs()
        else
            showPrefs()
    }

    // First page of each wizard, a page name below "qrc:/prefstack/".
    function prefWizardPage(mode) {
        switch (mode) {
        case AppCore.PREF_MODE_WIZARD_ELEMENT: return "elements/PElement"
        case AppCore.PREF_MODE_WIZARD_ROOM: return "room/PRoom"
        case AppCore.PREF_MODE_WIZARD_USER_PERMISSIONS: return "config/auth/PAuth_Permissions"
        case AppCore.PREF_MODE_WIZARD_USER: return "config/auth/PAuth_User"
        case AppCore.PREF_MODE_WIZARD_FUNCTIONS: return "elements/PElement_Functions"
        case AppCore.PREF_MODE_WIZARD_ITEM: return "config/datapoints/items/PItem"
        case AppCore.PREF_MODE_WIZARD_DRIVER_KNX: return "config/driver/PDriver_Knx"
        case AppCore.PREF_MODE_WIZARD_DRIVER_BAOS: return "config/driver/PDriver_Baos"
        case AppCore.PREF_MODE_WIZARD_DEVICE: return "devices/PDevice"
        case AppCore.PREF_MODE_WIZARD_CLIENT: return "pairing/PPairing_Client"
        case AppCore.PREF_MODE_WIZARD_ETS_IMPORT_RULE: return "config/datapoints/ets_import/PEtsImport_Rule"
        case AppCore.PREF_MODE_WIZARD_ETS_IMPORT_PROCESS: return "config/datapoints/ets_import/PEtsImport_S1"
        case AppCore.PREF_MODE_WIZARD_ASTROCLOCK_PREF: return "config/plugins/astroclock/PAstroclock_Pref"
        case AppCore.PREF_MODE_WIZARD_DATE_TIME_SYNCHRONIZATION: return "config/plugins/date_time_synch/PDateTime_Sync"
        case AppCore.PREF_MODE_WIZARD_PRESENCE_SIMULATION: return "config/plugins/presence_simulation/PPresSim"
        case AppCore.PREF_MODE_WIZARD_SCENARIO_SMARTBUTTONS: return "config/plugins/smartbuttons/PSmartbuttons"
        case AppCore.PREF_MODE_WIZARD_ITEM_PRES_SIM: return "config/datapoints/items/PItem_PresSim"
        case AppCore.PREF_MODE_WIZARD_VISU_DESIGN: return "config/visu/design/PDesign"
        case AppCore.PREF_MODE_WIZARD_RULE: return "config/rules/PRule"
        case AppCore.PREF_MODE_WIZARD_NOTIFICATION: return "config/notifications/PNNotification"
        case AppCore.PREF_MODE_WIZARD_NOTIFICATION_EMAIL: return "config/notifications/PNMail"
        case AppCore.PREF_MODE_WIZARD_NOTIFICATION_SMTP: return "config/notifications/PNSmtp"
        case AppCore.PREF_MODE_WIZARD_CLOUD: return "config/cloud/PCloud_Login"
        case AppCore.PREF_MODE_WIZARD_SCHEDULER_PANORAMA: return "config/plugins/scheduler_panorama/PSchedulerPanorama"
        default: return ""
        }
    }

    function showPrefWizard(mode, params) {
        if (!appPref)
            return
        var properties = (params && typeof params === "object" && !Array.isArray(params)) ? params : ({})
        appcore.lockRuntime()
        if (prefLoader.visible) {
            // The wizard opens once the panel is out.
            _animPrefSideOut.wizardMode = mode
            _animPrefSideOut.wizardParams = properties
            // A panel the user is closing stays closed after the wizard.
            if (appPref.prefStackExitDepth.length === 0 && !_animPrefSideOut.running)
                _wizardReopenPref = true
            hidePrefs()
            return
        }
        var depths = appPref.prefStackExitDepth.slice()
        depths.push(appPref.prefStackCurrentIndex() + 2)
        appPref.prefStackExitDepth = depths
        appPref.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
        var page = prefWizardPage(mode)
        if (page !== "")
            appPref.prefStackPush(page, true, properties)
        appPref.prefWizardMode = mode
        showPrefs()
    }

    // End of the slide-out: open the wizard asked for meanwhile, or unwind
    // the wizard that ended and show what was there before it.
    function _prefSlideOutDone() {
        prefLoader.visible = false
        if (_animPrefSideOut.wizardMode !== AppCore.PREF_MODE_STANDARD) {
            var mode = _animPrefSideOut.wizardMode
            var params = _animPrefSideOut.wizardParams
            _animPrefSideOut.wizardMode = AppCore.PREF_MODE_STANDARD
            _animPrefSideOut.wizardParams = []
            showPrefWizard(mode, params)
            return
        }
        if (!appPref)
            return
        var depths = appPref.prefStackExitDepth.slice()
        if (depths.length > 0) {
            var depth = depths.pop()
            appPref.prefStackExitDepth = depths
            appPref.prefStackPop(depth - 2, true)
        }
        if (depths.length > 0) {
            showPrefs()
            return
        }
        appcore.unlockRuntime()
        if (appPref.navBarToolBtnType !== AppCore.PREF_NAVBAR_TOOLBTN_NONE
                || appPref.prefWizardMode !== AppCore.PREF_MODE_STANDARD)
            appPref.resetWizardMode()
        if (_wizardReopenPref) {
            _wizardReopenPref = false
            showPrefs()
        }
    }

    function showDeviceManagement() {
        if (!appPref)
            return
        if (!prefLoader.visible)
            showPrefs()
        appPref.showDeviceManagement()
    }

    function showEtsImport() {
        if (!appPref)
            return
        if (!prefLoader.visible)
            showPrefs()
        appPref.showEtsImport()
    }

    function abortClosePref(closepref) {
        if (appPref)
            appPref.abortClosePref(closepref)
    }

    function showNotifications() {
        appcore.showNotificationsPopup()
    }

    function clearMainLoader() {
        mainLoader.source = ""
        mainLoader.sourceComponent = undefined
    }

    // ------------------------------------------------------------------
    // Login and automatic logout

    function _userCopy(key) {
        var store = dbman.user_store
        return (store && store.model) ? store.model.getCopyByKey(key) : null
    }

    function loginWithUser(key, timeout) {
        var user = _userCopy(key)
        if (user) {
            _timerLogout.stop()
            _timerLogoutTemporary.stop()
            dbman.user_store.masterlogin = false
            ThemeMan.setCurrentUserPermission(key, user.perm)
            dbman.deletePointer(user)
            return
        }
        if (timeout === true)
            _timerLogout.start()
        if (appPref)
            appPref.showInitialPage()
    }

    function tempLoginWithUser(key) {
        var user = _userCopy(key)
        if (!user)
            return
        dbman.user_store.masterlogin = false
        ThemeMan.setCurrentUserPermission(key, user.perm)
        _timerLogoutTemporary.restart()
        dbman.deletePointer(user)
    }

    function logout() {
        if (!appcore.isCurrentPageVisible() && appRuntime)
            appRuntime.gotoHome()
        if (_timerLogout.running)
            _timerLogout.stop()
        loginWithUser("0")
        if (appPref)
            appPref.showInitialPage()
    }

    function loginKeepAlive() {
        if (_timerLogout.running)
            _timerLogout.restart()
        if (_timerLogoutTemporary.running)
            _timerLogoutTemporary.restart()
    }

    // The main list's login: the PIN (never logged) selects the user.
    function didCodeInput(code, inputBox, tag, permission, auth) {
        var store = dbman.user_store
        var key = ""
        if (store)
            key = store.isPanelMasterPass(code) ? "99" : store.getUserKeyByHash(dbman.createStringHash(code))
        var user = key !== "" ? _userCopy(key) : null
        if (!user) {
            if (inputBox)
                inputBox.pinMatch(false)
            return
        }
        ThemeMan.setCurrentUserPermission(key, user.perm)
        if (inputBox)
            inputBox.pinMatch(true)
        _timerLogout.start()
        dbman.deletePointer(user)
    }

    Timer {
        id: _timerLogout
        objectName: "timerLogout"
        interval: appWindow.autologoutInterval
        onTriggered: appWindow._autoLogout()
    }

    Timer {
        id: _timerLogoutTemporary
        objectName: "timerLogoutTemporary"
        interval: appWindow.autologoutTemporary
        onTriggered: appWindow._autoLogout()
    }

    function _autoLogout() {
        if (prefLoader.visible)
            hidePrefs()
        logout()
    }

    // ------------------------------------------------------------------
    // PIN lock

    // The lock is made when it is first shown, then kept.
    function showPinLock(title, tag, callbackPtr, permission, auth, mode) {
        _pinLockLoader.active = true
        _pinLockLoader.item.show(title, tag, callbackPtr, permission, auth, mode)
    }

    function hidePinLock() {
        if (_pinLockLoader.item)
            _pinLockLoader.item.hide()
    }

    // ------------------------------------------------------------------
    // Message boxes

    function modalBox(text, description, msgType, buttons, tag, nativeDlg, callback) {
        var body = text ? text : ""
        var info = description ? description : ""
        var logText = body + (info !== "" ? ". " + info : "")
        var title = ""
        var safetyHint = false
        switch (msgType) {
        case AppCore.MSG_LEVEL_INFO:
            console.info(logText)
            title = _msgTitleInfo
            break
        case AppCore.MSG_LEVEL_WARNING:
            console.warn(logText)
            title = _msgTitleWarning
            break
        case AppCore.MSG_LEVEL_ERROR:
            console.error(logText)
            title = _msgTitleError
            break
        case AppCore.MSG_LEVEL_ALARM:
            console.error(logText)
            title = _msgTitleAlarm
            break
        case AppCore.MSG_LEVEL_SAFETY_HINT:
            console.warn(logText)
            title = _msgTitleSafetyHint
            safetyHint = true
            break
        }
        var properties = {
            "title": title,
            "tag": tag === undefined ? 0 : tag,
            "callback": callback === undefined ? null : callback
        }
        var box
        if (nativeDlg) {
            properties["text"] = body
            properties["informativeText"] = info
            properties["standardButtons"] = buttons
            if (!_nativeBoxComponent)
                _nativeBoxComponent = Qt.createComponent("qrc:/main/NativeMessageBox.qml")
            box = _nativeBoxComponent.createObject(appWindow, properties)
        } else {
            properties["dlgText"] = body
            properties["informativeText"] = info
            properties["standardButtons"] = buttons
            properties["forceTimestampHidden"] = safetyHint
            properties["safetyHint"] = safetyHint
            if (!_boxComponent)
                _boxComponent = Qt.createComponent("qrc:/main/MessageBox.qml")
            box = _boxComponent.createObject(appWindow.contentItem, properties)
        }
        if (box)
            box.open()
        return box
    }

    function showSoftwareUpdateDisclaimer() {
        var pref = dbman.user_pref
        if (!_disclaimerUpdate)
            _disclaimerUpdate = Qt.createComponent("qrc:/main/UpdateDisclaimer.qml").createObject(appWindow.contentItem)
        _disclaimerUpdate.checked = pref ? !pref.discl_update : true
        _disclaimerUpdate.open()
    }

    // ------------------------------------------------------------------
    // Reactions

    Connections {
        target: appcore
        function onGlobalMouseDown(posX, posY) {
            appWindow.loginKeepAlive()
            var item = appWindow.activeFocusItem
            if (!item || item === appWindow.contentItem)
                return
            if (_within(item, posX, posY))
                return
            // The open list of a drop-down is part of it: taking the focus
            // would close the list before the chosen entry is taken.
            var list = item.popup
            if (list && list.visible && list.contentItem && list.contentItem.parent
                    && _within(list.contentItem.parent, posX, posY))
                return
            item.focus = false
        }

        function _within(target, posX, posY) {
            var p = target.mapFromItem(null, posX, posY)
            return p.x >= 0 && p.y >= 0 && p.x <= target.width && p.y <= target.height
        }
    }

    Connections {
        target: Info
        function onIdeConfigModeChanged() {
            if (Info.ideConfigMode)
                appWindow.loginWithUser("99")
            else
                appWindow.logout()
        }
    }

    Connections {
        target: dbman
        ignoreUnknownSignals: true
        function onProcessMigration(migration_running, migration_type, version_from, version_to, migration_error) {
            if (migration_running) {
                if (!_loadingScreen.visible)
                    _loadingScreen.visible = true
                _loadingScreenLabel.text = appWindow._msgMigrationInProgress + ": " + migration_type + " "
                        + version_from + " --> " + version_to
                return
            }
            _loadingScreenLabel.text = ""
            if (migration_error < 0) {
                appcore.dlgBox("", appWindow._msgMigrationFailedDescription + ": " + migration_error,
                               AppCore.MSG_LEVEL_ERROR, AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false)
            } else if (Info.baos_mode && Info.isBrandDevice) {
                appcore.dlgBox(appWindow._msgMigrationDoneTitle, appWindow._msgUpdateBaosTrelmark,
                               AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false)
            }
        }
        function onStartEtsImportwithFile(import_file) {
            appWindow.showEtsImport()
        }
    }

    Connections {
        target: dbman.user_pref ? dbman.user_pref : null
        ignoreUnknownSignals: true
        function onOrientationChanged() {
            appWindow.checkOrientation()
        }
    }

    Connections {
        target: Qt.application
        function onStateChanged() {
            var state = Qt.application.state
            var words = []
            if (state === Qt.ApplicationActive)
                words.push("application active")
            if (state === Qt.ApplicationSuspended)
                words.push("application suspended")
            if (state === Qt.ApplicationHidden)
                words.push("application hidden")
            if (state === Qt.ApplicationInactive)
                words.push("application inactive")
            console.info("Application state changed: " + words.join(", "))
            if (Qt.platform.os === "android" && Info.getAppFullscreenMode() && state === Qt.ApplicationActive)
                appcore.showNavigationBar(false, 600)
        }
    }

    // ------------------------------------------------------------------
    // 1. The runtime view and the preferences window

    Item {
        id: _appContent
        anchors.fill: parent

        Loader {
            id: mainLoader
            objectName: "mainLoader"
            x: 0
            y: 0
            width: appWindow.width
            height: parent.height
            asynchronous: true
            // Read now; the loader makes its objects in the background.
            sourceComponent: Qt.createComponent("runtime.qml")
            visible: status === Loader.Ready
            enabled: !_loadingScreen.visible
            onWidthChanged: appWindow.updateOrientation()
            onLoaded: {
                console.info("LOADED main runtime")
                appWindow.readyGui()
            }
        }

        Loader {
            id: prefLoader
            objectName: "prefLoader"

            property int showMode: 0
            property bool prefMode: false

            x: mainLoader.width
            y: 0
            width: ThemeMan.prefWindowMinWidth
            height: parent.height
            asynchronous: true
            visible: false
            enabled: !_loadingScreen.visible
            onLoaded: {
                width = appWindow._prefPanelWidth()
                appcore.onPreferenceLoaded()
            }
        }
    }

    NumberAnimation {
        id: _animPrefSideIn
        objectName: "animPrefSideIn"
        target: prefLoader
        property: "x"
        to: 0
        duration: 150
        onFinished: {
            if (prefLoader.visible)
                appcore.lockRuntime()
        }
    }

    NumberAnimation {
        id: _animPrefSideOut
        objectName: "animPrefSideOut"
        // The wizard asked for while the panel was shown, opened at the end.
        property int wizardMode: AppCore.PREF_MODE_STANDARD
        property var wizardParams: []
        target: prefLoader
        property: "x"
        duration: 150
        onFinished: appWindow._prefSlideOutDone()
    }

    NumberAnimation {
        id: _animPrefWidth
        objectName: "animPrefWidth"
        target: prefLoader
        property: "width"
        duration: 150
    }

    // ------------------------------------------------------------------
    // 2. and 3. The PIN lock over a blurred window

    Loader {
        id: _pinLockLoader
        objectName: "pinLockLoader"
        anchors.fill: parent
        active: false
        source: "PinLock.qml"
        onLoaded: item.blurSource = _appContent
    }

    // ------------------------------------------------------------------
    // 4. and 5. The loading screen over everything

    Rectangle {
        id: _mouseShield
        anchors.fill: parent
        color: "#838383"
        opacity: 0.5
        visible: _loadingScreen.visible

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: wheel.accepted = true
        }
    }

    BusyIndicator {
        id: _loadingScreen
        objectName: "loadingScreen"

        property int lockId: AppCore.LSLID_NOLOCK

        anchors.centerIn: parent
        height: appWindow.height / 4
        width: height / 4
        running: true
        visible: true

        contentItem: Item {
            implicitWidth: 80
            implicitHeight: 80

            Item {
                id: _spinner
                readonly property int ringWidth: 12
                anchors.centerIn: parent
                width: 80
                height: 80

                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: "transparent"
                    border.width: _spinner.ringWidth
                    border.color: ThemeMan.colorLoadingScreenCircle
                    opacity: 0.5
                }

                Repeater {
                    model: 6
                    Rectangle {
                        readonly property real angle: index * 2 * Math.PI / 6
                        readonly property real orbit: (_spinner.width - _spinner.ringWidth) / 2
                        width: _spinner.ringWidth
                        height: _spinner.ringWidth
                        radius: width / 2
                        color: ThemeMan.colorLoadingScreenDots
                        x: _spinner.width / 2 + orbit * Math.cos(angle) - width / 2
                        y: _spinner.height / 2 + orbit * Math.sin(angle) - height / 2
                    }
                }

                RotationAnimator on rotation {
                    from: 0
                    to: 360
                    duration: 1000
                    loops: Animation.Infinite
                    running: _loadingScreen.visible
                }
            }
        }

        onVisibleChanged: {
            if (!visible)
                _loadingScreenLabel.text = ""
        }
    }

    Controls.CText {
        id: _loadingScreenLabel
        objectName: "loadingScreenLabel"
        anchors.top: _loadingScreen.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: appWindow.width - 40
        height: ThemeMan.sizeDlgText
        visible: _loadingScreen.visible
        color: ThemeMan.colorLoadingScreenDots
        font.family: ThemeMan.fontDlg.family
        font.pixelSize: 0.8 * height
        fontSizeMode: Text.Fit
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        onVisibleChanged: {
            if (!visible)
                text = ""
        }
    }

    // ------------------------------------------------------------------
    // 6. Debug label and resize strip

    Controls.CText {
        id: _debugLabel
        objectName: "debugLabel"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        visible: appcore.appIsDebug()
        color: "red"
        font.pixelSize: 16
        horizontalAlignment: Text.AlignHCenter
        text: visible ? "!DEBUG VERSION!\n" + appWindow._knxModeName() : ""
    }

    function _knxModeName() {
        var store = dbman.device_store
        if (!store)
            return ""
        return Info.baos_mode ? store.getLocalizedEtsMode() : store.getLocalizedFreeMode()
    }

    MouseArea {
        id: _resizeStrip
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 3
        visible: appWindow._keepRatio
        cursorShape: Qt.SizeVerCursor
        onPressed: appWindow.resizing = true
        onReleased: appWindow.resizing = false
        onCanceled: appWindow.resizing = false
        onPositionChanged: {
            var global = mapToGlobal(mouse.x, mouse.y)
            var h = global.y - appWindow.y
            if (h > appWindow.minimumWidth * ThemeMan.mainHeight / ThemeMan.mainWidth && h > appWindow.minimumHeight)
                appWindow.height = h
        }
    }
}

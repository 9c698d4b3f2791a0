import QtQuick 2.12
import QtQml 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.3
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import Core.Info 1.0
import "qrc:/controls" as Controls

// The runtime view: the header, the swipe view of pages (placed into
// _swipeViewLayout by the application core), the stack of detail views,
// the add button of the configuration mode and the connection-status
// popup. Loaded by the main window, whose names it uses (appWindow and its
// loading screen).
Rectangle {
    id: appFrame
    objectName: "appFrame"

    property bool mainAdminBtnAddDisabled: false
    property bool lockRuntime: false
    property bool enableDateTime: true
    property string _labelOfflineProg: qsTr("PROG", "Visualization::Label - Connection status icon label for 'offline prograaming' mode")
    property string _labelOfflineDemo: qsTr("DEMO", "Visualization::Label - Connection status icon label for 'demo' mode")
    property int _navBarBtnSize: ThemeMan.btnSize
    property int _navBarBtnCount: 5
    property alias mainStackView: _mainStackView
    property alias mainSwipeViewLayout: _swipeViewLayout
    property alias mainHeader: _mainheader

    // Permission bit of the administration pages (user records' flags).
    readonly property int _permissionAdminPref: 32768
    readonly property var _connectivity: dbman.connectivity ? dbman.connectivity : null

    // The tag's text is set, not bound: set it again in a new language.
    on_LabelOfflineProgChanged: _mainheader.updateConnectivity()
    on_LabelOfflineDemoChanged: _mainheader.updateConnectivity()

    color: "white"
    opacity: 1
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    onWidthChanged: positionMain()
    onHeightChanged: positionMain()
    Component.onCompleted: positionMain()

    // ------------------------------------------------------------------
    // Functions the application core and the documents call

    function positionMain() {
        if (typeof appWindow !== "undefined" && appWindow)
            appWindow.updateOrientation()
    }

    function checkPageColumns() {
        var w = _playground.width - 2 * ThemeMan.pageLeftRightMargins
        var n = Math.floor(w / ThemeMan.renderingMinWidth)
        if (n > 3) {
            n = Math.floor(w / ThemeMan.renderingMaxWidth)
            if (n < 3)
                n = 3
        }
        if (ThemeMan.pageColumns !== n)
            ThemeMan.pageColumns = n
    }

    function setHeaderTitle(title) {
        _mainheader.headerTitle = title
    }

    // A held lock is changed only by a call with the same lock id, and
    // hiding releases it; without a lock every call applies, and a showing
    // call with a lock id above "no lock" takes that lock.
    function showLoadingScreen(value, lockId) {
        var screen = appWindow.loadingScreen
        var id = (lockId === undefined || lockId === null) ? AppCore.LSLID_NOLOCK : lockId
        if (screen.lockId > AppCore.LSLID_NOLOCK) {
            if (id !== screen.lockId)
                return
            if (!value)
                screen.lockId = AppCore.LSLID_NOLOCK
            screen.visible = value
            return
        }
        if (value && id > AppCore.LSLID_NOLOCK)
            screen.lockId = id
        screen.visible = value
    }

    function setLoadingScreenDescription(value) {
        appWindow.loadingScreenLabel.text = appWindow.loadingScreen.visible ? value : ""
    }

    function _swipeDisable(value) {
        var swipe = appcore.mainSwipeView
        if (swipe && typeof swipe.swipeDisable === "function")
            swipe.swipeDisable(value)
    }

    function _pushView(view) {
        if (!view || _mainStackView.busy)
            return
        _swipeDisable(true)
        _mainStackView.visible = true
        // A view asked for again while it is on the stack (a second tap
        // that waited for the first) is shown, not pushed twice.
        if (_mainStackView.currentItem === view)
            return
        if (_mainStackView.indexOf(view) >= 0)
            closeViewsAbove(view)
        else
            _mainStackView.push(view)
    }

    function showDetailView(view) { _pushView(view) }
    function showTimeScheduleView(view) { _pushView(view) }
    function showScenarioEditorView(view) { _pushView(view) }

    // Every view leaves the stack here: the views above the one that is or
    // holds `item` (all of them for null), each told first (closing). A view
    // no longer on the stack asks for nothing, so views reacting to one
    // change close what they meant once; the stack's popTo keeps a close
    // from leaving it busy. At once with `immediate`, as for a reset.
    function closeViewsAbove(item, immediate) {
        var index = item ? _mainStackView.indexOf(item) : 0
        if (index < 0)
            return
        for (var i = _mainStackView.depth - 1; i > index; --i) {
            var view = _mainStackView.get(i, StackView.DontLoad)
            if (view && typeof view.closing === "function")
                view.closing()
        }
        _mainStackView.popTo(index, immediate === true)
    }

    // The view that is or holds `item` leaves, with every view above it.
    function closeView(item) {
        var index = item ? _mainStackView.indexOf(item) : -1
        if (index > 0)
            closeViewsAbove(_mainStackView.get(index - 1, StackView.DontLoad))
    }

    function popTopView() {
        closeView(_mainStackView.currentItem)
    }

    function setLock(value) {
        lockRuntime = value
    }

    function checkElementStoreFlags() {
        var store = dbman.element_store
        if (!store)
            return
        var layout = store.getOptionFlag(ElementStore.OPTIONS_FLAG_RESPONSIVE_DESIGN) ? ThemeMan.LAYOUT_MODE_RESPONSIVE_DESIGN
                                                                                      : ThemeMan.LAYOUT_MODE_FIXED_GRID
        if (ThemeMan.layoutMode !== layout)
            ThemeMan.layoutMode = layout
        if (store.getOptionFlag(ElementStore.OPTIONS_FLAG_SINGLE_ROOM_MODE)) {
            if (appcore.roomMode !== AppCore.ROOM_MODE_SINGLEROOM)
                appcore.setSingleRoomMode(true)
        } else if (appcore.roomMode !== AppCore.ROOM_MODE_MULTIROOM) {
            appcore.setSingleRoomMode(false)
        }
    }

    function clearMainStackView() {
        for (var i = 1; i < _mainStackView.depth; ++i) {
            var item = _mainStackView.get(i, StackView.DontLoad)
            if (item && typeof item._disconnectEvents === "function")
                item._disconnectEvents()
            else
                console.warn("Function _disconnectEvents missing for " + item)
        }
        closeViewsAbove(null, true)
    }

    function gotoHome() {
        for (var i = 1; i < _mainStackView.depth; ++i) {
            var item = _mainStackView.get(i, StackView.DontLoad)
            if (item && typeof item._disconnectEvents === "function") {
                try {
                    item._disconnectEvents()
                } catch (e) {
                }
            }
        }
        closeViewsAbove(null)
        appcore.gotoPage((appcore.pluginspageVisible ? 1 : 0) + (appcore.favoritesVisible ? 1 : 0))
    }

    function checkGlowEffects() {
        _mainheader.btnFavorites.glowEffect = appcore.isCurrentFavoritepage()
        _mainheader.btnHome.glowEffect = appcore.roomMode === AppCore.ROOM_MODE_SINGLEROOM ? appcore.isCurrentSingleRoomPage()
                                                                                           : appcore.isCurrentHomepage()
        _mainheader.btnPlugins.glowEffect = appcore.isCurrentPluginspage()
    }

    function paramsHasFlag(param, bitmask) {
        return (param & bitmask) === bitmask
    }

    function showNotificationsPopup() {
        if (_notificationsDialog.available)
            _notificationsDialog.active = true
        if (_notificationsDialog.item && typeof _notificationsDialog.item.open === "function")
            _notificationsDialog.item.open()
    }

    function showConnectionInfo() {
        _infoboxConnectionLoader.active = true
        _infoboxConnectionLoader.item.open()
    }

    // ------------------------------------------------------------------
    // 1. Background

    Item {
        id: mainContainer
        anchors.fill: parent

        Rectangle {
            id: mainFrame
            anchors.fill: parent
            color: ThemeMan.colorMainBkg
        }
    }

    // ------------------------------------------------------------------
    // 2. The area below the header

    Item {
        id: _playground
        objectName: "playground"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.top: _mainheader.bottom
        clip: true

        RowLayout {
            id: _swipeViewLayout
            objectName: "_mainSwipeViewLayout"
            anchors.fill: parent
        }

        Controls.CBtnAdd {
            id: _toolBtnAdd
            objectName: "mainAdminAddButton"
            readonly property real side: ThemeMan.pageColumns > 1 ? ThemeMan.btnSize : 0.65 * ThemeMan.btnSize
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: 10
            anchors.bottomMargin: 10 + ThemeMan.offsetMainBottom
            width: side
            height: side
            // Hidden while the preferences lie over the locked view: their
            // pages bring add buttons of their own.
            visible: !Info.adminOnPanel && !Info.adminOnSmartDevice
                     && (ThemeMan.cur_perm & appFrame._permissionAdminPref) === appFrame._permissionAdminPref
                     && !appFrame.lockRuntime
            enabled: !appFrame.mainAdminBtnAddDisabled
            backgroundColor: ThemeMan.colorAddBtnBkg
            borderColor: ThemeMan.colorAddBtnBorder
            symbolColor: ThemeMan.colorAddBtnIcon
            borderWidth: ThemeMan.sizeAddBtnBorder
            onVisibleChanged: appcore.checkMainAdminAddButton()
            onClicked: appWindow.showPrefWizard(appcore.isCurrentHomepage() ? AppCore.PREF_MODE_WIZARD_ROOM
                                                                            : AppCore.PREF_MODE_WIZARD_ELEMENT, [])
        }
    }

    // ------------------------------------------------------------------
    // 3. Detail views

    // Input over a detail view stays in it: a press on an empty spot or the
    // wheel would otherwise reach the room page below.
    MouseArea {
        objectName: "detailViewShield"
        anchors.fill: _mainStackView
        visible: _mainStackView.visible
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel.accepted = true
    }

    Controls.CStackView {
        id: _mainStackView
        objectName: "_mainStackView"
        anchors.fill: _playground
        anchors.margins: 5
        visible: false
        initialItem: Item {}

        // Hidden, and the room pages below take input again, once no view
        // is left: after an animated pop when it ends, after an immediate
        // one (a reload empties the stack) at once. The depth changes before
        // a pop's transition starts: looked at once the pop has returned.
        function _hideWhenEmpty() {
            if (!busy && depth < 2 && visible) {
                visible = false
                appFrame._swipeDisable(false)
            }
        }

        onWidthChanged: appFrame.checkPageColumns()
        onBusyChanged: _hideWhenEmpty()
        onDepthChanged: Qt.callLater(_hideWhenEmpty)

        pushEnter: Transition {
            NumberAnimation { property: "y"; from: _mainStackView.height; to: 0; duration: 200 }
        }
        pushExit: Transition {
            NumberAnimation { property: "y"; from: 0; to: _mainStackView.height; duration: 250 }
        }
        popEnter: Transition {
            NumberAnimation { property: "y"; from: _mainStackView.height; to: 0; duration: 250 }
        }
        popExit: Transition {
            NumberAnimation { property: "y"; from: 0; to: _mainStackView.height; duration: 250 }
        }
    }

    // ------------------------------------------------------------------
    // 4. The header

    Header {
        id: _mainheader

        property int dt_system_min: -1
        property date dt_date: new Date()
        readonly property int clockmode_localhost: 0
        readonly property int clockmode_remote: 1
        property int clockmode: clockmode_localhost
        readonly property bool _presSimIconVisible: {
            var model = appFrame._connectivity
            var sim = dbman.presence_simulation
            if (!model || !sim || !sim.pref)
                return false
            var s = model.status
            return (s === ConnectivityModel.CONNECTIVITY_STATUS_DEMO_MODE
                    || s === ConnectivityModel.CONNECTIVITY_STATUS_CONNECTED_LOCAL
                    || s === ConnectivityModel.CONNECTIVITY_STATUS_CONNECTED_CLOUD
                    || s === ConnectivityModel.CONNECTIVITY_STATUS_CONNECTED_LOCALWITHCLOUD_CONNECTED
                    || s === ConnectivityModel.CONNECTIVITY_STATUS_CONNECTED_LOCALWITHCLOUD_DISCONNECTED)
                    && sim.pref.state !== "stop"
        }

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        enableIndoorTemperature: dbman.enableTemperatureIndoor
        enableOutdoorTemperature: dbman.enableTemperatureOutdoor
        btnCount: appFrame._navBarBtnCount
        offsetTop: ThemeMan.offsetMainTop
        psi_status: _presSimIconVisible ? dbman.presence_simulation.pref.state : ""

        iconFavorites: appWindow.themeIcon("_ico_fav")
        iconHome: appWindow.themeIcon("_ico_room_1")
        iconSettings: appWindow.themeIcon("_ico_setting")
        iconPlugins: appWindow.themeIcon("_ico_plugins")
        iconNotifications: {
            var store = dbman.notify_store
            if (store && store.hasUnreadSysNotifications)
                return appWindow.themeIcon("_ico_notification_system")
            if (store && store.hasUnreadUserNotifications)
                return appWindow.themeIcon("_ico_notification_user")
            return appWindow.themeIcon("_ico_notification")
        }
        notificationsUnread: dbman.notify_store ? (dbman.notify_store.hasUnreadSysNotifications
                                                   || dbman.notify_store.hasUnreadUserNotifications) : false
        showFavorites: appcore.favoritesVisible
        showHome: appcore.homepageVisible || appcore.roomMode === AppCore.ROOM_MODE_SINGLEROOM
        showPlugins: appcore.pluginspageVisible
        showNotifications: true
        showPsiIcon: _presSimIconVisible
        notificationsEnabled: _notificationsDialog.available
        connectivityEnabled: appFrame._connectivity !== null

        function updateConnectivity() {
            var model = appFrame._connectivity
            if (!model)
                return
            var status = model.status
            connectivityIcon.controlIconImage.source = appWindow.themeIcon(model.getStatusIcon(status))
            var label = ""
            if (status === ConnectivityModel.CONNECTIVITY_STATUS_OFFLINE_PROGRAMMING)
                label = appFrame._labelOfflineProg
            else if (status === ConnectivityModel.CONNECTIVITY_STATUS_DEMO_MODE)
                label = appFrame._labelOfflineDemo
            if (connectivityText.ctrEnabled) {
                connectivityText.text = label
                connectivityText.visible = label !== ""
            } else {
                connectivityText.text = ""
                connectivityText.visible = false
            }
        }

        function synchDateTime(forced) {
            time = Qt.formatDateTime(dt_date, "hh:mm")
            date = Qt.formatDateTime(dt_date, "dd.MM.yyyy")
        }

        Component.onCompleted: {
            updateConnectivity()
            synchDateTime(true)
        }

        onBtnClicked: {
            switch (buttonEnum) {
            case ThemeMan.NAVBAR_BTN_FAVORITES:
                appFrame.closeViewsAbove(null)
                if (appcore.mainSwipeView)
                    appcore.mainSwipeView.currentIndex = appcore.pluginspageVisible ? 1 : 0
                break
            case ThemeMan.NAVBAR_BTN_HOME:
                appFrame.gotoHome()
                break
            case ThemeMan.NAVBAR_BTN_SETTINGS:
                appWindow.togglePref()
                break
            case ThemeMan.NAVBAR_BTN_NOTIFICATIONS:
                appFrame.showNotificationsPopup()
                break
            case ThemeMan.NAVBAR_BTN_PLUGINS:
                appFrame.closeViewsAbove(null)
                if (appcore.mainSwipeView)
                    appcore.mainSwipeView.currentIndex = 0
                break
            case ThemeMan.NAVBAR_BTN_CONNECTIVITY_ICON:
                appFrame.showConnectionInfo()
                break
            }
        }

        // The local clock, minute by minute, while no panel clock is followed.
        Timer {
            objectName: "headerClock"
            interval: 1000
            repeat: true
            triggeredOnStart: true
            running: _mainheader.clockmode === _mainheader.clockmode_localhost
            onTriggered: {
                var now = new Date()
                if (now.getMinutes() === _mainheader.dt_system_min)
                    return
                _mainheader.dt_system_min = now.getMinutes()
                _mainheader.dt_date = now
                _mainheader.synchDateTime(false)
            }
        }
    }

    // ------------------------------------------------------------------
    // 5. Connection status explanation

    // Made when first shown, then kept.
    Loader {
        id: _infoboxConnectionLoader
        active: false
        source: "ConnectionInfo.qml"
    }

    // ------------------------------------------------------------------
    // 6. Notification centre (with the notification store)

    Loader {
        id: _notificationsDialog
        objectName: "notificationsDialog"
        readonly property bool available: dbman.fileExists(":/main/NotificationCenter.qml")
        readonly property bool _small: ThemeMan.pageColumns < 2
        // Made on its first opening (showNotificationsPopup), then kept.
        active: false
        source: active ? "qrc:/main/NotificationCenter.qml" : ""
        onLoaded: {
            item.width = Qt.binding(function() { return _notificationsDialog._small ? appFrame.width : appFrame.width - 100 })
            item.height = Qt.binding(function() { return _notificationsDialog._small ? appFrame.height : appFrame.height - 100 })
        }
    }

    // ------------------------------------------------------------------
    // 7. The lock of the runtime view

    Rectangle {
        id: _mouseShield
        objectName: "runtimeMouseShield"
        anchors.fill: parent
        color: "#838383"
        opacity: 0.5
        visible: appFrame.lockRuntime

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            // The locked view does not scroll either.
            onWheel: wheel.accepted = true
            onClicked: {
                var pref = appWindow.appPref
                if (pref && pref.prefWizardMode !== AppCore.PREF_MODE_STANDARD)
                    return
                appWindow.abortClosePref(true)
            }
        }
    }

    // ------------------------------------------------------------------
    // Reactions

    Connections {
        target: ThemeMan
        function onPageColumnsChanged() { appFrame.positionMain() }
    }

    Connections {
        target: appcore
        function onLanguageChanged(lang) { appFrame.gotoHome() }
        function onMainSwipeViewCurrentIndexChanged(index) { appFrame.checkGlowEffects() }
        function onRoomModeChanged(value) { appFrame.checkGlowEffects() }
    }

    Connections {
        target: dbman.element_store ? dbman.element_store : null
        ignoreUnknownSignals: true
        function onOptionsChanged(options) {
            appFrame.checkElementStoreFlags()
            _mainheader.enableDateTime = !dbman.element_store.getOptionFlag(ElementStore.OPTIONS_FLAG_HEADER_DISABLE_DATE_TIME)
        }
    }

    Connections {
        target: (dbman.notify_store && dbman.notify_store.rtModel) ? dbman.notify_store.rtModel : null
        ignoreUnknownSignals: true
        function onAddedKey(key) {
            var model = dbman.notify_store.rtModel
            var entry = model.getCopyByKey(key, true)
            if (!entry)
                return
            var parts = String(key).split("_")
            if (!entry.read && parts.length >= 2) {
                if (parts[0] === "system")
                    appFrame.showNotificationsPopup()
                else if (parts[0] === "user" && appFrame.paramsHasFlag(entry.params, 1))
                    appFrame.showNotificationsPopup()
            }
            dbman.deletePointer(entry)
        }
    }

    Timer {
        id: timerEtsOperationOff
        interval: 3000
        repeat: false
        onTriggered: {
            appFrame.setLoadingScreenDescription("")
            appFrame.showLoadingScreen(false, AppCore.LSLID_LOCK_BAOS_ETS_OPERATION)
        }
    }

    Connections {
        target: dbman.driver_store ? dbman.driver_store : null
        ignoreUnknownSignals: true
        function onBaosEtsProgModeChanged(progMode) {
            if (Info.getAppKnxBaosSoftwareProgSwitch() || !Info.baos_mode)
                return
            if (progMode === DriverStore.ETS_PROG_MODE_ETS_OPERATION) {
                timerEtsOperationOff.stop()
                appFrame.showLoadingScreen(true, AppCore.LSLID_LOCK_BAOS_ETS_OPERATION)
                appFrame.setLoadingScreenDescription(dbman.driver_store.getLocalizedEtsProgrammingMode(progMode))
            } else {
                timerEtsOperationOff.start()
            }
        }
    }

    Connections {
        target: dbman.guifunc_store ? dbman.guifunc_store : null
        ignoreUnknownSignals: true
        function onMainOutdoorTemperatureChanged(value) {
            _mainheader.setOutdoorTemperatur(Number(value).toFixed(1) + "°")
        }
        function onMainIndoorTemperatureChanged(value) {
            _mainheader.setIndoorTemperatur(Number(value).toFixed(1) + "°")
        }
    }

    Connections {
        target: dbman
        ignoreUnknownSignals: true
        function onRtSystemDateTimeChanged(rt_sys_datetime) {
            _mainheader.dt_date = rt_sys_datetime
            _mainheader.synchDateTime(true)
        }
    }

    Connections {
        target: appFrame._connectivity
        ignoreUnknownSignals: true
        function onStatusChanged(status) {
            var s = appFrame._connectivity.status
            if (!Info.isBrandDevice && (s === ConnectivityModel.CONNECTIVITY_STATUS_CONNECTED_CLOUD
                                        || s === ConnectivityModel.CONNECTIVITY_STATUS_CONNECTED_LOCAL)) {
                _mainheader.dt_system_min = -1
                _mainheader.clockmode = _mainheader.clockmode_remote
            } else {
                _mainheader.clockmode = _mainheader.clockmode_localhost
            }
            _mainheader.updateConnectivity()
        }
    }
}

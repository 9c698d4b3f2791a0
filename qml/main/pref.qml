import QtQuick 2.12
import QtQml 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.3
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.Info 1.0
import "qrc:/controls" as Controls

// The preferences window: a navigation bar (back, title, tool button,
// progress bar) over the stack of preferences pages. Pages are pushed by
// their short name below "qrc:/prefstack/".
Rectangle {
    id: prefWindow
    objectName: "prefWindow"

    property int navBarToolBtnType: AppCore.PREF_NAVBAR_TOOLBTN_NONE
    property int navBarBackBtnType: AppCore.PREF_NAVBAR_BACKBTN_AUTO
    property int prefWizardMode: AppCore.PREF_MODE_STANDARD
    // One entry per open wizard: the stack depth of its first page.
    property var prefStackExitDepth: []
    property alias prefNavBarProgressBar: _prefNavBarProgressBar
    property alias prefStack: _prefStack

    // Sizes the navigation bar keeps for its icons.
    readonly property int _navBarIconSize: 32
    // Timers of the tool button: the click runs its action after a short
    // delay (an edit in progress is committed first), and the button stays
    // locked a little longer so that a double click acts once.
    readonly property int _toolBtnActionDelay: 50
    readonly property int _toolBtnUnlockDelay: 200
    readonly property int _backBtnHoldInterval: 750

    signal addItem()
    signal searchBarInputChanged(string key)

    color: ThemeMan.colorMainBkg
    border.width: ThemeMan.widthPrefMenuBorder
    border.color: ThemeMan.colorPrefMenuBorder

    function _pageHas(page, name) {
        return page !== null && page !== undefined && typeof page[name] === "function"
    }

    function _exitDepth() {
        var depths = prefStackExitDepth
        return depths && depths.length > 0 ? depths[depths.length - 1] : 1
    }

    function prefStackPush(name, immed, params) {
        var url = "qrc:/prefstack/" + name + ".qml"
        var component = Qt.createComponent(url)
        var page = null
        if (component.status === Component.Ready) {
            page = _prefStack.push(component, params ? params : {},
                                   immed === true ? StackView.Immediate : StackView.Transition)
        } else if (component.status === Component.Error
                   && component.errorString().indexOf("No such file or directory") < 0) {
            console.error(component.errorString())
        }
        if (!page) {
            console.error("Failed to push " + name + " on prestack, returned null pointer!")
            return null
        }
        return page
    }

    // Every page leaves the stack here: one (index null) or every page
    // above the one at `index`. The stack's popTo keeps a pop from leaving
    // it busy, whoever asks and however many ask in one turn.
    function prefStackPop(index, immed) {
        _prefStack.popTo(index === null || index === undefined ? _prefStack.depth - 2 : index, immed === true)
    }

    function prefStackCurrentIndex() {
        return _prefStack.depth - 1
    }

    function prefStackPopWizard() {
        var root = appcore.getRoot()
        if (root)
            root.hidePrefs()
    }

    function _closePref() {
        var page = _prefStack.currentItem
        if (_pageHas(page, "aboutToClose"))
            page.aboutToClose()
        else
            prefStackPopWizard()
    }

    function _goBack() {
        var page = _prefStack.currentItem
        if (_pageHas(page, "aboutToPop"))
            page.aboutToPop()
        else
            prefStackPop(null, false)
    }

    function abortClosePref(closepref) {
        if (closepref === true) {
            _closePref()
            return
        }
        switch (navBarBackBtnType) {
        case AppCore.PREF_NAVBAR_BACKBTN_CLOSE:
            _closePref()
            break
        case AppCore.PREF_NAVBAR_BACKBTN_BACK:
            _goBack()
            break
        default:
            if (_prefStack.depth > _exitDepth())
                _goBack()
            else
                _closePref()
            break
        }
    }

    function showInitialPage() {
        if (_prefStack.depth > 1) {
            // Pages between the first and the top are removed without
            // becoming current again: they hear of it here.
            for (var i = 1; i < _prefStack.depth - 1; ++i) {
                var page = _prefStack.get(i, StackView.DontLoad)
                if (_pageHas(page, "pop"))
                    page.pop()
            }
            prefStackPop(0, false)
        }
        navBarBackBtnType = AppCore.PREF_NAVBAR_BACKBTN_AUTO
        navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
    }

    function showDeviceManagement() {
        return prefStackPush("devices/PDevices", false, {})
    }

    function showEtsImport() {
        prefStackPop(0, true)
        if (!prefStackPush("config/PConfig", true, {}))
            return
        if (!prefStackPush("config/datapoints/PDatapoints", true, {}))
            return
        prefStackPush("config/datapoints/ets_import/PEtsImport", true, {})
    }

    function resetWizardMode() {
        navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
        prefWizardMode = AppCore.PREF_MODE_STANDARD
    }

    function setTitle(strLabel) {
        _prefNavBarTitle.text = strLabel
    }

    function getTitle() {
        return _prefNavBarTitle.text
    }

    function disableToolbar(disable) {
        _prefNavBarShield.visible = disable
        _prefNavBar.opacity = disable ? 0.5 : 1
    }

    function checkBackBtn() {
        switch (navBarBackBtnType) {
        case AppCore.PREF_NAVBAR_BACKBTN_CLOSE:
            _backIcon.controlIconImage.source = ThemeMan.sourcePrefNavBarCancel
            break
        case AppCore.PREF_NAVBAR_BACKBTN_BACK:
            _backIcon.controlIconImage.source = ThemeMan.sourcePrefNavBarBack
            break
        case AppCore.PREF_NAVBAR_BACKBTN_NONE:
            _backIcon.controlIconImage.source = ""
            break
        default:
            _backIcon.controlIconImage.source = _prefStack.depth > _exitDepth()
                    ? ThemeMan.sourcePrefNavBarBack : ThemeMan.sourcePrefNavBarCancel
            break
        }
    }

    function _toolBtnSource(type) {
        switch (type) {
        case AppCore.PREF_NAVBAR_TOOLBTN_SAVE:
            return ThemeMan.sourcePrefNavBarSave
        case AppCore.PREF_NAVBAR_TOOLBTN_SEARCH:
            return ThemeMan.sourcePrefSearchBoxIcon
        case AppCore.PREF_NAVBAR_TOOLBTN_REFRESH:
            return ThemeMan.sourcePrefNavBarRefresh
        case AppCore.PREF_NAVBAR_TOOLBTN_NEXT:
            return ThemeMan.sourcePrefTableCellNext
        default:
            return ""
        }
    }

    function _runToolBtnAction() {
        var page = _prefStack.currentItem
        switch (navBarToolBtnType) {
        case AppCore.PREF_NAVBAR_TOOLBTN_SAVE:
            if (_pageHas(page, "aboutToSave"))
                page.aboutToSave()
            else
                prefStackPopWizard()
            break
        case AppCore.PREF_NAVBAR_TOOLBTN_SEARCH:
            if (_pageHas(page, "aboutToSearch"))
                page.aboutToSearch()
            break
        case AppCore.PREF_NAVBAR_TOOLBTN_REFRESH:
            if (_pageHas(page, "aboutToRefresh"))
                page.aboutToRefresh()
            break
        case AppCore.PREF_NAVBAR_TOOLBTN_NEXT:
            if (_pageHas(page, "aboutToNext"))
                page.aboutToNext()
            break
        default:
            prefStackPopWizard()
            break
        }
    }

    onNavBarBackBtnTypeChanged: checkBackBtn()
    Component.onCompleted: checkBackBtn()

    // The keyboard's back button.
    Keys.onEscapePressed: {
        if (navBarBackBtnType !== AppCore.PREF_NAVBAR_BACKBTN_NONE)
            abortClosePref(false)
    }
    Keys.onBackPressed: {
        if (navBarBackBtnType !== AppCore.PREF_NAVBAR_BACKBTN_NONE)
            abortClosePref(false)
    }

    // Input over the panel stays in it: a press on an empty spot or the
    // wheel at the end of a list would otherwise reach the runtime view
    // below the panel.
    MouseArea {
        objectName: "_prefInputShield"
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel.accepted = true
    }

    // The navigation bar.
    Rectangle {
        id: _prefNavBar
        objectName: "_prefNavBar"
        x: prefWindow.border.width
        y: prefWindow.border.width
        width: prefWindow.width - 2 * prefWindow.border.width
        height: ThemeMan.heightPrefNavBar + ThemeMan.offsetMainTop
        color: ThemeMan.colorPrefNavBarBkg

        RowLayout {
            anchors.fill: parent
            anchors.topMargin: ThemeMan.offsetMainTop
            spacing: 0

            Item {
                id: _prefNavBarBack
                objectName: "_prefNavBarBack"
                Layout.preferredWidth: ThemeMan.heightPrefNavBar * 1.25
                Layout.fillHeight: true
                opacity: _backArea.pressed ? 0.6 : 1

                Controls.CIcon {
                    id: _backIcon
                    objectName: "_prefNavBarBackIcon"
                    anchors.centerIn: parent
                    width: prefWindow._navBarIconSize
                    height: prefWindow._navBarIconSize
                    controlIconColor: ThemeMan.colorPrefNavBarTitle
                }

                MouseArea {
                    id: _backArea
                    anchors.fill: parent
                    pressAndHoldInterval: prefWindow._backBtnHoldInterval
                    onClicked: {
                        if (prefWindow.navBarBackBtnType !== AppCore.PREF_NAVBAR_BACKBTN_NONE)
                            prefWindow.abortClosePref(false)
                        _prefNavBarBack.forceActiveFocus()
                    }
                    onPressAndHold: prefWindow.showInitialPage()
                }
            }

            Controls.CText {
                id: _prefNavBarTitle
                objectName: "_prefNavBarTitle"
                Layout.fillWidth: true
                Layout.fillHeight: true
                // Centred between the back area and the tool area's place,
                // kept also while the tool area is hidden.
                Layout.rightMargin: _prefNavBarTool.visible ? 0 : _prefNavBarTool.Layout.preferredWidth
                text: ThemeMan.stringPrefNavBarTitle
                color: ThemeMan.colorPrefNavBarTitle
                font.family: ThemeMan.fontPrefNavBarTitle.family
                font.pixelSize: Math.max(_prefNavBarBack.height * 0.6, 1)
                fontSizeMode: Text.Fit
                minimumPointSize: 5
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight

                MouseArea {
                    anchors.fill: parent
                    onDoubleClicked: {
                        ThemeMan.prefFullScreen = !ThemeMan.prefFullScreen
                        var root = appcore.getRoot()
                        if (root && typeof root.showPrefs === "function")
                            root.showPrefs()
                    }
                }
            }

            Item {
                id: _prefNavBarTool
                objectName: "_prefNavBarTool"
                property bool locked: false
                readonly property string iconSource: prefWindow._toolBtnSource(prefWindow.navBarToolBtnType)

                Layout.preferredWidth: _prefNavBarBack.Layout.preferredWidth
                Layout.fillHeight: true
                visible: iconSource !== ""
                opacity: _toolArea.pressed ? 0.5 : 1

                Row {
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2

                    Controls.CText {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: prefWindow.navBarToolBtnType === AppCore.PREF_NAVBAR_TOOLBTN_NEXT
                        text: qsTr("NEXT", "Preferences::NavigationBar::Button - Next step of a wizard")
                        color: ThemeMan.colorPrefNavBarTitle
                        font.family: ThemeMan.fontPrefNavBarTitle.family
                        font.pixelSize: Math.max(_prefNavBarTool.height * 0.5, 5)
                        horizontalAlignment: Text.AlignRight
                    }

                    Controls.CIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        width: prefWindow._navBarIconSize
                        height: Math.min(prefWindow._navBarIconSize, _prefNavBarTool.height)
                        controlIconColor: ThemeMan.colorPrefNavBarTitle
                        controlIconImage.source: _prefNavBarTool.iconSource
                    }
                }

                MouseArea {
                    id: _toolArea
                    anchors.fill: parent
                    onClicked: {
                        if (prefWindow.navBarToolBtnType === AppCore.PREF_NAVBAR_TOOLBTN_NONE
                                || _prefNavBarTool.locked)
                            return
                        _prefNavBarTool.locked = true
                        _prefNavBarTool.forceActiveFocus()
                        _toolActionTimer.start()
                    }
                }

                Timer {
                    id: _toolActionTimer
                    interval: prefWindow._toolBtnActionDelay
                    onTriggered: {
                        prefWindow._runToolBtnAction()
                        _toolUnlockTimer.start()
                    }
                }

                Timer {
                    id: _toolUnlockTimer
                    interval: prefWindow._toolBtnUnlockDelay
                    onTriggered: _prefNavBarTool.locked = false
                }
            }
        }

        Rectangle {
            id: _prefNavBarDelimiter
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: ThemeMan.widthPrefNavBarDelimiter
            color: ThemeMan.colorPrefNavBarDelimiter
        }

        Rectangle {
            id: _prefNavBarProgressBar
            objectName: "_prefNavBarProgressBar"

            function start(_timeout) {
                _progressAnimation.stop()
                _progressAnimation.duration = Math.max(0, _timeout)
                _progressAnimation.start()
            }

            function stop() {
                _progressAnimation.stop()
            }

            anchors.left: parent.left
            anchors.top: parent.bottom
            width: 0
            height: 3 * Math.max(ThemeMan.widthPrefNavBarDelimiter, 1)
            opacity: 0.5
            visible: _progressAnimation.running
            color: ThemeMan.colorPrefNavBarTitle

            NumberAnimation {
                id: _progressAnimation
                target: _prefNavBarProgressBar
                property: "width"
                from: 0
                to: _prefNavBar.width
            }
        }

        // Takes every press while the bar is disabled.
        MouseArea {
            id: _prefNavBarShield
            objectName: "_prefNavBarShield"
            anchors.fill: parent
            visible: false
        }
    }

    Rectangle {
        id: _prefDelimiter
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.topMargin: prefWindow.border.width
        anchors.bottomMargin: prefWindow.border.width
        anchors.rightMargin: prefWindow.border.width
        width: ThemeMan.widthPrefDelimiter
        color: ThemeMan.colorPrefDelimiter
    }

    Controls.CStackView {
        id: _prefStack
        objectName: "_prefStack"
        anchors.top: _prefNavBar.bottom
        anchors.left: parent.left
        anchors.right: _prefDelimiter.left
        anchors.bottom: parent.bottom
        anchors.leftMargin: prefWindow.border.width
        anchors.bottomMargin: prefWindow.border.width
        clip: true
        initialItem: "qrc:/prefstack/PMain.qml"

        onCurrentItemChanged: {
            prefWindow.checkBackBtn()
            // A page pushed at once is active already.
            var page = currentItem
            if (page && page.StackView.status === StackView.Active)
                prefWindow._titleFromPage(page)
        }
        onDepthChanged: prefWindow.checkBackBtn()
    }

    function _titleFromPage(page) {
        if (page && page.preftitle !== undefined && page.preftitle !== "")
            setTitle(page.preftitle)
    }

    // A page coming on top brings its own title.
    Connections {
        target: _prefStack.currentItem
        ignoreUnknownSignals: true
        function onPushed() {
            prefWindow._titleFromPage(_prefStack.currentItem)
        }
    }
}

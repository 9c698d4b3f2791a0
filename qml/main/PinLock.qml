import QtQuick 2.12
import QtGraphicalEffects 1.0
import Core.Theme 1.0
import "qrc:/controls" as Controls
import "qrc:/controls/pin" as PinControls

// The PIN lock over the blurred window, with the code scanner for pairing.
// The main window makes it when it is first asked for.
// Its texts keep the main window's translation context.
Item {
    id: root

    // What the lock blurs: the window's content below it.
    property Item blurSource: null

    function show(title, tag, callbackPtr, permission, auth, mode) {
        appPinLock.inputTitle = (title !== undefined && title !== null && title !== "") ? title : appPinLock.inputTitlePinDefault
        appPinLock.callback = callbackPtr === undefined ? null : callbackPtr
        appPinLock.tag = tag === undefined ? "" : tag
        appPinLock.permission = permission === undefined ? 0 : permission
        appPinLock.auth = auth === undefined ? [] : auth
        appPinLock.mode = mode === undefined ? appPinLock.modePinAuth : mode
        _pinLockFadeOut.stop()
        _pinLockFadeIn.restart()
    }

    function hide() {
        appPinLock.hide()
    }

    FastBlur {
        id: _pinLockBlur
        anchors.fill: parent
        source: root.blurSource
        radius: appPinLock.visible ? 64 : 0
        visible: false
        opacity: 0
    }

    Item {
        id: appPinLock
        objectName: "appPinLock"

        property string inputTitle: ""
        property string inputTitlePinDefault: qsTranslate("main", "Enter your PIN code", "Visualization::PinLock::Title - Default title of the PIN input")
        property var callback: null
        property var tag: ""
        property int permission: 0
        property var auth: []
        property real btnSize: ThemeMan.btnSize
        readonly property int modePinAuth: 0
        readonly property int modePairingCode: 1
        readonly property int modePairingScanOrCode: 2
        readonly property int modePairingCodeOrScan: 3
        property int mode: modePinAuth
        readonly property bool _pairing: mode !== modePinAuth
        readonly property bool _scanModes: mode === modePairingScanOrCode || mode === modePairingCodeOrScan

        signal didPinInput(bool match, string pin, int level)

        anchors.fill: parent
        visible: false
        opacity: 0

        Keys.forwardTo: [appPinLockBox]

        onWidthChanged: calcSize()
        onHeightChanged: calcSize()
        onVisibleChanged: {
            if (visible) {
                forceActiveFocus()
                return
            }
            callback = null
            tag = ""
            focus = false
        }

        function calcSize() {
            btnSize = Math.min(Math.round((width - 20) / 6), Math.round((height - 20) / 9.25), ThemeMan.btnSize)
        }

        function _call(name, args) {
            var target = callback
            if (target && typeof target[name] === "function")
                target[name].apply(target, args)
        }

        function hide() {
            _pinLockFadeIn.stop()
            _pinLockFadeOut.restart()
        }

        function abort() {
            if (_pairing)
                _call("canceledPairingCodeInput", [appPinLock])
            else
                _call("canceledCodeInput", [tag, appPinLock])
            hide()
        }

        function pinMatch(value) {
            if (_scanModes && _barcodeBox.visible && _barcodeLoader.item)
                _barcodeLoader.item.pinMatch(value)
            else
                appPinLockBox.pinMatch(value)
        }

        function abortWaitResponseExt() {
            if (_scanModes && _barcodeBox.visible && _barcodeLoader.item)
                _barcodeLoader.item.abort()
            else
                appPinLockBox.abortWaitResponseExt()
        }

        // Sub-boxes by mode, at the start of the fade-in.
        function _setUpMode() {
            appPinLockBox.pinInputMode = ThemeMan.PIN_INPUT_ANYLENGTH
            appPinLockBox.pinCodeMatch = ""
            _btnBarcodeScan.visible = _scanModes
            if (mode === modePairingScanOrCode) {
                appPinLockBox.visible = false
                appPinLockBox.opacity = 0
                _barcodeBox.opacity = 1
                _barcodeBox.visible = true
                _barcodeLoader.active = true
                return
            }
            _barcodeBox.visible = false
            _barcodeLoader.active = false
            appPinLockBox.opacity = 1
            appPinLockBox.visible = true
        }

        Rectangle {
            anchors.fill: parent
            color: "white"
            opacity: 0.5
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: wheel.accepted = true
        }

        PinControls.PINBox {
            id: appPinLockBox
            objectName: "appPinLockBox"
            anchors.centerIn: parent
            width: 6 * appPinLock.btnSize
            height: implicitHeight
            btnSize: appPinLock.btnSize
            title: appPinLock.inputTitle

            onInputDone: {
                if (appPinLock._pairing)
                    appPinLock._call("didPairingCodeInput", [code.replace(/\s/g, ""), appPinLock, appPinLock.tag])
                else
                    appPinLock._call("didCodeInput", [code, appPinLock, appPinLock.tag, appPinLock.permission, appPinLock.auth])
            }
            onAbortPinInput: appPinLock.abort()
            onAbortWaitResponse: {
                if (appPinLock._pairing)
                    appPinLock._call("canceledPairingWaitResponse", [appPinLock])
                else
                    appPinLock._call("canceledCodeInputWaitResponse", [appPinLock.tag, appPinLock])
            }
            onMatchAnimationDone: appPinLock.hide()
        }

        PinControls.PINBtn {
            id: _btnBarcodeScan
            objectName: "btnBarcodeScan"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.leftMargin: 10
            anchors.bottomMargin: 10 + ThemeMan.offsetMainBottom
            size: appPinLock.btnSize
            visible: false

            Controls.CIcon {
                anchors.fill: parent
                anchors.margins: parent.size / 4
                controlIconImage.source: appWindow.themeIcon("_ico_scan_qr_code")
                controlIconColor: ThemeMan.colorPinLockBtnNumText
            }

            onBtnClicked: _showScanner.restart()
        }

        Item {
            id: _barcodeBox
            objectName: "barcodeBox"
            anchors.fill: parent
            visible: false
            opacity: 0

            Loader {
                id: _barcodeLoader
                anchors.fill: parent
                active: false
                source: "qrc:/controls/pin/PINBarcodeScan.qml"
                onLoaded: {
                    item.btnSize = Qt.binding(function() { return appPinLock.btnSize })
                    item.start()
                }
            }

            Connections {
                target: _barcodeLoader.item
                ignoreUnknownSignals: true
                function onCatched(data) {
                    _barcodeLoader.item.stop()
                    if (appPinLock._scanModes)
                        appPinLock._call("didPairingCodeScan", [data, appPinLock, appPinLock.tag])
                }
                function onAbortScan() {
                    _barcodeLoader.item.stop()
                    appPinLock.abort()
                }
                function onSwitchToCodeInput() {
                    _barcodeLoader.item.stop()
                    _showCodeInput.restart()
                }
                function onMatchAnimationDone() {
                    appPinLock.hide()
                }
            }
        }
    }

    ParallelAnimation {
        id: _pinLockFadeIn
        onStarted: {
            appPinLock.visible = true
            _pinLockBlur.visible = true
            appPinLock._setUpMode()
        }
        NumberAnimation { target: appPinLock; property: "opacity"; to: 1; duration: 450 }
        NumberAnimation { target: _pinLockBlur; property: "opacity"; to: 1; duration: 350 }
    }

    ParallelAnimation {
        id: _pinLockFadeOut
        onFinished: {
            appPinLock.visible = false
            _pinLockBlur.visible = false
            _barcodeBox.visible = false
            _barcodeLoader.active = false
        }
        NumberAnimation { target: appPinLock; property: "opacity"; to: 0; duration: 350 }
        NumberAnimation { target: _pinLockBlur; property: "opacity"; to: 0; duration: 450 }
    }

    // The scan button: the PIN box out, then the scanner in.
    SequentialAnimation {
        id: _showScanner
        NumberAnimation { target: appPinLockBox; property: "opacity"; to: 0; duration: 350 }
        ScriptAction {
            script: {
                appPinLockBox.visible = false
                _barcodeBox.visible = true
                if (_barcodeLoader.active && _barcodeLoader.item)
                    _barcodeLoader.item.start()
                _barcodeLoader.active = true
            }
        }
        NumberAnimation { target: _barcodeBox; property: "opacity"; to: 1; duration: 450 }
    }

    // The scanner's keypad button: the scanner out, then the PIN box in.
    SequentialAnimation {
        id: _showCodeInput
        NumberAnimation { target: _barcodeBox; property: "opacity"; to: 0; duration: 350 }
        ScriptAction {
            script: {
                _barcodeBox.visible = false
                appPinLockBox.visible = true
            }
        }
        NumberAnimation { target: appPinLockBox; property: "opacity"; to: 1; duration: 450 }
    }
}

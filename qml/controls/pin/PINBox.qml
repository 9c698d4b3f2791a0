import QtQuick 2.15
import Core.Theme 1.0

// Numeric keypad with a row of PIN dots. The box never checks a PIN: it
// reports the typed digits with inputDone() and shows the answer given to
// pinMatch().
Rectangle {
    id: control

    property real btnSize: 0
    property string title: ""
    property int pinInputMode: ThemeMan.PIN_INPUT_ANYLENGTH
    property string pinCodeMatch: ""
    property int pinInputLength: 0

    readonly property string textCancel: qsTr("CANCEL")
    readonly property string textOk: qsTr("OK")
    readonly property string textDelete: qsTr("DELETE")

    signal inputDone(string code)
    signal abortPinInput()
    signal abortWaitResponse()
    signal matchAnimationDone()
    signal mismatchAnimationDone()

    // The digits typed so far; never leaves the box but through inputDone().
    property string _pinCode: ""
    readonly property int _pinCount: _pinCode.length
    property bool _waitResponse: false
    property bool _keysEnabled: true
    readonly property bool _fixedLength: pinInputMode === ThemeMan.PIN_INPUT_FIXEDLENGTH
    readonly property int _dotCount: _fixedLength ? Math.max(0, pinInputLength) : _pinCount
    // Scales every dot's fill; the match blink runs it to 0 and back.
    property real _dotsFill: 1
    property real _shakeOffset: 0
    property int _waitDot: 0

    color: "transparent"
    focus: true
    implicitWidth: 4 * btnSize
    implicitHeight: layout.implicitHeight

    onPinCodeMatchChanged: _takeMatchLength()
    onPinInputModeChanged: _takeMatchLength()
    Component.onCompleted: _takeMatchLength()

    onVisibleChanged: {
        if (visible) {
            enableInput()
            resetPinInput()
        } else {
            _stopWaiting()
        }
    }

    function _takeMatchLength() {
        if (_fixedLength && pinCodeMatch.length > 0)
            pinInputLength = pinCodeMatch.length
    }

    function _clearDigits() {
        _pinCode = ""
    }

    function _stopWaiting() {
        waitStartTimer.stop()
        waitCycleTimer.stop()
        _waitResponse = false
        for (var i = 0; i < dotRepeater.count; ++i) {
            var dot = dotRepeater.itemAt(i)
            if (dot)
                dot.stopBlink()
        }
    }

    function pinBtnClicked(value) {
        if (_fixedLength) {
            if (pinInputLength <= 0)
                return
            if (_pinCount < pinInputLength)
                _pinCode += value
            if (_pinCount >= pinInputLength)
                inputDone(_pinCode)
        } else {
            _pinCode += value
        }
    }

    function confirmCode() {
        if (_waitResponse || !okKey.visible)
            return
        disableInput()
        _waitResponse = true
        waitStartTimer.restart()
        inputDone(_pinCode)
    }

    function cancelPinDigit() {
        if (_pinCount > 0)
            _pinCode = _pinCode.substring(0, _pinCount - 1)
        else
            aboutToAbort()
    }

    function aboutToAbort() {
        _stopWaiting()
        _clearDigits()
        abortPinInput()
    }

    function abortExt() {
        aboutToAbort()
    }

    function abortWaitResponseExt() {
        _stopWaiting()
        _clearDigits()
        enableInput()
        abortWaitResponse()
    }

    function pinMatch(value) {
        _stopWaiting()
        mismatchAnimation.stop()
        matchAnimation.stop()
        _shakeOffset = 0
        _dotsFill = 1
        disableInput()
        if (value)
            matchAnimation.start()
        else
            mismatchAnimation.start()
    }

    function pinAbort() {
        _stopWaiting()
        enableInput()
        _clearDigits()
        mismatchAnimationDone()
    }

    function resetPinInput() {
        _clearDigits()
        forceActiveFocus()
    }

    function disableInput() {
        _keysEnabled = false
    }

    function enableInput() {
        _keysEnabled = true
    }

    Keys.onPressed: {
        if (event.key >= Qt.Key_0 && event.key <= Qt.Key_9) {
            if (_keysEnabled)
                pinBtnClicked(String(event.key - Qt.Key_0))
            event.accepted = true
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            if (okKey.enabled)
                confirmCode()
            event.accepted = true
        } else if (event.key === Qt.Key_Delete || event.key === Qt.Key_Backspace) {
            if (leftKey.enabled)
                leftKey.act()
            event.accepted = true
        } else if (event.key === Qt.Key_Escape) {
            abortExt()
            event.accepted = true
        } else if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab) {
            event.accepted = true
        }
    }

    Timer {
        id: waitStartTimer
        interval: 250
        onTriggered: {
            control._waitDot = 0
            waitCycleTimer.start()
        }
    }

    Timer {
        id: waitCycleTimer
        interval: 900
        repeat: true
        triggeredOnStart: true
        onTriggered: {
            if (dotRepeater.count === 0)
                return
            if (control._waitDot >= dotRepeater.count)
                control._waitDot = 0
            var dot = dotRepeater.itemAt(control._waitDot)
            if (dot)
                dot.blink()
            control._waitDot = (control._waitDot + 1) % dotRepeater.count
        }
    }

    SequentialAnimation {
        id: matchAnimation
        NumberAnimation { target: control; property: "_dotsFill"; to: 0; duration: 450 }
        NumberAnimation { target: control; property: "_dotsFill"; to: 1; duration: 450 }
        ScriptAction {
            script: {
                control.enableInput()
                control.matchAnimationDone()
            }
        }
    }

    SequentialAnimation {
        id: mismatchAnimation
        readonly property int amplitude: 20
        NumberAnimation { target: control; property: "_shakeOffset"; to: -mismatchAnimation.amplitude; duration: 100 }
        SequentialAnimation {
            loops: 5
            NumberAnimation { target: control; property: "_shakeOffset"; to: mismatchAnimation.amplitude; duration: 100 }
            NumberAnimation { target: control; property: "_shakeOffset"; to: -mismatchAnimation.amplitude; duration: 100 }
        }
        NumberAnimation { target: control; property: "_shakeOffset"; to: 0; duration: 400 }
        ScriptAction {
            script: {
                control.enableInput()
                control._clearDigits()
                control.mismatchAnimationDone()
            }
        }
    }

    Column {
        id: layout
        anchors.centerIn: parent
        width: parent.width
        spacing: control.btnSize / 2

        Text {
            id: titleText
            width: layout.width
            height: control.btnSize
            text: control.title
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignTop
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
            minimumPixelSize: 5
            font.pixelSize: Math.max(1, 0.75 * height)
            font.family: ThemeMan.fontPinLockTitle.family
            color: ThemeMan.colorPinLockTitle
        }

        Item {
            id: dotArea
            width: layout.width
            height: control.btnSize / 2

            Row {
                id: dotRow
                objectName: "pinDotRow"
                x: (dotArea.width - width) / 2 + control._shakeOffset
                height: dotArea.height

                Repeater {
                    id: dotRepeater
                    model: control._dotCount

                    delegate: Item {
                        id: dotCell
                        objectName: "pinDot"

                        required property int index
                        property real waitFill: 1
                        readonly property bool filled: !control._fixedLength || index < control._pinCount

                        function blink() {
                            blinkAnimation.restart()
                        }
                        function stopBlink() {
                            blinkAnimation.stop()
                            waitFill = 1
                        }

                        width: 1.5 * dotRow.height
                        height: dotRow.height

                        Rectangle {
                            readonly property color dotColor: ThemeMan.colorPinLockInputChar
                            anchors.centerIn: parent
                            width: parent.height
                            height: parent.height
                            radius: height / 2
                            border.width: 2
                            border.color: dotColor
                            color: dotCell.filled
                                   ? Qt.rgba(dotColor.r, dotColor.g, dotColor.b,
                                             dotColor.a * dotCell.waitFill * control._dotsFill)
                                   : "transparent"
                        }

                        SequentialAnimation {
                            id: blinkAnimation
                            NumberAnimation { target: dotCell; property: "waitFill"; to: 0; duration: 450 }
                            NumberAnimation { target: dotCell; property: "waitFill"; to: 1; duration: 450 }
                        }
                    }
                }
            }
        }

        Item {
            id: keypad
            anchors.horizontalCenter: parent.horizontalCenter
            width: 4 * control.btnSize
            height: 4.75 * control.btnSize

            Repeater {
                model: 9
                delegate: PINBtn {
                    required property int index
                    objectName: "pinKey" + label
                    x: (index % 3) * 1.5 * control.btnSize
                    y: Math.floor(index / 3) * 1.25 * control.btnSize
                    size: control.btnSize
                    label: String(index + 1)
                    enabled: control._keysEnabled
                    onBtnClicked: control.pinBtnClicked(label)
                }
            }

            PINBtn {
                id: leftKey
                objectName: "pinKeyLeft"

                function act() {
                    if (control._waitResponse)
                        control.abortWaitResponseExt()
                    else
                        control.cancelPinDigit()
                }

                x: 0
                y: 3.75 * control.btnSize
                size: control.btnSize
                type: ThemeMan.BUTTON_TYPE_CANCEL
                label: control._waitResponse ? control.textCancel
                                             : control._pinCount > 0 ? control.textDelete : control.textCancel
                // Stays usable while a response is awaited, so the wait can be cancelled.
                enabled: control._keysEnabled || control._waitResponse
                onBtnClicked: act()
            }

            PINBtn {
                id: zeroKey
                objectName: "pinKey0"
                x: 1.5 * control.btnSize
                y: 3.75 * control.btnSize
                size: control.btnSize
                label: "0"
                enabled: control._keysEnabled
                onBtnClicked: control.pinBtnClicked(label)
            }

            PINBtn {
                id: okKey
                objectName: "pinKeyOk"
                x: 3 * control.btnSize
                y: 3.75 * control.btnSize
                size: control.btnSize
                type: ThemeMan.BUTTON_TYPE_OK
                label: control.textOk
                visible: !control._fixedLength
                enabled: control._keysEnabled
                onBtnClicked: control.confirmCode()
            }
        }
    }
}

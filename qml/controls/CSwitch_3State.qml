import QtQuick 2.12
import Core.Theme 1.0

// Three-position switch (off, auto, on) of the three-state element. A tap
// selects the third that was tapped; the cursor can be dragged as well.
Item {
    id: control

    enum STATE_TYPE {
        AUTO = 0,
        OFF = 2,
        ON = 3
    }

    property int rollbackValue: CSwitch_3State.AUTO
    property string labelOn: ""
    property string labelOff: ""
    property string labelAuto: ""
    property bool statusOnly: false
    property bool userActionRunning: false
    readonly property real offPosition: 0
    readonly property real autoPosition: (track.width - cursor.width) / 2
    readonly property real onPosition: track.width - cursor.width

    signal interactionRunning(bool running)
    signal valueAction(real value)

    property int _state: CSwitch_3State.AUTO
    property int _target: CSwitch_3State.AUTO
    readonly property real _btnMargin: track.height / 10
    readonly property real _fontSize: Math.max(2, (cursor.height - 2 * _btnMargin) * 0.35)
    // On a track shorter than three cursors the disc at the neighbouring
    // place reaches into a label's box: the label's word keeps clear of it.
    readonly property real _besideDisc: Math.max(_btnMargin, cursor.width - autoPosition - _btnMargin / 2)
    property bool _pressIgnored: false
    property bool _dragging: false
    property real _dragOffset: 0

    readonly property var _switchPalette: ThemeMan.palette.control.ctrlSwitch
    readonly property var _trackGradient: {
        switch (_state) {
        case CSwitch_3State.ON:
            return ThemeMan.palette.category.electric.gradient
        case CSwitch_3State.OFF:
            return _switchPalette.bkgNormal.gradient
        default:
            return ThemeMan.palette.category.irrigation.gradient
        }
    }

    function _normalised(value) {
        var state = Number(value)
        if (state === CSwitch_3State.ON || state === CSwitch_3State.OFF)
            return state
        // 1 and every unknown value show AUTO.
        return CSwitch_3State.AUTO
    }

    function _labelOf(state) {
        switch (state) {
        case CSwitch_3State.ON:
            return labelOn
        case CSwitch_3State.OFF:
            return labelOff
        default:
            return labelAuto
        }
    }

    // Read from the items, not from the bound positions: this runs inside
    // their own change handlers.
    function _positionOf(state) {
        var travel = track.width - cursor.width
        switch (state) {
        case CSwitch_3State.ON:
            return travel
        case CSwitch_3State.OFF:
            return 0
        default:
            return travel / 2
        }
    }

    function getStateByPosition(position) {
        if (position < track.width / 3)
            return CSwitch_3State.OFF
        if (position > track.width - track.width / 3)
            return CSwitch_3State.ON
        return CSwitch_3State.AUTO
    }

    // The element store comes with the element pages; until it exists the
    // labels a page gives stay.
    function _fetchLabels() {
        var store = (typeof dbman !== "undefined" && dbman) ? dbman.element_store : null
        if (!store)
            return
        labelOn = store.getLocalizedOnOffAutoStatus(CSwitch_3State.ON)
        labelOff = store.getLocalizedOnOffAutoStatus(CSwitch_3State.OFF)
        labelAuto = store.getLocalizedOnOffAutoStatus(CSwitch_3State.AUTO)
    }

    function _placeCursor() {
        if (_dragging || userAnimation.running || statusAnimation.running)
            return
        cursor.x = _positionOf(_state)
    }

    function _canAnimate() {
        return control.visible && cursor.visible
    }

    function setStatus(value) {
        userAnimation.stop()
        statusAnimation.stop()
        _state = _normalised(value)
        cursor.x = _positionOf(_state)
    }

    function setStatusAnimated(value) {
        var state = _normalised(value)
        if (state === _state)
            return
        rollbackValue = _state
        _state = state
        userAnimation.stop()
        statusAnimation.stop()
        if (_canAnimate()) {
            statusAnimation.to = _positionOf(state)
            statusAnimation.start()
        } else {
            cursor.x = _positionOf(state)
        }
    }

    function _moveTo(state) {
        userActionRunning = true
        _target = state
        statusAnimation.stop()
        userAnimation.stop()
        if (_canAnimate()) {
            userAnimation.to = _positionOf(state)
            userAnimation.start()
        } else {
            cursor.x = _positionOf(state)
            _arrive()
        }
    }

    function _arrive() {
        userActionRunning = false
        if (_state !== _target) {
            rollbackValue = _state
            _state = _target
            valueAction(_state)
        }
    }

    function _endPress(x) {
        _dragging = false
        interactionRunning(false)
        _moveTo(getStateByPosition(x))
    }

    on_StateChanged: _fetchLabels()
    onVisibleChanged: {
        if (!visible)
            return
        _fetchLabels()
        _placeCursor()
    }
    Component.onCompleted: {
        _fetchLabels()
        cursor.x = _positionOf(_state)
    }

    Connections {
        target: typeof appcore !== "undefined" ? appcore : null
        ignoreUnknownSignals: true
        function onLanguageChanged() {
            control._fetchLabels()
        }
    }

    Rectangle {
        id: track
        objectName: "track"
        anchors.fill: parent
        radius: height / 2
        border.width: 1
        border.color: ThemeMan.colorControlSwitchBtnBorder
        gradient: Gradient {
            GradientStop { position: 0; color: control._trackGradient.bottom }
            GradientStop { position: 1; color: control._trackGradient.top }
        }
        onWidthChanged: control._placeCursor()
        onXChanged: control._placeCursor()
    }

    Repeater {
        model: [CSwitch_3State.OFF, CSwitch_3State.AUTO, CSwitch_3State.ON]

        CText {
            required property int modelData

            objectName: "bkgLabel" + modelData
            x: control._positionOf(modelData)
            width: cursor.width
            height: track.height
            visible: !control.statusOnly
            padding: control._btnMargin
            leftPadding: modelData === CSwitch_3State.OFF ? control._btnMargin : control._besideDisc
            rightPadding: modelData === CSwitch_3State.ON ? control._btnMargin : control._besideDisc
            text: control._labelOf(modelData).toLowerCase()
            color: control._switchPalette.text.color
            font.family: control._switchPalette.text.font.family
            font.bold: control._switchPalette.text.font.bold
            font.pixelSize: control._fontSize
            // A word longer than the box is made smaller rather than cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 2
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    CText {
        id: statusLabel
        objectName: "statusLabel"
        anchors.fill: track
        visible: control.statusOnly
        text: control._labelOf(control._state).toLowerCase()
        color: control._switchPalette.text.color
        font.family: control._switchPalette.text.font.family
        font.bold: control._switchPalette.text.font.bold
        font.pixelSize: track.height / 2
        fontSizeMode: Text.Fit
        minimumPixelSize: 2
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    Item {
        id: cursor
        objectName: "cursor"
        width: track.height
        height: track.height
        visible: !control.statusOnly
        onWidthChanged: control._placeCursor()

        Rectangle {
            anchors.fill: parent
            anchors.margins: control._btnMargin
            radius: width / 2
            color: ThemeMan.colorControlSwitchBtnBkg
            border.width: 1
            border.color: ThemeMan.colorControlSwitchBtnBorder

            CText {
                objectName: "cursorLabel"
                anchors.fill: parent
                anchors.margins: control._btnMargin
                text: control._labelOf(control._state).toLowerCase()
                color: control._switchPalette.text.color
                font.family: control._switchPalette.text.font.family
                font.bold: control._switchPalette.text.font.bold
                font.pixelSize: control._fontSize
                fontSizeMode: Text.Fit
                minimumPixelSize: 2
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    NumberAnimation {
        id: userAnimation
        target: cursor
        property: "x"
        duration: 150
        onFinished: control._arrive()
        onStopped: control.userActionRunning = false
    }

    NumberAnimation {
        id: statusAnimation
        target: cursor
        property: "x"
        duration: 150
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        visible: !control.statusOnly
        preventStealing: true

        onPressed: {
            control._pressIgnored = userAnimation.running || statusAnimation.running
            if (control._pressIgnored)
                return
            control.interactionRunning(true)
            control._dragging = mouse.x >= cursor.x && mouse.x <= cursor.x + cursor.width
            control._dragOffset = mouse.x - cursor.x
        }
        onPositionChanged: {
            if (control._pressIgnored || !control._dragging)
                return
            cursor.x = Math.max(0, Math.min(track.width - cursor.width, mouse.x - control._dragOffset))
        }
        onReleased: {
            if (control._pressIgnored) {
                control._pressIgnored = false
                return
            }
            control._endPress(mouse.x)
        }
        onCanceled: {
            if (control._pressIgnored) {
                control._pressIgnored = false
                return
            }
            control._endPress(cursor.x + cursor.width / 2)
        }
    }
}

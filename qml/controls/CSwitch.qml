import QtQuick 2.12
import Core.Theme 1.0
import Core.Elements 1.0

// Two-state slide switch of the on/off, dimmer, RGB and tunable-white
// elements. The page shows reported states with setStatus/setStatusAnimated
// and sends valueAction, with rollbackValue as the state to return to.
Item {
    id: control

    // The on/off element type, 1 on dimmer, RGB and tunable-white pages, or
    // 200 for the text-mode look.
    property int switchType: -1
    property string labelOn: ""
    property string labelOff: ""
    property bool rollbackValue: false
    property bool statusOnly: false
    property bool hideButtonText: false
    property bool buttonTextInBackground: false
    property bool invert_colorization: false
    property bool userActionRunning: false

    signal interactionRunning(bool running)
    signal valueAction(real value)

    readonly property int _typeTextMode: 200
    property bool _state: false
    property bool _target: false
    readonly property real _btnMargin: track.height / 10
    readonly property real _switchThreshold: track.width / 6
    readonly property real _fontSize: Math.max(2, (knob.height - 2 * _btnMargin) * 0.35)
    property bool _typeChanged: false
    property bool _pressIgnored: false
    property bool _dragging: false
    property bool _realDrag: false
    property real _dragStartX: 0
    property real _dragOffset: 0

    readonly property var _switchPalette: ThemeMan.palette.control.ctrlSwitch
    readonly property bool _coloured: invert_colorization ? !_state : _state
    readonly property var _trackGradient: {
        if (switchType === _typeTextMode)
            return _switchPalette.bkgTextMode.gradient
        return _coloured ? _categoryOf(switchType).gradient : _switchPalette.bkgNormal.gradient
    }
    readonly property string _stateLabel: (_state ? labelOn : labelOff).toLowerCase()

    function _categoryOf(type) {
        var category = ThemeMan.palette.category
        switch (type) {
        case PSOE_onoff.ELEMENT_ONOFF_TYPE_LIGHT:
        case PSOE_onoff.ELEMENT_ONOFF_TYPE_LOAD:
        case PSOE_onoff.ELEMENT_ONOFF_TYPE_SOCKET:
        case PSOE_onoff.ELEMENT_ONOFF_TYPE_DAY_NIGHT:
            return category.electric
        case PSOE_onoff.ELEMENT_ONOFF_TYPE_DOOR:
        case PSOE_onoff.ELEMENT_ONOFF_TYPE_LOCK:
        case PSOE_onoff.ELEMENT_ONOFF_TYPE_WINDOW:
        case PSOE_onoff.ELEMENT_ONOFF_TYPE_DOORLOCK:
        case PSOE_onoff.ELEMENT_ONOFF_TYPE_GARAGE:
        case PSOE_onoff.ELEMENT_ONOFF_TYPE_WINDOW_ROOF:
            return category.access
        case PSOE_onoff.ELEMENT_ONOFF_TYPE_ALARM:
            return category.alarm
        case PSOE_onoff.ELEMENT_ONOFF_TYPE_HEATING:
            return category.heating
        case PSOE_onoff.ELEMENT_ONOFF_TYPE_COOLING:
            return category.cooling
        case PSOE_onoff.ELEMENT_ONOFF_TYPE_SPRINKLER:
            return category.irrigation
        case PSOE_onoff.ELEMENT_ONOFF_TYPE_SHUTTER_UP_DOWN:
            return category.shading
        default:
            return category.generic
        }
    }

    function _toBool(value) {
        if (typeof value === "string") {
            var number = Number(value)
            return isNaN(number) ? value.toLowerCase() === "true" : number !== 0
        }
        return !!value
    }

    // The element store comes with the element pages; until it exists the
    // labels a page gives stay.
    function _fetchLabels() {
        var store = (typeof dbman !== "undefined" && dbman) ? dbman.element_store : null
        if (!store)
            return
        labelOn = store.getLocalizedOnOffStatus(true, switchType)
        labelOff = store.getLocalizedOnOffStatus(false, switchType)
    }

    // Read from the items, not from a bound copy: this runs inside their
    // own change handlers.
    function _maxX() {
        return Math.max(0, track.width - knob.width)
    }

    function _knobX(state) {
        return state ? _maxX() : 0
    }

    function _placeKnob() {
        if (_dragging || userAnimation.running || statusAnimation.running)
            return
        knob.x = _knobX(_state)
    }

    function _canAnimate() {
        return control.visible && knob.visible
    }

    function setStatus(value) {
        userAnimation.stop()
        statusAnimation.stop()
        _state = _toBool(value)
        knob.x = _knobX(_state)
    }

    function setStatusAnimated(value) {
        var state = _toBool(value)
        if (state === _state)
            return
        rollbackValue = _state
        _state = state
        userAnimation.stop()
        statusAnimation.stop()
        if (_canAnimate()) {
            statusAnimation.to = _knobX(state)
            statusAnimation.start()
        } else {
            knob.x = _knobX(state)
        }
    }

    // A user-started move to `state`; the state changes when the knob arrives.
    function _moveTo(state) {
        userActionRunning = true
        _target = state
        statusAnimation.stop()
        userAnimation.stop()
        if (_canAnimate()) {
            userAnimation.to = _knobX(state)
            userAnimation.start()
        } else {
            knob.x = _knobX(state)
            _arrive()
        }
    }

    function _arrive() {
        if (_state !== _target) {
            rollbackValue = _state
            _state = _target
            userActionRunning = false
            valueAction(_state)
        }
        userActionRunning = false
    }

    // Where a press ends: a tap toggles; a real drag goes on when moved right
    // by more than the threshold, off when moved left by at least it, and
    // otherwise back where it started.
    function _endPress(endX) {
        var state = !_state
        if (_dragging && _realDrag) {
            var d = _dragStartX - endX
            if (d < 0)
                state = -d > _switchThreshold
            else if (d > 0)
                state = d < _switchThreshold
            else
                state = _state
        }
        _dragging = false
        _realDrag = false
        _moveTo(state)
    }

    onSwitchTypeChanged: {
        _typeChanged = true
        _fetchLabels()
    }
    on_StateChanged: _fetchLabels()
    onVisibleChanged: {
        if (!visible)
            return
        _fetchLabels()
        _placeKnob()
    }
    Component.onCompleted: {
        _fetchLabels()
        knob.x = _knobX(_state)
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
        gradient: Gradient {
            GradientStop { position: 0; color: control._trackGradient.bottom }
            GradientStop { position: 1; color: control._trackGradient.top }
        }
        onWidthChanged: control._placeKnob()
        onXChanged: control._placeKnob()
    }

    Rectangle {
        id: outline
        anchors.fill: track
        radius: track.radius
        color: "transparent"
        border.width: 1
        border.color: ThemeMan.colorControlSwitchBtnBorder
        visible: !control.statusOnly || control.switchType === control._typeTextMode

        Item {
            anchors.fill: parent
            visible: control._typeChanged ? control.switchType === control._typeTextMode
                                          : !control.statusOnly && !control.buttonTextInBackground

            CText {
                objectName: "bkgLabelOff"
                x: control._btnMargin
                width: knob.width - 2 * control._btnMargin
                height: parent.height - 2 * control._btnMargin
                anchors.verticalCenter: parent.verticalCenter
                text: control.labelOff.toLowerCase()
                color: control._switchPalette.text.color
                font.family: control._switchPalette.text.font.family
                font.bold: control._switchPalette.text.font.bold
                font.pixelSize: control._fontSize
                fontSizeMode: Text.Fit
                minimumPixelSize: 2
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            CText {
                objectName: "bkgLabelOn"
                x: parent.width - knob.width + control._btnMargin
                width: knob.width - 2 * control._btnMargin
                height: parent.height - 2 * control._btnMargin
                anchors.verticalCenter: parent.verticalCenter
                text: control.labelOn.toLowerCase()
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

    CText {
        id: statusLabel
        objectName: "statusLabel"
        anchors.fill: track
        anchors.leftMargin: control.buttonTextInBackground ? knob.width + 2 * control._btnMargin : 0
        anchors.rightMargin: anchors.leftMargin
        visible: control.statusOnly || control.buttonTextInBackground
        text: control._stateLabel
        color: control._switchPalette.text.color
        font.family: control._switchPalette.text.font.family
        font.bold: control._switchPalette.text.font.bold
        font.pixelSize: control.statusOnly ? track.height / 2 : control._fontSize
        fontSizeMode: Text.Fit
        minimumPixelSize: 2
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    Item {
        id: knob
        objectName: "knob"
        width: track.height
        height: track.height
        visible: !control.statusOnly
        onWidthChanged: control._placeKnob()

        Rectangle {
            anchors.fill: parent
            anchors.margins: control._btnMargin
            radius: width / 2
            color: ThemeMan.colorControlSwitchBtnBkg
            border.width: 1
            border.color: ThemeMan.colorControlSwitchBtnBorder

            CText {
                objectName: "knobLabel"
                anchors.fill: parent
                anchors.margins: control._btnMargin
                visible: !control.hideButtonText && !control.buttonTextInBackground
                text: control._stateLabel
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
        target: knob
        property: "x"
        duration: 150
        onFinished: control._arrive()
        onStopped: control.userActionRunning = false
    }

    NumberAnimation {
        id: statusAnimation
        target: knob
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
            control._realDrag = false
            if (mouse.x >= knob.x && mouse.x <= knob.x + knob.width) {
                control._dragging = true
                control._dragStartX = knob.x
                control._dragOffset = mouse.x - knob.x
            } else {
                control._dragging = false
            }
        }
        onPositionChanged: {
            if (control._pressIgnored || !control._dragging)
                return
            knob.x = Math.max(0, Math.min(control._maxX(), mouse.x - control._dragOffset))
            if (knob.x > 1 && knob.x < control._maxX() - 1)
                control._realDrag = true
        }
        onReleased: {
            if (control._pressIgnored) {
                control._pressIgnored = false
                return
            }
            control.interactionRunning(false)
            control._endPress(knob.x)
        }
        onCanceled: {
            if (control._pressIgnored) {
                control._pressIgnored = false
                return
            }
            control.interactionRunning(false)
            if (control._dragging && control._realDrag) {
                control._endPress(knob.x)
                return
            }
            control._dragging = false
            control._realDrag = false
            control._placeKnob()
        }
    }
}

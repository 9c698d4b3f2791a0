import QtQuick 2.15

// Vertical gradient slider of the colour wheel: value 100 at the top of the
// track, 0 at its bottom.
Item {
    id: control

    property color gradientTop: "#000000"
    property color gradientBottom: "#ffffff"
    property var border: ({ color: "darkgray", width: 2 })
    property var borderHandle: ({ color: "darkgray", width: 2 })
    property bool statusOnly: false
    property real rollbackValue: 100
    readonly property int max: 100
    readonly property int min: 1

    signal interactionRunning(bool running)
    signal valueAction(real value)
    signal valueSliding(real value)
    signal valueStatus(real value)

    // The value last made current; the handle shows it unless dragged.
    property real _value: 100
    // Centre of the handle, in the slider's coordinates; placed by script.
    property real _handleCentre: 0

    on_ValueChanged: valueStatus(_value)
    onHeightChanged: _placeHandle()
    onWidthChanged: _placeHandle()
    onGradientTopChanged: updateHandleColor(posToValue(_handleCentre))
    onGradientBottomChanged: updateHandleColor(posToValue(_handleCentre))
    on_HandleCentreChanged: updateHandleColor(posToValue(_handleCentre))

    // The track runs from one slider width below the top to one above the bottom.
    function _trackTop() {
        return width
    }

    function _trackHeight() {
        return Math.max(0, height - 2 * width)
    }

    function _clamp(value) {
        return Math.max(0, Math.min(100, value))
    }

    function _placeHandle() {
        if (!moveAnimation.running)
            _handleCentre = valueToPos(_value)
    }

    function valueToPos(value) {
        return _trackTop() + (1 - _clamp(value) / 100) * _trackHeight()
    }

    function posToValue(pos) {
        if (_trackHeight() <= 0)
            return _value
        return _clamp(100 - Math.round((pos - _trackTop()) / _trackHeight() * 100))
    }

    // Colour between the gradient ends at `value`: the top's hue, saturation
    // and value interpolated.
    function updateHandleColor(value) {
        var f = _clamp(value) / 100
        var top = gradientTop
        var bottom = gradientBottom
        var hue = top.hsvHue >= 0 ? top.hsvHue : Math.max(0, bottom.hsvHue)
        handle.color = Qt.hsva(hue,
                               bottom.hsvSaturation + (top.hsvSaturation - bottom.hsvSaturation) * f,
                               bottom.hsvValue + (top.hsvValue - bottom.hsvValue) * f, 1)
    }

    function setStatusValue(value) {
        moveAnimation.stop()
        rollbackValue = _value
        _value = _clamp(value)
        _handleCentre = valueToPos(_value)
    }

    function setStatusValueAnimated(value) {
        if (moveAnimation.running)
            moveAnimation.complete()
        rollbackValue = _value
        _value = _clamp(value)
        moveAnimation.to = valueToPos(_value)
        moveAnimation.start()
    }

    NumberAnimation {
        id: moveAnimation
        target: control
        property: "_handleCentre"
        duration: 150
    }

    Rectangle {
        id: track
        x: control.width / 4
        y: control.width
        width: control.width / 2
        height: Math.max(0, control.height - 2 * control.width)
        radius: width / 2
        border.color: control.border.color
        border.width: control.border.width
        gradient: Gradient {
            GradientStop { position: 0; color: control.gradientTop }
            GradientStop { position: 1; color: control.gradientBottom }
        }
    }

    Rectangle {
        id: handle
        objectName: "sliderHandle"
        width: control.width
        height: control.width
        radius: width / 2
        x: 0
        y: control._handleCentre - height / 2
        border.color: control.borderHandle.color
        border.width: control.borderHandle.width
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        visible: !control.statusOnly
        preventStealing: true

        function follow(mouseY) {
            moveAnimation.stop()
            control._handleCentre = Math.max(control._trackTop(),
                                             Math.min(control._trackTop() + control._trackHeight(), mouseY))
        }

        onPressed: {
            control.interactionRunning(true)
            follow(mouse.y)
        }
        onPositionChanged: {
            follow(mouse.y)
            control.valueSliding(control.posToValue(control._handleCentre))
        }
        onReleased: {
            control.interactionRunning(false)
            control.rollbackValue = control._value
            control._value = control.posToValue(control._handleCentre)
            control.valueAction(control._value)
        }
        onCanceled: {
            control.interactionRunning(false)
            control._handleCentre = control.valueToPos(control._value)
        }
    }

    Component.onCompleted: {
        _placeHandle()
        updateHandleColor(_value)
    }
}

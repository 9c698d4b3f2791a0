import QtQuick 2.15
import Core.Theme 1.0

// Colour wheel: the ring chooses the hue, the left slider the saturation and
// the right slider the value.
Item {
    id: control

    readonly property color currentColor: Qt.hsva(_angle / 360, _saturation / 100, _value / 100, 1)
    property color initialColor: "#00ff00"
    property color rollbackValue: initialColor
    property color borderColor: ThemeMan.palette.control.ctrlRgb.slider.bkgNormal.border.color
    readonly property int borderWidth: ThemeMan.palette.control.ctrlRgb.slider.bkgNormal.border.width
    property color borderColorHandle: ThemeMan.palette.control.ctrlRgb.slider.handleNormal.border.color
    readonly property int borderWidthHandle: ThemeMan.palette.control.ctrlRgb.slider.handleNormal.border.width
    property real sliderWidthFactor: ThemeMan.palette.control.ctrlRgb.sliderWidthFactor
    property bool statusOnly: false

    signal interactionRunning(bool running)
    signal actionValue(color value)

    // Hue angle in whole degrees, counter-clockwise from the right, 0 to 359.
    property int _angle: 0
    property real _saturation: 100
    property real _value: 100
    // The angle the handle is drawn at; runs ahead of _angle while animating.
    property real _shownAngle: _angle
    property bool _dragging: false

    readonly property real _side: Math.max(140, height)
    readonly property real _ringWidth: Math.max(_side / 36 * sliderWidthFactor, 12)
    readonly property real _radius: _side / 2
    readonly property real _ringRadius: _radius - (1.5 * _ringWidth + 1)

    clip: true
    implicitWidth: _side + 4 * _ringWidth
    implicitHeight: 140

    onInteractionRunning: {
        if (running)
            rollbackValue = currentColor
    }

    function _normalAngle(degrees) {
        var a = Math.round(degrees) % 360
        return a < 0 ? a + 360 : a
    }

    function _pointerAngle(x, y) {
        return _normalAngle(Math.atan2(_radius - y, x - _radius) * 180 / Math.PI)
    }

    // A colour value of any form (text or colour) as a colour.
    property color _scratch
    function _toColor(value) {
        _scratch = value
        return _scratch
    }

    function _apply(value) {
        var c = _toColor(value)
        angleAnimation.stop()
        if (c.hsvHue >= 0)
            _angle = _normalAngle(c.hsvHue * 360)
        _shownAngle = Qt.binding(function() { return control._angle })
        saturationSlider.setStatusValue(c.hsvSaturation * 100)
        valueSlider.setStatusValue(c.hsvValue * 100)
    }

    function setColor(value) {
        rollbackValue = currentColor
        _apply(value)
    }

    function setColorAnimated(value) {
        var c = _toColor(value)
        rollbackValue = currentColor
        saturationSlider.setStatusValueAnimated(c.hsvSaturation * 100)
        valueSlider.setStatusValueAnimated(c.hsvValue * 100)
        if (c.hsvHue < 0) {
            console.warn("Negative hue values are not supported (\"" + value + "\"), ignoring")
            return
        }
        var target = _normalAngle(c.hsvHue * 360)
        if (angleAnimation.running)
            angleAnimation.complete()
        if (target === _angle)
            return
        // Counter-clockwise when the target lies up to 180 degrees ahead.
        var ahead = (target - _angle + 360) % 360
        angleAnimation.from = _angle
        angleAnimation.to = ahead <= 180 ? _angle + ahead : _angle - (360 - ahead)
        angleAnimation.target = target
        angleAnimation.start()
    }

    SequentialAnimation {
        id: angleAnimation
        property real from: 0
        property real to: 0
        property int target: 0
        NumberAnimation {
            target: control
            property: "_shownAngle"
            from: angleAnimation.from
            to: angleAnimation.to
            duration: 150
        }
        ScriptAction {
            script: {
                control._angle = angleAnimation.target
                control._shownAngle = Qt.binding(function() { return control._angle })
            }
        }
    }

    Row {
        anchors.centerIn: parent
        height: control._side

        COLRgbSlider {
            id: saturationSlider
            objectName: "saturationSlider"
            width: 2 * control._ringWidth
            height: control._side
            statusOnly: control.statusOnly
            gradientTop: Qt.hsva(control._angle / 360, 1, 1, 1)
            gradientBottom: Qt.hsva(control._angle / 360, 0, 1, 1)
            border: ({ color: control.borderColor, width: control.borderWidth })
            borderHandle: ({ color: control.borderColorHandle, width: control.borderWidthHandle })
            onValueSliding: control._saturation = value
            onValueStatus: control._saturation = value
            onValueAction: {
                control._saturation = value
                control.actionValue(control.currentColor)
            }
            onInteractionRunning: control.interactionRunning(running)
        }

        Item {
            id: wheel
            objectName: "hueWheel"
            width: control._side
            height: control._side

            Canvas {
                id: ring
                anchors.fill: parent
                onWidthChanged: requestPaint()
                onHeightChanged: requestPaint()
                onPaint: {
                    var ctx = getContext("2d")
                    ctx.reset()
                    var cx = width / 2
                    var cy = height / 2
                    var gradient = ctx.createConicalGradient(cx, cy, 0)
                    for (var i = 0; i <= 12; ++i)
                        gradient.addColorStop(i / 12, Qt.hsva((i % 12) / 12, 1, 1, 1))
                    ctx.lineWidth = control._ringWidth
                    ctx.strokeStyle = gradient
                    ctx.beginPath()
                    ctx.arc(cx, cy, control._ringRadius, 0, 2 * Math.PI)
                    ctx.stroke()
                }
            }

            Rectangle {
                id: centreDisc
                anchors.centerIn: parent
                width: parent.width / 2
                height: width
                radius: width / 2
                color: control.currentColor
                border.color: control.borderColor
                border.width: control.borderWidth
            }

            Rectangle {
                id: hueHandle
                objectName: "hueHandle"
                readonly property real angleRad: control._shownAngle * Math.PI / 180
                width: 3 * control._ringWidth
                height: width
                radius: width / 2
                x: control._radius + control._ringRadius * Math.cos(angleRad) - width / 2
                y: control._radius - control._ringRadius * Math.sin(angleRad) - height / 2
                color: Qt.hsva(control._normalAngle(control._shownAngle) / 360, 1, 1, 1)
                border.color: control.borderColorHandle
                border.width: control.borderWidthHandle
            }

            MouseArea {
                anchors.fill: parent
                visible: !control.statusOnly
                preventStealing: control._dragging

                onPressed: {
                    control.interactionRunning(true)
                    var dx = mouse.x - control._radius
                    var dy = mouse.y - control._radius
                    var distance = Math.sqrt(dx * dx + dy * dy)
                    // Only a press on the ring drags the hue.
                    control._dragging = distance >= control._radius - hueHandle.width && distance <= control._radius
                    if (control._dragging) {
                        angleAnimation.stop()
                        control._shownAngle = Qt.binding(function() { return control._angle })
                        control._angle = control._pointerAngle(mouse.x, mouse.y)
                    }
                }
                onPositionChanged: {
                    if (control._dragging)
                        control._angle = control._pointerAngle(mouse.x, mouse.y)
                }
                onReleased: {
                    control.interactionRunning(false)
                    if (control._dragging) {
                        control._dragging = false
                        control.actionValue(control.currentColor)
                    }
                }
                onCanceled: {
                    control._dragging = false
                    control.interactionRunning(false)
                }
            }
        }

        COLRgbSlider {
            id: valueSlider
            objectName: "valueSlider"
            width: 2 * control._ringWidth
            height: control._side
            statusOnly: control.statusOnly
            gradientTop: Qt.hsva(control._angle / 360, control._saturation / 100, 1, 1)
            gradientBottom: "#000000"
            border: ({ color: control.borderColor, width: control.borderWidth })
            borderHandle: ({ color: control.borderColorHandle, width: control.borderWidthHandle })
            onValueSliding: control._value = value
            onValueStatus: control._value = value
            onValueAction: {
                control._value = value
                control.actionValue(control.currentColor)
            }
            onInteractionRunning: control.interactionRunning(running)
        }
    }

    Component.onCompleted: _apply(initialColor)
}

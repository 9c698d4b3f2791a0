import QtQuick 2.12
import QtQuick.Layouts 1.12
import Core.Theme 1.0

// Value slider of the element pages: a colour bar filled up to a thin handle,
// optional ticks, a value label riding on the handle, limit labels beneath,
// step snapping and a short settle animation.
Item {
    id: control

    // 0 thermostat, 1 dimmer, 2 shutter, 3 custom value, 4 custom colours,
    // 5 music, 6 custom gradient
    property int sliderType: 0
    property real sliderMinValue: 0
    property real sliderMaxValue: 100
    property real sliderTickStep: 0
    property real sliderValueStep: 0
    property int decimals: 0
    property int valueSliderAccuracy: _decimalsOf(sliderValueStep)
    property bool sliderShowBtnValue: false
    property string sliderBtnValueUnit: ""
    property bool sliderShowLimitLabels: false
    property string sliderMinValuelabel: ""
    property string sliderMaxValuelabel: ""
    property color sliderCustomColor0: "white"
    property color sliderCustomColor1: "white"
    property Gradient sliderCustomGradient: null
    property bool sliderDynamicFillColor: true
    property color sliderMinValueLabelColor: ThemeMan.colorSliderGenericLabel
    property color sliderMaxValueLabelColor: ThemeMan.colorSliderGenericLabel
    property color sliderBtnValueLabelColor: ThemeMan.colorSliderGenericLabel
    property color sliderBkgColor: ThemeMan.colorSliderBkg
    property color sliderBtnColor: ThemeMan.colorSliderBtn
    property color sliderTickColor: ThemeMan.colorSliderTick
    property bool sliderInteractionRunning: false
    property real rollbackValue: 0
    property bool statusOnly: false

    signal interactionRunning(bool running)
    signal valueAction(real value)
    signal valueSliding(real value)
    signal valueStatus(real value)

    property real _statusValue: sliderMinValue
    property real _labelValue: sliderMinValue
    property bool _dragActive: false
    property real _dragOffset: 0
    property var _lastSliding: undefined
    property bool _handleShown: false
    property bool _labelShown: false
    readonly property real _range: sliderMaxValue - sliderMinValue
    // The touch point lies this far right of where the finger aims.
    readonly property real _pointerShift: 2
    readonly property real _grabDistance: 6

    implicitWidth: 200
    implicitHeight: 50
    Layout.minimumHeight: 40
    Layout.maximumHeight: 60

    function _decimalsOf(number) {
        var text = String(number)
        var exponent = text.indexOf("e-")
        var extra = 0
        if (exponent >= 0) {
            extra = parseInt(text.substring(exponent + 2))
            text = text.substring(0, exponent)
        }
        var dot = text.indexOf(".")
        return (dot < 0 ? 0 : text.length - dot - 1) + extra
    }

    function _clampValue(value) {
        return Math.max(sliderMinValue, Math.min(sliderMaxValue, value))
    }

    // The handle's travel, read afresh: the change handlers that place the
    // handle may run before bindings on the new width or range.
    function _span() {
        return Math.max(0, bar.width - handle.width)
    }

    function _xForValue(value) {
        var range = sliderMaxValue - sliderMinValue
        if (range <= 0)
            return 0
        return ((value - sliderMinValue) / range) * _span()
    }

    function _clampX(x) {
        return Math.max(0, Math.min(_span(), x))
    }

    // The value at a handle position: rounded, snapped to the step (the upper
    // half of a shorter last step goes to the maximum) and clamped.
    function _valueAt(x) {
        var factor = valueSliderAccuracy > 1 ? Math.pow(10, valueSliderAccuracy) : 10
        var span = _span()
        var value = span > 0 ? sliderMinValue + _range * x / span : sliderMinValue
        value = Math.round(value * factor) / factor
        var step = sliderValueStep
        if (step > 0) {
            var last = sliderMinValue + Math.floor(_range / step) * step
            if (value > sliderMaxValue - (sliderMaxValue - last) / 2)
                value = sliderMaxValue
            else
                value = sliderMinValue + Math.round((value - sliderMinValue) / step) * step
            // Steps like 0.1 leave binary noise behind.
            value = Math.round(value * factor) / factor
        }
        return _clampValue(value)
    }

    function _setInteraction(running) {
        sliderInteractionRunning = running
        interactionRunning(running)
    }

    function updateStatusValue(value) {
        _statusValue = value
        _labelValue = value
        valueStatus(value)
    }

    function setStatusValue(value) {
        rollbackValue = _statusValue
        updateStatusValue(value)
        if (_dragActive)
            return
        if (value >= sliderMinValue && value <= sliderMaxValue) {
            settleAnimation.stop()
            handle.x = _xForValue(value)
        }
        isValueInnerLimits()
    }

    function setStatusValueAnimated(value) {
        rollbackValue = _statusValue
        updateStatusValue(value)
        settleAnimation.stop()
        if (_dragActive)
            return
        settleAnimation.to = _xForValue(_clampValue(value))
        settleAnimation.start()
    }

    function isValueInnerLimits() {
        if (_statusValue < sliderMinValue) {
            handle.x = 0
            _handleShown = false
            _labelShown = false
            return false
        }
        if (_statusValue > sliderMaxValue) {
            handle.x = _span()
            _handleShown = false
            _labelShown = false
            return false
        }
        _handleShown = !statusOnly
        _labelShown = sliderShowBtnValue && !statusOnly
        return true
    }

    // A move under way aims at where the old size put the value: it ends
    // at once where the new size puts it.
    function resize() {
        if (_dragActive)
            return
        if (settleAnimation.running) {
            settleAnimation.stop()
            handle.x = _xForValue(_clampValue(_statusValue))
            isValueInnerLimits()
            return
        }
        if (_statusValue >= sliderMinValue && _statusValue <= sliderMaxValue)
            handle.x = _xForValue(_statusValue)
    }

    function reset() {
        _statusValue = Qt.binding(function() { return control.sliderMinValue })
    }

    onStatusOnlyChanged: isValueInnerLimits()
    onVisibleChanged: if (visible) resize()
    onSliderMinValueChanged: resize()
    onSliderMaxValueChanged: resize()

    function _hotCold(index) {
        var colours = ThemeMan.gradientThermostatHotCold
        return colours && colours.length > index ? colours[index] : "transparent"
    }

    readonly property var _barGradient: {
        switch (sliderType) {
        case 0: return gradientThermostat
        case 1: return gradientElectric
        case 2: return gradientShading
        case 3: return gradientGeneric
        case 4: return gradientCustom
        case 5: return gradientMultimedia
        case 6: return sliderCustomGradient
        default: return null
        }
    }

    Gradient {
        id: gradientThermostat
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: control._hotCold(0) }
        GradientStop { position: 0.5; color: control._hotCold(1) }
        GradientStop { position: 1; color: control._hotCold(2) }
    }
    Gradient {
        id: gradientElectric
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: ThemeMan.palette.category.electric.gradient.bottom }
        GradientStop { position: 1; color: ThemeMan.palette.category.electric.gradient.top }
    }
    Gradient {
        id: gradientShading
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: ThemeMan.palette.category.shading.gradient.bottom }
        GradientStop { position: 1; color: ThemeMan.palette.category.shading.gradient.top }
    }
    Gradient {
        id: gradientGeneric
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: ThemeMan.palette.category.generic.gradient.bottom }
        GradientStop { position: 1; color: ThemeMan.palette.category.generic.gradient.top }
    }
    Gradient {
        id: gradientCustom
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: control.sliderCustomColor0 }
        GradientStop { position: 1; color: control.sliderCustomColor1 }
    }
    Gradient {
        id: gradientMultimedia
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: ThemeMan.palette.category.multimedia.gradient.bottom }
        GradientStop { position: 1; color: ThemeMan.palette.category.multimedia.gradient.top }
    }

    Item {
        id: sliderArea
        objectName: "sliderArea"
        width: control.width
        height: control.height * (control.sliderShowLimitLabels ? 0.8 : 1)

        Rectangle {
            id: bar
            objectName: "bar"
            width: parent.width
            y: parent.height * 0.2
            height: parent.height * 0.6
            // A transparent colour would hide the gradient as well.
            color: control._barGradient ? "white" : "transparent"
            gradient: control._barGradient
            onWidthChanged: control.resize()
        }

        Rectangle {
            id: cover
            objectName: "cover"
            visible: control.sliderDynamicFillColor
            x: handle.x + handle.width
            y: bar.y
            width: Math.max(0, bar.width - x)
            height: bar.height
            color: control.sliderBkgColor
        }

        Row {
            id: ticks
            objectName: "ticks"
            y: bar.y
            height: bar.height
            spacing: control._range > 0 ? ((bar.width - 1) / control._range) * control.sliderTickStep - 1 : 0

            Repeater {
                objectName: "tickRepeater"
                model: {
                    if (!control.visible || control.sliderTickStep <= 0 || control._range <= 0)
                        return 0
                    var count = Math.max(0, Math.floor(control._range / control.sliderTickStep))
                    return count > 100 ? 0 : count
                }

                Rectangle {
                    width: 1
                    height: ticks.height
                    color: control.sliderTickColor
                }
            }
        }

        Rectangle {
            id: handle
            objectName: "handle"
            width: 2
            height: parent.height
            color: control.sliderBtnColor
            visible: control._handleShown && !control.statusOnly
            onXChanged: {
                if (x > control._span())
                    control.resize()
            }
        }

        CText {
            id: valueLabel
            objectName: "valueLabel"
            readonly property real _fraction: control._range > 0
                                              ? Math.max(0, Math.min(1, (control._labelValue - control.sliderMinValue) / control._range))
                                              : 0
            x: handle.x - _fraction * width
            anchors.verticalCenter: bar.verticalCenter
            visible: control._labelShown && control.sliderShowBtnValue && !control.statusOnly
            text: Number(control._labelValue).toFixed(Math.max(0, control.decimals)) + control.sliderBtnValueUnit
            color: control.sliderBtnValueLabelColor
            font.family: ThemeMan.fontRegular.family
            font.pixelSize: Math.max(1, bar.height * 0.6)
            leftPadding: 4
            rightPadding: 4

            // A plate under the text: the ticks and the handle stop at it.
            Rectangle {
                objectName: "valueLabelPlate"
                z: -1
                anchors.fill: parent
                radius: 3
                color: control.sliderBkgColor
                border.width: 1
                border.color: control.sliderBtnColor
            }
        }

        NumberAnimation {
            id: settleAnimation
            target: handle
            property: "x"
            duration: 150
            onFinished: control.isValueInnerLimits()
        }

        MouseArea {
            id: mouseArea
            anchors.fill: parent
            visible: !control.statusOnly

            onPressed: {
                var pointer = mouse.x - control._pointerShift
                control._handleShown = true
                if (control.sliderShowBtnValue)
                    control._labelShown = true
                settleAnimation.stop()
                if (pointer >= handle.x - control._grabDistance
                        && pointer <= handle.x + handle.width + control._grabDistance) {
                    control._dragOffset = pointer - handle.x
                } else {
                    control._dragOffset = 0
                    handle.x = control._clampX(pointer)
                }
                control._setInteraction(true)
                control._dragActive = true
                var value = control._valueAt(handle.x)
                control._lastSliding = value
                control._labelValue = value
                control.valueSliding(value)
            }
            onPositionChanged: {
                if (!control._dragActive)
                    return
                handle.x = control._clampX(mouse.x - control._pointerShift - control._dragOffset)
                var value = control._valueAt(handle.x)
                if (value !== control._lastSliding) {
                    control._lastSliding = value
                    control._labelValue = value
                    control.valueSliding(value)
                }
            }
            onReleased: {
                if (!control._dragActive)
                    return
                control._dragActive = false
                control._setInteraction(false)
                var value = control._valueAt(handle.x)
                settleAnimation.to = control._xForValue(value)
                settleAnimation.start()
                control.rollbackValue = control._statusValue
                control.updateStatusValue(value)
                control.valueAction(value)
            }
            // A lost press sends nothing: the handle returns to the value shown.
            onCanceled: {
                if (!control._dragActive)
                    return
                control._dragActive = false
                control._setInteraction(false)
                control._labelValue = control._statusValue
                settleAnimation.to = control._xForValue(control._clampValue(control._statusValue))
                settleAnimation.start()
            }
        }
    }

    Item {
        id: limitLabels
        objectName: "limitLabels"
        visible: control.sliderShowLimitLabels
        y: sliderArea.height
        width: control.width
        height: control.height * 0.2

        CText {
            objectName: "minLabel"
            width: parent.width / 2
            height: parent.height
            leftPadding: 5
            rightPadding: 5
            text: control.sliderMinValuelabel
            color: control.sliderMinValueLabelColor
            font.family: ThemeMan.fontRegular.family
            font.pixelSize: Math.max(1, parent.height * 0.8)
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignTop
            wrapMode: Text.Wrap
        }
        CText {
            objectName: "maxLabel"
            x: parent.width / 2
            width: parent.width / 2
            height: parent.height
            leftPadding: 5
            rightPadding: 5
            text: control.sliderMaxValuelabel
            color: control.sliderMaxValueLabelColor
            font.family: ThemeMan.fontRegular.family
            font.pixelSize: Math.max(1, parent.height * 0.8)
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignTop
            wrapMode: Text.Wrap
        }
    }
}

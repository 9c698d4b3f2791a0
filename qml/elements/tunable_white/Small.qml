import QtQuick 2.12
import Core.Theme 1.0
import "qrc:/controls" as Controls
import "qrc:/elements/rgb" as Rgb

// Small tunable-white tile: the on/off switch with the light's colour, and
// beneath the dimming slider when the light dims, else the colour
// temperature.
Base {
    id: small

    switch_onoff: _switch
    slider_dimming: is_dimming_enabled ? _dimming : null
    slider_white_tune: is_dimming_enabled ? null : _whiteTune

    Controls.CSwitch {
        id: _switch
        objectName: "switch_onoff"
        height: Math.min(small.height * 0.4, small.width / 2.5 / 1.6)
        width: 2.5 * height
        anchors.left: parent.left
        anchors.top: parent.top
        switchType: 1
        statusOnly: small.renderingStatusOnlyFlag
        onValueAction: small.cmd_onoff(value, rollbackValue)
    }

    Rgb.ColorSwatch {
        objectName: "color_swatch"
        height: _switch.height
        anchors.verticalCenter: _switch.verticalCenter
        anchors.horizontalCenter: parent.right
        anchors.horizontalCenterOffset: -(small.width - _switch.width) / 2
        color: small.current_color
        on: small.status_onoff
    }

    Controls.CSlider {
        id: _dimming
        objectName: "slider_dimming"
        visible: small.is_dimming_enabled
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Math.min(small.height * 0.4, 50)
        sliderType: 4
        // Dim is the light's colour darkened, so the bar shows on a dark page too.
        sliderCustomColor0: Qt.darker(sliderCustomColor1, 4)
        sliderCustomColor1: small.current_color
        sliderMinValue: 0
        sliderMaxValue: 100
        sliderValueStep: 1
        statusOnly: small.renderingStatusOnlyFlag
        onValueAction: small.cmd_dimming(value, rollbackValue)
    }

    WhiteTuneSlider {
        id: _whiteTune
        objectName: "slider_white_tune"
        visible: !small.is_dimming_enabled
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Math.min(small.height * 0.4, 50)
        sliderMinValue: small.white_tune_min
        sliderMaxValue: small.white_tune_max
        sliderValueStep: small.white_tune_valuestep
        gradientStops: small.white_tune_gradient
        statusOnly: small.renderingStatusOnlyFlag
        onValueAction: small.cmd_white_tune(value, rollbackValue)
    }
}

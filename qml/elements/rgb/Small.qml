import QtQuick 2.12
import Core.Theme 1.0
import "qrc:/controls" as Controls

// Small RGB tile: the on/off switch with the light's colour, and the dimming
// slider in that colour beneath when the light dims.
Base {
    id: small

    switch_onoff: _switch
    slider_dimming: _slider

    Controls.CSwitch {
        id: _switch
        objectName: "switch_onoff"
        height: Math.min(small.height * 0.4, small.width / 2.5 / 1.6)
        width: 2.5 * height
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.topMargin: small.is_dimming_enabled ? 0 : (small.height - height) / 2
        switchType: 1
        statusOnly: small.renderingStatusOnlyFlag
        onValueAction: small.cmd_onoff(value, rollbackValue)
    }

    ColorSwatch {
        objectName: "color_swatch"
        height: _switch.height
        anchors.verticalCenter: _switch.verticalCenter
        anchors.horizontalCenter: parent.right
        anchors.horizontalCenterOffset: -(small.width - _switch.width) / 2
        color: small.current_color
        on: small.status_onoff
    }

    Controls.CSlider {
        id: _slider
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
}

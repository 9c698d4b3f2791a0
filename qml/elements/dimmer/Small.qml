import QtQuick 2.12
import Core.Theme 1.0
import "qrc:/controls" as Controls

// Small dimmer tile: the on/off switch with the brightness as text, and the
// brightness slider beneath.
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
        switchType: 1
        statusOnly: small.renderingStatusOnlyFlag
        onValueAction: small.cmd_onoff(value, rollbackValue)
    }

    Controls.CText {
        objectName: "text_value"
        anchors.left: _switch.right
        anchors.right: parent.right
        anchors.verticalCenter: _switch.verticalCenter
        height: _switch.height
        text: small.text_dimming
        color: ThemeMan.colorRenderingGenericValueText
        font.family: ThemeMan.fontRegular.family
        font.pixelSize: Math.max(1, height * 0.6)
        fontSizeMode: Text.Fit
        minimumPixelSize: 8
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    Controls.CSlider {
        id: _slider
        objectName: "slider_dimming"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Math.min(small.height * 0.4, 50)
        sliderType: 1
        sliderMinValue: 0
        sliderMaxValue: 100
        sliderValueStep: 1
        statusOnly: small.renderingStatusOnlyFlag
        onValueAction: small.cmd_dimming(value, rollbackValue)
    }
}

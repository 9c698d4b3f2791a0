import QtQuick 2.12
import Core.Theme 1.0
import "qrc:/controls" as Controls

// Slim dimmer tile: the brightness as text and the on/off switch.
Base {
    id: slim

    switch_onoff: _switch

    Controls.CText {
        objectName: "text_value"
        anchors.left: parent.left
        anchors.right: _switch.left
        anchors.rightMargin: ThemeMan.renderingMargins
        anchors.verticalCenter: parent.verticalCenter
        height: _switch.height
        text: slim.text_dimming
        color: ThemeMan.colorRenderingGenericValueText
        font.family: ThemeMan.fontRegular.family
        font.pixelSize: Math.max(1, height * 0.6)
        fontSizeMode: Text.Fit
        minimumPixelSize: 8
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    Controls.CSwitch {
        id: _switch
        objectName: "switch_onoff"
        height: Math.min(slim.height * 0.8, slim.width / 3.3 / 1.5)
        width: 3.3 * height
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        switchType: 1
        statusOnly: slim.renderingStatusOnlyFlag
        onValueAction: slim.cmd_onoff(value, rollbackValue)
    }
}

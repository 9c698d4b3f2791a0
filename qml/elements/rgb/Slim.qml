import QtQuick 2.12
import Core.Theme 1.0
import "qrc:/controls" as Controls

// Slim RGB tile: the light's colour and the on/off switch.
Base {
    id: slim

    switch_onoff: _switch

    ColorSwatch {
        objectName: "color_swatch"
        height: _switch.height
        anchors.verticalCenter: parent.verticalCenter
        anchors.horizontalCenter: parent.left
        anchors.horizontalCenterOffset: (slim.width - _switch.width) / 2
        color: slim.current_color
        on: slim.status_onoff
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

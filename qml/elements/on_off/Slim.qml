import QtQuick 2.12
import "qrc:/controls" as Controls

// Slim on/off tile: the switch, 3.3 times as wide as high.
Base {
    id: slim

    switch_onoff: _switch

    Controls.CSwitch {
        id: _switch
        objectName: "switch_onoff"
        height: Math.min(slim.height * 0.8, slim.width / 3.3)
        width: 3.3 * height
        anchors.centerIn: parent
        switchType: slim.element_type
        invert_colorization: slim.invert_colorization
        statusOnly: slim.renderingStatusOnlyFlag
        onValueAction: slim.cmd_onoff(value, rollbackValue)
    }
}

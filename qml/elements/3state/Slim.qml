import QtQuick 2.12
import "qrc:/controls" as Controls

// Slim three-state tile: the three-position switch, 3.3 times as wide as high.
Base {
    id: slim

    switch_3state: _switch

    Controls.CSwitch_3State {
        id: _switch
        objectName: "switch_3state"
        height: Math.min(slim.height * 0.8, slim.width / 3.3)
        width: 3.3 * height
        anchors.centerIn: parent
        statusOnly: slim.renderingStatusOnlyFlag
        onValueAction: slim.cmd_3state(value, rollbackValue)
    }
}

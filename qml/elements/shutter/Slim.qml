import QtQuick 2.12
import "qrc:/controls" as Controls

// Slim shutter tile: the up/down buttons.
Base {
    id: slim

    Controls.CUpDown {
        objectName: "updown"
        height: Math.min(slim.height * 0.8, slim.width / 2.5)
        width: 2.5 * height
        anchors.centerIn: parent
        statusOnly: slim.renderingStatusOnlyFlag
        onValueAction: slim.cmd_updown_step(value, 0)
        onValueLongAction: slim.cmd_updown(value, 0)
    }
}

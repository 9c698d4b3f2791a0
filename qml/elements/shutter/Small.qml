import QtQuick 2.12
import "qrc:/controls" as Controls

// Small shutter tile: the up/down buttons.
Base {
    id: small

    Controls.CUpDown {
        objectName: "updown"
        height: Math.min(small.height * 0.6, small.width / 3)
        width: 3 * height
        anchors.centerIn: parent
        statusOnly: small.renderingStatusOnlyFlag
        onValueAction: small.cmd_updown_step(value, 0)
        onValueLongAction: small.cmd_updown(value, 0)
    }
}

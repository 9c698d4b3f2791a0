import QtQuick 2.12
import "qrc:/controls" as Controls

// Detail content of a shutter: large up/down buttons.
Base {
    id: detail

    Controls.CUpDown {
        objectName: "updown"
        height: Math.max(100, Math.min(detail.height * 0.4, detail.width * 0.6 / 2.5))
        width: 2.5 * height
        anchors.centerIn: parent
        statusOnly: detail.renderingStatusOnlyFlag
        onValueAction: detail.cmd_updown_step(value, 0)
        onValueLongAction: detail.cmd_updown(value, 0)
    }
}

import QtQuick 2.12
import "qrc:/controls" as Controls

// Detail content of a three-state switch: the large three-position switch.
Base {
    id: detail

    switch_3state: _switch

    Controls.CSwitch_3State {
        id: _switch
        objectName: "switch_3state"
        height: Math.max(100, Math.min(detail.height * 0.4, detail.width * 0.6 / 2.5))
        width: 2.5 * height
        anchors.centerIn: parent
        statusOnly: detail.renderingStatusOnlyFlag
        onValueAction: detail.cmd_3state(value, rollbackValue)
    }
}

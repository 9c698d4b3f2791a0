import QtQuick 2.12
import "qrc:/controls" as Controls

// Small three-state tile: the three-position switch, 2.5 times as wide as high.
Base {
    id: small

    switch_3state: _switch

    Controls.CSwitch_3State {
        id: _switch
        objectName: "switch_3state"
        height: Math.min(small.height * 0.5, small.width / 2.5)
        width: 2.5 * height
        anchors.centerIn: parent
        statusOnly: small.renderingStatusOnlyFlag
        onValueAction: small.cmd_3state(value, rollbackValue)
    }
}

import QtQuick 2.12
import "qrc:/controls" as Controls

// Small on/off tile: the switch, 2.5 times as wide as high.
Base {
    id: small

    switch_onoff: _switch

    Controls.CSwitch {
        id: _switch
        objectName: "switch_onoff"
        height: Math.min(small.height * 0.5, small.width / 2.5)
        width: 2.5 * height
        anchors.centerIn: parent
        switchType: small.element_type
        invert_colorization: small.invert_colorization
        statusOnly: small.renderingStatusOnlyFlag
        onValueAction: small.cmd_onoff(value, rollbackValue)
    }
}

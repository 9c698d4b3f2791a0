import QtQuick 2.12
import "qrc:/controls" as Controls

// Detail content of an on/off switch: the large switch.
Base {
    id: detail

    switch_onoff: _switch

    Controls.CSwitch {
        id: _switch
        objectName: "switch_onoff"
        height: Math.max(100, Math.min(detail.height * 0.4, detail.width * 0.6 / 2.5))
        width: 2.5 * height
        anchors.centerIn: parent
        switchType: detail.element_type
        invert_colorization: detail.invert_colorization
        statusOnly: detail.renderingStatusOnlyFlag
        onValueAction: detail.cmd_onoff(value, rollbackValue)
    }
}

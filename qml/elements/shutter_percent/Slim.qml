import QtQuick 2.12
import Core.Theme 1.0
import "qrc:/controls" as Controls

// Slim tile of a shutter with position: the position slider beside the
// up/down buttons.
Base {
    id: slim

    slider_position: slider

    Controls.CUpDown {
        id: updown
        objectName: "updown"
        height: Math.min(slim.height * 0.8, slim.width / 2.5 / 2)
        width: 2.5 * height
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        statusOnly: slim.renderingStatusOnlyFlag
        onValueAction: slim.cmd_updown_step(value, 0)
        onValueLongAction: slim.cmd_updown(value, 0)
    }

    Controls.CSlider {
        id: slider
        objectName: "sliderPosition"
        anchors.left: parent.left
        anchors.right: updown.left
        anchors.rightMargin: ThemeMan.renderingMargins * 2
        anchors.verticalCenter: parent.verticalCenter
        height: Math.min(slim.height * 0.6, 40)
        sliderType: 2
        sliderMinValue: 0
        sliderMaxValue: 100
        sliderValueStep: 1
        sliderTickStep: 2
        sliderShowBtnValue: true
        sliderBtnValueUnit: "%"
        statusOnly: slim.renderingStatusOnlyFlag
        onValueAction: slim.cmd_position(value, rollbackValue)
    }
}

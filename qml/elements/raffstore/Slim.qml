import QtQuick 2.12
import Core.Theme 1.0
import "qrc:/controls" as Controls

// Slim tile of a venetian blind: the position slider (when the blind has a
// position) beside the up/down buttons.
Base {
    id: slim

    slider_position: slider

    Controls.CUpDown {
        id: updown
        objectName: "updown"
        visible: !slim.renderingStatusOnlyFlag
        height: Math.min(slim.height * 0.8, slim.width / 2.5 / (slim.enable_pos ? 2 : 1))
        width: 2.5 * height
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        onValueAction: slim.cmd_updown_step(value, 0)
        onValueLongAction: slim.cmd_updown(value, 0)
    }

    Controls.CSlider {
        id: slider
        objectName: "sliderPosition"
        visible: slim.enable_pos
        anchors.left: parent.left
        anchors.right: updown.visible ? updown.left : parent.right
        anchors.rightMargin: updown.visible ? ThemeMan.renderingMargins * 2 : 0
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

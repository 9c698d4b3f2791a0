import QtQuick 2.12
import Core.Theme 1.0
import "qrc:/controls" as Controls

// Small tile of a shutter with position: the position as text beside the
// up/down buttons, the position slider beneath.
Base {
    id: small

    slider_position: slider

    Item {
        id: top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: small.height * 0.6

        Controls.CText {
            objectName: "textValue"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width * 0.35
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            text: small.text_value.trim() === "" ? small.text_value : small.text_value + "%"
            color: ThemeMan.colorRenderingGenericValueText
            font.family: ThemeMan.fontRegular.family
            font.pixelSize: Math.max(1, Math.min(height * 0.5, 40))
            elide: Text.ElideRight
        }

        Controls.CUpDown {
            id: updown
            objectName: "updown"
            height: Math.min(parent.height, small.width * 0.6 / 2.5)
            width: 2.5 * height
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            statusOnly: small.renderingStatusOnlyFlag
            onValueAction: small.cmd_updown_step(value, 0)
            onValueLongAction: small.cmd_updown(value, 0)
        }
    }

    Controls.CSlider {
        id: slider
        objectName: "sliderPosition"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Math.min(small.height * 0.3, 50)
        sliderType: 2
        sliderMinValue: 0
        sliderMaxValue: 100
        sliderValueStep: 1
        sliderTickStep: 2
        sliderShowBtnValue: true
        sliderBtnValueUnit: "%"
        statusOnly: small.renderingStatusOnlyFlag
        onValueAction: small.cmd_position(value, rollbackValue)
    }
}

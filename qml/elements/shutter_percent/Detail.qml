import QtQuick 2.12
import Core.Theme 1.0
import "qrc:/controls" as Controls

// Detail content of a shutter with position: the position, the up/down
// buttons and the position slider from "open" to "closed".
Base {
    id: detail

    slider_position: slider

    Controls.CText {
        objectName: "textValue"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        height: detail.height * 0.15
        verticalAlignment: Text.AlignVCenter
        text: detail.text_value.trim() === "" ? detail.text_value : detail.text_value + "%"
        color: ThemeMan.colorRenderingGenericValueText
        font.family: ThemeMan.fontRegular.family
        font.pixelSize: Math.max(1, height * 0.6)
    }

    Controls.CUpDown {
        objectName: "updown"
        height: Math.max(100, Math.min(detail.height * 0.4, detail.width * 0.6 / 2.5))
        width: 2.5 * height
        anchors.centerIn: parent
        statusOnly: detail.renderingStatusOnlyFlag
        onValueAction: detail.cmd_updown_step(value, 0)
        onValueLongAction: detail.cmd_updown(value, 0)
    }

    Controls.CSlider {
        id: slider
        objectName: "sliderPosition"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: ThemeMan.renderingMargins * 4
        height: Math.max(60, Math.min(detail.height * 0.2, 100))
        sliderType: 2
        sliderMinValue: 0
        sliderMaxValue: 100
        sliderValueStep: 1
        sliderTickStep: 2
        sliderShowBtnValue: true
        sliderBtnValueUnit: "%"
        sliderShowLimitLabels: true
        sliderMinValuelabel: qsTr("open", "Visualization::ElementShutterPercent::DetailView::Slider - Label for position 'open'")
        sliderMaxValuelabel: qsTr("closed", "Visualization::ElementShutterPercent::DetailView::Slider - Label for position 'closed'")
        statusOnly: detail.renderingStatusOnlyFlag
        onValueAction: detail.cmd_position(value, rollbackValue)
    }
}

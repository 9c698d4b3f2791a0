import QtQuick 2.12
import Core.Theme 1.0
import "qrc:/controls" as Controls

// Detail content of a venetian blind: the blind's section ("position")
// and the lamellae's ("inclination"), each with its value, up/down
// buttons and a slider from "open" to "closed", as the flags allow.
Base {
    id: detail

    slider_position: sliderPosition
    slider_lamellae: sliderLamellae

    readonly property bool _lamellaeShown: enable_pos_lamellae || (enable_step_lamellae && !renderingStatusOnlyFlag)
    readonly property real _sectionHeight: _lamellaeShown ? height / 2 : height
    readonly property real _buttonHeight: Math.max(60, Math.min(_sectionHeight * 0.35, width * 0.5 / 2.5))
    readonly property real _sliderHeight: Math.max(50, Math.min(_sectionHeight * 0.3, 90))
    readonly property string _openLabel: qsTr("open", "Visualization::ElementRaffstore::DetailView::Slider - Label for position 'open'")
    readonly property string _closedLabel: qsTr("closed", "Visualization::ElementRaffstore::DetailView::Slider - Label for position 'closed'")

    function _valueText(text) {
        return text.trim() === "" ? text : text + "%"
    }

    Column {
        anchors.fill: parent
        spacing: 0

        Item {
            id: positionSection
            objectName: "positionSection"
            width: parent.width
            height: detail._sectionHeight

            Controls.CText {
                id: positionLabel
                objectName: "labelPosition"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.margins: ThemeMan.renderingMargins * 2
                text: qsTr("position", "Visualization::ElementRaffstore::DetailView::Label - Section of the blind's position")
                color: ThemeMan.colorRenderingTitle
                font.family: ThemeMan.fontRegular.family
                font.pixelSize: ThemeMan.fontPixelSizeGeneral
            }

            Controls.CText {
                objectName: "textValue"
                visible: detail.enable_pos
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: ThemeMan.renderingMargins * 2
                text: detail._valueText(detail.text_value)
                color: ThemeMan.colorRenderingGenericValueText
                font.family: ThemeMan.fontRegular.family
                font.pixelSize: ThemeMan.fontPixelSizeGeneral * 2
            }

            Controls.CUpDown {
                objectName: "updown"
                visible: !detail.renderingStatusOnlyFlag
                height: detail._buttonHeight
                width: 2.5 * height
                anchors.horizontalCenter: parent.horizontalCenter
                y: positionLabel.y + positionLabel.height
                   + Math.max(0, (sliderPosition.y - positionLabel.y - positionLabel.height - height) / 2)
                onValueAction: detail.cmd_updown_step(value, 0)
                onValueLongAction: detail.cmd_updown(value, 0)
            }

            Controls.CSlider {
                id: sliderPosition
                objectName: "sliderPosition"
                visible: detail.enable_pos
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: ThemeMan.renderingMargins * 4
                height: detail._sliderHeight
                sliderType: 2
                sliderMinValue: 0
                sliderMaxValue: 100
                sliderValueStep: 1
                sliderTickStep: 2
                sliderShowBtnValue: true
                sliderBtnValueUnit: "%"
                sliderShowLimitLabels: true
                sliderMinValuelabel: detail._openLabel
                sliderMaxValuelabel: detail._closedLabel
                statusOnly: detail.renderingStatusOnlyFlag
                onValueAction: detail.cmd_position(value, rollbackValue)
            }
        }

        Item {
            id: lamellaeSection
            objectName: "lamellaeSection"
            visible: detail._lamellaeShown
            width: parent.width
            height: detail._sectionHeight

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.leftMargin: ThemeMan.renderingMargins * 2
                anchors.rightMargin: ThemeMan.renderingMargins * 2
                height: 1
                color: ThemeMan.colorRenderingTitleUnderline
            }

            Controls.CText {
                id: lamellaeLabel
                objectName: "labelLamellae"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.margins: ThemeMan.renderingMargins * 2
                text: qsTr("inclination", "Visualization::ElementRaffstore::DetailView::Label - Section of the lamellae's inclination")
                color: ThemeMan.colorRenderingTitle
                font.family: ThemeMan.fontRegular.family
                font.pixelSize: ThemeMan.fontPixelSizeGeneral
            }

            Controls.CText {
                objectName: "textLamellae"
                visible: detail.enable_pos_lamellae
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: ThemeMan.renderingMargins * 2
                text: detail._valueText(detail.text_lamellae)
                color: ThemeMan.colorRenderingGenericValueText
                font.family: ThemeMan.fontRegular.family
                font.pixelSize: ThemeMan.fontPixelSizeGeneral * 2
            }

            Controls.CUpDown {
                objectName: "updownLamellae"
                visible: detail.enable_step_lamellae && !detail.renderingStatusOnlyFlag
                height: detail._buttonHeight
                width: 2.5 * height
                anchors.horizontalCenter: parent.horizontalCenter
                y: lamellaeLabel.y + lamellaeLabel.height
                   + Math.max(0, (sliderLamellae.y - lamellaeLabel.y - lamellaeLabel.height - height) / 2)
                onValueAction: detail.cmd_lam_updown_step(value, 0)
                onValueLongAction: detail.cmd_lam_updown(value, 0)
            }

            Controls.CSlider {
                id: sliderLamellae
                objectName: "sliderLamellae"
                visible: detail.enable_pos_lamellae
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: ThemeMan.renderingMargins * 4
                height: detail._sliderHeight
                sliderType: 2
                sliderMinValue: 0
                sliderMaxValue: 100
                sliderValueStep: 1
                sliderTickStep: 2
                sliderShowBtnValue: true
                sliderBtnValueUnit: "%"
                sliderShowLimitLabels: true
                sliderMinValuelabel: detail._openLabel
                sliderMaxValuelabel: detail._closedLabel
                statusOnly: detail.renderingStatusOnlyFlag
                onValueAction: detail.cmd_lam_position(value, rollbackValue)
            }
        }
    }
}

import QtQuick 2.12
import Core.Theme 1.0
import "qrc:/controls" as Controls
import "qrc:/elements/shared" as Shared

// Detail content of a thermo logic: the temperature and calculated set
// point, the set-point slider, and the mode and season buttons.
Base {
    id: detail

    slider_setpoint: sliderSetpoint

    Column {
        id: values
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: ThemeMan.renderingMargins * 2

        Controls.CText {
            objectName: "textTemperature"
            anchors.horizontalCenter: parent.horizontalCenter
            text: detail.temperature
            color: ThemeMan.colorRenderingGenericValueText
            font.family: ThemeMan.fontRegular.family
            font.pixelSize: Math.max(1, Math.min(detail.height * 0.12, 72))
        }
        Controls.CText {
            objectName: "textSpCalc"
            visible: detail.enable_sp_calc
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Actual set point %1", "Visualization::ElementThermoLogic::DetailView::Label - Calculated set point").arg(detail.text_sp_calc)
            color: ThemeMan.colorRenderingTitle
            font.family: ThemeMan.fontRegular.family
            font.pixelSize: ThemeMan.fontPixelSizeGeneral * 1.5
        }
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: values.bottom
        anchors.margins: ThemeMan.renderingMargins * 4
        spacing: ThemeMan.renderingMargins * 4

        Controls.CText {
            text: qsTr("Set point", "Visualization::ElementThermoLogic::Label - Set point caption")
            color: ThemeMan.colorRenderingTitle
            font.family: ThemeMan.fontRegular.family
            font.pixelSize: ThemeMan.fontPixelSizeGeneral
        }
        Controls.CSlider {
            id: sliderSetpoint
            objectName: "sliderSetpoint"
            width: parent.width
            height: Math.max(60, Math.min(detail.height * 0.16, 90))
            sliderType: 0
            sliderMinValue: detail.setpoint_par.min
            sliderMaxValue: detail.setpoint_par.max
            sliderValueStep: 0.5
            sliderTickStep: 1
            decimals: 1
            sliderShowBtnValue: true
            sliderBtnValueUnit: "°"
            sliderShowLimitLabels: true
            sliderMinValuelabel: sliderMinValue + "°"
            sliderMaxValuelabel: sliderMaxValue + "°"
            statusOnly: detail.renderingStatusOnlyFlag
            onValueAction: detail.cmd_setpoint(value, rollbackValue)
        }
    }

    Shared.ThermoModeButtons {
        objectName: "modeButtons"
        base: detail
        height: Math.max(60, Math.min(detail.height * 0.15, 100))
        anchors.bottom: parent.bottom
        anchors.bottomMargin: ThemeMan.renderingMargins * 4
        anchors.horizontalCenter: parent.horizontalCenter
    }
}

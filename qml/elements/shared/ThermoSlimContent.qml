import QtQuick 2.12
import Core.Theme 1.0
import "qrc:/controls" as Controls

// The content of a thermostat's or thermo logic's slim tile: the mode
// buttons beside the temperature and the set point of the base.
Item {
    id: content

    property var base: null

    ThermoModeButtons {
        id: buttons
        objectName: "modeButtons"
        base: content.base
        height: Math.min(content.height * 0.8, content.width / 6)
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
    }

    Column {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter

        Controls.CText {
            objectName: "textTemperature"
            anchors.right: parent.right
            text: content.base ? content.base.temperature : ""
            color: ThemeMan.colorRenderingGenericValueText
            font.family: ThemeMan.fontRegular.family
            font.pixelSize: Math.max(1, Math.min(content.height * 0.45, 36))
        }
        Controls.CText {
            objectName: "textSetpoint"
            visible: content.base !== null && content.base.enable_setpoint
            anchors.right: parent.right
            text: content.base ? content.base.text_setpoint : ""
            color: ThemeMan.colorRenderingTitle
            font.family: ThemeMan.fontRegular.family
            font.pixelSize: Math.max(1, Math.min(content.height * 0.25, 18))
        }
    }
}

import QtQuick 2.12
import Core.Theme 1.0
import "qrc:/controls" as Controls
import "qrc:/elements/shared" as Shared

// Slim thermo logic tile: the mode and season buttons beside the
// temperature and the set point.
Base {
    id: slim

    Shared.ThermoModeButtons {
        id: buttons
        objectName: "modeButtons"
        base: slim
        height: Math.min(slim.height * 0.8, slim.width / 6)
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
    }

    Column {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter

        Controls.CText {
            objectName: "textTemperature"
            anchors.right: parent.right
            text: slim.temperature
            color: ThemeMan.colorRenderingGenericValueText
            font.family: ThemeMan.fontRegular.family
            font.pixelSize: Math.max(1, Math.min(slim.height * 0.45, 36))
        }
        Controls.CText {
            objectName: "textSetpoint"
            visible: slim.enable_setpoint
            anchors.right: parent.right
            text: slim.text_setpoint
            color: ThemeMan.colorRenderingTitle
            font.family: ThemeMan.fontRegular.family
            font.pixelSize: Math.max(1, Math.min(slim.height * 0.25, 18))
        }
    }
}

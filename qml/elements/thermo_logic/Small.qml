import QtQuick 2.12
import Core.Theme 1.0
import "qrc:/controls" as Controls
import "qrc:/elements/shared" as Shared

// Small thermo logic tile: the temperature, the set point, and the mode and
// season buttons beneath.
Base {
    id: small

    Item {
        id: values
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: small.height * 0.55

        Controls.CText {
            objectName: "textTemperature"
            anchors.left: parent.left
            anchors.top: parent.top
            text: small.temperature
            color: ThemeMan.colorRenderingGenericValueText
            font.family: ThemeMan.fontRegular.family
            font.pixelSize: Math.max(1, Math.min(parent.height * 0.6, 48))
        }
        Column {
            anchors.right: parent.right
            anchors.top: parent.top

            Controls.CText {
                anchors.right: parent.right
                text: qsTr("Set point", "Visualization::ElementThermoLogic::Label - Set point caption")
                color: ThemeMan.colorRenderingTitle
                font.family: ThemeMan.fontRegular.family
                font.pixelSize: Math.max(1, Math.min(values.height * 0.2, 16))
            }
            Controls.CText {
                objectName: "textSetpoint"
                anchors.right: parent.right
                text: small.text_setpoint
                color: ThemeMan.colorRenderingGenericValueText
                font.family: ThemeMan.fontRegular.family
                font.pixelSize: Math.max(1, Math.min(values.height * 0.35, 28))
            }
        }
    }

    Shared.ThermoModeButtons {
        objectName: "modeButtons"
        base: small
        height: Math.min(small.height * 0.4, small.width / 4)
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
    }
}

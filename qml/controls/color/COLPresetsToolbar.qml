import QtQuick 2.15
import Core.Theme 1.0
import "qrc:/controls" as Controls

// Add, delete, edit, save and abort buttons beside a preset row. The page
// sets `size` to its presets control's item size.
Item {
    id: control

    readonly property int mode_normal: 0
    readonly property int mode_selected: 1
    readonly property int mode_edit: 2
    property int mode: mode_normal
    property int margin: 0
    property int spacing: 5 * margin
    property int size: 50
    property bool enableAddButton: true
    property bool statusOnly: false

    signal addClicked()
    signal deleteClicked()
    signal editClicked()
    signal saveClicked()
    signal abortClicked()

    implicitWidth: buttons.x + buttons.implicitWidth
    implicitHeight: size
    visible: !statusOnly
    enabled: !statusOnly

    Row {
        id: buttons
        x: control.margin
        anchors.verticalCenter: parent.verticalCenter
        spacing: control.spacing

        Controls.CToolBtn {
            id: addButton
            objectName: "presetAdd"
            height: control.size
            visible: control.mode === control.mode_normal || control.mode === control.mode_selected
            enabled: control.enableAddButton
            can.onPaint: {
                var ctx = can.getContext("2d")
                ctx.reset()
                ctx.strokeStyle = symbolColor
                ctx.lineWidth = symbolThickness
                ctx.beginPath()
                ctx.moveTo(can.width / 2, 0)
                ctx.lineTo(can.width / 2, can.height)
                ctx.moveTo(0, can.height / 2)
                ctx.lineTo(can.width, can.height / 2)
                ctx.stroke()
            }
            onSymbolColorChanged: can.requestPaint()
            onClicked: control.addClicked()
        }

        Controls.CToolBtn {
            id: deleteButton
            objectName: "presetDelete"
            height: control.size
            visible: control.mode === control.mode_selected
            can.onPaint: {
                var ctx = can.getContext("2d")
                ctx.reset()
                ctx.strokeStyle = symbolColor
                ctx.lineWidth = symbolThickness
                ctx.beginPath()
                ctx.moveTo(0, can.height / 2)
                ctx.lineTo(can.width, can.height / 2)
                ctx.stroke()
            }
            onSymbolColorChanged: can.requestPaint()
            onClicked: control.deleteClicked()
        }

        Controls.CToolBtn {
            id: editButton
            objectName: "presetEdit"
            height: control.size
            visible: control.mode === control.mode_selected
            // Loaded only while shown.
            icon.controlIconImage.source: visible ? ThemeMan.iconPath + "ico_pref_edit" : ""
            onClicked: control.editClicked()
        }

        Controls.CToolBtn {
            id: saveButton
            objectName: "presetSave"
            height: control.size
            visible: control.mode === control.mode_edit
            // Loaded only while shown.
            icon.controlIconImage.source: visible ? ThemeMan.iconPath + "ico_pref_menuconfirm" : ""
            onClicked: control.saveClicked()
        }

        Controls.CToolBtn {
            id: abortButton
            objectName: "presetAbort"
            height: control.size
            visible: control.mode === control.mode_edit
            // Loaded only while shown.
            icon.controlIconImage.source: visible ? ThemeMan.iconPath + "ico_pref_menuclose" : ""
            onClicked: control.abortClicked()
        }
    }
}

import QtQuick 2.12
import "qrc:/controls" as Controls
import "qrc:/controls/picker" as Pickers

// One action row of a task: the function picker, the action picker (or
// the colour button of colour functions) and a delete button.
Item {
    id: row

    property int rowHeight: 50
    property int spacing: 10
    property bool colorMode: false
    property alias pickType: typePicker
    property alias pickArgument: argumentPicker
    property alias btnColor: colorButton
    property alias btnDelete: btnDel

    implicitHeight: rowHeight

    Pickers.PICSimple {
        id: typePicker
        objectName: "pickActionType"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: (row.width - btnDel.width - 2 * row.spacing) / 2
        height: row.rowHeight
    }

    Pickers.PICSimple {
        id: argumentPicker
        objectName: "pickActionArgument"
        visible: !row.colorMode
        anchors.left: typePicker.right
        anchors.leftMargin: row.spacing
        anchors.right: btnDel.left
        anchors.rightMargin: row.spacing
        anchors.verticalCenter: parent.verticalCenter
        height: row.rowHeight
    }

    Controls.CButton {
        id: colorButton
        objectName: "btnActionColor"
        visible: row.colorMode
        anchors.left: typePicker.right
        anchors.leftMargin: row.spacing
        anchors.right: btnDel.left
        anchors.rightMargin: row.spacing
        anchors.verticalCenter: parent.verticalCenter
        height: row.rowHeight
    }

    Controls.CBtnDel {
        id: btnDel
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: row.rowHeight
        height: row.rowHeight
        symbolMargin: row.rowHeight * 0.3
    }
}

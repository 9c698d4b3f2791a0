import QtQuick 2.12
import "qrc:/controls" as Controls

// One task row: its summary in a bordered label and a delete button.
Item {
    id: row

    property int rowHeight: 50
    property int spacing: 10
    property alias label: lblTask
    property alias btnDelete: btnDel

    implicitHeight: rowHeight

    Controls.CLblBordered {
        id: lblTask
        anchors.left: parent.left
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

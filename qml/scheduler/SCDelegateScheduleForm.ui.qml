import QtQuick 2.12
import "qrc:/controls" as Controls

// One schedule row: the name in a bordered label, an on/off switch and a
// delete button.
Item {
    id: row

    property int rowHeight: 50
    property int spacing: 10
    property alias label: lblName
    property alias switchEnabled: swEnabled
    property alias btnDelete: btnDel

    implicitHeight: rowHeight

    Controls.CLblBordered {
        id: lblName
        anchors.left: parent.left
        anchors.right: swEnabled.left
        anchors.rightMargin: row.spacing
        anchors.verticalCenter: parent.verticalCenter
        height: row.rowHeight
    }

    Controls.CSSwitch {
        id: swEnabled
        anchors.right: btnDel.left
        anchors.rightMargin: row.spacing
        anchors.verticalCenter: parent.verticalCenter
    }

    Controls.CBtnDel {
        id: btnDel
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: row.rowHeight
        height: row.rowHeight
    }
}

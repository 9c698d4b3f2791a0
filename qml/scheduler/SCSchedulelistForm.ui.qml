import QtQuick 2.12
import QtQuick.Controls 2.12
import "qrc:/controls" as Controls

// The schedules of an element: the list, the floating add button and the
// button that opens the panorama.
Item {
    id: form

    property int buttonSize: 60
    property int margin: 10
    property alias listView: list
    property alias btnAdd: addButton
    property alias btnAll: allButton

    ListView {
        id: list
        objectName: "scheduleList"
        anchors.fill: parent
        clip: true
        spacing: form.margin
        boundsBehavior: Flickable.StopAtBounds
        footer: Item {
            width: 1
            height: form.buttonSize + form.margin
        }
    }

    Controls.CButton {
        id: allButton
        objectName: "btnAll"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        height: form.buttonSize
        width: form.buttonSize * 2
    }

    Controls.CBtnAdd {
        id: addButton
        objectName: "btnAddSchedule"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: form.buttonSize
        height: form.buttonSize
    }
}

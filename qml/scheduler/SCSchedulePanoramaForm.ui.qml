import QtQuick 2.12
import QtQuick.Controls 2.12

// The panorama's content: the list of rooms.
Item {
    id: form

    property int margin: 10
    property alias listView: list

    ListView {
        id: list
        objectName: "panoramaRooms"
        anchors.fill: parent
        // The list marks no row: nothing follows the current row's size,
        // which changes also while the panorama is closed.
        highlightFollowsCurrentItem: false
        clip: true
        spacing: form.margin
        boundsBehavior: Flickable.StopAtBounds
        header: Item {
            width: 1
            height: 2
        }
    }
}

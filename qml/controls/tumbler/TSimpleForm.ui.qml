import QtQuick 2.15
import QtQuick.Controls 2.15

// A spinning wheel of values; two lines frame the current entry.
//
// The wheel is a path view of its own rather than the stock one: the stock
// path holds one row more than it shows, an even count, which puts the
// third row below the current one on the very end of the path. Rounding
// leaves that row on the path for some counts and positions, and the view
// then asks for the row beyond it, drops it at the next layout and asks
// again, making rows without end. An odd count keeps every row half a row
// away from the ends. Few entries (or wrap off) show in a list that does
// not wrap, as in the stock tumbler.
Tumbler {
    id: tumblerForm

    property color colorTumblerText: "#D7D7D7"
    property color colorBorder: "#D7D7D7"
    property int delegateHeight: 0.2 * height
    property string unit: ""
    property alias wheel: wheelArea
    // The wheel's path view, the place it takes while the tumbler wraps and
    // the place it waits in while the list shows.
    property alias wheelView: wheelPath
    property alias wheelFront: wheelFront
    property alias wheelBack: wheelBack
    // The turn to a current index set from outside; none while the views are
    // made or hidden, so that a value given then shows at once.
    property int moveDuration: 0

    // As the stock tumbler: wraps once the entries fill it. Taken from the
    // model, so that the view is chosen before it counts the rows.
    wrap: rowCount(model) >= visibleItemCount

    function rowCount(rows) {
        if (typeof rows === "number")
            return Math.max(0, Math.floor(rows))
        if (rows && rows.length !== undefined)
            return rows.length
        if (rows && rows.count !== undefined)
            return rows.count
        return 0
    }

    delegate: Text {
        text: modelData + tumblerForm.unit
        height: tumblerForm.delegateHeight
        font.pixelSize: 20
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: tumblerForm.colorTumblerText
        opacity: parent ? 1.0 - Math.abs(Tumbler.displacement) / (tumblerForm.visibleItemCount / 2) : 1
    }

    contentItem: Item {
        implicitWidth: 60
        implicitHeight: 200

        Item {
            id: wheelFront
            anchors.fill: parent

            PathView {
                id: wheelPath

                readonly property real rowHeight: tumblerForm.availableHeight / tumblerForm.visibleItemCount

                anchors.fill: parent
                model: tumblerForm.wrap ? tumblerForm.model : null
                delegate: tumblerForm.delegate
                clip: true
                pathItemCount: tumblerForm.visibleItemCount + 1 + tumblerForm.visibleItemCount % 2
                preferredHighlightBegin: 0.5
                preferredHighlightEnd: 0.5
                highlightMoveDuration: tumblerForm.visible ? tumblerForm.moveDuration : 0
                dragMargin: width / 2

                path: Path {
                    startX: wheelPath.width / 2
                    startY: (tumblerForm.visibleItemCount - wheelPath.pathItemCount) * wheelPath.rowHeight / 2

                    PathLine {
                        x: wheelPath.width / 2
                        y: (tumblerForm.visibleItemCount + wheelPath.pathItemCount) * wheelPath.rowHeight / 2
                    }
                }
            }
        }

        ListView {
            id: wheelList
            anchors.fill: parent
            visible: !tumblerForm.wrap
            model: tumblerForm.wrap ? null : tumblerForm.model
            delegate: tumblerForm.delegate
            clip: true
            snapMode: ListView.SnapToItem
            highlightMoveDuration: tumblerForm.visible ? tumblerForm.moveDuration : 0
            preferredHighlightBegin: height / 2 - height / tumblerForm.visibleItemCount / 2
            preferredHighlightEnd: height / 2 + height / tumblerForm.visibleItemCount / 2
            highlightRangeMode: ListView.StrictlyEnforceRange
        }

        Item {
            id: wheelBack
            visible: false
        }
    }

    Rectangle {
        y: tumblerForm.height * 0.4
        width: tumblerForm.width
        height: 1
        color: tumblerForm.colorBorder
    }

    Rectangle {
        y: tumblerForm.height * 0.6
        width: tumblerForm.width
        height: 1
        color: tumblerForm.colorBorder
    }

    // Takes the mouse wheel only; presses and drags reach the tumbler.
    MouseArea {
        id: wheelArea
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
    }
}

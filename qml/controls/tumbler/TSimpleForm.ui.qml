import QtQuick 2.15
import QtQuick.Controls 2.15

// A spinning wheel of values; two lines frame the current entry.
Tumbler {
    id: tumblerForm

    property color colorTumblerText: "#D7D7D7"
    property color colorBorder: "#D7D7D7"
    property int delegateHeight: 0.2 * height
    property string unit: ""
    property alias wheel: wheelArea

    delegate: Text {
        text: modelData + tumblerForm.unit
        height: tumblerForm.delegateHeight
        font.pixelSize: 20
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: tumblerForm.colorTumblerText
        opacity: parent ? 1.0 - Math.abs(Tumbler.displacement) / (tumblerForm.visibleItemCount / 2) : 1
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

import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/controls/tumbler" as Tumblers

// Time picker: hour and minute tumblers with a colon between them.
PICSimple {
    id: timeForm

    property int hour: 0
    property int minute: 0
    property color colorTumblerText: "#D7D7D7"
    property alias hourTumbler: hourTumbler
    property alias minuteTumbler: minuteTumbler

    externalText: true

    popupContentItem: RowLayout {
        spacing: 0

        Tumblers.TSimple {
            id: hourTumbler
            Layout.fillWidth: true
            Layout.fillHeight: true
            colorTumblerText: timeForm.colorTumblerText
            delegate: Text {
                text: modelData
                height: hourTumbler.delegateHeight
                rightPadding: 30
                font.pixelSize: 20
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                color: timeForm.colorTumblerText
                // Read once the view has taken the delegate in.
                opacity: parent ? 1.0 - Math.abs(Tumbler.displacement) / (hourTumbler.visibleItemCount / 2) : 1
            }
        }

        Text {
            text: ":"
            font.pixelSize: 20
            color: timeForm.colorTumblerText
            Layout.alignment: Qt.AlignVCenter
        }

        Tumblers.TSimple {
            id: minuteTumbler
            Layout.fillWidth: true
            Layout.fillHeight: true
            colorTumblerText: timeForm.colorTumblerText
            delegate: Text {
                text: modelData
                height: minuteTumbler.delegateHeight
                leftPadding: 30
                font.pixelSize: 20
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                color: timeForm.colorTumblerText
                opacity: parent ? 1.0 - Math.abs(Tumbler.displacement) / (minuteTumbler.visibleItemCount / 2) : 1
            }
        }
    }
}

import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/controls/tumbler" as Tumblers

// Time offset picker: sign, hour and minute tumblers.
PICSimple {
    id: offsetForm

    property int sign: 0
    readonly property int signPositive: 0
    readonly property int signNegative: 1
    property int hour: 0
    property int minute: 0
    property color colorTumblerText: "#D7D7D7"
    property alias signTumbler: signTumbler
    property alias hourTumbler: hourTumbler
    property alias minuteTumbler: minuteTumbler

    externalText: true

    popupContentItem: RowLayout {
        spacing: 0

        Tumblers.TSimple {
            id: signTumbler
            Layout.fillWidth: true
            Layout.fillHeight: true
            colorTumblerText: offsetForm.colorTumblerText
            model: ["+", "-"]
        }

        Tumblers.TSimple {
            id: hourTumbler
            Layout.fillWidth: true
            Layout.fillHeight: true
            colorTumblerText: offsetForm.colorTumblerText
        }

        Text {
            text: ":"
            font.pixelSize: 20
            color: offsetForm.colorTumblerText
            Layout.alignment: Qt.AlignVCenter
        }

        Tumblers.TSimple {
            id: minuteTumbler
            Layout.fillWidth: true
            Layout.fillHeight: true
            colorTumblerText: offsetForm.colorTumblerText
        }
    }
}

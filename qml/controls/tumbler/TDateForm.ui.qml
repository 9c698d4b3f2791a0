import QtQuick 2.15
import QtQuick.Layouts 1.15

// Day, month and year tumblers with an optional label.
GridLayout {
    id: dateForm

    property int day: 1
    property int month: 1
    property int year: 2020
    property bool yearVisible: false
    property bool showLabel: true
    property string label: ""
    property color colorTumblerText: "#D7D7D7"

    property alias dayTumbler: dayTumbler
    property alias monthTumbler: monthTumbler
    property alias yearTumbler: yearTumbler
    property alias textLabel: textLabel

    columnSpacing: 20

    Text {
        id: textLabel
        text: dateForm.label
        visible: dateForm.showLabel
        color: dateForm.colorTumblerText
        font.pixelSize: 20
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Layout.alignment: Qt.AlignCenter
    }

    TSimple {
        id: dayTumbler
        colorTumblerText: dateForm.colorTumblerText
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumWidth: 60
    }

    TSimple {
        id: monthTumbler
        colorTumblerText: dateForm.colorTumblerText
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumWidth: 120
    }

    TSimple {
        id: yearTumbler
        visible: dateForm.yearVisible
        colorTumblerText: dateForm.colorTumblerText
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumWidth: 80
    }
}

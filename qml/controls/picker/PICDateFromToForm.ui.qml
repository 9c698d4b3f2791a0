import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/controls/tumbler" as Tumblers

// Period picker: two day-and-month tumblers, side by side or stacked.
PICSimple {
    id: periodForm

    property int beginDay: 1
    property int beginMonth: 1
    property int endDay: 1
    property int endMonth: 1
    property alias beginDayMonthTumbler: beginTumbler
    property alias endDayMonthTumbler: endTumbler
    property alias grid: periodGrid
    property alias label: validLabel
    property alias rect: separator

    externalText: true
    popupMinimumWidth: 700

    popupContentItem: ColumnLayout {
        spacing: 10

        Text {
            id: validLabel
            Layout.fillWidth: true
            text: "Valid"
            font.pixelSize: 20
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            color: "#D7D7D7"
        }

        GridLayout {
            id: periodGrid
            Layout.fillWidth: true
            Layout.fillHeight: true
            columnSpacing: 0
            rowSpacing: 10

            Tumblers.TDate {
                id: beginTumbler
                Layout.fillWidth: true
                Layout.fillHeight: true
                yearVisible: false
            }

            Rectangle {
                id: separator
                Layout.fillHeight: true
                Layout.preferredWidth: 2
                Layout.topMargin: 15
                Layout.bottomMargin: 15
                Layout.leftMargin: 15
                Layout.rightMargin: 15
                opacity: 0.5
                color: "#D7D7D7"
            }

            Tumblers.TDate {
                id: endTumbler
                Layout.fillWidth: true
                Layout.fillHeight: true
                yearVisible: false
            }
        }
    }
}

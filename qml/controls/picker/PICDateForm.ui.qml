import QtQuick 2.15
import "qrc:/controls/tumbler" as Tumblers

// Date picker: the popup holds a date tumbler without label.
PICSimple {
    id: dateForm

    property int day: 1
    property int month: 1
    property int year: 2020
    property bool yearVisible: true
    property alias dateTumbler: dateTumbler

    externalText: true
    popupMinimumWidth: 320

    popupContentItem: Tumblers.TDate {
        id: dateTumbler
        showLabel: false
        yearVisible: dateForm.yearVisible
    }
}

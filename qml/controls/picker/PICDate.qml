import QtQuick 2.15

// Picks a day and month, and a year when yearVisible.
PICDateForm {
    id: control

    readonly property var monthNames: [
        qsTr("January"), qsTr("February"), qsTr("March"), qsTr("April"),
        qsTr("May"), qsTr("June"), qsTr("July"), qsTr("August"),
        qsTr("September"), qsTr("October"), qsTr("November"), qsTr("December")
    ]

    function _pad(value, digits) {
        var text = String(Math.abs(value))
        while (text.length < digits)
            text = "0" + text
        return (value < 0 ? "-" : "") + text
    }

    function _refreshDateText() {
        if (yearVisible)
            text = _pad(day, 2) + "/" + _pad(month, 2) + "/" + _pad(year, 4)
        else
            text = String(day) + ". " + (month >= 1 && month <= 12 ? monthNames[month - 1] : String(month))
    }

    property bool _committing: false

    function _showOnTumbler() {
        if (_committing)
            return
        dateTumbler.year = year
        dateTumbler.month = month
        dateTumbler.day = day
    }

    onDayChanged: { _showOnTumbler(); _refreshDateText() }
    onMonthChanged: { _showOnTumbler(); _refreshDateText() }
    onYearChanged: { _showOnTumbler(); _refreshDateText() }
    onYearVisibleChanged: _refreshDateText()
    onMonthNamesChanged: _refreshDateText()

    onAccepted: {
        var chosenDay = dateTumbler.day
        var chosenMonth = dateTumbler.month
        var chosenYear = dateTumbler.year
        _committing = true
        year = chosenYear
        month = chosenMonth
        day = chosenDay
        _committing = false
        _refreshDateText()
    }
    onRejected: _showOnTumbler()

    Component.onCompleted: {
        _showOnTumbler()
        _refreshDateText()
    }
}

import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Core.Theme 1.0

// Date tumblers: the day tumbler offers only the days of the chosen month.
TDateForm {
    id: control

    readonly property var monthNames: [
        qsTr("January"), qsTr("February"), qsTr("March"), qsTr("April"),
        qsTr("May"), qsTr("June"), qsTr("July"), qsTr("August"),
        qsTr("September"), qsTr("October"), qsTr("November"), qsTr("December")
    ]

    readonly property int _firstYear: 2000
    readonly property var _years: {
        var list = []
        for (var y = _firstYear; y <= 2099; ++y)
            list.push(y)
        return list
    }
    property bool _updatingDays: false
    property bool _completed: false
    // The days of the month shown, the day tumbler's model. It is bound
    // while the form is made, so that the tumbler's list is made with its
    // final rows; a list whose model changes while the engine is still
    // making its rows in the background loses track of them. Once made, it
    // follows the month and the year in _updateDays.
    property int _dayCount: _daysInMonth(month - 1)

    colorTumblerText: ThemeMan.colorDlgText
    flow: ThemeMan.pageColumns >= 2 ? GridLayout.LeftToRight : GridLayout.TopToBottom
    textLabel.font.pixelSize: ThemeMan.pageColumns >= 2 ? 20 : 16
    textLabel.font.bold: ThemeMan.pageColumns >= 2

    dayTumbler.model: _dayCount
    dayTumbler.currentIndex: day - 1
    dayTumbler.delegate: Text {
        text: String(index + 1)
        height: control.dayTumbler.delegateHeight
        font.pixelSize: 20
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: control.colorTumblerText
        opacity: parent ? 1.0 - Math.abs(Tumbler.displacement) / (control.dayTumbler.visibleItemCount / 2) : 1
    }

    monthTumbler.model: [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12]
    monthTumbler.currentIndex: month - 1
    monthTumbler.delegate: TDelegateMonth {
        value: modelData
        monthNames: control.monthNames
        delegateHeight: control.monthTumbler.delegateHeight
    }

    // The year's index is bound once the model is in place (on completion).
    yearTumbler.model: _years

    // A year outside the tumbler's range shows its nearest end.
    function _yearIndex(y) {
        return Math.max(0, Math.min(_years.length - 1, y - _firstYear))
    }

    function _isLeapYear(y) {
        return (y % 4 === 0 && y % 100 !== 0) || y % 400 === 0
    }

    // Days of the month with index monthIndex (0 = January).
    function _daysInMonth(monthIndex) {
        if (monthIndex === 1)
            return yearVisible && _isLeapYear(year) ? 29 : 28
        if (monthIndex < 7)
            return monthIndex % 2 === 0 ? 31 : 30
        return monthIndex % 2 === 0 ? 30 : 31
    }

    function _updateDays() {
        // Properties given at creation arrive one by one: wait for all.
        if (!_completed)
            return
        _updatingDays = true
        _dayCount = _daysInMonth(month - 1)
        if (day > _dayCount)
            day = _dayCount
        else if (day < 1)
            day = 1
        dayTumbler.currentIndex = Qt.binding(function() { return control.day - 1 })
        _updatingDays = false
        Qt.callLater(_centreDay)
    }

    function _centreDay() {
        if (dayTumbler.count > 0)
            dayTumbler.positionViewAtIndex(day - 1, Tumbler.Center)
    }

    onMonthChanged: _updateDays()
    // February has a day more in leap years.
    onYearChanged: _updateDays()
    onYearVisibleChanged: _updateDays()

    Connections {
        target: control.dayTumbler
        function onCurrentIndexChanged() {
            if (!control._updatingDays && control.dayTumbler.currentIndex >= 0
                    && control.dayTumbler.currentIndex < control._dayCount)
                control.day = control.dayTumbler.currentIndex + 1
        }
    }

    Connections {
        target: control.monthTumbler
        function onCurrentIndexChanged() {
            var index = control.monthTumbler.currentIndex
            if (index >= 0 && index < 12)
                control.month = index + 1
        }
    }

    Connections {
        target: control.yearTumbler
        function onCurrentIndexChanged() {
            // Until completion the tumbler settles its model and index; a
            // year taken from it then would feed back into its own binding.
            var index = control.yearTumbler.currentIndex
            if (control._completed && index >= 0 && index < control._years.length
                    && index !== control._yearIndex(control.year))
                control.year = control._years[index]
        }
    }

    Component.onCompleted: {
        _completed = true
        yearTumbler.currentIndex = Qt.binding(function() { return control._yearIndex(control.year) })
        _updateDays()
    }
}

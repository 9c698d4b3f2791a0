import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Core.Theme 1.0
import Core.Models 1.0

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
    readonly property var _dayPatterns: ({
        31: "^([1-9]|[1-2][0-9]|30|31)$",
        30: "^([1-9]|[1-2][0-9]|30)$",
        29: "^([1-9]|[1-2][0-9])$",
        28: "^([1-9]|1[0-9]|2[0-8])$"
    })
    property bool _updatingDays: false
    property bool _completed: false
    property int _dayCount: 31

    colorTumblerText: ThemeMan.colorDlgText
    flow: ThemeMan.pageColumns >= 2 ? GridLayout.LeftToRight : GridLayout.TopToBottom
    textLabel.font.pixelSize: ThemeMan.pageColumns >= 2 ? 20 : 16
    textLabel.font.bold: ThemeMan.pageColumns >= 2

    dayTumbler.model: dayFilter
    dayTumbler.currentIndex: day - 1
    dayTumbler.delegate: Text {
        text: String(model.day)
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
        var count = _daysInMonth(month - 1)
        _updatingDays = true
        for (var d = dayModel.count + 1; d <= 31; ++d)
            dayModel.append({ day: d })
        if (count !== _dayCount || !dayFilter.filterMultiRoles["day"]) {
            _dayCount = count
            dayFilter.insertFilter("day", _dayPatterns[count])
            dayFilter.update()
        }
        if (day > count)
            day = count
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

    // The first day is declared so that the role exists before any view
    // reads the model's roles; the others are added on completion.
    ListModel {
        id: dayModel
        ListElement { day: 1 }
    }

    DataModelFilter {
        id: dayFilter
        filterMode: DataModelFilter.FILTER_MODEL_DEFAULT
        sourceModel: dayModel
    }

    Component.onCompleted: {
        _completed = true
        yearTumbler.currentIndex = Qt.binding(function() { return control._yearIndex(control.year) })
        _updateDays()
    }
}

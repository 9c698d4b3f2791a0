import QtQuick 2.15
import Core.Theme 1.0

// Picks an hour and a minute; the text shows "HH:MM", a negative part as "-".
PICTimeForm {
    id: control

    readonly property var _hours: _entries(24)
    readonly property var _minutes: _entries(60)

    colorTumblerText: ThemeMan.colorDlgText
    hourTumbler.model: _hours
    minuteTumbler.model: _minutes

    function _entries(count) {
        var list = []
        for (var i = 0; i < count; ++i)
            list.push(i < 10 ? "0" + i : String(i))
        return list
    }

    function _part(value) {
        if (value < 0)
            return "-"
        return value < 10 ? "0" + value : String(value)
    }

    function _refreshTimeText() {
        text = _part(hour) + ":" + _part(minute)
    }

    property bool _committing: false

    function _showOnTumblers() {
        if (_committing)
            return
        hourTumbler.currentIndex = Math.max(0, hour)
        minuteTumbler.currentIndex = Math.max(0, minute)
    }

    onHourChanged: { _showOnTumblers(); _refreshTimeText() }
    onMinuteChanged: { _showOnTumblers(); _refreshTimeText() }

    onAccepted: {
        var chosenHour = hourTumbler.currentIndex
        var chosenMinute = minuteTumbler.currentIndex
        _committing = true
        hour = chosenHour
        minute = chosenMinute
        _committing = false
        _refreshTimeText()
    }
    onRejected: _showOnTumblers()

    Component.onCompleted: {
        _showOnTumblers()
        _refreshTimeText()
    }
}

import QtQuick 2.15
import Core.Theme 1.0

// Picks a signed time offset; the text shows "+ HH:MM" or "- HH:MM".
PICTimeOffsetForm {
    id: control

    readonly property var _signs: ["+", "-"]

    colorTumblerText: ThemeMan.colorDlgText
    hourTumbler.model: _entries(24)
    minuteTumbler.model: _entries(60)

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

    function _refreshOffsetText() {
        var signText = sign >= 0 && sign < _signs.length ? _signs[sign] : _signs[signPositive]
        text = signText + " " + _part(hour) + ":" + _part(minute)
    }

    property bool _committing: false

    function _showOnTumblers() {
        if (_committing)
            return
        signTumbler.currentIndex = sign === signNegative ? signNegative : signPositive
        hourTumbler.currentIndex = Math.max(0, hour)
        minuteTumbler.currentIndex = Math.max(0, minute)
    }

    onSignChanged: { _showOnTumblers(); _refreshOffsetText() }
    onHourChanged: { _showOnTumblers(); _refreshOffsetText() }
    onMinuteChanged: { _showOnTumblers(); _refreshOffsetText() }

    onAccepted: {
        var chosen = [signTumbler.currentIndex, hourTumbler.currentIndex, minuteTumbler.currentIndex]
        _committing = true
        sign = chosen[0]
        hour = chosen[1]
        minute = chosen[2]
        _committing = false
        _refreshOffsetText()
    }
    onRejected: _showOnTumblers()

    Component.onCompleted: {
        _showOnTumblers()
        _refreshOffsetText()
    }
}

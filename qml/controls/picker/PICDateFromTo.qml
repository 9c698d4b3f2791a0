import QtQuick 2.15
import QtQuick.Layouts 1.15
import Core.Theme 1.0

// Picks a period of the year: a begin and an end day and month.
PICDateFromToForm {
    id: control

    // Narrower than this, the two tumblers stack.
    readonly property int _sideBySideWidth: 700
    readonly property bool _stacked: popup.width < _sideBySideWidth

    beginDayMonthTumbler.label: qsTr("From:")
    endDayMonthTumbler.label: qsTr("Until:")
    label.text: qsTr("Valid")
    label.visible: _stacked
    label.color: ThemeMan.colorDlgText
    rect.visible: !_stacked
    rect.color: ThemeMan.colorDlgText
    grid.flow: _stacked ? GridLayout.TopToBottom : GridLayout.LeftToRight

    function _pad(value) {
        var text = String(Math.abs(value))
        if (text.length < 2)
            text = "0" + text
        return (value < 0 ? "-" : "") + text
    }

    function _refreshPeriodText() {
        text = _pad(beginDay) + "/" + _pad(beginMonth) + " - " + _pad(endDay) + "/" + _pad(endMonth)
    }

    property bool _committing: false

    function _showOnTumblers() {
        if (_committing)
            return
        beginDayMonthTumbler.month = beginMonth
        beginDayMonthTumbler.day = beginDay
        endDayMonthTumbler.month = endMonth
        endDayMonthTumbler.day = endDay
    }

    onBeginDayChanged: { _showOnTumblers(); _refreshPeriodText() }
    onBeginMonthChanged: { _showOnTumblers(); _refreshPeriodText() }
    onEndDayChanged: { _showOnTumblers(); _refreshPeriodText() }
    onEndMonthChanged: { _showOnTumblers(); _refreshPeriodText() }

    onAccepted: {
        var chosen = [beginDayMonthTumbler.day, beginDayMonthTumbler.month,
                      endDayMonthTumbler.day, endDayMonthTumbler.month]
        _committing = true
        beginDay = chosen[0]
        beginMonth = chosen[1]
        endDay = chosen[2]
        endMonth = chosen[3]
        _committing = false
        _refreshPeriodText()
    }
    onRejected: _showOnTumblers()

    Component.onCompleted: {
        _showOnTumblers()
        _refreshPeriodText()
    }
}

import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0

// Entry of the month tumbler: the month's name for 1 to 12, else the number.
Text {
    id: control

    property var value
    property var monthNames: []
    property int delegateHeight: 40

    readonly property int _month: Number(value)

    text: _month >= 1 && _month <= 12 && monthNames.length >= 12 ? monthNames[_month - 1] : String(value)
    height: delegateHeight
    font.pixelSize: 20
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    color: ThemeMan.colorDlgText
    opacity: parent && Tumbler.tumbler ? 1.0 - Math.abs(Tumbler.displacement) / (Tumbler.tumbler.visibleItemCount / 2) : 1
}

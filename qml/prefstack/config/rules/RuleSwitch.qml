import QtQuick 2.12
import QtQuick.Controls 2.12
import Core.Theme 1.0

// The on/off switch of the rule editor: a flat groove with a square handle
// in the preference-table colours.
Switch {
    id: control

    readonly property int _grooveWidth: 50
    readonly property int _grooveHeight: 25
    readonly property int _radius: 5
    readonly property int _border: 2
    readonly property int _velocity: 200

    implicitWidth: _grooveWidth
    implicitHeight: _grooveHeight
    padding: 0
    spacing: 0

    indicator: Rectangle {
        implicitWidth: control._grooveWidth
        implicitHeight: control._grooveHeight
        y: (control.height - height) / 2
        radius: control._radius
        color: control.checked ? ThemeMan.colorPrefTableCellEditBkg : ThemeMan.colorPrefTableCellBkg
        border.width: control._border
        border.color: ThemeMan.colorPrefTableCellBorder

        Rectangle {
            width: control._grooveHeight
            height: control._grooveHeight
            radius: control._radius
            x: control.checked ? parent.width - width : 0
            color: ThemeMan.colorPrefTableCellTitle
            border.width: control._border
            border.color: ThemeMan.colorPrefTableCellBorder

            Behavior on x {
                SmoothedAnimation { velocity: control._velocity }
            }
        }
    }

    contentItem: Item {}
}

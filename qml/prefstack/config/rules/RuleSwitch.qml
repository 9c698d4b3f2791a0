import QtQuick 2.12
import QtQuick.Controls 2.12
import Core.Theme 1.0

// The on/off switch of the rule editor: the groove and handle of the
// preference-table cell's switch, in its colours.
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
        color: control.checked ? ThemeMan.colorPrefSwitchGrooveFillOn : ThemeMan.colorPrefSwitchGrooveFillOff
        border.width: control._border
        border.color: ThemeMan.colorPrefSwitchGrooveBorder

        Rectangle {
            width: control._grooveHeight
            height: control._grooveHeight
            radius: control._radius
            x: control.checked ? parent.width - width : 0
            color: ThemeMan.colorPrefSwitchHandle
            border.width: control._border
            border.color: ThemeMan.colorPrefSwitchGrooveBorder

            Behavior on x {
                enabled: !control.pressed
                SmoothedAnimation { velocity: control._velocity }
            }
        }
    }

    contentItem: Item {}
}

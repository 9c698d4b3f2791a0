import QtQuick 2.12
import Core.Theme 1.0

// Round icon button of tiles and headers. With renderingStatusOnlyFlag it
// only shows its icon and takes no input.
Item {
    id: control

    property bool renderingStatusOnlyFlag: false
    property int icon_margins: 0
    property color colorBackground: ThemeMan.colorRenderingIconButtonBkg
    property real opacityBackground: 1
    property bool enableLongPress: false
    property alias icon: iconItem

    signal clicked()
    signal longPress()

    property bool _pressedLook: false
    readonly property real _diameter: Math.min(width, height)
    // The square inscribed in the circle, less the margins on both sides.
    readonly property real _iconSide: 2 * Math.max(0, Math.sqrt(_diameter * _diameter / 8) - 2 * icon_margins)

    opacity: _pressedLook ? 0.5 : 1

    Rectangle {
        id: bkg
        anchors.centerIn: parent
        width: control._diameter
        height: width
        radius: width / 2
        color: control.colorBackground
        opacity: control.opacityBackground
    }

    CIcon {
        id: iconItem
        anchors.centerIn: parent
        width: control._iconSide
        height: width
        controlIconColor: ThemeMan.colorRenderingIcon
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        visible: !control.renderingStatusOnlyFlag

        onPressed: control._pressedLook = true
        onReleased: control._pressedLook = false
        onCanceled: control._pressedLook = false
        onClicked: control.clicked()
        onPressAndHold: {
            if (!control.enableLongPress) {
                // Not taken: the release still counts as a click.
                mouse.accepted = false
                return
            }
            control._pressedLook = false
            control.longPress()
        }
    }
}

import QtQuick 2.12
import QtGraphicalEffects 1.12
import Core.Theme 1.0

// Button of the navigation bar: round or rectangular, with an icon, pressed
// colours, an optional glow, and a long click when asked for. While
// controlEnabled is false it is drawn faded and ignores presses.
Item {
    id: control

    property bool controlEnabled: true
    property string controlIcon: ""
    property real iconMargin: btnRect.height / 6
    property color colorBackground: ThemeMan.colorNavBarBtnBkg
    property color colorBackgroundPressed: ThemeMan.colorNavBarBtnBkgPressed
    property color colorBorder: ThemeMan.colorNavBarBtnBorder
    property color colorBorderPressed: ThemeMan.colorNavBarBtnBorderPressed
    property int borderWidth: 1
    property bool enableLongClick: false
    property color controlIconColor: "#00000000"
    property color controlIconColorPressed: controlIconColor
    property bool glowEffect: false
    readonly property int shapeRound: 0
    readonly property int shapeRect: 1
    property int shape: shapeRound
    property int radiusShapeRect: 0
    property int btnMargins: 3

    signal controlClicked()
    signal controlLongClicked()
    signal controlPressed()
    signal controlReleased()

    property bool _clickFlag: false
    readonly property bool _pressed: mouseArea.pressed && controlEnabled

    opacity: controlEnabled ? 1 : 0.5

    Glow {
        anchors.fill: btnRect
        source: btnRect
        radius: 7
        samples: 15
        color: btnRect.border.color
        visible: control.glowEffect
    }

    Rectangle {
        id: btnRect
        objectName: "btnRect"
        anchors.fill: parent
        anchors.margins: control.btnMargins
        radius: control.shape === control.shapeRound ? Math.min(width, height) / 2 : control.radiusShapeRect
        color: control._pressed ? control.colorBackgroundPressed : control.colorBackground
        border.color: control._pressed ? control.colorBorderPressed : control.colorBorder
        border.width: control.borderWidth

        CIcon {
            id: icon
            anchors.fill: parent
            anchors.margins: control.iconMargin
            controlIconImage.source: control.controlIcon
            controlIconColor: control._pressed ? control.controlIconColorPressed : control.controlIconColor
        }
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent

        onPressed: {
            if (!control.controlEnabled)
                return
            control._clickFlag = true
            control.controlPressed()
        }
        onPressAndHold: {
            if (!control.controlEnabled || !control.enableLongClick)
                return
            control._clickFlag = false
            control.controlLongClicked()
            control.controlReleased()
        }
        onReleased: {
            if (!control.controlEnabled) {
                control._clickFlag = false
                return
            }
            control.controlReleased()
            if (control._clickFlag) {
                control._clickFlag = false
                control.controlClicked()
            }
        }
        // With hover off, "exited" also follows every release; only a
        // pointer that leaves while still pressed counts here.
        onExited: {
            if (pressed && control.controlEnabled)
                control.controlReleased()
        }
        onCanceled: {
            if (control.controlEnabled)
                control.controlReleased()
            control._clickFlag = false
        }
    }
}

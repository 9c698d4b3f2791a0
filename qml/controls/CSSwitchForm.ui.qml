import QtQuick 2.12
import QtQuick.Controls 2.12
import QtGraphicalEffects 1.12

// Plain round switch: the tree and neutral colours; the wrapper binds the
// theme.
Switch {
    id: control

    property color checkedColor: "#B1B2B4"
    property color checkedBorderColor: "#D7D7D7"
    property color uncheckedColor: "#293133"
    property color uncheckedBorderColor: "#D7D7D7"
    property color indicatorColor: "#FFFFFF"
    property color indicatorBorderColor: "#808080"
    property int borderWidth: 1
    property int indicatorBorderWidth: 1

    property alias track: trackRect
    property alias knob: knobRect

    implicitWidth: 100
    implicitHeight: 50
    padding: 0
    spacing: 0

    indicator: Rectangle {
        id: trackRect
        width: control.width
        height: control.height
        radius: height / 2
        color: control.checked ? control.checkedColor : control.uncheckedColor
        border.color: control.checked ? control.checkedBorderColor : control.uncheckedBorderColor
        border.width: control.borderWidth

        DropShadow {
            anchors.fill: knobRect
            source: knobRect
            horizontalOffset: control.checked ? -1 : 1
            verticalOffset: 0
            radius: 8
            samples: 17
            color: control.indicatorBorderColor
            opacity: control.checked ? 0.9 : 0.3
        }

        Rectangle {
            id: knobRect
            width: trackRect.height - 10
            height: width
            radius: width / 2
            y: 5
            x: 5 + control.visualPosition * Math.max(0, trackRect.width - width - 10)
            color: control.indicatorColor
            border.color: control.indicatorBorderColor
            border.width: control.indicatorBorderWidth

            Behavior on x {
                enabled: !control.pressed
                NumberAnimation { duration: 150 }
            }
        }
    }

    contentItem: Item {}
}

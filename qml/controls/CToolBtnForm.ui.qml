import QtQuick 2.12

// Round tool button: a canvas for a drawn symbol, an icon and a mouse area;
// neutral colours here, the theme in the wrapper.
Rectangle {
    id: control

    property color symbolColor: "white"
    property color backgroundColor: "darkgrey"
    property color borderColor: "darkgrey"
    property int borderWidth: 0
    property int symbolMargin: height / 6
    property int symbolThickness: 3

    property alias can: symbolCanvas
    property alias icon: iconItem
    property alias mouse: mouseArea

    height: 100
    width: height
    radius: height / 2
    color: backgroundColor
    border.color: borderColor
    border.width: borderWidth
    opacity: !enabled ? 0.3 : (mouseArea.pressed ? 0.7 : 1)

    Canvas {
        id: symbolCanvas
        anchors.fill: parent
        anchors.margins: control.symbolMargin
    }

    CIcon {
        id: iconItem
        anchors.fill: parent
        anchors.margins: control.symbolMargin
        controlIconColor: control.symbolColor
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
    }
}

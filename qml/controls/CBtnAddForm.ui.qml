import QtQuick 2.12
import QtQuick.Controls 2.12

// Round "+" button: the tree and neutral colours; the wrapper binds the theme
// and paints the symbol on the canvas.
Button {
    id: control

    property color symbolColor: "white"
    property color borderColor: "darkgrey"
    property color backgroundColor: "darkgrey"
    property int borderWidth: 0
    property int symbolMargin: height / 6
    property int symbolThickness: 3

    property alias can: symbolCanvas
    property alias bkg: backgroundRect

    implicitWidth: 100
    implicitHeight: 100
    padding: symbolMargin
    opacity: pressed ? 0.7 : 1

    background: Rectangle {
        id: backgroundRect
        radius: Math.min(width, height) / 2
        color: control.backgroundColor
        border.color: control.borderColor
        border.width: control.borderWidth
        opacity: control.enabled ? 1 : 0.3
    }

    contentItem: Canvas {
        id: symbolCanvas
    }
}

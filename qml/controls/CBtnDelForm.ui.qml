import QtQuick 2.12
import QtQuick.Controls 2.12

// Round "−" button: the tree and neutral colours; the wrapper binds the theme
// and paints the symbol on the canvas.
Button {
    id: control

    property color symbolColor: "#D7D7D7"
    property color borderColor: "#D7D7D7"
    property color color: "#293133"
    property int borderWidth: 1
    property int symbolMargin: 18
    property int symbolThickness: 2

    property alias can: symbolCanvas
    property alias bkg: backgroundRect

    implicitWidth: 100
    implicitHeight: 100
    padding: symbolMargin

    background: Rectangle {
        id: backgroundRect
        radius: Math.min(width, height) / 2
        color: control.pressed ? control.symbolColor : control.color
        border.color: control.borderColor
        border.width: control.borderWidth
        opacity: control.pressed ? 0.6 : (control.enabled ? 1 : 0.3)
    }

    contentItem: Canvas {
        id: symbolCanvas
    }
}

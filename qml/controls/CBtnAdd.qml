import QtQuick 2.12
import QtQuick.Controls 2.12
import Core.Theme 1.0

// Round add button of list pages. While disabled it still takes every press
// over it, so nothing beneath the button reacts to a press on it.
CBtnAddForm {
    id: control

    symbolColor: ThemeMan.colorAddBtnIcon
    borderColor: ThemeMan.colorAddBtnBorder
    backgroundColor: ThemeMan.colorAddBtnBkg
    borderWidth: ThemeMan.sizeAddBtnBorder

    can.onPaint: {
        var ctx = can.getContext("2d")
        ctx.reset()
        ctx.lineWidth = control.symbolThickness
        ctx.strokeStyle = control.symbolColor
        ctx.beginPath()
        ctx.moveTo(can.width / 2, 0)
        ctx.lineTo(can.width / 2, can.height)
        ctx.moveTo(0, can.height / 2)
        ctx.lineTo(can.width, can.height / 2)
        ctx.stroke()
    }
    can.onWidthChanged: can.requestPaint()
    can.onHeightChanged: can.requestPaint()

    onVisibleChanged: if (visible) can.requestPaint()
    onSymbolColorChanged: can.requestPaint()
    onSymbolThicknessChanged: can.requestPaint()

    // A disabled item passes presses to what lies beneath it, and so would
    // any child of it; the blocker is a sibling just above the button, so
    // whatever covers the button (the preferences over the runtime view)
    // covers the blocker too.
    MouseArea {
        id: pressBlocker
        objectName: "pressBlocker"
        parent: control.parent
        x: control.x
        y: control.y
        z: control.z + 0.01
        width: control.width
        height: control.height
        visible: !control.enabled && control.visible
        acceptedButtons: Qt.AllButtons
    }
}

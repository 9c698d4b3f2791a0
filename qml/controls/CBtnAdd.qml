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
    // any child of it; the blocker lives in the window's overlay instead and
    // follows the button's place there.
    Popup {
        id: pressBlocker
        objectName: "pressBlocker"
        x: 0
        y: 0
        width: control.width
        height: control.height
        padding: 0
        modal: false
        dim: false
        focus: false
        closePolicy: Popup.NoAutoClose
        background: null
        enter: null
        exit: null
        visible: !control.enabled && control.visible
        contentItem: MouseArea {
            acceptedButtons: Qt.AllButtons
        }
    }
}

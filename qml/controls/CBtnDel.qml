import QtQuick 2.12
import Core.Theme 1.0

// Round delete button of list pages.
CBtnDelForm {
    id: control

    symbolColor: ThemeMan.colorListBtnDelSymbol
    borderColor: ThemeMan.colorListBtnDelBorder
    color: ThemeMan.colorListBtnDelBkg
    borderWidth: ThemeMan.sizeListBtnDelBorder

    can.onPaint: {
        var ctx = can.getContext("2d")
        ctx.reset()
        ctx.lineWidth = control.symbolThickness
        ctx.strokeStyle = control.symbolColor
        ctx.beginPath()
        ctx.moveTo(0, can.height / 2)
        ctx.lineTo(can.width, can.height / 2)
        ctx.stroke()
    }
    // A canvas made at its final size, or before it could draw, would stay
    // empty: it draws once it is ready too.
    can.onAvailableChanged: can.requestPaint()
    can.onWidthChanged: can.requestPaint()
    can.onHeightChanged: can.requestPaint()

    onVisibleChanged: if (visible) can.requestPaint()
    onSymbolColorChanged: can.requestPaint()
    onSymbolThicknessChanged: can.requestPaint()
}

import QtQuick 2.12
import Core.Theme 1.0

// Round tool button of the colour preset toolbar; the page paints its symbol
// on `can` or sets an icon.
CToolBtnForm {
    id: control

    symbolColor: ThemeMan.palette.control.ctrlToolButton.icon.color
    backgroundColor: ThemeMan.palette.control.ctrlToolButton.bkgNormal.color
    borderColor: ThemeMan.palette.control.ctrlToolButton.bkgNormal.border.color
    borderWidth: ThemeMan.palette.control.ctrlToolButton.bkgNormal.border.width

    signal clicked()

    mouse.onClicked: control.clicked()
    can.onWidthChanged: can.requestPaint()
    can.onHeightChanged: can.requestPaint()
    onVisibleChanged: if (visible) can.requestPaint()
}

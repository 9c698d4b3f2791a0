import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0

// Picker button: the picker's properties hold the committed value; the
// popup shows it on its tumbler, OK commits the tumbler and any other close
// leaves the value as it was.
PICSimpleForm {
    id: control

    signal accepted()
    signal rejected()

    property bool _acceptedByOk: false

    font.family: ThemeMan.fontRegular.family
    textColor: ThemeMan.colorListEntryText
    backgroundColor: ThemeMan.colorListEntryBkg
    symbolColor: ThemeMan.colorListEntryIcon
    borderColor: ThemeMan.colorListEntryBorder
    shadowColor: ThemeMan.colorListEntryBorder
    borderWidth: ThemeMan.sizeListEntryBorder

    function _refreshText() {
        if (externalText)
            return
        var entry = model && currentIndex >= 0 && currentIndex < model.length ? model[currentIndex] : undefined
        text = entry === undefined || entry === null ? "" : String(entry)
    }

    function _contentHasIndex() {
        return popupContentItem && popupContentItem.currentIndex !== undefined
    }

    onClicked: popup.open()
    onModelChanged: _refreshText()
    onCurrentIndexChanged: _refreshText()
    onExternalTextChanged: _refreshText()
    onPressedChanged: canvas.requestPaint()
    onSymbolColorChanged: canvas.requestPaint()
    Component.onCompleted: _refreshText()

    onAccepted: {
        if (_contentHasIndex())
            currentIndex = popupContentItem.currentIndex
        _refreshText()
    }

    canvas.onPaint: {
        var ctx = canvas.getContext("2d")
        ctx.reset()
        ctx.strokeStyle = symbolColor
        ctx.lineWidth = 2
        ctx.beginPath()
        ctx.moveTo(canvas.width - 1, 1)
        ctx.lineTo(canvas.width / 2, canvas.height - 1)
        ctx.lineTo(1, 1)
        ctx.stroke()
    }

    Connections {
        target: control.popup
        function onAboutToShow() {
            control._acceptedByOk = false
            if (control._contentHasIndex())
                control.popupContentItem.currentIndex = control.currentIndex
        }
        function onOpened() {
            control.canvas.requestPaint()
        }
        function onDlgResult(_accepted, _code) {
            if (_accepted && _code === Dialog.Ok) {
                control._acceptedByOk = true
                control.accepted()
            }
        }
        function onClosed() {
            if (!control)
                return
            if (!control._acceptedByOk)
                control.rejected()
            control._acceptedByOk = false
            control.canvas.requestPaint()
        }
    }

    // A picker whose page goes away takes its popup with it.
    Connections {
        target: control.parent
        ignoreUnknownSignals: true
        function onVisibleChanged() {
            if (control.parent && !control.parent.visible)
                control.popup.close()
        }
    }
}

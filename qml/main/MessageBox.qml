import QtQuick 2.12
import QtQuick.Controls 2.12
import Core.Theme 1.0
import "qrc:/controls/dialog"

// A message box of the main window: sized after the runtime view, closed
// and destroyed once answered. Made through the window's modalBox().
DLGSimple {
    id: box
    objectName: "messageBox"

    property bool safetyHint: false
    readonly property real _runtimeWidth: mainLoader.width
    readonly property real _runtimeHeight: mainLoader.height

    modal: true
    dim: true
    closePolicy: Popup.CloseOnEscape
    width: safetyHint ? (ThemeMan.pageColumns > 1 ? 0.75 * _runtimeWidth : _runtimeWidth - 40)
                      : (ThemeMan.pageColumns > 1 ? _runtimeWidth / ThemeMan.pageColumns + 40 : _runtimeWidth - 40)
    height: safetyHint ? (ThemeMan.pageColumns > 1 ? 0.75 * _runtimeHeight : _runtimeHeight - 40)
                       : (appWindow.height > width ? width : appWindow.height - 40)

    onDlgResult: {
        var target = callback
        callback = null
        if (target && typeof target.dlgCallback === "function")
            target.dlgCallback(tag, _accepted, _code)
    }
    onClosed: {
        if (!callback)
            destroy()
    }
}

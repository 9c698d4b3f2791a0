import QtQuick 2.12
import QtQuick.Dialogs 1.3
import Core.AppCore 1.0

// The platform's own message box; its module loads only when one is shown.
MessageDialog {
    property int tag: 0
    property var callback: null

    modality: Qt.WindowModal

    function _answer(accepted, code) {
        var target = callback
        callback = null
        if (target && typeof target.dlgCallback === "function")
            target.dlgCallback(tag, accepted, code)
    }

    onAccepted: _answer(true, AppCore.MSG_BUTTONS_YES)
    onYes: _answer(true, AppCore.MSG_BUTTONS_YES)
    onNo: _answer(false, AppCore.MSG_BUTTONS_NO)
    onRejected: _answer(false, AppCore.MSG_BUTTONS_NO)
    onVisibleChanged: {
        if (!visible)
            destroy()
    }
}

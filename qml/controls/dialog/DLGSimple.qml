import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.3
import Core.Theme 1.0
import "qrc:/controls" as Controls

// The message dialog of the main window and of the pages. A button (or
// Escape) reports dlgResult(accepted, code) with the button's standard code;
// whoever opened the dialog hands that on to its callback.
DLGSimpleForm {
    id: control

    signal dlgResult(bool _accepted, int _code)

    // The buttons in footer order with their code and answer.
    readonly property var _buttons: [
        { button: btnCancel, code: Dialog.Cancel, accepted: false },
        { button: btnAbort, code: Dialog.Abort, accepted: false },
        { button: btnClose, code: Dialog.Close, accepted: false },
        { button: btnReset, code: Dialog.Reset, accepted: false },
        { button: btnNo, code: Dialog.No, accepted: false },
        { button: btnYes, code: Dialog.Yes, accepted: true },
        { button: btnOk, code: Dialog.Ok, accepted: true }
    ]

    readonly property bool _hasParent: parent !== null && parent !== undefined && parent.width > 0

    width: {
        if (!_hasParent)
            return minimumWidth
        if (ThemeMan.pageColumns > 1)
            return Math.min(Math.max(parent.width / 2, minimumWidth), parent.width - 40)
        return parent.width - 40
    }
    height: {
        if (!_hasParent)
            return minimumHeight
        if (ThemeMan.pageColumns > 1)
            return Math.max(parent.height / 1.5, minimumHeight)
        return parent.height - ThemeMan.offsetMainTop - ThemeMan.offsetMainBottom - 80
    }
    anchors.centerIn: parent
    closePolicy: Popup.CloseOnEscape
    btnFontSize: footerBar.height * (ThemeMan.pageColumns > 1 ? 0.5 : 0.4)

    backgroundRect.color: ThemeMan.colorDlgBkg
    backgroundShadow.color: ThemeMan.colorDlgText
    footerBar.color: ThemeMan.colorDlgBkg
    footerLine.color: ThemeMan.colorDlgText
    timestampText.color: ThemeMan.colorDlgText
    timestampText.font.family: ThemeMan.fontDlg.family
    timestampText.visible: title !== "" && !forceTimestampHidden

    btnCancel.text: qsTr("Cancel", "Dialog::Simple::Button - Cancel")
    btnAbort.text: qsTr("Abort", "Dialog::Simple::Button - Abort")
    btnClose.text: qsTr("Close", "Dialog::Simple::Button - Close")
    btnReset.text: qsTr("Reset", "Dialog::Simple::Button - Reset")
    btnNo.text: qsTr("No", "Dialog::Simple::Button - No")
    btnYes.text: qsTr("Yes", "Dialog::Simple::Button - Yes")
    btnOk.text: qsTr("OK", "Dialog::Simple::Button - OK")

    btnCancel.visible: (standardButtons & Dialog.Cancel) !== 0
    btnAbort.visible: (standardButtons & Dialog.Abort) !== 0
    btnClose.visible: (standardButtons & Dialog.Close) !== 0
    btnReset.visible: (standardButtons & Dialog.Reset) !== 0
    btnNo.visible: (standardButtons & Dialog.No) !== 0
    btnYes.visible: (standardButtons & Dialog.Yes) !== 0
    btnOk.visible: (standardButtons & Dialog.Ok) !== 0

    btnCancel.enabled: !disableRejectBtn
    btnAbort.enabled: !disableRejectBtn
    btnClose.enabled: !disableRejectBtn
    btnReset.enabled: !disableRejectBtn
    btnNo.enabled: !disableRejectBtn
    btnYes.enabled: !disableAcceptBtn
    btnOk.enabled: !disableAcceptBtn

    btnCancel.font.pixelSize: btnFontSize
    btnAbort.font.pixelSize: btnFontSize
    btnClose.font.pixelSize: btnFontSize
    btnReset.font.pixelSize: btnFontSize
    btnNo.font.pixelSize: btnFontSize
    btnYes.font.pixelSize: btnFontSize
    btnOk.font.pixelSize: btnFontSize

    header: Rectangle {
        implicitHeight: 60
        color: ThemeMan.colorDlgBkg

        Controls.CText {
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            text: control.title
            color: ThemeMan.colorDlgBtn
            font.family: ThemeMan.fontDlg.family
            font.pixelSize: 25
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }

    // The id makes this content immediate rather than deferred; a dialog
    // whose user sets its own content then only replaces it. A deferred
    // content started by that replacement and cut off with a half made
    // dialog would leave an object creation open in the engine for good,
    // holding back every binding error reported after it.
    contentItem: ColumnLayout {
        id: _textColumn
        spacing: 10

        Controls.CText {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: text !== ""
            text: control.dlgText
            color: ThemeMan.colorDlgText
            font.family: ThemeMan.fontDlg.family
            font.pixelSize: ThemeMan.sizeDlgText
            fontSizeMode: Text.Fit
            minimumPixelSize: 5
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Controls.CText {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: text !== ""
            text: control.informativeText
            color: ThemeMan.colorDlgText
            font.family: ThemeMan.fontDlg.family
            font.pixelSize: ThemeMan.sizeDlgText
            fontSizeMode: Text.Fit
            minimumPixelSize: 5
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    enter: Transition {
        NumberAnimation { property: "scale"; from: 0.4; to: 1.0; duration: 150 }
    }
    exit: Transition {
        NumberAnimation { property: "scale"; from: 1.0; to: 0.4; duration: 150 }
    }

    // Each visible button gets an equal share of the footer, less the spacing.
    function calcBtnWidth() {
        var visibleButtons = _buttons.filter(function (entry) { return entry.button.visible })
        var count = visibleButtons.length
        if (count === 0)
            return
        var each = Math.floor((footerBar.width - btnRow.spacing * count) / count)
        for (var i = 0; i < count; ++i)
            visibleButtons[i].button.width = Math.max(0, each)
    }

    function _answer(entry) {
        if (autoClose || entry.code === Dialog.Close)
            close()
        dlgResult(entry.accepted, entry.code)
    }

    onWidthChanged: calcBtnWidth()
    Connections { target: control.footerBar; function onWidthChanged() { control.calcBtnWidth() } }
    onVisibleChanged: if (visible) calcBtnWidth()
    onStandardButtonsChanged: calcBtnWidth()

    onAboutToShow: {
        var windowContent = ApplicationWindow.contentItem
        if (windowContent && parent !== windowContent)
            parent = windowContent
        timestampText.text = Qt.formatDateTime(new Date(), "HH:mm - dd.MM.yyyy")
        calcBtnWidth()
    }

    // Escape (and a press outside where the close policy allows it).
    onRejected: dlgResult(false, Dialog.Cancel)

    Connections { target: control.btnCancel; function onClicked() { control._answer(control._buttons[0]) } }
    Connections { target: control.btnAbort; function onClicked() { control._answer(control._buttons[1]) } }
    Connections { target: control.btnClose; function onClicked() { control._answer(control._buttons[2]) } }
    Connections { target: control.btnReset; function onClicked() { control._answer(control._buttons[3]) } }
    Connections { target: control.btnNo; function onClicked() { control._answer(control._buttons[4]) } }
    Connections { target: control.btnYes; function onClicked() { control._answer(control._buttons[5]) } }
    Connections { target: control.btnOk; function onClicked() { control._answer(control._buttons[6]) } }
}

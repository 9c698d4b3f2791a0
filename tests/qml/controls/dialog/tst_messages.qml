import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.12
import Core.Theme 1.0
import "qrc:/controls/dialog" as Dialogs

// Message dialog and dialog button: the answer of every button and of
// Escape, the footer's button widths, the time stamp and the theme colours.
Item {
    id: root
    width: 800
    height: 600

    Component { id: simpleComponent; Dialogs.DLGSimple {} }
    Component { id: btnComponent; Dialogs.DLGBtn { text: "OK" } }
    Component {
        id: disclaimerComponent
        Dialogs.DLGDisclaimer {
            title: "Software update"
            message: "Read the <b>notes</b> first."
            url: "<a href=\"https://example.invalid/notes\">Instructions</a>"
        }
    }

    SignalSpy { id: resultSpy; signalName: "dlgResult" }
    SignalSpy { id: acceptSpy; signalName: "accept" }

    TestCase {
        name: "DLGSimple"
        when: windowShown

        function cleanup() {
            ThemeMan.setTheme(ThemeMan.THEME_INDEX_LIGHT)
        }

        function openDialog(properties) {
            var dlg = createTemporaryObject(simpleComponent, root, properties)
            resultSpy.target = dlg
            resultSpy.clear()
            dlg.open()
            tryCompare(dlg, "opened", true)
            return dlg
        }

        function test_buttons_data() {
            return [
                { tag: "Cancel", flags: Dialog.Cancel, button: "btnCancel", accepted: false, code: 4194304 },
                { tag: "Abort", flags: Dialog.Abort, button: "btnAbort", accepted: false, code: 262144 },
                { tag: "Close", flags: Dialog.Close, button: "btnClose", accepted: false, code: Dialog.Close },
                { tag: "Reset", flags: Dialog.Reset, button: "btnReset", accepted: false, code: Dialog.Reset },
                { tag: "No of Yes/No", flags: Dialog.Yes | Dialog.No, button: "btnNo", accepted: false, code: 65536 },
                { tag: "Yes of Yes/No", flags: Dialog.Yes | Dialog.No, button: "btnYes", accepted: true, code: 16384 },
                { tag: "OK", flags: Dialog.Ok, button: "btnOk", accepted: true, code: 1024 }
            ]
        }

        function test_buttons(data) {
            var dlg = openDialog({ standardButtons: data.flags, tag: 7, title: "INFO", dlgText: "Text" })
            var button = dlg[data.button]
            verify(button.visible)
            mouseClick(button)
            compare(resultSpy.count, 1)
            compare(resultSpy.signalArguments[0][0], data.accepted)
            compare(resultSpy.signalArguments[0][1], data.code)
            compare(dlg.tag, 7)
            tryCompare(dlg, "visible", false)
        }

        function test_autoCloseOff_data() {
            return [
                { tag: "OK stays open", button: "btnOk", closes: false },
                { tag: "Close always closes", button: "btnClose", closes: true }
            ]
        }

        function test_autoCloseOff(data) {
            var dlg = openDialog({ standardButtons: Dialog.Ok | Dialog.Close, autoClose: false })
            mouseClick(dlg[data.button])
            compare(resultSpy.count, 1)
            if (data.closes) {
                tryCompare(dlg, "visible", false)
            } else {
                // A dialog that closes stops being opened as its closing
                // begins: still opened once what is queued has been
                // delivered.
                wait(0)
                verify(dlg.opened)
                compare(dlg.visible, true)
            }
        }

        function test_escapeReportsCancel() {
            var dlg = openDialog({ standardButtons: Dialog.Yes | Dialog.No, tag: 3 })
            keyClick(Qt.Key_Escape)
            compare(resultSpy.count, 1)
            compare(resultSpy.signalArguments[0][0], false)
            compare(resultSpy.signalArguments[0][1], 4194304)
            tryCompare(dlg, "visible", false)
        }

        function test_buttonWidths_data() {
            return [
                { tag: "OK only", flags: Dialog.Ok, buttons: ["btnOk"] },
                { tag: "Yes and No", flags: Dialog.Yes | Dialog.No, buttons: ["btnNo", "btnYes"] },
                { tag: "three", flags: Dialog.Cancel | Dialog.No | Dialog.Yes, buttons: ["btnCancel", "btnNo", "btnYes"] }
            ]
        }

        function test_buttonWidths(data) {
            var dlg = openDialog({ standardButtons: data.flags })
            var k = data.buttons.length
            var expected = Math.floor((dlg.footerBar.width - 10 * k) / k)
            for (var i = 0; i < k; ++i)
                compare(dlg[data.buttons[i]].width, expected)
            var shown = ["btnCancel", "btnAbort", "btnClose", "btnReset", "btnNo", "btnYes", "btnOk"]
                .filter(function (name) { return dlg[name].visible })
            compare(shown, data.buttons)
            if (k === 1)
                compare(dlg.btnOk.width, dlg.footerBar.width - 10)
        }

        function test_disabledButtons() {
            var all = Dialog.Ok | Dialog.Yes | Dialog.No | Dialog.Cancel
            var dlg = openDialog({ standardButtons: all, disableAcceptBtn: true })
            compare(dlg.btnOk.enabled, false)
            compare(dlg.btnYes.enabled, false)
            compare(dlg.btnNo.enabled, true)
            mouseClick(dlg.btnOk)
            compare(resultSpy.count, 0)
            dlg.disableAcceptBtn = false
            dlg.disableRejectBtn = true
            compare(dlg.btnNo.enabled, false)
            compare(dlg.btnCancel.enabled, false)
            compare(dlg.btnOk.enabled, true)
        }

        function test_timestamp_data() {
            return [
                { tag: "title", title: "INFO", hidden: false, shown: true },
                { tag: "no title", title: "", hidden: false, shown: false },
                { tag: "forced hidden", title: "SAFETY HINT!", hidden: true, shown: false }
            ]
        }

        function test_timestamp(data) {
            var dlg = openDialog({ title: data.title, forceTimestampHidden: data.hidden })
            compare(dlg.timestampText.visible, data.shown)
            verify(/^\d\d:\d\d - \d\d\.\d\d\.\d\d\d\d$/.test(dlg.timestampText.text))
        }

        function test_size_data() {
            return [
                { tag: "no parent", parent: false },
                { tag: "in a window item", parent: true }
            ]
        }

        function test_size(data) {
            var dlg = createTemporaryObject(simpleComponent, data.parent ? root : null)
            if (!data.parent) {
                compare(dlg.width, 250)
                compare(dlg.height, 30)
                return
            }
            if (ThemeMan.pageColumns > 1) {
                compare(dlg.width, Math.min(Math.max(root.width / 2, 250), root.width - 40))
                compare(dlg.height, Math.max(root.height / 1.5, 30))
            } else {
                compare(dlg.width, root.width - 40)
            }
        }

        function test_theme_data() {
            return [
                { tag: "light", theme: ThemeMan.THEME_INDEX_LIGHT },
                { tag: "dark", theme: ThemeMan.THEME_INDEX_DARK }
            ]
        }

        function test_theme(data) {
            ThemeMan.setTheme(data.theme)
            var dlg = openDialog({ title: "INFO", standardButtons: Dialog.Ok })
            compare(dlg.backgroundRect.color, ThemeMan.colorDlgBkg)
            compare(dlg.footerBar.color, ThemeMan.colorDlgBkg)
            compare(dlg.footerLine.color, ThemeMan.colorDlgText)
            compare(dlg.btnOk.textElement.color, ThemeMan.colorDlgBtn)
            compare(dlg.btnOk.font.family, ThemeMan.fontDlg.family)
            compare(String(dlg.backgroundRect.color), data.theme === ThemeMan.THEME_INDEX_DARK ? "#293133"
                                                                                          : "#f3eeea")
        }
    }

    TestCase {
        name: "DLGBtn"
        when: windowShown

        function test_hoverShadow() {
            var btn = createTemporaryObject(btnComponent, root, { width: 120, height: 50 })
            compare(btn.dropShadow.visible, false)
            mouseMove(btn, 60, 25)
            tryCompare(btn.dropShadow, "visible", true)
            compare(btn.dropShadow.opacity, 0.2)
            mousePress(btn, 60, 25)
            compare(btn.dropShadow.opacity, 0.6)
            mouseRelease(btn, 60, 25)
            mouseMove(root, 700, 500)
            tryCompare(btn.dropShadow, "visible", false)
        }

        function test_disabledLooksFaded() {
            var btn = createTemporaryObject(btnComponent, root)
            compare(btn.opacity, 1)
            btn.enabled = false
            compare(btn.opacity, 0.3)
            compare(btn.font.pixelSize, 30)
        }
    }

    TestCase {
        name: "DLGDisclaimer"
        when: windowShown

        function cleanup() {
            ThemeMan.setTheme(ThemeMan.THEME_INDEX_LIGHT)
        }

        function openDisclaimer(properties) {
            var dlg = createTemporaryObject(disclaimerComponent, root, properties || {})
            acceptSpy.target = dlg
            acceptSpy.clear()
            dlg.open()
            tryCompare(dlg, "opened", true)
            return dlg
        }

        function test_confirm_data() {
            return [
                { tag: "switch left off", initial: false, toggle: false, result: false },
                { tag: "switch turned on", initial: false, toggle: true, result: true },
                { tag: "switch turned off", initial: true, toggle: true, result: false }
            ]
        }

        function test_confirm(data) {
            var dlg = openDisclaimer({ checked: data.initial })
            var cell = findChild(dlg.contentItem, "disclaimerSwitch")
            if (data.toggle) {
                mouseClick(findChild(cell, "switchGroove"))
                tryCompare(dlg, "checked", data.result)
            }
            var confirm = findChild(dlg.contentItem, "disclaimerConfirm")
            compare(confirm.text, "OK")
            mouseClick(confirm)
            tryCompare(dlg, "visible", false)
            compare(acceptSpy.count, 1)
            compare(acceptSpy.signalArguments[0][0], data.result)
        }

        function test_closesOnlyByItsButton() {
            var dlg = openDisclaimer()
            keyClick(Qt.Key_Escape)
            mouseClick(root, 2, 2)
            // Still opened (not closing) once what is queued has been
            // delivered.
            wait(0)
            verify(dlg.opened)
            compare(dlg.visible, true)
            compare(acceptSpy.count, 0)
        }

        function test_theme_data() {
            return [
                { tag: "light", theme: ThemeMan.THEME_INDEX_LIGHT },
                { tag: "dark", theme: ThemeMan.THEME_INDEX_DARK }
            ]
        }

        function test_theme(data) {
            ThemeMan.setTheme(data.theme)
            var dlg = openDisclaimer()
            compare(dlg.background.color, ThemeMan.colorDlgBkg)
            compare(findChild(dlg.contentItem, "disclaimerMessage").color, ThemeMan.colorDlgText)
            compare(findChild(dlg.contentItem, "disclaimerTitle").color, ThemeMan.colorDlgBtn)
            var cell = findChild(dlg.contentItem, "disclaimerSwitch")
            compare(cell.height, 70)
            compare(cell.title, "Show this message again")
        }
    }
}

import QtQuick 2.15
import QtTest 1.15
import Core.Theme 1.0
import "qrc:/controls/pin" as PinControls

TestCase {
    id: testCase
    name: "PinControls"
    width: 600
    height: 800
    visible: true
    when: windowShown

    readonly property real keySize: 60

    Component {
        id: boxComponent
        PinControls.PINBox {
            width: 6 * testCase.keySize
            height: 8 * testCase.keySize
            btnSize: testCase.keySize
            title: "Enter your PIN code"
        }
    }

    Component {
        id: keyComponent
        PinControls.PINBtn {
            size: testCase.keySize
            label: "5"
        }
    }

    Component {
        id: scannerComponent
        Item {
            width: 600
            height: 800
            property alias scanner: scanner
            PinControls.PINBarcodeScan {
                id: scanner
                btnSize: 60
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function cleanup() {
        ThemeMan.setTheme(ThemeMan.THEME_INDEX_LIGHT)
    }

    function createBox(properties) {
        var box = createTemporaryObject(boxComponent, testCase, properties || {})
        verify(box !== null)
        box.forceActiveFocus()
        return box
    }

    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }

    function key(box, name) {
        var item = findChild(box, name)
        verify(item !== null, "no key " + name)
        return item
    }

    function dotCount(box) {
        var row = findChild(box, "pinDotRow")
        var n = 0
        for (var i = 0; i < row.children.length; ++i) {
            if (row.children[i].objectName === "pinDot")
                ++n
        }
        return n
    }

    function filledDots(box) {
        var row = findChild(box, "pinDotRow")
        var n = 0
        for (var i = 0; i < row.children.length; ++i) {
            if (row.children[i].objectName === "pinDot" && row.children[i].filled)
                ++n
        }
        return n
    }

    // One step of user input, through the keys on screen or the keyboard.
    function press(box, via, step) {
        if (via === "mouse") {
            if (step === "ok")
                mouseClick(key(box, "pinKeyOk"))
            else if (step === "del")
                mouseClick(key(box, "pinKeyLeft"))
            else if (step === "esc")
                keyClick(Qt.Key_Escape)
            else if (step === "tab")
                keyClick(Qt.Key_Tab)
            else
                mouseClick(key(box, "pinKey" + step))
        } else {
            if (step === "ok")
                keyClick(Qt.Key_Return)
            else if (step === "del")
                keyClick(Qt.Key_Backspace)
            else if (step === "esc")
                keyClick(Qt.Key_Escape)
            else if (step === "tab")
                keyClick(Qt.Key_Tab)
            else
                keyClick(Qt.Key_0 + Number(step))
        }
    }

    function test_keyTheme_data() {
        var rows = []
        var themes = [{ name: "light", id: ThemeMan.THEME_INDEX_LIGHT }, { name: "dark", id: ThemeMan.THEME_INDEX_DARK }]
        var types = [
            { name: "number", type: ThemeMan.BUTTON_TYPE_NUMBER, bkg: "colorPinLockBtnNumBkg",
              border: "colorPinLockBtnNumBorder", text: "colorPinLockBtnNumText", font: "fontPinLockBtnNum" },
            { name: "cancel", type: ThemeMan.BUTTON_TYPE_CANCEL, bkg: "colorPinLockBtnCancelBkg",
              border: "colorPinLockBtnCancelBorder", text: "colorPinLockBtnCancelText", font: "fontPinLockBtnCancel" },
            { name: "ok", type: ThemeMan.BUTTON_TYPE_OK, bkg: "colorPinLockBtnOkBkg",
              border: "colorPinLockBtnOkBorder", text: "colorPinLockBtnOkText", font: "fontPinLockBtnOk" }
        ]
        for (var t = 0; t < themes.length; ++t) {
            for (var k = 0; k < types.length; ++k) {
                var row = Object.assign({}, types[k])
                row.tag = types[k].name + " key, " + themes[t].name
                row.theme = themes[t].id
                rows.push(row)
            }
        }
        return rows
    }

    // At rest the key shows its type's colours; pressed, face and border swap,
    // a number key draws its text in the face colour and the others fade it.
    function test_keyTheme(data) {
        ThemeMan.setTheme(data.theme)
        var btn = createTemporaryObject(keyComponent, testCase, { type: data.type })
        var text = btn.children[0]
        compare(btn.color, ThemeMan[data.bkg])
        compare(btn.border.color, ThemeMan[data.border])
        compare(btn.border.width, 2)
        compare(btn.radius, keySize / 2)
        compare(text.color, ThemeMan[data.text])
        compare(text.font.family, ThemeMan[data.font].family)
        compare(text.font.pixelSize, Math.round(0.4 * keySize))

        var clicked = spy(btn, "btnClicked")
        mousePress(btn)
        compare(btn.color, ThemeMan[data.border])
        compare(btn.border.color, ThemeMan[data.bkg])
        if (data.type === ThemeMan.BUTTON_TYPE_NUMBER) {
            compare(text.color, ThemeMan[data.bkg])
            compare(text.opacity, 1)
        } else {
            compare(text.color, ThemeMan[data.text])
            compare(text.opacity, 0.5)
        }
        mouseRelease(btn)
        compare(clicked.count, 1)
        compare(btn.color, ThemeMan[data.bkg])
    }

    function test_keyDisabledFades() {
        var btn = createTemporaryObject(keyComponent, testCase)
        var clicked = spy(btn, "btnClicked")
        btn.enabled = false
        tryCompare(btn, "opacity", 0.5, testTime.scaled(1000))
        mouseClick(btn)
        compare(clicked.count, 0)
        btn.enabled = true
        tryCompare(btn, "opacity", 1, testTime.scaled(1000))
    }

    function test_themesDiffer() {
        // The samples above only mean something when the designs differ.
        var light = String(ThemeMan.colorPinLockBtnNumBkg)
        ThemeMan.setTheme(ThemeMan.THEME_INDEX_DARK)
        verify(light !== String(ThemeMan.colorPinLockBtnNumBkg))
    }

    function test_input_data() {
        var any = ThemeMan.PIN_INPUT_ANYLENGTH
        var fixed = ThemeMan.PIN_INPUT_FIXEDLENGTH
        var rows = [
            { name: "any-length code and OK", mode: any, steps: ["1", "2", "3", "ok"], done: ["123"], aborts: 0 },
            { name: "any-length zero digit", mode: any, steps: ["0", "9", "0", "ok"], done: ["090"], aborts: 0 },
            { name: "any-length delete last digit", mode: any, steps: ["1", "2", "del", "7", "ok"], done: ["17"], aborts: 0 },
            { name: "any-length delete on empty aborts", mode: any, steps: ["del"], done: [], aborts: 1 },
            { name: "any-length delete all then abort", mode: any, steps: ["4", "del", "del"], done: [], aborts: 1 },
            { name: "any-length second OK ignored", mode: any, steps: ["5", "ok", "ok", "6"], done: ["5"], aborts: 0 },
            { name: "any-length escape aborts", mode: any, steps: ["1", "esc"], done: [], aborts: 1 },
            { name: "any-length tab does nothing", mode: any, steps: ["1", "tab", "2", "ok"], done: ["12"], aborts: 0 },
            { name: "fixed-length done at last digit", mode: fixed, steps: ["1", "2", "3", "4"], done: ["1234"], aborts: 0 },
            { name: "fixed-length extra digit repeats", mode: fixed, steps: ["1", "2", "3", "4", "5"], done: ["1234", "1234"], aborts: 0 },
            { name: "fixed-length delete then complete", mode: fixed, steps: ["1", "2", "del", "3", "4", "5"], done: ["1345"], aborts: 0 },
            { name: "fixed-length has no OK", mode: fixed, steps: ["1", "2", "ok"], done: [], aborts: 0 }
        ]
        var out = []
        var vias = ["mouse", "keyboard"]
        for (var v = 0; v < vias.length; ++v) {
            for (var i = 0; i < rows.length; ++i) {
                var row = Object.assign({}, rows[i])
                row.tag = rows[i].name + ", " + vias[v]
                row.via = vias[v]
                out.push(row)
            }
        }
        return out
    }

    function test_input(data) {
        var box = createBox({ pinInputMode: data.mode, pinCodeMatch: data.mode === ThemeMan.PIN_INPUT_FIXEDLENGTH ? "9999" : "" })
        var done = spy(box, "inputDone")
        var aborted = spy(box, "abortPinInput")
        if (data.mode === ThemeMan.PIN_INPUT_FIXEDLENGTH) {
            compare(box.pinInputLength, 4)
            verify(!key(box, "pinKeyOk").visible)
        }
        for (var i = 0; i < data.steps.length; ++i)
            press(box, data.via, data.steps[i])
        compare(done.count, data.done.length)
        for (var d = 0; d < data.done.length; ++d)
            compare(done.signalArguments[d][0], data.done[d])
        compare(aborted.count, data.aborts)
    }

    function test_dots_data() {
        return [
            { tag: "any-length: one filled dot per digit", mode: ThemeMan.PIN_INPUT_ANYLENGTH, match: "", digits: 3, dots: 3, filled: 3 },
            { tag: "any-length: no digit, no dot", mode: ThemeMan.PIN_INPUT_ANYLENGTH, match: "", digits: 0, dots: 0, filled: 0 },
            { tag: "fixed-length: all dots, typed ones filled", mode: ThemeMan.PIN_INPUT_FIXEDLENGTH, match: "123456", digits: 2, dots: 6, filled: 2 }
        ]
    }

    function test_dots(data) {
        var box = createBox({ pinInputMode: data.mode, pinCodeMatch: data.match })
        for (var i = 0; i < data.digits; ++i)
            mouseClick(key(box, "pinKey" + (i + 1)))
        compare(dotCount(box), data.dots)
        compare(filledDots(box), data.filled)
    }

    function test_leftKeyLabel() {
        var box = createBox()
        var left = key(box, "pinKeyLeft")
        compare(left.label, "CANCEL")
        mouseClick(key(box, "pinKey1"))
        compare(left.label, "DELETE")
        mouseClick(key(box, "pinKeyOk"))
        // Waiting for the answer: every key is off but the left one, which cancels.
        compare(left.label, "CANCEL")
        verify(left.enabled)
        verify(!key(box, "pinKey1").enabled)
        verify(!key(box, "pinKeyOk").enabled)
        var waitAborted = spy(box, "abortWaitResponse")
        mouseClick(left)
        compare(waitAborted.count, 1)
        compare(dotCount(box), 0)
        verify(key(box, "pinKey1").enabled)
        verify(key(box, "pinKeyOk").enabled)
        // A new code can be sent once the wait was cancelled.
        var done = spy(box, "inputDone")
        mouseClick(key(box, "pinKey2"))
        mouseClick(key(box, "pinKeyOk"))
        compare(done.count, 1)
        compare(done.signalArguments[0][0], "2")
    }

    function test_waitingAnimation() {
        var box = createBox()
        mouseClick(key(box, "pinKey1"))
        mouseClick(key(box, "pinKey2"))
        mouseClick(key(box, "pinKeyOk"))
        var row = findChild(box, "pinDotRow")
        var first = null
        for (var i = 0; i < row.children.length; ++i) {
            if (row.children[i].objectName === "pinDot") {
                first = row.children[i]
                break
            }
        }
        // After 250 ms the first dot fades out and back.
        tryVerify(function() { return first.waitFill < 0.5 }, testTime.scaled(1500))
        tryCompare(first, "waitFill", 1, testTime.scaled(1500))
    }

    function test_answer_data() {
        return [
            { tag: "match", match: true, waiting: true, signalName: "matchAnimationDone", digitsAfter: 3 },
            { tag: "mismatch while waiting", match: false, waiting: true, signalName: "mismatchAnimationDone", digitsAfter: 0 },
            { tag: "mismatch without waiting", match: false, waiting: false, signalName: "mismatchAnimationDone", digitsAfter: 0 }
        ]
    }

    function test_answer(data) {
        var box = createBox()
        var finished = spy(box, data.signalName)
        mouseClick(key(box, "pinKey1"))
        mouseClick(key(box, "pinKey2"))
        mouseClick(key(box, "pinKey3"))
        if (data.waiting) {
            mouseClick(key(box, "pinKeyOk"))
            // Answered while the dots blink for the answer: the first one
            // has blinked.
            tryCompare(box, "_waitDot", 1, testTime.scaled(3000))
        }
        box.pinMatch(data.match)
        // The animation runs with every key off, the left one too.
        verify(!key(box, "pinKey1").enabled)
        verify(!key(box, "pinKeyLeft").enabled)
        var row = findChild(box, "pinDotRow")
        var restX = function() { return (row.parent.width - row.width) / 2 }
        if (!data.match)
            tryVerify(function() { return Math.abs(row.x - restX()) > 10 }, testTime.scaled(500), "the dots shake")
        finished.wait(testTime.scaled(3000))
        compare(finished.count, 1)
        compare(row.x, restX())
        compare(filledDots(box), data.digitsAfter)
        verify(key(box, "pinKey1").enabled)
        verify(key(box, "pinKeyOk").enabled)
        compare(key(box, "pinKeyLeft").label, data.digitsAfter > 0 ? "DELETE" : "CANCEL")
    }

    function test_pinAbort() {
        var box = createBox()
        var finished = spy(box, "mismatchAnimationDone")
        mouseClick(key(box, "pinKey1"))
        mouseClick(key(box, "pinKeyOk"))
        box.pinAbort()
        compare(finished.count, 1)
        compare(dotCount(box), 0)
        verify(key(box, "pinKey1").enabled)
        compare(key(box, "pinKeyLeft").label, "CANCEL")
    }

    function test_showResets() {
        var box = createBox()
        mouseClick(key(box, "pinKey1"))
        mouseClick(key(box, "pinKeyOk"))
        box.visible = false
        box.visible = true
        compare(dotCount(box), 0)
        verify(key(box, "pinKey1").enabled)
        verify(box.activeFocus)
        var done = spy(box, "inputDone")
        keyClick(Qt.Key_8)
        keyClick(Qt.Key_Enter)
        compare(done.count, 1)
        compare(done.signalArguments[0][0], "8")
    }

    function test_layout() {
        var box = createBox()
        // Keys sit on the grid of 1.5 x 1.25 key sizes.
        compare(key(box, "pinKey1").x, 0)
        compare(key(box, "pinKey3").x, 3 * keySize)
        compare(key(box, "pinKey9").y, 2.5 * keySize)
        compare(key(box, "pinKey0").x, 1.5 * keySize)
        compare(key(box, "pinKey0").y, 3.75 * keySize)
        compare(key(box, "pinKeyLeft").x, 0)
        compare(key(box, "pinKeyOk").x, 3 * keySize)
        compare(key(box, "pinKey5").width, keySize)
    }

    // --- PINBarcodeScan -------------------------------------------------

    function createScanner() {
        var holder = createTemporaryObject(scannerComponent, testCase)
        verify(holder !== null)
        return holder.scanner
    }

    function test_scannerWithoutCamera() {
        var scanner = createScanner()
        compare(scanner.isCameraAvailable, false)
        compare(scanner.width, 600)
        scanner.start()
        compare(scanner.lock, false)
        compare(scanner.waitResponse, false)
        verify(!findChild(scanner, "scanRotate").visible)
        scanner.stop()
        compare(scanner.lock, true)
        scanner.restart()
        compare(scanner.lock, false)
    }

    function test_scannerKeys() {
        var scanner = createScanner()
        var aborted = spy(scanner, "abortScan")
        var toKeypad = spy(scanner, "switchToCodeInput")
        var abortKey = findChild(scanner, "scanAbort")
        var keypadKey = findChild(scanner, "scanKeypad")
        compare(abortKey.x, 10)
        compare(abortKey.y, 10 + ThemeMan.offsetMainTop)
        compare(keypadKey.y + keypadKey.height, 800 - 10 - ThemeMan.offsetMainBottom)
        compare(abortKey.width, 60)
        mouseClick(abortKey)
        compare(aborted.count, 1)
        mouseClick(keypadKey)
        compare(toKeypad.count, 1)
    }

    function test_scannerCatch_data() {
        return [
            { tag: "found while scanning", lock: false, waiting: false, catches: 1 },
            { tag: "ignored while locked", lock: true, waiting: false, catches: 0 },
            { tag: "ignored while a code is checked", lock: false, waiting: true, catches: 0 }
        ]
    }

    function test_scannerCatch(data) {
        var scanner = createScanner()
        scanner.start()
        scanner.lock = data.lock
        scanner.waitResponse = data.waiting
        var caught = spy(scanner, "catched")
        var filter = findChild(scanner, "scanFilter")
        verify(filter !== null)
        compare(filter.active, !data.lock && !data.waiting)
        filter.tagFound("{\"token\":\"5FJ3\"}", "QR_CODE", "ASCII")
        // A second code right after the first is not reported again.
        filter.tagFound("another", "QR_CODE", "ASCII")
        compare(caught.count, data.catches)
        if (data.catches > 0) {
            compare(caught.signalArguments[0][0], "{\"token\":\"5FJ3\"}")
            compare(scanner.waitResponse, false)
            tryCompare(scanner, "waitResponse", true, testTime.scaled(1000))
            verify(findChild(scanner, "scanWait").visible)
            verify(!findChild(scanner, "scanAbort").enabled)
            verify(!filter.active)
        }
    }

    function test_scannerAnswer_data() {
        return [
            { tag: "match", match: true, signalName: "matchAnimationDone", lockAfter: false },
            { tag: "mismatch restarts scanning", match: false, signalName: "mismatchAnimationDone", lockAfter: false }
        ]
    }

    function test_scannerAnswer(data) {
        var scanner = createScanner()
        scanner.start()
        findChild(scanner, "scanFilter").tagFound("code", "EAN_13", "ASCII")
        tryCompare(scanner, "waitResponse", true, testTime.scaled(1000))
        var done = spy(scanner, data.signalName)
        var disc = findChild(scanner, "scanWait")
        var restX = disc.x
        scanner.pinMatch(data.match)
        if (data.match)
            tryVerify(function() { return findChild(scanner, "scanWaitArc").sweep === 1 }, testTime.scaled(1400), "the arc closes")
        else
            tryVerify(function() { return Math.abs(disc.x - restX) > 10 }, testTime.scaled(500), "the disc shakes")
        done.wait(testTime.scaled(3000))
        compare(done.count, 1)
        compare(scanner.waitResponse, false)
        compare(scanner.lock, data.lockAfter)
        compare(disc.x, restX)
        verify(findChild(scanner, "scanAbort").enabled)
    }

    function test_scannerAbortClearsWait() {
        var scanner = createScanner()
        scanner.start()
        scanner.waitResponse = true
        var aborted = spy(scanner, "abortScan")
        scanner.abort()
        compare(aborted.count, 1)
        compare(scanner.waitResponse, false)
    }
}

import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import Core.Theme 1.0
import Core.Info 1.0
import "qrc:/controls/picker" as Pickers

TestCase {
    id: testCase
    name: "Pickers"
    width: 800
    height: 600
    visible: true
    when: windowShown

    // Popups re-parent to the window's content: pickers live in a window.
    Component {
        id: windowComponent
        ApplicationWindow {
            width: 1000
            height: 700
            visible: true
        }
    }

    Component {
        id: simpleComponent
        Pickers.PICSimple {
            x: 20
            y: 20
            width: 200
            model: ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"]
            currentIndex: 2
        }
    }

    Component { id: dateComponent; Pickers.PICDate { x: 20; y: 20; width: 200 } }
    Component { id: periodComponent; Pickers.PICDateFromTo { x: 20; y: 20; width: 200 } }
    Component { id: timeComponent; Pickers.PICTime { x: 20; y: 20; width: 200 } }
    Component { id: offsetComponent; Pickers.PICTimeOffset { x: 20; y: 20; width: 200 } }
    Component { id: colorComponent; Pickers.PICColorRgb { width: 500; height: 250 } }

    Component {
        id: itemPickerComponent
        Pickers.PICItem {
            width: 420
            height: 680
            model: ListModel {
                ListElement { type: "Lights"; icon: "_ico_lightOn"; name: "Ceiling"; room: "Kitchen" }
                ListElement { type: "Lights"; icon: ""; name: "Lamp"; room: "" }
                ListElement { type: "Blinds"; icon: "_ico_shutter"; name: "A very long blind name that needs more than one line to show"; room: "Living room" }
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function cleanup() {
        ThemeMan.setTheme(ThemeMan.THEME_INDEX_LIGHT)
        while (_drawers.length > 0)
            _drawers.pop().destroy()
        wait(0)
    }

    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }

    function makeInWindow(component, properties) {
        var window = createTemporaryObject(windowComponent, testCase)
        verify(window !== null)
        waitForRendering(window.contentItem)
        var picker = component.createObject(window.contentItem, properties || {})
        verify(picker !== null)
        return picker
    }

    function openPopup(picker) {
        mouseClick(picker)
        tryCompare(picker.popup, "opened", true, testTime.scaled(2000))
    }

    function wheelOn(tumbler, steps) {
        for (var i = 0; i < Math.abs(steps); ++i)
            mouseWheel(tumbler, tumbler.width / 2, tumbler.height / 2, 0, steps > 0 ? -120 : 120)
    }

    // --- PICSimple ------------------------------------------------------

    function test_simpleTheme_data() {
        return [
            { tag: "light", theme: ThemeMan.THEME_INDEX_LIGHT },
            { tag: "dark", theme: ThemeMan.THEME_INDEX_DARK }
        ]
    }

    function test_simpleTheme(data) {
        ThemeMan.setTheme(data.theme)
        var picker = makeInWindow(simpleComponent)
        compare(picker.textColor, ThemeMan.colorListEntryText)
        compare(picker.backgroundColor, ThemeMan.colorListEntryBkg)
        compare(picker.symbolColor, ThemeMan.colorListEntryIcon)
        compare(picker.borderColor, ThemeMan.colorListEntryBorder)
        compare(picker.borderWidth, ThemeMan.sizeListEntryBorder)
        compare(picker.contentItem.color, ThemeMan.colorListEntryText)
        compare(picker.font.pixelSize, 20)
        compare(picker.implicitHeight, 40)
        picker.enabled = false
        compare(picker.opacity, 0.5)
    }

    function test_simpleTextFollowsModel() {
        var picker = makeInWindow(simpleComponent)
        compare(picker.text, "Wednesday")
        picker.currentIndex = 6
        compare(picker.text, "Sunday")
        picker.model = ["a", "b", "c", "d", "e", "f", "g", "h"]
        compare(picker.text, "g")
        picker.externalText = true
        picker.text = "chosen by the page"
        picker.currentIndex = 0
        compare(picker.text, "chosen by the page")
    }

    // A value longer than the button, as the task editor's "weekday" is in
    // Italian and French, is made smaller to stand whole; a short one keeps
    // its size.
    function test_simpleLongText_data() {
        return [
            { tag: "long", text: "giorno della settimana", smaller: true },
            { tag: "short", text: "Wochentag", smaller: false }
        ]
    }

    function test_simpleLongText(data) {
        var picker = makeInWindow(simpleComponent)
        picker.model = ["giorno", data.text]
        picker.currentIndex = 1
        var label = picker.contentItem
        waitForRendering(picker)
        compare(label.text, data.text)
        verify(!label.truncated, data.text + " is cut")
        verify(label.contentWidth <= label.width)
        compare(label.fontInfo.pixelSize < 20, data.smaller)
    }

    function test_simpleCommitAndRollback_data() {
        return [
            { tag: "OK commits", steps: 2, close: "ok", index: 4, text: "Friday", accepted: 1, rejected: 0 },
            { tag: "wheel wraps past the last entry", steps: 5, close: "ok", index: 0, text: "Monday", accepted: 1, rejected: 0 },
            { tag: "wheel wraps before the first entry", steps: -3, close: "ok", index: 6, text: "Sunday", accepted: 1, rejected: 0 },
            { tag: "press outside rolls back", steps: 2, close: "outside", index: 2, text: "Wednesday", accepted: 0, rejected: 1 },
            { tag: "Escape rolls back", steps: 1, close: "escape", index: 2, text: "Wednesday", accepted: 0, rejected: 1 }
        ]
    }

    function test_simpleCommitAndRollback(data) {
        var picker = makeInWindow(simpleComponent)
        var accepted = spy(picker, "accepted")
        var rejected = spy(picker, "rejected")
        openPopup(picker)
        var tumbler = picker.popupContentItem
        compare(tumbler.currentIndex, 2)
        compare(picker.canvas.rotation, 180)
        wheelOn(tumbler, data.steps)
        if (data.close === "ok")
            mouseClick(picker.popup.btnOk)
        else if (data.close === "outside")
            mouseClick(picker.parent, picker.parent.width - 5, picker.parent.height - 5)
        else
            keyClick(Qt.Key_Escape)
        tryCompare(picker.popup, "visible", false, testTime.scaled(2000))
        compare(accepted.count, data.accepted)
        compare(rejected.count, data.rejected)
        compare(picker.currentIndex, data.index)
        compare(picker.text, data.text)
        compare(picker.canvas.rotation, 0)
        // Opened again, the tumbler shows the committed value.
        openPopup(picker)
        compare(tumbler.currentIndex, data.index)
        picker.popup.close()
    }

    Component { id: holderComponent; Item { anchors.fill: parent } }

    function test_simpleClosesWithHiddenParent() {
        var window = createTemporaryObject(windowComponent, testCase)
        waitForRendering(window.contentItem)
        var holder = holderComponent.createObject(window.contentItem)
        var picker = simpleComponent.createObject(holder)
        var rejected = spy(picker, "rejected")
        openPopup(picker)
        holder.visible = false
        tryCompare(picker.popup, "visible", false, testTime.scaled(2000))
        compare(rejected.count, 1)
        compare(picker.text, "Wednesday")
    }

    // --- PICDate --------------------------------------------------------

    function test_dateText_data() {
        return [
            { tag: "with year", yearVisible: true, day: 5, month: 3, year: 2024, text: "05/03/2024" },
            { tag: "with year, end of year", yearVisible: true, day: 31, month: 12, year: 2099, text: "31/12/2099" },
            { tag: "without year", yearVisible: false, day: 5, month: 3, year: 2024, text: "5. March" },
            { tag: "without year, two digits", yearVisible: false, day: 24, month: 12, year: 2024, text: "24. December" }
        ]
    }

    function test_dateText(data) {
        var picker = makeInWindow(dateComponent, { yearVisible: data.yearVisible, day: data.day, month: data.month, year: data.year })
        compare(picker.text, data.text)
        compare(picker.dateTumbler.day, data.day)
        compare(picker.dateTumbler.month, data.month)
        compare(picker.dateTumbler.yearTumbler.visible, false)
        compare(picker.popupMinimumWidth, 320)
    }

    function test_dateCommitAndRollback() {
        var picker = makeInWindow(dateComponent, { day: 31, month: 1, year: 2023 })
        var tumbler = picker.dateTumbler
        openPopup(picker)
        // To February: the 31st becomes the 28th of this common year.
        wheelOn(tumbler.monthTumbler, 1)
        compare(tumbler.day, 28)
        picker.popup.close()
        tryCompare(picker.popup, "visible", false, testTime.scaled(2000))
        compare(picker.text, "31/01/2023")
        compare(tumbler.month, 1)
        compare(tumbler.day, 31)

        openPopup(picker)
        wheelOn(tumbler.monthTumbler, 1)
        wheelOn(tumbler.yearTumbler, 1)
        mouseClick(picker.popup.btnOk)
        tryCompare(picker.popup, "visible", false, testTime.scaled(2000))
        compare(picker.month, 2)
        compare(picker.day, 28)
        compare(picker.year, 2024)
        compare(picker.text, "28/02/2024")
    }

    // --- PICDateFromTo --------------------------------------------------

    function test_period() {
        var picker = makeInWindow(periodComponent, { beginDay: 1, beginMonth: 3, endDay: 31, endMonth: 10 })
        compare(picker.text, "01/03 - 31/10")
        compare(picker.beginDayMonthTumbler.label, "From:")
        compare(picker.endDayMonthTumbler.label, "Until:")
        compare(picker.endDayMonthTumbler.day, 31)
        openPopup(picker)
        wheelOn(picker.endDayMonthTumbler.monthTumbler, 1)
        compare(picker.endDayMonthTumbler.day, 30)
        mouseClick(picker.popup.btnOk)
        tryCompare(picker.popup, "visible", false, testTime.scaled(2000))
        compare(picker.text, "01/03 - 30/11")
    }

    function test_periodLayout_data() {
        return [
            { tag: "wide popup: side by side", width: 800, stacked: false },
            { tag: "narrow popup: stacked", width: 600, stacked: true }
        ]
    }

    function test_periodLayout(data) {
        var picker = makeInWindow(periodComponent)
        openPopup(picker)
        picker.popupWidth = data.width
        compare(picker.label.visible, data.stacked)
        compare(picker.rect.visible, !data.stacked)
        tryVerify(function() {
            return data.stacked ? picker.endDayMonthTumbler.y > picker.beginDayMonthTumbler.y
                                : picker.endDayMonthTumbler.x > picker.beginDayMonthTumbler.x
        }, testTime.scaled(2000))
        picker.popup.close()
    }

    // --- PICTime and PICTimeOffset --------------------------------------

    function test_timeText_data() {
        return [
            { tag: "morning", hour: 7, minute: 5, text: "07:05", hourIndex: 7, minuteIndex: 5 },
            { tag: "last minute", hour: 23, minute: 59, text: "23:59", hourIndex: 23, minuteIndex: 59 },
            { tag: "negative hour", hour: -1, minute: 30, text: "-:30", hourIndex: 0, minuteIndex: 30 },
            { tag: "negative minute", hour: 12, minute: -1, text: "12:-", hourIndex: 12, minuteIndex: 0 }
        ]
    }

    function test_timeText(data) {
        var picker = makeInWindow(timeComponent, { hour: data.hour, minute: data.minute })
        compare(picker.text, data.text)
        compare(picker.hourTumbler.currentIndex, data.hourIndex)
        compare(picker.minuteTumbler.currentIndex, data.minuteIndex)
        compare(picker.hourTumbler.count, 24)
        compare(picker.minuteTumbler.count, 60)
    }

    function test_timeCommit() {
        var picker = makeInWindow(timeComponent, { hour: 23, minute: 0 })
        openPopup(picker)
        wheelOn(picker.hourTumbler, 1)
        wheelOn(picker.minuteTumbler, -1)
        mouseClick(picker.popup.btnOk)
        tryCompare(picker.popup, "visible", false, testTime.scaled(2000))
        compare(picker.hour, 0)
        compare(picker.minute, 59)
        compare(picker.text, "00:59")
    }

    function test_timeOffset_data() {
        return [
            { tag: "positive", sign: 0, hour: 1, minute: 30, text: "+ 01:30" },
            { tag: "negative", sign: 1, hour: 0, minute: 15, text: "- 00:15" }
        ]
    }

    function test_timeOffset(data) {
        var picker = makeInWindow(offsetComponent, { sign: data.sign, hour: data.hour, minute: data.minute })
        compare(picker.text, data.text)
        compare(picker.signTumbler.currentIndex, data.sign)
        compare(picker.signPositive, 0)
        compare(picker.signNegative, 1)
        openPopup(picker)
        wheelOn(picker.signTumbler, 1)
        picker.popup.close()
        tryCompare(picker.popup, "visible", false, testTime.scaled(2000))
        compare(picker.sign, data.sign)
        compare(picker.signTumbler.currentIndex, data.sign)
        compare(picker.text, data.text)
    }

    // --- PICColorRgb ----------------------------------------------------

    function test_colorValue_data() {
        return [
            { tag: "RGB", hsv: false, white: false, value: "FF;80;00", positions: [255, 128, 0], out: "FF;80;00" },
            { tag: "RGB, lower case in", hsv: false, white: false, value: "ff;0a;c3", positions: [255, 10, 195], out: "FF;0A;C3" },
            { tag: "RGB with white", hsv: false, white: true, value: "01;02;03;80", positions: [1, 2, 3, 50], out: "01;02;03;80" },
            { tag: "two parts show black", hsv: false, white: false, value: "FF;80", positions: [0, 0, 0], out: "00;00;00" },
            { tag: "three parts with white expected", hsv: false, white: true, value: "FF;80;00", positions: [0, 0, 0, 0], out: "00;00;00;00" },
            { tag: "not hexadecimal", hsv: false, white: false, value: "ZZ;10;20", positions: [0, 16, 32], out: "00;10;20" },
            { tag: "HSV", hsv: true, white: false, value: "FF;80;00", positions: [359, 50, 0], out: "FF;80;00" },
            { tag: "HSV mid hue", hsv: true, white: false, value: "80;FF;40", positions: [180, 100, 25], out: "80;FF;40" },
            { tag: "HSV with white", hsv: true, white: true, value: "00;33;CC;FF", positions: [0, 20, 80, 100], out: "00;33;CC;FF" }
        ]
    }

    function test_colorValue(data) {
        var picker = createTemporaryObject(colorComponent, testCase, { rgb_hsv_mode: data.hsv, enableWhiteColor: data.white })
        picker.setValue(data.value)
        var names = ["tumblerFirst", "tumblerSecond", "tumblerThird", "tumblerWhite"]
        for (var i = 0; i < data.positions.length; ++i)
            compare(findChild(picker, names[i]).currentIndex, data.positions[i], names[i])
        compare(picker.getValue(), data.out)
    }

    function test_colorSwatch_data() {
        return [
            { tag: "RGB", hsv: false, value: "FF;80;00", color: Qt.rgba(1, 128 / 255, 0, 1) },
            { tag: "HSV", hsv: true, value: "80;FF;FF", color: Qt.hsva(180 / 359, 1, 1, 1) }
        ]
    }

    function test_colorSwatch(data) {
        var picker = createTemporaryObject(colorComponent, testCase, { rgb_hsv_mode: data.hsv })
        picker.setValue(data.value)
        var swatch = findChild(picker, "colorSwatch")
        compare(String(swatch.color), String(data.color))
        compare(swatch.border.width, 1)
        compare(swatch.border.color, ThemeMan.colorListEntryBorder)
    }

    // In HSV mode with white a written value read back keeps the tumblers
    // where they were.
    function test_colorHsvRoundTrip_data() {
        return [
            { tag: "middle", positions: [180, 50, 75, 30] },
            { tag: "ends", positions: [359, 100, 0, 100] },
            { tag: "zero", positions: [0, 0, 0, 0] },
            { tag: "odd values", positions: [121, 33, 67, 1] }
        ]
    }

    function test_colorHsvRoundTrip(data) {
        var picker = createTemporaryObject(colorComponent, testCase, { rgb_hsv_mode: true, enableWhiteColor: true })
        var names = ["tumblerFirst", "tumblerSecond", "tumblerThird", "tumblerWhite"]
        for (var i = 0; i < 4; ++i)
            findChild(picker, names[i]).currentIndex = data.positions[i]
        var written = picker.getValue()
        verify(/^[0-9A-F]{2}(;[0-9A-F]{2}){3}$/.test(written), written)
        picker.setValue(written)
        for (i = 0; i < 4; ++i)
            compare(findChild(picker, names[i]).currentIndex, data.positions[i], names[i])
        compare(picker.getValue(), written)
    }

    function test_colorLabels_data() {
        return [
            { tag: "RGB", hsv: false, white: false, units: ["", "", ""] },
            { tag: "HSV with white", hsv: true, white: true, units: ["°", "%", "%", "%"] }
        ]
    }

    function test_colorLabels(data) {
        var picker = createTemporaryObject(colorComponent, testCase, { rgb_hsv_mode: data.hsv, enableWhiteColor: data.white })
        var names = ["tumblerFirst", "tumblerSecond", "tumblerThird", "tumblerWhite"]
        for (var i = 0; i < data.units.length; ++i)
            compare(findChild(picker, names[i]).unit, data.units[i])
        compare(findChild(picker, "tumblerWhite").parent.visible, data.white)
        compare(findChild(picker, "tumblerFirst").count, data.hsv ? 360 : 256)
    }

    // --- PICItem --------------------------------------------------------

    // Drawers go before their windows.
    property var _drawers: []
    function makeDrawer(properties) {
        var drawer = makeInWindow(itemPickerComponent, properties)
        _drawers.push(drawer)
        return drawer
    }

    function openDrawer(drawer) {
        drawer.open()
        tryCompare(drawer, "position", 1, testTime.scaled(2000))
    }

    function test_itemPickerRows() {
        var drawer = makeDrawer()
        openDrawer(drawer)
        var list = findChild(drawer.contentItem, "pickerList")
        compare(list.count, 3)
        var first = list.itemAtIndex(0)
        compare(first.height, 60)
        var texts = []
        for (var i = 0; i < 3; ++i)
            texts.push(list.itemAtIndex(i).children[3].text)
        compare(texts, ["Kitchen Ceiling", "Lamp", "Living room A very long blind name that needs more than one line to show"])
        compare(list.itemAtIndex(2).children[3].maximumLineCount, 2)
        compare(list.section.property, "type")
    }

    function test_itemPickerClick_data() {
        return [
            { tag: "first row", row: 0 },
            { tag: "last row", row: 2 }
        ]
    }

    function test_itemPickerClick(data) {
        var drawer = makeDrawer()
        var clicked = spy(drawer, "itemClicked")
        openDrawer(drawer)
        var list = findChild(drawer.contentItem, "pickerList")
        mouseClick(list.itemAtIndex(data.row))
        compare(clicked.count, 1)
        compare(clicked.signalArguments[0][0], data.row)
        tryCompare(drawer, "visible", false, testTime.scaled(2000))
    }

    function test_itemPickerClose() {
        var drawer = makeDrawer()
        var clicked = spy(drawer, "itemClicked")
        openDrawer(drawer)
        var close = findChild(drawer.contentItem, "pickerClose")
        compare(close.width, 32)
        mouseClick(close)
        tryCompare(drawer, "visible", false, testTime.scaled(2000))
        compare(clicked.count, 0)
    }

    function test_itemPickerSearch() {
        Info.lastSearchKeyword = "kitchen"
        var drawer = makeDrawer()
        compare(drawer.searchInputText, "kitchen")
        openDrawer(drawer)
        var search = findChild(drawer.contentItem, "pickerSearch")
        compare(search.height, 0.75 * ThemeMan.heightPrefTableCell)
        tryVerify(function() { return search.inputField.activeFocus }, testTime.scaled(1000))
        keyClick(Qt.Key_S)
        compare(drawer.searchInputText, "kitchens")
        compare(Info.lastSearchKeyword, "kitchens")
        drawer.searchInputText = ""
        compare(Info.lastSearchKeyword, "")
    }

    function test_itemPickerHiddenParts() {
        var drawer = makeDrawer({ hideSearch: true, hideCloseButton: true })
        openDrawer(drawer)
        verify(!findChild(drawer.contentItem, "pickerSearch").visible)
        verify(!findChild(drawer.contentItem, "pickerClose").visible)
    }
}

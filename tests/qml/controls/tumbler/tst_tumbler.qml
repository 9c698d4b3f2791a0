import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import Core.Theme 1.0
import "qrc:/controls/tumbler" as Tumblers

TestCase {
    id: testCase
    name: "Tumblers"
    width: 800
    height: 600
    visible: true
    when: windowShown

    Component {
        id: simpleComponent
        Tumblers.TSimple {
            width: 120
            height: 250
            model: ["a", "b", "c", "d", "e", "f", "g"]
        }
    }

    // Counts the rows it makes; hidden when made hidden, as in a closed popup.
    Component {
        id: countingComponent
        Tumblers.TSimple {
            id: counting
            property int made: 0
            width: 120
            height: 250
            delegate: Text {
                text: modelData
                height: counting.delegateHeight
                Component.onCompleted: counting.made++
            }
        }
    }

    Component {
        id: dateComponent
        Tumblers.TDate {
            width: 600
            height: 250
        }
    }

    function cleanup() {
        ThemeMan.setTheme(ThemeMan.THEME_INDEX_LIGHT)
    }

    function test_wheelWraps_data() {
        return [
            { tag: "up from the first wraps to the last", start: 0, delta: 120, expected: 6 },
            { tag: "down from the last wraps to the first", start: 6, delta: -120, expected: 0 },
            { tag: "up selects the previous entry", start: 3, delta: 120, expected: 2 },
            { tag: "down selects the next entry", start: 3, delta: -120, expected: 4 },
            { tag: "no vertical turn does nothing", start: 3, delta: 0, expected: 3 }
        ]
    }

    function test_wheelWraps(data) {
        var tumbler = createTemporaryObject(simpleComponent, testCase)
        tumbler.currentIndex = data.start
        compare(tumbler.currentIndex, data.start)
        mouseWheel(tumbler, tumbler.width / 2, tumbler.height / 2, 0, data.delta)
        compare(tumbler.currentIndex, data.expected)
    }

    function test_dragMoves() {
        var tumbler = createTemporaryObject(simpleComponent, testCase, { wrap: false })
        tumbler.currentIndex = 1
        mouseDrag(tumbler, tumbler.width / 2, tumbler.height / 2, 0, -tumbler.delegateHeight * 2)
        tryVerify(function() { return !tumbler.moving }, testTime.scaled(3000))
        verify(tumbler.currentIndex > 1)
    }

    function test_theme_data() {
        return [
            { tag: "light", theme: ThemeMan.THEME_INDEX_LIGHT },
            { tag: "dark", theme: ThemeMan.THEME_INDEX_DARK }
        ]
    }

    function test_theme(data) {
        ThemeMan.setTheme(data.theme)
        var tumbler = createTemporaryObject(simpleComponent, testCase, { unit: "%" })
        compare(tumbler.colorTumblerText, ThemeMan.colorDlgText)
        compare(tumbler.colorBorder, ThemeMan.colorListEntryBorder)
        compare(tumbler.delegateHeight, 50)
        var entry = tumbler.currentItem
        verify(entry !== null)
        compare(entry.text, "a%")
        compare(entry.color, ThemeMan.colorDlgText)
        compare(entry.font.pixelSize, 20)
    }

    function entries(count) {
        var list = []
        for (var i = 0; i < count; ++i)
            list.push(i)
        return list
    }

    // Turns of the event loop, each with a frame of the window.
    function turns(count) {
        for (var i = 0; i < count; ++i) {
            testCase.Window.window.update()
            wait(0)
        }
    }

    // Turns until the rows made stay the same over a few turns (a slow
    // machine makes them over more turns), at most many turns; the rows
    // made by then.
    function settled(tumbler) {
        var last = -1
        var still = 0
        for (var i = 0; i < 200 && still < 3; ++i) {
            turns(1)
            if (tumbler.made === last) {
                ++still
            } else {
                still = 0
                last = tumbler.made
            }
        }
        return tumbler.made
    }

    // However many entries and wherever it stands, the wheel makes its rows
    // once and then rests, shown or hidden. A row on the very end of the
    // wheel's path once made it ask for the row beyond, drop it at the next
    // layout and ask again, for ever (101 entries: a white or HSV share).
    function test_rowsMadeOnce_data() {
        return [
            { tag: "101 entries at 0", count: 101, index: 0, visible: true },
            { tag: "101 entries at 50", count: 101, index: 50, visible: true },
            { tag: "11 entries at 3", count: 11, index: 3, visible: true },
            { tag: "101 entries hidden", count: 101, index: 0, visible: false },
            { tag: "11 entries hidden", count: 11, index: 3, visible: false }
        ]
    }

    function test_rowsMadeOnce(data) {
        var tumbler = createTemporaryObject(countingComponent, testCase,
                                           { model: entries(data.count), currentIndex: data.index, visible: data.visible })
        var made = settled(tumbler)
        turns(20)
        compare(tumbler.made, made)
        compare(tumbler.currentIndex, data.index)
        compare(tumbler.count, data.count)
        if (!data.visible) {
            // Shown, it rests all the same.
            tumbler.visible = true
            made = settled(tumbler)
            turns(20)
            compare(tumbler.made, made)
        }
        compare(tumbler.currentItem.text, String(data.index))
        compare(tumbler.currentItem.mapToItem(tumbler, 0, 0).y, 2 * tumbler.delegateHeight)
    }

    function test_monthLimitsDays_data() {
        return [
            { tag: "31 January to February 2021", day: 31, month: 1, year: 2021, yearVisible: true, to: 2, days: 28, dayAfter: 28 },
            { tag: "31 January to February 2024 (leap)", day: 31, month: 1, year: 2024, yearVisible: true, to: 2, days: 29, dayAfter: 29 },
            { tag: "31 January to February 2000 (leap by 400)", day: 31, month: 1, year: 2000, yearVisible: true, to: 2, days: 29, dayAfter: 29 },
            { tag: "year hidden: February never has the 29th", day: 29, month: 1, year: 2024, yearVisible: false, to: 2, days: 28, dayAfter: 28 },
            { tag: "31 March to April", day: 31, month: 3, year: 2021, yearVisible: false, to: 4, days: 30, dayAfter: 30 },
            { tag: "31 July to August", day: 31, month: 7, year: 2021, yearVisible: false, to: 8, days: 31, dayAfter: 31 },
            { tag: "31 August to September", day: 31, month: 8, year: 2021, yearVisible: false, to: 9, days: 30, dayAfter: 30 },
            { tag: "31 October to November", day: 31, month: 10, year: 2021, yearVisible: false, to: 11, days: 30, dayAfter: 30 },
            { tag: "15 June to December keeps the day", day: 15, month: 6, year: 2021, yearVisible: false, to: 12, days: 31, dayAfter: 15 }
        ]
    }

    function test_monthLimitsDays(data) {
        var date = createTemporaryObject(dateComponent, testCase, {
            day: data.day, month: data.month, year: data.year, yearVisible: data.yearVisible })
        compare(date.day, data.day)
        date.month = data.to
        compare(date.dayTumbler.count, data.days)
        compare(date.day, data.dayAfter)
        compare(date.dayTumbler.currentIndex, data.dayAfter - 1)
        compare(date.monthTumbler.currentIndex, data.to - 1)
        compare(date.monthTumbler.currentItem.text, date.monthNames[data.to - 1])
    }

    // A leap day does not survive a change to a common year.
    function test_yearLimitsFebruary() {
        var date = createTemporaryObject(dateComponent, testCase, { day: 29, month: 2, year: 2024, yearVisible: true })
        compare(date.dayTumbler.count, 29)
        compare(date.day, 29)
        date.year = 2023
        compare(date.dayTumbler.count, 28)
        compare(date.day, 28)
    }

    function test_tumblersWriteDate_data() {
        return [
            { tag: "day", tumbler: "dayTumbler", delta: -120, property: "day", expected: 11 },
            { tag: "month", tumbler: "monthTumbler", delta: 120, property: "month", expected: 4 },
            { tag: "year", tumbler: "yearTumbler", delta: -120, property: "year", expected: 2026 }
        ]
    }

    function test_tumblersWriteDate(data) {
        var date = createTemporaryObject(dateComponent, testCase, { day: 10, month: 5, year: 2025, yearVisible: true })
        var tumbler = date[data.tumbler]
        mouseWheel(tumbler, tumbler.width / 2, tumbler.height / 2, 0, data.delta)
        compare(date[data.property], data.expected)
    }

    // Made with a date, shown at once or hidden first as in a picker's
    // popup, the form logs nothing (the runner fails on any warning).
    function test_madeWithDateIsQuiet_data() {
        return [
            { tag: "leap day with year", visible: true, props: { day: 29, month: 2, year: 2024, yearVisible: true } },
            { tag: "year hidden", visible: true, props: { day: 31, month: 12, year: 2024, yearVisible: false } },
            { tag: "year beyond the range", visible: true, props: { day: 1, month: 6, year: 2150, yearVisible: true } },
            { tag: "made hidden, then shown", visible: false, props: { day: 15, month: 8, year: 2030, yearVisible: true } },
            { tag: "made hidden without year", visible: false, props: { day: 30, month: 4, year: 2030, yearVisible: false } }
        ]
    }

    function test_madeWithDateIsQuiet(data) {
        var props = data.props
        props.visible = data.visible
        var date = createTemporaryObject(dateComponent, testCase, props)
        verify(date)
        date.visible = true
        waitForRendering(date)
        compare(date.day, props.day)
        compare(date.dayTumbler.currentIndex, props.day - 1)
        compare(date.monthTumbler.currentIndex, props.month - 1)
        compare(date.monthTumbler.currentItem.text, date.monthNames[props.month - 1])
        compare(date.dayTumbler.currentItem.text, String(props.day))
    }

    function test_yearRange() {
        var date = createTemporaryObject(dateComponent, testCase, { year: 2000, yearVisible: true })
        compare(date.yearTumbler.count, 100)
        compare(date.yearTumbler.currentIndex, 0)
        date.year = 2099
        compare(date.yearTumbler.currentIndex, 99)
        compare(date.yearTumbler.currentItem.text, "2099")
        date.yearVisible = false
        verify(!date.yearTumbler.visible)
    }

    function test_layoutFollowsColumns_data() {
        return [
            { tag: "one column", columns: 1, flow: 1, pixelSize: 16, bold: false },
            { tag: "two columns", columns: 2, flow: 0, pixelSize: 20, bold: true }
        ]
    }

    function test_layoutFollowsColumns(data) {
        var before = ThemeMan.pageColumns
        ThemeMan.pageColumns = data.columns
        var date = createTemporaryObject(dateComponent, testCase, { label: "From:" })
        compare(date.flow, data.flow)
        compare(date.textLabel.font.pixelSize, data.pixelSize)
        compare(date.textLabel.font.bold, data.bold)
        ThemeMan.pageColumns = before
    }
}

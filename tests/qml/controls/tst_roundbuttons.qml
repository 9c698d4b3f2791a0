import QtQuick 2.12
import QtTest 1.12
import Core.Theme 1.0
import "qrc:/controls" as Controls
import "../Hold.js" as Hold

// The generic round button and the up/down pair: what each click logic
// sends, long presses, the status-only look and the countdown arc.
Item {
    id: root
    width: 600
    height: 400

    Component {
        id: genericComponent
        Controls.CBtnGeneric {
            x: 20
            y: 20
            width: 100
            height: 100
            btnGenericIconOff: "qrc:/design/icons/png/0_ico_circle"
            btnGenericIconOn: "qrc:/design/icons/png/0_ico_lightOn"
        }
    }
    Component { id: upDownComponent; Controls.CUpDown { x: 20; y: 200; width: 250; height: 100 } }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        id: testCase
        name: "RoundButtons"
        when: windowShown

        function init() {
            ThemeMan.setTheme(ThemeMan.THEME_INDEX_LIGHT)
        }

        function cleanupTestCase() {
            ThemeMan.setTheme(ThemeMan.THEME_INDEX_LIGHT)
        }

        function spyOn(target, signalName) {
            return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
        }

        function childNamed(item, name) {
            var found = findChild(item, name)
            verify(found, "no child " + name)
            return found
        }

        function stopColours(item) {
            var stops = item.gradient.stops
            return [stops[0].color, stops[1].color]
        }

        function verifyStops(item, top, bottom) {
            var colours = stopColours(item)
            verify(Qt.colorEqual(colours[0], top), colours[0] + " != " + top)
            verify(Qt.colorEqual(colours[1], bottom), colours[1] + " != " + bottom)
        }

        function iconSource(control) {
            return String(findChild(control, "disc").children[0].controlIconImage.source)
        }

        function createGeneric(properties) {
            var control = createTemporaryObject(genericComponent, root, properties || {})
            verify(control)
            waitForRendering(control)
            return control
        }

        function test_themeValues_data() {
            return [
                { tag: "CBtnGeneric light", design: ThemeMan.THEME_INDEX_LIGHT, control: "CBtnGeneric" },
                { tag: "CBtnGeneric dark", design: ThemeMan.THEME_INDEX_DARK, control: "CBtnGeneric" },
                { tag: "CUpDown light", design: ThemeMan.THEME_INDEX_LIGHT, control: "CUpDown" },
                { tag: "CUpDown dark", design: ThemeMan.THEME_INDEX_DARK, control: "CUpDown" }
            ]
        }

        function test_themeValues(data) {
            ThemeMan.setTheme(data.design)
            var button = ThemeMan.palette.control.ctrlButton
            if (data.control === "CBtnGeneric") {
                var control = createGeneric()
                var ring = childNamed(control, "ring")
                var disc = childNamed(control, "disc")
                verifyStops(ring, button.bkgNormal.gradient.top, button.bkgNormal.gradient.bottom)
                verifyStops(disc, button.bkgInnerNormal.gradient.top, button.bkgInnerNormal.gradient.bottom)
                verify(Qt.colorEqual(ring.border.color, button.bkgNormal.border.color))
                compare(ring.border.width, button.bkgNormal.border.width)
                verify(Qt.colorEqual(control.inner_color, button.bkgNormal.border.color))
            } else {
                var upDown = createTemporaryObject(upDownComponent, root)
                var shading = ThemeMan.palette.category.shading.gradient
                var up = childNamed(upDown, "btnUp")
                var down = childNamed(upDown, "btnDown")
                verifyStops(childNamed(up, "ring"), shading.top, shading.bottom)
                verifyStops(childNamed(up, "disc"), button.bkgNormal.gradient.top, button.bkgNormal.gradient.bottom)
                // The down button is the mirror image.
                verifyStops(childNamed(down, "ring"), shading.bottom, shading.top)
                verifyStops(childNamed(down, "disc"), button.bkgNormal.gradient.bottom, button.bkgNormal.gradient.top)
            }
        }

        function test_geometry() {
            var control = createGeneric({ width: 160 })
            var ring = childNamed(control, "ring")
            var disc = childNamed(control, "disc")
            compare(ring.width, 100)
            compare(ring.x, 30)
            compare(disc.width, 80)
            compare(control.drawableAreaSize, 80)
            fuzzyCompare(control.iconMargin, (80 - 40 * 1.414) / 2, 0.001)
            compare(control.countdown_width, 5)
        }

        function test_click_data() {
            return [
                { tag: "0 toggles off to on", type: 0, status: false, values: [1], after: true, rollback: false },
                { tag: "0 toggles on to off", type: 0, status: true, values: [0], after: false, rollback: true },
                { tag: "1 sets false", type: 1, status: true, values: [0], after: false, rollback: true },
                { tag: "1 sets false again", type: 1, status: false, values: [0], after: false, rollback: false },
                { tag: "2 sets true", type: 2, status: false, values: [1], after: true, rollback: false },
                { tag: "3 sends the negation, status stays", type: 3, status: true, values: [0], after: true, rollback: false },
                { tag: "3 from false", type: 3, status: false, values: [1], after: false, rollback: false },
                { tag: "4 sends nothing", type: 4, status: true, values: [], after: true, rollback: false }
            ]
        }

        function test_click(data) {
            var control = createGeneric({ controlType: data.type, btnGenericStatus: data.status })
            var action = spyOn(control, "valueAction")
            var pressed = spyOn(control, "pressedAction")
            var released = spyOn(control, "releasedAction")
            var running = spyOn(control, "interactionRunning")
            var disc = childNamed(control, "disc")
            var ring = childNamed(control, "ring")
            var button = ThemeMan.palette.control.ctrlButton

            mousePress(control)
            compare(pressed.count, 1)
            compare(running.count, 1)
            compare(running.signalArguments[0][0], true)
            // Pressed, the disc and the ring swap their gradients.
            verifyStops(disc, button.bkgNormal.gradient.top, button.bkgNormal.gradient.bottom)
            verifyStops(ring, button.bkgInnerNormal.gradient.top, button.bkgInnerNormal.gradient.bottom)
            mouseRelease(control)
            compare(released.count, 1)
            compare(running.signalArguments[1][0], false)
            verifyStops(disc, button.bkgInnerNormal.gradient.top, button.bkgInnerNormal.gradient.bottom)

            compare(action.count, data.values.length)
            for (var i = 0; i < data.values.length; ++i)
                compare(action.signalArguments[i][0], data.values[i])
            compare(control.btnGenericStatus, data.after)
            compare(control.rollbackValue, data.rollback)
            // The icon follows the status only.
            verify(iconSource(control).indexOf(data.after ? "0_ico_lightOn" : "0_ico_circle") >= 0)
        }

        function test_feedbackSetsIcon() {
            var control = createGeneric({ controlType: 3, btnGenericStatus: true })
            mouseClick(control)
            verify(iconSource(control).indexOf("0_ico_lightOn") >= 0)
            control.btnGenericStatus = false
            verify(iconSource(control).indexOf("0_ico_circle") >= 0)
            control.btnGenericIconOff = "qrc:/design/icons/png/0_ico_szenario"
            verify(iconSource(control).indexOf("0_ico_szenario") >= 0)
        }

        function test_longAction_data() {
            return [
                { tag: "enabled", enabled: true, longs: 1, clicks: 0 },
                { tag: "disabled", enabled: false, longs: 0, clicks: 1 }
            ]
        }

        function test_longAction(data) {
            var control = createGeneric({ controlType: 0, btnGenericEnableLongAction: data.enabled,
                                          longActionTimeout: 300 })
            var action = spyOn(control, "valueAction")
            var longAction = spyOn(control, "valueLongAction")
            var released = spyOn(control, "releasedAction")
            var disc = childNamed(control, "disc")
            var button = ThemeMan.palette.control.ctrlButton
            mousePress(control)
            Hold.untilHeld(testCase, control, testTime.scaled(5000))
            compare(longAction.count, data.longs)
            if (data.enabled) {
                compare(longAction.signalArguments[0][0], 1)
                // Back to rest while still held.
                verifyStops(disc, button.bkgInnerNormal.gradient.top, button.bkgInnerNormal.gradient.bottom)
            }
            mouseRelease(control)
            compare(released.count, 1)
            compare(action.count, data.clicks)
        }

        function test_statusOnly() {
            var control = createGeneric({ statusOnly: true })
            var action = spyOn(control, "valueAction")
            var pressed = spyOn(control, "pressedAction")
            var running = spyOn(control, "interactionRunning")
            mouseClick(control)
            compare(action.count, 0)
            compare(pressed.count, 0)
            compare(running.count, 0)
            control.btnGenericStatus = true
            verify(iconSource(control).indexOf("0_ico_lightOn") >= 0)
        }

        function test_countdownStart_data() {
            return [
                { tag: "status equal to the timeout", timeout: 10, status: 10, degree: 360 },
                { tag: "status 0", timeout: 10, status: 0, degree: 360 },
                { tag: "status -1", timeout: 10, status: -1, degree: 360 },
                { tag: "half left", timeout: 10, status: 5, degree: 180 },
                { tag: "more left than the timeout", timeout: 10, status: 20, degree: 360 }
            ]
        }

        function test_countdownStart(data) {
            var control = createGeneric({ countdown_timeout: data.timeout, countdown_timeout_status: data.status })
            var over = spyOn(control, "countdown_timeout_over")
            var arc = childNamed(control, "countdownArc")
            verify(!arc.visible)
            control.countdown_running = true
            verify(arc.visible)
            fuzzyCompare(arc.degree, data.degree, 1)
            // The arc shrinks from the first animation tick, which a loaded
            // machine may deliver late.
            tryVerify(function() { return arc.degree < data.degree }, testTime.scaled(5000))
            verify(arc.degree > 0)
            // Stopped by the page: no timeout signal, and no countdown left
            // running to give one.
            control.countdown_running = false
            verify(!arc.visible)
            for (var i = 0; i < control.resources.length; ++i)
                verify(!control.resources[i].running, "an animation still runs")
            wait(0)
            compare(over.count, 0)
        }

        function test_countdownRunsOut() {
            var control = createGeneric({ countdown_timeout: 10, countdown_timeout_status: 1 })
            var over = spyOn(control, "countdown_timeout_over")
            var arc = childNamed(control, "countdownArc")
            control.countdown_running = true
            fuzzyCompare(arc.degree, 36, 1)
            // One second left, not ten.
            tryCompare(over, "count", 1, testTime.scaled(3000))
            compare(arc.degree, 0)
        }

        function test_countdownWithoutTimeout() {
            var control = createGeneric()
            var over = spyOn(control, "countdown_timeout_over")
            control.countdown_running = true
            tryCompare(over, "count", 1)
        }

        // Up/down: true means down, false up.
        function test_upDown_data() {
            return [
                { tag: "down click", button: "btnDown", hold: false, value: 1 },
                { tag: "up click", button: "btnUp", hold: false, value: 0 },
                { tag: "down long press", button: "btnDown", hold: true, value: 1 },
                { tag: "up long press", button: "btnUp", hold: true, value: 0 }
            ]
        }

        function test_upDown(data) {
            var control = createTemporaryObject(upDownComponent, root, { longActionTimeout: 300 })
            var action = spyOn(control, "valueAction")
            var longAction = spyOn(control, "valueLongAction")
            var running = spyOn(control, "interactionRunning")
            var target = childNamed(control, data.button)
            waitForRendering(control)
            mousePress(target)
            if (data.hold)
                Hold.untilHeld(testCase, target, testTime.scaled(5000))
            mouseRelease(target)
            compare(running.count, 2)
            compare(running.signalArguments[0][0], true)
            compare(running.signalArguments[1][0], false)
            var fired = data.hold ? longAction : action
            var quiet = data.hold ? action : longAction
            compare(fired.count, 1)
            compare(fired.signalArguments[0][0], data.value)
            compare(quiet.count, 0)
        }

        function test_upDownStatusOnly() {
            var control = createTemporaryObject(upDownComponent, root, { statusOnly: true })
            var action = spyOn(control, "valueAction")
            waitForRendering(control)
            mouseClick(childNamed(control, "btnDown"))
            mouseClick(childNamed(control, "btnUp"))
            compare(action.count, 0)
        }

        function test_upDownLayout_data() {
            // Band height min(100, 250 / 2.5) = 100; row width 100 + 25 + 100.
            return [
                { tag: "centre", position: "horizontal_center", down: 12.5, up: 137.5 },
                { tag: "left", position: "horizontal_left", down: 0, up: 125 },
                { tag: "right", position: "horizontal_right", down: 25, up: 150 }
            ]
        }

        function test_upDownLayout(data) {
            var control = createTemporaryObject(upDownComponent, root, { horizontalPosition: data.position })
            var down = childNamed(control, "btnDown")
            var up = childNamed(control, "btnUp")
            waitForRendering(control)
            compare(down.width, 100)
            // A centred row lands on whole pixels.
            fuzzyCompare(down.mapToItem(control, 0, 0).x, data.down, 0.5)
            fuzzyCompare(up.mapToItem(control, 0, 0).x, data.up, 0.5)
            // A flat item narrows the band: height 250 / 2.5, centred.
            control.height = 200
            compare(down.height, 100)
            compare(down.mapToItem(control, 0, 0).y, 50)
        }
    }
}

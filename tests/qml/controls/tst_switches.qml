import QtQuick 2.12
import QtTest 1.12
import Core.Theme 1.0
import Core.Elements 1.0
import "qrc:/controls" as Controls

// Element switches: taps and drags end in valueAction with rollbackValue,
// reported states move the knob without one, and the track takes the colours
// of the element's category in both designs.
Item {
    id: root
    width: 600
    height: 400

    Component { id: switchComponent; Controls.CSwitch { x: 20; y: 20; width: 120; height: 40 } }
    Component { id: switch3Component; Controls.CSwitch_3State { x: 20; y: 100; width: 150; height: 50 } }
    Component { id: simpleSwitchComponent; Controls.CSSwitch { x: 20; y: 200 } }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        id: testCase
        name: "Switches"
        when: windowShown

        // The geometry above: knob 40 wide, ends at 0 and 80, threshold 20.
        readonly property real knobOff: 0
        readonly property real knobOn: 80
        readonly property real threshold: 20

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

        // Whether none of the switch's own animations runs.
        function still(control) {
            for (var i = 0; i < control.resources.length; ++i) {
                var animation = control.resources[i]
                if (animation.duration !== undefined && animation.running)
                    return false
            }
            return true
        }

        // A tap acts when the knob arrives: once the switch stands still.
        function waitStill(control) {
            tryVerify(function() { return still(control) }, testTime.scaled(3000), "the switch still")
        }

        function trackColours(control) {
            var stops = childNamed(control, "track").gradient.stops
            return [stops[0].color, stops[1].color]
        }

        // Switch gradients run from the palette's bottom colour at the top
        // edge to its top colour at the bottom edge.
        function verifyTrack(control, gradient) {
            var colours = trackColours(control)
            verify(Qt.colorEqual(colours[0], gradient.bottom), colours[0] + " != " + gradient.bottom)
            verify(Qt.colorEqual(colours[1], gradient.top), colours[1] + " != " + gradient.top)
        }

        function createSwitch(properties) {
            var control = createTemporaryObject(switchComponent, root, properties || {})
            verify(control)
            waitForRendering(control)
            return control
        }

        function test_themeValues_data() {
            var rows = []
            var designs = [
                { name: "light", id: ThemeMan.THEME_INDEX_LIGHT },
                { name: "dark", id: ThemeMan.THEME_INDEX_DARK }
            ]
            for (var i = 0; i < designs.length; ++i) {
                rows.push({ tag: "CSwitch light on " + designs[i].name, design: designs[i].id, control: "CSwitch" })
                rows.push({ tag: "CSwitch_3State on " + designs[i].name, design: designs[i].id, control: "CSwitch_3State" })
                rows.push({ tag: "CSSwitch " + designs[i].name, design: designs[i].id, control: "CSSwitch" })
            }
            return rows
        }

        function test_themeValues(data) {
            ThemeMan.setTheme(data.design)
            var control
            if (data.control === "CSwitch") {
                control = createSwitch({ switchType: PSOE_onoff.ELEMENT_ONOFF_TYPE_LIGHT })
                control.setStatus(true)
                verifyTrack(control, ThemeMan.palette.category.electric.gradient)
                var knob = childNamed(control, "knob").children[0]
                verify(Qt.colorEqual(knob.color, ThemeMan.colorControlSwitchBtnBkg))
            } else if (data.control === "CSwitch_3State") {
                control = createTemporaryObject(switch3Component, root)
                control.setStatus(Controls.CSwitch_3State.ON)
                verifyTrack(control, ThemeMan.palette.category.electric.gradient)
            } else {
                control = createTemporaryObject(simpleSwitchComponent, root)
                control.checked = true
                verify(Qt.colorEqual(control.track.color, ThemeMan.colorRtSimpleSwitchChecked))
                verify(Qt.colorEqual(control.track.border.color, ThemeMan.colorRtSimpleSwitchCheckedBorder))
                verify(Qt.colorEqual(control.knob.color, ThemeMan.colorRtSimpleSwitchIndicator))
            }
        }

        // A tap anywhere moves to the other state; the state changes once the
        // knob has arrived.
        function test_tap_data() {
            return [
                { tag: "off, tap on the track", start: false, x: 100, end: true },
                { tag: "off, tap on the knob", start: false, x: 20, end: true },
                { tag: "on, tap on the track", start: true, x: 20, end: false },
                { tag: "on, tap on the knob", start: true, x: 100, end: false }
            ]
        }

        function test_tap(data) {
            var control = createSwitch()
            control.setStatus(data.start)
            var action = spyOn(control, "valueAction")
            var running = spyOn(control, "interactionRunning")
            mouseClick(control, data.x, 20)
            compare(running.count, 2)
            compare(running.signalArguments[0][0], true)
            compare(running.signalArguments[1][0], false)
            verify(control.userActionRunning)
            compare(action.count, 0)
            tryCompare(action, "count", 1)
            compare(action.signalArguments[0][0], data.end ? 1 : 0)
            compare(control.rollbackValue, data.start)
            verify(!control.userActionRunning)
            compare(childNamed(control, "knob").x, data.end ? knobOn : knobOff)
        }

        function test_drag_data() {
            return [
                { tag: "off, right by the threshold", start: false, path: [20, 40], end: false },
                { tag: "off, right beyond the threshold", start: false, path: [20, 41], end: true },
                { tag: "on, left by the threshold", start: true, path: [100, 80], end: false },
                { tag: "on, left short of the threshold", start: true, path: [100, 81], end: true },
                { tag: "off, out and back to the start", start: false, path: [20, 60, 20], end: false },
                { tag: "on, out and back to the start", start: true, path: [100, 60, 100], end: true },
                { tag: "off, far beyond the end", start: false, path: [20, 90, 400], end: true }
            ]
        }

        function test_drag(data) {
            var control = createSwitch()
            control.setStatus(data.start)
            control.rollbackValue = data.start
            var action = spyOn(control, "valueAction")
            var knob = childNamed(control, "knob")
            mousePress(control, data.path[0], 20)
            for (var i = 1; i < data.path.length; ++i)
                mouseMove(control, data.path[i], 20)
            verify(knob.x >= knobOff && knob.x <= knobOn)
            mouseRelease(control, data.path[data.path.length - 1], 20)
            tryCompare(knob, "x", data.end ? knobOn : knobOff)
            tryCompare(control, "userActionRunning", false)
            if (data.end === data.start) {
                compare(action.count, 0)
                compare(control.rollbackValue, data.start)
            } else {
                compare(action.count, 1)
                compare(action.signalArguments[0][0], data.end ? 1 : 0)
                compare(control.rollbackValue, data.start)
            }
        }

        function test_pressDuringAnimationIgnored() {
            var control = createSwitch()
            var action = spyOn(control, "valueAction")
            var running = spyOn(control, "interactionRunning")
            mouseClick(control, 100, 20)
            mouseClick(control, 20, 20)
            tryCompare(control, "userActionRunning", false)
            waitStill(control)
            compare(action.count, 1)
            compare(action.signalArguments[0][0], 1)
            compare(running.count, 2)
        }

        function test_setStatusAnimated() {
            var control = createSwitch()
            var action = spyOn(control, "valueAction")
            var knob = childNamed(control, "knob")
            control.setStatus(true)
            compare(knob.x, knobOn)
            compare(control.rollbackValue, false)

            // The state it already shows: nothing moves, nothing changes.
            control.setStatusAnimated(true)
            compare(control.rollbackValue, false)
            verify(still(control))
            compare(knob.x, knobOn)

            control.setStatusAnimated(0)
            compare(control.rollbackValue, true)
            verify(knob.x > knobOff)
            tryCompare(knob, "x", knobOff)
            compare(action.count, 0)
            verify(!control.userActionRunning)
        }

        function test_hiddenSwitchJumps() {
            var control = createSwitch()
            var knob = childNamed(control, "knob")
            control.visible = false
            control.setStatusAnimated(true)
            compare(knob.x, knobOn)
            compare(control.rollbackValue, false)
            control.visible = true
            compare(knob.x, knobOn)
            control.width = 200
            compare(knob.x, 160)
        }

        function test_colourByType_data() {
            var category = ThemeMan.palette.category
            return [
                { tag: "generic", type: PSOE_onoff.ELEMENT_ONOFF_TYPE_GENERIC, gradient: category.generic.gradient },
                { tag: "light", type: PSOE_onoff.ELEMENT_ONOFF_TYPE_LIGHT, gradient: category.electric.gradient },
                { tag: "socket", type: PSOE_onoff.ELEMENT_ONOFF_TYPE_SOCKET, gradient: category.electric.gradient },
                { tag: "door", type: PSOE_onoff.ELEMENT_ONOFF_TYPE_DOOR, gradient: category.access.gradient },
                { tag: "garage", type: PSOE_onoff.ELEMENT_ONOFF_TYPE_GARAGE, gradient: category.access.gradient },
                { tag: "alarm", type: PSOE_onoff.ELEMENT_ONOFF_TYPE_ALARM, gradient: category.alarm.gradient },
                { tag: "heating", type: PSOE_onoff.ELEMENT_ONOFF_TYPE_HEATING, gradient: category.heating.gradient },
                { tag: "cooling", type: PSOE_onoff.ELEMENT_ONOFF_TYPE_COOLING, gradient: category.cooling.gradient },
                { tag: "sprinkler", type: PSOE_onoff.ELEMENT_ONOFF_TYPE_SPRINKLER, gradient: category.irrigation.gradient },
                { tag: "up/down", type: PSOE_onoff.ELEMENT_ONOFF_TYPE_SHUTTER_UP_DOWN, gradient: category.shading.gradient },
                { tag: "wind", type: PSOE_onoff.ELEMENT_ONOFF_TYPE_WIND, gradient: category.generic.gradient },
                { tag: "unknown type", type: 99, gradient: category.generic.gradient },
                { tag: "text mode", type: 200, gradient: ThemeMan.palette.control.ctrlSwitch.bkgTextMode.gradient }
            ]
        }

        function test_colourByType(data) {
            var control = createSwitch({ switchType: data.type })
            control.setStatus(true)
            verifyTrack(control, data.gradient)
            control.setStatus(false)
            verifyTrack(control, data.type === 200 ? data.gradient : ThemeMan.palette.control.ctrlSwitch.bkgNormal.gradient)
        }

        function test_invertColorization_data() {
            return [
                { tag: "off", invert: false, state: false, coloured: false },
                { tag: "on", invert: false, state: true, coloured: true },
                { tag: "inverted off", invert: true, state: false, coloured: true },
                { tag: "inverted on", invert: true, state: true, coloured: false }
            ]
        }

        function test_invertColorization(data) {
            var control = createSwitch({ switchType: PSOE_onoff.ELEMENT_ONOFF_TYPE_ALARM,
                                         invert_colorization: data.invert })
            control.setStatus(data.state)
            verifyTrack(control, data.coloured ? ThemeMan.palette.category.alarm.gradient
                                               : ThemeMan.palette.control.ctrlSwitch.bkgNormal.gradient)
        }

        function test_labels() {
            // The labels of a type come from the element store, in lower case.
            var control = createSwitch({ switchType: 3 })
            var knobLabel = childNamed(control, "knobLabel")
            compare(knobLabel.text, "open")
            control.setStatus(true)
            compare(knobLabel.text, "close")
            control.hideButtonText = true
            verify(!knobLabel.visible)
        }

        function test_backgroundLabels() {
            var control = createSwitch({})
            var off = childNamed(control, "bkgLabelOff")
            // Before the type is first changed the labels show in the plain look.
            verify(off.parent.visible)
            compare(off.text, "off")
            control.switchType = 1
            verify(!off.parent.visible)
            control.switchType = 200
            verify(off.parent.visible)
            compare(off.text, "colour")
        }

        function test_statusOnly_data() {
            return [
                { tag: "status only", statusOnly: true, inBackground: false, margin: 0 },
                { tag: "text beside the knob", statusOnly: false, inBackground: true, margin: 40 + 2 * 4 }
            ]
        }

        function test_statusOnly(data) {
            var control = createSwitch({ labelOn: "On", labelOff: "Off", statusOnly: data.statusOnly,
                                         buttonTextInBackground: data.inBackground })
            var action = spyOn(control, "valueAction")
            var status = childNamed(control, "statusLabel")
            verify(status.visible)
            compare(status.text, "off")
            compare(status.anchors.leftMargin, data.margin)
            compare(childNamed(control, "knob").visible, !data.statusOnly)
            compare(childNamed(control, "knobLabel").visible, false)
            mouseClick(control, 100, 20)
            waitStill(control)
            compare(action.count, data.statusOnly ? 0 : 1)
        }

        // Three states: a tap picks the third that was tapped.
        function test_threeStateTap_data() {
            return [
                { tag: "left third", x: 10, state: Controls.CSwitch_3State.OFF, cursor: 0 },
                { tag: "middle third", x: 75, state: Controls.CSwitch_3State.AUTO, cursor: 50 },
                { tag: "right third", x: 140, state: Controls.CSwitch_3State.ON, cursor: 100 }
            ]
        }

        function test_threeStateTap(data) {
            var control = createTemporaryObject(switch3Component, root)
            var action = spyOn(control, "valueAction")
            var running = spyOn(control, "interactionRunning")
            var cursor = childNamed(control, "cursor")
            waitForRendering(control)
            compare(cursor.x, 50)
            mouseClick(control, data.x, 25)
            compare(running.count, 2)
            tryCompare(cursor, "x", data.cursor)
            tryCompare(control, "userActionRunning", false)
            if (data.state === Controls.CSwitch_3State.AUTO) {
                compare(action.count, 0)
            } else {
                compare(action.count, 1)
                compare(action.signalArguments[0][0], data.state)
                compare(control.rollbackValue, Controls.CSwitch_3State.AUTO)
            }
        }

        // A state's word longer than the background's box, as Italian and
        // French have them, is made smaller to stand whole, never cut, and
        // clear of the cursor's disc beside it, also on a track too short
        // for three boxes side by side (as on the detail page).
        function test_threeStateLongLabels_data() {
            var rows = []
            var labels = [
                { state: "off", name: "bkgLabel2", label: "labelOff", text: "spento", beside: Controls.CSwitch_3State.AUTO },
                { state: "on", name: "bkgLabel3", label: "labelOn", text: "marche", beside: Controls.CSwitch_3State.AUTO },
                { state: "auto", name: "bkgLabel0", label: "labelAuto", text: "automatico", beside: Controls.CSwitch_3State.OFF }
            ]
            var tracks = [{ name: "tile", width: 150 }, { name: "short track", width: 125 }]
            for (var t = 0; t < tracks.length; ++t) {
                for (var i = 0; i < labels.length; ++i) {
                    var row = Object.assign({}, labels[i])
                    row.tag = labels[i].state + ", " + tracks[t].name
                    row.width = tracks[t].width
                    rows.push(row)
                }
            }
            return rows
        }

        function test_threeStateLongLabels(data) {
            var control = createTemporaryObject(switch3Component, root, { width: data.width })
            control.setStatus(data.beside)
            control[data.label] = data.text
            var label = childNamed(control, data.name)
            var cursor = childNamed(control, "cursor")
            waitForRendering(control)
            compare(label.text, data.text)
            verify(!label.truncated, data.text + " is cut")
            var area = label.width - label.leftPadding - label.rightPadding
            verify(label.contentWidth <= area)
            var left = label.x + label.leftPadding + (area - label.contentWidth) / 2
            var right = left + label.contentWidth
            var margin = control.height / 10
            var disc = { left: cursor.x + margin, right: cursor.x + cursor.width - margin }
            verify(right <= disc.left || left >= disc.right,
                   data.text + " from " + left + " to " + right + " under the disc from " + disc.left + " to " + disc.right)
        }

        function test_threeStateDrag() {
            var control = createTemporaryObject(switch3Component, root)
            var action = spyOn(control, "valueAction")
            var cursor = childNamed(control, "cursor")
            waitForRendering(control)
            mousePress(control, 75, 25)
            mouseMove(control, 100, 25)
            compare(cursor.x, 75)
            mouseMove(control, 400, 25)
            compare(cursor.x, 100)
            mouseMove(control, 130, 25)
            mouseRelease(control, 130, 25)
            tryCompare(action, "count", 1)
            compare(action.signalArguments[0][0], Controls.CSwitch_3State.ON)
            compare(cursor.x, 100)
        }

        function test_threeStateSetStatus_data() {
            return [
                { tag: "1 shows auto", value: 1, state: Controls.CSwitch_3State.AUTO, cursor: 50 },
                { tag: "on", value: 3, state: Controls.CSwitch_3State.ON, cursor: 100 },
                { tag: "off", value: 2, state: Controls.CSwitch_3State.OFF, cursor: 0 },
                { tag: "auto", value: 0, state: Controls.CSwitch_3State.AUTO, cursor: 50 }
            ]
        }

        function test_threeStateSetStatus(data) {
            var control = createTemporaryObject(switch3Component, root, {
                labelOn: "On", labelOff: "Off", labelAuto: "Auto" })
            var action = spyOn(control, "valueAction")
            var cursor = childNamed(control, "cursor")
            control.setStatus(Controls.CSwitch_3State.OFF)
            control.setStatus(data.value)
            compare(cursor.x, data.cursor)
            var expectedLabel = data.state === Controls.CSwitch_3State.ON ? "on"
                              : data.state === Controls.CSwitch_3State.OFF ? "off" : "auto"
            compare(childNamed(control, "cursorLabel").text, expectedLabel)

            control.setStatus(Controls.CSwitch_3State.OFF)
            control.rollbackValue = Controls.CSwitch_3State.OFF
            control.setStatusAnimated(data.value)
            if (data.state === Controls.CSwitch_3State.OFF) {
                compare(control.rollbackValue, Controls.CSwitch_3State.OFF)
                compare(cursor.x, 0)
            } else {
                compare(control.rollbackValue, Controls.CSwitch_3State.OFF)
                tryCompare(cursor, "x", data.cursor)
            }
            compare(action.count, 0)
        }

        function test_threeStateTrack_data() {
            return [
                { tag: "on", state: Controls.CSwitch_3State.ON, gradient: ThemeMan.palette.category.electric.gradient },
                { tag: "auto", state: Controls.CSwitch_3State.AUTO, gradient: ThemeMan.palette.category.irrigation.gradient },
                { tag: "off", state: Controls.CSwitch_3State.OFF, gradient: ThemeMan.palette.control.ctrlSwitch.bkgNormal.gradient }
            ]
        }

        function test_threeStateTrack(data) {
            var control = createTemporaryObject(switch3Component, root)
            control.setStatus(data.state)
            verifyTrack(control, data.gradient)
        }

        function test_threeStateResize() {
            var control = createTemporaryObject(switch3Component, root)
            var cursor = childNamed(control, "cursor")
            control.setStatus(Controls.CSwitch_3State.ON)
            control.width = 250
            compare(cursor.x, 200)
            compare(control.onPosition, 200)
            compare(control.autoPosition, 100)
        }

        function test_threeStateStatusOnly() {
            var control = createTemporaryObject(switch3Component, root, { statusOnly: true, labelAuto: "Auto" })
            var action = spyOn(control, "valueAction")
            var status = childNamed(control, "statusLabel")
            verify(status.visible)
            compare(status.text, "auto")
            compare(status.font.pixelSize, 25)
            mouseClick(control, 140, 25)
            waitStill(control)
            compare(action.count, 0)
        }

        function test_simpleSwitch() {
            var control = createTemporaryObject(simpleSwitchComponent, root)
            var toggled = spyOn(control, "toggled")
            waitForRendering(control)
            compare(control.width, 100)
            compare(control.height, 50)
            compare(control.knob.width, 40)
            compare(control.knob.x, 5)
            verify(Qt.colorEqual(control.track.color, ThemeMan.colorRtSimpleSwitchUnchecked))
            mouseClick(control)
            compare(toggled.count, 1)
            verify(control.checked)
            tryCompare(control.knob, "x", 55)
            control.forceActiveFocus()
            keyClick(Qt.Key_Space)
            verify(!control.checked)
            tryCompare(control.knob, "x", 5)
        }
    }
}

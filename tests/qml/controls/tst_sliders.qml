import QtQuick 2.12
import QtTest 1.12
import Core.Theme 1.0
import "qrc:/controls" as Controls

// Slider and progress bar: presses and drags give the stepped, clamped
// values the page receives; reported values place or hide the handle; the
// progress bar fills and colours itself by its value.
Item {
    id: root
    width: 700
    height: 500

    // Bar 202 wide with a handle of 2: every pixel of the handle's travel
    // is half a unit of the default range 0 to 100.
    Component { id: sliderComponent; Controls.CSlider { x: 20; y: 20; width: 202; height: 50 } }
    Component { id: progressComponent; Controls.CProgressbar { x: 20; y: 150; animation_duration: 10 } }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        id: testCase
        name: "Sliders"
        when: windowShown

        // The slider takes the pointer 2 pixels to the left of the touch.
        readonly property real shift: 2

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

        function createSlider(properties) {
            var control = createTemporaryObject(sliderComponent, root, properties || {})
            verify(control)
            waitForRendering(control)
            return control
        }

        // A click with the handle far away: the handle jumps under the pointer.
        function clickAt(control, handleX) {
            mouseClick(control, handleX + shift, 25)
        }

        function test_themeValues_data() {
            var rows = []
            var designs = [
                { name: "light", id: ThemeMan.THEME_INDEX_LIGHT },
                { name: "dark", id: ThemeMan.THEME_INDEX_DARK }
            ]
            for (var i = 0; i < designs.length; ++i) {
                rows.push({ tag: "CSlider " + designs[i].name, design: designs[i].id, control: "CSlider" })
                rows.push({ tag: "CProgressbar " + designs[i].name, design: designs[i].id, control: "CProgressbar" })
            }
            return rows
        }

        function test_themeValues(data) {
            ThemeMan.setTheme(data.design)
            if (data.control === "CSlider") {
                var slider = createSlider({ sliderType: 1, sliderShowBtnValue: true })
                slider.setStatusValue(40)
                verify(Qt.colorEqual(childNamed(slider, "cover").color, ThemeMan.colorSliderBkg))
                verify(Qt.colorEqual(childNamed(slider, "handle").color, ThemeMan.colorSliderBtn))
                verify(Qt.colorEqual(childNamed(slider, "valueLabel").color, ThemeMan.colorSliderGenericLabel))
                var stops = childNamed(slider, "bar").gradient.stops
                verify(Qt.colorEqual(stops[0].color, ThemeMan.palette.category.electric.gradient.bottom))
                verify(Qt.colorEqual(stops[stops.length - 1].color, ThemeMan.palette.category.electric.gradient.top))
            } else {
                var bar = createTemporaryObject(progressComponent, root)
                verify(Qt.colorEqual(childNamed(bar, "name").color, ThemeMan.colorPrefTableCellTitle))
                compare(childNamed(bar, "title").font.pixelSize, ThemeMan.sizePrefTableCellTitle)
                compare(childNamed(bar, "valueText").font.pixelSize, ThemeMan.sizePrefTableCellSubtitle)
            }
        }

        function test_barGradientByType_data() {
            var category = ThemeMan.palette.category
            var hotCold = ThemeMan.gradientThermostatHotCold
            return [
                { tag: "thermostat", type: 0, first: hotCold[0], last: hotCold[2], stops: 3 },
                { tag: "dimmer", type: 1, first: category.electric.gradient.bottom, last: category.electric.gradient.top, stops: 2 },
                { tag: "shutter", type: 2, first: category.shading.gradient.bottom, last: category.shading.gradient.top, stops: 2 },
                { tag: "custom value", type: 3, first: category.generic.gradient.bottom, last: category.generic.gradient.top, stops: 2 },
                { tag: "custom colours", type: 4, first: "red", last: "blue", stops: 2 },
                { tag: "music", type: 5, first: category.multimedia.gradient.bottom, last: category.multimedia.gradient.top, stops: 2 }
            ]
        }

        function test_barGradientByType(data) {
            var control = createSlider({ sliderType: data.type, sliderCustomColor0: "red", sliderCustomColor1: "blue" })
            var gradient = childNamed(control, "bar").gradient
            compare(gradient.orientation, Gradient.Horizontal)
            compare(gradient.stops.length, data.stops)
            verify(Qt.colorEqual(gradient.stops[0].color, data.first))
            verify(Qt.colorEqual(gradient.stops[data.stops - 1].color, data.last))
        }

        // Values picked by a click: rounding, snapping and clamping.
        function test_clickValue_data() {
            return [
                { tag: "no step, middle", min: 0, max: 100, step: 0, x: 100, value: 50 },
                { tag: "no step, tenths", min: 0, max: 1, step: 0, x: 75, value: 0.4 },
                { tag: "no step, accuracy 3", min: 0, max: 1, step: 0, accuracy: 3, x: 75, value: 0.375 },
                { tag: "step 0.25 snaps", min: 0, max: 1, step: 0.25, x: 75, value: 0.5 },
                { tag: "step 0.25 snaps down", min: 0, max: 1, step: 0.25, x: 74, value: 0.25 },
                { tag: "step 30, 74 goes to 60", min: 0, max: 100, step: 30, x: 148, value: 60 },
                { tag: "step 30, 75 goes to 90", min: 0, max: 100, step: 30, x: 150, value: 90 },
                { tag: "step 30, 95 goes to 90", min: 0, max: 100, step: 30, x: 190, value: 90 },
                { tag: "step 30, above 95 goes to 100", min: 0, max: 100, step: 30, x: 192, value: 100 },
                { tag: "step 10 with an offset minimum", min: 5, max: 25, step: 10, x: 140, value: 15 },
                { tag: "step 0.1 leaves no binary noise", min: 0, max: 1, step: 0.1, x: 60, value: 0.3 },
                { tag: "left end", min: -20, max: 20, step: 0, x: 0, value: -20 },
                { tag: "near the right end", min: -20, max: 20, step: 0, x: 199, value: 19.8 }
            ]
        }

        function test_clickValue(data) {
            var properties = { sliderMinValue: data.min, sliderMaxValue: data.max, sliderValueStep: data.step }
            if (data.accuracy !== undefined)
                properties.valueSliderAccuracy = data.accuracy
            var control = createSlider(properties)
            // Start with the handle well away from the click.
            control.setStatusValue(data.x > 100 ? data.min : data.max)
            var action = spyOn(control, "valueAction")
            var sliding = spyOn(control, "valueSliding")
            clickAt(control, data.x)
            compare(sliding.count, 1)
            compare(sliding.signalArguments[0][0], data.value)
            compare(action.count, 1)
            compare(action.signalArguments[0][0], data.value)
            compare(control.rollbackValue, data.x > 100 ? data.min : data.max)
            // The handle settles exactly on the value.
            var expectedX = (data.value - data.min) / (data.max - data.min) * 200
            tryCompare(childNamed(control, "handle"), "x", expectedX)
        }

        function test_dragClampsAndSlides() {
            var control = createSlider({ sliderValueStep: 10 })
            control.setStatusValue(20)
            var handle = childNamed(control, "handle")
            compare(handle.x, 40)
            var action = spyOn(control, "valueAction")
            var sliding = spyOn(control, "valueSliding")
            var status = spyOn(control, "valueStatus")
            var running = spyOn(control, "interactionRunning")

            // Pressed beside the handle: the drag keeps the pointer's offset.
            mousePress(control, 40 + shift + 4, 25)
            compare(handle.x, 40)
            verify(control.sliderInteractionRunning)
            compare(sliding.signalArguments[0][0], 20)
            mouseMove(control, 40 + shift + 4 + 3, 25)
            compare(sliding.count, 1)       // 21.5 snaps to 20 again: nothing new
            mouseMove(control, 40 + shift + 4 + 30, 25)
            compare(sliding.count, 2)
            compare(sliding.signalArguments[1][0], 40)
            mouseMove(control, 600, 25)
            compare(handle.x, 200)
            compare(sliding.signalArguments[2][0], 100)
            mouseMove(control, -300, 25)
            compare(handle.x, 0)
            compare(sliding.signalArguments[3][0], 0)
            mouseMove(control, 130, 25)
            mouseRelease(control, 130, 25)
            verify(!control.sliderInteractionRunning)
            compare(running.count, 2)
            compare(action.count, 1)
            compare(action.signalArguments[0][0], 60)
            compare(status.signalArguments[status.count - 1][0], 60)
            compare(control.rollbackValue, 20)
            tryCompare(handle, "x", 120)
        }

        function test_statusValues_data() {
            return [
                { tag: "inside", value: 30, shown: true, x: 60, cover: 202 - 62 },
                { tag: "minimum", value: 0, shown: true, x: 0, cover: 200 },
                { tag: "below the range", value: -5, shown: false, x: 0, cover: 200 },
                { tag: "above the range", value: 150, shown: false, x: 200, cover: 0 }
            ]
        }

        function test_statusValues(data) {
            var control = createSlider({ sliderShowBtnValue: true })
            var status = spyOn(control, "valueStatus")
            var action = spyOn(control, "valueAction")
            var handle = childNamed(control, "handle")
            var label = childNamed(control, "valueLabel")
            verify(!handle.visible)
            control.setStatusValue(data.value)
            compare(status.count, 1)
            compare(status.signalArguments[0][0], data.value)
            compare(action.count, 0)
            compare(control.rollbackValue, 0)
            compare(handle.visible, data.shown)
            compare(label.visible, data.shown)
            compare(handle.x, data.x)
            compare(childNamed(control, "cover").width, data.cover)
            compare(control.isValueInnerLimits(), data.shown)
        }

        function test_statusValueAnimated() {
            var control = createSlider()
            var handle = childNamed(control, "handle")
            control.setStatusValue(10)
            control.setStatusValueAnimated(90)
            compare(control.rollbackValue, 10)
            verify(handle.x < 180)
            tryCompare(handle, "x", 180)
            verify(handle.visible)
            // Outside the range it settles at the end and hides.
            control.setStatusValueAnimated(-40)
            tryCompare(handle, "x", 0)
            tryCompare(handle, "visible", false)
        }

        // A move under way when the slider gets its width or another range
        // ends where the new geometry puts the value, the value text inside.
        function test_changeWhileMoving_data() {
            return [
                { tag: "width given", start: { width: 0 }, change: { width: 202 }, value: 60, x: 120 },
                { tag: "width halved", start: {}, from: 100, change: { width: 102 }, value: 30, x: 30 },
                { tag: "range narrowed", start: {}, change: { sliderMinValue: 16, sliderMaxValue: 28 }, value: 21.5,
                  x: 5.5 / 12 * 200 }
            ]
        }

        function test_changeWhileMoving(data) {
            var properties = Object.assign({ sliderShowBtnValue: true, decimals: 1 }, data.start)
            var control = createSlider(properties)
            var handle = childNamed(control, "handle")
            var label = childNamed(control, "valueLabel")
            if (data.from !== undefined)
                control.setStatusValue(data.from)
            control.setStatusValueAnimated(data.value)
            for (var name in data.change)
                control[name] = data.change[name]
            tryVerify(function() { return Math.abs(handle.x - data.x) < 0.001 }, testTime.scaled(3000), "handle at " + handle.x)
            verify(handle.visible)
            verify(label.visible)
            verify(label.x >= 0, "value text starts at " + label.x)
            verify(label.x + label.width <= control.width, "value text ends at " + (label.x + label.width))
            verify(label.y >= 0 && label.y + label.height <= control.height, "value text between " + label.y
                   + " and " + (label.y + label.height))
        }

        function test_reset() {
            var control = createSlider({ sliderMinValue: 10 })
            control.setStatusValue(50)
            control.reset()
            control.sliderMinValue = 20
            // Back on the minimum, and following it.
            clickAt(control, 0)
            compare(control.rollbackValue, 20)
        }

        function test_ticks_data() {
            return [
                { tag: "none", step: 0, count: 0 },
                { tag: "ten", step: 10, count: 10 },
                { tag: "a range that is no whole number of steps", step: 30, count: 3 },
                { tag: "a hundred", step: 1, count: 100 },
                { tag: "more than a hundred draws none", step: 0.5, count: 0 }
            ]
        }

        function test_ticks(data) {
            var control = createSlider({ sliderTickStep: data.step })
            var repeater = childNamed(control, "tickRepeater")
            compare(repeater.count, data.count)
            if (data.count > 1) {
                // A mark at the left edge, the others a step apart.
                var step = (201 / 100) * data.step
                fuzzyCompare(repeater.itemAt(0).x, 0, 0.001)
                fuzzyCompare(repeater.itemAt(1).x, step, 0.001)
            }
            control.visible = false
            compare(repeater.count, 0)
        }

        function test_valueLabel_data() {
            return [
                { tag: "minimum, left-aligned", value: 0, decimals: 0, unit: "%", text: "0%", fraction: 0 },
                { tag: "middle", value: 50, decimals: 1, unit: " %", text: "50.0 %", fraction: 0.5 },
                { tag: "maximum, right-aligned", value: 100, decimals: 2, unit: "", text: "100.00", fraction: 1 }
            ]
        }

        function test_valueLabel(data) {
            var control = createSlider({ sliderShowBtnValue: true, decimals: data.decimals, sliderBtnValueUnit: data.unit })
            control.setStatusValue(data.value)
            var label = childNamed(control, "valueLabel")
            var handle = childNamed(control, "handle")
            compare(label.text, data.text)
            fuzzyCompare(label.x, handle.x - data.fraction * label.width, 0.001)
            fuzzyCompare(label.font.pixelSize, childNamed(control, "bar").height * 0.6, 0.001)
        }

        function test_limitLabels() {
            var control = createSlider({ sliderShowLimitLabels: true, sliderMinValuelabel: "5 °C", sliderMaxValuelabel: "30 °C" })
            var area = childNamed(control, "sliderArea")
            var labels = childNamed(control, "limitLabels")
            compare(area.height, 40)
            compare(labels.y, 40)
            compare(labels.height, 10)
            compare(childNamed(control, "minLabel").horizontalAlignment, Text.AlignLeft)
            compare(childNamed(control, "maxLabel").horizontalAlignment, Text.AlignRight)
            compare(childNamed(control, "bar").height, 24)
        }

        function test_statusOnly() {
            var control = createSlider({ statusOnly: true })
            var action = spyOn(control, "valueAction")
            var running = spyOn(control, "interactionRunning")
            control.setStatusValue(30)
            var handle = childNamed(control, "handle")
            verify(!handle.visible)
            compare(childNamed(control, "cover").x, 62)
            clickAt(control, 150)
            compare(action.count, 0)
            compare(running.count, 0)
            control.statusOnly = false
            verify(handle.visible)
        }

        // Progress bar.
        function test_progress_data() {
            return [
                { tag: "empty", value: 0, max: 1000, percent: 0, colour: "#00BB2D" },
                { tag: "a quarter", value: 250, max: 1000, percent: 25, colour: "#E5BE01" },
                { tag: "half", value: 500, max: 1000, percent: 50, colour: "#FF8141" },
                { tag: "full", value: 1000, max: 1000, percent: 100, colour: "#cb3234" },
                { tag: "above the maximum", value: 1500, max: 1000, percent: 150, colour: "#cb3234" },
                { tag: "no maximum", value: 3, max: 0, percent: 100, colour: "#cb3234" }
            ]
        }

        function test_progress(data) {
            var control = createTemporaryObject(progressComponent, root, { value: data.value, max_value: data.max })
            var bar = childNamed(control, "bar")
            var fill = childNamed(control, "fill")
            control.restart_animation()
            tryCompare(control, "target_value", data.value)
            tryCompare(control, "target_value_percent", data.percent)
            tryVerify(function() { return Qt.colorEqual(fill.color, data.colour) })
            var expectedWidth = Math.min(bar.width - 1, bar.width * data.percent / 100)
            fuzzyCompare(fill.width, expectedWidth, 0.001)
            compare(fill.x, 1)
            compare(fill.height, bar.height - 2)
        }

        function test_progressWithoutColours() {
            var control = createTemporaryObject(progressComponent, root, { value: 10, progressbar_color: [] })
            control.restart_animation()
            tryCompare(control, "target_value", 10)
            verify(Qt.colorEqual(childNamed(control, "fill").color, "#ffffff"))
        }

        function test_progressText_data() {
            return [
                { tag: "all", value: true, max: true, percent: true, text: "250 / 1000[ 25% ]" },
                { tag: "value only", value: true, max: false, percent: false, text: "250" },
                { tag: "maximum only", value: false, max: true, percent: false, text: " / 1000" },
                { tag: "value and percent", value: true, max: false, percent: true, text: "250[ 25% ]" }
            ]
        }

        function test_progressText(data) {
            var control = createTemporaryObject(progressComponent, root, {
                value: 250, view_value: data.value, view_max: data.max, view_percent: data.percent })
            control.restart_animation()
            tryCompare(control, "target_value_percent", 25)
            compare(childNamed(control, "valueText").text, data.text)
        }

        function test_progressHeight_data() {
            return [
                { tag: "everything", title: "Elements", comment: "Per room", bar: true, separator: true },
                { tag: "no title", title: "", comment: "Per room", bar: true, separator: false },
                { tag: "no comment, no bar", title: "Elements", comment: "", bar: false, separator: false }
            ]
        }

        function test_progressHeight(data) {
            var control = createTemporaryObject(progressComponent, root, {
                title: data.title, comment: data.comment, view_bar: data.bar, view_separator: data.separator })
            var title = childNamed(control, "title")
            var name = childNamed(control, "name")
            var comment = childNamed(control, "comment")
            var expected = (data.title !== "" ? title.height : 0) + name.height
                    + (data.comment !== "" ? comment.height : 0)
                    + (data.bar ? childNamed(control, "bar").height : 0)
                    + (data.separator ? 25 : 0) + 20
            compare(control.height, expected)
            compare(name.y, data.title !== "" ? title.y + title.height + 5 : 0)
            compare(control.width, 600)
        }

        function test_progressClick() {
            var control = createTemporaryObject(progressComponent, root, { name: "Rooms" })
            var clicked = spyOn(control, "sendClicked")
            waitForRendering(control)
            mouseClick(control)
            compare(clicked.count, 1)
            compare(clicked.signalArguments[0][0], "Rooms")
        }
    }
}

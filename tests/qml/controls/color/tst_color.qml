import QtQuick 2.15
import QtTest 1.15
import Core.Theme 1.0
import Core.Elements 1.0
import "qrc:/controls/color" as ColorControls

TestCase {
    id: testCase
    name: "ColorControls"
    width: 800
    height: 600
    visible: true
    when: windowShown

    Component {
        id: sliderComponent
        ColorControls.COLRgbSlider {
            width: 20
            height: 220
            gradientTop: "#ff0000"
            gradientBottom: "#ffffff"
        }
    }

    Component {
        id: wheelComponent
        ColorControls.COLRgb {
            width: 400
            height: 300
        }
    }

    Component {
        id: boxComponent
        ColorControls.COLRgbBox {
            y: 100
            width: 440
            height: 320
        }
    }

    Component {
        id: presetsComponent
        ColorControls.COLPresets {
            width: 500
            height: 50
            function getColor(obj) { return obj["color"] }
            function getDimming(obj) { return obj["dimming"] }
            function getWhite(obj) { return obj["white"] }
        }
    }

    Component {
        id: barePresetsComponent
        ColorControls.COLPresets {
            width: 500
            height: 50
        }
    }

    Component {
        id: toolbarComponent
        ColorControls.COLPresetsToolbar {
            width: 400
            height: 60
            size: 50
            margin: 4
        }
    }

    Component {
        id: elementComponent
        PSOE_rgb {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    property color scratch
    function toColor(value) {
        scratch = value
        return scratch
    }

    function cleanup() {
        ThemeMan.setTheme(ThemeMan.THEME_INDEX_LIGHT)
    }

    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }

    function fuzzyColor(actual, expected, tolerance, message) {
        verify(Math.abs(actual.r - expected.r) <= tolerance
               && Math.abs(actual.g - expected.g) <= tolerance
               && Math.abs(actual.b - expected.b) <= tolerance,
               (message || "") + " " + actual + " != " + expected)
    }

    // --- COLRgbSlider ---------------------------------------------------

    function test_sliderValueAndPosition_data() {
        return [
            { tag: "100 at the top of the track", value: 100 },
            { tag: "75", value: 75 },
            { tag: "50", value: 50 },
            { tag: "1", value: 1 },
            { tag: "0 at the bottom of the track", value: 0 }
        ]
    }

    function test_sliderValueAndPosition(data) {
        var slider = createTemporaryObject(sliderComponent, testCase)
        // Track from y = width to y = height - width.
        var pos = slider.valueToPos(data.value)
        compare(pos, 20 + (1 - data.value / 100) * 180)
        compare(slider.posToValue(pos), data.value)
        slider.setStatusValue(data.value)
        var handle = findChild(slider, "sliderHandle")
        compare(handle.y + handle.height / 2, pos)
    }

    function test_sliderDrag_data() {
        return [
            { tag: "pressed above the track reports 100", press: 2, release: 5, expected: 100 },
            { tag: "pressed below the track reports 0", press: 218, release: 215, expected: 0 },
            { tag: "dragged to the middle", press: 30, release: 110, expected: 50 },
            { tag: "dragged past the bottom clamps", press: 110, release: 400, expected: 0 }
        ]
    }

    function test_sliderDrag(data) {
        var slider = createTemporaryObject(sliderComponent, testCase)
        slider.setStatusValue(30)
        var running = spy(slider, "interactionRunning")
        var action = spy(slider, "valueAction")
        var sliding = spy(slider, "valueSliding")
        var status = spy(slider, "valueStatus")
        mousePress(slider, 10, data.press)
        compare(running.count, 1)
        compare(running.signalArguments[0][0], true)
        mouseMove(slider, 10, data.release)
        verify(sliding.count >= 1)
        compare(sliding.signalArguments[sliding.count - 1][0], data.expected)
        mouseRelease(slider, 10, data.release)
        compare(running.count, 2)
        compare(running.signalArguments[1][0], false)
        compare(action.count, 1)
        compare(action.signalArguments[0][0], data.expected)
        compare(slider.rollbackValue, 30)
        compare(status.count, data.expected === 30 ? 0 : 1)
    }

    function test_sliderStatusOnlyIgnoresInput() {
        var slider = createTemporaryObject(sliderComponent, testCase, { statusOnly: true })
        var action = spy(slider, "valueAction")
        mouseClick(slider, 10, 110)
        compare(action.count, 0)
    }

    function test_sliderStatusValue() {
        var slider = createTemporaryObject(sliderComponent, testCase)
        var status = spy(slider, "valueStatus")
        // Clamped to 100, the value it has: no change, no signal.
        slider.setStatusValue(150)
        compare(status.count, 0)
        slider.setStatusValue(40)
        compare(slider.rollbackValue, 100)
        compare(status.count, 1)
        compare(status.signalArguments[0][0], 40)
        var handle = findChild(slider, "sliderHandle")
        fuzzyColor(handle.color, Qt.hsva(0, 0.4, 1, 1), 0.01, "handle between the gradient ends")
        slider.setStatusValueAnimated(0)
        compare(status.signalArguments[1][0], 0)
        tryCompare(handle, "y", slider.valueToPos(0) - handle.height / 2, testTime.scaled(1000))
        fuzzyColor(handle.color, toColor("#ffffff"), 0.01, "bottom colour at 0")
    }

    // --- COLRgb ---------------------------------------------------------

    function test_wheelColourRoundTrip_data() {
        return [
            { tag: "red", color: "#ff0000" },
            { tag: "green", color: "#00ff00" },
            { tag: "blue", color: "#0000ff" },
            { tag: "orange", color: "#ff8000" },
            { tag: "muted blue", color: "#336699" },
            { tag: "dark violet", color: "#400040" },
            { tag: "near white", color: "#fff0f0" }
        ]
    }

    // Colour to wheel and sliders and back, to within the whole-degree hue.
    function test_wheelColourRoundTrip(data) {
        var wheel = createTemporaryObject(wheelComponent, testCase)
        var action = spy(wheel, "actionValue")
        wheel.setColor(data.color)
        fuzzyColor(wheel.currentColor, toColor(data.color), 2.5 / 255, data.tag)
        compare(action.count, 0)
        var saturation = findChild(wheel, "saturationSlider")
        var value = findChild(wheel, "valueSlider")
        fuzzyCompare(saturation._value, toColor(data.color).hsvSaturation * 100, 0.01)
        fuzzyCompare(value._value, toColor(data.color).hsvValue * 100, 0.01)
    }

    function ringPoint(wheel, degrees) {
        var wheelItem = findChild(wheel, "hueWheel")
        var radius = wheelItem.width / 2
        var ring = radius - (1.5 * wheel._ringWidth + 1)
        var a = degrees * Math.PI / 180
        return { item: wheelItem, x: radius + ring * Math.cos(a), y: radius - ring * Math.sin(a) }
    }

    function test_wheelPositionRoundTrip_data() {
        return [
            { tag: "0 degrees (right)", angle: 0 },
            { tag: "45 degrees", angle: 45 },
            { tag: "90 degrees (top)", angle: 90 },
            { tag: "200 degrees", angle: 200 },
            { tag: "270 degrees (bottom)", angle: 270 },
            { tag: "359 degrees", angle: 359 }
        ]
    }

    // A press on the ring gives the hue under it; the colour put back puts
    // the handle where the press was.
    function test_wheelPositionRoundTrip(data) {
        var wheel = createTemporaryObject(wheelComponent, testCase)
        var running = spy(wheel, "interactionRunning")
        var action = spy(wheel, "actionValue")
        var start = String(wheel.currentColor)
        var p = ringPoint(wheel, data.angle)
        mousePress(p.item, p.x, p.y)
        compare(running.signalArguments[0][0], true)
        compare(String(wheel.rollbackValue), start)
        mouseRelease(p.item, p.x, p.y)
        compare(running.signalArguments[1][0], false)
        compare(action.count, 1)
        var picked = action.signalArguments[0][0]
        compare(Math.round(toColor(picked).hsvHue * 360) % 360, data.angle)

        var handle = findChild(wheel, "hueHandle")
        var handleX = handle.x
        var handleY = handle.y
        wheel.setColor(Qt.hsva(((data.angle + 180) % 360) / 360, 1, 1, 1))
        compare(wheel._angle, (data.angle + 180) % 360)
        wheel.setColor(picked)
        compare(wheel._angle, data.angle)
        fuzzyCompare(handle.x, handleX, 0.5)
        fuzzyCompare(handle.y, handleY, 0.5)
    }

    function test_wheelDragFollowsPointer() {
        var wheel = createTemporaryObject(wheelComponent, testCase)
        var action = spy(wheel, "actionValue")
        var from = ringPoint(wheel, 10)
        var to = ringPoint(wheel, 120)
        mousePress(from.item, from.x, from.y)
        mouseMove(from.item, to.x, to.y)
        compare(wheel._angle, 120)
        mouseRelease(from.item, to.x, to.y)
        compare(action.count, 1)
        // A press in the middle moves nothing.
        var centre = findChild(wheel, "hueWheel")
        mouseClick(centre, centre.width / 2, centre.height / 2)
        compare(wheel._angle, 120)
        compare(action.count, 1)
    }

    function test_wheelSlidersAct() {
        var wheel = createTemporaryObject(wheelComponent, testCase)
        wheel.setColor("#ff0000")
        var action = spy(wheel, "actionValue")
        var running = spy(wheel, "interactionRunning")
        var value = findChild(wheel, "valueSlider")
        mousePress(value, value.width / 2, value.valueToPos(100))
        mouseMove(value, value.width / 2, value.valueToPos(50))
        mouseRelease(value, value.width / 2, value.valueToPos(50))
        compare(running.count, 2)
        compare(action.count, 1)
        fuzzyColor(action.signalArguments[0][0], Qt.hsva(0, 1, 0.5, 1), 0.01, "half value")
        compare(wheel.rollbackValue, toColor("#ff0000"))
    }

    function test_wheelAnimated_data() {
        return [
            { tag: "counter-clockwise across 0", from: 350, to: 10, low: 350, high: 370 },
            { tag: "clockwise across 0", from: 10, to: 350, low: -10, high: 10 },
            { tag: "counter-clockwise", from: 30, to: 200, low: 30, high: 200 },
            { tag: "clockwise", from: 200, to: 30, low: 30, high: 200 }
        ]
    }

    // The handle takes the shorter way round the ring.
    function test_wheelAnimated(data) {
        var wheel = createTemporaryObject(wheelComponent, testCase)
        wheel.setColor(Qt.hsva(data.from / 360, 1, 1, 1))
        compare(wheel._angle, data.from)
        var seen = []
        var record = function() { seen.push(wheel._shownAngle) }
        wheel._shownAngleChanged.connect(record)
        wheel.setColorAnimated(Qt.hsva(data.to / 360, 1, 1, 1))
        compare(wheel._angle, data.from)
        tryCompare(wheel, "_angle", data.to, testTime.scaled(1000))
        wheel._shownAngleChanged.disconnect(record)
        // However few frames a loaded machine draws, none goes the long way round.
        verify(seen.length >= 1)
        for (var i = 0; i < seen.length; ++i) {
            var a = seen[i]
            verify((a >= data.low - 0.5 && a <= data.high + 0.5) || a === data.to, "angle " + a)
        }
        compare(seen[seen.length - 1], data.to)
    }

    function test_wheelAnimatedGrey() {
        var wheel = createTemporaryObject(wheelComponent, testCase)
        wheel.setColor(Qt.hsva(200 / 360, 1, 1, 1))
        ignoreWarning(new RegExp("Negative hue values are not supported \\(\".*\"\\), ignoring"))
        wheel.setColorAnimated("#808080")
        compare(wheel._angle, 200)
        var saturation = findChild(wheel, "saturationSlider")
        var value = findChild(wheel, "valueSlider")
        compare(saturation._value, 0)
        fuzzyCompare(value._value, 50.2, 0.1)
        // The angle stays, also once the wheel's own animations have ended.
        tryVerify(function() {
            for (var i = 0; i < wheel.resources.length; ++i) {
                if (wheel.resources[i].running)
                    return false
            }
            return true
        }, testTime.scaled(3000), "the wheel still")
        compare(wheel._angle, 200)
    }

    function test_wheelTheme_data() {
        return [
            { tag: "light", theme: ThemeMan.THEME_INDEX_LIGHT },
            { tag: "dark", theme: ThemeMan.THEME_INDEX_DARK }
        ]
    }

    function test_wheelTheme(data) {
        ThemeMan.setTheme(data.theme)
        var wheel = createTemporaryObject(wheelComponent, testCase)
        var slider = ThemeMan.palette.control.ctrlRgb.slider
        compare(wheel.borderColor, slider.bkgNormal.border.color)
        compare(wheel.borderWidth, slider.bkgNormal.border.width)
        compare(wheel.borderColorHandle, slider.handleNormal.border.color)
        var handle = findChild(wheel, "hueHandle")
        compare(handle.border.color, slider.handleNormal.border.color)
        // Initial colour shown on completion.
        fuzzyColor(wheel.currentColor, toColor("#00ff00"), 0.01, "initial colour")
    }

    // --- COLRgbBox ------------------------------------------------------

    function test_boxSetColor_data() {
        return [
            { tag: "exact swatch", rgb: [0xfe, 0x4c, 0x3e], index: 33 },
            { tag: "within the tolerance", rgb: [0xfe + 1, 0x4c - 2, 0x3e + 2.5], index: 33 },
            { tag: "last swatch", rgb: [0x18, 0x50, 0xff], index: 87 },
            { tag: "no swatch", rgb: [10, 10, 10], index: -1 },
            { tag: "just outside the tolerance", rgb: [0xfe, 0x4c, 0x3e + 3], index: -1 }
        ]
    }

    function test_boxSetColor(data) {
        var box = createTemporaryObject(boxComponent, testCase)
        var action = spy(box, "valueAction")
        box.setColor(1, 2, 3, false)
        box.setColor(data.rgb[0], data.rgb[1], data.rgb[2], false)
        compare(box.rollbackValueRed, 1)
        compare(box.rollbackValueGreen, 2)
        compare(box.rollbackValueBlue, 3)
        compare(box.getCurrentColor(), data.rgb)
        var frame = findChild(box, "selectionFrame")
        compare(frame.visible, data.index >= 0)
        if (data.index >= 0) {
            compare(frame.x, (data.index % 11) * 40)
            compare(frame.y, Math.floor(data.index / 11) * 40)
            compare(frame.border.width, 2)
        }
        compare(action.count, 0)
    }

    function test_boxDrag() {
        var box = createTemporaryObject(boxComponent, testCase)
        box.setColor(0, 0, 0, false)
        var running = spy(box, "interactionRunning")
        var action = spy(box, "valueAction")
        var marker = findChild(box, "dragMarker")
        mousePress(box, 20, 20)
        compare(running.signalArguments[0][0], true)
        verify(marker.visible)
        mouseMove(box, 5 * 40 + 20, 2 * 40 + 20)
        // Marker: left edge on the swatch's centre, above the swatch.
        compare(marker.x, 5 * 40 + 20)
        compare(marker.y + marker.height, 2 * 40 - 20)
        mouseRelease(box, 5 * 40 + 20, 2 * 40 + 20)
        compare(running.signalArguments[1][0], false)
        verify(!marker.visible)
        compare(action.count, 1)
        // Row 3, column 6: "#e5ffd2".
        compare(action.signalArguments[0][0], 0xe5)
        compare(action.signalArguments[0][1], 0xff)
        compare(action.signalArguments[0][2], 0xd2)
        compare(box.getCurrentColor(), [0xe5, 0xff, 0xd2])
        compare(box.rollbackValueRed, 0)
    }

    function test_boxHideEndsDrag() {
        var box = createTemporaryObject(boxComponent, testCase)
        var running = spy(box, "interactionRunning")
        var action = spy(box, "valueAction")
        mousePress(box, 20, 20)
        box.visible = false
        compare(running.count, 2)
        compare(running.signalArguments[1][0], false)
        verify(!findChild(box, "dragMarker").visible)
        mouseRelease(box, 20, 20)
        compare(action.count, 0)
    }

    function test_boxStatusOnly() {
        var box = createTemporaryObject(boxComponent, testCase, { statusOnly: true })
        var action = spy(box, "valueAction")
        mouseClick(box, 20, 20)
        compare(action.count, 0)
    }

    // --- COLPresets -----------------------------------------------------

    function makeElement(presets) {
        var element = createTemporaryObject(elementComponent, testCase)
        for (var i = 0; i < presets.length; ++i) {
            var preset = element.preset_create()
            preset.function_map = { color: presets[i].color, dimming: presets[i].dimming || 0, white: presets[i].white || 0 }
            preset.order = presets[i].order
            element.update_preset(presets[i].key, preset)
            preset.destroy()
        }
        return element
    }

    function viewOrder(presets) {
        var list = findChild(presets, "presetList")
        var keys = []
        for (var i = 0; i < list.count; ++i)
            keys.push(list.itemAtIndex(i).objectName.replace("preset_", ""))
        return keys
    }

    function test_presetsSortedByOrder() {
        var element = makeElement([
            { key: "1", color: "#ff0000", order: 3 },
            { key: "2", color: "#00ff00", order: 1 },
            { key: "3", color: "#0000ff", order: 2 },
            { key: "10", color: "#ffffff", order: 0 }
        ])
        var presets = createTemporaryObject(presetsComponent, testCase, { preset_element: element })
        compare(viewOrder(presets), ["10", "2", "3", "1"])
        presets.currentPreset = "3"
        compare(presets.resolveCurrentPresetIndex(), 2)
        compare(presets.currentGetData("color"), "#0000FF")
        compare(presets.currentGetData("nothing"), "")
    }

    function test_presetsSpacing_data() {
        return [
            { tag: "row exactly ten presets wide", width: 500, spacing: 0 },
            { tag: "wider row", width: 950, spacing: 50 },
            { tag: "narrower row", width: 300, spacing: 0 }
        ]
    }

    function test_presetsSpacing(data) {
        var presets = createTemporaryObject(presetsComponent, testCase, { width: data.width })
        compare(presets.spacing, data.spacing)
    }

    function test_presetsSizes() {
        var presets = createTemporaryObject(presetsComponent, testCase, { height: 100 })
        // The row is at most sizeItemMax high.
        compare(presets.sizeItemSelectedBorderMargin, 5)
        compare(presets.sizeItem, 40)
        compare(presets.sizeItemDimming, 4)
    }

    function test_presetsDeletedPreset() {
        var element = makeElement([
            { key: "1", color: "#ff0000", order: 1 },
            { key: "2", color: "#00ff00", order: 2 }
        ])
        var presets = createTemporaryObject(presetsComponent, testCase, { preset_element: element, currentPreset: "2" })
        compare(presets.resolveCurrentPresetIndex(), 1)
        element.update_remove_preset("2")
        presets.synchModel()
        compare(viewOrder(presets), ["1"])
        compare(presets.currentPreset, "")
        compare(presets.resolveCurrentPresetIndex(), -1)
    }

    function test_presetsSelect() {
        var element = makeElement([
            { key: "4", color: "#ff0000", order: 1 },
            { key: "7", color: "#00ff00", order: 2 }
        ])
        var presets = createTemporaryObject(presetsComponent, testCase, { preset_element: element })
        var selected = spy(presets, "didSelection")
        var item = findChild(presets, "preset_7")
        mouseClick(item)
        compare(selected.count, 1)
        compare(selected.signalArguments[0][0], 7)
        compare(presets.currentPreset, "7")
        presets.statusOnly = true
        mouseClick(findChild(presets, "preset_4"))
        compare(selected.count, 1)
    }

    function test_presetsLookup_data() {
        return [
            { tag: "colour only", dimming: false, white: false, color: "#00ff00", dim: 0, wh: 0, id: "2", others: false },
            { tag: "colour in upper case", dimming: false, white: false, color: "#00FF00", dim: 0, wh: 0, id: "2", others: false },
            { tag: "dimming decides", dimming: true, white: false, color: "#ff0000", dim: 80, wh: 0, id: "3", others: true },
            { tag: "white decides", dimming: true, white: true, color: "#ff0000", dim: 80, wh: 10, id: "4", others: false },
            { tag: "no match", dimming: true, white: true, color: "#ff0000", dim: 80, wh: 99, id: "", others: false }
        ]
    }

    function test_presetsLookup(data) {
        var element = makeElement([
            { key: "1", color: "#ff0000", dimming: 50, white: 0, order: 1 },
            { key: "2", color: "#00ff00", dimming: 50, white: 0, order: 2 },
            { key: "3", color: "#ff0000", dimming: 80, white: 0, order: 3 },
            { key: "4", color: "#ff0000", dimming: 80, white: 10, order: 4 }
        ])
        var presets = createTemporaryObject(presetsComponent, testCase, {
            preset_element: element, enableDimming: data.dimming, enableWhite: data.white })
        compare(presets.getPresetIdByData(data.color, data.dim, data.wh), data.id)
        var probe = element.preset_create()
        probe.function_map = { color: data.color.toLowerCase(), dimming: data.dim, white: data.wh }
        compare(presets.isPresetAlreadyExisting(probe, ""), data.id !== "")
        // Skipping the preset being edited leaves only the others to compare.
        if (data.id !== "")
            compare(presets.isPresetAlreadyExisting(probe, data.id), data.others)
        probe.destroy()
    }

    function test_presetsCurrentSetData() {
        var element = makeElement([{ key: "1", color: "#ff0000", dimming: 50, order: 1 }])
        var presets = createTemporaryObject(presetsComponent, testCase, {
            preset_element: element, enableDimming: true, currentPreset: "1" })
        presets.currentSetData("#00ff00", "", undefined)
        compare(presets.currentGetData("color"), "#00FF00")
        compare(presets.currentGetData("dimming"), 50)
        presets.currentSetData("", 20, 5)
        compare(presets.currentGetData("color"), "#00FF00")
        compare(presets.currentGetData("dimming"), 20)
        compare(presets.currentGetData("white"), 5)
    }

    function test_presetsWithoutPageFunctions() {
        var element = makeElement([{ key: "1", color: "#ff0000", order: 1 }])
        var presets = createTemporaryObject(barePresetsComponent, testCase, { preset_element: element })
        compare(findChild(presets, "presetList").count, 0)
        var probe = element.preset_create()
        verify(presets.isPresetAlreadyExisting(probe, ""))
        probe.destroy()
    }

    function test_presetsPlaceholder() {
        var presets = createTemporaryObject(presetsComponent, testCase, { enablePlaceholder: true })
        verify(findChild(presets, "presetPlaceholder").visible)
        presets.preset_element = makeElement([{ key: "1", color: "#ff0000", order: 1 }])
        verify(!findChild(presets, "presetPlaceholder").visible)
    }

    function test_presetsTheme_data() {
        return [
            { tag: "light", theme: ThemeMan.THEME_INDEX_LIGHT },
            { tag: "dark", theme: ThemeMan.THEME_INDEX_DARK }
        ]
    }

    function test_presetsTheme(data) {
        ThemeMan.setTheme(data.theme)
        var presets = createTemporaryObject(presetsComponent, testCase)
        var pal = ThemeMan.palette.control.ctrlColorPresets
        compare(presets.colorItemBkg, pal.bkgNormal.color)
        compare(presets.colorItemBorder, pal.bkgNormal.border.color)
        compare(presets.colorItemSelected, pal.selected.color)
        compare(presets.colorItemDimmingBorder, pal.dimming.color)
        compare(presets.colorItemWhiteBkg, pal.white.color)
        compare(presets.msgPresetExistingTitle, "Preset already existing")
        compare(presets.msgDatapointMissingTitle, "Missing datapoints")
    }

    // --- COLPresetsToolbar ----------------------------------------------

    function test_toolbarModes_data() {
        return [
            { tag: "normal", mode: 0, shown: ["presetAdd"] },
            { tag: "selected", mode: 1, shown: ["presetAdd", "presetDelete", "presetEdit"] },
            { tag: "edit", mode: 2, shown: ["presetSave", "presetAbort"] }
        ]
    }

    function test_toolbarModes(data) {
        var toolbar = createTemporaryObject(toolbarComponent, testCase, { mode: data.mode })
        var names = ["presetAdd", "presetDelete", "presetEdit", "presetSave", "presetAbort"]
        var signalsOf = { presetAdd: "addClicked", presetDelete: "deleteClicked", presetEdit: "editClicked",
                          presetSave: "saveClicked", presetAbort: "abortClicked" }
        var x = 4
        for (var i = 0; i < names.length; ++i) {
            var button = findChild(toolbar, names[i])
            var shown = data.shown.indexOf(names[i]) >= 0
            compare(button.visible, shown, names[i])
            if (!shown)
                continue
            compare(button.height, 50)
            compare(button.mapToItem(toolbar, 0, 0).x, x)
            x += 50 + 20
            var clicked = spy(toolbar, signalsOf[names[i]])
            mouseClick(button)
            compare(clicked.count, 1, names[i])
        }
    }

    function test_toolbarAddDisabledAndStatusOnly() {
        var toolbar = createTemporaryObject(toolbarComponent, testCase, { enableAddButton: false })
        var added = spy(toolbar, "addClicked")
        mouseClick(findChild(toolbar, "presetAdd"))
        compare(added.count, 0)
        toolbar.enableAddButton = true
        toolbar.statusOnly = true
        verify(!toolbar.visible)
    }
}

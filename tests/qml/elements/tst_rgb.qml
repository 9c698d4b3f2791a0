import QtQuick 2.12
import QtTest 1.12
import Core.Theme 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/elements/rgb" as Rgb

// RGB light over the demo panel: the DPT mode from the flags, item values of
// every mode into colour, dimming and white, colour and white commands to
// the values their items get, and the presets: chosen, added, deleted and
// edited through the element store, with their limit and duplicates.
Item {
    id: root
    width: 1000
    height: 700

    Component {
        id: rgbElement
        PSOE_rgb {}
    }
    Component {
        id: slimComponent
        Rgb.Slim {
            width: 260
            height: 50
            property var prompts: []
            function promptPinInput(tag, permission, auth) { prompts.push(tag) }
        }
    }
    Component {
        id: detailComponent
        Rgb.Detail {
            width: 900
            height: 600
            property var prompts: []
            function promptPinInput(tag, permission, auth) { prompts.push(tag) }
        }
    }

    readonly property int flagDimming: PSOE_rgb.RGB_FLAG_ENABLE_DIMMING
    readonly property int flagWhite: PSOE_rgb.RGB_FLAG_ENABLE_COLOR_WHITE
    readonly property int flagRgb: PSOE_rgb.RGB_FLAG_RGB_DPT_MODE
    readonly property int flagRgbw: PSOE_rgb.RGB_FLAG_RGB_DPT_MODE | PSOE_rgb.RGB_FLAG_RGBW_DPT_MODE
    readonly property int flagHsv: PSOE_rgb.RGB_FLAG_RGB_HSV
    readonly property int flagPercent: PSOE_rgb.RGB_FLAG_MULTIPLE_DPT_INTERPRETED

    // The colour functions on items of the demo panel; the combined value
    // of the element's mode on the LED strip's colour item "6".
    function functionMap(flags) {
        var map = { "onoff": "4", "dimming": "5", "color_red": "55", "color_green": "56", "color_blue": "57",
                    "color_hue": "55", "color_saturation": "56", "color_value": "57", "color_white": "2" }
        if ((flags & flagRgb) === flagRgb) {
            var hsv = (flags & flagHsv) === flagHsv
            var white = (flags & flagRgbw) === flagRgbw
            map[hsv ? (white ? "color_hsvw" : "color_hsv") : (white ? "color_rgbw" : "color_rgb")] = "6"
        }
        return map
    }

    // A colour shown on the wheel: its hue in whole degrees and its sliders
    // in percent leave each channel within a few steps.
    function nearColor(shown, expected) {
        var a = Qt.darker(shown, 1)
        var b = Qt.darker(expected, 1)
        var d = 4 / 255
        return Math.abs(a.r - b.r) <= d && Math.abs(a.g - b.g) <= d && Math.abs(a.b - b.b) <= d
    }

    function waitSent(test, expected) {
        test.tryVerify(function() { return panelbench.valueRequests().length >= expected.length }, testTime.scaled(3000),
                       expected.length + " values sent")
        panelbench.settle()
        test.compare(JSON.stringify(panelbench.valueRequests()), JSON.stringify(expected))
    }

    TestCase {
        id: test
        name: "Rgb"
        when: windowShown

        property var saved: ({})
        property var element: null

        function initTestCase() {
            verify(panelbench.openDemo(), "the demo panel comes up")
        }

        function cleanupTestCase() {
            panelbench.close()
        }

        function init() {
            saved = { user: ThemeMan.cur_user, perm: ThemeMan.cur_perm }
            ThemeMan.setCurrentUserPermission("1", 63)
            panelbench.clearRequests()
        }

        function cleanup() {
            ThemeMan.setCurrentUserPermission(saved.user, saved.perm)
            if (element)
                element.destroy()
            element = null
        }

        function makeElement(flags) {
            element = rgbElement.createObject(root, { flags: 3 | flags })
            element.function_map = root.functionMap(flags)
            return element
        }

        function test_dptMode_data() {
            return [
                { tag: "no flag: r_g_b", flags: 0, mode: 0 },
                { tag: "RGB DPT: rgb", flags: root.flagRgb, mode: 1 },
                { tag: "RGBW DPT: rgbw", flags: root.flagRgbw, mode: 3 },
                { tag: "RGBW alone: r_g_b", flags: PSOE_rgb.RGB_FLAG_RGBW_DPT_MODE, mode: 0 },
                { tag: "HSV: h_s_v", flags: root.flagHsv, mode: 4 },
                { tag: "HSV, RGB DPT: hsv", flags: root.flagHsv | root.flagRgb, mode: 5 },
                { tag: "HSV, RGBW DPT: hsvw", flags: root.flagHsv | root.flagRgbw, mode: 7 }
            ]
        }

        function test_dptMode(data) {
            var doc = createTemporaryObject(slimComponent, root, { element: makeElement(data.flags) })
            compare(doc.dpt_mode, data.mode)
            compare(doc.getDptMode(), data.mode)
        }

        function test_flags() {
            var doc = createTemporaryObject(slimComponent, root, { element: makeElement(root.flagDimming | root.flagWhite) })
            verify(doc.is_dimming_enabled)
            verify(doc.is_white_enabled)
            doc.setStatus("dimming", "40")
            doc.setStatus("color_white", "30")
            element.flags = 3
            verify(!doc.is_dimming_enabled)
            verify(!doc.is_white_enabled)
            compare(doc.current_dimming, 0)
            compare(doc.current_white, 0)
            doc.element = null
            compare(doc.colorText(doc.current_color), "#00FF00")
        }

        function test_status_data() {
            var dw = root.flagDimming | root.flagWhite
            return [
                { tag: "r_g_b: red", flags: dw, func: "color_red", value: "255", color: "#FF0000" },
                { tag: "r_g_b: green joins", flags: dw, func: "color_green", value: "128", color: "#FF8000", before: [["color_red", "255"]] },
                { tag: "r_g_b in percent", flags: dw | root.flagPercent, func: "color_red", value: "100", color: "#FF0000" },
                { tag: "rgb", flags: dw | root.flagRgb, func: "color_rgb", value: "FF;80;00", color: "#FF8000" },
                { tag: "hsv", flags: dw | root.flagHsv | root.flagRgb, func: "color_hsv", value: "00;FF;FF", color: "#FF0000" },
                { tag: "h_s_v", flags: dw | root.flagHsv, func: "color_value", value: "255", color: "#FF0000",
                  before: [["color_hue", "0"], ["color_saturation", "255"]] },
                { tag: "rgbw: colour and white", flags: dw | root.flagRgbw, func: "color_rgbw", value: "FF;80;00;80",
                  color: "#FF8000", white: 50 },
                { tag: "hsvw", flags: dw | root.flagHsv | root.flagRgbw, func: "color_hsvw", value: "00;00;FF;FF",
                  color: "#FFFFFF", white: 100 },
                { tag: "dimming", flags: dw | root.flagRgb, func: "dimming", value: "40", dimming: 40 },
                { tag: "white in rgb", flags: dw | root.flagRgb, func: "color_white", value: "30", white: 30 }
            ]
        }

        function test_status(data) {
            var doc = createTemporaryObject(detailComponent, root, { element: makeElement(data.flags) })
            doc.setStatus("color_rgb", "00;00;00")
            doc.setStatus("color_red", "0")
            doc.setStatus("color_green", "0")
            doc.setStatus("color_blue", "0")
            var before = data.before ? data.before : []
            for (var i = 0; i < before.length; ++i)
                doc.setStatus(before[i][0], before[i][1])
            doc.setStatus(data.func, data.value)
            if (data.color !== undefined) {
                compare(doc.colorText(doc.current_color), data.color)
                var wheel = findChild(doc, "color_picker")
                tryVerify(function() { return root.nearColor(wheel.currentColor, data.color) }, testTime.scaled(2000),
                          "the wheel shows " + data.color)
            }
            if (data.white !== undefined) {
                compare(doc.current_white, data.white)
                compare(findChild(doc, "slider_white")._statusValue, data.white)
            }
            if (data.dimming !== undefined) {
                compare(doc.current_dimming, data.dimming)
                compare(findChild(doc, "slider_dimming")._statusValue, data.dimming)
            }
        }

        function test_unreadableValuesAreSkipped_data() {
            return [
                { tag: "colour", func: "color_rgb", value: "red" },
                { tag: "dimming", func: "dimming", value: "half" }
            ]
        }

        function test_unreadableValuesAreSkipped(data) {
            var doc = createTemporaryObject(slimComponent, root, { element: makeElement(root.flagRgb | root.flagDimming) })
            doc.setStatus("color_rgb", "10;20;30")
            doc.setStatus("dimming", "40")
            compare(doc.colorText(doc.current_color), "#102030")
            ignoreWarning("RGB: value \"" + data.value + "\" of function \"" + data.func + "\" not supported, skipped")
            doc.setStatus(data.func, data.value)
            compare(doc.colorText(doc.current_color), "#102030")
            compare(doc.current_dimming, 40)
        }

        function test_whiteConversions_data() {
            return [
                { tag: "rgbw: byte 255 is 100%", flags: root.flagRgbw, byte: 255, percent: 100 },
                { tag: "rgbw: 50% is byte 128", flags: root.flagRgbw, byte: 128, percent: 50, toByte: true },
                { tag: "hsvw: 0", flags: root.flagRgbw | root.flagHsv, byte: 0, percent: 0 },
                { tag: "rgb: unchanged", flags: root.flagRgb, byte: 50, percent: 50 },
                { tag: "r_g_b: unchanged", flags: 0, byte: 77, percent: 77, toByte: true }
            ]
        }

        function test_whiteConversions(data) {
            var doc = createTemporaryObject(slimComponent, root, { element: makeElement(data.flags) })
            if (data.toByte)
                compare(doc.interpretedValue2White(data.percent), data.byte)
            else
                compare(doc.white2InterpretedValue(data.byte), data.percent)
        }

        // The colour through the wheel's action, by the DPT mode.
        function test_colorCommand_data() {
            return [
                { tag: "r_g_b: three functions", flags: 0, color: "#ff8000",
                  sent: [{ item: "55", value: "255" }, { item: "56", value: "128" }, { item: "57", value: "0" }] },
                { tag: "r_g_b in percent", flags: root.flagPercent, color: "#ff8000",
                  sent: [{ item: "55", value: "100" }, { item: "56", value: "50" }, { item: "57", value: "0" }] },
                { tag: "h_s_v: hue, saturation, value", flags: root.flagHsv, color: "#ff0000",
                  sent: [{ item: "55", value: "0" }, { item: "56", value: "255" }, { item: "57", value: "255" }] },
                { tag: "rgb: one value", flags: root.flagRgb, color: "#ff8000", sent: [{ item: "6", value: "FF;80;00" }] },
                { tag: "hsv: one value", flags: root.flagRgb | root.flagHsv, color: "#0000ff",
                  sent: [{ item: "6", value: "AA;FF;FF" }] },
                { tag: "rgbw: with the white byte", flags: root.flagRgbw | root.flagWhite, color: "#ff8000", white: "50",
                  sent: [{ item: "6", value: "FF;80;00;80" }] },
                { tag: "rgbw without white: 0", flags: root.flagRgbw, color: "#ff8000",
                  sent: [{ item: "6", value: "FF;80;00;00" }] }
            ]
        }

        function test_colorCommand(data) {
            var doc = createTemporaryObject(detailComponent, root, { element: makeElement(data.flags) })
            if (data.white !== undefined)
                doc.setStatus("color_rgbw", "00;00;00;" + (data.white === "50" ? "80" : "00"))
            panelbench.clearRequests()
            doc.cmd_color(data.color, "#000000")
            root.waitSent(test, data.sent)
        }

        function test_whiteCommand_data() {
            return [
                { tag: "rgbw: inside the colour value", flags: root.flagRgbw | root.flagWhite, value: 50,
                  sent: [{ item: "6", value: "FF;80;00;80" }] },
                { tag: "rgb: its own function", flags: root.flagRgb | root.flagWhite, value: 50,
                  sent: [{ item: "2", value: "50" }] }
            ]
        }

        function test_whiteCommand(data) {
            var doc = createTemporaryObject(detailComponent, root, { element: makeElement(data.flags) })
            doc.setStatus(data.flags === (root.flagRgbw | root.flagWhite) ? "color_rgbw" : "color_rgb",
                          data.flags === (root.flagRgbw | root.flagWhite) ? "FF;80;00;00" : "FF;80;00")
            panelbench.clearRequests()
            doc.cmd_white(data.value, 0)
            root.waitSent(test, data.sent)
        }

        // The wheel's colour goes to the item and comes back onto the wheel.
        function test_colorRoundTrip() {
            var doc = createTemporaryObject(detailComponent, root, { element: makeElement(root.flagRgb) })
            dbman.item_store.request_set_value("6", "00;00;FF")
            tryVerify(function() { return doc.colorText(doc.current_color) === "#0000FF" }, testTime.scaled(3000))
            panelbench.clearRequests()
            var wheel = findChild(doc, "color_picker")
            wheel.setColor("#ff0000")
            wheel.actionValue(wheel.currentColor)
            root.waitSent(test, [{ item: "6", value: "FF;00;00" }])
            tryVerify(function() { return doc.colorText(doc.current_color) === "#FF0000" }, testTime.scaled(3000))
        }

        function test_refusedColorRestoresTheWheel() {
            ThemeMan.setCurrentUserPermission("4", 1)
            var doc = createTemporaryObject(detailComponent, root, { element: makeElement(root.flagRgb) })
            doc.setStatus("color_rgb", "00;00;FF")
            var wheel = findChild(doc, "color_picker")
            wheel.setColor("#ff0000")
            doc.cmd_color(wheel.currentColor, "#0000ff")
            compare(doc.prompts, [doc.actionTagColor])
            doc.canceledCodeInput(doc.prompts[0], null)
            tryVerify(function() { return root.nearColor(wheel.currentColor, "#0000FF") }, testTime.scaled(2000), "the wheel is back")
            panelbench.settle()
            compare(panelbench.valueRequests(), [])
        }

        function test_refusedDimmingRestoresTheSlider() {
            ThemeMan.setCurrentUserPermission("4", 1)
            var doc = createTemporaryObject(detailComponent, root, { element: makeElement(root.flagRgb | root.flagDimming) })
            doc.setStatus("dimming", "30")
            var slider = findChild(doc, "slider_dimming")
            slider.setStatusValue(70)
            doc.cmd_dimming(70, 30)
            doc.canceledCodeInput(doc.prompts[0], null)
            compare(slider._statusValue, 30)
        }

        function test_statusOnlyShowsButTakesNoInput() {
            var flags = root.flagRgb | root.flagDimming | PS_object_element_t.ELEMENT_FLAG_STATUSONLY
            var doc = createTemporaryObject(detailComponent, root, { element: makeElement(flags) })
            verify(doc.renderingStatusOnlyFlag)
            verify(findChild(doc, "color_picker").statusOnly)
            verify(findChild(doc, "switch_onoff").statusOnly)
            verify(findChild(doc, "slider_dimming").statusOnly)
            verify(findChild(doc, "presets").statusOnly)
            verify(!findChild(doc, "presetsToolbar").visible)
        }

        function test_tileShowsColourAndState() {
            var doc = createTemporaryObject(slimComponent, root, { element: makeElement(root.flagRgb) })
            dbman.item_store.request_set_value("6", "10;20;30")
            dbman.item_store.request_set_value("4", "1")
            var swatch = findChild(doc, "color_swatch")
            tryVerify(function() { return doc.colorText(swatch.color) === "#102030" }, testTime.scaled(3000))
            tryCompare(doc, "status_onoff", true)
            verify(swatch.on)
        }
    }

    TestCase {
        id: presetTest
        name: "RgbPresets"
        when: windowShown

        property var saved: ({})
        property var doc: null
        // The demo's LED strip: rgb mode with dimming, presets "1" (FF;A0;40,
        // 40%) and "2" (40;60;FF, 90%).
        property var element: null

        function init() {
            verify(panelbench.openDemo(), "the demo panel comes up")
            saved = { user: ThemeMan.cur_user, perm: ThemeMan.cur_perm }
            ThemeMan.setCurrentUserPermission("1", 63)
            element = dbman.element_store.getElementByID("103")
            verify(element !== null)
            doc = createTemporaryObject(detailComponent, root, { element: element })
            panelbench.clearRequests()
        }

        function cleanup() {
            ThemeMan.setCurrentUserPermission(saved.user, saved.perm)
            doc = null
        }

        function cleanupTestCase() {
            panelbench.close()
        }

        function presets() {
            return findChild(doc, "presets")
        }

        function show(color, dimming) {
            doc.setStatus("color_rgb", color)
            doc.setStatus("dimming", dimming)
        }

        function orders() {
            var keys = element.preset_keys()
            var result = {}
            for (var i = 0; i < keys.length; ++i) {
                var p = element.preset_get_copy(keys[i])
                result[keys[i]] = p.order
                p.destroy()
            }
            return result
        }

        function test_currentPresetFollowsTheLight() {
            show("FF;A0;40", "40")
            compare(presets().currentPreset, "1")
            compare(doc.preset_mode, doc.preset_mode_selected)
            show("40;60;FF", "40")
            compare(presets().currentPreset, "")
            compare(doc.preset_mode, doc.preset_mode_normal)
            show("40;60;FF", "90")
            compare(presets().currentPreset, "2")
        }

        function test_choosingAPresetSendsIt() {
            show("00;00;00", "10")
            doc.cmd_preset_selected(2)
            root.waitSent(presetTest, [{ item: "6", value: "40;60;FF" }, { item: "5", value: "90" }])
            tryCompare(presets(), "currentPreset", "2", testTime.scaled(3000))
        }

        function test_refusedPresetPutsTheControlsBack() {
            ThemeMan.setCurrentUserPermission("4", 1)
            show("00;00;FF", "10")
            doc.cmd_preset_selected(1)
            compare(doc.prompts, [doc.actionTagPreset])
            findChild(doc, "slider_dimming").setStatusValue(40)
            doc.canceledCodeInput(doc.prompts[0], null)
            compare(findChild(doc, "slider_dimming")._statusValue, 10)
            compare(doc.colorText(findChild(doc, "color_picker").currentColor), "#0000FF")
            panelbench.settle()
            compare(panelbench.valueRequests(), [])
        }

        function test_addPreset() {
            show("10;20;30", "50")
            var bar = findChild(doc, "presetBar")
            bar._guarded(1)
            tryVerify(function() { return element.preset_keys().length === 3 }, testTime.scaled(3000))
            var preset = element.preset_get_copy("3")
            compare(preset.order, 3)
            compare(preset.function_map, { "color_rgb": "10;20;30", "dimming": "50" })
            preset.destroy()
            tryCompare(presets(), "currentPreset", "3", testTime.scaled(3000))
        }

        function test_addingAnExistingPresetStoresNothing() {
            show("FF;A0;40", "40")
            findChild(doc, "presetBar").addPreset()
            panelbench.settle()
            compare(element.preset_keys(), ["1", "2"])
            compare(panelbench.requests().length, 0)
        }

        function test_addNeedsItsDatapoints() {
            // As loaded from a panel whose element lost its dimming datapoint
            // (a change sent through the store would get it back in BAOS mode).
            var map = element.function_map
            delete map["dimming"]
            element.function_map = map
            compare(element.function_map["dimming"], undefined)
            panelbench.clearRequests()
            show("10;20;30", "50")
            findChild(doc, "presetBar").addPreset()
            panelbench.settle()
            compare(element.preset_keys(), ["1", "2"])
            compare(panelbench.requests().length, 0)
        }

        function test_addRefusedWithoutPreferenceRight() {
            ThemeMan.setCurrentUserPermission("0", 3)
            show("10;20;30", "50")
            findChild(doc, "presetBar")._guarded(1)
            compare(doc.prompts.length, 1)
            doc.canceledCodeInput(doc.prompts[0], null)
            panelbench.settle()
            compare(element.preset_keys(), ["1", "2"])
        }

        // Deleting the preset of order 2 out of 1, 2, 3 leaves 1 and 2.
        function test_deletePreset() {
            var bar = findChild(doc, "presetBar")
            show("10;20;30", "50")
            bar.addPreset()
            tryVerify(function() { return element.preset_keys().length === 3 }, testTime.scaled(3000))
            show("40;60;FF", "90")
            compare(presets().currentPreset, "2")
            bar._guarded(2)
            tryVerify(function() { return element.preset_keys().length === 2 }, testTime.scaled(3000))
            compare(orders(), { "1": 1, "3": 2 })
        }

        function test_limitOfTenPresets() {
            var bar = findChild(doc, "presetBar")
            var toolbar = findChild(doc, "presetsToolbar")
            verify(toolbar.enableAddButton)
            for (var i = 3; i <= 10; ++i) {
                show("0" + (i - 3) + ";20;30", "50")
                bar.addPreset()
                tryVerify(function() { return element.preset_keys().length === i }, testTime.scaled(3000))
            }
            tryCompare(toolbar, "enableAddButton", false, testTime.scaled(3000))
            compare(bar.freeKey(element), "")
            show("AA;20;30", "50")
            panelbench.clearRequests()
            bar.addPreset()
            panelbench.settle()
            compare(element.preset_keys().length, 10)
            compare(panelbench.requests().length, 0)
        }

        function test_editPreset() {
            var bar = findChild(doc, "presetBar")
            show("40;60;FF", "90")
            compare(doc.preset_mode, doc.preset_mode_selected)
            bar._guarded(3)
            compare(doc.preset_mode, doc.preset_mode_edit)
            // The light changes; the preset shows it.
            show("11;22;33", "70")
            compare(presets().currentGetData("color"), "#112233")
            compare(presets().currentGetData("dimming"), 70)
            bar.saveEdit()
            compare(doc.preset_mode, doc.preset_mode_selected)
            tryVerify(function() {
                var p = element.preset_get_copy("2")
                var ok = p.function_map["color_rgb"] === "11;22;33" && p.function_map["dimming"] === "70" && p.order === 2
                p.destroy()
                return ok
            }, testTime.scaled(3000))
        }

        // Aborted: the preset shows its stored data again; the light still
        // shows other data, so no preset is current any more.
        function test_abortEditShowsTheStoredPreset() {
            var bar = findChild(doc, "presetBar")
            show("40;60;FF", "90")
            bar.startEdit()
            show("11;22;33", "70")
            compare(presets().getPresetIdByData("#112233", 70, 0), "2")
            bar.abortEdit()
            compare(presets().getPresetIdByData("#4060FF", 90, 0), "2")
            compare(presets().getPresetIdByData("#112233", 70, 0), "")
            compare(presets().currentPreset, "")
            compare(doc.preset_mode, doc.preset_mode_normal)
            compare(element.preset_keys(), ["1", "2"])
        }

        function test_editSavedOntoAnotherPresetIsAborted() {
            var bar = findChild(doc, "presetBar")
            show("40;60;FF", "90")
            bar.startEdit()
            show("FF;A0;40", "40")
            panelbench.clearRequests()
            bar.saveEdit()
            compare(doc.preset_mode, doc.preset_mode_selected)
            panelbench.settle()
            compare(panelbench.requests().length, 0)
        }

        function test_losingThePreferenceRightAbortsTheEdit() {
            var bar = findChild(doc, "presetBar")
            show("40;60;FF", "90")
            bar.startEdit()
            compare(doc.preset_mode, doc.preset_mode_edit)
            ThemeMan.setCurrentUserPermission("0", 3)
            compare(doc.preset_mode, doc.preset_mode_selected)
        }
    }
}

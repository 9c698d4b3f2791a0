import QtQuick 2.12
import QtTest 1.12
import Core.Theme 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/elements/tunable_white" as TunableWhite

// Tunable-white light over the demo panel: range, steps and gradient of the
// colour-temperature slider from the element, item values onto the
// controls, commands to the items, and presets chosen, refused and stored.
Item {
    id: root
    width: 1000
    height: 700

    Component {
        id: twElement
        PSOE_tunablewhite {}
    }
    Component {
        id: smallComponent
        TunableWhite.Small {
            width: 260
            height: 130
            property var prompts: []
            function promptPinInput(tag, permission, auth) { prompts.push(tag) }
        }
    }
    Component {
        id: detailComponent
        TunableWhite.Detail {
            width: 900
            height: 600
            property var prompts: []
            function promptPinInput(tag, permission, auth) { prompts.push(tag) }
        }
    }

    readonly property int flagDimming: PSOE_tunablewhite.TUNABLE_WHITE_FLAG_ENABLE_DIMMING

    function waitSent(test, expected) {
        test.tryVerify(function() { return panelbench.valueRequests().length >= expected.length }, testTime.scaled(3000),
                       expected.length + " values sent")
        panelbench.settle()
        test.compare(JSON.stringify(panelbench.valueRequests()), JSON.stringify(expected))
    }

    TestCase {
        id: test
        name: "TunableWhite"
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

        // The kitchen's ceiling spots: on/off "23", dimming "24", white tune "25".
        function makeElement(flags, par) {
            element = twElement.createObject(root, { flags: 3 | flags })
            if (par !== undefined)
                element.white_tune_par = par
            element.function_map = { "onoff": "23", "dimming": "24", "white_tune": "25" }
            return element
        }

        function test_range_data() {
            return [
                { tag: "as given", par: ["2700", "6500", "200", "50"], range: [2700, 6500, 200, 50] },
                { tag: "an empty entry takes its default", par: ["2700", "", "200", ""], range: [2700, 6000, 200, 100] },
                { tag: "three entries: all defaults", par: ["2700", "6500", "200"], range: [2000, 6000, 100, 100] },
                { tag: "five entries: all defaults", par: ["1", "2", "3", "4", "5"], range: [2000, 6000, 100, 100] }
            ]
        }

        function test_range(data) {
            var doc = createTemporaryObject(detailComponent, root, { element: makeElement(0, data.par) })
            var slider = findChild(doc, "slider_white_tune")
            compare([slider.sliderMinValue, slider.sliderMaxValue, slider.sliderTickStep, slider.sliderValueStep],
                    data.range)
            compare(slider.sliderMinValuelabel, "warm")
            compare(slider.sliderMaxValuelabel, "cold")
        }

        // One stop per entry of the store's gradient, at its position.
        function test_gradient() {
            var doc = createTemporaryObject(detailComponent, root, { element: makeElement(0, ["2700", "6500", "100", "100"]) })
            var data = dbman.element_store.getTunableWhiteGradientDataByRange(2700, 6500)
            var stops = doc.white_tune_gradient
            compare(stops.length, Object.keys(data).length)
            compare(stops[0].position, 0)
            compare(stops[0].color, data["0.0"])
            compare(stops[stops.length - 1].position, 1)
            var gradient = findChild(doc, "slider_white_tune").sliderCustomGradient
            compare(gradient.stops.length, stops.length)
            compare(String(gradient.stops[0].color).toUpperCase(), data["0.0"].toUpperCase())
        }

        function test_dimmingFlag() {
            var doc = createTemporaryObject(smallComponent, root, { element: makeElement(root.flagDimming) })
            verify(doc.is_dimming_enabled)
            verify(findChild(doc, "slider_dimming").visible)
            element.flags = 3
            verify(!doc.is_dimming_enabled)
            verify(!findChild(doc, "slider_dimming").visible)
            verify(findChild(doc, "slider_white_tune").visible)
            doc.element = null
            verify(!doc.is_dimming_enabled)
        }

        function test_status_data() {
            return [
                { tag: "on", func: "onoff", value: "1", prop: "status_onoff", shown: true },
                { tag: "dimming", func: "dimming", value: "64", prop: "current_dimming", shown: 64, slider: "slider_dimming" },
                { tag: "colour temperature", func: "white_tune", value: "4500", prop: "current_white_tune", shown: 4500,
                  slider: "slider_white_tune" }
            ]
        }

        function test_status(data) {
            var doc = createTemporaryObject(detailComponent, root, { element: makeElement(root.flagDimming) })
            doc.setStatus(data.func, data.value)
            compare(doc[data.prop], data.shown)
            if (data.slider)
                compare(findChild(doc, data.slider)._statusValue, data.shown)
        }

        function test_valueThatIsNoNumberIsSkipped() {
            var doc = createTemporaryObject(smallComponent, root, { element: makeElement(0) })
            doc.setStatus("white_tune", "3000")
            ignoreWarning("Tunable white: value \"warm\" of function \"white_tune\" not supported, skipped")
            doc.setStatus("white_tune", "warm")
            compare(doc.current_white_tune, 3000)
        }

        function test_colourFollowsTheTemperature() {
            var doc = createTemporaryObject(smallComponent, root, { element: makeElement(0) })
            doc.setStatus("white_tune", "2700")
            var warm = dbman.element_store.getTunableWhiteGradientDataByRange(2700, 2710)["0.0"]
            compare(String(doc.current_color).toUpperCase(), warm.toUpperCase())
            compare(String(findChild(doc, "color_swatch").color).toUpperCase(), warm.toUpperCase())
        }

        function test_commands_data() {
            return [
                { tag: "colour temperature", run: function(doc) { doc.cmd_white_tune(4200, 3000) },
                  sent: [{ item: "25", value: "4200" }] },
                { tag: "dimming", run: function(doc) { doc.cmd_dimming(35, 10) }, sent: [{ item: "24", value: "35" }] },
                { tag: "on", run: function(doc) { doc.cmd_onoff(true, false) }, sent: [{ item: "23", value: "1" }] }
            ]
        }

        function test_commands(data) {
            var doc = createTemporaryObject(detailComponent, root, { element: makeElement(root.flagDimming) })
            data.run(doc)
            root.waitSent(test, data.sent)
        }

        function test_sliderRoundTrip() {
            var doc = createTemporaryObject(detailComponent, root,
                                            { element: makeElement(root.flagDimming, ["2000", "6000", "100", "100"]) })
            dbman.item_store.request_set_value("25", "2000")
            tryCompare(doc, "current_white_tune", 2000, testTime.scaled(3000))
            panelbench.clearRequests()
            var area = findChild(findChild(doc, "slider_white_tune"), "sliderArea")
            mouseClick(area, 2 + (area.width - 2) * 0.5, area.height / 2)
            root.waitSent(test, [{ item: "25", value: "4000" }])
            tryCompare(doc, "current_white_tune", 4000, testTime.scaled(3000))
        }

        function test_refusedTemperatureRestoresTheSlider() {
            ThemeMan.setCurrentUserPermission("4", 1)
            var doc = createTemporaryObject(detailComponent, root, { element: makeElement(0) })
            doc.setStatus("white_tune", "3000")
            var slider = findChild(doc, "slider_white_tune")
            slider.setStatusValue(5000)
            doc.cmd_white_tune(5000, 3000)
            doc.canceledCodeInput(doc.prompts[0], null)
            compare(slider._statusValue, 3000)
            compare(doc.current_white_tune, 3000)
        }
    }

    TestCase {
        id: presetTest
        name: "TunableWhitePresets"
        when: windowShown

        property var saved: ({})
        property var doc: null
        property var element: null

        function init() {
            verify(panelbench.openDemo(), "the demo panel comes up")
            saved = { user: ThemeMan.cur_user, perm: ThemeMan.cur_perm }
            ThemeMan.setCurrentUserPermission("1", 63)
            // The kitchen's ceiling spots: dimming, 2700 to 6500 K, no presets.
            element = dbman.element_store.getElementByID("202")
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

        function addPreset(kelvin, dimming) {
            doc.setStatus("white_tune", String(kelvin))
            doc.setStatus("dimming", String(dimming))
            var count = element.preset_keys().length
            findChild(doc, "presetBar").addPreset()
            tryVerify(function() { return element.preset_keys().length === count + 1 }, testTime.scaled(3000))
        }

        function test_addPresetStoresTemperatureAndDimming() {
            addPreset(3000, 60)
            var preset = element.preset_get_copy("1")
            compare(preset.function_map, { "white_tune": "3000", "dimming": "60" })
            compare(preset.order, 1)
            preset.destroy()
            tryCompare(findChild(doc, "presets"), "currentPreset", "1", testTime.scaled(3000))
        }

        function test_presetTemperatureIsClampedToTheRange() {
            addPreset(9000, 60)
            var preset = element.preset_get_copy("1")
            compare(preset.function_map["white_tune"], "6500")
            preset.destroy()
        }

        // Chosen: the sliders move at once, then both values leave.
        function test_choosingAPreset() {
            addPreset(3000, 60)
            doc.setStatus("white_tune", "5000")
            doc.setStatus("dimming", "20")
            panelbench.clearRequests()
            doc.cmd_preset_selected(1)
            compare(findChild(doc, "slider_white_tune")._statusValue, 3000)
            compare(findChild(doc, "slider_dimming")._statusValue, 60)
            root.waitSent(presetTest, [{ item: "25", value: "3000" }, { item: "24", value: "60" }])
        }

        function test_refusedPresetPutsTheSlidersBack() {
            addPreset(3000, 60)
            ThemeMan.setCurrentUserPermission("4", 1)
            doc.setStatus("white_tune", "5000")
            doc.setStatus("dimming", "20")
            panelbench.clearRequests()
            doc.cmd_preset_selected(1)
            compare(doc.prompts, [doc.actionTagPreset])
            doc.canceledCodeInput(doc.prompts[0], null)
            compare(findChild(doc, "slider_white_tune")._statusValue, 5000)
            compare(findChild(doc, "slider_dimming")._statusValue, 20)
            compare(doc.current_white_tune, 5000)
            panelbench.settle()
            compare(panelbench.valueRequests(), [])
        }

        function test_duplicatePresetStoresNothing() {
            addPreset(3000, 60)
            panelbench.clearRequests()
            findChild(doc, "presetBar").addPreset()
            panelbench.settle()
            compare(element.preset_keys(), ["1"])
            compare(panelbench.requests().length, 0)
        }
    }
}

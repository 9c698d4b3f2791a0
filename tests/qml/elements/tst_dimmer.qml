import QtQuick 2.12
import QtTest 1.12
import Core.Theme 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/elements/dimmer" as Dimmer

// Dimmer over the demo panel: on/off and brightness from their items onto
// the switch, the slider and the value text; commands through the switch
// and the slider to the items; refused commands put the controls back.
Item {
    id: root
    width: 800
    height: 600

    Component {
        id: dimmerComponent
        PSOE_dimmer {}
    }
    Component {
        id: slimComponent
        Dimmer.Slim {
            width: 260
            height: 50
            property var prompts: []
            function promptPinInput(tag, permission, auth) { prompts.push(tag) }
        }
    }
    Component {
        id: smallComponent
        Dimmer.Small {
            width: 260
            height: 130
            property var prompts: []
            function promptPinInput(tag, permission, auth) { prompts.push(tag) }
        }
    }
    Component {
        id: detailComponent
        Dimmer.Detail {
            width: 700
            height: 500
            property var prompts: []
            function promptPinInput(tag, permission, auth) { prompts.push(tag) }
        }
    }

    TestCase {
        name: "Dimmer"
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
            // The living room's ceiling light: on/off "1", dimming "2".
            element = dimmerComponent.createObject(root, { flags: 3 })
            element.function_map = { "onoff": "1", "dimming": "2" }
            panelbench.clearRequests()
        }

        function cleanup() {
            ThemeMan.setCurrentUserPermission(saved.user, saved.perm)
            element.destroy()
            element = null
        }

        function setItem(key, value) {
            dbman.item_store.request_set_value(key, value)
            tryVerify(function() { return dbman.item_store.getRealtimeValue(key) === value }, testTime.scaled(3000), "item " + key)
        }

        function waitSent(expected) {
            tryVerify(function() { return panelbench.valueRequests().length >= expected.length }, testTime.scaled(3000),
                      expected.length + " values sent")
            panelbench.settle()
            compare(JSON.stringify(panelbench.valueRequests()), JSON.stringify(expected))
        }

        function test_status_data() {
            return [
                { tag: "on", func: "onoff", value: "1", onoff: true, dimming: 0, text: "" },
                { tag: "off", func: "onoff", value: "0", onoff: false, dimming: 0, text: "" },
                { tag: "brightness", func: "dimming", value: "55", onoff: false, dimming: 55, text: "55%" },
                { tag: "brightness with decimals", func: "dimming", value: "55.7", onoff: false, dimming: 55, text: "55%" },
                { tag: "brightness 0", func: "dimming", value: "0", onoff: false, dimming: 0, text: "0%" },
                { tag: "no brightness: a blank", func: "dimming", value: "", onoff: false, dimming: 0, text: "" }
            ]
        }

        function test_status(data) {
            var doc = createTemporaryObject(smallComponent, root, { element: element })
            doc.setStatus(data.func, data.value)
            compare(doc.status_onoff, data.onoff)
            compare(findChild(doc, "switch_onoff")._state, data.onoff)
            compare(doc.status_dimming, data.dimming)
            compare(doc.text_dimming, data.text)
            compare(findChild(doc, "text_value").text, data.text)
            if (data.func === "dimming")
                compare(findChild(doc, "slider_dimming")._statusValue, data.dimming)
        }

        function test_valueThatIsNoNumberIsSkipped() {
            var doc = createTemporaryObject(slimComponent, root, { element: element })
            doc.setStatus("dimming", "40")
            ignoreWarning("Dimmer: value \"bright\" of function \"dimming\" not supported, skipped")
            doc.setStatus("dimming", "bright")
            compare(doc.status_dimming, 40)
            compare(doc.text_dimming, "40%")
        }

        function test_itemValuesReachTheTile() {
            var doc = createTemporaryObject(slimComponent, root, { element: element })
            setItem("2", "33")
            tryCompare(doc, "text_dimming", "33%")
            setItem("1", "1")
            tryCompare(doc, "status_onoff", true)
        }

        // The slider's value goes to the dimming item and comes back.
        function test_sliderCommand() {
            var doc = createTemporaryObject(detailComponent, root, { element: element })
            setItem("2", "10")
            tryCompare(doc, "status_dimming", 10)
            // Clicked once the handle stands at the value, and the requests
            // so far have arrived.
            var slider = findChild(doc, "slider_dimming")
            tryVerify(function() {
                return findChild(slider, "handle").x === slider._xForValue(slider._clampValue(slider._statusValue))
            }, testTime.scaled(3000), "the handle in place")
            panelbench.settle()
            panelbench.clearRequests()
            var area = findChild(slider, "sliderArea")
            // Three quarters along the bar (the handle is 2 wide).
            mouseClick(area, 2 + (area.width - 2) * 0.75, area.height / 2)
            waitSent([{ item: "2", value: "75" }])
            tryCompare(doc, "status_dimming", 75)
            compare(doc.text_dimming, "75%")
        }

        function test_switchCommand() {
            var doc = createTemporaryObject(smallComponent, root, { element: element })
            setItem("1", "0")
            tryCompare(doc, "status_onoff", false)
            // The switch takes no press while it moves to a reported state:
            // pressed once its knob stands where the state puts it, and the
            // requests so far have arrived.
            var control = findChild(doc, "switch_onoff")
            tryVerify(function() { return findChild(control, "knob").x === control._knobX(control._state) },
                      testTime.scaled(3000), "the knob in place")
            panelbench.settle()
            panelbench.clearRequests()
            mouseClick(control)
            waitSent([{ item: "1", value: "1" }])
            tryCompare(doc, "status_onoff", true)
        }

        function test_refusedDimmingRestoresTheSlider() {
            ThemeMan.setCurrentUserPermission("4", 1)
            var doc = createTemporaryObject(detailComponent, root, { element: element })
            doc.setStatus("dimming", "20")
            var slider = findChild(doc, "slider_dimming")
            doc.cmd_dimming(90, 20)
            compare(doc.prompts, [ElementStore.ELEMENT_FUNCTION_DIMMING])
            slider.setStatusValue(90)
            doc.canceledCodeInput(doc.prompts[0], null)
            compare(slider._statusValue, 20)
            compare(doc.text_dimming, "20%")
            panelbench.settle()
            compare(panelbench.valueRequests().length, 0)
        }

        function test_detailSliderRange() {
            var doc = createTemporaryObject(detailComponent, root, { element: element })
            var slider = findChild(doc, "slider_dimming")
            compare(slider.sliderMinValue, 0)
            compare(slider.sliderMaxValue, 100)
            compare(slider.sliderTickStep, 2)
            compare(slider.sliderValueStep, 1)
            compare(slider.sliderBtnValueUnit, "%")
            compare(slider.sliderMinValuelabel, "0%")
            compare(slider.sliderMaxValuelabel, "100%")
            compare(doc.icon, "_ico_dimmer")
        }
    }
}

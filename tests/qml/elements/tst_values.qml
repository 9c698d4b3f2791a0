import QtQuick 2.12
import QtTest 1.12
import Core.Theme 1.0
import Core.Info 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/elements/command_button" as CommandButton
import "qrc:/elements/custom_slider" as CustomSlider
import "qrc:/elements/placeholder" as Placeholder

// Command button, custom slider and placeholder over the demo panel: the
// values a button sends on press and release, the custom value in and out
// with its decimals and range, and the placeholder's title and background.
Item {
    id: root
    width: 800
    height: 600

    Component {
        id: buttonElement
        PSOE_cmdbtn {}
    }
    Component {
        id: sliderElement
        PSOE_customslider {}
    }
    Component {
        id: placeholderElement
        PSOE_placeholder {}
    }
    Component {
        id: buttonSmall
        CommandButton.Small {
            width: 260
            height: 130
            property var prompts: []
            function promptPinInput(tag, permission, auth) { prompts.push(tag) }
        }
    }
    Component {
        id: buttonDetail
        CommandButton.Detail {
            width: 700
            height: 500
            property var prompts: []
            function promptPinInput(tag, permission, auth) { prompts.push(tag) }
        }
    }
    Component {
        id: sliderSlim
        CustomSlider.Slim {
            width: 260
            height: 50
            property var prompts: []
            function promptPinInput(tag, permission, auth) { prompts.push(tag) }
        }
    }
    Component {
        id: sliderSmall
        CustomSlider.Small {
            width: 260
            height: 130
        }
    }
    Component {
        id: sliderDetail
        CustomSlider.Detail {
            width: 700
            height: 500
            property var prompts: []
            function promptPinInput(tag, permission, auth) { prompts.push(tag) }
        }
    }
    Component {
        id: placeholderSmall
        Placeholder.Small {
            width: 260
            height: 130
        }
    }
    Component {
        id: pinBoxComponent
        QtObject {
            property var matches: []
            function pinMatch(value) { matches.push(value) }
        }
    }

    function waitSent(test, expected) {
        test.tryVerify(function() { return panelbench.valueRequests().length >= expected.length }, testTime.scaled(3000),
                       expected.length + " values sent")
        panelbench.settle()
        test.compare(JSON.stringify(panelbench.valueRequests()), JSON.stringify(expected))
    }

    TestCase {
        id: buttonTest
        name: "CommandButton"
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
            // The coffee machine's button on item "29".
            element = buttonElement.createObject(root, { flags: 3, icon: 12, label: "Brew" })
            element.function_map = { "value": "29" }
            panelbench.clearRequests()
        }

        function cleanup() {
            ThemeMan.setCurrentUserPermission(saved.user, saved.perm)
            element.destroy()
            element = null
        }

        function test_pressAndRelease_data() {
            return [
                { tag: "press and release", press: "1", release: "0", sent: [{ item: "29", value: "1" }, { item: "29", value: "0" }] },
                { tag: "the same value twice", press: "1", release: "1", sent: [{ item: "29", value: "1" }, { item: "29", value: "1" }] },
                { tag: "no release action", press: "1", release: "", sent: [{ item: "29", value: "1" }] },
                { tag: "no press action", press: "", release: "0", sent: [{ item: "29", value: "0" }] },
                { tag: "a number value", press: "42", release: "", sent: [{ item: "29", value: "42" }] }
            ]
        }

        function test_pressAndRelease(data) {
            element.press = data.press
            element.release = data.release
            var doc = createTemporaryObject(buttonSmall, root, { element: element })
            var button = findChild(doc, "button_value")
            mouseClick(button)
            root.waitSent(buttonTest, data.sent)
        }

        function test_labelAndIcon_data() {
            return [
                { tag: "an icon of the list", icon: 4, shown: true },
                { tag: "icon 0: none", icon: 0, shown: false }
            ]
        }

        function test_labelAndIcon(data) {
            element.icon = data.icon
            var doc = createTemporaryObject(buttonDetail, root, { element: element })
            compare(doc.btn_label, "Brew")
            compare(findChild(doc, "btn_label").text, "Brew")
            compare(doc.icon !== "", data.shown)
            if (data.shown)
                compare(doc.icon, ThemeMan.getCommandButtonIcons()[data.icon])
            compare(findChild(doc, "button_value").btnGenericIconOff !== "", data.shown)
        }

        // A press that waits for the PIN keeps its release behind it: both
        // leave, in order, once the PIN is given; a cancelled PIN sends none.
        function test_pressThroughThePin_data() {
            return [
                { tag: "PIN given", code: "2580", sent: [{ item: "29", value: "1" }, { item: "29", value: "0" }] },
                { tag: "PIN cancelled", code: "", sent: [] }
            ]
        }

        function test_pressThroughThePin(data) {
            ThemeMan.setCurrentUserPermission("4", 1)
            element.press = "1"
            element.release = "0"
            var doc = createTemporaryObject(buttonDetail, root, { element: element })
            mouseClick(findChild(doc, "button_value"))
            compare(doc.prompts.length, 1)
            if (data.code === "") {
                doc.canceledCodeInput(doc.prompts[0], null)
            } else {
                var box = pinBoxComponent.createObject(doc)
                doc.didCodeInput(data.code, box, doc.prompts[0], PS_object_user_t.USER_PERMISSION_OPERATION, {})
            }
            if (data.sent.length > 0) {
                root.waitSent(buttonTest, data.sent)
            } else {
                panelbench.settle()
                compare(panelbench.valueRequests(), [])
            }
        }

        function test_statusChangesNothing() {
            var doc = createTemporaryObject(buttonSmall, root, { element: element })
            doc.setStatus("value", "abc")
            doc.setStatus("value", "1")
            verify(findChild(doc, "button_value") !== null)
        }
    }

    TestCase {
        id: sliderTest
        name: "CustomSlider"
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
            // The irrigation time on item "68": 0 to 60 minutes in steps of 5.
            element = sliderElement.createObject(root, {
                flags: 3, controls: 0, decimals: 0, icon_id: 3, measure_unit: "min",
                label_min: "0", label_max: "60", slider_minvalue: 0, slider_maxvalue: 60,
                slider_tickstep: 10, slider_valuestep: 5 })
            element.function_map = { "value": "68" }
            panelbench.clearRequests()
        }

        function cleanup() {
            ThemeMan.setCurrentUserPermission(saved.user, saved.perm)
            element.destroy()
            element = null
        }

        function test_status_data() {
            return [
                { tag: "a whole number", decimals: 0, value: "15", text: "15", slider: 15 },
                { tag: "2 decimals: 3 shows 3.00", decimals: 2, value: "3", text: "3.00", slider: 3 },
                { tag: "rounded to the decimals", decimals: 1, value: "12.345", text: "12.3", slider: 12.345 },
                { tag: "not a number: the raw text", decimals: 0, value: "n/a", text: "n/a", slider: 7 }
            ]
        }

        function test_status(data) {
            element.decimals = data.decimals
            var doc = createTemporaryObject(sliderSlim, root, { element: element })
            doc.setStatus("value", "7")
            doc.setStatus("value", data.value)
            compare(doc.text_status, data.text)
            compare(findChild(doc, "text_value").text, data.text)
            fuzzyCompare(findChild(doc, "slider_value")._statusValue, data.slider, 0.0001)
        }

        function test_controlsShown_data() {
            return [
                { tag: "all", controls: PSOE_customslider.CUSTOM_SLIDER_CONTROLS_ALL, slider: true, text: true },
                { tag: "slider only", controls: PSOE_customslider.CUSTOM_SLIDER_CONTROLS_SLIDER, slider: true, text: false },
                { tag: "value only", controls: PSOE_customslider.CUSTOM_SLIDER_CONTROLS_VALUE, slider: false, text: true }
            ]
        }

        function test_controlsShown(data) {
            element.controls = data.controls
            var doc = createTemporaryObject(sliderSmall, root, { element: element })
            compare(doc.slider_value_visible, data.slider)
            compare(doc.text_value_visible, data.text)
            compare(findChild(doc, "slider_value").visible, data.slider)
            compare(findChild(doc, "value_text").visible, data.text)
        }

        function test_unitSize_data() {
            return [
                { tag: "degree: big", unit: "°", big: true },
                { tag: "no unit: big", unit: "", big: true },
                { tag: "minutes: small", unit: "min", big: false },
                { tag: "degree Celsius: small", unit: "°C", big: false }
            ]
        }

        function test_unitSize(data) {
            element.measure_unit = data.unit
            var doc = createTemporaryObject(sliderSmall, root, { element: element })
            compare(doc.isMeasureUnitBigSize, data.big)
        }

        function test_detailRange_data() {
            return [
                { tag: "as given", min: 0, max: 60, low: 0, high: 60 },
                { tag: "limits swapped", min: 16, max: 6, low: 6, high: 16 }
            ]
        }

        function test_detailRange(data) {
            element.slider_minvalue = data.min
            element.slider_maxvalue = data.max
            var doc = createTemporaryObject(sliderDetail, root, { element: element })
            var slider = findChild(doc, "slider_value")
            compare(slider.sliderMinValue, data.low)
            compare(slider.sliderMaxValue, data.high)
            compare(slider.sliderTickStep, 10)
            compare(slider.sliderValueStep, 5)
            compare(slider.sliderMinValuelabel, "0")
            compare(slider.sliderMaxValuelabel, "60")
            compare(slider.sliderBtnValueUnit, "min")
            doc.element = null
            compare(slider.sliderMinValue, 0)
            compare(slider.sliderMaxValue, 1)
        }

        // The value chosen on the slider (snapped to the step) reaches the
        // item and comes back as the text.
        function test_command() {
            var doc = createTemporaryObject(sliderDetail, root, { element: element })
            dbman.item_store.request_set_value("68", "5")
            tryCompare(doc, "text_status", "5", testTime.scaled(3000))
            panelbench.clearRequests()
            var area = findChild(findChild(doc, "slider_value"), "sliderArea")
            // Two fifths along: 24, snapped to 25.
            mouseClick(area, 2 + (area.width - 2) * 0.4, area.height / 2)
            root.waitSent(sliderTest, [{ item: "68", value: "25" }])
            tryCompare(doc, "text_status", "25", testTime.scaled(3000))
        }

        function test_refusedRestoresTheSlider() {
            ThemeMan.setCurrentUserPermission("4", 1)
            var doc = createTemporaryObject(sliderSlim, root, { element: element })
            doc.setStatus("value", "20")
            var slider = findChild(doc, "slider_value")
            doc.cmd_value(45, 20)
            slider.setStatusValue(45)
            doc.canceledCodeInput(doc.prompts[0], null)
            compare(slider._statusValue, 20)
            compare(doc.text_status, "20")
        }
    }

    TestCase {
        name: "Placeholder"
        when: windowShown

        property var saved: ({})

        function init() {
            saved = { user: ThemeMan.cur_user, perm: ThemeMan.cur_perm }
        }

        function cleanup() {
            ThemeMan.setCurrentUserPermission(saved.user, saved.perm)
        }

        function test_titleAndBackground_data() {
            var background = PSOE_placeholder.PLACEHOLDER_FLAG_ENABLE_BACKGROUND
            var title = PSOE_placeholder.PLACEHOLDER_FLAG_ENABLE_TITLE
            return [
                { tag: "default: empty and transparent", flags: 3, perm: 3, label: "", bkg: "transparent", opacity: 1 },
                { tag: "title alone shows nothing", flags: 3 | title, perm: 3, label: "", bkg: "transparent", opacity: 1 },
                { tag: "background", flags: 3 | background, perm: 3, label: "", bkg: "theme", opacity: 1 },
                { tag: "background and title", flags: 3 | background | title, perm: 3, label: "Spacer", bkg: "theme", opacity: 1 },
                { tag: "administrator sees it faintly", flags: 3, perm: -1, label: "", bkg: "theme", opacity: 0.5 },
                { tag: "administrator, with background", flags: 3 | background, perm: -1, label: "", bkg: "theme", opacity: 1 }
            ]
        }

        function test_titleAndBackground(data) {
            ThemeMan.setCurrentUserPermission(data.perm === -1 ? "99" : "0", data.perm)
            var element = placeholderElement.createObject(root, { flags: data.flags, name: "Spacer" })
            var doc = createTemporaryObject(placeholderSmall, root, { element: element })
            compare(doc.renderingLabel, data.label)
            if (data.bkg === "transparent")
                compare(doc.renderingBackgroundColor.a, 0)
            else
                compare(doc.renderingBackgroundColor, ThemeMan.colorRenderingBkg)
            compare(doc.renderingBackgroundOpacity, data.opacity)
            compare(doc.icon, "")
            element.destroy()
        }
    }
}

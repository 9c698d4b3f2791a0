import QtQuick 2.12
import QtTest 1.12
import Core.Theme 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/elements/on_off" as OnOff
import "qrc:/elements/3state" as ThreeState

// On/off and three-state elements over the demo panel: item values to the
// state the tiles and the detail show, commands to the values their items
// get, and guarded commands refused (the switch goes back) and granted.
Item {
    id: root
    width: 800
    height: 600

    Component {
        id: onoffComponent
        PSOE_onoff {}
    }
    Component {
        id: threeStateComponent
        PSOE_3state {}
    }
    // The documents with the PIN prompt recorded instead of shown.
    Component {
        id: onoffSlim
        OnOff.Slim {
            width: 260
            height: 50
            property var prompts: []
            function promptPinInput(tag, permission, auth) { prompts.push(tag) }
        }
    }
    Component {
        id: onoffSmall
        OnOff.Small {
            width: 260
            height: 130
            property var prompts: []
            function promptPinInput(tag, permission, auth) { prompts.push(tag) }
        }
    }
    Component {
        id: onoffDetail
        OnOff.Detail {
            width: 700
            height: 500
            property var prompts: []
            function promptPinInput(tag, permission, auth) { prompts.push(tag) }
        }
    }
    Component {
        id: threeStateSlim
        ThreeState.Slim {
            width: 260
            height: 50
            property var prompts: []
            function promptPinInput(tag, permission, auth) { prompts.push(tag) }
        }
    }
    Component {
        id: threeStateDetail
        ThreeState.Detail {
            width: 700
            height: 500
            property var prompts: []
            function promptPinInput(tag, permission, auth) { prompts.push(tag) }
        }
    }
    Component {
        id: pinBoxComponent
        QtObject {
            property var matches: []
            function pinMatch(value) { matches.push(value) }
        }
    }

    TestCase {
        name: "OnOff"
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
            // Anna may operate.
            ThemeMan.setCurrentUserPermission("1", 63)
            panelbench.clearRequests()
        }

        function cleanup() {
            ThemeMan.setCurrentUserPermission(saved.user, saved.perm)
            if (element)
                element.destroy()
            element = null
        }

        // An on/off element on the reading lamp's switching item "3".
        function makeOnoff(flags, type) {
            element = onoffComponent.createObject(root, { flags: flags, element_type: type })
            element.function_map = { "onoff": "3" }
            return element
        }

        function switchOf(doc) {
            var control = findChild(doc, "switch_onoff")
            verify(control !== null)
            return control
        }

        // Sets an item's value through the panel and waits until it is back.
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
            var invert = PSOE_onoff.ONOFF_FLAG_INVERT
            return [
                { tag: "on", flags: 3, value: "1", shown: true },
                { tag: "off", flags: 3, value: "0", shown: false },
                { tag: "empty counts as 0", flags: 3, value: "", shown: false },
                { tag: "any other number is on", flags: 3, value: "2", shown: true },
                { tag: "inverted: 0 is on", flags: 3 | invert, value: "0", shown: true },
                { tag: "inverted: 1 is off", flags: 3 | invert, value: "1", shown: false }
            ]
        }

        function test_status(data) {
            var doc = createTemporaryObject(onoffSlim, root, { element: makeOnoff(data.flags, 1) })
            doc.setStatus("onoff", data.value === "1" && data.shown ? "0" : "1")
            doc.setStatus("onoff", data.value)
            compare(doc.status_onoff, data.shown)
            compare(switchOf(doc)._state, data.shown)
        }

        function test_valueThatIsNoNumberIsSkipped() {
            var doc = createTemporaryObject(onoffSmall, root, { element: makeOnoff(3, 1) })
            doc.setStatus("onoff", "1")
            ignoreWarning("On/off: value \"abc\" of function \"onoff\" not supported, skipped")
            doc.setStatus("onoff", "abc")
            compare(doc.status_onoff, true)
            compare(switchOf(doc)._state, true)
        }

        function test_otherFunctionsLeaveTheSwitch() {
            var doc = createTemporaryObject(onoffSlim, root, { element: makeOnoff(3, 1) })
            doc.setStatus("onoff", "1")
            doc.setStatus("dimming", "0")
            compare(doc.status_onoff, true)
        }

        // A value that comes back from the panel reaches the tile by itself.
        function test_itemValueReachesTheTile() {
            var doc = createTemporaryObject(onoffSlim, root, { element: makeOnoff(3, 1) })
            setItem("3", "1")
            tryCompare(doc, "status_onoff", true)
            setItem("3", "0")
            tryCompare(doc, "status_onoff", false)
        }

        function test_command_data() {
            var invert = PSOE_onoff.ONOFF_FLAG_INVERT
            return [
                { tag: "on sends 1", flags: 3, on: true, sent: "1" },
                { tag: "off sends 0", flags: 3, on: false, sent: "0" },
                { tag: "inverted: on sends 0", flags: 3 | invert, on: true, sent: "0" },
                { tag: "inverted: off sends 1", flags: 3 | invert, on: false, sent: "1" }
            ]
        }

        // Through the switch: the item gets the value, and the tile shows
        // the state that comes back.
        function test_command(data) {
            var doc = createTemporaryObject(onoffSmall, root, { element: makeOnoff(data.flags, 1) })
            setItem("3", data.sent === "1" ? "0" : "1")
            tryCompare(doc, "status_onoff", !data.on)
            // The switch takes no press while it moves to a reported state:
            // pressed once its knob stands where the state puts it, and the
            // requests so far have arrived.
            var control = switchOf(doc)
            tryVerify(function() { return findChild(control, "knob").x === control._knobX(control._state) },
                      testTime.scaled(3000), "the knob in place")
            panelbench.settle()
            panelbench.clearRequests()
            mouseClick(control)
            waitSent([{ item: "3", value: data.sent }])
            tryVerify(function() { return dbman.item_store.getRealtimeValue("3") === data.sent }, testTime.scaled(3000))
            tryCompare(doc, "status_onoff", data.on)
            compare(control._state, data.on)
        }

        function test_refusedCommandRestoresTheSwitch() {
            // The guest may only look.
            ThemeMan.setCurrentUserPermission("4", 1)
            var doc = createTemporaryObject(onoffDetail, root, { element: makeOnoff(3, 1) })
            doc.setStatus("onoff", "0")
            var control = switchOf(doc)
            mouseClick(control)
            tryCompare(control, "_state", true)
            compare(doc.prompts.length, 1)
            doc.canceledCodeInput(doc.prompts[0], null)
            compare(control._state, false)
            panelbench.settle()
            compare(panelbench.valueRequests().length, 0)
        }

        function test_pinGrantsTheCommand() {
            ThemeMan.setCurrentUserPermission("4", 1)
            var doc = createTemporaryObject(onoffDetail, root, { element: makeOnoff(3, 1) })
            setItem("3", "0")
            panelbench.clearRequests()
            doc.cmd_onoff(true, false)
            compare(doc.prompts.length, 1)
            var box = pinBoxComponent.createObject(doc)
            // Anna's PIN.
            doc.didCodeInput("2580", box, doc.prompts[0], PS_object_user_t.USER_PERMISSION_OPERATION, {})
            compare(box.matches, [true])
            waitSent([{ item: "3", value: "1" }])
        }

        function test_statusOnlyShowsNoKnob() {
            var flags = 3 | PS_object_element_t.ELEMENT_FLAG_STATUSONLY
            var doc = createTemporaryObject(onoffSlim, root, { element: makeOnoff(flags, 1) })
            verify(doc.renderingStatusOnlyFlag)
            verify(switchOf(doc).statusOnly)
            element.flags = 3
            verify(!doc.renderingStatusOnlyFlag)
        }

        function test_typeGivesIconAndLook_data() {
            return [
                { tag: "light", type: PSOE_onoff.ELEMENT_ONOFF_TYPE_LIGHT, icon: "_ico_lightOn" },
                { tag: "socket", type: PSOE_onoff.ELEMENT_ONOFF_TYPE_SOCKET, icon: "_ico_socket_on" }
            ]
        }

        function test_typeGivesIconAndLook(data) {
            var doc = createTemporaryObject(onoffSlim, root, { element: makeOnoff(3, data.type) })
            compare(doc.icon, data.icon)
            compare(switchOf(doc).switchType, data.type)
            var colouring = PSOE_onoff.ONOFF_FLAG_INVERT_COLORIZATION
            element.flags = 3 | colouring
            verify(switchOf(doc).invert_colorization)
        }

        // The tiles' switch sizes.
        function test_switchSizes_data() {
            return [
                { tag: "slim: 0.8 of the height", doc: onoffSlim, w: 400, h: 50, height: 40, ratio: 3.3 },
                { tag: "slim: a third of the width", doc: onoffSlim, w: 99, h: 50, height: 30, ratio: 3.3 },
                { tag: "small: half the height", doc: onoffSmall, w: 400, h: 100, height: 50, ratio: 2.5 },
                { tag: "small: by the width", doc: onoffSmall, w: 100, h: 100, height: 40, ratio: 2.5 },
                { tag: "detail: at least 100", doc: onoffDetail, w: 300, h: 200, height: 100, ratio: 2.5 },
                { tag: "detail: 0.4 of the height", doc: onoffDetail, w: 2000, h: 500, height: 200, ratio: 2.5 }
            ]
        }

        function test_switchSizes(data) {
            var doc = createTemporaryObject(data.doc, root, { element: makeOnoff(3, 1), width: data.w, height: data.h })
            var control = switchOf(doc)
            fuzzyCompare(control.height, data.height, 0.01)
            fuzzyCompare(control.width, data.ratio * data.height, 0.01)
        }
    }

    TestCase {
        name: "ThreeState"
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

        function waitSent(expected) {
            tryVerify(function() { return panelbench.valueRequests().length >= expected.length }, testTime.scaled(3000),
                      expected.length + " values sent")
            panelbench.settle()
            compare(JSON.stringify(panelbench.valueRequests()), JSON.stringify(expected))
        }

        // A three-state element on the extractor hood's item "26".
        function makeElement(flags) {
            element = threeStateComponent.createObject(root, { flags: flags, element_type: 9 })
            element.function_map = { "onoffauto": "26" }
            return element
        }

        function test_status_data() {
            return [
                { tag: "automatic", value: "0", state: 0 },
                { tag: "forced off", value: "2", state: 2 },
                { tag: "forced on", value: "3", state: 3 },
                { tag: "1 shows automatic", value: "1", state: 0 },
                { tag: "empty is automatic", value: "", state: 0 }
            ]
        }

        function test_status(data) {
            var doc = createTemporaryObject(threeStateSlim, root, { element: makeElement(3) })
            doc.setStatus("onoffauto", "3")
            doc.setStatus("onoffauto", data.value)
            compare(findChild(doc, "switch_3state")._state, data.state)
        }

        function test_valueThatIsNoNumberIsSkipped() {
            var doc = createTemporaryObject(threeStateSlim, root, { element: makeElement(3) })
            doc.setStatus("onoffauto", "2")
            ignoreWarning("Three-state: value \"on\" of function \"onoffauto\" not supported, skipped")
            doc.setStatus("onoffauto", "on")
            compare(doc.status_3state, 2)
        }

        function test_command_data() {
            return [
                { tag: "left third: off", x: 0.1, sent: "2" },
                { tag: "middle: automatic", x: 0.5, sent: "0" },
                { tag: "right third: on", x: 0.9, sent: "3" }
            ]
        }

        function test_command(data) {
            var doc = createTemporaryObject(threeStateDetail, root, { element: makeElement(3) })
            var start = data.sent === "3" ? "2" : "3"
            dbman.item_store.request_set_value("26", start)
            tryCompare(doc, "status_3state", Number(start), testTime.scaled(3000))
            // The switch takes no press while it moves to a reported state:
            // pressed once its cursor stands where the state puts it, and the
            // requests so far have arrived.
            var control = findChild(doc, "switch_3state")
            tryVerify(function() { return findChild(control, "cursor").x === control._positionOf(control._state) },
                      testTime.scaled(3000), "the cursor in place")
            panelbench.settle()
            panelbench.clearRequests()
            mouseClick(control, control.width * data.x, control.height / 2)
            waitSent([{ item: "26", value: data.sent }])
            tryCompare(doc, "status_3state", Number(data.sent), testTime.scaled(3000))
        }

        function test_refusedCommandRestoresTheSwitch() {
            ThemeMan.setCurrentUserPermission("4", 1)
            var doc = createTemporaryObject(threeStateDetail, root, { element: makeElement(3) })
            doc.setStatus("onoffauto", "0")
            var control = findChild(doc, "switch_3state")
            mouseClick(control, control.width * 0.9, control.height / 2)
            tryCompare(control, "_state", 3)
            compare(doc.prompts.length, 1)
            doc.canceledCodeInput(doc.prompts[0], null)
            compare(control._state, 0)
            panelbench.settle()
            compare(panelbench.valueRequests().length, 0)
        }
    }
}

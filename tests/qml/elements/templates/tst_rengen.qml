import QtQuick 2.12
import QtTest 1.12
import Core.Theme 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/elements/templates" as Templates

// The generic base of the element documents over the demo panel: item
// values into the content, commands through the item store, guarded
// actions with and without a logged-in user and with the PIN, and the
// permission test.
Item {
    id: root
    width: 400
    height: 300

    // A content that records what the base hands it.
    Component {
        id: recorderComponent
        QtObject {
            property var calls: []
            property var received: []
            function setStatus(func_key, item_value) { calls.push([func_key, item_value]) }
            function itemValueReceived(item_key, item_value) { received.push([item_key, item_value]) }
        }
    }
    Component {
        id: statusReceiverComponent
        QtObject {
            property var calls: []
            function statusReceived(func_key, item_key, item_value) { calls.push([func_key, item_key, item_value]) }
            function setStatus(func_key, item_value) { calls.push(["setStatus", func_key, item_value]) }
        }
    }
    // The base with the PIN prompt and the lock recorded instead of shown.
    Component {
        id: baseComponent
        Templates.RenGen {
            property var prompts: []
            property var locks: []
            function promptPinInput(tag, permission, auth) { prompts.push([tag, permission]) }
            function setLockElementUi(value) { locks.push(value) }
        }
    }
    Component {
        id: dimmerComponent
        PSOE_dimmer {}
    }
    // The PIN box's side of the exchange.
    Component {
        id: pinBoxComponent
        QtObject {
            property var matches: []
            function pinMatch(value) { matches.push(value) }
        }
    }

    property var savedUser: ({})

    TestCase {
        name: "RenGen"
        when: windowShown

        property var base: null
        property var dimmer: null

        function initTestCase() {
            verify(panelbench.openDemo(), "the demo panel comes up")
            verify(dbman.item_store !== null)
            verify(dbman.user_store !== null)
        }

        function cleanupTestCase() {
            panelbench.close()
        }

        function init() {
            root.savedUser = { key: ThemeMan.cur_user, perm: ThemeMan.cur_perm }
            dimmer = dimmerComponent.createObject(root)
            dimmer.function_map = { "onoff": "1", "dimming": "2", "lock_ui": "3" }
            base = createTemporaryObject(baseComponent, root, { element: dimmer })
            panelbench.clearRequests()
        }

        function cleanup() {
            ThemeMan.setCurrentUserPermission(root.savedUser.key, root.savedUser.perm)
            base = null
            dimmer.destroy()
            dimmer = null
        }

        function test_valuesReachTheContent() {
            var content = recorderComponent.createObject(base)
            base.content_target = content
            dbman.item_store.readRealtimeValues(["2"])
            tryVerify(function() { return content.calls.length > 0 }, testTime.scaled(2000))
            compare(content.calls[0][0], "dimming")
            compare(content.calls[0][1], dbman.item_store.getRealtimeValue("2"))
            compare(content.received.length, 1)
            compare(content.received[0][0], "2")
        }

        function test_statusReceivedComesFirst() {
            var content = statusReceiverComponent.createObject(base)
            base.content_target = content
            base.updateItemStatus("onoff", "1", "1")
            compare(content.calls.length, 1)
            compare(content.calls[0], ["onoff", "1", "1"])
        }

        function test_lockItemGoesToTheLock() {
            base.content_target = recorderComponent.createObject(base)
            base._itemValueUpdated("3", "1")
            compare(base.locks, [1])
            compare(base.content_target.calls[0], ["lock_ui", "1"])
        }

        function test_noUpdatesWhenDisabled() {
            var content = recorderComponent.createObject(base)
            base.content_target = content
            base.disableItemUpdates = true
            dbman.item_store.readRealtimeValues(["1", "2"])
            panelbench.settle()
            compare(content.calls.length, 0)
            base.requestAllStatus()
            compare(content.calls.length, 0)
        }

        function test_requestAllStatus() {
            var content = recorderComponent.createObject(base)
            base.content_target = content
            base.requestAllStatus()
            var keys = content.calls.map(function(c) { return c[0] }).sort()
            compare(keys, ["dimming", "lock_ui", "onoff"])
        }

        function test_sendCommand_data() {
            return [
                { tag: "number through the function map", func: "dimming", value: 40, key: undefined, item: "2", text: "40" },
                { tag: "true as 1", func: "onoff", value: true, key: undefined, item: "1", text: "1" },
                { tag: "false as 0", func: "onoff", value: false, key: undefined, item: "1", text: "0" },
                { tag: "an item key given", func: "dimming", value: "7", key: "1", item: "1", text: "7" }
            ]
        }

        function test_sendCommand(data) {
            base.sendCommand(data.func, data.value, data.key)
            panelbench.settle()
            var sent = panelbench.valueRequests()
            compare(sent.length, 1)
            compare(sent[0].item, data.item)
            compare(sent[0].value, data.text)
        }

        function test_sendCommandWithoutItemSendsNothing() {
            base.sendCommand("volume", 3)
            panelbench.settle()
            compare(panelbench.valueRequests().length, 0)
        }

        function test_permission_data() {
            return [
                { tag: "no auth map", user: "1", perm: 2, auth: null, granted: false },
                { tag: "empty auth: the user's record (Anna 63)", user: "1", perm: 2, auth: {}, granted: true },
                { tag: "empty auth: the record lacks it (Guest 1)", user: "4", perm: 2, auth: {}, granted: false },
                { tag: "the element's entry overrides the record", user: "1", perm: 2, auth: { "1": 1 }, granted: false },
                { tag: "the element's entry grants", user: "4", perm: 2, auth: { "4": 3 }, granted: true },
                { tag: "an entry for another user: the record", user: "4", perm: 2, auth: { "1": 63 }, granted: false },
                { tag: "every bit of the permission", user: "3", perm: 6, auth: {}, granted: true },
                { tag: "one bit missing", user: "3", perm: 10, auth: {}, granted: false },
                { tag: "unknown user", user: "77", perm: 1, auth: {}, granted: false }
            ]
        }

        function test_permission(data) {
            compare(base.isUserPermissionGranted(data.user, data.perm, data.auth), data.granted)
        }

        function test_convertToString_data() {
            return [
                { tag: "true", value: true, text: "1" },
                { tag: "false", value: false, text: "0" },
                { tag: "number", value: 12.5, text: "12.5" },
                { tag: "text", value: "abc", text: "abc" }
            ]
        }

        function test_convertToString(data) {
            compare(base.convertToString(data.value), data.text)
        }

        function test_guardedAction_data() {
            var operation = PS_object_user_t.USER_PERMISSION_OPERATION
            return [
                { tag: "user granted by the auth map: sent at once", user: "4", perm: 1, auth: { "4": 3 },
                  silent: false, force: false, sent: true, prompted: false },
                { tag: "user without it: PIN asked", user: "4", perm: 1, auth: {},
                  silent: false, force: false, sent: false, prompted: true },
                { tag: "user without it, silent: nothing", user: "4", perm: 1, auth: {},
                  silent: true, force: false, sent: false, prompted: false },
                { tag: "nobody logged in: PIN asked", user: "", perm: 0, auth: { "4": 3 },
                  silent: false, force: false, sent: false, prompted: true },
                { tag: "forced match: sent", user: "", perm: 0, auth: {},
                  silent: false, force: true, sent: true, prompted: false }
            ]
        }

        function test_guardedAction(data) {
            ThemeMan.setCurrentUserPermission(data.user, data.perm)
            dimmer.auth = data.auth
            base.authenticatedAction(dimmer.auth, PS_object_user_t.USER_PERMISSION_OPERATION,
                                     ElementStore.ELEMENT_FUNCTION_DIMMING, 55, 10, null, data.silent, data.force)
            panelbench.settle()
            var sent = panelbench.valueRequests()
            compare(sent.length, data.sent ? 1 : 0)
            if (data.sent)
                compare(sent[0], { item: "2", value: "55" })
            compare(base.prompts.length, data.prompted ? 1 : 0)
        }

        function test_pin_data() {
            return [
                { tag: "Anna's PIN: granted and sent", code: "2580", match: true, sent: true },
                { tag: "a PIN of nobody: refused, the box stays", code: "0000", match: false, sent: false }
            ]
        }

        function test_pin(data) {
            ThemeMan.setCurrentUserPermission("4", 1)
            var content = recorderComponent.createObject(base)
            base.content_target = content
            base.authenticatedAction({}, PS_object_user_t.USER_PERMISSION_OPERATION,
                                     ElementStore.ELEMENT_FUNCTION_DIMMING, 80, 20, null)
            compare(base.prompts.length, 1)
            var box = pinBoxComponent.createObject(base)
            base.didCodeInput(data.code, box, ElementStore.ELEMENT_FUNCTION_DIMMING,
                              PS_object_user_t.USER_PERMISSION_OPERATION, {})
            compare(box.matches, [data.match])
            panelbench.settle()
            var sent = panelbench.valueRequests()
            compare(sent.length, data.sent ? 1 : 0)
            if (data.sent)
                compare(sent[0], { item: "2", value: "80" })
            // Nothing was put back; what the content got is the panel's answer.
            for (var i = 0; i < content.calls.length; ++i)
                compare(content.calls[i], ["dimming", "80"])
        }

        function test_pinOfUserWithoutPermission() {
            ThemeMan.setCurrentUserPermission("4", 1)
            base.authenticatedAction({ "1": 1 }, PS_object_user_t.USER_PERMISSION_OPERATION,
                                     ElementStore.ELEMENT_FUNCTION_DIMMING, 80, 20, null)
            var box = pinBoxComponent.createObject(base)
            base.didCodeInput("2580", box, ElementStore.ELEMENT_FUNCTION_DIMMING,
                              PS_object_user_t.USER_PERMISSION_OPERATION, { "1": 1 })
            compare(box.matches, [false])
            panelbench.settle()
            compare(panelbench.valueRequests().length, 0)
        }

        function test_cancelRestoresTheControls() {
            ThemeMan.setCurrentUserPermission("4", 1)
            var content = recorderComponent.createObject(base)
            base.content_target = content
            base.authenticatedAction({}, PS_object_user_t.USER_PERMISSION_OPERATION,
                                     [ElementStore.ELEMENT_FUNCTION_ONOFF, ElementStore.ELEMENT_FUNCTION_DIMMING],
                                     [true, 70], [false, 15], null)
            base.canceledCodeInput([ElementStore.ELEMENT_FUNCTION_ONOFF, ElementStore.ELEMENT_FUNCTION_DIMMING], null)
            compare(content.calls, [["onoff", "0"], ["dimming", "15"]])
            panelbench.settle()
            compare(panelbench.valueRequests().length, 0)
        }

        function test_listOfFunctionsSentOneByOne() {
            ThemeMan.setCurrentUserPermission("1", 63)
            base.authenticatedAction({}, PS_object_user_t.USER_PERMISSION_OPERATION,
                                     [ElementStore.ELEMENT_FUNCTION_ONOFF, ElementStore.ELEMENT_FUNCTION_DIMMING],
                                     [true, 70], [false, 15], null)
            panelbench.settle()
            compare(panelbench.valueRequests(), [{ item: "1", value: "1" }, { item: "2", value: "70" }])
        }

        function test_callbackGetsTheResult() {
            ThemeMan.setCurrentUserPermission("1", 63)
            var callback = Qt.createQmlObject("import QtQuick 2.12; QtObject { property var got: null; "
                                              + "function authenticatedActionFired(m, t, v, r) { got = [m, t, v, r] } }", base)
            base.authenticatedAction({}, PS_object_user_t.USER_PERMISSION_OPERATION, 7, "go", "stay", callback)
            compare(callback.got, [true, 7, "go", "stay"])
            compare(base.pinCallback, null)
            panelbench.settle()
            compare(panelbench.valueRequests().length, 0)
        }

        function test_overrideTakesTheResult() {
            ThemeMan.setCurrentUserPermission("1", 63)
            var content = Qt.createQmlObject("import QtQuick 2.12; QtObject { property var got: null; "
                                             + "function authenticatedActionFiredOverride(m, t, v, r) { got = [m, t, v, r] } }", base)
            base.content_target = content
            base.authenticatedAction({}, PS_object_user_t.USER_PERMISSION_OPERATION, ElementStore.ELEMENT_FUNCTION_ONOFF, 1, 0, null)
            compare(content.got, [true, ElementStore.ELEMENT_FUNCTION_ONOFF, 1, 0])
            panelbench.settle()
            compare(panelbench.valueRequests().length, 0)
        }

        function test_draggingNeedsUserPref() {
            ThemeMan.setCurrentUserPermission("1", 63)
            verify(base.authenticatedDragging())
            ThemeMan.setCurrentUserPermission("3", 7)
            verify(!base.authenticatedDragging())
            dimmer.auth = { "3": 32 }
            verify(base.authenticatedDragging())
        }

        function test_renderingFormatFollowsTheSize() {
            base.width = 200
            base.height = 100
            compare(base.renderingFormat, ThemeMan.ORIENTATION_LANDSCAPE)
            base.height = 300
            compare(base.renderingFormat, ThemeMan.ORIENTATION_PORTRAIT)
        }

        function test_label() {
            dimmer.name = "Ceiling"
            compare(base.renderingLabel, "Ceiling")
            base.element = null
            compare(base.renderingLabel, "")
        }
    }
}

import QtQuick 2.12
import QtTest 1.12
import Core.Theme 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "../Hold.js" as Hold

// Shutter, shutter with position and venetian blind over the demo panel:
// item values into the sliders and texts, the buttons' and sliders'
// commands to the items, refused actions restoring the controls, and a
// value sent through a tile coming back onto it.
Item {
    id: root
    width: 600
    height: 500

    Component { id: shutterComponent; PSOE_shutter {} }
    Component { id: percentComponent; PSOE_shutterpercent {} }
    Component { id: raffstoreComponent; PSOE_raffstore {} }

    property var savedUser: ({})
    property var warnings: []

    function document(type, name, element, props) {
        var component = Qt.createComponent("qrc:/elements/" + type + "/" + name + ".qml")
        if (component.status !== Component.Ready) {
            console.log(component.errorString())
            return null
        }
        var values = props ? props : {}
        values.element = element
        if (values.width === undefined)
            values.width = 400
        if (values.height === undefined)
            values.height = 200
        return component.createObject(root, values)
    }

    function findChild(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        var children = item.children
        for (var i = 0; i < children.length; ++i) {
            var found = findChild(children[i], name)
            if (found)
                return found
        }
        return null
    }

    TestCase {
        id: shuttersCase
        name: "Shutters"
        when: windowShown

        property var made: []

        function initTestCase() {
            verify(panelbench.openDemo(), "the demo panel comes up")
        }

        function cleanupTestCase() {
            panelbench.close()
        }

        function init() {
            root.savedUser = { key: ThemeMan.cur_user, perm: ThemeMan.cur_perm }
            // Anna: every operation granted without a PIN.
            ThemeMan.setCurrentUserPermission("1", 63)
            panelbench.clearRequests()
        }

        function cleanup() {
            ThemeMan.setCurrentUserPermission(root.savedUser.key, root.savedUser.perm)
            for (var i = 0; i < made.length; ++i)
                made[i].destroy()
            made = []
        }

        function keep(object) {
            made.push(object)
            return object
        }

        function shutter(elementType) {
            var e = keep(shutterComponent.createObject(root))
            e.function_map = { "updown": "27", "updown_step": "28" }
            e.element_type = elementType === undefined ? 0 : elementType
            return e
        }

        function percent() {
            var e = keep(percentComponent.createObject(root))
            e.function_map = { "updown": "7", "updown_step": "8", "position": "9" }
            return e
        }

        function raffstore(flags) {
            var e = keep(raffstoreComponent.createObject(root))
            e.function_map = { "updown": "32", "updown_step": "33", "position": "34",
                               "lam_updown": "35", "lam_updown_step": "36", "lam_position": "37" }
            e.flags = flags
            return e
        }

        function sent() {
            panelbench.settle()
            return panelbench.valueRequests()
        }

        // ------------------------------------------------------------------
        // Commands

        function test_commands_data() {
            var all = PS_object_element_t.ELEMENT_FLAG_ENABLED | PSOE_raffstore.RAFFSTORE_FLAG_ENABLE_POS
                    | PSOE_raffstore.RAFFSTORE_FLAG_ENABLE_POS_LAMELLAE | PSOE_raffstore.RAFFSTORE_FLAG_ENABLE_STEP_LAMELLAE
            return [
                { tag: "shutter down", type: "shutter", cmd: "cmd_updown", value: true, items: [{ item: "27", value: "1" }] },
                { tag: "shutter step up", type: "shutter", cmd: "cmd_updown_step", value: false, items: [{ item: "28", value: "0" }] },
                { tag: "percent up", type: "shutter_percent", cmd: "cmd_updown", value: false, items: [{ item: "7", value: "0" }] },
                { tag: "percent step down", type: "shutter_percent", cmd: "cmd_updown_step", value: true, items: [{ item: "8", value: "1" }] },
                { tag: "percent position", type: "shutter_percent", cmd: "cmd_position", value: 65, items: [{ item: "9", value: "65" }] },
                { tag: "blind down", type: "raffstore", cmd: "cmd_updown", value: true, flags: all, items: [{ item: "32", value: "1" }] },
                { tag: "blind step", type: "raffstore", cmd: "cmd_updown_step", value: false, flags: all, items: [{ item: "33", value: "0" }] },
                { tag: "blind position", type: "raffstore", cmd: "cmd_position", value: 10, flags: all, items: [{ item: "34", value: "10" }] },
                { tag: "lamellae up/down", type: "raffstore", cmd: "cmd_lam_updown", value: true, flags: all, items: [{ item: "35", value: "1" }] },
                { tag: "lamellae step", type: "raffstore", cmd: "cmd_lam_updown_step", value: false, flags: all, items: [{ item: "36", value: "0" }] },
                { tag: "lamellae position", type: "raffstore", cmd: "cmd_lam_position", value: 45, flags: all, items: [{ item: "37", value: "45" }] }
            ]
        }

        function test_commands(data) {
            var element = data.type === "shutter" ? shutter() : (data.type === "shutter_percent" ? percent() : raffstore(data.flags))
            var base = keep(document(data.type, "Base", element))
            base[data.cmd](data.value, 0)
            compare(sent(), data.items)
        }

        // The tile's buttons: a short press one step, a long press the
        // whole way; down is 1, up 0 (the detail's lamellae the same).
        function test_buttons_data() {
            var all = PSOE_raffstore.RAFFSTORE_FLAG_ENABLE_POS | PSOE_raffstore.RAFFSTORE_FLAG_ENABLE_POS_LAMELLAE
                    | PSOE_raffstore.RAFFSTORE_FLAG_ENABLE_STEP_LAMELLAE
            return [
                { tag: "slim shutter down, short", type: "shutter", doc: "Slim", control: "updown", button: "btnDown", long: false, items: [{ item: "28", value: "1" }] },
                { tag: "small shutter up, long", type: "shutter", doc: "Small", control: "updown", button: "btnUp", long: true, items: [{ item: "27", value: "0" }] },
                { tag: "detail shutter down, long", type: "shutter", doc: "Detail", control: "updown", button: "btnDown", long: true, items: [{ item: "27", value: "1" }] },
                { tag: "percent small up, short", type: "shutter_percent", doc: "Small", control: "updown", button: "btnUp", long: false, items: [{ item: "8", value: "0" }] },
                { tag: "blind detail down, short", type: "raffstore", doc: "Detail", control: "updown", button: "btnDown", long: false, flags: all, items: [{ item: "33", value: "1" }] },
                { tag: "lamellae down, short", type: "raffstore", doc: "Detail", control: "updownLamellae", button: "btnDown", long: false, flags: all, items: [{ item: "36", value: "1" }] },
                { tag: "lamellae up, long", type: "raffstore", doc: "Detail", control: "updownLamellae", button: "btnUp", long: true, flags: all, items: [{ item: "35", value: "0" }] }
            ]
        }

        function test_buttons(data) {
            var element = data.type === "shutter" ? shutter() : (data.type === "shutter_percent" ? percent() : raffstore(data.flags))
            var doc = keep(document(data.type, data.doc, element, { width: 500, height: data.doc === "Detail" ? 480 : 200 }))
            waitForRendering(doc)
            var updown = findChild(doc, data.control)
            verify(updown && updown.visible, "the up/down buttons are shown")
            var button = findChild(updown, data.button)
            if (data.long) {
                mousePress(button, button.width / 2, button.height / 2)
                Hold.untilHeld(shuttersCase, button, testTime.scaled(button.longActionTimeout + 5000))
                mouseRelease(button, button.width / 2, button.height / 2)
            } else {
                mouseClick(button, button.width / 2, button.height / 2)
            }
            compare(sent(), data.items)
        }

        function test_sliderSendsPosition() {
            var doc = keep(document("shutter_percent", "Detail", percent(), { width: 500, height: 480 }))
            waitForRendering(doc)
            var slider = findChild(doc, "sliderPosition")
            var area = findChild(slider, "sliderArea")
            mouseClick(area, area.width * 0.75, area.height / 2)
            var out = sent()
            compare(out.length, 1)
            compare(out[0].item, "9")
            fuzzyCompare(parseInt(out[0].value, 10), 75, 2)
        }

        // ------------------------------------------------------------------
        // Status

        function test_percentStatus_data() {
            return [
                { tag: "a position", func: "position", value: "40", slider: 40, text: "40" },
                { tag: "closed", func: "position", value: "100", slider: 100, text: "100" },
                { tag: "empty: blank and 0", func: "position", value: "", slider: 0, text: " " },
                { tag: "not a number: unchanged", func: "position", value: "abc", slider: 55, text: "55" },
                { tag: "another function: unchanged", func: "updown", value: "1", slider: 55, text: "55" }
            ]
        }

        function test_percentStatus(data) {
            var doc = keep(document("shutter_percent", "Small", percent()))
            doc.setStatus("position", "55")
            if (data.value === "abc")
                ignoreWarning("value \"abc\" not supported, skipping")
            doc.setStatus(data.func, data.value)
            compare(doc.text_value, data.text)
            tryCompare(findChild(doc, "sliderPosition"), "_statusValue", data.slider)
        }

        function test_raffstoreStatus_data() {
            return [
                { tag: "position", func: "position", value: "30", pos: "30", lam: " " },
                { tag: "lamellae", func: "lam_position", value: "80", pos: " ", lam: "80" },
                { tag: "lamellae empty", func: "lam_position", value: "", pos: " ", lam: " " },
                { tag: "not a number", func: "lam_position", value: "x1", pos: " ", lam: " ",
                  warning: "value \"x1\" not supported for function \"lam_position\", skipping" }
            ]
        }

        function test_raffstoreStatus(data) {
            var flags = PSOE_raffstore.RAFFSTORE_FLAG_ENABLE_POS | PSOE_raffstore.RAFFSTORE_FLAG_ENABLE_POS_LAMELLAE
            var doc = keep(document("raffstore", "Detail", raffstore(flags), { width: 500, height: 480 }))
            if (data.warning)
                ignoreWarning(data.warning)
            doc.setStatus(data.func, data.value)
            compare(doc.text_value, data.pos)
            compare(doc.text_lamellae, data.lam)
            if (data.func === "lam_position" && data.lam !== " ")
                tryCompare(findChild(doc, "sliderLamellae"), "_statusValue", parseInt(data.value, 10))
        }

        function test_detailWithoutElementResets() {
            var doc = keep(document("shutter_percent", "Detail", percent(), { width: 500, height: 480 }))
            doc.setStatus("position", "70")
            compare(doc.text_value, "70")
            doc.element = null
            compare(doc.text_value, " ")
            compare(findChild(doc, "sliderPosition")._statusValue, 0)
        }

        // ------------------------------------------------------------------
        // Flags

        function test_raffstoreFlags_data() {
            var pos = PSOE_raffstore.RAFFSTORE_FLAG_ENABLE_POS
            var lamPos = PSOE_raffstore.RAFFSTORE_FLAG_ENABLE_POS_LAMELLAE
            var lamStep = PSOE_raffstore.RAFFSTORE_FLAG_ENABLE_STEP_LAMELLAE
            var statusOnly = PS_object_element_t.ELEMENT_FLAG_STATUSONLY
            return [
                { tag: "up/down only", flags: 0, updown: true, slider: false, lamSection: false, lamSlider: false, lamButtons: false },
                { tag: "position", flags: pos, updown: true, slider: true, lamSection: false, lamSlider: false, lamButtons: false },
                { tag: "everything", flags: pos | lamPos | lamStep, updown: true, slider: true, lamSection: true, lamSlider: true, lamButtons: true },
                { tag: "lamellae steps only", flags: lamStep, updown: true, slider: false, lamSection: true, lamSlider: false, lamButtons: true },
                { tag: "status only", flags: pos | lamPos | lamStep | statusOnly, updown: false, slider: true, lamSection: true, lamSlider: true, lamButtons: false },
                { tag: "status only, steps only", flags: lamStep | statusOnly, updown: false, slider: false, lamSection: false, lamSlider: false, lamButtons: false }
            ]
        }

        function test_raffstoreFlags(data) {
            var doc = keep(document("raffstore", "Detail", raffstore(data.flags), { width: 500, height: 480 }))
            compare(findChild(doc, "updown").visible, data.updown)
            compare(findChild(doc, "sliderPosition").visible, data.slider)
            compare(findChild(doc, "textValue").visible, data.slider)
            compare(findChild(doc, "lamellaeSection").visible, data.lamSection)
            compare(findChild(doc, "sliderLamellae").visible, data.lamSlider && data.lamSection)
            compare(findChild(doc, "updownLamellae").visible, data.lamButtons && data.lamSection)
            var small = keep(document("raffstore", "Small", raffstore(data.flags)))
            compare(findChild(small, "updown").visible, data.updown)
            compare(findChild(small, "sliderPosition").visible, data.slider)
        }

        function test_shutterIconFollowsTheType_data() {
            return [
                { tag: "shutter", type: 0, icon: "_ico_shutter" },
                { tag: "door", type: 1, icon: "_ico_door_locked" },
                { tag: "garage", type: 3, icon: "_ico_garage_open" }
            ]
        }

        function test_shutterIconFollowsTheType(data) {
            var base = keep(document("shutter", "Base", shutter(data.type)))
            compare(base.icon, data.icon)
        }

        // ------------------------------------------------------------------
        // Guarded actions

        function test_refusedPinRestoresTheSlider() {
            ThemeMan.setCurrentUserPermission("4", 1)
            var doc = keep(document("shutter_percent", "Small", percent()))
            doc.setStatus("position", "20")
            var slider = findChild(doc, "sliderPosition")
            tryCompare(slider, "_statusValue", 20)
            slider.setStatusValue(80)
            doc.cmd_position(80, 20)
            doc.canceledCodeInput(ElementStore.ELEMENT_FUNCTION_SHUTTERPOS, null)
            tryCompare(slider, "_statusValue", 20)
            compare(doc.text_value, "20")
            compare(sent(), [])
        }

        function test_grantedByPin() {
            ThemeMan.setCurrentUserPermission("4", 1)
            var doc = keep(document("shutter", "Base", shutter()))
            doc.cmd_updown(true, 0)
            compare(sent(), [])
            var box = Qt.createQmlObject("import QtQuick 2.12; QtObject { property var matches: []; "
                                         + "function pinMatch(v) { matches.push(v) } }", doc)
            doc.didCodeInput("2580", box, ElementStore.ELEMENT_FUNCTION_SHUTTERUPDOWN,
                             PS_object_user_t.USER_PERMISSION_OPERATION, {})
            compare(box.matches, [true])
            compare(sent(), [{ item: "27", value: "1" }])
        }

        // ------------------------------------------------------------------
        // Round trip

        function test_positionComesBackOntoTheTile() {
            var element = percent()
            var doc = keep(document("shutter_percent", "Small", element))
            doc.requestAllStatus()
            compare(doc.text_value, dbman.item_store.getRealtimeValue("9"))
            doc.cmd_position(35, 20)
            tryCompare(doc, "text_value", "35", testTime.scaled(3000))
            compare(dbman.item_store.getRealtimeValue("9"), "35")
            tryCompare(findChild(doc, "sliderPosition"), "_statusValue", 35)
        }

        function test_detailPageShowsTheLamellae() {
            var flags = PSOE_raffstore.RAFFSTORE_FLAG_ENABLE_POS | PSOE_raffstore.RAFFSTORE_FLAG_ENABLE_POS_LAMELLAE
            var page = keep(document("raffstore", "Rendering_Detail", null, { width: 500, height: 600 }))
            var element = raffstore(flags)
            page.attachElement(element)
            var content = page.renderingContent
            compare(content.element, element)
            compare(content.text_lamellae, dbman.item_store.getRealtimeValue("37"))
            content.cmd_lam_position(15, 60)
            tryCompare(content, "text_lamellae", "15", testTime.scaled(3000))
            compare(page.icon, "_ico_shutter")
            page.detachElement()
            compare(content.text_lamellae, " ")
        }
    }
}

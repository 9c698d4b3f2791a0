import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.12
import Core.Theme 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0

// The datapoint pages on a stack of their own: the editor's checks (a
// table of inputs with the box each refusal shows), the list's subtitle,
// type and search filters, the datapoint type and subtype pages, and the
// presence-simulation flags.
Item {
    id: root
    width: 600
    height: 900

    StackView {
        id: stack
        anchors.fill: parent
    }

    Component {
        id: baseComponent
        Item {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        name: "DatapointPages"
        when: windowShown

        property int savedPerm: 0
        property string savedUser: ""
        readonly property string knxBus: "drivers/driver_knx/bus/1"
        readonly property string baosBus: "drivers/driver_baos/bus/1"
        readonly property string knxHint: dbman.driver_store.getLocalizedAddressFormatHint(DriverStore.DRIVER_TYPE_KNX)
        readonly property string baosHint: dbman.driver_store.getLocalizedAddressFormatHint(DriverStore.DRIVER_TYPE_BAOS)

        function initTestCase() {
            savedPerm = ThemeMan.cur_perm
            savedUser = ThemeMan.cur_user
            ThemeMan.setCurrentUserPermission("99", 0xffff)
        }

        function cleanupTestCase() {
            ThemeMan.setCurrentUserPermission(savedUser, savedPerm)
        }

        function cleanup() {
            stack.clear(StackView.Immediate)
        }

        function open(name, params) {
            if (stack.depth === 0)
                stack.push(baseComponent, {}, StackView.Immediate)
            var component = Qt.createComponent("qrc:/prefstack/" + name + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            var page = stack.push(component, params || {}, StackView.Immediate)
            tryCompare(page.StackView, "status", StackView.Active)
            // The stack takes no press while a transition of the test before runs.
            tryCompare(stack, "busy", false)
            return page
        }

        function spy(target, signalName) {
            return createTemporaryObject(spyComponent, root, { "target": target, "signalName": signalName })
        }

        function rowOf(page, tag) {
            var rows = page.mainListFilter
            for (var i = 0; i < rows.rowCount(); ++i) {
                if (rows.rowData(i, PrefModel.ROLE_TAG) === tag)
                    return i
            }
            return -1
        }

        function titles(page) {
            var list = []
            for (var i = 0; i < page.mainListFilter.rowCount(); ++i)
                list.push(page.mainListFilter.rowData(i, PrefModel.ROLE_TITLE))
            return list
        }

        // A new datapoint as typed, and the box of the first failed check
        // ("" when it may be sent, with the addresses and feedback it gets).
        function test_editorChecks_data() {
            return [
                { tag: "name missing", name: "", driver: knxBus, type: "dtp_1", command: "1/2/3", status: "",
                  title: "Datapoint name is required!", text: "Please enter a name for the datapoint" },
                { tag: "driver missing", name: "Light", driver: "", type: "dtp_1", command: "1/2/3", status: "",
                  title: "Driver selection required!", text: "Please select a driver" },
                { tag: "knx type missing", name: "Light", driver: knxBus, type: "", command: "1/2/3", status: "",
                  title: "Datapoint type required!", text: "Please select a datapoint type" },
                { tag: "addresses missing", name: "Light", driver: knxBus, type: "dtp_1", command: "", status: "",
                  title: "Command or status required!", text: "Please enter a valid command or/and status definition" },
                { tag: "command main group 32", name: "Light", driver: knxBus, type: "dtp_1", command: "32/1/1", status: "",
                  title: "Command address invalid!", text: knxHint },
                { tag: "status middle group 8", name: "Light", driver: knxBus, type: "dtp_1", command: "1/1/1", status: "1/8/1",
                  title: "Status address invalid!", text: knxHint },
                { tag: "baos index 1001", name: "Light", driver: baosBus, type: "", command: "1001", status: "",
                  title: "Command address invalid!", text: baosHint },
                { tag: "command with blanks", name: "Light", driver: knxBus, type: "dtp_1", command: "1 2 3", status: "",
                  title: "", text: "", savedCommand: "1/2/3", savedStatus: "", feedback: "1/2/3" },
                { tag: "status only", name: "Light", driver: knxBus, type: "dtp_1", command: "", status: "4/5/6",
                  title: "", text: "", savedCommand: "", savedStatus: "4/5/6", feedback: "4/5/6" },
                { tag: "both addresses", name: "Light", driver: knxBus, type: "dtp_1", command: "1/2/3", status: "4/5/6",
                  title: "", text: "", savedCommand: "1/2/3", savedStatus: "4/5/6", feedback: "4/5/6" },
                { tag: "baos needs no type", name: "Light", driver: baosBus, type: "", command: "5", status: "",
                  title: "", text: "", savedCommand: "5", savedStatus: "", feedback: "5" }
            ]
        }

        function test_editorChecks(data) {
            var page = open("config/datapoints/items/PItem", { "item_key": "" })
            var refusals = spy(page, "refused")
            verify(page.item !== null)
            compare(page.preftitle, "Add datapoint")
            page.item.name = data.name
            page.item.id_driver = data.driver
            page.item.type = data.type
            page.item.command = data.command
            page.item.status = data.status
            var failure = page.prepare()
            if (data.title === "") {
                compare(failure, "")
                compare(refusals.count, 0)
                compare(page.item.command, data.savedCommand)
                compare(page.item.status, data.savedStatus)
                compare(page.item.feedback, data.feedback)
                verify(page.item.enabled)
            } else {
                verify(failure !== "")
                compare(refusals.count, 1)
                compare(refusals.signalArguments[0][0], data.title)
                compare(refusals.signalArguments[0][1], data.text)
            }
        }

        // The type row only for KNX datapoints; the interpreter from the type.
        function test_editorTypeRowAndInterpreter() {
            var page = open("config/datapoints/items/PItem", { "item_key": "" })
            page.driverChosen(DriverStore.DRIVER_TYPE_BAOS, "1")
            compare(page.item.id_driver, baosBus)
            compare(rowOf(page, "item_type"), -1)
            page.driverChosen(DriverStore.DRIVER_TYPE_KNX, "1")
            compare(page.item.id_driver, knxBus)
            verify(rowOf(page, "item_type") >= 0)
            page.item.name = "Volume"
            page.item.command = "1/1/1"
            page.typeChosen("dtp_5", "001")
            compare(page.prepare(), "")
            compare(page.item.interpreter, "0.392156863")
        }

        // Editing a datapoint that no longer exists is refused, never re-created.
        function test_editingVanishedDatapoint() {
            var page = open("config/datapoints/items/PItem", { "item_key": "no-such-item" })
            var refusals = spy(page, "refused")
            compare(page.item, null)
            page.aboutToSave()
            compare(refusals.count, 1)
            compare(refusals.signalArguments[0][0], "Datapoint not found!")
            compare(stack.currentItem, page)
        }

        function test_listSubtitle_data() {
            return [
                { tag: "both", command: "1/2/3", status: "4/5/6", text: "command:1/2/3 - status:4/5/6" },
                { tag: "command", command: "1/2/3", status: "", text: "command:1/2/3" },
                { tag: "status", command: "", status: "4/5/6", text: "status:4/5/6" },
                { tag: "none", command: "", status: "", text: "" }
            ]
        }

        function test_listSubtitle(data) {
            var page = open("config/datapoints/items/PItems", { "preftitle": "Manage Datapoints" })
            compare(page.subtitleOf(data.command, data.status, ""), data.text)
        }

        function test_listTypeFilterPattern() {
            var page = open("config/datapoints/items/PItems", {})
            compare(page.typePattern("dtp_1,dtp_5"), "dtp_1$|dtp_5$$")
            compare(page.typePattern(""), "")
        }

        // Two words search names and addresses each; one word the combination.
        function test_listSearch_data() {
            return [
                { tag: "two words", key: "light,1/2", roles: ["name", "status/command"] },
                { tag: "one word", key: "light", roles: ["name/status/command"] },
                { tag: "empty parts dropped", key: "light,,", roles: ["name/status/command"] },
                { tag: "nothing", key: "", roles: [] }
            ]
        }

        function test_listSearch(data) {
            var page = open("config/datapoints/items/PItems", { "dptfilter": "dtp_1" })
            page.applySearch(data.key)
            var filters = page.mainListFilter.filterMultiRoles
            var roles = Object.keys(filters).filter(function (r) { return r !== "type" }).sort()
            compare(roles, data.roles.slice().sort())
            compare(filters["type"], "dtp_1$$")
            compare(page.itemSeekKey, data.key)
        }

        function test_typePage_data() {
            return [
                { tag: "knx", drivertype: DriverStore.DRIVER_TYPE_KNX, rows: 21 },
                { tag: "baos", drivertype: DriverStore.DRIVER_TYPE_BAOS, rows: 21 },
                { tag: "internal", drivertype: DriverStore.DRIVER_TYPE_INTERNAL, rows: 0 }
            ]
        }

        function test_typePage(data) {
            var page = open("config/datapoints/items/PItem_TypeSelection",
                            { "type": "dtp_9", "typeformat": "001", "drivertype": data.drivertype })
            compare(page.headertitle, "Data type")
            compare(page.mainListFilter.rowCount(), data.rows)
        }

        // A type without subtypes is chosen at once, the subtype kept; a
        // type with subtypes is never shown selected.
        function test_typePageChoice() {
            var page = open("config/datapoints/items/PItem_TypeSelection",
                            { "type": "dtp_5", "typeformat": "010", "drivertype": DriverStore.DRIVER_TYPE_KNX })
            verify(!page.entryIsSelected({ "entryEnableArrow": true, "entryTag": "dtp_5" }))
            verify(page.entryIsSelected({ "entryEnableArrow": false, "entryTag": "dtp_5" }))
            var chosen = spy(page, "didSelection")
            page.entryClicked({ "entryEnableArrow": false, "entryTag": "dtp_1" })
            compare(chosen.count, 1)
            compare(chosen.signalArguments[0][0], "dtp_1")
            compare(chosen.signalArguments[0][1], "010")
            tryCompare(stack, "depth", 1)
        }

        // The subtype page opened from the type page answers through it.
        function test_typePageForwardsSubtype() {
            var page = open("config/datapoints/items/PItem_TypeSelection",
                            { "type": "dtp_232", "typeformat": "600", "drivertype": DriverStore.DRIVER_TYPE_KNX })
            var chosen = spy(page, "didSelection")
            page.entryClicked({ "entryEnableArrow": true, "entryTag": "dtp_5" })
            var sub = stack.currentItem
            verify(sub !== page)
            tryCompare(sub.StackView, "status", StackView.Active)
            compare(sub.headertitle, "Data type")
            compare(sub.mainListFilter.rowCount(), 3)
            sub.entryClicked({ "entryTag": "001" })
            compare(chosen.count, 1)
            compare(chosen.signalArguments[0][0], "dtp_5")
            compare(chosen.signalArguments[0][1], "001")
        }

        function test_subtypePage_data() {
            return [
                { tag: "dpt 5", driver: DriverStore.DRIVER_TYPE_KNX, dpt: "dtp_5", tags: ["010", "001", "003"] },
                { tag: "dpt 251", driver: DriverStore.DRIVER_TYPE_KNX, dpt: "dtp_251", tags: ["600", "699"] },
                { tag: "dpt 232", driver: DriverStore.DRIVER_TYPE_KNX, dpt: "dtp_232", tags: ["600", "699"] },
                { tag: "baos dpt 5", driver: DriverStore.DRIVER_TYPE_BAOS, dpt: "dtp_5", tags: ["010", "001", "003"] },
                { tag: "dpt 9", driver: DriverStore.DRIVER_TYPE_KNX, dpt: "dtp_9", tags: [] },
                { tag: "internal", driver: DriverStore.DRIVER_TYPE_INTERNAL, dpt: "dtp_5", tags: [] }
            ]
        }

        function test_subtypePage(data) {
            var page = open("config/datapoints/items/PItem_TypeformatSelection",
                            { "driver_type": data.driver, "item_type": data.dpt, "dpt_model": data.dpt,
                              "item_type_format": "001" })
            compare(page.headertitle, "Subtype")
            var expected = data.tags.map(function (t) { return dbman.driver_store.getLocalizedKnxDptName(data.dpt, t) })
            compare(titles(page), expected)
            verify(page.entryIsSelected({ "entryTag": "001" }))
            verify(!page.entryIsSelected({ "entryTag": "010" }))
        }

        function test_presSimPlaybackFollowsRecording() {
            var page = open("config/datapoints/items/PItem_PresSim", { "item_key": "no-such-item", "headerTitleOverride": "Light" })
            compare(page.preftitle, "Light")
            page.setRecord(true)
            page._enable_play = true
            page.setRecord(false)
            compare(page._enable_play, false)
            var row = rowOf(page, "item_pressim_play")
            verify(page.mainListFilter.rowData(row, PrefModel.ROLE_DISABLED))
            page.aboutToSave()
            compare(stack.currentItem, page)
        }
    }
}

import QtQuick 2.12
import QtTest 1.12
import Core.Theme 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0

// The thermostat's selection pages over the demo panel, opened as the
// application core opens them (base_callback, then attachElement): the
// entries of each mode and fan type, the current one marked, and a choice
// reaching the thermostat's items through its base.
Item {
    id: root
    width: 600
    height: 700

    Component { id: thermostatComponent; PSOE_thermostat {} }

    property var savedUser: ({})

    function create(path, props) {
        var component = Qt.createComponent(path)
        if (component.status !== Component.Ready) {
            console.log(component.errorString())
            return null
        }
        return component.createObject(root, props ? props : {})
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
        name: "Selections"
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

        function key(func) {
            return dbman.element_store.getFunctionKey(func)
        }

        function thermostat(opmType, fanType, flags) {
            var e = keep(thermostatComponent.createObject(root))
            var map = {}
            map[key(ElementStore.ELEMENT_FUNCTION_THERMO_OPM)] = "81"
            map[key(ElementStore.ELEMENT_FUNCTION_THERMO_FAN_AUTOMAN)] = "87"
            map[key(ElementStore.ELEMENT_FUNCTION_THERMO_FAN_SPEED)] = "88"
            map[key(ElementStore.ELEMENT_FUNCTION_THERMO_FAN_ONOFF)] = "15"
            map[key(ElementStore.ELEMENT_FUNCTION_THERMO_WINSUM)] = "14"
            map[key(ElementStore.ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF_ON)] = "6"
            e.function_map = map
            e.opm_type = opmType
            e.fan_type = fanType
            e.flags = flags === undefined ? PSOE_thermostat.THERMOSTAT_FLAG_ENABLE_WINSUM : flags
            return e
        }

        // The page opened for the thermostat as the application core does.
        function open(page, element) {
            var base = keep(create("qrc:/elements/thermostat/Base.qml", { element: element }))
            var view = keep(create("qrc:/elements/shared/" + page + ".qml", { width: 500, height: 700 }))
            view.base_callback = base
            view.parameters = []
            view.attachElement(element)
            return view
        }

        function labels(view) {
            return view.entries.map(function(entry) { return entry.label })
        }

        function sent() {
            panelbench.settle()
            return panelbench.valueRequests()
        }

        function test_opmEntries_data() {
            var T = PSOE_thermostat
            return [
                { tag: "auto-com-pre-eco-off", type: T.OPM_TYPE_AUTO_COM_PRE_ECO_OFF, labels: ["AUTO", "COM", "PRE", "ECO", "OFF"] },
                { tag: "com-pre-eco-off", type: T.OPM_TYPE_COM_PRE_ECO_OFF, labels: ["COM", "PRE", "ECO", "OFF"] },
                { tag: "com-stby-night-frost", type: T.OPM_TYPE_COM_STBY_NIGHT_PROTECTION, labels: ["COM", "STBY", "NIGHT", "FROST"] },
                { tag: "analogue", type: T.OPM_TYPE_COM_STBY_NIGHT_PROTECTION_ANALOG_RTH, labels: ["COM", "STBY", "NIGHT", "FROST"] },
                { tag: "on-off", type: T.OPM_TYPE_ON_OFF, labels: ["ON", "OFF"] },
                { tag: "none", type: T.OPM_TYPE_NONE, labels: [] }
            ]
        }

        function test_opmEntries(data) {
            var view = open("OpmSelection", thermostat(data.type, PSOE_thermostat.FAN_TYPE_NONE))
            compare(labels(view), data.labels)
            compare(view.title, "Operation mode")
            compare(view.icon, "_ico_temperature")
        }

        function test_opmCurrentMarkedAndChosen() {
            var element = thermostat(PSOE_thermostat.OPM_TYPE_COM_PRE_ECO_OFF, PSOE_thermostat.FAN_TYPE_NONE)
            var view = open("OpmSelection", element)
            view.base_callback.opm_status = PSOE_thermostat.OPM_MODE_PRE
            waitForRendering(view)
            verify(findChild(view, "opmEntry" + PSOE_thermostat.OPM_MODE_PRE).selected)
            verify(!findChild(view, "opmEntry" + PSOE_thermostat.OPM_MODE_ECO).selected)
            var eco = findChild(view, "opmEntry" + PSOE_thermostat.OPM_MODE_ECO)
            mouseClick(eco, eco.width / 2, eco.height / 2)
            compare(sent(), [{ item: "81", value: "3" }])
        }

        function test_onOffTypeSwitchedOff() {
            var view = open("OpmSelection", thermostat(PSOE_thermostat.OPM_TYPE_ON_OFF, PSOE_thermostat.FAN_TYPE_NONE))
            view.choose(PSOE_thermostat.OPM_MODE_OFF)
            compare(sent(), [{ item: "6", value: "0" }])
        }

        function test_fanEntries_data() {
            var T = PSOE_thermostat
            return [
                { tag: "auto/man on/off", type: T.FAN_TYPE_AUTOMAN_ONOFF, values: [128, 0, 1], labels: ["AUTO", "MAN OFF", "MAN ON"] },
                { tag: "auto/man speeds", type: T.FAN_TYPE_AUTOMAN_OFF_SPEED1_3, values: [128, 0, 1, 2, 3],
                  labels: ["AUTO", "MAN OFF", "MAN 1", "MAN 2", "MAN 3"] },
                { tag: "auto/man", type: T.FAN_TYPE_AUTOMAN_SWITCH, values: [128, 0], labels: ["AUTO", "MAN"] }
            ]
        }

        function test_fanEntries(data) {
            var view = open("FanModeSelection", thermostat(PSOE_thermostat.OPM_TYPE_NONE, data.type))
            compare(view.entries.map(function(entry) { return entry.value }), data.values)
            compare(labels(view), data.labels)
            compare(view.title, "Fan mode")
        }

        function test_fanCurrent_data() {
            var T = PSOE_thermostat
            return [
                { tag: "automatic", type: T.FAN_TYPE_AUTOMAN_OFF_SPEED1_3, status: 130, marked: 128 },
                { tag: "speed 2", type: T.FAN_TYPE_AUTOMAN_OFF_SPEED1_3, status: 2, marked: 2 },
                { tag: "manual on", type: T.FAN_TYPE_AUTOMAN_ONOFF, status: 1, marked: 1 },
                { tag: "manual", type: T.FAN_TYPE_AUTOMAN_SWITCH, status: 0, marked: 0 }
            ]
        }

        function test_fanCurrent(data) {
            var view = open("FanModeSelection", thermostat(PSOE_thermostat.OPM_TYPE_NONE, data.type))
            view.base_callback.fan_status = data.status
            waitForRendering(view)
            for (var i = 0; i < view.entries.length; ++i) {
                var value = view.entries[i].value
                compare(findChild(view, "fanEntry" + value).selected, value === data.marked, "entry " + value)
            }
        }

        function test_fanChosen() {
            var view = open("FanModeSelection", thermostat(PSOE_thermostat.OPM_TYPE_NONE, PSOE_thermostat.FAN_TYPE_AUTOMAN_OFF_SPEED1_3))
            waitForRendering(view)
            var speed = findChild(view, "fanEntry3")
            mouseClick(speed, speed.width / 2, speed.height / 2)
            compare(sent(), [{ item: "87", value: "0" }, { item: "88", value: "3" }])
        }

        function test_seasonChosen_data() {
            return [
                { tag: "cooling for this one", heating: false, all: false, out: [{ item: "14", value: "0" }] },
                { tag: "heating for this one", heating: true, all: false, out: [{ item: "14", value: "1" }] },
                { tag: "for all: through the room broadcast", heating: false, all: true, out: [] }
            ]
        }

        function test_seasonChosen(data) {
            var view = open("SeasonSelection", thermostat(PSOE_thermostat.OPM_TYPE_NONE, PSOE_thermostat.FAN_TYPE_NONE))
            waitForRendering(view)
            compare(view.title, "Heating / Cooling")
            verify(findChild(view, "seasonHeating").selected)
            verify(findChild(view, "applyOne").selected)
            if (data.all) {
                var all = findChild(view, "applyAll")
                mouseClick(all, all.width / 2, all.height / 2)
                verify(all.selected)
                verify(!findChild(view, "applyOne").selected)
            }
            var entry = findChild(view, data.heating ? "seasonHeating" : "seasonCooling")
            mouseClick(entry, entry.width / 2, entry.height / 2)
            compare(sent(), data.out)
        }

        function test_headerOffersNoScenarioOrSchedule() {
            var element = thermostat(PSOE_thermostat.OPM_TYPE_COM_PRE_ECO_OFF, PSOE_thermostat.FAN_TYPE_NONE,
                                     PS_object_element_t.ELEMENT_FLAG_ENABLE_SCENARIO | PS_object_element_t.ELEMENT_FLAG_ENABLE_SCHEDULING)
            var view = open("OpmSelection", element)
            compare(view.header.showScenario, false)
            compare(view.header.showScheduler, false)
            compare(view.header.showFavorite, false)
        }
    }
}

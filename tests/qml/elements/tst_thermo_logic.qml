import QtQuick 2.12
import QtTest 1.12
import Core.Theme 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0

// The thermo logic: its view from the thermostat store's realtime values,
// its commands as realtime thermostat commands, refusals restoring the
// view, and no warning while no project (and so no thermostat store) is
// loaded. The documents take their store as a property; the test hands them
// one with the store's interface that records what they ask of it.
Item {
    id: root
    width: 600
    height: 600

    Component { id: logicComponent; PSOE_thermo_logic {} }
    Component { id: thermostatRecord; PS_object_thermostat_t {} }

    // The thermostat store's interface as the documents use it.
    Component {
        id: storeComponent
        QtObject {
            id: store
            property var commands: []
            property var reads: []
            property string actualItem: "38"
            property int copies: 0
            property QtObject model: QtObject {
                function getCopyByKey(key, own) {
                    if (key !== "1")
                        return null
                    store.copies += 1
                    var copy = thermostatRecord.createObject(null)
                    copy.thermo.idactual = store.actualItem
                    return copy
                }
            }
            signal update_thermo_rt(var rt, string key)
            signal update_thermo_ps_by_key(string key)
            function readRealtimeValues(keys) { reads.push(keys) }
            function request_rt_cmd(cmd, key, value) { commands.push([cmd, key, value]) }
        }
    }

    property var savedUser: ({})

    function document(name, element, props) {
        var component = Qt.createComponent("qrc:/elements/thermo_logic/" + name + ".qml")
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

    function realtime(actual, mode, setpoint, calc, season, output) {
        return { thermo: { actual_temp: actual, operation_mode: mode, setpoint: setpoint, setpoint_calc: calc,
                           season: season, output_status: output } }
    }

    TestCase {
        name: "ThermoLogic"
        when: windowShown

        property var made: []
        readonly property int winsum: PSOE_thermo_logic.THERMO_FLAG_ENABLE_WINSUM

        function initTestCase() {
            verify(panelbench.openDemo(), "the demo panel comes up")
        }

        function cleanupTestCase() {
            panelbench.close()
        }

        function init() {
            root.savedUser = { key: ThemeMan.cur_user, perm: ThemeMan.cur_perm }
            ThemeMan.setCurrentUserPermission("1", 63)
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

        function logic(flags, thermoId) {
            var e = keep(logicComponent.createObject(root))
            e.flags = flags === undefined ? winsum : flags
            e.opm_type = PSOE_thermostat.OPM_TYPE_COM_PRE_ECO_OFF
            e.setpoint_par = ["5", "30"]
            e.thermo_id = thermoId === undefined ? "1" : thermoId
            return e
        }

        function withStore(name, element, props) {
            var store = keep(storeComponent.createObject(root))
            var doc = keep(document(name, element, props))
            doc.thermoStore = store
            return doc
        }

        // No thermostat store (as in this part of the program): nothing is
        // shown or sent, and nothing complains.
        function test_withoutStoreNothingHappens() {
            var doc = keep(document("Detail", logic(), { width: 500, height: 600 }))
            doc.thermoStore = null
            doc.requestAllStatus()
            doc.cmd_setpoint(21, 20)
            doc.cmd_opm(PSOE_thermostat.OPM_MODE_ECO, PSOE_thermostat.OPM_MODE_COM)
            compare(doc.temperature, "-.-°")
        }

        function test_realtimeView_data() {
            var T = PSOE_thermostat
            return [
                { tag: "values", rt: [21.26, 2, 21.5, 20, 1, 1], temperature: "21.3°", mode: T.OPM_MODE_PRE, setpoint: "21.5°",
                  calc: "20.0°", season: true, output: true, icon: "_ico_heatingOn" },
                { tag: "mode 0 is comfort", rt: [21, 0, 20, 20, 1, 0], temperature: "21.0°", mode: T.OPM_MODE_COM, setpoint: "20.0°",
                  calc: "20.0°", season: true, output: false, icon: "_ico_heatingOff" },
                { tag: "cooling", rt: [26, 1, 24, 24, 0, 1], temperature: "26.0°", mode: T.OPM_MODE_COM, setpoint: "24.0°",
                  calc: "24.0°", season: false, output: true, icon: "_ico_refrigerateOn" },
                { tag: "no reading", rt: [-300, 1, 20, 20, 1, 0], temperature: "-.-°", mode: T.OPM_MODE_COM, setpoint: "20.0°",
                  calc: "20.0°", season: true, output: false, icon: "_ico_heatingOff" },
                { tag: "no actual-temperature item", noActual: true, rt: [21, 1, 20, 20, 1, 0], temperature: "-.-°",
                  mode: T.OPM_MODE_COM, setpoint: "20.0°", calc: "20.0°", season: true, output: false, icon: "_ico_heatingOff" },
                { tag: "without season switch: heating", flags: 0, rt: [21, 1, 20, 20, 0, 0], temperature: "21.0°",
                  mode: T.OPM_MODE_COM, setpoint: "20.0°", calc: "20.0°", season: true, output: false, icon: "_ico_heatingOff" }
            ]
        }

        function test_realtimeView(data) {
            var store = keep(storeComponent.createObject(root))
            if (data.noActual)
                store.actualItem = ""
            var doc = keep(document("Detail", logic(data.flags), { width: 500, height: 600 }))
            doc.thermoStore = store
            var r = data.rt
            store.update_thermo_rt(realtime(r[0], r[1], r[2], r[3], r[4], r[5]), "1")
            compare(doc.temperature, data.temperature)
            compare(doc.opm_status, data.mode)
            compare(doc.text_setpoint, data.setpoint)
            compare(doc.text_sp_calc, data.calc)
            compare(doc.season, data.season)
            compare(doc.output_status, data.output)
            compare(doc.season_icon, data.icon)
            tryCompare(findChild(doc, "sliderSetpoint"), "_statusValue", r[2])
        }

        function test_otherThermostatsAreIgnored() {
            var doc = withStore("Small", logic())
            doc.thermoStore.update_thermo_rt(realtime(30, 3, 25, 25, 0, 1), "2")
            compare(doc.temperature, "-.-°")
            compare(doc.opm_status, -1)
        }

        function test_readsAndRefreshes() {
            var doc = withStore("Small", logic())
            var store = doc.thermoStore
            var copies = store.copies
            verify(copies > 0, "a copy of the thermostat is kept")
            doc.requestAllStatus()
            compare(store.reads, [["1"]])
            store.update_thermo_ps_by_key("2")
            compare(store.copies, copies)
            store.update_thermo_ps_by_key("1")
            compare(store.copies, copies + 1)
        }

        function test_commands_data() {
            var T = PSOE_thermostat
            var L = PSOE_thermo_logic
            return [
                { tag: "set point", cmd: "cmd_setpoint", args: [22.5, 21], out: [[L.THERMO_RT_CMD_SP_SHARED, "1", "22.5"]] },
                { tag: "mode", cmd: "cmd_opm", args: [T.OPM_MODE_ECO, T.OPM_MODE_COM], out: [[L.THERMO_RT_CMD_OPM, "1", "3"]] },
                { tag: "mode 0 as comfort", cmd: "cmd_opm", args: [0, T.OPM_MODE_ECO], out: [[L.THERMO_RT_CMD_OPM, "1", "1"]] },
                { tag: "heating", cmd: "cmd_season", args: [true, false, false], out: [[L.THERMO_RT_CMD_WIN_SUM, "1", "1"]] },
                { tag: "cooling", cmd: "cmd_season", args: [false, true, false], out: [[L.THERMO_RT_CMD_WIN_SUM, "1", "0"]] },
                { tag: "season for all: not this way", cmd: "cmd_season", args: [false, true, true], out: [] }
            ]
        }

        function test_commands(data) {
            var doc = withStore("Base", logic())
            doc[data.cmd].apply(doc, data.args)
            compare(doc.thermoStore.commands, data.out)
        }

        function test_refused_data() {
            var T = PSOE_thermostat
            var L = PSOE_thermo_logic
            return [
                { tag: "mode", cmd: "cmd_opm", args: [T.OPM_MODE_ECO, T.OPM_MODE_COM], pin: L.THERMO_RT_CMD_OPM,
                  prop: "opm_status", before: T.OPM_MODE_COM, shown: T.OPM_MODE_ECO },
                { tag: "season", cmd: "cmd_season", args: [false, true, false], pin: L.THERMO_RT_CMD_WIN_SUM,
                  prop: "season", before: true, shown: false },
                { tag: "season for all", cmd: "cmd_season", args: [false, true, true], pin: 100,
                  prop: "season", before: true, shown: false }
            ]
        }

        function test_refused(data) {
            ThemeMan.setCurrentUserPermission("4", 1)
            var doc = withStore("Base", logic())
            doc[data.prop] = data.before
            doc[data.cmd].apply(doc, data.args)
            doc[data.prop] = data.shown
            doc.canceledCodeInput(data.pin, null)
            compare(doc[data.prop], data.before)
            compare(doc.thermoStore.commands, [])
        }

        function test_setpointRefusedPutsTheSliderBack() {
            ThemeMan.setCurrentUserPermission("4", 1)
            var doc = withStore("Detail", logic(), { width: 500, height: 600 })
            doc.thermoStore.update_thermo_rt(realtime(21, 1, 20, 20, 1, 0), "1")
            var slider = findChild(doc, "sliderSetpoint")
            tryCompare(slider, "_statusValue", 20)
            slider.setStatusValue(25)
            doc.cmd_setpoint(25, 20)
            doc.canceledCodeInput(PSOE_thermo_logic.THERMO_RT_CMD_SP_SHARED, null)
            tryCompare(slider, "_statusValue", 20)
        }

        // Switching the season off while the logic cools puts it back to
        // heating on the panel at once.
        function test_seasonSwitchTakenAway() {
            var element = logic(winsum)
            var doc = withStore("Base", element)
            doc.thermoStore.update_thermo_rt(realtime(21, 1, 20, 20, 0, 0), "1")
            compare(doc.season, false)
            element.flags = 0
            compare(doc.season, true)
            compare(doc.thermoStore.commands, [[PSOE_thermo_logic.THERMO_RT_CMD_WIN_SUM, "1", "1"]])
        }

        function test_buttons_data() {
            var L = PSOE_thermo_logic
            return [
                { tag: "mode and season", flags: winsum, opm: true, season: true, seasonOperable: true },
                { tag: "season locked", flags: winsum | L.THERMO_FLAG_DISABLE_UI_HEATING_COOLING_SWITCH_BUTTON,
                  opm: true, season: true, seasonOperable: false },
                { tag: "no season", flags: 0, opm: true, season: false, seasonOperable: false }
            ]
        }

        function test_buttons(data) {
            var doc = withStore("Detail", logic(data.flags), { width: 500, height: 600 })
            compare(findChild(doc, "btnOpm").visible, data.opm)
            compare(findChild(doc, "btnSeason").visible, data.season)
            compare(findChild(doc, "btnFan").visible, false)
            compare(doc.season_operable, data.seasonOperable)
        }
    }
}

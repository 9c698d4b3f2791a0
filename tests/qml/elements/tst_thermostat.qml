import QtQuick 2.12
import QtTest 1.12
import Core.Theme 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0

// The thermostat over the demo panel: every status function into the
// shown state (temperatures, humidity, modes and mode bits, season, fan,
// set points), every command to its items and values, refused actions
// restoring what was shown, and a set point coming back from the panel.
Item {
    id: root
    width: 600
    height: 600

    Component { id: thermostatComponent; PSOE_thermostat {} }

    property var savedUser: ({})

    function document(name, element, props) {
        var component = Qt.createComponent("qrc:/elements/thermostat/" + name + ".qml")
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
        name: "Thermostat"
        when: windowShown

        property var made: []
        // Function -> item of the demo panel the test thermostat uses.
        readonly property var items: {
            var map = {}
            map[ElementStore.ELEMENT_FUNCTION_TEMPERATURE] = "80"
            map[ElementStore.ELEMENT_FUNCTION_THERMO_OPM] = "81"
            map[ElementStore.ELEMENT_FUNCTION_THERMO_SP_HEATING] = "82"
            map[ElementStore.ELEMENT_FUNCTION_THERMO_SP_COOLING] = "83"
            map[ElementStore.ELEMENT_FUNCTION_THERMO_SP_CALC] = "84"
            map[ElementStore.ELEMENT_FUNCTION_THERMO_SP_OFFSET] = "85"
            map[ElementStore.ELEMENT_FUNCTION_THERMO_HEATING_ONOFF] = "86"
            map[ElementStore.ELEMENT_FUNCTION_THERMO_FAN_AUTOMAN] = "87"
            map[ElementStore.ELEMENT_FUNCTION_THERMO_FAN_SPEED] = "88"
            map[ElementStore.ELEMENT_FUNCTION_HUMIDITY] = "11"
            map[ElementStore.ELEMENT_FUNCTION_THERMO_SP_SHARED] = "13"
            map[ElementStore.ELEMENT_FUNCTION_THERMO_WINSUM] = "14"
            map[ElementStore.ELEMENT_FUNCTION_THERMO_FAN_ONOFF] = "15"
            map[ElementStore.ELEMENT_FUNCTION_THERMO_COOLING_ONOFF] = "16"
            map[ElementStore.ELEMENT_FUNCTION_THERMO_OPM_BIT_AUTO] = "1"
            map[ElementStore.ELEMENT_FUNCTION_THERMO_OPM_BIT_COM] = "2"
            map[ElementStore.ELEMENT_FUNCTION_THERMO_OPM_BIT_PRE] = "3"
            map[ElementStore.ELEMENT_FUNCTION_THERMO_OPM_BIT_ECO] = "4"
            map[ElementStore.ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF] = "5"
            map[ElementStore.ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF_ON] = "6"
            return map
        }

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

        function item(func) {
            return items[func]
        }

        // A thermostat with the items of every function but those left out.
        function thermostat(flags, opmType, fanType, without) {
            var e = keep(thermostatComponent.createObject(root))
            var map = {}
            for (var func in items) {
                if (without && without.indexOf(Number(func)) >= 0)
                    continue
                map[key(Number(func))] = items[func]
            }
            e.function_map = map
            e.flags = flags
            e.opm_type = opmType === undefined ? PSOE_thermostat.OPM_TYPE_AUTO_COM_PRE_ECO_OFF : opmType
            e.fan_type = fanType === undefined ? PSOE_thermostat.FAN_TYPE_AUTOMAN_OFF_SPEED1_3 : fanType
            e.setpoint_par = ["16", "28"]
            e.offset_par = ["0.5", "-3", "3"]
            return e
        }

        function sent() {
            panelbench.settle()
            return panelbench.valueRequests()
        }

        function request(func, value) {
            return { item: item(func), value: value }
        }

        readonly property int winsum: PSOE_thermostat.THERMOSTAT_FLAG_ENABLE_WINSUM
        readonly property int heatCool: PSOE_thermostat.THERMOSTAT_FLAG_ENABLE_SP_HEAT_COOL

        // ------------------------------------------------------------------
        // Status

        function test_status_data() {
            var E = ElementStore
            var T = PSOE_thermostat
            return [
                { tag: "temperature", func: E.ELEMENT_FUNCTION_TEMPERATURE, value: "21.46", prop: "temperature", shown: "21.5°" },
                { tag: "temperature empty", func: E.ELEMENT_FUNCTION_TEMPERATURE, value: "", prop: "temperature", shown: "-.-°" },
                { tag: "temperature not a number", func: E.ELEMENT_FUNCTION_TEMPERATURE, value: "n/a", prop: "temperature", shown: "-.-°" },
                { tag: "humidity", func: E.ELEMENT_FUNCTION_HUMIDITY, value: "45.6", prop: "humidity", shown: "46%" },
                { tag: "humidity empty", func: E.ELEMENT_FUNCTION_HUMIDITY, value: "", prop: "humidity", shown: "-%" },
                { tag: "calculated set point", func: E.ELEMENT_FUNCTION_THERMO_SP_CALC, value: "20", prop: "text_sp_calc", shown: "20.0°" },
                { tag: "mode", func: E.ELEMENT_FUNCTION_THERMO_OPM, value: "3", prop: "opm_status", shown: T.OPM_MODE_ECO },
                { tag: "mode empty is 0", func: E.ELEMENT_FUNCTION_THERMO_OPM, value: "", prop: "opm_status", shown: T.OPM_MODE_AUTO },
                { tag: "analogue: frost bit", opmType: T.OPM_TYPE_COM_STBY_NIGHT_PROTECTION_ANALOG_RTH,
                  func: E.ELEMENT_FUNCTION_THERMO_OPM, value: "9", prop: "opm_status", shown: T.OPM_MODE_OFF },
                { tag: "analogue: comfort bit", opmType: T.OPM_TYPE_COM_STBY_NIGHT_PROTECTION_ANALOG_RTH,
                  func: E.ELEMENT_FUNCTION_THERMO_OPM, value: "5", prop: "opm_status", shown: T.OPM_MODE_COM },
                { tag: "analogue: night bit", opmType: T.OPM_TYPE_COM_STBY_NIGHT_PROTECTION_ANALOG_RTH,
                  func: E.ELEMENT_FUNCTION_THERMO_OPM, value: "6", prop: "opm_status", shown: T.OPM_MODE_ECO },
                { tag: "analogue: standby bit", opmType: T.OPM_TYPE_COM_STBY_NIGHT_PROTECTION_ANALOG_RTH,
                  func: E.ELEMENT_FUNCTION_THERMO_OPM, value: "2", prop: "opm_status", shown: T.OPM_MODE_PRE },
                { tag: "analogue: no bit", opmType: T.OPM_TYPE_COM_STBY_NIGHT_PROTECTION_ANALOG_RTH,
                  func: E.ELEMENT_FUNCTION_THERMO_OPM, value: "0", prop: "opm_status", shown: T.OPM_MODE_OFF },
                { tag: "on/off bit 0", opmType: T.OPM_TYPE_ON_OFF, func: E.ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF_ON,
                  value: "0", prop: "opm_status", shown: T.OPM_MODE_OFF },
                { tag: "on/off bit 1", opmType: T.OPM_TYPE_ON_OFF, func: E.ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF_ON,
                  value: "1", prop: "opm_status", shown: T.OPM_MODE_COM },
                { tag: "heating", func: E.ELEMENT_FUNCTION_THERMO_HEATING_ONOFF, value: "1", prop: "status_heating", shown: true },
                { tag: "cooling", func: E.ELEMENT_FUNCTION_THERMO_COOLING_ONOFF, value: "1", prop: "status_cooling", shown: true },
                { tag: "season cooling", flags: winsum, func: E.ELEMENT_FUNCTION_THERMO_WINSUM, value: "0", prop: "season", shown: false },
                { tag: "season heating", flags: winsum, func: E.ELEMENT_FUNCTION_THERMO_WINSUM, value: "1", prop: "season", shown: true },
                { tag: "season inverted", flags: winsum | T.THERMOSTAT_FLAG_WIN_SUM_INVERT,
                  func: E.ELEMENT_FUNCTION_THERMO_WINSUM, value: "1", prop: "season", shown: false },
                { tag: "no season switch: heating", flags: 0, func: E.ELEMENT_FUNCTION_THERMO_WINSUM, value: "0", prop: "season", shown: true },
                { tag: "fan automatic", func: E.ELEMENT_FUNCTION_THERMO_FAN_AUTOMAN, value: "1", prop: "fan_status", shown: 130 },
                { tag: "fan manual", func: E.ELEMENT_FUNCTION_THERMO_FAN_AUTOMAN, value: "0", prop: "fan_status", shown: 2 },
                { tag: "fan automatic inverted", flags: T.THERMOSTAT_FLAG_FAN_AUTOMAN_INVERT,
                  func: E.ELEMENT_FUNCTION_THERMO_FAN_AUTOMAN, value: "1", prop: "fan_status", shown: 2 },
                { tag: "fan speed", func: E.ELEMENT_FUNCTION_THERMO_FAN_SPEED, value: "3", prop: "fan_status", shown: 131 },
                { tag: "fan off", func: E.ELEMENT_FUNCTION_THERMO_FAN_ONOFF, value: "0", prop: "fan_status", shown: 128 },
                { tag: "mode not a number", func: E.ELEMENT_FUNCTION_THERMO_OPM, value: "eco", prop: "opm_status", shown: T.OPM_MODE_COM,
                  warning: "value \"eco\" not supported for function \"" + key(E.ELEMENT_FUNCTION_THERMO_OPM) + "\", skipping" }
            ]
        }

        function test_status(data) {
            var doc = keep(document("Small", thermostat(data.flags === undefined ? winsum : data.flags, data.opmType)))
            // A known state to start from: comfort, heating, fan automatic at speed 2.
            doc.opm_status = PSOE_thermostat.OPM_MODE_COM
            doc.fan_status = 130
            if (data.warning)
                ignoreWarning(data.warning)
            doc.setStatus(key(data.func), data.value)
            compare(doc[data.prop], data.shown)
        }

        function test_iconsFollowTheState_data() {
            var T = PSOE_thermostat
            return [
                { tag: "heating, active", season: true, heating: true, cooling: false, icon: "_ico_heatingOn" },
                { tag: "heating, idle", season: true, heating: false, cooling: true, icon: "_ico_heatingOff" },
                { tag: "cooling, active", season: false, heating: false, cooling: true, icon: "_ico_refrigerateOn" },
                { tag: "cooling, idle", season: false, heating: true, cooling: false, icon: "_ico_refrigerateOff" }
            ]
        }

        function test_iconsFollowTheState(data) {
            var doc = keep(document("Base", thermostat(winsum)))
            doc.season = data.season
            doc.status_heating = data.heating
            doc.status_cooling = data.cooling
            compare(doc.season_icon, data.icon)
        }

        function test_fanIcons_data() {
            var T = PSOE_thermostat
            return [
                { tag: "manual off", type: T.FAN_TYPE_AUTOMAN_OFF_SPEED1_3, status: 0, icon: "_ico_fan_man_off" },
                { tag: "manual 2", type: T.FAN_TYPE_AUTOMAN_OFF_SPEED1_3, status: 2, icon: "_ico_fan_man_2" },
                { tag: "automatic off", type: T.FAN_TYPE_AUTOMAN_OFF_SPEED1_3, status: 128, icon: "_ico_fan_auto_off" },
                { tag: "automatic 3", type: T.FAN_TYPE_AUTOMAN_OFF_SPEED1_3, status: 131, icon: "_ico_fan_auto_3" },
                { tag: "status speed 1", type: T.FAN_TYPE_OFF_SPEED1_3, status: 1, icon: "_ico_fan_man_1" },
                { tag: "two-state manual on", type: T.FAN_TYPE_AUTOMAN_ONOFF, status: 1, icon: "_ico_fan_man_on" },
                { tag: "two-state automatic on", type: T.FAN_TYPE_AUTOMAN_ONOFF, status: 129, icon: "_ico_fan_auto_on" },
                { tag: "two-state off", type: T.FAN_TYPE_ONOFF, status: 0, icon: "_ico_fan_man_off" },
                { tag: "switch automatic", type: T.FAN_TYPE_AUTOMAN_SWITCH, status: 128, icon: "_ico_fan_auto_on" }
            ]
        }

        function test_fanIcons(data) {
            var doc = keep(document("Base", thermostat(0, undefined, data.type)))
            doc.fan_status = data.status
            compare(doc.fan_icon, data.icon)
        }

        // The slider shows the set point of the season: the shared one
        // when the thermostat has one.
        function test_setpointOfTheSeason() {
            var doc = keep(document("Detail", thermostat(winsum | heatCool), { width: 500, height: 600 }))
            var slider = findChild(doc, "sliderSetpoint")
            doc.setStatus(key(ElementStore.ELEMENT_FUNCTION_THERMO_SP_HEATING), "21")
            doc.setStatus(key(ElementStore.ELEMENT_FUNCTION_THERMO_SP_COOLING), "25.5")
            compare(doc.text_setpoint, "21.0°")
            tryCompare(slider, "_statusValue", 21)
            doc.setStatus(key(ElementStore.ELEMENT_FUNCTION_THERMO_WINSUM), "0")
            compare(doc.text_setpoint, "25.5°")
            tryCompare(slider, "_statusValue", 25.5)
            var shared = keep(document("Detail", thermostat(winsum | PSOE_thermostat.THERMOSTAT_FLAG_SHARED_SP_HEAT_COOL),
                                       { width: 500, height: 600 }))
            shared.setStatus(key(ElementStore.ELEMENT_FUNCTION_THERMO_SP_HEATING), "21")
            shared.setStatus(key(ElementStore.ELEMENT_FUNCTION_THERMO_SP_SHARED), "22.5")
            compare(shared.text_setpoint, "22.5°")
            tryCompare(findChild(shared, "sliderSetpoint"), "_statusValue", 22.5)
        }

        // ------------------------------------------------------------------
        // Operating-mode bits

        function test_modeBits_data() {
            var E = ElementStore
            var T = PSOE_thermostat
            return [
                { tag: "one bit: its mode", bits: [[E.ELEMENT_FUNCTION_THERMO_OPM_BIT_ECO, "1"]], without: [], mode: T.OPM_MODE_ECO },
                { tag: "the bit moves on", bits: [[E.ELEMENT_FUNCTION_THERMO_OPM_BIT_ECO, "1"], [E.ELEMENT_FUNCTION_THERMO_OPM_BIT_ECO, "0"],
                                                   [E.ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF, "1"]], without: [], mode: T.OPM_MODE_OFF },
                { tag: "two bits at once: unchanged", bits: [[E.ELEMENT_FUNCTION_THERMO_OPM_BIT_ECO, "1"],
                                                             [E.ELEMENT_FUNCTION_THERMO_OPM_BIT_COM, "1"]], without: [], mode: T.OPM_MODE_PRE },
                { tag: "no bit: unchanged", bits: [[E.ELEMENT_FUNCTION_THERMO_OPM_BIT_ECO, "0"]], without: [], mode: T.OPM_MODE_PRE },
                { tag: "a bit without item does not count", bits: [[E.ELEMENT_FUNCTION_THERMO_OPM_BIT_ECO, "1"],
                                                                   [E.ELEMENT_FUNCTION_THERMO_OPM_BIT_COM, "1"]],
                  without: [E.ELEMENT_FUNCTION_THERMO_OPM_BIT_COM], mode: T.OPM_MODE_ECO }
            ]
        }

        // The mode bits settle on a timer of the document: settled once no
        // timer of it runs.
        function waitBitsSettled(doc) {
            tryVerify(function() {
                for (var i = 0; i < doc.resources.length; ++i) {
                    var timer = doc.resources[i]
                    if (timer.triggeredOnStart !== undefined && timer.running)
                        return false
                }
                return true
            }, testTime.scaled(3000), "the bits settled")
        }

        function test_modeBits(data) {
            var doc = keep(document("Base", thermostat(PSOE_thermostat.THERMOSTAT_FLAG_ENABLE_OPM_BITS, undefined, undefined, data.without)))
            doc.opm_status = PSOE_thermostat.OPM_MODE_PRE
            for (var i = 0; i < data.bits.length; ++i)
                doc.setStatus(key(data.bits[i][0]), data.bits[i][1])
            compare(doc.opm_status, PSOE_thermostat.OPM_MODE_PRE, "not before the settling time")
            waitBitsSettled(doc)
            compare(doc.opm_status, data.mode)
        }

        function test_modeItemStopsTheBitTimer() {
            var doc = keep(document("Base", thermostat(PSOE_thermostat.THERMOSTAT_FLAG_ENABLE_OPM_BITS)))
            doc.setStatus(key(ElementStore.ELEMENT_FUNCTION_THERMO_OPM_BIT_ECO), "1")
            doc.setStatus(key(ElementStore.ELEMENT_FUNCTION_THERMO_OPM), "1")
            waitBitsSettled(doc)
            compare(doc.opm_status, PSOE_thermostat.OPM_MODE_COM)
        }

        // ------------------------------------------------------------------
        // Commands

        function test_commands_data() {
            var E = ElementStore
            var T = PSOE_thermostat
            var bits = T.THERMOSTAT_FLAG_ENABLE_OPM_BITS
            return [
                { tag: "set point, heating", flags: winsum | heatCool, season: true, cmd: "cmd_setpoint", args: [21.5, 21],
                  out: [[E.ELEMENT_FUNCTION_THERMO_SP_HEATING, "21.5"]] },
                { tag: "set point, cooling", flags: winsum | heatCool, season: false, cmd: "cmd_setpoint", args: [24, 25],
                  out: [[E.ELEMENT_FUNCTION_THERMO_SP_COOLING, "24"]] },
                { tag: "set point, shared", flags: winsum | T.THERMOSTAT_FLAG_SHARED_SP_HEAT_COOL, season: false,
                  cmd: "cmd_setpoint", args: [22, 21], out: [[E.ELEMENT_FUNCTION_THERMO_SP_SHARED, "22"]] },
                { tag: "offset", flags: 0, cmd: "cmd_sp_offset", args: [-1.5, 0], out: [[E.ELEMENT_FUNCTION_THERMO_SP_OFFSET, "-1.5"]] },
                { tag: "season heating", flags: winsum, cmd: "cmd_season", args: [true, false, false], out: [[E.ELEMENT_FUNCTION_THERMO_WINSUM, "1"]] },
                { tag: "season cooling, inverted", flags: winsum | T.THERMOSTAT_FLAG_WIN_SUM_INVERT, cmd: "cmd_season",
                  args: [false, true, false], out: [[E.ELEMENT_FUNCTION_THERMO_WINSUM, "1"]] },
                { tag: "fan automatic, speeds", fan: T.FAN_TYPE_AUTOMAN_OFF_SPEED1_3, cmd: "cmd_fan", args: [128, 2],
                  out: [[E.ELEMENT_FUNCTION_THERMO_FAN_AUTOMAN, "1"], [E.ELEMENT_FUNCTION_THERMO_FAN_SPEED, "0"]] },
                { tag: "fan speed 2", fan: T.FAN_TYPE_AUTOMAN_OFF_SPEED1_3, cmd: "cmd_fan", args: [2, 128],
                  out: [[E.ELEMENT_FUNCTION_THERMO_FAN_AUTOMAN, "0"], [E.ELEMENT_FUNCTION_THERMO_FAN_SPEED, "2"]] },
                { tag: "fan automatic inverted", flags: T.THERMOSTAT_FLAG_FAN_AUTOMAN_INVERT, fan: T.FAN_TYPE_AUTOMAN_OFF_SPEED1_3,
                  cmd: "cmd_fan", args: [128, 0], out: [[E.ELEMENT_FUNCTION_THERMO_FAN_AUTOMAN, "0"], [E.ELEMENT_FUNCTION_THERMO_FAN_SPEED, "0"]] },
                { tag: "fan on", fan: T.FAN_TYPE_AUTOMAN_ONOFF, cmd: "cmd_fan", args: [1, 0],
                  out: [[E.ELEMENT_FUNCTION_THERMO_FAN_AUTOMAN, "0"], [E.ELEMENT_FUNCTION_THERMO_FAN_ONOFF, "1"]] },
                { tag: "fan switch automatic", fan: T.FAN_TYPE_AUTOMAN_SWITCH, cmd: "cmd_fan", args: [128, 0],
                  out: [[E.ELEMENT_FUNCTION_THERMO_FAN_AUTOMAN, "1"]] },
                { tag: "fan of a status-only type: nothing", fan: T.FAN_TYPE_OFF_SPEED1_3, cmd: "cmd_fan", args: [2, 0], out: [] },
                { tag: "mode", cmd: "cmd_opm", args: [T.OPM_MODE_ECO, T.OPM_MODE_COM], out: [[E.ELEMENT_FUNCTION_THERMO_OPM, "3"]] },
                { tag: "mode with bits: eco", flags: bits, cmd: "cmd_opm", args: [T.OPM_MODE_ECO, T.OPM_MODE_COM],
                  out: [[E.ELEMENT_FUNCTION_THERMO_OPM, "3"], [E.ELEMENT_FUNCTION_THERMO_OPM_BIT_AUTO, "0"],
                        [E.ELEMENT_FUNCTION_THERMO_OPM_BIT_COM, "0"], [E.ELEMENT_FUNCTION_THERMO_OPM_BIT_PRE, "0"],
                        [E.ELEMENT_FUNCTION_THERMO_OPM_BIT_ECO, "1"], [E.ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF, "0"]] },
                { tag: "mode, analogue", opm: T.OPM_TYPE_COM_STBY_NIGHT_PROTECTION_ANALOG_RTH, cmd: "cmd_opm",
                  args: [T.OPM_MODE_PRE, T.OPM_MODE_COM], out: [[E.ELEMENT_FUNCTION_THERMO_OPM, "2"]] },
                { tag: "on/off: off", opm: T.OPM_TYPE_ON_OFF, cmd: "cmd_opm", args: [T.OPM_MODE_OFF, T.OPM_MODE_COM],
                  out: [[E.ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF_ON, "0"]] },
                { tag: "on/off: on", opm: T.OPM_TYPE_ON_OFF, cmd: "cmd_opm", args: [T.OPM_MODE_COM, T.OPM_MODE_OFF],
                  out: [[E.ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF_ON, "1"]] },
                { tag: "on/off: eco is nothing", opm: T.OPM_TYPE_ON_OFF, cmd: "cmd_opm", args: [T.OPM_MODE_ECO, T.OPM_MODE_COM], out: [] },
                { tag: "no mode type: nothing", opm: T.OPM_TYPE_NONE, cmd: "cmd_opm", args: [T.OPM_MODE_COM, T.OPM_MODE_OFF], out: [] }
            ]
        }

        function test_commands(data) {
            var doc = keep(document("Base", thermostat(data.flags === undefined ? 0 : data.flags, data.opm, data.fan)))
            if (data.season !== undefined)
                doc.season = data.season
            doc[data.cmd].apply(doc, data.args)
            var expected = data.out.map(function(pair) { return request(pair[0], pair[1]) })
            compare(sent(), expected)
        }

        function test_broadcastSendsNothingToThisItem() {
            var doc = keep(document("Base", thermostat(winsum)))
            doc.cmd_season(false, true, true)
            compare(sent(), [])
        }

        // ------------------------------------------------------------------
        // Refused actions

        function test_refused_data() {
            var E = ElementStore
            var T = PSOE_thermostat
            var opmTags = [E.ELEMENT_FUNCTION_THERMO_OPM]
            return [
                { tag: "mode back", opm: T.OPM_TYPE_AUTO_COM_PRE_ECO_OFF, cmd: "cmd_opm", args: [T.OPM_MODE_ECO, T.OPM_MODE_COM],
                  pin: opmTags, prop: "opm_status", before: T.OPM_MODE_COM, shown: T.OPM_MODE_ECO },
                { tag: "on/off mode back to off", opm: T.OPM_TYPE_ON_OFF, cmd: "cmd_opm", args: [T.OPM_MODE_COM, T.OPM_MODE_OFF],
                  pin: [E.ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF_ON], prop: "opm_status", before: T.OPM_MODE_OFF, shown: T.OPM_MODE_COM },
                { tag: "on/off mode back to on", opm: T.OPM_TYPE_ON_OFF, cmd: "cmd_opm", args: [T.OPM_MODE_OFF, T.OPM_MODE_COM],
                  pin: [E.ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF_ON], prop: "opm_status", before: T.OPM_MODE_COM, shown: T.OPM_MODE_OFF },
                { tag: "season back", cmd: "cmd_season", args: [false, true, false], pin: E.ELEMENT_FUNCTION_THERMO_WINSUM,
                  prop: "season", before: true, shown: false },
                { tag: "season back, inverted", flags: T.THERMOSTAT_FLAG_WIN_SUM_INVERT, cmd: "cmd_season",
                  args: [false, true, false], pin: E.ELEMENT_FUNCTION_THERMO_WINSUM, prop: "season", before: true, shown: false },
                { tag: "season for all back", cmd: "cmd_season", args: [false, true, true], pin: 100,
                  prop: "season", before: true, shown: false },
                { tag: "fan back", fan: T.FAN_TYPE_AUTOMAN_OFF_SPEED1_3, cmd: "cmd_fan", args: [128, 2],
                  pin: [E.ELEMENT_FUNCTION_THERMO_FAN_AUTOMAN, E.ELEMENT_FUNCTION_THERMO_FAN_SPEED],
                  prop: "fan_status", before: 2, shown: 128 }
            ]
        }

        // Nobody may operate: the PIN is asked and cancelled, with the tag
        // the PIN box was given.
        function test_refused(data) {
            ThemeMan.setCurrentUserPermission("4", 1)
            var doc = keep(document("Base", thermostat(winsum | (data.flags === undefined ? 0 : data.flags), data.opm, data.fan)))
            doc[data.prop] = data.before
            doc[data.cmd].apply(doc, data.args)
            doc[data.prop] = data.shown
            doc.canceledCodeInput(data.pin, null)
            compare(doc[data.prop], data.before)
            compare(sent(), [])
        }

        function test_setpointRefusedPutsTheSliderBack() {
            ThemeMan.setCurrentUserPermission("4", 1)
            var doc = keep(document("Detail", thermostat(winsum | heatCool), { width: 500, height: 600 }))
            var slider = findChild(doc, "sliderSetpoint")
            doc.setStatus(key(ElementStore.ELEMENT_FUNCTION_THERMO_SP_HEATING), "20")
            tryCompare(slider, "_statusValue", 20)
            slider.setStatusValue(23)
            doc.cmd_setpoint(23, 20)
            doc.canceledCodeInput(ElementStore.ELEMENT_FUNCTION_THERMO_SP_HEATING, null)
            tryCompare(slider, "_statusValue", 20)
        }

        // ------------------------------------------------------------------
        // Flags and the panel

        function test_controlsFollowTheFlags_data() {
            var T = PSOE_thermostat
            return [
                { tag: "plain", flags: 0, opm: T.OPM_TYPE_NONE, fan: T.FAN_TYPE_NONE, setpoint: false, offset: false, humidity: false,
                  opmBtn: false, seasonBtn: false, fanBtn: false },
                { tag: "everything", flags: winsum | heatCool | T.THERMOSTAT_FLAG_ENABLE_SP_OFFSET | T.THERMOSTAT_FLAG_ENABLE_HUMIDITY,
                  opm: T.OPM_TYPE_COM_PRE_ECO_OFF, fan: T.FAN_TYPE_AUTOMAN_ONOFF, setpoint: true, offset: true, humidity: true,
                  opmBtn: true, seasonBtn: true, fanBtn: true },
                { tag: "shared set point", flags: T.THERMOSTAT_FLAG_SHARED_SP_HEAT_COOL, opm: T.OPM_TYPE_NONE, fan: T.FAN_TYPE_ONOFF,
                  setpoint: true, offset: false, humidity: false, opmBtn: false, seasonBtn: false, fanBtn: true }
            ]
        }

        function test_controlsFollowTheFlags(data) {
            var doc = keep(document("Detail", thermostat(data.flags, data.opm, data.fan), { width: 500, height: 600 }))
            compare(findChild(doc, "sliderSetpoint").visible, data.setpoint)
            compare(findChild(doc, "sliderOffset").visible, data.offset)
            compare(findChild(doc, "textHumidity").visible, data.humidity)
            compare(findChild(doc, "btnOpm").visible, data.opmBtn)
            compare(findChild(doc, "btnSeason").visible, data.seasonBtn)
            compare(findChild(doc, "btnFan").visible, data.fanBtn)
        }

        function test_setpointComesBackFromThePanel() {
            var doc = keep(document("Detail", thermostat(winsum | heatCool), { width: 500, height: 600 }))
            doc.requestAllStatus()
            compare(doc.temperature, Number(dbman.item_store.getRealtimeValue("80")).toFixed(1) + "°")
            doc.season = true
            doc.cmd_setpoint(23.5, 21)
            tryCompare(doc, "text_setpoint", "23.5°", testTime.scaled(3000))
            tryCompare(findChild(doc, "sliderSetpoint"), "_statusValue", 23.5)
            compare(dbman.item_store.getRealtimeValue("82"), "23.5")
        }
    }
}

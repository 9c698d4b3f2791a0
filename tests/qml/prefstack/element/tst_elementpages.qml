import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.12
import Core.Theme 1.0
import Core.Info 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0

// The element page and its sub-pages on a stack of their own: the defaults
// of each chosen type, the checks of a save with the texts shown, which
// rows each type offers, and the flags the sub-pages edit.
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
        name: "ElementPages"
        when: windowShown

        property int savedPerm: 0
        property string savedUser: ""
        readonly property var store: dbman.element_store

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
            waitForRendering(page)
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

        function entry(page, tag) {
            var model = page.mainListModel
            for (var i = 0; i < model.count(); ++i) {
                if (model.get(i).entryTag === tag)
                    return model.get(i)
            }
            return null
        }

        function shown(page, tag) {
            var e = entry(page, tag)
            return e !== null && e.entryVisible
        }

        function flag(element, bit) {
            return dbman.getFlag(element.flags, bit)
        }

        // A new element of a type through the page.
        function newElement(type, name) {
            var page = open("elements/PElement")
            compare(page.element, null)
            compare(page.preftitle, "Add Element")
            page.didSelectionElementType(type)
            verify(page.element !== null)
            if (name !== undefined)
                page.element.name = name
            return page
        }

        function test_typeDefaults_data() {
            return [
                { tag: "on/off", type: 0, cls: 0, check: function (e) { return e.element_type === PSOE_onoff.ELEMENT_ONOFF_TYPE_LIGHT } },
                { tag: "forced guidance", type: 21, cls: 21, check: function (e) { return e.element_type === PSOE_onoff.ELEMENT_ONOFF_TYPE_GENERIC } },
                { tag: "dimmer", type: 1, cls: 1, check: function (e) { return true } },
                { tag: "KNX scene", type: 16, cls: 8, check: function (e) { return dbman.getFlag(e.flags, PSOE_scenario.SCENARIO_FLAG_KNX_SCENARIO) } },
                { tag: "sequence", type: 8, cls: 8, check: function (e) { return !dbman.getFlag(e.flags, PSOE_scenario.SCENARIO_FLAG_KNX_SCENARIO) } },
                { tag: "thermostat", type: 5, cls: 5, check: function (e) {
                    return dbman.getFlag(e.flags, PSOE_thermostat.THERMOSTAT_FLAG_ENABLE_HEAT_COOL_STATUS
                                         | PSOE_thermostat.THERMOSTAT_FLAG_ENABLE_SP_CALC
                                         | PSOE_thermostat.THERMOSTAT_FLAG_ENABLE_SP_HEAT_COOL
                                         | PSOE_thermostat.THERMOSTAT_FLAG_SHARED_SP_HEAT_COOL) && e.opm_type === 2 } },
                { tag: "thermostat logic", type: 17, cls: 17, check: function (e) {
                    return dbman.getFlag(e.flags, PSOE_thermo_logic.THERMO_FLAG_ENABLE_HEAT_COOL_STATUS
                                         | PSOE_thermo_logic.THERMO_FLAG_ENABLE_SP_CALC) && e.opm_type === 2 } },
                { tag: "music", type: 6, cls: 6, check: function (e) {
                    return dbman.getFlag(e.flags, PSOE_music.MUSIC_FLAG_ENABLE_NEXT_PREV | PSOE_music.MUSIC_FLAG_ENABLE_VOLUME) } },
                { tag: "RGB(W)", type: 2, cls: 2, check: function (e) {
                    return dbman.getFlag(e.flags, PSOE_rgb.RGB_FLAG_ENABLE_DIMMING | PSOE_rgb.RGB_FLAG_MULTIPLE_DPT_INTERPRETED) } },
                { tag: "venetian blinds", type: 9, cls: 9, check: function (e) {
                    return dbman.getFlag(e.flags, PSOE_raffstore.RAFFSTORE_FLAG_ENABLE_POS | PSOE_raffstore.RAFFSTORE_FLAG_ENABLE_POS_LAMELLAE) } },
                { tag: "tunable white", type: 20, cls: 20, check: function (e) {
                    return dbman.getFlag(e.flags, PSOE_tunablewhite.TUNABLE_WHITE_FLAG_ENABLE_DIMMING)
                            && JSON.stringify(e.white_tune_par) === JSON.stringify(["2000", "6000", "100", "100"]) } },
                { tag: "custom slider", type: 7, cls: 7, check: function (e) {
                    return e.controls === 0 && (!Info.baos_mode || e.runoptions["value_item_type"] === "dtp_5"
                                                && e.runoptions["value_item_typeformat"] === "001") } },
                { tag: "command button", type: 13, cls: 13, check: function (e) { return true } },
                { tag: "placeholder", type: 18, cls: 18, check: function (e) { return true } },
                { tag: "shutter", type: 3, cls: 3, check: function (e) { return true } },
                { tag: "shutter percent", type: 4, cls: 4, check: function (e) { return true } }
            ]
        }

        function test_typeDefaults(data) {
            var page = newElement(data.type)
            var e = page.element
            compare(e.type, data.cls)
            compare(page._elementType, data.type)
            verify(flag(e, PS_object_element_t.ELEMENT_FLAG_ENABLED))
            verify(flag(e, PS_object_element_t.ELEMENT_FLAG_VISIBLE))
            compare(flag(e, PS_object_element_t.ELEMENT_FLAG_ENABLE_SCHEDULING), Info.getElementDefaultsEnableScheduling())
            compare(flag(e, PS_object_element_t.ELEMENT_FLAG_ENABLE_SCENARIO), Info.getElementDefaultsEnableScenario())
            verify(data.check(e), "type defaults")
            compare(entry(page, "element_type").entrySelectionText, store.getElementTypeLocalizedName(data.type))
        }

        // The same type again keeps the element and its changes; another
        // type starts anew with only the name and the description.
        function test_typeChangeKeepsNameOnly() {
            var page = newElement(0, "Lamp")
            page.element.description = "Hall"
            page.element.function_map = { "onoff": "item1" }
            var first = page.element
            page.didSelectionElementType(0)
            compare(page.element, first)
            page.didSelectionElementType(1)
            verify(page.element !== first)
            compare(page.element.type, 1)
            compare(page.element.name, "Lamp")
            compare(page.element.description, "Hall")
            compare(Object.keys(page.element.function_map).length, 0)
        }

        // The checks of a save, in order, with the box's title and text; a
        // refused element is not sent.
        function test_saveChecks_data() {
            var baos = Info.baos_mode
            function dpt(type, format) {
                return function (e) {
                    var o = e.runoptions
                    o["value_item_type"] = type
                    o["value_item_typeformat"] = format
                    e.runoptions = o
                }
            }
            return [
                { tag: "no type", type: -1, name: "", set: null,
                  title: "Element type is required!", text: "Please choose the element type" },
                { tag: "no name", type: 1, name: "", set: null,
                  title: "Element name is required!", text: "Please enter a name for the element" },
                { tag: "on/off without display type", type: 0, name: "Lamp", set: function (e) { e.element_type = -1 },
                  title: "Parameter \"type\" is required!", text: "Please choose a type in parameter menu" },
                { tag: "on/off", type: 0, name: "Lamp", set: null, title: "", text: "" },
                { tag: "KNX scene 64", type: 16, name: "Scene", set: function (e) { e.knx_nr = "64" },
                  title: "Invalid value for KNX scene!", text: "Please set a valid value 0-63" },
                { tag: "KNX scene empty", type: 16, name: "Scene", set: function (e) { e.knx_nr = "" },
                  title: "Invalid value for KNX scene!", text: "Please set a valid value 0-63" },
                { tag: "KNX scene -1", type: 16, name: "Scene", set: function (e) { e.knx_nr = "-1" },
                  title: "Invalid value for KNX scene!", text: "Please set a valid value 0-63" },
                { tag: "KNX scene 63", type: 16, name: "Scene", set: function (e) { e.knx_nr = "63" }, title: "", text: "" },
                { tag: "KNX scene 0", type: 16, name: "Scene", set: function (e) { e.knx_nr = "0" }, title: "", text: "" },
                { tag: "thermostat offset step 0", type: 5, name: "T", set: function (e) {
                    e.flags = dbman.setFlag(e.flags, PSOE_thermostat.THERMOSTAT_FLAG_ENABLE_SP_OFFSET, true)
                    e.offset_par = ["0", "-3", "3"]
                    e.setpoint_par = ["5", "30"] },
                  title: "Invalid value for parameter:", text: "\"Offset step\"" },
                { tag: "thermostat offset max below min", type: 5, name: "T", set: function (e) {
                    e.flags = dbman.setFlag(e.flags, PSOE_thermostat.THERMOSTAT_FLAG_ENABLE_SP_OFFSET, true)
                    e.offset_par = ["0,5", "3", "-3"]
                    e.setpoint_par = ["5", "30"] },
                  title: "Invalid value for parameter:", text: "\"Offset max. value\"" },
                { tag: "thermostat setpoint max below min", type: 5, name: "T", set: function (e) { e.setpoint_par = ["30", "5"] },
                  title: "Invalid value for parameter:", text: "\"Setpoint max. value\"" },
                { tag: "thermostat", type: 5, name: "T", set: function (e) {
                    e.flags = dbman.setFlag(e.flags, PSOE_thermostat.THERMOSTAT_FLAG_ENABLE_SP_OFFSET, true)
                    e.offset_par = ["0,5", "-3", "3"]
                    e.setpoint_par = ["5", "30"] }, title: "", text: "" },
                { tag: "slider 200 ticks", type: 7, name: "S", set: function (e) {
                    if (baos) dpt("dtp_7", "001")(e)
                    e.slider_minvalue = 0; e.slider_maxvalue = 1000; e.slider_tickstep = 5; e.slider_valuestep = 1 },
                  title: "Invalid tick step value!", text: "Max. supported tick count (100) exceeded, please set a larger value" },
                { tag: "slider 100 ticks", type: 7, name: "S", set: function (e) {
                    if (baos) dpt("dtp_7", "001")(e)
                    e.slider_minvalue = 0; e.slider_maxvalue = 1000; e.slider_tickstep = 10; e.slider_valuestep = 1 },
                  title: "", text: "" },
                { tag: "slider max not above min", type: 7, name: "S", set: function (e) {
                    if (baos) dpt("dtp_7", "001")(e)
                    e.slider_minvalue = 50; e.slider_maxvalue = 50 },
                  title: "Invalid value for parameter:", text: "\"Max. value\"" },
                { tag: "slider value step too large", type: 7, name: "S", set: function (e) {
                    if (baos) dpt("dtp_7", "001")(e)
                    e.slider_minvalue = 0; e.slider_maxvalue = 10; e.slider_tickstep = 1; e.slider_valuestep = 20 },
                  title: "Invalid value step!", text: "Please set a value within value range 0 - 10" },
                { tag: "slider only value skips range", type: 7, name: "S", set: function (e) {
                    if (baos) dpt("dtp_7", "001")(e)
                    e.controls = 2; e.slider_minvalue = 50; e.slider_maxvalue = 50 }, title: "", text: "" },
                { tag: "command button without values", type: 13, name: "C", set: function (e) {
                    if (baos) dpt("dtp_5", "010")(e) },
                  title: "No action defined!", text: "Define a valid value for pressed and/or released action" },
                { tag: "command button pressed only", type: 13, name: "C", set: function (e) {
                    if (baos) dpt("dtp_5", "010")(e)
                    e.press = "10" }, title: "", text: "" },
                { tag: "tunable white step 0", type: 20, name: "W", set: function (e) { e.white_tune_par = ["2000", "6000", "100", "0"] },
                  title: "Invalid value for parameter:", text: "\"Tunable white step\"" },
                { tag: "tunable white max below min", type: 20, name: "W", set: function (e) { e.white_tune_par = ["6000", "2000", "100", "100"] },
                  title: "Invalid value for parameter:", text: "\"Tunable white max. value\"" },
                { tag: "tunable white", type: 20, name: "W", set: null, title: "", text: "" }
            ].concat(baos ? [
                { tag: "slider without datapoint type", type: 7, name: "S", set: function (e) { e.runoptions = ({}) },
                  title: "Invalid datapoint type!", text: "Select a valid datapoint type in paramteres menu and retry" },
                { tag: "slider max out of datapoint range", type: 7, name: "S", set: function (e) {
                    e.slider_minvalue = 0; e.slider_maxvalue = 200; e.slider_tickstep = 10 },
                  title: "Max. value out of range!", text: "Please set a value in the range 0 - 100" },
                { tag: "command button without datapoint type", type: 13, name: "C", set: function (e) { e.press = "1" },
                  title: "Invalid datapoint type!", text: "Select a valid datapoint type in paramteres menu and retry" },
                { tag: "command button released out of range", type: 13, name: "C", set: function (e) {
                    dpt("dtp_5", "010")(e); e.release = "300" },
                  title: "Released value out of range!", text: "Please set a value in the range 0 - 255" }
            ] : [])
        }

        function test_saveChecks(data) {
            var page = open("elements/PElement")
            if (data.type >= 0)
                page.didSelectionElementType(data.type)
            if (page.element) {
                page.element.name = data.name
                if (data.set)
                    data.set(page.element)
            }
            var refused = spy(page, "validationFailed")
            var sent = spy(page, "elementSent")
            page.aboutToSave()
            if (data.title === "") {
                compare(refused.count, 0, refused.count > 0 ? refused.signalArguments[0][0] + " " + refused.signalArguments[0][1] : "")
                compare(sent.count, 1)
            } else {
                compare(refused.count, 1)
                compare(refused.signalArguments[0][0], data.title)
                compare(refused.signalArguments[0][1], data.text)
                compare(sent.count, 0)
            }
        }

        // Saving drops the functions the element no longer offers.
        function test_saveDropsFunctionsNotOffered() {
            var page = newElement(2, "Colour")
            page.element.function_map = { "onoff": "a", "dimming": "b", "color_red": "c" }
            page.element.flags = dbman.setFlag(page.element.flags, PSOE_rgb.RGB_FLAG_ENABLE_DIMMING, false)
            var sent = spy(page, "elementSent")
            var element = page.element
            page.aboutToSave()
            compare(sent.count, 1)
            var keys = Object.keys(element.function_map).sort()
            verify(keys.indexOf("dimming") < 0)
            verify(keys.indexOf("onoff") >= 0)
        }

        // Rows of the element page by type.
        function test_rows_data() {
            return [
                { tag: "no element", type: -1, param: false, lock: false, generic: false },
                { tag: "on/off", type: 0, param: true, lock: true, generic: true },
                { tag: "dimmer", type: 1, param: false, lock: true, generic: true },
                { tag: "forced guidance", type: 21, param: false, lock: true, generic: true },
                { tag: "KNX scene", type: 16, param: true, lock: true, generic: true },
                { tag: "placeholder", type: 18, param: true, lock: false, generic: true },
                { tag: "command button", type: 13, param: true, lock: true, generic: true },
                { tag: "tunable white", type: 20, param: true, lock: true, generic: true }
            ]
        }

        function test_rows(data) {
            var page = open("elements/PElement")
            if (data.type >= 0)
                page.didSelectionElementType(data.type)
            compare(shown(page, "element_parameter"), data.param)
            compare(shown(page, "element_lock"), data.lock)
            compare(shown(page, "element_generic"), data.generic)
            compare(entry(page, "element_name").entryDisabled, data.type < 0)
            // No functions row in KNX BAOS mode; otherwise with an element.
            compare(shown(page, "element_functions"), !Info.baos_mode && data.type >= 0)
            compare(entry(page, "element_type").entrySelectionText, data.type < 0 ? "Choose type" : store.getElementTypeLocalizedName(data.type))
        }

        // The parameter row opens the type's page with the element.
        function test_parameterPages_data() {
            return [
                { tag: "00", type: 0, rows: ["onoff_control_type", "onoff_invert", "onoff_invert_colorization"] },
                { tag: "02", type: 2, rows: ["rgb_white", "rgb_dimming", "rgb_color_mode", "rgb_value_range"] },
                { tag: "03", type: 3, rows: ["shutter_control_type"] },
                { tag: "04", type: 4, rows: ["shutter_control_type"] },
                { tag: "05", type: 5, rows: ["thermostat_opm", "thermostat_fan", "thermostat_sp_min", "thermostat_sp_max"] },
                { tag: "06", type: 6, rows: ["music_volume", "music_next_prev", "music_prev_value"] },
                { tag: "07", type: 7, rows: ["slider_icon", "slider_controls", "slider_min", "slider_max", "slider_tick_step"] },
                { tag: "08 sequence", type: 8, rows: ["scenario_stoppable", "scenario_smartbutton"] },
                { tag: "08 KNX scene", type: 16, rows: ["scenario_smartbutton", "scenario_learning", "scenario_knx_nr"] },
                { tag: "09", type: 9, rows: ["raffstore_control_type", "raffstore_pos", "raffstore_pos_lamellae"] },
                { tag: "13", type: 13, rows: ["cmdbtn_icon", "cmdbtn_press", "cmdbtn_release", "cmdbtn_label"] },
                { tag: "17", type: 17, rows: ["thermo_opm", "thermo_hysteresis", "thermo_sp_min", "thermo_antifreeze"] },
                { tag: "18", type: 18, rows: ["placeholder_background", "placeholder_title", "placeholder_product_only"] },
                { tag: "20", type: 20, rows: ["tw_dimming", "tw_min", "tw_max", "tw_tick_step", "tw_value_step"] }
            ]
        }

        function test_parameterPages(data) {
            var page = newElement(data.type, "P")
            var element = page.element
            entry(page, "element_parameter").emitActionEntryClicked()
            tryVerify(function () { return stack.currentItem !== page })
            var params = stack.currentItem
            tryCompare(params.StackView, "status", StackView.Active)
            compare(params.element, element)
            for (var i = 0; i < data.rows.length; ++i)
                verify(shown(params, data.rows[i]), data.rows[i])
            if (data.type === 8)
                verify(!shown(params, "scenario_knx_nr"))
            if (data.type === 16)
                verify(!shown(params, "scenario_stoppable"))
            // A save there saves on the element page.
            var sent = spy(page, "elementSent")
            var refused = spy(page, "validationFailed")
            params.aboutToSave()
            compare(sent.count + refused.count, 1)
        }

        // Parameter edits reach the element's flags and lists.
        function test_parameterEdits() {
            var page = newElement(2, "Colour")
            var e = page.element
            entry(page, "element_parameter").emitActionEntryClicked()
            tryVerify(function () { return stack.currentItem !== page })
            var params = stack.currentItem
            params.setColorMode(7)
            verify(flag(e, PSOE_rgb.RGB_FLAG_RGB_DPT_MODE | PSOE_rgb.RGB_FLAG_RGBW_DPT_MODE | PSOE_rgb.RGB_FLAG_RGB_HSV))
            compare(params.colorMode, 7)
            verify(!shown(params, "rgb_value_range"))
            params.setColorMode(4)
            verify(!flag(e, PSOE_rgb.RGB_FLAG_RGB_DPT_MODE))
            verify(flag(e, PSOE_rgb.RGB_FLAG_RGB_HSV))
            verify(shown(params, "rgb_value_range"))
            entry(params, "rgb_white").emitActionSwitch(true)
            verify(flag(e, PSOE_rgb.RGB_FLAG_ENABLE_COLOR_WHITE))
            stack.pop(StackView.Immediate)

            var tw = newElement(20, "White")
            entry(tw, "element_parameter").emitActionEntryClicked()
            tryVerify(function () { return stack.currentItem !== tw })
            entry(stack.currentItem, "tw_max").emitActionTextinputChanged("6500")
            compare(tw.element.white_tune_par[1], "6500")
            compare(tw.element.white_tune_par[0], "2000")
        }

        // The generic page clears the flags a type cannot use and edits the rest.
        function test_genericPage_data() {
            return [
                { tag: "on/off", type: 0, scheduling: true, statusonly: true },
                { tag: "command button", type: 13, scheduling: false, statusonly: false },
                { tag: "placeholder", type: 18, scheduling: false, statusonly: false },
                { tag: "sequence", type: 8, scheduling: true, statusonly: false },
                { tag: "shutter", type: 3, scheduling: true, statusonly: false }
            ]
        }

        function test_genericPage(data) {
            var page = newElement(data.type, "G")
            var e = page.element
            e.flags = dbman.setFlag(e.flags, PS_object_element_t.ELEMENT_FLAG_ENABLE_SCHEDULING | PS_object_element_t.ELEMENT_FLAG_STATUSONLY, true)
            entry(page, "element_generic").emitActionEntryClicked()
            tryVerify(function () { return stack.currentItem !== page })
            var generic = stack.currentItem
            tryCompare(generic.StackView, "status", StackView.Active)
            compare(shown(generic, "element_scheduling"), data.scheduling)
            compare(shown(generic, "element_statusonly"), data.statusonly)
            compare(flag(e, PS_object_element_t.ELEMENT_FLAG_ENABLE_SCHEDULING), data.scheduling)
            compare(flag(e, PS_object_element_t.ELEMENT_FLAG_STATUSONLY), data.statusonly)
            compare(shown(generic, "element_visible"), data.type !== 18)
            if (data.type !== 18) {
                entry(generic, "element_visible").emitActionSwitch(false)
                verify(!flag(e, PS_object_element_t.ELEMENT_FLAG_VISIBLE))
            }
        }

        // The lock page: the lock flag, its sense, and the behaviour list.
        function test_lockPage() {
            var page = newElement(0, "Lamp")
            var e = page.element
            entry(page, "element_lock").emitActionEntryClicked()
            tryVerify(function () { return stack.currentItem !== page })
            var lock = stack.currentItem
            tryCompare(lock.StackView, "status", StackView.Active)
            verify(entry(lock, "element_lock_behaviour").entryDisabled)
            entry(lock, "element_lock_enable").emitActionSwitch(true)
            verify(flag(e, PS_object_element_t.ELEMENT_FLAG_ENABLE_LOCK_UI))
            compare(entry(lock, "element_lock_invert").entrySubtitle, "0=unlocked, 1=locked")
            entry(lock, "element_lock_invert").emitActionSwitch(true)
            compare(entry(lock, "element_lock_invert").entrySubtitle, "0=locked, 1=unlocked")
            verify(shown(lock, "element_lock_behaviour"))
            compare(entry(lock, "element_lock_behaviour").entrySelectionText, "No Action")
            lock.setBehaviour("1")
            compare(e.lock_ui_map["onoff"], "1")
            compare(entry(lock, "element_lock_behaviour").entrySelectionText, store.getLockUiBehaviourLocalizedAction(e, "1"))
            entry(lock, "element_lock_enable").emitActionSwitch(false)
            compare(Object.keys(e.lock_ui_map).length, 0)
            // The lock function of the lamp is offered as choices.
            entry(lock, "element_lock_enable").emitActionSwitch(true)
            entry(lock, "element_lock_behaviour").emitActionEntryClicked()
            tryVerify(function () { return stack.currentItem !== lock })
            var behaviour = stack.currentItem
            tryCompare(behaviour.StackView, "status", StackView.Active)
            verify(behaviour.mainListModel.count() >= 3)
            compare(behaviour.mainListModel.get(0).entryTitle, "No Action")
            compare(behaviour.mainListModel.get(1).entryTitle, store.getLocalizedOnOffStatus(false, e.element_type))
            compare(behaviour.mainListModel.get(2).entryTitle, store.getLocalizedOnOffStatus(true, e.element_type))
        }

        // The permissions page overrides with the default permissions.
        function test_authPage() {
            var page = newElement(1, "Dim")
            var e = page.element
            entry(page, "element_generic").emitActionEntryClicked()
            tryVerify(function () { return stack.currentItem !== page })
            var generic = stack.currentItem
            entry(generic, "element_auth").emitActionEntryClicked()
            tryVerify(function () { return stack.currentItem !== generic })
            var auth = stack.currentItem
            compare(entry(auth, "element_auth_override").entrySwitchChecked, false)
            entry(auth, "element_auth_override").emitActionSwitch(true)
            compare(JSON.stringify(e.auth), JSON.stringify(dbman.user_store.getDefaultPermissions()))
            entry(auth, "element_auth_override").emitActionSwitch(false)
            compare(Object.keys(e.auth).length, 0)
        }

        // The functions page edits a copy of the map and writes back only
        // the offered keys on save.
        function test_functionsPage() {
            var page = newElement(1, "Dim")
            var e = page.element
            e.function_map = { "onoff": "i1" }
            var functions = open("elements/PElement_Functions", { "mode": 0, "element": e })
            var sent = spy(functions, "requestSave")
            verify(functions.mainListModel.count() > 0)
            functions.link("dimming", "i2")
            functions.link("unknown", "i3")
            compare(e.function_map["dimming"], undefined)
            functions.link("onoff", "")
            functions.aboutToSave()
            compare(sent.count, 1)
            compare(JSON.stringify(e.function_map), JSON.stringify({ "dimming": "i2" }))
            var row = null
            for (var i = 0; i < functions.mainListModel.count(); ++i) {
                if (functions.mainListModel.get(i).entryTag === "onoff")
                    row = functions.mainListModel.get(i)
            }
            compare(row.entrySelectionText, "No datapoint linked")
        }

        // Leaving without a save sends nothing and releases the copy.
        function test_closeWithoutSave() {
            var page = newElement(0, "Lamp")
            var sent = spy(page, "elementSent")
            page.pop()
            compare(page.element, null)
            compare(sent.count, 0)
        }

        // An element that vanished is refused with a box, never re-created.
        function test_vanishedElement() {
            var page = open("elements/PElement", { "element_key": "no_such_element" })
            var refused = spy(page, "validationFailed")
            compare(page.element, null)
            page.init()
            compare(refused.count, 1)
            compare(refused.signalArguments[0][0], "Element not found!")
        }
    }
}

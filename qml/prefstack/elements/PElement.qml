import QtQuick 2.12
import QtQml 2.12
import QtQuick.Controls 2.12
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.Info 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/prefstack/templates" as Templates

// An element, added or edited as a wizard page: its type, name and
// description, and the sub-pages of its parameters, functions, generic
// flags, lock and presence simulation. The page and its sub-pages edit one
// copy of the element; only a save here sends it.
Templates.PList {
    id: pelement

    // The edited element: a copy, or a new element of the chosen type.
    property var element: null
    readonly property var elementOnOff: _isType(PS_object_element_t.ELEMENT_TYPE_ONOFF)
    readonly property var element3state: _isType(PS_object_element_t.ELEMENT_TYPE_3STATE)
    readonly property var elementDimmer: _isType(PS_object_element_t.ELEMENT_TYPE_DIMMER)
    readonly property var elementRgb: _isType(PS_object_element_t.ELEMENT_TYPE_RGB)
    readonly property var elementShutter: _isType(PS_object_element_t.ELEMENT_TYPE_SHUTTER_UPDOWN)
    readonly property var elementShutterPercent: _isType(PS_object_element_t.ELEMENT_TYPE_SHUTTER_PERCENT)
    readonly property var elementRaffstore: _isType(PS_object_element_t.ELEMENT_TYPE_RAFFSTORE)
    readonly property var elementThermostat: _isType(PS_object_element_t.ELEMENT_TYPE_THERMOSTAT)
    readonly property var elementThermo: _isType(PS_object_element_t.ELEMENT_TYPE_THERMO_LOGIC)
    readonly property var elementMusic: _isType(PS_object_element_t.ELEMENT_TYPE_MUSIC)
    readonly property var elementCustSlider: _isType(PS_object_element_t.ELEMENT_TYPE_CUSTOM_SLIDER)
    readonly property var elementScenario: _isType(PS_object_element_t.ELEMENT_TYPE_SCENARIO)
    readonly property var elementCmdBtn: _isType(PS_object_element_t.ELEMENT_TYPE_COMMAND_BUTTON)
    readonly property var elementPresSim: _isType(PS_object_element_t.ELEMENT_TYPE_PRESENCE_SIMULATION)
    readonly property var elementRoom: _isType(PS_object_element_t.ELEMENT_TYPE_ROOM)
    readonly property var elementTunablewhite: _isType(PS_object_element_t.ELEMENT_TYPE_TUNABLEWHITE)
    // Side records of a thermostat logic and of a sequence.
    property var ps_thermo: null
    property var ps_scenary: null
    // The key of the edited element; empty for a new one.
    property string element_key: ""
    readonly property bool _isPlugin: element_key.indexOf("plugin_") >= 0

    readonly property var _store: dbman.element_store ? dbman.element_store : null
    readonly property int _perm: PS_object_user_t.USER_PERMISSION_ADMIN_PREF
    // The type as the user chose it: 16 for a KNX scene.
    readonly property int _elementType: _typeOf(element)
    // The types that have a parameter page.
    readonly property var _paramTypes: [0, 2, 3, 4, 5, 6, 7, 8, 9, 13, 16, 17, 18, 20]
    // The types that can take part in a presence simulation.
    readonly property var _presSimTypes: [0, 1, 2, 3, 4, 7, 9, 20]
    // The order of the type list.
    readonly property var _typeOrder: [0, 21, 1, 3, 4, 9, 2, 20, 5, 17, 8, 16, 7, 6, 13, 18]
    property bool _open: false

    // A refused save: the box's title and text (also shown to the user).
    signal validationFailed(string title, string text)
    // The element went to the store (its key).
    signal elementSent(string key)

    preftitle: qsTr("Add Element", "Preferences::ElementsList::Element::Title - Add element")

    function _isType(type) {
        return element && element.type === type ? element : null
    }

    function _typeOf(e) {
        if (!e)
            return PS_object_element_t.ELEMENT_TYPE_UNKNOWN
        if (e.type === PS_object_element_t.ELEMENT_TYPE_SCENARIO
                && dbman.getFlag(e.flags, PSOE_scenario.SCENARIO_FLAG_KNX_SCENARIO))
            return PS_object_element_t.ELEMENT_TYPE_SCENARIO_KNX
        return e.type
    }

    function _typeLabel(type) {
        return _store ? _store.getElementTypeLocalizedName(type) : ""
    }

    function _functionList() {
        return _store && element ? _store.getElementFunctionList(element) : []
    }

    function _toolButton(type) {
        var w = prefWindow()
        if (w)
            w.navBarToolBtnType = type
    }

    function _message(title, text) {
        validationFailed(title, text)
        appcore.dlgBox(title, text, AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK,
                       AppCore.MSG_TAG_NO_VALIDATION, false, null)
    }

    function _quoted(text) {
        return "\"" + text + "\""
    }

    function _setFlag(flag, value) {
        element.flags = dbman.setFlag(element.flags, flag, value)
    }

    // The thermostat record of a thermostat logic: a copy of the stored one
    // or a new one under a new key of the thermostat list.
    function createThermoObject() {
        _dropThermo()
        var thermoModel = dbman.thermo_store ? dbman.thermo_store.model : null
        if (!elementThermo || !thermoModel)
            return
        var id = elementThermo.thermo_id
        var stored = id !== "" ? thermoModel.getCopyByKey(id, true) : null
        if (stored) {
            ps_thermo = stored
        } else {
            ps_thermo = thermoModel.createObject(true)
            if (ps_thermo)
                elementThermo.thermo_id = thermoModel.getNextKey()
        }
    }

    // The scenario behind a sequence, when the scenario store is there.
    function createScenaryObject() {
        _dropScenary()
        var scenaryStore = dbman.scenary_store
        if (!elementScenario || _elementType !== PS_object_element_t.ELEMENT_TYPE_SCENARIO || !scenaryStore)
            return
        var id = elementScenario.scenario_id
        var stored = id !== "" && typeof scenaryStore.getScenaryByKey === "function" ? scenaryStore.getScenaryByKey(id) : null
        if (stored && typeof scenaryStore.createScenaryFrom === "function") {
            ps_scenary = scenaryStore.createScenaryFrom(stored)
        } else if (typeof scenaryStore.createScenary === "function") {
            ps_scenary = scenaryStore.createScenary()
            if (ps_scenary && typeof scenaryStore.nextScenarioId === "function")
                elementScenario.scenario_id = scenaryStore.nextScenarioId()
        }
    }

    function _dropThermo() {
        if (ps_thermo) {
            var old = ps_thermo
            ps_thermo = null
            dbman.deletePointer(old)
        }
    }

    function _dropScenary() {
        if (ps_scenary) {
            var old = ps_scenary
            ps_scenary = null
            dbman.deletePointer(old)
        }
    }

    // Run options of a new element.
    function initRunoptions() {
        if (element)
            element.runoptions = ({})
    }

    function didSelectionElementType(value) {
        value = Number(value)
        if (!_store)
            return
        if (element && _elementType === value)
            return
        var next = _store.createElementOfType(value)
        if (!next)
            return
        var old = element
        if (old) {
            next.name = old.name
            next.description = old.description
        }
        element = next
        if (old)
            dbman.deletePointer(old)
        element.runoptions = ({})
        var flags = element.flags
        flags = dbman.setFlag(flags, PS_object_element_t.ELEMENT_FLAG_ENABLED, true)
        flags = dbman.setFlag(flags, PS_object_element_t.ELEMENT_FLAG_VISIBLE, true)
        flags = dbman.setFlag(flags, PS_object_element_t.ELEMENT_FLAG_ENABLE_SCHEDULING,
                              Info.getElementDefaultsEnableScheduling())
        flags = dbman.setFlag(flags, PS_object_element_t.ELEMENT_FLAG_ENABLE_SCENARIO,
                              Info.getElementDefaultsEnableScenario())
        element.flags = flags
        if (value !== PS_object_element_t.ELEMENT_TYPE_THERMO_LOGIC)
            _dropThermo()
        if (value !== PS_object_element_t.ELEMENT_TYPE_SCENARIO)
            _dropScenary()
        initRunoptions()
        switch (value) {
        case PS_object_element_t.ELEMENT_TYPE_ONOFF:
            element.element_type = PSOE_onoff.ELEMENT_ONOFF_TYPE_LIGHT
            break
        case PS_object_element_t.ELEMENT_TYPE_3STATE:
            element.element_type = PSOE_onoff.ELEMENT_ONOFF_TYPE_GENERIC
            break
        case PS_object_element_t.ELEMENT_TYPE_SCENARIO:
            createScenaryObject()
            break
        case PS_object_element_t.ELEMENT_TYPE_SCENARIO_KNX:
            _setFlag(PSOE_scenario.SCENARIO_FLAG_KNX_SCENARIO, true)
            break
        case PS_object_element_t.ELEMENT_TYPE_CUSTOM_SLIDER:
            element.controls = 0
            if (Info.baos_mode && dbman.driver_store) {
                var options = element.runoptions
                var key = _store.getFunctionKey(ElementStore.ELEMENT_FUNCTION_CUSTOMVALUE)
                options[key + "_item_type"] = dbman.driver_store.getKnxDptTag(DriverStore.KNX_DPT_5)
                options[key + "_item_typeformat"] = "001"
                element.runoptions = options
            }
            break
        case PS_object_element_t.ELEMENT_TYPE_THERMOSTAT:
            flags = element.flags
            flags = dbman.setFlag(flags, PSOE_thermostat.THERMOSTAT_FLAG_ENABLE_HEAT_COOL_STATUS, true)
            flags = dbman.setFlag(flags, PSOE_thermostat.THERMOSTAT_FLAG_ENABLE_SP_CALC, true)
            flags = dbman.setFlag(flags, PSOE_thermostat.THERMOSTAT_FLAG_ENABLE_SP_HEAT_COOL, true)
            flags = dbman.setFlag(flags, PSOE_thermostat.THERMOSTAT_FLAG_SHARED_SP_HEAT_COOL, true)
            element.flags = flags
            element.opm_type = ThemeMan.getThermostatOpmDefault()
            break
        case PS_object_element_t.ELEMENT_TYPE_THERMO_LOGIC:
            flags = element.flags
            flags = dbman.setFlag(flags, PSOE_thermo_logic.THERMO_FLAG_ENABLE_HEAT_COOL_STATUS, true)
            flags = dbman.setFlag(flags, PSOE_thermo_logic.THERMO_FLAG_ENABLE_SP_CALC, true)
            element.flags = flags
            element.opm_type = ThemeMan.getThermoOpmDefault()
            createThermoObject()
            break
        case PS_object_element_t.ELEMENT_TYPE_MUSIC:
            flags = element.flags
            flags = dbman.setFlag(flags, PSOE_music.MUSIC_FLAG_ENABLE_NEXT_PREV, true)
            flags = dbman.setFlag(flags, PSOE_music.MUSIC_FLAG_ENABLE_VOLUME, true)
            element.flags = flags
            break
        case PS_object_element_t.ELEMENT_TYPE_RGB:
            flags = element.flags
            flags = dbman.setFlag(flags, PSOE_rgb.RGB_FLAG_ENABLE_DIMMING, true)
            flags = dbman.setFlag(flags, PSOE_rgb.RGB_FLAG_MULTIPLE_DPT_INTERPRETED, true)
            element.flags = flags
            break
        case PS_object_element_t.ELEMENT_TYPE_RAFFSTORE:
            flags = element.flags
            flags = dbman.setFlag(flags, PSOE_raffstore.RAFFSTORE_FLAG_ENABLE_POS, true)
            flags = dbman.setFlag(flags, PSOE_raffstore.RAFFSTORE_FLAG_ENABLE_POS_LAMELLAE, true)
            element.flags = flags
            break
        case PS_object_element_t.ELEMENT_TYPE_TUNABLEWHITE:
            _setFlag(PSOE_tunablewhite.TUNABLE_WHITE_FLAG_ENABLE_DIMMING, true)
            element.white_tune_par = ["2000", "6000", "100", "100"]
            break
        default:
            break
        }
        updatePermissions()
    }

    function init() {
        if (!_store)
            return
        if (element_key !== "") {
            var stored = _store.getElementByID(element_key)
            if (!stored) {
                _refuseVanished()
                return
            }
            element = _store.createElementFrom(stored)
            if (!element)
                return
            var type = element.type
            if (type === PS_object_element_t.ELEMENT_TYPE_PRESENCE_SIMULATION
                    || type === PS_object_element_t.ELEMENT_TYPE_SCHEDULERS)
                preftitle = _typeLabel(type)
            else
                preftitle = element.name
            if (type === PS_object_element_t.ELEMENT_TYPE_THERMO_LOGIC)
                createThermoObject()
            else if (_elementType === PS_object_element_t.ELEMENT_TYPE_SCENARIO)
                createScenaryObject()
            dbman.loadBaosRunoptions(element)
        } else {
            element = null
            preftitle = qsTr("Add Element", "Preferences::ElementsList::Element::Title - Add element")
        }
        _open = true
        _toolButton(AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
        updatePermissions()
    }

    function uninit() {
        _open = false
        _dropThermo()
        _dropScenary()
        if (element) {
            var old = element
            element = null
            dbman.deletePointer(old)
        }
    }

    function _refuseVanished() {
        _message(qsTr("Element not found!", "Preferences::ElementsList::Element::Popup::Title - Element deleted meanwhile"),
                 qsTr("The element was deleted meanwhile, nothing was saved",
                      "Preferences::ElementsList::Element::Popup::Text - Element deleted meanwhile description"))
    }

    function _number(text) {
        var value = Number(String(text).replace(",", "."))
        return String(text).trim() === "" ? NaN : value
    }

    function _parValue(list, index) {
        return list && list.length > index ? _number(list[index]) : NaN
    }

    // The datapoint type of a custom slider or command button in BAOS mode:
    // [type, typeformat], or null.
    function _baosDpt() {
        if (!_store)
            return null
        var key = _store.getFunctionKey(ElementStore.ELEMENT_FUNCTION_CUSTOMVALUE)
        var options = element.runoptions
        var type = options ? options[key + "_item_type"] : undefined
        var format = options ? options[key + "_item_typeformat"] : undefined
        if (type === undefined || type === null || String(type) === "")
            return null
        return [String(type), format === undefined || format === null ? "" : String(format)]
    }

    function _rangeText(min, max) {
        return qsTr("Please set a value in the range %1 - %2",
                    "Preferences::ElementsList::Element::Popup::Text - Value out of datapoint type range").arg(min).arg(max)
    }

    function _invalidDpt() {
        _message(qsTr("Invalid datapoint type!", "Preferences::ElementsList::Element::Popup::Title - Invalid datapoint type"),
                 qsTr("Select a valid datapoint type in paramteres menu and retry",
                      "Preferences::ElementsList::Element::Popup::Text - Invalid datapoint type"))
    }

    function _invalidParameter(label) {
        _message(qsTr("Invalid value for parameter:", "Preferences::ElementsList::Element::Popup::Title - Invalid parameter value"),
                 _quoted(label))
    }

    // The checks of a save, in order; false after the first that fails.
    function validate() {
        if (!element) {
            _message(qsTr("Element type is required!", "Preferences::ElementsList::Element::Popup::Title - Element type required"),
                     qsTr("Please choose the element type", "Preferences::ElementsList::Element::Popup::Text - Element type required"))
            return false
        }
        if (!_isPlugin && element.name === "") {
            _message(qsTr("Element name is required!", "Preferences::ElementsList::Element::Popup::Title - Element name required"),
                     qsTr("Please enter a name for the element", "Preferences::ElementsList::Element::Popup::Text - Element name required"))
            return false
        }
        var type = _elementType
        if (type === PS_object_element_t.ELEMENT_TYPE_UNKNOWN) {
            _message(qsTr("Element type is required!", "Preferences::ElementsList::Element::Popup::Title - Element type required"),
                     qsTr("Please choose the element type", "Preferences::ElementsList::Element::Popup::Text - Element type required"))
            return false
        }
        if ((type === PS_object_element_t.ELEMENT_TYPE_ONOFF || type === PS_object_element_t.ELEMENT_TYPE_3STATE)
                && element.element_type < 0) {
            _message(qsTr("Parameter \"type\" is required!", "Preferences::ElementsList::Element::Popup::Title - Parameter type required"),
                     qsTr("Please choose a type in parameter menu", "Preferences::ElementsList::Element::Popup::Text - Parameter type required"))
            return false
        }
        if (type === PS_object_element_t.ELEMENT_TYPE_SCENARIO_KNX) {
            var nr = String(element.knx_nr).trim()
            var scene = /^[0-9]+$/.test(nr) ? parseInt(nr, 10) : -1
            if (scene < 0 || scene > 63) {
                _message(qsTr("Invalid value for KNX scene!", "Preferences::ElementsList::Element::Popup::Title - Invalid KNX scene number"),
                         qsTr("Please set a valid value 0-63", "Preferences::ElementsList::Element::Popup::Text - Invalid KNX scene number"))
                return false
            }
        }
        if (type === PS_object_element_t.ELEMENT_TYPE_THERMOSTAT) {
            if (dbman.getFlag(element.flags, PSOE_thermostat.THERMOSTAT_FLAG_ENABLE_SP_OFFSET)) {
                var step = _parValue(element.offset_par, 0)
                if (isNaN(step) || step === 0) {
                    _invalidParameter(qsTr("Offset step", "Preferences::ElementsList::Element::Menu::Entry::Title - Thermostat offset step"))
                    return false
                }
                if (!(_parValue(element.offset_par, 2) > _parValue(element.offset_par, 1))) {
                    _invalidParameter(qsTr("Offset max. value", "Preferences::ElementsList::Element::Menu::Entry::Title - Thermostat offset max value"))
                    return false
                }
            }
            if (dbman.getFlag(element.flags, PSOE_thermostat.THERMOSTAT_FLAG_ENABLE_SP_HEAT_COOL)
                    && !(_parValue(element.setpoint_par, 1) > _parValue(element.setpoint_par, 0))) {
                _invalidParameter(qsTr("Setpoint max. value", "Preferences::ElementsList::Element::Menu::Entry::Title - Thermostat setpoint max value"))
                return false
            }
        }
        if (type === PS_object_element_t.ELEMENT_TYPE_CUSTOM_SLIDER) {
            var min = Number(element.slider_minvalue)
            var max = Number(element.slider_maxvalue)
            if (Info.baos_mode) {
                var dpt = _baosDpt()
                if (!dpt || !dbman.driver_store) {
                    _invalidDpt()
                    return false
                }
                var low = dbman.driver_store.getKnxDptRangeMinValue(dpt[0], dpt[1])
                var high = dbman.driver_store.getKnxDptRangeMaxValue(dpt[0], dpt[1])
                if (min < low || min > high) {
                    _message(qsTr("Min. value out of range!", "Preferences::ElementsList::Element::Popup::Title - Min value out of range"),
                             _rangeText(low, high))
                    return false
                }
                if (max < low || max > high) {
                    _message(qsTr("Max. value out of range!", "Preferences::ElementsList::Element::Popup::Title - Max value out of range"),
                             _rangeText(low, high))
                    return false
                }
            }
            if (element.controls === PSOE_customslider.CUSTOM_SLIDER_CONTROLS_ALL || element.controls === PSOE_customslider.CUSTOM_SLIDER_CONTROLS_SLIDER) {
                if (!(max > min)) {
                    _invalidParameter(qsTr("Max. value", "Preferences::ElementsList::Element::Menu::Entry::Title - Custom slider max value"))
                    return false
                }
                var tick = Number(element.slider_tickstep)
                if (tick > 0 && (max - min) / tick > 100) {
                    _message(qsTr("Invalid tick step value!", "Preferences::ElementsList::Element::Popup::Title - Invalid tick step"),
                             qsTr("Max. supported tick count (100) exceeded, please set a larger value",
                                  "Preferences::ElementsList::Element::Popup::Text - Invalid tick step"))
                    return false
                }
                if (Number(element.slider_valuestep) > max - min) {
                    _message(qsTr("Invalid value step!", "Preferences::ElementsList::Element::Popup::Title - Invalid value step"),
                             qsTr("Please set a value within value range %1 - %2",
                                  "Preferences::ElementsList::Element::Popup::Text - Invalid value step").arg(min).arg(max))
                    return false
                }
            }
        }
        if (type === PS_object_element_t.ELEMENT_TYPE_COMMAND_BUTTON) {
            var press = String(element.press)
            var release = String(element.release)
            if (Info.baos_mode) {
                var cmdDpt = _baosDpt()
                if (!cmdDpt || !dbman.driver_store) {
                    _invalidDpt()
                    return false
                }
                var cmdLow = dbman.driver_store.getKnxDptRangeMinValue(cmdDpt[0], cmdDpt[1])
                var cmdHigh = dbman.driver_store.getKnxDptRangeMaxValue(cmdDpt[0], cmdDpt[1])
                if (press !== "" && !(_number(press) >= cmdLow && _number(press) <= cmdHigh)) {
                    _message(qsTr("Pressed value out of range!", "Preferences::ElementsList::Element::Popup::Title - Pressed value out of range"),
                             _rangeText(cmdLow, cmdHigh))
                    return false
                }
                if (release !== "" && !(_number(release) >= cmdLow && _number(release) <= cmdHigh)) {
                    _message(qsTr("Released value out of range!", "Preferences::ElementsList::Element::Popup::Title - Released value out of range"),
                             _rangeText(cmdLow, cmdHigh))
                    return false
                }
            }
            if (press === "" && release === "") {
                _message(qsTr("No action defined!", "Preferences::ElementsList::Element::Popup::Title - No action defined"),
                         qsTr("Define a valid value for pressed and/or released action",
                              "Preferences::ElementsList::Element::Popup::Text - No action defined"))
                return false
            }
        }
        if (type === PS_object_element_t.ELEMENT_TYPE_THERMO_LOGIC && element_key === "" && dbman.thermo_store
                && typeof dbman.thermo_store.getObjectsCount === "function"
                && dbman.thermo_store.getObjectsCount() >= Info.getLimitThermo()) {
            _message(qsTr("Limit reached!", "Preferences::ElementsList::Element::Popup::Title - Limit reached"),
                     qsTr("Max. %1 elements of type %2 allowed", "Preferences::ElementsList::Element::Popup::Text - Limit reached")
                     .arg(Info.getLimitThermo()).arg(_typeLabel(type)))
            return false
        }
        if (type === PS_object_element_t.ELEMENT_TYPE_TUNABLEWHITE) {
            var twStep = _parValue(element.white_tune_par, 3)
            if (isNaN(twStep) || twStep === 0) {
                _invalidParameter(qsTr("Tunable white step", "Preferences::ElementsList::Element::Menu::Entry::Title - Tunable white step"))
                return false
            }
            if (!(_parValue(element.white_tune_par, 1) > _parValue(element.white_tune_par, 0))) {
                _invalidParameter(qsTr("Tunable white max. value", "Preferences::ElementsList::Element::Menu::Entry::Title - Tunable white max value"))
                return false
            }
        }
        return true
    }

    function aboutToSave() {
        if (!_store || !validate())
            return
        if (!Info.getFeatureLockUi())
            ElementLockUiMap.clear(element)
        var room = _isPlugin ? _store.getPluginRoomKey() : appcore.getCurrentRoomId()
        if (room !== "") {
            var rooms = element.rooms
            if (rooms.indexOf(room) < 0) {
                rooms.push(room)
                element.rooms = rooms
            }
        }
        var offered = _functionList()
        var map = element.function_map
        var kept = ({})
        for (var key in map) {
            if (offered.indexOf(key) >= 0)
                kept[key] = map[key]
        }
        element.function_map = kept
        var type = _elementType
        var side = null
        if (type === PS_object_element_t.ELEMENT_TYPE_SCENARIO && ps_scenary && element.scenario_id !== "") {
            ps_scenary.enabled = true
            ps_scenary.name = element.name
            side = ps_scenary
        } else if (type === PS_object_element_t.ELEMENT_TYPE_THERMO_LOGIC && ps_thermo && element.thermo_id !== "") {
            ps_thermo.name = element.name
            ps_thermo.thermo_enabled = true
            side = ps_thermo
        }
        var key
        if (element_key === "") {
            key = side ? _store.request_add_element(element, side) : _store.request_add_element(element)
        } else {
            // An element deleted meanwhile is not brought back.
            if (!_store.getElementByID(element_key)) {
                _refuseVanished()
                return
            }
            if (_isPlugin)
                element.name = ""
            _store.request_set_element(element_key, element, side)
            key = element_key
        }
        elementSent(key)
        prefStackPopWizard()
    }

    // A sub-page on the same element; its save button saves here.
    function _pushSub(name, params) {
        var properties = params || {}
        properties["preftitle"] = preftitle
        properties["element"] = element
        var page = prefStackPush(name, false, properties)
        if (!page)
            return null
        var save = function () {
            if (pelement._open)
                pelement.aboutToSave()
        }
        page.requestSave.connect(save)
        var restore = function () {
            page.requestSave.disconnect(save)
            page.popped.disconnect(restore)
            if (pelement._open)
                pelement.updatePermissions()
        }
        page.popped.connect(restore)
        return page
    }

    function _paramPage() {
        var type = _elementType === PS_object_element_t.ELEMENT_TYPE_SCENARIO_KNX ? PS_object_element_t.ELEMENT_TYPE_SCENARIO : _elementType
        return "elements/parameters/PElement_Param" + (type < 10 ? "0" + type : String(type))
    }

    function _openTypeSelection() {
        var page = prefStackPush("templates/PSelection", false, {
                                     "preftitle": preftitle,
                                     "title": qsTr("Type", "Preferences::ElementsList::Element::Menu::Entry::Title - Type"),
                                     "selection": _elementType,
                                     "selectionRole": ["entryNumber"],
                                     "mainListModel": _typeModel
                                 })
        if (!page)
            return
        var choose = function (index, value, role, tag) {
            pelement.didSelectionElementType(Array.isArray(value) ? value[0] : value)
        }
        var save = function () {
            if (pelement._open)
                pelement.aboutToSave()
        }
        page.didSelection.connect(choose)
        page.requestSave.connect(save)
        var restore = function () {
            page.didSelection.disconnect(choose)
            page.requestSave.disconnect(save)
            page.popped.disconnect(restore)
        }
        page.popped.connect(restore)
    }

    onPushed: init()
    onPopped: uninit()
    onActivate: {
        if (_open)
            _toolButton(AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
        updatePermissions()
    }

    // The type list, in the order installers look for them.
    PrefModel {
        id: _typeModel
        Component.onCompleted: {
            for (var i = 0; i < pelement._typeOrder.length; ++i) {
                var row = createObject()
                row.entryNumber = pelement._typeOrder[i]
                row.entryTitle = pelement._typeLabel(pelement._typeOrder[i])
                row.permission = pelement._perm
                append(row)
            }
        }
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Type", "Preferences::ElementsList::Element::Menu::Entry::Title - Type")
                entryEnableSelectionText: true
                entrySelectionText: pelement._elementType === PS_object_element_t.ELEMENT_TYPE_UNKNOWN
                                    ? qsTr("Choose type", "Preferences::ElementsList::Element::Menu::Entry::Selection - Choose type")
                                    : pelement._typeLabel(pelement._elementType)
                entryEnableArrow: !pelement._isPlugin
                entryDisabled: pelement._isPlugin
                entryTag: "element_type"
                permission: pelement._perm
                onActionEntryClicked: pelement._openTypeSelection()
            },
            PrefModelElement {
                entryTitle: qsTr("Name", "Preferences::ElementsList::Element::Menu::Entry::Title - Name")
                entryInputPlaceholder: qsTr("Enter element name", "Preferences::ElementsList::Element::Menu::InputField::Placeholder - Name")
                entryEnableInputField: true
                entryInputFieldText: pelement.element ? pelement.element.name : ""
                entryVisible: !pelement._isPlugin
                entryDisabled: !pelement.element
                entryTag: "element_name"
                permission: pelement._perm
                onActionTextinputChanged: {
                    if (pelement.element && pelement.element.name !== value)
                        pelement.element.name = value
                }
            },
            PrefModelElement {
                entryTitle: qsTr("Description", "Preferences::ElementsList::Element::Menu::Entry::Title - Description")
                entryInputPlaceholder: qsTr("Enter description", "Preferences::ElementsList::Element::Menu::InputField::Placeholder - Description")
                entryEnableInputField: true
                entryInputFieldText: pelement.element ? pelement.element.description : ""
                entryVisible: !pelement._isPlugin
                entryDisabled: !pelement.element
                entryTag: "element_description"
                permission: pelement._perm
                onActionTextinputChanged: {
                    if (pelement.element && pelement.element.description !== value)
                        pelement.element.description = value
                }
            },
            PrefModelElement {
                entryTitle: qsTr("Parameter", "Preferences::ElementsList::Element::Menu::Entry::Title - Parameter")
                entryEnableArrow: true
                entryVisible: pelement._paramTypes.indexOf(pelement._elementType) >= 0
                entryDisabled: !pelement.element
                entryTag: "element_parameter"
                permission: pelement._perm
                onActionEntryClicked: pelement._pushSub(pelement._paramPage(), { "ps_thermo": pelement.ps_thermo })
            },
            PrefModelElement {
                entryTitle: qsTr("Functions", "Preferences::ElementsList::Element::Menu::Entry::Title - Functions")
                entryEnableArrow: true
                entryVisible: !Info.baos_mode && pelement.element !== null && pelement._functionList().length > 0
                entryDisabled: !pelement.element
                entryTag: "element_functions"
                permission: pelement._perm
                onActionEntryClicked: pelement._pushSub("elements/PElement_Functions", { "mode": 0, "ps_thermo": pelement.ps_thermo })
            },
            PrefModelElement {
                entryTitle: qsTr("Generic", "Preferences::ElementsList::Element::Menu::Entry::Title - Generic")
                entryEnableArrow: true
                entryVisible: pelement.element !== null
                entryDisabled: !pelement.element
                entryTag: "element_generic"
                permission: pelement._perm
                onActionEntryClicked: pelement._pushSub("elements/PElement_Generic", { "_isPlugin": pelement._isPlugin })
            },
            PrefModelElement {
                entryTitle: qsTr("Lock", "Preferences::ElementsList::Element::Menu::Entry::Title - Lock")
                entryEnableArrow: true
                entryVisible: Info.getFeatureLockUi() && pelement.element !== null
                              && pelement._elementType !== PS_object_element_t.ELEMENT_TYPE_UNKNOWN
                              && pelement._elementType !== PS_object_element_t.ELEMENT_TYPE_PLACEHOLDER
                entryDisabled: !pelement.element
                entryTag: "element_lock"
                permission: pelement._perm
                onActionEntryClicked: pelement._pushSub("elements/PElement_Lock")
            },
            PrefModelElement {
                entryTitle: qsTr("Presence simulation", "Preferences::ElementsList::Element::Menu::Entry::Title - Presence simulation")
                entryEnableArrow: true
                entryVisible: dbman.presence_simulation ? dbman.presence_simulation.pref.state !== "stop"
                                                          && Info.getPluginScenarioSmartbuttonEnabled()
                                                          && pelement._presSimTypes.indexOf(pelement._elementType) >= 0
                                                        : false
                entryDisabled: pelement.element_key === ""
                entryTag: "element_pres_sim"
                permission: pelement._perm
                onActionEntryClicked: pelement._pushSub("elements/PElement_Functions", { "mode": 1 })
            }
        ]
    }
}

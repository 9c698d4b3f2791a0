import QtQuick 2.12
import Core.Theme 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import Core.RoomBroadcast 1.0
import "qrc:/elements/templates" as Templates

// Logic of a KNX thermostat: temperature, humidity, set points and offset,
// operating mode (as a mode or as one bit per mode), season, fan and the
// heating and cooling status from the items; set point, offset, mode,
// season (also for every thermostat at once) and fan as guarded commands.
Templates.RenGen {
    id: base

    property bool renderingStatusOnlyFlag: element !== null
                                           && (element.flags & PS_object_element_t.ELEMENT_FLAG_STATUSONLY) !== 0
    readonly property string icon: "_ico_temperature"

    readonly property int opm_type: element ? element.opm_type : PSOE_thermostat.OPM_TYPE_NONE
    readonly property int fan_type: element ? element.fan_type : PSOE_thermostat.FAN_TYPE_NONE
    property int opm_status: -1
    // True in the heating season, false in the cooling season.
    property bool season: true
    property bool status_heating: false
    property bool status_cooling: false
    // One entry per mode in mode order (AUTO, COM, PRE, ECO, OFF).
    property var opm_status_bits: [0, 0, 0, 0, 0]
    // Bit 128 automatic, the low two bits on/off or the speed.
    property int fan_status: 0
    property string temperature: "-.-°"
    property string humidity: "-%"
    property string text_sp_calc: "-.-°"
    // The set points as reported (NaN until known).
    property real sp_heating: NaN
    property real sp_cooling: NaN
    property real sp_shared: NaN
    property real sp_offset: NaN
    readonly property var setpoint_par: {
        var list = element ? element.setpoint_par : []
        return { min: _number(list[0], 5), max: _number(list[1], 35) }
    }
    readonly property var sp_offset_par: {
        var list = element ? element.offset_par : []
        return { step: _number(list[0], 0.5), min: _number(list[1], -3), max: _number(list[2], 3) }
    }
    readonly property int actiontagBroadcastSeason: 100

    readonly property bool enable_winsum: _flag(PSOE_thermostat.THERMOSTAT_FLAG_ENABLE_WINSUM)
    readonly property bool enable_humidity: _flag(PSOE_thermostat.THERMOSTAT_FLAG_ENABLE_HUMIDITY)
    readonly property bool enable_heat_cool_status: _flag(PSOE_thermostat.THERMOSTAT_FLAG_ENABLE_HEAT_COOL_STATUS)
    readonly property bool enable_sp_calc: _flag(PSOE_thermostat.THERMOSTAT_FLAG_ENABLE_SP_CALC)
    readonly property bool shared_setpoint: _flag(PSOE_thermostat.THERMOSTAT_FLAG_SHARED_SP_HEAT_COOL)
    readonly property bool enable_setpoint: shared_setpoint || _flag(PSOE_thermostat.THERMOSTAT_FLAG_ENABLE_SP_HEAT_COOL)
    readonly property bool enable_sp_offset: _flag(PSOE_thermostat.THERMOSTAT_FLAG_ENABLE_SP_OFFSET)
    readonly property bool enable_opm_bits: _flag(PSOE_thermostat.THERMOSTAT_FLAG_ENABLE_OPM_BITS)
    readonly property bool winsum_invert: _flag(PSOE_thermostat.THERMOSTAT_FLAG_WIN_SUM_INVERT)
    readonly property bool fan_automan_invert: _flag(PSOE_thermostat.THERMOSTAT_FLAG_FAN_AUTOMAN_INVERT)
    readonly property bool season_switch_locked: _flag(PSOE_thermostat.THERMOSTAT_FLAG_DISABLE_UI_HEATING_COOLING_SWITCH_BUTTON)
    // What the pages may open.
    readonly property bool opm_available: opm_type !== PSOE_thermostat.OPM_TYPE_NONE
    readonly property bool fan_available: fan_type !== PSOE_thermostat.FAN_TYPE_NONE
    readonly property bool fan_operable: fan_type === PSOE_thermostat.FAN_TYPE_AUTOMAN_ONOFF
                                         || fan_type === PSOE_thermostat.FAN_TYPE_AUTOMAN_OFF_SPEED1_3
                                         || fan_type === PSOE_thermostat.FAN_TYPE_AUTOMAN_SWITCH
    readonly property bool season_operable: enable_winsum && !season_switch_locked

    // The set point of the season shown (the shared one when there is one).
    readonly property real setpoint: shared_setpoint ? sp_shared : (season ? sp_heating : sp_cooling)
    readonly property string text_setpoint: isNaN(setpoint) ? "-.-°" : setpoint.toFixed(1) + "°"
    readonly property string opm_label: dbman.element_store ? dbman.element_store.getLocalizedOpmStatus(opm_type, opm_status) : ""
    readonly property string season_icon: season ? (status_heating ? "_ico_heatingOn" : "_ico_heatingOff")
                                                 : (status_cooling ? "_ico_refrigerateOn" : "_ico_refrigerateOff")
    readonly property string fan_icon: fanIcon(fan_type, fan_status)

    // The sliders of the document (set by the documents that show them).
    property Item slider_setpoint: null
    property Item slider_offset: null

    function _flag(mask) {
        return element !== null && (element.flags & mask) !== 0
    }

    function _number(text, fallback) {
        var value = parseFloat(text)
        return isNaN(value) ? fallback : value
    }

    function fanIcon(type, status) {
        var auto = (status & 128) === 128
        var level = status & 3
        if (type === PSOE_thermostat.FAN_TYPE_ONOFF || type === PSOE_thermostat.FAN_TYPE_AUTOMAN_ONOFF
                || type === PSOE_thermostat.FAN_TYPE_AUTOMAN_SWITCH) {
            var on = type === PSOE_thermostat.FAN_TYPE_AUTOMAN_SWITCH || level !== 0
            return auto ? (on ? "_ico_fan_auto_on" : "_ico_fan_auto_off") : (on ? "_ico_fan_man_on" : "_ico_fan_man_off")
        }
        if (level === 0)
            return auto ? "_ico_fan_auto_off" : "_ico_fan_man_off"
        return (auto ? "_ico_fan_auto_" : "_ico_fan_man_") + level
    }

    // The full source of a theme icon, or "" while the design lacks it.
    function iconSource(name) {
        if (name === "")
            return ""
        var source = ThemeMan.iconPathWithPrefix + name
        var path = source.indexOf("qrc:") === 0 ? source.substring(3) : source.replace(/^file:\/\//, "")
        return (dbman.fileExists(path + ".png") || dbman.fileExists(path + ".svg")) ? source : ""
    }

    function moveSlider(slider, value) {
        if (!slider || isNaN(value))
            return
        if (slider.visible)
            slider.setStatusValueAnimated(value)
        else
            slider.setStatusValue(value)
    }

    // Read afresh: a handler of the season may run before the binding of
    // setpoint has followed it.
    function _showSetpoint() {
        moveSlider(slider_setpoint, shared_setpoint ? sp_shared : (season ? sp_heating : sp_cooling))
    }

    onSeasonChanged: _showSetpoint()
    onSlider_setpointChanged: _showSetpoint()
    onSlider_offsetChanged: moveSlider(slider_offset, sp_offset)
    onEnable_winsumChanged: if (!enable_winsum) season = true

    onElementChanged: {
        opm_status = -1
        opm_status_bits = [0, 0, 0, 0, 0]
        _bitTimer.stop()
        if (!enable_winsum)
            season = true
    }

    // ------------------------------------------------------------------
    // Commands

    function _operate(func, value, rollbackValue, callback) {
        if (!element)
            return
        authenticatedAction(element.auth, PS_object_user_t.USER_PERMISSION_OPERATION, func, value, rollbackValue,
                            callback ? callback : null)
    }

    function cmd_setpoint(value, rollbackValue) {
        var func = shared_setpoint ? ElementStore.ELEMENT_FUNCTION_THERMO_SP_SHARED
                                   : (season ? ElementStore.ELEMENT_FUNCTION_THERMO_SP_HEATING
                                             : ElementStore.ELEMENT_FUNCTION_THERMO_SP_COOLING)
        _operate(func, value, rollbackValue)
    }

    function cmd_sp_offset(value, rollbackValue) {
        _operate(ElementStore.ELEMENT_FUNCTION_THERMO_SP_OFFSET, value, rollbackValue)
    }

    // value: true heating, false cooling. With broadcast every thermostat
    // and thermo logic of the project gets the season.
    function cmd_season(value, rollbackValue, broadcast) {
        if (broadcast === true) {
            _operate(actiontagBroadcastSeason, value, rollbackValue, _seasonBroadcast)
            return
        }
        if (winsum_invert) {
            value = !value
            rollbackValue = !rollbackValue
        }
        _operate(ElementStore.ELEMENT_FUNCTION_THERMO_WINSUM, value, rollbackValue)
    }

    function cmd_fan(value, rollbackValue) {
        var type = fan_type
        if (type !== PSOE_thermostat.FAN_TYPE_AUTOMAN_ONOFF && type !== PSOE_thermostat.FAN_TYPE_AUTOMAN_OFF_SPEED1_3
                && type !== PSOE_thermostat.FAN_TYPE_AUTOMAN_SWITCH)
            return
        var funcs = [ElementStore.ELEMENT_FUNCTION_THERMO_FAN_AUTOMAN]
        var values = [((value & 128) === 128) !== fan_automan_invert]
        var rollbacks = [((rollbackValue & 128) === 128) !== fan_automan_invert]
        if (type === PSOE_thermostat.FAN_TYPE_AUTOMAN_ONOFF) {
            funcs.push(ElementStore.ELEMENT_FUNCTION_THERMO_FAN_ONOFF)
            values.push((value & 1) === 1)
            rollbacks.push((rollbackValue & 1) === 1)
        } else if (type === PSOE_thermostat.FAN_TYPE_AUTOMAN_OFF_SPEED1_3) {
            funcs.push(ElementStore.ELEMENT_FUNCTION_THERMO_FAN_SPEED)
            values.push(value & 3)
            rollbacks.push(rollbackValue & 3)
        }
        _operate(funcs, values, rollbacks)
    }

    readonly property var _opmModes: [PSOE_thermostat.OPM_MODE_AUTO, PSOE_thermostat.OPM_MODE_COM,
        PSOE_thermostat.OPM_MODE_PRE, PSOE_thermostat.OPM_MODE_ECO, PSOE_thermostat.OPM_MODE_OFF]
    readonly property var _opmBitFunctions: [ElementStore.ELEMENT_FUNCTION_THERMO_OPM_BIT_AUTO,
        ElementStore.ELEMENT_FUNCTION_THERMO_OPM_BIT_COM, ElementStore.ELEMENT_FUNCTION_THERMO_OPM_BIT_PRE,
        ElementStore.ELEMENT_FUNCTION_THERMO_OPM_BIT_ECO, ElementStore.ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF]
    property int _opmRestore: -1

    function cmd_opm(value, rollbackValue) {
        var funcs = []
        var values = []
        var rollbacks = []
        switch (opm_type) {
        case PSOE_thermostat.OPM_TYPE_AUTO_COM_PRE_ECO_OFF:
        case PSOE_thermostat.OPM_TYPE_COM_PRE_ECO_OFF:
        case PSOE_thermostat.OPM_TYPE_COM_STBY_NIGHT_PROTECTION:
        case PSOE_thermostat.OPM_TYPE_COM_STBY_NIGHT_PROTECTION_ANALOG_RTH:
            funcs.push(ElementStore.ELEMENT_FUNCTION_THERMO_OPM)
            values.push(value)
            rollbacks.push(rollbackValue)
            if (enable_opm_bits) {
                for (var i = 0; i < _opmModes.length; ++i) {
                    funcs.push(_opmBitFunctions[i])
                    values.push(value === _opmModes[i] ? 1 : 0)
                    rollbacks.push(rollbackValue === _opmModes[i] ? 1 : 0)
                }
            }
            break
        case PSOE_thermostat.OPM_TYPE_ON_OFF:
            if (value !== PSOE_thermostat.OPM_MODE_COM && value !== PSOE_thermostat.OPM_MODE_OFF)
                return
            funcs.push(ElementStore.ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF_ON)
            values.push(value === PSOE_thermostat.OPM_MODE_COM ? 1 : 0)
            rollbacks.push(rollbackValue === value ? 1 : 0)
            break
        default:
            return
        }
        _opmRestore = rollbackValue
        _operate(funcs, values, rollbacks, _opmAction)
    }

    // A granted mode change goes out as the base sends any command; a
    // refused one shows the mode from before again, whatever form the
    // thermostat's mode items take.
    QtObject {
        id: _opmAction
        function authenticatedActionFired(match, actionTag, actionValue, actionRollback) {
            if (match)
                base.authenticatedActionFired(match, actionTag, actionValue, actionRollback)
            else
                base.opm_status = base._opmRestore
        }
    }

    QtObject {
        id: _seasonBroadcast
        function authenticatedActionFired(match, actionTag, actionValue, actionRollback) {
            if (match)
                RoomBroadcast.broadcast_season(actionValue === true)
            else
                base.season = actionRollback === true
        }
    }

    // ------------------------------------------------------------------
    // Status

    function _functionEnum(func_key) {
        return dbman.element_store ? dbman.element_store.getFunctionEnum(func_key) : -1
    }

    function _degrees(text, value) {
        return (text === "" || isNaN(value)) ? "-.-°" : value.toFixed(1) + "°"
    }

    // The status byte of an analogue room thermostat as a mode.
    function analogMode(value) {
        if (value & 8)
            return PSOE_thermostat.OPM_MODE_OFF
        if (value & 1)
            return PSOE_thermostat.OPM_MODE_COM
        if (value & 4)
            return PSOE_thermostat.OPM_MODE_ECO
        if (value & 2)
            return PSOE_thermostat.OPM_MODE_PRE
        return PSOE_thermostat.OPM_MODE_OFF
    }

    // The mode whose bit alone is set, among the bits that have an item;
    // -1 for none or several.
    function _singleBitMode() {
        var store = dbman.element_store
        if (!store || !element)
            return -1
        var mode = -1
        for (var i = 0; i < _opmModes.length; ++i) {
            if (store.getFunctionItemId(element, store.getFunctionKey(_opmBitFunctions[i])) === "")
                continue
            if (opm_status_bits[i] === 0)
                continue
            if (mode !== -1)
                return -1
            mode = _opmModes[i]
        }
        return mode
    }

    function _storeBit(index, bit) {
        if (opm_status_bits[index] === bit)
            return
        var bits = opm_status_bits.slice()
        bits[index] = bit
        opm_status_bits = bits
        _bitTimer.restart()
    }

    Timer {
        id: _bitTimer
        interval: 100
        onTriggered: {
            var mode = base._singleBitMode()
            if (mode !== -1)
                base.opm_status = mode
        }
    }

    function setStatus(func_key, item_value) {
        var text = (item_value === undefined || item_value === null) ? "" : String(item_value)
        var number = parseFloat(text)
        var integer = text === "" ? 0 : parseInt(text, 10)
        var func = _functionEnum(func_key)
        switch (func) {
        case ElementStore.ELEMENT_FUNCTION_TEMPERATURE:
            temperature = _degrees(text, number)
            return
        case ElementStore.ELEMENT_FUNCTION_HUMIDITY:
            humidity = (text === "" || isNaN(number)) ? "-%" : number.toFixed(0) + "%"
            return
        case ElementStore.ELEMENT_FUNCTION_THERMO_SP_CALC:
            text_sp_calc = _degrees(text, number)
            return
        case ElementStore.ELEMENT_FUNCTION_THERMO_SP_HEATING:
        case ElementStore.ELEMENT_FUNCTION_THERMO_SP_COOLING:
        case ElementStore.ELEMENT_FUNCTION_THERMO_SP_SHARED:
        case ElementStore.ELEMENT_FUNCTION_THERMO_SP_OFFSET:
            // A datapoint without a value yet leaves the set point as it is.
            if (text === "")
                return
            if (isNaN(number))
                return _skip(text, func_key)
            if (func === ElementStore.ELEMENT_FUNCTION_THERMO_SP_HEATING)
                sp_heating = number
            else if (func === ElementStore.ELEMENT_FUNCTION_THERMO_SP_COOLING)
                sp_cooling = number
            else if (func === ElementStore.ELEMENT_FUNCTION_THERMO_SP_SHARED)
                sp_shared = number
            if (func === ElementStore.ELEMENT_FUNCTION_THERMO_SP_OFFSET) {
                sp_offset = number
                moveSlider(slider_offset, number)
            } else {
                _showSetpoint()
            }
            return
        case ElementStore.ELEMENT_FUNCTION_THERMO_OPM:
        case ElementStore.ELEMENT_FUNCTION_THERMO_OPM_BIT_AUTO:
        case ElementStore.ELEMENT_FUNCTION_THERMO_OPM_BIT_COM:
        case ElementStore.ELEMENT_FUNCTION_THERMO_OPM_BIT_PRE:
        case ElementStore.ELEMENT_FUNCTION_THERMO_OPM_BIT_ECO:
        case ElementStore.ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF:
        case ElementStore.ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF_ON:
        case ElementStore.ELEMENT_FUNCTION_THERMO_HEATING_ONOFF:
        case ElementStore.ELEMENT_FUNCTION_THERMO_COOLING_ONOFF:
        case ElementStore.ELEMENT_FUNCTION_THERMO_WINSUM:
        case ElementStore.ELEMENT_FUNCTION_THERMO_FAN_AUTOMAN:
        case ElementStore.ELEMENT_FUNCTION_THERMO_FAN_ONOFF:
        case ElementStore.ELEMENT_FUNCTION_THERMO_FAN_SPEED:
            if (isNaN(integer))
                return _skip(text, func_key)
            break
        default:
            return
        }

        switch (func) {
        case ElementStore.ELEMENT_FUNCTION_THERMO_OPM:
            _bitTimer.stop()
            opm_status = opm_type === PSOE_thermostat.OPM_TYPE_COM_STBY_NIGHT_PROTECTION_ANALOG_RTH ? analogMode(integer)
                                                                                                   : integer
            break
        case ElementStore.ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF_ON:
            if (integer === 0)
                opm_status = PSOE_thermostat.OPM_MODE_OFF
            else if (integer === 1)
                opm_status = PSOE_thermostat.OPM_MODE_COM
            break
        case ElementStore.ELEMENT_FUNCTION_THERMO_HEATING_ONOFF:
            status_heating = integer !== 0
            break
        case ElementStore.ELEMENT_FUNCTION_THERMO_COOLING_ONOFF:
            status_cooling = integer !== 0
            break
        case ElementStore.ELEMENT_FUNCTION_THERMO_WINSUM:
            // Without a season switch the thermostat stays in heating.
            season = enable_winsum ? ((integer !== 0) !== winsum_invert) : true
            break
        case ElementStore.ELEMENT_FUNCTION_THERMO_FAN_AUTOMAN:
            fan_status = (fan_status & 127) | (((integer !== 0) !== fan_automan_invert) ? 128 : 0)
            break
        case ElementStore.ELEMENT_FUNCTION_THERMO_FAN_ONOFF:
        case ElementStore.ELEMENT_FUNCTION_THERMO_FAN_SPEED:
            fan_status = (fan_status & 252) + (integer & 3)
            break
        default:
            _storeBit(func - ElementStore.ELEMENT_FUNCTION_THERMO_OPM_BIT_AUTO, integer !== 0 ? 1 : 0)
            break
        }
    }

    function _skip(text, func_key) {
        console.warn("value \"" + text + "\" not supported for function \"" + func_key + "\", skipping")
    }

    // ------------------------------------------------------------------
    // Selection pages

    function showOpmSelection() {
        if (element && opm_available && !renderingStatusOnlyFlag)
            appcore.showDetailView(element, base, "DetailModeSelection")
    }

    function showFanSelection() {
        if (element && fan_operable && !renderingStatusOnlyFlag)
            appcore.showDetailView(element, base, "DetailFanModeSelection")
    }

    function showSeasonSelection() {
        if (element && season_operable && !renderingStatusOnlyFlag)
            appcore.showDetailView(element, base, "DetailSumWinSelection")
    }
}

import QtQuick 2.12
import Core.Theme 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import Core.RoomBroadcast 1.0
import "qrc:/elements/templates" as Templates

// Logic of a thermo logic: the panel's own thermostat named by thermo_id.
// Its state comes from the thermostat store's realtime values, and set
// point, mode and season go to the panel as realtime thermostat commands,
// each guarded. Without a thermostat store nothing is shown or sent.
Templates.RenGen {
    id: base

    property bool renderingStatusOnlyFlag: element !== null
                                           && (element.flags & PS_object_element_t.ELEMENT_FLAG_STATUSONLY) !== 0
    readonly property string icon: "_ico_temperature"
    // The thermostat store; null while no project is loaded.
    property var thermoStore: dbman.thermo_store ? dbman.thermo_store : null
    readonly property string thermo_id: element ? String(element.thermo_id) : ""
    // A copy of the persistent thermostat, refreshed when it changes.
    property var thermo: null

    readonly property int opm_type: element ? element.opm_type : 0
    property int opm_status: -1
    property bool season: true
    property bool output_status: false
    property string temperature: "-.-°"
    property string text_sp_calc: "-.-°"
    property real setpoint: NaN
    readonly property string text_setpoint: isNaN(setpoint) ? "-.-°" : setpoint.toFixed(1) + "°"
    readonly property var setpoint_par: {
        var list = element ? element.setpoint_par : []
        return { min: _number(list[0], 5), max: _number(list[1], 35) }
    }
    readonly property int actiontagBroadcastSeason: 100

    readonly property bool enable_winsum: _flag(PSOE_thermo_logic.THERMO_FLAG_ENABLE_WINSUM)
    readonly property bool enable_heat_cool_status: _flag(PSOE_thermo_logic.THERMO_FLAG_ENABLE_HEAT_COOL_STATUS)
    readonly property bool enable_sp_calc: _flag(PSOE_thermo_logic.THERMO_FLAG_ENABLE_SP_CALC)
    readonly property bool season_switch_locked: _flag(PSOE_thermo_logic.THERMO_FLAG_DISABLE_UI_HEATING_COOLING_SWITCH_BUTTON)
    readonly property bool enable_setpoint: true
    readonly property bool opm_available: opm_type !== 0
    readonly property bool season_operable: enable_winsum && !season_switch_locked
    readonly property string opm_label: dbman.element_store ? dbman.element_store.getLocalizedOpmStatus(opm_type, opm_status) : ""
    readonly property string season_icon: season ? (output_status ? "_ico_heatingOn" : "_ico_heatingOff")
                                                 : (output_status ? "_ico_refrigerateOn" : "_ico_refrigerateOff")

    property Item slider_setpoint: null

    function _flag(mask) {
        return element !== null && (element.flags & mask) !== 0
    }

    function _number(text, fallback) {
        var value = parseFloat(text)
        return isNaN(value) ? fallback : value
    }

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

    onSlider_setpointChanged: moveSlider(slider_setpoint, setpoint)

    // ------------------------------------------------------------------
    // The thermostat and its realtime values

    function _releaseThermo() {
        if (thermo)
            dbman.deletePointer(thermo)
        thermo = null
    }

    function refreshThermo() {
        _releaseThermo()
        var store = thermoStore
        if (!store || !store.model || thermo_id === "")
            return
        thermo = store.model.getCopyByKey(thermo_id, true)
    }

    // The realtime values of the thermostat come back through
    // update_thermo_rt.
    function requestAllStatus_additional() {
        var store = thermoStore
        if (store && thermo_id !== "")
            store.readRealtimeValues([thermo_id])
    }

    function _hasActualItem() {
        var part = thermo ? thermo.thermo : null
        return part !== null && part !== undefined && String(part.idactual) !== ""
    }

    function updateRealtime(rt) {
        var values = rt ? rt.thermo : null
        if (!values)
            return
        var actual = Number(values.actual_temp)
        temperature = (_hasActualItem() && actual > -273) ? actual.toFixed(1) + "°" : "-.-°"
        opm_status = values.operation_mode === 0 ? PSOE_thermostat.OPM_MODE_COM : values.operation_mode
        setpoint = Number(values.setpoint)
        moveSlider(slider_setpoint, setpoint)
        text_sp_calc = Number(values.setpoint_calc).toFixed(1) + "°"
        season = enable_winsum ? values.season !== 0 : true
        output_status = values.output_status !== 0
    }

    function _resetView() {
        opm_status = -1
        season = true
        output_status = false
        temperature = "-.-°"
        text_sp_calc = "-.-°"
        setpoint = NaN
        if (slider_setpoint)
            slider_setpoint.reset()
    }

    onThermo_idChanged: {
        _resetView()
        refreshThermo()
    }
    onThermoStoreChanged: refreshThermo()
    Component.onDestruction: _releaseThermo()

    Connections {
        target: base.thermoStore
        ignoreUnknownSignals: true
        function onUpdate_thermo_ps_by_key(key) {
            if (key === base.thermo_id)
                base.refreshThermo()
        }
        function onUpdate_thermo_rt(rt, key) {
            if (key === base.thermo_id && base.thermo_id !== "")
                base.updateRealtime(rt)
        }
    }

    // A thermo logic without a season switch runs in heating.
    onEnable_winsumChanged: {
        if (enable_winsum || season)
            return
        season = true
        if (thermoStore && thermo_id !== "")
            thermoStore.request_rt_cmd(PSOE_thermo_logic.THERMO_RT_CMD_WIN_SUM, thermo_id, "1")
    }

    // ------------------------------------------------------------------
    // Commands

    function _operate(tag, value, rollbackValue) {
        if (!element)
            return
        authenticatedAction(element.auth, PS_object_user_t.USER_PERMISSION_OPERATION, tag, value, rollbackValue,
                            _rtAction)
    }

    function cmd_setpoint(value, rollbackValue) {
        _operate(PSOE_thermo_logic.THERMO_RT_CMD_SP_SHARED, value, rollbackValue)
    }

    function cmd_opm(value, rollbackValue) {
        _operate(PSOE_thermo_logic.THERMO_RT_CMD_OPM, value === 0 ? PSOE_thermostat.OPM_MODE_COM : value, rollbackValue)
    }

    function cmd_season(value, rollbackValue, broadcast) {
        _operate(broadcast === true ? actiontagBroadcastSeason : PSOE_thermo_logic.THERMO_RT_CMD_WIN_SUM,
                 value, rollbackValue)
    }

    QtObject {
        id: _rtAction
        function authenticatedActionFired(match, actionTag, actionValue, actionRollback) {
            if (actionTag === base.actiontagBroadcastSeason) {
                if (match)
                    RoomBroadcast.broadcast_season(actionValue === true)
                else
                    base.season = actionRollback === true
                return
            }
            if (match) {
                var store = base.thermoStore
                if (!store || base.thermo_id === "")
                    return
                var text = actionTag === PSOE_thermo_logic.THERMO_RT_CMD_WIN_SUM ? (actionValue ? "1" : "0")
                                                                                   : String(actionValue)
                store.request_rt_cmd(actionTag, base.thermo_id, text)
                return
            }
            switch (actionTag) {
            case PSOE_thermo_logic.THERMO_RT_CMD_SP_SHARED:
                base.moveSlider(base.slider_setpoint, Number(actionRollback))
                break
            case PSOE_thermo_logic.THERMO_RT_CMD_OPM:
                base.opm_status = actionRollback
                break
            case PSOE_thermo_logic.THERMO_RT_CMD_WIN_SUM:
                base.season = actionRollback === true
                break
            }
        }
    }

    // ------------------------------------------------------------------
    // Selection pages

    function showOpmSelection() {
        if (element && opm_available && !renderingStatusOnlyFlag)
            appcore.showDetailView(element, base, "DetailModeSelection")
    }

    function showSeasonSelection() {
        if (element && season_operable && !renderingStatusOnlyFlag)
            appcore.showDetailView(element, base, "DetailSumWinSelection")
    }
}

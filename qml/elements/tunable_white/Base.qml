import QtQuick 2.12
import Core.Theme 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/elements/templates" as Templates

// Logic of a tunable-white light: on/off, dimming and the colour temperature
// in kelvin from their items, the guarded commands that set them, and the
// presets kept in the element, one of which is current when the light shows
// its data.
Templates.ValueBase {
    id: base

    readonly property string icon: "_ico_tunablewhite"

    property bool is_dimming_enabled: false
    // The colour temperature's range and steps (white_tune_par).
    readonly property var whiteTuneDefaults: [2000, 6000, 100, 100]
    property int white_tune_min: whiteTuneDefaults[0]
    property int white_tune_max: whiteTuneDefaults[1]
    property int white_tune_tickstep: whiteTuneDefaults[2]
    property int white_tune_valuestep: whiteTuneDefaults[3]
    // Gradient stops of the colour temperature slider: {position, color}.
    property var white_tune_gradient: []
    // The state shown.
    property bool status_onoff: false
    property int current_dimming: 0
    property int current_white_tune: 0
    readonly property color current_color: kelvinToRgbHex(current_white_tune)

    // Presets: the mode of the presets' toolbar.
    readonly property int preset_mode_normal: 0
    readonly property int preset_mode_selected: 1
    readonly property int preset_mode_edit: 2
    property int preset_mode: preset_mode_normal
    readonly property int actionTagPreset: 1

    // The controls of the document that show the state.
    property Item switch_onoff: null
    property Item slider_dimming: null
    property Item slider_white_tune: null
    property Item presets_control: null

    property int _lastFlags: 0
    property string _lastWhiteTunePar: ""

    function _key(func) {
        return dbman.element_store ? dbman.element_store.getFunctionKey(func) : ""
    }

    // The colour of a colour temperature as "#RRGGBB".
    function kelvinToRgbHex(kelvin) {
        var store = dbman.element_store
        var k = Math.round(Number(kelvin))
        if (!store || isNaN(k))
            return "#000000"
        // The first stop of a range is the colour of its lower end.
        var stops = store.getTunableWhiteGradientDataByRange(k, k + 10)
        var color = stops["0.0"]
        return color === undefined ? "#000000" : String(color).toUpperCase()
    }

    // ------------------------------------------------------------------
    // Flags, range and gradient

    // The slider's range and steps: four texts read as integers; an empty
    // entry takes its default, a list of another length all four.
    function whiteTuneParameters(par) {
        var result = whiteTuneDefaults.slice()
        if (!par || par.length !== 4)
            return result
        for (var i = 0; i < 4; ++i) {
            var text = String(par[i]).trim()
            if (text === "")
                continue
            var number = parseInt(text, 10)
            if (!isNaN(number))
                result[i] = number
        }
        return result
    }

    function checkTunableWhiteFlags() {
        is_dimming_enabled = hasFlag(PSOE_tunablewhite.TUNABLE_WHITE_FLAG_ENABLE_DIMMING)
        var par = whiteTuneParameters(element ? element.white_tune_par : null)
        white_tune_min = par[0]
        white_tune_max = par[1]
        white_tune_tickstep = par[2]
        white_tune_valuestep = par[3]
        var stops = []
        var store = dbman.element_store
        var data = store ? store.getTunableWhiteGradientDataByRange(white_tune_min, white_tune_max) : {}
        for (var position in data)
            stops.push({ position: parseFloat(position), color: String(data[position]) })
        stops.sort(function(a, b) { return a.position - b.position })
        white_tune_gradient = stops
        if (presets_control)
            presets_control.synchModel()
        evaluateCurrentPreset()
    }

    function _elementChanged() {
        var par = element ? JSON.stringify(element.white_tune_par) : ""
        var flags = element ? element.flags : 0
        if (flags === _lastFlags && par === _lastWhiteTunePar)
            return
        _lastFlags = flags
        _lastWhiteTunePar = par
        checkTunableWhiteFlags()
    }

    onElementChanged: {
        _lastFlags = element ? element.flags : 0
        _lastWhiteTunePar = element ? JSON.stringify(element.white_tune_par) : ""
        checkTunableWhiteFlags()
    }
    Component.onCompleted: checkTunableWhiteFlags()

    Connections {
        target: base.element
        ignoreUnknownSignals: true
        function onElementChanged() { base._elementChanged() }
        // After the presets control has read the new presets.
        function onPresetsChanged() { Qt.callLater(base.evaluateCurrentPreset) }
    }

    // ------------------------------------------------------------------
    // Presets

    function getColorData(map) {
        var value = map ? map[_key(ElementStore.ELEMENT_FUNCTION_WHITE_TUNE)] : undefined
        return value === undefined ? "#000000" : kelvinToRgbHex(value)
    }

    function getWhiteTuneData(map) {
        var value = map ? map[_key(ElementStore.ELEMENT_FUNCTION_WHITE_TUNE)] : undefined
        return value === undefined ? 0 : Number(value)
    }

    function getDimmingData(map) {
        var value = map ? map[_key(ElementStore.ELEMENT_FUNCTION_DIMMING)] : undefined
        return value === undefined ? 0 : Number(value)
    }

    function presetFunctions() {
        var funcs = [ElementStore.ELEMENT_FUNCTION_WHITE_TUNE]
        if (is_dimming_enabled)
            funcs.push(ElementStore.ELEMENT_FUNCTION_DIMMING)
        return funcs
    }

    // A preset's function map: the colour temperature within the slider's
    // range, and the dimming when enabled.
    function presetData(whiteTune, dimming) {
        var map = {}
        map[_key(ElementStore.ELEMENT_FUNCTION_WHITE_TUNE)]
                = String(Math.max(white_tune_min, Math.min(white_tune_max, Math.round(whiteTune))))
        if (is_dimming_enabled)
            map[_key(ElementStore.ELEMENT_FUNCTION_DIMMING)] = String(Math.round(dimming))
        return map
    }

    function currentPresetData() {
        return presetData(current_white_tune, current_dimming)
    }

    // Presets show no white of their own.
    function getWhiteData(map) {
        return 0
    }

    function evaluateCurrentPreset() {
        var control = presets_control
        if (!control)
            return
        var color = kelvinToRgbHex(current_white_tune)
        if (preset_mode === preset_mode_edit) {
            control.currentSetData(color, is_dimming_enabled ? current_dimming : "", "")
            return
        }
        control.currentPreset = control.getPresetIdByData(color, current_dimming, 0)
    }

    // Moves the light to a stored preset: the sliders go there at once, the
    // values leave once the action is granted.
    function cmd_preset_selected(presetId) {
        if (!element)
            return
        var preset = element.preset_get_copy(String(presetId))
        if (!preset)
            return
        var map = preset.function_map
        dbman.deletePointer(preset)
        var value = [getWhiteTuneData(map)]
        var restore = [current_white_tune]
        if (is_dimming_enabled) {
            value.push(getDimmingData(map))
            restore.push(current_dimming)
        }
        current_white_tune = value[0]
        _showSlider(slider_white_tune, value[0])
        if (value.length > 1) {
            current_dimming = value[1]
            _showSlider(slider_dimming, value[1])
        }
        authenticatedAction(element.auth, PS_object_user_t.USER_PERMISSION_OPERATION, actionTagPreset, value,
                            restore, _presetCallback)
    }

    QtObject {
        id: _presetCallback
        function authenticatedActionFired(match, actionTag, actionValue, actionRollback) {
            base._presetActionFired(match, actionValue, actionRollback)
        }
    }

    function _presetActionFired(match, value, restore) {
        if (match) {
            cmd_white_tune(value[0], restore[0], true)
            if (value.length > 1)
                cmd_dimming(value[1], restore[1], true)
        } else {
            current_white_tune = restore[0]
            _showSlider(slider_white_tune, restore[0])
            if (restore.length > 1) {
                current_dimming = restore[1]
                _showSlider(slider_dimming, restore[1])
            }
        }
        evaluateCurrentPreset()
    }

    // ------------------------------------------------------------------
    // Status

    function setStatus(func_key, item_value) {
        var value = readInteger(item_value)
        if (isNaN(value)) {
            console.warn("Tunable white: value \"" + item_value + "\" of function \"" + func_key
                         + "\" not supported, skipped")
            return
        }
        var store = dbman.element_store
        switch (store ? store.getFunctionEnum(func_key) : -1) {
        case ElementStore.ELEMENT_FUNCTION_ONOFF:
            status_onoff = value !== 0
            _showSwitch(switch_onoff, status_onoff)
            break
        case ElementStore.ELEMENT_FUNCTION_DIMMING:
            current_dimming = value
            _showSlider(slider_dimming, value)
            break
        case ElementStore.ELEMENT_FUNCTION_WHITE_TUNE:
            current_white_tune = value
            _showSlider(slider_white_tune, value)
            break
        default:
            return
        }
        evaluateCurrentPreset()
    }

    // ------------------------------------------------------------------
    // Commands; force_match skips a second permission check inside a
    // granted preset.

    function _operate(func, value, restore, force_match) {
        if (!element)
            return
        authenticatedAction(element.auth, PS_object_user_t.USER_PERMISSION_OPERATION, func, value, restore, null,
                            false, force_match === true)
    }

    function cmd_onoff(value, restore) {
        _operate(ElementStore.ELEMENT_FUNCTION_ONOFF, !!value, !!restore)
    }

    function cmd_dimming(value, restore, force_match) {
        _operate(ElementStore.ELEMENT_FUNCTION_DIMMING, Math.round(value), Math.round(restore), force_match)
    }

    // Colour temperature in kelvin.
    function cmd_white_tune(value, restore, force_match) {
        _operate(ElementStore.ELEMENT_FUNCTION_WHITE_TUNE, Math.round(value), Math.round(restore), force_match)
    }
}

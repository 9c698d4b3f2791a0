import QtQuick 2.12
import Core.Theme 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/elements/templates" as Templates

// Logic of an RGB light: on/off, dimming, white and the colour from their
// items, in the element's DPT mode (three separate channels, one combined
// value, with or without white, as RGB or HSV); the guarded commands that
// set them; and the presets kept in the element, one of which is current
// when the light shows its data.
Templates.ValueBase {
    id: base

    readonly property string icon: "_ico_rgb"

    // DPT modes: bit 0 one combined value, bit 1 with white, bit 2 HSV.
    readonly property int dpt_mode_r_g_b: 0
    readonly property int dpt_mode_rgb: 1
    readonly property int dpt_mode_rgbw: 3
    readonly property int dpt_mode_h_s_v: 4
    readonly property int dpt_mode_hsv: 5
    readonly property int dpt_mode_hsvw: 7
    property int dpt_mode: dpt_mode_r_g_b
    readonly property bool is_hsv: (dpt_mode & 4) !== 0
    // The white travels inside the combined colour value.
    readonly property bool has_white_channel: dpt_mode === dpt_mode_rgbw || dpt_mode === dpt_mode_hsvw

    property bool is_dimming_enabled: false
    property bool is_white_enabled: false
    readonly property color initial_color: "#00ff00"
    // The state shown: colour (its three channels as bytes, in RGB or HSV by
    // the mode), dimming and white in percent, on/off.
    property var current_bytes: _bytesOf(initial_color, false)
    property color current_color: initial_color
    property int current_dimming: 0
    property int current_white: 0
    property bool status_onoff: false

    // Presets: the mode of the presets' toolbar and the current preset.
    readonly property int preset_mode_normal: 0
    readonly property int preset_mode_selected: 1
    readonly property int preset_mode_edit: 2
    property int preset_mode: preset_mode_normal
    readonly property int actionTagPreset: 1
    readonly property int actionTagColor: 2

    // The controls of the document that show the state.
    property Item switch_onoff: null
    property Item slider_dimming: null
    property Item slider_white: null
    property Item color_picker: null
    property Item presets_control: null

    property int _lastFlags: 0

    function _key(func) {
        return dbman.element_store ? dbman.element_store.getFunctionKey(func) : ""
    }

    // ------------------------------------------------------------------
    // Flags and DPT mode

    function getDptMode() {
        var mode = dpt_mode_r_g_b
        if (hasFlag(PSOE_rgb.RGB_FLAG_RGB_DPT_MODE))
            mode = hasFlag(PSOE_rgb.RGB_FLAG_RGBW_DPT_MODE) ? dpt_mode_rgbw : dpt_mode_rgb
        if (hasFlag(PSOE_rgb.RGB_FLAG_RGB_HSV))
            mode += dpt_mode_h_s_v
        return mode
    }

    function checkRgbFlags() {
        if (!element) {
            is_dimming_enabled = false
            is_white_enabled = false
            dpt_mode = dpt_mode_r_g_b
            _setBytes(_bytesOf(initial_color, false))
            current_dimming = 0
            current_white = 0
            return
        }
        is_dimming_enabled = hasFlag(PSOE_rgb.RGB_FLAG_ENABLE_DIMMING)
        is_white_enabled = hasFlag(PSOE_rgb.RGB_FLAG_ENABLE_COLOR_WHITE)
        if (!is_dimming_enabled)
            current_dimming = 0
        if (!is_white_enabled)
            current_white = 0
        var mode = getDptMode()
        if (mode !== dpt_mode) {
            dpt_mode = mode
            _setBytes(_bytesOf(current_color, is_hsv))
        }
        if (presets_control)
            presets_control.synchModel()
        evaluateCurrentPreset()
    }

    onElementChanged: {
        _lastFlags = element ? element.flags : 0
        checkRgbFlags()
    }
    Component.onCompleted: checkRgbFlags()

    Connections {
        target: base.element
        ignoreUnknownSignals: true
        function onElementChanged() {
            if (base.element.flags === base._lastFlags)
                return
            base._lastFlags = base.element.flags
            base.checkRgbFlags()
        }
        // After the presets control has read the new presets.
        function onPresetsChanged() {
            Qt.callLater(base.evaluateCurrentPreset)
        }
    }

    // ------------------------------------------------------------------
    // Colour notations

    // A colour's three channels as bytes: red, green, blue, or hue,
    // saturation, value (a grey has hue 0).
    function _bytesOf(color, hsv) {
        var c = Qt.darker(color, 1)
        if (hsv)
            return [Math.round(Math.max(0, c.hsvHue) * 255), Math.round(c.hsvSaturation * 255),
                    Math.round(c.hsvValue * 255)]
        return [Math.round(c.r * 255), Math.round(c.g * 255), Math.round(c.b * 255)]
    }

    function _colorOf(bytes, hsv) {
        if (hsv)
            return Qt.hsva(bytes[0] / 255, bytes[1] / 255, bytes[2] / 255, 1)
        return Qt.rgba(bytes[0] / 255, bytes[1] / 255, bytes[2] / 255, 1)
    }

    function _setBytes(bytes) {
        current_bytes = bytes
        current_color = _colorOf(bytes, is_hsv)
    }

    // "#RRGGBB" in upper case, as the presets compare colours.
    function colorText(color) {
        return String(Qt.darker(color, 1)).toUpperCase()
    }

    function _hex(value) {
        var text = Math.max(0, Math.min(255, Math.round(value))).toString(16).toUpperCase()
        return text.length < 2 ? "0" + text : text
    }

    // Bytes as the stored notation ("FF;80;00", with white "FF;80;00;10").
    function bytesToDb(bytes) {
        var parts = []
        for (var i = 0; i < bytes.length; ++i)
            parts.push(_hex(bytes[i]))
        if (bytes.length === 4)
            return dbman.rgbw_convertTodbformat(parts.join(";"))
        return dbman.item_store ? dbman.item_store.rgb_listTodbformat(
                                      [String(Math.round(bytes[0])), String(Math.round(bytes[1])),
                                       String(Math.round(bytes[2]))], 10) : ""
    }

    // The stored notation as bytes (three, or four with white); empty when
    // it cannot be read.
    function bytesFromDb(value, withWhite) {
        var list = withWhite ? dbman.rgbw_convertFromdbformat_to_DecList(String(value))
                             : (dbman.item_store ? dbman.item_store.rgb_listFromdbformat(String(value), 10) : [])
        var bytes = []
        for (var i = 0; i < list.length; ++i)
            bytes.push(parseInt(list[i], 10))
        return bytes.length === (withWhite ? 4 : 3) ? bytes : []
    }

    // White: a slider percentage and the white byte of the combined value;
    // unchanged in the modes where the white has a function of its own.
    function interpretedValue2White(value) {
        return has_white_channel ? Math.round(value / 0.392156862745098) : value
    }

    function white2InterpretedValue(value) {
        return has_white_channel ? Math.round(value * 0.392156862745098) : value
    }

    // ------------------------------------------------------------------
    // Presets

    // A preset's colour from its function map, by the DPT mode.
    function getColorData(map) {
        if (!map || !element)
            return "#000000"
        var bytes = []
        switch (dpt_mode) {
        case dpt_mode_r_g_b:
        case dpt_mode_h_s_v:
            var keys = is_hsv
                    ? [ElementStore.ELEMENT_FUNCTION_COLOR_HUE, ElementStore.ELEMENT_FUNCTION_COLOR_SATURATION,
                       ElementStore.ELEMENT_FUNCTION_COLOR_VALUE]
                    : [ElementStore.ELEMENT_FUNCTION_COLORRED, ElementStore.ELEMENT_FUNCTION_COLORGREEN,
                       ElementStore.ELEMENT_FUNCTION_COLORBLUE]
            for (var i = 0; i < 3; ++i) {
                var entry = map[_key(keys[i])]
                if (entry === undefined)
                    return "#000000"
                bytes.push(element.interpreted2ByteValue(entry))
            }
            break
        case dpt_mode_rgb:
        case dpt_mode_hsv:
            var combined = map[_key(is_hsv ? ElementStore.ELEMENT_FUNCTION_COLOR_HSV : ElementStore.ELEMENT_FUNCTION_COLOR_RGB)]
            if (combined === undefined)
                return "#000000"
            bytes = bytesFromDb(combined, false)
            break
        default:
            var withWhite = map[_key(is_hsv ? ElementStore.ELEMENT_FUNCTION_COLOR_HSVW : ElementStore.ELEMENT_FUNCTION_COLOR_RGBW)]
            if (withWhite === undefined)
                return "#000000"
            bytes = bytesFromDb(withWhite, true).slice(0, 3)
            break
        }
        if (bytes.length !== 3)
            return "#000000"
        return colorText(_colorOf(bytes, is_hsv))
    }

    function getDimmingData(map) {
        var value = map ? map[_key(ElementStore.ELEMENT_FUNCTION_DIMMING)] : undefined
        return value === undefined ? 0 : Number(value)
    }

    function getWhiteData(map) {
        if (!map)
            return 0
        if (has_white_channel) {
            var combined = map[_key(dpt_mode === dpt_mode_hsvw ? ElementStore.ELEMENT_FUNCTION_COLOR_HSVW
                                                               : ElementStore.ELEMENT_FUNCTION_COLOR_RGBW)]
            var bytes = combined === undefined ? [] : bytesFromDb(combined, true)
            return bytes.length === 4 ? white2InterpretedValue(bytes[3]) : 0
        }
        var value = map[_key(ElementStore.ELEMENT_FUNCTION_COLORWHITE)]
        return value === undefined ? 0 : Number(value)
    }

    // The functions a preset of this element needs in its function map.
    function presetFunctions() {
        var funcs = []
        if (is_dimming_enabled)
            funcs.push(ElementStore.ELEMENT_FUNCTION_DIMMING)
        if (is_white_enabled && !has_white_channel)
            funcs.push(ElementStore.ELEMENT_FUNCTION_COLORWHITE)
        switch (dpt_mode) {
        case dpt_mode_rgbw:
            funcs.push(ElementStore.ELEMENT_FUNCTION_COLOR_RGBW)
            break
        case dpt_mode_hsvw:
            funcs.push(ElementStore.ELEMENT_FUNCTION_COLOR_HSVW)
            break
        case dpt_mode_rgb:
            funcs.push(ElementStore.ELEMENT_FUNCTION_COLOR_RGB)
            break
        case dpt_mode_hsv:
            funcs.push(ElementStore.ELEMENT_FUNCTION_COLOR_HSV)
            break
        case dpt_mode_r_g_b:
            funcs.push(ElementStore.ELEMENT_FUNCTION_COLORRED, ElementStore.ELEMENT_FUNCTION_COLORBLUE,
                       ElementStore.ELEMENT_FUNCTION_COLORGREEN)
            break
        default:
            funcs.push(ElementStore.ELEMENT_FUNCTION_COLOR_HUE, ElementStore.ELEMENT_FUNCTION_COLOR_SATURATION,
                       ElementStore.ELEMENT_FUNCTION_COLOR_VALUE)
            break
        }
        return funcs
    }

    // A preset's function map for a colour, dimming and white (percent).
    function presetData(color, dimming, white) {
        var map = {}
        var bytes = _bytesOf(color, is_hsv)
        switch (dpt_mode) {
        case dpt_mode_rgbw:
        case dpt_mode_hsvw:
            map[_key(is_hsv ? ElementStore.ELEMENT_FUNCTION_COLOR_HSVW : ElementStore.ELEMENT_FUNCTION_COLOR_RGBW)]
                    = bytesToDb(bytes.concat([is_white_enabled ? interpretedValue2White(white) : 0]))
            break
        case dpt_mode_rgb:
        case dpt_mode_hsv:
            map[_key(is_hsv ? ElementStore.ELEMENT_FUNCTION_COLOR_HSV : ElementStore.ELEMENT_FUNCTION_COLOR_RGB)]
                    = bytesToDb(bytes)
            break
        default:
            var funcs = is_hsv
                    ? [ElementStore.ELEMENT_FUNCTION_COLOR_HUE, ElementStore.ELEMENT_FUNCTION_COLOR_SATURATION,
                       ElementStore.ELEMENT_FUNCTION_COLOR_VALUE]
                    : [ElementStore.ELEMENT_FUNCTION_COLORRED, ElementStore.ELEMENT_FUNCTION_COLORGREEN,
                       ElementStore.ELEMENT_FUNCTION_COLORBLUE]
            for (var i = 0; i < 3; ++i)
                map[_key(funcs[i])] = String(element.byte2InterpretedValue(bytes[i]))
            break
        }
        if (is_dimming_enabled)
            map[_key(ElementStore.ELEMENT_FUNCTION_DIMMING)] = String(Math.round(dimming))
        if (is_white_enabled && !has_white_channel)
            map[_key(ElementStore.ELEMENT_FUNCTION_COLORWHITE)] = String(Math.round(interpretedValue2White(white)))
        return map
    }

    // The preset of the light's present data.
    function currentPresetData() {
        return presetData(current_color, current_dimming, current_white)
    }

    // The current preset: while editing, it shows the light's data; else it
    // is the preset that holds the light's data, or none.
    function evaluateCurrentPreset() {
        var control = presets_control
        if (!control)
            return
        if (preset_mode === preset_mode_edit) {
            control.currentSetData(colorText(current_color), is_dimming_enabled ? current_dimming : "",
                                   is_white_enabled ? current_white : "")
            return
        }
        control.currentPreset = control.getPresetIdByData(colorText(current_color), current_dimming, current_white)
    }

    function cmd_preset_selected(presetId) {
        if (!element)
            return
        var preset = element.preset_get_copy(String(presetId))
        if (!preset)
            return
        var map = preset.function_map
        dbman.deletePointer(preset)
        var dimmingKey = _key(ElementStore.ELEMENT_FUNCTION_DIMMING)
        var whiteKey = _key(ElementStore.ELEMENT_FUNCTION_COLORWHITE)
        var value = {
            color: getColorData(map),
            dimming: map[dimmingKey] !== undefined ? Number(map[dimmingKey]) : undefined,
            white: has_white_channel ? getWhiteData(map)
                                     : (map[whiteKey] !== undefined ? Number(map[whiteKey]) : undefined)
        }
        var restore = { color: colorText(current_color), dimming: current_dimming, white: current_white }
        authenticatedAction(element.auth, PS_object_user_t.USER_PERMISSION_OPERATION, actionTagPreset, value,
                            restore, _presetCallback)
    }

    QtObject {
        id: _presetCallback
        function authenticatedActionFired(match, actionTag, actionValue, actionRollback) {
            base._presetActionFired(match, actionValue)
        }
    }

    function _presetActionFired(match, value) {
        if (match) {
            _sendColor(value.color, value.white)
            if (is_dimming_enabled && value.dimming !== undefined)
                sendCommand(_key(ElementStore.ELEMENT_FUNCTION_DIMMING), value.dimming)
            if (is_white_enabled && value.white !== undefined && !has_white_channel)
                sendCommand(_key(ElementStore.ELEMENT_FUNCTION_COLORWHITE), value.white)
        } else {
            _showSlider(slider_dimming, current_dimming)
            _showSlider(slider_white, current_white)
            update_color_picker(current_color)
        }
        evaluateCurrentPreset()
    }

    // ------------------------------------------------------------------
    // Status

    function update_color_picker(color) {
        if (!color_picker)
            return
        var c = Qt.darker(color, 1)
        // The wheel cannot place a grey; it keeps its hue and moves its sliders.
        if (base.visible && c.hsvHue >= 0)
            color_picker.setColorAnimated(c)
        else
            color_picker.setColor(c)
    }

    function _warnSkipped(func_key, item_value) {
        console.warn("RGB: value \"" + item_value + "\" of function \"" + func_key + "\" not supported, skipped")
    }

    function setStatus(func_key, item_value) {
        var store = dbman.element_store
        if (!store)
            return
        var func = store.getFunctionEnum(func_key)
        var bytes
        switch (func) {
        case ElementStore.ELEMENT_FUNCTION_COLOR_RGB:
        case ElementStore.ELEMENT_FUNCTION_COLOR_HSV:
            bytes = bytesFromDb(item_value, false)
            if (bytes.length !== 3) {
                _warnSkipped(func_key, item_value)
                return
            }
            _setBytes(bytes)
            update_color_picker(current_color)
            break
        case ElementStore.ELEMENT_FUNCTION_COLOR_RGBW:
        case ElementStore.ELEMENT_FUNCTION_COLOR_HSVW:
            bytes = bytesFromDb(item_value, true)
            if (bytes.length !== 4) {
                _warnSkipped(func_key, item_value)
                return
            }
            _setBytes(bytes.slice(0, 3))
            update_color_picker(current_color)
            if (is_white_enabled) {
                current_white = white2InterpretedValue(bytes[3])
                _showSlider(slider_white, current_white)
            }
            break
        default:
            var value = readInteger(item_value)
            if (isNaN(value)) {
                _warnSkipped(func_key, item_value)
                return
            }
            switch (func) {
            case ElementStore.ELEMENT_FUNCTION_ONOFF:
                status_onoff = value !== 0
                _showSwitch(switch_onoff, status_onoff)
                break
            case ElementStore.ELEMENT_FUNCTION_DIMMING:
                current_dimming = value
                _showSlider(slider_dimming, value)
                break
            case ElementStore.ELEMENT_FUNCTION_COLORWHITE:
                current_white = value
                _showSlider(slider_white, value)
                break
            case ElementStore.ELEMENT_FUNCTION_COLORRED:
            case ElementStore.ELEMENT_FUNCTION_COLOR_HUE:
                _setChannel(0, value)
                break
            case ElementStore.ELEMENT_FUNCTION_COLORGREEN:
            case ElementStore.ELEMENT_FUNCTION_COLOR_SATURATION:
                _setChannel(1, value)
                break
            case ElementStore.ELEMENT_FUNCTION_COLORBLUE:
            case ElementStore.ELEMENT_FUNCTION_COLOR_VALUE:
                _setChannel(2, value)
                break
            default:
                return
            }
            break
        }
        evaluateCurrentPreset()
    }

    // One colour channel from its own item (a datapoint value, read as a byte).
    function _setChannel(index, value) {
        var bytes = current_bytes.slice()
        bytes[index] = element ? element.interpreted2ByteValue(value) : value
        _setBytes(bytes)
        update_color_picker(current_color)
    }

    // ------------------------------------------------------------------
    // Commands

    function _operate(func, value, restore) {
        if (!element)
            return
        authenticatedAction(element.auth, PS_object_user_t.USER_PERMISSION_OPERATION, func, value, restore, null)
    }

    function cmd_onoff(value, restore) {
        _operate(ElementStore.ELEMENT_FUNCTION_ONOFF, !!value, !!restore)
    }

    function cmd_dimming(value, restore) {
        _operate(ElementStore.ELEMENT_FUNCTION_DIMMING, Math.round(value), Math.round(restore))
    }

    // White in percent; in the modes with a white channel it travels inside
    // the combined colour value.
    function cmd_white(value, restore) {
        if (!has_white_channel) {
            _operate(ElementStore.ELEMENT_FUNCTION_COLORWHITE, Math.round(value), Math.round(restore))
            return
        }
        var bytes = current_bytes.slice(0, 3)
        var send = bytesToDb(bytes.concat([interpretedValue2White(value)]))
        var back = bytesToDb(bytes.concat([interpretedValue2White(restore)]))
        _operate(dpt_mode === dpt_mode_hsvw ? ElementStore.ELEMENT_FUNCTION_COLOR_HSVW
                                            : ElementStore.ELEMENT_FUNCTION_COLOR_RGBW, send, back)
    }

    function cmd_color(value, restore) {
        if (!element)
            return
        authenticatedAction(element.auth, PS_object_user_t.USER_PERMISSION_OPERATION, actionTagColor,
                            colorText(value), colorText(restore), _colorCallback)
    }

    QtObject {
        id: _colorCallback
        function authenticatedActionFired(match, actionTag, actionValue, actionRollback) {
            if (match)
                base._sendColor(actionValue, base.current_white)
            else
                base.update_color_picker(base.current_color)
        }
    }

    // Sends a colour by the DPT mode; white (percent) rides along in the
    // modes with a white channel.
    function _sendColor(color, white) {
        var bytes = _bytesOf(color, is_hsv)
        switch (dpt_mode) {
        case dpt_mode_r_g_b:
        case dpt_mode_h_s_v:
            var funcs = is_hsv
                    ? [ElementStore.ELEMENT_FUNCTION_COLOR_HUE, ElementStore.ELEMENT_FUNCTION_COLOR_SATURATION,
                       ElementStore.ELEMENT_FUNCTION_COLOR_VALUE]
                    : [ElementStore.ELEMENT_FUNCTION_COLORRED, ElementStore.ELEMENT_FUNCTION_COLORGREEN,
                       ElementStore.ELEMENT_FUNCTION_COLORBLUE]
            for (var i = 0; i < 3; ++i)
                sendCommand(_key(funcs[i]), element.byte2InterpretedValue(bytes[i]))
            break
        case dpt_mode_rgb:
        case dpt_mode_hsv:
            sendCommand(_key(is_hsv ? ElementStore.ELEMENT_FUNCTION_COLOR_HSV : ElementStore.ELEMENT_FUNCTION_COLOR_RGB),
                        bytesToDb(bytes))
            break
        case dpt_mode_rgbw:
        case dpt_mode_hsvw:
            var whiteByte = is_white_enabled && white !== undefined ? interpretedValue2White(white) : 0
            sendCommand(_key(is_hsv ? ElementStore.ELEMENT_FUNCTION_COLOR_HSVW : ElementStore.ELEMENT_FUNCTION_COLOR_RGBW),
                        bytesToDb(bytes.concat([whiteByte])))
            break
        default:
            console.warn("DPT mode of the RGB element unknown, the colour cannot be commanded")
            break
        }
    }
}

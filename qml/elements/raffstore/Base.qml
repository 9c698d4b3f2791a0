import QtQuick 2.12
import Core.Theme 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/elements/templates" as Templates

// Logic of a venetian blind: up/down, step and position of the blind and
// of its lamellae, all guarded; the position items move their sliders and
// value texts. Position and lamellae controls follow the element's flags.
Templates.ShutterBase {
    id: base

    readonly property bool enable_pos: _flag(PSOE_raffstore.RAFFSTORE_FLAG_ENABLE_POS)
    readonly property bool enable_pos_lamellae: _flag(PSOE_raffstore.RAFFSTORE_FLAG_ENABLE_POS_LAMELLAE)
    readonly property bool enable_step_lamellae: _flag(PSOE_raffstore.RAFFSTORE_FLAG_ENABLE_STEP_LAMELLAE)
    // The sliders of the document (set by Slim, Small and Detail).
    property Item slider_position: null
    property Item slider_lamellae: null
    // The positions as text; a blank while no value is known.
    property string text_value: " "
    property string text_lamellae: " "

    function _flag(mask) {
        return element !== null && (element.flags & mask) !== 0
    }

    function cmd_position(value, rollbackValue) {
        _operate(ElementStore.ELEMENT_FUNCTION_SHUTTERPOS, value, rollbackValue)
    }

    function cmd_lam_updown(value, rollbackValue) {
        _operate(ElementStore.ELEMENT_FUNCTION_LAMELLAE_UPDOWN, value, rollbackValue)
    }

    function cmd_lam_updown_step(value, rollbackValue) {
        _operate(ElementStore.ELEMENT_FUNCTION_LAMELLAE_UPDOWN_STEP, value, rollbackValue)
    }

    function cmd_lam_position(value, rollbackValue) {
        _operate(ElementStore.ELEMENT_FUNCTION_LAMELLAE_POS, value, rollbackValue)
    }

    function _functionEnum(func_key) {
        return dbman.element_store ? dbman.element_store.getFunctionEnum(func_key) : -1
    }

    function moveSlider(slider, value) {
        if (!slider)
            return
        if (slider.visible)
            slider.setStatusValueAnimated(value)
        else
            slider.setStatusValue(value)
    }

    function setStatus(func_key, item_value) {
        var func = _functionEnum(func_key)
        if (func !== ElementStore.ELEMENT_FUNCTION_SHUTTERPOS && func !== ElementStore.ELEMENT_FUNCTION_LAMELLAE_POS)
            return
        var text = (item_value === undefined || item_value === null) ? "" : String(item_value)
        var value = text === "" ? 0 : parseInt(text, 10)
        if (isNaN(value)) {
            console.warn("value \"" + text + "\" not supported for function \"" + func_key + "\", skipping")
            return
        }
        var shown = text === "" ? " " : String(value)
        if (func === ElementStore.ELEMENT_FUNCTION_SHUTTERPOS) {
            moveSlider(slider_position, value)
            text_value = shown
        } else {
            moveSlider(slider_lamellae, value)
            text_lamellae = shown
        }
    }

    onElementChanged: {
        if (element)
            return
        if (slider_position)
            slider_position.reset()
        if (slider_lamellae)
            slider_lamellae.reset()
        text_value = " "
        text_lamellae = " "
    }
}

import QtQuick 2.12
import Core.Theme 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/elements/templates" as Templates

// Logic of a shutter with position: up/down, one step and the position,
// all guarded; the position item moves the slider and the value text.
Templates.ShutterBase {
    id: base

    // The position slider of the document (set by Slim, Small and Detail).
    property Item slider_position: null
    // The position as text; a blank while no value is known.
    property string text_value: " "

    function cmd_position(value, rollbackValue) {
        _operate(ElementStore.ELEMENT_FUNCTION_SHUTTERPOS, value, rollbackValue)
    }

    function _functionEnum(func_key) {
        return dbman.element_store ? dbman.element_store.getFunctionEnum(func_key) : -1
    }

    // A slider follows a value: animated while it is seen.
    function moveSlider(slider, value) {
        if (!slider)
            return
        if (slider.visible)
            slider.setStatusValueAnimated(value)
        else
            slider.setStatusValue(value)
    }

    function setStatus(func_key, item_value) {
        var text = (item_value === undefined || item_value === null) ? "" : String(item_value)
        var value = text === "" ? 0 : parseInt(text, 10)
        if (isNaN(value)) {
            console.warn("value \"" + text + "\" not supported, skipping")
            return
        }
        if (_functionEnum(func_key) !== ElementStore.ELEMENT_FUNCTION_SHUTTERPOS)
            return
        moveSlider(slider_position, value)
        text_value = text === "" ? " " : String(value)
    }

    onElementChanged: {
        if (element)
            return
        if (slider_position)
            slider_position.reset()
        text_value = " "
    }
}

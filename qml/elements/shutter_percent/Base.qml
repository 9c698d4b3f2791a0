import QtQuick 2.12
import Core.Theme 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/elements/templates" as Templates

// Logic of a shutter with position: up/down, one step and the position,
// all guarded; the position item moves the slider and the value text.
Templates.RenGen {
    id: base

    property bool renderingStatusOnlyFlag: element !== null
                                           && (element.flags & PS_object_element_t.ELEMENT_FLAG_STATUSONLY) !== 0
    readonly property string icon: typeIcon(ThemeMan.shutterTypeIconModel, element ? element.element_type : -1)
    // The position slider of the document (set by Slim, Small and Detail).
    property Item slider_position: null
    // The position as text; a blank while no value is known.
    property string text_value: " "

    function typeIcon(model, number) {
        if (!model || number === undefined || number < 0)
            return ""
        for (var i = 0; i < model.count(); ++i) {
            var entry = model.get(i)
            if (!entry || entry.entryNumber !== number)
                continue
            var pic = String(entry.entryIconPic)
            var prefix = ThemeMan.iconPathWithPrefix
            return pic.indexOf(prefix) === 0 ? pic.substring(prefix.length) : pic
        }
        return ""
    }

    function _operate(func, value, rollbackValue) {
        if (!element)
            return
        authenticatedAction(element.auth, PS_object_user_t.USER_PERMISSION_OPERATION, func, value, rollbackValue, null)
    }

    function cmd_updown(value, rollbackValue) {
        _operate(ElementStore.ELEMENT_FUNCTION_SHUTTERUPDOWN, value, rollbackValue)
    }

    function cmd_updown_step(value, rollbackValue) {
        _operate(ElementStore.ELEMENT_FUNCTION_SHUTTERUPDOWN_STEP, value, rollbackValue)
    }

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

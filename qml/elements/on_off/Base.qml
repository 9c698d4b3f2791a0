import QtQuick 2.12
import Core.Theme 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/elements/templates" as Templates

// Logic of an on/off switch: the switched state from the on/off item, shown
// inverted with ONOFF_FLAG_INVERT, and the guarded on/off command.
Templates.ValueBase {
    id: base

    // The switch display type (light, door, socket ...).
    readonly property int element_type: element ? element.element_type : -1
    readonly property string icon: element ? _typeIcon(element.element_type) : ""
    readonly property bool invert_colorization: hasFlag(PSOE_onoff.ONOFF_FLAG_INVERT_COLORIZATION)
    readonly property bool invert: hasFlag(PSOE_onoff.ONOFF_FLAG_INVERT)
    // The state shown: the item's value, negated for an inverted element.
    property bool status_onoff: false
    // The switch of the document that shows the state.
    property Item switch_onoff: null

    // The icon of the switch type's entry in the theme's list.
    function _typeIcon(type) {
        return type < 0 ? "" : ThemeMan.getIconNameForElement(element)
    }

    function setStatus(func_key, item_value) {
        var value = readInteger(item_value)
        if (isNaN(value)) {
            console.warn("On/off: value \"" + item_value + "\" of function \"" + func_key
                         + "\" not supported, skipped")
            return
        }
        var store = dbman.element_store
        if (!store || store.getFunctionEnum(func_key) !== ElementStore.ELEMENT_FUNCTION_ONOFF)
            return
        status_onoff = invert ? value === 0 : value !== 0
        _showSwitch(switch_onoff, status_onoff)
    }

    // Switches to value (the shown state); restore is the state to return to
    // when the action is refused.
    function cmd_onoff(value, restore) {
        if (!element)
            return
        var send = !!value
        var back = !!restore
        if (invert) {
            send = !send
            back = !back
        }
        authenticatedAction(element.auth, PS_object_user_t.USER_PERMISSION_OPERATION,
                            ElementStore.ELEMENT_FUNCTION_ONOFF, send, back, null)
    }
}

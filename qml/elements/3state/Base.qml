import QtQuick 2.12
import Core.Theme 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/elements/templates" as Templates

// Logic of a three-state switch (forced guidance): the state of the
// on/auto/off item (0 automatic, 2 forced off, 3 forced on) and the guarded
// command that sets it.
Templates.ValueBase {
    id: base

    readonly property string icon: element ? _typeIcon(element.element_type) : ""
    // The state shown, as the item reports it.
    property int status_3state: 0
    // The three-position switch of the document that shows the state.
    property Item switch_3state: null

    function _typeIcon(type) {
        return type < 0 ? "" : ThemeMan.getIconNameForElement(element)
    }

    function setStatus(func_key, item_value) {
        var value = readInteger(item_value)
        if (isNaN(value)) {
            console.warn("Three-state: value \"" + item_value + "\" of function \"" + func_key
                         + "\" not supported, skipped")
            return
        }
        var store = dbman.element_store
        if (!store || store.getFunctionEnum(func_key) !== ElementStore.ELEMENT_FUNCTION_ONAUTOOFF)
            return
        status_3state = value
        _showSwitch(switch_3state, value)
    }

    // Sets the state (0 automatic, 2 off, 3 on); restore is the state to
    // return to when the action is refused.
    function cmd_3state(value, restore) {
        if (!element)
            return
        authenticatedAction(element.auth, PS_object_user_t.USER_PERMISSION_OPERATION,
                            ElementStore.ELEMENT_FUNCTION_ONAUTOOFF, Math.round(value), Math.round(restore), null)
    }
}

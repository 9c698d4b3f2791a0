import QtQuick 2.12
import Core.Theme 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/elements/templates" as Templates

// Logic of a dimmer: the on/off state and the brightness in percent from
// their items, and the guarded on/off and dimming commands.
Templates.ValueBase {
    id: base

    readonly property string icon: "_ico_dimmer"
    // The states shown.
    property bool status_onoff: false
    property int status_dimming: 0
    // The brightness as the value text shows it; a blank while the item
    // reports no value.
    property string text_dimming: ""
    // The controls of the document that show the states.
    property Item switch_onoff: null
    property Item slider_dimming: null

    function setStatus(func_key, item_value) {
        var value = readInteger(item_value)
        if (isNaN(value)) {
            console.warn("Dimmer: value \"" + item_value + "\" of function \"" + func_key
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
            status_dimming = value
            text_dimming = String(item_value).trim() === "" ? "" : value + "%"
            _showSlider(slider_dimming, value)
            break
        default:
            break
        }
    }

    function _operate(func, value, restore) {
        if (!element)
            return
        authenticatedAction(element.auth, PS_object_user_t.USER_PERMISSION_OPERATION, func, value, restore, null)
    }

    function cmd_onoff(value, restore) {
        _operate(ElementStore.ELEMENT_FUNCTION_ONOFF, !!value, !!restore)
    }

    // Brightness in percent, 0 to 100.
    function cmd_dimming(value, restore) {
        _operate(ElementStore.ELEMENT_FUNCTION_DIMMING, Math.round(value), Math.round(restore))
    }
}

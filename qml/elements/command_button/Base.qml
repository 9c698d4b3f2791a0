import QtQuick 2.12
import Core.Theme 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/elements/templates" as Templates

// Logic of a command button: its press value on press and its release value
// on release, each a guarded command of the custom value. A value left
// empty is "no action" and sends nothing. While the press waits for a PIN,
// a release waits behind it, so a tap through the PIN box still sends both
// in order.
Templates.RenGen {
    id: base

    readonly property bool renderingStatusOnlyFlag: hasFlag(PS_object_element_t.ELEMENT_FLAG_STATUSONLY)
    readonly property string icon: element && element.icon > 0 ? ThemeMan.getIconNameForElement(element) : ""
    readonly property string btn_label: element ? element.label : ""

    // A press waits for its PIN; a release came while it waited.
    property bool _pressPending: false
    property bool _releaseQueued: false

    function hasFlag(mask) {
        return element !== null && (element.flags & mask) === mask
    }

    // A command button shows no state.
    function setStatus(func_key, item_value) {
    }

    function cmd_value(value, restore) {
        if (!element)
            return
        authenticatedAction(element.auth, PS_object_user_t.USER_PERMISSION_OPERATION,
                            ElementStore.ELEMENT_FUNCTION_CUSTOMVALUE, value, restore, null)
    }

    function press() {
        if (!element || element.press === "")
            return
        _pressPending = true
        _releaseQueued = false
        cmd_value(element.press, "")
    }

    function release() {
        if (!element || element.release === "")
            return
        if (_pressPending) {
            _releaseQueued = true
            return
        }
        cmd_value(element.release, "")
    }

    // The end of a guarded action: granted, the value leaves (a press,
    // then the release that waited behind it); refused, nothing leaves.
    function authenticatedActionFiredOverride(match, actionTag, actionValue, actionRollback) {
        var store = dbman.element_store
        var wasPress = _pressPending
        var releaseWaits = _releaseQueued
        _pressPending = false
        _releaseQueued = false
        if (!match || !store)
            return
        sendCommand(store.getFunctionKey(actionTag), actionValue)
        if (wasPress && releaseWaits && element && element.release !== "")
            sendCommand(store.getFunctionKey(actionTag), element.release)
    }
}

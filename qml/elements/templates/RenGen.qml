import QtQuick 2.12
import Core.Theme 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0

// The generic base of every element document: feeds the element's item
// values into the content, sends commands through the item store and runs
// every command as a guarded action (the user's permission, else a PIN).
// The content is the object that receives the values: the base itself, or
// the document a tile or a detail page loaded into itself.
Item {
    id: renGen

    // A document based on this one may declare `element` again with its
    // element's class; the base reaches it through the id, so that it sees
    // that declaration.
    property PS_object_element_t element: null
    property int renderingType: 0
    // The pending guarded action's value and the value to restore on refusal.
    property var actionValue: 0
    property var actionRollback: 0
    readonly property string renderingLabel: renGen.element ? renGen.element.name : ""
    property var pinCallback: null
    readonly property int renderingFormat: width >= height ? ThemeMan.ORIENTATION_LANDSCAPE : ThemeMan.ORIENTATION_PORTRAIT
    property var content_target: renGen
    property bool disableItemUpdates: false

    signal checkFlags()

    // ------------------------------------------------------------------
    // Item values

    function convertToString(value) {
        if (typeof value === "boolean")
            return value ? "1" : "0"
        return String(value)
    }

    function _functionItem(func_key) {
        if (!renGen.element)
            return ""
        var map = renGen.element.function_map
        var key = map ? map[func_key] : undefined
        return (key === undefined || key === null) ? "" : String(key)
    }

    function sendCommand(func_key, item_value, item_key) {
        var key = (item_key === undefined || item_key === null || item_key === "") ? _functionItem(func_key)
                                                                                     : String(item_key)
        if (key === "" || !dbman.item_store)
            return
        dbman.item_store.request_set_value(key, convertToString(item_value))
    }

    function updateItemStatus(func_key, item_key, item_value) {
        var target = content_target
        if (!target)
            return
        if (typeof target.statusReceived === "function")
            target.statusReceived(func_key, item_key, item_value)
        else if (typeof target.setStatus === "function")
            target.setStatus(func_key, item_value)
    }

    function requestAllStatus() {
        if (disableItemUpdates || !renGen.element)
            return
        var store = dbman.item_store
        var map = renGen.element.function_map
        if (store && map) {
            for (var func_key in map) {
                var item_key = map[func_key] === undefined || map[func_key] === null ? "" : String(map[func_key])
                if (item_key !== "")
                    updateItemStatus(func_key, item_key, store.getRealtimeValue(item_key))
            }
        }
        var target = content_target
        if (target && typeof target.requestAllStatus_additional === "function")
            target.requestAllStatus_additional()
    }

    function _itemValueUpdated(item_key, item_value) {
        if (!renGen.element || item_key === "")
            return
        var map = renGen.element.function_map
        var lockKey = dbman.element_store ? dbman.element_store.getFunctionKey(ElementStore.ELEMENT_FUNCTION_LOCK_UI) : ""
        for (var func_key in map) {
            if (map[func_key] === undefined || map[func_key] === null || String(map[func_key]) !== item_key)
                continue
            if (func_key === lockKey && typeof renGen.setLockElementUi === "function")
                renGen.setLockElementUi(parseInt(item_value, 10))
            updateItemStatus(func_key, item_key, item_value)
        }
        var target = content_target
        if (target && typeof target.itemValueReceived === "function")
            target.itemValueReceived(item_key, item_value)
    }

    Connections {
        target: (renGen.element && !renGen.disableItemUpdates && dbman.item_store) ? dbman.item_store : null
        ignoreUnknownSignals: true
        function onItemValueUpdated(item_key, item_value) { renGen._itemValueUpdated(item_key, item_value) }
    }

    // ------------------------------------------------------------------
    // Guarded actions

    function _isList(value) {
        return Array.isArray(value) || (value !== null && typeof value === "object" && typeof value.length === "number")
    }

    function isUserPermissionGranted(user_key, target_permission, element_auth) {
        if (element_auth === undefined || element_auth === null)
            return false
        var bits = 0
        var entry = element_auth[user_key]
        if (Object.keys(element_auth).length > 0 && entry !== undefined && entry !== null) {
            bits = parseInt(entry, 10)
        } else {
            var store = dbman.user_store
            var user = (store && store.model) ? store.model.getCopyByKey(user_key) : null
            if (user) {
                // Called, not read: a binding that asks (a sequence step's
                // use) must not hang on the copy's property, which has no
                // change signal.
                bits = user.getPerm()
                dbman.deletePointer(user)
            }
        }
        if (isNaN(bits))
            return false
        return (bits & target_permission) === target_permission
    }

    function authenticatedDragging() {
        return ThemeMan.cur_user !== ""
                && isUserPermissionGranted(ThemeMan.cur_user, PS_object_user_t.USER_PERMISSION_USER_PREF,
                                           renGen.element ? renGen.element.auth : null)
    }

    function authenticatedAction(_elementAuth, _actionPermission, _actionTag, _actionValue, _actionRollbackValue,
                                 callback, silent, force_match) {
        actionValue = _actionValue
        actionRollback = _actionRollbackValue
        pinCallback = callback ? callback : renGen
        if (ThemeMan.cur_user !== "" || force_match === true) {
            if (force_match === true || isUserPermissionGranted(ThemeMan.cur_user, _actionPermission, _elementAuth)) {
                processPinCallback(true, _actionTag)
                return
            }
        }
        if (silent === true)
            return
        promptPinInput(_actionTag, _actionPermission, _elementAuth)
    }

    function promptPinInput(tag, permission, auth) {
        appcore.showPinLock("", tag, renGen, permission, auth ? auth : {})
    }

    // The PIN box's answer; the code itself is only hashed, never kept.
    function didCodeInput(code, inputBox, tag, permission, auth) {
        var store = dbman.user_store
        var key = store ? store.getUserKeyByHash(dbman.createStringHash(code)) : ""
        if (key === "" || !isUserPermissionGranted(key, permission, auth)) {
            if (inputBox)
                inputBox.pinMatch(false)
            return
        }
        if (inputBox)
            inputBox.pinMatch(true)
        appcore.tempLoginWithUser(key)
        processPinCallback(true, tag)
    }

    function canceledCodeInput(tag, inputBox) {
        processPinCallback(false, tag)
    }

    function processPinCallback(match, tag) {
        var callback = pinCallback
        if (!callback) {
            console.error("PIN callback not set, cannot process input!")
            return
        }
        pinCallback = null
        if (typeof callback.authenticatedActionFired !== "function") {
            console.error("PIN callback function not available, cannot process input!")
            return
        }
        callback.authenticatedActionFired(match, tag, actionValue, actionRollback)
    }

    function authenticatedActionFired(match, actionTag, actionValue, actionRollback) {
        var target = content_target
        if (target && typeof target.authenticatedActionFiredOverride === "function") {
            target.authenticatedActionFiredOverride(match, actionTag, actionValue, actionRollback)
            return
        }
        var store = dbman.element_store
        if (!store)
            return
        var tags = _isList(actionTag) ? actionTag : [actionTag]
        for (var i = 0; i < tags.length; ++i) {
            var func_key = store.getFunctionKey(tags[i])
            if (match) {
                sendCommand(func_key, _isList(actionValue) ? actionValue[i] : actionValue)
                continue
            }
            var restore = convertToString(_isList(actionRollback) ? actionRollback[i] : actionRollback)
            if (!target)
                continue
            if (typeof target.statusReceived === "function")
                target.statusReceived(func_key, _functionItem(func_key), restore)
            else if (typeof target.setStatus === "function")
                target.setStatus(func_key, restore)
        }
    }
}

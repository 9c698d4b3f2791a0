import QtQuick 2.12
import Core.Theme 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0

// What the shutter documents share: the status-only flag, the icon of the
// movement type and the guarded up/down and step commands.
RenGen {
    id: shutterBase

    property bool renderingStatusOnlyFlag: element !== null
                                           && (element.flags & PS_object_element_t.ELEMENT_FLAG_STATUSONLY) !== 0
    // The theme's icon of the movement type (shutter, door, window ...).
    readonly property string icon: typeIcon(ThemeMan.shutterTypeIconModel, element ? element.element_type : -1)

    // Base name of the icon of a type icon list's entry with that number.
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
}

import QtQuick 2.12
import Core.Theme 1.0
import Core.Info 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/elements/templates" as Templates

// An empty tile that keeps a place in the grid: no title and no background,
// unless the element enables its background (and then, if it asks, its name
// as title). An administrator sees a placeholder without background as a
// faint tile, so it can be found and edited.
Templates.RenGen {
    id: base

    readonly property bool renderingStatusOnlyFlag: hasFlag(PS_object_element_t.ELEMENT_FLAG_STATUSONLY)
    readonly property string icon: ""
    readonly property bool background_enabled: hasFlag(PSOE_placeholder.PLACEHOLDER_FLAG_ENABLE_BACKGROUND)
    readonly property bool title_enabled: background_enabled && hasFlag(PSOE_placeholder.PLACEHOLDER_FLAG_ENABLE_TITLE)
    readonly property bool _admin: !Info.adminOnPanel && !Info.adminOnSmartDevice
                                   && (ThemeMan.cur_perm & PS_object_user_t.USER_PERMISSION_ADMIN_PREF)
                                      === PS_object_user_t.USER_PERMISSION_ADMIN_PREF
    // The tile's title and background.
    readonly property string renderingLabel: title_enabled && element ? element.name : ""
    readonly property color renderingBackgroundColor: background_enabled || _admin ? ThemeMan.colorRenderingBkg
                                                                                   : "transparent"
    readonly property real renderingBackgroundOpacity: !background_enabled && _admin ? 0.5 : 1

    function hasFlag(mask) {
        return element !== null && (element.flags & mask) === mask
    }

    // A placeholder shows no item values.
    function setStatus(func_key, item_value) {
    }
}

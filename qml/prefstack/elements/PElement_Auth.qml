import QtQuick 2.12
import QtQml 2.12
import Core.AppCore 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates

// The element's own permissions: off, the users' permissions apply; on,
// the element carries a map of its own, edited on the permissions page.
Templates.PList {
    id: pauth

    property var element: null
    readonly property int _perm: PS_object_user_t.USER_PERMISSION_ADMIN_PREF
    readonly property bool _override: element !== null && element.auth !== undefined && element.auth !== null
                                      && Object.keys(element.auth).length > 0

    signal requestSave()

    function aboutToSave() {
        requestSave()
    }

    function _setOverride(on) {
        if (!element || on === _override)
            return
        element.auth = on && dbman.user_store ? dbman.user_store.getDefaultPermissions() : ({})
        updatePermissions()
    }

    onPushed: updatePermissions()
    onActivate: {
        var w = prefWindow()
        if (w)
            w.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
        updatePermissions()
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Override default permissions", "Preferences::ElementsList::Element::Auth::Menu::Entry::Title - Override default permissions")
                entryEnableSwitch: true
                entrySwitchChecked: pauth._override
                entryTag: "element_auth_override"
                permission: pauth._perm
                onActionSwitch: pauth._setOverride(value)
            },
            PrefModelElement {
                entryTitle: qsTr("Permissions", "Preferences::ElementsList::Element::Auth::Menu::Entry::Title - Permissions")
                entryEnableArrow: true
                entryTarget: "config/auth/PAuth_Permissions"
                entryTag: "element_auth_permissions"
                permission: pauth._perm
                onActionEntryClicked: pauth.prefStackPush(entryTarget, false, { "preftitle": pauth.preftitle, "element": pauth.element })
            }
        ]
    }
}

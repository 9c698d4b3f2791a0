import QtQuick 2.12
import QtQml 2.12
import Core.AppCore 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates

// User management: the users list and the permission matrix of all users.
Templates.PList {
    id: pauth

    readonly property int _permAdminPref: PS_object_user_t.USER_PERMISSION_ADMIN_PREF

    preftitle: qsTr("User management", "Preferences::Configuration::Users::Title - User management title")

    onPushed: updatePermissions()
    onVisibleChanged: {
        if (visible)
            mainListFilter.update()
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Users", "Preferences::Configuration::Users::Menu::Entry::Title - Users menu")
                entrySubtitle: qsTr("Manage users", "Preferences::Configuration::Users::Menu::Entry::Subtitle - Users menu")
                entryEnableArrow: true
                entryTarget: "config/auth/PAuth_Users"
                permission: pauth._permAdminPref
                onActionEntryClicked: pauth.prefStackPush(entryTarget, false,
                                                          { "preftitle": entryTitle, "headertitle": entryTitle })
            },
            PrefModelElement {
                entryTitle: qsTr("Permission matrix",
                                 "Preferences::Configuration::Users::Menu::Entry::Title - Permissions matrix menu")
                entrySubtitle: qsTr("Manage user permissions",
                                    "Preferences::Configuration::Users::Menu::Entry::Subtitle - Permissions matrix menu")
                permission: pauth._permAdminPref
                onActionEntryClicked: pauth.showPrefWizard(AppCore.PREF_MODE_WIZARD_USER_PERMISSIONS,
                                                           { "preftitle": entryTitle, "mode": 1 })
            }
        ]
    }
}

import QtQuick 2.12
import QtQml 2.12
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.Info 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates

// The configuration menu of the project.
Templates.PList {
    id: pconfig

    readonly property int _permUserPref: PS_object_user_t.USER_PERMISSION_USER_PREF
    readonly property int _permAdminPref: PS_object_user_t.USER_PERMISSION_ADMIN_PREF
    readonly property int _permResources: PS_object_user_t.USER_PERMISSION_SCENARY
                                          | PS_object_user_t.USER_PERMISSION_SCHEDULES
                                          | PS_object_user_t.USER_PERMISSION_USER_PREF
    readonly property bool _adminFlag: Info.adminOnPanel || Info.adminOnSmartDevice
    readonly property int _connectivityStatus: dbman.connectivity ? dbman.connectivity.status : 0

    // Connection states in which the cloud can be managed.
    readonly property var _cloudStates: [6, 8, 9, 10]

    preftitle: qsTr("Configuration", "Preferences::Configuration::Menu::Title - Configuration page title")

    function _push(name, params) {
        prefStackPush(name, false, params ? params : {})
    }

    onPushed: updatePermissions()

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Resources", "Preferences::Configuration::Menu::Entry::Title - Resources")
                entrySubtitle: qsTr("Show current resources", "Preferences::Configuration::Menu::Entry::Subtitle - Resources")
                entryEnableArrow: true
                entryTarget: "config/limits/PLimits"
                permission: pconfig._permResources
                onActionEntryClicked: pconfig._push(entryTarget)
            },
            PrefModelElement {
                entryTitle: qsTr("Visualisation", "Preferences::Configuration::Menu::Entry::Title - Visualisation")
                entrySubtitle: qsTr("Customize visualisation", "Preferences::Configuration::Menu::Entry::Subtitle - Visualisation")
                entryEnableArrow: true
                entryTarget: "config/visu/PVisu"
                entryVisible: !pconfig._adminFlag
                permission: pconfig._permAdminPref
                onActionEntryClicked: pconfig._push(entryTarget)
            },
            PrefModelElement {
                entryTitle: qsTr("Drivers", "Preferences::Configuration::Menu::Entry::Title - Drivers")
                entrySubtitle: qsTr("Configure drivers", "Preferences::Configuration::Menu::Entry::Subtitle - Drivers")
                entryEnableArrow: true
                entryTarget: "config/driver/PDriver"
                permission: pconfig._permAdminPref
                onActionEntryClicked: pconfig._push(entryTarget)
            },
            PrefModelElement {
                entryTitle: qsTr("Datapoints", "Preferences::Configuration::Menu::Entry::Title - Datapoints")
                entrySubtitle: qsTr("Manage datapoints", "Preferences::Configuration::Menu::Entry::Subtitle - Datapoints")
                entryEnableArrow: true
                entryTarget: "config/datapoints/PDatapoints"
                entryVisible: !Info.baos_mode
                permission: pconfig._permAdminPref
                onActionEntryClicked: pconfig._push(entryTarget)
            },
            PrefModelElement {
                entryTitle: qsTr("Rules", "Preferences::Configuration::Menu::Entry::Title - Rules")
                entrySubtitle: qsTr("Manage logical rules", "Preferences::Configuration::Menu::Entry::Subtitle - Rules")
                entryEnableArrow: true
                entryTarget: "config/rules/PRules"
                entryVisible: !pconfig._adminFlag
                permission: pconfig._permAdminPref
                onActionEntryClicked: pconfig._push(entryTarget)
            },
            PrefModelElement {
                entryTitle: qsTr("Notifications", "Preferences::Configuration::Menu::Entry::Title - Notifications")
                entrySubtitle: qsTr("Manage notification settings",
                                    "Preferences::Configuration::Menu::Entry::Subtitle - Notifications")
                entryEnableArrow: true
                entryTarget: "config/notifications/PNMain"
                entryVisible: pconfig._adminFlag
                              ? (dbman.notify_store ? dbman.notify_store.enabled === true : false)
                                && Info.getFeatureNotificationsSmtpMail()
                              : (ThemeMan.cur_perm & pconfig._permAdminPref) !== 0
                permission: pconfig._permUserPref
                onActionEntryClicked: pconfig._push(entryTarget)
            },
            PrefModelElement {
                entryTitle: qsTr("User management", "Preferences::Configuration::Menu::Entry::Title - User management")
                entrySubtitle: qsTr("Manage users and permissions",
                                    "Preferences::Configuration::Menu::Entry::Subtitle - User management")
                entryEnableArrow: true
                entryTarget: "config/auth/PAuth"
                entryVisible: !pconfig._adminFlag
                permission: pconfig._permAdminPref
                onActionEntryClicked: pconfig._push(entryTarget)
            },
            PrefModelElement {
                entryTitle: qsTr("Plugins", "Preferences::Configuration::Menu::Entry::Title - Plugins")
                entrySubtitle: qsTr("System functions", "Preferences::Configuration::Menu::Entry::Subtitle - Plugins")
                entryEnableArrow: true
                entryTarget: "config/plugins/PPlugins"
                entryVisible: !pconfig._adminFlag
                permission: pconfig._permAdminPref
                onActionEntryClicked: pconfig._push(entryTarget)
            },
            PrefModelElement {
                entryTitle: qsTr("Cloud", "Preferences::Configuration::Menu::Entry::Title - Cloud")
                entrySubtitle: qsTr("Manage Cloud Settings", "Preferences::Configuration::Menu::Entry::Subtitle - Cloud")
                entryEnableArrow: true
                entryVisible: Info.getAppCloudEnabled() && pconfig._cloudStates.indexOf(pconfig._connectivityStatus) >= 0
                permission: pconfig._permAdminPref
                onActionEntryClicked: pconfig.showPrefWizard(AppCore.PREF_MODE_WIZARD_CLOUD, {})
            },
            PrefModelElement {
                entryTitle: pconfig._adminFlag
                            ? qsTr("Export", "Preferences::Configuration::Menu::Entry::Title - Export")
                            : qsTr("Export/Import", "Preferences::Configuration::Menu::Entry::Title - Export/Import")
                entrySubtitle: pconfig._adminFlag
                               ? qsTr("Export configuration", "Preferences::Configuration::Menu::Entry::Subtitle - Export")
                               : qsTr("Export/Import configuration",
                                      "Preferences::Configuration::Menu::Entry::Subtitle - Export/Import")
                entryEnableArrow: true
                entryTarget: "config/export_import/PExportImport"
                permission: pconfig._permAdminPref
                onActionEntryClicked: pconfig._push(entryTarget, { "preftitle": entryTitle })
            }
        ]
    }
}

import QtQuick 2.12
import QtQml 2.12
import Core.AppCore 1.0
import Core.Info 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates

// The plugins menu: system functions, most of them opened as wizards.
Templates.PList {
    id: pplugins

    readonly property int _permAdminPref: PS_object_user_t.USER_PERMISSION_ADMIN_PREF

    preftitle: qsTr("Plugins", "Preferences::Configuration::Plugins::Menu::Title - Plugins page title")

    onPushed: updatePermissions()

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Astronomical clock", "Preferences::Configuration::Plugins::Menu::Entry::Title - Astronomical clock")
                entrySubtitle: qsTr("Sunrise/sunset calculation",
                                    "Preferences::Configuration::Plugins::Menu::Entry::Subtitle - Astronomical clock")
                entryEnableArrow: true
                entryTarget: "config/plugins/astroclock/PAstroclock"
                entryVisible: Info.getPluginAstroclockEnabled()
                permission: pplugins._permAdminPref
                onActionEntryClicked: pplugins.prefStackPush(entryTarget, false, {})
            },
            PrefModelElement {
                entryTitle: qsTr("Date/time Synchronization",
                                 "Preferences::Configuration::Plugins::Menu::Entry::Title - Date/time synchronization")
                entrySubtitle: qsTr("Synchronize date/time with KNX bus",
                                    "Preferences::Configuration::Plugins::Menu::Entry::Subtitle - Date/time synchronization")
                entryEnableArrow: true
                entryVisible: Info.getPluginDateTimeSynchEnabled()
                permission: pplugins._permAdminPref
                onActionEntryClicked: pplugins.showPrefWizard(AppCore.PREF_MODE_WIZARD_DATE_TIME_SYNCHRONIZATION, {})
            },
            PrefModelElement {
                entryTitle: qsTr("Presence simulation",
                                 "Preferences::Configuration::Plugins::Menu::Entry::Title - Presence simulation")
                entrySubtitle: qsTr("Simulate to stay at home",
                                    "Preferences::Configuration::Plugins::Menu::Entry::Subtitle - Presence simulation")
                entryEnableArrow: true
                entryVisible: Info.getPluginPresenceSimulationEnabled()
                permission: pplugins._permAdminPref
                onActionEntryClicked: pplugins.showPrefWizard(AppCore.PREF_MODE_WIZARD_PRESENCE_SIMULATION, {})
            },
            PrefModelElement {
                entryTitle: qsTr("Sequence button", "Preferences::Configuration::Plugins::Menu::Entry::Title - Sequence button")
                entrySubtitle: qsTr("Trigger sequence with physical button",
                                    "Preferences::Configuration::Plugins::Menu::Entry::Subtitle - Sequence button")
                entryEnableArrow: true
                entryVisible: Info.getPluginScenarioSmartbuttonEnabled()
                permission: pplugins._permAdminPref
                onActionEntryClicked: pplugins.showPrefWizard(AppCore.PREF_MODE_WIZARD_SCENARIO_SMARTBUTTONS, {})
            },
            PrefModelElement {
                entryTitle: qsTr("Schedules panorama", "Preferences::Configuration::Plugins::Menu::Entry::Title - Schedules panorama")
                entrySubtitle: qsTr("List of all available schedules",
                                    "Preferences::Configuration::Plugins::Menu::Entry::Subtitle - Schedules panorama")
                entryEnableArrow: true
                entryVisible: Info.getPluginSchedulerPanoramaEnabled()
                permission: pplugins._permAdminPref
                onActionEntryClicked: pplugins.showPrefWizard(AppCore.PREF_MODE_WIZARD_SCHEDULER_PANORAMA, {})
            }
        ]
    }
}

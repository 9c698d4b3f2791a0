import QtQuick 2.12
import QtQml 2.12
import Core.AppCore 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates

// The visualisation menu: the design wizard.
Templates.PList {
    id: pvisu

    preftitle: qsTr("Visualisation", "Preferences::Configuration::Visualization::Title - Visualisation title")

    onPushed: updatePermissions()

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Design", "Preferences::Configuration::Visualization::Menu::Entry::Title - Design menu")
                entrySubtitle: qsTr("Customize look & feel", "Preferences::Configuration::Visualization::Menu::Entry::Subtitle - Design menu")
                entryEnableArrow: true
                entryTag: "visu_design"
                permission: PS_object_user_t.USER_PERMISSION_ADMIN_PREF
                onActionEntryClicked: pvisu.showPrefWizard(AppCore.PREF_MODE_WIZARD_VISU_DESIGN, [])
            }
        ]
    }
}

import QtQuick 2.12
import QtQml 2.12
import Core.AppCore 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates

// The datapoints menu: the datapoint list and the ETS import.
Templates.PList {
    id: pdatapoints

    readonly property int _permAdminPref: PS_object_user_t.USER_PERMISSION_ADMIN_PREF

    preftitle: qsTr("Datapoints", "Preferences::Configuration::Datapoints::Menu::Title - Datapoints page title")

    function _toolButton(type) {
        var w = prefWindow()
        if (w)
            w.navBarToolBtnType = type
    }

    onPushed: updatePermissions()

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Datapoint list", "Preferences::Configuration::Datapoints::Menu::Entry::Title - Datapoint list")
                entrySubtitle: qsTr("Manage datapoints", "Preferences::Configuration::Datapoints::Menu::Entry::Subtitle - Datapoint list")
                entryEnableArrow: true
                entryTarget: "config/datapoints/items/PItems"
                entryTag: "datapoint_list"
                permission: pdatapoints._permAdminPref
                onActionEntryClicked: {
                    pdatapoints._toolButton(AppCore.PREF_NAVBAR_TOOLBTN_NONE)
                    pdatapoints.prefStackPush(entryTarget, false, {
                                                  "preftitle": qsTr("Manage Datapoints",
                                                                    "Preferences::Configuration::Datapoints::DatapointList::Title - Datapoint list title"),
                                                  "listMode": 0,
                                                  "selected_id": "",
                                                  "selection_tag": "",
                                                  "typeFilter": ""
                                              })
                }
            },
            PrefModelElement {
                entryTitle: qsTr("ETS-Import", "Preferences::Configuration::Datapoints::Menu::Entry::Title - ETS import")
                entrySubtitle: qsTr("Import KNX datapoints from ETS",
                                    "Preferences::Configuration::Datapoints::Menu::Entry::Subtitle - ETS import")
                entryEnableArrow: true
                entryTarget: "config/datapoints/ets_import/PEtsImport"
                entryTag: "datapoint_ets_import"
                permission: pdatapoints._permAdminPref
                onActionEntryClicked: pdatapoints.prefStackPush(entryTarget, false, {})
            }
        ]
    }
}

import QtQuick 2.12
import QtQml 2.12
import Core.AppCore 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates

// The five import options. "Delete existing" switches "Update existing"
// and "Remove missing" off and keeps them off while it is on.
Templates.PList {
    id: petsOptions

    property var importconf: ({})
    readonly property int _permAdminPref: PS_object_user_t.USER_PERMISSION_ADMIN_PREF
    readonly property bool _deleteOn: importconf.opt_delete_ex === true

    headertitle: qsTr("Options", "Preferences::Datapoints::EtsImport::Options::Header - Import options")

    function _set(key, value) {
        var conf = {}
        for (var name in importconf)
            conf[name] = importconf[name]
        conf[key] = value
        if (key === "opt_delete_ex" && value) {
            conf.opt_update_ex = false
            conf.opt_remove_miss = false
        }
        importconf = conf
        updatePermissions()
    }

    onPushed: {
        var w = prefWindow()
        if (w)
            w.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Delete existing", "Preferences::Datapoints::EtsImport::Options::Entry::Title - Delete existing")
                entrySubtitle: qsTr("Delete all existing datapoints", "Preferences::Datapoints::EtsImport::Options::Entry::Subtitle - Delete existing")
                entryEnableSwitch: true
                entrySwitchChecked: petsOptions.importconf.opt_delete_ex === true
                entryTag: "opt_delete_ex"
                permission: petsOptions._permAdminPref
                onActionSwitch: petsOptions._set(entryTag, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Append new", "Preferences::Datapoints::EtsImport::Options::Entry::Title - Append new")
                entrySubtitle: qsTr("Append new datapoints", "Preferences::Datapoints::EtsImport::Options::Entry::Subtitle - Append new")
                entryEnableSwitch: true
                entrySwitchChecked: petsOptions.importconf.opt_append_new === true
                entryTag: "opt_append_new"
                onActionSwitch: petsOptions._set(entryTag, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Update existing", "Preferences::Datapoints::EtsImport::Options::Entry::Title - Update existing")
                entrySubtitle: qsTr("Update existing datapoints", "Preferences::Datapoints::EtsImport::Options::Entry::Subtitle - Update existing")
                entryEnableSwitch: true
                entrySwitchChecked: petsOptions.importconf.opt_update_ex === true
                entryDisabled: petsOptions._deleteOn
                entryTag: "opt_update_ex"
                onActionSwitch: petsOptions._set(entryTag, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Remove missing", "Preferences::Datapoints::EtsImport::Options::Entry::Title - Remove missing")
                entrySubtitle: qsTr("Remove existing datapoints missing in import file", "Preferences::Datapoints::EtsImport::Options::Entry::Subtitle - Remove missing")
                entryEnableSwitch: true
                entrySwitchChecked: petsOptions.importconf.opt_remove_miss === true
                entryDisabled: petsOptions._deleteOn
                entryTag: "opt_remove_miss"
                onActionSwitch: petsOptions._set(entryTag, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Apply import rules", "Preferences::Datapoints::EtsImport::Options::Entry::Title - Apply import rules")
                entrySubtitle: qsTr("Enable/Disable import rules", "Preferences::Datapoints::EtsImport::Options::Entry::Subtitle - Apply import rules")
                entryEnableSwitch: true
                entrySwitchChecked: petsOptions.importconf.opt_enable_imru === true
                entryTag: "opt_enable_imru"
                onActionSwitch: petsOptions._set(entryTag, value)
            }
        ]
    }
}

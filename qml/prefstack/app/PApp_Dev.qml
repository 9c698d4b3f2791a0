import QtQuick 2.12
import QtQml 2.12
import Core.Theme 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates

// Developer options: the switch itself, the cloud address and the icon
// folder.
Templates.PList {
    id: pappDev

    readonly property var _pref: dbman.user_pref ? dbman.user_pref : null
    readonly property bool _devEnabled: _pref ? _pref.dev_enabled : false
    readonly property int _permUserPref: PS_object_user_t.USER_PERMISSION_USER_PREF

    function _write() {
        dbman.writeUserPref()
    }

    onPushed: updatePermissions()
    onActivate: updatePermissions()

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Developer options", "Preferences::App::Developer::Menu::Entry::Title - Developer options")
                entrySubtitle: qsTr("Enable/disable developer options",
                                    "Preferences::App::Developer::Menu::Entry::Subtitle - Developer options")
                entryEnableSwitch: true
                entrySwitchChecked: pappDev._devEnabled
                permission: pappDev._permUserPref
                onActionSwitch: {
                    if (!pappDev._pref)
                        return
                    pappDev._pref.dev_enabled = value
                    pappDev._write()
                    pappDev.updatePermissions()
                }
            },
            PrefModelElement {
                entryTitle: qsTr("Cloud url", "Preferences::App::Developer::Menu::Entry::Title - Cloud url")
                entryEnableInputField: true
                entryInputFieldText: pappDev._pref ? pappDev._pref.dev_cloud_url : ""
                entryInputPlaceholder: qsTr("Overwrite default cloud url",
                                            "Preferences::App::Developer::Menu::Entry::Placeholder - Cloud url")
                entryDisabled: !pappDev._devEnabled
                permission: pappDev._permUserPref
                onActionTextinputChanged: {
                    if (!pappDev._pref || pappDev._pref.dev_cloud_url === value)
                        return
                    pappDev._pref.dev_cloud_url = value
                    pappDev._write()
                }
            },
            PrefModelElement {
                entryTitle: qsTr("Icons directory", "Preferences::App::Developer::Menu::Entry::Title - Icons directory")
                entrySubtitle: qsTr("Select icons directory",
                                    "Preferences::App::Developer::Menu::Entry::Subtitle - Icons directory")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: pappDev._pref ? pappDev._pref.getLocalizedIconsDir(pappDev._pref.dev_design_icons_root_dir) : ""
                entryDisabled: !pappDev._devEnabled
                permission: pappDev._permUserPref
                onActionEntryClicked: pappDev.prefStackPush("app/PApp_DevIcons", false,
                                                            { "preftitle": pappDev.preftitle, "headertitle": pappDev.headertitle })
            }
        ]
    }
}

import QtQuick 2.12
import QtQml 2.12
import Core.AppCore 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates

// The astronomical clock menu: its settings (a wizard) and, while the clock
// is on, the panel's current astronomical data.
Templates.PList {
    id: pastroclock

    readonly property int _permAdminPref: PS_object_user_t.USER_PERMISSION_ADMIN_PREF
    // The status needs the clock switched on in the panel's settings. The
    // settings record is replaced, never changed in place: read it anew
    // whenever the manager announces another one.
    property bool _statusDisabled: true

    preftitle: qsTr("Astronomical clock", "Preferences::Configuration::Plugins::Astroclock::Title - Astronomical clock plugin title")

    function _astroEnabled() {
        var general = dbman.general
        return general !== null && general !== undefined && general.enable_astro === true
    }

    function _checkStatusRow() {
        var disabled = !_astroEnabled()
        if (disabled === _statusDisabled)
            return
        _statusDisabled = disabled
        updatePermissions()
    }

    Component.onCompleted: _statusDisabled = !_astroEnabled()
    onPushed: {
        _checkStatusRow()
        mainListFilter.update()
    }
    onActivate: _checkStatusRow()

    Connections {
        target: dbman
        ignoreUnknownSignals: true
        function onGeneralChanged() {
            pastroclock._checkStatusRow()
        }
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Settings", "Preferences::Configuration::Plugins::Astroclock::Menu::Entry::Title - Settings menu")
                entrySubtitle: qsTr("Astronomical clock settings",
                                    "Preferences::Configuration::Plugins::Astroclock::Menu::Entry::Subtitle - Settings menu")
                entryEnableArrow: true
                entryTag: "settings"
                permission: pastroclock._permAdminPref
                onActionEntryClicked: pastroclock.showPrefWizard(AppCore.PREF_MODE_WIZARD_ASTROCLOCK_PREF,
                                                                 { "preftitle": pastroclock.preftitle })
            },
            PrefModelElement {
                entryTitle: qsTr("Status", "Preferences::Configuration::Plugins::Astroclock::Menu::Entry::Title - Status menu")
                entrySubtitle: qsTr("Astronomical clock status",
                                    "Preferences::Configuration::Plugins::Astroclock::Menu::Entry::Subtitle - Status menu")
                entryEnableArrow: true
                entryTag: "status"
                entryTarget: "config/plugins/astroclock/PAstroclock_Status"
                entryDisabled: pastroclock._statusDisabled
                permission: pastroclock._permAdminPref
                onActionEntryClicked: pastroclock.prefStackPush(entryTarget, false, { "preftitle": pastroclock.preftitle })
            }
        ]
    }
}

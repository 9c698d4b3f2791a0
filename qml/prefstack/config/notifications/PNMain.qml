import QtQuick 2.12
import QtQml 2.12
import Core.AppCore 1.0
import Core.Info 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates

// Notifications: the global switch, the sound duration, the notifications,
// their e-mail recipients and the SMTP account. The values are read when the
// page is pushed; changes go to the panel at once.
Templates.PList {
    id: pnmain

    property bool _notifications_enabled: false
    property int durationSoundSelection: 0
    readonly property var _store: dbman.notify_store
    readonly property bool _adminFlag: Info.adminOnPanel || Info.adminOnSmartDevice
    readonly property int _permAdminPref: PS_object_user_t.USER_PERMISSION_ADMIN_PREF
    readonly property int _permUserPref: PS_object_user_t.USER_PERMISSION_USER_PREF
    property var _selectionPage: null

    preftitle: qsTr("Notifications", "Preferences::Configuration::Notifications::Title - Notifications page title")

    function durationLabel(value) {
        switch (value) {
        case 0: return qsTr("Infinite", "Preferences::Configuration::Notifications::SoundDurationSelection::Menu::Entry::Title - Infinite")
        case 1: return qsTr("Short", "Preferences::Configuration::Notifications::SoundDurationSelection::Menu::Entry::Title - Short")
        case 2: return qsTr("Middle", "Preferences::Configuration::Notifications::SoundDurationSelection::Menu::Entry::Title - Middle")
        case 3: return qsTr("Long", "Preferences::Configuration::Notifications::SoundDurationSelection::Menu::Entry::Title - Long")
        default:
            return qsTr("Choose sound duration", "Preferences::Configuration::Notifications::Menu::Entry::Selection - Sound duration placeholder")
        }
    }

    function _openDuration() {
        var page = prefStackPush("templates/PSelection", false, {
            "preftitle": preftitle,
            "title": qsTr("Sound duration selection", "Preferences::Configuration::Notifications::SoundDurationSelection::Title - Sound duration selection title"),
            "selection": durationSoundSelection,
            "selectionRole": ["entryNumber"],
            "mainListModel": _durationModel
        })
        if (!page)
            return
        _selectionPage = page
        page.didSelection.connect(pnmain._durationChosen)
        page.popped.connect(pnmain._selectionPopped)
    }

    function _durationChosen(index, value, role, tag) {
        durationSoundSelection = parseInt(value)
        updatePermissions()
        if (_store)
            _store.request_sound_duration(durationSoundSelection)
    }

    function _selectionPopped() {
        if (!_selectionPage)
            return
        _selectionPage.didSelection.disconnect(pnmain._durationChosen)
        _selectionPage.popped.disconnect(pnmain._selectionPopped)
        _selectionPage = null
    }

    onPushed: {
        _notifications_enabled = _store ? _store.enabled : false
        durationSoundSelection = _store ? _store.soundLoop : 0
        mainListModel.updateData()
        updatePermissions()
    }

    PrefModel {
        id: _durationModel
        list: [
            PrefModelElement {
                entryTitle: pnmain.durationLabel(0)
                entryNumber: 0
                permission: pnmain._permAdminPref
            },
            PrefModelElement {
                entryTitle: pnmain.durationLabel(1)
                entryNumber: 1
                permission: pnmain._permAdminPref
            },
            PrefModelElement {
                entryTitle: pnmain.durationLabel(2)
                entryNumber: 2
                permission: pnmain._permAdminPref
            },
            PrefModelElement {
                entryTitle: pnmain.durationLabel(3)
                entryNumber: 3
                permission: pnmain._permAdminPref
            }
        ]
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Enabled", "Preferences::Configuration::Notifications::Menu::Entry::Title - Enable notifications")
                entrySubtitle: qsTr("Enable notifications", "Preferences::Configuration::Notifications::Menu::Entry::Subtitle - Enable notifications")
                entryEnableSwitch: true
                entrySwitchChecked: pnmain._notifications_enabled
                entryVisible: !pnmain._adminFlag
                permission: pnmain._permAdminPref
                onActionSwitch: {
                    if (pnmain._notifications_enabled === value)
                        return
                    pnmain._notifications_enabled = value
                    if (pnmain._store)
                        pnmain._store.request_enabled(value)
                    pnmain.mainListModel.updateData()
                }
            },
            PrefModelElement {
                entryTitle: qsTr("Notifications sound duration", "Preferences::Configuration::Notifications::Menu::Entry::Title - Notifications sound duration")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: pnmain.durationLabel(pnmain.durationSoundSelection)
                entryDisabled: !pnmain._notifications_enabled
                entryVisible: !pnmain._adminFlag
                permission: pnmain._permAdminPref
                onActionEntryClicked: pnmain._openDuration()
            },
            PrefModelElement {
                entryTitle: qsTr("Notifications", "Preferences::Configuration::Notifications::Menu::Entry::Title - Notifications list")
                entryTag: "notifications_list"
                entryEnableArrow: true
                entryTarget: "config/notifications/PNNotifications"
                entryDisabled: !pnmain._notifications_enabled
                entryVisible: !pnmain._adminFlag
                permission: pnmain._permAdminPref
                onActionEntryClicked: pnmain.prefStackPush(entryTarget, false, {})
            },
            PrefModelElement {
                entryTitle: qsTr("E-mail recipients", "Preferences::Configuration::Notifications::Menu::Entry::Title - E-mail recipients")
                entryTag: "notifications_email_list"
                entryEnableArrow: true
                entryTarget: "config/notifications/PNMails"
                entryDisabled: !pnmain._notifications_enabled
                entryVisible: !pnmain._adminFlag && Info.getFeatureNotificationsSmtpMail()
                permission: pnmain._permAdminPref
                onActionEntryClicked: pnmain.prefStackPush(entryTarget, false, {})
            },
            PrefModelElement {
                entryTitle: qsTr("SMTP server", "Preferences::Configuration::Notifications::Menu::Entry::Title - SMTP server")
                entrySubtitle: qsTr("SMTP server for sending e-mail notififcations", "Preferences::Configuration::Notifications::Menu::Entry::Subtitle - SMTP server")
                entryTag: "notifications_email_list"
                entryEnableArrow: true
                entryDisabled: !pnmain._notifications_enabled
                entryVisible: Info.getFeatureNotificationsSmtpMail()
                permission: pnmain._permUserPref
                onActionEntryClicked: pnmain.showPrefWizard(AppCore.PREF_MODE_WIZARD_NOTIFICATION_SMTP, {})
            }
        ]
    }
}

import QtQuick 2.12
import QtQml 2.12
import Core.AppCore 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates

// One e-mail recipient: description, address and its two switches.
Templates.PList {
    id: pnmail

    property string email_notify_key: ""
    property PS_email_notify_t email: null
    readonly property var _store: dbman.notify_store
    readonly property int _permAdminPref: PS_object_user_t.USER_PERMISSION_ADMIN_PREF

    headertitle: preftitle

    function _message(title, text) {
        appcore.dlgBox(title, text, AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false)
    }

    function _closeWizard() {
        var w = prefWindow()
        if (w)
            w.prefStackPopWizard()
    }

    function _gone() {
        _message(qsTr("E-mail not found!", "Preferences::Configuration::Notifications::Mail::Popup::Title - E-mail deleted meanwhile"),
                 qsTr("The e-mail recipient no longer exists", "Preferences::Configuration::Notifications::Mail::Popup::Text - E-mail deleted meanwhile description"))
    }

    function init() {
        var w = prefWindow()
        if (w)
            w.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
        if (!_store)
            return
        var copy = email_notify_key !== "" ? _store.model_email_notification.getCopyByKey(email_notify_key, true) : null
        if (copy === null && email_notify_key !== "") {
            _gone()
            // The wizard is still opening: it closes once it is open.
            Qt.callLater(_closeWizard)
            return
        }
        if (copy === null) {
            copy = _store.model_email_notification.createObject(true)
            copy.def = false
            copy.system = false
        }
        email = copy
        preftitle = email_notify_key !== "" ? email.address
                                            : qsTr("New e-mail", "Preferences::Configuration::Notifications::Mail::Title - New e-mail title")
        _descriptionEntry.entryInputFieldText = email.description
        _addressEntry.entryInputFieldText = email.address
        _defaultEntry.entrySwitchChecked = email.def
        _systemEntry.entrySwitchChecked = email.system
        mainListModel.updateData()
        updatePermissions()
    }

    function aboutToSave() {
        if (email === null || !_store)
            return
        if (email.description === "") {
            _message(qsTr("Name required!", "Preferences::Configuration::Notifications::Mail::Popup::Title - Name required"),
                     qsTr("Please enter a name for the notification", "Preferences::Configuration::Notifications::Mail::Popup::Text - Name required description"))
            return
        }
        if (!email.isValidAddress()) {
            _message(qsTr("E-mail address invalid!", "Preferences::Configuration::Notifications::Mail::Popup::Title - E-mail address invalid"),
                     qsTr("Please enter a correct e-mail address", "Preferences::Configuration::Notifications::Mail::Popup::Text - E-mail address invalid description"))
            return
        }
        if (email_notify_key !== "") {
            if (!_store.request_set_email_notification(email_notify_key, email)
                    && !_store.model_email_notification.keyExists(email_notify_key))
                _gone()
        } else {
            _store.request_add_email_notification(email)
        }
        _closeWizard()
    }

    onPushed: init()
    onPopped: {
        email_notify_key = ""
        if (email !== null) {
            var old = email
            email = null
            dbman.deletePointer(old)
        }
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                id: _descriptionEntry
                entryTitle: qsTr("Description", "Preferences::Configuration::Notifications::Mail::Menu::Entry::Title - Description")
                entryEnableInputField: true
                permission: pnmail._permAdminPref
                onActionTextinputChanged: {
                    if (pnmail.email !== null && pnmail.email.description !== value)
                        pnmail.email.description = value
                }
            },
            PrefModelElement {
                id: _addressEntry
                entryTitle: qsTr("E-mail", "Preferences::Configuration::Notifications::Mail::Menu::Entry::Title - E-mail address")
                entryEnableInputField: true
                permission: pnmail._permAdminPref
                onActionTextinputChanged: {
                    if (pnmail.email !== null && pnmail.email.address !== value)
                        pnmail.email.address = value
                }
            },
            PrefModelElement {
                id: _defaultEntry
                entryTitle: qsTr("Default", "Preferences::Configuration::Notifications::Mail::Menu::Entry::Title - Default recipient")
                entryEnableSwitch: true
                permission: pnmail._permAdminPref
                onActionSwitch: {
                    if (pnmail.email !== null && pnmail.email.def !== value)
                        pnmail.email.def = value
                }
            },
            PrefModelElement {
                id: _systemEntry
                entryTitle: qsTr("System notifications", "Preferences::Configuration::Notifications::Mail::Menu::Entry::Title - System notifications")
                entryEnableSwitch: true
                permission: pnmail._permAdminPref
                onActionSwitch: {
                    if (pnmail.email !== null && pnmail.email.system !== value)
                        pnmail.email.system = value
                }
            }
        ]
    }
}

import QtQuick 2.12
import QtQml 2.12
import QtQuick.Controls 2.12
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.Info 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates
import "qrc:/controls" as Controls

// One user: name, PIN (typed twice, stored as a hash) and permissions.
// Nothing reaches the panel before Save.
Templates.PList {
    id: puser

    property string user_key: ""
    property PS_object_user_t user: null
    property string _pin_code: ""
    property string _pin_code_repeated: ""
    readonly property bool _isAdmin: user_key === "99"
    readonly property bool _isDefault: user_key === "0"
    readonly property int _pin_min_length: _isAdmin ? Info.getAdminPinMinLength() : Info.getUserPinMinLength()
    readonly property int _pin_max_length: _isAdmin ? Info.getAdminPinMaxLength() : Info.getUserPinMaxLength()
    readonly property var _store: dbman.user_store
    readonly property int _permAdminPref: PS_object_user_t.USER_PERMISSION_ADMIN_PREF
    property Item _permissionsPage: null

    headertitle: qsTr("User", "Preferences::Configuration::Users::UsersList::User::Title - User page header")

    function _message(title, text) {
        appcore.dlgBox(title, text, AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false)
    }

    function _closeWizard() {
        var w = prefWindow()
        if (w)
            w.prefStackPopWizard()
    }

    // Whether the table still holds the user of a key ("0" and "99" are
    // always there to be edited).
    function _userExists(key) {
        if (key === "0" || key === "99")
            return true
        var copy = _store ? _store.model.getCopyByKey(key, true) : null
        if (copy === null)
            return false
        dbman.deletePointer(copy)
        return true
    }

    function _releaseUser() {
        if (user !== null) {
            var old = user
            user = null
            dbman.deletePointer(old)
        }
    }

    function init() {
        var w = prefWindow()
        if (w)
            w.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
        _pin_code = ""
        _pin_code_repeated = ""
        if (!_store)
            return
        var copy = user_key !== "" ? _store.model.getCopyByKey(user_key, true) : null
        if (copy === null && user_key !== "" && user_key !== "0" && user_key !== "99") {
            // The user was deleted meanwhile: nothing to edit.
            _message(qsTr("User not found!", "Preferences::Configuration::Users::UsersList::User::Popup::Title - User deleted meanwhile"),
                     qsTr("The user no longer exists", "Preferences::Configuration::Users::UsersList::User::Popup::Text - User deleted meanwhile description"))
            // The wizard is still opening: it closes once it is open.
            Qt.callLater(_closeWizard)
            return
        }
        if (copy === null) {
            copy = _store.model.createObject(true)
            if (user_key === "") {
                var anonymous = _store.model.getCopyByKey("0", true)
                if (anonymous !== null) {
                    copy.perm = anonymous.perm
                    dbman.deletePointer(anonymous)
                } else {
                    copy.perm = PS_object_user_t.USER_PERMISSION_VIEW
                }
            } else {
                copy.name = _store.getLocalizedUserName(user_key)
            }
        }
        user = copy
        preftitle = user_key !== "" ? _store.getLocalizedUserName(user_key) : _store.getDefaultName()
        _nameEntry.entryInputFieldText = user_key !== "" ? _store.getLocalizedUserName(user_key) : user.name
        updatePermissions()
    }

    function checkParameters() {
        if (user.name === "") {
            _message(qsTr("Name required!", "Preferences::Configuration::Users::UsersList::User::Popup::Title - Name required"),
                     qsTr("Please configure a valid name", "Preferences::Configuration::Users::UsersList::User::Popup::Text - name required description"))
            return false
        }
        if (user_key === "" && !_store.isUserNameFree(user.name)) {
            _message(qsTr("Name already in use!", "Preferences::Configuration::Users::UsersList::User::Popup::Title - Name already in use"),
                     qsTr("Please enter another name", "Preferences::Configuration::Users::UsersList::User::Popup::Text - Name already in use description"))
            return false
        }
        if (_pin_code !== "" || _pin_code_repeated !== "") {
            if (_pin_code.length < _pin_min_length || _pin_code.length > _pin_max_length) {
                _message(qsTr("Invalid PIN code", "Preferences::Configuration::Users::UsersList::User::Popup::Title - Invalid PIN code"),
                         qsTr("Please enter a valid PIN code with %1 to %2 digits", "Preferences::Configuration::Users::UsersList::User::Popup::Text - Invalid PIN code description")
                         .arg(_pin_min_length).arg(_pin_max_length))
                return false
            }
            if (!_store.validatePinInput(_pin_code, _pin_code_repeated)) {
                _message(qsTr("PIN codes not matching!", "Preferences::Configuration::Users::UsersList::User::Popup::Title - PIN codes not matching"),
                         qsTr("Please enter identical PIN codes", "Preferences::Configuration::Users::UsersList::User::Popup::Text - PIN codes not matching description"))
                return false
            }
            var hash = dbman.createStringHash(_pin_code)
            if (hash === "") {
                _message(qsTr("Failed to create PIN hash code", "Preferences::Configuration::Users::UsersList::User::Popup::Title - Failed to create PIN hash code"),
                         qsTr("Please contact the %1 support", "Preferences::Configuration::Users::UsersList::User::Popup::Text - Failed to create PIN hash code description")
                         .arg(Info.getAppInfoCompany()))
                return false
            }
            if (!_store.isPinFree(hash)) {
                _message(qsTr("PIN already in use!", "Preferences::Configuration::Users::UsersList::User::Popup::Title - PIN code already in use"),
                         qsTr("Please enter another PIN code", "Preferences::Configuration::Users::UsersList::User::Popup::Text - PIN code already in use description"))
                return false
            }
            user.pin = hash
        } else if (user.pin === "" && user_key !== "0") {
            _message(qsTr("PIN code required!", "Preferences::Configuration::Users::UsersList::User::Popup::Title - PIN code required"),
                     qsTr("Please configure a valid PIN code", "Preferences::Configuration::Users::UsersList::User::Popup::Text - PIN code required description"))
            return false
        }
        if (user_key === "99")
            user.perm = -1
        return true
    }

    function aboutToSave() {
        if (user === null || !_store)
            return
        if (user_key !== "" && !_userExists(user_key)) {
            // Deleted on the panel while it was being edited: not made again.
            _message(qsTr("User not found!", "Preferences::Configuration::Users::UsersList::User::Popup::Title - User deleted meanwhile"),
                     qsTr("The user no longer exists", "Preferences::Configuration::Users::UsersList::User::Popup::Text - User deleted meanwhile description"))
            _closeWizard()
            return
        }
        if (!checkParameters())
            return
        // The store takes the record and releases it when it is sent.
        var sent = user
        user = null
        if (user_key !== "")
            _store.request_set_user(user_key, sent)
        else
            _store.request_add_user(sent)
        _closeWizard()
    }

    function aboutToClose() {
        _releaseUser()
        _closeWizard()
    }

    function _openPermissions() {
        if (user === null)
            return
        var page = prefStackPush("config/auth/PAuth_Permissions", false,
                                 { "preftitle": preftitle, "user": user, "mode": 0 })
        if (page)
            _permissionsPage = page
    }

    // The permissions page saves and closes through this page until it is
    // popped. The connections end with either page, so a wizard that pops
    // both at once calls nothing on a page that is going.
    Connections {
        target: puser._permissionsPage
        ignoreUnknownSignals: true
        function onRequestSave() { puser.aboutToSave() }
        function onRequestClose() { puser.aboutToClose() }
        function onPopped() {
            puser._permissionsPage = null
            puser.updatePermissions()
        }
    }

    onPushed: init()
    onPopped: {
        _releaseUser()
        user_key = ""
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                id: _nameEntry
                entryTitle: qsTr("Name", "Preferences::Configuration::Users::UsersList::User::Menu::Entry::Title - Name")
                entryTag: "name_input"
                entryEnableInputField: true
                entryInputPlaceholder: qsTr("Enter name", "Preferences::Configuration::Users::UsersList::User::Menu::Entry::InputField::Placeholder - Name")
                entryInputFieldTextValidator: "^[^\"]*$"
                entryDisabled: puser._isDefault || puser._isAdmin
                permission: puser._permAdminPref
                onActionTextinputChanged: {
                    if (puser.user !== null && puser.user.name !== value)
                        puser.user.name = value
                }
            },
            PrefModelElement {
                entryTitle: qsTr("PIN code", "Preferences::Configuration::Users::UsersList::User::Menu::Entry::Title - Pin code")
                entryTag: "pin_input"
                entryEnableInputField: true
                entryInputPlaceholder: qsTr("Enter PIN code (Numbers 0-9 only)", "Preferences::Configuration::Users::UsersList::User::Menu::Entry::InputField::Placeholder - Pin code")
                entryInputFieldTextValidator: "^[0-9]{0," + puser._pin_max_length + "}$"
                entryDisabled: puser._isDefault
                permission: puser._permAdminPref
                onActionTextinputChanged: puser._pin_code = value
            },
            PrefModelElement {
                entryTitle: qsTr("Repeat PIN code", "Preferences::Configuration::Users::UsersList::User::Menu::Entry::Title - Repeat pin code")
                entryTag: "pin_repeat"
                entryEnableInputField: true
                entryInputPlaceholder: qsTr("Enter PIN code again (Numbers 0-9 only)", "Preferences::Configuration::Users::UsersList::User::Menu::Entry::InputField::Placeholder - Repeat pin code")
                entryInputFieldTextValidator: "^[0-9]{0," + puser._pin_max_length + "}$"
                entryDisabled: puser._isDefault
                permission: puser._permAdminPref
                onActionTextinputChanged: puser._pin_code_repeated = value
            },
            PrefModelElement {
                entryTitle: qsTr("Permissions", "Preferences::Configuration::Users::UsersList::User::Menu::Entry::Title - permissions menu")
                entryTag: "permission"
                entryEnableArrow: true
                entryTarget: "config/auth/PAuth_Permissions"
                entryDisabled: puser._isAdmin
                permission: puser._permAdminPref
                onActionEntryClicked: puser._openPermissions()
            }
        ]
    }

    // The rows of the page's model, with the PIN fields hidden except while
    // typing and offering the number keyboard.
    mainList.delegate: Controls.CTableCell {
        id: cell

        required property int index
        required property string entryTitle
        required property string entryInputPlaceholder
        required property bool entryEnableArrow
        required property bool entryEnableInputField
        required property string entryInputFieldText
        required property string entryInputFieldTextValidator
        required property bool entryDisabled
        required property bool entryVisible
        required property string entryTag
        required property var entryInstance

        readonly property bool _pin: entryTag === "pin_input" || entryTag === "pin_repeat"

        width: ListView.view ? ListView.view.width : 0
        tcIndex: index
        title: entryTitle
        arrow: entryEnableArrow
        disabled: entryDisabled
        visible: entryVisible
        inputFieldControl: entryEnableInputField
        inputFieldPlaceholder: entryInputPlaceholder
        inputFieldEchoMode: _pin ? TextInput.PasswordEchoOnEdit : TextInput.Normal
        inputField.inputMethodHints: _pin ? Qt.ImhDigitsOnly : Qt.ImhNone
        inputField.text: entryInputFieldText
        setInputFieldTextValidator: entryInputFieldTextValidator
        tag: entryTag

        onEntryClicked: {
            if (entryInstance)
                entryInstance.emitActionEntryClicked()
        }
        onInputFieldTextChanged: {
            if (entryInstance)
                entryInstance.emitActionTextinputChanged(inputText)
        }
    }
}

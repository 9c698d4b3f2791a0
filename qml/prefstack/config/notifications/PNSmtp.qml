import QtQuick 2.12
import QtQml 2.12
import QtQuick.Controls 2.12
import Core.AppCore 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates
import "qrc:/controls" as Controls

// The SMTP account of the e-mail notifications, with its test. The
// password is typed hidden and never shown.
Templates.PList {
    id: pnsmtp

    property PS_smtp_notify_t smtp: null
    property bool enableTestOnly: false
    readonly property var typeConnectionText: ["TCP", "SSL/TLS", "STARTTLS"] // names of protocols: not translated
    readonly property var typeConnectionPort: [25, 465, 587]
    property var typeConnectionValue: []
    readonly property var typeAuthenticationText: ["No", "Login"] // as the mail server names them: not translated
    property var typeAuthenticationValue: []
    property int _connectionIndex: -1
    property int _authIndex: -1
    readonly property var _store: dbman.notify_store
    readonly property int _permUserPref: PS_object_user_t.USER_PERMISSION_USER_PREF

    headertitle: preftitle

    function _message(title, text) {
        appcore.dlgBox(title, text, AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false)
    }

    function _refresh() {
        if (smtp === null)
            return
        _descriptionEntry.entrySubtitle = smtp.description
        _serverEntry.entryInputFieldText = smtp.server
        _typeEntry.entrySelectionText = _connectionIndex >= 0 ? typeConnectionText[_connectionIndex] : ""
        _portEntry.entryInputFieldText = String(smtp.port)
        _authEntry.entrySelectionText = _authIndex >= 0 ? typeAuthenticationText[_authIndex] : ""
        _userEntry.entryInputFieldText = smtp.username
        _passwordEntry.entryInputFieldText = smtp.password
        mainListModel.updateData()
    }

    function init() {
        var w = prefWindow()
        if (w && !enableTestOnly)
            w.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
        if (!_store)
            return
        typeConnectionValue = _store.getSMTPConnectionValue()
        typeAuthenticationValue = _store.getSMTPAuthValue()
        smtp = _store.getCopySMTP(true)
        if (smtp === null)
            return
        if (smtp.description === "")
            smtp.description = "SMTP server"
        preftitle = smtp.description
        _connectionIndex = typeConnectionValue.indexOf(smtp.connType)
        if (_connectionIndex < 0) {
            smtp.connType = typeConnectionValue[1]
            smtp.port = 465
            _connectionIndex = 1
        }
        _authIndex = typeAuthenticationValue.indexOf(smtp.authType)
        _refresh()
        updatePermissions()
    }

    function _chooseConnection(index) {
        if (smtp === null || index < 0 || index >= typeConnectionValue.length)
            return
        _connectionIndex = index
        if (smtp.connType !== typeConnectionValue[index]) {
            smtp.connType = typeConnectionValue[index]
            smtp.port = typeConnectionPort[index]
        }
        _refresh()
    }

    function _chooseAuthentication(index) {
        if (smtp === null || index < 0 || index >= typeAuthenticationValue.length)
            return
        _authIndex = index
        if (index === 0) {
            smtp.username = ""
            smtp.password = ""
        }
        smtp.authType = typeAuthenticationValue[index]
        _refresh()
    }

    function _openChoice(title, labels, current, chosen) {
        _choiceModel.clear()
        for (var i = 0; i < labels.length; ++i) {
            var row = _choiceModel.createObject()
            row.entryTitle = labels[i]
            row.entryNumber = i
            row.permission = _permUserPref
            _choiceModel.append(row)
        }
        var page = prefStackPush("templates/PSelection", false, {
            "preftitle": preftitle, "title": title, "selection": current,
            "selectionRole": ["entryNumber"], "mainListModel": _choiceModel
        })
        if (page)
            page.didSelection.connect(function (index, value) { chosen(parseInt(value)) })
    }

    function test() {
        if (smtp === null || !_store) {
            _message(qsTr("SMTP server invalid!", "Preferences::Configuration::Notifications::SmtpServer::Popup::Title - SMTP server invalid"),
                     qsTr("Please check smtp server configuration", "Preferences::Configuration::Notifications::SmtpServer::Popup::Text - SMTP server invalid description"))
            return
        }
        smtp.server = smtp.server.replace(/\s/g, "")
        _store.request_test_smtp(smtp)
    }

    function aboutToSave() {
        if (smtp !== null && _store) {
            smtp.server = smtp.server.replace(/\s/g, "")
            _store.request_set_smtp(smtp)
        }
        var w = prefWindow()
        if (w && w.prefWizardMode !== AppCore.PREF_MODE_STANDARD)
            w.prefStackPopWizard()
        else
            prefStackPop(null, false)
    }

    onPushed: init()
    onDeactivate: {
        var w = prefWindow()
        if (w)
            w.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
    }
    onActivate: {
        var w = prefWindow()
        if (w && !enableTestOnly && smtp !== null)
            w.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
    }
    onPopped: {
        if (smtp !== null) {
            var old = smtp
            smtp = null
            dbman.deletePointer(old)
        }
    }

    PrefModel {
        id: _choiceModel
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Description", "Preferences::Configuration::Notifications::SmtpServer::Menu::Entry::Title - Description")
                id: _descriptionEntry
                entryDisableClickAction: true
                entryDisabled: pnsmtp.enableTestOnly
                permission: pnsmtp._permUserPref
            },
            PrefModelElement {
                id: _serverEntry
                entryTitle: qsTr("SMTP server address", "Preferences::Configuration::Notifications::SmtpServer::Menu::Entry::Title - Server address")
                entryEnableInputField: true
                entryDisabled: pnsmtp.enableTestOnly
                permission: pnsmtp._permUserPref
                onActionTextinputChanged: {
                    if (pnsmtp.smtp !== null && pnsmtp.smtp.server !== value)
                        pnsmtp.smtp.server = value
                }
            },
            PrefModelElement {
                id: _typeEntry
                entryTitle: qsTr("Connection type", "Preferences::Configuration::Notifications::SmtpServer::Menu::Entry::Title - Connection type")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entryDisabled: pnsmtp.enableTestOnly
                permission: pnsmtp._permUserPref
                onActionEntryClicked: pnsmtp._openChoice(entryTitle, pnsmtp.typeConnectionText, pnsmtp._connectionIndex,
                                                         pnsmtp._chooseConnection)
            },
            PrefModelElement {
                id: _portEntry
                entryTitle: qsTr("Port", "Preferences::Configuration::Notifications::SmtpServer::Menu::Entry::Title - Port")
                entryEnableInputField: true
                entryInputFieldTextValidator: "^[0-9]{0,5}$"
                entryDisabled: pnsmtp.enableTestOnly
                permission: pnsmtp._permUserPref
                onActionTextinputChanged: {
                    var port = parseInt(value)
                    if (pnsmtp.smtp !== null && value !== "" && !isNaN(port) && pnsmtp.smtp.port !== port)
                        pnsmtp.smtp.port = port
                }
            },
            PrefModelElement {
                id: _authEntry
                entryTitle: qsTr("Authentication mode", "Preferences::Configuration::Notifications::SmtpServer::Menu::Entry::Title - Authentication mode")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entryDisabled: pnsmtp.enableTestOnly
                permission: pnsmtp._permUserPref
                onActionEntryClicked: pnsmtp._openChoice(entryTitle, pnsmtp.typeAuthenticationText, pnsmtp._authIndex,
                                                         pnsmtp._chooseAuthentication)
            },
            PrefModelElement {
                id: _userEntry
                entryTitle: qsTr("Username", "Preferences::Configuration::Notifications::SmtpServer::Menu::Entry::Title - Username")
                entryEnableInputField: true
                entryVisible: pnsmtp._authIndex !== 0
                entryDisabled: pnsmtp.enableTestOnly
                permission: pnsmtp._permUserPref
                onActionTextinputChanged: {
                    if (pnsmtp.smtp !== null && pnsmtp.smtp.username !== value)
                        pnsmtp.smtp.username = value
                }
            },
            PrefModelElement {
                id: _passwordEntry
                entryTitle: qsTr("Password", "Preferences::Configuration::Notifications::SmtpServer::Menu::Entry::Title - Password")
                entryTag: "password"
                entryEnableInputField: true
                entryVisible: pnsmtp._authIndex !== 0
                entryDisabled: pnsmtp.enableTestOnly
                permission: pnsmtp._permUserPref
                onActionTextinputChanged: {
                    if (pnsmtp.smtp !== null && pnsmtp.smtp.password !== value)
                        pnsmtp.smtp.password = value
                }
            },
            PrefModelElement {
                entryTitle: qsTr("Test", "Preferences::Configuration::Notifications::SmtpServer::Button::Label - Test")
                entryTag: "test"
                entryDisabled: pnsmtp._store ? pnsmtp._store.smtpTestRunning : true
                permission: pnsmtp._permUserPref
                onActionEntryClicked: pnsmtp.test()
            }
        ]
    }

    mainList.delegate: Controls.CTableCell {
        required property int index
        required property string entryTitle
        required property string entrySubtitle
        required property bool entryEnableArrow
        required property bool entryEnableInputField
        required property string entryInputFieldText
        required property string entryInputFieldTextValidator
        required property bool entryEnableSelectionText
        required property string entrySelectionText
        required property bool entryDisabled
        required property bool entryVisible
        required property bool entryDisableClickAction
        required property string entryTag
        required property var entryInstance

        width: ListView.view ? ListView.view.width : 0
        tcIndex: index
        title: entryTitle
        subtitle: entrySubtitle
        arrow: entryEnableArrow
        selectionControl: entryEnableSelectionText
        selectionText: entrySelectionText
        disabled: entryDisabled
        visible: entryVisible
        disableClickAction: entryDisableClickAction
        inputFieldControl: entryEnableInputField
        inputFieldEchoMode: entryTag === "password" ? TextInput.Password : TextInput.Normal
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

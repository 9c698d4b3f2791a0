import QtQuick 2.12
import QtQml 2.12
import QtQuick.Controls 2.12
import Core.Models 1.0
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0
import Core.Info 1.0
import "qrc:/prefstack/templates" as Templates
import "qrc:/controls" as Controls

// The panel's cloud services: logging in to the cloud service gives the
// installation its API token; switching them off logs out.
Templates.PList {
    id: _cloudLoginEditor

    property bool _cloud_enabled: false
    property string _cloud_username: ""
    property string _cloud_password: ""
    property string _installation_id: dbman.installationid
    property string _installation_description: dbman.installationdescription
    readonly property string _hidden_info: ""

    readonly property var _store: dbman.cloud_store ? dbman.cloud_store : null
    readonly property int _status: _store ? _store.status : CloudStore.NOT_CONNECTED
    readonly property int _perm: PS_object_user_t.USER_PERMISSION_ADMIN_PREF
    readonly property int _tagReinitialize: 1
    // The state texts of the header, fixed by the design.
    readonly property color _stateColor: "blue"
    readonly property int _headerSideMargin: 35
    readonly property int _headerBottomMargin: 5

    // The header above the list, by the connection state.
    readonly property string messageTxt: {
        switch (_status) {
        case CloudStore.CONNECTING:
            return qsTr("Connecting...", "Preferences::Configuration::Cloud::Login::Label - Cloud connection status 'connecting'")
        case CloudStore.CONNECTION_SUCCESSFUL:
            return qsTr("You are connected!", "Preferences::Configuration::Cloud::Login::Label - Cloud connection status 'connected'")
        case CloudStore.DISCONNECTING:
            return ""
        default:
            // Without a registration address there is nothing to point to.
            if (Info.getAppCloudRegisterUrl() === "")
                return ""
            return qsTr("<html>If you aren't registered yet, please register your account via <a href=\"%1\">%1</a></html>",
                        "Preferences::Configuration::Cloud::Login::Label - Clount registration hint/link")
                   .arg(Info.getAppCloudRegisterUrl())
        }
    }
    readonly property bool _stateShown: _status === CloudStore.CONNECTING || _status === CloudStore.CONNECTION_SUCCESSFUL

    preftitle: qsTr("Cloud Login", "Preferences::Configuration::Cloud::Login::Title - Cloud login title")

    mainList.header: Component {
        Item {
            width: ListView.view ? ListView.view.width : 0
            height: 2 * ThemeMan.heightPrefTableCell

            Controls.CText {
                objectName: "cloudLoginHeader"
                anchors.fill: parent
                anchors.leftMargin: _cloudLoginEditor._headerSideMargin
                anchors.rightMargin: _cloudLoginEditor._headerSideMargin
                anchors.bottomMargin: _cloudLoginEditor._headerBottomMargin
                text: _cloudLoginEditor.messageTxt
                textFormat: _cloudLoginEditor._stateShown ? Text.PlainText : Text.RichText
                color: _cloudLoginEditor._stateShown ? _cloudLoginEditor._stateColor : ThemeMan.colorPrefTableCellTitle
                linkColor: color
                font.family: ThemeMan.fontPrefTableCellTitle.family
                font.pixelSize: ThemeMan.sizePrefTableCellTitle + (_cloudLoginEditor._stateShown ? 4 : 0)
                fontSizeMode: Text.Fit
                minimumPixelSize: ThemeMan.sizePrefTableCellTitle
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                onLinkActivated: Qt.openUrlExternally(link)
            }
        }
    }

    // The rows: a switch or an input field; the password is not shown.
    mainList.delegate: Component {
        Controls.CTableCell {
            id: cell

            required property int index
            required property string entryTitle
            required property string entrySubtitle
            required property bool entryEnableSwitch
            required property bool entryEnableInputField
            required property string entryInputFieldText
            required property bool entrySwitchChecked
            required property bool entryDisabled
            required property bool entryVisible
            required property bool entryDisableClickAction
            required property string entryTag
            required property var entryInstance

            width: ListView.view ? ListView.view.width : 0
            tcIndex: index
            title: entryTitle
            subtitle: entrySubtitle
            tag: entryTag
            disabled: entryDisabled
            visible: entryVisible
            switchControl: entryEnableSwitch
            setSwitchChecked: entrySwitchChecked
            inputFieldControl: entryEnableInputField
            inputField.text: entryInputFieldText
            inputFieldEchoMode: entryTag === "password_input" ? TextInput.Password : TextInput.Normal
            disableClickAction: entryDisableClickAction

            onSwitchChanged: {
                if (entryInstance)
                    entryInstance.emitActionSwitch(switchStatus)
            }
            onInputFieldTextChanged: {
                if (entryInstance)
                    entryInstance.emitActionTextinputChanged(inputText)
            }
        }
    }

    function _toolButton(type) {
        var w = prefWindow()
        if (w)
            w.navBarToolBtnType = type
    }

    function _error(title, text) {
        appcore.dlgBox(title, text, AppCore.MSG_LEVEL_ERROR, AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false)
    }

    function init() {
        _toolButton(AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
        _cloud_enabled = _store ? _store.enabled : false
        _cloud_username = ""
        _cloud_password = ""
        updatePermissions()
        dbman.requestGetInstallationId()
        dbman.requestGetInstallationDescription()
    }

    function uninit() {
        _toolButton(AppCore.PREF_NAVBAR_TOOLBTN_NONE)
        _cloud_enabled = false
        _cloud_username = ""
        _cloud_password = ""
        _logoutTimeout.stop()
    }

    function aboutToSave() {
        if (!_store)
            return
        if (_cloud_enabled && _store.token !== "") {
            appcore.dlgBox(qsTr("Cloud already initialized",
                                "Preferences::Configuration::Cloud::Login::Dialog::Title - Re-initialize already initialized Cloud prompt"),
                           qsTr("Initialize Cloud connection again?",
                                "Preferences::Configuration::Cloud::Login::Dialog::Title - Re-initialize already initialized Cloud prompt description"),
                           AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO,
                           _tagReinitialize, false, _cloudLoginEditor)
        } else if (_cloud_enabled) {
            makeLogin()
        } else {
            makeLogout()
        }
    }

    function dlgCallback(tag, accepted, code) {
        if (tag === _tagReinitialize && accepted === true)
            makeLogin()
    }

    function makeLogin() {
        if (_cloud_username === "") {
            _error(qsTr("Missing username/e-mail", "Preferences::Configuration::Cloud::Login::Popup::Title - Missing username"),
                   qsTr("Please provide a username or e-mail", "Preferences::Configuration::Cloud::Login::Popup::Text - Missing username description"))
            return
        }
        if (_cloud_password === "") {
            _error(qsTr("Missing password", "Preferences::Configuration::Cloud::Login::Popup::Title - Missing password"),
                   qsTr("Please provide a password", "Preferences::Configuration::Cloud::Login::Popup::Text - Missing password description"))
            return
        }
        if (_installation_description === "") {
            _error(qsTr("Missing device identification",
                        "Preferences::Configuration::Cloud::Login::Popup::Title - Missing device identification"),
                   qsTr("Please enter a device identification",
                        "Preferences::Configuration::Cloud::Login::Popup::Text - Missing device identification description"))
            return
        }
        appcore.showLoadingScreen(AppCore.LSLID_NOLOCK)
        if (_store.enabled !== _cloud_enabled)
            dbman.dbRequestSetEnableCloud(_cloud_enabled)
        if (dbman.installationdescription !== _installation_description)
            dbman.requestSetInstallationDescription(_installation_description)
        _store.status = CloudStore.CONNECTING
        appcore.requestCloudToken(_cloud_username, _cloud_password, _installation_id, _installation_description)
    }

    function makeLogout() {
        if (!_store)
            return
        if (_store.enabled !== _cloud_enabled) {
            appcore.showLoadingScreen(AppCore.LSLID_NOLOCK)
            _logoutTimeout.start()
            dbman.dbRequestSetEnableCloud(_cloud_enabled)
        }
        _store.status = CloudStore.DISCONNECTING
    }

    onPushed: init()
    onPopped: uninit()

    Timer {
        id: _logoutTimeout
        interval: 30000
        onTriggered: {
            console.warn("Timeout cloud logout reached!")
            appcore.hideLoadingScreen(AppCore.LSLID_NOLOCK)
        }
    }

    Connections {
        target: appcore
        ignoreUnknownSignals: true
        function onProcessUiRequestCloudTokenSuccess(token) {
            // The token is a credential: only its arrival is logged.
            console.info("New cloud api token received")
            _cloudLoginEditor._cloud_username = ""
            _cloudLoginEditor._cloud_password = ""
            dbman.dbRequestSetCloudApiToken(token)
            if (_cloudLoginEditor._store)
                _cloudLoginEditor._store.status = CloudStore.CONNECTION_SUCCESSFUL
            appcore.hideLoadingScreen(AppCore.LSLID_NOLOCK)
            appcore.dlgBox(qsTr("Cloud Login Success", "Preferences::Configuration::Cloud::Login::Popup::Title - Login successful"),
                           qsTr("You are now all set up to use your device with the cloud!",
                                "Preferences::Configuration::Cloud::Login::Popup::Text - Login successful description"),
                           AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false)
        }
        function onProcessUiRequestCloudTokenFailed(error_code) {
            console.error("Cloud login failed! " + error_code)
            if (_cloudLoginEditor._store)
                _cloudLoginEditor._store.status = CloudStore.NOT_CONNECTED
            appcore.hideLoadingScreen(AppCore.LSLID_NOLOCK)
            var text
            if (error_code === CloudStore.INVALID_CREDENTIALS)
                text = qsTr("Invalid credentials", "Preferences::Configuration::Cloud::Login::Popup::Text - Invalid credentials description")
            else if (error_code === CloudStore.INVALID_TOKENREQUEST)
                text = qsTr("There was an error requesting your cloud token",
                            "Preferences::Configuration::Cloud::Login::Popup::Text - Invalid token information description")
            else
                text = qsTr("There was an error while sending your login request",
                            "Preferences::Configuration::Cloud::Login::Popup::Text - Unknown error description")
            _cloudLoginEditor._error(qsTr("Cloud Login Error", "Preferences::Configuration::Cloud::Login::Popup::Title - Login failed"), text)
        }
    }

    // The store's switch, as the panel reports it.
    readonly property bool _storeEnabled: _store ? _store.enabled : false
    on_StoreEnabledChanged: {
        _cloud_enabled = _storeEnabled
        if (_storeEnabled)
            return
        _cloud_username = ""
        _cloud_password = ""
        if (_store && _store.status === CloudStore.DISCONNECTING) {
            _logoutTimeout.stop()
            if (visible)
                appcore.hideLoadingScreen(AppCore.LSLID_NOLOCK)
        }
        updatePermissions()
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Enabled", "Preferences::Configuration::Cloud::Login::Menu::Entry::Title - Enable cloud services")
                entrySubtitle: qsTr("Enable cloud services", "Preferences::Configuration::Cloud::Login::Menu::Entry::Subtitle - Enable cloud services")
                entryEnableSwitch: true
                entrySwitchChecked: _cloudLoginEditor._cloud_enabled
                entryTag: "cloud_enabled"
                permission: _cloudLoginEditor._perm
                onActionSwitch: {
                    _cloudLoginEditor._cloud_enabled = value
                    _cloudLoginEditor.mainListModel.updateData()
                }
            },
            PrefModelElement {
                entryTitle: qsTr("Username/e-mail", "Preferences::Configuration::Cloud::Login::Menu::Entry::Title - Login username")
                entryEnableInputField: true
                entryInputFieldText: _cloudLoginEditor._cloud_username
                entryDisabled: !_cloudLoginEditor._cloud_enabled
                entryTag: "username_input"
                permission: _cloudLoginEditor._perm
                onActionTextinputChanged: _cloudLoginEditor._cloud_username = value
            },
            PrefModelElement {
                entryTitle: qsTr("Password", "Preferences::Configuration::Cloud::Login::Menu::Entry::Title - Login password")
                entryEnableInputField: true
                entryInputFieldText: _cloudLoginEditor._cloud_password
                entryDisabled: !_cloudLoginEditor._cloud_enabled
                entryTag: "password_input"
                permission: _cloudLoginEditor._perm
                onActionTextinputChanged: _cloudLoginEditor._cloud_password = value
            },
            PrefModelElement {
                entryTitle: qsTr("Installation ID", "Preferences::Configuration::Cloud::Login::Menu::Entry::Title - Device installation ID")
                entryEnableInputField: true
                entryInputFieldText: _cloudLoginEditor._installation_id
                entryDisableClickAction: true
                entryDisabled: !_cloudLoginEditor._cloud_enabled
                entryTag: "installationid"
                permission: _cloudLoginEditor._perm
            },
            PrefModelElement {
                entryTitle: qsTr("Device identification", "Preferences::Configuration::Cloud::Login::Menu::Entry::Title - Device identification")
                entryEnableInputField: true
                entryInputFieldText: _cloudLoginEditor._installation_description
                entryDisabled: !_cloudLoginEditor._cloud_enabled
                entryTag: "installationdescription"
                permission: _cloudLoginEditor._perm
                onActionTextinputChanged: _cloudLoginEditor._installation_description = value
            }
        ]
    }
}

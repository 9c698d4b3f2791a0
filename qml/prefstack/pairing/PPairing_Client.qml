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

// A client of this panel, as a wizard page: a new client is added by
// showing a pairing code (as a QR image, or as text) until the client has
// used it; an existing one is renamed or switched on and off.
Templates.PList {
    id: _clientManDetail

    // The client being edited: an installation MQTT user owned by the page.
    property var user: null
    // Empty for a new client.
    property string _user_key: ""
    // The code image as a data URL.
    property string _qr_code: ""
    property string _token: ""
    property bool _validPairingToken: false
    readonly property int _default_expirey: 2 * 60 * 1000
    // The code's lifetime in milliseconds.
    property int _expirey: _default_expirey
    // The code is shown as text instead of the image.
    property bool _showCodeText: false
    property bool _open: false
    // Share of the code's lifetime left, 1 down to 0.
    property real _remaining: 0

    readonly property var _pairman: typeof pairman !== "undefined" && pairman ? pairman : null
    readonly property var _users: dbman.modelusers ? dbman.modelusers : null
    readonly property bool _isNew: _user_key === ""
    readonly property int _perm: PS_object_user_t.USER_PERMISSION_USER_PREF
    // The code area below the list and the countdown bar, fixed by the design.
    readonly property int _codeAreaHeight: 450
    readonly property int _codeImageSize: 240
    readonly property int _countdownHeight: 4
    readonly property color _countdownGood: "green"
    readonly property color _countdownLow: "red"

    function _message(title, text) {
        appcore.dlgBox(title, text, AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK,
                       AppCore.MSG_TAG_NO_VALIDATION, false)
    }

    function _nameRequired() {
        _message(qsTr("Name required!", "Preferences::Pairing::ClientsList::Client::Popup::Title - Name required"),
                 qsTr("Please enter a valid name", "Preferences::Pairing::ClientsList::Client::Popup::Text - Name required description"))
    }

    function _toolButton(type) {
        var w = prefWindow()
        if (w)
            w.navBarToolBtnType = type
    }

    function _resetCode() {
        _qr_code = ""
        _token = ""
        _expirey = _default_expirey
        _validPairingToken = false
        _showCodeText = false
    }

    function init() {
        if (_isNew) {
            user = _users ? _users.createObject(true) : null
            preftitle = qsTr("Add client", "Preferences::Pairing::ClientsList::Client::Title - Add new client title")
        } else {
            user = _users ? _users.getCopyByKey(_user_key, true) : null
            if (!user && _users)
                user = _users.createObject(true)
            preftitle = user ? user.description : ""
        }
        _open = true
        _toolButton(_isNew ? AppCore.PREF_NAVBAR_TOOLBTN_NONE : AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
        updatePermissions()
    }

    function uninit() {
        _open = false
        if (user)
            dbman.deletePointer(user)
        user = null
        _user_key = ""
        _resetCode()
    }

    function generateCode() {
        if (!user || user.description === "") {
            _nameRequired()
            return
        }
        if (!_pairman)
            return
        appcore.showLoadingScreen(AppCore.LSLID_NOLOCK)
        _pairman.request_to_start_pairing(true, user.description)
    }

    function codeArrived(image, token, expiry) {
        appcore.hideLoadingScreen(AppCore.LSLID_NOLOCK)
        if (token === "") {
            // A code without a token cannot be used: told at once, not left waiting.
            failed(PairMan.PAIRING_ERROR_FAILED_REQUEST_CODE)
            return
        }
        _validPairingToken = true
        _expirey = expiry
        _qr_code = image
        _token = token
        _showCodeText = false
        _countdown.restart()
        updatePermissions()
    }

    function failed(code) {
        appcore.hideLoadingScreen(AppCore.LSLID_NOLOCK)
        var text
        switch (code) {
        case PairMan.PAIRING_ERROR_TIMEOUT:
            text = qsTr("Code confirmation timeout reached",
                        "Preferences::Pairing::ClientsList::Client::Popup::Text - Pairing failed due timeout reached description")
            break
        case PairMan.PAIRING_ERROR_FAILED_REQUEST_CODE:
            text = qsTr("Request QR/pairing code failed",
                        "Preferences::Pairing::ClientsList::Client::Popup::Text - Pairing failed due request pairing code failed description")
            break
        case PairMan.PAIRING_ERROR_FAILED_GENERIC:
            text = qsTr("Please retry", "Preferences::Pairing::ClientsList::Client::Popup::Text - Pairing failed due to generic failure")
            break
        default:
            text = qsTr("Unknown error", "Preferences::Pairing::ClientsList::Client::Popup::Text - Pairing failed due to unknown error")
        }
        _message(qsTr("Pairing failed!", "Preferences::Pairing::ClientsList::Client::Popup::Title - Pairing failed"), text)
        _countdown.stop()
        _resetCode()
        updatePermissions()
    }

    function paired(name) {
        _countdown.stop()
        _resetCode()
        prefStackPopWizard()
        _message(qsTr("Pairing Success!", "Preferences::Pairing::ClientsList::Client::Popup::Title - Pairing success"),
                 qsTr("Successfully paired: ", "Preferences::Pairing::ClientsList::Client::Popup::Text - Pairing success")
                 + " " + name)
    }

    // Leaving while a code is shown withdraws it.
    function aboutToClose() {
        if (_validPairingToken && _pairman)
            _pairman.request_to_start_pairing(false, "")
        _countdown.stop()
        _resetCode()
        prefStackPopWizard()
    }

    function aboutToSave() {
        if (!user)
            return
        if (user.description === "") {
            _nameRequired()
            return
        }
        if (!_isNew && _users) {
            var stored = _users.getCopyByKey(_user_key, true)
            if (!stored || stored.description !== user.description)
                dbman.requestSetRtUserDescription(_user_key, user.description)
            if (!stored || stored.enabled !== user.enabled)
                dbman.requestSetRtUserEnabled(_user_key, user.enabled)
            if (stored)
                dbman.deletePointer(stored)
        }
        prefStackPopWizard()
    }

    onPushed: init()
    onPopped: uninit()

    Connections {
        target: _clientManDetail._pairman
        enabled: _clientManDetail._open
        ignoreUnknownSignals: true
        function onProcessIncomingPairingCode(qr_code, token, expirey) {
            _clientManDetail.codeArrived(qr_code, token, expirey)
        }
        function onProcessPairingFailed(error_code) {
            _clientManDetail.failed(error_code)
        }
        function onProcessPairingSuccessOnClientManager(name) {
            _clientManDetail.paired(name)
        }
    }

    NumberAnimation {
        id: _countdown
        target: _clientManDetail
        property: "_remaining"
        from: 1
        to: 0
        duration: Math.max(0, _clientManDetail._expirey)
    }

    mainList.footer: Component {
        Item {
            width: ListView.view ? ListView.view.width : 0
            height: _clientManDetail._qr_code !== "" ? _clientManDetail._codeAreaHeight : _clientManDetail.btnAdd.height

            // The countdown, along the bottom edge of the code entry above.
            Rectangle {
                objectName: "pairingCountdown"
                visible: _clientManDetail._qr_code !== ""
                x: 0
                y: 0
                width: parent.width * _clientManDetail._remaining
                height: _clientManDetail._countdownHeight
                color: _clientManDetail._remaining > 0.25 ? _clientManDetail._countdownGood : _clientManDetail._countdownLow
            }

            Column {
                anchors.centerIn: parent
                spacing: 20
                visible: _clientManDetail._qr_code !== ""

                Image {
                    objectName: "pairingCodeImage"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: _clientManDetail._codeImageSize
                    height: _clientManDetail._codeImageSize
                    visible: !_clientManDetail._showCodeText
                    source: visible ? _clientManDetail._qr_code : ""
                    fillMode: Image.PreserveAspectFit
                }

                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: _clientManDetail._codeImageSize
                    height: _clientManDetail._codeImageSize
                    visible: _clientManDetail._showCodeText

                    Column {
                        anchors.centerIn: parent
                        width: parent.width
                        spacing: 10

                        Controls.CText {
                            width: parent.width
                            text: qsTr("Pairing code via only local network",
                                       "Preferences::Pairing::ClientsList::Client::Label - Pairing code supported over local network only")
                            color: ThemeMan.colorPrefTableCellTitle
                            font.family: ThemeMan.fontPrefTableCellTitle.family
                            font.pixelSize: ThemeMan.sizePrefTableCellSubtitle
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                        }
                        Controls.CText {
                            objectName: "pairingCodeText"
                            width: parent.width
                            text: _clientManDetail._token
                            color: ThemeMan.colorPrefTableCellTitle
                            font.family: ThemeMan.fontPrefTableCellTitle.family
                            font.pixelSize: ThemeMan.sizePrefTableCellTitle * 2
                            font.letterSpacing: 4
                            horizontalAlignment: Text.AlignHCenter
                        }
                    }
                }

                Controls.CText {
                    objectName: "pairingCodeToggle"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: _clientManDetail._showCodeText
                          ? qsTr("Do have a camera?", "Preferences::Pairing::ClientsList::Client::Label - Do have a camera question/clickable link")
                          : qsTr("Do not have a camera?", "Preferences::Pairing::ClientsList::Client::Label - Do not have a camera question/clickable link")
                    color: ThemeMan.colorPrefTableCellTitle
                    font.family: ThemeMan.fontPrefTableCellTitle.family
                    font.pixelSize: ThemeMan.sizePrefTableCellSubtitle
                    font.underline: true

                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -8
                        cursorShape: Qt.PointingHandCursor
                        onClicked: _clientManDetail._showCodeText = !_clientManDetail._showCodeText
                    }
                }
            }
        }
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Name", "Preferences::Pairing::ClientsList::Client::Menu::Entry::Title - Name")
                entryInputPlaceholder: qsTr("Enter client name",
                                            "Preferences::Pairing::ClientsList::Client::Menu::Entry::InputField::Placeholer - Name")
                entryEnableInputField: true
                entryInputFieldText: _clientManDetail.user ? _clientManDetail.user.description : ""
                entryDisabled: _clientManDetail._validPairingToken
                entryTag: "client_name"
                permission: _clientManDetail._perm
                onActionTextinputChanged: {
                    if (_clientManDetail.user && _clientManDetail.user.description !== value)
                        _clientManDetail.user.description = value
                }
            },
            PrefModelElement {
                entryTitle: qsTr("Enable", "Preferences::Pairing::ClientsList::Client::Menu::Entry::Title - Enable client")
                entrySubtitle: qsTr("Enable access for this client",
                                    "Preferences::Pairing::ClientsList::Client::Menu::Entry::Subtitle - Enable client")
                entryEnableSwitch: true
                entrySwitchChecked: _clientManDetail.user ? _clientManDetail.user.enabled : false
                entryVisible: !_clientManDetail._isNew
                entryTag: "client_enable"
                permission: _clientManDetail._perm
                onActionSwitch: {
                    if (_clientManDetail.user)
                        _clientManDetail.user.enabled = value
                }
            },
            PrefModelElement {
                entryTitle: qsTr("Generate QR/pairing code",
                                 "Preferences::Pairing::ClientsList::Client::Menu::Entry::Title - Generate pairing code")
                entrySubtitle: qsTr("Click to generate QR/pairing code",
                                    "Preferences::Pairing::ClientsList::Client::Menu::Entry::subtitle - Generate pairing code")
                entryIconPic: _clientManDetail.themeIcon(ThemeMan.iconPathWithPrefix + "_ico_connection_off")
                entryEnableIcon: entryIconPic !== ""
                entryDisableClickAction: _clientManDetail._validPairingToken
                entryVisible: _clientManDetail._isNew
                entryTag: "client_code"
                permission: _clientManDetail._perm
                onActionEntryClicked: _clientManDetail.generateCode()
            }
        ]
    }
}

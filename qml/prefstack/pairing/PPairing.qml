import QtQuick 2.12
import QtQml 2.12
import QtQuick.Controls 2.12
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.Info 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates

// The pairing menu on the panel itself: the panel's identification, which
// paired clients see, and the way to its clients.
Templates.PList {
    id: _client

    // The identification being edited.
    property string _device_description: ""
    property bool _saving: false
    readonly property int dlgTagWantToSaveInstallationDescription: 0
    readonly property int _saveTimeout: 10000
    readonly property int _perm: PS_object_user_t.USER_PERMISSION_USER_PREF

    preftitle: qsTr("Pairing", "Preferences::Pairing::Title - Pairing menu title")

    function _message(title, text, buttons, tag) {
        appcore.dlgBox(title, text, AppCore.MSG_LEVEL_NEUTRAL,
                       buttons === undefined ? AppCore.MSG_BUTTONS_OK : buttons,
                       tag === undefined ? AppCore.MSG_TAG_NO_VALIDATION : tag, false,
                       tag === undefined ? null : _client)
    }

    function _identificationRequired() {
        _message(qsTr("Device identification required!", "Preferences::Pairing::Popup::Title - Device identification required"),
                 qsTr("Please enter an identification name for this device and retry",
                      "Preferences::Pairing::Popup::Text - Device identification required description"))
    }

    function _toolButton(type) {
        var w = prefWindow()
        if (w)
            w.navBarToolBtnType = type
    }

    function aboutToSave() {
        if (_device_description === "") {
            _identificationRequired()
            return
        }
        _saving = true
        _saveTimer.restart()
        appcore.showLoadingScreen(AppCore.LSLID_NOLOCK)
        dbman.requestSetInstallationDescription(_device_description)
    }

    function _pushClients() {
        prefStackPush("pairing/PPairing_Clients", false, { "preftitle": preftitle })
    }

    function openClients() {
        if (_device_description === "") {
            _identificationRequired()
            return
        }
        if (_device_description !== dbman.installationdescription) {
            _message(qsTr("Device identification not saved!", "Preferences::Pairing::Popup::Title - Device identification not saved"),
                     qsTr("Device identification changed, but not saved. Do you want to save now?",
                          "Preferences::Pairing::Popup::Text - Device identification not saved description"),
                     AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO, dlgTagWantToSaveInstallationDescription)
            return
        }
        _pushClients()
    }

    function dlgCallback(tag, accepted, code) {
        if (tag !== dlgTagWantToSaveInstallationDescription)
            return
        if (accepted === true)
            aboutToSave()
        _pushClients()
    }

    onPushed: {
        dbman.requestGetInstallationDescription()
        _device_description = dbman.installationdescription
        _saving = false
        updatePermissions()
    }
    onActivate: _toolButton(AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
    onDeactivate: _toolButton(AppCore.PREF_NAVBAR_TOOLBTN_NONE)
    onPopped: _saveTimer.stop()

    Timer {
        id: _saveTimer
        interval: _client._saveTimeout
        onTriggered: {
            _client._saving = false
            appcore.hideLoadingScreen(AppCore.LSLID_NOLOCK)
            _client._message(qsTr("Save device identification failed!",
                                  "Preferences::Pairing::Popup::Title - Save device identification failed"),
                             qsTr("Please retry", "Preferences::Pairing::Popup::Text - Save device identification failed description"))
        }
    }

    Connections {
        target: dbman
        function onInstallationdescriptionChanged(value) {
            if (_client._saving && value === _client._device_description) {
                _saveTimer.stop()
                _client._saving = false
                appcore.hideLoadingScreen(AppCore.LSLID_NOLOCK)
                _client._message(qsTr("Device identification saved correctly!",
                                      "Preferences::Pairing::Popup::Title - Device identification saved"), "")
            }
            _client._device_description = value
        }
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Device identification", "Preferences::Pairing::Menu::Entry::Title - Device identification")
                entryInputPlaceholder: qsTr("Enter an identification name for this device",
                                            "Preferences::Pairing::Menu::Entry::Subttle - Device identification")
                entryEnableInputField: true
                entryInputFieldText: _client._device_description
                entryTag: "installation_id"
                permission: _client._perm
                onActionTextinputChanged: _client._device_description = value
            },
            PrefModelElement {
                entryTitle: qsTr("Clients", "Preferences::Pairing::Menu::Entry::Title - Clients list")
                entrySubtitle: qsTr("Manage %1 clients", "Preferences::Pairing::Menu::Entry::Subtitle - Clients list")
                               .arg(Info.getAppInfoProduct())
                entryEnableArrow: true
                entryDisabled: dbman.installationdescription === ""
                entryTag: "clients"
                permission: _client._perm
                onActionEntryClicked: _client.openClients()
            }
        ]
    }
}

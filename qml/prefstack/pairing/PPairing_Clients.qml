import QtQuick 2.12
import QtQml 2.12
import QtQuick.Controls 2.12
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.Info 1.0
import Core.Models 1.0
import "qrc:/prefstack/templates" as Templates
import "qrc:/controls" as Controls

// The clients paired with this panel, but the panel's own master: add one
// (up to the product's limit), edit or delete one.
Templates.PList {
    id: _clientManager

    readonly property var _users: dbman.modelusers ? dbman.modelusers : null
    // The name role of the users model.
    readonly property int _roleName: typeof UsersModel !== "undefined" ? UsersModel.ROLE_NAME : 257
    property bool _sorted: false
    readonly property int _maxClients: Info.getAppPairingMaxClients()
    property string _userToDelete: ""
    readonly property int _tagConfirmDelete: 1

    headertitle: qsTr("Clients", "Preferences::Pairing::ClientsList::Title - Clients list title")

    mainListFilter.sourceModel: _users
    mainListFilter.filterMode: DataModelFilter.FILTER_MODEL_DEFAULT
    mainListFilter.sortRole: _sorted ? _roleName : 0
    mainListFilter.sortCaseSensitivity: Qt.CaseInsensitive
    mainList.delegate: _clientDelegate
    btnAdd.visible: true
    btnAdd.enabled: mainList.count < _maxClients

    function openClient(key) {
        showPrefWizard(AppCore.PREF_MODE_WIZARD_CLIENT, key === "" ? {} : { "_user_key": key })
    }

    // A deleted client can no longer reach the panel: asked first.
    function askDelete(username, name) {
        _userToDelete = username
        appcore.dlgBox(qsTr("Delete client %1?", "Preferences::Pairing::ClientsList::Dialog::Title - Delete client confirmation prompt")
                       .arg(name),
                       qsTr("The client can no longer connect until it is paired again.",
                            "Preferences::Pairing::ClientsList::Dialog::Text - Delete client confirmation prompt description"),
                       AppCore.MSG_LEVEL_WARNING, AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO,
                       _tagConfirmDelete, false, _clientManager)
    }

    function dlgCallback(tag, accepted, code) {
        if (tag === _tagConfirmDelete && accepted === true && _userToDelete !== "")
            dbman.requestDeleteRtUser(_userToDelete)
        _userToDelete = ""
    }

    onPushed: {
        _sorted = true
        mainListFilter.sortColumn(0)
        mainListFilter.insertFilter("serial", "^((?!" + dbman.installationmaster + ").)*$")
        mainListFilter.update()
        dbman.requestRtUsers()
    }
    onPopped: _sorted = false

    Connections {
        target: _clientManager.btnAdd
        function onClicked() {
            _clientManager.openClient("")
        }
    }

    Connections {
        target: dbman
        ignoreUnknownSignals: true
        function onTimeoutDeleteRtUser() {
            _clientManager.mainListFilter.update()
        }
        function onInstallationmasterChanged(value) {
            _clientManager.mainListFilter.insertFilter("serial", "^((?!" + value + ").)*$")
            _clientManager.mainListFilter.update()
        }
    }

    Component {
        id: _clientDelegate

        Controls.CTableCell {
            required property int index
            required property string key
            required property string name
            required property string username
            required property bool userenabled

            width: ListView.view ? ListView.view.width : 0
            tcIndex: index
            title: name
            selectionControl: true
            selectionText: userenabled
                           ? qsTr("ENABLED", "Preferences::Pairing::ClientsList::Label - Client ENABLED")
                           : qsTr("DISABLED", "Preferences::Pairing::ClientsList::Label - Client DISABLED")
            editControl: true
            deleteControl: true
            onEditClicked: _clientManager.openClient(key)
            onDeleteClicked: _clientManager.askDelete(username, name)
        }
    }
}

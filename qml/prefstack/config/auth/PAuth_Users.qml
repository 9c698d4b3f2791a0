import QtQuick 2.12
import QtQml 2.12
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.Info 1.0
import Core.Models 1.0
import "qrc:/prefstack/templates" as Templates
import "qrc:/controls" as Controls

// The users: the administrator and the default user first, then up to the
// limit of ordinary users. Edit opens the user page, delete removes at once.
Templates.PList {
    id: pusers

    readonly property var _store: dbman.user_store
    readonly property var _model: _store ? _store.model : null

    headertitle: qsTr("Users", "Preferences::Configuration::Users::UsersList::Title - Users list title")

    function checkLimit() {
        btnAdd.enabled = _model !== null && _model.count() < Info.getLimitUsers() + 2
    }

    function openUser(key) {
        var params = {}
        if (key !== undefined && key !== "")
            params.user_key = key
        showPrefWizard(AppCore.PREF_MODE_WIZARD_USER, params)
    }

    Component.onCompleted: mainListFilter.filterMode = DataModelFilter.FILTER_MODEL_DEFAULT
    onPushed: {
        mainListFilter.sourceModel = _model
        checkLimit()
        mainListFilter.update()
    }
    onVisibleChanged: {
        if (visible)
            mainListFilter.update()
    }

    btnAdd.visible: true
    btnAdd.onClicked: openUser("")

    Connections {
        target: pusers._model
        ignoreUnknownSignals: true
        function onRowsInserted() { pusers.checkLimit() }
        function onRowsRemoved() { pusers.checkLimit() }
        function onModelReset() { pusers.checkLimit() }
    }

    mainList.delegate: Controls.CTableCell {
        required property int index
        required property string key

        width: ListView.view ? ListView.view.width : 0
        tcIndex: index
        title: pusers._store ? pusers._store.getLocalizedUserName(key) : key
        subtitle: pusers._store ? pusers._store.getLocalizedUserDescription(key) : ""
        editControl: true
        deleteControl: key !== "0" && key !== "99"
        editButtonLabel: pusers.listEditButtonLabel
        onEditClicked: pusers.openUser(key)
        onDeleteClicked: {
            if (pusers._store)
                pusers._store.request_remove_user(key)
        }
    }
}

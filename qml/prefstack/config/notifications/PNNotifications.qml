import QtQuick 2.12
import QtQml 2.12
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.Models 1.0
import "qrc:/prefstack/templates" as Templates
import "qrc:/controls" as Controls

// The configured notifications, sorted by name and searched by name.
Templates.PList_Search {
    id: pnlist

    readonly property var _store: dbman.notify_store

    preftitle: qsTr("Notifications", "Preferences::Configuration::Notifications::NotificationsList::Title - Notifications list title")
    headertitle: preftitle

    function openNotification(key) {
        showPrefWizard(AppCore.PREF_MODE_WIZARD_NOTIFICATION, { "notify_key": key })
    }

    onPushed: {
        mainListFilter.sourceModel = _store ? _store.model_notification : null
        mainListFilter.sortRole = NotificationsModel.ROLE_NAME
        mainListFilter.sortCaseSensitivity = Qt.CaseInsensitive
        mainListFilter.sortColumn(0)
        mainListFilter.filterMode = DataModelFilter.FILTER_MODEL_DEFAULT
        if (searchbox.searchInputText !== "")
            mainListFilter.insertFilter("name", searchbox.searchInputText)
        mainListFilter.update()
    }
    onPopped: mainListFilter.sortRole = 0
    onSearchInputChanged: {
        mainListFilter.insertFilter("name", key)
        mainListFilter.update()
    }

    btnAdd.visible: true
    btnAdd.onClicked: openNotification("")

    mainList.delegate: Controls.CTableCell {
        required property int index
        required property string key
        required property string name

        width: ListView.view ? ListView.view.width : 0
        tcIndex: index
        title: name
        editControl: true
        deleteControl: true
        editButtonLabel: pnlist.listEditButtonLabel
        onEditClicked: pnlist.openNotification(key)
        onDeleteClicked: {
            if (pnlist._store)
                pnlist._store.request_remove_notification(key)
        }
    }
}

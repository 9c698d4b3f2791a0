import QtQuick 2.12
import QtQml 2.12
import Core.AppCore 1.0
import Core.Models 1.0
import "qrc:/prefstack/templates" as Templates
import "qrc:/controls" as Controls

// The e-mail recipients, sorted by address and searched by address and
// description.
Templates.PList_Search {
    id: pnmails

    readonly property var _store: dbman.notify_store

    preftitle: qsTr("E-mails", "Preferences::Configuration::Notifications::MailsList::Title - E-mail recipients list title")
    headertitle: preftitle

    function openMail(key) {
        showPrefWizard(AppCore.PREF_MODE_WIZARD_NOTIFICATION_EMAIL, { "email_notify_key": key })
    }

    onPushed: {
        mainListFilter.sourceModel = _store ? _store.model_email_notification : null
        mainListFilter.sortRole = NotificationsEmailModel.ROLE_ADDRESS
        mainListFilter.sortCaseSensitivity = Qt.CaseInsensitive
        mainListFilter.sortColumn(0)
        mainListFilter.filterMode = DataModelFilter.FILTER_MODEL_DEFAULT
        if (searchbox.searchInputText !== "")
            mainListFilter.insertFilter("address/description", searchbox.searchInputText)
        mainListFilter.update()
    }
    onPopped: mainListFilter.sortRole = 0
    onSearchInputChanged: {
        mainListFilter.insertFilter("address/description", key)
        mainListFilter.update()
    }

    btnAdd.visible: true
    btnAdd.onClicked: openMail("")

    mainList.delegate: Controls.CTableCell {
        required property int index
        required property string key
        required property string description
        required property string address

        width: ListView.view ? ListView.view.width : 0
        tcIndex: index
        title: description
        subtitle: address
        editControl: true
        deleteControl: true
        editButtonLabel: pnmails.listEditButtonLabel
        onEditClicked: pnmails.openMail(key)
        onDeleteClicked: {
            if (pnmails._store)
                pnmails._store.request_remove_email_notification(key)
        }
    }
}

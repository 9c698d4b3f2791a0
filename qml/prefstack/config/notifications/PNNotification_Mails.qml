import QtQuick 2.12
import QtQml 2.12
import Core.AppCore 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates
import "qrc:/controls" as Controls

// The recipients of one notification: a click adds or removes a recipient
// of the notification being edited; the notification page saves.
Templates.PList_Search {
    id: pnmails

    property PS_object_notify_t notify: null
    property string itemSeekKey: ""
    readonly property var _store: dbman.notify_store

    signal requestSave()
    signal requestClose()

    headertitle: preftitle

    function _applySearch(text) {
        mainListFilter.clearFilter()
        var parts = text.split(",").filter(function (part) { return part !== "" })
        if (parts.length > 0)
            mainListFilter.insertFilter("description/address", parts.join(","))
        mainListFilter.update()
    }

    function toggle(key) {
        if (notify === null)
            return
        var keys = notify.emaildst.slice()
        var at = keys.indexOf(key)
        if (at < 0)
            keys.push(key)
        else
            keys.splice(at, 1)
        notify.emaildst = keys
        mainListFilter.update()
    }

    function openMail(key) {
        showPrefWizard(AppCore.PREF_MODE_WIZARD_NOTIFICATION_EMAIL, { "email_notify_key": key })
    }

    function aboutToSave() { requestSave() }
    function aboutToPop() { prefStackPop(null, false) }
    function aboutToClose() {
        var w = prefWindow()
        if (w && w.prefWizardMode === AppCore.PREF_MODE_STANDARD) {
            var root = appWindow()
            if (root)
                root.hidePrefs()
        } else {
            requestClose()
        }
    }

    onPushed: {
        mainListFilter.sourceModel = _store ? _store.model_email_notification : null
        mainListFilter.filterMode = DataModelFilter.FILTER_MODEL_DEFAULT
        mainListFilter.clearFilter()
        searchbox.searchInputText = itemSeekKey
        if (itemSeekKey !== "")
            _applySearch(itemSeekKey)
        mainListFilter.sortRole = NotificationsEmailModel.ROLE_DESCRIPTION
        mainListFilter.sortCaseSensitivity = Qt.CaseInsensitive
        mainListFilter.sortColumn(0)
        mainListFilter.update()
    }
    onPopped: {
        mainListFilter.sortRole = 0
        mainListFilter.clearFilter()
        mainListFilter.sourceModel = _emptyModel
    }
    onSearchInputChanged: {
        _applySearch(key)
        itemSeekKey = key
    }

    PrefModel {
        id: _emptyModel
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
        selected: pnmails.notify !== null && pnmails.notify.emaildst.indexOf(key) >= 0
        editControl: true
        deleteControl: true
        editButtonLabel: pnmails.listEditButtonLabel
        onEntryClicked: pnmails.toggle(key)
        onEditClicked: pnmails.openMail(key)
        onDeleteClicked: {
            if (pnmails._store)
                pnmails._store.request_remove_email_notification(key)
        }
    }
}

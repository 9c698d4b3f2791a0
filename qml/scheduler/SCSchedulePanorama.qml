import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/elements/templates" as Templates
import "qrc:/controls/dialog" as Dialogs

// Every schedule of the panel, room by room and element by element: switch
// on and off, delete, and open in the schedule editor.
Templates.RenderingDetail {
    id: page
    objectName: "schedulePanorama"

    readonly property var store: dbman.scheduler_store
    // Copies handed to the schedule editor, kept until the next edit.
    property PS_object_scheduler_t editScheduler: null
    property PS_object_element_t editElement: null

    title: qsTr("Time schedule: Panorama", "Visualization::SchedulersPanorama::Title - Schedules panorama title")
    icon: "_ico_timer"
    disableItemUpdates: true
    showFavoriteBtn: false
    showSettingsBtn: false
    showSaveBtn: false

    function checkFavorite() {}
    function checkGenericFlags() {
        header.showScenario = false
        header.showScheduler = false
    }

    function show() {
        if (!store)
            return
        store.panoramaModel.collapseAll()
        store.panoramaModel.refresh()
        _form.listView.model = null
        _form.listView.model = store.panoramaModel
    }

    function setRoomCollapsed(row, value) {
        var m = store ? store.panoramaModel : null
        if (m)
            m.setData(m.index(row, 0), value, PanoramaModel.ROLE_ROOM_COLLAPSED)
    }

    function _releaseCopies() {
        if (editScheduler)
            dbman.deletePointer(editScheduler)
        if (editElement)
            dbman.deletePointer(editElement)
        editScheduler = null
        editElement = null
    }

    function editSchedule(key) {
        if (!store || !dbman.element_store)
            return
        _releaseCopies()
        editScheduler = store.model.getCopyByKey(key, true)
        if (!editScheduler)
            return
        // A copy of its own: the store's element stays the store's.
        var live = dbman.element_store.getElementByID(editScheduler.element_id)
        editElement = live ? dbman.element_store.createElementFrom(live) : null
        appcore.showSchedulerDetail(editElement, editScheduler, key, false)
    }

    function enableSchedule(key, value) {
        if (!store)
            return
        var copy = store.model.getCopyByKey(key, true)
        if (!copy)
            return
        copy.enabled = value
        store.request_set_scheduler(key, copy)
        dbman.deletePointer(copy)
    }

    function aboutToPop() { _releaseCopies() }

    // The placeholder element is the page's for the whole run: leaving the
    // runtime view's stack does not take it.
    function _disconnectEvents() {}

    StackView.onActivating: page.show()

    SCSchedulePanoramaForm {
        id: _form
        objectName: "panoramaForm"
        anchors.fill: parent
        margin: ThemeMan.marginLayout
        listView.delegate: SCDelegatePanoramaGroup {
            width: ListView.view ? ListView.view.width : 0
            parentForm: page
            onRoomCollapse: page.setRoomCollapsed(row, value)
            onEditScheduler: page.editSchedule(key)
            onEnableScheduler: page.enableSchedule(key, value)
            onDeleteScheduler: {
                _dialogConfirmDel.rowKey = key
                _dialogConfirmDel.open()
            }
        }
    }

    Dialogs.DLGSimple {
        id: _dialogConfirmDel
        objectName: "dialogConfirmDel"

        property string rowKey: ""

        modal: true
        dim: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        standardButtons: Dialog.Yes | Dialog.Cancel
        forceTimestampHidden: true
        dlgText: qsTr("Delete schedule?", "Visualization::SchedulersPanorama::Group::Dialog::Title - Delete schedule confirmation prompt")
        onDlgResult: {
            if (_accepted && _code === Dialog.Yes && rowKey !== "" && page.store)
                page.store.request_remove_scheduler(rowKey)
            rowKey = ""
        }
    }
}

import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0
import Core.Info 1.0
import Core.AppCore 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/elements/templates" as Templates
import "qrc:/controls/dialog" as Dialogs

// One schedule: name, validity and tasks, edited on the overview's working
// copy and sent to the panel only by the save button. Back with changes
// asks before it discards them.
Templates.RenderingDetail {
    id: page
    objectName: "scheduleDetail"

    // The working copy; the overview page owns it.
    property PS_object_scheduler_t scheduler: null
    // The task copy handed to the task editor; this page owns it.
    property PS_object_astro_t task: null
    property string schedulerKey: ""
    property bool editModeAddNew: true
    readonly property var model: _tasklist.listView.model
    readonly property alias dialogConfirmDiscard: _dialogConfirmDiscard
    readonly property string loc_msg_limit_reached: qsTr("Too many tasks (max %1 per schedule)").arg(Info.getLimitScheduleCmd())
    readonly property string loc_msg_task_required: qsTr("At least one task is required. Please add a task.")
    readonly property string loc_msg_not_sent: qsTr("The panel is not reachable: the schedule was not saved. Your changes are kept.")
    readonly property var store: dbman.scheduler_store
    property bool _saving: false

    title: qsTr("Time schedule") + " - " + qsTr("Task list")
    icon: "_ico_timer"
    disableItemUpdates: true
    showFavoriteBtn: false
    showSettingsBtn: false
    showSaveBtn: true

    function checkFavorite() {}
    function checkGenericFlags() {
        header.showScenario = false
        header.showScheduler = false
    }

    function _message(text) {
        appcore.dlgBox("", text, AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false)
    }

    function refresh() {
        _tasklist.listView.model = null
        _tasklist.listView.model = store ? store.taskModel : null
    }

    function _releaseTask() {
        if (task)
            dbman.deletePointer(task)
        task = null
    }

    function addTask() {
        if (!scheduler || !store)
            return
        if (scheduler.getTaskCount() >= Info.getLimitScheduleCmd()) {
            _message(loc_msg_limit_reached)
            return
        }
        _releaseTask()
        task = store.createAstroNew(true)
        appcore.showSchedulerTaskDetail(element, scheduler, task, "", TaskModel.TT_CRON, true)
    }

    function editTask(row) {
        if (!scheduler || !store)
            return
        var key = String(store.taskModel.rowData(row, TaskModel.ROLE_TASK_KEY))
        var type = store.taskModel.rowData(row, TaskModel.ROLE_TASK_TYPE)
        _releaseTask()
        if (type === TaskModel.TT_CRON)
            task = store.createAstroCopyFromCron(store.getCron(scheduler, key, true), true)
        else if (type === TaskModel.TT_ASTRO)
            task = store.createAstroCopy(store.getAstro(scheduler, key, true), true)
        else
            return
        appcore.showSchedulerTaskDetail(element, scheduler, task, key, type, false)
    }

    function deleteTask(row) {
        if (!scheduler || !store)
            return
        var key = String(store.taskModel.rowData(row, TaskModel.ROLE_TASK_KEY))
        var type = store.taskModel.rowData(row, TaskModel.ROLE_TASK_TYPE)
        store.removeTaskFromScheduler(scheduler, key, type)
        refresh()
    }

    // Sends the schedule; false keeps the page open with the edit.
    function save() {
        if (!scheduler || !store)
            return false
        if (scheduler.getTaskCount() < 1) {
            _message(loc_msg_task_required)
            return false
        }
        scheduler.name = _tasklist.txtName.text
        var v = _tasklist.pickValidity
        store.setValidityForAllTasks(scheduler, v.beginDay, v.beginMonth, v.endDay, v.endMonth)
        var sent = editModeAddNew ? store.request_add_scheduler(scheduler)
                                  : store.request_set_scheduler(schedulerKey, scheduler)
        if (!sent) {
            _message(loc_msg_not_sent)
            return false
        }
        return true
    }

    function close() {
        if (store)
            store.taskModel.cleanup_data()
        element = null
        scheduler = null
        _releaseTask()
        closeView()
    }

    function back() {
        if (store && store.changesAvailable(scheduler, schedulerKey))
            _dialogConfirmDiscard.open()
        else
            close()
    }

    // The template's back and save both end here.
    function aboutToSave() { _saving = true }
    function popDetailView() {
        var saving = _saving
        _saving = false
        if (!saving)
            back()
        else if (save())
            close()
    }

    onSchedulerChanged: {
        _tasklist.txtName.text = scheduler ? scheduler.name : ""
        if (!scheduler || !store)
            return
        var v = _tasklist.pickValidity
        v.beginMonth = store.getValidityBeginMonth(scheduler)
        v.beginDay = store.getValidityBeginDay(scheduler)
        v.endMonth = store.getValidityEndMonth(scheduler)
        v.endDay = store.getValidityEndDay(scheduler)
    }

    // Shown again, for example back from the task editor.
    StackView.onActivating: page.refresh()

    SCTasklist {
        id: _tasklist
        objectName: "taskListPage"
        anchors.fill: parent
        onAddClicked: page.addTask()
        onEditRow: page.editTask(row)
        onDeleteRow: page.deleteTask(row)
    }

    Dialogs.DLGSimple {
        id: _dialogConfirmDiscard
        objectName: "dialogConfirmDiscard"

        modal: true
        dim: true
        closePolicy: Popup.CloseOnEscape
        standardButtons: Dialog.Yes | Dialog.Cancel
        forceTimestampHidden: true
        dlgText: qsTr("Discard Changes?")
        onDlgResult: {
            if (_accepted && _code === Dialog.Yes)
                page.close()
        }
    }
}

import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/elements/templates" as Templates

// One task of the schedule under edit: trigger, repetition and actions.
// Back always writes the task into the editor's working copy; only the
// schedule editor's save sends anything to the panel.
Templates.RenderingDetail {
    id: page
    objectName: "taskDetail"

    property PS_object_scheduler_t scheduler: null
    // Owned by the schedule editor.
    property PS_object_astro_t task: null
    property string taskKey: ""
    property int taskTypePreEdit: TaskModel.TT_CRON
    property bool editModeAddNew: true
    property bool ignoreSetDataSignals: false
    readonly property string sunrise_str: "sunrise"
    readonly property string sunset_str: "sunset"
    readonly property var store: dbman.scheduler_store
    readonly property var actionModel: store ? store.actionModel : null
    readonly property alias form: _form

    title: qsTr("Time schedule") + " - " + qsTr("Task detail")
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

    function rebind() {
        ignoreSetDataSignals = true
        _form.listView.model = null
        _form.listView.model = actionModel
        ignoreSetDataSignals = false
    }

    function loadTask() {
        if (!task || !store)
            return
        var f = _form
        var cron = store.cronTab
        f.pickType.currentIndex = taskTypePreEdit
        f.pickTime.hour = store.strToInt(task.getHour(), 0)
        f.pickTime.minute = store.strToInt(task.getMinute(), 0)
        f.pickAstroEvent.currentIndex = task.getType() === sunrise_str ? 0 : 1
        var offset = task.getOffset()
        f.pickAstroTimeOffset.sign = offset < 0 ? f.pickAstroTimeOffset.signNegative : f.pickAstroTimeOffset.signPositive
        f.pickAstroTimeOffset.hour = Math.floor(Math.abs(offset) / 60)
        f.pickAstroTimeOffset.minute = Math.abs(offset) % 60
        f.pickRepetition.currentIndex = cron.getRepetition(task.pattern)
        f.pickArgMonthlyDay.currentIndex = store.strToInt(task.getDay(), 1) - 1
        f.pickArgMonthlyType.currentIndex = cron.getMonthlyType(task.pattern)
        f.pickArgYearlyDate.day = store.strToInt(task.getDay(), 1)
        f.pickArgYearlyDate.month = store.strToInt(task.getMonth(), 1)
        f.pickArgYearlyDate.year = 2020
        f.pickArgOnceDate.day = store.strToInt(task.getDay(), 1)
        f.pickArgOnceDate.month = store.strToInt(task.getMonth(), 1)
        f.pickArgOnceDate.year = store.strToIntYear(task.getYear())
        var days = cron.getWeekdayList(task.getPattern())
        f.cbDay1.checked = days[1]
        f.cbDay2.checked = days[2]
        f.cbDay3.checked = days[3]
        f.cbDay4.checked = days[4]
        f.cbDay5.checked = days[5]
        f.cbDay6.checked = days[6]
        f.cbDay7.checked = days[0]
        var weeks = ["1-7", "8-14", "15-21", "22-28"]
        var week = weeks.indexOf(task.getDay())
        f.pickArgMonthlyDay.currentIndex = week >= 0 ? week : store.strToInt(task.getDay(), 1) - 1
    }

    function _weekdays() {
        var f = _form
        return store.generateWeekdayListStr(f.cbDay1.checked, f.cbDay2.checked, f.cbDay3.checked, f.cbDay4.checked,
                                            f.cbDay5.checked, f.cbDay6.checked, f.cbDay7.checked)
    }

    function applyGUIDataToTask() {
        if (!task || !store)
            return
        var f = _form
        var e = f.enums
        var minute = "*", hour = "*", dom = "*", month = "*", dow = "*", year = "*"
        switch (f.pickRepetition.currentIndex) {
        case e._CRON_WEEKLY:
            dow = _weekdays()
            break
        case e._CRON_MONTHLY:
            if (f.pickArgMonthlyType.currentIndex === e._MONTHLY_DAY) {
                dom = String(f.pickArgMonthlyDay.currentIndex + 1)
            } else if (f.pickArgMonthlyType.currentIndex === e._MONTHLY_WEEKDAY) {
                var weeks = ["1-7", "8-14", "15-21", "22-28"]
                var i = f.pickArgMonthlyDay.currentIndex
                if (i >= 0 && i < weeks.length)
                    dom = weeks[i]
                dow = _weekdays()
            }
            break
        case e._CRON_YEARLY:
            dom = String(f.pickArgYearlyDate.day)
            month = String(f.pickArgYearlyDate.month)
            break
        case e._CRON_ONCE:
            dom = String(f.pickArgOnceDate.day)
            month = String(f.pickArgOnceDate.month)
            year = String(f.pickArgOnceDate.year)
            break
        default:
            break
        }
        if (f.pickType.currentIndex === TaskModel.TT_CRON) {
            minute = String(f.pickTime.minute)
            hour = String(f.pickTime.hour)
            task.setOffset(0)
            task.setType(sunrise_str)
        } else if (f.pickType.currentIndex === TaskModel.TT_ASTRO) {
            var o = f.pickAstroTimeOffset
            var s = o.sign === o.signPositive ? 1 : -1
            task.setOffset(s * (o.minute + o.hour * 60))
            task.setType(f.pickAstroEvent.currentIndex === 0 ? sunrise_str : sunset_str)
        }
        // Field by field: an empty day-of-week list (a weekly task without
        // a day) is a field of its own, which a pattern text would lose.
        task.minute = minute
        task.hour = hour
        task.day = dom
        task.month = month
        task.weekday = dow
        task.year = year
    }

    function saveAndClose() {
        if (task && scheduler && store) {
            applyGUIDataToTask()
            store.saveTask(scheduler, task, taskKey, editModeAddNew, taskTypePreEdit, _form.pickType.currentIndex)
        }
        if (actionModel) {
            actionModel.resetActionMap()
            actionModel.resetElement()
        }
        element = null
        scheduler = null
        task = null
        rebind()
        closeView()
    }

    // The template's back ends here.
    function popDetailView() { saveAndClose() }

    function addAction() {
        if (!task || !element || !store)
            return
        store.addNewActionToTask(task, element)
        rebind()
    }

    function deleteAction(row) {
        if (!task || !actionModel)
            return
        var key = actionModel.rowData(row, ActionModel.ROLE_ACTION_KEY)
        task.update_object(String(key), null, false)
        rebind()
    }

    function _pick(row, role, index) {
        if (ignoreSetDataSignals || index < 0 || !actionModel || actionModel.rowData(row, role) === index)
            return
        if (actionModel.setRowData(row, role, index))
            rebind()
    }

    function pickColor(row, value) {
        if (ignoreSetDataSignals || !actionModel || actionModel.rowData(row, ActionModel.ROLE_ACTION_VALUE) === value)
            return
        if (actionModel.setRowData(row, ActionModel.ROLE_ACTION_VALUE, value))
            rebind()
    }

    onSchedulerChanged: _form.lblName.text = scheduler ? scheduler.name : qsTr("Name")
    function _opened() {
        // The panel's settings record has no change signal of its own.
        _form.astroEnabled = !!dbman.general && !!dbman.general.enable_astro
        rebind()
        loadTask()
    }

    StackView.onActivating: page._opened()

    SCActionlist {
        id: _form
        objectName: "taskForm"
        anchors.fill: parent
        onAddClicked: page.addAction()
        onDeleteRow: page.deleteAction(row)
        onTypePicked: page._pick(row, ActionModel.ROLE_INDEX_TYPE, index)
        onArgumentPicked: page._pick(row, ActionModel.ROLE_INDEX_ARGUMENT, index)
        onColorPicked: page.pickColor(row, value)
    }
}

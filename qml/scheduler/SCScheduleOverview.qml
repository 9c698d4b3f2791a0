import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0
import Core.Info 1.0
import Core.AppCore 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/elements/templates" as Templates
import "qrc:/controls/dialog" as Dialogs

// The schedules of one element: edit, add, switch on and off, delete, and
// the way to the panorama. The switch and the delete act on the panel at
// once; the editor works on the page's working copy.
Templates.RenderingDetail {
    id: page
    objectName: "scheduleOverview"

    // The working copy handed to the editor; the page's own.
    property PS_object_scheduler_t scheduler: null
    readonly property alias dialogConfirmDel: _dialogConfirmDel
    readonly property string loc_msg_limit_reached: qsTr("Too many schedules (max %1)").arg(Info.getLimitSchedules())
    readonly property var store: dbman.scheduler_store

    title: qsTr("Time schedule") + " - " + qsTr("Overview")
    icon: "_ico_timer"
    disableItemUpdates: true
    showFavoriteBtn: false
    showSettingsBtn: false
    showSaveBtn: false

    // The template's element buttons do not belong on this page.
    function checkFavorite() {}
    function checkGenericFlags() {
        header.showScenario = false
        header.showScheduler = false
    }

    function _releaseWorkingCopy() {
        if (scheduler)
            dbman.deletePointer(scheduler)
        scheduler = null
    }

    function updateFilter() {
        if (!element || element.id === "")
            return
        _filter.clearFilter()
        _filter.insertFilter("element_id", element.id)
        _filter.update()
    }

    function addSchedule() {
        if (!store || !element)
            return
        if (store.model.getGlobalSchedulerCount() >= Info.getLimitSchedules()) {
            appcore.dlgBox("", loc_msg_limit_reached, AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK,
                           AppCore.MSG_TAG_NO_VALIDATION, false)
            return
        }
        _releaseWorkingCopy()
        scheduler = store.model.createObject(true)
        scheduler.enabled = true
        scheduler.element_id = element.id
        appcore.showSchedulerDetail(element, scheduler, "", true)
    }

    function editSchedule(key) {
        if (!store)
            return
        _releaseWorkingCopy()
        scheduler = store.model.getCopyByKey(key, true)
        if (scheduler)
            appcore.showSchedulerDetail(element, scheduler, key, false)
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

    // Back: the working copy goes with the page.
    function aboutToPop() {
        element = null
        _releaseWorkingCopy()
    }

    // A user who may no longer see this element's schedules loses this page
    // and every page above it.
    function _checkPermission() {
        if (!element || isUserPermissionGranted(ThemeMan.cur_user, PS_object_user_t.USER_PERMISSION_SCHEDULES,
                                                element.auth))
            return
        var stack = _stackView()
        if (!stack || stack.indexOf(page) < 0)
            return
        aboutToPop()
        closeView()
    }

    onElementChanged: updateFilter()

    StackView.onActivating: _filter.update()

    Connections {
        target: ThemeMan
        function onCur_permChanged() { page._checkPermission() }
    }

    // The rows come with an element: the page is made in the background
    // before one is shown, and a reload resets the schedules under a row
    // still being made.
    DataModelFilter {
        id: _filter
        sourceModel: page.store && page.element ? page.store.model : null
        filterMode: DataModelFilter.FILTER_MODEL_DEFAULT
        exactMatch: true
    }

    SCSchedulelist {
        objectName: "scheduleListPage"
        anchors.fill: parent
        listView.model: _filter
        onAddClicked: page.addSchedule()
        onAllClicked: appcore.showSchedulerPanorama()
        onEditRow: page.editSchedule(key)
        onEnableRow: page.enableSchedule(key, value)
        onDeleteRow: {
            _dialogConfirmDel.rowKey = key
            _dialogConfirmDel.open()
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
        dlgText: qsTr("Delete schedule?")
        onDlgResult: {
            if (_accepted && _code === Dialog.Yes && rowKey !== "" && page.store)
                page.store.request_remove_scheduler(rowKey)
            rowKey = ""
        }
    }
}

import QtQuick 2.12
import QtQuick.Controls 2.12
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0
import "qrc:/elements/templates" as Templates
import "qrc:/controls" as Controls

// The recorded week of the presence simulation, walked down by day and
// hour to the actions of one hour. Administrators delete days, hours,
// actions or everything and open the action editor. Every change is a
// request to the panel; the lists show what the panel reports back.
Templates.RenderingDetail {
    id: page

    readonly property int dlgDeleteDay: 1
    readonly property int dlgDeleteHour: 2
    readonly property int dlgDeleteAction: 3
    readonly property int dlgDeleteAllData: 4

    // The deletion waiting for its confirmation.
    property int _updateDay: -1
    property int _updateHour: -1
    property int _updateMin: -1
    property string _updateActionKey: ""
    property string _updateActionValue: ""

    readonly property var _model: dbman.presence_simulation !== undefined ? dbman.presence_simulation : null
    readonly property bool _admin: (ThemeMan.cur_perm & PS_object_user_t.USER_PERMISSION_ADMIN_PREF)
                                   === PS_object_user_t.USER_PERMISSION_ADMIN_PREF
    readonly property real _rowHeight: 50
    readonly property real _deleteAllSize: 50
    readonly property real _addSize: ThemeMan.pageColumns > 1 ? ThemeMan.btnSize : ThemeMan.btnSize * 0.65
    readonly property real _addBottomMargin: ThemeMan.marginLayout + ThemeMan.offsetMainBottom
    property bool _fresh: true
    property string levelTitle: ""

    readonly property string _labelWeek: qsTr("Week", "Visualization::ElementPresenceSimulation::DetailView::Settings::Record::Label - Week overview")
    readonly property string _msgDeleteAction: qsTr("Do you really want to delete action", "Visualization::ElementPresenceSimulation::DetailView::Settings::Record::Popup::Text - Delete action prompt description text")
    readonly property string _msgDeleteHour: qsTr("Do you really want to delete hour", "Visualization::ElementPresenceSimulation::DetailView::Settings::Record::Popup::Text - Delete all actions of selected hour prompt description text")
    readonly property string _msgDeleteDay: qsTr("Do you really want to delete day", "Visualization::ElementPresenceSimulation::DetailView::Settings::Record::Popup::Text - Delete all actions of selected day prompt description text")
    readonly property string _msgDeleteInvalidEmpty: qsTr("If you delete a time section, the presence simulation engine will try to execute actions of another matching time section!", "Visualization::ElementPresenceSimulation::DetailView::Settings::Record::Popup::Text - Time section removal warning description text")
    readonly property string _msgDeleteAllData: qsTr("Do you really want to delete all recorded data?", "Visualization::ElementPresenceSimulation::DetailView::Settings::Record::Popup::Text - Delete all data confirmation prompt description text")

    title: qsTr("Presence simulation record", "Visualization::ElementPresenceSimulation::DetailView::Settings::Record::Label - Record overview title")
    icon: "_ico_presence_simulation"
    showFavoriteBtn: false
    disableItemUpdates: true

    onCheckFlags: {
        header.showScenario = false
        header.showScheduler = false
    }

    StackView.onActivating: {
        if (_fresh) {
            _fresh = false
            _inner.popTo(0, true)
        }
        checkStack()
        setTitle()
        dbman.requestGetPresenceSimulationData()
    }
    StackView.onRemoved: {
        _fresh = true
        detachElement()
    }

    function pad(value) {
        var n = parseInt(value, 10)
        if (isNaN(n))
            return String(value)
        return n < 10 ? "0" + n : String(n)
    }

    function weekdayName(day) {
        return dbman.getLocalizedWeekday(parseInt(day, 10))
    }

    function hourLabel(hour) {
        return pad(hour) + ":00-" + pad(hour) + ":59"
    }

    function actionLabel(minute, label) {
        return pad(_model ? _model.getCurrentHour() : 0) + ":" + pad(minute) + " " + (label === undefined || label === null ? "" : label)
    }

    function checkStack() {
        if (!_model)
            return
        if (_model.getCurrentWeekday() < 1)
            _inner.popTo(0)
        else if (_model.getCurrentHour() < 0)
            _inner.popTo(1)
    }

    function setTitle() {
        if (!_model) {
            levelTitle = ""
            return
        }
        switch (_inner.depth) {
        case 1:
            _model.setCurrentWeekday(-1)
            _model.setCurrentHour(-1)
            levelTitle = _labelWeek
            break
        case 2:
            _model.setCurrentHour(-1)
            levelTitle = weekdayName(_model.getCurrentWeekday())
            break
        case 3:
            levelTitle = weekdayName(_model.getCurrentWeekday()) + ": " + hourLabel(_model.getCurrentHour())
            break
        default:
            levelTitle = ""
            break
        }
    }

    function openDay(text) {
        var day = parseInt(text, 10)
        if (isNaN(day)) {
            console.log("Current model data \"day\" cannot be converted to integer, aborting!")
            return
        }
        _model.setCurrentWeekday(day)
        _inner.push(_dayList)
    }

    function openHour(text) {
        var hour = parseInt(text, 10)
        if (isNaN(hour)) {
            console.log("Current model data \"hour\" cannot be converted to integer, aborting!")
            return
        }
        _model.setCurrentHour(hour)
        _inner.push(_hourList)
    }

    function openEditor(params) {
        if (element)
            appcore.showDetailView(element, page, "DetailSettingsEdit", params)
    }

    function editAction(minute, itemKey, value, elementKey, label) {
        if (!_admin || !_model)
            return
        openEditor([weekdayName(_model.getCurrentWeekday()) + " " + actionLabel(minute, label),
                    String(_model.getCurrentWeekday()), String(_model.getCurrentHour()),
                    String(minute), itemKey, value, elementKey === undefined || elementKey === null ? "" : String(elementKey)])
    }

    function addAction() {
        if (!_model)
            return
        openEditor(["", String(_model.getCurrentWeekday()), String(_model.getCurrentHour()), "", "", "", ""])
    }

    function _resetPending() {
        _updateDay = -1
        _updateHour = -1
        _updateMin = -1
        _updateActionKey = ""
        _updateActionValue = ""
    }

    function _ask(text, description, tag) {
        appcore.dlgBox(text, description, AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO,
                       tag, false, page)
    }

    function askDeleteDay(text) {
        var day = parseInt(text, 10)
        if (isNaN(day)) {
            console.log("Cannot delete \"day\" due not possible to convert to integer, aborting!")
            return
        }
        _resetPending()
        _updateDay = day
        _ask(_msgDeleteDay + " \"" + weekdayName(day) + "\" ?", _msgDeleteInvalidEmpty, dlgDeleteDay)
    }

    function askDeleteHour(text) {
        var hour = parseInt(text, 10)
        if (isNaN(hour)) {
            console.log("Cannot delete \"hour\" due not possible to convert to integer, aborting!")
            return
        }
        _resetPending()
        _updateDay = _model.getCurrentWeekday()
        _updateHour = hour
        _ask(_msgDeleteHour + " \"" + weekdayName(_updateDay) + " " + hourLabel(hour) + "\" ?", _msgDeleteInvalidEmpty,
             dlgDeleteHour)
    }

    function askDeleteAction(minuteText, itemKey, value, label) {
        var minute = parseInt(minuteText, 10)
        if (isNaN(minute)) {
            console.log("Cannot delete action due not possible to convert \"min\" to integer, aborting!")
            return
        }
        _resetPending()
        _updateDay = _model.getCurrentWeekday()
        _updateHour = _model.getCurrentHour()
        _updateMin = minute
        _updateActionKey = itemKey
        _updateActionValue = value
        _ask(_msgDeleteAction + " \"" + weekdayName(_updateDay) + " " + actionLabel(minute, label) + "\" ?", "",
             dlgDeleteAction)
    }

    function askDeleteAll() {
        _resetPending()
        _ask(_msgDeleteAllData, "", dlgDeleteAllData)
    }

    function dlgCallback(tag, result, code) {
        if (result) {
            switch (tag) {
            case dlgDeleteAction:
                dbman.requestPresenceSimulationDataDeleteAction(_updateDay, _updateHour, _updateMin, _updateActionKey)
                break
            case dlgDeleteHour:
                dbman.requestPresenceSimulationDataDeleteHour(_updateDay, _updateHour)
                break
            case dlgDeleteDay:
                dbman.requestPresenceSimulationDataDeleteDay(_updateDay)
                break
            case dlgDeleteAllData:
                dbman.dbRequestPresenceSimulationDataDelete()
                break
            default:
                break
            }
        }
        _resetPending()
    }

    Connections {
        target: page._model
        ignoreUnknownSignals: true
        function onCurrentWeekdayChanged() { page.checkStack() }
        function onCurrentHourChanged() { page.checkStack() }
    }

    Item {
        id: _levelBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 30

        Controls.CIcon {
            id: _back
            objectName: "levelBack"
            width: 50
            height: parent.height
            visible: _inner.depth > 1
            opacity: _backArea.pressed ? 0.6 : 1
            controlIconImage.source: ThemeMan.iconPathWithPrefix + "_ico_back"
            controlIconColor: ThemeMan.colorRenderingDetailHeaderIcon

            MouseArea {
                id: _backArea
                anchors.fill: parent
                onClicked: _inner.popTo(_inner.depth - 2)
            }
        }
        Controls.CText {
            objectName: "levelTitle"
            anchors.left: parent.left
            anchors.leftMargin: 50
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: page.levelTitle
            color: ThemeMan.colorRenderingTitle
            font.family: ThemeMan.fontRegular
            font.bold: true
            font.pixelSize: 20
            elide: Text.ElideRight
        }
    }

    Controls.CStackView {
        id: _inner
        objectName: "recordStack"
        anchors.left: parent.left
        anchors.leftMargin: 50
        anchors.right: parent.right
        // The delete-all button has a column of its own beside the rows.
        anchors.rightMargin: _deleteAll.visible ? page._deleteAllSize + 10 : 0
        anchors.top: _levelBar.bottom
        anchors.topMargin: 10
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        clip: true
        initialItem: _weekList
        onDepthChanged: page.setTitle()
    }

    Component {
        id: _weekList
        ListView {
            objectName: "weekList"
            spacing: 10
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: page._model ? page._model.weekdays : []
            footer: Item { width: 1; height: page._addSize + page._addBottomMargin }
            delegate: Item {
                id: _weekRow
                required property string modelData
                required property int index
                objectName: "weekRow" + index
                width: ListView.view ? ListView.view.width : 0
                height: page._rowHeight

                Controls.CLblBordered {
                    anchors.left: parent.left
                    anchors.right: _weekDelete.visible ? _weekDelete.left : parent.right
                    anchors.rightMargin: _weekDelete.visible ? 10 : 0
                    height: parent.height
                    text: page.weekdayName(_weekRow.modelData)
                    onClicked: page.openDay(_weekRow.modelData)
                }
                Controls.CBtnDel {
                    id: _weekDelete
                    objectName: "deleteDay" + _weekRow.index
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: page._rowHeight * 0.8
                    height: width
                    symbolMargin: width / 4
                    visible: page._admin
                    onClicked: page.askDeleteDay(_weekRow.modelData)
                }
            }
        }
    }

    Component {
        id: _dayList
        ListView {
            objectName: "dayList"
            spacing: 10
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: page._model ? page._model.hours : []
            footer: Item { width: 1; height: page._addSize + page._addBottomMargin }
            delegate: Item {
                id: _dayRow
                required property string modelData
                required property int index
                objectName: "dayRow" + index
                width: ListView.view ? ListView.view.width : 0
                height: page._rowHeight

                Controls.CLblBordered {
                    anchors.left: parent.left
                    anchors.right: _dayDelete.visible ? _dayDelete.left : parent.right
                    anchors.rightMargin: _dayDelete.visible ? 10 : 0
                    height: parent.height
                    text: page.hourLabel(_dayRow.modelData)
                    onClicked: page.openHour(_dayRow.modelData)
                }
                Controls.CBtnDel {
                    id: _dayDelete
                    objectName: "deleteHour" + _dayRow.index
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: page._rowHeight * 0.8
                    height: width
                    symbolMargin: width / 4
                    visible: page._admin
                    onClicked: page.askDeleteHour(_dayRow.modelData)
                }
            }
        }
    }

    Component {
        id: _hourList
        ListView {
            objectName: "hourList"
            spacing: 10
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: page._model ? page._model.actions : null
            footer: Item { width: 1; height: page._addSize + page._addBottomMargin }
            delegate: Item {
                id: _actionRow
                required property int index
                required property string action_minute
                required property string action_id
                required property string action_value
                required property var element_id
                required property var element_value
                objectName: "actionRow" + index
                width: ListView.view ? ListView.view.width : 0
                height: page._rowHeight

                Controls.CLblBordered {
                    anchors.left: parent.left
                    anchors.right: _actionDelete.visible ? _actionDelete.left : parent.right
                    anchors.rightMargin: _actionDelete.visible ? 10 : 0
                    height: parent.height
                    text: page.actionLabel(_actionRow.action_minute, _actionRow.element_value)
                    onClicked: page.editAction(_actionRow.action_minute, _actionRow.action_id, _actionRow.action_value,
                                               _actionRow.element_id, _actionRow.element_value)
                }
                Controls.CBtnDel {
                    id: _actionDelete
                    objectName: "deleteAction" + _actionRow.index
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: page._rowHeight * 0.8
                    height: width
                    symbolMargin: width / 4
                    visible: page._admin
                    onClicked: page.askDeleteAction(_actionRow.action_minute, _actionRow.action_id,
                                                    _actionRow.action_value, _actionRow.element_value)
                }
            }
        }
    }

    Controls.CIconButton {
        id: _deleteAll
        objectName: "deleteAllData"
        anchors.top: _inner.top
        anchors.right: _add.right
        width: page._deleteAllSize
        height: width
        visible: page._admin && _inner.depth === 1
        icon.controlIconImage.source: ThemeMan.iconPathWithPrefix + "_ico_delete"
        onClicked: page.askDeleteAll()
    }

    Controls.CBtnAdd {
        id: _add
        objectName: "addAction"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: page._addBottomMargin
        width: page._addSize
        height: width
        visible: page._admin
        onClicked: page.addAction()
    }
}

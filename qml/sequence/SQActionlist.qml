import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQml.Models 2.15
import Core.Theme 1.0
import Core.Info 1.0
import Core.AppCore 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/elements/templates" as Templates
import "qrc:/controls" as Controls
import "qrc:/controls/dialog" as Dialogs
import "qrc:/controls/picker" as Pickers

// The sequence editor: the name and the steps of one scenario, each with
// its target, function, action or colour and delay; steps are reordered by
// dragging and added from the target drawer. Save checks and saves; back
// asks before dropping changes. The application core sets the scenario,
// its steps, the picker list and the element before it shows the page.
Templates.RenderingDetail {
    id: editor
    objectName: "sequenceEditor"

    property Scenario scenario: null
    property ScenarioActionsList steps: null
    property ItemPickerList scenarioPickerList: null
    property bool auto_close_logout: false
    property bool discardOnExit: true
    property int expandedItemIndex: -1
    property var delayList: []
    readonly property bool isSmallMobile: ThemeMan.pageColumns === 1
    readonly property bool isMobile: ThemeMan.pageColumns <= 2
    readonly property bool isTablet: ThemeMan.pageColumns > 2
    readonly property int gridSpacing: isTablet ? 15 : (isMobile ? 10 : 5)
    property alias dialogConfirmDiscard: _discardDialog

    readonly property string _textNameMissing:
        qsTr("Please enter a name for the sequence.",
             "Visualization::SequenceEditor::ActionList::Popup::Text - Name required description")
    readonly property string _textNoSteps:
        qsTr("Please add at least one action.",
             "Visualization::SequenceEditor::ActionList::Popup::Text - At least one action required description")
    readonly property string _textTooMany:
        qsTr("Too many elements per room (max %1 per room)",
             "Visualization::SequenceEditor::ActionList::Popup::Text - Max. amount of allowed elements per room reached when trying to add a new sequence description")
        .arg(Info.getLimitRoomElements())
    readonly property string _textOffline:
        qsTr("The panel is not connected. The sequence was not saved; your changes are kept.",
             "Visualization::SequenceEditor::ActionList::Popup::Text - Saving refused while the panel is offline")
    readonly property string _textColour:
        qsTr("A colour is incomplete. Please choose the colour of every colour action again.",
             "Visualization::SequenceEditor::ActionList::Popup::Text - A colour value misses a part")

    property bool _saveRequested: false
    property bool _following: false
    // The step list shows rows only while the page is open.
    property bool _listing: false
    property int _dragVisual: -1

    title: qsTr("Sequence", "Visualization::SequenceEditor::ActionList::Title - Sequence ActionList title")
    icon: "_ico_szenario"

    Component.onCompleted: {
        var list = [0.1, 0.2, 0.5]
        for (var i = 1; i <= 59; ++i)
            list.push(i)
        delayList = list
    }

    // The header offers back and save only.
    function checkGenericFlags() {
        header.showFavorite = false
        header.showScenario = false
        header.showScheduler = false
        header.showSettings = false
        header.showSave = true
    }

    function _message(text) {
        appcore.dlgBox("", text, AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false)
    }

    function aboutToSave() {
        _saveRequested = true
    }

    // The template's back and save both end here.
    function popDetailView() {
        if (_saveRequested) {
            _saveRequested = false
            save()
            return
        }
        back()
    }

    function save() {
        if (!scenario)
            return
        if (scenario.name === "") {
            _message(_textNameMissing)
            return
        }
        if (scenario.stepCount === 0) {
            _message(_textNoSteps)
            return
        }
        if (scenario.save(appcore.getCurrentRoomId())) {
            discardOnExit = false
            closeView()
            return
        }
        switch (scenario.saveRefusal) {
        case Scenario.SAVE_REFUSAL_PANEL_OFFLINE:
            _message(_textOffline)
            break
        case Scenario.SAVE_REFUSAL_INCOMPLETE_COLOUR:
            _message(_textColour)
            break
        default:
            _message(_textTooMany)
            break
        }
    }

    function back() {
        if (scenario && scenario.changesAvailable())
            _discardDialog.open()
        else
            closeView()
    }

    function closing() {
        _picker.close()
    }

    // Whether the current user may edit a step's target.
    function stepUsable(parentVisible, parentPermission, parentRoomPermission) {
        if ((ThemeMan.cur_perm & PS_object_user_t.USER_PERMISSION_ADMIN_PREF) === PS_object_user_t.USER_PERMISSION_ADMIN_PREF)
            return true
        if (!parentVisible)
            return false
        return isUserPermissionGranted(ThemeMan.cur_user, PS_object_user_t.USER_PERMISSION_SCENARY, parentPermission)
                && isUserPermissionGranted(ThemeMan.cur_user, PS_object_user_t.USER_PERMISSION_VIEW, parentRoomPermission)
    }

    function _checkPermission() {
        if (!scenario)
            return
        var sequence = dbman.element_store.getElementByScenaryId(scenario.scenarioID)
        if (!sequence || isUserPermissionGranted(ThemeMan.cur_user, PS_object_user_t.USER_PERMISSION_SCENARY, sequence.auth))
            return
        var frame = appcore.getAppFrame()
        var stack = frame ? frame.mainStackView : null
        var below = stack ? stack.indexOf(editor) - (auto_close_logout ? 1 : 2) : -1
        if (below >= 0)
            frame.closeViewsAbove(stack.get(below, StackView.DontLoad))
    }

    function pickRow(row) {
        if (!steps || !scenarioPickerList)
            return
        if (_list.currentIndex >= 0) {
            var item = _sorted.items.get(_list.currentIndex)
            var index = _pickerFilter.index(row, 0)
            steps.updateStepAtIndex(item.model.index,
                                    _pickerFilter.data(index, ItemPickerList.ITEM_PICKER_RAW_TYPE),
                                    _pickerFilter.data(index, ItemPickerList.ITEM_PICKER_ID))
            _picker.close()
            return
        }
        scenarioPickerList.createScenarioAction(_pickerFilter.getModelIndex(row), steps)
        if (!isTablet)
            expandedItemIndex = steps.rowCount() - 1
        _picker.close()
        _scrollTimer.restart()
    }

    function openPicker() {
        _list.currentIndex = -1
        _picker.open()
    }

    function _moveDragged(tile, x, y) {
        var point = tile.mapToItem(_list.contentItem, x, y)
        var target = _list.indexAt(10, point.y)
        if (target < 0 || target === _dragVisual)
            return
        var other = _sorted.items.get(target)
        _sorted.items.move(_dragVisual, target)
        steps.setOrderValue(other.model.index, _dragVisual + 1)
        _dragVisual = target
    }

    function _dropDragged(row) {
        if (_dragVisual >= 0)
            steps.setOrderValue(row, _dragVisual + 1)
        _dragVisual = -1
    }

    function _opening() {
        expandedItemIndex = -1
        _sorted.model = steps
        _pickerFilter.sourceModel = scenarioPickerList
        _picker.model = _pickerFilter
        _sorted.sortAll()
        _listing = true
        _following = true
        discardOnExit = true
    }

    function _closing() {
        // The list lets go of its rows at once, before the dropped edit
        // refills the steps: a list out of the window takes in changes of
        // its model only once it is shown again, and rows it made for the
        // refill would stay with the closed page, unseen, until then.
        _listing = false
        _picker.close()
        if (discardOnExit && scenario)
            scenario.discardChanges()
        expandedItemIndex = -1
        // The list lets go of its rows before the filter empties: a reset
        // under a row still being made is reported as a fault.
        _picker.model = null
        _pickerFilter.sourceModel = null
        _sorted.model = null
        steps = null
        _following = false
        auto_close_logout = false
    }

    // The page is made once and pushed again for every sequence.
    StackView.onActivating: _opening()
    StackView.onDeactivated: _closing()

    Connections {
        target: ThemeMan
        enabled: editor._following
        function onCur_permChanged() {
            editor._checkPermission()
        }
    }

    ItemPickerListFilter {
        id: _pickerFilter
        filter: _picker.searchInputText
        elementFlagFilter: PS_object_element_t.ELEMENT_FLAG_VISIBLE | PS_object_element_t.ELEMENT_FLAG_ENABLE_SCENARIO
        excludedScenarioKey: editor.scenario ? editor.scenario.scenarioID : ""
        hideRules: true
        hideNotifications: false
        userKey: ThemeMan.cur_user
        userPermissionFilter: PS_object_user_t.USER_PERMISSION_SCENARY
    }

    // The steps in their order: rows enter "unsorted" and are placed by
    // bisection on their order.
    DelegateModel {
        id: _sorted

        function _lessThan(left, right) {
            return left.order < right.order
        }

        function _insertPosition(item) {
            var lower = 0
            var upper = items.count
            while (lower < upper) {
                var middle = Math.floor((lower + upper) / 2)
                if (_lessThan(item.model, items.get(middle).model))
                    upper = middle
                else
                    lower = middle + 1
            }
            return lower
        }

        function sortUnsorted() {
            while (_unsorted.count > 0) {
                var item = _unsorted.get(0)
                var position = _insertPosition(item)
                item.groups = "items"
                items.move(item.itemsIndex, position)
            }
        }

        function sortAll() {
            if (items.count > 0)
                items.setGroups(0, items.count, "unsorted")
            sortUnsorted()
        }

        items.includeByDefault: false
        groups: DelegateModelGroup {
            id: _unsorted
            name: "unsorted"
            includeByDefault: true
            onChanged: _sorted.sortUnsorted()
        }

        delegate: SQStepTile {
            id: _tile

            required property var model
            required property int index

            objectName: "sequenceStep" + DelegateModel.itemsIndex
            width: _list.width
            height: implicitHeight
            z: _tile.dragArea.dragging ? 10 : 1
            row: _tile.index
            visualIndex: DelegateModel.itemsIndex
            tablet: editor.isTablet
            usable: editor.stepUsable(_tile.model.parentVisible, _tile.model.parentPermission, _tile.model.parentRoomPermission)
            expanded: usable && editor.expandedItemIndex === _tile.index
            delayList: editor.delayList
            stepType: _tile.model.type
            stepId: _tile.model.id
            stepValue: _tile.model.value
            stepDelay: _tile.model.delay
            idIndex: _tile.model.idIndex
            valueIndex: _tile.model.valueIndex
            parentName: _tile.model.parentName
            parentRoom: _tile.model.parentRoom
            parentIcon: _tile.model.parentIcon
            functions: _tile.model.functions
            functionActions: _tile.model.functionActions

            onToggled: editor.expandedItemIndex = editor.expandedItemIndex === _tile.index ? -1 : _tile.index
            onFunctionChosen: function(functionKey) { editor.steps.changeFunctionSelection(_tile.index, functionKey) }
            onActionChosen: function(actionName) { editor.steps.setFunctionValue(_tile.index, actionName) }
            onColourChosen: function(value) {
                if (!editor.steps.setFunctionValueByValue(_tile.index, value))
                    editor._message(editor._textColour)
            }
            onDelayChosen: function(milliseconds) { _tile.model.delay = milliseconds }
            onDeleteClicked: {
                if (editor.expandedItemIndex === _tile.index)
                    editor.expandedItemIndex = -1
                editor.steps.removeStepAtIndex(_tile.index)
            }
            onDragStarted: editor._dragVisual = _tile.DelegateModel.itemsIndex
            onDragMoved: function(x, y) { editor._moveDragged(_tile, x, y) }
            onDragFinished: editor._dropDragged(_tile.index)
        }
    }

    Item {
        objectName: "sequenceEditorContent"
        anchors.fill: parent

        Row {
            id: _nameRow
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 50
            spacing: 10

            Text {
                id: _nameLabel
                visible: !editor.isSmallMobile
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Name", "Visualization::SequenceEditor::ActionList::InputField::Label - Name of the sequence")
                font.pixelSize: 20
                color: ThemeMan.colorListEntryLabel
            }

            Controls.CTextField {
                id: _name
                objectName: "sequenceName"
                width: _nameRow.width - (_nameLabel.visible ? _nameLabel.width + _nameRow.spacing : 0)
                height: 44
                anchors.verticalCenter: parent.verticalCenter
                text: editor.scenario ? editor.scenario.name : ""
                placeholderText: editor.isSmallMobile
                                 ? qsTr("Name", "Visualization::SequenceEditor::ActionList::InputField::Label - Name of the sequence")
                                 : qsTr("New sequence", "Visualization::SequenceEditor::ActionList::InputField::Placeholder - New sequence")
                onTextEdited: {
                    if (editor.scenario && editor.scenario.name !== text)
                        editor.scenario.name = text
                }
            }
        }

        ListView {
            id: _list
            objectName: "sequenceSteps"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: _nameRow.bottom
            anchors.topMargin: 10
            // Down to the bottom, under the add button: a low window keeps
            // room for the steps. The footer lets the last step scroll
            // clear of the button.
            anchors.bottom: parent.bottom
            footer: Item {
                width: 1
                height: _add.height + 10
            }
            spacing: editor.gridSpacing
            clip: true
            currentIndex: -1
            boundsBehavior: Flickable.StopAtBounds
            model: editor._listing ? _sorted : null
            interactive: editor._dragVisual < 0
            ScrollBar.vertical: ScrollBar {}
        }

        Controls.CBtnAdd {
            id: _add
            objectName: "sequenceAddStep"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: editor.isSmallMobile ? 0.65 * ThemeMan.btnSize : ThemeMan.btnSize
            height: width
            onClicked: editor.openPicker()
        }
    }

    Timer {
        id: _scrollTimer
        interval: 0
        onTriggered: {
            for (var i = 0; i < _sorted.items.count; ++i) {
                if (_sorted.items.get(i).model.index === editor.expandedItemIndex) {
                    _list.positionViewAtIndex(i, ListView.Center)
                    return
                }
            }
            _list.positionViewAtEnd()
        }
    }

    Pickers.PICItem {
        id: _picker
        objectName: "sequencePicker"
        // The page may be created before it is in a window.
        parent: appcore.getAppFrame()
        edge: Qt.RightEdge
        onAboutToShow: {
            var window = appcore.getPrefWindow()
            width = window ? window.width : ThemeMan.prefWindowMinWidth
            height = window ? window.height : editor.height
            if (editor.scenarioPickerList)
                editor.scenarioPickerList.updateData()
        }
        onItemClicked: function(index) { editor.pickRow(index) }
    }

    Dialogs.DLGSimple {
        id: _discardDialog
        objectName: "sequenceDiscardDialog"
        modal: true
        dlgText: qsTr("Discard Changes?", "Visualization::SequenceEditor::ActionList::Dialog::Title - Dischard changes confirmation prompt")
        standardButtons: Dialog.Yes | Dialog.Cancel
        onDlgResult: function(_accepted, _code) {
            close()
            if (_accepted)
                editor.closeView()
        }
    }
}

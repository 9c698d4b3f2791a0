import QtQuick 2.12
import QtQuick.Controls 2.12
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/elements/templates" as Templates
import "qrc:/controls" as Controls
import "qrc:/controls/picker" as Pickers
import "qrc:/controls/tumbler" as Tumblers

// Editor of one recorded action: day, time, and the element function with
// the action it sets. Save checks the fields; a moved action is deleted at
// its old place before it is set at the new one.
Templates.RenderingDetail {
    id: page

    property string _action_name: ""
    property int _action_day: -1
    property int _action_hour: -1
    property int _action_min: -1
    property string _action_id: ""
    property string _action_value: ""
    property string _action_element_id: ""
    property var _action_element: null
    property int _action_day_orig: -1
    property int _action_hour_orig: -1
    property int _action_min_orig: -1
    property string _action_id_orig: ""

    // Function keys of the element that take part, and their item keys.
    property var _functionKeys: []
    property var _functionMap: ({})
    property var _actionKeys: []
    property bool _onStack: false

    readonly property string _titleEdit: qsTr("Edit action", "Visualization::ElementPresenceSimulation::DetailView::Settings::Record::EditAction::Label - Edit action title")
    readonly property string _titleAdd: qsTr("Add action", "Visualization::ElementPresenceSimulation::DetailView::Settings::Record::EditAction::Label - Add action title")
    readonly property string _labelWeekDay: qsTr("Day", "Visualization::ElementPresenceSimulation::DetailView::Settings::Record::EditAction::Label - Time section day label")
    readonly property string _labelTime: qsTr("Time", "Visualization::ElementPresenceSimulation::DetailView::Settings::Record::EditAction::Label - Time section time label")
    readonly property string _labelAction: qsTr("Action", "Visualization::ElementPresenceSimulation::DetailView::Settings::Record::EditAction::Label - Action label")
    readonly property string _msgInvalidValueTitle: qsTr("Invalid value!", "Visualization::ElementPresenceSimulation::DetailView::Settings::Record::EditAction::Popup::Title - Invalid value")
    readonly property var _weekdayNames: [dbman.getLocalizedWeekday(1), dbman.getLocalizedWeekday(2), dbman.getLocalizedWeekday(3),
                                          dbman.getLocalizedWeekday(4), dbman.getLocalizedWeekday(5), dbman.getLocalizedWeekday(6),
                                          dbman.getLocalizedWeekday(7)]
    readonly property real _pickerHeight: 50

    title: _action_name === "" ? _titleAdd : _titleEdit
    icon: "_ico_presence_simulation"
    showFavoriteBtn: false
    showSaveBtn: true
    disableItemUpdates: true
    // Set by a save that failed its checks: the header's close after the
    // save is skipped once, so the page stays for the correction.
    property bool _keepOpen: false

    onCheckFlags: {
        header.showScenario = false
        header.showScheduler = false
    }

    function popDetailView() {
        if (_keepOpen) {
            _keepOpen = false
            return
        }
        closeView()
    }

    StackView.onActivating: {
        if (!_onStack)
            open()
    }
    StackView.onRemoved: close()

    function _int(text) {
        var n = parseInt(text, 10)
        return isNaN(n) ? -1 : n
    }

    function reset() {
        _action_name = ""
        _action_day = -1
        _action_hour = -1
        _action_min = -1
        _action_id = ""
        _action_value = ""
        _action_element_id = ""
        _action_element = null
        _action_day_orig = -1
        _action_hour_orig = -1
        _action_min_orig = -1
        _action_id_orig = ""
        _functionKeys = []
        _functionMap = ({})
        _actionKeys = []
    }

    function open() {
        _onStack = true
        if (dbman.element_store)
            _elementFilter.sourceModel = dbman.element_store.model
        _elements.model = _elementFilter
        var p = parameters
        if (p && p.length >= 7) {
            _action_name = String(p[0])
            _action_day = _int(p[1])
            _action_hour = _int(p[2])
            _action_min = _int(p[3])
            _action_id = String(p[4])
            _action_value = String(p[5])
            _action_element_id = String(p[6])
            _action_day_orig = _action_day
            _action_hour_orig = _action_hour
            _action_min_orig = _action_min
            _action_id_orig = _action_id
        } else {
            reset()
        }
        _timePicker.hour = _action_hour
        _timePicker.minute = _action_min
        _dayPicker.currentIndex = Math.max(0, _action_day - 1)
        _dayPicker.text = _action_day >= 1 && _action_day <= 7 ? _weekdayNames[_action_day - 1] : ""
        _action_element = _action_element_id !== "" && dbman.element_store
                          ? dbman.element_store.model.getInstanceByKey(_action_element_id) : null
        fillFunctions()
    }

    function close() {
        _onStack = false
        if (_drawer.opened)
            _drawer.close()
        detachElement()
        reset()
        // The list lets go of its rows before the filter empties.
        _elements.model = null
        _elementFilter.sourceModel = null
    }

    function _functionName(key) {
        if (!_action_element || !dbman.element_store)
            return ""
        return dbman.element_store.getLocalizedFunctionName(dbman.element_store.mapFunctionKeyToFunctionEnum(key), _action_element)
    }

    function _actionName(key) {
        return dbman.element_store ? dbman.element_store.getLocalizedFunctionAction(key, "@item", _action_id) : key
    }

    function fillFunctions() {
        var map = _action_element && dbman.element_store ? dbman.element_store.getPresenceSimulationFunctionMap(_action_element) : ({})
        var keys = []
        for (var k in map)
            keys.push(k)
        _functionMap = map
        _functionKeys = keys
        var index = -1
        for (var i = 0; i < keys.length; ++i) {
            if (String(map[keys[i]]) === _action_id && _action_id !== "") {
                index = i
                break
            }
        }
        _functionPicker.currentIndex = Math.max(0, index)
        _functionPicker.text = index >= 0 ? _functionName(keys[index]) : ""
        if (index >= 0)
            fillActions(keys[index])
        else
            fillActions("")
    }

    function fillActions(functionKey) {
        _actionKeys = functionKey !== "" && _action_element && dbman.element_store
                      ? dbman.element_store.getFunctionActionKeys(_action_element, functionKey) : []
        var index = _action_element && _action_id !== "" && dbman.element_store
                    ? dbman.element_store.getFunctionActionValueIndex(_action_element, _action_id, _action_value) : -1
        _actionPicker.currentIndex = Math.max(0, index)
        _actionPicker.text = index >= 0 && index < _actionKeys.length ? _actionName(_actionKeys[index]) : ""
    }

    function chooseElement(key) {
        _action_element_id = key
        _action_element = dbman.element_store ? dbman.element_store.model.getInstanceByKey(key) : null
        _action_id = ""
        _action_value = ""
        fillFunctions()
        _drawer.close()
    }

    function chooseFunction(index) {
        if (index < 0 || index >= _functionKeys.length)
            return
        var key = _functionKeys[index]
        var item = String(_functionMap[key])
        if (item !== _action_id) {
            _action_id = item
            _action_value = ""
            _actionPicker.text = ""
            fillActions(key)
        }
        _functionPicker.text = _functionName(key)
    }

    function chooseAction(index) {
        if (index < 0 || index >= _actionKeys.length || !_action_element || !dbman.element_store)
            return
        _action_value = dbman.element_store.getFunctionActionValue(_action_element, _action_id, _actionKeys[index])
        _actionPicker.text = _actionName(_actionKeys[index])
    }

    function _invalid(label) {
        appcore.dlgBox(_msgInvalidValueTitle, "\"" + label + "\"", AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK,
                       AppCore.MSG_TAG_NO_VALIDATION, false)
    }

    // False when a field is missing (the box names it).
    function validate() {
        if (_action_day < 0) {
            _invalid(_labelWeekDay)
            return false
        }
        if (_action_hour < 0 || _action_min < 0) {
            _invalid(_labelTime)
            return false
        }
        if (_action_id === "" || _action_value === "") {
            _invalid(_labelAction)
            return false
        }
        return true
    }

    // The header's save: checks, sends; the header then closes the page.
    function aboutToSave() {
        if (!validate()) {
            _keepOpen = true
            return
        }
        var existing = _action_day_orig !== -1 && _action_hour_orig !== -1 && _action_min_orig !== -1 && _action_id_orig !== ""
        if (existing && (_action_day !== _action_day_orig || _action_hour !== _action_hour_orig
                         || _action_min !== _action_min_orig || _action_id !== _action_id_orig))
            dbman.requestPresenceSimulationDataDeleteAction(_action_day_orig, _action_hour_orig, _action_min_orig, _action_id_orig)
        dbman.requestPresenceSimulationDataSetAction(_action_day, _action_hour, _action_min, _action_id, _action_value)
    }

    DataModelFilter {
        id: _elementFilter
        filterMode: DataModelFilter.FILTER_MODEL_DEFAULT
        Component.onCompleted: insertFilter("psi_rec_keys", "\\{.+\\}$")
    }

    Flickable {
        anchors.fill: parent
        contentHeight: _column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: _column
            width: parent.width
            spacing: ThemeMan.marginLayout

            Controls.CText {
                objectName: "editTitle"
                width: parent.width
                text: page._action_name
                visible: text !== ""
                color: ThemeMan.colorRenderingTitle
                font.family: ThemeMan.fontRegular
                font.bold: true
                font.pixelSize: 20
                elide: Text.ElideRight
            }

            Grid {
                width: parent.width
                columns: ThemeMan.pageColumns > 1 ? 2 : 1
                columnSpacing: ThemeMan.marginLayout
                rowSpacing: 10
                readonly property real _cell: (width - (columns - 1) * columnSpacing) / columns

                Column {
                    width: parent._cell
                    spacing: 5
                    Controls.CText {
                        text: page._labelWeekDay
                        color: ThemeMan.colorRenderingTitle
                        font.family: ThemeMan.fontRegular
                        font.pixelSize: ThemeMan.fontPixelSizeGeneral
                    }
                    Pickers.PICSimple {
                        id: _dayPicker
                        objectName: "dayPicker"
                        width: parent.width
                        height: page._pickerHeight
                        externalText: true
                        model: page._weekdayNames
                        popupContentItem: Tumblers.TSimple {
                            model: page._weekdayNames
                        }
                        onAccepted: {
                            page._action_day = currentIndex + 1
                            text = page._weekdayNames[currentIndex]
                        }
                    }
                }
                Column {
                    width: parent._cell
                    spacing: 5
                    Controls.CText {
                        text: page._labelTime
                        color: ThemeMan.colorRenderingTitle
                        font.family: ThemeMan.fontRegular
                        font.pixelSize: ThemeMan.fontPixelSizeGeneral
                    }
                    Pickers.PICTime {
                        id: _timePicker
                        objectName: "timePicker"
                        width: parent.width
                        height: page._pickerHeight
                        onAccepted: {
                            page._action_hour = hour
                            page._action_min = minute
                        }
                    }
                }
            }

            Controls.CText {
                text: page._labelAction
                color: ThemeMan.colorRenderingTitle
                font.family: ThemeMan.fontRegular
                font.pixelSize: ThemeMan.fontPixelSizeGeneral
            }
            Grid {
                width: parent.width
                columns: ThemeMan.pageColumns > 2 ? 3 : 1
                columnSpacing: ThemeMan.marginLayout
                rowSpacing: 10
                readonly property real _cell: (width - (columns - 1) * columnSpacing) / columns

                Controls.CLblBordered {
                    objectName: "elementPicker"
                    width: parent._cell
                    height: page._pickerHeight
                    text: page._action_element ? page._action_element.name : ""
                    onClicked: _drawer.open()
                }
                Pickers.PICSimple {
                    id: _functionPicker
                    objectName: "functionPicker"
                    width: parent._cell
                    height: page._pickerHeight
                    enabled: page._action_element !== null
                    externalText: true
                    model: page._functionKeys
                    popupContentItem: Tumblers.TSimple {
                        model: page._functionKeys.map(function (key) { return page._functionName(key) })
                    }
                    onAccepted: page.chooseFunction(currentIndex)
                }
                Pickers.PICSimple {
                    id: _actionPicker
                    objectName: "actionPicker"
                    width: parent._cell
                    height: page._pickerHeight
                    enabled: page._action_element !== null && page._action_id !== ""
                    externalText: true
                    model: page._actionKeys
                    popupContentItem: Tumblers.TSimple {
                        model: page._actionKeys.map(function (key) { return page._actionName(key) })
                    }
                    onAccepted: page.chooseAction(currentIndex)
                }
            }
        }
    }

    // The elements whose functions take part, with a search by name.
    Drawer {
        id: _drawer
        objectName: "elementDrawer"
        parent: appcore.getAppFrame() ? appcore.getAppFrame() : page
        edge: Qt.RightEdge
        dragMargin: 0
        width: appcore.getPrefWindow() ? appcore.getPrefWindow().width : ThemeMan.prefWindowMinWidth
        height: parent ? parent.height : page.height

        background: Rectangle {
            color: ThemeMan.colorListEntryBkg
            border.color: ThemeMan.colorListEntryBorder
        }

        Controls.CSearchbox {
            id: _search
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 19
            anchors.topMargin: ThemeMan.offsetMainTop + 19
            height: 0.75 * ThemeMan.heightPrefTableCell
            onSearchInputChanged: {
                if (key === "")
                    _elementFilter.removeFilter("name")
                else
                    _elementFilter.insertFilter("name", key)
                _elementFilter.update()
            }
        }
        ListView {
            id: _elements
            objectName: "elementList"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: _search.bottom
            anchors.bottom: parent.bottom
            anchors.margins: 19
            spacing: 10
            clip: true
            delegate: Controls.CLblBordered {
                id: _elementRow
                required property string name
                required property string key
                required property int index
                objectName: "elementRow" + index
                width: _elements.width
                height: 50
                text: name
                onClicked: page.chooseElement(key)
            }
        }
    }
}

import QtQuick 2.12
import QtQml 2.12
import QtQuick.Controls 2.12
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates
import "qrc:/controls" as Controls

// The datapoint list: searched by name and addresses, optionally only of
// some datapoint types; in edit mode rows are edited and deleted, in
// select mode a click picks the datapoint for the opening page.
Templates.PList_Search {
    id: pitems

    enum ListModeEnum {
        ListModeEdit = 0,
        ListModeSelect = 1
    }

    property int listMode: 0 // ListModeEnum
    property int selIndex: -1
    property string selected_id: ""
    property string selection_tag: ""
    property var callbackPtr: null
    property string typeFilter: ""
    property bool tempEnableItem: false
    // Datapoint type names, comma separated; empty for every type.
    property string dptfilter: ""
    property string element_function_name: ""
    property string itemSeekKey: ""

    readonly property string wordCommand: qsTr("command", "Preferences::Configuration::Datapoints::DatapointList::Entry::Subtitle - Command address word")
    readonly property string wordStatus: qsTr("status", "Preferences::Configuration::Datapoints::DatapointList::Entry::Subtitle - Status address word")

    readonly property var _itemStore: dbman.item_store ? dbman.item_store : null
    readonly property var _driverStore: dbman.driver_store ? dbman.driver_store : null
    readonly property bool _selectMode: listMode === 1
    readonly property int _tagConfirmDelete: 1
    property string _keyToDelete: ""
    property bool _sorted: false

    signal didSelection(string key, string tag)

    mainListFilter.filterMode: DataModelFilter.FILTER_MODEL_DEFAULT
    mainListFilter.sortRole: _sorted ? ItemModel.ROLE_NAME : 0
    mainListFilter.sortCaseSensitivity: Qt.CaseInsensitive
    mainList.delegate: _itemDelegate
    btnAdd.visible: true

    // The type filter: each name anchored at its end.
    function typePattern(names) {
        var parts = names.split(",").filter(function (s) { return s !== "" })
        if (parts.length === 0)
            return ""
        return parts.map(function (s) { return s + "$" }).join("|") + "$"
    }

    function applyTypeFilter() {
        var pattern = typePattern(dptfilter)
        if (pattern === "")
            mainListFilter.removeFilter("type")
        else
            mainListFilter.insertFilter("type", pattern)
    }

    // The search: several words separated by "," must each be found in the
    // name or in an address; one word in any of them.
    function applySearch(key) {
        var parts = key.split(",").filter(function (s) { return s !== "" })
        mainListFilter.removeFilter("name")
        mainListFilter.removeFilter("status/command")
        mainListFilter.removeFilter("name/status/command")
        if (parts.length > 1) {
            mainListFilter.insertFilter("name", parts.join(","))
            mainListFilter.insertFilter("status/command", parts.join(","))
        } else if (parts.length === 1) {
            mainListFilter.insertFilter("name/status/command", parts[0])
        }
        applyTypeFilter()
        itemSeekKey = key
        mainListFilter.update()
    }

    function subtitleOf(command, status, idDriver) {
        var text = ""
        if (command !== "")
            text = wordCommand + ":" + command
        if (status !== "") {
            if (text !== "")
                text += " - "
            text += wordStatus + ":" + status
        }
        if (idDriver !== "" && _driverStore)
            text += ", " + _driverStore.resolveLocalizedDriverType(idDriver) + " " + _driverStore.resolveDriverName(idDriver)
        return text
    }

    function _inFunctionsWizard() {
        var w = prefWindow()
        return w !== null && w.prefWizardMode === AppCore.PREF_MODE_WIZARD_FUNCTIONS
    }

    function editItem(key) {
        showPrefWizard(AppCore.PREF_MODE_WIZARD_ITEM, { "item_key": key })
    }

    function addItem() {
        showPrefWizard(AppCore.PREF_MODE_WIZARD_ITEM, {
                           "function_key": _inFunctionsWizard() ? selection_tag : "",
                           "nameProposal": element_function_name
                       })
    }

    function selectItem(key) {
        selected_id = key
        didSelection(key, selection_tag)
        prefStackPop(null, false)
    }

    // Deleting asks first: the datapoint's elements lose it.
    function askDelete(key, name) {
        _keyToDelete = key
        appcore.dlgBox(qsTr("Delete datapoint %1?", "Preferences::Configuration::Datapoints::DatapointList::Popup::Title - Delete datapoint confirmation")
                       .arg(name),
                       qsTr("Elements that use the datapoint lose it.",
                            "Preferences::Configuration::Datapoints::DatapointList::Popup::Text - Delete datapoint confirmation"),
                       AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO,
                       _tagConfirmDelete, false, pitems)
    }

    function dlgCallback(tag, accepted, code) {
        var key = _keyToDelete
        _keyToDelete = ""
        if (tag === _tagConfirmDelete && accepted === true && key !== "" && _itemStore)
            _itemStore.request_remove_item(key)
    }

    function _scrollToSelection() {
        if (!_selectMode || selected_id === "" || !_itemStore)
            return
        var index = _itemStore.model.getIndexByKey(selected_id)
        if (!index || !index.valid)
            return
        var row = mainListFilter.mapRowIndexFromSource(0, index.row)
        if (row >= 0)
            mainList.positionViewAtIndex(row, ListView.Center)
    }

    onPushed: {
        mainListFilter.sourceModel = _itemStore ? _itemStore.model : null
        _sorted = true
        mainListFilter.sortColumn(0)
        if (itemSeekKey !== "" && searchbox.searchInputText !== itemSeekKey)
            searchbox.searchInputText = itemSeekKey
        applySearch(searchbox.searchInputText)
        _scrollToSelection()
    }
    onPopped: _sorted = false
    onSearchInputChanged: applySearch(key)

    Connections {
        target: pitems.btnAdd
        function onClicked() {
            pitems.addItem()
        }
    }

    Component {
        id: _itemDelegate

        Controls.CTableCell {
            required property int index
            required property var item_key
            required property var name
            required property var command
            required property var status
            required property var id_driver

            readonly property string _key: item_key !== undefined ? item_key : ""

            width: ListView.view ? ListView.view.width : 0
            tcIndex: index
            tag: _key
            title: name !== undefined ? name : ""
            subtitle: pitems.subtitleOf(command !== undefined ? command : "", status !== undefined ? status : "",
                                        id_driver !== undefined ? id_driver : "")
            selected: pitems._selectMode && _key === pitems.selected_id
            editControl: !pitems._selectMode
            deleteControl: !pitems._selectMode
            onEntryClicked: {
                if (pitems._selectMode)
                    pitems.selectItem(_key)
                else
                    pitems.editItem(_key)
            }
            onEditClicked: pitems.editItem(_key)
            onDeleteClicked: pitems.askDelete(_key, title)
        }
    }
}

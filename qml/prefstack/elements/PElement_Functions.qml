import QtQuick 2.12
import QtQml 2.12
import Core.AppCore 1.0
import Core.Info 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/prefstack/templates" as Templates

// The element's functions, each with the datapoint linked to it. A row
// opens the datapoint list to choose one; "REMOVE" unlinks it. The page
// edits a copy of the function map and writes it back on save.
Templates.PList {
    id: pfunctions

    // 0 link items, 1 presence-simulation items, 2 link items as a wizard
    // of its own (the page then sends the element itself).
    property int mode: 0
    property var element: null
    property var ps_thermo: null
    // The element's key; the wizard mode opens the element by it.
    property string element_key: ""
    property var _map: ({})
    property bool _ownsElement: false
    readonly property int _perm: PS_object_user_t.USER_PERMISSION_ADMIN_PREF
    readonly property var _store: dbman.element_store ? dbman.element_store : null

    signal requestSave()

    listEditButtonLabel: qsTr("REMOVE", "Preferences::ElementsList::Element::Functions::Label - Remove link to linked datapoint")

    function _itemName(key) {
        if (key === "" || !dbman.item_store)
            return ""
        var item = dbman.item_store.model.getCopyByKey(key, true)
        var name = item ? item.name : ""
        if (item)
            dbman.deletePointer(item)
        return name
    }

    function _fill() {
        _rows.clear()
        if (!_store || !element)
            return
        var keys = _store.getElementFunctionList(element)
        var ignore = mode === 1 ? _store.getPresenceSimulationFunctionsIgnoreList() : []
        for (var i = 0; i < keys.length; ++i) {
            var key = keys[i]
            if (ignore.indexOf(key) >= 0)
                continue
            var row = _rows.createObject()
            row.entryTitle = _store.getLocalizedFunctionName(_store.getFunctionEnum(key), element)
            row.entryTag = key
            row.entryEnableArrow = true
            row.entryEnableSelectionText = true
            row.permission = _perm
            row.actionEditClicked.connect(_remover(key))
            _rows.append(row)
        }
        _refresh()
    }

    // Selection texts and remove buttons after a change of the map.
    function _refresh() {
        for (var i = 0; i < _rows.count(); ++i) {
            var row = _rows.get(i)
            var linked = _map[row.entryTag] !== undefined ? String(_map[row.entryTag]) : ""
            var name = _itemName(linked)
            row.entrySelectionText = linked === "" ? qsTr("No datapoint linked", "Preferences::ElementsList::Element::Functions::Label - No datapoint linked")
                                                   : (name !== "" ? name : linked)
            row.entryEnableEdit = linked !== ""
        }
        updatePermissions()
    }

    // "REMOVE" on a row unlinks its datapoint.
    function _remover(functionKey) {
        return function () {
            pfunctions.link(functionKey, "")
        }
    }

    function link(functionKey, itemKey) {
        var map = _map
        if (itemKey === "")
            delete map[functionKey]
        else
            map[functionKey] = itemKey
        _map = map
        _refresh()
    }

    function entryClicked(cell) {
        if (cell.entryDisabled)
            return
        var functionKey = cell.entryTag
        var page = prefStackPush("config/datapoints/items/PItems", false, {
                                     "preftitle": cell.title,
                                     "selected_id": _map[functionKey] !== undefined ? String(_map[functionKey]) : "",
                                     "selection_tag": functionKey,
                                     "element_function_name": cell.title,
                                     "listMode": 1
                                 })
        if (!page)
            return
        var choose = function (key) {
            pfunctions.link(functionKey, String(key))
        }
        page.didSelection.connect(choose)
        var restore = function () {
            page.didSelection.disconnect(choose)
            page.popped.disconnect(restore)
        }
        page.popped.connect(restore)
    }

    // The function map as the element offers it.
    function _offeredMap() {
        var offered = _store.getElementFunctionList(element)
        var result = ({})
        for (var key in _map) {
            if (offered.indexOf(key) >= 0)
                result[key] = _map[key]
        }
        return result
    }

    function aboutToSave() {
        if (!_store || !element)
            return
        element.function_map = _offeredMap()
        if (mode !== 2) {
            requestSave()
            return
        }
        if (!_store.getElementByID(element_key)) {
            appcore.dlgBox(qsTr("Element not found!", "Preferences::ElementsList::Element::Popup::Title - Element deleted meanwhile"),
                           qsTr("The element was deleted meanwhile, nothing was saved",
                                "Preferences::ElementsList::Element::Popup::Text - Element deleted meanwhile description"),
                           AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false, null)
            return
        }
        var side = element.type === PS_object_element_t.ELEMENT_TYPE_THERMO_LOGIC && ps_thermo && element.thermo_id !== ""
                ? ps_thermo : null
        _store.request_set_element(element_key, element, side)
        var w = prefWindow()
        if (w && typeof w.prefStackPopWizard === "function")
            w.prefStackPopWizard()
    }

    function init() {
        preftitle = qsTr("Functions", "Preferences::ElementsList::Element::Functions::Title - Functions")
        if (mode === 2 && !element && _store && element_key !== "") {
            var stored = _store.getElementByID(element_key)
            if (stored) {
                element = _store.createElementFrom(stored)
                _ownsElement = element !== null
            }
        }
        var map = element ? element.function_map : ({})
        var copy = ({})
        for (var key in map)
            copy[key] = map[key]
        _map = copy
        _fill()
    }

    function uninit() {
        if (_ownsElement && element) {
            var old = element
            element = null
            dbman.deletePointer(old)
        }
        _ownsElement = false
    }

    headertitle: qsTr("Functions", "Preferences::ElementsList::Element::Functions::Title - Functions")
    mainListModel: PrefModel {
        id: _rows
    }

    onPushed: init()
    onPopped: uninit()
    onActivate: {
        var w = prefWindow()
        if (w)
            w.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
        _refresh()
    }
}

import QtQuick 2.12
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/controls/color" as ColorControls

// The presets of a colour light's detail page: the row of up to ten presets
// kept in the element and the toolbar that adds, deletes and edits them.
// Choosing a preset moves the light there. Works on the detail content of
// an RGB or tunable-white element (`base`), which supplies the presets'
// data; every change is sent as a copy of the element.
Item {
    id: bar

    // The detail content of the light.
    property var base: null
    readonly property int maxPresets: 10
    readonly property alias presets: _presets_control

    readonly property int _tagAdd: 1
    readonly property int _tagDelete: 2
    readonly property int _tagEdit: 3
    readonly property bool _withWhite: base !== null && base.is_white_enabled === true

    implicitHeight: 50

    function _store() {
        return dbman.element_store
    }

    function _presetCount() {
        return base && base.element ? base.element.preset_keys().length : 0
    }

    function _updateAddButton() {
        _toolbar.enableAddButton = _presetCount() < maxPresets
    }

    // The functions a preset needs that the element lacks; reported in a
    // message box. True when all are there.
    function checkDatapoints() {
        var store = _store()
        if (!store || !base || !base.element)
            return false
        var map = base.element.function_map
        var funcs = base.presetFunctions()
        var missing = []
        for (var i = 0; i < funcs.length; ++i) {
            var item = map[store.getFunctionKey(funcs[i])]
            if (item === undefined || item === null || String(item) === "")
                missing.push(store.getLocalizedFunctionName(funcs[i]))
        }
        if (missing.length === 0)
            return true
        appcore.dlgBox(qsTr("Missing datapoints", "Visualization::Control::ColorPresets::Popup::Title - missing datapoint"),
                       missing.join(","), AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK,
                       AppCore.MSG_TAG_NO_VALIDATION, false)
        return false
    }

    function _showPresetExisting() {
        appcore.dlgBox(qsTr("Preset already existing", "Visualization::Control::ColorPresets::Popup::Title - preset already existing"),
                       "", AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false)
    }

    // The smallest free key of 1 to 10, or "" when all are taken.
    function freeKey(element) {
        var keys = element.preset_keys()
        for (var k = 1; k <= maxPresets; ++k) {
            if (keys.indexOf(String(k)) < 0)
                return String(k)
        }
        return ""
    }

    function _highestOrder(element) {
        var keys = element.preset_keys()
        var highest = 0
        for (var i = 0; i < keys.length; ++i) {
            var preset = element.preset_get_copy(keys[i])
            if (!preset)
                continue
            highest = Math.max(highest, preset.order)
            dbman.deletePointer(preset)
        }
        return highest
    }

    function _orderOf(element, key) {
        var preset = element.preset_get_copy(key)
        if (!preset)
            return 0
        var order = preset.order
        dbman.deletePointer(preset)
        return order
    }

    // Adds the light's present data as a new preset, unless one holds it.
    function addPreset() {
        var store = _store()
        if (!store || !base || !base.element || !checkDatapoints())
            return
        var copy = store.createElementFrom(base.element)
        if (!copy)
            return
        var key = freeKey(copy)
        if (key !== "") {
            var preset = copy.preset_create()
            preset.function_map = base.currentPresetData()
            preset.order = _highestOrder(copy) + 1
            if (_presets_control.isPresetAlreadyExisting(preset, "")) {
                _showPresetExisting()
            } else {
                copy.update_preset(key, preset)
                store.request_set_element(base.element.id, copy, null)
            }
            dbman.deletePointer(preset)
        }
        dbman.deletePointer(copy)
    }

    // Removes the current preset; the ones after it move up.
    function deletePreset() {
        var store = _store()
        var key = _presets_control.currentPreset
        if (!store || !base || !base.element || key === "")
            return
        var copy = store.createElementFrom(base.element)
        if (!copy)
            return
        var removed = _orderOf(copy, key)
        copy.update_remove_preset(key)
        var keys = copy.preset_keys()
        for (var i = 0; i < keys.length; ++i) {
            var preset = copy.preset_get_copy(keys[i])
            if (!preset)
                continue
            if (preset.order > removed) {
                preset.order = preset.order - 1
                copy.update_preset(keys[i], preset)
            }
            dbman.deletePointer(preset)
        }
        store.request_set_element(base.element.id, copy, null)
        dbman.deletePointer(copy)
    }

    function startEdit() {
        if (!base || base.preset_mode !== base.preset_mode_selected)
            return
        base.preset_mode = base.preset_mode_edit
        base.evaluateCurrentPreset()
    }

    // Stores the light's present data in the current preset, unless another
    // preset holds it.
    function saveEdit() {
        var store = _store()
        var key = _presets_control.currentPreset
        if (!store || !base || !base.element || key === "" || !checkDatapoints())
            return
        var copy = store.createElementFrom(base.element)
        if (!copy)
            return
        var preset = copy.preset_create()
        preset.function_map = base.currentPresetData()
        preset.order = _orderOf(copy, key)
        if (_presets_control.isPresetAlreadyExisting(preset, key)) {
            abortEdit()
            _showPresetExisting()
        } else {
            copy.update_preset(key, preset)
            store.request_set_element(base.element.id, copy, null)
            base.preset_mode = base.preset_mode_selected
        }
        dbman.deletePointer(preset)
        dbman.deletePointer(copy)
    }

    // Shows the current preset's stored data again.
    function abortEdit() {
        if (!base)
            return
        var key = _presets_control.currentPreset
        base.preset_mode = base.preset_mode_selected
        _presets_control.synchModel()
        _presets_control.currentPreset = key
        base.evaluateCurrentPreset()
    }

    function _guarded(tag) {
        if (base && base.element)
            base.authenticatedAction(base.element.auth, PS_object_user_t.USER_PERMISSION_USER_PREF, tag, 0, 0,
                                     _editCallback)
    }

    QtObject {
        id: _editCallback
        function authenticatedActionFired(match, actionTag, actionValue, actionRollback) {
            if (!match)
                return
            switch (actionTag) {
            case bar._tagAdd:
                bar.addPreset()
                break
            case bar._tagDelete:
                bar.deletePreset()
                break
            case bar._tagEdit:
                bar.startEdit()
                break
            default:
                console.log("No action defined for authenticated action with tag: " + actionTag)
                break
            }
        }
    }

    Connections {
        target: bar.base ? bar.base.element : null
        ignoreUnknownSignals: true
        function onPresetsChanged() { bar._updateAddButton() }
    }
    Connections {
        target: bar.base
        ignoreUnknownSignals: true
        function onElementChanged() {
            if (bar.base.preset_mode === bar.base.preset_mode_edit)
                bar.abortEdit()
            bar._updateAddButton()
        }
    }
    // Editing needs the right to change preferences to the end.
    Connections {
        target: ThemeMan
        function onCur_permChanged() {
            if (bar.base && bar.base.preset_mode === bar.base.preset_mode_edit
                    && (ThemeMan.cur_perm & PS_object_user_t.USER_PERMISSION_USER_PREF)
                       !== PS_object_user_t.USER_PERMISSION_USER_PREF)
                bar.abortEdit()
        }
    }

    Component.onCompleted: _updateAddButton()

    ColorControls.COLPresetsToolbar {
        id: _toolbar
        objectName: "presetsToolbar"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        size: Math.min(_presets_control.sizeItem, bar.height)
        spacing: ThemeMan.marginLayout
        mode: bar.base ? bar.base.preset_mode : 0
        statusOnly: bar.base ? bar.base.renderingStatusOnlyFlag : false
        onAddClicked: bar._guarded(bar._tagAdd)
        onDeleteClicked: bar._guarded(bar._tagDelete)
        onEditClicked: bar._guarded(bar._tagEdit)
        onSaveClicked: bar.saveEdit()
        onAbortClicked: bar.abortEdit()
    }

    ColorControls.COLPresets {
        id: _presets_control
        objectName: "presets"
        anchors.left: _toolbar.visible ? _toolbar.right : parent.left
        anchors.leftMargin: _toolbar.visible ? ThemeMan.marginLayout : 0
        anchors.right: parent.right
        height: parent.height
        preset_element: bar.base ? bar.base.element : null
        enableDimming: bar.base ? bar.base.is_dimming_enabled : false
        enableWhite: bar._withWhite
        enablePlaceholder: true
        maxPresetNumber: bar.maxPresets
        statusOnly: bar.base ? bar.base.renderingStatusOnlyFlag : false

        function getColor(obj) { return bar.base ? bar.base.getColorData(obj) : "#000000" }
        function getDimming(obj) { return bar.base ? bar.base.getDimmingData(obj) : 0 }
        function getWhite(obj) { return bar.base ? bar.base.getWhiteData(obj) : 0 }

        onDidSelection: {
            if (bar.base && bar.base.preset_mode !== bar.base.preset_mode_edit)
                bar.base.cmd_preset_selected(presetId)
        }
        // A chosen preset selects; none returns to normal.
        onCurrentPresetChanged: {
            if (!bar.base || bar.base.preset_mode === bar.base.preset_mode_edit)
                return
            bar.base.preset_mode = currentPreset !== "" ? bar.base.preset_mode_selected : bar.base.preset_mode_normal
        }
    }
}

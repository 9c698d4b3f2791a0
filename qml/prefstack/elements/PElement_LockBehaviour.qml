import QtQuick 2.12
import QtQml 2.12
import Core.AppCore 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates

// What a locked element does: nothing, or one value of its lock function.
Templates.PList {
    id: pbehaviour

    property var element: null
    // The chosen value; "" for no action.
    property string selection: ""
    readonly property int _perm: PS_object_user_t.USER_PERMISSION_ADMIN_PREF
    readonly property var _store: dbman.element_store ? dbman.element_store : null

    signal didSelectBehaviour(string value)
    signal requestSave()

    function aboutToSave() {
        requestSave()
    }

    function entryIsSelected(cell) {
        return cell.entryTag === "behaviour:" + selection
    }

    function entryClicked(cell) {
        var value = cell.entryTag.substring("behaviour:".length)
        selection = value
        prefStackPop(null, false)
        didSelectBehaviour(value)
    }

    function _fill() {
        _rows.clear()
        var noAction = _rows.createObject()
        noAction.entryTitle = qsTr("No Action", "Preferences::ElementsList::Element::Lock UI::Label - No action when locked")
        noAction.entryTag = "behaviour:"
        noAction.permission = _perm
        _rows.append(noAction)
        if (!_store || !element)
            return
        var key = _store.getLockUiBehaviourFunctionKey(element)
        if (key === "")
            return
        var values = _store.getFunctionActionValues(element, key)
        // An element whose lock function has no datapoint yet offers the
        // function's two values.
        if (!values || values.length === 0)
            values = ["0", "1"]
        for (var i = 0; i < values.length; ++i) {
            var row = _rows.createObject()
            row.entryTitle = _store.getLockUiBehaviourLocalizedAction(element, values[i])
            row.entryTag = "behaviour:" + values[i]
            row.permission = _perm
            _rows.append(row)
        }
    }

    headertitle: qsTr("Lock behaviour", "Preferences::ElementsList::Element::Lock UI::Title - Lock behaviour")
    mainListModel: PrefModel {
        id: _rows
    }

    onPushed: {
        _fill()
        updatePermissions()
    }
    onActivate: {
        var w = prefWindow()
        if (w)
            w.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
    }
}

import QtQuick 2.12
import QtQml 2.12
import QtQuick.Controls 2.12

// A selection list: the row whose selection roles hold `selection` is
// marked; a click takes the row's value, closes the page and reports it.
// With one role the value is that role's value, with several the array of
// their values.
PList {
    id: pselection

    property string title: ""
    property var selectionRole: []
    property var selection: null
    property int selection_tag: 0
    property int positionAtIndex: -1

    signal didSelection(int index, var value, var role, int tag)
    signal requestSave()
    signal requestClose()

    function _asArray(value) {
        return Array.isArray(value) ? value : [value]
    }

    function _roles() {
        if (selectionRole === null || selectionRole === undefined)
            return []
        return _asArray(selectionRole)
    }

    // The row's value of the selection roles; undefined for a role the row
    // does not have.
    function _valueOf(cell) {
        var roles = _roles()
        if (roles.length === 1)
            return cell[roles[0]]
        var values = []
        for (var i = 0; i < roles.length; ++i)
            values.push(cell[roles[i]])
        return values
    }

    function entryIsSelected(cell) {
        var roles = _roles()
        if (roles.length === 0 || selection === null || selection === undefined)
            return false
        if (roles.length === 1) {
            var wanted = Array.isArray(selection) ? selection[0] : selection
            return cell[roles[0]] !== undefined && String(cell[roles[0]]) === String(wanted)
        }
        var values = _asArray(selection)
        if (values.length < roles.length)
            return false
        for (var i = 0; i < roles.length; ++i) {
            if (cell[roles[i]] === undefined || String(cell[roles[i]]) !== String(values[i]))
                return false
        }
        return true
    }

    function entryClicked(cell) {
        var value = _valueOf(cell)
        var index = mainListModel ? mainListModel.getIndexByInstance(cell.entryInstance) : -1
        var role = selectionRole
        var tag = selection_tag
        selection = value
        prefStackPop(null, false)
        didSelection(index, value, role, tag)
    }

    function init() {
        headertitle = title
        updatePermissions()
        try {
            if (!mainListModel)
                return
            var row = mainListModel.getIndexbyRole(_asArray(selectionRole), _asArray(selection))
            positionAtIndex = row
            if (row < 0)
                return
            var shown = mainListFilter.mapRowIndexFromSource(0, row)
            if (shown >= 0)
                mainList.positionViewAtIndex(shown, ListView.Center)
        } catch (e) {
            // The list keeps its place.
        }
    }

    function uninit() {
        mainListModel = null
        selectionRole = []
        selection = null
        positionAtIndex = -1
    }

    function aboutToSave() {
        requestSave()
    }

    function aboutToClose() {
        requestClose()
    }

    onPushed: init()
    onPopped: uninit()
}

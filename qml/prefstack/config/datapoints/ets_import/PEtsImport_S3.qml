import QtQuick 2.12
import QtQml 2.12
import Core.AppCore 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates
import "qrc:/controls" as Controls

// The KNX types of one byte size. A type without subtypes is chosen at
// once; one with subtypes opens the subtype page and the list stays.
Templates.PList {
    id: petsSize

    property int driver_type: DriverStore.DRIVER_TYPE_KNX
    property int pos: -1
    property string selection: ""
    property string opcType: ""
    property string typeformat: ""
    property var importconf: ({})
    readonly property var _store: dbman.driver_store ? dbman.driver_store : null

    signal didSelection(string tag, string localizedTag, int pos, string subtype)
    signal requestClose()

    function _pattern() {
        if (!_store)
            return "^$"
        switch (opcType) {
        case "1 BYTE": return _store.getRegExKnxDptsByte1()
        case "2 BYTE": return _store.getRegExKnxDptsByte2()
        case "3 BYTE": return _store.getRegExKnxDptsByte3()
        case "4 BYTE": return _store.getRegExKnxDptsByte4()
        default: return "^$"
        }
    }

    function _hasSubtypes(tag) {
        return _store !== null && _store.isTypeformatAvail(driver_type, tag)
    }

    function entryClicked(cell) {
        if (_hasSubtypes(cell.entryTag)) {
            var page = prefStackPush("config/datapoints/items/PItem_TypeformatSelection", false, {
                                         "preftitle": preftitle,
                                         "headertitle": headertitle,
                                         "driver_type": driver_type,
                                         "dpt_model": cell.entryTag,
                                         "item_type": selection,
                                         "item_type_format": typeformat
                                     })
            _subtypeLink.target = page
            return
        }
        selection = cell.entryTag
        typeformat = ""
        didSelection(cell.entryTag, cell.entryTitle, pos, "")
        prefStackPop(null, false)
    }

    function aboutToClose() {
        requestClose()
    }

    onPushed: {
        var w = prefWindow()
        if (w)
            w.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
        mainListModel = _store ? _store.knxDptSelectionModel : null
        mainListFilter.filterRole = "entryTag"
        mainListFilter.setFilterRegularExpression(_pattern())
        mainListFilter.update()
    }
    onPopped: {
        _subtypeLink.target = null
        mainListModel = null
    }

    // Rows with subtypes show an arrow.
    mainList.delegate: Controls.CTableCell {
        id: sizeCell

        required property int index
        required property string entryTitle
        required property string entryTag
        required property var entryInstance

        width: ListView.view ? ListView.view.width : 0
        tcIndex: index
        title: entryTitle
        tag: entryTag
        arrow: petsSize._hasSubtypes(entryTag)
        selected: !arrow && entryTag === petsSize.selection
        onEntryClicked: petsSize.entryClicked(sizeCell)
    }

    Connections {
        id: _subtypeLink
        target: null
        ignoreUnknownSignals: true
        function onTypeFormatSelected(sel_type, sel_typeformat) {
            petsSize.selection = sel_type
            petsSize.typeformat = sel_typeformat
            petsSize.didSelection(sel_type, petsSize._store ? petsSize._store.getLocalizedKnxDptName(sel_type, sel_typeformat) : sel_type,
                                  petsSize.pos, sel_typeformat)
        }
        function onRequestToClose() {
            _subtypeLink.target = null
            petsSize.requestClose()
        }
    }
}

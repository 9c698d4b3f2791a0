import QtQuick 2.12
import QtQml 2.12
import QtQuick.Controls 2.12
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates

// The KNX datapoint type of a datapoint. A type with subtypes opens the
// subtype page, whose choice comes back through this page.
Templates.PList {
    id: ptypeSelection

    readonly property string headertitleType: qsTr("Data type", "Preferences::Configuration::Datapoints::TypeSelection::Header - Datapoint type")
    property string type: ""
    property string typeformat: ""
    property int drivertype: DriverStore.DRIVER_TYPE_UNKNOWN

    readonly property var _store: dbman.driver_store ? dbman.driver_store : null

    signal requestSave()
    signal requestClose()
    signal didSelection(string type, string typeformat)

    headertitle: headertitleType

    // A row with an arrow (a type with subtypes) is never the selected one.
    function entryIsSelected(cell) {
        return !cell.entryEnableArrow && cell.entryTag === type
    }

    function entryClicked(cell) {
        if (cell.entryEnableArrow) {
            var page = prefStackPush("config/datapoints/items/PItem_TypeformatSelection", false, {
                                         "driver_type": drivertype,
                                         "item_type": type,
                                         "dpt_model": cell.entryTag,
                                         "item_type_format": typeformat,
                                         "preftitle": preftitle,
                                         "headertitle": headertitle
                                     })
            _subtypeLink.target = page
            return
        }
        type = cell.entryTag
        didSelection(type, typeformat)
        prefStackPop(null, false)
    }

    function init() {
        if ((drivertype === DriverStore.DRIVER_TYPE_KNX || drivertype === DriverStore.DRIVER_TYPE_BAOS) && _store) {
            mainListModel = _store.knxDptSelectionModel
            var row = mainListModel.getIndexbyRole([PrefModel.ROLE_TAG], [type])
            var shown = mainListFilter.mapRowIndexFromSource(0, row)
            if (shown > 0)
                mainList.positionViewAtIndex(shown, ListView.Center)
        } else {
            mainListModel = null
        }
    }

    function uninit() {
        mainListModel = null
        type = ""
        typeformat = ""
        drivertype = DriverStore.DRIVER_TYPE_UNKNOWN
    }

    function aboutToSave() {
        requestSave()
    }

    function aboutToClose() {
        requestClose()
    }

    onPushed: init()
    onPopped: uninit()

    // The subtype page this page pushed, bound until its first answer.
    Connections {
        id: _subtypeLink
        target: null
        ignoreUnknownSignals: true
        function onRequestToSave() {
            _subtypeLink.target = null
            ptypeSelection.requestSave()
        }
        function onRequestToClose() {
            _subtypeLink.target = null
            ptypeSelection.requestClose()
        }
        function onTypeFormatSelected(sel_type, sel_typeformat) {
            _subtypeLink.target = null
            ptypeSelection.didSelection(sel_type, sel_typeformat)
        }
    }
}

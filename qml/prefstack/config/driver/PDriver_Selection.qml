import QtQuick 2.12
import QtQml 2.12
import QtQuick.Controls 2.12
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates
import "qrc:/controls" as Controls

// The choice of an enabled bus for another page, optionally of one driver
// type; a click reports the bus and goes back.
Templates.PList {
    id: pdriverSelection

    property string selected_key: ""
    property int selected_type: 0
    // A driver type, or -1 for every type.
    property int filterByType: -1

    readonly property var _store: dbman.driver_store ? dbman.driver_store : null

    signal didSelection(string key, int type)

    mainListFilter.filterMode: DataModelFilter.FILTER_MODEL_DEFAULT
    mainListFilter.sortCaseSensitivity: Qt.CaseInsensitive
    mainList.delegate: _driverDelegate

    function rowTitle(type, iface) {
        if (!_store)
            return ""
        return _store.getLocalizedDriverName(type) + " " + _store.getLocalizedInterfaceName(type, iface)
    }

    function choose(key, type) {
        selected_key = key
        selected_type = type
        didSelection(key, type)
        prefStackPop(null, false)
    }

    onPushed: {
        headertitle = qsTr("Driver", "Preferences::Configuration::Drivers::Selection::Header - Driver selection")
        mainListFilter.sortRole = DriverModel.ROLE_NAME
        mainListFilter.sortColumn(0)
        if (_store) {
            _store.updateModel()
            mainListFilter.sourceModel = _store.model
        }
        mainListFilter.filterMultiRoles = { "driver_enabled": "true" }
        mainListFilter.exactMatch = true
        if (filterByType >= 0)
            mainListFilter.insertFilter("driver_type", String(filterByType))
        mainListFilter.update()
    }
    onPopped: {
        selected_key = ""
        selected_type = -1
        filterByType = -1
        mainListFilter.sortRole = 0
    }

    Component {
        id: _driverDelegate

        Controls.CTableCell {
            required property int index
            required property var driver_key
            required property var driver_type
            required property var driver_interface
            required property var driver_description

            width: ListView.view ? ListView.view.width : 0
            tcIndex: index
            tag: driver_key !== undefined ? driver_key : ""
            title: pdriverSelection.rowTitle(driver_type, driver_interface)
            subtitle: driver_description !== undefined ? driver_description : ""
            selected: driver_key === pdriverSelection.selected_key && driver_type === pdriverSelection.selected_type
            onEntryClicked: pdriverSelection.choose(driver_key, driver_type)
        }
    }
}

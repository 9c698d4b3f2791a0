import QtQuick 2.12
import QtQml 2.12
import QtQuick.Controls 2.12
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates
import "qrc:/controls" as Controls

// The driver of a datapoint: every configured bus, optionally of one
// driver type; a click reports the bus and goes back.
Templates.PList {
    id: pitemDriverSelection

    property string selected_key: ""
    property int selected_type: -1
    // A driver type, or negative for every type.
    property int filterByType: -1

    readonly property var _store: dbman.driver_store ? dbman.driver_store : null

    signal didSelection(int type, string key)

    preftitle: qsTr("Driver", "Preferences::Configuration::Datapoints::DriverSelection::Title - Driver selection title")

    mainListFilter.filterMode: DataModelFilter.FILTER_MODEL_DEFAULT
    mainList.delegate: _driverDelegate

    function rowTitle(type, iface) {
        if (!_store)
            return ""
        return _store.getLocalizedDriverName(type) + " " + _store.getLocalizedInterfaceName(type, iface)
    }

    function choose(key, type) {
        selected_key = key
        selected_type = type
        didSelection(type, key)
        prefStackPop(null, false)
    }

    onPushed: {
        if (_store) {
            _store.updateModel()
            mainListFilter.sourceModel = _store.model
        }
        mainListFilter.clearFilter()
        if (filterByType >= 0) {
            mainListFilter.exactMatch = true
            mainListFilter.insertFilter("driver_type", String(filterByType))
        }
        mainListFilter.update()
    }

    Component {
        id: _driverDelegate

        Controls.CTableCell {
            required property int index
            required property var driver_key
            required property var driver_type
            required property var driver_interface
            required property var driver_description
            required property var driver_enabled

            width: ListView.view ? ListView.view.width : 0
            tcIndex: index
            tag: driver_key !== undefined ? driver_key : ""
            title: pitemDriverSelection.rowTitle(driver_type, driver_interface)
            subtitle: driver_description !== undefined ? driver_description : ""
            selectionControl: true
            selectionText: driver_enabled === true
                           ? qsTr("ENABLED", "Preferences::Configuration::Datapoints::DriverSelection::Entry::Selection - Driver enabled")
                           : qsTr("DISABLED", "Preferences::Configuration::Datapoints::DriverSelection::Entry::Selection - Driver disabled")
            selected: driver_key === pitemDriverSelection.selected_key && driver_type === pitemDriverSelection.selected_type
            onEntryClicked: pitemDriverSelection.choose(driver_key, driver_type)
        }
    }
}

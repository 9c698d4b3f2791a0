import QtQuick 2.12
import QtQml 2.12
import QtQuick.Controls 2.12
import Core.AppCore 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates
import "qrc:/controls" as Controls

// The KNX interfaces the panel finds on a scan, of one interface type;
// the scan runs while the page is on top and again on the search button.
Templates.PList {
    id: pdriverScan

    enum ListModeEnum {
        ListModeStandard = 0,
        ListModeScanKnxUsb = 1,
        ListModeScanKnxIpTun = 2
    }

    property int driverTypeEnum: DriverStore.DRIVER_TYPE_KNX
    property int listMode: 0 // ListModeEnum
    readonly property int scanTimeout: 10000

    readonly property var _store: dbman.driver_store ? dbman.driver_store : null

    signal didSelection(int driver_type, int driver_interface, string value)

    mainListFilter.filterMode: DataModelFilter.FILTER_MODEL_DEFAULT
    mainList.delegate: _scanDelegate

    function _toolButton(type) {
        var w = prefWindow()
        if (w)
            w.navBarToolBtnType = type
    }

    function _progress() {
        var w = prefWindow()
        return w ? w.prefNavBarProgressBar : null
    }

    function startScan() {
        var bar = _progress()
        if (bar)
            bar.stop()
        if (_store)
            _store.request_knx_scan_interface(scanTimeout)
        if (bar)
            bar.start(scanTimeout)
    }

    function stopScan() {
        var bar = _progress()
        if (bar)
            bar.stop()
    }

    function aboutToSearch() {
        startScan()
    }

    function choose(iface, description) {
        didSelection(driverTypeEnum, iface, description)
        prefStackPop(null, false)
    }

    onPushed: {
        _toolButton(AppCore.PREF_NAVBAR_TOOLBTN_SEARCH)
        mainListFilter.clearFilter()
        headertitle = ""
        if (driverTypeEnum === DriverStore.DRIVER_TYPE_KNX) {
            if (_store)
                mainListFilter.sourceModel = _store.modelscan
            if (listMode === 1) {
                headertitle = qsTr("TP interfaces", "Preferences::Configuration::Drivers::Scan::Header - TP interfaces")
                mainListFilter.insertFilter("driver_interface", String(DriverStore.INTERFACE_TYPE_USB))
            } else if (listMode === 2) {
                headertitle = qsTr("IP interfaces", "Preferences::Configuration::Drivers::Scan::Header - IP interfaces")
                mainListFilter.insertFilter("driver_interface", String(DriverStore.INTERFACE_TYPE_IP_TUNNEL))
            }
            mainListFilter.exactMatch = true
        }
        mainListFilter.update()
    }
    onActivate: {
        _toolButton(AppCore.PREF_NAVBAR_TOOLBTN_SEARCH)
        startScan()
    }
    onDeactivate: stopScan()
    onPopped: {
        stopScan()
        mainListFilter.sortRole = 0
        _toolButton(AppCore.PREF_NAVBAR_TOOLBTN_NONE)
    }

    Component {
        id: _scanDelegate

        Controls.CTableCell {
            required property int index
            required property var driver_interface
            required property var driver_description

            width: ListView.view ? ListView.view.width : 0
            tcIndex: index
            title: pdriverScan._store
                   ? pdriverScan._store.getLocalizedInterfaceName(DriverStore.DRIVER_TYPE_KNX, driver_interface) : ""
            subtitle: driver_description !== undefined ? driver_description : ""
            onEntryClicked: pdriverScan.choose(driver_interface, subtitle)
        }
    }
}

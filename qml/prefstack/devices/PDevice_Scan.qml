import QtQuick 2.12
import QtQml 2.12
import QtQuick.Controls 2.12
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.Models 1.0
import "qrc:/prefstack/templates" as Templates
import "qrc:/controls" as Controls

// The panels announcing themselves on the local network: a scan runs while
// the page is shown (and again on refresh); a click takes the panel.
Templates.PList_Search {
    id: _devicesScan

    readonly property int scanTimeout: 5000
    property bool _sorted: false

    signal didSelection(string serial, string name, string hostname, string host)

    preftitle: qsTr("Devices", "Preferences::DevicesList::Device::Scan::Title - Scan for devices title")

    mainListFilter.filterMode: DataModelFilter.FILTER_MODEL_DEFAULT
    mainListFilter.sortRole: _sorted ? PrefModel.ROLE_TITLE : 0
    mainListFilter.sortCaseSensitivity: Qt.CaseInsensitive
    mainList.delegate: _scanDelegate

    function _progress() {
        var w = prefWindow()
        return w ? w.prefNavBarProgressBar : null
    }

    function _toolButton(type) {
        var w = prefWindow()
        if (w)
            w.navBarToolBtnType = type
    }

    function startScan() {
        appcore.stopDeviceScan()
        var bar = _progress()
        if (bar)
            bar.stop()
        appcore.startDeviceScan(scanTimeout)
        if (bar)
            bar.start(scanTimeout)
    }

    function stopScan() {
        appcore.stopDeviceScan()
        var bar = _progress()
        if (bar)
            bar.stop()
    }

    // A row's title: the installation, else the serial.
    function titleOf(target, serial) {
        return target !== "" ? target : serial
    }

    function aboutToRefresh() {
        startScan()
    }

    function choose(serial, title, hostname, host) {
        didSelection(serial, title, hostname, host)
        prefStackPop(null, false)
    }

    onActivate: {
        _toolButton(AppCore.PREF_NAVBAR_TOOLBTN_REFRESH)
        startScan()
    }
    onDeactivate: stopScan()
    onPopped: {
        _sorted = false
        _toolButton(AppCore.PREF_NAVBAR_TOOLBTN_NONE)
    }

    onSearchInputChanged: {
        if (key === "")
            mainListFilter.removeFilter("entryTitle/entrySubtitle")
        else
            mainListFilter.insertFilter("entryTitle/entrySubtitle", key)
        mainListFilter.update()
    }

    Connections {
        target: appcore
        enabled: _devicesScan.visible
        function onProcessScanDevicesResult(scanModel, running) {
            if (!scanModel)
                return
            _devicesScan.mainListModel = scanModel
            _devicesScan._sorted = true
            _devicesScan.mainListFilter.sortColumn(0)
        }
    }

    Component {
        id: _scanDelegate

        Controls.CTableCell {
            required property int index
            required property string entryTitle
            required property string entrySubtitle
            required property string entryTag
            required property string entryTarget

            width: ListView.view ? ListView.view.width : 0
            tcIndex: index
            title: _devicesScan.titleOf(entryTarget, entrySubtitle)
            // Without a serial the address alone.
            subtitle: entrySubtitle !== "" ? entrySubtitle + " - " + entryTag : entryTag
            onEntryClicked: _devicesScan.choose(entrySubtitle, title, entryTitle, entryTag)
        }
    }
}

import QtQuick 2.12
import QtQml 2.12
import QtQuick.Controls 2.12
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.Info 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates
import "qrc:/controls" as Controls

// The buses of one driver type: open a bus's status (or its editor in
// configuration mode), add, edit and delete KNX buses.
Templates.PList {
    id: pdriverList

    property int driverTypeEnum: DriverStore.DRIVER_TYPE_KNX
    // The key of the bus the delete question is about.
    property string delkey: ""

    readonly property var _store: dbman.driver_store ? dbman.driver_store : null
    readonly property bool _knx: driverTypeEnum === DriverStore.DRIVER_TYPE_KNX
    readonly property bool _baos: driverTypeEnum === DriverStore.DRIVER_TYPE_BAOS
    readonly property int _tagConfirmDelete: 1
    property bool _open: false

    mainListFilter.filterMode: DataModelFilter.FILTER_MODEL_DEFAULT
    mainListFilter.sortCaseSensitivity: Qt.CaseInsensitive
    mainList.delegate: _busDelegate

    function _toolButton(type) {
        var w = prefWindow()
        if (w)
            w.navBarToolBtnType = type
    }

    function _sourceModel() {
        if (!_store)
            return null
        if (_knx)
            return _store.modelknx
        if (_baos)
            return _store.modelbaos
        return null
    }

    // The add button: KNX only, up to the bus limit.
    function updateAddButton() {
        btnAdd.visible = _knx && _store !== null
        btnAdd.enabled = _knx && _store !== null && _store.modelknx.count() < Info.getLimitDriverKnx()
    }

    // A row's arrow: outside configuration mode, or in it while no
    // administrator is logged in on the panel or a smart device.
    function rowHasArrow() {
        return !Info.appIdeOnlyMode || !(Info.adminOnPanel || Info.adminOnSmartDevice)
    }

    function rowTitle(keyword) {
        if (!_store)
            return ""
        return _store.getLocalizedInterfaceName(driverTypeEnum, _store.getInterfaceType(driverTypeEnum, keyword))
    }

    function editBus(key) {
        if (_knx)
            showPrefWizard(AppCore.PREF_MODE_WIZARD_DRIVER_KNX, { "driver_key": key, "driverTypeEnum": driverTypeEnum })
        else if (_baos)
            showPrefWizard(AppCore.PREF_MODE_WIZARD_DRIVER_BAOS, { "driver_key": key, "driverTypeEnum": driverTypeEnum })
    }

    function addBus() {
        if (!_knx) {
            console.error("Cannot add driver for unknown driver type " + driverTypeEnum + "!")
            return
        }
        showPrefWizard(AppCore.PREF_MODE_WIZARD_DRIVER_KNX, { "driver_key": "", "driverTypeEnum": driverTypeEnum })
    }

    function openBus(key, title) {
        if (!Info.appIdeOnlyMode) {
            prefStackPush("config/driver/PDriver_Info", false, {
                              "preftitle": (_store ? _store.getLocalizedDriverName(driverTypeEnum) : "") + " " + title,
                              "driverTypeEnum": driverTypeEnum,
                              "_driverKey": key
                          })
        } else if (rowHasArrow()) {
            editBus(key)
        }
    }

    function askDelete(key) {
        delkey = key
        appcore.dlgBox(qsTr("ATTENTION!", "Preferences::Configuration::Drivers::List::Popup::Title - Delete driver confirmation"),
                       qsTr("Deleting the driver will erease its reference from all datapoints.\nDo you really want to delete the driver?",
                            "Preferences::Configuration::Drivers::List::Popup::Text - Delete driver confirmation"),
                       AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_NO | AppCore.MSG_BUTTONS_YES,
                       _tagConfirmDelete, false, pdriverList)
    }

    function dlgCallback(tag, result, code) {
        if (tag !== _tagConfirmDelete)
            return
        var key = delkey
        delkey = ""
        if (result === true && key !== "" && _knx && _store)
            _store.request_knx_delete_bus(key)
    }

    onPushed: {
        _toolButton(AppCore.PREF_NAVBAR_TOOLBTN_NONE)
        if (_knx)
            headertitle = qsTr("Drivers KNX", "Preferences::Configuration::Drivers::List::Header - KNX buses")
        else if (_baos)
            headertitle = qsTr("Drivers KNX", "Preferences::Configuration::Drivers::List::Header - KNX BAOS buses")
        else
            headertitle = ""
        mainListFilter.sourceModel = _sourceModel()
        mainListFilter.clearFilter()
        mainListFilter.sortRole = DriverModel.ROLE_NAME
        mainListFilter.sortColumn(0)
        mainListFilter.update()
        _open = true
        updateAddButton()
    }
    onPopped: {
        _open = false
        mainListFilter.sortRole = 0
    }
    onActivate: _toolButton(AppCore.PREF_NAVBAR_TOOLBTN_NONE)

    Connections {
        target: pdriverList.mainList
        function onCountChanged() {
            if (pdriverList._open)
                pdriverList.updateAddButton()
        }
    }

    Connections {
        target: pdriverList.btnAdd
        function onClicked() {
            pdriverList.addBus()
        }
    }

    Component {
        id: _busDelegate

        Controls.CTableCell {
            required property int index
            required property string driver_key
            // A bus removed meanwhile reads as undefined until its row goes.
            required property var driver_type
            required property var driver_address
            required property var driver_enabled

            width: ListView.view ? ListView.view.width : 0
            tcIndex: index
            tag: driver_key
            title: pdriverList.rowTitle(driver_type !== undefined ? driver_type : "")
            subtitle: pdriverList._knx && driver_address !== undefined ? driver_address : ""
            selectionControl: true
            selectionText: driver_enabled === true
                           ? qsTr("ENABLED", "Preferences::Configuration::Drivers::List::Entry::Selection - Driver enabled")
                           : qsTr("DISABLED", "Preferences::Configuration::Drivers::List::Entry::Selection - Driver disabled")
            editControl: !Info.baos_mode
            deleteControl: !Info.baos_mode
            arrow: pdriverList.rowHasArrow()
            onEntryClicked: pdriverList.openBus(driver_key, title)
            onEditClicked: pdriverList.editBus(driver_key)
            onDeleteClicked: pdriverList.askDelete(driver_key)
        }
    }
}

import QtQuick 2.12
import QtQml 2.12
import Core.AppCore 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates

// The BAOS bus, edited as a wizard page on a copy: only the status read
// at start-up; the interface is fixed and the address is kept.
Templates.PList {
    id: pdriverBaos

    property string driver_key: ""
    property int driverTypeEnum: DriverStore.DRIVER_TYPE_BAOS
    // The copy under edit, owned by the page.
    property var _driverbaos: null
    readonly property int baosInterface: DriverStore.INTERFACE_TYPE_USB
    property bool _driver_enabled: false
    property string usbAdress: ""
    property string _driver_loop: "0"
    property bool _driver_loop_enabled: false
    readonly property int _driver_loop_min: 200

    readonly property var _store: dbman.driver_store ? dbman.driver_store : null
    readonly property int _permAdminPref: PS_object_user_t.USER_PERMISSION_ADMIN_PREF

    // A save refused with the box shown.
    signal refused(string title, string text)
    property bool _open: false

    preftitle: qsTr("KNX driver", "Preferences::Configuration::Drivers::Baos::Title - BAOS driver editor title")

    function _toolButton(type) {
        var w = prefWindow()
        if (w)
            w.navBarToolBtnType = type
    }

    function _message(title, text) {
        refused(title, text)
        appcore.dlgBox(title, text, AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK,
                       AppCore.MSG_TAG_NO_VALIDATION, false)
    }

    function init() {
        if (!_store)
            return
        var bus = driver_key !== "" ? _store.modelbaos.getCopyByKey(driver_key, true) : null
        _driverbaos = bus !== null ? bus : _store.modelbaos.createObject(true)
        _driver_enabled = _driverbaos.enabled
        usbAdress = _driverbaos.params ? _driverbaos.params.address : ""
        _driver_loop = _driverbaos.init_loop_interval
        _driver_loop_enabled = _driver_loop !== "" && _driver_loop !== "0"
        _open = true
        updatePermissions()
    }

    function uninit() {
        _open = false
        if (_driverbaos)
            dbman.deletePointer(_driverbaos)
        _driverbaos = null
        _toolButton(AppCore.PREF_NAVBAR_TOOLBTN_NONE)
    }

    function setStartupRead(on) {
        _driver_loop_enabled = on
        _driver_loop = on ? String(_driver_loop_min) : ""
        updatePermissions()
    }

    function aboutToSave() {
        if (!_driverbaos || !_store)
            return
        if (driver_key !== "" && !_store.modelbaos.keyExists(driver_key)) {
            _message(qsTr("Driver not found!", "Preferences::Configuration::Drivers::Baos::Popup::Title - Driver deleted meanwhile"),
                     qsTr("The driver was deleted meanwhile, nothing was saved",
                          "Preferences::Configuration::Drivers::Baos::Popup::Text - Driver deleted meanwhile"))
            return
        }
        if (_driver_loop_enabled) {
            var interval = parseInt(_driver_loop, 10)
            if (_driver_loop === "" || isNaN(interval) || interval < _driver_loop_min) {
                _message(qsTr("Invalid status read interval!",
                              "Preferences::Configuration::Drivers::Baos::Popup::Title - Invalid status read interval"),
                         qsTr("Enter a value >= %1ms", "Preferences::Configuration::Drivers::Baos::Popup::Text - Invalid status read interval")
                         .arg(_driver_loop_min))
                return
            }
            // The store takes whole numbers only: what follows the number goes.
            _driver_loop = String(interval)
        } else {
            _driver_loop = "0"
        }
        var bus = _driverbaos
        bus.enabled = _driver_enabled
        bus.type = _store.getInterfaceKeyword(DriverStore.DRIVER_TYPE_BAOS, baosInterface)
        if (bus.params)
            bus.params.address = usbAdress
        bus.init_loop_interval = _driver_loop
        if (driver_key === "")
            _store.request_baos_add_bus(bus)
        else
            _store.request_baos_set_bus(driver_key, bus)
        prefStackPopWizard()
    }

    onPushed: init()
    onPopped: uninit()
    onActivate: {
        if (_open)
            _toolButton(AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Interface type", "Preferences::Configuration::Drivers::Baos::Entry::Title - Interface type")
                entryEnableSelectionText: true
                entrySelectionText: qsTr("Twisted pair (TP)", "Preferences::Configuration::Drivers::Baos::Entry::Selection - Interface TP")
                entryDisableClickAction: true
                entryTag: "driver_interface"
                permission: pdriverBaos._permAdminPref
            },
            PrefModelElement {
                entryTitle: qsTr("Enable startup read", "Preferences::Configuration::Drivers::Baos::Entry::Title - Enable startup read")
                entrySubtitle: qsTr("Enable reading all statuses on startup",
                                    "Preferences::Configuration::Drivers::Baos::Entry::Subtitle - Enable startup read")
                entryEnableSwitch: true
                entrySwitchChecked: pdriverBaos._driver_loop_enabled
                entryTag: "driver_loop_enabled"
                permission: pdriverBaos._permAdminPref
                onActionSwitch: pdriverBaos.setStartupRead(value)
            },
            PrefModelElement {
                entryTitle: qsTr("Status read interval [ms]", "Preferences::Configuration::Drivers::Baos::Entry::Title - Status read interval")
                entryEnableInputField: true
                entryInputFieldText: pdriverBaos._driver_loop
                entryDisabled: !pdriverBaos._driver_loop_enabled
                entryTag: "driver_loop"
                permission: pdriverBaos._permAdminPref
                onActionTextinputChanged: {
                    if (pdriverBaos._driver_loop !== value)
                        pdriverBaos._driver_loop = value
                }
            }
        ]
    }
}

import QtQuick 2.12
import QtQml 2.12
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.Info 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates

// One KNX bus, added or edited as a wizard page on a copy: interface type,
// the interface's address, enabled flag and the status read at start-up.
// Nothing is sent before the save, and only after every check passed.
Templates.PList {
    id: pdriverKnx

    property string driver_key: ""
    property int driverTypeEnum: DriverStore.DRIVER_TYPE_KNX
    // The copy under edit, owned by the page.
    property var _driverknx: null
    property int knxInterface: DriverStore.INTERFACE_TYPE_UNKNOWN
    property bool _driver_enabled: false
    property string usbAdress: ""
    property string ipTunAddress: ""
    property string ipRoutAddress: ""
    // Status read interval in ms; "0": no read at start-up.
    property string _driver_loop: "0"
    property bool _driver_loop_enabled: false
    readonly property int _driver_loop_min: 200

    readonly property var _store: dbman.driver_store ? dbman.driver_store : null
    readonly property int _permAdminPref: PS_object_user_t.USER_PERMISSION_ADMIN_PREF

    // A save refused with the box shown.
    signal refused(string title, string text)
    readonly property int _connectivityStatus: dbman.connectivity ? dbman.connectivity.status : 0
    // Connected locally, over the cloud, or locally with the cloud bridge up or down.
    readonly property var _connectedStates: [6, 8, 9, 10]
    readonly property bool _connected: _connectedStates.indexOf(_connectivityStatus) >= 0
    property bool _open: false

    preftitle: qsTr("KNX driver", "Preferences::Configuration::Drivers::Knx::Title - KNX driver editor title")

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

    function interfaceText(type) {
        switch (type) {
        case DriverStore.INTERFACE_TYPE_USB:
            return qsTr("Twisted pair (TP)", "Preferences::Configuration::Drivers::Knx::Entry::Selection - Interface TP")
        case DriverStore.INTERFACE_TYPE_IP_TUNNEL:
            return qsTr("IP tunnelling", "Preferences::Configuration::Drivers::Knx::Entry::Selection - Interface IP tunnelling")
        case DriverStore.INTERFACE_TYPE_IP_ROUTER:
            return qsTr("IP routing", "Preferences::Configuration::Drivers::Knx::Entry::Selection - Interface IP routing")
        default:
            return qsTr("Choose interface", "Preferences::Configuration::Drivers::Knx::Entry::Selection - No interface chosen")
        }
    }

    function init() {
        if (!_store)
            return
        var bus = null
        if (driver_key !== "")
            bus = _store.modelknx.getCopyByKey(driver_key, true)
        _driverknx = bus !== null ? bus : _store.modelknx.createObject(true)
        usbAdress = ""
        ipTunAddress = ""
        ipRoutAddress = ""
        if (bus !== null) {
            knxInterface = _store.getInterfaceType(DriverStore.DRIVER_TYPE_KNX, bus.type)
            _driver_enabled = bus.enabled
            var address = bus.params ? bus.params.address : ""
            if (knxInterface === DriverStore.INTERFACE_TYPE_USB)
                usbAdress = address
            else if (knxInterface === DriverStore.INTERFACE_TYPE_IP_TUNNEL)
                ipTunAddress = address
            else if (knxInterface === DriverStore.INTERFACE_TYPE_IP_ROUTER)
                ipRoutAddress = address
            _driver_loop = bus.init_loop_interval
        } else {
            // A new bus: the interface is the user's choice.
            knxInterface = DriverStore.INTERFACE_TYPE_UNKNOWN
            _driver_enabled = true
            _driver_loop = "0"
        }
        _driver_loop_enabled = _driver_loop !== "" && _driver_loop !== "0"
        _open = true
        updatePermissions()
    }

    function uninit() {
        _open = false
        if (_driverknx)
            dbman.deletePointer(_driverknx)
        _driverknx = null
        _toolButton(AppCore.PREF_NAVBAR_TOOLBTN_NONE)
    }

    function setInterface(type) {
        if (type === knxInterface)
            return
        knxInterface = type
        if (type !== DriverStore.INTERFACE_TYPE_USB)
            usbAdress = ""
        if (type !== DriverStore.INTERFACE_TYPE_IP_TUNNEL)
            ipTunAddress = ""
        if (type !== DriverStore.INTERFACE_TYPE_IP_ROUTER)
            ipRoutAddress = ""
        updatePermissions()
    }

    function setStartupRead(on) {
        _driver_loop_enabled = on
        _driver_loop = on ? String(_driver_loop_min) : ""
        updatePermissions()
    }

    function _onRequestSave() {
        aboutToSave()
    }

    function openInterfaceSelection() {
        var page = prefStackPush("templates/PSelection", false, {
                                     "preftitle": preftitle,
                                     "title": qsTr("Interface type", "Preferences::Configuration::Drivers::Knx::InterfaceSelection::Title - Interface type"),
                                     "selection": knxInterface,
                                     "selectionRole": ["entryNumber"],
                                     "mainListModel": _interfaceModel
                                 })
        if (!page)
            return
        var choose = function (index, value, role, tag) {
            pdriverKnx.setInterface(Number(Array.isArray(value) ? value[0] : value))
        }
        page.didSelection.connect(choose)
        page.requestSave.connect(pdriverKnx._onRequestSave)
        page.popped.connect(function () {
            page.didSelection.disconnect(choose)
            page.requestSave.disconnect(pdriverKnx._onRequestSave)
        })
    }

    function openScan() {
        if (knxInterface !== DriverStore.INTERFACE_TYPE_IP_TUNNEL)
            return
        var page = prefStackPush("config/driver/PDriver_Scan", false, {
                                     "preftitle": preftitle,
                                     "listMode": 2,
                                     "driverTypeEnum": DriverStore.DRIVER_TYPE_KNX
                                 })
        if (!page)
            return
        var take = function (driverType, driverInterface, value) {
            if (driverInterface === DriverStore.INTERFACE_TYPE_USB)
                pdriverKnx.usbAdress = value
            else
                pdriverKnx.ipTunAddress = value
            pdriverKnx.updatePermissions()
        }
        page.didSelection.connect(take)
        page.popped.connect(function () {
            page.didSelection.disconnect(take)
        })
    }

    // The save: every check in order, the first failure shown and nothing sent.
    function aboutToSave() {
        if (!_driverknx || !_store)
            return
        if (driver_key !== "" && !_store.modelknx.keyExists(driver_key)) {
            _message(qsTr("Driver not found!", "Preferences::Configuration::Drivers::Knx::Popup::Title - Driver deleted meanwhile"),
                     qsTr("The driver was deleted meanwhile, nothing was saved",
                          "Preferences::Configuration::Drivers::Knx::Popup::Text - Driver deleted meanwhile"))
            return
        }
        if (knxInterface === DriverStore.INTERFACE_TYPE_USB) {
            var usbKeyword = _store.getInterfaceKeyword(DriverStore.DRIVER_TYPE_KNX, DriverStore.INTERFACE_TYPE_USB)
            if (_store.modelknx.getCountByInterfaceType(usbKeyword, driver_key) > 0) {
                _message(qsTr("Max. allowed number of KNX TP drivers reached!",
                              "Preferences::Configuration::Drivers::Knx::Popup::Title - Too many TP drivers"),
                         qsTr("Max. 1 KNX TP driver can be configured",
                              "Preferences::Configuration::Drivers::Knx::Popup::Text - Too many TP drivers"))
                return
            }
            var hint = _store.getLocalizedInterfaceAddressFormatHint(DriverStore.DRIVER_TYPE_KNX, knxInterface)
            var invalidTitle = qsTr("Invalid physical address!",
                                    "Preferences::Configuration::Drivers::Knx::Popup::Title - Invalid physical address")
            if (usbAdress === "") {
                _message(invalidTitle, hint)
                return
            }
            var validated = _store.validateInterfaceAddress(DriverStore.DRIVER_TYPE_KNX, knxInterface, usbAdress)
            if (validated === "") {
                _message(invalidTitle, hint)
                updatePermissions()
                return
            }
            usbAdress = validated
        } else if (knxInterface === DriverStore.INTERFACE_TYPE_IP_TUNNEL && ipTunAddress === "") {
            _message(qsTr("Undefined IP address!", "Preferences::Configuration::Drivers::Knx::Popup::Title - Undefined IP address"),
                     qsTr("Not possible to save driver with invalid IP address",
                          "Preferences::Configuration::Drivers::Knx::Popup::Text - Undefined IP address"))
            return
        }
        if (_driver_loop_enabled) {
            var interval = parseInt(_driver_loop, 10)
            if (_driver_loop === "" || isNaN(interval) || interval < _driver_loop_min) {
                _message(qsTr("Invalid status read interval!",
                              "Preferences::Configuration::Drivers::Knx::Popup::Title - Invalid status read interval"),
                         qsTr("Enter a value >= %1ms", "Preferences::Configuration::Drivers::Knx::Popup::Text - Invalid status read interval")
                         .arg(_driver_loop_min))
                return
            }
            // The store takes whole numbers only: what follows the number goes.
            _driver_loop = String(interval)
        } else {
            _driver_loop = "0"
        }
        if (_driver_enabled
                && _store.getEnabledDriverCount(DriverStore.DRIVER_TYPE_KNX, driver_key) >= Info.getLimitEnabledDriverKnx()) {
            _message(qsTr("Max. allowed number of enabled KNX driver reached!",
                          "Preferences::Configuration::Drivers::Knx::Popup::Title - Too many enabled drivers"),
                     qsTr("Please disable another driver first or disable before saving",
                          "Preferences::Configuration::Drivers::Knx::Popup::Text - Too many enabled drivers"))
            return
        }
        var bus = _driverknx
        bus.enabled = _driver_enabled
        bus.type = _store.getInterfaceKeyword(DriverStore.DRIVER_TYPE_KNX, knxInterface)
        if (bus.params) {
            if (knxInterface === DriverStore.INTERFACE_TYPE_USB)
                bus.params.address = usbAdress
            else if (knxInterface === DriverStore.INTERFACE_TYPE_IP_TUNNEL)
                bus.params.address = ipTunAddress
            else if (knxInterface === DriverStore.INTERFACE_TYPE_IP_ROUTER)
                bus.params.address = ipRoutAddress
        }
        bus.init_loop_interval = _driver_loop
        if (driver_key === "")
            _store.request_knx_add_bus(bus)
        else
            _store.request_knx_set_bus(driver_key, bus)
        prefStackPopWizard()
    }

    onPushed: init()
    onPopped: uninit()
    onActivate: {
        if (_open)
            _toolButton(AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
    }

    PrefModel {
        id: _interfaceModel
        list: [
            PrefModelElement {
                entryNumber: DriverStore.INTERFACE_TYPE_USB
                entryTitle: qsTr("Twisted pair (TP)", "Preferences::Configuration::Drivers::Knx::InterfaceSelection::Entry::Title - TP")
                permission: pdriverKnx._permAdminPref
            },
            PrefModelElement {
                entryNumber: DriverStore.INTERFACE_TYPE_IP_TUNNEL
                entryTitle: qsTr("IP tunnelling", "Preferences::Configuration::Drivers::Knx::InterfaceSelection::Entry::Title - IP tunnelling")
                permission: pdriverKnx._permAdminPref
            }
        ]
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Enable driver", "Preferences::Configuration::Drivers::Knx::Entry::Title - Enable driver")
                entryEnableSwitch: true
                entrySwitchChecked: pdriverKnx._driver_enabled
                entryTag: "driver_enabled"
                permission: pdriverKnx._permAdminPref
                onActionSwitch: pdriverKnx._driver_enabled = value
            },
            PrefModelElement {
                entryTitle: qsTr("Interface type", "Preferences::Configuration::Drivers::Knx::Entry::Title - Interface type")
                entryEnableSelectionText: true
                entrySelectionText: pdriverKnx.interfaceText(pdriverKnx.knxInterface)
                entryEnableArrow: true
                entryTag: "driver_interface"
                permission: pdriverKnx._permAdminPref
                onActionEntryClicked: pdriverKnx.openInterfaceSelection()
            },
            PrefModelElement {
                entryTitle: pdriverKnx.knxInterface === DriverStore.INTERFACE_TYPE_USB
                            ? qsTr("Scan for TP interface", "Preferences::Configuration::Drivers::Knx::Entry::Title - Scan for TP interfaces")
                            : qsTr("Scan for IP interace", "Preferences::Configuration::Drivers::Knx::Entry::Title - Scan for IP interfaces")
                entryEnableIcon: true
                entryIconPic: ThemeMan.sourcePrefSearchBoxIcon
                entryEnableArrow: true
                entryVisible: pdriverKnx.knxInterface !== DriverStore.INTERFACE_TYPE_UNKNOWN
                              && pdriverKnx.knxInterface !== DriverStore.INTERFACE_TYPE_USB
                entryDisabled: !pdriverKnx._connected
                entryTag: "driver_scan"
                permission: pdriverKnx._permAdminPref
                onActionEntryClicked: pdriverKnx.openScan()
            },
            PrefModelElement {
                entryTitle: qsTr("physical address", "Preferences::Configuration::Drivers::Knx::Entry::Title - TP physical address")
                entryEnableInputField: true
                entryInputFieldText: pdriverKnx.usbAdress
                entryInputFieldTextValidator: pdriverKnx._store
                                              ? pdriverKnx._store.getInterfaceAddressInputFilter(DriverStore.DRIVER_TYPE_KNX,
                                                                                                 DriverStore.INTERFACE_TYPE_USB)
                                              : ""
                entryVisible: pdriverKnx.knxInterface === DriverStore.INTERFACE_TYPE_USB
                entryTag: "driver_address_usb"
                permission: pdriverKnx._permAdminPref
                onActionTextinputChanged: {
                    if (pdriverKnx.usbAdress !== value)
                        pdriverKnx.usbAdress = value
                }
            },
            PrefModelElement {
                entryTitle: qsTr("IP address", "Preferences::Configuration::Drivers::Knx::Entry::Title - IP tunnelling address")
                entryEnableInputField: true
                entryInputFieldText: pdriverKnx.ipTunAddress
                entryVisible: pdriverKnx.knxInterface === DriverStore.INTERFACE_TYPE_IP_TUNNEL
                entryTag: "driver_address_ip"
                permission: pdriverKnx._permAdminPref
                onActionTextinputChanged: {
                    if (pdriverKnx.ipTunAddress !== value)
                        pdriverKnx.ipTunAddress = value
                }
            },
            PrefModelElement {
                entryTitle: qsTr("Enable startup read", "Preferences::Configuration::Drivers::Knx::Entry::Title - Enable startup read")
                entrySubtitle: qsTr("Enable reading all statuses on startup",
                                    "Preferences::Configuration::Drivers::Knx::Entry::Subtitle - Enable startup read")
                entryEnableSwitch: true
                entrySwitchChecked: pdriverKnx._driver_loop_enabled
                entryTag: "driver_loop_enabled"
                permission: pdriverKnx._permAdminPref
                onActionSwitch: pdriverKnx.setStartupRead(value)
            },
            PrefModelElement {
                entryTitle: qsTr("Status read interval [ms]", "Preferences::Configuration::Drivers::Knx::Entry::Title - Status read interval")
                entryEnableInputField: true
                entryInputFieldText: pdriverKnx._driver_loop
                entryVisible: pdriverKnx.knxInterface !== DriverStore.INTERFACE_TYPE_UNKNOWN
                entryDisabled: !pdriverKnx._driver_loop_enabled
                entryTag: "driver_loop"
                permission: pdriverKnx._permAdminPref
                onActionTextinputChanged: {
                    if (pdriverKnx._driver_loop !== value)
                        pdriverKnx._driver_loop = value
                }
            }
        ]
    }
}

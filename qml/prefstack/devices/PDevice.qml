import QtQuick 2.12
import QtQml 2.12
import QtQuick.Controls 2.12
import QtMultimedia 5.12
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.Info 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates

// One known panel, added or edited as a wizard page: its name, connection,
// address (typed or found by discovery), offline programming, KNX mode,
// whether it is the default, and its pairing.
Templates.PList {
    id: _deviceDetail

    // The device being edited: a copy owned by the page.
    property var device: null
    // The key being edited; empty for a new panel.
    property string device_key: ""
    property bool _device_default: false
    // The link to the current panel must be rebuilt after saving.
    property bool _reload: false
    property bool _save_pairing: false
    property bool _remove_pairing: false
    property bool _confirm_remove_pairing: false
    // The code box in use.
    property var _pinBox: null
    // The device list, which shows the pairing success dialog.
    property var pairingSuccessMsgCallback: null
    readonly property int _tagConfirmRemovePairing: 0
    readonly property int _tagConfirmPairingFailed: 1

    property bool _isNew: false
    property bool _open: false
    readonly property var _store: dbman.device_store ? dbman.device_store : null
    // Null when pairing is not supported: the pairing entries do nothing.
    readonly property var _pairman: typeof pairman !== "undefined" && pairman ? pairman : null
    readonly property int _perm: PS_object_user_t.USER_PERMISSION_USER_PREF
    readonly property bool _offlineProg: device !== null && (device.flags & Device.DEVICE_FLAG_OFFLINE_PROG) !== 0
    readonly property bool _localMode: device !== null && (device.flags & Device.DEVICE_FLAG_LOCAL_MODE) !== 0
    readonly property bool _paired: device !== null && device.paired

    function _message(title, text, tag, callback) {
        appcore.dlgBox(title, text, AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK,
                       tag === undefined ? AppCore.MSG_TAG_NO_VALIDATION : tag, false,
                       callback === undefined ? null : callback)
    }

    function _nameRequired() {
        _message(qsTr("Name required!", "Preferences::DevicesList::Device::Popup::Title - Name required"),
                 qsTr("Please enter a valid name", "Preferences::DevicesList::Device::Popup::Text - Name required description"))
    }

    function _setFlag(flag, value) {
        device.flags = dbman.setFlag(device.flags, flag, value)
    }

    function _toolButton(type) {
        var w = prefWindow()
        if (w)
            w.navBarToolBtnType = type
    }

    function init() {
        if (!_store)
            return
        _isNew = device_key === ""
        if (_isNew) {
            device = _store.model.createObject(true)
            _setFlag(Device.DEVICE_FLAG_LOCAL_MODE, true)
            if (Info.baos_mode) {
                _setFlag(Device.DEVICE_FLAG_PENDING_OFFLINE_CHANGES, false)
                _setFlag(Device.DEVICE_FLAG_OFFLINE_PROG, false)
            }
            preftitle = qsTr("Add device", "Preferences::DevicesList::Device::Title - Add device title")
            _device_default = false
        } else {
            device = _store.model.getCopyByKey(device_key, true)
            preftitle = device ? device.name : ""
            _device_default = device !== null && device.index === _store.default_device
        }
        _open = true
        _toolButton(AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
        updatePermissions()
    }

    function uninit() {
        _open = false
        if (device)
            dbman.deletePointer(device)
        device = null
        device_key = ""
        _device_default = false
        _reload = false
        _toolButton(AppCore.PREF_NAVBAR_TOOLBTN_NONE)
    }

    // Selection pages ask to save through this.
    function _onRequestSave() {
        aboutToSave()
    }

    function _pushSelection(title, model, selection, role, onChoice) {
        var page = prefStackPush("templates/PSelection", false, {
                                     "preftitle": preftitle,
                                     "title": title,
                                     "selection": selection,
                                     "selectionRole": [role],
                                     "mainListModel": model
                                 })
        if (!page)
            return
        var choose = function (index, value, role, tag) {
            onChoice(Array.isArray(value) ? value[0] : value)
            _deviceDetail.updatePermissions()
        }
        page.didSelection.connect(choose)
        page.requestSave.connect(_deviceDetail._onRequestSave)
        page.popped.connect(function () {
            page.didSelection.disconnect(choose)
            page.requestSave.disconnect(_deviceDetail._onRequestSave)
        })
    }

    function _openScan() {
        var page = prefStackPush("devices/PDevice_Scan", false, { "preftitle": preftitle })
        if (!page)
            return
        var take = function (serial, name, hostname, host) {
            if (!_deviceDetail.device)
                return
            var d = _deviceDetail.device
            if (serial !== d.serial || host !== d.ipaddress || hostname !== d.hostname)
                _deviceDetail._reload = true
            d.serial = serial
            d.name = name
            d.hostname = hostname
            d.ipaddress = host
            _deviceDetail.updatePermissions()
        }
        page.didSelection.connect(take)
        page.popped.connect(function () {
            page.didSelection.disconnect(take)
        })
    }

    // The code box's mode: scanning first where a camera is and a desktop
    // system runs, scanning on request where only a camera is, else codes only.
    function _pinMode() {
        var cameras = QtMultimedia.availableCameras
        if (!cameras || cameras.length === 0)
            return 1
        var os = Qt.platform.os
        return (os === "windows" || os === "linux" || os === "osx") ? 3 : 2
    }

    function _startPairing() {
        if (!device)
            return
        if (device.name === "") {
            _nameRequired()
            return
        }
        if (_localMode && device.ipaddress === "") {
            _message(qsTr("Address required!", "Preferences::DevicesList::Device::Popup::Title - Address required"),
                     qsTr("Please enter a valid IP address or click on the magnifier icon to use the discovery",
                          "Preferences::DevicesList::Device::Popup::Text - Address required description"))
            return
        }
        if (!_pairman)
            return
        _pairman.do_compatibility_checks(device.ipaddress, true)
        var root = appWindow()
        if (root)
            root.showPinLock(qsTr("Enter pairing code", "Preferences::DevicesList::Device::PinInput::Title - Enter pairing code"),
                             device.ipaddress, _deviceDetail, 0, [], _pinMode())
    }

    // Called by the code box.
    function didPairingCodeInput(code, inputBox, tag) {
        _pinBox = inputBox
        if (_pairman && device)
            _pairman.send_pairing_code(code, device.ipaddress, true)
    }

    function didPairingCodeScan(data, inputBox, tag) {
        _pinBox = inputBox
        var token = ""
        try {
            var offer = JSON.parse(data)
            token = offer && typeof offer.token === "string" ? offer.token : ""
        } catch (e) {
            token = ""
        }
        if (token === "") {
            _message(qsTr("Pairing failed!", "Preferences::DevicesList::Device::Popup::Title - Pairing failed due to unsupported QR code"),
                     qsTr("Unsupported QR code, please retry",
                          "Preferences::DevicesList::Device::Popup::Text - Pairing failed due to unsupported QR code description"),
                     _tagConfirmPairingFailed, _deviceDetail)
            return
        }
        if (_pairman && device)
            _pairman.send_pairing_code(token, device.ipaddress, true)
    }

    function canceledPairingCodeInput(inputBox) {
        _pinBox = null
    }

    function canceledPairingWaitResponse(inputBox) {
        if (_pairman)
            _pairman.request_to_start_pairing(false, "")
    }

    function pairingSucceeded(name, username, password, installationId) {
        if (!device)
            return
        if (_pinBox)
            _pinBox.pinMatch(true)
        device.pairingUserName = username
        device.pairingPassword = password
        device.pairingInstallationId = installationId
        _save_pairing = true
        _remove_pairing = false
        _confirm_remove_pairing = false
        var list = pairingSuccessMsgCallback
        aboutToSave()
        if (list && typeof list.pairingSuccessMsg === "function")
            list.pairingSuccessMsg(qsTr("Pairing Success!", "Preferences::DevicesList::Device::Popup::Title - Pairing success"),
                                   qsTr("Successfully paired: ", "Preferences::DevicesList::Device::Popup::Text - Pairing success description")
                                   + " " + name)
    }

    function pairingFailed(code) {
        switch (code) {
        case PairMan.PAIRING_RESPONSE_CODE_WRONG_PIN:
            if (_pinBox)
                _pinBox.pinMatch(false)
            return
        case PairMan.PAIRING_RESPONSE_CODE_PAIRMODE_UNAVAIL:
            _message(qsTr("Device not in pairing mode!", "Preferences::DevicesList::Device::Popup::Title - Device not in pairing mode"),
                     qsTr("Please start the pairing procedure on your %1 and retry",
                          "Preferences::DevicesList::Device::Popup::Text - Device not in pairing mode description")
                     .arg(Info.getAppInfoProduct()),
                     _tagConfirmPairingFailed, _deviceDetail)
            return
        case PairMan.PAIRING_RESPONSE_CODE_ADD_USER_IMPOSSIBLE:
            _message(qsTr("Pairing failed!", "Preferences::DevicesList::Device::Popup::Text - Not possible to create device, due to Pairing failed description"),
                     qsTr("Not possible to add devcie, retry",
                          "Preferences::DevicesList::Device::Popup::Text - Not possible to create device, due to Pairing failed description"),
                     _tagConfirmPairingFailed, _deviceDetail)
            return
        case PairMan.PAIRING_ERROR_INCOMPATIBLE_SERVER_VERSION:
            _message(qsTr("Pairing not possible!", "Preferences::DevicesList::Device::Popup::Title - Pairing failed due to unsupported product software version"),
                     qsTr("The version of %1 is not compatible, please update!",
                          "Preferences::DevicesList::Device::Popup::Text - Pairing failed due to unsupported product software version description")
                     .arg(Info.getAppInfoProduct()),
                     _tagConfirmPairingFailed, _deviceDetail)
            return
        default:
            _message(qsTr("Timeout", "Preferences::DevicesList::Device::Popup::Title - Send pairing code timeout"),
                     qsTr("No response from the device, please check device settings and network connection.",
                          "Preferences::DevicesList::Device::Popup::Text - Send pairing code timeout description"),
                     _tagConfirmPairingFailed, _deviceDetail)
        }
    }

    function dlgCallback(tag, accepted, code) {
        if (tag === _tagConfirmPairingFailed) {
            if (_pinBox)
                _pinBox.abortWaitResponseExt()
        } else if (tag === _tagConfirmRemovePairing && accepted === true) {
            _confirm_remove_pairing = true
            aboutToSave()
        }
    }

    function aboutToSave() {
        if (!device || !_store)
            return
        if (device.name === "") {
            _nameRequired()
            return
        }
        if (!_offlineProg && !_paired)
            _reload = false
        if (_remove_pairing && !_confirm_remove_pairing && !_save_pairing) {
            appcore.dlgBox(qsTr("Unpair device %1 now?", "Preferences::DevicesList::Device::Dialog::Title - Unpair device confirmation prompt")
                           .arg(device.name), "", AppCore.MSG_LEVEL_NEUTRAL,
                           AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO, _tagConfirmRemovePairing, false, _deviceDetail)
            return
        }
        if (device_key === "")
            device_key = _store.request_add_object(device, _device_default)
        else
            _store.request_set_object(device_key, device, _device_default)
        if (_save_pairing)
            _store.request_set_pairing(device_key, true)
        else if (_remove_pairing)
            _store.request_set_pairing(device_key, false)
        var key = device_key
        var current = key === _store.currentKey
        var reload = _reload
        var removed = _remove_pairing
        _save_pairing = false
        _remove_pairing = false
        _confirm_remove_pairing = false
        prefStackPopWizard()
        if (current) {
            if (reload)
                appcore.switchDevice(key)
            else if (removed)
                appcore.switchDevice("")
        }
    }

    onPushed: init()
    onPopped: uninit()
    onActivate: {
        if (_open)
            _toolButton(AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
    }

    Connections {
        target: _deviceDetail._pairman
        enabled: _deviceDetail._open
        ignoreUnknownSignals: true
        function onProcessPairingSuccessOnDevice(name, username, password, installation_id, ip, local) {
            _deviceDetail.pairingSucceeded(name, username, password, installation_id)
        }
        function onProcessPairingConenctionFailed(error_code) {
            _deviceDetail.pairingFailed(error_code)
        }
    }

    PrefModel {
        id: _connectionModeModel
        list: [
            PrefModelElement {
                entryNumber: 0
                entryTitle: _deviceDetail._store ? _deviceDetail._store.getLocalizedConnectionMode(false) : ""
                entrySubtitle: qsTr("Connect over %1 cloud", "Preferences::DevicesList::Device::Menu::Entry::Subtitle - Connection mode 'CLOUD'")
                               .arg(Info.getAppInfoCompany())
            },
            PrefModelElement {
                entryNumber: 1
                entryTitle: _deviceDetail._store ? _deviceDetail._store.getLocalizedConnectionMode(true) : ""
                entrySubtitle: qsTr("Connect locally to %1 (local network only!)",
                                    "Preferences::DevicesList::Device::Menu::Entry::Subtitle - Connection mode 'local'")
                               .arg(Info.getAppInfoProduct())
            }
        ]
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Name", "Preferences::DevicesList::Device::Menu::Entry::Title - Name")
                entryInputPlaceholder: qsTr("Enter device name", "Preferences::DevicesList::Device::Menu::InputField::Placeholder - Name")
                entryEnableInputField: true
                entryInputFieldText: _deviceDetail.device ? _deviceDetail.device.name : ""
                entryTag: "device_name"
                permission: _deviceDetail._perm
                onActionTextinputChanged: {
                    if (_deviceDetail.device && _deviceDetail.device.name !== value)
                        _deviceDetail.device.name = value
                }
            },
            PrefModelElement {
                entryTitle: qsTr("Connection mode", "Preferences::DevicesList::Device::Menu::Entry::Title - Connection mode info/selection")
                entrySubtitle: qsTr("Connect locally or over cloud",
                                    "Preferences::DevicesList::Device::Menu::Entry::Subtitle - Connection mode info/selection")
                entryEnableSelectionText: true
                entrySelectionText: _deviceDetail._store ? _deviceDetail._store.getLocalizedConnectionMode(_deviceDetail._localMode) : ""
                entryEnableArrow: true
                entryVisible: Info.getAppCloudEnabled()
                entryTag: "device_connection_mode"
                permission: _deviceDetail._perm
                onActionEntryClicked: _deviceDetail._pushSelection(
                                          qsTr("Connection mode", "Preferences::DevicesList::Device::ConnectionModeSelection::Title - Connection mode selection title"),
                                          _connectionModeModel, _deviceDetail._localMode ? 1 : 0, "entryNumber",
                                          function (value) {
                                              var local = Number(value) === 1
                                              if (local !== _deviceDetail._localMode)
                                                  _deviceDetail._reload = true
                                              _deviceDetail._setFlag(Device.DEVICE_FLAG_LOCAL_MODE, local)
                                          })
            },
            PrefModelElement {
                entryTitle: qsTr("Address", "Preferences::DevicesList::Device::Menu::Entry::Title - Address")
                entryInputPlaceholder: qsTr("Enter device address or use discovery",
                                            "Preferences::DevicesList::Device::Menu::Entry::InputField::Placeholder - Address")
                entryEnableInputField: true
                entryInputFieldText: _deviceDetail.device
                                     ? (_deviceDetail.device.hostname !== "" ? _deviceDetail.device.hostname
                                                                             : _deviceDetail.device.ipaddress)
                                     : ""
                entryEnableThumbnail: true
                entryThumbnailPic: ThemeMan.sourcePrefSearchBoxIcon
                entryTag: "device_address"
                permission: _deviceDetail._perm
                onActionTextinputChanged: {
                    var d = _deviceDetail.device
                    if (!d || value === entryInputFieldText)
                        return
                    d.ipaddress = value
                    d.hostname = ""
                    d.serial = ""
                    _deviceDetail._reload = true
                }
                onActionFocusChanged: {
                    // A found host name is replaced as a whole by a typed address.
                    var d = _deviceDetail.device
                    if (d && d.hostname !== "") {
                        d.hostname = ""
                        d.ipaddress = ""
                        d.serial = ""
                    }
                }
                onActionThumbnailClicked: _deviceDetail._openScan()
            },
            PrefModelElement {
                entryTitle: qsTr("Serial number", "Preferences::DevicesList::Device::Menu::Entry::Title - Serial number")
                entryEnableSelectionText: true
                entrySelectionText: _deviceDetail.device ? _deviceDetail.device.serial : ""
                entryDisableClickAction: true
                entryVisible: entrySelectionText !== ""
                entryTag: "device_serial"
                permission: _deviceDetail._perm
            },
            PrefModelElement {
                entryTitle: qsTr("Offline programming mode", "Preferences::DevicesList::Device::Menu::Entry::Title - Enable offline programming mode")
                entrySubtitle: qsTr("Edit configuration offline", "Preferences::DevicesList::Device::Menu::Entry::Subtitle - Enable offline programming mode")
                entryEnableSwitch: true
                entrySwitchChecked: _deviceDetail._offlineProg
                entryTag: "device_offline_prog"
                permission: _deviceDetail._perm
                onActionSwitch: {
                    if (!_deviceDetail.device)
                        return
                    _deviceDetail._setFlag(Device.DEVICE_FLAG_OFFLINE_PROG, value)
                    if (value)
                        _deviceDetail._setFlag(Device.DEVICE_FLAG_PENDING_OFFLINE_CHANGES, true)
                    _deviceDetail._reload = true
                    _deviceDetail.updatePermissions()
                }
            },
            PrefModelElement {
                entryTitle: qsTr("KNX mode", "Preferences::DevicesList::Device::Menu::Entry::Title - KNX mode info/selection")
                entrySubtitle: qsTr("KNX mode in use", "Preferences::DevicesList::Device::Menu::Entry::Subtitle - KNX mode info/selection")
                entryEnableSelectionText: true
                entrySelectionText: _deviceDetail.device && _deviceDetail._store
                                    ? _deviceDetail._store.getLocalizedKnxMode(_deviceDetail.device.knx_mode) : ""
                entryEnableArrow: true
                entryVisible: _deviceDetail._offlineProg
                entryDisabled: !_deviceDetail._isNew
                entryTag: "device_knx_mode"
                permission: _deviceDetail._perm
                onActionEntryClicked: {
                    var d = _deviceDetail.device
                    if (!d)
                        return
                    _deviceDetail._pushSelection(
                                qsTr("KNX mode", "Preferences::DevicesList::Device::KnxModeSelection::Title - KNX mode selection title"),
                                d.createKnxModeModel(), d.knx_mode, "entryTarget",
                                function (value) {
                                    var device = _deviceDetail.device
                                    if (!device)
                                        return
                                    if (_deviceDetail._offlineProg) {
                                        if (value !== device.getKnxMode())
                                            _deviceDetail._reload = true
                                        device.knx_mode = value
                                    } else {
                                        device.knx_mode = ""
                                    }
                                })
                }
            },
            PrefModelElement {
                entryTitle: qsTr("Default device", "Preferences::DevicesList::Device::Menu::Entry::Title - Enable device to be default device")
                entrySubtitle: qsTr("Load this device at startup and connect",
                                    "Preferences::DevicesList::Device::Menu::Entry::Subtitle - Enable device to be default device")
                entryEnableSwitch: true
                entrySwitchChecked: _deviceDetail._device_default
                entryTag: "device_default"
                permission: _deviceDetail._perm
                onActionSwitch: _deviceDetail._device_default = value
            },
            PrefModelElement {
                entryTitle: qsTr("Pair device", "Preferences::DevicesList::Device::Menu::Entry::Title - Pair device")
                entrySubtitle: qsTr("Click to start pairing procedure", "Preferences::DevicesList::Device::Menu::Entry::Subtitle - Pair device")
                entryIconPic: _deviceDetail.themeIcon(ThemeMan.iconPathWithPrefix + "_ico_connection_on")
                entryEnableIcon: entryIconPic !== ""
                entryDisabled: _deviceDetail._paired && !_deviceDetail._remove_pairing
                // Shown where this build pairs.
                entryVisible: Info.getAppPairingSupported()
                entryTag: "device_pair"
                permission: _deviceDetail._perm
                onActionEntryClicked: _deviceDetail._startPairing()
            },
            PrefModelElement {
                entryTitle: qsTr("Unpair device", "Preferences::DevicesList::Device::Menu::Entry::Title - Unpair device")
                entrySubtitle: qsTr("Click to remove pairing data", "Preferences::DevicesList::Device::Menu::Entry::Subtitle - Unpair device")
                entryIconPic: _deviceDetail.themeIcon(ThemeMan.iconPathWithPrefix + "_ico_connection_off")
                entryEnableIcon: entryIconPic !== ""
                entryDisabled: !_deviceDetail._paired || _deviceDetail._remove_pairing
                // Also where this build no longer pairs: a paired panel can be unpaired.
                entryVisible: Info.getAppPairingSupported() || _deviceDetail._paired
                entryTag: "device_unpair"
                permission: _deviceDetail._perm
                onActionEntryClicked: {
                    _deviceDetail._remove_pairing = true
                    _deviceDetail.updatePermissions()
                }
            }
        ]
    }
}

import QtQuick 2.12
import QtQml 2.12
import Core.AppCore 1.0
import Core.Info 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates

// The status of one bus as the panel reports it, read again on the store's
// status signals and on refresh while the page is on the stack.
Templates.PList {
    id: pdriverInfo

    property int driverTypeEnum: -1
    property string _driverKey: ""
    // The bus row shown; a row of the store's model, not owned here.
    property var driver: null
    property bool _driverEnabled: false
    property string _driverAddress: ""
    property var _driverInfo: ({})
    property bool _foundInterface: false
    property int _errorInterface: -1

    readonly property var _store: dbman.driver_store ? dbman.driver_store : null
    readonly property int _permAdminPref: PS_object_user_t.USER_PERMISSION_ADMIN_PREF
    readonly property int _connectivityStatus: dbman.connectivity ? dbman.connectivity.status : 0
    readonly property var _connectedStates: [6, 8, 9, 10]
    readonly property bool _noError: _foundInterface && _errorInterface === 0
    property bool _following: false

    function _toolButton(type) {
        var w = prefWindow()
        if (w)
            w.navBarToolBtnType = type
    }

    function _text(key) {
        var value = _driverInfo ? _driverInfo[key] : undefined
        if (value === undefined || value === null)
            return ""
        return String(value)
    }

    // -1 unknown, 0 no error, 1 error.
    function errorOf(type, info) {
        var get = function (key) {
            var v = info ? info[key] : undefined
            return v === undefined || v === null ? "" : String(v)
        }
        if (type === DriverStore.DRIVER_TYPE_KNX) {
            var keys = ["accessPortTeminate", "accessPortClose", "accessPortError"]
            var allZero = true
            for (var i = 0; i < keys.length; ++i) {
                var v = get(keys[i])
                if (v === "")
                    return -1
                if (v !== "0")
                    allZero = false
            }
            return allZero ? 0 : 1
        }
        if (type === DriverStore.DRIVER_TYPE_BAOS) {
            var close = get("accessPortClose")
            if (close === "")
                return -1
            return close === "0" ? 0 : 1
        }
        return -1
    }

    function foundOf(status, info) {
        if (_connectedStates.indexOf(status) < 0 || !info || info["interfaceId"] === undefined)
            return false
        var id = String(info["interfaceId"])
        return id !== "-1" && id !== ""
    }

    function statusText(key) {
        if (!_store)
            return ""
        var label = _store.getLocalizedDriverStatus(driverTypeEnum, key, _text(key))
        return label === undefined || label === null ? "" : String(label)
    }

    function updateData(key) {
        if (!_store || key === "")
            return
        var row = _store.getDriverModelElementByKey(key)
        if (!row)
            return
        driver = row
        driverTypeEnum = row.driver_type
        _driverEnabled = row.driver_enabled
        _driverAddress = row.driver_description
        _driverInfo = row.driver_info
        preftitle = _store.getLocalizedDriverName(driverTypeEnum) + " "
                + _store.getLocalizedInterfaceName(driverTypeEnum, row.driver_interface)
        _foundInterface = foundOf(_connectivityStatus, _driverInfo)
        _errorInterface = errorOf(driverTypeEnum, _driverInfo)
        updatePermissions()
    }

    function aboutToRefresh() {
        updateData(_driverKey)
    }

    function _reread() {
        updateData(_driverKey)
    }

    onPushed: {
        _toolButton(AppCore.PREF_NAVBAR_TOOLBTN_REFRESH)
        headertitle = qsTr("Driver KNX status", "Preferences::Configuration::Drivers::Status::Header - Driver status")
        if (_store)
            _store.updateModel()
        _following = true
        updateData(_driverKey)
    }
    onActivate: _toolButton(AppCore.PREF_NAVBAR_TOOLBTN_REFRESH)
    onDeactivate: _toolButton(AppCore.PREF_NAVBAR_TOOLBTN_NONE)
    onPopped: {
        _following = false
        driver = null
        driverTypeEnum = -1
        _driverEnabled = false
        _driverAddress = ""
        _driverInfo = ({})
        _foundInterface = false
        _errorInterface = -1
    }

    Connections {
        target: pdriverInfo._store
        enabled: pdriverInfo._following
        ignoreUnknownSignals: true
        function onDriverKnxStatusChanged() {
            if (pdriverInfo.driverTypeEnum === DriverStore.DRIVER_TYPE_KNX)
                pdriverInfo._reread()
        }
        function onDriverBaosStatusChanged() {
            if (pdriverInfo.driverTypeEnum === DriverStore.DRIVER_TYPE_BAOS)
                pdriverInfo._reread()
        }
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Status", "Preferences::Configuration::Drivers::Status::Entry::Title - Enabled state")
                entryEnableSelectionText: true
                entrySelectionText: pdriverInfo._driverEnabled
                                    ? qsTr("ENABLED", "Preferences::Configuration::Drivers::Status::Entry::Selection - Driver enabled")
                                    : qsTr("DISABLED", "Preferences::Configuration::Drivers::Status::Entry::Selection - Driver disabled")
                entryDisableClickAction: true
                entryTag: "driver_status_enabled"
                permission: pdriverInfo._permAdminPref
            },
            PrefModelElement {
                entryTitle: qsTr("Address", "Preferences::Configuration::Drivers::Status::Entry::Title - Bus address")
                entryEnableSelectionText: true
                entrySelectionText: pdriverInfo._driverAddress
                entryDisableClickAction: true
                entryVisible: !Info.baos_mode
                entryTag: "driver_status_address"
                permission: pdriverInfo._permAdminPref
            },
            PrefModelElement {
                entryTitle: qsTr("Interface ID", "Preferences::Configuration::Drivers::Status::Entry::Title - Interface ID")
                entryEnableSelectionText: true
                entrySelectionText: pdriverInfo._driverInfo !== null ? pdriverInfo.statusText(entryTag) : ""
                entryDisableClickAction: true
                entryVisible: pdriverInfo._foundInterface
                entryTag: "interfaceId"
                permission: pdriverInfo._permAdminPref
            },
            PrefModelElement {
                entryTitle: qsTr("Bus", "Preferences::Configuration::Drivers::Status::Entry::Title - Bus connection")
                entryEnableSelectionText: true
                entrySelectionText: pdriverInfo._driverInfo !== null ? pdriverInfo.statusText(entryTag) : ""
                entryDisableClickAction: true
                entryVisible: pdriverInfo._noError
                entryTag: "busDisconnected"
                permission: pdriverInfo._permAdminPref
            },
            PrefModelElement {
                entryTitle: qsTr("Reading loop", "Preferences::Configuration::Drivers::Status::Entry::Title - Reading loop")
                entryEnableSelectionText: true
                entrySelectionText: pdriverInfo._driverInfo !== null ? pdriverInfo.statusText(entryTag) : ""
                entryDisableClickAction: true
                entryVisible: pdriverInfo._noError
                entryTag: "loop_execution"
                permission: pdriverInfo._permAdminPref
            },
            PrefModelElement {
                entryTitle: qsTr("Communication", "Preferences::Configuration::Drivers::Status::Entry::Title - Communication")
                entryEnableSelectionText: true
                entrySelectionText: qsTr("Internal error", "Preferences::Configuration::Drivers::Status::Entry::Selection - Internal error")
                entryDisableClickAction: true
                entryVisible: pdriverInfo._foundInterface && pdriverInfo._errorInterface !== 0
                entryTag: "internalError"
                permission: pdriverInfo._permAdminPref
            },
            PrefModelElement {
                entryTitle: qsTr("Programming mode", "Preferences::Configuration::Drivers::Status::Entry::Title - Programming mode")
                entryEnableSelectionText: true
                entrySelectionText: pdriverInfo._driverInfo !== null ? pdriverInfo.statusText(entryTag) : ""
                entryDisableClickAction: true
                entryVisible: pdriverInfo._noError && Info.baos_mode
                entryTag: "inProgramming"
                permission: pdriverInfo._permAdminPref
            },
            PrefModelElement {
                entryTitle: qsTr("Downloading", "Preferences::Configuration::Drivers::Status::Entry::Title - Downloading")
                entryEnableSelectionText: true
                entrySelectionText: pdriverInfo._driverInfo !== null ? pdriverInfo.statusText(entryTag) : ""
                entryDisableClickAction: true
                entryVisible: pdriverInfo._noError && Info.baos_mode
                entryTag: "inDownload"
                permission: pdriverInfo._permAdminPref
            },
            PrefModelElement {
                entryTitle: qsTr("Writing memory", "Preferences::Configuration::Drivers::Status::Entry::Title - Writing memory")
                entryEnableSelectionText: true
                entrySelectionText: pdriverInfo._driverInfo !== null ? pdriverInfo.statusText(entryTag) : ""
                entryDisableClickAction: true
                entryVisible: pdriverInfo._noError && Info.baos_mode && Info.getAppKnxBaosWriteBack()
                entryTag: "deviceInWrite"
                permission: pdriverInfo._permAdminPref
            }
        ]
    }
}

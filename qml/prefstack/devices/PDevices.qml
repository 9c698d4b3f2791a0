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

// The known panels: add, edit, delete, and choose the one to work on.
Templates.PList_Search {
    id: _devicesEditor

    // The delayed pairing success dialog.
    property string msg_title: ""
    property string msg_description: ""

    readonly property var _store: dbman.device_store ? dbman.device_store : null
    property bool _sorted: false
    // Raised by updateTags: the rows read their tags again.
    property int _tagRevision: 0
    property string _keyToDelete: ""
    readonly property int _tagConfirmDelete: 1
    readonly property int _msgTimeout: 2000

    // Tag colours, fixed by the design: fill and border.
    readonly property var _tagType: ["#e3d3f2", "#a188ba"]
    readonly property var _tagPaired: ["#e3ecbc", "#87a32c"]
    readonly property var _tagLocal: ["#e9d9ef", "#b53eff"]
    readonly property var _tagCloud: ["#d9e9ef", "#3ec8ff"]
    readonly property var _tagProg: ["#efd9d9", "#ff3e3e"]
    readonly property var _tagDefault: ["#fde1c6", "#ffb338"]
    readonly property var _tagKnx: ["#7fcd95", "#008124"]

    signal updateTags()

    preftitle: qsTr("Devices", "Preferences::DevicesList::Title - Devices list title")

    mainListFilter.sourceModel: _store ? _store.model : null
    mainListFilter.filterMode: DataModelFilter.FILTER_MODEL_DEFAULT
    mainListFilter.sortRole: _sorted ? DeviceModel.ROLE_NAME : 0
    mainListFilter.sortCaseSensitivity: Qt.CaseInsensitive
    mainList.delegate: _deviceDelegate
    btnAdd.visible: true

    function _message(title, text) {
        appcore.dlgBox(title, text, AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK,
                       AppCore.MSG_TAG_NO_VALIDATION, false)
    }

    // The tags of a row, right to left.
    function tagsOf(key, type, typeText, paired, localMode, offlineProg, knxMode) {
        if (!_store)
            return []
        var tags = []
        if (type !== Device.DEVICE_TYPE_UNKNOWN)
            tags.push({ "text": typeText, "colors": _tagType })
        if (paired)
            tags.push({ "text": _store.getLocalizedPairedTag(), "colors": _tagPaired })
        tags.push({ "text": _store.getLocalizedConnectionMode(localMode), "colors": localMode ? _tagLocal : _tagCloud })
        if (offlineProg)
            tags.push({ "text": _store.getLocalizedProgTag(), "colors": _tagProg })
        if (key === _store.default_device)
            tags.push({ "text": _store.getLocalizedDefaultTag(), "colors": _tagDefault })
        var knx = _store.getLocalizedKnxModeMode(knxMode)
        if (knx !== "" && (paired || offlineProg))
            tags.push({ "text": knx, "colors": _tagKnx })
        return tags
    }

    function pairingSuccessMsg(title, description) {
        msg_title = title
        msg_description = description
        _msgTimer.restart()
    }

    function _openDevice(key) {
        showPrefWizard(AppCore.PREF_MODE_WIZARD_DEVICE, { "device_key": key, "pairingSuccessMsgCallback": _devicesEditor })
    }

    function _askDelete(key, name) {
        _keyToDelete = key
        appcore.dlgBox(qsTr("Delete device %1?", "Preferences::DevicesList::Dialog::Title - Delete device confirmation prompt")
                       .arg(name),
                       qsTr("Its connection settings and all data kept for it on this computer are deleted too.",
                            "Preferences::DevicesList::Dialog::Text - Delete device confirmation prompt description"),
                       AppCore.MSG_LEVEL_WARNING, AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO,
                       _tagConfirmDelete, false, _devicesEditor)
    }

    function deleteDevice(key) {
        if (!_store)
            return
        var wasCurrent = key === _store.currentKey
        _store.request_remove_object(key)
        if (wasCurrent)
            appcore.switchDevice("")
    }

    function dlgCallback(tag, accepted, code) {
        if (tag === _tagConfirmDelete && accepted === true && _keyToDelete !== "")
            deleteDevice(_keyToDelete)
        _keyToDelete = ""
    }

    function selectDevice(key, paired, offlineProg, localMode) {
        if (!_store)
            return
        if (!paired && !offlineProg) {
            _message(qsTr("Device not paired!", "Preferences::DevicesList::Popup::Title - Selected device is not paired"),
                     qsTr("Pair the device to connect, or switch to offline mode to edit offline",
                          "Preferences::DevicesList::Popup::Text - Selected device is not paired description"))
            return
        }
        if (paired && localMode && !offlineProg) {
            var copy = _store.model.getCopyByKey(key, true)
            var incomplete = copy !== null && copy.hostname === "" && copy.ipaddress === ""
            dbman.deletePointer(copy)
            if (incomplete) {
                _message(qsTr("Incomplete device information!",
                              "Preferences::DevicesList::Popup::Title - Incomplete device information"),
                         qsTr("Cannot connect in local mode without hostname and without IP address; please redo pairing and retry",
                              "Preferences::DevicesList::Popup::Text - Incomplete device information, missing hostname/IP address description"))
                return
            }
        }
        _store.currentKey = key
        prefStackPop(null, false)
        appcore.switchDevice(key)
    }

    onPushed: {
        _sorted = true
        mainListFilter.sortColumn(0)
    }
    onPopped: _sorted = false
    onActivate: updateTags()
    onUpdateTags: _tagRevision++

    onSearchInputChanged: {
        if (key === "")
            mainListFilter.removeFilter("name/serial")
        else
            mainListFilter.insertFilter("name/serial", key)
        mainListFilter.update()
    }

    Connections {
        target: _devicesEditor.btnAdd
        function onClicked() {
            _devicesEditor._openDevice("")
        }
    }

    Timer {
        id: _msgTimer
        interval: _devicesEditor._msgTimeout
        onTriggered: _devicesEditor._message(_devicesEditor.msg_title, _devicesEditor.msg_description)
    }

    Component {
        id: _deviceDelegate

        Controls.CTableCell {
            id: cell

            required property int index
            required property string key
            required property string name
            required property string serial
            required property bool paired
            required property bool offline_prog
            required property int type
            required property string type_string
            required property bool connection_mode
            required property string knx_mode

            readonly property var _tags: _devicesEditor._tagRevision >= 0
                                         ? _devicesEditor.tagsOf(key, type, type_string, paired, connection_mode,
                                                                 offline_prog, knx_mode)
                                         : []

            width: ListView.view ? ListView.view.width : 0
            tcIndex: index
            title: name
            subtitle: qsTr("Serial", "Preferences::DevicesList::Menu::Entry::Subtitle - Device serial number")
                      + (serial !== "" ? ": " + serial : "")
            editControl: true
            deleteControl: true
            selected: _devicesEditor._store !== null && key === _devicesEditor._store.currentKey
            tagsControl: true
            tagDelegate: [
                Row {
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    layoutDirection: Qt.RightToLeft
                    spacing: 5

                    Repeater {
                        model: cell._tags
                        delegate: PDeviceTag {
                            required property var modelData
                            text: modelData.text
                            fillColor: modelData.colors[0]
                            borderColor: modelData.colors[1]
                        }
                    }
                }
            ]

            onEntryClicked: _devicesEditor.selectDevice(key, paired, offline_prog, connection_mode)
            onEditClicked: _devicesEditor._openDevice(key)
            onDeleteClicked: _devicesEditor._askDelete(key, name)
        }
    }
}

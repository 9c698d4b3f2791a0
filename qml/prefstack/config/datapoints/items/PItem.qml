import QtQuick 2.12
import QtQml 2.12
import Core.AppCore 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates

// One datapoint, added or edited as a wizard page on a copy: name,
// description, driver, datapoint type and the two addresses. The save
// checks everything first; a refused datapoint is never sent.
Templates.PList {
    id: pitem

    // The copy under edit, owned by the page.
    property var item: null
    // Empty for a new datapoint.
    property string item_key: ""
    // The element function the datapoint is made for, "" otherwise.
    property string function_key: ""
    property string functionKey: function_key
    property string nameProposal: ""
    property int listIndex: -1

    readonly property var _itemStore: dbman.item_store ? dbman.item_store : null
    readonly property var _driverStore: dbman.driver_store ? dbman.driver_store : null
    readonly property int _permAdminPref: PS_object_user_t.USER_PERMISSION_ADMIN_PREF

    // A save refused with the box shown.
    signal refused(string title, string text)
    readonly property int _driverType: item && _driverStore ? _driverStore.resolveDriverType(item.id_driver) : DriverStore.DRIVER_TYPE_UNKNOWN
    property bool _open: false
    property bool _nameFocused: false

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

    function _vanished() {
        _message(qsTr("Datapoint not found!", "Preferences::Configuration::Datapoints::Datapoint::Popup::Title - Datapoint deleted meanwhile"),
                 qsTr("The datapoint was deleted meanwhile, nothing was saved",
                      "Preferences::Configuration::Datapoints::Datapoint::Popup::Text - Datapoint deleted meanwhile"))
    }

    function init() {
        if (!_itemStore || !_driverStore)
            return
        _toolButton(AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
        if (item_key !== "") {
            item = _itemStore.model.getCopyByKey(item_key, true)
            preftitle = item ? item.name : ""
        } else {
            item = _itemStore.model.createObject(true)
            var single = _driverStore.checkForSingleDriver()
            if (single !== "")
                item.id_driver = single
            if (nameProposal !== "")
                item.name = nameProposal
            preftitle = qsTr("Add datapoint", "Preferences::Configuration::Datapoints::DatapointList::Datapoint::Title - Add new datapoint title")
        }
        _open = true
        updatePermissions()
    }

    function uninit() {
        _open = false
        if (item)
            dbman.deletePointer(item)
        item = null
        _toolButton(AppCore.PREF_NAVBAR_TOOLBTN_NONE)
    }

    function _onRequestSave() {
        aboutToSave()
    }

    function _onRequestClose() {
        aboutToClose()
    }

    function driverChosen(type, key) {
        if (!item || !_driverStore)
            return
        item.id_driver = _driverStore.getDriverId(type, key)
        if (functionKey !== "" && type === DriverStore.DRIVER_TYPE_KNX)
            item.type = _driverStore.getElementFunctionDpts(functionKey, DriverStore.DRIVER_TYPE_KNX)
        updatePermissions()
    }

    function typeChosen(type, typeformat) {
        if (!item)
            return
        item.type = type
        item.typeformat = typeformat
        updatePermissions()
    }

    function openDriverSelection() {
        if (!item || !_driverStore)
            return
        var page = prefStackPush("config/datapoints/items/PItem_DriverSelection", false, {
                                     "preftitle": preftitle,
                                     "selected_key": _driverStore.resolveDriverKey(item.id_driver),
                                     "selected_type": _driverType
                                 })
        if (!page)
            return
        page.didSelection.connect(pitem.driverChosen)
        page.popped.connect(function () {
            page.didSelection.disconnect(pitem.driverChosen)
        })
    }

    function openTypeSelection() {
        if (!item)
            return
        var page = prefStackPush("config/datapoints/items/PItem_TypeSelection", false, {
                                     "preftitle": preftitle,
                                     "type": item.type,
                                     "typeformat": item.typeformat,
                                     "drivertype": _driverType
                                 })
        if (!page)
            return
        page.didSelection.connect(pitem.typeChosen)
        page.requestSave.connect(pitem._onRequestSave)
        page.requestClose.connect(pitem._onRequestClose)
        page.popped.connect(function () {
            page.didSelection.disconnect(pitem.typeChosen)
            page.requestSave.disconnect(pitem._onRequestSave)
            page.requestClose.disconnect(pitem._onRequestClose)
        })
    }

    // The checks of the save, in order; "" when the datapoint may be sent,
    // else the failure shown. Normalises the addresses on the way.
    function validate() {
        if (!item) {
            console.error("NO item available for key " + item_key + ", can't save!")
            return "item"
        }
        if (item_key !== "" && !_itemStore.model.keyExists(item_key))
            return "vanished"
        if (item.name === "") {
            _message(qsTr("Datapoint name is required!", "Preferences::Configuration::Datapoints::Datapoint::Popup::Title - Name required"),
                     qsTr("Please enter a name for the datapoint", "Preferences::Configuration::Datapoints::Datapoint::Popup::Text - Name required"))
            return "name"
        }
        if (item.id_driver === "") {
            _message(qsTr("Driver selection required!", "Preferences::Configuration::Datapoints::Datapoint::Popup::Title - Driver required"),
                     qsTr("Please select a driver", "Preferences::Configuration::Datapoints::Datapoint::Popup::Text - Driver required"))
            return "driver"
        }
        if (item.id_driver.indexOf("knx") >= 0 && item.type === "") {
            _message(qsTr("Datapoint type required!", "Preferences::Configuration::Datapoints::Datapoint::Popup::Title - Datapoint type required"),
                     qsTr("Please select a datapoint type", "Preferences::Configuration::Datapoints::Datapoint::Popup::Text - Datapoint type required"))
            return "type"
        }
        if (item.command === "" && item.status === "") {
            _message(qsTr("Command or status required!", "Preferences::Configuration::Datapoints::Datapoint::Popup::Title - Address required"),
                     qsTr("Please enter a valid command or/and status definition",
                          "Preferences::Configuration::Datapoints::Datapoint::Popup::Text - Address required"))
            return "address"
        }
        var driverType = _driverStore.resolveDriverType(item.id_driver)
        var command = ""
        var status = ""
        if (item.command !== "") {
            command = _driverStore.validateAddress(driverType, item.command)
            if (command === "") {
                _message(qsTr("Command address invalid!", "Preferences::Configuration::Datapoints::Datapoint::Popup::Title - Command address invalid"),
                         _driverStore.getLocalizedAddressFormatHint(driverType))
                return "command"
            }
        }
        if (item.status !== "") {
            status = _driverStore.validateAddress(driverType, item.status)
            if (status === "") {
                _message(qsTr("Status address invalid!", "Preferences::Configuration::Datapoints::Datapoint::Popup::Title - Status address invalid"),
                         _driverStore.getLocalizedAddressFormatHint(driverType))
                return "status"
            }
        }
        item.command = command
        item.status = status
        return ""
    }

    // The checks, then the fields the save derives; "" when the datapoint
    // may be sent.
    function prepare() {
        var failure = validate()
        if (failure === "vanished" || (failure === "item" && item_key !== ""))
            _vanished()
        if (failure !== "")
            return failure
        item.feedback = item.status !== "" ? item.status : item.command
        item.interpreter = _driverStore.getInterpreterForDpt(_driverStore.resolveDriverType(item.id_driver), item.type, item.typeformat)
        item.enabled = true
        return ""
    }

    function aboutToSave() {
        if (!_itemStore || !_driverStore || prepare() !== "")
            return
        if (item_key !== "")
            _itemStore.request_set_item(item_key, item)
        else
            _itemStore.request_add_item(item)
        prefStackPopWizard()
    }

    function aboutToClose() {
        prefStackPopWizard()
    }

    onPushed: init()
    onPopped: uninit()
    onActivate: {
        if (_open)
            _toolButton(AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
        if (_open && !_nameFocused) {
            _nameFocused = true
            _focusTimer.start()
        }
    }

    // The name field takes the focus once, after the cells are made.
    Timer {
        id: _focusTimer
        interval: 0
        onTriggered: {
            var cell = pitem.mainList.itemAtIndex(0)
            if (cell && cell.inputField)
                cell.inputField.forceActiveFocus()
        }
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Name", "Preferences::Configuration::Datapoints::Datapoint::Entry::Title - Name")
                entryInputPlaceholder: qsTr("Enter datapoint name", "Preferences::Configuration::Datapoints::Datapoint::Entry::Placeholder - Name")
                entryEnableInputField: true
                entryInputFieldText: pitem.item ? pitem.item.name : ""
                entryTag: "item_name"
                permission: pitem._permAdminPref
                onActionTextinputChanged: {
                    if (pitem.item && pitem.item.name !== value)
                        pitem.item.name = value
                }
            },
            PrefModelElement {
                entryTitle: qsTr("Description", "Preferences::Configuration::Datapoints::Datapoint::Entry::Title - Description")
                entryInputPlaceholder: qsTr("Enter description", "Preferences::Configuration::Datapoints::Datapoint::Entry::Placeholder - Description")
                entryEnableInputField: true
                entryInputFieldText: pitem.item ? pitem.item.description : ""
                entryTag: "item_description"
                permission: pitem._permAdminPref
                onActionTextinputChanged: {
                    if (pitem.item && pitem.item.description !== value)
                        pitem.item.description = value
                }
            },
            PrefModelElement {
                entryTitle: qsTr("Driver", "Preferences::Configuration::Datapoints::Datapoint::Entry::Title - Driver")
                entrySubtitle: qsTr("Select driver for datapoint", "Preferences::Configuration::Datapoints::Datapoint::Entry::Subtitle - Driver")
                entryEnableSelectionText: true
                entrySelectionText: {
                    var name = pitem.item && pitem.item.id_driver !== "" && pitem._driverStore
                            ? pitem._driverStore.resolveDriverName(pitem.item.id_driver) : ""
                    return name !== "" ? name : qsTr("Choose driver", "Preferences::Configuration::Datapoints::Datapoint::Entry::Selection - No driver chosen")
                }
                entryEnableArrow: true
                entryTag: "item_driver"
                permission: pitem._permAdminPref
                onActionEntryClicked: pitem.openDriverSelection()
            },
            PrefModelElement {
                entryTitle: qsTr("Data point type", "Preferences::Configuration::Datapoints::Datapoint::Entry::Title - Datapoint type")
                entrySubtitle: qsTr("Select datapoint type", "Preferences::Configuration::Datapoints::Datapoint::Entry::Subtitle - Datapoint type")
                entryEnableSelectionText: true
                entrySelectionText: {
                    var name = pitem.item && pitem.item.type !== "" && pitem._driverStore
                            ? pitem._driverStore.getLocalizedKnxDptName(pitem.item.type, pitem.item.typeformat) : ""
                    return name !== "" ? name : qsTr("Choose datapoint type", "Preferences::Configuration::Datapoints::Datapoint::Entry::Selection - No datapoint type chosen")
                }
                entryEnableArrow: true
                entryVisible: pitem._driverType === DriverStore.DRIVER_TYPE_KNX
                entryTag: "item_type"
                permission: pitem._permAdminPref
                onActionEntryClicked: pitem.openTypeSelection()
            },
            PrefModelElement {
                entryTitle: qsTr("Command", "Preferences::Configuration::Datapoints::Datapoint::Entry::Title - Command address")
                entryInputPlaceholder: qsTr("Enter command address", "Preferences::Configuration::Datapoints::Datapoint::Entry::Placeholder - Command address")
                entryEnableInputField: true
                entryInputFieldText: pitem.item ? pitem.item.command : ""
                entryInputFieldTextValidator: pitem._driverStore ? pitem._driverStore.getAddressInputFilter(pitem._driverType) : ""
                entryTag: "item_command"
                permission: pitem._permAdminPref
                onActionTextinputChanged: {
                    if (pitem.item && pitem.item.command !== value)
                        pitem.item.command = value
                }
            },
            PrefModelElement {
                entryTitle: qsTr("Status", "Preferences::Configuration::Datapoints::Datapoint::Entry::Title - Status address")
                entryInputPlaceholder: qsTr("Enter status address", "Preferences::Configuration::Datapoints::Datapoint::Entry::Placeholder - Status address")
                entryEnableInputField: true
                entryInputFieldText: pitem.item ? pitem.item.status : ""
                entryInputFieldTextValidator: pitem._driverStore ? pitem._driverStore.getAddressInputFilter(pitem._driverType) : ""
                entryTag: "item_status"
                permission: pitem._permAdminPref
                onActionTextinputChanged: {
                    if (pitem.item && pitem.item.status !== value)
                        pitem.item.status = value
                }
            }
        ]
    }
}

import QtQuick 2.12
import QtQml 2.12
import Core.AppCore 1.0
import Core.Info 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates

// The date/time synchronisation with the KNX bus, edited as a wizard page
// on a copy of the driver clock settings and sent on save.
Templates.PList {
    id: pdatetimeSync

    // The copy under edit, owned by the page until the save hands it over.
    property var clock: null
    readonly property int maxInterval: 9999
    readonly property string intervalFilter: "[0-9]{0,4}"

    readonly property var _driverStore: dbman.driver_store ? dbman.driver_store : null
    readonly property var _itemStore: dbman.item_store ? dbman.item_store : null
    readonly property int _permAdminPref: PS_object_user_t.USER_PERMISSION_ADMIN_PREF

    // A save refused with the box shown.
    signal refused(string title, string text)
    // The clock settings tell no changes: the rows show these copies of
    // their fields, read again after every change.
    property bool _enabled: false
    property int _mode: 0
    property string _idTime: ""
    property string _idDate: ""
    property string _idDateTime: ""
    property int _timeInterval: 0
    property int _dateInterval: 0
    property int _dateTimeInterval: 0
    property bool _open: false

    readonly property bool _intervalsDisabled: !_enabled || _mode === DriverStore.DRIVER_CLOCK_MODE_SYNCH_FROM_DRIVER

    preftitle: qsTr("Date/time synchronization", "Preferences::Configuration::Plugins::DateTimeSync::Title - Date/time synchronization page title")
    listEditButtonLabel: qsTr("REMOVE", "Preferences::Configuration::Plugins::DateTimeSync::Entry::Button - Remove datapoint link")

    function _toolButton(type) {
        var w = prefWindow()
        if (w)
            w.navBarToolBtnType = type
    }

    function _changed() {
        var c = clock
        _enabled = c !== null && c.enabled
        _mode = c !== null ? c.mode : 0
        _idTime = c !== null ? c.id_item_time : ""
        _idDate = c !== null ? c.id_item_date : ""
        _idDateTime = c !== null ? c.id_item_datetime : ""
        _timeInterval = c !== null ? c.time_to_write : 0
        _dateInterval = c !== null ? c.date_to_write : 0
        _dateTimeInterval = c !== null ? c.datetime_to_write : 0
        updatePermissions()
    }

    function modeText(mode) {
        return _driverStore ? _driverStore.getLocalizedDriverClockMode(mode) : ""
    }

    // The name of a linked datapoint, or the placeholder.
    function itemName(key) {
        var name = ""
        if (key && key !== "" && _itemStore) {
            var copy = _itemStore.model.getCopyByKey(key, true)
            if (copy) {
                name = copy.name
                dbman.deletePointer(copy)
            }
        }
        return name !== "" ? name : qsTr("Choose datapoint", "Preferences::Configuration::Plugins::DateTimeSync::Entry::Selection - No datapoint chosen")
    }

    function setValue(name, v) {
        if (!clock || clock[name] === v)
            return
        clock[name] = v
        _changed()
    }

    function setInterval(name, text) {
        setValue(name, text === "" ? 0 : parseInt(text, 10))
    }

    function init() {
        _toolButton(AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
        clock = _driverStore && _driverStore.driverclock ? _driverStore.createDriverClockFrom(_driverStore.driverclock) : null
        _open = true
        _changed()
    }

    function uninit() {
        _open = false
        if (clock) {
            var old = clock
            clock = null
            dbman.deletePointer(old)
        }
        _toolButton(AppCore.PREF_NAVBAR_TOOLBTN_NONE)
    }

    function _onRequestSave() {
        aboutToSave()
    }

    function openModeSelection() {
        if (!clock)
            return
        var page = prefStackPush("templates/PSelection", false, {
                                     "preftitle": preftitle,
                                     "title": qsTr("Mode", "Preferences::Configuration::Plugins::DateTimeSync::ModeSelection::Title - Synchronization mode"),
                                     "selection": clock.mode,
                                     "selectionRole": ["entryNumber"],
                                     "mainListModel": _modeModel
                                 })
        if (!page)
            return
        var choose = function (index, value, role, tag) {
            pdatetimeSync.setValue("mode", Number(Array.isArray(value) ? value[0] : value))
        }
        page.didSelection.connect(choose)
        page.requestSave.connect(pdatetimeSync._onRequestSave)
        page.popped.connect(function () {
            page.didSelection.disconnect(choose)
            page.requestSave.disconnect(pdatetimeSync._onRequestSave)
        })
    }

    function openItemSelection(field, tag) {
        if (!clock)
            return
        var current = clock[field]
        var page = prefStackPush("config/datapoints/items/PItems", false, {
                                     "preftitle": preftitle,
                                     "listMode": 1,
                                     "selected_id": current !== "" ? current : "none",
                                     "selection_tag": tag
                                 })
        if (!page)
            return
        var take = function (key, selectionTag) {
            if (selectionTag === tag)
                pdatetimeSync.setValue(field, key)
        }
        page.didSelection.connect(take)
        page.popped.connect(function () {
            page.didSelection.disconnect(take)
        })
    }

    function aboutToSave() {
        if (!clock) {
            prefStackPopWizard()
            return
        }
        if (clock.time_to_write > maxInterval || clock.date_to_write > maxInterval || clock.datetime_to_write > maxInterval) {
            var title = qsTr("Invalid value!", "Preferences::Configuration::Plugins::DateTimeSync::Popup::Title - Invalid interval")
            var text = qsTr("Max. allowed time interval(s) \"%1\" min.",
                            "Preferences::Configuration::Plugins::DateTimeSync::Popup::Text - Invalid interval").arg(maxInterval)
            refused(title, text)
            appcore.dlgBox(title, text, AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false)
            return
        }
        var settings = clock
        clock = null
        if (_driverStore)
            _driverStore.request_clock_set(settings)
        else
            dbman.deletePointer(settings)
        prefStackPopWizard()
    }

    onPushed: init()
    onPopped: uninit()
    onActivate: {
        if (_open) {
            _toolButton(AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
            _changed()
        }
    }

    PrefModel {
        id: _modeModel
        list: [
            PrefModelElement {
                entryNumber: DriverStore.DRIVER_CLOCK_MODE_SYNCH_TO_DRIVER
                entryTitle: pdatetimeSync.modeText(entryNumber)
                permission: pdatetimeSync._permAdminPref
            },
            PrefModelElement {
                entryNumber: DriverStore.DRIVER_CLOCK_MODE_SYNCH_FROM_DRIVER
                entryTitle: pdatetimeSync.modeText(entryNumber)
                permission: pdatetimeSync._permAdminPref
            }
        ]
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Enable date/time synchronization", "Preferences::Configuration::Plugins::DateTimeSync::Entry::Title - Enable synchronization")
                entryEnableSwitch: true
                entrySwitchChecked: pdatetimeSync._enabled
                entryTag: "clock_enabled"
                permission: pdatetimeSync._permAdminPref
                onActionSwitch: pdatetimeSync.setValue("enabled", value)
            },
            PrefModelElement {
                entryTitle: qsTr("Synchronization mode", "Preferences::Configuration::Plugins::DateTimeSync::Entry::Title - Synchronization mode")
                entryEnableSelectionText: true
                entrySelectionText: pdatetimeSync.modeText(pdatetimeSync._mode)
                entryEnableArrow: true
                entryDisabled: !pdatetimeSync._enabled
                entryTag: "clock_mode"
                permission: pdatetimeSync._permAdminPref
                onActionEntryClicked: pdatetimeSync.openModeSelection()
            },
            PrefModelElement {
                entryTitle: qsTr("Time datapoint", "Preferences::Configuration::Plugins::DateTimeSync::Entry::Title - Time datapoint")
                entryEnableSelectionText: true
                entrySelectionText: pdatetimeSync.itemName(pdatetimeSync._idTime)
                entryEnableArrow: true
                entryEnableEdit: true
                entryVisible: !Info.baos_mode
                entryDisabled: !pdatetimeSync._enabled
                entryTag: "clock_time"
                permission: pdatetimeSync._permAdminPref
                onActionEntryClicked: pdatetimeSync.openItemSelection("id_item_time", entryTag)
                onActionEditClicked: pdatetimeSync.setValue("id_item_time", "")
            },
            PrefModelElement {
                entryTitle: qsTr("Date datapoint", "Preferences::Configuration::Plugins::DateTimeSync::Entry::Title - Date datapoint")
                entryEnableSelectionText: true
                entrySelectionText: pdatetimeSync.itemName(pdatetimeSync._idDate)
                entryEnableArrow: true
                entryEnableEdit: true
                entryVisible: !Info.baos_mode
                entryDisabled: !pdatetimeSync._enabled
                entryTag: "clock_date"
                permission: pdatetimeSync._permAdminPref
                onActionEntryClicked: pdatetimeSync.openItemSelection("id_item_date", entryTag)
                onActionEditClicked: pdatetimeSync.setValue("id_item_date", "")
            },
            PrefModelElement {
                entryTitle: qsTr("Date/time datapoint", "Preferences::Configuration::Plugins::DateTimeSync::Entry::Title - Date/time datapoint")
                entryEnableSelectionText: true
                entrySelectionText: pdatetimeSync.itemName(pdatetimeSync._idDateTime)
                entryEnableArrow: true
                entryEnableEdit: true
                entryVisible: !Info.baos_mode
                entryDisabled: !pdatetimeSync._enabled
                entryTag: "clock_datetime"
                permission: pdatetimeSync._permAdminPref
                onActionEntryClicked: pdatetimeSync.openItemSelection("id_item_datetime", entryTag)
                onActionEditClicked: pdatetimeSync.setValue("id_item_datetime", "")
            },
            PrefModelElement {
                entryTitle: qsTr("Send time interval [min]", "Preferences::Configuration::Plugins::DateTimeSync::Entry::Title - Time interval")
                entryInputPlaceholder: qsTr("Enter interval in minutes (0=disabled)",
                                            "Preferences::Configuration::Plugins::DateTimeSync::Entry::Placeholder - Time interval")
                entryEnableInputField: true
                entryInputFieldText: pdatetimeSync.clock !== null ? String(pdatetimeSync._timeInterval) : ""
                entryInputFieldTextValidator: pdatetimeSync.intervalFilter
                entryDisabled: pdatetimeSync._intervalsDisabled
                entryTag: "clock_time_interval"
                permission: pdatetimeSync._permAdminPref
                onActionTextinputChanged: pdatetimeSync.setInterval("time_to_write", value)
            },
            PrefModelElement {
                entryTitle: qsTr("Send date interval [min]", "Preferences::Configuration::Plugins::DateTimeSync::Entry::Title - Date interval")
                entryInputPlaceholder: qsTr("Enter interval in minutes (0=disabled)",
                                            "Preferences::Configuration::Plugins::DateTimeSync::Entry::Placeholder - Date interval")
                entryEnableInputField: true
                entryInputFieldText: pdatetimeSync.clock !== null ? String(pdatetimeSync._dateInterval) : ""
                entryInputFieldTextValidator: pdatetimeSync.intervalFilter
                entryDisabled: pdatetimeSync._intervalsDisabled
                entryTag: "clock_date_interval"
                permission: pdatetimeSync._permAdminPref
                onActionTextinputChanged: pdatetimeSync.setInterval("date_to_write", value)
            },
            PrefModelElement {
                entryTitle: qsTr("Send date-time interval [min]", "Preferences::Configuration::Plugins::DateTimeSync::Entry::Title - Date-time interval")
                entryInputPlaceholder: qsTr("Enter interval in minutes (0=disabled)",
                                            "Preferences::Configuration::Plugins::DateTimeSync::Entry::Placeholder - Date-time interval")
                entryEnableInputField: true
                entryInputFieldText: pdatetimeSync.clock !== null ? String(pdatetimeSync._dateTimeInterval) : ""
                entryInputFieldTextValidator: pdatetimeSync.intervalFilter
                entryDisabled: pdatetimeSync._intervalsDisabled
                entryTag: "clock_datetime_interval"
                permission: pdatetimeSync._permAdminPref
                onActionTextinputChanged: pdatetimeSync.setInterval("datetime_to_write", value)
            }
        ]
    }
}

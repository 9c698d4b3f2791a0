import QtQuick 2.12
import QtQml 2.12
import Core.AppCore 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates

// The ETS import: the export file, the KNX bus, the options and the import
// rules; Next opens the process wizard. Works on a copy of the stored
// import configuration and writes it back after every choice.
Templates.PList {
    id: petsImport

    property var _conf: ({})
    readonly property var _drivers: dbman.driver_store ? dbman.driver_store : null
    readonly property int _permAdminPref: PS_object_user_t.USER_PERMISSION_ADMIN_PREF
    readonly property string _fileTag: "select_ets_import_file"
    readonly property string _chooseDriver: qsTr("Choose driver", "Preferences::Datapoints::EtsImport::Menu::Entry::State - No KNX driver chosen")
    property var _subPage: null
    property bool _subIsDriver: false

    preftitle: qsTr("ETS Import", "Preferences::Datapoints::EtsImport::Title - ETS import page title")
    headertitle: preftitle

    function _message(title, text) {
        appcore.dlgBox(title, text, AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false)
    }

    function _navigation() {
        var w = prefWindow()
        if (!w)
            return
        w.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NEXT
        w.navBarBackBtnType = AppCore.PREF_NAVBAR_BACKBTN_AUTO
    }

    function _copy(map) {
        var copy = {}
        for (var key in map)
            copy[key] = map[key]
        return copy
    }

    // Sets one key of the configuration and stores it.
    function _set(key, value) {
        var conf = _copy(_conf)
        conf[key] = value
        _conf = conf
        _save()
        updatePermissions()
    }

    function _save() {
        dbman.etsimportconf = _copy(_conf)
        dbman.writeEtsImport()
    }

    function _load() {
        var conf = _copy(dbman.etsimportconf)
        var defaults = { "opt_delete_ex": false, "opt_append_new": true, "opt_update_ex": true,
                         "opt_remove_miss": false, "opt_enable_imru": false }
        for (var key in defaults) {
            if (conf[key] === undefined)
                conf[key] = defaults[key]
        }
        if (conf.file === undefined)
            conf.file = ""
        if (conf.driver_key === undefined)
            conf.driver_key = ""
        _conf = conf
        _showDriver()
    }

    // The name of the chosen bus; a key whose bus is gone is cleared.
    function _showDriver() {
        var key = _conf.driver_key
        var copy = key !== "" && _drivers ? _drivers.modelknx.getCopyByKey(key) : null
        if (copy === null) {
            if (key !== "")
                _set("driver_key", "")
            _driverEntry.entrySelectionText = _chooseDriver
        } else {
            _driverEntry.entrySelectionText = _drivers.resolveDriverName(_drivers.getDriverId(DriverStore.DRIVER_TYPE_KNX, key))
            dbman.deletePointer(copy)
        }
        // The rows show what their elements hold once the model says so.
        updatePermissions()
    }

    function _chooseFile() {
        var folder = _conf.file !== "" ? dbman.getFilesDir(_conf.file) : appcore.getStandardLocation(1)
        var file = appcore.fileDialog(AppCore.FILE_DIALOG_MODE_OPEN_FILE,
                                      qsTr("Select file", "Preferences::Datapoints::EtsImport::Dialog::Title - Select ETS export file"),
                                      "esf", "", folder, ["*.esf"], _fileTag)
        fileDlgSelectedCallback(_fileTag, file)
    }

    function fileDlgSelectedCallback(tag, file) {
        if (tag !== _fileTag || !file || file === "")
            return
        var path = String(file)
        if (path.indexOf("file://") === 0)
            path = decodeURIComponent(path.substring(7))
        _set("file", path)
    }

    function _openSub(name, params) {
        var page = prefStackPush(name, false, params)
        if (!page)
            return
        _subPage = page
        _subIsDriver = name === "config/driver/PDriver_Selection"
        page.popped.connect(_subPopped)
        if (_subIsDriver)
            page.didSelection.connect(_driverChosen)
    }

    // A sub-page closed: the options come back, and everything is stored
    // (the rules with the configuration).
    function _subPopped() {
        var page = _subPage
        _subPage = null
        if (!page)
            return
        page.popped.disconnect(_subPopped)
        if (_subIsDriver)
            page.didSelection.disconnect(_driverChosen)
        else if (page.importconf !== undefined)
            _conf = _copy(page.importconf)
        _save()
    }

    function _driverChosen(key, type) {
        _set("driver_key", key)
        _showDriver()
    }

    function aboutToNext() {
        if (_conf.file === "") {
            _message(qsTr("File selection required!", "Preferences::Datapoints::EtsImport::Popup::Title - No file selected"),
                     qsTr("Please select a valid OPC-Export file exported from ETS (*.esf)", "Preferences::Datapoints::EtsImport::Popup::Text - No file selected"))
            return
        }
        if (_conf.driver_key === "") {
            _message(qsTr("Driver required!", "Preferences::Datapoints::EtsImport::Popup::Title - No driver selected"),
                     qsTr("Please select a valid KNX driver", "Preferences::Datapoints::EtsImport::Popup::Text - No driver selected"))
            return
        }
        if (!dbman.fileExists(_conf.file)) {
            _message(qsTr("Import file not found!", "Preferences::Datapoints::EtsImport::Popup::Title - Import file not found"),
                     qsTr("Selected import file not found, please select a valid import file", "Preferences::Datapoints::EtsImport::Popup::Text - Import file not found"))
            return
        }
        showPrefWizard(AppCore.PREF_MODE_WIZARD_ETS_IMPORT_PROCESS, { "preftitle": preftitle, "importconf": _copy(_conf) })
    }

    onPushed: {
        _load()
        _navigation()
    }
    onActivate: {
        _navigation()
        _load()
    }
    onPopped: {
        var w = prefWindow()
        if (w)
            w.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Select ETS OPC-Export file", "Preferences::Datapoints::EtsImport::Menu::Entry::Title - Select export file")
                entrySubtitle: petsImport._conf.file !== undefined ? petsImport._conf.file : ""
                entryEnableArrow: true
                entryTag: "ets_file"
                permission: petsImport._permAdminPref
                onActionEntryClicked: petsImport._chooseFile()
            },
            PrefModelElement {
                id: _driverEntry
                entryTitle: qsTr("KNX driver", "Preferences::Datapoints::EtsImport::Menu::Entry::Title - KNX driver")
                entrySubtitle: qsTr("KNX driver to apply", "Preferences::Datapoints::EtsImport::Menu::Entry::Subtitle - KNX driver")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entryTag: "ets_driver"
                permission: petsImport._permAdminPref
                onActionEntryClicked: petsImport._openSub("config/driver/PDriver_Selection", {
                                                              "selected_key": petsImport._conf.driver_key,
                                                              "selected_type": DriverStore.DRIVER_TYPE_KNX,
                                                              "filterByType": DriverStore.DRIVER_TYPE_KNX
                                                          })
            },
            PrefModelElement {
                entryTitle: qsTr("Options", "Preferences::Datapoints::EtsImport::Menu::Entry::Title - Options")
                entrySubtitle: qsTr("Import options", "Preferences::Datapoints::EtsImport::Menu::Entry::Subtitle - Options")
                entryEnableArrow: true
                entryTag: "ets_options"
                permission: petsImport._permAdminPref
                onActionEntryClicked: petsImport._openSub("config/datapoints/ets_import/PEtsImport_Options",
                                                          { "importconf": petsImport._copy(petsImport._conf) })
            },
            PrefModelElement {
                entryTitle: qsTr("Import rules", "Preferences::Datapoints::EtsImport::Menu::Entry::Title - Import rules")
                entrySubtitle: qsTr("Setup import automatism", "Preferences::Datapoints::EtsImport::Menu::Entry::Subtitle - Import rules")
                entryEnableArrow: true
                entryTag: "ets_rules"
                permission: petsImport._permAdminPref
                onActionEntryClicked: petsImport._openSub("config/datapoints/ets_import/PEtsImport_Rules", {})
            }
        ]
    }
}

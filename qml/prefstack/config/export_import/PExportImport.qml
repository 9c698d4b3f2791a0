import QtQuick 2.12
import QtQml 2.12
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.Info 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import Core.Converter 1.0
import QtQuick.Controls 2.12
import "qrc:/prefstack/templates" as Templates
import "qrc:/controls/dialog" as Dialogs
import "qrc:/controls/tumbler" as Tumbler
import "qrc:/controls" as Controls

// Export of the configuration to a file, import of an export file and the
// reset of the panel's database. The progress of an export or an import
// arrives as status values of the database manager: a loading screen while
// it runs, a box for each failure.
Templates.PList {
    id: pexportimport

    readonly property int dlgTagResetDb: 1
    readonly property int dlgTagTerminalProjectSel: 2
    readonly property int dlgTagTerminalFloorSel: 3
    readonly property int dlgTagResetDbBaos: 4
    readonly property string tagExport: "save_export_file"
    readonly property string tagImport: "select_import_file"
    readonly property string tagReset: "reset_database"

    readonly property int _permAdminPref: PS_object_user_t.USER_PERMISSION_ADMIN_PREF
    readonly property bool _adminFlag: Info.adminOnPanel || Info.adminOnSmartDevice
    // The tool runs on a panel in KNX BAOS mode: a reset also resets the
    // panel's physical address.
    readonly property bool baosModuleReset: Info.isBrandDevice && Info.baos_mode

    property string prefSubtitle: ""

    readonly property string prefTitleExport: qsTr("Export", "Preferences::Configuration::Exportimport::Menu::Entry::Title - Export")
    readonly property string prefSubExport: qsTr("Export configuration",
                                                 "Preferences::Configuration::Exportimport::Menu::Entry::Subtitle - Export")
    readonly property string prefTitleImport: qsTr("Import", "Preferences::Configuration::Exportimport::Menu::Entry::Title - Import")
    readonly property string prefSubImport: qsTr("Import configuration",
                                                 "Preferences::Configuration::Exportimport::Menu::Entry::Subtitle - Import")
    readonly property string prefTitleReset: qsTr("Reset", "Preferences::Configuration::Exportimport::Menu::Entry::Title - Reset")
    readonly property string prefSubReset: qsTr("Reset configuration",
                                                "Preferences::Configuration::Exportimport::Menu::Entry::Subtitle - Reset")
    readonly property string prefSubExportImport: qsTr("Export/import configuration",
                                                       "Preferences::Configuration::Exportimport::Title::Subtitle - Export/import configuration")

    readonly property string _importFailed: qsTr("Import failed!",
                                                 "Preferences::Configuration::Exportimport::Popup::Title - Backup failed due to corrupt import file")

    // The update hint in use, null while none is open.
    property var _updateHint: null

    // The terminal project converter of the database manager, null while no
    // terminal import runs.
    readonly property QtObject cterminal: dbman.cterminal
    // Floors ticked in the floor dialog.
    property var _floorSel: []
    // The driver hint waits for the interface to be ready after the restore.
    property bool _driverHintPending: false
    readonly property int _choiceHeaderHeight: 70

    headertitle: prefSubtitle

    function init() {
        updatePrefTitle()
        mainListFilter.update()
    }

    function uninit() {
        if (_updateHint) {
            _updateHint.destroy()
            _updateHint = null
        }
    }

    function updatePrefTitle() {
        if (!_adminFlag) {
            preftitle = prefTitleExport + "/" + prefTitleImport
            prefSubtitle = prefSubExportImport
        } else {
            preftitle = prefTitleExport
            prefSubtitle = prefSubExport
        }
    }

    function _box(title, text, level) {
        appcore.dlgBox(title, text, level === undefined ? AppCore.MSG_LEVEL_NEUTRAL : level, AppCore.MSG_BUTTONS_OK,
                       AppCore.MSG_TAG_NO_VALIDATION, false, null)
    }

    // A path from the file dialog: a local file URL becomes its path.
    function _localPath(file) {
        var path = file ? String(file) : ""
        if (path.indexOf("file://") === 0)
            path = decodeURIComponent(path.substring(7))
        return path
    }

    function _fileName(path) {
        var slash = Math.max(path.lastIndexOf("/"), path.lastIndexOf("\\"))
        return slash >= 0 ? path.substring(slash + 1) : path
    }

    // The export name as written: the export suffix is appended unless the
    // text after the name's last dot is that suffix already.
    function exportFileName(path) {
        var suffix = Info.getAppConfFileSuffixExport()
        var name = _fileName(path)
        var dot = name.lastIndexOf(".")
        if (dot < 0 || name.substring(dot + 1) !== suffix)
            return path + "." + suffix
        return path
    }

    function _isTerminalFile(path) {
        var ending = "." + Info.getAppTerminalSuffix()
        return path.length > ending.length && path.substring(path.length - ending.length) === ending
    }

    function _isImportFile(path) {
        var suffixes = Info.getAppConfFileSuffixImport()
        for (var i = 0; i < suffixes.length; ++i) {
            var ending = "." + suffixes[i]
            if (path.length > ending.length && path.substring(path.length - ending.length) === ending)
                return true
        }
        return false
    }

    // The text of the box for a file that is no export file.
    function unsupportedFileText(path) {
        var name = _fileName(path)
        var dot = name.lastIndexOf(".")
        var extension = dot >= 0 ? name.substring(dot) : ""
        var hint = ThemeMan.getUnsupportedImportFileTypeHint(extension)
        if (hint !== "")
            return hint
        return qsTr("File type %1 is not supported. Please use a supported file type: %2",
                    "Preferences::Configuration::Exportimport::Popup::Text - Backup failed due to import file type not supported description")
                .arg(extension !== "" ? "*" + extension : "unknown")
                .arg(Info.getAppConfFileFilterSuffixImport().join(", "))
    }

    // The remembered folder of a dialog when it still exists; else the
    // import and export folder, and the remembered one is forgotten.
    function _startFolder(save) {
        var pref = dbman.user_pref
        var folder = pref ? (save ? pref.last_filedlg_save_dir : pref.last_filedlg_open_dir) : ""
        if (folder !== "" && dbman.dirExists(folder))
            return folder
        if (pref) {
            if (save)
                pref.last_filedlg_save_dir = ""
            else
                pref.last_filedlg_open_dir = ""
        }
        return dbman.getPersistentDbToFilePath()
    }

    function _rememberFolder(path, save) {
        var pref = dbman.user_pref
        if (!pref)
            return
        var folder = dbman.getFilesDir(path)
        if (save)
            pref.last_filedlg_save_dir = folder
        else
            pref.last_filedlg_open_dir = folder
        dbman.writeUserPref()
    }

    function exportClicked() {
        var suffix = Info.getAppConfFileSuffixExport()
        var file = appcore.fileDialog(AppCore.FILE_DIALOG_MODE_SAVE_FILE,
                                      qsTr("Save file", "Preferences::Configuration::Exportimport::Dialog::Title - Save file"),
                                      suffix, dbman.getPersistentDbToFileName(), _startFolder(true),
                                      ["*." + suffix], tagExport)
        fileDlgSelectedCallback(tagExport, file)
    }

    function importClicked() {
        var file = appcore.fileDialog(AppCore.FILE_DIALOG_MODE_OPEN_FILE,
                                      qsTr("Select file", "Preferences::Configuration::Exportimport::Dialog::Title - Select import file"),
                                      Info.getAppConfFileSuffixExport(), "", _startFolder(false),
                                      Info.getAppConfFileFilterSuffixImport(), tagImport)
        fileDlgSelectedCallback(tagImport, file)
    }

    function resetClicked() {
        var title = qsTr("Are you sure?", "Preferences::Configuration::Exportimport::Dialog::Title - Really reset database confirmation prompt")
        if (baosModuleReset) {
            appcore.dlgBox(title,
                           qsTr("This will delete all content of the database and reset the physical address of this device; this action can't be undone. Do you really want to proceed?",
                                "Preferences::Configuration::Exportimport::Dialog::Text - Really reset database and physical address confirmation prompt description"),
                           AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO,
                           dlgTagResetDbBaos, false, pexportimport)
        } else {
            appcore.dlgBox(title,
                           qsTr("This will delete all content of the database and can't be undone. Do you really want to proceed?",
                                "Preferences::Configuration::Exportimport::Dialog::Text - Really reset database confirmation prompt description"),
                           AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO,
                           dlgTagResetDb, false, pexportimport)
        }
    }

    function fileDlgSelectedCallback(tag, file) {
        var path = _localPath(file)
        if (tag === tagExport) {
            if (path === "")
                return
            path = exportFileName(path)
            _rememberFolder(path, true)
            dbman.backup_database_to_file(path)
            if (Info.baos_mode && dbman.user_pref && !dbman.user_pref.discl_update_export)
                showUpdateHint()
        } else if (tag === tagImport) {
            if (path === "")
                return
            if (!dbman.fileExists(path)) {
                _box(qsTr("File not found!", "Preferences::Configuration::Exportimport::Popup::Title - File not found"),
                     qsTr("The selected file could not be found",
                          "Preferences::Configuration::Exportimport::Popup::Text - File not found description"))
                return
            }
            _rememberFolder(path, false)
            if (_isImportFile(path)) {
                dbman.restore_database_from_file(path)
                return
            }
            if (_isTerminalFile(path)) {
                startTerminalImport(path)
                return
            }
            _box(qsTr("Import failed!", "Preferences::Configuration::Exportimport::Popup::Title - Backup failed due to import file type not supported"),
                 unsupportedFileText(path))
        }
    }

    // A terminal project: the converter reads the file; it asks for a
    // project and floors through its progress, then gives the database.
    function startTerminalImport(path) {
        appcore.showLoadingScreen(AppCore.LSLID_NOLOCK)
        try {
            var converter = dbman.createTerminalConverter(path)
            if (converter.errorCode !== ConvTerminal.CONV_TERMINAL_ERR_NOERROR) {
                _terminalError(converter.getLocalizedErrorMsg(converter.errorCode))
                return
            }
            converter.convert()
        } catch (error) {
            _terminalError(String(error))
        }
    }

    function _terminalError(text) {
        _box(_importFailed, text, AppCore.MSG_LEVEL_ERROR)
        abortTerminalImport()
    }

    function abortTerminalImport() {
        appcore.hideLoadingScreen(AppCore.LSLID_NOLOCK)
        _projectDialog.close()
        _floorDialog.close()
        dbman.destroyTerminalConverter()
    }

    function onTerminalProgress(step) {
        var converter = cterminal
        if (!converter)
            return
        switch (step) {
        case ConvTerminal.CONV_TERMINAL_PROGRESS_PROJECT_SELECTION:
            _projectDialog.title = converter.getLocalizedProcessMsg(step)
            _projectDialog.choices = converter.getProjects()
            _projectDialog.open()
            break
        case ConvTerminal.CONV_TERMINAL_PROGRESS_FLOOR_SELECTION:
            _floorSel = []
            _floorDialog.title = converter.getLocalizedProcessMsg(step)
            _floorDialog.choices = converter.getFloors()
            _floorDialog.open()
            break
        case ConvTerminal.CONV_TERMINAL_PROGRESS_CONVERSION_FAILED:
            _terminalError(converter.getLocalizedErrorMsg(converter.errorCode))
            break
        case ConvTerminal.CONV_TERMINAL_PROGRESS_DONE:
            var data = converter.getConvertedData()
            // The driver hint only follows a database that was restored.
            if (data && Object.keys(data).length > 0) {
                dbman.restore_database_from_object(data)
                _driverHint = converter.getLocalizedProcessMsg(ConvTerminal.CONV_TERMINAL_PROGRESS_DONE_CONF_DRIVER_HINT)
                _driverHintPending = true
            } else {
                _box(_importFailed, converter.getLocalizedErrorMsg(ConvTerminal.CONV_TERMINAL_ERR_CONVERSION_FAILED_EMPTY_DB),
                     AppCore.MSG_LEVEL_ERROR)
            }
            appcore.hideLoadingScreen(AppCore.LSLID_NOLOCK)
            dbman.destroyTerminalConverter()
            _showDriverHintWhenReady()
            break
        }
    }

    property string _driverHint: ""

    function _showDriverHintWhenReady() {
        if (!_driverHintPending || appcore.appGuiStatus !== AppCore.APP_GUI_STATUS_READY)
            return
        _driverHintPending = false
        _box(prefTitleImport, _driverHint)
    }

    function _projectChosen(accepted) {
        var converter = cterminal
        if (!converter)
            return
        if (!accepted || _projectTumbler.currentIndex < 0) {
            abortTerminalImport()
            return
        }
        converter.setProjectIndex(_projectTumbler.currentIndex)
        converter.convert()
    }

    function _toggleFloor(index, on) {
        var selection = _floorSel.filter(function (entry) { return entry !== index })
        if (on)
            selection.push(index)
        selection.sort(function (a, b) { return a - b })
        _floorSel = selection
    }

    function _floorsChosen(accepted) {
        var converter = cterminal
        var selection = _floorSel
        _floorSel = []
        if (!converter)
            return
        if (!accepted || selection.length === 0) {
            abortTerminalImport()
            return
        }
        converter.setFloorSel(selection)
        converter.convert()
    }

    function dlgCallback(tag, result, code) {
        if (result !== true)
            return
        if (tag === dlgTagResetDb) {
            dbman.resetDb()
        } else if (tag === dlgTagResetDbBaos) {
            if (dbman.driver_store && dbman.device_store)
                dbman.driver_store.requestSetKnxMode(dbman.device_store.getEtsModeString())
        }
    }

    // The box of a status: {title, text, level}, or null for a status that
    // shows none.
    function statusBox(status) {
        var neutral = AppCore.MSG_LEVEL_NEUTRAL
        switch (status) {
        case CoreDbMan.DBMAN_BACKUP_STATUS_CREATE_DB_FAILED:
            return {
                "title": qsTr("Export failed!", "Preferences::Configuration::Exportimport::Popup::Title - Backup database creation failed"),
                "text": qsTr("Failed creating database.", "Preferences::Configuration::Exportimport::Popup::Text - Backup database creation failed description"),
                "level": neutral
            }
        case CoreDbMan.DBMAN_IMPORT_STATUS_BAOS_CORRUPT_VERSIONING:
            return {
                "title": qsTr("Import failed!", "Preferences::Configuration::Exportimport::Popup::Title - Backup failed due to corrupt versioning sector (BAOS)"),
                "text": qsTr("Corrupt versioning section.", "Preferences::Configuration::Exportimport::Popup::Text - Backup failed due to corrupt versioning sector (BAOS) description"),
                "level": neutral
            }
        case CoreDbMan.DBMAN_IMPORT_STATUS_CORRUPT_IMPORT_FILE:
        case CoreDbMan.DBMAN_IMPORT_STATUS_INCOMPATIBLE_SIGNING_ID:
            return {
                "title": _importFailed,
                "text": qsTr("Corrupt import file.", "Preferences::Configuration::Exportimport::Popup::Text - Backup failed due to corrupt import file description"),
                "level": neutral
            }
        case CoreDbMan.DBMAN_IMPORT_STATUS_BAOS_CORRUPT_SCHEDULER_SECTOR:
            return {
                "title": qsTr("Import failed!", "Preferences::Configuration::Exportimport::Popup::Title - Backup failed due to corrupt schedule sector (BAOS)"),
                "text": qsTr("Corrupt schedule section.", "Preferences::Configuration::Exportimport::Popup::Text - Backup failed due to corrupt schedule sector (BAOS) description"),
                "level": neutral
            }
        case CoreDbMan.DBMAN_IMPORT_STATUS_BAOS_CORRUPT_SCENARY_SECTOR:
            return {
                "title": qsTr("Import failed!", "Preferences::Configuration::Exportimport::Popup::Title - Backup failed due to corrupt sequence sector (BAOS)"),
                "text": qsTr("Corrupt sequence section.", "Preferences::Configuration::Exportimport::Popup::Text - Backup failed due to corrupt sequence sector (BAOS) description"),
                "level": neutral
            }
        case CoreDbMan.DBMAN_IMPORT_STATUS_BAOS_CORRUPT_ETSINFO_SECTOR:
            return {
                "title": qsTr("Import failed!", "Preferences::Configuration::Exportimport::Popup::Title - Backup failed due to corrupt ets information sector (BAOS)"),
                "text": qsTr("Corrupt ets information section.", "Preferences::Configuration::Exportimport::Popup::Text - Backup failed due to corrupt ets information sector (BAOS) description"),
                "level": neutral
            }
        case CoreDbMan.DBMAN_EXPORT_STATUS_DATABASE_SIZE_WARNING:
            return _sizeWarning(qsTr("Main database export exceeds the maximum size of %1KByte; please reduce size by removing elements before downloading.",
                                     "Preferences::Configuration::Exportimport::Popup::Text - Database critical size description"),
                                Info.getAppKnxBaosMemLimitDatabase())
        case CoreDbMan.DBMAN_EXPORT_STATUS_SCHEDULERS_SIZE_WARNING:
            return _sizeWarning(qsTr("Scheduler export exceeds the maximum size of %1KByte; please reduce size by reducing schedulers before downloading.",
                                     "Preferences::Configuration::Exportimport::Popup::Text - Scheduler critical size description"),
                                Info.getAppKnxBaosMemLimitSchedulers())
        case CoreDbMan.DBMAN_EXPORT_STATUS_SCENARY_SIZE_WARNING:
            return _sizeWarning(qsTr("Sequences export exceeds the maximum size of %1KByte; please reduce size by reducing sequences before downloading.",
                                     "Preferences::Configuration::Exportimport::Popup::Text - Sequences critical size description"),
                                Info.getAppKnxBaosMemLimitScenary())
        default:
            return null
        }
    }

    // The limits are given in bytes; the texts speak of KByte.
    function _sizeWarning(text, limitBytes) {
        return {
            "title": qsTr("Critical file size!", "Preferences::Configuration::Exportimport::Popup::Title - Export file critical file size"),
            "text": text.arg(Math.round(limitBytes / 1024)),
            "level": AppCore.MSG_LEVEL_WARNING
        }
    }

    function onStatus(status) {
        switch (status) {
        case CoreDbMan.DBMAN_BACKUP_STATUS_STARTED:
        case CoreDbMan.DBMAN_IMPORT_STATUS_STARTED:
        case CoreDbMan.DBMAN_RESTORE_STATUS_STARTED:
            appcore.showLoadingScreen(AppCore.LSLID_NOLOCK)
            return
        case CoreDbMan.DBMAN_BACKUP_STATUS_DONE:
        case CoreDbMan.DBMAN_IMPORT_STATUS_DONE:
        case CoreDbMan.DBMAN_RESTORE_STATUS_DONE:
            appcore.hideLoadingScreen(AppCore.LSLID_NOLOCK)
            return
        }
        var box = statusBox(status)
        if (box)
            _box(box.title, box.text, box.level)
    }

    // The software update hint after an export; its switch keeps it showing.
    function showUpdateHint() {
        if (_updateHint)
            return
        var pref = dbman.user_pref
        var url = ThemeMan.disclaimerUpdateUrl
        var onPanel = Info.isBrandDevice
        _updateHint = _updateHintComponent.createObject(pexportimport, {
            "title": qsTr("Sofware Update", "Preferences::Configuration::Exportimport::Dialog::Title - Export update hint"),
            "message": ThemeMan.disclaimerExportMessage,
            "url": onPanel ? url : "<a href=\"" + url + "\">"
                             + qsTr("Software Update instructions", "Preferences::Configuration::Exportimport::Dialog::Label - Export update hint link text")
                             + "</a>",
            "urlEnableLink": !onPanel,
            "switchLabel": qsTr("Show software update hint again",
                                "Preferences::Configuration::Exportimport::Dialog::Switch::Label - Export update hint do not show again switch"),
            "checked": pref ? !pref.discl_update_export : true
        })
        if (_updateHint)
            _updateHint.open()
    }

    function _updateHintAccepted(checked) {
        var pref = dbman.user_pref
        if (pref && pref.discl_update_export !== !checked) {
            pref.discl_update_export = !checked
            dbman.writeUserPref()
        }
        var hint = _updateHint
        _updateHint = null
        if (hint)
            hint.destroy()
    }

    onPushed: init()
    onPopped: uninit()

    Component {
        id: _updateHintComponent
        Dialogs.DLGDisclaimer {
            onAccept: pexportimport._updateHintAccepted(checked)
        }
    }

    Connections {
        target: dbman
        ignoreUnknownSignals: true
        function onBackupRestoreStatusChanged(statusEnum) {
            pexportimport.onStatus(statusEnum)
        }
    }

    Connections {
        target: pexportimport.cterminal
        ignoreUnknownSignals: true
        function onProgress(step) {
            pexportimport.onTerminalProgress(step)
        }
    }

    Connections {
        target: appcore
        ignoreUnknownSignals: true
        function onAppGuiStatusChanged() {
            pexportimport._showDriverHintWhenReady()
        }
    }

    // Project choice of a terminal project file with several projects.
    Dialogs.DLGSimple {
        id: _projectDialog
        objectName: "terminalProjectDialog"

        property var choices: []

        tag: pexportimport.dlgTagTerminalProjectSel
        modal: true
        dim: true
        closePolicy: Popup.CloseOnEscape
        standardButtons: Dialog.Ok | Dialog.Cancel
        forceTimestampHidden: true

        header: Rectangle {
            implicitHeight: pexportimport._choiceHeaderHeight
            color: ThemeMan.colorDlgBkg

            Text {
                anchors.fill: parent
                anchors.margins: 10
                text: _projectDialog.title
                color: ThemeMan.colorDlgBtn
                font.family: ThemeMan.fontDlg.family
                font.pixelSize: ThemeMan.sizeDlgTitle
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }

        contentItem: Tumbler.TSimple {
            id: _projectTumbler
            objectName: "terminalProjectTumbler"
            wrap: false
            model: _projectDialog.choices
        }

        onAboutToShow: _projectTumbler.currentIndex = 0
        onDlgResult: pexportimport._projectChosen(_accepted)
    }

    // Floor choice: every ticked floor is converted.
    Dialogs.DLGSimple {
        id: _floorDialog
        objectName: "terminalFloorDialog"

        property var choices: []
        property bool _answered: false

        tag: pexportimport.dlgTagTerminalFloorSel
        modal: true
        dim: true
        closePolicy: Popup.CloseOnEscape
        standardButtons: Dialog.Ok | Dialog.Cancel
        forceTimestampHidden: true
        disableAcceptBtn: pexportimport._floorSel.length === 0

        header: Rectangle {
            implicitHeight: pexportimport._choiceHeaderHeight
            color: ThemeMan.colorDlgBkg

            Text {
                anchors.fill: parent
                anchors.margins: 10
                text: _floorDialog.title
                color: ThemeMan.colorDlgBtn
                font.family: ThemeMan.fontDlg.family
                font.pixelSize: ThemeMan.sizeDlgTitle
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }

        contentItem: ListView {
            id: _floorList
            objectName: "terminalFloorList"
            clip: true
            model: _floorDialog.choices
            delegate: Controls.CCheckButton {
                required property int index
                required property var modelData
                objectName: "terminalFloor_" + index
                width: _floorList.width
                height: implicitHeight + 12
                text: modelData
                colorText: ThemeMan.colorDlgText
                onCheckedChanged: pexportimport._toggleFloor(index, checked)
            }
        }

        onDlgResult: pexportimport._floorsChosen(_accepted && _code === Dialog.Ok)
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: pexportimport.prefTitleExport
                entrySubtitle: pexportimport.prefSubExport
                entryTag: pexportimport.tagExport
                permission: pexportimport._permAdminPref
                onActionEntryClicked: pexportimport.exportClicked()
            },
            PrefModelElement {
                entryTitle: pexportimport.prefTitleImport
                entrySubtitle: pexportimport.prefSubImport
                entryTag: pexportimport.tagImport
                entryVisible: !pexportimport._adminFlag
                permission: pexportimport._permAdminPref
                onActionEntryClicked: pexportimport.importClicked()
            },
            PrefModelElement {
                entryTitle: pexportimport.prefTitleReset
                entrySubtitle: pexportimport.prefSubReset
                entryTag: pexportimport.tagReset
                entryVisible: !pexportimport._adminFlag || pexportimport.baosModuleReset
                permission: pexportimport._permAdminPref
                onActionEntryClicked: pexportimport.resetClicked()
            }
        ]
    }
}

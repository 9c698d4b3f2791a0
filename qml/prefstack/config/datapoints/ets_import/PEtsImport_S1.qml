import QtQuick 2.12
import QtQml 2.12
import QtQuick.Controls 2.12
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates
import "qrc:/controls" as Controls

// The import process: runs the four steps one after the other, shows each
// task's state and opens the type choice when datapoints need one.
Templates.PList {
    id: petsProcess

    property var importconf: ({})
    // 0 not started, 1 reading, 2 read, 3 merging, 4 merged, 5 type choice,
    // 6 applying rules, 7 rules applied, 8 finalising, 9 done
    property int _status: 0
    property var _typePage: null
    readonly property int _permAdminPref: PS_object_user_t.USER_PERMISSION_ADMIN_PREF
    readonly property string _processing: qsTr("processing", "Preferences::Datapoints::EtsImport::Process::Entry::State - Task running")
    readonly property int _tagAbort: 0
    readonly property int _tagSystemItems: 1

    headertitle: qsTr("Tasks", "Preferences::Datapoints::EtsImport::Process::Header - Tasks")

    function entryIsSelected(cell) {
        return cell.entryChecked
    }

    function _navigation(toolBtn, backBtn) {
        var w = prefWindow()
        if (!w)
            return
        w.navBarToolBtnType = toolBtn
        w.navBarBackBtnType = backBtn
    }

    function _closeWizard() {
        var w = prefWindow()
        if (w) {
            w.navBarBackBtnType = AppCore.PREF_NAVBAR_BACKBTN_AUTO
            w.prefStackPopWizard()
        }
    }

    function _mark(rows, processing, done) {
        for (var i = 0; i < rows.length; ++i) {
            rows[i].entrySelectionText = processing ? _processing : ""
            if (done)
                rows[i].entryChecked = true
        }
        updatePermissions()
    }

    function _resetRows() {
        var rows = [_rowDelete, _rowAppend, _rowUpdate, _rowRemove, _rowRules, _rowFinalize]
        for (var i = 0; i < rows.length; ++i) {
            rows[i].entrySelectionText = ""
            rows[i].entryChecked = false
        }
        _status = 0
        updatePermissions()
    }

    function _setStatus(value) {
        _status = value
        updatePermissions()
    }

    function _start() {
        _navigation(AppCore.PREF_NAVBAR_TOOLBTN_NONE, AppCore.PREF_NAVBAR_BACKBTN_CLOSE)
        appcore.etsImportStart(importconf)
    }

    // BAOS datapoints are removed only when the user says so.
    function aboutToNext() {
        if (_status !== 0)
            return
        var removing = importconf.opt_delete_ex === true || importconf.opt_remove_miss === true
        var count = removing ? appcore.etsImportSystemItemCount() : 0
        if (count > 0) {
            appcore.dlgBox(qsTr("Remove BAOS datapoints?", "Preferences::Datapoints::EtsImport::Popup::Title - Remove BAOS datapoints"),
                           qsTr("The panel holds %1 datapoints of the KNX BAOS driver (clock, presence simulation, temperatures, smart buttons). Remove them as well?",
                                "Preferences::Datapoints::EtsImport::Popup::Text - Remove BAOS datapoints").arg(count),
                           AppCore.MSG_LEVEL_WARNING, AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO, _tagSystemItems, false,
                           petsProcess)
            return
        }
        _start()
    }

    function aboutToSave() {
        _resetRows()
        _closeWizard()
    }

    function aboutToClose() {
        if (_status === 9) {
            _resetRows()
            _closeWizard()
            return
        }
        appcore.dlgBox(qsTr("Do you really want to abort?", "Preferences::Datapoints::EtsImport::Popup::Title - Abort import"), "",
                       AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO, _tagAbort, false,
                       petsProcess)
    }

    function dlgCallback(tag, accepted, code) {
        if (tag === _tagAbort) {
            if (accepted)
                appcore.etsImportAbort()
        } else if (tag === _tagSystemItems) {
            var conf = {}
            for (var key in importconf)
                conf[key] = importconf[key]
            conf.opt_remove_system = accepted === true
            importconf = conf
            _start()
        }
    }

    function _applyUpdates() {
        appcore.etsImportApplyUpdates()
    }

    function _finalize() {
        appcore.etsImportFinalize()
    }

    function _openTypes() {
        var page = prefStackPush("config/datapoints/ets_import/PEtsImport_S2", false,
                                 { "preftitle": preftitle, "importconf": importconf })
        if (!page)
            return
        _typePage = page
        page.requestNext.connect(_typesDone)
        page.requestClose.connect(aboutToClose)
    }

    function _releaseTypePage() {
        if (!_typePage)
            return
        _typePage.requestNext.disconnect(_typesDone)
        _typePage.requestClose.disconnect(aboutToClose)
        _typePage = null
    }

    function _typesDone() {
        _releaseTypePage()
        prefStackPop(StackView.index, false)
        _navigation(AppCore.PREF_NAVBAR_TOOLBTN_NONE, AppCore.PREF_NAVBAR_BACKBTN_CLOSE)
        _rulesTimer.start()
    }

    onPushed: {
        _resetRows()
        _navigation(AppCore.PREF_NAVBAR_TOOLBTN_NEXT, AppCore.PREF_NAVBAR_BACKBTN_CLOSE)
        updatePermissions()
    }
    onActivate: {
        if (_status === 9)
            _navigation(AppCore.PREF_NAVBAR_TOOLBTN_SAVE, AppCore.PREF_NAVBAR_BACKBTN_NONE)
        else
            _navigation(_status === 0 ? AppCore.PREF_NAVBAR_TOOLBTN_NEXT : AppCore.PREF_NAVBAR_TOOLBTN_NONE,
                        AppCore.PREF_NAVBAR_BACKBTN_CLOSE)
    }
    onPopped: {
        _rulesTimer.stop()
        _releaseTypePage()
        _resetRows()
    }

    Timer {
        id: _rulesTimer
        interval: 200
        repeat: false
        onTriggered: appcore.etsImportApplyRules()
    }

    Connections {
        target: appcore
        enabled: !petsProcess._popped
        function onEtsImportGeneratingItems() {
            petsProcess._setStatus(1)
            petsProcess._mark([_rowDelete, _rowAppend, _rowRemove], true, false)
        }
        function onEtsImportItemsGenerated() {
            petsProcess._setStatus(2)
            petsProcess._mark([_rowDelete, _rowAppend, _rowRemove], false, true)
            Qt.callLater(petsProcess._applyUpdates)
        }
        function onEtsImportApplyingUpdates() {
            petsProcess._setStatus(3)
            petsProcess._mark([_rowUpdate], true, false)
        }
        function onEtsImportUpdatesApplied() {
            petsProcess._setStatus(4)
            petsProcess._mark([_rowUpdate], false, true)
        }
        function onEtsImportDptSelectionRequired() {
            petsProcess._setStatus(5)
            petsProcess._openTypes()
        }
        function onEtsImportDptSelectionSkip() {
            petsProcess._setStatus(5)
            _rulesTimer.start()
        }
        function onEtsImportApplyingRules() {
            petsProcess._setStatus(6)
            petsProcess._mark([_rowRules], true, false)
        }
        function onEtsImportRulesApplied() {
            petsProcess._setStatus(7)
            petsProcess._mark([_rowRules], false, true)
            Qt.callLater(petsProcess._finalize)
        }
        function onEtsImportFinalizing() {
            petsProcess._setStatus(8)
            petsProcess._mark([_rowFinalize], true, false)
        }
        function onEtsImportDone() {
            petsProcess._setStatus(9)
            petsProcess._mark([_rowFinalize], false, true)
            petsProcess._navigation(AppCore.PREF_NAVBAR_TOOLBTN_SAVE, AppCore.PREF_NAVBAR_BACKBTN_NONE)
        }
        function onEtsImportFinalzeTimeout() {
            appcore.dlgBox(qsTr("Finalizing timed out!", "Preferences::Datapoints::EtsImport::Popup::Title - Finalizing timed out"),
                           qsTr("Finalizing import timed out, please retry", "Preferences::Datapoints::EtsImport::Popup::Text - Finalizing timed out"),
                           AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false)
            appcore.etsImportAbort()
        }
        function onEtsImportAborted() {
            _rulesTimer.stop()
            petsProcess._releaseTypePage()
            petsProcess._resetRows()
            petsProcess._closeWizard()
        }
        function onEtsImportProgressChanged(value) {
            _rowReading.entrySelectionText = value + " %"
            petsProcess.updatePermissions()
        }
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                id: _rowDelete
                entryTitle: qsTr("Delete existing", "Preferences::Datapoints::EtsImport::Process::Entry::Title - Delete existing")
                entryEnableSelectionText: true
                entryDisableClickAction: true
                entryVisible: petsProcess.importconf.opt_delete_ex === true
                permission: petsProcess._permAdminPref
            },
            PrefModelElement {
                id: _rowAppend
                entryTitle: qsTr("Append new", "Preferences::Datapoints::EtsImport::Process::Entry::Title - Append new")
                entryEnableSelectionText: true
                entryDisableClickAction: true
                entryVisible: petsProcess.importconf.opt_append_new === true
                permission: petsProcess._permAdminPref
            },
            PrefModelElement {
                id: _rowUpdate
                entryTitle: qsTr("Update existing", "Preferences::Datapoints::EtsImport::Process::Entry::Title - Update existing")
                entryEnableSelectionText: true
                entryDisableClickAction: true
                entryVisible: petsProcess.importconf.opt_update_ex === true
                permission: petsProcess._permAdminPref
            },
            PrefModelElement {
                id: _rowRemove
                entryTitle: qsTr("Remove missing", "Preferences::Datapoints::EtsImport::Process::Entry::Title - Remove missing")
                entryEnableSelectionText: true
                entryDisableClickAction: true
                entryVisible: petsProcess.importconf.opt_remove_miss === true
                permission: petsProcess._permAdminPref
            },
            PrefModelElement {
                id: _rowRules
                entryTitle: qsTr("Apply import rules", "Preferences::Datapoints::EtsImport::Process::Entry::Title - Apply import rules")
                entryEnableSelectionText: true
                entryDisableClickAction: true
                entryVisible: petsProcess.importconf.opt_enable_imru === true
                permission: petsProcess._permAdminPref
            },
            PrefModelElement {
                id: _rowFinalize
                entryTitle: qsTr("Finalize", "Preferences::Datapoints::EtsImport::Process::Entry::Title - Finalize")
                entryEnableSelectionText: true
                entryDisableClickAction: true
                permission: petsProcess._permAdminPref
            },
            // Once read: the file's lines did not tell which field holds
            // the group address.
            PrefModelElement {
                id: _rowLayout
                entryTitle: qsTr("File layout uncertain", "Preferences::Datapoints::EtsImport::Process::Entry::Title - The lines of the export file do not tell which field holds the group address")
                entrySubtitle: qsTr("Names read from the group path, group addresses from the second field", "Preferences::Datapoints::EtsImport::Process::Entry::Subtitle - How an export file of uncertain layout was read")
                entryEnableSelectionText: true
                entryDisableClickAction: true
                entryVisible: petsProcess._status >= 2 && appcore.etsImportLayoutUncertain
                permission: petsProcess._permAdminPref
            },
            // When done: the lines of the file that gave no datapoint.
            PrefModelElement {
                id: _rowSkipped
                entryTitle: qsTr("Lines skipped", "Preferences::Datapoints::EtsImport::Process::Entry::Title - Lines of the export file without a valid group address")
                entryEnableSelectionText: true
                entryDisableClickAction: true
                entrySelectionText: String(appcore.etsImportSkippedLines)
                entryVisible: petsProcess._status === 9 && appcore.etsImportSkippedLines > 0
                permission: petsProcess._permAdminPref
            },
            PrefModelElement {
                id: _rowReading
                entryTitle: qsTr("Reading file", "Preferences::Datapoints::EtsImport::Process::Entry::Title - Reading the export file")
                entryEnableSelectionText: true
                entryDisableClickAction: true
                entryVisible: petsProcess._status === 1
                permission: petsProcess._permAdminPref
            }
        ]
    }

    // Task rows slide in from the left; a running task pulses.
    mainList.delegate: Controls.CTableCell {
        id: taskCell

        required property int index
        required property string entryTitle
        required property string entrySubtitle
        required property string entrySelectionText
        required property bool entryChecked
        required property bool entryVisible

        readonly property bool _running: entrySelectionText === petsProcess._processing

        width: ListView.view ? ListView.view.width : 0
        tcIndex: index
        title: entryTitle
        subtitle: entrySubtitle
        // A row that explains itself takes the whole width.
        selectionControl: entrySubtitle === ""
        selectionText: entrySelectionText
        selected: entryChecked
        visible: entryVisible
        disableClickAction: true
        transform: Translate { id: _slide }

        NumberAnimation {
            target: _slide
            property: "x"
            from: -taskCell.width
            to: 0
            duration: 200
            running: true
        }
        SequentialAnimation on opacity {
            running: taskCell._running
            loops: Animation.Infinite
            NumberAnimation { to: 0.2; duration: 1500 }
            NumberAnimation { to: 1; duration: 1500 }
        }
        on_RunningChanged: {
            if (!_running)
                opacity = 1
        }
    }
}

import QtQuick 2.12
import QtQml 2.12
import QtQuick.Controls 2.12
import Core.AppCore 1.0
import Core.Info 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates

// The user's own changes on a BAOS panel: save them into the device's
// KNX parameter memory, or discard them by reloading from the device.
// Each action is asked first and ends in its dialog or its time-out.
Templates.PList {
    id: pbaosUserdata

    readonly property int tagSave: 1
    readonly property int tagDiscard: 2
    readonly property int tagSaveTimeout: 3
    readonly property int tagDiscardTimeout: 4
    readonly property int tagDiscardDone: 5
    readonly property int tagNothingToDiscard: 6

    readonly property int saveTimeoutMs: 60000
    readonly property int discardTimeoutMs: 60000
    readonly property int nothingToDiscardTimeoutMs: 15000
    readonly property int successDelayMs: 1000

    readonly property int _guiLoading: 4
    readonly property int _guiReady: 5
    readonly property int _permUserPref: PS_object_user_t.USER_PERMISSION_USER_PREF
    readonly property var _store: dbman.driver_store ? dbman.driver_store : null

    property alias saveTimer: _saveTimer
    property alias discardTimer: _discardTimer
    property alias nothingToDiscardTimer: _nothingToDiscardTimer
    property alias successTimer: _successTimer
    property alias storeLink: _storeLink
    property alias appLink: _appLink

    preftitle: qsTr("Save user changes", "Preferences::BaosUserdata::Title - Save user changes page title")

    function _dialog(title, text, buttons, tag) {
        appcore.dlgBox(title, text, AppCore.MSG_LEVEL_NEUTRAL, buttons, tag, false, pbaosUserdata)
    }

    function askSave() {
        _dialog(qsTr("Are you sure?", "Preferences::BaosUserdata::Popup::Title - Save question"),
                qsTr("This will save all personalization done and can't be undone. Do you really want to proceed?",
                     "Preferences::BaosUserdata::Popup::Text - Save question"),
                AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO, tagSave)
    }

    function askDiscard() {
        _dialog(qsTr("Are you sure?", "Preferences::BaosUserdata::Popup::Title - Discard question"),
                qsTr("All personalization will be discarded. Do you really want to proceed?",
                     "Preferences::BaosUserdata::Popup::Text - Discard question"),
                AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO, tagDiscard)
    }

    function startSave() {
        _storeLink.target = _store
        _saveTimer.restart()
        appcore.showLoadingScreen(AppCore.LSLID_LOCK_BAOS_WRITEBACK_TO_MEMORY)
        if (_store)
            _store.request_baos_write_on_device("0")
    }

    function startDiscard() {
        _appLink.target = appcore
        _nothingToDiscardTimer.restart()
        _discardTimer.restart()
        appcore.showLoadingScreen(AppCore.LSLID_LOCK_BAOS_RELOAD_FROM_MEMORY)
        if (_store)
            _store.request_baos_relaod_from_device("0")
    }

    function dlgCallback(tag, result, code) {
        if (result !== true)
            return
        if (tag === tagSave)
            startSave()
        else if (tag === tagDiscard)
            startDiscard()
    }

    function onDeviceInWrite(value) {
        if (value)
            return
        _saveTimer.stop()
        appcore.hideLoadingScreen(AppCore.LSLID_LOCK_BAOS_WRITEBACK_TO_MEMORY)
    }

    function onGuiStatus(value) {
        if (value === _guiLoading) {
            _nothingToDiscardTimer.stop()
        } else if (value === _guiReady) {
            _appLink.target = null
            _discardTimer.stop()
            _successTimer.restart()
        }
    }

    onPushed: {
        mainListFilter.update()
        _storeLink.target = _store
    }
    onPopped: _storeLink.target = null
    onVisibleChanged: {
        if (visible)
            mainListFilter.update()
    }
    StackView.onRemoved: {
        _storeLink.target = null
        _appLink.target = null
    }

    Connections {
        id: _storeLink
        target: null
        ignoreUnknownSignals: true
        function onBaosDeviceInWrite(value) {
            pbaosUserdata.onDeviceInWrite(value)
        }
    }

    Connections {
        id: _appLink
        target: null
        ignoreUnknownSignals: true
        function onAppGuiStatusChanged(value) {
            pbaosUserdata.onGuiStatus(value)
        }
    }

    Timer {
        id: _saveTimer
        interval: pbaosUserdata.saveTimeoutMs
        onTriggered: {
            _storeLink.target = null
            appcore.hideLoadingScreen(AppCore.LSLID_LOCK_BAOS_WRITEBACK_TO_MEMORY)
            pbaosUserdata._dialog(qsTr("Timeout reached!", "Preferences::BaosUserdata::Popup::Title - Save timeout"),
                                  qsTr("Saving data to KNX parameter memory timed out, please retry",
                                       "Preferences::BaosUserdata::Popup::Text - Save timeout"),
                                  AppCore.MSG_BUTTONS_OK, pbaosUserdata.tagSaveTimeout)
        }
    }

    Timer {
        id: _discardTimer
        interval: pbaosUserdata.discardTimeoutMs
        onTriggered: {
            _appLink.target = null
            appcore.hideLoadingScreen(AppCore.LSLID_LOCK_BAOS_RELOAD_FROM_MEMORY)
            pbaosUserdata._dialog(qsTr("Timeout reached!", "Preferences::BaosUserdata::Popup::Title - Discard timeout"),
                                  qsTr("Discard changes timed out, please retry",
                                       "Preferences::BaosUserdata::Popup::Text - Discard timeout"),
                                  AppCore.MSG_BUTTONS_OK, pbaosUserdata.tagDiscardTimeout)
        }
    }

    Timer {
        id: _nothingToDiscardTimer
        interval: pbaosUserdata.nothingToDiscardTimeoutMs
        onTriggered: {
            _appLink.target = null
            _discardTimer.stop()
            appcore.hideLoadingScreen(AppCore.LSLID_LOCK_BAOS_RELOAD_FROM_MEMORY)
            pbaosUserdata._dialog(qsTr("Discard failed!", "Preferences::BaosUserdata::Popup::Title - Nothing to discard"),
                                  qsTr("No changes available to be discarded",
                                       "Preferences::BaosUserdata::Popup::Text - Nothing to discard"),
                                  AppCore.MSG_BUTTONS_OK, pbaosUserdata.tagNothingToDiscard)
        }
    }

    Timer {
        id: _successTimer
        interval: pbaosUserdata.successDelayMs
        onTriggered: {
            appcore.hideLoadingScreen(AppCore.LSLID_LOCK_BAOS_RELOAD_FROM_MEMORY)
            pbaosUserdata._dialog(qsTr("Discard succeeded!", "Preferences::BaosUserdata::Popup::Title - Discard done"),
                                  qsTr("All changes discarded successfully",
                                       "Preferences::BaosUserdata::Popup::Text - Discard done"),
                                  AppCore.MSG_BUTTONS_OK, pbaosUserdata.tagDiscardDone)
        }
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("SAVE", "Preferences::BaosUserdata::Entry::Title - Save user changes")
                entryTag: "userdata_save"
                permission: pbaosUserdata._permUserPref
                onActionEntryClicked: pbaosUserdata.askSave()
            },
            PrefModelElement {
                entryTitle: qsTr("DISCARD", "Preferences::BaosUserdata::Entry::Title - Discard user changes")
                entryTag: "userdata_discard"
                entryVisible: Info.getAppKnxBaosWriteBackEnableDiscard()
                permission: pbaosUserdata._permUserPref
                onActionEntryClicked: pbaosUserdata.askDiscard()
            }
        ]
    }
}

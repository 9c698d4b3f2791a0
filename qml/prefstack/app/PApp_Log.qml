import QtQuick 2.12
import QtQml 2.12
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.Info 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates

// The log settings: local logging, its level, deleting and sharing logs.
Templates.PList {
    id: pappLog

    readonly property int _tagDeleteLogs: 1
    readonly property var _pref: dbman.user_pref ? dbman.user_pref : null
    readonly property bool _logEnabled: _pref ? _pref.log_enabled : false
    readonly property int _permUserPref: PS_object_user_t.USER_PERMISSION_USER_PREF
    readonly property string _shareMode: Info.getAppLogShareMode()

    headertitle: qsTr("Log", "Preferences::App::Log::Menu::Title - Log header title")

    function _write() {
        dbman.writeUserPref()
    }

    function _selectLevel(index, value, role, tag) {
        if (!_pref)
            return
        _pref.log_level = parseInt(value)
        _write()
        appcore.localLogSetLevel(_pref.log_level)
        updatePermissions()
    }

    function dlgCallback(tag, result, code) {
        if (tag === _tagDeleteLogs && result === true)
            appcore.clearLocalLog()
    }

    onPushed: updatePermissions()

    PrefModel {
        id: _levelModel
        list: [
            PrefModelElement {
                entryNumber: UserPref.LOG_LEVEL_ERROR
                entryTitle: pappLog._pref ? pappLog._pref.getLocalizedLogLevel(entryNumber) : ""
            },
            PrefModelElement {
                entryNumber: UserPref.LOG_LEVEL_WARNING
                entryTitle: pappLog._pref ? pappLog._pref.getLocalizedLogLevel(entryNumber) : ""
            },
            PrefModelElement {
                entryNumber: UserPref.LOG_LEVEL_INFO
                entryTitle: pappLog._pref ? pappLog._pref.getLocalizedLogLevel(entryNumber) : ""
            },
            PrefModelElement {
                entryNumber: UserPref.LOG_LEVEL_DEBUG
                entryTitle: pappLog._pref ? pappLog._pref.getLocalizedLogLevel(entryNumber) : ""
            },
            PrefModelElement {
                entryNumber: UserPref.LOG_LEVEL_VERBOSE
                entryTitle: pappLog._pref ? pappLog._pref.getLocalizedLogLevel(entryNumber) : ""
            }
        ]
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Enable logging", "Preferences::App::Log::Menu::Entry::Title - Enable logging")
                entryEnableSwitch: true
                entrySwitchChecked: pappLog._logEnabled
                entryVisible: !Info.isBrandDevice
                permission: pappLog._permUserPref
                onActionSwitch: {
                    if (!pappLog._pref)
                        return
                    pappLog._pref.log_enabled = value
                    appcore.enableLocalLog(pappLog._pref.log_enabled, pappLog._pref.log_level)
                    pappLog._write()
                    pappLog.updatePermissions()
                }
            },
            PrefModelElement {
                id: _levelEntry
                entryTitle: qsTr("Log level", "Preferences::App::Log::Menu::Entry::Title - Log level")
                entrySubtitle: qsTr("Select log level", "Preferences::App::Log::Menu::Entry::Subtitle - Log level")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: pappLog._pref ? pappLog._pref.getLocalizedLogLevel(pappLog._pref.log_level) : ""
                entryDisabled: !pappLog._logEnabled
                permission: pappLog._permUserPref
                onActionEntryClicked: {
                    var page = pappLog.prefStackPush("templates/PSelection", false, {
                                                         "preftitle": pappLog.preftitle,
                                                         "title": entryTitle,
                                                         "selection": pappLog._pref ? pappLog._pref.log_level : -1,
                                                         "selectionRole": ["entryNumber"],
                                                         "mainListModel": _levelModel
                                                     })
                    if (!page)
                        return
                    page.didSelection.connect(pappLog._selectLevel)
                    page.popped.connect(function () {
                        page.didSelection.disconnect(pappLog._selectLevel)
                    })
                }
            },
            PrefModelElement {
                entryTitle: qsTr("Delete logs", "Preferences::App::Log::Menu::Entry::Title - Delete logs")
                entrySubtitle: qsTr("Delete all log files", "Preferences::App::Log::Menu::Entry::Subtitle - Delete logs")
                entryDisabled: !pappLog._logEnabled
                permission: pappLog._permUserPref
                onActionEntryClicked: appcore.dlgBox(
                                          qsTr("Do you really want to delete all log files?",
                                               "Preferences::App::Log::Popup::Text - Delete all log files confirmation"),
                                          "", AppCore.MSG_LEVEL_NEUTRAL,
                                          AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO,
                                          pappLog._tagDeleteLogs, false, pappLog)
            },
            PrefModelElement {
                entryTitle: qsTr("Share", "Preferences::App::Log::Menu::Entry::Title - Share")
                entrySubtitle: qsTr("Share log package", "Preferences::App::Log::Menu::Entry::Subtitle - Share")
                entryDisabled: !pappLog._logEnabled
                entryVisible: !Info.isBrandDevice && (pappLog._shareMode === "mail" || pappLog._shareMode === "share")
                permission: pappLog._permUserPref
                onActionEntryClicked: {
                    if (pappLog._shareMode === "mail")
                        appcore.sendLocalLog()
                    else
                        appcore.shareLocalLog()
                }
            }
        ]
    }
}

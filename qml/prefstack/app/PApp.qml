import QtQuick 2.12
import QtQml 2.12
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.Info 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates

// The tool's own preferences; every change is stored at once.
Templates.PList {
    id: papp

    readonly property var _pref: dbman.user_pref ? dbman.user_pref : null
    readonly property var _deviceStore: dbman.device_store ? dbman.device_store : null
    readonly property int _permUserPref: PS_object_user_t.USER_PERMISSION_USER_PREF
    readonly property bool _desktop: Qt.platform.os === "windows" || Qt.platform.os === "linux" || Qt.platform.os === "osx"
    // Delay before a grid layout or demo mode choice takes effect.
    readonly property int _applyDelay: 150

    property int _elementsDesign: -1
    property bool _demoModeTarget: false

    preftitle: qsTr("Local App preferences", "Preferences::App::Menu::Title - Local App preferences page title")

    function _write() {
        dbman.writeUserPref()
    }

    // Opens a selection page; `handler` gets each selection, `closed` runs
    // when the page is gone.
    function _openSelection(title, model, role, selection, handler, closed) {
        var page = prefStackPush("templates/PSelection", false, {
                                     "preftitle": preftitle,
                                     "title": title,
                                     "selection": selection,
                                     "selectionRole": [role],
                                     "mainListModel": model
                                 })
        if (!page)
            return null
        page.didSelection.connect(handler)
        page.popped.connect(function () {
            page.didSelection.disconnect(handler)
            if (closed)
                closed()
        })
        return page
    }

    function _storeElementsDesign() {
        if (_pref && _pref.elements_design !== _elementsDesign) {
            _pref.elements_design = _elementsDesign
            _write()
        }
    }

    function _applyDemoMode() {
        appcore.demo_modeChanged(_demoModeTarget)
    }

    function _startDemoMode(on) {
        _demoModeTarget = on
        _demoModeTimer.restart()
    }

    // The language list. A language chosen waits in its connection until the
    // list has closed, then is applied and stored; stored once applied, so
    // that a box about the file speaks the new language. The list may close
    // after this page is gone (a logout takes both), so the connection holds
    // all it uses.
    function _openLanguageSelection(title) {
        var core = appcore
        var db = dbman
        var connection = { "reloadLang": false }
        return _openSelection(title, ThemeMan.supportedLangModel, "entryTag", _pref ? _pref.language : "",
                              function (index, value, role, tag) {
                                  var pref = db.user_pref
                                  if (!pref || pref.language === value)
                                      return
                                  pref.language = value
                                  connection.reloadLang = true
                              },
                              function () {
                                  if (!connection.reloadLang)
                                      return
                                  connection.reloadLang = false
                                  core.showLoadingScreen()
                                  core.setLanguage()
                                  core.hideLoadingScreen()
                                  db.writeUserPref()
                              })
    }

    function _selectTheme(index, value, role, tag) {
        if (!_pref)
            return
        var theme = parseInt(value)
        _pref.theme = theme
        _write()
        appcore.showLoadingScreen()
        ThemeMan.setTheme(theme)
        appcore.hideLoadingScreen()
        updatePermissions()
    }

    function _selectElementsDesign(index, value, role, tag) {
        _elementsDesign = parseInt(value)
        updatePermissions()
        _elementsDesignTimer.restart()
    }

    function _selectOrientation(index, value, role, tag) {
        if (!_pref)
            return
        _pref.orientation = parseInt(value)
        _write()
        updatePermissions()
    }

    function _selectAutostart(index, value, role, tag) {
        if (!_pref)
            return
        _pref.autostart = parseInt(value)
        _write()
        updatePermissions()
    }

    function _selectDemoMode(index, value, role, tag) {
        if (!_pref)
            return
        if (_deviceStore && _deviceStore.getLocalizedKnxMode(value) !== "") {
            _pref.demo_knx_mode = value
            _pref.demo_mode = true
            _startDemoMode(true)
        } else {
            _pref.demo_knx_mode = ""
            _pref.demo_mode = false
            _startDemoMode(false)
        }
        _write()
        updatePermissions()
    }

    onPushed: {
        _elementsDesign = _pref ? _pref.elements_design : -1
        updatePermissions()
    }
    onActivate: updatePermissions()
    // A choice still waiting for its delay is applied when the page goes.
    onPopped: {
        if (_elementsDesignTimer.running) {
            _elementsDesignTimer.stop()
            _storeElementsDesign()
        }
        if (_demoModeTimer.running) {
            _demoModeTimer.stop()
            _applyDemoMode()
        }
    }

    Connections {
        target: papp._pref
        function onDev_enabledChanged() {
            papp.updatePermissions()
        }
    }

    Timer {
        id: _elementsDesignTimer
        interval: papp._applyDelay
        onTriggered: papp._storeElementsDesign()
    }

    Timer {
        id: _demoModeTimer
        interval: papp._applyDelay
        onTriggered: papp._applyDemoMode()
    }

    PrefModel {
        id: _elementsDesignModel
        list: [
            PrefModelElement {
                entryNumber: UserPref.ELEMENTS_DESIGN_MODE_AUTO
                entryTitle: papp._pref ? papp._pref.getLocalizedElementsDesignMode(entryNumber) : ""
            },
            PrefModelElement {
                entryNumber: UserPref.ELEMENTS_DESIGN_MODE_OVERRIDE_CLASSIC
                entryTitle: papp._pref ? papp._pref.getLocalizedElementsDesignMode(entryNumber) : ""
            },
            PrefModelElement {
                entryNumber: UserPref.ELEMENTS_DESIGN_MODE_OVERRIDE_SLIM
                entryTitle: papp._pref ? papp._pref.getLocalizedElementsDesignMode(entryNumber) : ""
            }
        ]
    }

    PrefModel {
        id: _orientationModel
        list: [
            PrefModelElement {
                entryNumber: ThemeMan.ORIENTATION_LANDSCAPE
                entryTitle: papp._pref ? papp._pref.getLocalizedOrientation(entryNumber) : ""
            },
            PrefModelElement {
                entryNumber: ThemeMan.ORIENTATION_PORTRAIT
                entryTitle: papp._pref ? papp._pref.getLocalizedOrientation(entryNumber) : ""
            }
        ]
    }

    PrefModel {
        id: _autostartModel
        list: [
            PrefModelElement {
                entryNumber: UserPref.AUTOSTART_MODE_DISABLED
                entryTitle: papp._pref ? papp._pref.getLocalizedAutostartType(entryNumber) : ""
            },
            PrefModelElement {
                entryNumber: UserPref.AUTOSTART_MODE_ANDROID_FOREGROUND
                entryTitle: papp._pref ? papp._pref.getLocalizedAutostartType(entryNumber) : ""
            },
            PrefModelElement {
                entryNumber: UserPref.AUTOSTART_MODE_ANDROID_BACKGROUND
                entryTitle: papp._pref ? papp._pref.getLocalizedAutostartType(entryNumber) : ""
            }
        ]
    }

    PrefModel {
        id: _demoModeModel
        list: [
            PrefModelElement {
                entryTag: ""
                entryTitle: qsTr("Disabled", "Preferences::App::Menu::Entry::Selection - Demo mode disabled")
            },
            PrefModelElement {
                entryTag: papp._deviceStore ? papp._deviceStore.getFreeModeString() : ""
                entryTitle: papp._deviceStore ? papp._deviceStore.getLocalizedFreeMode() : ""
            },
            PrefModelElement {
                entryTag: papp._deviceStore ? papp._deviceStore.getEtsModeString() : ""
                entryTitle: papp._deviceStore ? papp._deviceStore.getLocalizedEtsMode() : ""
            }
        ]
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Language", "Preferences::App::Menu::Entry::Title - Language")
                entrySubtitle: qsTr("Change language", "Preferences::App::Menu::Entry::Subtitle - Language")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: papp._pref ? ThemeMan.getLocalizedLanguageName(papp._pref.language) : ""
                entryVisible: !Info.isBrandDevice && !Info.isBrandClient
                permission: papp._permUserPref
                onActionEntryClicked: papp._openLanguageSelection(entryTitle)
            },
            PrefModelElement {
                entryTitle: qsTr("Design", "Preferences::App::Menu::Entry::Title - Design")
                entrySubtitle: qsTr("Change design", "Preferences::App::Menu::Entry::Subtitle - Design")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: papp._pref ? ThemeMan.getLocalizedThemeName(papp._pref.theme) : ""
                permission: papp._permUserPref
                onActionEntryClicked: papp._openSelection(entryTitle, ThemeMan.themeModel, "entryTag",
                                                          papp._pref ? String(papp._pref.theme) : "",
                                                          papp._selectTheme)
            },
            PrefModelElement {
                entryTitle: qsTr("Grid layout", "Preferences::App::Menu::Entry::Title - Grid layout")
                entrySubtitle: qsTr("Apply a grid layout to the whole project",
                                    "Preferences::App::Menu::Entry::Subtitle - Grid layout")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: papp._pref ? papp._pref.getLocalizedElementsDesignMode(papp._elementsDesign) : ""
                entryVisible: Info.getAppFeatureSlimDesign()
                permission: papp._permUserPref
                onActionEntryClicked: papp._openSelection(entryTitle, _elementsDesignModel, "entryNumber",
                                                          papp._elementsDesign, papp._selectElementsDesign)
            },
            PrefModelElement {
                entryTitle: qsTr("Orientation", "Preferences::App::Menu::Entry::Title - Orientation")
                entrySubtitle: qsTr("Set %1 orientation", "Preferences::App::Menu::Entry::Subtitle - Orientation")
                               .arg(Info.getAppInfoAppname())
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: papp._pref ? papp._pref.getLocalizedOrientation(papp._pref.orientation) : ""
                entryVisible: papp._desktop
                permission: papp._permUserPref
                onActionEntryClicked: papp._openSelection(entryTitle, _orientationModel, "entryNumber",
                                                          papp._pref ? papp._pref.orientation : 0,
                                                          papp._selectOrientation)
            },
            PrefModelElement {
                entryTitle: qsTr("Autostart", "Preferences::App::Menu::Entry::Title - Autostart")
                entrySubtitle: qsTr("Automatically start %1", "Preferences::App::Menu::Entry::Subtitle - Autostart")
                               .arg(Info.getAppInfoAppname())
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: papp._pref ? papp._pref.getLocalizedAutostartType(papp._pref.autostart) : ""
                entryVisible: Info.getAppAutostartEnable() && Info.isBrandDevice
                permission: papp._permUserPref
                onActionEntryClicked: papp._openSelection(entryTitle, _autostartModel, "entryNumber",
                                                          papp._pref ? papp._pref.autostart : 0,
                                                          papp._selectAutostart)
            },
            PrefModelElement {
                entryTitle: qsTr("Log", "Preferences::App::Menu::Entry::Title - Log")
                entrySubtitle: qsTr("Logging preferences", "Preferences::App::Menu::Entry::Subtitle - Log")
                entryEnableArrow: true
                entryVisible: Info.getAppLogEnable()
                permission: papp._permUserPref
                onActionEntryClicked: papp.prefStackPush("app/PApp_Log", false, { "preftitle": papp.preftitle })
            },
            PrefModelElement {
                entryTitle: qsTr("Demo mode", "Preferences::App::Menu::Entry::Title - Demo mode")
                entrySubtitle: qsTr("Enable demo mode", "Preferences::App::Menu::Entry::Subtitle - Demo mode")
                entryEnableSwitch: true
                entrySwitchChecked: papp._pref ? papp._pref.demo_mode : false
                entryVisible: Info.getAppDemoModeAvailable() && !Info.getAppKnxSwitchMode()
                permission: papp._permUserPref
                onActionSwitch: {
                    if (!papp._pref)
                        return
                    papp._pref.demo_mode = value
                    papp._startDemoMode(value)
                    papp._write()
                }
            },
            PrefModelElement {
                entryTitle: qsTr("Demo mode", "Preferences::App::Menu::Entry::Title - Demo mode")
                entrySubtitle: qsTr("Enable demo mode", "Preferences::App::Menu::Entry::Subtitle - Demo mode")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: papp._pref && papp._pref.demo_mode && papp._deviceStore
                                    ? papp._deviceStore.getLocalizedKnxMode(papp._pref.demo_knx_mode)
                                    : qsTr("Disabled", "Preferences::App::Menu::Entry::Selection - Demo mode disabled")
                entryVisible: Info.getAppDemoModeAvailable() && Info.getAppKnxSwitchMode()
                permission: papp._permUserPref
                onActionEntryClicked: papp._openSelection(entryTitle, _demoModeModel, "entryTag",
                                                          papp._pref && papp._pref.demo_mode ? papp._pref.demo_knx_mode : "",
                                                          papp._selectDemoMode)
            },
            PrefModelElement {
                entryTitle: qsTr("Software update hint", "Preferences::App::Menu::Entry::Title - Software update hint")
                entrySubtitle: qsTr("Show software update hint at startup",
                                    "Preferences::App::Menu::Entry::Subtitle - Software update hint")
                entryEnableSwitch: true
                entrySwitchChecked: papp._pref ? !papp._pref.discl_update : true
                entryVisible: ThemeMan.disclaimerUpdateEnable
                permission: papp._permUserPref
                onActionSwitch: {
                    if (!papp._pref || papp._pref.discl_update === !value)
                        return
                    papp._pref.discl_update = !value
                    papp._write()
                }
            },
            PrefModelElement {
                entryTitle: qsTr("Developer options", "Preferences::App::Menu::Entry::Title - Developer options")
                entrySubtitle: qsTr("Advanced options for developers",
                                    "Preferences::App::Menu::Entry::Subtitle - Developer options")
                entryEnableArrow: true
                entryVisible: papp._pref ? papp._pref.dev_enabled : false
                permission: papp._permUserPref
                onActionEntryClicked: papp.prefStackPush("app/PApp_Dev", false,
                                                         { "preftitle": papp.preftitle, "headertitle": entryTitle })
            }
        ]
    }
}

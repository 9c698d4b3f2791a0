import QtQuick 2.12
import QtQml 2.12
import Core.AppCore 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates

// The presence simulation on or off. On records ("rec"); a simulation that
// already plays keeps playing; off stops it. Save sends the state.
Templates.PList {
    id: ppressim

    property bool _enable: false
    readonly property int _permAdminPref: PS_object_user_t.USER_PERMISSION_ADMIN_PREF
    readonly property string _warning: qsTr("When presence simulation configuration is changed or according datapoints are changed externally,"
                                            + "the presence simulation recorded data may become inconsistent and lead to unpredictable situations "
                                            + "when switching to playback mode: the playback of the inconsistent data may trigger "
                                            + "changed datapoints which were not meant to be triggered by the presence simulation.\n\n"
                                            + "Therefore it is highly recommended to delete all recorded data after every change "
                                            + "which might affect the presence simulation record or playback!",
                                            "Preferences::Configuration::Plugins::PresenceSimulation::Popup::Text - Manage recorded data warning")

    preftitle: qsTr("Presence simulation", "Preferences::Configuration::Plugins::PresenceSimulation::Title - Presence simulation plugin title")

    function _currentState() {
        var model = dbman.presence_simulation
        return model && model.pref ? String(model.pref.state) : "stop"
    }

    function refresh() {
        _enableEntry.entrySwitchChecked = _enable
        mainListModel.updateData()
        updatePermissions()
    }

    // The state Save writes: off stops; on records, unless the panel plays
    // already, which is left playing.
    function targetState() {
        if (!_enable)
            return "stop"
        return _currentState() === "play" ? "play" : "rec"
    }

    function aboutToSave() {
        var model = dbman.presence_simulation
        if (model && model.pref) {
            var copy = model.createPsiFrom(model.pref)
            copy.state = targetState()
            dbman.updatePresenceSimulation(copy)
            dbman.deletePointer(copy)
        }
        var w = prefWindow()
        if (w)
            w.prefStackPopWizard()
    }

    onPushed: {
        _enable = dbman.presence_simulation ? _currentState() !== "stop" : false
        refresh()
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                id: _enableEntry
                objectName: "enablePresenceSimulation"
                entryTitle: qsTr("Enable presence simulation",
                                 "Preferences::Configuration::Plugins::PresenceSimulation::Menu::Entry::Title - Enable presence simulation")
                entryEnableSwitch: true
                permission: ppressim._permAdminPref
                onActionSwitch: {
                    ppressim._enable = value
                    if (value)
                        appcore.dlgBox("", ppressim._warning, AppCore.MSG_LEVEL_SAFETY_HINT, AppCore.MSG_BUTTONS_OK,
                                       AppCore.MSG_TAG_NO_VALIDATION, false)
                    ppressim.refresh()
                }
            }
        ]
    }
}

import QtQuick 2.12
import Core.Theme 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/elements/templates" as Templates

// Logic of the presence-simulation element: one button switches the panel's
// simulation between play and record; the settings open behind the
// presence-simulation permission. The state comes from the settings of the
// presence-simulation model, never from items.
Templates.RenGen {
    id: base

    readonly property bool renderingStatusOnlyFlag: element !== null
                                                    && dbman.getFlag(element.flags, PS_object_element_t.ELEMENT_FLAG_STATUSONLY)
    // Base name of the theme icon, as the headers take it.
    readonly property string icon: "_ico_presence_simulation"
    readonly property string label: qsTr("Presence simulation", "Visualization::ElementPresenceSimulation::Label - Element name")
    readonly property int actiontagPlayRec: 1
    readonly property int actiontagShowSettings: 2
    readonly property var presence_simulation: dbman.presence_simulation !== undefined ? dbman.presence_simulation : null

    signal interactionRunning(bool running)

    function _state() {
        return presence_simulation && presence_simulation.pref ? String(presence_simulation.pref.state) : "stop"
    }

    // The element shows no item values.
    function setStatus(func_key, item_value) {
    }

    function requestAllStatus_additional() {
        synchPsiState()
    }

    function setPsiStatus(state) {
        if (base.btn_play_rec !== undefined && base.btn_play_rec !== null)
            base.btn_play_rec.btnGenericStatus = (state === "play")
    }

    function synchPsiState() {
        setPsiStatus(_state())
    }

    function cmd_play_rec(value, rollback) {
        if (!element)
            return
        authenticatedAction(element.auth, PS_object_user_t.USER_PERMISSION_OPERATION, actiontagPlayRec, value, rollback,
                            _callback)
    }

    function cmd_show_settings() {
        if (!element)
            return
        authenticatedAction(element.auth, PS_object_user_t.USER_PERMISSION_PRESENCE_SIMULATION, actiontagShowSettings, 0, 0,
                            _callback)
    }

    Component.onCompleted: synchPsiState()

    QtObject {
        id: _callback

        function authenticatedActionFired(match, tag, value, rollback) {
            if (!match)
                return
            if (tag === base.actiontagPlayRec) {
                var model = base.presence_simulation
                if (!model || !model.pref)
                    return
                var copy = model.createPsiFrom(model.pref)
                copy.state = value ? "play" : "rec"
                dbman.updatePresenceSimulation(copy)
                dbman.deletePointer(copy)
            } else if (tag === base.actiontagShowSettings) {
                appcore.showDetailView(base.element, base, "DetailSettings")
            }
        }
    }

    Connections {
        target: base.presence_simulation
        ignoreUnknownSignals: true
        function onPrefChanged() { base.synchPsiState() }
    }
}

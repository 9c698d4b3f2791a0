import QtQuick 2.12
import Core.Theme 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/elements/templates" as Templates

// Logic of a scenario element: a sequence is started and stopped through the
// scenario store, which also reports whether it runs; a KNX scene sends its
// scene number (and learns it, the number plus 128) through its item.
Templates.RenGen {
    id: base

    readonly property bool renderingStatusOnlyFlag: hasFlag(PS_object_element_t.ELEMENT_FLAG_STATUSONLY)
    readonly property string icon: "_ico_szenario"
    readonly property bool is_knx_scenario: hasFlag(PSOE_scenario.SCENARIO_FLAG_KNX_SCENARIO)
    readonly property bool is_stoppable: hasFlag(PSOE_scenario.SCENARIO_FLAG_STOPPABLE)
    readonly property bool is_learn_enabled: hasFlag(PSOE_scenario.SCENARIO_FLAG_LEARN_ENABLED)
    readonly property bool is_smartbutton_enabled: hasFlag(PSOE_scenario.SCENARIO_FLAG_SMARTBUTTON_ENABLED)
                                                   && scenario_store !== null && !!scenario_store.smartbutton
                                                   && !!scenario_store.smartbutton.enabled
    // Whether the sequence runs, as the scenario store reports it.
    property bool is_running: false
    readonly property string scenario_id: element ? element.scenario_id : ""

    // The scenario store (the database manager's); until it exists sequences
    // neither start nor report.
    property var scenario_store: dbman.scenary_store !== undefined ? dbman.scenary_store : null

    function hasFlag(mask) {
        return element !== null && (element.flags & mask) === mask
    }

    onElementChanged: {
        if (!element)
            is_running = false
    }

    Connections {
        target: base.scenario_store
        ignoreUnknownSignals: true
        function onScenaryValueUpdated(scenary_key, scenary_value) {
            if (base.element && !base.is_knx_scenario && scenary_key === base.scenario_id)
                base.is_running = !!scenary_value
        }
    }

    // The scenario's state comes from the scenario store, not from items.
    function setStatus(func_key, item_value) {
    }

    function requestAllStatus_additional() {
        if (!element || is_knx_scenario || !scenario_store)
            return
        if (scenario_id !== "")
            scenario_store.readRealtimeValues([scenario_id])
        if (hasFlag(PSOE_scenario.SCENARIO_FLAG_SMARTBUTTON_ENABLED))
            scenario_store.readSmartbuttonRealtimeValues()
    }

    // Starts (true) or stops (false) a sequence; a KNX scene plays its scene
    // on true.
    function cmd_play_stop(value, restore) {
        if (!element)
            return
        if (is_knx_scenario) {
            if (value)
                authenticatedAction(element.auth, PS_object_user_t.USER_PERMISSION_OPERATION,
                                    ElementStore.ELEMENT_FUNCTION_KNXSCENARIO, element.knx_nr, 0, null)
            return
        }
        authenticatedAction(element.auth, PS_object_user_t.USER_PERMISSION_OPERATION,
                            ElementStore.ELEMENT_FUNCTION_SCENARIO_EXECUTE, !!value, !!restore, base)
    }

    // Teaches a KNX scene the present state: the scene number plus 128.
    function cmd_learn() {
        if (!element || !is_knx_scenario)
            return
        var number = parseInt(element.knx_nr, 10)
        if (isNaN(number))
            return
        authenticatedAction(element.auth, PS_object_user_t.USER_PERMISSION_OPERATION,
                            ElementStore.ELEMENT_FUNCTION_KNXSCENARIO, number + 128, 0, null)
    }

    function authenticatedActionFiredOverride(match, actionTag, actionValue, actionRollback) {
        switch (actionTag) {
        case ElementStore.ELEMENT_FUNCTION_SCENARIO_EXECUTE:
            // Started and stopped through the scenario store; refused,
            // nothing leaves and the button keeps the reported state.
            if (match && element && scenario_store)
                scenario_store.triggerScenary(scenario_id, !!actionValue)
            break
        case ElementStore.ELEMENT_FUNCTION_KNXSCENARIO:
            if (match && dbman.element_store)
                sendCommand(dbman.element_store.getFunctionKey(actionTag), actionValue)
            break
        default:
            if (typeof base.actionFiredByPage === "function")
                base.actionFiredByPage(match, actionTag, actionValue, actionRollback)
            else
                console.log("No action defined for authenticated action with tag: " + actionTag)
            break
        }
    }
}

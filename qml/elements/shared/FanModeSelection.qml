import QtQuick 2.12
import Core.Theme 1.0
import Core.Elements 1.0
import "qrc:/elements/templates" as Templates
import "qrc:/controls" as Controls

// Fan mode of a thermostat: automatic and the manual states of the fan
// type, the current one marked. A choice goes to the base that opened the
// page (cmd_fan with the fan state shown so far to restore).
Templates.RenderingDetail {
    id: page

    property var base_callback: null
    readonly property int fanType: (element && element.fan_type !== undefined) ? element.fan_type
                                                                               : PSOE_thermostat.FAN_TYPE_NONE
    readonly property var entries: statesOf(fanType)
    readonly property int _auto: 128

    title: qsTr("Fan mode", "Visualization::FanModeSelection::Label - Fan mode selection title")
    icon: base_callback && base_callback.fan_icon !== undefined ? String(base_callback.fan_icon) : ""
    showFavoriteBtn: false
    disableItemUpdates: true

    // [{value, label}] of a fan type.
    function statesOf(type) {
        var values
        if (type === PSOE_thermostat.FAN_TYPE_AUTOMAN_ONOFF)
            values = [_auto, 0, 1]
        else if (type === PSOE_thermostat.FAN_TYPE_AUTOMAN_OFF_SPEED1_3)
            values = [_auto, 0, 1, 2, 3]
        else
            values = [_auto, 0]
        var store = dbman.element_store
        return values.map(function(value) {
            var label = ""
            if (store)
                label = value === _auto ? store.getLocalizedFanStatus(PSOE_thermostat.FAN_TYPE_AUTOMAN_SWITCH, _auto)
                                        : store.getLocalizedFanStatus(type, value)
            return { value: value, label: label }
        })
    }

    // Whether an entry is the fan's state: automatic by its bit, the
    // manual states by the low bits (any manual state for the plain
    // automatic/manual switch).
    function isCurrent(value, status) {
        var auto = (status & _auto) === _auto
        if (value === _auto)
            return auto
        if (auto)
            return false
        if (fanType !== PSOE_thermostat.FAN_TYPE_AUTOMAN_ONOFF && fanType !== PSOE_thermostat.FAN_TYPE_AUTOMAN_OFF_SPEED1_3)
            return true
        return (status & 3) === value
    }

    function choose(value) {
        var base = base_callback
        if (base && typeof base.cmd_fan === "function")
            base.cmd_fan(value, base.fan_status)
        popDetailView()
    }

    onCheckFlags: {
        header.showScenario = false
        header.showScheduler = false
    }

    Flickable {
        objectName: "selectionList"
        anchors.fill: parent
        contentHeight: list.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: list
            width: parent.width

            Repeater {
                model: page.entries

                Controls.CTableCell {
                    objectName: "fanEntry" + modelData.value
                    width: list.width
                    title: modelData.label
                    tcIndex: index
                    selected: page.base_callback !== null && page.base_callback.fan_status !== undefined
                              && page.isCurrent(modelData.value, page.base_callback.fan_status)
                    onEntryClicked: page.choose(modelData.value)
                }
            }
        }
    }
}

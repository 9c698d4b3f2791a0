import QtQuick 2.12
import Core.Theme 1.0
import Core.Elements 1.0
import "qrc:/elements/templates" as Templates
import "qrc:/controls" as Controls

// Operating mode of a thermostat or thermo logic: the modes of the
// element's mode type, the current one marked. A choice goes to the base
// that opened the page (cmd_opm with the mode shown so far to restore).
Templates.RenderingDetail {
    id: page

    // The element's base document that opened the page.
    property var base_callback: null
    readonly property int opmType: (element && element.opm_type !== undefined) ? element.opm_type
                                                                               : PSOE_thermostat.OPM_TYPE_NONE
    readonly property var entries: modesOf(opmType)

    title: qsTr("Operation mode", "Visualization::ThermoOperationModeSelection::Label - Thermostat operation mode selection title")
    icon: "_ico_temperature"
    showFavoriteBtn: false
    disableItemUpdates: true

    // [{mode, label}] of a mode type: automatic only with the full type,
    // comfort and off always, pre and eco unless the type is on/off.
    function modesOf(type) {
        if (type === PSOE_thermostat.OPM_TYPE_NONE)
            return []
        var modes = []
        if (type === PSOE_thermostat.OPM_TYPE_AUTO_COM_PRE_ECO_OFF)
            modes.push(PSOE_thermostat.OPM_MODE_AUTO)
        modes.push(PSOE_thermostat.OPM_MODE_COM)
        if (type !== PSOE_thermostat.OPM_TYPE_ON_OFF) {
            modes.push(PSOE_thermostat.OPM_MODE_PRE)
            modes.push(PSOE_thermostat.OPM_MODE_ECO)
        }
        modes.push(PSOE_thermostat.OPM_MODE_OFF)
        var store = dbman.element_store
        return modes.map(function(mode) {
            return { mode: mode, label: store ? store.getLocalizedOpmStatus(type, mode) : "" }
        })
    }

    function choose(mode) {
        var base = base_callback
        if (base && typeof base.cmd_opm === "function")
            base.cmd_opm(mode, base.opm_status)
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
                    objectName: "opmEntry" + modelData.mode
                    width: list.width
                    title: modelData.label
                    tcIndex: index
                    selected: page.base_callback !== null && page.base_callback.opm_status === modelData.mode
                    onEntryClicked: page.choose(modelData.mode)
                }
            }
        }
    }
}

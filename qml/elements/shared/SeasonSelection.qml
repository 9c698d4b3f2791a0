import QtQuick 2.12
import Core.Theme 1.0
import Core.Elements 1.0
import "qrc:/elements/templates" as Templates
import "qrc:/controls" as Controls

// Season of a thermostat or thermo logic: heating or cooling, the current
// one marked, for this element only or for every thermostat at once. A
// choice goes to the base that opened the page (cmd_season with the
// season shown so far to restore and whether it applies to all).
Templates.RenderingDetail {
    id: page

    property var base_callback: null
    property bool applyToAll: false

    title: qsTr("Heating / Cooling", "Visualization::ThermoHeatingCoolingSelection::Label - Thermostat heating/cooling mode mode selection title")
    icon: base_callback && base_callback.season_icon !== undefined ? String(base_callback.season_icon) : ""
    showFavoriteBtn: false
    disableItemUpdates: true

    function choose(heating) {
        var base = base_callback
        if (base && typeof base.cmd_season === "function")
            base.cmd_season(heating, base.season, applyToAll)
        popDetailView()
    }

    function _iconSource(name) {
        var source = ThemeMan.iconPathWithPrefix + name
        var path = source.indexOf("qrc:") === 0 ? source.substring(3) : source.replace(/^file:\/\//, "")
        return (dbman.fileExists(path + ".png") || dbman.fileExists(path + ".svg")) ? source : ""
    }

    // Every opening starts with this element alone.
    onElementChanged: applyToAll = false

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

            Controls.CTableCell {
                objectName: "seasonHeating"
                width: list.width
                title: qsTr("Heating", "Visualization::ThermoHeatingCoolingSelection::Label - Heating mode")
                leftIconControl: true
                leftIconPic: page._iconSource("_ico_heatingOn")
                leftIconPicColor: ThemeMan.colorPrefTableCellTitle
                selected: page.base_callback !== null && page.base_callback.season === true
                onEntryClicked: page.choose(true)
            }
            Controls.CTableCell {
                objectName: "seasonCooling"
                width: list.width
                title: qsTr("Cooling", "Visualization::ThermoHeatingCoolingSelection::Label - Cooling mode")
                leftIconControl: true
                leftIconPic: page._iconSource("_ico_refrigerateOn")
                leftIconPicColor: ThemeMan.colorPrefTableCellTitle
                selected: page.base_callback !== null && page.base_callback.season === false
                onEntryClicked: page.choose(false)
            }

            Item {
                width: list.width
                height: ThemeMan.renderingMargins * 6
            }

            Controls.CTableCell {
                objectName: "applyOne"
                width: list.width
                title: qsTr("Apply only to this one", "Visualization::ThermoHeatingCoolingSelection::Label - Apply only to this element")
                selected: !page.applyToAll
                onEntryClicked: page.applyToAll = false
            }
            Controls.CTableCell {
                objectName: "applyAll"
                width: list.width
                title: qsTr("Apply to all", "Visualization::ThermoHeatingCoolingSelection::Label - Apply selection to all label")
                selected: page.applyToAll
                onEntryClicked: page.applyToAll = true
            }
        }
    }
}

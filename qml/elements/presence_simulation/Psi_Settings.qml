import QtQuick 2.12
import QtQuick.Controls 2.12
import QtGraphicalEffects 1.0
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/elements/templates" as Templates
import "qrc:/controls" as Controls

// Settings of the presence simulation: a tile for the playback of the
// element functions and one for the recorded data, which needs a panel.
Templates.RenderingDetail {
    id: page

    readonly property real _tileMax: 200
    readonly property bool _connected: {
        var c = dbman.connectivity
        if (!c)
            return false
        switch (c.status) {
        case ConnectivityModel.CONNECTIVITY_STATUS_CONNECTED_CLOUD:
        case ConnectivityModel.CONNECTIVITY_STATUS_CONNECTED_LOCAL:
        case ConnectivityModel.CONNECTIVITY_STATUS_CONNECTED_LOCALWITHCLOUD_CONNECTED:
        case ConnectivityModel.CONNECTIVITY_STATUS_CONNECTED_LOCALWITHCLOUD_DISCONNECTED:
            return true
        default:
            return false
        }
    }

    title: qsTr("Presence simulation settings", "Visualization::ElementPresenceSimulation::DetailView::Settings::Label - Settings title")
    icon: "_ico_presence_simulation"
    showFavoriteBtn: false
    disableItemUpdates: true

    onCheckFlags: {
        header.showScenario = false
        header.showScheduler = false
    }

    StackView.onRemoved: detachElement()

    function trigger(tag) {
        if (!element)
            return
        if (tag === "psi_playback")
            appcore.showDetailView(element, page, "DetailSettingsElements")
        else if (tag === "psi_record" && _connected)
            appcore.showDetailView(element, page, "DetailSettingsData")
    }

    Connections {
        target: appcore
        ignoreUnknownSignals: true
        function onLanguageChanged() { _tiles.updateData() }
    }

    PrefModel {
        id: _tiles
        list: [
            PrefModelElement {
                entryTitle: qsTr("Playback", "Visualization::ElementPresenceSimulation::DetailView::Settings::Button::Label - Playback")
                entryIconPic: "_ico_history"
                entryTag: "psi_playback"
                permission: PS_object_user_t.USER_PERMISSION_NONE
            },
            PrefModelElement {
                entryTitle: qsTr("Record", "Visualization::ElementPresenceSimulation::DetailView::Settings::Button::Label - Record")
                entryIconPic: "_ico_datalog"
                entryTag: "psi_record"
                permission: PS_object_user_t.USER_PERMISSION_NONE
            }
        ]
    }

    Grid {
        id: _grid
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: ThemeMan.marginLayout
        columns: ThemeMan.pageColumns > 1 ? 2 : 1
        spacing: ThemeMan.marginLayout

        readonly property real _side: Math.min(page._tileMax,
                                               (page.width - (columns - 1) * spacing) / columns,
                                               (page.height - 2 * ThemeMan.marginLayout) / (columns > 1 ? 1 : 2) - spacing)

        Repeater {
            model: _tiles
            delegate: Item {
                id: _tile
                required property string entryTitle
                required property string entryIconPic
                required property string entryTag

                readonly property bool _active: entryTag !== "psi_record" || page._connected

                objectName: "tile_" + entryTag
                width: _grid._side
                height: _grid._side
                enabled: _active
                opacity: _active ? (_mouse.pressed ? 0.5 : 1) : 0.25

                DropShadow {
                    anchors.fill: _box
                    source: _box
                    verticalOffset: 2
                    radius: 8
                    samples: 17
                    opacity: 0.4
                    color: ThemeMan.colorListEntryBorder
                }
                Rectangle {
                    id: _box
                    anchors.fill: parent
                    color: ThemeMan.colorListEntryBkg
                    border.color: ThemeMan.colorListEntryBorder
                }
                Controls.CIcon {
                    width: Math.min(_tile.width, _tile.height) / 2
                    height: width
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.verticalCenter
                    controlIconImage.source: ThemeMan.iconPathWithPrefix + _tile.entryIconPic
                    controlIconColor: ThemeMan.colorRenderingIcon
                }
                Controls.CText {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.verticalCenter
                    anchors.topMargin: 10
                    horizontalAlignment: Text.AlignHCenter
                    text: _tile.entryTitle
                    color: ThemeMan.colorListEntryLabel
                    font.family: ThemeMan.fontRegular
                    font.pixelSize: 20
                    elide: Text.ElideRight
                }
                MouseArea {
                    id: _mouse
                    anchors.fill: parent
                    onClicked: page.trigger(_tile.entryTag)
                }
            }
        }
    }
}

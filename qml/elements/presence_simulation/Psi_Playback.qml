import QtQuick 2.12
import QtQuick.Controls 2.12
import QtGraphicalEffects 1.0
import Core.Theme 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/elements/templates" as Templates
import "qrc:/controls" as Controls

// Playback of the presence simulation: per element, a switch for each
// function that takes part, saying whether its datapoint is played back.
// A switch sends a changed copy of the item at once.
Templates.RenderingDetail {
    id: page

    readonly property real _cardHeader: 65
    readonly property real _rowHeight: 80
    readonly property real _switchWidth: 120
    readonly property int _tagSwitch: 1
    property var _pendingSwitch: null
    property string _pendingItem: ""

    title: qsTr("Presence simulation playback", "Visualization::ElementPresenceSimulation::DetailView::Settings::Playback::Label - Playback overview title")
    icon: "_ico_presence_simulation"
    showFavoriteBtn: false
    disableItemUpdates: true

    onCheckFlags: {
        header.showScenario = false
        header.showScheduler = false
    }

    StackView.onActivating: {
        if (dbman.element_store)
            _filter.sourceModel = dbman.element_store.model
        _filter.update()
        _list.model = _filter
    }
    StackView.onRemoved: {
        // The list lets go of its rows before the filter empties.
        _list.model = null
        _filter.sourceModel = null
        detachElement()
    }

    function playFlag(itemKey) {
        var items = dbman.item_store ? dbman.item_store.model : null
        var copy = items && itemKey !== "" ? items.getCopyByKey(itemKey) : null
        if (!copy)
            return false
        var on = copy.getFlag(PS_object_item_t.ITEM_FLAG_PLAY_PRESENCE_SIMULATION)
        dbman.deletePointer(copy)
        return on
    }

    function switchPlay(auth, itemKey, value, rollback, control) {
        _pendingSwitch = control
        _pendingItem = itemKey
        authenticatedAction(auth, PS_object_user_t.USER_PERMISSION_OPERATION, _tagSwitch, value, rollback, page)
    }

    function authenticatedActionFired(match, tag, value, rollback) {
        if (tag !== _tagSwitch) {
            console.log("No action defined for authenticated action with tag: " + tag)
            return
        }
        var control = _pendingSwitch
        var key = _pendingItem
        _pendingSwitch = null
        _pendingItem = ""
        if (!match) {
            if (control)
                control.setStatus(rollback)
            return
        }
        var items = dbman.item_store ? dbman.item_store.model : null
        var copy = items && key !== "" ? items.getCopyByKey(key, true) : null
        if (!copy) {
            if (control)
                control.setStatus(rollback)
            return
        }
        copy.flags = dbman.setFlag(copy.flags, PS_object_item_t.ITEM_FLAG_PLAY_PRESENCE_SIMULATION, !!value)
        dbman.item_store.request_set_item(key, copy)
        dbman.deletePointer(copy)
    }

    DataModelFilter {
        id: _filter
        filterMode: DataModelFilter.FILTER_MODEL_DEFAULT
        Component.onCompleted: insertFilter("psi_rec_keys", "\\{.+\\}$")
    }

    ListView {
        id: _list
        objectName: "playbackList"
        anchors.fill: parent
        clip: true
        spacing: ThemeMan.marginLayout
        boundsBehavior: Flickable.StopAtBounds

        delegate: Item {
            id: _card
            required property string name
            required property var psi_rec_keys
            required property var function_map
            required property var auth
            required property var instance

            // Read again when the user changes (the user record has no
            // change signals of its own).
            property bool _granted: false
            function _checkGranted() {
                _granted = page.isUserPermissionGranted(ThemeMan.cur_user, PS_object_user_t.USER_PERMISSION_PRESENCE_SIMULATION,
                                                        auth)
            }
            Component.onCompleted: _checkGranted()
            Connections {
                target: ThemeMan
                function onCur_userChanged() { _card._checkGranted() }
                function onCur_permChanged() { _card._checkGranted() }
            }
            objectName: "card_" + name
            width: _list.width
            height: page._cardHeader + page._rowHeight * (psi_rec_keys ? psi_rec_keys.length : 0)
            enabled: _granted
            opacity: _granted ? 1 : 0.3

            DropShadow {
                anchors.fill: _cardBox
                source: _cardBox
                verticalOffset: 2
                radius: 8
                samples: 17
                opacity: 0.4
                color: ThemeMan.colorListEntryBorder
            }
            Rectangle {
                id: _cardBox
                anchors.fill: parent
                color: ThemeMan.colorListEntryBkg
                border.color: ThemeMan.colorListEntryBorder
            }
            Controls.CText {
                id: _cardTitle
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 10
                height: page._cardHeader - 20
                verticalAlignment: Text.AlignVCenter
                text: _card.name
                color: ThemeMan.colorListEntryLabel
                font.family: ThemeMan.fontRegular
                font.bold: true
                font.pixelSize: 20
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
            }
            Column {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.topMargin: page._cardHeader

                Repeater {
                    model: _card.psi_rec_keys
                    delegate: Item {
                        id: _row
                        required property string modelData
                        readonly property string _itemKey: _card.function_map && _card.function_map[modelData] !== undefined
                                                           ? String(_card.function_map[modelData]) : ""
                        width: parent ? parent.width : 0
                        height: page._rowHeight

                        Controls.CText {
                            anchors.left: parent.left
                            anchors.leftMargin: 10
                            anchors.right: _switch.left
                            anchors.verticalCenter: parent.verticalCenter
                            text: dbman.element_store
                                  ? dbman.element_store.getLocalizedFunctionName(dbman.element_store.getFunctionEnum(_row.modelData),
                                                                                 _card.instance)
                                  : ""
                            color: ThemeMan.colorListEntryLabel
                            font.family: ThemeMan.fontRegular
                            font.pixelSize: ThemeMan.fontPixelSizeGeneral
                            elide: Text.ElideRight
                        }
                        Controls.CSwitch {
                            id: _switch
                            objectName: "switch_" + _row.modelData
                            anchors.right: parent.right
                            anchors.rightMargin: 10
                            anchors.verticalCenter: parent.verticalCenter
                            width: page._switchWidth
                            height: page._rowHeight / 2
                            switchType: 1
                            Component.onCompleted: setStatus(page.playFlag(_row._itemKey))
                            onValueAction: page.switchPlay(_card.auth, _row._itemKey, !!value, rollbackValue, _switch)
                        }
                    }
                }
            }
        }
    }
}

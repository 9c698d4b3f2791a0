import QtQuick 2.12
import QtQuick.Controls 2.12
import Core.Theme 1.0
import Core.CoreDatabase 1.0
import "qrc:/controls" as Controls

// Detail content of the presence simulation: the play/record button and the
// table of the last and next actions, which only the playing simulation
// fills and which is dimmed otherwise.
Base {
    id: detail

    property alias btn_play_rec: _button
    property var lastActions: null
    property var nextActions: null
    property bool isOnStack: false

    readonly property bool _landscape: renderingFormat === ThemeMan.ORIENTATION_LANDSCAPE
    readonly property real _listMargin: ThemeMan.pageColumns > 1 ? 50 : 10
    readonly property real _barHeight: 4
    readonly property real _headerHeight: 60

    onIsOnStackChanged: {
        if (isOnStack) {
            dbman.requestGetRtPresenceSimulation()
            synchPsiState()
        } else {
            lastActions = null
            nextActions = null
        }
    }

    onElementChanged: {
        if (!element)
            _button.btnGenericStatus = false
    }

    // Without the presence-simulation right the pages opened from the
    // detail page (settings, playback, recorded week) close; the detail
    // page itself stays.
    function _closePagesAbove() {
        if (ThemeMan.cur_perm & PS_object_user_t.USER_PERMISSION_PRESENCE_SIMULATION)
            return
        var frame = appcore.getAppFrame()
        var stack = frame ? frame.mainStackView : null
        var own = stack ? stack.indexOf(detail) : -1
        if (own < 1 || own === stack.depth - 1)
            return
        for (var j = stack.depth - 1; j > own; --j) {
            var above = stack.get(j, StackView.DontLoad)
            if (above && typeof above.detachElement === "function")
                above.detachElement()
        }
        frame.closeViewsAbove(detail)
    }

    Connections {
        target: detail.isOnStack ? ThemeMan : null
        function onCur_permChanged() { detail._closePagesAbove() }
    }

    Connections {
        target: detail.isOnStack ? dbman : null
        ignoreUnknownSignals: true
        function onPresenceSimulationSynchLastActions(list) { detail.lastActions = list }
        function onPresenceSimulationSynchNextActions(list) { detail.nextActions = list }
    }

    Grid {
        id: _grid
        anchors.fill: parent
        rows: detail._landscape ? 1 : 2
        columns: detail._landscape ? 2 : 1

        Item {
            id: _buttonCell
            width: detail._landscape ? detail.width / 4 : detail.width
            height: detail._landscape ? detail.height : Math.max(100, Math.min(detail.height / 2 - detail._headerHeight - 25, 160))

            PlayRecButton {
                id: _button
                objectName: "btn_play_rec"
                anchors.centerIn: parent
                width: detail._landscape ? Math.min(detail.width / 4, detail.height * ThemeMan.renderingDetailcontentHeightFactor)
                                         : Math.max(100, Math.min(detail.width / 4, _buttonCell.height))
                height: width
                statusOnly: detail.renderingStatusOnlyFlag
                onValueAction: detail.cmd_play_rec(value, "")
                onInteractionRunning: detail.interactionRunning(running)
            }
        }

        Item {
            id: _table
            objectName: "actionTable"
            width: detail._landscape ? detail.width - _buttonCell.width : detail.width
            height: detail._landscape ? detail.height : detail.height - _buttonCell.height
            enabled: _button.btnGenericStatus
            opacity: _button.btnGenericStatus ? 1 : 0.2

            readonly property real _labelWidth: Math.max(_lastLabel.implicitWidth, _nextLabel.implicitWidth) + 20

            Controls.CText {
                id: _lastLabel
                anchors.left: parent.left
                anchors.top: parent.top
                height: (_table.height - detail._barHeight) / 2
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Last", "Visualization::ElementPresenceSimulation::DetailView::Label - last action label")
                color: ThemeMan.colorRenderingTitle
                font.family: ThemeMan.fontRegular
                font.pixelSize: 16
            }
            ListView {
                id: _lastList
                objectName: "lastActions"
                anchors.left: parent.left
                anchors.leftMargin: _table._labelWidth + detail._listMargin
                anchors.right: parent.right
                anchors.top: parent.top
                height: _lastLabel.height
                clip: true
                verticalLayoutDirection: ListView.BottomToTop
                boundsBehavior: Flickable.StopAtBounds
                model: detail.lastActions ? detail.lastActions : []
                delegate: Controls.CText {
                    width: _lastList.width
                    text: modelData
                    color: ThemeMan.colorRenderingGenericValueText
                    font.family: ThemeMan.fontRegular
                    font.pixelSize: 16
                    elide: Text.ElideRight
                }
            }
            Rectangle {
                id: _bar
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: _lastLabel.bottom
                height: detail._barHeight
                radius: height / 2
                color: ThemeMan.colorRenderingTitleUnderline
            }
            Controls.CText {
                id: _nextLabel
                anchors.left: parent.left
                anchors.top: _bar.bottom
                height: _lastLabel.height
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Next", "Visualization::ElementPresenceSimulation::DetailView::Label - Next action label")
                color: ThemeMan.colorRenderingTitle
                font.family: ThemeMan.fontRegular
                font.pixelSize: 16
            }
            ListView {
                id: _nextList
                objectName: "nextActions"
                anchors.left: parent.left
                anchors.leftMargin: _table._labelWidth + detail._listMargin
                anchors.right: parent.right
                anchors.top: _bar.bottom
                height: _nextLabel.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: detail.nextActions ? detail.nextActions : []
                delegate: Controls.CText {
                    width: _nextList.width
                    text: modelData
                    color: ThemeMan.colorRenderingGenericValueText
                    font.family: ThemeMan.fontRegular
                    font.pixelSize: 16
                    elide: Text.ElideRight
                }
            }
        }
    }
}

import QtQuick 2.12
import Core.Theme 1.0
import "qrc:/controls" as Controls

// The player's previous, play/pause and next buttons in a row of the given
// height; previous and next only when the player offers them. While the
// player only shows status, play/pause is a plain icon.
Row {
    id: buttons

    property var base: null
    readonly property bool _stepsShown: base !== null && base.enable_next_prev && !base.renderingStatusOnlyFlag
    readonly property real _side: height

    spacing: _side * 0.3

    function _icon(name) {
        return ThemeMan.iconPathWithPrefix + name
    }

    Controls.CIconButton {
        objectName: "btnPrevious"
        visible: buttons._stepsShown
        width: buttons._side * 0.7
        height: width
        anchors.verticalCenter: parent.verticalCenter
        icon.controlIconImage.source: visible ? buttons._icon("_ico_rewind") : ""
        onClicked: buttons.base.cmd_previous()
    }

    Item {
        width: buttons._side
        height: buttons._side

        Controls.CBtnGeneric {
            objectName: "btnPlayPause"
            anchors.fill: parent
            visible: buttons.base !== null && !buttons.base.renderingStatusOnlyFlag
            controlType: 3
            btnGenericStatus: buttons.base !== null && buttons.base.play_status
            btnGenericIconOff: buttons._icon("_ico_play")
            btnGenericIconOn: buttons._icon("_ico_pause")
            onValueAction: buttons.base.cmd_play_pause(value !== 0, btnGenericStatus)
        }

        Controls.CIcon {
            objectName: "iconPlayPause"
            anchors.fill: parent
            anchors.margins: parent.width * 0.2
            visible: buttons.base !== null && buttons.base.renderingStatusOnlyFlag
            controlIconImage.source: visible ? buttons._icon(buttons.base.play_status ? "_ico_pause" : "_ico_play") : ""
            controlIconColor: ThemeMan.colorRenderingIcon
        }
    }

    Controls.CIconButton {
        objectName: "btnNext"
        visible: buttons._stepsShown
        width: buttons._side * 0.7
        height: width
        anchors.verticalCenter: parent.verticalCenter
        icon.controlIconImage.source: visible ? buttons._icon("_ico_fastForward") : ""
        onClicked: buttons.base.cmd_next()
    }
}

import QtQuick 2.12
import Core.Theme 1.0

// Small presence-simulation tile: the play/record button in the middle area.
Base {
    id: small

    property alias btn_play_rec: _button

    Column {
        anchors.fill: parent

        Item {
            width: parent.width
            height: (small.height - _middle.height) / 2
        }
        Item {
            id: _middle
            width: parent.width
            height: small.height * ThemeMan.renderingcontentHeightFactor

            PlayRecButton {
                id: _button
                objectName: "btn_play_rec"
                height: _middle.height
                width: height
                anchors.centerIn: parent
                statusOnly: small.renderingStatusOnlyFlag
                onValueAction: small.cmd_play_rec(value, "")
                onInteractionRunning: small.interactionRunning(running)
            }
        }
        Item {
            width: parent.width
            height: (small.height - _middle.height) / 2
        }
    }
}

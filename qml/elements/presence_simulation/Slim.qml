import QtQuick 2.12

// Slim presence-simulation tile: the play/record button.
Base {
    id: slim

    property alias btn_play_rec: _button

    PlayRecButton {
        id: _button
        objectName: "btn_play_rec"
        height: Math.min(slim.height * 0.8, slim.width * 0.8)
        width: height
        anchors.centerIn: parent
        onValueAction: slim.cmd_play_rec(value, "")
        onInteractionRunning: slim.interactionRunning(running)
    }
}

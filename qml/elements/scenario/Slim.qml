import QtQuick 2.12
import Core.Theme 1.0

// Slim scenario tile: the play/stop button.
Base {
    id: slim

    PlayStopButton {
        objectName: "button_play_stop"
        height: Math.min(slim.height * 0.9, slim.width / 2)
        width: height
        anchors.centerIn: parent
        running: slim.is_running && slim.is_stoppable
        statusOnly: slim.renderingStatusOnlyFlag
        onValueAction: slim.cmd_play_stop(value, !value)
    }
}

import QtQuick 2.12
import Core.Theme 1.0

// Small scenario tile: the play/stop button.
Base {
    id: small

    PlayStopButton {
        objectName: "button_play_stop"
        height: Math.min(small.height * 0.8, small.width / 2)
        width: height
        anchors.centerIn: parent
        running: small.is_running && small.is_stoppable
        statusOnly: small.renderingStatusOnlyFlag
        onValueAction: small.cmd_play_stop(value, !value)
    }
}

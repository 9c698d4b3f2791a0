import QtQuick 2.12
import Core.Theme 1.0
import "qrc:/controls" as Controls

// Slim music tile: the track beside the player's buttons.
Base {
    id: slim

    PlayerButtons {
        id: buttons
        objectName: "playerButtons"
        base: slim
        height: Math.min(slim.height * 0.8, slim.width * 0.6 / 3)
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
    }

    // Title over artist: one line each fits the slim tile's height and
    // leaves each the whole width beside the buttons.
    Column {
        id: track
        objectName: "track"
        visible: slim.enable_track_details
        anchors.left: parent.left
        anchors.right: buttons.left
        anchors.rightMargin: ThemeMan.renderingMargins * 2
        anchors.verticalCenter: parent.verticalCenter

        Controls.CText {
            objectName: "textTitle"
            width: parent.width
            visible: text !== ""
            text: slim.text_title
            color: ThemeMan.colorRenderingGenericValueText
            font.family: ThemeMan.fontRegular.family
            font.pixelSize: ThemeMan.fontPixelSizeGeneral
            elide: Text.ElideRight
        }
        Controls.CText {
            objectName: "textArtist"
            width: parent.width
            visible: text !== ""
            text: slim.text_artist
            color: ThemeMan.colorRenderingTitle
            font.family: ThemeMan.fontRegular.family
            font.pixelSize: ThemeMan.fontPixelSizeGeneral
            elide: Text.ElideRight
        }
    }
}

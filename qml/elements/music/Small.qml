import QtQuick 2.12
import Core.Theme 1.0
import "qrc:/controls" as Controls

// Small music tile: the track, the player's buttons and the volume.
Base {
    id: small

    slider_volume: slider

    Column {
        id: track
        objectName: "track"
        visible: small.enable_track_details
        anchors.left: parent.left
        anchors.right: buttons.left
        anchors.rightMargin: ThemeMan.renderingMargins * 2
        y: Math.max(0, (buttons.height - height) / 2)

        // A long title takes a second line of the room above the slider.
        Controls.CText {
            objectName: "textTitle"
            width: parent.width
            text: small.text_title
            color: ThemeMan.colorRenderingGenericValueText
            font.family: ThemeMan.fontRegular.family
            font.pixelSize: ThemeMan.fontPixelSizeGeneral
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Controls.CText {
            objectName: "textArtist"
            width: parent.width
            text: small.text_artist
            color: ThemeMan.colorRenderingTitle
            font.family: ThemeMan.fontRegular.family
            font.pixelSize: ThemeMan.fontPixelSizeGeneral
            elide: Text.ElideRight
        }
    }

    PlayerButtons {
        id: buttons
        objectName: "playerButtons"
        base: small
        height: Math.min(small.height * (small.enable_volume ? 0.55 : 0.8),
                         small.width * (small.enable_track_details ? 0.6 : 1) / 3)
        x: small.enable_track_details ? small.width - width : (small.width - width) / 2
        y: small.enable_volume ? 0 : (small.height - height) / 2
    }

    Controls.CSlider {
        id: slider
        objectName: "sliderVolume"
        visible: small.enable_volume
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Math.min(small.height * 0.3, 50)
        sliderType: 5
        sliderMinValue: 0
        sliderMaxValue: 100
        sliderValueStep: 1
        sliderTickStep: 2
        sliderShowBtnValue: true
        sliderBtnValueUnit: "%"
        statusOnly: small.renderingStatusOnlyFlag
        onValueAction: small.cmd_volume(value, rollbackValue)
    }
}

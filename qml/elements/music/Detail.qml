import QtQuick 2.12
import Core.Theme 1.0
import "qrc:/controls" as Controls

// Detail content of a music player: the track, large player buttons and
// the volume from 0 % to 100 %.
Base {
    id: detail

    slider_volume: slider

    Column {
        objectName: "track"
        visible: detail.enable_track_details
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: ThemeMan.renderingMargins * 2
        spacing: ThemeMan.renderingMargins

        Controls.CText {
            objectName: "textTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: detail.text_title
            color: ThemeMan.colorRenderingGenericValueText
            font.family: ThemeMan.fontRegular.family
            font.pixelSize: ThemeMan.fontPixelSizeGeneral * 2
            elide: Text.ElideRight
        }
        Controls.CText {
            objectName: "textArtist"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: detail.text_artist
            color: ThemeMan.colorRenderingTitle
            font.family: ThemeMan.fontRegular.family
            font.pixelSize: ThemeMan.fontPixelSizeGeneral * 1.5
            elide: Text.ElideRight
        }
    }

    PlayerButtons {
        objectName: "playerButtons"
        base: detail
        height: Math.max(80, Math.min(detail.height * 0.3, detail.width / 3.5))
        anchors.centerIn: parent
    }

    Controls.CSlider {
        id: slider
        objectName: "sliderVolume"
        visible: detail.enable_volume
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: ThemeMan.renderingMargins * 4
        height: Math.max(60, Math.min(detail.height * 0.2, 100))
        sliderType: 5
        sliderMinValue: 0
        sliderMaxValue: 100
        sliderValueStep: 1
        sliderTickStep: 2
        sliderShowBtnValue: true
        sliderBtnValueUnit: "%"
        sliderShowLimitLabels: true
        sliderMinValuelabel: qsTr("0%", "Visualization::ElementMusic::DetailView::Slider - Label for value '0%'")
        sliderMaxValuelabel: qsTr("100%", "Visualization::ElementMusic::DetailView::Slider - Label for value '100%'")
        statusOnly: detail.renderingStatusOnlyFlag
        onValueAction: detail.cmd_volume(value, rollbackValue)
    }
}

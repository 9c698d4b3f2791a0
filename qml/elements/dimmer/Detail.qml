import QtQuick 2.12
import Core.Theme 1.0
import "qrc:/controls" as Controls

// Detail content of a dimmer: the large on/off switch and the brightness
// slider from 0 to 100% with its limit labels.
Base {
    id: detail

    switch_onoff: _switch
    slider_dimming: _slider

    Column {
        objectName: "controlColumn"
        anchors.centerIn: parent
        width: Math.min(detail.width * 0.9, ThemeMan.renderingMaxWidth * 2)
        spacing: ThemeMan.marginLayout * 2

        Controls.CSwitch {
            id: _switch
            objectName: "switch_onoff"
            height: Math.max(60, Math.min(detail.height * 0.25, detail.width * 0.6 / 2.5))
            width: 2.5 * height
            anchors.horizontalCenter: parent.horizontalCenter
            switchType: 1
            statusOnly: detail.renderingStatusOnlyFlag
            onValueAction: detail.cmd_onoff(value, rollbackValue)
        }

        Controls.CSlider {
            id: _slider
            objectName: "slider_dimming"
            width: parent.width
            height: Math.max(50, Math.min(detail.height * 0.15, 100))
            sliderType: 1
            sliderMinValue: 0
            sliderMaxValue: 100
            sliderTickStep: 2
            sliderValueStep: 1
            sliderShowBtnValue: true
            sliderBtnValueUnit: "%"
            sliderShowLimitLabels: true
            sliderMinValuelabel: qsTr("0%", "Visualization::ElementDimmer::DetailView::Slider - Label for value '0%'")
            sliderMaxValuelabel: qsTr("100%", "Visualization::ElementDimmer::DetailView::Slider - Label for value '100%'")
            statusOnly: detail.renderingStatusOnlyFlag
            onValueAction: detail.cmd_dimming(value, rollbackValue)
        }
    }
}

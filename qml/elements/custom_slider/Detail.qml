import QtQuick 2.12
import Core.Theme 1.0
import "qrc:/controls" as Controls

// Detail content of a custom slider: the value with its unit, and the slider
// over the element's range with its steps and limit labels.
Base {
    id: detail

    slider_value: _slider

    ValueText {
        objectName: "value_text"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.verticalCenter
        anchors.bottomMargin: ThemeMan.marginLayout
        width: _slider.width
        height: Math.max(40, Math.min(parent.height * 0.2, 120))
        text: detail.text_status
        unit: detail.measure_unit
        unitBig: detail.isMeasureUnitBigSize
    }

    Controls.CSlider {
        id: _slider
        objectName: "slider_value"
        anchors.top: parent.verticalCenter
        anchors.topMargin: ThemeMan.marginLayout
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width * 0.9, ThemeMan.renderingMaxWidth * 2)
        height: Math.min(parent.height * 0.25, 100)
        sliderType: 3
        sliderMinValue: detail.slider_min
        sliderMaxValue: detail.slider_max
        sliderTickStep: detail.slider_tickstep
        sliderValueStep: detail.slider_valuestep
        decimals: detail.decimals
        sliderShowBtnValue: true
        sliderBtnValueUnit: detail.measure_unit
        sliderShowLimitLabels: true
        sliderMinValuelabel: detail.element ? detail.element.label_min : ""
        sliderMaxValuelabel: detail.element ? detail.element.label_max : ""
        statusOnly: detail.renderingStatusOnlyFlag
        onValueAction: detail.cmd_value(value, rollbackValue)
    }
}

import QtQuick 2.12
import Core.Theme 1.0
import "qrc:/controls" as Controls

// Detail content of a custom slider: the value with its unit, and the slider
// over the element's range with its steps and limit labels, each when the
// element shows it.
Base {
    id: detail

    slider_value: _slider

    ValueText {
        objectName: "value_text"
        visible: detail.text_value_visible
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: detail.slider_value_visible ? parent.verticalCenter : undefined
        anchors.bottomMargin: ThemeMan.marginLayout
        anchors.verticalCenter: detail.slider_value_visible ? undefined : parent.verticalCenter
        width: _slider.width
        height: Math.max(40, Math.min(parent.height * 0.2, 120))
        text: detail.text_status
        unit: detail.measure_unit
        unitBig: detail.isMeasureUnitBigSize
    }

    Controls.CSlider {
        id: _slider
        objectName: "slider_value"
        visible: detail.slider_value_visible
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
        // The value shows beside the slider when the element shows no text.
        sliderShowBtnValue: !detail.text_value_visible
        sliderBtnValueUnit: detail.measure_unit
        sliderShowLimitLabels: true
        sliderMinValuelabel: detail.element ? detail.element.label_min : ""
        sliderMaxValuelabel: detail.element ? detail.element.label_max : ""
        statusOnly: detail.renderingStatusOnlyFlag
        onValueAction: detail.cmd_value(value, rollbackValue)
    }
}

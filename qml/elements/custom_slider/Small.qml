import QtQuick 2.12
import Core.Theme 1.0
import "qrc:/controls" as Controls

// Small custom slider tile: the value with its unit above the slider, each
// when the element shows it.
Base {
    id: small

    slider_value: _slider

    ValueText {
        objectName: "value_text"
        visible: small.text_value_visible
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: small.slider_value_visible ? parent.height * 0.5 : parent.height
        text: small.text_status
        unit: small.measure_unit
        unitBig: small.isMeasureUnitBigSize
    }

    Controls.CSlider {
        id: _slider
        objectName: "slider_value"
        visible: small.slider_value_visible
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Math.min(parent.height * (small.text_value_visible ? 0.4 : 0.6), 50)
        anchors.bottomMargin: small.text_value_visible ? 0 : (parent.height - height) / 2
        sliderType: 3
        sliderMinValue: small.slider_min
        sliderMaxValue: small.slider_max
        sliderTickStep: small.slider_tickstep
        sliderValueStep: small.slider_valuestep
        decimals: small.decimals
        statusOnly: small.renderingStatusOnlyFlag
        onValueAction: small.cmd_value(value, rollbackValue)
    }
}

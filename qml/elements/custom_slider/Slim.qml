import QtQuick 2.12
import Core.Theme 1.0
import "qrc:/controls" as Controls

// Slim custom slider tile: the slider and the value with its unit, each when
// the element shows it.
Base {
    id: slim

    slider_value: _slider

    Controls.CSlider {
        id: _slider
        objectName: "slider_value"
        visible: slim.slider_value_visible
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: slim.text_value_visible ? parent.width * 0.65 : parent.width
        height: Math.min(parent.height * 0.8, 50)
        sliderType: 3
        sliderMinValue: slim.slider_min
        sliderMaxValue: slim.slider_max
        sliderValueStep: slim.slider_valuestep
        decimals: slim.decimals
        statusOnly: slim.renderingStatusOnlyFlag
        onValueAction: slim.cmd_value(value, rollbackValue)
    }

    ValueText {
        objectName: "value_text"
        visible: slim.text_value_visible
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: slim.slider_value_visible ? parent.width * 0.35 - ThemeMan.renderingMargins : parent.width
        height: Math.min(parent.height * 0.8, 50)
        text: slim.text_status
        unit: slim.measure_unit
        unitBig: slim.isMeasureUnitBigSize
    }
}

import QtQuick 2.12
import Core.Theme 1.0
import Core.CoreDatabase 1.0
import "qrc:/controls" as Controls
import "qrc:/controls/color" as ColorControls

// Detail content of an RGB light: the colour wheel, the on/off switch, the
// dimming and white sliders where the light has them, and its presets.
Base {
    id: detail

    switch_onoff: _switch
    slider_dimming: _dimming
    slider_white: _white
    color_picker: _wheel
    presets_control: _presetBar.presets

    readonly property bool _landscape: width >= height
    readonly property real _spacing: ThemeMan.marginLayout
    readonly property real _sliderHeight: Math.max(50, Math.min(90, height * 0.15))
    readonly property string _whiteUnit: element && dbman.element_store
                                         ? dbman.element_store.getFunctionUnit(element, _key(ElementStore.ELEMENT_FUNCTION_COLORWHITE)) : "°"

    Item {
        id: _wheelArea
        x: 0
        y: 0
        width: detail._landscape ? detail.width * 0.5 : detail.width
        height: detail._landscape ? detail.height : detail.height * 0.45

        ColorControls.COLRgb {
            id: _wheel
            objectName: "color_picker"
            anchors.centerIn: parent
            height: Math.max(140, Math.min(parent.height * 0.9, parent.width * 0.7))
            width: Math.min(parent.width, height * 1.5)
            statusOnly: detail.renderingStatusOnlyFlag
            onActionValue: detail.cmd_color(value, rollbackValue)
            // While a preset is edited, its colour follows the wheel at once.
            onCurrentColorChanged: {
                if (detail.preset_mode === detail.preset_mode_edit && detail.presets_control)
                    detail.presets_control.currentSetData(detail.colorText(currentColor), "", "")
            }
        }
    }

    Column {
        id: _controls
        objectName: "controlColumn"
        x: detail._landscape ? _wheelArea.width : detail.width * 0.05
        y: detail._landscape ? Math.max(0, (detail.height - height) / 2) : _wheelArea.height
        width: detail._landscape ? detail.width * 0.45 : detail.width * 0.9
        spacing: detail._spacing

        Controls.CSwitch {
            id: _switch
            objectName: "switch_onoff"
            height: Math.max(50, Math.min(100, detail._sliderHeight * 1.2, parent.width / 2.5))
            width: 2.5 * height
            anchors.horizontalCenter: parent.horizontalCenter
            switchType: 1
            statusOnly: detail.renderingStatusOnlyFlag
            onValueAction: detail.cmd_onoff(value, rollbackValue)
        }

        Controls.CSlider {
            id: _dimming
            objectName: "slider_dimming"
            visible: detail.is_dimming_enabled
            width: parent.width
            height: detail._sliderHeight
            sliderType: 4
            // Dim is the light's colour darkened, so the bar shows on a dark page too.
            sliderCustomColor0: Qt.darker(sliderCustomColor1, 4)
            sliderCustomColor1: detail.preset_mode === detail.preset_mode_edit ? _wheel.currentColor : detail.current_color
            sliderMinValue: 0
            sliderMaxValue: 100
            sliderTickStep: 2
            sliderValueStep: 1
            sliderShowBtnValue: true
            sliderBtnValueUnit: "%"
            sliderShowLimitLabels: true
            sliderMinValuelabel: qsTr("0%", "Visualization::ElementRgb::DetailView::Slider - Label for dimming value '0%'")
            sliderMaxValuelabel: qsTr("100%", "Visualization::ElementRgb::DetailView::Slider - Label for dimming value '100%'")
            statusOnly: detail.renderingStatusOnlyFlag
            onValueAction: detail.cmd_dimming(value, rollbackValue)
        }

        Controls.CSlider {
            id: _white
            objectName: "slider_white"
            visible: detail.is_white_enabled
            width: parent.width
            height: detail._sliderHeight
            sliderType: 4
            sliderCustomColor0: Qt.darker(sliderCustomColor1, 4)
            sliderCustomColor1: "white"
            sliderMinValue: 0
            sliderMaxValue: 100
            sliderTickStep: 2
            sliderValueStep: 1
            sliderShowBtnValue: true
            sliderBtnValueUnit: detail._whiteUnit
            sliderShowLimitLabels: true
            sliderMinValuelabel: qsTr("0%", "Visualization::ElementRgb::DetailView::Slider - Label for white channel value '0%'")
            sliderMaxValuelabel: qsTr("100%", "Visualization::ElementRgb::DetailView::Slider - Label for white channel value '100%'")
            statusOnly: detail.renderingStatusOnlyFlag
            onValueAction: detail.cmd_white(value, rollbackValue)
        }

        PresetBar {
            id: _presetBar
            objectName: "presetBar"
            width: parent.width
            height: Math.max(40, Math.min(60, detail._sliderHeight))
            base: detail
        }
    }
}

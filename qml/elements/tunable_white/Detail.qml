import QtQuick 2.12
import Core.Theme 1.0
import Core.CoreDatabase 1.0
import "qrc:/controls" as Controls
import "qrc:/elements/rgb" as Rgb

// Detail content of a tunable-white light: the on/off switch, the dimming
// slider when the light dims, the colour-temperature slider and the presets.
Base {
    id: detail

    switch_onoff: _switch
    slider_dimming: _dimming
    slider_white_tune: _whiteTune
    presets_control: _presetBar.presets

    readonly property real _sliderHeight: Math.max(50, Math.min(90, height * 0.15))
    readonly property string _whiteTuneUnit: element && dbman.element_store
                                             ? dbman.element_store.getFunctionUnit(element, _key(ElementStore.ELEMENT_FUNCTION_WHITE_TUNE))
                                             : ""

    Column {
        id: _controls
        objectName: "controlColumn"
        anchors.centerIn: parent
        width: Math.min(parent.width * 0.9, ThemeMan.renderingMaxWidth * 2)
        spacing: ThemeMan.marginLayout * 2

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: ThemeMan.marginLayout * 2

            Rgb.ColorSwatch {
                objectName: "color_swatch"
                height: _switch.height
                color: detail.current_color
                on: detail.status_onoff
            }

            Controls.CSwitch {
                id: _switch
                objectName: "switch_onoff"
                height: Math.max(50, Math.min(100, detail.height * 0.2, _controls.width / 3.5))
                width: 2.5 * height
                switchType: 1
                statusOnly: detail.renderingStatusOnlyFlag
                onValueAction: detail.cmd_onoff(value, rollbackValue)
            }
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
            sliderCustomColor1: detail.current_color
            sliderMinValue: 0
            sliderMaxValue: 100
            sliderTickStep: 2
            sliderValueStep: 1
            sliderShowBtnValue: true
            sliderBtnValueUnit: "%"
            sliderShowLimitLabels: true
            sliderMinValuelabel: qsTr("0%", "Visualization::ElementTunableWhite::DetailView::Slider - Label for dimming value '0%'")
            sliderMaxValuelabel: qsTr("100%", "Visualization::ElementTunableWhite::DetailView::Slider - Label for dimming value '100%'")
            statusOnly: detail.renderingStatusOnlyFlag
            onValueAction: detail.cmd_dimming(value, rollbackValue)
        }

        WhiteTuneSlider {
            id: _whiteTune
            objectName: "slider_white_tune"
            width: parent.width
            height: detail._sliderHeight
            sliderMinValue: detail.white_tune_min
            sliderMaxValue: detail.white_tune_max
            sliderTickStep: detail.white_tune_tickstep
            sliderValueStep: detail.white_tune_valuestep
            gradientStops: detail.white_tune_gradient
            sliderShowBtnValue: true
            sliderBtnValueUnit: detail._whiteTuneUnit
            sliderShowLimitLabels: true
            sliderMinValuelabel: qsTr("warm", "Visualization::ElementTunableWhite::DetailView::Slider - Label for tunable white color temperature 'warm'")
            sliderMaxValuelabel: qsTr("cold", "Visualization::ElementTunableWhite::DetailView::Slider - Label for tunable white color temperature 'cold'")
            statusOnly: detail.renderingStatusOnlyFlag
            onValueAction: detail.cmd_white_tune(value, rollbackValue)
        }

        Rgb.PresetBar {
            id: _presetBar
            objectName: "presetBar"
            width: parent.width
            height: Math.max(40, Math.min(60, detail._sliderHeight))
            base: detail
        }
    }
}

import QtQuick 2.12
import QtQml 2.12
import Core.Models 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0

// Parameters of an RGB(W) light: white channel, dimming, how the colour
// reaches the bus and how combined datapoints are read.
PElement_ParamBase {
    id: p

    // The colour mode: the sum of DPT mode 1, RGBW 2 and HSV 4.
    readonly property int colorMode: element ? (flag(PSOE_rgb.RGB_FLAG_RGB_DPT_MODE) ? 1 : 0)
                                               + (flag(PSOE_rgb.RGB_FLAG_RGBW_DPT_MODE) ? 2 : 0)
                                               + (flag(PSOE_rgb.RGB_FLAG_RGB_HSV) ? 4 : 0) : 0

    function setColorMode(mode) {
        if (!element)
            return
        var flags = element.flags
        flags = dbman.setFlag(flags, PSOE_rgb.RGB_FLAG_RGB_DPT_MODE, (mode & 1) !== 0)
        flags = dbman.setFlag(flags, PSOE_rgb.RGB_FLAG_RGBW_DPT_MODE, (mode & 2) !== 0)
        flags = dbman.setFlag(flags, PSOE_rgb.RGB_FLAG_RGB_HSV, (mode & 4) !== 0)
        if ((mode & 1) !== 0)
            flags = dbman.setFlag(flags, PSOE_rgb.RGB_FLAG_MULTIPLE_DPT_INTERPRETED, true)
        element.flags = flags
    }

    PrefModel {
        id: _colorModes
        list: [
            PrefModelElement {
                entryNumber: 0
                entryTitle: qsTr("Red, green, blue", "Preferences::ElementsList::Element::Parameter::ElementRgb::Menu::Entry::Selection - Color mode separate red green blue")
                entrySubtitle: qsTr("Separate datapoints", "Preferences::ElementsList::Element::Parameter::ElementRgb::Menu::Entry::Subtitle - Color mode separate datapoints")
                permission: p._perm
            },
            PrefModelElement {
                entryNumber: 1
                entryTitle: qsTr("RGB", "Preferences::ElementsList::Element::Parameter::ElementRgb::Menu::Entry::Selection - Color mode one RGB datapoint")
                entrySubtitle: qsTr("One datapoint", "Preferences::ElementsList::Element::Parameter::ElementRgb::Menu::Entry::Subtitle - Color mode one datapoint")
                permission: p._perm
            },
            PrefModelElement {
                entryNumber: 3
                entryTitle: qsTr("RGBW", "Preferences::ElementsList::Element::Parameter::ElementRgb::Menu::Entry::Selection - Color mode one RGBW datapoint")
                entrySubtitle: qsTr("One datapoint", "Preferences::ElementsList::Element::Parameter::ElementRgb::Menu::Entry::Subtitle - Color mode one datapoint")
                permission: p._perm
            },
            PrefModelElement {
                entryNumber: 4
                entryTitle: qsTr("Hue, saturation, value", "Preferences::ElementsList::Element::Parameter::ElementRgb::Menu::Entry::Selection - Color mode separate hue saturation value")
                entrySubtitle: qsTr("Separate datapoints", "Preferences::ElementsList::Element::Parameter::ElementRgb::Menu::Entry::Subtitle - Color mode separate datapoints")
                permission: p._perm
            },
            PrefModelElement {
                entryNumber: 5
                entryTitle: qsTr("HSV", "Preferences::ElementsList::Element::Parameter::ElementRgb::Menu::Entry::Selection - Color mode one HSV datapoint")
                entrySubtitle: qsTr("One datapoint", "Preferences::ElementsList::Element::Parameter::ElementRgb::Menu::Entry::Subtitle - Color mode one datapoint")
                permission: p._perm
            },
            PrefModelElement {
                entryNumber: 7
                entryTitle: qsTr("HSVW", "Preferences::ElementsList::Element::Parameter::ElementRgb::Menu::Entry::Selection - Color mode one HSVW datapoint")
                entrySubtitle: qsTr("One datapoint", "Preferences::ElementsList::Element::Parameter::ElementRgb::Menu::Entry::Subtitle - Color mode one datapoint")
                permission: p._perm
            }
        ]
    }

    PrefModel {
        id: _ranges
        list: [
            PrefModelElement {
                entryNumber: 0
                entryTitle: qsTr("Standard", "Preferences::ElementsList::Element::Parameter::ElementRgb::Menu::Entry::Selection - Datapoint value range standard")
                permission: p._perm
            },
            PrefModelElement {
                entryNumber: 1
                entryTitle: qsTr("Interpreted", "Preferences::ElementsList::Element::Parameter::ElementRgb::Menu::Entry::Selection - Datapoint value range interpreted")
                permission: p._perm
            }
        ]
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Enable white colour", "Preferences::ElementsList::Element::Parameter::ElementRgb::Menu::Entry::Title - Enable white colour")
                entryEnableSwitch: true
                entrySwitchChecked: p.element ? p.flag(PSOE_rgb.RGB_FLAG_ENABLE_COLOR_WHITE) : false
                entryTag: "rgb_white"
                permission: p._perm
                onActionSwitch: p.setFlag(PSOE_rgb.RGB_FLAG_ENABLE_COLOR_WHITE, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Enable dimming", "Preferences::ElementsList::Element::Parameter::ElementRgb::Menu::Entry::Title - Enable dimming")
                entryEnableSwitch: true
                entrySwitchChecked: p.element ? p.flag(PSOE_rgb.RGB_FLAG_ENABLE_DIMMING) : false
                entryTag: "rgb_dimming"
                permission: p._perm
                onActionSwitch: p.setFlag(PSOE_rgb.RGB_FLAG_ENABLE_DIMMING, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Color datapoint", "Preferences::ElementsList::Element::Parameter::ElementRgb::Menu::Entry::Title - Color datapoint")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: p.titleOf(_colorModes, "entryNumber", p.colorMode)
                entryTag: "rgb_color_mode"
                permission: p._perm
                onActionEntryClicked: p.pushSelection(entryTitle, _colorModes, p.colorMode, ["entryNumber"],
                                                      function (value) { p.setColorMode(Number(value)) })
            },
            PrefModelElement {
                entryTitle: qsTr("Datapoint value range", "Preferences::ElementsList::Element::Parameter::ElementRgb::Menu::Entry::Title - Datapoint value range")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: p.titleOf(_ranges, "entryNumber", p.flag(PSOE_rgb.RGB_FLAG_MULTIPLE_DPT_INTERPRETED) ? 1 : 0)
                entryVisible: p.element !== null && !p.flag(PSOE_rgb.RGB_FLAG_RGB_DPT_MODE)
                entryTag: "rgb_value_range"
                permission: p._perm
                onActionEntryClicked: p.pushSelection(entryTitle, _ranges, p.flag(PSOE_rgb.RGB_FLAG_MULTIPLE_DPT_INTERPRETED) ? 1 : 0,
                                                      ["entryNumber"], function (value) {
                                                          p.setFlag(PSOE_rgb.RGB_FLAG_MULTIPLE_DPT_INTERPRETED, Number(value) === 1)
                                                      })
            }
        ]
    }
}

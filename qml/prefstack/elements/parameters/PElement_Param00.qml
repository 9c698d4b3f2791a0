import QtQuick 2.12
import QtQml 2.12
import Core.Theme 1.0
import Core.Models 1.0
import Core.Elements 1.0

// Parameters of an on/off element: its display type and inversions.
PElement_ParamBase {
    id: p

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Control type", "Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Title - Control type")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: p.element ? p.titleOf(ThemeMan.elementOffOnTypeIconModel, "entryNumber", p.element.element_type) : ""
                entryTag: "onoff_control_type"
                permission: p._perm
                onActionEntryClicked: p.pushSelection(entryTitle, ThemeMan.elementOffOnTypeIconModel, p.element.element_type,
                                                      ["entryNumber"], function (value) { p.element.element_type = Number(value) })
            },
            PrefModelElement {
                entryTitle: qsTr("Invert value", "Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Title - Invert value")
                entryEnableSwitch: true
                entrySwitchChecked: p.element ? p.flag(PSOE_onoff.ONOFF_FLAG_INVERT) : false
                entryTag: "onoff_invert"
                permission: p._perm
                onActionSwitch: p.setFlag(PSOE_onoff.ONOFF_FLAG_INVERT, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Invert colourization", "Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Title - Invert colourization")
                entryEnableSwitch: true
                entrySwitchChecked: p.element ? p.flag(PSOE_onoff.ONOFF_FLAG_INVERT_COLORIZATION) : false
                entryTag: "onoff_invert_colorization"
                permission: p._perm
                onActionSwitch: p.setFlag(PSOE_onoff.ONOFF_FLAG_INVERT_COLORIZATION, value)
            }
        ]
    }
}

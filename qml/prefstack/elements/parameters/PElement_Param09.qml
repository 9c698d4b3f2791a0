import QtQuick 2.12
import QtQml 2.12
import Core.Theme 1.0
import Core.Models 1.0
import Core.Elements 1.0

// Parameters of venetian blinds: display type and the slider and step
// controls of blind and lamellae.
PElement_ParamBase {
    id: p

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Control type", "Preferences::ElementsList::Element::Parameter::ElementRaffstore::Menu::Entry::Title - Control type")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: p.element ? p.titleOf(ThemeMan.shutterTypeIconModel, "entryNumber", p.element.element_type) : ""
                entryTag: "raffstore_control_type"
                permission: p._perm
                onActionEntryClicked: p.pushSelection(entryTitle, ThemeMan.shutterTypeIconModel, p.element.element_type,
                                                      ["entryNumber"], function (value) { p.element.element_type = Number(value) })
            },
            PrefModelElement {
                entryTitle: qsTr("Up/down slider control", "Preferences::ElementsList::Element::Parameter::ElementRaffstore::Menu::Entry::Title - Up/down slider control")
                entryEnableSwitch: true
                entrySwitchChecked: p.element ? p.flag(PSOE_raffstore.RAFFSTORE_FLAG_ENABLE_POS) : false
                entryTag: "raffstore_pos"
                permission: p._perm
                onActionSwitch: p.setFlag(PSOE_raffstore.RAFFSTORE_FLAG_ENABLE_POS, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Lamellae slider control", "Preferences::ElementsList::Element::Parameter::ElementRaffstore::Menu::Entry::Title - Lamellae slider control")
                entryEnableSwitch: true
                entrySwitchChecked: p.element ? p.flag(PSOE_raffstore.RAFFSTORE_FLAG_ENABLE_POS_LAMELLAE) : false
                entryTag: "raffstore_pos_lamellae"
                permission: p._perm
                onActionSwitch: p.setFlag(PSOE_raffstore.RAFFSTORE_FLAG_ENABLE_POS_LAMELLAE, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Lamellae step control", "Preferences::ElementsList::Element::Parameter::ElementRaffstore::Menu::Entry::Title - Lamellae step control")
                entryEnableSwitch: true
                entrySwitchChecked: p.element ? p.flag(PSOE_raffstore.RAFFSTORE_FLAG_ENABLE_STEP_LAMELLAE) : false
                entryTag: "raffstore_step_lamellae"
                permission: p._perm
                onActionSwitch: p.setFlag(PSOE_raffstore.RAFFSTORE_FLAG_ENABLE_STEP_LAMELLAE, value)
            }
        ]
    }
}

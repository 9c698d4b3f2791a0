import QtQuick 2.12
import QtQml 2.12
import Core.Models 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0

// Parameters of a sequence or a KNX scene: stopping, the sequence button,
// and for a KNX scene learning and its scene number.
PElement_ParamBase {
    id: p

    readonly property bool _knx: element ? flag(PSOE_scenario.SCENARIO_FLAG_KNX_SCENARIO) : false

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Stoppable", "Preferences::ElementsList::Element::Parameter::ElementScenario::Menu::Entry::Title - Stoppable")
                entryEnableSwitch: true
                entrySwitchChecked: p.element ? p.flag(PSOE_scenario.SCENARIO_FLAG_STOPPABLE) : false
                entryVisible: !p._knx
                entryTag: "scenario_stoppable"
                permission: p._perm
                onActionSwitch: p.setFlag(PSOE_scenario.SCENARIO_FLAG_STOPPABLE, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Enable sequence button", "Preferences::ElementsList::Element::Parameter::ElementScenario::Menu::Entry::Title - Enable sequence button")
                entryEnableSwitch: true
                entrySwitchChecked: p.element ? p.flag(PSOE_scenario.SCENARIO_FLAG_SMARTBUTTON_ENABLED) : false
                entryTag: "scenario_smartbutton"
                permission: p._perm
                onActionSwitch: p.setFlag(PSOE_scenario.SCENARIO_FLAG_SMARTBUTTON_ENABLED, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Enable learning", "Preferences::ElementsList::Element::Parameter::ElementScenario::Menu::Entry::Title - Enable learning")
                entryEnableSwitch: true
                entrySwitchChecked: p.element ? p.flag(PSOE_scenario.SCENARIO_FLAG_LEARN_ENABLED) : false
                entryVisible: p._knx
                entryTag: "scenario_learning"
                permission: p._perm
                onActionSwitch: p.setFlag(PSOE_scenario.SCENARIO_FLAG_LEARN_ENABLED, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Scene number", "Preferences::ElementsList::Element::Parameter::ElementScenario::Menu::Entry::Title - Scene number")
                entrySubtitle: "0-63"
                entryEnableInputField: true
                entryInputFieldText: p.element && p._knx ? p.element.knx_nr : ""
                entryInputFieldTextValidator: "[0-9]{0,2}"
                entryInputPlaceholder: "0"
                entryVisible: p._knx
                entryTag: "scenario_knx_nr"
                permission: p._perm
                onActionTextinputChanged: {
                    if (p.element && p.element.knx_nr !== value)
                        p.element.knx_nr = value
                }
            }
        ]
    }
}

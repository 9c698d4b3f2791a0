import QtQuick 2.12
import QtQml 2.12
import Core.Models 1.0
import Core.Elements 1.0

// Parameters of a tunable-white light: dimming and the colour temperature
// range with its steps.
PElement_ParamBase {
    id: p

    readonly property string _kelvinValidator: "([0-9]{0,4}||10000)"
    readonly property string _stepValidator: "([0-9]{0,3}||1000)"

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Enable dimming", "Preferences::ElementsList::Element::Parameter::ElementTunableWhite::Menu::Entry::Title - Enable dimming")
                entryEnableSwitch: true
                entrySwitchChecked: p.element ? p.flag(PSOE_tunablewhite.TUNABLE_WHITE_FLAG_ENABLE_DIMMING) : false
                entryTag: "tw_dimming"
                permission: p._perm
                onActionSwitch: p.setFlag(PSOE_tunablewhite.TUNABLE_WHITE_FLAG_ENABLE_DIMMING, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Colour temperature min. value", "Preferences::ElementsList::Element::Parameter::ElementTunableWhite::Menu::Entry::Title - Colour temperature min value")
                entryEnableInputField: true
                entryInputFieldText: p.element ? p.par("white_tune_par", 0) : ""
                entryInputFieldTextValidator: p._kelvinValidator
                entryInputPlaceholder: "2000"
                entryTag: "tw_min"
                permission: p._perm
                onActionTextinputChanged: p.setPar("white_tune_par", 0, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Colour temperature max. value", "Preferences::ElementsList::Element::Parameter::ElementTunableWhite::Menu::Entry::Title - Colour temperature max value")
                entryEnableInputField: true
                entryInputFieldText: p.element ? p.par("white_tune_par", 1) : ""
                entryInputFieldTextValidator: p._kelvinValidator
                entryInputPlaceholder: "6000"
                entryTag: "tw_max"
                permission: p._perm
                onActionTextinputChanged: p.setPar("white_tune_par", 1, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Colour temperature tick step", "Preferences::ElementsList::Element::Parameter::ElementTunableWhite::Menu::Entry::Title - Colour temperature tick step")
                entryEnableInputField: true
                entryInputFieldText: p.element ? p.par("white_tune_par", 2) : ""
                entryInputFieldTextValidator: p._stepValidator
                entryInputPlaceholder: "100"
                entryTag: "tw_tick_step"
                permission: p._perm
                onActionTextinputChanged: p.setPar("white_tune_par", 2, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Colour temperature value step", "Preferences::ElementsList::Element::Parameter::ElementTunableWhite::Menu::Entry::Title - Colour temperature value step")
                entryEnableInputField: true
                entryInputFieldText: p.element ? p.par("white_tune_par", 3) : ""
                entryInputFieldTextValidator: p._stepValidator
                entryInputPlaceholder: "100"
                entryTag: "tw_value_step"
                permission: p._perm
                onActionTextinputChanged: p.setPar("white_tune_par", 3, value)
            }
        ]
    }
}

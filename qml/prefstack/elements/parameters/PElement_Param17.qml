import QtQuick 2.12
import QtQml 2.12
import Core.Theme 1.0
import Core.Models 1.0
import Core.Elements 1.0

// Parameters of a thermostat logic: the element's operation mode, season,
// setpoints and icons, and the control values of its thermostat record.
PElement_ParamBase {
    id: p

    readonly property bool _winsum: element ? flag(PSOE_thermo_logic.THERMO_FLAG_ENABLE_WINSUM) : false
    // The hysteresis record of the thermostat logic; null without one.
    readonly property var _thermo: ps_thermo && ps_thermo.thermo ? ps_thermo.thermo : null
    readonly property bool _hasOpm: element !== null && element.opm_type !== PSOE_thermostat.OPM_TYPE_NONE

    function _setThermo(name, text) {
        if (!_thermo)
            return
        var value = name === "isteresi" ? number(text) : parseInt(text === "" ? "0" : text, 10)
        if (_thermo[name] !== value)
            _thermo[name] = value
    }

    function _opmWord(status) {
        return element && _store ? _store.getLocalizedOpmStatus(element.opm_type, status) : ""
    }

    PrefModel {
        id: _seasons
        list: [
            PrefModelElement {
                entryNumber: 0
                entryTitle: qsTr("Heating", "Preferences::ElementsList::Element::Parameter::ElementThermoLogic::Menu::Entry::Selection - Heating")
                permission: p._perm
            },
            PrefModelElement {
                entryNumber: 1
                entryTitle: qsTr("Heating and cooling", "Preferences::ElementsList::Element::Parameter::ElementThermoLogic::Menu::Entry::Selection - Heating and cooling")
                permission: p._perm
            }
        ]
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Operation mode", "Preferences::ElementsList::Element::Parameter::ElementThermoLogic::Menu::Entry::Title - Operation mode")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: p.element ? p.titleOf(ThemeMan.thermoOpmModel, "entryNumber", p.element.opm_type) : ""
                entryTag: "thermo_opm"
                permission: p._perm
                onActionEntryClicked: p.pushSelection(entryTitle, ThemeMan.thermoOpmModel, p.element.opm_type,
                                                      ["entryNumber"], function (value) { p.element.opm_type = Number(value) })
            },
            PrefModelElement {
                entryTitle: qsTr("Heating/Cooling function", "Preferences::ElementsList::Element::Parameter::ElementThermoLogic::Menu::Entry::Title - Heating/Cooling function")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: p.titleOf(_seasons, "entryNumber", p._winsum ? 1 : 0)
                entryTag: "thermo_winsum"
                permission: p._perm
                onActionEntryClicked: p.pushSelection(entryTitle, _seasons, p._winsum ? 1 : 0, ["entryNumber"],
                                                      function (value) { p.setFlag(PSOE_thermo_logic.THERMO_FLAG_ENABLE_WINSUM, Number(value) === 1) })
            },
            PrefModelElement {
                entryTitle: qsTr("Hysteresis", "Preferences::ElementsList::Element::Parameter::ElementThermoLogic::Menu::Entry::Title - Hysteresis")
                entryEnableInputField: true
                entryInputFieldText: p._thermo ? String(p._thermo.isteresi) : ""
                entryInputFieldTextValidator: "([0-9])(,|.([0-9]))?"
                entryVisible: true
                entryDisabled: !p._thermo
                entryTag: "thermo_hysteresis"
                permission: p._perm
                onActionTextinputChanged: p._setThermo("isteresi", value)
            },
            PrefModelElement {
                entryTitle: qsTr("Setpoint min. value", "Preferences::ElementsList::Element::Parameter::ElementThermoLogic::Menu::Entry::Title - Setpoint min. value")
                entryEnableInputField: true
                entryInputFieldText: p.element ? p.par("setpoint_par", 0) : ""
                entryInputFieldTextValidator: "([0-9]+)(,([0-9]+))?"
                entryTag: "thermo_sp_min"
                permission: p._perm
                onActionTextinputChanged: p.setPar("setpoint_par", 0, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Setpoint max. value", "Preferences::ElementsList::Element::Parameter::ElementThermoLogic::Menu::Entry::Title - Setpoint max. value")
                entryEnableInputField: true
                entryInputFieldText: p.element ? p.par("setpoint_par", 1) : ""
                entryInputFieldTextValidator: "([0-9]+)(,([0-9]+))?"
                entryTag: "thermo_sp_max"
                permission: p._perm
                onActionTextinputChanged: p.setPar("setpoint_par", 1, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Setpoint offset %1", "Preferences::ElementsList::Element::Parameter::ElementThermoLogic::Menu::Entry::Title - Setpoint offset").arg(p._opmWord(2))
                entryEnableInputField: true
                entryInputFieldText: p._thermo ? String(p._thermo.offset_standby) : ""
                entryInputFieldTextValidator: "[0-9]+"
                entryVisible: p._hasOpm
                entryDisabled: !p._thermo
                entryTag: "thermo_offset_standby"
                permission: p._perm
                onActionTextinputChanged: p._setThermo("offset_standby", value)
            },
            PrefModelElement {
                entryTitle: qsTr("Setpoint offset %1", "Preferences::ElementsList::Element::Parameter::ElementThermoLogic::Menu::Entry::Title - Setpoint offset").arg(p._opmWord(3))
                entryEnableInputField: true
                entryInputFieldText: p._thermo ? String(p._thermo.offset_economy) : ""
                entryInputFieldTextValidator: "[0-9]+"
                entryVisible: p._hasOpm
                entryDisabled: !p._thermo
                entryTag: "thermo_offset_economy"
                permission: p._perm
                onActionTextinputChanged: p._setThermo("offset_economy", value)
            },
            PrefModelElement {
                entryTitle: qsTr("Enable eff. setpoint", "Preferences::ElementsList::Element::Parameter::ElementThermoLogic::Menu::Entry::Title - Enable eff. setpoint")
                entryEnableSwitch: true
                entrySwitchChecked: p.element ? p.flag(PSOE_thermo_logic.THERMO_FLAG_ENABLE_SP_CALC) : false
                entryVisible: true
                entryTag: "thermo_sp_calc"
                permission: p._perm
                onActionSwitch: p.setFlag(PSOE_thermo_logic.THERMO_FLAG_ENABLE_SP_CALC, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Enable heating/cooling status icon", "Preferences::ElementsList::Element::Parameter::ElementThermoLogic::Menu::Entry::Title - Enable heating/cooling status icon")
                entryEnableSwitch: true
                entrySwitchChecked: p.element ? p.flag(PSOE_thermo_logic.THERMO_FLAG_ENABLE_HEAT_COOL_STATUS) : false
                entryVisible: true
                entryTag: "thermo_status"
                permission: p._perm
                onActionSwitch: p.setFlag(PSOE_thermo_logic.THERMO_FLAG_ENABLE_HEAT_COOL_STATUS, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Enable heating/cooling switch button", "Preferences::ElementsList::Element::Parameter::ElementThermoLogic::Menu::Entry::Title - Enable heating/cooling switch button")
                entryEnableSwitch: true
                entrySwitchChecked: p.element ? !p.flag(PSOE_thermo_logic.THERMO_FLAG_DISABLE_UI_HEATING_COOLING_SWITCH_BUTTON) : false
                entryVisible: p._winsum
                entryTag: "thermo_switch_button"
                permission: p._perm
                onActionSwitch: p.setFlag(PSOE_thermo_logic.THERMO_FLAG_DISABLE_UI_HEATING_COOLING_SWITCH_BUTTON, !value)
            },
            PrefModelElement {
                entryTitle: qsTr("Antifreeze", "Preferences::ElementsList::Element::Parameter::ElementThermoLogic::Menu::Entry::Title - Antifreeze")
                entryEnableInputField: true
                entryInputFieldText: p._thermo ? String(p._thermo.antifreeze) : ""
                entryInputFieldTextValidator: "[0-9]?[0-9]"
                entryVisible: true
                entryDisabled: !p._thermo
                entryTag: "thermo_antifreeze"
                permission: p._perm
                onActionTextinputChanged: p._setThermo("antifreeze", value)
            },
            PrefModelElement {
                entryTitle: qsTr("Overheat protection", "Preferences::ElementsList::Element::Parameter::ElementThermoLogic::Menu::Entry::Title - Overheat protection")
                entryEnableInputField: true
                entryInputFieldText: p._thermo ? String(p._thermo.overheat) : ""
                entryInputFieldTextValidator: "[0-9]{2}"
                entryVisible: true
                entryDisabled: !p._thermo
                entryTag: "thermo_overheat"
                permission: p._perm
                onActionTextinputChanged: p._setThermo("overheat", value)
            }
        ]
    }
}

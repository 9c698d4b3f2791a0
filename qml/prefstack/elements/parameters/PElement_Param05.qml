import QtQuick 2.12
import QtQml 2.12
import Core.Theme 1.0
import Core.Models 1.0
import Core.Elements 1.0

// Parameters of a thermostat: operation mode, fan, heating and cooling,
// setpoints, humidity, status icons and the setpoint offset.
PElement_ParamBase {
    id: p

    readonly property string _setpointValidator: "^(-|\\+)?([0-9]+)(,([0-9]+))?"
    readonly property string _offsetValidator: "^(-|\\+)?([0-9]+)(((,|.)?([0-9]+)?))?"
    readonly property bool _winsum: element ? flag(PSOE_thermostat.THERMOSTAT_FLAG_ENABLE_WINSUM) : false
    readonly property bool _setpoints: element ? flag(PSOE_thermostat.THERMOSTAT_FLAG_ENABLE_SP_HEAT_COOL) : false
    readonly property bool _offset: element ? flag(PSOE_thermostat.THERMOSTAT_FLAG_ENABLE_SP_OFFSET) : false

    PrefModel {
        id: _fanTypes
        Component.onCompleted: {
            for (var type = 0; type <= 5; ++type) {
                var row = createObject()
                row.entryNumber = type
                row.entryTitle = p._store ? p._store.getLocalizedFanType(type) : ""
                row.permission = p._perm
                append(row)
            }
        }
    }

    PrefModel {
        id: _seasons
        list: [
            PrefModelElement {
                entryNumber: 0
                entryTitle: qsTr("Heating", "Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Selection - Heating")
                permission: p._perm
            },
            PrefModelElement {
                entryNumber: 1
                entryTitle: qsTr("Heating and cooling", "Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Selection - Heating and cooling")
                permission: p._perm
            }
        ]
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Operation mode", "Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Title - Operation mode")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: p.element ? p.titleOf(ThemeMan.thermostatOpmModel, "entryNumber", p.element.opm_type) : ""
                entryTag: "thermostat_opm"
                permission: p._perm
                onActionEntryClicked: p.pushSelection(entryTitle, ThemeMan.thermostatOpmModel, p.element.opm_type,
                                                      ["entryNumber"], function (value) { p.element.opm_type = Number(value) })
            },
            PrefModelElement {
                entryTitle: qsTr("Enable Operation mode bits", "Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Title - Enable Operation mode bits")
                entryEnableSwitch: true
                entrySwitchChecked: p.element ? p.flag(PSOE_thermostat.THERMOSTAT_FLAG_ENABLE_OPM_BITS) : false
                entryVisible: true
                entryTag: "thermostat_opm_bits"
                permission: p._perm
                onActionSwitch: p.setFlag(PSOE_thermostat.THERMOSTAT_FLAG_ENABLE_OPM_BITS, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Fan type", "Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Title - Fan type")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: p.element && p._store ? p._store.getLocalizedFanType(p.element.fan_type) : ""
                entryTag: "thermostat_fan"
                permission: p._perm
                onActionEntryClicked: p.pushSelection(entryTitle, _fanTypes, p.element.fan_type,
                                                      ["entryNumber"], function (value) { p.element.fan_type = Number(value) })
            },
            PrefModelElement {
                entryTitle: qsTr("Invert fan auto/man", "Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Title - Invert fan auto/man")
                entryEnableSwitch: true
                entrySwitchChecked: p.element ? p.flag(PSOE_thermostat.THERMOSTAT_FLAG_FAN_AUTOMAN_INVERT) : false
                entryVisible: true
                entryTag: "thermostat_fan_invert"
                permission: p._perm
                onActionSwitch: p.setFlag(PSOE_thermostat.THERMOSTAT_FLAG_FAN_AUTOMAN_INVERT, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Heating/Cooling function", "Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Title - Heating/Cooling function")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: p.titleOf(_seasons, "entryNumber", p._winsum ? 1 : 0)
                entryTag: "thermostat_winsum"
                permission: p._perm
                onActionEntryClicked: p.pushSelection(entryTitle, _seasons, p._winsum ? 1 : 0, ["entryNumber"],
                                                      function (value) { p.setFlag(PSOE_thermostat.THERMOSTAT_FLAG_ENABLE_WINSUM, Number(value) === 1) })
            },
            PrefModelElement {
                entryTitle: qsTr("Invert cooling/heating", "Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Title - Invert cooling/heating")
                entryEnableSwitch: true
                entrySwitchChecked: p.element ? p.flag(PSOE_thermostat.THERMOSTAT_FLAG_WIN_SUM_INVERT) : false
                entryVisible: p._winsum
                entryTag: "thermostat_winsum_invert"
                permission: p._perm
                onActionSwitch: p.setFlag(PSOE_thermostat.THERMOSTAT_FLAG_WIN_SUM_INVERT, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Enable setpoint", "Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Title - Enable setpoint")
                entryEnableSwitch: true
                entrySwitchChecked: p.element ? p.flag(PSOE_thermostat.THERMOSTAT_FLAG_ENABLE_SP_HEAT_COOL) : false
                entryVisible: true
                entryTag: "thermostat_setpoint"
                permission: p._perm
                onActionSwitch: p.setFlag(PSOE_thermostat.THERMOSTAT_FLAG_ENABLE_SP_HEAT_COOL, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Setpoint min. value", "Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Title - Setpoint min. value")
                entryEnableInputField: true
                entryInputFieldText: p.element ? p.par("setpoint_par", 0) : ""
                entryInputFieldTextValidator: p._setpointValidator
                entryVisible: p._setpoints
                entryTag: "thermostat_sp_min"
                permission: p._perm
                onActionTextinputChanged: p.setPar("setpoint_par", 0, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Setpoint max. value", "Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Title - Setpoint max. value")
                entryEnableInputField: true
                entryInputFieldText: p.element ? p.par("setpoint_par", 1) : ""
                entryInputFieldTextValidator: p._setpointValidator
                entryVisible: p._setpoints
                entryTag: "thermostat_sp_max"
                permission: p._perm
                onActionTextinputChanged: p.setPar("setpoint_par", 1, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Shared setpoint", "Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Title - Shared setpoint")
                entryEnableSwitch: true
                entrySwitchChecked: p.element ? p.flag(PSOE_thermostat.THERMOSTAT_FLAG_SHARED_SP_HEAT_COOL) : false
                entryVisible: p._setpoints && p._winsum
                entryTag: "thermostat_sp_shared"
                permission: p._perm
                onActionSwitch: p.setFlag(PSOE_thermostat.THERMOSTAT_FLAG_SHARED_SP_HEAT_COOL, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Enable humidity", "Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Title - Enable humidity")
                entryEnableSwitch: true
                entrySwitchChecked: p.element ? p.flag(PSOE_thermostat.THERMOSTAT_FLAG_ENABLE_HUMIDITY) : false
                entryVisible: true
                entryTag: "thermostat_humidity"
                permission: p._perm
                onActionSwitch: p.setFlag(PSOE_thermostat.THERMOSTAT_FLAG_ENABLE_HUMIDITY, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Enable eff. setpoint", "Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Title - Enable eff. setpoint")
                entryEnableSwitch: true
                entrySwitchChecked: p.element ? p.flag(PSOE_thermostat.THERMOSTAT_FLAG_ENABLE_SP_CALC) : false
                entryVisible: true
                entryTag: "thermostat_sp_calc"
                permission: p._perm
                onActionSwitch: p.setFlag(PSOE_thermostat.THERMOSTAT_FLAG_ENABLE_SP_CALC, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Enable heating/cooling status icon", "Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Title - Enable heating/cooling status icon")
                entryEnableSwitch: true
                entrySwitchChecked: p.element ? p.flag(PSOE_thermostat.THERMOSTAT_FLAG_ENABLE_HEAT_COOL_STATUS) : false
                entryVisible: true
                entryTag: "thermostat_status"
                permission: p._perm
                onActionSwitch: p.setFlag(PSOE_thermostat.THERMOSTAT_FLAG_ENABLE_HEAT_COOL_STATUS, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Enable heating/cooling switch button", "Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Title - Enable heating/cooling switch button")
                entryEnableSwitch: true
                entrySwitchChecked: p.element ? !p.flag(PSOE_thermostat.THERMOSTAT_FLAG_DISABLE_UI_HEATING_COOLING_SWITCH_BUTTON) : false
                entryVisible: p._winsum
                entryTag: "thermostat_switch_button"
                permission: p._perm
                onActionSwitch: p.setFlag(PSOE_thermostat.THERMOSTAT_FLAG_DISABLE_UI_HEATING_COOLING_SWITCH_BUTTON, !value)
            },
            PrefModelElement {
                entryTitle: qsTr("Enable setpoint offset", "Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Title - Enable setpoint offset")
                entryEnableSwitch: true
                entrySwitchChecked: p.element ? p.flag(PSOE_thermostat.THERMOSTAT_FLAG_ENABLE_SP_OFFSET) : false
                entryVisible: true
                entryTag: "thermostat_offset"
                permission: p._perm
                onActionSwitch: p.setFlag(PSOE_thermostat.THERMOSTAT_FLAG_ENABLE_SP_OFFSET, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Offset step", "Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Title - Offset step")
                entryEnableInputField: true
                entryInputFieldText: p.element ? p.par("offset_par", 0) : ""
                entryInputFieldTextValidator: p._offsetValidator
                entryVisible: p._offset
                entryTag: "thermostat_offset_step"
                permission: p._perm
                onActionTextinputChanged: p.setPar("offset_par", 0, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Offset min. value", "Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Title - Offset min. value")
                entryEnableInputField: true
                entryInputFieldText: p.element ? p.par("offset_par", 1) : ""
                entryInputFieldTextValidator: p._offsetValidator
                entryVisible: p._offset
                entryTag: "thermostat_offset_min"
                permission: p._perm
                onActionTextinputChanged: p.setPar("offset_par", 1, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Offset max. value", "Preferences::ElementsList::Element::Parameter::ElementThermostat::Menu::Entry::Title - Offset max. value")
                entryEnableInputField: true
                entryInputFieldText: p.element ? p.par("offset_par", 2) : ""
                entryInputFieldTextValidator: p._offsetValidator
                entryVisible: p._offset
                entryTag: "thermostat_offset_max"
                permission: p._perm
                onActionTextinputChanged: p.setPar("offset_par", 2, value)
            }
        ]
    }
}

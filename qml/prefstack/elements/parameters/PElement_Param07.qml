import QtQuick 2.12
import QtQml 2.12
import Core.Theme 1.0
import Core.Info 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0

// Parameters of a custom slider: datapoint type (KNX BAOS), icon, the
// controls shown, unit, decimals, labels, range and steps.
PElement_ParamBase {
    id: p

    readonly property string _valueValidator: "^(-|\\+)?([0-9]+)(((,|.)?([0-9]+)?))?"
    readonly property string _valueKey: _store ? _store.getFunctionKey(ElementStore.ELEMENT_FUNCTION_CUSTOMVALUE) : "value"

    function _option(suffix) {
        var options = element ? element.runoptions : null
        var value = options ? options[_valueKey + suffix] : undefined
        return value === undefined || value === null ? "" : String(value)
    }

    function _setDpt(value) {
        var options = element.runoptions
        options[_valueKey + "_item_type"] = value[0]
        options[_valueKey + "_item_typeformat"] = value[1]
        element.runoptions = options
    }

    function _text(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    PrefModel {
        id: _controls
        list: [
            PrefModelElement {
                entryNumber: 0
                entryTitle: qsTr("All", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Controls all")
                permission: p._perm
            },
            PrefModelElement {
                entryNumber: 1
                entryTitle: qsTr("Only slider", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Controls only slider")
                permission: p._perm
            },
            PrefModelElement {
                entryNumber: 2
                entryTitle: qsTr("Only Value", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Controls only value")
                permission: p._perm
            }
        ]
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Datapoint type", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Title - Datapoint type")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: p.element ? p._dptTitle() : ""
                entryVisible: Info.baos_mode
                entryTag: "slider_dpt"
                permission: p._perm
                onActionEntryClicked: p.pushSelection(entryTitle, ThemeMan.customSliderBaosDptSel,
                                                      [p._option("_item_type"), p._option("_item_typeformat")],
                                                      ["entryTag", "entryTarget"], function (value) { p._setDpt(value) })
            },
            PrefModelElement {
                entryTitle: qsTr("Icon", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Title - Icon")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: p.element ? p.titleOf(ThemeMan.customSliderIconModel, "entryNumber", p.element.icon_id) : ""
                entryTag: "slider_icon"
                permission: p._perm
                onActionEntryClicked: p.pushSelection(entryTitle, ThemeMan.customSliderIconModel, p.element.icon_id,
                                                      ["entryNumber"], function (value) { p.element.icon_id = Number(value) })
            },
            PrefModelElement {
                entryTitle: qsTr("Controls", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Title - Controls")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: p.element ? p.titleOf(_controls, "entryNumber", p.element.controls) : ""
                entryTag: "slider_controls"
                permission: p._perm
                onActionEntryClicked: p.pushSelection(entryTitle, _controls, p.element.controls, ["entryNumber"],
                                                      function (value) { p.element.controls = Number(value) })
            },
            PrefModelElement {
                entryTitle: qsTr("Unit", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Title - Unit")
                entryEnableInputField: true
                entryInputFieldText: p.element ? p._text(p.element.measure_unit) : ""
                entryInputPlaceholder: qsTr("Enter unit", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::InputField::Placeholder - Unit")
                entryTag: "slider_unit"
                permission: p._perm
                onActionTextinputChanged: p.element.measure_unit = value
            },
            PrefModelElement {
                entryTitle: qsTr("Decimals", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Title - Decimals")
                entryEnableInputField: true
                entryInputFieldText: p.element ? p._text(p.element.decimals) : ""
                entryInputFieldTextValidator: "([0-9]+)"
                entryInputPlaceholder: "0"
                entryTag: "slider_decimals"
                permission: p._perm
                onActionTextinputChanged: p.element.decimals = value === "" ? 0 : parseInt(value, 10)
            },
            PrefModelElement {
                entryTitle: qsTr("Label min.", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Title - Label min")
                entryEnableInputField: true
                entryInputFieldText: p.element ? p._text(p.element.label_min) : ""
                entryInputPlaceholder: qsTr("Enter label", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::InputField::Placeholder - Label")
                entryTag: "slider_label_min"
                permission: p._perm
                onActionTextinputChanged: p.element.label_min = value
            },
            PrefModelElement {
                entryTitle: qsTr("Label max.", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Title - Label max")
                entryEnableInputField: true
                entryInputFieldText: p.element ? p._text(p.element.label_max) : ""
                entryInputPlaceholder: qsTr("Enter label", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::InputField::Placeholder - Label")
                entryTag: "slider_label_max"
                permission: p._perm
                onActionTextinputChanged: p.element.label_max = value
            },
            PrefModelElement {
                entryTitle: qsTr("Min. value", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Title - Min value")
                entryEnableInputField: true
                entryInputFieldText: p.element ? p._text(p.element.slider_minvalue) : ""
                entryInputFieldTextValidator: p._valueValidator
                entryTag: "slider_min"
                permission: p._perm
                onActionTextinputChanged: p.element.slider_minvalue = p.number(value)
            },
            PrefModelElement {
                entryTitle: qsTr("Max. value", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Title - Max value")
                entryEnableInputField: true
                entryInputFieldText: p.element ? p._text(p.element.slider_maxvalue) : ""
                entryInputFieldTextValidator: p._valueValidator
                entryTag: "slider_max"
                permission: p._perm
                onActionTextinputChanged: p.element.slider_maxvalue = p.number(value)
            },
            PrefModelElement {
                entryTitle: qsTr("Tick step", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Title - Tick step")
                entryEnableInputField: true
                entryInputFieldText: p.element ? p._text(p.element.slider_tickstep) : ""
                entryInputFieldTextValidator: p._valueValidator
                entryTag: "slider_tick_step"
                permission: p._perm
                onActionTextinputChanged: p.element.slider_tickstep = p.number(value)
            },
            PrefModelElement {
                entryTitle: qsTr("Value step", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Title - Value step")
                entryEnableInputField: true
                entryInputFieldText: p.element ? p._text(p.element.slider_valuestep) : ""
                entryInputFieldTextValidator: p._valueValidator
                entryTag: "slider_value_step"
                permission: p._perm
                onActionTextinputChanged: p.element.slider_valuestep = p.number(value)
            }
        ]
    }

    function _dptTitle() {
        var type = _option("_item_type")
        if (type === "")
            return qsTr("Choose", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Choose datapoint type")
        var model = ThemeMan.customSliderBaosDptSel
        var format = _option("_item_typeformat")
        for (var i = 0; model && i < model.count(); ++i) {
            var row = model.get(i)
            if (row.entryTag === type && row.entryTarget === format)
                return row.entryTitle
        }
        return dbman.driver_store ? dbman.driver_store.getLocalizedKnxDptName(type, format) : type
    }
}

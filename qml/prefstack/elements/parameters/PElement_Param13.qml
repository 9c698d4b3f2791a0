import QtQuick 2.12
import QtQml 2.12
import Core.Theme 1.0
import Core.Info 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0

// Parameters of a command button: datapoint type (KNX BAOS), icon, the
// values sent when pressed and when released, and its label.
PElement_ParamBase {
    id: p

    readonly property string _valueKey: _store ? _store.getFunctionKey(ElementStore.ELEMENT_FUNCTION_CUSTOMVALUE) : "value"
    // A one-bit datapoint in KNX BAOS mode: the values are chosen, not typed.
    readonly property bool _choice: Info.baos_mode && element !== null && _option("_item_type") === "dtp_1"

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

    function _dptTitle() {
        var type = _option("_item_type")
        if (type === "")
            return qsTr("Choose", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Choose datapoint type")
        var format = _option("_item_typeformat")
        var model = ThemeMan.commandButtonBaosDptSel
        for (var i = 0; model && i < model.count(); ++i) {
            var row = model.get(i)
            if (row.entryTag === type && row.entryTarget === format)
                return row.entryTitle
        }
        return dbman.driver_store ? dbman.driver_store.getLocalizedKnxDptName(type, format) : type
    }

    // The label of a one-bit value.
    function _actionTitle(value) {
        return titleOf(ThemeMan.getCommandButtonBaosDpt1LocalizedAction(_option("_item_typeformat")), "entryTag", value)
    }

    function _chooseAction(title, property) {
        pushSelection(title, ThemeMan.getCommandButtonBaosDpt1LocalizedAction(_option("_item_typeformat")),
                      element[property], ["entryTag"], function (value) { p.element[property] = String(value) })
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Datapoint type", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Title - Datapoint type")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: p.element ? p._dptTitle() : ""
                entryVisible: Info.baos_mode
                entryTag: "cmdbtn_dpt"
                permission: p._perm
                onActionEntryClicked: p.pushSelection(entryTitle, ThemeMan.commandButtonBaosDptSel,
                                                      [p._option("_item_type"), p._option("_item_typeformat")],
                                                      ["entryTag", "entryTarget"], function (value) {
                                                          var wasChoice = p._choice
                                                          p._setDpt(value)
                                                          // Values typed for another type do not fit a one-bit one.
                                                          if (p._choice !== wasChoice) {
                                                              p.element.press = ""
                                                              p.element.release = ""
                                                          }
                                                      })
            },
            PrefModelElement {
                entryTitle: qsTr("Icon", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Title - Icon")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: p.element ? p.titleOf(ThemeMan.commandButtonIconModel, "entryNumber", p.element.icon) : ""
                entryTag: "cmdbtn_icon"
                permission: p._perm
                onActionEntryClicked: p.pushSelection(entryTitle, ThemeMan.commandButtonIconModel, p.element.icon,
                                                      ["entryNumber"], function (value) { p.element.icon = Number(value) })
            },
            PrefModelElement {
                entryTitle: qsTr("Value when pressed", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Title - Value when pressed")
                entryEnableInputField: !p._choice
                entryEnableArrow: p._choice
                entryEnableSelectionText: p._choice
                entrySelectionText: p._choice ? p._actionTitle(p.element.press) : ""
                entryInputFieldText: p.element ? p.element.press : ""
                entryInputPlaceholder: qsTr("Enter value", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::InputField::Placeholder - Value")
                entryTag: "cmdbtn_press"
                permission: p._perm
                onActionTextinputChanged: p.element.press = value
                onActionEntryClicked: {
                    if (p._choice)
                        p._chooseAction(entryTitle, "press")
                }
            },
            PrefModelElement {
                entryTitle: qsTr("Value when released", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Title - Value when released")
                entryEnableInputField: !p._choice
                entryEnableArrow: p._choice
                entryEnableSelectionText: p._choice
                entrySelectionText: p._choice ? p._actionTitle(p.element.release) : ""
                entryInputFieldText: p.element ? p.element.release : ""
                entryInputPlaceholder: qsTr("Enter value", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::InputField::Placeholder - Value")
                entryTag: "cmdbtn_release"
                permission: p._perm
                onActionTextinputChanged: p.element.release = value
                onActionEntryClicked: {
                    if (p._choice)
                        p._chooseAction(entryTitle, "release")
                }
            },
            PrefModelElement {
                entryTitle: qsTr("Label", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Title - Label")
                entryEnableInputField: true
                entryInputFieldText: p.element ? p.element.label : ""
                entryInputPlaceholder: qsTr("Enter label", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::InputField::Placeholder - Label")
                entryTag: "cmdbtn_label"
                permission: p._perm
                onActionTextinputChanged: p.element.label = value
            }
        ]
    }
}

import QtQuick 2.12
import QtQml 2.12
import Core.Theme 1.0
import Core.Models 1.0

// Parameters of a shutter, with or without position: its display type.
PElement_ParamBase {
    id: p

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Control type", "Preferences::ElementsList::Element::Parameter::ElementShutter::Menu::Entry::Title - Control type")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: p.element ? p.titleOf(ThemeMan.shutterTypeIconModel, "entryNumber", p.element.element_type) : ""
                entryTag: "shutter_control_type"
                permission: p._perm
                onActionEntryClicked: p.pushSelection(entryTitle, ThemeMan.shutterTypeIconModel, p.element.element_type,
                                                      ["entryNumber"], function (value) { p.element.element_type = Number(value) })
            }
        ]
    }
}

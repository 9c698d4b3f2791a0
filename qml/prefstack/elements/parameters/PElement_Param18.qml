import QtQuick 2.12
import QtQml 2.12
import Core.Info 1.0
import Core.Models 1.0
import Core.Elements 1.0

// Parameters of a placeholder: background, title, and whether it shows on
// the panel only.
PElement_ParamBase {
    id: p

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Enable background", "Preferences::ElementsList::Element::Parameter::ElementPlaceholder::Menu::Entry::Title - Enable background")
                entryEnableSwitch: true
                entrySwitchChecked: p.element ? p.flag(PSOE_placeholder.PLACEHOLDER_FLAG_ENABLE_BACKGROUND) : false
                entryTag: "placeholder_background"
                permission: p._perm
                onActionSwitch: p.setFlag(PSOE_placeholder.PLACEHOLDER_FLAG_ENABLE_BACKGROUND, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Enable title", "Preferences::ElementsList::Element::Parameter::ElementPlaceholder::Menu::Entry::Title - Enable title")
                entryEnableSwitch: true
                entrySwitchChecked: p.element ? p.flag(PSOE_placeholder.PLACEHOLDER_FLAG_ENABLE_TITLE) : false
                entryTag: "placeholder_title"
                permission: p._perm
                onActionSwitch: p.setFlag(PSOE_placeholder.PLACEHOLDER_FLAG_ENABLE_TITLE, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Show on %1 only", "Preferences::ElementsList::Element::Parameter::ElementPlaceholder::Menu::Entry::Title - Show on product only").arg(Info.getAppInfoProduct())
                entryEnableSwitch: true
                entrySwitchChecked: p.element ? p.flag(PSOE_placeholder.PLACEHOLDER_FLAG_SHOW_ON_PRODUCT_ONLY) : false
                entryTag: "placeholder_product_only"
                permission: p._perm
                onActionSwitch: p.setFlag(PSOE_placeholder.PLACEHOLDER_FLAG_SHOW_ON_PRODUCT_ONLY, value)
            }
        ]
    }
}

import QtQuick 2.12
import QtQml 2.12
import Core.Models 1.0
import Core.Elements 1.0

// Parameters of a music element: which controls it shows and the values
// of its previous and next commands.
PElement_ParamBase {
    id: p

    readonly property bool _nextPrev: element ? flag(PSOE_music.MUSIC_FLAG_ENABLE_NEXT_PREV) : false

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Invert play/pause", "Preferences::ElementsList::Element::Parameter::ElementMusic::Menu::Entry::Title - Invert play/pause")
                entryEnableSwitch: true
                entrySwitchChecked: p.element ? p.flag(PSOE_music.MUSIC_FLAG_PLAYPAUSE_INVERT) : false
                entryTag: "music_playpause_invert"
                permission: p._perm
                onActionSwitch: p.setFlag(PSOE_music.MUSIC_FLAG_PLAYPAUSE_INVERT, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Enable volume control", "Preferences::ElementsList::Element::Parameter::ElementMusic::Menu::Entry::Title - Enable volume control")
                entryEnableSwitch: true
                entrySwitchChecked: p.element ? p.flag(PSOE_music.MUSIC_FLAG_ENABLE_VOLUME) : false
                entryTag: "music_volume"
                permission: p._perm
                onActionSwitch: p.setFlag(PSOE_music.MUSIC_FLAG_ENABLE_VOLUME, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Enable previous/next controls", "Preferences::ElementsList::Element::Parameter::ElementMusic::Menu::Entry::Title - Enable previous/next controls")
                entryEnableSwitch: true
                entrySwitchChecked: p._nextPrev
                entryTag: "music_next_prev"
                permission: p._perm
                onActionSwitch: p.setFlag(PSOE_music.MUSIC_FLAG_ENABLE_NEXT_PREV, value)
            },
            PrefModelElement {
                entryTitle: qsTr("\"Previous\" value", "Preferences::ElementsList::Element::Parameter::ElementMusic::Menu::Entry::Title - Previous value")
                entrySubtitle: p.element && p.flag(PSOE_music.MUSIC_FLAG_PREV_VALUE) ? "1" : "0"
                entryEnableSwitch: true
                entrySwitchChecked: p.element ? p.flag(PSOE_music.MUSIC_FLAG_PREV_VALUE) : false
                entryVisible: p._nextPrev
                entryTag: "music_prev_value"
                permission: p._perm
                onActionSwitch: p.setFlag(PSOE_music.MUSIC_FLAG_PREV_VALUE, value)
            },
            PrefModelElement {
                entryTitle: qsTr("\"Next\" value", "Preferences::ElementsList::Element::Parameter::ElementMusic::Menu::Entry::Title - Next value")
                entrySubtitle: p.element && p.flag(PSOE_music.MUSIC_FLAG_NEXT_VALUE) ? "1" : "0"
                entryEnableSwitch: true
                entrySwitchChecked: p.element ? p.flag(PSOE_music.MUSIC_FLAG_NEXT_VALUE) : false
                entryVisible: p._nextPrev
                entryTag: "music_next_value"
                permission: p._perm
                onActionSwitch: p.setFlag(PSOE_music.MUSIC_FLAG_NEXT_VALUE, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Enable track information", "Preferences::ElementsList::Element::Parameter::ElementMusic::Menu::Entry::Title - Enable track information")
                entryEnableSwitch: true
                entrySwitchChecked: p.element ? p.flag(PSOE_music.MUSIC_FLAG_ENABLE_TRACK_DETAILS) : false
                entryTag: "music_track_details"
                permission: p._perm
                onActionSwitch: p.setFlag(PSOE_music.MUSIC_FLAG_ENABLE_TRACK_DETAILS, value)
            }
        ]
    }
}

import QtQuick 2.12
import QtQml 2.12
import Core.Theme 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/prefstack/templates" as Templates

// Which main functions a room tile offers: lights, shutters, music and the
// temperature, and whether users without the room's permission see them.
Templates.PList {
    id: pmain

    // The room wizard's local copy, and its first page (saving there).
    property PSOE_room room: null
    property var owner: null
    readonly property int _permAdmin: PS_object_user_t.USER_PERMISSION_ADMIN_PREF

    function _flag(flag) {
        return room !== null && dbman.getFlag(room.flags, flag)
    }

    function _setFlag(flag, value) {
        if (room)
            room.flags = dbman.setFlag(room.flags, flag, value)
    }

    function aboutToSave() {
        if (owner && typeof owner.aboutToSave === "function")
            owner.aboutToSave()
    }

    // The rows show the copy's values as they change.
    Connections {
        target: pmain.room
        function onElementChanged() {
            Qt.callLater(pmain.updatePermissions)
        }
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                objectName: "roomShowOnPinLocked"
                entryTitle: qsTr("Visibility for unauthorized", "Preferences::RoomsList::Room::MainFunctions::Menu::Entry::Title - Show main functions to unauthorized users")
                entrySubtitle: qsTr("Show main functions to not authorized users", "Preferences::RoomsList::Room::MainFunctions::Menu::Entry::Subtitle - Show main functions to unauthorized users")
                entryEnableSwitch: true
                entrySwitchChecked: pmain._flag(PSOE_room.ROOM_FLAG_SHOW_CENTRAL_FUNC_ON_PINLOCKED)
                permission: pmain._permAdmin
                onActionSwitch: pmain._setFlag(PSOE_room.ROOM_FLAG_SHOW_CENTRAL_FUNC_ON_PINLOCKED, value)
            },
            PrefModelElement {
                objectName: "roomMainLights"
                entryTitle: qsTr("Main lights", "Preferences::RoomsList::Room::MainFunctions::Menu::Entry::Title - Main lights")
                entrySubtitle: qsTr("Enable main light switch", "Preferences::RoomsList::Room::MainFunctions::Menu::Entry::Subtitle - Main lights")
                entryEnableSwitch: true
                entrySwitchChecked: pmain._flag(PSOE_room.ROOM_FLAG_LIGHT_ENABLED)
                permission: pmain._permAdmin
                onActionSwitch: pmain._setFlag(PSOE_room.ROOM_FLAG_LIGHT_ENABLED, value)
            },
            PrefModelElement {
                objectName: "roomMainShutters"
                entryTitle: qsTr("Main shutters", "Preferences::RoomsList::Room::MainFunctions::Menu::Entry::Title - Main shutters")
                entrySubtitle: qsTr("Enable main shutters control", "Preferences::RoomsList::Room::MainFunctions::Menu::Entry::Subtitle - Main shutters")
                entryEnableSwitch: true
                entrySwitchChecked: pmain._flag(PSOE_room.ROOM_FLAG_SHUTTER_ENABLED)
                permission: pmain._permAdmin
                onActionSwitch: pmain._setFlag(PSOE_room.ROOM_FLAG_SHUTTER_ENABLED, value)
            },
            PrefModelElement {
                objectName: "roomMainMusic"
                entryTitle: qsTr("Main music", "Preferences::RoomsList::Room::MainFunctions::Menu::Entry::Title - Main music")
                entrySubtitle: qsTr("Enable main music play/pause control", "Preferences::RoomsList::Room::MainFunctions::Menu::Entry::Subtitle - Main music")
                entryEnableSwitch: true
                entrySwitchChecked: pmain._flag(PSOE_room.ROOM_FLAG_MUSIC_ENABLED)
                permission: pmain._permAdmin
                onActionSwitch: pmain._setFlag(PSOE_room.ROOM_FLAG_MUSIC_ENABLED, value)
            },
            PrefModelElement {
                objectName: "roomTemperature"
                entryTitle: qsTr("Room temperature", "Preferences::RoomsList::Room::MainFunctions::Menu::Entry::Title - Room temperature")
                entrySubtitle: qsTr("Enable room temperature label", "Preferences::RoomsList::Room::MainFunctions::Menu::Entry::Subtitle - Room temperature")
                entryEnableSwitch: true
                entrySwitchChecked: pmain._flag(PSOE_room.ROOM_FLAG_TEMPERATURE_ENABLED)
                permission: pmain._permAdmin
                onActionSwitch: pmain._setFlag(PSOE_room.ROOM_FLAG_TEMPERATURE_ENABLED, value)
            }
        ]
    }
}

import QtQuick 2.12
import QtQml 2.12
import Core.Theme 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/prefstack/templates" as Templates

// A room's permissions and visibility.
Templates.PList {
    id: pgeneric

    // The room wizard's local copy, and its first page (saving there).
    property PSOE_room room: null
    property var owner: null
    readonly property int _permAdmin: PS_object_user_t.USER_PERMISSION_ADMIN_PREF
    readonly property string _authPage: "elements/PElement_Auth"

    function aboutToSave() {
        if (owner && typeof owner.aboutToSave === "function")
            owner.aboutToSave()
    }

    // The rows show the copy's values as they change.
    Connections {
        target: pgeneric.room
        function onElementChanged() {
            Qt.callLater(pgeneric.updatePermissions)
        }
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                objectName: "roomPermissions"
                entryTitle: qsTr("Permissions", "Preferences::RoomsList::Room::Generic::Menu::Entry::Title - Room permissions")
                entryEnableArrow: true
                permission: pgeneric._permAdmin
                // The permissions page edits the room's auth map.
                onActionEntryClicked: {
                    if (pgeneric.room)
                        pgeneric.prefStackPush(pgeneric._authPage, false, {
                                                   "preftitle": entryTitle,
                                                   "element": pgeneric.room,
                                                   "isRoom": true
                                               })
                }
            },
            PrefModelElement {
                objectName: "roomVisible"
                entryTitle: qsTr("Visible", "Preferences::RoomsList::Room::Generic::Menu::Entry::Title - Room visible")
                entryEnableSwitch: true
                entrySwitchChecked: pgeneric.room !== null
                                    && dbman.getFlag(pgeneric.room.flags, PS_object_element_t.ELEMENT_FLAG_VISIBLE)
                permission: pgeneric._permAdmin
                onActionSwitch: {
                    if (pgeneric.room)
                        pgeneric.room.flags = dbman.setFlag(pgeneric.room.flags, PS_object_element_t.ELEMENT_FLAG_VISIBLE, value)
                }
            }
        ]
    }
}

import QtQuick 2.12
import QtQml 2.12
import Core.Theme 1.0
import Core.Info 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/prefstack/templates" as Templates
import "qrc:/elements/room/RoomPicture.js" as RoomPicture

// A room's background: a picture of the design or a colour.
Templates.PList {
    id: pbkg

    // The room wizard's local copy, and its first page (saving there).
    property PSOE_room room: null
    property var owner: null
    readonly property int _permAdmin: PS_object_user_t.USER_PERMISSION_ADMIN_PREF
    readonly property string _picture: room ? room.room_picture : ""
    readonly property bool _isColor: RoomPicture.isColor(_picture)

    thumbnail_disable_colorization: true

    function _select(type, title) {
        var page = prefStackPush("room/PRoom_BkgSelection", false, {
                                     "preftitle": title,
                                     "selectionType": type,
                                     "selection": _picture,
                                     "owner": owner
                                 })
        if (page)
            page.didSelection.connect(pbkg._selected)
    }

    // A picture of the design or a colour replaces a picture of the panel's own.
    function _selected(picture) {
        if (!room)
            return
        room.room_picture = picture
        if (dbman.getFlag(room.flags, PSOE_room.ROOM_FLAG_CUSTOM_PIC))
            room.flags = dbman.setFlag(room.flags, PSOE_room.ROOM_FLAG_CUSTOM_PIC, false)
    }

    function aboutToSave() {
        if (owner && typeof owner.aboutToSave === "function")
            owner.aboutToSave()
    }

    // The rows show the copy's values as they change.
    Connections {
        target: pbkg.room
        function onElementChanged() {
            Qt.callLater(pbkg.updatePermissions)
        }
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                objectName: "roomPicture"
                entryTitle: qsTr("Picture", "Preferences::RoomsList::Room::Background::Menu::Entry::Title - Room picture")
                entryEnableArrow: true
                entryEnableThumbnail: !pbkg._isColor && pbkg._picture !== ""
                entryThumbnailPic: entryEnableThumbnail && pbkg.room
                                   ? RoomPicture.source(pbkg._picture, dbman.getFlag(pbkg.room.flags, PSOE_room.ROOM_FLAG_CUSTOM_PIC),
                                                        "qrc:/design/backgrounds/" + ThemeMan.iconPrefix + "_bkg_",
                                                        Info.getConfigRootFolder() + "conf/" + appcore.getProjectIndex() + "/bkg/")
                                   : ""
                entryThumbnailFillMode: Image.PreserveAspectCrop
                permission: pbkg._permAdmin
                onActionEntryClicked: pbkg._select(0, entryTitle)
            },
            PrefModelElement {
                objectName: "roomColour"
                entryTitle: qsTr("Colour", "Preferences::RoomsList::Room::Background::Menu::Entry::Title - Room colour")
                entryEnableArrow: true
                entryEnableThumbnail: pbkg._isColor
                entryThumbnailPic: pbkg._isColor ? pbkg._picture : ""
                entryVisible: Info.getFeatureRoomBackgroundPicColored()
                permission: pbkg._permAdmin
                onActionEntryClicked: pbkg._select(1, entryTitle)
            }
        ]
    }
}

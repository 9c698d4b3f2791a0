import QtQuick 2.12
import QtQml 2.12
import QtQuick.Controls 2.12
import Core.Theme 1.0
import Core.Info 1.0
import Core.AppCore 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/prefstack/templates" as Templates
import "qrc:/elements/room/RoomPicture.js" as RoomPicture

// A room's settings, the first page of the room wizard: name, description,
// background, grid layout, main functions and generic settings. The pages
// edit a local copy of the room; saving sends a copy of it, as a new room
// without an element key, else in place of the room of that key.
Templates.PList {
    id: proom

    // The room edited; empty for a new room.
    property string element_key: ""
    // The local copy the pages edit (the program's, released with the page).
    property PSOE_room room: null
    readonly property int _permAdmin: PS_object_user_t.USER_PERMISSION_ADMIN_PREF
    property bool _nameFocused: false

    thumbnail_disable_colorization: true

    // The room's picture as the tile shows it.
    readonly property string _pictureSource: room === null ? "" : RoomPicture.source(
        room.room_picture, dbman.getFlag(room.flags, PSOE_room.ROOM_FLAG_CUSTOM_PIC),
        "qrc:/design/backgrounds/" + ThemeMan.iconPrefix + "_bkg_",
        Info.getConfigRootFolder() + "conf/" + appcore.getProjectIndex() + "/bkg/")

    function _open() {
        var store = dbman.element_store
        if (!store)
            return
        var original = element_key !== "" ? store.model.getInstanceByKey(element_key) : null
        if (original) {
            room = store.createElementFrom(original)
            if (preftitle === "")
                preftitle = room.name
        } else {
            var fresh = store.createElementOfType(PS_object_element_t.ELEMENT_TYPE_ROOM)
            fresh.room_picture = ThemeMan.getRoomDefaultPic()
            fresh.description = ""
            fresh.id = ""
            fresh.name = ""
            fresh.element_list = []
            fresh.auth = {}
            fresh.flags = PS_object_element_t.ELEMENT_FLAG_ENABLED | PS_object_element_t.ELEMENT_FLAG_VISIBLE
                    | PSOE_room.ROOM_FLAG_LIGHT_ENABLED | PSOE_room.ROOM_FLAG_MUSIC_ENABLED
                    | PSOE_room.ROOM_FLAG_SHUTTER_ENABLED | PSOE_room.ROOM_FLAG_TEMPERATURE_ENABLED
            fresh.design = store.getOptionsDesign(PS_elements_t.OPTIONS_DESIGN_DEFAULT)
            room = fresh
            preftitle = qsTr("Add room", "Preferences::RoomsList::Room::Title - Add new room title")
        }
        updatePermissions()
    }

    // The name field takes the focus the first time the page shows.
    function _focusName() {
        if (_nameFocused || !visible)
            return
        _nameFocused = true
        var cell = mainList.itemAtIndex(0)
        if (cell && cell.inputField)
            cell.inputField.forceActiveFocus()
    }

    function _push(page, title) {
        return prefStackPush("room/" + page, false, { "preftitle": title, "room": room, "owner": proom })
    }

    function _selectDesign(title) {
        var page = prefStackPush("templates/PSelection", false, {
                                     "preftitle": preftitle,
                                     "title": title,
                                     "selection": room.design,
                                     "selectionRole": ["entryNumber"],
                                     "mainListModel": _designModel
                                 })
        if (page)
            page.didSelection.connect(function (index, value, role, tag) {
                if (proom.room)
                    proom.room.design = parseInt(value, 10)
            })
    }

    // Back to where the wizard was opened (on a stack of its own: to the
    // page below this one).
    function _popWizard() {
        var w = prefWindow()
        if (w && typeof w.prefStackPopWizard === "function")
            w.prefStackPopWizard()
        else
            prefStackPop(Math.max(0, proom.StackView.index - 1), false)
    }

    function aboutToSave() {
        var store = dbman.element_store
        if (!store || !room)
            return
        if (String(room.name).trim() === "") {
            appcore.dlgBox(qsTr("Room name is required!", "Preferences::RoomsList::Room::Popup::Title - Room name required"),
                           qsTr("Please enter a room name", "Preferences::RoomsList::Room::Popup::Text - Room name required"),
                           AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false)
            return
        }
        room.rooms = ["0"]
        var element = store.createElementFrom(room)
        if (!element)
            return
        if (element_key === "") {
            store.request_add_element(element)
        } else {
            store.request_set_element(element_key, element)
            preftitle = room.name
        }
        dbman.deletePointer(element)
        _popWizard()
    }

    onPushed: _open()
    onActivate: {
        updatePermissions()
        Qt.callLater(_focusName)
    }
    onPopped: {
        dbman.deletePointer(room)
        room = null
    }

    // The rows show the copy's values as they change.
    Connections {
        target: proom.room
        function onElementChanged() {
            Qt.callLater(proom.updatePermissions)
        }
    }

    PrefModel {
        id: _designModel
        list: [
            PrefModelElement {
                entryNumber: PS_object_element_t.ELEMENT_DESIGN_CLASSIC
                entryTitle: dbman.element_store ? dbman.element_store.getLocalizedElementsDesign(entryNumber) : ""
            },
            PrefModelElement {
                entryNumber: PS_object_element_t.ELEMENT_DESIGN_SLIM
                entryTitle: dbman.element_store ? dbman.element_store.getLocalizedElementsDesign(entryNumber) : ""
            }
        ]
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                objectName: "roomName"
                entryTitle: qsTr("Name", "Preferences::RoomsList::Room::Menu::Entry::Title - Room name")
                entryEnableInputField: true
                entryInputPlaceholder: qsTr("Enter room name", "Preferences::RoomsList::Room::Menu::Entry::Placeholder - Room name")
                entryInputFieldText: proom.room ? proom.room.name : ""
                permission: proom._permAdmin
                onActionTextinputChanged: {
                    if (proom.room && proom.room.name !== value)
                        proom.room.name = value
                }
            },
            PrefModelElement {
                objectName: "roomDescription"
                entryTitle: qsTr("Description", "Preferences::RoomsList::Room::Menu::Entry::Title - Room description")
                entryEnableInputField: true
                entryInputPlaceholder: qsTr("Enter description", "Preferences::RoomsList::Room::Menu::Entry::Placeholder - Room description")
                entryInputFieldText: proom.room ? proom.room.description : ""
                permission: proom._permAdmin
                onActionTextinputChanged: {
                    if (proom.room && proom.room.description !== value)
                        proom.room.description = value
                }
            },
            PrefModelElement {
                objectName: "roomBackground"
                entryTitle: qsTr("Background", "Preferences::RoomsList::Room::Menu::Entry::Title - Room background")
                entryEnableArrow: true
                entryEnableThumbnail: true
                entryThumbnailPic: proom._pictureSource
                entryThumbnailFillMode: Image.PreserveAspectCrop
                permission: proom._permAdmin
                onActionEntryClicked: proom._push("PRoom_Bkg", entryTitle)
                onActionThumbnailClicked: proom._push("PRoom_Bkg", entryTitle)
            },
            PrefModelElement {
                objectName: "roomGridLayout"
                entryTitle: qsTr("Grid layout", "Preferences::RoomsList::Room::Menu::Entry::Title - Room grid layout")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: dbman.element_store && proom.room
                                    ? dbman.element_store.getLocalizedElementsDesign(proom.room.design) : ""
                entryVisible: Info.getAppFeatureSlimDesign()
                permission: proom._permAdmin
                onActionEntryClicked: proom._selectDesign(entryTitle)
            },
            PrefModelElement {
                objectName: "roomMainFunctions"
                entryTitle: qsTr("Room main functions", "Preferences::RoomsList::Room::Menu::Entry::Title - Room main functions")
                entryEnableArrow: true
                permission: proom._permAdmin
                onActionEntryClicked: proom._push("PRoom_MainFunc", qsTr("Main functions", "Preferences::RoomsList::Room::MainFunctions::Title - Room main function title"))
            },
            PrefModelElement {
                objectName: "roomGeneric"
                entryTitle: qsTr("Generic", "Preferences::RoomsList::Room::Menu::Entry::Title - Room generic settings")
                entryEnableArrow: true
                permission: proom._permAdmin
                onActionEntryClicked: proom._push("PRoom_Generic", qsTr("Generic", "Preferences::RoomsList::Room::Generic::Title - Room generic settings title"))
            }
        ]
    }
}

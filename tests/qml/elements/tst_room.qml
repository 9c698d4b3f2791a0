import QtQuick 2.12
import QtTest 1.12
import Core.Theme 1.0
import Core.Info 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import Core.RoomBroadcast 1.0

// The room tile over the demo panel: the room's picture (a panel's picture
// name used as a file name only), the main functions the room has and
// shows, their status, and the room-wide commands that reach the items of
// the room's elements.
Item {
    id: root
    width: 600
    height: 500

    Component { id: roomComponent; PSOE_room {} }

    // Stands in for the room tile around the content: the content's parent
    // is the tile's loader.
    Component {
        id: tileComponent
        Item {
            property bool showMainFunc: true
            property bool locked: false
            width: 400
            height: 200
            Item {
                objectName: "loader"
                anchors.fill: parent
            }
        }
    }

    property var savedUser: ({})

    readonly property int allFlags: PS_object_element_t.ELEMENT_FLAG_ENABLED | PS_object_element_t.ELEMENT_FLAG_VISIBLE
                                    | PSOE_room.ROOM_FLAG_LIGHT_ENABLED | PSOE_room.ROOM_FLAG_SHUTTER_ENABLED
                                    | PSOE_room.ROOM_FLAG_MUSIC_ENABLED | PSOE_room.ROOM_FLAG_TEMPERATURE_ENABLED

    function findChild(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        var children = item.children
        for (var i = 0; i < children.length; ++i) {
            var found = findChild(children[i], name)
            if (found)
                return found
        }
        return null
    }

    TestCase {
        name: "RoomTile"
        when: windowShown

        property var made: []

        function initTestCase() {
            verify(panelbench.openDemo(), "the demo panel comes up")
        }

        function cleanupTestCase() {
            RoomBroadcast.disable()
            panelbench.close()
        }

        function init() {
            root.savedUser = { key: ThemeMan.cur_user, perm: ThemeMan.cur_perm }
            // Anna: every operation granted without a PIN.
            ThemeMan.setCurrentUserPermission("1", 63)
            RoomBroadcast.disable()
            panelbench.clearRequests()
        }

        function cleanup() {
            RoomBroadcast.disable()
            ThemeMan.setCurrentUserPermission(root.savedUser.key, root.savedUser.perm)
            for (var i = made.length - 1; i >= 0; --i)
                made[i].destroy()
            made = []
        }

        function keep(object) {
            made.push(object)
            return object
        }

        function room(id, picture, flags) {
            var e = keep(roomComponent.createObject(root))
            e.id = id
            e.name = "Room " + id
            e.room_picture = picture === undefined ? "" : picture
            e.flags = flags === undefined ? root.allFlags : flags
            return e
        }

        // A room document inside a stand-in tile.
        function content(name, element, tileProps) {
            var tile = keep(tileComponent.createObject(root, tileProps ? tileProps : {}))
            var component = Qt.createComponent("qrc:/elements/room/" + name + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            var loader = findChild(tile, "loader")
            var doc = component.createObject(loader, { "element": element, "width": 400, "height": 200 })
            verify(doc !== null)
            return doc
        }

        // The demo room as the element store holds it.
        function demoRoom(key) {
            var e = dbman.element_store.getElementByID(key)
            verify(e !== null, "demo room " + key)
            return e
        }

        function itemOf(elementKey, func) {
            var e = dbman.element_store.getElementByID(elementKey)
            return e ? String(e.function_map[func]) : ""
        }

        function sent() {
            panelbench.settle()
            var out = {}
            var requests = panelbench.valueRequests()
            for (var i = 0; i < requests.length; ++i)
                out[requests[i].item] = requests[i].value
            return out
        }

        // ------------------------------------------------------------------
        // Picture

        function test_picture_data() {
            var design = "qrc:/design/backgrounds/" + ThemeMan.iconPrefix + "_bkg_"
            return [
                { tag: "design picture", picture: "living.jpg", custom: false, expected: design + "living.jpg" },
                { tag: "colour", picture: "#ff86a6f1", custom: false, expected: "#ff86a6f1" },
                { tag: "colour on a custom room", picture: "#E8D8C3", custom: true, expected: "#E8D8C3" },
                { tag: "nothing", picture: "", custom: false, expected: "" },
                { tag: "own picture", picture: "terrace 1.jpg", custom: true, file: "terrace%201.jpg" },
                // A name from the panel is a file name inside the picture folder, never a path.
                { tag: "own picture, climbing up", picture: "../../../../etc/passwd", custom: true, file: "passwd" },
                { tag: "own picture, absolute path", picture: "/etc/shadow", custom: true, file: "shadow" },
                { tag: "own picture, windows path", picture: "..\\..\\Windows\\win.ini", custom: true, file: "win.ini" },
                { tag: "own picture, URL characters", picture: "a#b?c.jpg", custom: true, file: "a%23b%3Fc.jpg" },
                { tag: "own picture, drive", picture: "C:evil.jpg", custom: true, expected: "" },
                { tag: "own picture, only dots", picture: "..", custom: true, expected: "" },
                { tag: "own picture, folder", picture: "bkg/", custom: true, expected: "" },
                { tag: "design picture, climbing up", picture: "../../main/main.qml", custom: false, expected: design + "main.qml" }
            ]
        }

        function test_picture(data) {
            var flags = root.allFlags | (data.custom ? PSOE_room.ROOM_FLAG_CUSTOM_PIC : 0)
            var doc = content("Base", room("1", data.picture, flags))
            if (data.file !== undefined) {
                var folder = Info.getConfigRootFolder() + "conf/" + appcore.getProjectIndex() + "/bkg/"
                compare(doc.picture, (folder.charAt(0) === "/" ? "file://" : "file:///") + folder + data.file)
            } else {
                compare(doc.picture, data.expected)
            }
            compare(doc.pictureIsColor, data.picture.charAt(0) === "#")
            compare(doc.label, "Room 1")
            compare(doc.renderingLabel, "Room 1")
        }

        function test_pictureWithoutElement() {
            var doc = content("Base", null)
            compare(doc.picture, "")
            compare(doc.label, "")
            verify(!doc.renderingStatusOnlyFlag)
        }

        // A colour paints a rectangle and no image; a picture an image.
        function test_pictureDrawn() {
            var doc = content("Small", room("1", "#ff86a6f1"))
            verify(findChild(doc, "roomColor").visible)
            verify(!findChild(doc, "roomImage").visible)
            var pictured = content("Slim", room("2", "bath.jpg"))
            verify(!findChild(pictured, "roomColor").visible)
            var image = findChild(pictured, "roomImage")
            verify(image.visible)
            tryCompare(image, "status", Image.Ready)
        }

        // ------------------------------------------------------------------
        // Main functions and status

        // While the broadcast is disabled a new tile shows no main function
        // and no status, whatever the maps held.
        function test_disabledShowsNothing() {
            var doc = content("Small", room("2"))
            verify(!RoomBroadcast.enabled)
            verify(!doc.is_main_light_enabled && !doc.is_main_shutter_enabled)
            verify(!doc.is_main_music_enabled && !doc.is_main_temperature_enabled)
            verify(!doc.room_status_lights && !doc.room_status_music)
            compare(doc.temperatureText, "-.-°")
            verify(!findChild(doc, "btnLights").visible)
        }

        function test_availability_data() {
            return [
                { tag: "all", flags: root.allFlags, avail: [true, true, true, true], shown: [true, true, true, true] },
                { tag: "nothing available", flags: root.allFlags, avail: [false, false, false, false], shown: [false, false, false, false] },
                // A room whose light flag is cleared shows no light button even with lights.
                { tag: "light flag cleared", flags: root.allFlags & ~PSOE_room.ROOM_FLAG_LIGHT_ENABLED,
                  avail: [true, true, true, true], shown: [false, true, true, true] },
                { tag: "shutters and music off", flags: root.allFlags & ~(PSOE_room.ROOM_FLAG_SHUTTER_ENABLED | PSOE_room.ROOM_FLAG_MUSIC_ENABLED),
                  avail: [true, true, true, true], shown: [true, false, false, true] },
                { tag: "temperature only", flags: root.allFlags, avail: [false, false, false, true], shown: [false, false, false, true] },
                { tag: "hidden for the user", flags: root.allFlags, avail: [true, true, true, true], shown: [false, false, false, false],
                  tile: { showMainFunc: false } }
            ]
        }

        // The room broadcast's availability, gated by the room's flags and the
        // tile's showing of main functions.
        function test_availability(data) {
            var doc = content("Small", room("2", "", data.flags), data.tile)
            RoomBroadcast.updateMainFuncAvailable("2", data.avail[0], data.avail[1], data.avail[2], data.avail[3])
            // Another room's news changes nothing here.
            RoomBroadcast.updateMainFuncAvailable("3", true, true, true, true)
            compare([doc.is_main_light_enabled, doc.is_main_shutter_enabled, doc.is_main_music_enabled,
                     doc.is_main_temperature_enabled], data.shown)
            compare(findChild(doc, "btnLights").visible, data.shown[0])
            compare(findChild(doc, "btnShutterDown").visible, data.shown[1])
            compare(findChild(doc, "btnShutterUp").visible, data.shown[1])
            compare(findChild(doc, "btnMusic").visible, data.shown[2])
            compare(findChild(doc, "roomTemperature").visible, data.shown[3])
            compare(findChild(doc, "roomMainFunctions").visible, data.tile === undefined)
        }

        // The status of the room's lights, music and temperature, as icons
        // and text.
        function test_status() {
            var doc = content("Slim", room("2"))
            RoomBroadcast.updateMainFuncAvailable("2", true, true, true, true)
            compare(doc.lightIcon, "_ico_lightOff")
            compare(doc.lightIconColor, ThemeMan.colorRenderingIconOff)
            compare(doc.musicIcon, "_ico_music_1")
            RoomBroadcast.updateStatusLightsForRoom("2", true)
            RoomBroadcast.updateStatusMusicForRoom("2", true)
            RoomBroadcast.updateStatusTemperatureForRoom("2", 21.46)
            RoomBroadcast.updateStatusLightsForRoom("3", false)
            verify(doc.room_status_lights)
            compare(doc.lightIcon, "_ico_lightOn")
            compare(doc.lightIconColor, ThemeMan.colorRenderingIconOn)
            compare(doc.musicIcon, "_ico_music")
            compare(doc.temperatureText, "21.5°")
            compare(findChild(doc, "text_temperature").text, "21.5°")
            compare(String(findChild(doc, "btnLights").icon.controlIconImage.source),
                    ThemeMan.iconPathWithPrefix + "_ico_lightOn")
        }

        // The padlock shows while the tile is locked.
        function test_padlock() {
            var doc = content("Small", room("2"))
            var padlock = findChild(doc, "roomPadlock")
            verify(!padlock.visible)
            doc.parent.parent.locked = true
            verify(padlock.visible)
        }

        // ------------------------------------------------------------------
        // Over the demo's room broadcast

        // An enabled broadcast fills a new tile from its maps.
        function test_enabledFillsNewTile() {
            RoomBroadcast.enable()
            RoomBroadcast.checkMainFuncAvailableForAll()
            RoomBroadcast.checkMainFuncStatusForAll()
            var doc = content("Small", demoRoom("2"))
            // The kitchen: lights and a shutter, no music, no climate.
            compare([doc.is_main_light_enabled, doc.is_main_shutter_enabled, doc.is_main_music_enabled,
                     doc.is_main_temperature_enabled], [true, true, false, false])
            var living = content("Small", demoRoom("1"))
            verify(living.is_main_music_enabled && living.is_main_temperature_enabled)
            verify(living.temperatureText !== "-.-°")
        }

        function test_commands_data() {
            return [
                { tag: "lights on", lights: false, cmd: "cmd_lights", arg: undefined,
                  items: [["201", "onoff", "1"], ["202", "onoff", "1"]] },
                { tag: "lights off", lights: true, cmd: "cmd_lights", arg: undefined,
                  items: [["201", "onoff", "0"], ["202", "onoff", "0"]] },
                { tag: "shutters one step down", lights: false, cmd: "cmd_shutter_up_down_short", arg: 1,
                  items: [["204", "updown_step", "1"]] },
                { tag: "shutters up", lights: false, cmd: "cmd_shutter_up_down_long", arg: 0,
                  items: [["204", "updown", "0"]] },
                { tag: "shutters down, as a button gives it", lights: false, cmd: "cmd_shutter_up_down_long", arg: true,
                  items: [["204", "updown", "1"]] }
            ]
        }

        // A command reaches every element of the room concerned: the lights
        // by their on/off items, whatever their kind.
        function test_commands(data) {
            RoomBroadcast.enable()
            RoomBroadcast.checkMainFuncAvailableForAll()
            var doc = content("Small", demoRoom("2"))
            RoomBroadcast.updateStatusLightsForRoom("2", data.lights)
            panelbench.clearRequests()
            if (data.arg === undefined)
                doc[data.cmd]()
            else
                doc[data.cmd](data.arg)
            var expected = {}
            for (var i = 0; i < data.items.length; ++i)
                expected[itemOf(data.items[i][0], data.items[i][1])] = data.items[i][2]
            compare(sent(), expected)
        }

        // Music play and pause by the room's status.
        function test_music() {
            RoomBroadcast.enable()
            RoomBroadcast.checkMainFuncAvailableForAll()
            var doc = content("Small", demoRoom("1"))
            RoomBroadcast.updateStatusMusicForRoom("1", true)
            doc.cmd_music_play_pause()
            var expected = {}
            expected[itemOf("106", "playpause")] = "0"
            compare(sent(), expected)
        }

        // The buttons of the tile run the commands; the light button switches
        // by the room's status.
        function test_buttons() {
            RoomBroadcast.enable()
            RoomBroadcast.checkMainFuncAvailableForAll()
            RoomBroadcast.checkMainFuncStatusForAll()
            var doc = content("Small", demoRoom("2"))
            waitForRendering(doc)
            panelbench.clearRequests()
            var value = doc.room_status_lights ? "0" : "1"
            mouseClick(findChild(doc, "btnLights"))
            var expected = {}
            expected[itemOf("201", "onoff")] = value
            expected[itemOf("202", "onoff")] = value
            compare(sent(), expected)
            // The values come back: the status follows.
            tryCompare(doc, "room_status_lights", value === "1")

            panelbench.clearRequests()
            mouseClick(findChild(doc, "btnShutterUp"))
            expected = {}
            expected[itemOf("204", "updown_step")] = "0"
            compare(sent(), expected)
        }

        // Refused (no user, the PIN dialog cancelled): nothing is sent.
        function test_refusedSendsNothing() {
            RoomBroadcast.enable()
            RoomBroadcast.checkMainFuncAvailableForAll()
            var doc = content("Small", demoRoom("2"))
            doc.authenticatedActionFiredOverride(false, RoomBroadcast.ROOMBROADCAST_LIGHT_ONOFF, 1, 1)
            compare(sent(), {})
        }

        // A status-only room takes no input.
        function test_statusOnly() {
            var doc = content("Small", room("2", "", root.allFlags | PS_object_element_t.ELEMENT_FLAG_STATUSONLY))
            verify(doc.renderingStatusOnlyFlag)
            verify(findChild(doc, "btnLights").renderingStatusOnlyFlag)
        }
    }
}

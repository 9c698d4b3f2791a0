import QtQuick 2.12
import QtTest 1.12
import Core.Theme 1.0
import Core.Info 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/elements/templates" as Templates

// The element tile, the room tile and the detail page over the demo panel:
// the documents a tile loads by element type and design, the tap, the
// generic flags (visibility, status only, lock), the context menu's entries,
// the room tile's guarded way into its room, and the detail page's header.
Item {
    id: root
    width: 900
    height: 600

    // A tile whose tap and long click are recorded.
    Component {
        id: tileComponent
        Templates.Rendering {
            width: 300
            height: 200
            property int taps: 0
            function tapAction() { taps++ }
            Component.onDestruction: root.released++
        }
    }
    Component {
        id: roomComponent
        Templates.Room {
            width: 300
            height: 200
            property var visits: []
            property var prompts: []
            function goToPage() { visits.push(element.id) }
            function promptPinInput(tag, permission, auth) { prompts.push(tag) }
        }
    }
    Component {
        id: detailComponent
        Templates.RenderingDetail {
            width: 600
            height: 500
            property var prompts: []
            function promptPinInput(tag, permission, auth) { prompts.push(tag) }
            Templates.RenGen {
                objectName: "content"
                property string icon: "_ico_dimmer"
                property var statuses: []
                property int flagChecks: 0
                function setStatus(func_key, value) { statuses.push([func_key, value]) }
                function checkGenericFlags(flags) { flagChecks++ }
            }
        }
    }
    Component { id: onoffComponent; PSOE_onoff {} }
    Component { id: dimmerComponent; PSOE_dimmer {} }
    Component { id: roomElementComponent; PSOE_room {} }
    Component { id: placeholderComponent; PSOE_placeholder {} }
    Component { id: scenarioComponent; PSOE_scenario {} }
    Component { id: plainComponent; PS_object_element_t {} }

    property var saved: ({})
    property int released: 0

    TestCase {
        name: "Rendering"
        when: windowShown

        function initTestCase() {
            verify(panelbench.openDemo(), "the demo panel comes up")
        }

        function cleanupTestCase() {
            panelbench.close()
        }

        function init() {
            root.saved = { user: ThemeMan.cur_user, perm: ThemeMan.cur_perm, mode: appcore.roomMode }
            ThemeMan.setCurrentUserPermission("1", 63)
        }

        function cleanup() {
            ThemeMan.setCurrentUserPermission(root.saved.user, root.saved.perm)
            appcore.roomMode = root.saved.mode
            Info.adminOnPanel = false
        }

        function element(component, properties) {
            var e = component.createObject(root, properties || {})
            verify(e)
            return e
        }

        function test_folderOfType_data() {
            return [
                { tag: "on/off", type: PS_object_element_t.ELEMENT_TYPE_ONOFF, folder: "on_off" },
                { tag: "dimmer", type: PS_object_element_t.ELEMENT_TYPE_DIMMER, folder: "dimmer" },
                { tag: "rgb", type: PS_object_element_t.ELEMENT_TYPE_RGB, folder: "rgb" },
                { tag: "shutter", type: PS_object_element_t.ELEMENT_TYPE_SHUTTER_UPDOWN, folder: "shutter" },
                { tag: "shutter percent", type: PS_object_element_t.ELEMENT_TYPE_SHUTTER_PERCENT, folder: "shutter_percent" },
                { tag: "thermostat", type: PS_object_element_t.ELEMENT_TYPE_THERMOSTAT, folder: "thermostat" },
                { tag: "music", type: PS_object_element_t.ELEMENT_TYPE_MUSIC, folder: "music" },
                { tag: "custom slider", type: PS_object_element_t.ELEMENT_TYPE_CUSTOM_SLIDER, folder: "custom_slider" },
                { tag: "scenario", type: PS_object_element_t.ELEMENT_TYPE_SCENARIO, folder: "scenario" },
                { tag: "venetian blind", type: PS_object_element_t.ELEMENT_TYPE_RAFFSTORE, folder: "raffstore" },
                { tag: "room", type: PS_object_element_t.ELEMENT_TYPE_ROOM, folder: "room" },
                { tag: "command button", type: PS_object_element_t.ELEMENT_TYPE_COMMAND_BUTTON, folder: "command_button" },
                { tag: "presence simulation", type: PS_object_element_t.ELEMENT_TYPE_PRESENCE_SIMULATION, folder: "presence_simulation" },
                { tag: "thermo logic", type: PS_object_element_t.ELEMENT_TYPE_THERMO_LOGIC, folder: "thermo_logic" },
                { tag: "placeholder", type: PS_object_element_t.ELEMENT_TYPE_PLACEHOLDER, folder: "placeholder" },
                { tag: "schedulers", type: PS_object_element_t.ELEMENT_TYPE_SCHEDULERS, folder: "schedulers" },
                { tag: "tunable white", type: PS_object_element_t.ELEMENT_TYPE_TUNABLEWHITE, folder: "tunable_white" },
                { tag: "three-state", type: PS_object_element_t.ELEMENT_TYPE_3STATE, folder: "3state" },
                { tag: "page", type: PS_object_element_t.ELEMENT_TYPE_PAGE, folder: "" },
                { tag: "KNX scene type", type: PS_object_element_t.ELEMENT_TYPE_SCENARIO_KNX, folder: "" },
                { tag: "10", type: 10, folder: "" },
                { tag: "15", type: 15, folder: "" },
                { tag: "unknown", type: -1, folder: "" }
            ]
        }

        function test_folderOfType(data) {
            var tile = createTemporaryObject(tileComponent, root)
            compare(tile.folderOfType(data.type), data.folder)
        }

        function test_nothingLoadedWithoutFolder() {
            var tile = createTemporaryObject(tileComponent, root, { design: PS_object_element_t.ELEMENT_DESIGN_CLASSIC })
            tile.element = element(plainComponent)
            // No document to load: nothing is loaded, also once what is
            // queued has been delivered.
            compare(tile._contentSource, "")
            compare(tile._headerSource, "")
            wait(0)
            compare(tile.folder, "")
            compare(tile.content, null)
            compare(tile.header, null)
            compare(tile.content_target, tile)
        }

        function test_contentByDesign_data() {
            return [
                { tag: "small", design: PS_object_element_t.ELEMENT_DESIGN_CLASSIC, name: "Small", header: 60 },
                { tag: "slim", design: PS_object_element_t.ELEMENT_DESIGN_SLIM, name: "Slim", header: 40 }
            ]
        }

        function test_contentByDesign(data) {
            verify(dbman.fileExists(":/elements/on_off/" + data.name + ".qml"))
            var lamp = element(onoffComponent, { name: "Lamp", flags: 3, function_map: { "onoff": "1" } })
            var tile = createTemporaryObject(tileComponent, root, { design: data.design })
            tile.element = lamp
            compare(tile.designName, data.name)
            tryVerify(function() { return tile.content !== null && tile.header !== null }, testTime.scaled(5000))
            compare(tile.content.element, lamp)
            verify(tile.content.disableItemUpdates)
            compare(tile.content_target, tile.content)
            compare(tile.header.height, data.header)
            tryCompare(tile.header, "title", "Lamp")
            compare(tile.header.icon, tile.content.icon)
            // The values reach the content through the tile.
            tryCompare(tile.content, "status_onoff", dbman.item_store.getRealtimeValue("1") === "1")
        }

        function test_tap_data() {
            return [
                { tag: "still", dx: 0, dy: 0, taps: 1 },
                { tag: "12 pixels", dx: 12, dy: -12, taps: 1 },
                { tag: "13 pixels", dx: 13, dy: 0, taps: 0 },
                { tag: "13 pixels down", dx: 0, dy: 13, taps: 0 }
            ]
        }

        function test_tap(data) {
            var tile = createTemporaryObject(tileComponent, root)
            tile.element = element(plainComponent, { flags: 3 })
            mousePress(tile, 100, 100)
            mouseRelease(tile, 100 + data.dx, 100 + data.dy)
            compare(tile.taps, data.taps)
        }

        function test_visibility_data() {
            var view = PS_object_user_t.USER_PERMISSION_VIEW
            var admin = PS_object_user_t.USER_PERMISSION_ADMIN_PREF
            return [
                { tag: "user with view", user: "3", perm: 7, auth: {}, shown: true, opacity: 1 },
                { tag: "user without view", user: "4", perm: 0, auth: {}, shown: false, opacity: 0.5 },
                { tag: "the element's entry takes view away", user: "3", perm: 7, auth: { "3": 2 }, shown: false, opacity: 0.5 },
                { tag: "administrator sees it at half opacity", user: "99", perm: admin, auth: {}, shown: true, opacity: 0.5 },
                { tag: "administrator with view", user: "99", perm: admin | view, auth: {}, shown: true, opacity: 1 }
            ]
        }

        function test_visibility(data) {
            ThemeMan.setCurrentUserPermission(data.user, data.perm)
            var tile = createTemporaryObject(tileComponent, root)
            tile.element = element(plainComponent, { flags: 3, auth: data.auth })
            tile.checkGenericFlags()
            compare(tile.visible, data.shown)
            compare(tile.backgroundOpacity, data.opacity)
        }

        function test_roomPermissionHides() {
            // Outside single-room mode the first room's entry counts too.
            ThemeMan.setCurrentUserPermission("3", 7)
            var tile = createTemporaryObject(tileComponent, root)
            tile.element = element(plainComponent, { flags: 3, rooms: ["1"] })
            var room = dbman.element_store.getElementByID("1")
            var auth = room.auth
            tile.checkGenericFlags()
            verify(tile.visible)
            room.auth = { "3": 2 }
            tile.checkGenericFlags()
            verify(!tile.visible)
            appcore.roomMode = AppCore.ROOM_MODE_SINGLEROOM
            tile.checkGenericFlags()
            verify(tile.visible)
            room.auth = auth
        }

        function test_placeholderOnProductOnly() {
            ThemeMan.setCurrentUserPermission("3", 7)
            var tile = createTemporaryObject(tileComponent, root)
            tile.element = element(placeholderComponent, { flags: 3 | PSOE_placeholder.PLACEHOLDER_FLAG_SHOW_ON_PRODUCT_ONLY })
            tile.checkGenericFlags()
            compare(tile.visible, Info.isBrandDevice)
            ThemeMan.setCurrentUserPermission("99", PS_object_user_t.USER_PERMISSION_ADMIN_PREF | 7)
            tile.checkGenericFlags()
            verify(tile.visible)
        }

        function test_lock_data() {
            var lock = PS_object_element_t.ELEMENT_FLAG_ENABLE_LOCK_UI
            var inv = PS_object_element_t.ELEMENT_FLAG_LOCK_UI_INV
            return [
                { tag: "lock enabled, value 0: locked", flags: 3 | lock, value: 0, locked: true },
                { tag: "lock enabled, value 1: free", flags: 3 | lock, value: 1, locked: false },
                { tag: "inverted, value 1: locked", flags: 3 | lock | inv, value: 1, locked: true },
                { tag: "inverted, value 0: free", flags: 3 | lock | inv, value: 0, locked: false },
                { tag: "no lock: never locked", flags: 3, value: 0, locked: false }
            ]
        }

        function test_lock(data) {
            var tile = createTemporaryObject(tileComponent, root)
            tile.element = element(plainComponent, { flags: data.flags, function_map: { "lock_ui": "89" } })
            tile.setLockElementUi(data.value)
            compare(tile.locked, data.locked)
            var overlay = findChild(tile, "renderingLockOverlay")
            tryCompare(overlay, "visible", data.locked)
        }

        function test_lockFollowsTheItem() {
            // The demo's schedules element follows its lock item "89".
            var tile = createTemporaryObject(tileComponent, root)
            tile.element = element(plainComponent, { flags: 3 | PS_object_element_t.ELEMENT_FLAG_ENABLE_LOCK_UI,
                                                     function_map: { "lock_ui": "89" } })
            tile.checkGenericFlags()
            var value = parseInt(dbman.item_store.getRealtimeValue("89"), 10)
            compare(tile.locked, !(value > 0))
            dbman.item_store.request_set_value("89", value > 0 ? "0" : "1")
            tryCompare(tile, "locked", value > 0)
            dbman.item_store.request_set_value("89", isNaN(value) ? "0" : String(value))
            panelbench.settle()
            // The lock item leaving the function map frees the tile.
            tile.element.function_map = {}
            compare(tile.locked, false)
        }

        function test_statusOnlyFlag() {
            var tile = createTemporaryObject(tileComponent, root)
            tile.element = element(plainComponent, { flags: 3 | PS_object_element_t.ELEMENT_FLAG_STATUSONLY })
            tile.checkGenericFlags()
            verify(tile.renderingStatusOnlyFlag)
            tile.element.flags = 3
            tryCompare(tile, "renderingStatusOnlyFlag", false)
        }

        function test_contextMenu_data() {
            return [
                { tag: "an element", id: "102", copy: true, del: true },
                { tag: "a plug-in", id: "plugin_psi", copy: false, del: false }
            ]
        }

        function test_contextMenu(data) {
            ThemeMan.setCurrentUserPermission("99", PS_object_user_t.USER_PERMISSION_ADMIN_PREF | 63)
            var tile = createTemporaryObject(tileComponent, root)
            tile.element = element(plainComponent, { id: data.id, flags: 3 })
            tile.longClickAction(false)
            verify(tile.contextMenuOpen)
            var menu = findChild(tile, "renderingContextMenu").item
            verify(menu)
            compare(menu.showCopyBtn, data.copy)
            compare(menu.showDelBtn, data.del)
            // No link entry in BAOS mode.
            compare(menu.showLinkBtn, false)
            // A user without the administration right closes it.
            ThemeMan.setCurrentUserPermission("3", 7)
            tryCompare(tile, "contextMenuOpen", false)
            // Nor opens it.
            tile.longClickAction(false)
            verify(!tile.contextMenuOpen)
        }

        function test_copyNeedsRoomBelowTheLimit() {
            ThemeMan.setCurrentUserPermission("99", PS_object_user_t.USER_PERMISSION_ADMIN_PREF | 63)
            var tile = createTemporaryObject(tileComponent, root)
            tile.element = element(plainComponent, { id: "102", flags: 3 })
            verify(dbman.element_store.getElementsCount() < Info.getLimitElements())
            verify(tile._copyAllowed())
        }

        function test_deleteAnimation() {
            var tile = createTemporaryObject(tileComponent, root)
            tile.element = element(plainComponent, { flags: 3 })
            var before = root.released
            tile.startDeleteAnimation()
            // Faded out, then released through the application core.
            tryCompare(root, "released", before + 1, testTime.scaled(2000))
        }

        function test_roomTap_data() {
            return [
                { tag: "user with view goes", user: "3", perm: 7, auth: {}, clone: false, visits: 1, prompts: 0 },
                { tag: "user without view is asked for a PIN", user: "4", perm: 0, auth: { "4": 0 }, clone: false, visits: 0, prompts: 1 },
                { tag: "the room's own tile stays", user: "3", perm: 7, auth: {}, clone: true, visits: 0, prompts: 0 }
            ]
        }

        function test_roomTap(data) {
            ThemeMan.setCurrentUserPermission(data.user, data.perm)
            var tile = createTemporaryObject(roomComponent, root, { renderingCloneMode: data.clone })
            tile.element = element(roomElementComponent, { id: "1", flags: 3, auth: data.auth })
            mouseClick(tile, 150, 8)
            compare(tile.visits.length, data.visits)
            compare(tile.prompts.length, data.prompts)
            compare(tile.dragKey, "dragkey_rendering_room")
        }

        function test_roomVisibility_data() {
            var admin = PS_object_user_t.USER_PERMISSION_ADMIN_PREF | 7
            return [
                { tag: "visible room", flags: 3, perm: 7, single: false, clone: false, shown: true, opacity: 1, page: true },
                { tag: "hidden room", flags: 1, perm: 7, single: false, clone: false, shown: false, opacity: 0.5, page: false },
                { tag: "hidden room, administrator", flags: 1, perm: admin, single: false, clone: false, shown: true, opacity: 0.5, page: false },
                { tag: "hidden room, single-room mode", flags: 1, perm: 7, single: true, clone: false, shown: true, opacity: 1, page: true },
                { tag: "own tile, single-room mode", flags: 3, perm: 7, single: true, clone: true, shown: false, opacity: 1, page: true },
                { tag: "own tile, multi-room mode", flags: 1, perm: 7, single: false, clone: true, shown: true, opacity: 1, page: true }
            ]
        }

        function test_roomVisibility(data) {
            ThemeMan.setCurrentUserPermission("3", data.perm)
            appcore.roomMode = data.single ? AppCore.ROOM_MODE_SINGLEROOM : AppCore.ROOM_MODE_MULTIROOM
            var page = Qt.createQmlObject("import QtQuick 2.12; Item { property bool pageVisibility: true }", root)
            var room = element(roomElementComponent, { id: "1", flags: data.flags })
            room.pagePtr = page
            var tile = createTemporaryObject(roomComponent, root, { renderingCloneMode: data.clone })
            tile.element = room
            tile.checkGenericFlags()
            compare(tile.visible, data.shown)
            compare(tile.backgroundOpacity, data.opacity)
            compare(page.pageVisibility, data.page)
            page.destroy()
        }

        function test_roomLockedWithoutView() {
            ThemeMan.setCurrentUserPermission("4", 1)
            var tile = createTemporaryObject(roomComponent, root)
            tile.element = element(roomElementComponent, { id: "1", flags: 3, auth: { "4": 0 } })
            tile.checkGenericFlags()
            verify(tile.locked)
            verify(!tile.showMainFunc)
            tile.element.flags = 3 | PSOE_room.ROOM_FLAG_SHOW_CENTRAL_FUNC_ON_PINLOCKED
            tile.checkGenericFlags()
            verify(tile.showMainFunc)
            tile.element.auth = { "4": 1 }
            tile.checkGenericFlags()
            verify(!tile.locked)
        }

        function test_detailAttach() {
            var page = createTemporaryObject(detailComponent, root)
            var content = findChild(page, "content")
            compare(page.renderingContent, content)
            verify(content.disableItemUpdates)
            var dimmer = element(dimmerComponent, { id: "101", name: "Ceiling light", flags: 3,
                                                    function_map: { "onoff": "1", "dimming": "2" } })
            page.attachElement(dimmer)
            compare(content.element, dimmer)
            compare(page.title, "Ceiling light")
            compare(page.header.icon, "_ico_dimmer")
            compare(content.flagChecks, 1)
            var keys = content.statuses.map(function(s) { return s[0] }).sort()
            compare(keys, ["dimming", "onoff"])
            page.detachElement()
            compare(content.element, null)
            compare(page.element, null)
        }

        function test_detailHeaderButtons_data() {
            var schedule = PS_object_element_t.ELEMENT_FLAG_ENABLE_SCHEDULING
            var scenario = PS_object_element_t.ELEMENT_FLAG_ENABLE_SCENARIO
            return [
                { tag: "plain element", component: plainComponent, flags: 3, scenario: false, scheduler: false },
                { tag: "scheduling enabled", component: plainComponent, flags: 3 | schedule, scenario: false, scheduler: true },
                { tag: "scenario enabled", component: plainComponent, flags: 3 | scenario, scenario: true, scheduler: false },
                { tag: "a sequence", component: scenarioComponent, flags: 3, scenario: true, scheduler: false },
                { tag: "a KNX scene", component: scenarioComponent, flags: 3 | PSOE_scenario.SCENARIO_FLAG_KNX_SCENARIO,
                  scenario: false, scheduler: false }
            ]
        }

        function test_detailHeaderButtons(data) {
            var page = createTemporaryObject(detailComponent, root)
            page.attachElement(element(data.component, { id: "x", flags: data.flags }))
            compare(page.header.showScenario, data.scenario)
            compare(page.header.showScheduler, data.scheduler)
        }

        function test_detailFavourite() {
            var favorites = dbman.favorites
            verify(favorites)
            var before = favorites.element_list
            var page = createTemporaryObject(detailComponent, root)
            page.attachElement(dbman.element_store.getElementByID("102"))
            verify(!page.isFavorite)
            // Anna may; the guarded action runs at once.
            ThemeMan.setCurrentUserPermission("1", 63)
            mouseClick(findChild(page, "detailFavorite"))
            verify(page.isFavorite)
            verify(dbman.isFavorite("102"))
            mouseClick(findChild(page, "detailFavorite"))
            verify(!page.isFavorite)
            verify(!dbman.isFavorite("102"))
            // Lisa may not: a PIN is asked for, nothing changes.
            ThemeMan.setCurrentUserPermission("3", 7)
            mouseClick(findChild(page, "detailFavorite"))
            compare(page.prompts, [1])
            verify(!page.isFavorite)
            favorites.element_list = before
        }

        function test_detailLockLeaves() {
            var page = createTemporaryObject(detailComponent, root)
            var e = element(plainComponent, { id: "x", flags: 3 | PS_object_element_t.ELEMENT_FLAG_ENABLE_LOCK_UI })
            page.attachElement(e)
            verify(page.lockUiEnabled)
            page.triggerLockElementUi(true)
            compare(page.element, e)
            page.triggerLockElementUi(false)
            compare(page.element, null)
        }
    }
}

import QtQuick 2.12
import QtTest 1.12
import Core.Theme 1.0
import Core.Info 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/controls" as Controls

// Room page, main swipe view and tile context menu: the page's columns and
// row height by layout mode, design and orientation, the pages the view
// shows, and the context menu's buttons, layout and fades.
Item {
    id: root
    width: 1000
    height: 600

    Component { id: viewComponent; Controls.CSwipeview {} }
    Component { id: pageComponent; Controls.CPage {} }
    Component { id: plainPage; Item { property string pageTitle: "" } }
    Component {
        id: tileComponent
        Rectangle {
            property int design: PS_object_element_t.ELEMENT_DESIGN_CLASSIC
            property bool cancel_drag: true
            property real dragPosX: 0
            property real dragPosY: 0
            width: parent ? parent.width / parent.columns : 0
            height: parent ? parent.rendering_height : 0
            color: "steelblue"
            Drag.keys: ["dragkey_rendering_element"]
            Drag.hotSpot.x: width / 2
            Drag.hotSpot.y: height / 2
        }
    }
    Component {
        id: tileWithMenu
        Item {
            property alias menu: menu
            Controls.CContextmenu { id: menu }
        }
    }

    SignalSpy { id: interactionSpy; signalName: "interactionRunning" }
    SignalSpy { id: setSpy; signalName: "setBtnClicked" }
    SignalSpy { id: linkSpy; signalName: "linkBtnClicked" }
    SignalSpy { id: copySpy; signalName: "copyBtnClicked" }
    SignalSpy { id: delSpy; signalName: "delBtnClicked" }
    SignalSpy { id: closeSpy; signalName: "closeBtnClicked" }
    SignalSpy { id: startDragSpy; signalName: "startDragging" }
    SignalSpy { id: stopDragSpy; signalName: "stopDragging" }
    SignalSpy { id: permSpy; target: ThemeMan; signalName: "cur_permChangedDelayed" }

    // The theme and core values the tests change, restored after each test.
    property var saved: ({})

    function saveState() {
        saved = {
            pageColumns: ThemeMan.pageColumns, layoutMode: ThemeMan.layoutMode,
            orientation: ThemeMan.orientationMode, prefHeight: ThemeMan.renderingPrefHeight,
            design: dbman.user_pref ? dbman.user_pref.elements_design : -1,
            plugins: appcore.pluginspageVisible, favorites: appcore.favoritesVisible, home: appcore.homepageVisible,
            user: ThemeMan.cur_user, perm: ThemeMan.cur_perm, title: ThemeMan.mainHeaderTitle
        }
    }

    function restoreState() {
        ThemeMan.pageColumns = saved.pageColumns
        ThemeMan.layoutMode = saved.layoutMode
        ThemeMan.orientationMode = saved.orientation
        ThemeMan.renderingPrefHeight = saved.prefHeight
        if (dbman.user_pref)
            dbman.user_pref.elements_design = saved.design
        appcore.swipepages = []
        appcore.mainSwipeView = null
        appcore.pluginspageVisible = saved.plugins
        appcore.favoritesVisible = saved.favorites
        appcore.homepageVisible = saved.home
        Info.adminOnPanel = false
        ThemeMan.mainHeaderTitle = saved.title
        ThemeMan.setTheme(ThemeMan.THEME_INDEX_LIGHT)
    }

    TestCase {
        name: "CPage"
        when: windowShown

        property var view: null

        function init() {
            root.saveState()
            view = createTemporaryObject(viewComponent, root)
            appcore.mainSwipeView = view
        }

        function cleanup() {
            root.restoreState()
        }

        // A page of the view's size (frame height 600 - 10 - 2 x 5 = 580).
        function makePage(tiles, properties) {
            var page = createTemporaryObject(pageComponent, root, properties || {})
            for (var i = 0; i < tiles; ++i)
                tileComponent.createObject(page.pageGrid)
            return page
        }

        function test_layout_data() {
            return [
                { tag: "responsive, auto design, 4 tiles: 2 by 2, half the frame", responsive: true, tiles: 4,
                  columns: 3, landscape: true, prefHeight: 212, gridColumns: 2, rows: 2, rowHeight: 290 },
                { tag: "responsive, auto design, 2 tiles: one row of the whole frame", responsive: true, tiles: 2,
                  columns: 3, landscape: true, prefHeight: 212, gridColumns: 2, rows: 1, rowHeight: 580 },
                { tag: "responsive, 3 tiles, one theme column", responsive: true, tiles: 3,
                  columns: 1, landscape: true, prefHeight: 212, gridColumns: 1, rows: 3, rowHeight: 212 },
                { tag: "fixed grid, 5 tiles", responsive: false, tiles: 5,
                  columns: 3, landscape: true, prefHeight: 212, gridColumns: 3, rows: 2, rowHeight: 290 },
                { tag: "landscape fitting 5 preferred rows shows 2", responsive: false, tiles: 6,
                  columns: 3, landscape: true, prefHeight: 100, gridColumns: 3, rows: 2, rowHeight: 290 },
                { tag: "portrait shows 3 rows, clamped to the minimum", responsive: false, tiles: 6,
                  columns: 3, landscape: false, prefHeight: 100, gridColumns: 3, rows: 2, rowHeight: 200 },
                { tag: "one column: preferred height", responsive: false, tiles: 2,
                  columns: 1, landscape: true, prefHeight: 212, gridColumns: 1, rows: 2, rowHeight: 212 }
            ]
        }

        function test_layout(data) {
            ThemeMan.pageColumns = data.columns
            ThemeMan.layoutMode = data.responsive ? ThemeMan.LAYOUT_MODE_RESPONSIVE_DESIGN : ThemeMan.LAYOUT_MODE_FIXED_GRID
            ThemeMan.orientationMode = data.landscape ? ThemeMan.ORIENTATION_LANDSCAPE : ThemeMan.ORIENTATION_PORTRAIT
            ThemeMan.renderingPrefHeight = data.prefHeight
            if (dbman.user_pref)
                dbman.user_pref.elements_design = UserPref.ELEMENTS_DESIGN_MODE_AUTO
            var page = makePage(data.tiles)
            var grid = page.pageGrid
            compare(grid.objectName, "Control_Page_grid")
            compare(page.width, view.width)
            compare(grid.columns, data.gridColumns)
            fuzzyCompare(grid.rendering_height, data.rowHeight, 0.01)
            fuzzyCompare(grid.height, data.rows * data.rowHeight, 0.01)
            compare(page.layout_mode, ThemeMan.layoutMode)
        }

        function test_responsiveTilesUseClassicDesign() {
            ThemeMan.pageColumns = 3
            ThemeMan.layoutMode = ThemeMan.LAYOUT_MODE_RESPONSIVE_DESIGN
            var page = makePage(0)
            // The core sets a tile's design before it puts the tile into the grid.
            var tile = tileComponent.createObject(null, { design: PS_object_element_t.ELEMENT_DESIGN_SLIM })
            tile.parent = page.pageGrid
            compare(tile.design, PS_object_element_t.ELEMENT_DESIGN_CLASSIC)
        }

        function test_hiddenTileChangesLayout() {
            ThemeMan.pageColumns = 3
            ThemeMan.layoutMode = ThemeMan.LAYOUT_MODE_RESPONSIVE_DESIGN
            var page = makePage(4)
            compare(page.pageGrid.columns, 2)
            page.pageGrid.children[3].visible = false
            compare(page.pageGrid.columns, 3)
            fuzzyCompare(page.pageGrid.rendering_height, 580, 0.01)
        }

        function test_designChangeReachesTiles() {
            ThemeMan.pageColumns = 3
            var page = makePage(3)
            var slim = PS_object_element_t.ELEMENT_DESIGN_SLIM
            page.design = slim
            for (var i = 0; i < 3; ++i)
                compare(page.pageGrid.children[i].design, slim)
            if (Info.getAppFeatureSlimDesign())
                fuzzyCompare(page.pageGrid.rendering_height, 290 / 2, 0.01)
        }

        function test_interactionStopsSwiping() {
            var page = makePage(2)
            interactionSpy.target = page
            interactionSpy.clear()
            var frame = findChild(page, "Control_Page_frame")
            page.pageGrid._interactionRunning(true)
            compare(frame.interactive, false)
            compare(view.interactive, false)
            compare(interactionSpy.count, 1)
            compare(interactionSpy.signalArguments[0][0], true)
            page.pageGrid._interactionRunning(false)
            compare(frame.interactive, true)
            compare(view.interactive, true)
        }

        // With the administrator's add button over the bottom right corner the
        // last row of a page higher than the frame scrolls up from under it; a
        // page whose tiles fit (two rows of three) does not move under the
        // wheel or a drag, with the button or without.
        function test_roomUnderTheAddButton_data() {
            return [
                { tag: "administrator, one column", perm: -1, adminOnPanel: false, columns: 1, tiles: 6,
                  side: 0.65 * ThemeMan.btnSize },
                { tag: "administrator, three columns", perm: -1, adminOnPanel: false, columns: 3, tiles: 9,
                  side: ThemeMan.btnSize },
                { tag: "administrator, tiles fit", perm: -1, adminOnPanel: false, columns: 3, tiles: 6, side: -1 },
                { tag: "administrator on the panel", perm: -1, adminOnPanel: true, columns: 3, tiles: 6, side: -1 },
                { tag: "user", perm: 0, adminOnPanel: false, columns: 3, tiles: 6, side: -1 }
            ]
        }

        function test_roomUnderTheAddButton(data) {
            ThemeMan.pageColumns = data.columns
            ThemeMan.setCurrentUserPermission("99", data.perm)
            try {
                checkRoomUnderTheAddButton(data)
            } finally {
                ThemeMan.setCurrentUserPermission(root.saved.user, root.saved.perm)
            }
        }

        function checkRoomUnderTheAddButton(data) {
            Info.adminOnPanel = data.adminOnPanel
            var page = makePage(data.tiles)
            var frame = findChild(page, "Control_Page_frame")
            if (data.side < 0) {
                compare(frame.bottomMargin, 0)
                // Delivered at once: a movement they caused has begun.
                mouseWheel(frame, frame.width / 2, frame.height / 2, 0, -120)
                mouseDrag(frame, frame.width / 2, frame.height / 2, 0, -200)
                verify(!frame.moving)
                waitForRendering(frame)
                compare(frame.contentY, 0)
                return
            }
            frame.contentY = frame.contentHeight + frame.bottomMargin - frame.height
            var scrolled = Math.max(0, frame.contentY)
            // The grid's bottom stands 10 pixels above the button's top; the
            // button stands 10 above the bottom of the area that holds the
            // swipe view (the page's bottom plus the view's margin).
            var gridBottom = page.pageGrid.mapToItem(page, 0, page.pageGrid.height).y
            var buttonTop = page.height + ThemeMan.renderingMargins - 10 - data.side - ThemeMan.offsetMainBottom
            verify(scrolled > 0)
            verify(gridBottom <= buttonTop - 10 + 0.5, "grid ends at " + gridBottom + ", the button starts at " + buttonTop)
        }

        // A tile the frame's edge cuts comes whole into view (its menu covers
        // it), for the administrator above the add button; a tile in view
        // stays where it is. Three rows of 290 in a frame of 580.
        function test_tileComesWholeIntoView_data() {
            var addButton = ThemeMan.btnSize + ThemeMan.offsetMainBottom + 10
            return [
                { tag: "cut at the top", perm: 0, tile: 3, from: 390, to: 290 },
                { tag: "cut at the bottom", perm: 0, tile: 6, from: 100, to: 290 },
                { tag: "under the add button", perm: -1, tile: 6, from: 290, to: 290 + addButton },
                { tag: "in view", perm: 0, tile: 3, from: 100, to: 100 }
            ]
        }

        function test_tileComesWholeIntoView(data) {
            ThemeMan.setCurrentUserPermission("99", data.perm)
            try {
                checkTileComesWholeIntoView(data)
            } finally {
                ThemeMan.setCurrentUserPermission(root.saved.user, root.saved.perm)
            }
        }

        function checkTileComesWholeIntoView(data) {
            ThemeMan.pageColumns = 3
            var page = makePage(9)
            var frame = findChild(page, "Control_Page_frame")
            var tile = page.pageGrid.children[data.tile]
            // The grid places its tiles before the next frame.
            tryCompare(page.pageGrid.children[8], "y", 580)
            frame.contentY = data.from
            page.pageGrid._showWhole(tile)
            tryCompare(frame, "contentY", data.to)
            var top = tile.mapToItem(frame, 0, 0).y
            verify(top >= 0 && top + tile.height <= frame.height - frame.bottomMargin, "the tile stands at " + top)
        }

        function test_setTitle() {
            var page = makePage(1)
            page.pageGrid.setTitle("Kitchen")
            compare(page.pageTitle, "Kitchen")
        }

        function test_dropPutsTileBack() {
            ThemeMan.pageColumns = 3
            var page = makePage(2)
            var tile = page.pageGrid.children[0]
            var startX = tile.x
            tile.dragPosX = startX
            tile.dragPosY = tile.y
            tile.Drag.active = true
            tile.x = startX + 300
            tile.Drag.drop()
            tile.Drag.active = false
            compare(tile.x, startX)
        }

        function test_dragOverMarksTile() {
            var page = makePage(1)
            var outside = tileComponent.createObject(root, { x: 0, y: 0, width: 50, height: 50 })
            outside.Drag.active = true
            compare(outside.cancel_drag, false)
            outside.x = -500
            outside.Drag.active = false
            outside.destroy()
        }
    }

    TestCase {
        name: "CSwipeview"
        when: windowShown

        property var view: null
        property var pages: []

        function init() {
            root.saveState()
            view = createTemporaryObject(viewComponent, root)
            appcore.mainSwipeView = view
            var made = []
            var titles = ["Plugins", "Favorites", "Home"]
            for (var i = 0; i < 3; ++i)
                made.push(createTemporaryObject(plainPage, null, { pageTitle: titles[i] }))
            made.push(createTemporaryObject(pageComponent, null, { pageTitle: "Kitchen" }))
            made.push(createTemporaryObject(pageComponent, null, { pageTitle: "Cellar", pageVisibility: false }))
            made.push(createTemporaryObject(pageComponent, null, { pageTitle: "Garden" }))
            pages = made
            appcore.swipepages = made
            appcore.pluginspageVisible = false
            appcore.favoritesVisible = true
            appcore.homepageVisible = true
        }

        function cleanup() {
            ThemeMan.setCurrentUserPermission(root.saved.user, root.saved.perm)
            permSpy.wait(testTime.scaled(1000))
            root.restoreState()
        }

        function shownTitles() {
            var result = []
            for (var i = 0; i < view.count; ++i)
                result.push(view.itemAt(i).pageTitle)
            return result
        }

        function test_pagesShown() {
            view.updateContent()
            compare(shownTitles(), ["Favorites", "Home", "Kitchen", "Garden"])
            compare(view.getPageCount(), 4)
            appcore.pluginspageVisible = true
            view.updateContent()
            compare(shownTitles(), ["Plugins", "Favorites", "Home", "Kitchen", "Garden"])
            compare(view.itemAt(1), pages[1])
        }

        function test_adminRightShowsHiddenPages() {
            view.updateContent()
            permSpy.clear()
            ThemeMan.setCurrentUserPermission("0", PS_object_user_t.USER_PERMISSION_ADMIN_PREF)
            permSpy.wait(testTime.scaled(1000))
            compare(view.showHidden, true)
            compare(shownTitles(), ["Favorites", "Home", "Kitchen", "Cellar", "Garden"])
            ThemeMan.setCurrentUserPermission("0", 32)
            permSpy.wait(testTime.scaled(1000))
            compare(view.showHidden, false)
            compare(shownTitles(), ["Favorites", "Home", "Kitchen", "Garden"])
        }

        function test_adminOnPanelNeverShowsHidden() {
            Info.adminOnPanel = true
            ThemeMan.setCurrentUserPermission("0", PS_object_user_t.USER_PERMISSION_ADMIN_PREF)
            permSpy.wait(testTime.scaled(1000))
            compare(view.showHidden, false)
            compare(shownTitles(), ["Favorites", "Home", "Kitchen", "Garden"])
        }

        function test_hidingCurrentFavoritesKeepsIndexInRange() {
            appcore.homepageVisible = false
            appcore.swipepages = pages.slice(0, 3)
            view.updateContent()
            compare(shownTitles(), ["Favorites"])
            view.setCurrentIndex(0)
            appcore.favoritesVisible = false
            appcore.homepageVisible = true
            view.updateContent()
            compare(shownTitles(), ["Home"])
            compare(view.currentIndex, 0)
            appcore.swipepages = pages
            view.updateContent()
            view.setCurrentIndex(view.count - 1)
            appcore.swipepages = pages.slice(0, 4)
            view.updateContent()
            compare(view.currentIndex, view.count - 1)
        }

        function test_currentPageSetsHeaderTitle() {
            view.updateContent()
            view.setCurrentIndex(2)
            compare(ThemeMan.mainHeaderTitle, "Kitchen")
            view.setCurrentIndex(1)
            compare(ThemeMan.mainHeaderTitle, "Home")
        }

        function test_swipeDisable() {
            view.swipeDisable(true)
            compare(view.interactive, false)
            view.swipeDisable(false)
            compare(view.interactive, true)
        }

        function test_geometry() {
            compare(view.objectName, "_mainSwipeView")
            compare(view.x, ThemeMan.renderingMargins)
            compare(view.width, root.width - 2 * ThemeMan.renderingMargins)
        }
    }

    TestCase {
        name: "CContextmenu"
        when: windowShown

        function cleanup() {
            ThemeMan.setTheme(ThemeMan.THEME_INDEX_LIGHT)
        }

        function makeMenu(width, height) {
            var tile = createTemporaryObject(tileWithMenu, root, { width: width, height: height })
            var menu = tile.menu
            var spies = [setSpy, linkSpy, copySpy, delSpy, closeSpy, startDragSpy, stopDragSpy]
            for (var i = 0; i < spies.length; ++i) {
                spies[i].target = menu
                spies[i].clear()
            }
            menu.show()
            tryCompare(menu, "opacity", 1)
            return menu
        }

        function test_buttons_data() {
            return [
                { tag: "settings", button: "contextMenuSetting", spy: "set" },
                { tag: "link", button: "contextMenuLink", spy: "link" },
                { tag: "copy", button: "contextMenuCopy", spy: "copy" },
                { tag: "delete", button: "contextMenuDelete", spy: "del" }
            ]
        }

        function test_buttons(data) {
            var menu = makeMenu(400, 200)
            var spies = { set: setSpy, link: linkSpy, copy: copySpy, del: delSpy }
            var button = findChild(menu, data.button)
            mouseClick(button)
            mouseClick(button)          // arrives while the menu fades out
            compare(spies[data.spy].count, 1)
            tryCompare(closeSpy, "count", 1)
            compare(menu.opacity, 0)
            var total = setSpy.count + linkSpy.count + copySpy.count + delSpy.count
            compare(total, 1)
        }

        function test_layout_data() {
            return [
                { tag: "wide tile: one row", width: 400, height: 200, grid: false, size: Math.min(380 / 5.5, 180 / 1.5) },
                { tag: "tall tile: 2 by 2", width: 200, height: 300, grid: true, size: Math.min(280 / 3, 180 / 3) }
            ]
        }

        function test_layout(data) {
            var menu = makeMenu(data.width, data.height)
            var set = findChild(menu, "contextMenuSetting")
            var copy = findChild(menu, "contextMenuCopy")
            fuzzyCompare(set.width, data.size, 0.01)
            compare(copy.y > set.y, data.grid)
            fuzzyCompare(findChild(menu, "contextMenuClose").width, data.size / 2, 0.01)
        }

        function test_hiddenButtons() {
            var menu = makeMenu(400, 200)
            menu.showLinkBtn = false
            menu.showDelBtn = false
            compare(findChild(menu, "contextMenuLink").visible, false)
            compare(findChild(menu, "contextMenuDelete").visible, false)
            verify(findChild(menu, "contextMenuCopy").visible)
        }

        function test_closeCross() {
            var menu = makeMenu(400, 200)
            mouseClick(findChild(menu, "contextMenuClose"))
            tryCompare(closeSpy, "count", 1)
            compare(menu.opacity, 0)
            compare(setSpy.count + delSpy.count, 0)
        }

        function test_dragArea_data() {
            return [
                { tag: "drag enabled", enabled: true, signals: 1 },
                { tag: "drag disabled", enabled: false, signals: 0 }
            ]
        }

        function test_dragArea(data) {
            var menu = makeMenu(400, 200)
            menu.enableDragAndDrop = data.enabled
            var area = findChild(menu, "contextMenuDragArea")
            mousePress(area, 5, 5)
            compare(startDragSpy.count, data.signals)
            mouseRelease(area, 5, 5)
            compare(stopDragSpy.count, data.signals)
            if (data.signals)
                compare(startDragSpy.signalArguments[0][0], area)
        }

        function test_theme_data() {
            return [
                { tag: "light", theme: ThemeMan.THEME_INDEX_LIGHT },
                { tag: "dark", theme: ThemeMan.THEME_INDEX_DARK }
            ]
        }

        function test_theme(data) {
            ThemeMan.setTheme(data.theme)
            var menu = makeMenu(400, 200)
            var background = findChild(menu, "contextMenuBackground")
            compare(background.color, ThemeMan.colorContextMenuBkg)
            compare(background.opacity, 0.8)
            var set = findChild(menu, "contextMenuSetting")
            compare(set.colorBackground, ThemeMan.colorContextMenuBtnBkg)
            compare(set.icon.controlIconColor, ThemeMan.colorContextMenuBtnIcon)
        }
    }
}

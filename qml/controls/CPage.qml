import QtQuick 2.12
import QtQuick.Controls 2.12
import Core.Theme 1.0
import Core.Info 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0

// A room page of the main swipe view: a vertically flickable grid of element
// tiles. The application core puts the tiles into the grid
// "Control_Page_grid"; the page works out columns and row height from the
// layout mode, the orientation and the tile design.
Item {
    id: page

    property string pageTitle: ""
    property int objectIndex: 0
    property string room_id: ""
    property bool pageVisibility: true
    property int design: PS_object_element_t.ELEMENT_DESIGN_CLASSIC
    property int layout_mode: ThemeMan.LAYOUT_MODE_FIXED_GRID
    property alias pageGrid: grid
    // The tiles load their content once the page has been shown (or lies
    // next to the page shown); until then a page costs only its tiles'
    // frames. Once set it stays set.
    property bool tilesActive: false

    signal interactionRunning(bool running)

    property var _connectedView: null
    // The administrator's add button floats over the runtime view's bottom
    // right corner (side and margin as the runtime view places it): the
    // tiles of a page that scrolls can be scrolled up from under it. A page
    // whose tiles fit stays put.
    readonly property bool _gridOverflows: grid.height > page.height
    readonly property int _permissionAdminPref: PS_object_user_t.USER_PERMISSION_ADMIN_PREF
    readonly property real _addButtonRoom: !Info.adminOnPanel && !Info.adminOnSmartDevice
                                           && (ThemeMan.cur_perm & _permissionAdminPref) === _permissionAdminPref
                                           ? (ThemeMan.pageColumns > 1 ? ThemeMan.btnSize : 0.65 * ThemeMan.btnSize)
                                             + ThemeMan.offsetMainBottom + 10
                                           : 0

    function _interactionRunning(running) {
        frame.interactive = !running
        interactionRunning(running)
    }

    // Scrolls the frame until the item (a tile, whose menu covers it) lies
    // whole in view, above the add button where the page scrolls, as far as
    // the frame's bounds allow; an item higher than that shows its top.
    function _showWhole(item) {
        var top = item.mapToItem(frame.contentItem, 0, 0).y
        var shown = frame.height - frame.bottomMargin
        var y = Math.min(top, Math.max(frame.contentY, top + item.height - shown))
        var least = frame.originY - frame.topMargin
        var most = Math.max(least, frame.originY + frame.contentHeight + frame.bottomMargin - frame.height)
        y = Math.max(least, Math.min(y, most))
        if (y === frame.contentY)
            return
        frame.cancelFlick()
        reveal.to = y
        reveal.restart()
    }

    function setPageTitle(text) {
        pageTitle = text
    }

    function applyDesignToChildren(value) {
        var tiles = grid.children
        for (var i = 0; i < tiles.length; ++i) {
            if (tiles[i].design !== undefined && tiles[i].design !== value)
                tiles[i].design = value
        }
    }

    function activateTiles() {
        if (!tilesActive)
            tilesActive = true
    }

    // Asked once the current change has settled, so that a page that is
    // current only for a moment while the view is filled loads nothing.
    function _activateIfCurrent() {
        if (SwipeView.isCurrentItem)
            activateTiles()
    }

    SwipeView.onIsCurrentItemChanged: {
        if (SwipeView.isCurrentItem && !tilesActive)
            Qt.callLater(_activateIfCurrent)
    }

    function _disconnectView() {
        if (_connectedView) {
            interactionRunning.disconnect(_connectedView.swipeDisable)
            _connectedView = null
        }
    }

    onParentChanged: {
        if (!parent)
            return
        try {
            var view = appcore.mainSwipeView
            if (!view)
                throw new Error("no main swipe view")
            if (_connectedView !== view) {
                _disconnectView()
                interactionRunning.connect(view.swipeDisable)
                _connectedView = view
            }
            width = view.width
            height = view.height
            grid.checkLayout()
        } catch (error) {
            console.warn("Failed connecting page swipe control: " + error)
        }
    }

    onDesignChanged: grid.checkLayout()
    Component.onDestruction: _disconnectView()

    Connections {
        target: ThemeMan
        function onLayoutModeChanged() { grid.checkLayout() }
        function onPageColumnsChanged() { grid.checkLayout() }
    }
    Connections {
        target: dbman ? dbman.user_pref : null
        ignoreUnknownSignals: true
        function onElements_designChanged() { grid.checkLayout() }
    }

    Flickable {
        id: frame
        objectName: "Control_Page_frame"
        x: ThemeMan.pageLeftRightMargins
        y: ThemeMan.pageTopBottomMargins
        width: page.width - 2 * ThemeMan.pageLeftRightMargins
        height: page.height - 2 * ThemeMan.pageTopBottomMargins
        flickableDirection: Flickable.VerticalFlick
        clip: true
        contentWidth: width
        contentHeight: page._gridOverflows ? grid.height : page.height - ThemeMan.pageTopBottomMargins - frame.y
        bottomMargin: page._gridOverflows ? page._addButtonRoom : 0
        boundsBehavior: page._gridOverflows ? Flickable.DragOverBounds : Flickable.StopAtBounds

        onHeightChanged: grid.checkLayout()
        // The user's own scrolling wins over bringing a tile into view.
        onMovementStarted: reveal.stop()

        NumberAnimation {
            id: reveal
            target: frame
            property: "contentY"
            duration: 150
            easing.type: Easing.OutQuad
            // The page may have changed its size meanwhile.
            onFinished: frame.returnToBounds()
        }

        Grid {
            id: grid
            objectName: "Control_Page_grid"

            property int _lastChildCount: -1
            property int _lastColumns: -1
            property int _lastDesign: -1
            property int _lastElementsDesign: -1
            property real _lastFrameHeight: -1
            property int _lastLayoutMode: -1
            property int _lastColumnsTheme: -1
            property var _watchedTiles: []
            property real rendering_height: ThemeMan.renderingMinHeight
            property int _visibleTiles: 0
            property int _rows: 0
            readonly property bool tilesActive: page.tilesActive

            flow: Grid.LeftToRight
            spacing: 0
            columns: Math.max(1, _lastColumns)
            height: _rows * rendering_height
            width: {
                var responsive = ThemeMan.layoutMode === ThemeMan.LAYOUT_MODE_RESPONSIVE_DESIGN
                if (responsive && grid._elementsDesign() === UserPref.ELEMENTS_DESIGN_MODE_AUTO)
                    return frame.width
                return (frame.width / grid.columns) * Math.min(grid.columns, Math.max(grid._visibleTiles, 0))
            }

            function _interactionRunning(running) {
                page._interactionRunning(running)
            }

            function _showWhole(tile) {
                page._showWhole(tile)
            }

            function setTitle(text) {
                page.setPageTitle(text)
            }

            function _elementsDesign() {
                var pref = dbman ? dbman.user_pref : null
                return pref ? pref.elements_design : UserPref.ELEMENTS_DESIGN_MODE_AUTO
            }

            // The design the tiles use: the user's override when the slim
            // design is available, else the room's own.
            function _effectiveDesign() {
                var store = dbman ? dbman.element_store : null
                if (store)
                    return store.checkRoomDesignOverride(page.design)
                var pref = _elementsDesign()
                if (Info.getAppFeatureSlimDesign() && (pref === 0 || pref === 1))
                    return pref
                return page.design
            }

            function _countVisibleTiles() {
                var n = 0
                for (var i = 0; i < children.length; ++i) {
                    if (children[i].visible)
                        ++n
                }
                return n
            }

            function checkLayout() {
                if (!page.parent || frame.height < 0)
                    return
                var n = _countVisibleTiles()
                var effective = _effectiveDesign()
                var elementsDesign = _elementsDesign()
                var layoutMode = ThemeMan.layoutMode
                var pageColumns = Math.max(1, ThemeMan.pageColumns)
                var frameHeight = frame.height
                page.layout_mode = layoutMode
                if (n === _lastChildCount && layoutMode === _lastLayoutMode && pageColumns === _lastColumnsTheme
                        && effective === _lastDesign && frameHeight === _lastFrameHeight
                        && elementsDesign === _lastElementsDesign)
                    return
                var firstCheck = _lastDesign === -1
                var designChanged = !firstCheck && effective !== _lastDesign
                _lastChildCount = n
                _lastLayoutMode = layoutMode
                _lastColumnsTheme = pageColumns
                _lastDesign = effective
                _lastFrameHeight = frameHeight
                _lastElementsDesign = elementsDesign
                _visibleTiles = n

                var responsiveAuto = layoutMode === ThemeMan.LAYOUT_MODE_RESPONSIVE_DESIGN
                        && elementsDesign === UserPref.ELEMENTS_DESIGN_MODE_AUTO
                var columns = pageColumns
                if (responsiveAuto) {
                    if (n >= 1 && n <= 3)
                        columns = n
                    else if (n === 4)
                        columns = 2
                    columns = Math.min(columns, pageColumns)
                }
                var rows = Math.ceil(n / columns)
                _lastColumns = columns
                _rows = rows

                if (responsiveAuto && n >= 1 && n <= 3 && rows < 3 && ThemeMan.pageColumns > 1) {
                    rendering_height = frameHeight / rows
                    page.applyDesignToChildren(PS_object_element_t.ELEMENT_DESIGN_CLASSIC)
                    return
                }

                var rowHeight = ThemeMan.renderingPrefHeight
                if (ThemeMan.pageColumns > 1) {
                    var r = Math.max(Math.floor(frameHeight / ThemeMan.renderingPrefHeight), 1)
                    var m = ThemeMan.orientationMode === ThemeMan.ORIENTATION_LANDSCAPE ? 2 : 3
                    if (r > m && frameHeight / m <= ThemeMan.renderingMaxHeight)
                        r = m
                    rowHeight = frameHeight / r
                }
                rowHeight = Math.max(ThemeMan.renderingMinHeight, Math.min(rowHeight, ThemeMan.renderingMaxHeight))
                if (Info.getAppFeatureSlimDesign() && effective === PS_object_element_t.ELEMENT_DESIGN_SLIM)
                    rowHeight = rowHeight / 2
                rendering_height = rowHeight

                if (designChanged)
                    page.applyDesignToChildren(effective)
            }

            // A tile shown or hidden changes the layout as much as one added.
            onChildrenChanged: {
                var watched = []
                for (var i = 0; i < children.length; ++i) {
                    var tile = children[i]
                    if (_watchedTiles.indexOf(tile) < 0)
                        tile.visibleChanged.connect(grid.checkLayout)
                    watched.push(tile)
                }
                _watchedTiles = watched
                checkLayout()
            }
        }

        // Tiles dragged over the page; a drop hands the tile and its centre
        // to the application core, which moves the element.
        DropArea {
            objectName: "Control_Page_dropArea"
            anchors.fill: parent
            keys: ["dragkey_rendering_element", "dragkey_rendering_room"]

            onEntered: {
                if (drag.source && drag.source.cancel_drag !== undefined)
                    drag.source.cancel_drag = false
            }
            onExited: {
                if (drag.source && drag.source.cancel_drag !== undefined)
                    drag.source.cancel_drag = true
            }
            onDropped: {
                var tile = drop.source
                if (!tile)
                    return
                var centre = tile.mapToItem(grid, tile.width / 2, tile.height / 2)
                if (tile.dragPosX !== undefined)
                    tile.x = tile.dragPosX
                if (tile.dragPosY !== undefined)
                    tile.y = tile.dragPosY
                appcore.dropElement(tile, centre.x, centre.y, grid)
            }
        }
    }
}

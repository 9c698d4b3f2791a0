import QtQuick 2.12
import QtQml 2.12
import Core.Theme 1.0
import Core.Info 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/controls" as Controls

// An element's tile on a page: the header and the content of the element's
// folder in the tile's design, loaded asynchronously; a tap opens the detail
// view, a long press or a right click the context menu of the configuration
// mode and, for users who may, a drag to another place.
RenGen {
    id: tile

    property int design: -1
    property bool renderingStatusOnlyFlag: false
    property bool renderingFavoriteFlag: false
    property bool renderingCloneMode: false
    property bool locked: false
    // A locked tile is covered and takes no input; a room tile shows its
    // lock its own way.
    property bool lockOverlayEnabled: true
    property int objectIndex: 0
    property real dragPosX: 0
    property real dragPosY: 0
    property bool cancel_drag: true
    property string dragKey: "dragkey_rendering_element"

    signal interactionRunning(bool running)

    // The longest move of a tap that still opens the detail view.
    readonly property int _tapTolerance: 12
    readonly property int _fadeDuration: 150
    readonly property int _dragBorder: 4
    readonly property real _lockedOpacity: 0.8
    readonly property int _lockIconSize: 60

    readonly property string designName: design === PS_object_element_t.ELEMENT_DESIGN_SLIM ? "Slim" : "Small"
    readonly property string folder: element ? folderOfType(element.type) : ""
    readonly property var header: _header.item
    readonly property var content: _content.item
    readonly property bool contextMenuOpen: _menu.active
    readonly property bool dragging: Drag.active
    property real backgroundOpacity: 1

    property var _lastFunctionMap: null
    property int _lastFlags: 0
    property var _lastAuth: null
    property bool _longClickRunning: false
    property point _pressPoint: Qt.point(0, 0)
    property var _dragArea: null
    // On a page grid the header and content wait until the page is shown;
    // anywhere else they load at once.
    readonly property bool _documentsWanted: !parent || parent.tilesActive === undefined || parent.tilesActive

    width: (parent && parent.columns !== undefined)
           ? parent.width / Math.max(1, Math.min(parent.columns,
                                                 parent._visibleTiles !== undefined ? parent._visibleTiles : parent.columns))
           : implicitWidth
    height: (parent && parent.rendering_height !== undefined) ? parent.rendering_height : implicitHeight
    implicitWidth: ThemeMan.renderingMinWidth
    implicitHeight: ThemeMan.renderingMinHeight
    content_target: _content.item ? _content.item : tile

    Drag.keys: [dragKey]
    Drag.hotSpot.x: width / 2
    Drag.hotSpot.y: height / 2

    // Folder of an element type below "qrc:/elements/"; "" for a type
    // without tiles.
    function folderOfType(type) {
        switch (type) {
        case PS_object_element_t.ELEMENT_TYPE_ONOFF: return "on_off"
        case PS_object_element_t.ELEMENT_TYPE_DIMMER: return "dimmer"
        case PS_object_element_t.ELEMENT_TYPE_RGB: return "rgb"
        case PS_object_element_t.ELEMENT_TYPE_SHUTTER_UPDOWN: return "shutter"
        case PS_object_element_t.ELEMENT_TYPE_SHUTTER_PERCENT: return "shutter_percent"
        case PS_object_element_t.ELEMENT_TYPE_THERMOSTAT: return "thermostat"
        case PS_object_element_t.ELEMENT_TYPE_MUSIC: return "music"
        case PS_object_element_t.ELEMENT_TYPE_CUSTOM_SLIDER: return "custom_slider"
        case PS_object_element_t.ELEMENT_TYPE_SCENARIO: return "scenario"
        case PS_object_element_t.ELEMENT_TYPE_RAFFSTORE: return "raffstore"
        case PS_object_element_t.ELEMENT_TYPE_ROOM: return "room"
        case PS_object_element_t.ELEMENT_TYPE_COMMAND_BUTTON: return "command_button"
        case PS_object_element_t.ELEMENT_TYPE_PRESENCE_SIMULATION: return "presence_simulation"
        case PS_object_element_t.ELEMENT_TYPE_THERMO_LOGIC: return "thermo_logic"
        case PS_object_element_t.ELEMENT_TYPE_PLACEHOLDER: return "placeholder"
        case PS_object_element_t.ELEMENT_TYPE_SCHEDULERS: return "schedulers"
        case PS_object_element_t.ELEMENT_TYPE_TUNABLEWHITE: return "tunable_white"
        case PS_object_element_t.ELEMENT_TYPE_3STATE: return "3state"
        default: return ""
        }
    }

    // A document of this build by its "qrc:" path, or "" when it is not
    // part of it (an element type whose documents come later).
    function _documentSource(path) {
        return dbman.fileExists(":" + path) ? "qrc:" + path : ""
    }

    // The header's and the content's documents while the tile wants them.
    readonly property string _headerSource: _documentsWanted && element && folder !== ""
                                            ? _documentSource("/elements/templates/Header" + designName + ".qml") : ""
    readonly property string _contentSource: _documentsWanted && folder !== ""
                                             ? _documentSource("/elements/" + folder + "/" + designName + ".qml") : ""

    // A document's component, read at once; the loaders make its objects in
    // the background. A document read in the background (a loader's
    // source) can crash the engine, which trims its cache on this thread.
    function _documentComponent(source) {
        return source !== "" ? Qt.createComponent(source) : null
    }

    function _isAdmin() {
        return !Info.adminOnPanel && !Info.adminOnSmartDevice
                && (ThemeMan.cur_perm & PS_object_user_t.USER_PERMISSION_ADMIN_PREF)
                === PS_object_user_t.USER_PERMISSION_ADMIN_PREF
    }

    function _hasBits(bits, mask) {
        return (bits & mask) === mask
    }

    // ------------------------------------------------------------------
    // Item values

    function readRealtimeValues() {
        if (!element || !dbman.item_store)
            return
        var keys = []
        var map = element.function_map
        for (var func_key in map) {
            var key = map[func_key] === undefined || map[func_key] === null ? "" : String(map[func_key])
            if (key !== "")
                keys.push(key)
        }
        if (keys.length > 0)
            dbman.item_store.readRealtimeValues(keys)
    }

    function _lockItemValue() {
        var store = dbman.element_store
        if (!store || !element || !dbman.item_store)
            return ""
        var item = _functionItem(store.getFunctionKey(ElementStore.ELEMENT_FUNCTION_LOCK_UI))
        return item === "" ? "" : dbman.item_store.getRealtimeValue(item)
    }

    function setLockElementUi(value) {
        if (!element || !element.getFlag(PS_object_element_t.ELEMENT_FLAG_ENABLE_LOCK_UI)) {
            locked = false
            return
        }
        var on = !!value && !isNaN(value)
        locked = element.getFlag(PS_object_element_t.ELEMENT_FLAG_LOCK_UI_INV) ? on : !on
    }

    // ------------------------------------------------------------------
    // Flags

    function checkGenericFlags() {
        if (!element)
            return
        var admin = _isAdmin()
        var user = ThemeMan.cur_user
        var view = PS_object_user_t.USER_PERMISSION_VIEW
        var auth = element.auth
        var entry = auth ? auth[user] : undefined
        var granted = _hasBits(ThemeMan.cur_perm, view)
        if (entry !== undefined && entry !== null && !_hasBits(parseInt(entry, 10), view))
            granted = false
        if (granted && appcore.roomMode !== AppCore.ROOM_MODE_SINGLEROOM) {
            var rooms = element.rooms
            var room = (rooms && rooms.length > 0 && dbman.element_store) ? dbman.element_store.getElementByID(rooms[0]) : null
            var roomEntry = (room && room.auth) ? room.auth[user] : undefined
            if (roomEntry !== undefined && roomEntry !== null && !_hasBits(parseInt(roomEntry, 10), view))
                granted = false
        }
        var shown = granted || admin
        if (element.type === PS_object_element_t.ELEMENT_TYPE_PLACEHOLDER
                && element.getFlag(PSOE_placeholder.PLACEHOLDER_FLAG_SHOW_ON_PRODUCT_ONLY))
            shown = shown && (admin || Info.isBrandDevice)
        if (visible !== shown)
            visible = shown
        backgroundOpacity = granted ? 1 : 0.5

        renderingStatusOnlyFlag = element.getFlag(PS_object_element_t.ELEMENT_FLAG_STATUSONLY)
        if (element.getFlag(PS_object_element_t.ELEMENT_FLAG_ENABLE_LOCK_UI))
            setLockElementUi(parseInt(_lockItemValue(), 10))
        else
            locked = false
        if (!admin && _menu.active)
            closeContextMenu()
        var target = _content.item
        if (target && typeof target.checkGenericFlags === "function")
            target.checkGenericFlags(element.flags)
        checkFlags()
    }

    function _elementChanged() {
        if (!element)
            return
        var map = element.function_map
        var mapText = JSON.stringify(map)
        var authText = JSON.stringify(element.auth)
        var flagsChanged = element.flags !== _lastFlags
        var mapChanged = mapText !== _lastFunctionMap
        var authChanged = authText !== _lastAuth
        _lastFlags = element.flags
        _lastFunctionMap = mapText
        _lastAuth = authText
        if (mapChanged && store_lockKeyLeft(map))
            locked = false
        if (flagsChanged || authChanged)
            checkGenericFlags()
        if (flagsChanged || mapChanged)
            _readTimer.restart()
    }

    // True when the lock function has no item any more.
    function store_lockKeyLeft(map) {
        var store = dbman.element_store
        if (!store)
            return false
        var item = map ? map[store.getFunctionKey(ElementStore.ELEMENT_FUNCTION_LOCK_UI)] : undefined
        return item === undefined || item === null || String(item) === ""
    }

    onElementChanged: {
        _lastFunctionMap = element ? JSON.stringify(element.function_map) : null
        _lastFlags = element ? element.flags : 0
        _lastAuth = element ? JSON.stringify(element.auth) : null
        if (element && _content.item)
            checkGenericFlags()
    }

    Connections {
        target: tile.element
        ignoreUnknownSignals: true
        function onElementChanged() { tile._elementChanged() }
    }
    Connections {
        target: ThemeMan
        function onCur_permChanged() { tile.checkGenericFlags() }
    }
    Connections {
        target: Info
        function onIdeConfigModeChanged() { tile.checkGenericFlags() }
    }
    Connections {
        target: appcore
        function onRoomModeChanged() { tile.checkGenericFlags() }
    }

    Timer {
        id: _readTimer
        interval: 50
        onTriggered: tile.readRealtimeValues()
    }
    Timer {
        id: _statusTimer
        interval: 100
        onTriggered: tile.requestAllStatus()
    }

    // ------------------------------------------------------------------
    // Gestures, context menu, drag and deletion

    function dragAllowed() {
        return !(Info.getAppKnxBaosMode() && !Info.ideConfigMode && !Info.getAppKnxBaosWriteBack())
    }

    function longClickAction(withDragging) {
        if (_isAdmin()) {
            if (_menu.active)
                closeContextMenu()
            else
                _openContextMenu()
        }
        if (withDragging && authenticatedDragging() && dragAllowed())
            startDragging(_tileArea)
    }

    // The menu covers the tile: on a page the tile comes whole into view.
    function _openContextMenu() {
        _menu.active = true
        if (parent && typeof parent._showWhole === "function")
            parent._showWhole(tile)
    }

    function closeContextMenu() {
        if (_menu.item)
            _menu.item.hide()
        else
            _menu.active = false
    }

    function startDragging(area) {
        if (!area || !dragAllowed())
            return
        dragPosX = x
        dragPosY = y
        cancel_drag = true
        z = 100
        _dragArea = area
        area.drag.target = tile
        Drag.active = true
        interactionRunning(true)
        if (parent && typeof parent._interactionRunning === "function")
            parent._interactionRunning(true)
    }

    function stopDragging(area) {
        var dragArea = area ? area : _dragArea
        if (!Drag.active)
            return
        if (dragArea)
            dragArea.drag.target = null
        _dragArea = null
        if (cancel_drag) {
            Drag.cancel()
            x = dragPosX
            y = dragPosY
        } else {
            Drag.drop()
        }
        z = -1
        interactionRunning(false)
        if (parent && typeof parent._interactionRunning === "function")
            parent._interactionRunning(false)
    }

    // The fade-out is made when a tile goes, not with every tile.
    function startDeleteAnimation() {
        _deleteAnimation.createObject(tile)
    }

    // A tap: the element's detail view.
    function tapAction() {
        appcore.showDetailView(tile.element, tile)
    }

    function _settingsAction() {
        _showWizard(AppCore.PREF_MODE_WIZARD_ELEMENT)
    }

    function _linkAllowed() {
        return !Info.getAppKnxBaosMode() && element !== null && Object.keys(element.function_map).length > 0
    }

    function _copyAction() {
        if (element)
            appcore.copyElement(element.id, "")
    }

    function _deleteAllowed() {
        return element !== null && String(element.id).indexOf("plugin_") < 0
    }

    // The store may wait for the panel and meanwhile remove this very tile:
    // the request runs once the menu's click is over.
    function _deleteAction() {
        var store = dbman.element_store
        if (!element || !store)
            return
        var key = element.id
        Qt.callLater(function () { store.request_delete_element(key) })
    }

    function _copyAllowed() {
        if (!element || String(element.id).indexOf("plugin_") >= 0)
            return false
        var store = dbman.element_store
        if (!store || store.getElementsCount() >= Info.getLimitElements())
            return false
        if (element.type === PS_object_element_t.ELEMENT_TYPE_THERMO_LOGIC) {
            var thermo = dbman.thermo_store
            var count = (thermo && thermo.model && typeof thermo.model.rowCount === "function") ? thermo.model.rowCount() : 0
            if (count >= Info.getLimitThermo())
                return false
        }
        return true
    }

    function _showWizard(mode) {
        var root = appcore.getRoot()
        if (root && element && typeof root.showPrefWizard === "function")
            root.showPrefWizard(mode, { preftitle: element.name, element_key: element.id })
    }

    Rectangle {
        id: _background
        objectName: "renderingBackground"
        anchors.fill: parent
        anchors.margins: ThemeMan.renderingMargins
        color: ThemeMan.colorRenderingBkg
        opacity: tile.backgroundOpacity
        border.width: tile.Drag.active ? tile._dragBorder : 0
        border.color: ThemeMan.colorRenderingSelectionRect
    }

    MouseArea {
        id: _tileArea
        objectName: "renderingMouseArea"
        anchors.fill: _background
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        pressAndHoldInterval: 800

        onPressed: {
            if (mouse.button === Qt.LeftButton)
                tile._pressPoint = Qt.point(mouse.x, mouse.y)
        }
        onPressAndHold: {
            if (mouse.button !== Qt.LeftButton)
                return
            tile._longClickRunning = true
            tile.longClickAction(true)
        }
        onReleased: {
            if (mouse.button === Qt.RightButton) {
                tile.longClickAction(false)
                return
            }
            var wasLong = tile._longClickRunning
            tile._longClickRunning = false
            if (tile.Drag.active) {
                tile.stopDragging(_tileArea)
                return
            }
            if (wasLong)
                return
            if (Math.abs(mouse.x - tile._pressPoint.x) <= tile._tapTolerance
                    && Math.abs(mouse.y - tile._pressPoint.y) <= tile._tapTolerance && tile.element)
                tile.tapAction()
        }
        onCanceled: {
            tile._longClickRunning = false
            if (tile.Drag.active)
                tile.stopDragging(_tileArea)
        }
    }

    Loader {
        id: _header
        objectName: "renderingHeader"
        x: _background.x
        y: _background.y
        width: _background.width
        asynchronous: true
        active: tile._documentsWanted
        sourceComponent: tile._documentComponent(tile._headerSource)
        onLoaded: {
            item.title = Qt.binding(function() {
                return _content.item && _content.item.renderingLabel !== undefined ? _content.item.renderingLabel
                                                                                    : tile.renderingLabel
            })
            item.icon = Qt.binding(function() {
                var icon = _content.item ? _content.item.icon : undefined
                return (icon === undefined || icon === null) ? "" : String(icon)
            })
        }
    }

    Loader {
        id: _content
        objectName: "renderingContent"
        readonly property real _margins: _header.item ? _header.item.margins : 0
        x: _background.x + _margins
        y: _background.y + (_header.item ? _header.item.height : 0)
        width: Math.max(0, _background.width - 2 * _margins)
        height: Math.max(0, _background.height - (_header.item ? _header.item.height : 0) - _margins)
        asynchronous: true
        active: tile._documentsWanted
        sourceComponent: tile._documentComponent(tile._contentSource)
        onLoaded: {
            item.disableItemUpdates = true
            item.element = Qt.binding(function() { return tile.element })
            tile.checkGenericFlags()
            _statusTimer.restart()
        }
    }

    Rectangle {
        id: _lockOverlay
        objectName: "renderingLockOverlay"
        anchors.fill: _background
        color: ThemeMan.colorRenderingLockedBkg
        opacity: tile.locked && tile.lockOverlayEnabled ? tile._lockedOpacity : 0
        visible: opacity > 0

        Behavior on opacity { NumberAnimation { duration: tile._fadeDuration } }

        // The padlock and the press area exist only while the tile is covered.
        Loader {
            anchors.fill: parent
            active: _lockOverlay.visible
            sourceComponent: Item {
                Controls.CIcon {
                    anchors.centerIn: parent
                    width: tile._lockIconSize
                    height: tile._lockIconSize
                    controlIconImage.source: ThemeMan.iconPathWithPrefix + "_ico_padlock_close"
                    controlIconColor: ThemeMan.colorRenderingLockedIcon
                }

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onPressAndHold: if (tile._isAdmin()) tile.longClickAction(false)
                }
            }
        }
    }

    Loader {
        id: _menu
        objectName: "renderingContextMenu"
        anchors.fill: _background
        active: false
        sourceComponent: Controls.CContextmenu {
            showSetBtn: true
            // The entries are decided as the menu opens.
            Component.onCompleted: {
                showLinkBtn = tile._linkAllowed()
                showCopyBtn = tile._copyAllowed()
                showDelBtn = tile._deleteAllowed()
                enableDragAndDrop = tile.dragAllowed() && tile.authenticatedDragging()
                show()
            }
            onSetBtnClicked: tile._settingsAction()
            onLinkBtnClicked: tile._showWizard(AppCore.PREF_MODE_WIZARD_FUNCTIONS)
            onCopyBtnClicked: tile._copyAction()
            onDelBtnClicked: tile._deleteAction()
            onCloseBtnClicked: _menu.active = false
            onStartDragging: tile.startDragging(drag_area)
            onStopDragging: tile.stopDragging(drag_area)
        }
    }

    Component {
        id: _deleteAnimation
        ParallelAnimation {
            running: true
            NumberAnimation { target: tile; property: "opacity"; to: 0; duration: tile._fadeDuration }
            NumberAnimation { target: tile; property: "y"; to: tile.y - tile.height; duration: tile._fadeDuration }
            onFinished: appcore.deleteUiObject(tile)
        }
    }
}

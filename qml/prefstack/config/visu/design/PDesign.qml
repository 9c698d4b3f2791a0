import QtQuick 2.12
import QtQml 2.12
import QtQuick.Controls 2.12
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.Info 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/prefstack/templates" as Templates
import "qrc:/controls/dialog" as Dialogs
import "qrc:/controls/tumbler" as Tumbler

// The design of the visualisation: grid, tile designs of the system pages,
// date and time, the two status-bar temperatures and the single-room mode.
// Choices stay on the page until saved; in single-room mode a save may
// first delete rooms and create one.
Templates.PList {
    id: _prefDesign

    property bool _designGridMode: false
    property bool _designDisableDateTime: true
    property bool _designEnableTempOutdoor: false
    property bool _designEnableTempIndoor: false
    property string _designItemKeyTempOutdoor: ""
    property string _designItemKeyTempIndoor: ""
    property bool _designSingleRoom: false
    property var _designElementsDesign: [0, 0, 0, 0, 0]

    readonly property int _perm: PS_object_user_t.USER_PERMISSION_ADMIN_PREF
    readonly property var _store: dbman.element_store ? dbman.element_store : null
    readonly property string _entry: "Preferences::Configuration::Visualization::Design::Menu::Entry::"
    // Header height of the single-room dialog.
    readonly property int _dialogHeaderHeight: 90
    property alias singleRoomDialog: _singleRoomDialog
    property bool _open: false
    // The room keys behind the dialog's entries (after the first).
    property var _singleRoomKeys: []

    // The design went to the panel.
    signal saved()

    preftitle: qsTr("Design", "Preferences::Configuration::Visualization::Design::Title - Design title")

    function _toolButton(type) {
        var w = prefWindow()
        if (w)
            w.navBarToolBtnType = type
    }

    function _guiFunc(functype) {
        var store = dbman.guifunc_store
        return store ? store.getInstanceByKey(String(functype)) : null
    }

    function init() {
        if (_store) {
            _designGridMode = _store.getOptionFlag(ElementStore.OPTIONS_FLAG_RESPONSIVE_DESIGN)
            _designDisableDateTime = _store.getOptionFlag(ElementStore.OPTIONS_FLAG_HEADER_DISABLE_DATE_TIME)
            _designSingleRoom = _store.getOptionFlag(ElementStore.OPTIONS_FLAG_SINGLE_ROOM_MODE)
        }
        var outdoor = _guiFunc(1)
        _designEnableTempOutdoor = outdoor ? outdoor.enabled : false
        _designItemKeyTempOutdoor = outdoor ? outdoor.id : ""
        var indoor = _guiFunc(2)
        _designEnableTempIndoor = indoor ? indoor.enabled : false
        _designItemKeyTempIndoor = indoor ? indoor.id : ""
        if (_store) {
            _designElementsDesign = [_store.getOptionsDesign(PS_elements_t.OPTIONS_DESIGN_DEFAULT),
                                     _store.getOptionsDesign(PS_elements_t.OPTIONS_DESIGN_PLUGINS_PAGE),
                                     _store.getOptionsDesign(PS_elements_t.OPTIONS_DESIGN_FAVORITES_PAGE),
                                     _store.getOptionsDesign(PS_elements_t.OPTIONS_DESIGN_HOME_PAGE),
                                     _store.getOptionsDesign(PS_elements_t.OPTIONS_DESIGN_SINGLEROOM_PAGE)]
        }
        _open = true
        updatePermissions()
    }

    function uninit() {
        _open = false
        _designGridMode = false
        _designDisableDateTime = false
        _designSingleRoom = false
    }

    // Sub-pages: a save there saves the whole design.
    function _connectSub(page, extra) {
        var save = function () {
            if (_prefDesign._open)
                _prefDesign.aboutToSave()
        }
        page.requestSave.connect(save)
        var restore = function () {
            page.requestSave.disconnect(save)
            page.popped.disconnect(restore)
            if (!_prefDesign._open)
                return
            if (extra)
                extra()
            _prefDesign.updatePermissions()
        }
        page.popped.connect(restore)
    }

    function _openGridMode() {
        var page = prefStackPush("templates/PSelection", false, {
                                     "preftitle": preftitle,
                                     "selection": _designGridMode ? 1 : 0,
                                     "selectionRole": ["entryNumber"],
                                     "title": qsTr("grid mode", "Preferences::Configuration::Visualization::Design::GridModeSelection::Title - Design grid mode selection title"),
                                     "mainListModel": _gridModes
                                 })
        if (!page)
            return
        var choose = function (index, value, role, tag) {
            _prefDesign._designGridMode = Number(Array.isArray(value) ? value[0] : value) === 1
            _prefDesign.updatePermissions()
        }
        page.didSelection.connect(choose)
        _connectSub(page, function () { page.didSelection.disconnect(choose) })
    }

    function _openElementsDesign(title) {
        var page = prefStackPush("config/visu/design/PDesign_ElementsDesign", false, {
                                     "preftitle": preftitle,
                                     "headertitle": title,
                                     "elementsDesign": _designElementsDesign,
                                     "showHome": !_designSingleRoom,
                                     "showSingleRoom": _designSingleRoom
                                 })
        if (!page)
            return
        // The page's list is the design's: a save pressed there holds its choices.
        var take = function () {
            _prefDesign._designElementsDesign = page.elementsDesign.slice()
        }
        take()
        page.elementsDesignChanged.connect(take)
        _connectSub(page, function () {
            take()
            page.elementsDesignChanged.disconnect(take)
        })
    }

    function _openGuifunc(functype) {
        var page = prefStackPush("config/visu/design/PDesign_Guifunc", false, {
                                     "preftitle": preftitle,
                                     "functype": functype
                                 })
        if (!page)
            return
        var enable = function (value) {
            if (functype === 1)
                _prefDesign._designEnableTempOutdoor = value
            else
                _prefDesign._designEnableTempIndoor = value
            _prefDesign.updatePermissions()
        }
        var select = function (value) {
            if (functype === 1)
                _prefDesign._designItemKeyTempOutdoor = value
            else
                _prefDesign._designItemKeyTempIndoor = value
            _prefDesign.updatePermissions()
        }
        page.didEnable.connect(enable)
        page.didItemSelection.connect(select)
        _connectSub(page, function () {
            page.didEnable.disconnect(enable)
            page.didItemSelection.disconnect(select)
        })
    }

    function aboutToSave() {
        if (!_designSingleRoom) {
            saveData()
            return
        }
        var rooms = _store ? _store.getRoomsList() : []
        if (rooms.length > 1) {
            var list = [qsTr("Create new empty room", "Preferences::Configuration::Visualization::Design::Label - Single room selection create new empty room")]
            // Only rooms that exist are offered; each entry keeps its key.
            var keys = []
            for (var i = 0; i < rooms.length; ++i) {
                var room = _store.model.getInstanceByKey(rooms[i])
                if (room) {
                    list.push(room.name)
                    keys.push(rooms[i])
                }
            }
            if (list.length > 1) {
                _singleRoomKeys = keys
                _singleRoomDialog.action_model = list
                _singleRoomDialog.open()
            } else {
                cleanupForSingleRoom(-1)
            }
        } else if (rooms.length === 0) {
            cleanupForSingleRoom(-1)
        } else {
            saveData()
        }
    }

    function _dialogResult(accepted) {
        if (!accepted)
            return
        var entry = _singleRoomTumbler.currentIndex
        var key = entry > 0 && entry - 1 < _singleRoomKeys.length ? _singleRoomKeys[entry - 1] : ""
        cleanupForSingleRoom(key !== "" && _store ? _store.getRoomsList().indexOf(key) : -1)
    }

    function cleanupForSingleRoom(index) {
        if (!_store)
            return
        var rooms = _store.getRoomsList()
        var keep = index >= 0 && index < rooms.length ? rooms[index] : ""
        for (var i = 0; i < rooms.length; ++i) {
            var key = rooms[i]
            if (key !== keep) {
                _store.request_delete_element(key)
                continue
            }
            var element = _store.model.getInstanceByKey(key)
            if (!element)
                continue
            var flags = element.flags
            var changed = false
            if (!dbman.getFlag(flags, PS_object_element_t.ELEMENT_FLAG_VISIBLE)) {
                flags = dbman.setFlag(flags, PS_object_element_t.ELEMENT_FLAG_VISIBLE, true)
                changed = true
            }
            if (!dbman.getFlag(flags, PS_object_element_t.ELEMENT_FLAG_ENABLED)) {
                flags = dbman.setFlag(flags, PS_object_element_t.ELEMENT_FLAG_ENABLED, true)
                changed = true
            }
            if (changed) {
                var copy = _store.createElementFrom(element)
                copy.flags = flags
                _store.request_set_element(keep, copy, null)
                dbman.deletePointer(copy)
            }
        }
        if (index < 0) {
            var newRoom = _store.createElementOfType(PS_object_element_t.ELEMENT_TYPE_ROOM)
            if (newRoom) {
                newRoom.name = _store.getSingleRoomDefaultName()
                newRoom.room_picture = ThemeMan.getRoomDefaultPic()
                newRoom.flags = PS_object_element_t.ELEMENT_FLAG_ENABLED | PS_object_element_t.ELEMENT_FLAG_VISIBLE
                newRoom.rooms = ["0"]
                _store.request_add_element(newRoom)
                dbman.deletePointer(newRoom)
            }
        }
        saveData()
    }

    // The options to store: the three flags set, every other bit kept,
    // and the design map of exactly the five slots.
    function buildOptions() {
        var options = _store.options
        var flagsKey = _store.getOptionsKey(ElementStore.OPTIONS_FLAGS)
        var designKey = _store.getOptionsKey(ElementStore.OPTIONS_DESIGN)
        var flags = options[flagsKey] !== undefined ? Number(options[flagsKey]) : 0
        flags = dbman.setFlag(flags, ElementStore.OPTIONS_FLAG_RESPONSIVE_DESIGN, _designGridMode)
        flags = dbman.setFlag(flags, ElementStore.OPTIONS_FLAG_HEADER_DISABLE_DATE_TIME, _designDisableDateTime)
        flags = dbman.setFlag(flags, ElementStore.OPTIONS_FLAG_SINGLE_ROOM_MODE, _designSingleRoom)
        options[flagsKey] = flags
        var slots = [PS_elements_t.OPTIONS_DESIGN_DEFAULT, PS_elements_t.OPTIONS_DESIGN_PLUGINS_PAGE,
                     PS_elements_t.OPTIONS_DESIGN_FAVORITES_PAGE, PS_elements_t.OPTIONS_DESIGN_HOME_PAGE,
                     PS_elements_t.OPTIONS_DESIGN_SINGLEROOM_PAGE]
        var design = ({})
        for (var i = 0; i < slots.length; ++i)
            design[_store.getOptionsKey(slots[i])] = _designElementsDesign[i]
        options[designKey] = design
        return options
    }

    // The two status-bar functions to store, under 1 and 2.
    function buildGuiFuncs() {
        var guiStore = dbman.guifunc_store
        var map = guiStore.createMapGuiFunc()
        var outdoor = guiStore.createGuiFunc()
        outdoor.name = "visu_temp_out"
        outdoor.id = _designItemKeyTempOutdoor
        outdoor.enabled = _designEnableTempOutdoor
        outdoor.type = "@item"
        var indoor = guiStore.createGuiFunc()
        indoor.name = "visu_temp_in"
        indoor.id = _designItemKeyTempIndoor
        indoor.enabled = _designEnableTempIndoor
        indoor.type = "@item"
        map[1] = outdoor
        map[2] = indoor
        return map
    }

    function saveData() {
        if (_store)
            _store.request_set_option(buildOptions())
        if (dbman.guifunc_store) {
            var functions = buildGuiFuncs()
            dbman.updateGuiFunction(functions)
            dbman.deletePointer(functions[1])
            dbman.deletePointer(functions[2])
        }
        saved()
        var w = prefWindow()
        if (w && typeof w.prefStackPopWizard === "function")
            w.prefStackPopWizard()
    }

    onPushed: init()
    onPopped: uninit()
    onVisibleChanged: {
        if (visible && _view_push) {
            _toolButton(AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
            updatePermissions()
        }
    }
    onActivate: {
        _toolButton(AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
        updatePermissions()
    }

    PrefModel {
        id: _gridModes
        list: [
            PrefModelElement {
                entryTitle: qsTr("Fixed", "Preferences::Configuration::Visualization::Design::Menu::Entry::Title - Design grid mode 'fixed'")
                entrySubtitle: qsTr("Fixed grid", "Preferences::Configuration::Visualization::Design::Menu::Entry::Subtitle - Design grid mode 'fixed'")
                entryNumber: 0
                permission: _prefDesign._perm
            },
            PrefModelElement {
                entryTitle: qsTr("Dynamic", "Preferences::Configuration::Visualization::Design::Menu::Entry::Title - Design grid mode 'dynamic'")
                entrySubtitle: qsTr("Dynamic grid", "Preferences::Configuration::Visualization::Design::Menu::Entry::Subtitle - Design grid mode 'dynamic'")
                entryNumber: 1
                permission: _prefDesign._perm
            }
        ]
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Grid mode", "Preferences::Configuration::Visualization::Design::Menu::Entry::Title - Design grid mode info/selection")
                entrySubtitle: qsTr("Main layout grid mode", "Preferences::Configuration::Visualization::Design::Menu::Entry::Subtitle - Design grid mode info/selection")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: _prefDesign._designGridMode
                                    ? qsTr("Dynamic", "Preferences::Configuration::Visualization::Design::Menu::Entry::Title - Design grid mode 'dynamic'")
                                    : qsTr("Fixed", "Preferences::Configuration::Visualization::Design::Menu::Entry::Title - Design grid mode 'fixed'")
                entryVisible: Info.getAppEnableVisuGridSelection()
                entryTag: "design_grid_mode"
                permission: _prefDesign._perm
                onActionEntryClicked: _prefDesign._openGridMode()
            },
            PrefModelElement {
                entryTitle: qsTr("Grid layout", "Preferences::Configuration::Visualization::Design::Menu::Entry::Title - Grid layout")
                entrySubtitle: qsTr("System pages and defaults", "Preferences::Configuration::Visualization::Design::Menu::Entry::Subtitle - Grid layout")
                entryEnableArrow: true
                entryVisible: Info.getAppFeatureSlimDesign()
                entryTag: "design_grid_layout"
                permission: _prefDesign._perm
                onActionEntryClicked: _prefDesign._openElementsDesign(entryTitle)
            },
            PrefModelElement {
                entryTitle: qsTr("Show date/time", "Preferences::Configuration::Visualization::Design::Menu::Entry::Title - Show date/time")
                entrySubtitle: qsTr("Show date/time information", "Preferences::Configuration::Visualization::Design::Menu::Entry::Subtitle - Show date/time")
                entryEnableSwitch: true
                entrySwitchChecked: !_prefDesign._designDisableDateTime
                entryTag: "design_date_time"
                permission: _prefDesign._perm
                onActionSwitch: {
                    _prefDesign._designDisableDateTime = !value
                    _prefDesign.updatePermissions()
                }
            },
            PrefModelElement {
                entryTitle: qsTr("Outdoor temperature", "Preferences::Configuration::Visualization::Design::Menu::Entry::Title - Enable Outdoor temperature")
                entrySubtitle: qsTr("Outdoor temperature information", "Preferences::Configuration::Visualization::Design::Menu::Entry::Subtitle - Enable Outdoor temperature")
                entryEnableArrow: true
                entryTag: "design_temp_outdoor"
                permission: _prefDesign._perm
                onActionEntryClicked: _prefDesign._openGuifunc(1)
            },
            PrefModelElement {
                entryTitle: qsTr("Indoor temperature", "Preferences::Configuration::Visualization::Design::Menu::Entry::Title - Enable Indoor temperature")
                entrySubtitle: qsTr("Indoor temperature information", "Preferences::Configuration::Visualization::Design::Menu::Entry::Subtitle - Enable Indoor temperature")
                entryEnableArrow: true
                entryTag: "design_temp_indoor"
                permission: _prefDesign._perm
                onActionEntryClicked: _prefDesign._openGuifunc(2)
            },
            PrefModelElement {
                entryTitle: qsTr("Single room", "Preferences::Configuration::Visualization::Design::Menu::Entry::Title - Enable single room mode")
                entrySubtitle: qsTr("Enable single room mode ", "Preferences::Configuration::Visualization::Design::Menu::Entry::Subtitle - Enable single room mode")
                entryEnableSwitch: true
                entrySwitchChecked: _prefDesign._designSingleRoom
                entryTag: "design_single_room"
                permission: _prefDesign._perm
                onActionSwitch: {
                    _prefDesign._designSingleRoom = value
                    _prefDesign.updatePermissions()
                }
            }
        ]
    }

    Dialogs.DLGSimple {
        id: _singleRoomDialog
        objectName: "singleRoomDialog"

        property var action_model: []

        modal: true
        dim: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        standardButtons: Dialog.Ok | Dialog.Cancel
        forceTimestampHidden: true

        header: Rectangle {
            implicitHeight: _prefDesign._dialogHeaderHeight
            color: ThemeMan.colorDlgBkg

            Text {
                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                anchors.topMargin: 10
                anchors.bottomMargin: 0
                text: qsTr("Choose which room to use in single room mode (all other rooms will be deleted)",
                           "Preferences::Configuration::Visualization::Design::Dialog::Title - Select which room to use for single room mode title")
                color: ThemeMan.colorDlgBtn
                font.family: ThemeMan.fontDlg.family
                font.pixelSize: 25
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }

        contentItem: Tumbler.TSimple {
            id: _singleRoomTumbler
            objectName: "singleRoomTumbler"
            wrap: false
            model: _singleRoomDialog.action_model
        }

        onVisibleChanged: {
            if (visible)
                _singleRoomTumbler.currentIndex = 0
        }
        onDlgResult: _prefDesign._dialogResult(_accepted)
    }
}

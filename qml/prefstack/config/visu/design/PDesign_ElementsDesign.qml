import QtQuick 2.12
import QtQml 2.12
import Core.AppCore 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/prefstack/templates" as Templates

// The tile design of each system page and of a new room. Edits the list
// the design page handed over; the design page takes it back.
Templates.PList {
    id: pelementsdesign

    property bool showHome: true
    property bool showSingleRoom: false
    property var elementsDesign: [0, 0, 0, 0, 0]
    readonly property int _perm: PS_object_user_t.USER_PERMISSION_ADMIN_PREF
    readonly property var _store: dbman.element_store ? dbman.element_store : null
    readonly property string _entry: "Preferences::Configuration::Visualization::Design::ElementsDesign::Menu::Entry::Title - "

    signal requestSave()
    signal requestClose()

    function aboutToSave() {
        requestSave()
    }

    function aboutToClose() {
        requestClose()
        var w = prefWindow()
        if (w && typeof w.prefStackPopWizard === "function")
            w.prefStackPopWizard()
    }

    function _label(slot) {
        var value = elementsDesign && elementsDesign.length > slot ? Number(elementsDesign[slot]) : 0
        return _store ? _store.getLocalizedElementsDesign(value) : ""
    }

    function _setSlot(slot, value) {
        var list = elementsDesign ? elementsDesign.slice() : [0, 0, 0, 0, 0]
        while (list.length <= slot)
            list.push(0)
        list[slot] = value
        elementsDesign = list
    }

    function _open(title, slot) {
        var page = prefStackPush("templates/PSelection", false, {
                                     "preftitle": preftitle,
                                     "selection": Number(elementsDesign[slot]),
                                     "selectionRole": ["entryNumber"],
                                     "title": headertitle + " " + title,
                                     "selection_tag": slot,
                                     "mainListModel": _designs
                                 })
        if (!page)
            return
        var choose = function (index, value, role, tag) {
            pelementsdesign._setSlot(tag, Number(Array.isArray(value) ? value[0] : value))
            pelementsdesign.updatePermissions()
        }
        var save = function () { pelementsdesign.requestSave() }
        page.didSelection.connect(choose)
        page.requestSave.connect(save)
        var restore = function () {
            page.didSelection.disconnect(choose)
            page.requestSave.disconnect(save)
            page.popped.disconnect(restore)
        }
        page.popped.connect(restore)
    }

    onPushed: {
        // A slot the mode does not show is stored as false (design 0).
        if (!showHome)
            _setSlot(3, false)
        if (!showSingleRoom)
            _setSlot(4, false)
        updatePermissions()
    }
    onActivate: {
        var w = prefWindow()
        if (w)
            w.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
        updatePermissions()
    }

    PrefModel {
        id: _designs
        list: [
            PrefModelElement {
                entryTitle: pelementsdesign._store ? pelementsdesign._store.getLocalizedElementsDesign(PS_object_element_t.ELEMENT_DESIGN_CLASSIC) : ""
                entryNumber: 0
                permission: pelementsdesign._perm
            },
            PrefModelElement {
                entryTitle: pelementsdesign._store ? pelementsdesign._store.getLocalizedElementsDesign(PS_object_element_t.ELEMENT_DESIGN_SLIM) : ""
                entryNumber: 1
                permission: pelementsdesign._perm
            }
        ]
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Default for new room", "Preferences::Configuration::Visualization::Design::ElementsDesign::Menu::Entry::Title - New room default grid layout info/selection")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: pelementsdesign._label(0)
                entryTag: "design_slot_default"
                permission: pelementsdesign._perm
                onActionEntryClicked: pelementsdesign._open(entryTitle, 0)
            },
            PrefModelElement {
                entryTitle: qsTr("Plugins", "Preferences::Configuration::Visualization::Design::ElementsDesign::Menu::Entry::Title - Plugins grid layout info/selection")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: pelementsdesign._label(1)
                entryTag: "design_slot_plugins"
                permission: pelementsdesign._perm
                onActionEntryClicked: pelementsdesign._open(entryTitle, 1)
            },
            PrefModelElement {
                entryTitle: qsTr("Favorites", "Preferences::Configuration::Visualization::Design::ElementsDesign::Menu::Entry::Title - Favorites grid layout info/selection")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: pelementsdesign._label(2)
                entryTag: "design_slot_favorites"
                permission: pelementsdesign._perm
                onActionEntryClicked: pelementsdesign._open(entryTitle, 2)
            },
            PrefModelElement {
                entryTitle: qsTr("Home", "Preferences::Configuration::Visualization::Design::ElementsDesign::Menu::Entry::Title - Home grid layout info/selection")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: pelementsdesign._label(3)
                entryVisible: pelementsdesign.showHome
                entryTag: "design_slot_home"
                permission: pelementsdesign._perm
                onActionEntryClicked: pelementsdesign._open(entryTitle, 3)
            },
            PrefModelElement {
                entryTitle: qsTr("Single room", "Preferences::Configuration::Visualization::Design::ElementsDesign::Menu::Entry::Title - Single room grid layout info/selection")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: pelementsdesign._label(4)
                entryVisible: pelementsdesign.showSingleRoom
                entryTag: "design_slot_single_room"
                permission: pelementsdesign._perm
                onActionEntryClicked: pelementsdesign._open(entryTitle, 4)
            }
        ]
    }
}

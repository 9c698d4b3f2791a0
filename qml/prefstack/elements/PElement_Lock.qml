import QtQuick 2.12
import QtQml 2.12
import Core.AppCore 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/prefstack/templates" as Templates

// The element's interface lock: whether it has one, the lock value's
// sense, and what the element does when it gets locked.
Templates.PList {
    id: plock

    property var element: null
    readonly property int _perm: PS_object_user_t.USER_PERMISSION_ADMIN_PREF
    readonly property var _store: dbman.element_store ? dbman.element_store : null
    readonly property bool _enabled: _flag(PS_object_element_t.ELEMENT_FLAG_ENABLE_LOCK_UI)
    readonly property bool _inverted: _flag(PS_object_element_t.ELEMENT_FLAG_LOCK_UI_INV)
    readonly property string _lockKey: _store && element ? _store.getLockUiBehaviourFunctionKey(element) : ""
    readonly property string _lockedWord: qsTr("locked", "Preferences::ElementsList::Element::Lock UI::Label - Element locked")
    readonly property string _unlockedWord: qsTr("unlocked", "Preferences::ElementsList::Element::Lock UI::Label - Element unlocked")

    signal requestSave()

    function aboutToSave() {
        requestSave()
    }

    function _flag(flag) {
        return element ? dbman.getFlag(element.flags, flag) : false
    }

    function _setFlag(flag, value) {
        if (element && _flag(flag) !== value)
            element.flags = dbman.setFlag(element.flags, flag, value)
    }

    // The stored behaviour: the value sent to the lock function, or "".
    function behaviour() {
        if (!element || _lockKey === "")
            return ""
        // Read again whenever the element changes.
        var flags = element.flags
        return ElementLockUiMap.behaviour(element, _lockKey)
    }

    // The stored behaviour in words; nothing stored is no action.
    function _behaviourText() {
        if (!_store)
            return ""
        var value = behaviour()
        return _store.getLockUiBehaviourLocalizedAction(value === "" ? null : element, value)
    }

    function setBehaviour(value) {
        if (!element || _lockKey === "")
            return
        ElementLockUiMap.setBehaviour(element, _lockKey, value)
        updatePermissions()
    }

    function _openBehaviour() {
        var page = prefStackPush("elements/PElement_LockBehaviour", false,
                                 { "preftitle": preftitle, "element": element, "selection": behaviour() })
        if (!page)
            return
        var choose = function (value) {
            plock.setBehaviour(value)
            plock.updatePermissions()
        }
        var save = function () { plock.requestSave() }
        page.didSelectBehaviour.connect(choose)
        page.requestSave.connect(save)
        var restore = function () {
            page.didSelectBehaviour.disconnect(choose)
            page.requestSave.disconnect(save)
            page.popped.disconnect(restore)
        }
        page.popped.connect(restore)
    }

    onPushed: updatePermissions()
    onActivate: {
        var w = prefWindow()
        if (w)
            w.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
        updatePermissions()
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Enable lock", "Preferences::ElementsList::Element::Lock UI::Menu::Entry::Title - Enable lock")
                entryEnableSwitch: true
                entrySwitchChecked: plock._enabled
                entryTag: "element_lock_enable"
                permission: plock._perm
                onActionSwitch: {
                    plock._setFlag(PS_object_element_t.ELEMENT_FLAG_ENABLE_LOCK_UI, value)
                    if (!value && plock.element)
                        ElementLockUiMap.clear(plock.element)
                    plock.updatePermissions()
                }
            },
            PrefModelElement {
                entryTitle: qsTr("Invert lock value", "Preferences::ElementsList::Element::Lock UI::Menu::Entry::Title - Invert lock value")
                entrySubtitle: plock._inverted ? "0=" + plock._lockedWord + ", 1=" + plock._unlockedWord
                                               : "0=" + plock._unlockedWord + ", 1=" + plock._lockedWord
                entryEnableSwitch: true
                entrySwitchChecked: plock._inverted
                entryDisabled: !plock._enabled
                entryTag: "element_lock_invert"
                permission: plock._perm
                onActionSwitch: {
                    plock._setFlag(PS_object_element_t.ELEMENT_FLAG_LOCK_UI_INV, value)
                    plock.updatePermissions()
                }
            },
            PrefModelElement {
                entryTitle: qsTr("Lock behaviour", "Preferences::ElementsList::Element::Lock UI::Menu::Entry::Title - Lock behaviour")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: plock._behaviourText()
                entryVisible: plock._lockKey !== ""
                entryDisabled: !plock._enabled
                entryTag: "element_lock_behaviour"
                permission: plock._perm
                onActionEntryClicked: plock._openBehaviour()
            }
        ]
    }
}

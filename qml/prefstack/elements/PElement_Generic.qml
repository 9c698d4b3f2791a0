import QtQuick 2.12
import QtQml 2.12
import Core.AppCore 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/prefstack/templates" as Templates

// The generic flags of the element being edited: visibility, scheduling,
// sequences and status-only mode, with its permissions one page further.
Templates.PList {
    id: pgeneric

    property var element: null
    property bool _isPlugin: false
    readonly property int _perm: PS_object_user_t.USER_PERMISSION_ADMIN_PREF
    readonly property int _type: element ? element.type : -1
    readonly property bool _noSchedule: _type === PS_object_element_t.ELEMENT_TYPE_PLACEHOLDER
                                        || _type === PS_object_element_t.ELEMENT_TYPE_COMMAND_BUTTON
    readonly property bool _noStatusOnly: _noSchedule || _type === PS_object_element_t.ELEMENT_TYPE_SCENARIO
                                          || _type === PS_object_element_t.ELEMENT_TYPE_SHUTTER_UPDOWN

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
        updatePermissions()
    }

    function init() {
        // Flags these types cannot use are cleared.
        if (_noSchedule) {
            _setFlag(PS_object_element_t.ELEMENT_FLAG_ENABLE_SCHEDULING, false)
            _setFlag(PS_object_element_t.ELEMENT_FLAG_ENABLE_SCENARIO, false)
        }
        if (_noStatusOnly)
            _setFlag(PS_object_element_t.ELEMENT_FLAG_STATUSONLY, false)
        updatePermissions()
    }

    onPushed: init()
    onActivate: {
        var w = prefWindow()
        if (w)
            w.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
        updatePermissions()
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Permissions", "Preferences::ElementsList::Element::Generic::Menu::Entry::Title - Permissions")
                entryEnableArrow: true
                entryTag: "element_auth"
                permission: pgeneric._perm
                onActionEntryClicked: {
                    var page = pgeneric.prefStackPush("elements/PElement_Auth", false,
                                                      { "preftitle": pgeneric.preftitle, "element": pgeneric.element })
                    if (!page)
                        return
                    var save = function () { pgeneric.requestSave() }
                    page.requestSave.connect(save)
                    var restore = function () {
                        page.requestSave.disconnect(save)
                        page.popped.disconnect(restore)
                    }
                    page.popped.connect(restore)
                }
            },
            PrefModelElement {
                entryTitle: qsTr("Visible", "Preferences::ElementsList::Element::Generic::Menu::Entry::Title - Visible")
                entryEnableSwitch: true
                entrySwitchChecked: pgeneric._flag(PS_object_element_t.ELEMENT_FLAG_VISIBLE)
                entryVisible: !pgeneric._isPlugin && pgeneric._type !== PS_object_element_t.ELEMENT_TYPE_PLACEHOLDER
                entryTag: "element_visible"
                permission: pgeneric._perm
                onActionSwitch: pgeneric._setFlag(PS_object_element_t.ELEMENT_FLAG_VISIBLE, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Enable scheduling", "Preferences::ElementsList::Element::Generic::Menu::Entry::Title - Enable scheduling")
                entryEnableSwitch: true
                entrySwitchChecked: pgeneric._flag(PS_object_element_t.ELEMENT_FLAG_ENABLE_SCHEDULING)
                entryVisible: !pgeneric._isPlugin && !pgeneric._noSchedule
                entryTag: "element_scheduling"
                permission: pgeneric._perm
                onActionSwitch: pgeneric._setFlag(PS_object_element_t.ELEMENT_FLAG_ENABLE_SCHEDULING, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Enable sequences", "Preferences::ElementsList::Element::Generic::Menu::Entry::Title - Enable sequences")
                entryEnableSwitch: true
                entrySwitchChecked: pgeneric._flag(PS_object_element_t.ELEMENT_FLAG_ENABLE_SCENARIO)
                entryVisible: !pgeneric._isPlugin && !pgeneric._noSchedule
                entryTag: "element_sequences"
                permission: pgeneric._perm
                onActionSwitch: pgeneric._setFlag(PS_object_element_t.ELEMENT_FLAG_ENABLE_SCENARIO, value)
            },
            PrefModelElement {
                entryTitle: qsTr("Status only mode", "Preferences::ElementsList::Element::Generic::Menu::Entry::Title - Status only mode")
                entryEnableSwitch: true
                entrySwitchChecked: pgeneric._flag(PS_object_element_t.ELEMENT_FLAG_STATUSONLY)
                entryVisible: !pgeneric._isPlugin && !pgeneric._noStatusOnly
                entryTag: "element_statusonly"
                permission: pgeneric._perm
                onActionSwitch: pgeneric._setFlag(PS_object_element_t.ELEMENT_FLAG_STATUSONLY, value)
            }
        ]
    }
}

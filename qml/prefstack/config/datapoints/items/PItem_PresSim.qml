import QtQuick 2.12
import QtQml 2.12
import Core.AppCore 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates

// Whether the presence simulation records and plays back one datapoint;
// saved on a fresh copy of the datapoint.
Templates.PList {
    id: pitemPresSim

    property string item_key: ""
    property bool _enable_record: false
    property bool _enable_play: false
    // Whether the datapoint was found when the page opened.
    property bool _enable_model: false
    property string headerTitleOverride: ""

    readonly property var _itemStore: dbman.item_store ? dbman.item_store : null
    readonly property int _permAdminPref: PS_object_user_t.USER_PERMISSION_ADMIN_PREF
    property bool _open: false

    preftitle: headerTitleOverride

    function _toolButton(type) {
        var w = prefWindow()
        if (w)
            w.navBarToolBtnType = type
    }

    function init() {
        _toolButton(AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
        var copy = _itemStore ? _itemStore.model.getCopyByKey(item_key, true) : null
        _enable_model = copy !== null
        if (copy) {
            _enable_play = dbman.getFlag(copy.flags, PS_object_item_t.ITEM_FLAG_PLAY_PRESENCE_SIMULATION)
            _enable_record = dbman.getFlag(copy.flags, PS_object_item_t.ITEM_FLAG_RECORDING_PRESENCE_SIMULATION)
            dbman.deletePointer(copy)
        }
        _open = true
        updatePermissions()
    }

    function uninit() {
        _open = false
        _toolButton(AppCore.PREF_NAVBAR_TOOLBTN_NONE)
    }

    function setRecord(on) {
        _enable_record = on
        if (!on)
            _enable_play = false
        updatePermissions()
    }

    function aboutToSave() {
        var copy = _itemStore ? _itemStore.model.getCopyByKey(item_key, true) : null
        if (!copy) {
            console.error("Not possible to save presence simulation flags due item with key " + item_key + " not exists; aborting")
            appcore.dlgBox(qsTr("Datapoint not found!", "Preferences::Configuration::Datapoints::PresenceSimulation::Popup::Title - Datapoint deleted meanwhile"),
                           qsTr("The datapoint was deleted meanwhile, nothing was saved",
                                "Preferences::Configuration::Datapoints::PresenceSimulation::Popup::Text - Datapoint deleted meanwhile"),
                           AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false)
            return
        }
        var flags = dbman.setFlag(copy.flags, PS_object_item_t.ITEM_FLAG_PLAY_PRESENCE_SIMULATION, _enable_play)
        copy.flags = dbman.setFlag(flags, PS_object_item_t.ITEM_FLAG_RECORDING_PRESENCE_SIMULATION, _enable_record)
        _itemStore.request_set_item(item_key, copy)
        dbman.deletePointer(copy)
        prefStackPopWizard()
    }

    onPushed: init()
    onPopped: uninit()
    onActivate: {
        if (_open)
            _toolButton(AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Record", "Preferences::Configuration::Datapoints::PresenceSimulation::Entry::Title - Record")
                entryEnableSwitch: true
                entrySwitchChecked: pitemPresSim._enable_record
                entryTag: "item_pressim_record"
                permission: pitemPresSim._permAdminPref
                onActionSwitch: pitemPresSim.setRecord(value)
            },
            PrefModelElement {
                entryTitle: qsTr("Playback", "Preferences::Configuration::Datapoints::PresenceSimulation::Entry::Title - Playback")
                entryEnableSwitch: true
                entrySwitchChecked: pitemPresSim._enable_play
                entryDisabled: !pitemPresSim._enable_model || !pitemPresSim._enable_record
                entryTag: "item_pressim_play"
                permission: pitemPresSim._permAdminPref
                onActionSwitch: pitemPresSim._enable_play = value
            }
        ]
    }
}

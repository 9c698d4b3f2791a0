import QtQuick 2.12
import QtQml 2.12
import Core.AppCore 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/prefstack/templates" as Templates

// The schedules panorama plugin: on puts its element into the plugin room,
// off deletes it. Edits a copy; Save sends it.
Templates.PList {
    id: ppanorama

    property PSOE_schedulers schedulers: null
    property bool _enable: false
    readonly property var _store: dbman.element_store
    readonly property string sched_key: _store ? _store.getPluginSchedulersKey() : "plugin_schedulers"
    readonly property string plugin_room_key: _store ? _store.getPluginRoomKey() : "sys_plugin"

    preftitle: qsTr("Schedules panorama")

    function init() {
        if (!_store)
            return
        var existing = _store.model ? _store.model.getInstanceByKey(sched_key) : null
        if (!existing) {
            _enable = false
            schedulers = _store.createElementOfType(PS_object_element_t.ELEMENT_TYPE_SCHEDULERS)
        } else {
            _enable = true
            schedulers = _store.createElementFrom(existing)
        }
        if (!schedulers)
            console.error("Could neither find nor create plugin element \"schedulers\"")
        _enableEntry.entrySwitchChecked = _enable
        mainListFilter.update()
    }

    function uninit() {
        _enable = false
        if (schedulers) {
            var old = schedulers
            schedulers = null
            dbman.deletePointer(old)
        }
    }

    function aboutToSave() {
        if (!schedulers || !_store)
            return
        if (_enable) {
            schedulers.flags = dbman.setFlag(dbman.setFlag(schedulers.flags, PS_object_element_t.ELEMENT_FLAG_ENABLED, true),
                                             PS_object_element_t.ELEMENT_FLAG_VISIBLE, true)
            schedulers.rooms = [plugin_room_key]
            _store.request_set_element(sched_key, schedulers, null)
        } else {
            _store.request_delete_element(sched_key)
        }
        var w = prefWindow()
        if (w)
            w.prefStackPopWizard()
    }

    onPushed: init()
    onPopped: uninit()

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                id: _enableEntry
                entryTitle: qsTr("Enable schedules panorama")
                entryEnableSwitch: true
                permission: PS_object_user_t.USER_PERMISSION_ADMIN_PREF
                onActionSwitch: {
                    ppanorama._enable = value
                    entrySwitchChecked = value
                }
            }
        ]
    }
}

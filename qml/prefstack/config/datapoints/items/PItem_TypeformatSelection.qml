import QtQuick 2.12
import QtQml 2.12
import QtQuick.Controls 2.12
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates

// The subtype of a KNX datapoint type ("dtp_5", "dtp_232", "dtp_251"); a
// click reports it and goes back past the page that opened this one.
Templates.PList {
    id: ptypeformatSelection

    property int driver_type: -1
    property int _index: -1
    property string item_type: ""
    property string dpt_model: ""
    property string item_type_format: ""

    readonly property var _store: dbman.driver_store ? dbman.driver_store : null
    readonly property int _permAdminPref: PS_object_user_t.USER_PERMISSION_ADMIN_PREF

    signal typeFormatSelected(string sel_type, string sel_typeformat)
    signal requestToSave()
    signal requestToClose()

    headertitle: qsTr("Subtype", "Preferences::Configuration::Datapoints::TypeformatSelection::Header - Datapoint subtype")
    mainListModel: _emptyModel

    function _name(tag) {
        return _store ? _store.getLocalizedKnxDptName(dpt_model, tag) : ""
    }

    function entryIsSelected(cell) {
        return cell.entryTag === item_type_format && item_type === dpt_model
    }

    function entryClicked(cell) {
        item_type_format = cell.entryTag
        typeFormatSelected(dpt_model, item_type_format)
        var w = prefWindow()
        var target = w ? w.prefStackCurrentIndex() - 2 : -1
        if (target < 2)
            prefStackPop(null, false)
        else
            prefStackPop(target, false)
    }

    function init() {
        var model = _emptyModel
        // BAOS datapoints carry the same subtypes as KNX ones.
        if ((driver_type === DriverStore.DRIVER_TYPE_KNX || driver_type === DriverStore.DRIVER_TYPE_BAOS) && _store) {
            var dpt = _store.getKnxDptEnum(dpt_model)
            if (dpt === DriverStore.KNX_DPT_5)
                model = _dpt5Model
            else if (dpt === DriverStore.KNX_DPT_232 || dpt === DriverStore.KNX_DPT_251)
                model = _dpt232Model
        }
        mainListModel = model
        updatePermissions()
    }

    function uninit() {
        mainListModel = _emptyModel
        driver_type = -1
        item_type = ""
        item_type_format = ""
    }

    function aboutToSave() {
        requestToSave()
    }

    function aboutToClose() {
        requestToClose()
    }

    onPushed: init()
    onPopped: uninit()

    PrefModel {
        id: _dpt5Model
        list: [
            PrefModelElement {
                entryTag: "010"
                entryTitle: ptypeformatSelection._name(entryTag)
                permission: ptypeformatSelection._permAdminPref
            },
            PrefModelElement {
                entryTag: "001"
                entryTitle: ptypeformatSelection._name(entryTag)
                permission: ptypeformatSelection._permAdminPref
            },
            PrefModelElement {
                entryTag: "003"
                entryTitle: ptypeformatSelection._name(entryTag)
                permission: ptypeformatSelection._permAdminPref
            }
        ]
    }

    PrefModel {
        id: _dpt232Model
        list: [
            PrefModelElement {
                entryTag: "600"
                entryTitle: ptypeformatSelection._name(entryTag)
                permission: ptypeformatSelection._permAdminPref
            },
            PrefModelElement {
                entryTag: "699"
                entryTitle: ptypeformatSelection._name(entryTag)
                permission: ptypeformatSelection._permAdminPref
            }
        ]
    }

    PrefModel {
        id: _emptyModel
    }
}

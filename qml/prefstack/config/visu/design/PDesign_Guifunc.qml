import QtQuick 2.12
import QtQml 2.12
import Core.AppCore 1.0
import Core.Info 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates

// One status-bar temperature: on or off, and the datapoint that feeds it
// (in KNX BAOS mode the datapoint is the panel's own).
Templates.PList {
    id: pguifunc

    // 1 outdoor, 2 indoor.
    property int functype: -1
    property string gf_item_key: ""
    property bool gf_enabled: false
    readonly property int _perm: PS_object_user_t.USER_PERMISSION_ADMIN_PREF
    readonly property bool _outdoor: functype === 1
    readonly property string _itemName: _nameOf(gf_item_key)

    signal requestSave()
    signal requestClose()
    signal didEnable(bool value)
    signal didItemSelection(string value)

    listEditButtonLabel: qsTr("REMOVE", "Preferences::Configuration::Visualization::Design::DatapointSelection::Label - Remove link to linked datapoint")

    function aboutToSave() {
        requestSave()
    }

    function aboutToClose() {
        requestClose()
        var w = prefWindow()
        if (w && typeof w.prefStackPopWizard === "function")
            w.prefStackPopWizard()
    }

    function _nameOf(key) {
        if (key === "" || !dbman.item_store)
            return ""
        var item = dbman.item_store.model.getCopyByKey(key)
        var name = item ? item.name : ""
        if (item)
            dbman.deletePointer(item)
        return name
    }

    function _toolButton(type) {
        var w = prefWindow()
        if (w)
            w.navBarToolBtnType = type
    }

    function init() {
        var store = dbman.guifunc_store
        headertitle = store && (functype === 1 || functype === 2) ? store.getLocalizedGuiFuncName(functype) : ""
        var record = store ? store.getInstanceByKey(String(functype)) : null
        gf_item_key = record ? record.id : ""
        gf_enabled = record ? record.enabled : false
        _toolButton(AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
        updatePermissions()
    }

    function uninit() {
        functype = -1
        gf_item_key = ""
        gf_enabled = false
    }

    function _select() {
        var store = dbman.element_store
        var page = prefStackPush("config/datapoints/items/PItems", false, {
                                     "preftitle": headertitle,
                                     "selected_id": gf_item_key,
                                     "selection_tag": store ? store.getFunctionKey(ElementStore.ELEMENT_FUNCTION_TEMPERATURE) : "",
                                     "listMode": 1
                                 })
        if (!page)
            return
        var choose = function (key) {
            pguifunc.gf_item_key = String(key)
            pguifunc.didItemSelection(pguifunc.gf_item_key)
            pguifunc.updatePermissions()
        }
        page.didSelection.connect(choose)
        var restore = function () {
            page.didSelection.disconnect(choose)
            page.popped.disconnect(restore)
            pguifunc._toolButton(AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
        }
        page.popped.connect(restore)
    }

    onPushed: init()
    onPopped: uninit()
    onActivate: {
        _toolButton(AppCore.PREF_NAVBAR_TOOLBTN_SAVE)
        updatePermissions()
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: pguifunc._outdoor
                            ? qsTr("Enable", "Preferences::Configuration::Visualization::Design::DatapointSelection::Menu::Entry::Title - Enable Outdoor temperature")
                            : qsTr("Enable", "Preferences::Configuration::Visualization::Design::DatapointSelection::Menu::Entry::Title - Enable Indoor temperature")
                entryEnableSwitch: true
                entrySwitchChecked: pguifunc.gf_enabled
                entryTag: "guifunc_enable"
                permission: pguifunc._perm
                onActionSwitch: {
                    pguifunc.gf_enabled = value
                    pguifunc.didEnable(value)
                    pguifunc.updatePermissions()
                }
            },
            PrefModelElement {
                entryTitle: pguifunc._outdoor
                            ? qsTr("Datapoint", "Preferences::Configuration::Visualization::Design::DatapointSelection::Menu::Entry::Title - Outdoor temperature datapoint selection")
                            : qsTr("Datapoint", "Preferences::Configuration::Visualization::Design::DatapointSelection::Menu::Entry::Title - Indoor temperature datapoint selection")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entrySelectionText: pguifunc._itemName !== "" ? pguifunc._itemName
                                                              : qsTr("Choose", "Preferences::Configuration::Visualization::Design::DatapointSelection::Menu::Entry::Selection - Datapoint selection placeholder")
                entryEnableEdit: pguifunc._itemName !== ""
                entryDisabled: !pguifunc.gf_enabled
                entryVisible: !Info.baos_mode
                entryTag: "guifunc_datapoint"
                permission: pguifunc._perm
                onActionEntryClicked: pguifunc._select()
                onActionEditClicked: {
                    pguifunc.gf_item_key = ""
                    pguifunc.didItemSelection("")
                    pguifunc.updatePermissions()
                }
            }
        ]
    }
}

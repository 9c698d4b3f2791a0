import QtQuick 2.12
import QtQml 2.12
import Core.AppCore 1.0
import Core.Info 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates

// The sequence button: on or off, how long the panel waits for a press
// while recording, its datapoints (made by the tool itself in BAOS mode)
// and the colour of its LED. Edits a copy; Save sends it.
Templates.PList {
    id: psmart

    property PS_smartbutton_t smbtn: null
    readonly property var _store: dbman.scenary_store
    readonly property int _permAdminPref: PS_object_user_t.USER_PERMISSION_ADMIN_PREF
    readonly property var _timeouts: [30, 60, 120, 300]
    readonly property string _knxScenarioKey: dbman.element_store
                                              ? dbman.element_store.getFunctionKey(ElementStore.ELEMENT_FUNCTION_KNXSCENARIO) : ""
    readonly property string _colorRgbKey: dbman.element_store
                                           ? dbman.element_store.getFunctionKey(ElementStore.ELEMENT_FUNCTION_COLOR_RGB) : ""
    readonly property string _itemsPage: "config/datapoints/items/PItems"
    property var _subPage: null
    property var _subHandler: null

    preftitle: qsTr("Sequence button", "Preferences::Configuration::Plugins::SequenceButton::Button::Label - Sequence button plugin title")

    function timeoutText(value) {
        return value < 60 ? value + "s" : (value / 60) + "min"
    }

    // "#RRGGBB" of the stored "RR;GG;BB"; empty when nothing is left.
    function colourText(value) {
        var plain = String(value).replace(/;/g, "")
        return plain === "" ? "" : "#" + plain
    }

    function _message(title, text) {
        appcore.dlgBox(title, text, AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false)
    }

    function _itemName(key) {
        var items = dbman.item_store ? dbman.item_store.model : null
        var copy = items && key !== "" && key !== "none" ? items.getCopyByKey(key, true) : null
        if (copy === null)
            return qsTr("Choose datapoint", "Preferences::Configuration::Plugins::SequenceButton::Menu::Entry::Selection - Datapoint selection placeholder")
        var name = copy.name
        dbman.deletePointer(copy)
        return name
    }

    function refresh() {
        var on = smbtn !== null && smbtn.enabled
        _enableEntry.entrySwitchChecked = on
        _timeoutEntry.entrySelectionText = smbtn !== null ? timeoutText(smbtn.timeout) : ""
        _listenerEntry.entrySelectionText = smbtn !== null ? _itemName(smbtn.id_item_listen_index) : ""
        _ledEntry.entrySelectionText = smbtn !== null ? _itemName(smbtn.id_item_rgb) : ""
        _colourEntry.entryInputFieldText = smbtn !== null ? colourText(smbtn.value_item_rgb) : ""
        for (var i = 1; i < mainListModel.count(); ++i)
            mainListModel.get(i).entryDisabled = !on
        _listenerEntry.entryDisabled = !on
        _ledEntry.entryDisabled = !on
        mainListModel.updateData()
        updatePermissions()
    }

    // Typed "#RRGGBB": stored as the panel and the rule conditions take it.
    function setColour(text) {
        if (smbtn === null)
            return
        var plain = String(text).replace(/#/g, "")
        if (plain.length < 6)
            return
        var value = (plain.substring(0, 2) + ";" + plain.substring(2, 4) + ";" + plain.substring(4, 6)).toUpperCase()
        if (smbtn.value_item_rgb !== value)
            smbtn.update_value_rgb(value, false)
    }

    function _openTimeout() {
        _timeoutModel.clear()
        for (var i = 0; i < _timeouts.length; ++i) {
            var row = _timeoutModel.createObject()
            row.entryTitle = timeoutText(_timeouts[i])
            row.entryNumber = _timeouts[i]
            row.permission = _permAdminPref
            _timeoutModel.append(row)
        }
        var page = prefStackPush("templates/PSelection", false, {
            "preftitle": preftitle,
            "title": qsTr("Timeout", "Preferences::Configuration::Plugins::SequenceButton::TimeoutSelection::Title - Timeout selection title"),
            "selection": smbtn ? smbtn.timeout : 0,
            "selectionRole": ["entryNumber"],
            "mainListModel": _timeoutModel
        })
        if (!page)
            return
        _subPage = page
        _subHandler = psmart._timeoutChosen
        page.didSelection.connect(psmart._timeoutChosen)
        page.requestSave.connect(psmart.aboutToSave)
        page.popped.connect(psmart._subPopped)
    }

    function _timeoutChosen(index, value, role, tag) {
        if (smbtn !== null && smbtn.timeout !== parseInt(value))
            smbtn.timeout = parseInt(value)
        refresh()
    }

    function _openItems(tag, key) {
        var page = prefStackPush(_itemsPage, false, {
            "preftitle": preftitle, "selected_id": key !== "" ? key : "none", "selection_tag": tag, "listMode": 1
        })
        if (!page)
            return
        _subPage = page
        _subHandler = psmart._itemChosen
        page.didSelection.connect(psmart._itemChosen)
        page.requestSave.connect(psmart.aboutToSave)
        page.popped.connect(psmart._subPopped)
    }

    function _itemChosen(index, value, role, tag) {
        if (smbtn === null)
            return
        if (tag === _knxScenarioKey)
            smbtn.update_id_item_listen_index(value, false)
        else if (tag === _colorRgbKey)
            smbtn.update_id_item_rgb(value, false)
        var w = prefWindow()
        if (w)
            w.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
        refresh()
    }

    function _subPopped() {
        if (!_subPage)
            return
        _subPage.didSelection.disconnect(_subHandler)
        _subPage.requestSave.disconnect(psmart.aboutToSave)
        _subPage.popped.disconnect(psmart._subPopped)
        _subPage = null
        _subHandler = null
        var w = prefWindow()
        if (w)
            w.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
        setTitle(preftitle)
        refresh()
    }

    function aboutToSave() {
        if (smbtn === null || !_store)
            return
        if (smbtn.enabled) {
            if (smbtn.timeout < 30) {
                _message(qsTr("Invalid value!", "Preferences::Configuration::Plugins::SequenceButton::Popup::Title - invalid value"),
                         "\"" + timeoutText(smbtn.timeout) + "\"")
                return
            }
            if (!Info.baos_mode && (smbtn.id_item_listen_index === "none" || smbtn.id_item_listen_index === "")) {
                _message(qsTr("Datapoint required!", "Preferences::Configuration::Plugins::SequenceButton::Popup::Title - Datapoint selection required"),
                         "\"" + _listenerEntry.entryTitle + "\"")
                return
            }
            if (!Info.baos_mode && smbtn.id_item_rgb === "none")
                smbtn.update_id_item_rgb("", false)
        }
        if (smbtn.value_item_rgb.length < 6) {
            _message(qsTr("Invalid value!", "Preferences::Configuration::Plugins::SequenceButton::Popup::Title - invalid value"),
                     "\"" + _colourEntry.entryTitle + "\"")
            return
        }
        _store.request_set_smartbutton(smbtn)
        var sent = smbtn
        smbtn = null
        dbman.deletePointer(sent)
        var w = prefWindow()
        if (w)
            w.prefStackPopWizard()
    }

    onPushed: {
        smbtn = _store ? _store.getSmartbuttonCopy(true) : null
        refresh()
    }
    onPopped: {
        if (smbtn !== null) {
            var old = smbtn
            smbtn = null
            dbman.deletePointer(old)
        }
    }

    PrefModel {
        id: _timeoutModel
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                id: _enableEntry
                entryTitle: qsTr("Enable sequence button", "Preferences::Configuration::Plugins::SequenceButton::Menu::Entry::Title - Enable sequence button plugin")
                entryEnableSwitch: true
                permission: psmart._permAdminPref
                onActionSwitch: {
                    if (psmart.smbtn !== null && psmart.smbtn.enabled !== value)
                        psmart.smbtn.update_enabled(value, false)
                    psmart.refresh()
                }
            },
            PrefModelElement {
                id: _timeoutEntry
                entryTitle: qsTr("Timeout", "Preferences::Configuration::Plugins::SequenceButton::Menu::Entry::Title - Timeout selection")
                entryEnableArrow: true
                entryEnableSelectionText: true
                permission: psmart._permAdminPref
                onActionEntryClicked: psmart._openTimeout()
            },
            PrefModelElement {
                id: _listenerEntry
                entryTitle: qsTr("Datapoint \"listener\"", "Preferences::Configuration::Plugins::SequenceButton::Menu::Entry::Title - Datapoint 'listener'")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entryEnableEdit: true
                entryVisible: !Info.baos_mode
                permission: psmart._permAdminPref
                onActionEntryClicked: psmart._openItems(psmart._knxScenarioKey, psmart.smbtn ? psmart.smbtn.id_item_listen_index : "")
                onActionEditClicked: {
                    if (psmart.smbtn !== null)
                        psmart.smbtn.update_id_item_listen_index("", false)
                    psmart.refresh()
                }
            },
            PrefModelElement {
                id: _ledEntry
                entryTitle: qsTr("Datapoint \"LED RGB\"", "Preferences::Configuration::Plugins::SequenceButton::Menu::Entry::Title - Datapoint rgb led")
                entryEnableArrow: true
                entryEnableSelectionText: true
                entryEnableEdit: true
                entryVisible: !Info.baos_mode
                permission: psmart._permAdminPref
                onActionEntryClicked: psmart._openItems(psmart._colorRgbKey, psmart.smbtn ? psmart.smbtn.id_item_rgb : "")
                onActionEditClicked: {
                    if (psmart.smbtn !== null)
                        psmart.smbtn.update_id_item_rgb("", false)
                    psmart.refresh()
                }
            },
            PrefModelElement {
                id: _colourEntry
                entryTitle: qsTr("LED RGB colour", "Preferences::Configuration::Plugins::SequenceButton::Menu::Entry::Title - Rgb led color")
                entryEnableInputField: true
                entryInputPlaceholder: qsTr("Enter RGB colour #RRGGBB", "Preferences::Configuration::Plugins::SequenceButton::Menu::Entry::InputField::Placeholder - Rgb color placeholder")
                entryInputFieldTextValidator: "#[a-fA-F0-9]{6}$"
                permission: psmart._permAdminPref
                onActionTextinputChanged: psmart.setColour(value)
            }
        ]
    }

    listEditButtonLabel: qsTr("REMOVE", "Preferences::Configuration::Plugins::SequenceButton::Label - Remove link to linked datapoint")
}

import QtQuick 2.12
import QtQml 2.12
import Core.AppCore 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates

// The astronomical clock's settings, a wizard page: the clock on or off and
// the position of the panel. The page edits a copy of the panel's general
// settings and sends it only on save; leaving without saving drops it.
Templates.PList {
    id: pastroPref

    readonly property int dlgTagConfirmDisable: 1
    readonly property int _permAdminPref: PS_object_user_t.USER_PERMISSION_ADMIN_PREF
    readonly property string latitudeRange: "-90...90"
    readonly property string longitudeRange: "-180...180"
    readonly property string latitudeValidator: "^[-+]?([1-8][0-9]|90|[0-9])?(\\.?\\d{1,8})?"
    readonly property string longitudeValidator: "^[-+]?([1][0-7][0-9]|180|[0-9][0-9]|[0-9])?(\\.?\\d{1,8})?"

    // The work copy, owned by the page until it is handed to the manager.
    property QtObject general: null

    // What the rows show. The record has no change signals, so the page
    // keeps its own view of the copy and writes both on each change.
    property bool _enabled: false
    property string _latitudeText: ""
    property string _longitudeText: ""
    // A text that is no number is kept for the user to correct; save
    // refuses it.
    property bool _latitudeValid: true
    property bool _longitudeValid: true

    headertitle: qsTr("Settings", "Preferences::Configuration::Plugins::Astroclock::Settings::Title - Astronomical clock Settings title")

    function _fixed(value) {
        var number = parseFloat(value)
        return isNaN(number) ? "" : number.toFixed(7)
    }

    function init() {
        general = dbman.createGeneralFrom(dbman.general)
        _enabled = general ? general.enable_astro === true : false
        _latitudeText = general ? _fixed(general.latitude) : ""
        _longitudeText = general ? _fixed(general.longitude) : ""
        _latitudeValid = true
        _longitudeValid = true
        updatePermissions()
    }

    function uninit() {
        if (!general)
            return
        var copy = general
        general = null
        dbman.deletePointer(copy)
    }

    function setEnabled(value) {
        _enabled = value === true
        if (general)
            general.enable_astro = _enabled
        updatePermissions()
    }

    function setLatitude(text) {
        var value = parseFloat(text)
        _latitudeValid = !isNaN(value)
        if (_latitudeValid && general)
            general.latitude = value
        // Set anew even when the shown text stays, so that the field shows
        // the stored form of what was typed.
        _latitudeText = ""
        _latitudeText = _latitudeValid ? value.toFixed(7) : text
    }

    function setLongitude(text) {
        var value = parseFloat(text)
        _longitudeValid = !isNaN(value)
        if (_longitudeValid && general)
            general.longitude = value
        _longitudeText = ""
        _longitudeText = _longitudeValid ? value.toFixed(7) : text
    }

    // The refusal of the position as {title, text}, or null when the copy
    // may be sent. Only a clock that is on needs a position.
    function validate() {
        if (!general || !_enabled)
            return null
        if (!_latitudeValid || general.latitude > 90 || general.latitude < -90) {
            return {
                "title": qsTr("Invalid value!", "Preferences::Configuration::Plugins::Astroclock::Settings::Popup::Title - Invalid latitude value"),
                "text": qsTr("Please enter a valid latitude value in the range -90 - 90",
                             "Preferences::Configuration::Plugins::Astroclock::Settings::Popup::Text - Invalid latitude value description")
            }
        }
        if (!_longitudeValid || general.longitude > 180 || general.longitude < -180) {
            return {
                "title": qsTr("Invalid value!", "Preferences::Configuration::Plugins::Astroclock::Settings::Popup::Title - Invalid longitude value"),
                "text": qsTr("Please enter a valid longitude value in the range -180 - 180",
                             "Preferences::Configuration::Plugins::Astroclock::Settings::Popup::Text - Invalid longitude value description")
            }
        }
        return null
    }

    function _send() {
        if (general) {
            var copy = general
            general = null
            dbman.updateGeneral(copy)
        }
        prefStackPopWizard()
    }

    function aboutToSave() {
        if (!general) {
            prefStackPopWizard()
            return
        }
        if (_enabled) {
            var refusal = validate()
            if (refusal) {
                appcore.dlgBox(refusal.title, refusal.text, AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK,
                               AppCore.MSG_TAG_NO_VALIDATION, false, null)
                return
            }
            _send()
            return
        }
        appcore.dlgBox(qsTr("Are you sure?", "Preferences::Configuration::Plugins::Astroclock::Settings::Popup::Title - Confirm astronomical clock disable"),
                       qsTr("This will delete all existing astronomical clock tasks. Do you really want to proceed?",
                            "Preferences::Configuration::Plugins::Astroclock::Settings::Popup::Text - Confirm astronomical clock disable"),
                       AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_ABORT,
                       dlgTagConfirmDisable, false, pastroPref)
    }

    function dlgCallback(tag, result, code) {
        if (tag === dlgTagConfirmDisable && result === true)
            _send()
    }

    onPushed: init()
    onPopped: uninit()

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Enable astronomical clock",
                                 "Preferences::Configuration::Plugins::Astroclock::Settings::Menu::Entry::Title - Enable astronomical clock")
                entryEnableSwitch: true
                entrySwitchChecked: pastroPref._enabled
                entryTag: "enable_astro"
                permission: pastroPref._permAdminPref
                onActionSwitch: pastroPref.setEnabled(value)
            },
            PrefModelElement {
                entryTitle: qsTr("Position latitude",
                                 "Preferences::Configuration::Plugins::Astroclock::Settings::Menu::Entry::Title - Position latitude")
                entryEnableInputField: true
                entryInputFieldText: pastroPref._latitudeText
                entryInputPlaceholder: qsTr("Enter latitude (%1)",
                                            "Preferences::Configuration::Plugins::Astroclock::Settings::Menu::Entry::InputField::Placeholder - Position latitude")
                                       .arg(pastroPref.latitudeRange)
                entryInputFieldTextValidator: pastroPref.latitudeValidator
                entryDisabled: !pastroPref._enabled
                entryTag: "latitude"
                permission: pastroPref._permAdminPref
                onActionTextinputChanged: pastroPref.setLatitude(value)
            },
            PrefModelElement {
                entryTitle: qsTr("Position longitude",
                                 "Preferences::Configuration::Plugins::Astroclock::Settings::Menu::Entry::Title - Position longitude")
                entryEnableInputField: true
                entryInputFieldText: pastroPref._longitudeText
                entryInputPlaceholder: qsTr("Enter longitude (%1)",
                                            "Preferences::Configuration::Plugins::Astroclock::Settings::Menu::Entry::InputField::Placeholder - Position longitude")
                                       .arg(pastroPref.longitudeRange)
                entryInputFieldTextValidator: pastroPref.longitudeValidator
                entryDisabled: !pastroPref._enabled
                entryTag: "longitude"
                permission: pastroPref._permAdminPref
                onActionTextinputChanged: pastroPref.setLongitude(value)
            }
        ]
    }
}

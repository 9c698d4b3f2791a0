import QtQuick 2.12
import QtQml 2.12
import Core.AppCore 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates

// One import rule: name and keywords, edited in place (a new rule is made
// first); Save keeps it once a keyword is given.
Templates.PList {
    id: petsRule

    property int index: -1
    property EtsImportRule rule: null
    readonly property var _model: dbman.etsirmodel
    readonly property int _permAdminPref: PS_object_user_t.USER_PERMISSION_ADMIN_PREF

    headertitle: qsTr("Rule", "Preferences::Datapoints::EtsImport::Rule::Header - Import rule")

    function _closeWizard() {
        var w = prefWindow()
        if (w)
            w.prefStackPopWizard()
    }

    function init() {
        var w = prefWindow()
        if (w)
            w.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
        if (!_model)
            return
        rule = index >= 0 ? _model.get(index) : null
        if (rule === null) {
            index = -1
            rule = _model.createObject()
        }
        preftitle = index >= 0 ? rule.name : qsTr("New rule", "Preferences::Datapoints::EtsImport::Rule::Title - New rule")
        _nameEntry.entryInputFieldText = rule.name
        _cmdEntry.entryInputFieldText = rule.cmd_keyword
        _fbEntry.entryInputFieldText = rule.fb_keyword
        _typeEntry.entrySelectionText = dbman.getLocalizedEtsImportRuleType(rule.type)
        updatePermissions()
    }

    function aboutToSave() {
        if (rule === null || !_model)
            return
        if (rule.cmd_keyword === "" && rule.fb_keyword === "") {
            appcore.dlgBox(qsTr("Command and/or feedback input required!", "Preferences::Datapoints::EtsImport::Rule::Popup::Title - Keyword required"),
                           qsTr("Please enter keyword for command and/or feedback", "Preferences::Datapoints::EtsImport::Rule::Popup::Text - Keyword required"),
                           AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false)
            return
        }
        var saved = rule
        rule = null
        if (index >= 0 && index < _model.count())
            _model.setObject(index, saved)
        else
            _model.append(saved)
        dbman.writeEtsImport()
        _closeWizard()
    }

    function aboutToClose() {
        // A new rule that was not saved goes with the page; an edited one
        // keeps what was typed, as the list shows it.
        if (rule !== null && index < 0)
            dbman.deletePointer(rule)
        rule = null
        _closeWizard()
    }

    onPushed: init()
    onPopped: {
        if (rule !== null && index < 0)
            dbman.deletePointer(rule)
        rule = null
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                id: _nameEntry
                entryTitle: qsTr("Name", "Preferences::Datapoints::EtsImport::Rule::Entry::Title - Name")
                entryEnableInputField: true
                entryInputPlaceholder: qsTr("Enter rule name", "Preferences::Datapoints::EtsImport::Rule::Entry::Placeholder - Name")
                entryTag: "rule_name"
                permission: petsRule._permAdminPref
                onActionTextinputChanged: {
                    if (petsRule.rule !== null && petsRule.rule.name !== value)
                        petsRule.rule.name = value
                }
            },
            PrefModelElement {
                id: _typeEntry
                entryTitle: qsTr("Type", "Preferences::Datapoints::EtsImport::Rule::Entry::Title - Type")
                entryEnableSelectionText: true
                entryDisableClickAction: true
                entryTag: "rule_type"
                permission: petsRule._permAdminPref
            },
            PrefModelElement {
                id: _cmdEntry
                entryTitle: qsTr("Command keyword", "Preferences::Datapoints::EtsImport::Rule::Entry::Title - Command keyword")
                entryEnableInputField: true
                entryInputPlaceholder: qsTr("Enter keyword for commanding address", "Preferences::Datapoints::EtsImport::Rule::Entry::Placeholder - Command keyword")
                entryTag: "rule_cmd"
                onActionTextinputChanged: {
                    if (petsRule.rule !== null && petsRule.rule.cmd_keyword !== value)
                        petsRule.rule.cmd_keyword = value
                }
            },
            PrefModelElement {
                id: _fbEntry
                entryTitle: qsTr("Feedback keyword", "Preferences::Datapoints::EtsImport::Rule::Entry::Title - Feedback keyword")
                entryEnableInputField: true
                entryInputPlaceholder: qsTr("Enter keyword for feedback address", "Preferences::Datapoints::EtsImport::Rule::Entry::Placeholder - Feedback keyword")
                entryTag: "rule_fb"
                onActionTextinputChanged: {
                    if (petsRule.rule !== null && petsRule.rule.fb_keyword !== value)
                        petsRule.rule.fb_keyword = value
                }
            }
        ]
    }
}

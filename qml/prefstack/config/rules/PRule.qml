import QtQuick 2.12
import QtQml 2.12
import QtQuick.Controls 2.12
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates
import "qrc:/controls" as Controls
import "qrc:/controls/picker" as Pickers

// One rule: name, type, switch, the if conditions, the then assignment and
// the optional else assignment. Edits a copy; Save checks it and sends it.
Templates.PBase {
    id: prule

    property string rule_key: ""
    property PS_object_rules_t rule: null
    readonly property var typeRuleList: ["ondemand", "ontrigger", "onchange"]
    readonly property string typeOnDemand: qsTr("on demand", "Preferences::Configuration::RulesList::Rule::Menu::Entry::Selection - Rule type 'on demand'")
    readonly property string typeTrigger: qsTr("trigger", "Preferences::Configuration::RulesList::Rule::Menu::Entry::Selection - Rule type 'trigger'")
    readonly property string typeOnChange: qsTr("on value change", "Preferences::Configuration::RulesList::Rule::Menu::Entry::Selection - Rule type 'on value change'")
    property var mifData: []

    readonly property string msgNameTitle: qsTr("Name required!", "Preferences::Configuration::RulesList::Rule::Popup::Title - Name required")
    readonly property string msgNameText: qsTr("Please enter a name for the rules", "Preferences::Configuration::RulesList::Rule::Popup::Text - Name required description")
    readonly property string msgIfTitle: qsTr("Invalid if condition", "Preferences::Configuration::RulesList::Rule::Popup::Title - Invalid 'if' condition")
    readonly property string msgIfText: qsTr("Please correct the if condition", "Preferences::Configuration::RulesList::Rule::Popup::Text - Invalid 'if' condition description")
    readonly property string msgThenTitle: qsTr("Invalid then condition", "Preferences::Configuration::RulesList::Rule::Popup::Title - Invalid 'then' condition")
    readonly property string msgThenText: qsTr("Please correct the then condition", "Preferences::Configuration::RulesList::Rule::Popup::Text - Invalid 'then' condition description")
    readonly property string msgElseTitle: qsTr("Invalid else condition", "Preferences::Configuration::RulesList::Rule::Popup::Title - Invalid 'else' condition")
    readonly property string msgElseText: qsTr("Please correct the else condition", "Preferences::Configuration::RulesList::Rule::Popup::Text - Invalid 'else' condition description")

    readonly property var _store: dbman.rules_store
    readonly property var _ifOperators: [">", ">=", "=", "<=", "<"]
    readonly property var _concatenators: ["&", "|"]
    readonly property var _concatenatorTexts: [
        qsTr("AND", "Preferences::Configuration::RulesList::Rule::Menu::Entry::Selection - Condition concatenation 'and'"),
        qsTr("OR", "Preferences::Configuration::RulesList::Rule::Menu::Entry::Selection - Condition concatenation 'or'")
    ]
    readonly property int _margin: 5
    // The conditions line up with the titles of the rows above them.
    readonly property int _inset: 30
    readonly property int _addSize: 30
    readonly property int _fieldHeight: 40
    // The condition editor waiting for a picked target.
    property var _waitingCondition: null

    function _message(title, text) {
        appcore.dlgBox(title, text, AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false)
    }

    function _closeWizard() {
        var w = prefWindow()
        if (w)
            w.prefStackPopWizard()
    }

    function _vanished() {
        _message(qsTr("Rule not found!", "Preferences::Configuration::RulesList::Rule::Popup::Title - Rule deleted meanwhile"),
                 qsTr("The rule no longer exists", "Preferences::Configuration::RulesList::Rule::Popup::Text - Rule deleted meanwhile description"))
    }

    // The if text cut into its conditions, each with its AND/OR.
    function _splitConditions(text) {
        var parts = []
        if (!_store || text === "")
            return parts
        var chain = new RegExp(_store.getConditionChainValidator(), "g")
        var match
        while ((match = chain.exec(text)) !== null) {
            if (match[0].length === 0) {
                chain.lastIndex++
                continue
            }
            parts.push(match[1])
        }
        return parts
    }

    function init() {
        var w = prefWindow()
        if (w)
            w.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
        if (!_store)
            return
        var copy = null
        if (rule_key !== "") {
            copy = _store.model.getCopyByKey(rule_key, true)
            if (copy === null) {
                // Deleted meanwhile: nothing to edit, and nothing is made again.
                _vanished()
                Qt.callLater(_closeWizard)
                return
            }
        } else {
            copy = _store.model.createObject(true)
            copy.enabled = true
            copy.type = "ontrigger"
        }
        rule = copy
        var at = typeRuleList.indexOf(rule.type)
        _typeBox.currentIndex = at >= 0 ? at : 0
        _enabledSwitch.checked = rule.enabled
        _nameCell.inputField.text = rule.name
        // The rule's texts have no change signal: the editors get them here.
        _thenCondition.condition = rule.then_
        _elseCondition.condition = rule.else_
        var parts = _splitConditions(rule.when_)
        mifData = parts.length > 0 ? parts : [""]
        _ifRepeater.model = mifData
        preftitle = rule.name !== ""
                ? rule.name
                : qsTr("New rule", "Preferences::Configuration::RulesList::Rule::Title - New rule title")
    }

    function addCondition() {
        var offset = _flick.visibleArea.yPosition * _flick.contentHeight
        mifData = mifData.concat([""])
        _ifRepeater.model = mifData
        _flick.contentY = Math.max(0, Math.min(offset, _flick.contentHeight - _flick.height))
    }

    function removeCondition(index) {
        var kept = mifData.slice()
        kept.splice(index, 1)
        mifData = kept
        _ifRepeater.model = mifData
    }

    function _valid() {
        if (rule.name === "") {
            _message(msgNameTitle, msgNameText)
            return false
        }
        // Each condition whole, one space apart: nothing else may slip in.
        if (!_store.isValidIfConditionText(rule.when_)) {
            _message(msgIfTitle, msgIfText)
            return false
        }
        if (!_store.isValidAssignmentText(rule.then_)) {
            _message(msgThenTitle, msgThenText)
            return false
        }
        if (rule.else_ !== "" && !_store.isValidAssignmentText(rule.else_)) {
            _message(msgElseTitle, msgElseText)
            return false
        }
        return true
    }

    function aboutToSave() {
        if (rule === null || !_store)
            return
        rule.name = _nameCell.inputField.text
        rule.enabled = _enabledSwitch.checked
        rule.type = typeRuleList[Math.max(0, _typeBox.currentIndex)]
        rule.when_ = mifData.join(" ")
        if (!_valid())
            return
        if (rule_key !== "") {
            // Deleted meanwhile: the edit is dropped, the rule not made again.
            if (_store.model.keyExists(rule_key))
                _store.request_set_object(rule_key, rule)
            else
                _vanished()
        } else {
            _store.request_add_object(rule)
        }
        _closeWizard()
    }

    // Opens the picker for a condition editor; the if conditions take
    // elements only.
    function pickTarget(editor, onlyElements) {
        _waitingCondition = editor
        _pickerFilter.hideRules = onlyElements
        _pickerFilter.hideNotifications = onlyElements
        _pickerFilter.hideScenarios = onlyElements
        _pickerFilter.invalidate()
        _picker.open()
    }

    function pickRow(viewRow) {
        var editor = _waitingCondition
        _waitingCondition = null
        var row = _pickerFilter.getModelIndex(viewRow)
        if (editor && row >= 0) {
            if (_pickerList.isElement(row))
                editor.setTarget("@item", "", "", _pickerList.getElementKeyByIndex(row))
            else if (_pickerList.isScenario(row))
                editor.setTarget("@scenary", _pickerList.getScenaryKeyByIndex(row), "", "")
            else if (_pickerList.isRule(row))
                editor.setTarget("@rules", _pickerList.getRuleKeyByIndex(row), "", "")
            else if (_pickerList.isNotification(row))
                editor.setTarget("@notify", _pickerList.getNotificationKeyByIndex(row), "", "")
        }
        _picker.close()
    }

    onPushed: init()
    onPopped: {
        rule_key = ""
        _ifRepeater.model = []
        mifData = []
        preftitle = ""
        _thenCondition.condition = ""
        _elseCondition.condition = ""
        if (rule !== null) {
            var old = rule
            rule = null
            dbman.deletePointer(old)
        }
    }

    ItemPickerList {
        id: _pickerList
        showRules: true
        showNotifications: true
        showThermoLogic: false
        checkForScenaryEnabled: false
        Component.onCompleted: updateData()
    }

    ItemPickerListFilter {
        id: _pickerFilter
        sourceModel: _pickerList
        filter: _picker.searchInputText
        excludedRuleKey: prule.rule_key
    }

    Flickable {
        id: _flick
        objectName: "ruleFlick"
        anchors.fill: parent
        anchors.topMargin: ThemeMan.heightPrefTablePlaceholder
        anchors.bottomMargin: ThemeMan.heightPrefTablePlaceholder
        contentWidth: width
        contentHeight: _content.height + 2 * prule._margin
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Shown for as long as the page is taller than the view, so that the
        // then and else parts below are not missed.
        ScrollBar.vertical: ScrollBar {
            objectName: "ruleScrollBar"
            active: true
            visible: _flick.contentHeight > _flick.height
        }

        // The rows take the column's width by its id, not from their
        // parent: while the page goes they lose the parent before their
        // bindings stop.
        Column {
            id: _content
            x: prule._margin
            y: prule._margin
            width: _flick.width - 2 * prule._margin
            spacing: 10

            Controls.CTableCell {
                id: _nameCell
                width: _content.width
                title: qsTr("Name", "Preferences::Configuration::RulesList::Rule::Menu::Entry::Title - Name of the rule")
                inputFieldControl: true
                inputField.objectName: "ruleName"
            }

            Controls.CTableCell {
                width: _content.width
                title: qsTr("Type", "Preferences::Configuration::RulesList::Rule::Menu::Entry::Title - Rule type info/selection")
                disableClickAction: true

                RuleCombobox {
                    id: _typeBox
                    objectName: "ruleType"
                    anchors.right: parent.right
                    anchors.rightMargin: prule._inset
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width / 2
                    height: prule._fieldHeight
                    model: [prule.typeOnDemand, prule.typeTrigger, prule.typeOnChange]
                }
            }

            Controls.CTableCell {
                width: _content.width
                title: qsTr("Enabled", "Preferences::Configuration::RulesList::Rule::Menu::Entry::Title - Enable rule")
                disableClickAction: true

                RuleSwitch {
                    id: _enabledSwitch
                    objectName: "ruleEnabled"
                    anchors.right: parent.right
                    anchors.rightMargin: prule._inset
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            Controls.CTableSector {
                width: _content.width
                title: "If" // the heading of the conditions stays as it is: not translated
            }
            Repeater {
                id: _ifRepeater
                objectName: "ruleIfRepeater"
                model: []

                RuleCondition {
                    id: _ifCondition
                    required property int index
                    required property var modelData

                    objectName: "ruleIf" + index
                    x: prule._inset
                    width: _content.width - 2 * prule._inset
                    condition: modelData
                    condition_validator: prule._store ? prule._store.getConditionValidator() : ""
                    functionsFilter: prule._store ? prule._store.getFunctionFilterWhenCondition() : []
                    condition_operator_model: prule._ifOperators
                    condition_concatenator_model: index > 0 ? prule._concatenators : null
                    condition_concatenator_displayText: prule._concatenatorTexts
                    onDidSelection: prule.mifData[index] = value
                    onRequestDelete: prule.removeCondition(index)
                    onRequestTargetSelection: prule.pickTarget(_ifCondition, true)
                }
            }
            Controls.CBtnAdd {
                objectName: "ruleAddCondition"
                x: prule._inset
                width: prule._addSize
                height: prule._addSize
                onClicked: prule.addCondition()
            }

            Controls.CTableSector {
                width: _content.width
                title: ""
            }
            RuleCondition {
                id: _thenCondition
                objectName: "ruleThen"
                x: prule._inset
                width: _content.width - 2 * prule._inset
                name: qsTr("Then", "Preferences::Configuration::RulesList::Rule::Menu::Entry::Title - Action when the condition is met")
                condition_validator: prule._store ? prule._store.getConditionValidator() : ""
                functionsFilter: prule._store ? prule._store.getFunctionFilterThenCondition() : []
                onDidSelection: {
                    if (prule.rule !== null && prule.rule.then_ !== value)
                        prule.rule.then_ = value
                }
                onRequestTargetSelection: prule.pickTarget(_thenCondition, false)
            }

            Controls.CTableSector {
                width: _content.width
                title: ""
            }
            RuleCondition {
                id: _elseCondition
                objectName: "ruleElse"
                x: prule._inset
                width: _content.width - 2 * prule._inset
                name: qsTr("Else", "Preferences::Configuration::RulesList::Rule::Menu::Entry::Title - Action when the condition is not met")
                enableSwitch: true
                condition_validator: prule._store ? prule._store.getConditionValidator() : ""
                functionsFilter: prule._store ? prule._store.getFunctionFilterElseCondition() : []
                onDidSelection: {
                    if (prule.rule !== null && prule.rule.else_ !== value)
                        prule.rule.else_ = value
                }
                onRequestTargetSelection: prule.pickTarget(_elseCondition, false)
            }
        }
    }

    Pickers.PICItem {
        id: _picker
        objectName: "rulePicker"
        width: prule.appWindow() ? prule.appWindow().width : prule.width
        height: prule.appWindow() ? prule.appWindow().height : prule.height
        edge: Qt.RightEdge
        model: _pickerFilter
        onItemClicked: prule.pickRow(index)
    }
}

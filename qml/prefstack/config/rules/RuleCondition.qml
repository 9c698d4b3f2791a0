import QtQuick 2.12
import QtQml 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import Core.Theme 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/controls" as Controls

// One condition of a rule: target, function, operator and action (or a
// typed value), with an optional AND/OR in front and an optional switch.
// Reports the composed text through didSelection only when it fits the
// pattern; a text that does not fit leaves the stored condition as it was.
Column {
    id: rc

    property string name: ""
    property string condition: ""
    property string condition_validator: ""
    property string condition_operator: "="
    property var condition_operator_model: ["="]
    property string condition_concatenator: ""
    property var condition_concatenator_model: null
    property var condition_concatenator_displayText: null
    property bool enableSwitch: false
    property var functionsFilter: []
    property alias switchctrl: _switch

    signal didSelection(string value)
    signal requestTargetSelection()
    signal requestDelete()

    readonly property alias resolver: _resolver
    readonly property bool _active: !enableSwitch || _switch.checked
    readonly property bool _hasConcatenator: condition_concatenator_model !== null
                                             && condition_concatenator_model !== undefined
                                             && condition_concatenator_model.length > 0
    readonly property var _elementStore: dbman.element_store
    readonly property string _colorKey: _elementStore ? _elementStore.getFunctionKey(ElementStore.ELEMENT_FUNCTION_COLOR_RGB) : "color_rgb"
    readonly property string _valueKey: _elementStore ? _elementStore.getFunctionKey(ElementStore.ELEMENT_FUNCTION_CUSTOMVALUE) : "value"
    readonly property bool _typedValue: _resolver.function_key !== ""
                                        && (_resolver.function_key === _colorKey || _resolver.function_key === _valueKey)
    readonly property int _rowHeight: 40
    readonly property int _spacerWidth: 50
    readonly property int _deleteWidth: 25
    readonly property int _operatorTextSize: 16
    readonly property string _fontFamily: ThemeMan.fontPrefTableCellTitle.family

    width: parent ? parent.width : 0
    spacing: 5

    // The pattern must take the whole text, not a part of it.
    function _fits(text) {
        if (condition_validator === "")
            return false
        try {
            return new RegExp("^(?:" + condition_validator + ")$").test(text)
        } catch (e) {
            return false
        }
    }

    function compose() {
        var text = ""
        if (_active) {
            if (condition_concatenator !== "")
                text = condition_concatenator + " "
            text += _resolver.action_type + "[" + _resolver.action_id + "]" + condition_operator + _resolver.action_value
        }
        if (text === "" || _fits(text))
            didSelection(text)
    }

    function _show() {
        condition_concatenator = ""
        var match = null
        if (condition_validator !== "") {
            try {
                match = new RegExp(condition_validator).exec(condition)
            } catch (e) {
                match = null
            }
        }
        if (match) {
            if (_hasConcatenator && match[1] !== undefined && condition_concatenator_model.indexOf(match[1]) >= 0)
                condition_concatenator = match[1]
            if (condition_operator_model.length > 1 && match[4] !== undefined)
                condition_operator = match[4]
            _resolver.setAction(match[2] || "", match[3] || "", match[5] || "")
        }
        if (condition_operator_model.length === 1)
            condition_operator = condition_operator_model[0]
        if (enableSwitch)
            _switch.checked = condition !== ""
    }

    // A target picked in the drawer; the value is not used.
    function setTarget(type, id, value, ekey) {
        condition_operator = "="
        _resolver.setTarget(ekey, type, id)
    }

    onConditionChanged: _show()
    onCondition_validatorChanged: _show()
    Component.onCompleted: _show()

    ActionResolver {
        id: _resolver
        combined_name: true
        functionsFilter: rc.functionsFilter
    }

    // 1. Name and switch.
    RowLayout {
        width: parent.width
        height: rc._rowHeight
        visible: rc.name !== "" || rc.enableSwitch

        Controls.CText {
            Layout.fillWidth: true
            visible: rc.name !== ""
            text: rc.name
            color: ThemeMan.colorPrefTableCellTitle
            font.family: rc._fontFamily
            font.pixelSize: ThemeMan.sizePrefTableCellTitle
            verticalAlignment: Text.AlignVCenter
        }
        Item {
            Layout.fillWidth: true
            visible: rc.name === ""
        }
        RuleSwitch {
            id: _switch
            objectName: "ruleConditionSwitch"
            visible: rc.enableSwitch
            onToggled: rc.compose()
        }
    }

    // 2. AND / OR.
    RowLayout {
        width: parent.width
        height: rc._rowHeight
        visible: rc._hasConcatenator

        Item { Layout.preferredWidth: rc._spacerWidth }
        RuleCombobox {
            objectName: "ruleConcatenator"
            Layout.fillWidth: true
            Layout.preferredHeight: rc._rowHeight
            enabled: rc._active
            model: rc.condition_concatenator_displayText ? rc.condition_concatenator_displayText : []
            currentIndex: rc._hasConcatenator ? rc.condition_concatenator_model.indexOf(rc.condition_concatenator) : -1
            onActivated: {
                rc.condition_concatenator = rc.condition_concatenator_model[index]
                rc.compose()
            }
        }
        Item { Layout.preferredWidth: rc._spacerWidth }
    }

    // 3. Target, and the delete icon of a later if condition.
    RowLayout {
        width: parent.width
        height: rc._rowHeight

        Controls.CLblBordered {
            objectName: "ruleTarget"
            Layout.fillWidth: true
            Layout.preferredHeight: rc._rowHeight
            enabled: rc._active
            opacity: enabled ? 1 : 0.5
            text: _resolver.target_name
            backgroundColor: ThemeMan.colorPrefTableCellBkg
            borderColor: ThemeMan.colorPrefTableCellBorder
            borderWidth: ThemeMan.widthPrefTableCellBorder
            labelColor: ThemeMan.colorPrefTableCellTitle
            dropShadow.visible: false
            label.font.family: rc._fontFamily
            label.font.pixelSize: ThemeMan.sizePrefInputfieldText
            onClicked: rc.requestTargetSelection()
        }
        Controls.CIcon {
            objectName: "ruleDelete"
            visible: rc._hasConcatenator
            Layout.preferredWidth: rc._deleteWidth
            Layout.preferredHeight: rc._deleteWidth
            controlIconColor: ThemeMan.colorPrefTableCellTitle
            controlIconImage.source: ThemeMan.iconPathWithPrefix + "_ico_delete"

            MouseArea {
                anchors.fill: parent
                onClicked: rc.requestDelete()
            }
        }
    }

    // 4. Function.
    RuleCombobox {
        objectName: "ruleFunction"
        width: parent.width
        height: rc._rowHeight
        enabled: rc._active
        model: _resolver.functions_name
        currentIndex: _resolver.functions_name.indexOf(_resolver.function_name)
        // A stored function the list does not offer is still named.
        displayText: currentIndex >= 0 ? currentText : _resolver.function_name
        onActivated: {
            _resolver.function_key = _resolver.functions_key[index]
            rc.compose()
        }
    }

    // 5. Operator.
    Controls.CText {
        width: parent.width
        height: rc._rowHeight
        visible: rc.condition_operator_model.length === 1
        opacity: rc._active ? 1 : 0.5
        text: rc.condition_operator
        color: ThemeMan.colorPrefTableCellTitle
        font.family: rc._fontFamily
        font.pixelSize: rc._operatorTextSize
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    RuleCombobox {
        objectName: "ruleOperator"
        width: parent.width
        height: rc._rowHeight
        visible: rc.condition_operator_model.length > 1
        enabled: rc._active
        model: rc.condition_operator_model
        currentIndex: rc.condition_operator_model.indexOf(rc.condition_operator)
        onActivated: {
            rc.condition_operator = rc.condition_operator_model[index]
            rc.compose()
        }
    }

    // 6. Action, or a typed colour or value.
    RuleCombobox {
        objectName: "ruleAction"
        width: parent.width
        height: rc._rowHeight
        visible: !rc._typedValue
        enabled: rc._active
        model: _resolver.actions_name
        currentIndex: _resolver.actions_name.indexOf(String(_resolver.action_name))
        displayText: currentIndex >= 0 ? currentText : String(_resolver.action_name)
        onActivated: {
            _resolver.action_key = _resolver.actions_key[index]
            rc.compose()
        }
    }
    Controls.CTextField {
        objectName: "ruleValue"
        width: parent.width
        height: rc._rowHeight
        visible: rc._typedValue
        enabled: rc._active
        opacity: rc._active ? 1 : 0.5
        color: ThemeMan.colorPrefTableCellTitle
        backgroundColor: ThemeMan.colorPrefTableCellBkg
        borderColor: ThemeMan.colorPrefTableCellBorder
        borderWidth: ThemeMan.widthPrefTableCellBorder
        dropShadow.visible: false
        font.family: rc._fontFamily
        font.pixelSize: ThemeMan.sizePrefInputfieldText
        text: _resolver.function_key === rc._colorKey
              ? dbman.rgb_convertFromdbformat_to_HexString(_resolver.action_value)
              : _resolver.action_value
        onEditingFinished: {
            _resolver.action_value = _resolver.function_key === rc._colorKey ? dbman.rgb_convertTodbformat(text) : text
            rc.compose()
        }
    }
}

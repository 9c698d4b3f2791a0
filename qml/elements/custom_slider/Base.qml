import QtQuick 2.12
import Core.Theme 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/elements/templates" as Templates

// Logic of a custom slider: a value within the element's range from its item,
// shown on the slider and as text with the element's decimals, and the
// guarded command of the custom value.
Templates.ValueBase {
    id: base

    readonly property string icon: element ? _icon(element.icon_id) : ""
    // Which controls the element shows: the slider, the value text, or both.
    readonly property bool slider_value_visible: element !== null
                                                 && (element.controls === PSOE_customslider.CUSTOM_SLIDER_CONTROLS_ALL
                                                     || element.controls === PSOE_customslider.CUSTOM_SLIDER_CONTROLS_SLIDER)
    readonly property bool text_value_visible: element !== null
                                               && (element.controls === PSOE_customslider.CUSTOM_SLIDER_CONTROLS_ALL
                                                   || element.controls === PSOE_customslider.CUSTOM_SLIDER_CONTROLS_VALUE)
    readonly property string measure_unit: element ? element.measure_unit : ""
    // A degree sign stands as large as the value; other units smaller.
    readonly property bool isMeasureUnitBigSize: "°".indexOf(measure_unit) >= 0
    // The range of the slider: the smaller to the larger limit.
    readonly property real slider_min: element ? Math.min(element.slider_minvalue, element.slider_maxvalue) : 0
    readonly property real slider_max: element ? Math.max(element.slider_minvalue, element.slider_maxvalue) : 1
    readonly property real slider_tickstep: element ? element.slider_tickstep : 0
    readonly property real slider_valuestep: element ? element.slider_valuestep : 0
    readonly property int decimals: element ? Math.max(0, element.decimals) : 0
    // The value shown and its text.
    property real status_value: 0
    property string text_status: ""
    // The slider of the document that shows the value.
    property Item slider_value: null

    function _icon(id) {
        return ThemeMan.getIconNameForElement(element)
    }

    // The value as the value text shows it: the raw text when it is not a
    // number, else the number with the element's decimals.
    function formatValue(item_value) {
        var number = parseFloat(item_value)
        if (isNaN(number))
            return String(item_value)
        return number.toFixed(decimals)
    }

    function setStatus(func_key, item_value) {
        var store = dbman.element_store
        if (!store || store.getFunctionEnum(func_key) !== ElementStore.ELEMENT_FUNCTION_CUSTOMVALUE)
            return
        text_status = formatValue(item_value)
        var number = parseFloat(item_value)
        if (isNaN(number))
            return
        status_value = number
        _showSlider(slider_value, number)
    }

    function cmd_value(value, restore) {
        if (!element)
            return
        authenticatedAction(element.auth, PS_object_user_t.USER_PERMISSION_OPERATION,
                            ElementStore.ELEMENT_FUNCTION_CUSTOMVALUE, value, restore, null)
    }
}

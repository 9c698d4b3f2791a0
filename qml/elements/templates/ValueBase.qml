import QtQuick 2.12
import Core.CoreDatabase 1.0
import Core.Elements 1.0

// What the documents that show item values on switches and sliders share:
// the status-only flag, reading an item value as a number and showing a
// state on a control, animated while the document is seen.
RenGen {
    id: valueBase

    readonly property bool renderingStatusOnlyFlag: hasFlag(PS_object_element_t.ELEMENT_FLAG_STATUSONLY)

    function hasFlag(mask) {
        return element !== null && (element.flags & mask) === mask
    }

    // An item value as an integer; an empty value is 0, text is NaN.
    function readInteger(item_value) {
        var text = String(item_value === undefined || item_value === null ? "" : item_value).trim()
        if (text === "")
            return 0
        var number = Number(text)
        return isNaN(number) ? NaN : Math.trunc(number)
    }

    function _showSwitch(control, value) {
        if (!control)
            return
        if (valueBase.visible)
            control.setStatusAnimated(value)
        else
            control.setStatus(value)
    }

    function _showSlider(control, value) {
        if (!control)
            return
        if (valueBase.visible)
            control.setStatusValueAnimated(value)
        else
            control.setStatusValue(value)
    }
}

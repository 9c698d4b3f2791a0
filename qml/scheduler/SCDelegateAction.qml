import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0
import Core.Elements 1.0
import Core.CoreDatabase 1.0
import "qrc:/controls/dialog" as Dialogs
import "qrc:/controls/picker" as Pickers

// An action row of the task editor. Shows what the action model gives and
// emits the user's choice; the page writes it.
SCDelegateActionForm {
    id: delegate

    property var modelType: []
    property int indexType: -1
    property var modelArgument: []
    property int indexArgument: -1
    property string functionKey: ""
    property string actionValue: ""

    signal typePicked(int pickedIndex)
    signal argumentPicked(int pickedIndex)
    signal colorPicked(string value)
    signal deleteClicked()

    function _colorKey(flagEnum) {
        return dbman.element_store ? dbman.element_store.getFunctionKey(flagEnum) : ""
    }
    readonly property bool _white: functionKey !== ""
                                   && (functionKey === _colorKey(ElementStore.ELEMENT_FUNCTION_COLOR_RGBW)
                                       || functionKey === _colorKey(ElementStore.ELEMENT_FUNCTION_COLOR_HSVW))
    readonly property bool _hsv: functionKey !== ""
                                 && (functionKey === _colorKey(ElementStore.ELEMENT_FUNCTION_COLOR_HSV)
                                     || functionKey === _colorKey(ElementStore.ELEMENT_FUNCTION_COLOR_HSVW))
    readonly property bool _color: _white || _hsv
                                   || (functionKey !== "" && functionKey === _colorKey(ElementStore.ELEMENT_FUNCTION_COLOR_RGB))

    // "#RRGGBB", with " W<percent>%" where the function has a white channel.
    function colorText(value, isColor, white, hsv) {
        if (!isColor || value === "")
            return ""
        var parts = String(value).split(";")
        if (parts.length < 3)
            return ""
        var a = parseInt(parts[0], 16) / 255
        var b = parseInt(parts[1], 16) / 255
        var c = parseInt(parts[2], 16) / 255
        if (isNaN(a) || isNaN(b) || isNaN(c))
            return ""
        var color = hsv ? Qt.hsva(a, b, c, 1) : Qt.rgba(a, b, c, 1)
        var text = String(color).toUpperCase()
        if (white) {
            var w = parts.length > 3 ? parseInt(parts[3], 16) : NaN
            text += isNaN(w) ? "" : " W" + Math.round(w * 100 / 255) + "%"
        }
        return text
    }

    spacing: ThemeMan.marginLayout
    colorMode: _color
    pickType.model: modelType
    pickType.currentIndex: indexType
    pickArgument.model: modelArgument
    pickArgument.currentIndex: indexArgument
    btnColor.text: colorText(actionValue, _color, _white, _hsv)

    Connections {
        target: delegate.pickType
        function onAccepted() { delegate.typePicked(delegate.pickType.currentIndex) }
    }
    Connections {
        target: delegate.pickArgument
        function onAccepted() { delegate.argumentPicked(delegate.pickArgument.currentIndex) }
    }
    Connections {
        target: delegate.btnColor
        function onClicked() {
            _colorContent.active = true
            _colorContent.item.setValue(delegate.actionValue)
            _colorDialog.open()
        }
    }
    Connections {
        target: delegate.btnDelete
        function onClicked() { delegate.deleteClicked() }
    }

    Dialogs.DLGSimple {
        id: _colorDialog
        objectName: "colorDialog"
        modal: true
        dim: true
        closePolicy: Popup.CloseOnEscape
        standardButtons: Dialog.Ok | Dialog.Cancel
        forceTimestampHidden: true
        // The picker is made as the dialog opens and goes as it closes: a
        // picker in every closed dialog would be made for every action.
        contentItem: Loader {
            id: _colorContent
            active: false
            sourceComponent: Pickers.PICColorRgb {
                enableWhiteColor: delegate._white
                rgb_hsv_mode: delegate._hsv
                implicitWidth: 400
                implicitHeight: 250
            }
        }
        onDlgResult: {
            if (_accepted && _code === Dialog.Ok && _colorContent.item)
                delegate.colorPicked(_colorContent.item.getValue())
        }
        onClosed: _colorContent.active = false
    }
}

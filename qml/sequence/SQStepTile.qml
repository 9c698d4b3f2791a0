import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/controls" as Controls
import "qrc:/controls/picker" as Pickers

// One step of the sequence editor: target, function, action (or colour),
// delay and delete. On narrow layouts a one-line summary that expands; on
// the tablet layout every control side by side. The page owns the model
// calls; the tile reports what the user chose.
Item {
    id: tile

    // The step's row in the step list and its place on screen.
    property int row: -1
    property int visualIndex: -1
    property bool tablet: false
    property bool expanded: false
    property bool usable: true
    property var delayList: []

    property string stepType: ""
    property string stepId: ""
    property string stepValue: ""
    property int stepDelay: 0
    property int idIndex: -1
    property int valueIndex: -1
    property string parentName: ""
    property string parentRoom: ""
    property string parentIcon: ""
    property var functions: []
    property var functionActions: []

    readonly property alias dragArea: _dragArea
    readonly property string functionText: _functionPicker.text
    readonly property string actionText: _colourFunction ? _colourPicker.text : _actionPicker.text
    readonly property string delayText: _delayPicker.text
    readonly property string summary: (parentRoom !== "" ? parentRoom + " " : "") + parentName + " - "
                                      + functionText + ":" + actionText + " (" + delayText + ")"

    signal toggled()
    signal functionChosen(string functionKey)
    signal actionChosen(string actionName)
    signal colourChosen(string value)
    signal delayChosen(int milliseconds)
    signal deleteClicked()
    signal dragStarted()
    signal dragMoved(real x, real y)
    signal dragFinished()

    readonly property string _functionKey: functions && idIndex >= 0 && idIndex < functions.length ? functions[idIndex] : ""
    readonly property bool _colourFunction: _isColourKey(_functionKey)
    readonly property bool _white: _functionKey === dbman.element_store.getFunctionKey(ElementStore.ELEMENT_FUNCTION_COLOR_RGBW)
                                   || _functionKey === dbman.element_store.getFunctionKey(ElementStore.ELEMENT_FUNCTION_COLOR_HSVW)
    readonly property bool _hsv: _functionKey === dbman.element_store.getFunctionKey(ElementStore.ELEMENT_FUNCTION_COLOR_HSV)
                                 || _functionKey === dbman.element_store.getFunctionKey(ElementStore.ELEMENT_FUNCTION_COLOR_HSVW)
    readonly property int _lineHeight: 40
    readonly property int _controlHeight: 40
    readonly property int _spacing: tablet ? 15 : 10

    implicitHeight: tablet ? _controlHeight + 20 : (expanded ? _line.height + _body.implicitHeight + 20 : _lineHeight)
    opacity: usable ? 1 : 0.4
    enabled: usable

    function _isColourKey(key) {
        if (key === "")
            return false
        var store = dbman.element_store
        return key === store.getFunctionKey(ElementStore.ELEMENT_FUNCTION_COLOR_RGB)
                || key === store.getFunctionKey(ElementStore.ELEMENT_FUNCTION_COLOR_RGBW)
                || key === store.getFunctionKey(ElementStore.ELEMENT_FUNCTION_COLOR_HSV)
                || key === store.getFunctionKey(ElementStore.ELEMENT_FUNCTION_COLOR_HSVW)
    }

    function functionName(key) {
        var store = dbman.element_store
        switch (stepType) {
        case "@item": {
            var target = store.getFirstElementWithFunctionId(stepId)
            return target ? store.getLocalizedFunctionName(store.mapFunctionKeyToFunctionEnum(key), target)
                          : store.getLocalizedFunctionName(store.mapFunctionKeyToFunctionEnum(key))
        }
        case "@notify":
            return store.getLocalizedFunctionName(ElementStore.ELEMENT_FUNCTION_NOTIFICATION_EXECUTE)
        case "@scenary":
            return store.getLocalizedFunctionName(ElementStore.ELEMENT_FUNCTION_SCENARIO_EXECUTE)
        case "@thermo":
            return store.getLocalizedFunctionName(store.getFunctionEnum(key))
        default:
            console.error("Scenario action of function type " + stepType + " is not supported")
            return "unknown"
        }
    }

    // "#RRGGBB", with white " W" and the white share in percent.
    function colourText(value, hsv, white) {
        var parts = String(value).split(";")
        if (parts.length < 3)
            return ""
        var a = parseInt(parts[0], 16) / 255
        var b = parseInt(parts[1], 16) / 255
        var c = parseInt(parts[2], 16) / 255
        if (isNaN(a) || isNaN(b) || isNaN(c))
            return ""
        var colour = hsv ? Qt.hsva(a, b, c, 1) : Qt.rgba(a, b, c, 1)
        var text = String(colour).toUpperCase()
        if (white) {
            var w = parts.length > 3 ? parseInt(parts[3], 16) : NaN
            if (!isNaN(w))
                text += " W" + Math.round(w * 100 / 255) + "%"
        }
        return text
    }

    function _refreshTexts() {
        // A row going away may hand undefined for its lists.
        var keys = functions ? functions : []
        var actionNames = functionActions ? functionActions : []
        var delays = delayList ? delayList : []
        var names = []
        for (var i = 0; i < keys.length; ++i)
            names.push(functionName(keys[i]))
        _functionPicker.model = names
        _functionPicker.currentIndex = idIndex
        var actions = []
        var store = dbman.element_store
        for (var j = 0; j < actionNames.length; ++j)
            actions.push(store.getLocalizedFunctionAction(actionNames[j], stepType, stepId))
        _actionPicker.model = actions
        _actionPicker.currentIndex = valueIndex
        _colourPicker.text = colourText(stepValue, _hsv, _white)
        var seconds = stepDelay / 1000
        _delayPicker.currentIndex = delays.indexOf(seconds)
        _delayPicker.text = seconds + "s"
    }

    onIdIndexChanged: _refreshTexts()
    onValueIndexChanged: _refreshTexts()
    onStepValueChanged: _refreshTexts()
    onStepDelayChanged: _refreshTexts()
    onFunctionsChanged: _refreshTexts()
    onFunctionActionsChanged: _refreshTexts()
    onDelayListChanged: _refreshTexts()
    Component.onCompleted: _refreshTexts()

    Rectangle {
        anchors.fill: parent
        radius: 5
        color: ThemeMan.colorListEntryBkg
        border.width: ThemeMan.sizeListEntryBorder
        border.color: ThemeMan.colorListEntryBorder
    }

    // The collapsed line of narrow layouts; the drag handle there.
    Item {
        id: _line
        objectName: "stepLine"
        visible: !tile.tablet
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: visible ? tile._lineHeight : 0

        Text {
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.right: _arrow.left
            anchors.verticalCenter: parent.verticalCenter
            text: tile.summary
            elide: Text.ElideRight
            font.pixelSize: 16
            color: ThemeMan.colorListEntryLabel
        }

        Text {
            id: _arrow
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: tile.expanded ? "\u25B2" : "\u25BC"
            font.pixelSize: 14
            color: ThemeMan.colorListEntryIcon
        }
    }

    Flow {
        id: _body
        objectName: "stepBody"
        visible: tile.tablet || tile.expanded
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: _line.bottom
        anchors.margins: 10
        spacing: tile._spacing

        Item {
            id: _target
            objectName: "stepTarget"
            width: tile.tablet ? Math.max(200, tile.width * 0.3) : _body.width
            height: tile._controlHeight

            Controls.CIcon {
                id: _icon
                width: 30
                height: 30
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                controlIconColor: ThemeMan.colorListEntryIcon
                controlIconImage.source: tile.parentIcon !== "" ? ThemeMan.iconPathWithPrefix + tile.parentIcon : ""
            }

            Text {
                anchors.left: _icon.right
                anchors.leftMargin: 10
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: (tile.parentRoom !== "" ? tile.parentRoom + " " : "") + tile.parentName
                elide: Text.ElideRight
                font.pixelSize: 18
                color: ThemeMan.colorListEntryLabel
            }
        }

        Pickers.PICSimple {
            id: _functionPicker
            objectName: "stepFunction"
            width: tile.tablet ? 180 : _body.width
            height: tile._controlHeight
            onAccepted: {
                if (currentIndex >= 0 && currentIndex < tile.functions.length)
                    tile.functionChosen(tile.functions[currentIndex])
            }
        }

        Pickers.PICSimple {
            id: _actionPicker
            objectName: "stepAction"
            visible: !tile._colourFunction
            width: tile.tablet ? 160 : _body.width
            height: tile._controlHeight
            onAccepted: {
                if (currentIndex >= 0 && currentIndex < tile.functionActions.length)
                    tile.actionChosen(tile.functionActions[currentIndex])
            }
        }

        Pickers.PICSimple {
            id: _colourPicker
            objectName: "stepColour"
            visible: tile._colourFunction
            externalText: true
            width: tile.tablet ? 160 : _body.width
            height: tile._controlHeight
            // The colour picker is made as its popup opens and goes as it
            // closes: a picker in every closed popup would be made for
            // every colour step, shown or not.
            popupContentItem: Loader {
                id: _colour
                active: false
                sourceComponent: Pickers.PICColorRgb {
                    enableWhiteColor: tile._white
                    rgb_hsv_mode: tile._hsv
                }
            }
            onAccepted: {
                if (_colour.item)
                    tile.colourChosen(_colour.item.getValue())
            }

            Connections {
                target: _colourPicker.popup
                function onAboutToShow() {
                    _colour.active = tile._colourFunction
                    if (_colour.item)
                        _colour.item.setValue(tile.stepValue)
                }
                function onClosed() {
                    _colour.active = false
                }
            }
        }

        Row {
            spacing: 5
            height: tile._controlHeight

            Text {
                height: tile._controlHeight
                verticalAlignment: Text.AlignVCenter
                text: qsTr("delay", "Visualization::SequenceEditor::ActionList::Action::Combobox::Label - Delay in seconds")
                font.pixelSize: 16
                color: ThemeMan.colorListEntryLabel
            }

            Pickers.PICSimple {
                id: _delayPicker
                objectName: "stepDelay"
                externalText: true
                width: 100
                height: tile._controlHeight
                model: {
                    var entries = []
                    for (var i = 0; tile.delayList && i < tile.delayList.length; ++i)
                        entries.push(tile.delayList[i] + "s")
                    return entries
                }
                onAccepted: {
                    if (currentIndex >= 0 && currentIndex < tile.delayList.length)
                        tile.delayChosen(Math.round(tile.delayList[currentIndex] * 1000))
                }
                onRejected: tile._refreshTexts()
            }
        }

        Controls.CBtnDel {
            id: _delete
            objectName: "stepDelete"
            width: tile._controlHeight
            height: width
            symbolMargin: 10
            onClicked: tile.deleteClicked()
        }
    }

    // Drag handle: the collapsed line, or the target on the tablet layout.
    MouseArea {
        id: _dragArea
        objectName: "stepDragArea"
        x: tile.tablet ? _body.x + _target.x : 0
        y: tile.tablet ? _body.y + _target.y : 0
        width: tile.tablet ? _target.width : tile.width
        height: tile.tablet ? _target.height : tile._lineHeight
        property real _pressY: 0
        property bool dragging: false
        onPressed: function(mouse) {
            _pressY = mouse.y
            dragging = false
        }
        onPositionChanged: function(mouse) {
            if (!dragging && Math.abs(mouse.y - _pressY) > 5) {
                dragging = true
                tile.dragStarted()
            }
            if (dragging)
                tile.dragMoved(x + mouse.x, y + mouse.y)
        }
        onReleased: function(mouse) {
            if (dragging) {
                dragging = false
                tile.dragFinished()
            } else if (!tile.tablet && Math.abs(mouse.y - _pressY) < 5) {
                tile.toggled()
            }
        }
        onCanceled: {
            if (dragging) {
                dragging = false
                tile.dragFinished()
            }
        }
    }
}

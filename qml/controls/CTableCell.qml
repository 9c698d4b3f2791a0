import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.3
import Core.Theme 1.0

// Row of every preference list and of the file dialog: title and subtitle,
// optional left icon or colour swatch, selection text, thumbnail, arrow or
// check mark, inline input, switch and tag row. A horizontal swipe or a long
// press reveals the EDIT / DELETE buttons, placed just right of the cell.
Rectangle {
    id: cell

    // Content switches and values
    property string title: ""
    property string subtitle: ""
    property int tcIndex: 0
    property string tag: ""
    property bool arrow: false
    property bool selected: false
    property bool selectionControl: false
    property string selectionText: ""
    property int selectionTextPixelSize: ThemeMan.sizePrefTableCellTitle
    property bool leftIconControl: false
    property string leftIconPic: ""
    property real leftIconRatio: 1
    property int leftIconFillMode: -1
    property int thumbnailFillMode: -1
    property color leftIconPicColor: "#00000000"
    property color thumbnailColor: "#00000000"
    property size leftIconMaxSize: ThemeMan.palette.pref.table.cell.icon.size
    property size thumbnailMaxSize: ThemeMan.palette.pref.table.cell.icon.size
    property bool thumbnailControl: false
    property string thumbnailPic: ""
    property bool switchControl: false
    property bool switchChecked: false
    property bool setSwitchChecked: false
    property bool inputFieldControl: false
    property string inputFieldPlaceholder: ""
    property int inputFieldEchoMode: TextInput.Normal
    property string setInputFieldTextValidator: ""
    property int inputFiledFocusMode: 0
    property bool editControl: false
    property bool deleteControl: false
    property string editButtonLabel: qsTr("EDIT", "Preferences::TableCell::Button - Edit the entry")
    property string delButtonLabel: qsTr("DELETE", "Preferences::TableCell::Button - Delete the entry")
    property bool tagsControl: false
    property alias tagDelegate: tagRow.children
    property bool disabled: false
    property bool disableClickAction: false
    property bool isHighLighted: false
    property bool showDelimiterTop: false
    property bool showDelimiterBottom: true
    property alias inputField: inputField
    property alias topDelimiter: topDelimiter
    property alias bottomDelimiter: bottomDelimiter

    // Sizes, fonts and colours
    property int cellHeight: ThemeMan.heightPrefTableCell
    property int delimiterWidth: ThemeMan.widthPrefTableCellBorder
    property int editBorderWidth: ThemeMan.widthPrefTableCellEditBorder
    property int deleteBorderWidth: ThemeMan.widthPrefTableCellDeleteBorder
    property int titleTextSize: ThemeMan.sizePrefTableCellTitle
    property int subtitleTextSize: ThemeMan.sizePrefTableCellSubtitle
    property int inputfieldTextSize: ThemeMan.sizePrefInputfieldText
    property string titleTextFamily: ThemeMan.fontPrefTableCellTitle.family
    property string subtitleTextFamily: ThemeMan.fontPrefTableCellSubtitle.family
    property string iconNext: ThemeMan.sourcePrefTableCellNext
    property string iconCheck: ThemeMan.sourcePrefTableCellCheck
    property color backgroundColor: ThemeMan.colorPrefTableCellBkg
    property color borderColor: ThemeMan.colorPrefTableCellBorder
    property color editBackgroundColor: ThemeMan.colorPrefTableCellEditBkg
    property color editBorderColor: ThemeMan.colorPrefTableCellBorder
    property color editTextColor: ThemeMan.colorPrefTableCellEditText
    property color deleteBackgroundColor: ThemeMan.colorPrefTableCellDeleteBkg
    property color deleteBorderColor: ThemeMan.colorPrefTableCellDeleteBorder
    property color deleteTextColor: ThemeMan.colorPrefTableCellDeleteText
    property color titleTextColor: ThemeMan.colorPrefTableCellTitle
    property color subtitleTextColor: titleTextColor
    property color inputfieldTextColor: titleTextColor
    property color inputfieldPlaceholderColor: Qt.rgba(titleTextColor.r, titleTextColor.g, titleTextColor.b, 0.4)
    property color inputfieldFocusColor: focusColor(titleTextColor)
    property color delimiterColor: ThemeMan.colorPrefDelimiter
    property color selectionBackgroundColor: Qt.darker(backgroundColor, 1.2)
    property color selectionTextColor: Qt.darker(titleTextColor, 1.2)
    property color switchGrooveBorderColor: ThemeMan.colorPrefSwitchGrooveBorder
    property color switchGrooveBackgroundOnColor: ThemeMan.colorPrefSwitchGrooveFillOn
    property color switchGrooveBackgroundOffColor: ThemeMan.colorPrefSwitchGrooveFillOff
    property color switchHandleBorderColor: switchGrooveBorderColor
    property color switchHandleBackgroundColor: ThemeMan.colorPrefSwitchHandle
    property color backgroundHighlightedColor: Qt.darker(backgroundColor, 1.15)
    property color editHiglihtedBackgroundColor: Qt.darker(editBackgroundColor, 1.15)
    property color editTextHighlightedColor: Qt.darker(editTextColor, 1.15)
    property color eidtHighlightedBorderColor: Qt.darker(editBorderColor, 1.15)
    property color deleteBackgroundHighlightedColor: Qt.darker(deleteBackgroundColor, 1.15)
    property color deleteBorderHighlightedColor: Qt.lighter(deleteBorderColor, 1.15)
    property color deleteTextHighlightedColor: Qt.lighter(deleteTextColor, 1.15)
    property color titleTextHighlightedColor: Qt.darker(titleTextColor, 1.15)
    property color subtitleTextHighlightedColor: Qt.darker(subtitleTextColor, 1.15)

    signal entryClicked(int entryIndex)
    signal switchChanged(bool switchStatus)
    signal swipeLeft()
    signal swipeRight()
    signal editClicked(int editIndex)
    signal deleteClicked(int deleteIndex)
    signal deleted(int deletedIndex)
    signal inputFieldTextChanged(string inputText)
    signal inputFocusChanged(bool value)
    signal thumbnailClicked()

    // Horizontal distance that tells a swipe from a click.
    readonly property int _swipeDistance: 60
    readonly property int _slideDuration: 200
    readonly property bool _hasButtons: editControl || deleteControl
    readonly property int _buttonCount: (editControl ? 1 : 0) + (deleteControl ? 1 : 0)
    readonly property bool _rightIconShown: !switchControl && (arrow || selected)
    // The separators reach under a switch, check mark or thumbnail at the
    // right instead of stopping short of it; else they are inset alike.
    readonly property real _rightControlMargin: thumbnailControl && !switchControl && !_rightIconShown
                                                ? Math.round(_thumbnailHeight / 8) : 10

    function _delimiterRightInset(leftMargin) {
        return (switchControl || _rightIconShown || thumbnailControl) ? Math.min(leftMargin, _rightControlMargin)
                                                                      : leftMargin
    }
    readonly property bool _plainClickArea: inputFieldControl || switchControl || disableClickAction
    readonly property real _leftIconHeight: Math.min(leftIconMaxSize.height, contentRow.height / 1.25)
    readonly property real _thumbnailHeight: Math.min(thumbnailMaxSize.height, contentRow.height / 1.25)
    property bool _slidOpen: false
    property bool _focusPainted: false
    property point _pressPoint: Qt.point(0, 0)

    color: isHighLighted ? backgroundHighlightedColor : backgroundColor
    height: tagsControl ? cellHeight + 29 : cellHeight
    Layout.fillWidth: true
    Layout.minimumHeight: cellHeight
    Layout.maximumHeight: cellHeight
    opacity: disabled ? 0.2 : 1

    function focusColor(col) {
        var c = Qt.darker(col, 1.0)
        return (c.r + c.g + c.b) / 3 > 0.5 ? Qt.lighter(c, 1.5) : Qt.darker(c, 1.5)
    }

    // Focus colours of input cells: mode 0 follows the focus, 1 never shows
    // them, 2 always does.
    function checkInputFiledFocusColor() {
        if (inputFiledFocusMode === 2)
            _focusPainted = true
        else if (inputFiledFocusMode === 1)
            _focusPainted = false
        else
            _focusPainted = inputField.activeFocus
    }

    function _slideOpen() {
        if (!_hasButtons)
            return
        slideAnimation.stop()
        editButton.visible = editControl
        deleteButton.visible = deleteControl
        _slidOpen = true
        slideAnimation.to = -(width / 4) * _buttonCount
        slideAnimation.start()
    }

    function _slideClose() {
        slideAnimation.stop()
        _slidOpen = false
        slideAnimation.to = 0
        slideAnimation.start()
    }

    onInputFiledFocusModeChanged: checkInputFiledFocusColor()
    onInputfieldFocusColorChanged: checkInputFiledFocusColor()
    onSwitchCheckedChanged: cellSwitch.setSwitchStatus(switchChecked)
    onSetSwitchCheckedChanged: cellSwitch.setSwitchStatus(setSwitchChecked)

    onVisibleChanged: {
        if (!visible) {
            inputField.focus = false
            return
        }
        slideAnimation.stop()
        _slidOpen = false
        x = 0
        editButton.visible = false
        deleteButton.visible = false
    }

    Component.onCompleted: {
        cellSwitch.setSwitchStatus(switchChecked || setSwitchChecked)
        checkInputFiledFocusColor()
    }
    Component.onDestruction: {
        parent = null
        deleted(tcIndex)
    }

    NumberAnimation {
        id: slideAnimation
        target: cell
        property: "x"
        duration: cell._slideDuration
        easing.type: Easing.OutCubic
        onStopped: {
            if (!cell._slidOpen) {
                editButton.visible = false
                deleteButton.visible = false
            }
        }
    }

    // Takes the focus away from other inputs in cells without click action.
    MouseArea {
        anchors.fill: parent
        visible: cell._plainClickArea
        onPressed: cell.forceActiveFocus()
    }

    // Press, click, swipe and long press of ordinary cells.
    MouseArea {
        id: cellMouseArea
        anchors.fill: parent
        visible: !cell._plainClickArea
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        pressAndHoldInterval: 1000

        property bool _wasHighlighted: false

        onPressed: {
            if (mouse.button !== Qt.LeftButton)
                return
            cell._pressPoint = Qt.point(mouse.x, mouse.y)
            if (cell.disableClickAction || cell.disabled)
                return
            cell.isHighLighted = true
        }
        onPositionChanged: {
            if (Math.abs(mouse.x - cell._pressPoint.x) > cell._swipeDistance
                    && Math.abs(mouse.y - cell._pressPoint.y) < cell._swipeDistance)
                preventStealing = true
        }
        onReleased: {
            preventStealing = false
            if (mouse.button !== Qt.LeftButton)
                return
            if (!cell.isHighLighted)
                return
            cell.isHighLighted = false
            var d = cell._pressPoint.x - mouse.x
            if (Math.abs(d) < cell._swipeDistance) {
                if (!cell._slidOpen && !cell.disabled)
                    cell.entryClicked(cell.tcIndex)
            } else if (d > cell._swipeDistance) {
                cell.swipeLeft()
                if (cell._hasButtons && !cell._slidOpen)
                    cell._slideOpen()
            } else if (d < -cell._swipeDistance) {
                cell.swipeRight()
                if (cell._hasButtons && cell._slidOpen)
                    cell._slideClose()
            } else if (cell._slidOpen) {
                cell._slideClose()
            }
        }
        onClicked: {
            if (mouse.button === Qt.RightButton)
                toggleButtons()
        }
        onPressAndHold: {
            if (mouse.button === Qt.LeftButton)
                toggleButtons()
        }
        onCanceled: {
            preventStealing = false
            if (!cell.disableClickAction)
                cell.isHighLighted = false
        }

        function toggleButtons() {
            if (cell.disableClickAction || cell.disabled)
                return
            cell.isHighLighted = false
            if (!cell._hasButtons)
                return
            if (cell._slidOpen)
                cell._slideClose()
            else
                cell._slideOpen()
        }
    }

    Item {
        id: contentRow
        x: 0
        y: 2
        width: cell.width
        height: cell.cellHeight - 4

        RowLayout {
            anchors.fill: parent
            spacing: 0

            // Left icon or colour swatch
            Item {
                id: leftIcon
                visible: cell.leftIconControl
                Layout.preferredHeight: cell._leftIconHeight
                Layout.preferredWidth: cell._leftIconHeight * cell.leftIconRatio
                Layout.leftMargin: cell._leftIconHeight / 8
                Layout.rightMargin: cell._leftIconHeight / 8
                Layout.alignment: Qt.AlignVCenter

                Rectangle {
                    objectName: "leftIconSwatch"
                    anchors.fill: parent
                    visible: cell.leftIconPic.charAt(0) === "#"
                    color: visible ? cell.leftIconPic : "transparent"
                    border.width: 1
                    border.color: cell.borderColor
                }
                CIcon {
                    id: leftIconImage
                    objectName: "leftIconImage"
                    anchors.fill: parent
                    visible: cell.leftIconPic !== "" && cell.leftIconPic.charAt(0) !== "#"
                    controlIconImage.source: visible ? cell.leftIconPic : ""
                    controlIconFillMode: cell.leftIconFillMode
                    controlIconColor: cell.leftIconPicColor
                }
            }

            // Title with subtitle or inline input
            ColumnLayout {
                id: textColumn
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.leftMargin: cell.leftIconControl ? 10 : 30
                Layout.rightMargin: (cell.selectionControl || cell.thumbnailControl || cell._rightIconShown) ? 0 : 30
                Layout.maximumWidth: cell.selectionControl ? cell.width / 2 : cell.width
                Layout.minimumWidth: (cell.selectionControl && cell.thumbnailControl) ? cell.width / 3 : cell.width / 2
                spacing: 0

                CText {
                    id: titleText
                    objectName: "titleText"
                    Layout.fillWidth: true
                    Layout.fillHeight: !cell.tagsControl
                    Layout.maximumHeight: cell.tagsControl ? 1.4 * cell.titleTextSize : -1
                    Layout.preferredHeight: cell.tagsControl ? 1.4 * cell.titleTextSize : -1
                    Layout.topMargin: (cell.inputFieldControl || cell.tagsControl) ? 5 : 0
                    text: cell.title
                    color: cell._focusPainted && cell.inputFieldControl ? cell.inputfieldFocusColor
                                                                        : (cell.isHighLighted ? cell.titleTextHighlightedColor
                                                                                              : cell.titleTextColor)
                    font.family: cell.titleTextFamily
                    font.pixelSize: cell.titleTextSize
                    fontSizeMode: Text.FixedSize
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    clip: true
                    wrapMode: (!subtitleText.visible && !cell.inputFieldControl) ? Text.WrapAtWordBoundaryOrAnywhere
                                                                                 : Text.NoWrap

                    // A click on the title gives the inline input the focus.
                    MouseArea {
                        anchors.fill: parent
                        enabled: cell.inputFieldControl && !cell.disabled
                        visible: enabled
                        onClicked: inputField.forceActiveFocus()
                    }
                }

                CText {
                    id: subtitleText
                    objectName: "subtitleText"
                    Layout.fillWidth: true
                    Layout.bottomMargin: cell.tagsControl ? 0 : 5
                    Layout.topMargin: cell.tagsControl ? 5 : 0
                    Layout.maximumHeight: cell.tagsControl ? 1.1 * cell.subtitleTextSize : -1
                    visible: !cell.inputFieldControl && cell.subtitle !== ""
                    text: cell.subtitle
                    color: cell.isHighLighted ? cell.subtitleTextHighlightedColor : cell.subtitleTextColor
                    font.family: cell.subtitleTextFamily
                    font.pixelSize: cell.subtitleTextSize
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignBottom
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    clip: true
                }

                TextField {
                    id: inputField
                    Layout.fillWidth: true
                    Layout.bottomMargin: 5
                    visible: cell.inputFieldControl
                    enabled: !cell.disabled
                    readOnly: cell.disableClickAction
                    selectByMouse: true
                    leftPadding: 0
                    rightPadding: 0
                    horizontalAlignment: TextInput.AlignLeft
                    placeholderText: cell.inputFieldPlaceholder
                    placeholderTextColor: cell.inputfieldPlaceholderColor
                    echoMode: cell.inputFieldEchoMode
                    color: cell._focusPainted ? cell.inputfieldFocusColor : cell.inputfieldTextColor
                    selectionColor: cell.selectionBackgroundColor
                    selectedTextColor: cell.selectionTextColor
                    font.family: cell.titleTextFamily
                    font.pixelSize: cell.inputfieldTextSize
                    validator: cell.setInputFieldTextValidator !== "" ? patternValidator : null
                    EnterKey.type: Qt.EnterKeyNext
                    background: Item {}

                    Keys.onReturnPressed: _moveFocusOn(event)
                    Keys.onEnterPressed: _moveFocusOn(event)
                    onEditingFinished: cell.inputFieldTextChanged(text)
                    onActiveFocusChanged: {
                        if (cell.inputFiledFocusMode === 0) {
                            cell.inputFocusChanged(activeFocus)
                            cell.checkInputFiledFocusColor()
                        }
                    }

                    function _moveFocusOn(event) {
                        event.accepted = true
                        editingFinished()
                        var next = nextItemInFocusChain(true)
                        if (next && next !== inputField)
                            next.forceActiveFocus()
                        else
                            focus = false
                    }

                    RegExpValidator {
                        id: patternValidator
                        regExp: {
                            try {
                                return new RegExp(cell.setInputFieldTextValidator)
                            } catch (error) {
                                console.warn("Invalid input pattern \"" + cell.setInputFieldTextValidator + "\": " + error)
                                return /.*/
                            }
                        }
                    }
                }
            }

            // Selection text
            CText {
                id: selectionLabel
                visible: cell.selectionControl
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumWidth: cell.width / 4
                Layout.maximumWidth: cell.width / 2
                Layout.rightMargin: (cell.thumbnailControl || cell._rightIconShown) ? 10 : 30
                text: cell.selectionText
                color: cell.isHighLighted ? cell.titleTextHighlightedColor : cell.titleTextColor
                font.family: cell.titleTextFamily
                font.pixelSize: cell.selectionTextPixelSize
                fontSizeMode: Text.Fit
                minimumPixelSize: cell.titleTextSize
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                maximumLineCount: 3
                elide: Text.ElideRight
            }

            // Thumbnail
            Item {
                id: thumbnail
                objectName: "thumbnail"
                visible: cell.thumbnailControl
                Layout.preferredHeight: cell._thumbnailHeight
                Layout.preferredWidth: cell._thumbnailHeight
                Layout.leftMargin: cell._thumbnailHeight / 8
                Layout.rightMargin: cell._thumbnailHeight / 8
                Layout.alignment: Qt.AlignVCenter

                Rectangle {
                    anchors.fill: parent
                    visible: cell.thumbnailPic.charAt(0) === "#"
                    color: visible ? cell.thumbnailPic : "transparent"
                    border.width: 1
                    border.color: cell.borderColor
                }
                CIcon {
                    anchors.fill: parent
                    visible: cell.thumbnailPic !== "" && cell.thumbnailPic.charAt(0) !== "#"
                    controlIconImage.source: visible ? cell.thumbnailPic : ""
                    controlIconFillMode: cell.thumbnailFillMode
                    controlIconColor: cell.thumbnailColor
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: !cell.disabled
                    onClicked: cell.thumbnailClicked()
                }
            }

            // Right icon: next arrow or check mark
            CIcon {
                id: rightIcon
                objectName: "rightIcon"
                visible: cell._rightIconShown
                Layout.preferredWidth: 30
                Layout.preferredHeight: 32
                Layout.rightMargin: 10
                Layout.topMargin: 5
                Layout.bottomMargin: 6
                Layout.alignment: Qt.AlignVCenter
                controlIconImage.source: cell.arrow ? cell.iconNext : (cell.selected ? cell.iconCheck : "")
                controlIconColor: cell.titleTextColor
            }

            // Switch: the cell moves it and reports the user's final state.
            Item {
                id: cellSwitch
                objectName: "cellSwitch"
                visible: cell.switchControl
                enabled: !cell.disabled
                Layout.preferredWidth: groove.width
                Layout.preferredHeight: groove.height
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                Layout.alignment: Qt.AlignVCenter

                property bool checked: false
                property bool _lastReported: false
                property bool _interaction: false
                property bool _dragging: false
                property bool _moved: false
                property real _dragStartX: 0
                readonly property real _maxX: groove.width - handle.width

                function setSwitchStatus(value) {
                    if (_interaction || value === checked)
                        return
                    checked = value
                    _lastReported = value
                    handleAnimation.stop()
                    handle.x = value ? _maxX : 0
                }

                function _moveTo(value) {
                    checked = value
                    var target = value ? _maxX : 0
                    handleAnimation.stop()
                    if (handle.x === target) {
                        _checkEnd()
                        return
                    }
                    handleAnimation.to = target
                    handleAnimation.start()
                }

                function _checkEnd() {
                    if (handle.x !== 0 && handle.x !== _maxX)
                        return
                    if (checked === _lastReported) {
                        _interaction = false
                        return
                    }
                    _lastReported = checked
                    cell.switchChecked = checked
                    _interaction = false
                    cell.switchChanged(checked)
                }

                Rectangle {
                    id: groove
                    objectName: "switchGroove"
                    width: 50
                    height: 25
                    radius: 5
                    border.width: 2
                    border.color: cell.switchGrooveBorderColor
                    color: cellSwitch.checked ? cell.switchGrooveBackgroundOnColor : cell.switchGrooveBackgroundOffColor
                }

                Rectangle {
                    id: handle
                    objectName: "switchHandle"
                    width: 25
                    height: 25
                    radius: 5
                    border.width: 2
                    border.color: cell.switchHandleBorderColor
                    color: cell.switchHandleBackgroundColor
                }

                SmoothedAnimation {
                    id: handleAnimation
                    target: handle
                    property: "x"
                    velocity: 200
                    onStopped: cellSwitch._checkEnd()
                }

                MouseArea {
                    id: switchMouseArea
                    anchors.fill: parent
                    preventStealing: cellSwitch._dragging

                    onPressed: {
                        cellSwitch._interaction = true
                        cellSwitch._moved = false
                        cellSwitch._dragging = mouse.x >= handle.x && mouse.x <= handle.x + handle.width
                        cellSwitch._dragStartX = mouse.x
                        if (cellSwitch._dragging)
                            handleAnimation.stop()
                    }
                    onPositionChanged: {
                        if (!cellSwitch._dragging)
                            return
                        if (Math.abs(mouse.x - cellSwitch._dragStartX) > 5)
                            cellSwitch._moved = true
                        handle.x = Math.max(0, Math.min(mouse.x - handle.width / 2, cellSwitch._maxX))
                    }
                    onReleased: {
                        var dragged = cellSwitch._dragging && cellSwitch._moved
                        cellSwitch._dragging = false
                        if (dragged)
                            cellSwitch._moveTo(handle.x + handle.width / 2 > groove.width / 2 && handle.x > 0)
                        else
                            cellSwitch._moveTo(!cellSwitch.checked)
                    }
                    onCanceled: {
                        cellSwitch._dragging = false
                        cellSwitch._interaction = false
                        handle.x = cellSwitch.checked ? cellSwitch._maxX : 0
                    }
                }
            }
        }
    }

    // Tag row, aligned with the bottom separator
    Item {
        id: tagRow
        visible: cell.tagsControl
        x: bottomDelimiter.x
        width: bottomDelimiter.width
        anchors.bottom: bottomDelimiter.top
        height: 29
    }

    Rectangle {
        id: topDelimiter
        visible: cell.showDelimiterTop
        readonly property real _margin: cell.leftIconControl
                                        ? Math.round(cell._leftIconHeight / 8 + leftIcon.width / 2)
                                        : Math.round(textColumn.x)
        x: _margin
        width: Math.max(0, cell.width - _margin - cell._delimiterRightInset(_margin))
        y: 0
        height: cell.delimiterWidth
        color: cell._focusPainted && cell.inputFieldControl ? cell.inputfieldFocusColor
                                                            : (cell.inputFieldControl ? cell.delimiterColor : cell.borderColor)
    }

    Rectangle {
        id: bottomDelimiter
        visible: cell.showDelimiterBottom
        readonly property real _margin: cell.inputFieldControl ? Math.round(textColumn.x)
                                                              : (cell.leftIconControl
                                                                 ? Math.round(cell._leftIconHeight / 8 + cell._leftIconHeight / 2)
                                                                 : Math.round(textColumn.x))
        x: _margin
        width: Math.max(0, cell.width - _margin - cell._delimiterRightInset(_margin))
        y: cell.height - height
        height: cell.delimiterWidth
        color: topDelimiter.color
    }

    // EDIT and DELETE, just right of the visible area; the cell slides left
    // to reveal them.
    Rectangle {
        id: editButton
        objectName: "editButton"
        visible: false
        x: cell.width
        y: 0
        width: cell.width / 4
        height: cell.height
        color: editMouseArea.pressed ? cell.editHiglihtedBackgroundColor : cell.editBackgroundColor
        border.width: cell.editBorderWidth
        border.color: editMouseArea.pressed ? cell.eidtHighlightedBorderColor : cell.editBorderColor

        CText {
            anchors.fill: parent
            anchors.margins: 4
            text: cell.editButtonLabel
            color: editMouseArea.pressed ? cell.editTextHighlightedColor : cell.editTextColor
            font.family: cell.titleTextFamily
            font.pixelSize: cell.titleTextSize
            fontSizeMode: Text.Fit
            minimumPixelSize: 5
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        MouseArea {
            id: editMouseArea
            anchors.fill: parent
            onClicked: {
                cell._slideClose()
                cell.editClicked(cell.tcIndex)
            }
        }
    }

    Rectangle {
        id: deleteButton
        objectName: "deleteButton"
        visible: false
        x: cell.width + (cell.editControl ? cell.width / 4 : 0)
        y: 0
        width: cell.width / 4
        height: cell.height
        color: deleteMouseArea.pressed ? cell.deleteBackgroundHighlightedColor : cell.deleteBackgroundColor
        border.width: cell.deleteBorderWidth
        border.color: deleteMouseArea.pressed ? cell.deleteBorderHighlightedColor : cell.deleteBorderColor

        CText {
            anchors.fill: parent
            anchors.margins: 4
            text: cell.delButtonLabel
            color: deleteMouseArea.pressed ? cell.deleteTextHighlightedColor : cell.deleteTextColor
            font.family: cell.titleTextFamily
            font.pixelSize: cell.titleTextSize
            fontSizeMode: Text.Fit
            minimumPixelSize: 5
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        MouseArea {
            id: deleteMouseArea
            anchors.fill: parent
            onClicked: {
                cell._slideClose()
                cell.deleteClicked(cell.tcIndex)
            }
        }
    }
}

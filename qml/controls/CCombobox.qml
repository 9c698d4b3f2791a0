import QtQuick 2.12
import QtQuick.Controls 2.12
import QtGraphicalEffects 1.0
import Core.Theme 1.0

// Themed drop-down list. A press on the field opens the list, the next one
// closes it; the chevron points up while the list is open.
ComboBox {
    id: control

    property color textColor: ThemeMan.colorListEntryText
    property color backgroundColor: ThemeMan.colorListEntryBkg
    property color symbolColor: ThemeMan.colorListEntryIcon
    property color borderColor: ThemeMan.colorListEntryBorder
    property color highlightedBackgroundColor: Qt.darker(backgroundColor, 1.15)
    property color highlightedTextColor: Qt.darker(textColor, 1.15)
    property color shadowColor: ThemeMan.colorListEntryBorder
    property int textAlignment: Text.AlignLeft
    property int borderWidth: ThemeMan.sizeListEntryBorder
    property alias radius: fieldBackground.radius

    // Whether the next press on the field closes the list.
    property bool _listOpen: false

    font.family: ThemeMan.fontRegular.family
    font.pixelSize: 20
    opacity: enabled ? 1.0 : 0.5

    function _itemText(modelData, model, index) {
        if (!textRole)
            return modelData
        return Array.isArray(control.model) ? modelData[textRole] : model[textRole]
    }

    delegate: ItemDelegate {
        id: entry
        objectName: "comboEntry"

        required property int index
        required property var model
        required property var modelData

        width: control.width
        highlighted: control.highlightedIndex === index
        font: control.font
        leftPadding: control.leftPadding
        rightPadding: 20
        contentItem: Text {
            text: control._itemText(entry.modelData, entry.model, entry.index)
            font: control.font
            color: entry.highlighted ? control.highlightedTextColor : control.textColor
            elide: Text.ElideRight
            horizontalAlignment: control.textAlignment
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: entry.highlighted ? control.highlightedBackgroundColor : control.backgroundColor
        }
    }

    indicator: Canvas {
        id: chevron
        objectName: "comboIndicator"
        x: control.width - width - 20
        y: control.topPadding + (control.availableHeight - height) / 2
        width: 12
        height: 8
        rotation: control.popup.visible ? 180 : 0
        contextType: "2d"

        Connections {
            target: control.popup
            function onVisibleChanged() { chevron.requestPaint() }
        }
        Connections {
            target: control
            function onSymbolColorChanged() { chevron.requestPaint() }
        }

        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            ctx.lineWidth = 2
            ctx.strokeStyle = control.symbolColor
            ctx.beginPath()
            ctx.moveTo(width - 1, 1)
            ctx.lineTo(width / 2, height - 1)
            ctx.lineTo(1, 1)
            ctx.stroke()
        }
    }

    leftPadding: 20
    rightPadding: chevron.width + spacing + 20

    contentItem: Text {
        objectName: "comboText"
        text: control.displayText
        font: control.font
        color: control.textColor
        horizontalAlignment: control.textAlignment
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Item {
        implicitWidth: 100
        implicitHeight: 40

        DropShadow {
            anchors.fill: fieldBackground
            source: fieldBackground
            horizontalOffset: 0
            verticalOffset: 2
            radius: 8
            samples: 17
            opacity: 0.4
            color: control.shadowColor
        }
        Rectangle {
            id: fieldBackground
            objectName: "comboBackground"
            anchors.fill: parent
            color: control.backgroundColor
            border.width: control.borderWidth
            border.color: control.borderColor
        }
    }

    popup: Popup {
        objectName: "comboPopup"
        y: control.height - 1
        width: control.width
        implicitHeight: contentItem.implicitHeight + 2 * padding
        padding: 1
        onClosed: control._listOpen = false

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            ScrollIndicator.vertical: ScrollIndicator {}
        }

        background: Item {
            opacity: control.enabled ? 1.0 : 0.5
            DropShadow {
                anchors.fill: popupBackground
                source: popupBackground
                horizontalOffset: 0
                verticalOffset: 2
                radius: 8
                samples: 17
                opacity: 0.4
                color: control.shadowColor
            }
            Rectangle {
                id: popupBackground
                anchors.fill: parent
                color: control.backgroundColor
                border.width: 1
                border.color: control.borderColor
                radius: control.radius
            }
        }
    }

    // Takes every press on the field: open, then close on the next press.
    MouseArea {
        objectName: "comboField"
        anchors.fill: parent
        enabled: control.enabled
        onPressed: {
            control.forceActiveFocus()
            if (control._listOpen) {
                control.popup.close()
            } else {
                control.popup.open()
                control._listOpen = true
            }
        }
    }
}

import QtQuick 2.12
import QtQuick.Controls 2.12
import Core.Theme 1.0

// Check box with a label to its right or beneath it; a click on the label
// toggles the box too.
Item {
    id: control

    property alias checked: box.checked
    property alias text: label.text
    property alias font: label.font
    property alias colorText: label.color
    property string textPosition: position.right
    property alias position: positions

    // The box and the label; pages rarely need them.
    property alias box: box
    property alias label: label

    readonly property bool _bottom: textPosition === position.bottom

    implicitWidth: _bottom ? Math.max(box.width, label.implicitWidth) : box.width + label.implicitWidth
    implicitHeight: _bottom ? box.height + label.height : box.height

    QtObject {
        id: positions
        readonly property string right: "right"
        readonly property string bottom: "bottom"
    }

    CheckBox {
        id: box
        objectName: "box"
        padding: 0
        spacing: 0
        implicitWidth: implicitIndicatorWidth + leftPadding + rightPadding
        implicitHeight: implicitIndicatorHeight + topPadding + bottomPadding
        text: ""
        focusPolicy: Qt.StrongFocus
        x: control._bottom ? (control.width - width) / 2 : 0
        y: control._bottom ? 0 : (control.height - height) / 2

        indicator: Rectangle {
            implicitWidth: 28
            implicitHeight: 28
            x: box.leftPadding
            y: box.topPadding + (box.availableHeight - height) / 2
            radius: 3
            color: "transparent"
            border.width: box.visualFocus ? 2 : 1
            border.color: control.colorText
            opacity: box.enabled ? 1 : 0.5

            Canvas {
                id: checkMark
                anchors.fill: parent
                anchors.margins: 6
                visible: box.checked

                readonly property color strokeColor: control.colorText
                onStrokeColorChanged: requestPaint()
                onWidthChanged: requestPaint()
                onHeightChanged: requestPaint()

                onPaint: {
                    var ctx = getContext("2d")
                    ctx.reset()
                    ctx.lineWidth = 2
                    ctx.strokeStyle = strokeColor
                    ctx.beginPath()
                    ctx.moveTo(1, height / 2)
                    ctx.lineTo(width * 0.4, height - 2)
                    ctx.lineTo(width - 1, 1)
                    ctx.stroke()
                }
            }
        }
        contentItem: Item {}
    }

    CText {
        id: label
        objectName: "label"
        x: control._bottom ? (control.width - width) / 2 : box.width
        y: control._bottom ? box.height : 0
        width: control._bottom ? Math.min(implicitWidth, control.width) : Math.max(0, control.width - box.width)
        height: box.height
        horizontalAlignment: control._bottom ? Text.AlignHCenter : Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font.family: ThemeMan.fontRegular.family
        font.pixelSize: ThemeMan.fontPixelSizeGeneral
        color: ThemeMan.colorChkBtnText
        opacity: control.enabled ? 1 : 0.5
        leftPadding: control._bottom ? 0 : 8

        MouseArea {
            anchors.fill: parent
            onClicked: box.toggle()
        }
    }
}

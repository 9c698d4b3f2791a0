import QtQuick 2.12
import QtQuick.Controls 2.12
import QtGraphicalEffects 1.12
import Core.Theme 1.0

// Push button with an optional icon, a checked look of its own and a shadow
// that sinks while it is pressed and vanishes while it is checked.
Button {
    id: control

    property color textColor: ThemeMan.colorNotificationCentralFilterBtnText
    property color backgroundColor: ThemeMan.colorNotificationCentralFilterBtnBkg
    property color symbolColor: ThemeMan.colorNotificationCentralFilterBtnIcon
    property color borderColor: ThemeMan.colorNotificationCentralFilterBtnBorder
    property int borderWidth: ThemeMan.sizeNotificationCentralFilterBtnBorder
    property color checkedTextColor: textColor
    property color checkedBackgroundColor: backgroundColor
    property color checkedBorderColor: borderColor
    property color checkedSymbolColor: symbolColor
    property int checkedBorderWidth: borderWidth
    property int textAlignment: Text.AlignHCenter
    property alias radius: backgroundRect.radius

    readonly property int _iconSize: 24
    readonly property color _borderColor: checked ? checkedBorderColor : borderColor

    font.pixelSize: 20
    font.weight: checked ? 63 : 50
    icon.width: _iconSize
    icon.height: _iconSize
    icon.color: checked ? checkedSymbolColor : symbolColor
    spacing: 8
    padding: 8
    leftPadding: 12
    rightPadding: 12
    opacity: !enabled ? 0.5 : (pressed ? 0.7 : 1)

    background: Item {
        implicitWidth: 200
        implicitHeight: 40

        DropShadow {
            anchors.fill: backgroundRect
            source: backgroundRect
            horizontalOffset: 0
            verticalOffset: 2
            radius: 8
            samples: 17
            color: control._borderColor
            opacity: control.checked ? 0 : (control.pressed ? 0.2 : 0.4)
        }

        Rectangle {
            id: backgroundRect
            objectName: "backgroundRect"
            anchors.fill: parent
            color: control.checked ? control.checkedBackgroundColor : control.backgroundColor
            border.color: control._borderColor
            border.width: control.checked ? control.checkedBorderWidth : control.borderWidth
        }
    }

    contentItem: Item {
        readonly property real _iconPart: iconItem.visible ? control._iconSize + control.spacing : 0

        implicitWidth: _iconPart + label.implicitWidth
        implicitHeight: Math.max(control._iconSize, label.implicitHeight)

        Row {
            id: content
            spacing: iconItem.visible ? control.spacing : 0
            anchors.verticalCenter: parent.verticalCenter
            x: {
                if (control.textAlignment & Text.AlignRight)
                    return Math.max(0, parent.width - width)
                if (control.textAlignment & Text.AlignHCenter)
                    return Math.max(0, (parent.width - width) / 2)
                return 0
            }

            CIcon {
                id: iconItem
                width: control.icon.width
                height: control.icon.height
                anchors.verticalCenter: parent.verticalCenter
                visible: String(control.icon.source) !== ""
                controlIconImage.source: control.icon.source
                controlIconColor: control.icon.color
            }

            CText {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, Math.min(implicitWidth, content.parent.width - content.parent._iconPart))
                text: control.text
                font: control.font
                color: control.checked ? control.checkedTextColor : control.textColor
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}

import QtQuick 2.12
import QtQuick.Controls 2.12
import QtGraphicalEffects 1.0
import Core.Theme 1.0

// Themed multi-line text input on a bordered background with a shadow.
TextArea {
    id: control

    property color backgroundColor: ThemeMan.colorListEntryBkg
    property color borderColor: ThemeMan.colorListEntryBorder
    property int borderWidth: ThemeMan.sizeListEntryBorder
    property alias radius: areaBackground.radius
    property alias backgroundRect: areaBackground

    color: ThemeMan.colorListEntryText
    font.family: ThemeMan.fontRegular.family
    font.pixelSize: 20
    opacity: enabled ? 1.0 : 0.5
    selectByMouse: true
    selectByKeyboard: true
    wrapMode: TextEdit.Wrap
    selectedTextColor: Qt.darker(color, 1.2)
    selectionColor: Qt.darker(backgroundColor, 1.2)
    placeholderTextColor: Qt.rgba(color.r, color.g, color.b, 0.4)

    background: Item {
        implicitWidth: 200
        implicitHeight: 40

        DropShadow {
            anchors.fill: areaBackground
            source: areaBackground
            horizontalOffset: 0
            verticalOffset: 2
            radius: 8
            samples: 17
            opacity: 0.4
            color: control.borderColor
        }
        Rectangle {
            id: areaBackground
            anchors.fill: parent
            color: control.backgroundColor
            border.width: control.borderWidth
            border.color: control.borderColor
        }
    }
}

import QtQuick 2.12
import QtQuick.Controls 2.12
import QtGraphicalEffects 1.0

// Text input on a bordered background with a shadow beneath.
TextField {
    id: fieldForm

    property color backgroundColor: "#293133"
    property color borderColor: "#D7D7D7"
    property int borderWidth: 1
    property alias radius: fieldBackground.radius
    property alias backgroundRect: fieldBackground
    property alias dropShadow: fieldShadow

    color: "#D7D7D7"
    font.pixelSize: 20
    opacity: enabled ? 1.0 : 0.5
    selectByMouse: true

    background: Item {
        implicitWidth: 200
        implicitHeight: 40
        opacity: fieldForm.enabled ? 1.0 : 0.5

        DropShadow {
            id: fieldShadow
            anchors.fill: fieldBackground
            source: fieldBackground
            horizontalOffset: 0
            verticalOffset: 2
            radius: 8
            samples: 17
            opacity: 0.4
            color: fieldForm.borderColor
        }
        Rectangle {
            id: fieldBackground
            anchors.fill: parent
            color: fieldForm.backgroundColor
            border.width: fieldForm.borderWidth
            border.color: fieldForm.borderColor
        }
    }
}

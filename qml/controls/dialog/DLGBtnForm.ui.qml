import QtQuick 2.12
import QtQuick.Controls 2.12
import QtGraphicalEffects 1.0

// Flat text button of the dialog footers: a text, and a shadow of that text
// that the wrapper shows while hovered.
Button {
    id: btnForm

    property int fontSizeMode: Text.FixedSize
    property alias textElement: btnText
    property alias dropShadow: btnShadow

    font.pixelSize: 30
    opacity: enabled ? 1.0 : 0.3
    hoverEnabled: true

    background: Item {
        implicitWidth: 100
        implicitHeight: 40
    }

    contentItem: Item {
        implicitWidth: btnText.implicitWidth
        implicitHeight: btnText.implicitHeight

        Text {
            id: btnText
            anchors.fill: parent
            text: btnForm.text
            font: btnForm.font
            fontSizeMode: btnForm.fontSizeMode
            color: "#D7D7D7"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }

        DropShadow {
            id: btnShadow
            anchors.fill: btnText
            source: btnText
            horizontalOffset: 0
            verticalOffset: 2
            radius: 16
            samples: 32
            color: "#D7D7D7"
            opacity: 0.2
            visible: false
        }
    }
}

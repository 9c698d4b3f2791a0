import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.0
import "qrc:/controls/dialog" as Dialogs
import "qrc:/controls/tumbler" as Tumblers

// A button showing the current value with a chevron; a click opens a message
// dialog holding a tumbler.
Button {
    id: pickerForm

    property var model: []
    property int currentIndex: 0
    property bool externalText: false
    property color textColor: "#D7D7D7"
    property color backgroundColor: "#293133"
    property color symbolColor: "#D7D7D7"
    property color borderColor: "#D7D7D7"
    property color shadowColor: "#D7D7D7"
    property int borderWidth: 1
    property int textAlignment: Text.AlignLeft

    property alias canvas: chevron
    property alias popup: popupDialog
    property alias popupContentItem: popupDialog.contentItem
    property alias popupWidth: popupDialog.width
    property alias popupMinimumWidth: popupDialog.minimumWidth

    font.pixelSize: 20
    opacity: enabled ? 1 : 0.5
    spacing: 5
    leftPadding: 10
    rightPadding: chevron.width + spacing + 10

    contentItem: Text {
        text: pickerForm.text
        font: pickerForm.font
        color: pickerForm.textColor
        horizontalAlignment: pickerForm.textAlignment
        verticalAlignment: Text.AlignVCenter
        // A value longer than the button is made smaller rather than cut.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        elide: Text.ElideRight
    }

    indicator: Canvas {
        id: chevron
        x: pickerForm.width - width - pickerForm.spacing - 5
        y: (pickerForm.height - height) / 2
        width: 12
        height: 8
        rotation: popupDialog.visible ? 180 : 0
    }

    background: Item {
        implicitWidth: 100
        implicitHeight: 40

        Rectangle {
            id: backgroundRect
            anchors.fill: parent
            color: pickerForm.backgroundColor
            border.width: pickerForm.borderWidth
            border.color: pickerForm.borderColor
        }

        DropShadow {
            anchors.fill: backgroundRect
            source: backgroundRect
            horizontalOffset: 0
            verticalOffset: 2
            radius: 8
            samples: 17
            color: pickerForm.shadowColor
            opacity: 0.4
        }
    }

    Dialogs.DLGSimple {
        id: popupDialog
        modal: true
        dim: true
        standardButtons: Dialog.Ok
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        header: null

        contentItem: Tumblers.TSimple {
            model: pickerForm.model
        }
    }
}

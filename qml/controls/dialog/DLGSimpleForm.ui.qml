import QtQuick 2.12
import QtQuick.Controls 2.12
import QtGraphicalEffects 1.0

// Message dialog: a shadowed background, a title bar, the two texts and a
// footer with a rule, the time stamp and the standard buttons in a row.
Dialog {
    id: dlgForm

    property string dlgText: ""
    property string informativeText: ""
    property bool autoClose: true
    property int tag: 0
    property var callback
    property bool forceTimestampHidden: false
    property bool disableAcceptBtn: false
    property bool disableRejectBtn: false
    property int minimumWidth: 250
    property int minimumHeight: 30
    property real btnFontSize: 24

    property alias footerBar: footerBar
    property alias footerLine: footerLine
    property alias timestampText: timestampText
    property alias btnRow: btnRow
    property alias btnCancel: btnCancel
    property alias btnAbort: btnAbort
    property alias btnClose: btnClose
    property alias btnReset: btnReset
    property alias btnNo: btnNo
    property alias btnYes: btnYes
    property alias btnOk: btnOk
    property alias backgroundRect: backgroundRect
    property alias backgroundShadow: backgroundShadow

    standardButtons: Dialog.Ok
    padding: 10
    focus: true

    background: Item {
        DropShadow {
            id: backgroundShadow
            anchors.fill: backgroundRect
            source: backgroundRect
            horizontalOffset: 0
            verticalOffset: 4
            radius: 16
            samples: 32
            color: "#D7D7D7"
            opacity: 0.4
        }
        Rectangle {
            id: backgroundRect
            anchors.fill: parent
            color: "#293133"
        }
    }

    footer: Rectangle {
        id: footerBar
        implicitHeight: 60
        color: "#293133"

        Rectangle {
            id: footerLine
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 20
            height: 1
            color: "#D7D7D7"
        }

        Text {
            id: timestampText
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.leftMargin: 10
            anchors.bottomMargin: 2
            font.pixelSize: footerBar.height / 4
            color: "#D7D7D7"
        }

        Row {
            id: btnRow
            anchors.centerIn: parent
            height: parent.height - 10
            spacing: 10

            DLGBtn { id: btnCancel; height: parent.height }
            DLGBtn { id: btnAbort; height: parent.height }
            DLGBtn { id: btnClose; height: parent.height }
            DLGBtn { id: btnReset; height: parent.height }
            DLGBtn { id: btnNo; height: parent.height }
            DLGBtn { id: btnYes; height: parent.height }
            DLGBtn { id: btnOk; height: parent.height }
        }
    }
}

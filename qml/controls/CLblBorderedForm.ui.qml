import QtQuick 2.12
import QtGraphicalEffects 1.0

// A bordered one-line label with a shadow beneath and a mouse area over it.
Item {
    id: lblForm

    property string text: ""
    property color backgroundColor: "#293133"
    property color borderColor: "grey"
    property bool borderVisible: true
    property bool interactive: true
    property color labelColor: "#D7D7D7"
    property int borderWidth: 1
    property alias mouseArea: lblMouseArea
    property alias label: lblLabel
    property alias background: lblBackground
    property alias dropShadow: lblShadow
    property alias radius: lblBackground.radius

    implicitWidth: 100
    implicitHeight: 40
    opacity: enabled ? 1.0 : 0.5

    DropShadow {
        id: lblShadow
        anchors.fill: lblBackground
        source: lblBackground
        visible: lblForm.borderVisible
        horizontalOffset: 0
        verticalOffset: 2
        radius: 8
        samples: 17
        spread: 0
        opacity: 0.4
        color: "grey"
    }

    Rectangle {
        id: lblBackground
        anchors.fill: parent
        color: lblForm.backgroundColor
        border.width: lblForm.borderVisible ? lblForm.borderWidth : 0
        border.color: lblForm.borderColor
    }

    CLabel {
        id: lblLabel
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        text: lblForm.text
        color: lblForm.labelColor
        font.pixelSize: 20
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    MouseArea {
        id: lblMouseArea
        anchors.fill: parent
        enabled: lblForm.interactive
        visible: lblForm.interactive
    }
}

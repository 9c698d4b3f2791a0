import QtQuick 2.12
import Core.Theme 1.0

// Chevron that shows whether a group is collapsed (">") or open ("v").
// The page toggles `collapsed` unless manageCollapsedInternally is set.
MouseArea {
    id: control

    property bool collapsed: false
    property bool manageCollapsedInternally: false

    implicitWidth: 40
    implicitHeight: 40

    onClicked: {
        if (manageCollapsedInternally)
            collapsed = !collapsed
    }
    onCollapsedChanged: chevron.requestPaint()

    Canvas {
        id: chevron

        readonly property color strokeColor: ThemeMan.colorListEntryIcon

        anchors.fill: parent
        anchors.leftMargin: control.collapsed ? 10 : 5
        anchors.rightMargin: anchors.leftMargin
        anchors.topMargin: control.collapsed ? 5 : 13
        anchors.bottomMargin: anchors.topMargin

        onStrokeColorChanged: requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()

        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            ctx.lineWidth = 2
            ctx.strokeStyle = strokeColor
            ctx.beginPath()
            if (control.collapsed) {
                ctx.moveTo(width / 2, height - 1)
                ctx.lineTo(width - 1, height / 2)
                ctx.lineTo(width / 2, 1)
            } else {
                ctx.moveTo(1, 1)
                ctx.lineTo(width / 2, height - 1)
                ctx.lineTo(width - 1, 1)
            }
            ctx.stroke()
        }
    }
}

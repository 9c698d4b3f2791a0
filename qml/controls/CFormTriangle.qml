import QtQuick 2.12

// Outline of an equilateral triangle pointing up, inscribed in the circle
// about the centre; rotate the item to point it elsewhere.
Item {
    id: control

    property int line_width: 2
    property color line_color: "#000000"

    anchors.fill: parent

    onLine_widthChanged: shape.requestPaint()
    onLine_colorChanged: shape.requestPaint()

    Canvas {
        id: shape
        anchors.fill: parent

        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()

        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            var r = (height - 2 * control.line_width) / 2
            if (r <= 0)
                return
            var cx = width / 2
            var cy = height / 2
            ctx.lineWidth = control.line_width
            ctx.strokeStyle = control.line_color
            ctx.lineJoin = "round"
            ctx.beginPath()
            for (var i = 0; i < 3; ++i) {
                var angle = 1.5 * Math.PI + i * 2 * Math.PI / 3
                var px = cx + r * Math.cos(angle)
                var py = cy + r * Math.sin(angle)
                if (i === 0)
                    ctx.moveTo(px, py)
                else
                    ctx.lineTo(px, py)
            }
            ctx.closePath()
            ctx.stroke()
        }
    }
}

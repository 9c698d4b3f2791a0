import QtQuick 2.15

// A white box with a grid of fixed colour swatches; dragging over it picks one.
Item {
    id: control

    property bool statusOnly: false
    property real rollbackValueRed: 0
    property real rollbackValueGreen: 0
    property real rollbackValueBlue: 0

    signal interactionRunning(bool running)
    signal valueAction(real valueRed, real valueGreen, real valueBlue)

    readonly property int _columns: 11
    readonly property int _rows: 8
    readonly property var _swatchColors: [
        "#ffa81a", "#fecf3b", "#feed55", "#f8fd6d", "#dcff7d", "#b7fe84", "#8cff7c", "#84ff7d", "#40fe80", "#1fff78", "#00fb87",
        "#ff8a2a", "#ffb44f", "#ffda71", "#fef58f", "#f0fea6", "#ceffac", "#abfea9", "#8dfea6", "#6fffad", "#4dffb6", "#2dffc2",
        "#ff6936", "#ff9561", "#febf8a", "#ffe4ad", "#fbfbc9", "#e5ffd2", "#c7ffd0", "#acffd5", "#86ffdb", "#5effe0", "#39ffe6",
        "#fe4c3e", "#ff7b6c", "#ffa696", "#ffcebf", "#ffefdf", "#f6fef1", "#defff4", "#bcfdf5", "#94fdf9", "#66fafa", "#4df9fc",
        "#fe3e49", "#ff6c76", "#ff98a1", "#ffc0c9", "#ffe1eb", "#f8f0fd", "#deeefe", "#bce9fe", "#93e4ff", "#6ae1ff", "#3fddff",
        "#ff3157", "#ff6388", "#ff8bb0", "#ffafd8", "#ffcaf4", "#f0d3ff", "#ceccfe", "#acc0ff", "#87b9fe", "#5fb5fe", "#38b4fe",
        "#fe246e", "#fe4895", "#fe74c1", "#ff92e3", "#fba8fa", "#e6b0fe", "#bda6ff", "#9394ff", "#6f88ff", "#4e84ff", "#2c84ff",
        "#fe1485", "#ff35ab", "#ff52ce", "#ff6aec", "#f97cfe", "#da81ff", "#ac7aff", "#7b68ff", "#5155ff", "#334eff", "#1850ff"
    ]
    // The matching distance of setColor, on the 0-255 scale.
    readonly property real _tolerance: 2.5

    property real _red: 0
    property real _green: 0
    property real _blue: 0
    property int _selected: -1
    property bool _dragging: false
    property bool _animateFrame: false

    readonly property real _cellWidth: width / _columns
    readonly property real _cellHeight: height / _rows
    readonly property color _selectedColor: _selected >= 0 ? _swatchColors[_selected] : "transparent"
    // The drag marker's diameter: three swatches high, at most three quarters of the box.
    readonly property real _markerSize: Math.min(0.75 * Math.min(width, height), 3 * _cellHeight)

    function _inverse(c) {
        return Qt.rgba(1 - c.r, 1 - c.g, 1 - c.b, 1)
    }

    function _cellX(index) {
        return (index % _columns) * _cellWidth
    }

    function _cellY(index) {
        return Math.floor(index / _columns) * _cellHeight
    }

    function _indexAt(x, y) {
        var column = Math.max(0, Math.min(_columns - 1, Math.floor(x / _cellWidth)))
        var row = Math.max(0, Math.min(_rows - 1, Math.floor(y / _cellHeight)))
        return row * _columns + column
    }

    function getCurrentColor() {
        return [_red, _green, _blue]
    }

    // Shows a reported colour: selects the first swatch within the tolerance
    // of it, or none. Emits no action.
    function setColor(valueRed, valueGreen, valueBlue, animated) {
        rollbackValueRed = _red
        rollbackValueGreen = _green
        rollbackValueBlue = _blue
        _red = valueRed
        _green = valueGreen
        _blue = valueBlue
        var found = -1
        for (var i = 0; i < swatches.count; ++i) {
            var c = swatches.itemAt(i).color
            if (Math.abs(c.r * 255 - valueRed) <= _tolerance
                    && Math.abs(c.g * 255 - valueGreen) <= _tolerance
                    && Math.abs(c.b * 255 - valueBlue) <= _tolerance) {
                found = i
                break
            }
        }
        _animateFrame = !!animated && found >= 0 && _selected >= 0
        _selected = found
        if (_animateFrame)
            frameAnimationEnd.restart()
    }

    function _endDrag() {
        if (!_dragging)
            return
        _dragging = false
        interactionRunning(false)
    }

    function _finish() {
        rollbackValueRed = _red
        rollbackValueGreen = _green
        rollbackValueBlue = _blue
        _dragging = false
        if (_selected >= 0) {
            var c = swatches.itemAt(_selected).color
            _red = Math.max(0, Math.min(255, Math.round(c.r * 255)))
            _green = Math.max(0, Math.min(255, Math.round(c.g * 255)))
            _blue = Math.max(0, Math.min(255, Math.round(c.b * 255)))
        }
        valueAction(_red, _green, _blue)
    }

    onVisibleChanged: {
        if (!visible)
            _endDrag()
    }

    Timer {
        id: frameAnimationEnd
        interval: 150
        onTriggered: control._animateFrame = false
    }

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    Repeater {
        id: swatches
        model: control._swatchColors

        delegate: Rectangle {
            required property int index
            required property string modelData
            x: control._cellX(index)
            y: control._cellY(index)
            width: control._cellWidth
            height: control._cellHeight
            color: modelData
        }
    }

    Rectangle {
        id: selectionFrame
        objectName: "selectionFrame"
        visible: control._selected >= 0
        x: control._selected >= 0 ? control._cellX(control._selected) : 0
        y: control._selected >= 0 ? control._cellY(control._selected) : 0
        width: control._cellWidth
        height: control._cellHeight
        color: "transparent"
        border.width: 2
        border.color: control._inverse(control._selectedColor)

        Behavior on x {
            enabled: control._animateFrame
            NumberAnimation { duration: 150 }
        }
        Behavior on y {
            enabled: control._animateFrame
            NumberAnimation { duration: 150 }
        }
        Behavior on border.color {
            enabled: control._animateFrame
            ColorAnimation { duration: 150 }
        }
    }

    MouseArea {
        anchors.fill: parent
        visible: !control.statusOnly
        preventStealing: true

        onPressed: {
            control._animateFrame = false
            control._dragging = true
            control.interactionRunning(true)
            control._selected = control._indexAt(mouse.x, mouse.y)
        }
        onPositionChanged: {
            if (control._dragging)
                control._selected = control._indexAt(mouse.x, mouse.y)
        }
        onReleased: {
            if (!control._dragging)
                return
            control.interactionRunning(false)
            control._finish()
        }
        onCanceled: control._endDrag()
    }

    Rectangle {
        id: marker
        objectName: "dragMarker"
        visible: control._dragging && control._selected >= 0
        width: control._markerSize
        height: width
        radius: width / 2
        x: control._selected >= 0 ? control._cellX(control._selected) + control._cellWidth / 2 : 0
        y: control._selected >= 0 ? control._cellY(control._selected) - control._cellHeight / 2 - height : 0
        color: control._selectedColor
        border.width: 2
        border.color: control._inverse(control._selectedColor)
    }
}

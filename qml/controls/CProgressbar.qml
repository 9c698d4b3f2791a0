import QtQuick 2.12
import Core.Theme 1.0

// Labelled usage bar of the limits page: title, name, value text, a bar whose
// colour steps through progressbar_color as the value rises, and a comment.
Item {
    id: control

    property int value: 0
    property int max_value: 1000
    property int target_value: 0
    property int target_value_percent: 0
    property string title: "Title"
    property string name: "Name"
    property string comment: ""
    property bool view_bar: true
    property bool view_percent: true
    property bool view_max: true
    property bool view_value: true
    property bool view_separator: false
    property color bar_back_color: "transparent"
    property real bar_size: 1
    property int bar_border: 0
    property color font_color: ThemeMan.colorPrefTableCellTitle
    property int animation_duration: 1000
    property color progressbar_color_low: "#00BB2D"
    property color progressbar_color_middle_low: "#E5BE01"
    property color progressbar_color_midlle: "#FF8141"
    property color progressbar_color_midlle_high: "#FF8100"
    property color progressbar_color_high: "#cb3234"
    property var progressbar_color: [progressbar_color_low, progressbar_color_middle_low, progressbar_color_midlle,
        progressbar_color_midlle_high, progressbar_color_high]
    property alias color_name: nameText.color
    property alias color_title: titleText.color

    signal sendClicked(string _name)

    property color _fillColor: _firstColor()
    readonly property int _margin: 20
    readonly property int _separatorPadding: 12

    width: 600
    height: (titleText.text !== "" ? titleText.height : 0)
            + (nameText.text !== "" ? nameText.height : 0)
            + (commentText.text !== "" ? commentText.height : 0)
            + (view_bar ? bar.height : 0)
            + (view_separator ? separator.height : 0)
            + 20

    function _firstColor() {
        var colours = progressbar_color
        return colours && colours.length > 0 ? colours[0] : "#ffffff"
    }

    // Percent of the maximum; a maximum of 0 counts any value as full.
    function _percentOf(value) {
        if (max_value <= 0)
            return value > 0 ? 100 : 0
        return Math.round(value * 100 / max_value)
    }

    function _colorFor(value) {
        var colours = progressbar_color
        if (!colours || colours.length === 0)
            return "#ffffff"
        var n = colours.length
        var index = n - 1
        if (value <= max_value && max_value > 0)
            index = Math.floor((100 * value / max_value) / (100 / n))
        return colours[Math.max(0, Math.min(n - 1, index))]
    }

    function restart_animation() {
        animation.stop()
        valueAnimation.to = value
        percentAnimation.to = _percentOf(value)
        colorAnimation.from = _firstColor()
        colorAnimation.to = _colorFor(value)
        animation.start()
    }

    ParallelAnimation {
        id: animation
        NumberAnimation {
            id: valueAnimation
            target: control
            property: "target_value"
            from: 0
            duration: control.animation_duration
            easing.type: Easing.InOutQuad
        }
        NumberAnimation {
            id: percentAnimation
            target: control
            property: "target_value_percent"
            from: 0
            duration: control.animation_duration
            easing.type: Easing.InOutQuad
        }
        ColorAnimation {
            id: colorAnimation
            target: control
            property: "_fillColor"
            duration: control.animation_duration
            easing.type: Easing.InOutQuad
        }
    }

    CText {
        id: titleText
        objectName: "title"
        x: 5
        y: 5
        width: parent.width - 10
        visible: text !== ""
        text: control.title
        color: control.font_color
        font.family: ThemeMan.fontPrefTableCellTitle.family
        font.pixelSize: ThemeMan.sizePrefTableCellTitle
        elide: Text.ElideRight
    }

    CText {
        id: nameText
        objectName: "name"
        x: control._margin
        y: titleText.text !== "" ? titleText.y + titleText.height + 5 : 0
        width: Math.max(0, valueText.x - x - 10)
        visible: text !== ""
        text: control.name
        color: control.font_color
        font.family: ThemeMan.fontPrefTableCellTitle.family
        font.pixelSize: ThemeMan.sizePrefTableCellTitle - 2
        elide: Text.ElideRight
    }

    CText {
        id: valueText
        objectName: "valueText"
        anchors.right: parent.right
        anchors.rightMargin: control._margin
        anchors.baseline: nameText.baseline
        text: (control.view_value ? String(control.target_value) : "")
              + (control.view_max ? " / " + control.max_value : "")
              + (control.view_percent ? "[ " + control.target_value_percent + "% ]" : "")
        color: control.font_color
        font.family: ThemeMan.fontPrefTableCellSubtitle.family
        font.pixelSize: ThemeMan.sizePrefTableCellSubtitle
        font.bold: true
    }

    Rectangle {
        id: bar
        objectName: "bar"
        x: nameText.x
        y: nameText.y + nameText.height
        width: Math.max(0, control.width - x - control._margin)
        height: Math.round(nameText.height * control.bar_size)
        visible: control.view_bar
        color: control.bar_back_color
        border.width: control.bar_border
        border.color: ThemeMan.colorPrefDelimiter

        Rectangle {
            id: fill
            objectName: "fill"
            x: 1
            y: 1
            height: Math.max(0, parent.height - 2)
            width: Math.max(0, Math.min(parent.width - 1, parent.width * control.target_value_percent / 100))
            color: control._fillColor
        }
    }

    CText {
        id: commentText
        objectName: "comment"
        x: control._margin
        y: (control.view_bar ? bar.y + bar.height : nameText.y + nameText.height) + 5
        width: Math.max(0, control.width - 2 * control._margin)
        visible: text !== ""
        text: control.comment
        color: control.font_color
        font.family: ThemeMan.fontPrefTableCellSubtitle.family
        font.pixelSize: ThemeMan.sizePrefTableCellSubtitle - 2
        wrapMode: Text.Wrap
    }

    Item {
        id: separator
        objectName: "separator"
        visible: control.view_separator
        anchors.bottom: parent.bottom
        x: control._margin
        width: Math.max(0, control.width - 2 * control._margin)
        height: 1 + 2 * control._separatorPadding

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 1
            color: ThemeMan.colorPrefDelimiter
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: control.sendClicked(control.name)
    }
}

import QtQuick 2.12
import Core.Theme 1.0
import "qrc:/controls" as Controls

// One tag of a device row: a small bordered box with an upper-case text.
Rectangle {
    id: tag

    property string text: ""
    property color fillColor: "transparent"
    property color borderColor: "transparent"

    // Size and corners of a tag, fixed by the design.
    readonly property int tagWidth: 65
    readonly property int tagRadius: 5

    width: tagWidth
    height: Math.round(ThemeMan.sizePrefTableCellSubtitle * 1.6)
    radius: tagRadius
    color: fillColor
    border.width: 1
    border.color: borderColor

    Controls.CText {
        anchors.fill: parent
        anchors.leftMargin: 3
        anchors.rightMargin: 3
        text: tag.text.toUpperCase()
        // A pale box in both designs: its text stays dark.
        color: Qt.darker(tag.borderColor, 2.2)
        font.family: ThemeMan.fontPrefTableCellSubtitle.family
        font.pixelSize: ThemeMan.sizePrefTableCellSubtitle
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 6
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}

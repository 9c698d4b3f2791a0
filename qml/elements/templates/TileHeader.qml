import QtQuick 2.12
import Core.Theme 1.0
import "qrc:/controls" as Controls

// The row of a tile's header: the element's icon and its title of at most
// two lines, half the icon's height, in the theme's rendering colours.
// HeaderSlim and HeaderSmall give it their sizes.
Item {
    id: header

    property string title: ""
    // The icon's base name in the theme ("_ico_dimmer"); none when empty.
    property string icon: ""
    property real margins: 10
    property real iconSize: 50
    property color titleColor: ThemeMan.colorRenderingTitle
    property color iconColor: ThemeMan.colorRenderingIcon

    readonly property string _iconSource: {
        if (icon === "")
            return ""
        var source = ThemeMan.iconPathWithPrefix + icon
        var path = source.indexOf("qrc:") === 0 ? source.substring(3) : source.replace(/^file:\/\//, "")
        return (dbman.fileExists(path + ".png") || dbman.fileExists(path + ".svg")) ? source : ""
    }

    Controls.CIcon {
        id: _icon
        objectName: "headerIcon"
        x: header.margins
        y: header.margins
        width: header._iconSource !== "" ? header.iconSize : 0
        height: header.iconSize
        visible: header._iconSource !== ""
        controlIconImage.source: header._iconSource
        controlIconColor: header.iconColor
    }

    Controls.CText {
        id: _title
        objectName: "headerTitle"
        anchors.left: _icon.right
        anchors.leftMargin: header._iconSource !== "" ? header.margins : 0
        anchors.right: parent.right
        anchors.rightMargin: header.margins
        y: header.margins
        height: header.iconSize
        verticalAlignment: Text.AlignVCenter
        text: header.title
        color: header.titleColor
        font.family: ThemeMan.fontRegular.family
        font.pixelSize: Math.max(1, header.iconSize / 2)
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
}

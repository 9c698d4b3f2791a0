import QtQuick 2.12
import Core.Theme 1.0

// Section header drawn above a preference list.
Rectangle {
    id: sector

    property string title: ""

    width: parent ? parent.width : 0
    height: ThemeMan.heightPrefTableSector
    color: ThemeMan.colorPrefTableSectorBkg

    CText {
        objectName: "sectorTitle"
        x: 10
        width: sector.width - 10
        height: sector.height - 4
        text: sector.title.toUpperCase()
        font.family: ThemeMan.fontPrefTableSectorTitle.family
        font.pixelSize: ThemeMan.sizePrefTableSectorTitle
        color: ThemeMan.colorPrefTableSectorTitle
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignBottom
        elide: Text.ElideRight
    }
}

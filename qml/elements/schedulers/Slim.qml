import QtQuick 2.12
import Core.Theme 1.0
import "qrc:/controls" as Controls

// Schedules panorama tile: the panorama icon.
Base {
    id: tile

    Controls.CIcon {
        objectName: "panoramaIcon"
        anchors.centerIn: parent
        width: Math.min(tile.width, tile.height) * 0.8
        height: width
        controlIconImage.source: ThemeMan.iconPathWithPrefix + "_ico_150_schedules_panorama"
        controlIconColor: ThemeMan.colorRenderingIcon
    }
}

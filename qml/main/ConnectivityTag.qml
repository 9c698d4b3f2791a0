import QtQuick 2.12
import Core.Theme 1.0
import "qrc:/controls" as Controls

// The tag on a connection icon ("PROG", "DEMO"): bold capitals on a plate of
// the icon's colour, centred on the icon and no wider than it, so that the
// icon's lines do not run through the text.
Controls.CText {
    id: tag

    // The plate's colour; the text takes the background's.
    property color plateColor: ThemeMan.colorMainHeaderIcon
    readonly property int _platePadding: 3

    width: parent ? parent.width : implicitWidth
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    color: ThemeMan.colorMainBkg
    font.family: ThemeMan.fontRegular.family
    font.pixelSize: 16
    font.bold: true
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 10
    leftPadding: _platePadding
    rightPadding: _platePadding

    Rectangle {
        objectName: "tagPlate"
        z: -1
        anchors.centerIn: parent
        width: Math.min(tag.width, tag.contentWidth + 2 * tag._platePadding)
        height: tag.contentHeight
        radius: tag._platePadding
        color: tag.plateColor
    }
}

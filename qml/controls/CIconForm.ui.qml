import QtQuick 2.12
import QtGraphicalEffects 1.0
import Core.Theme 1.0

// An image and a cached colourise effect over it; the wrapper decides which
// of the two shows and how the image scales. The effect is made only while
// the icon is tinted (colorizeLoader.active): most icons never are, and an
// effect costs more to make than the image it covers. Where the scene graph
// draws no shader effects the tinted icon is painted instead (tintLoader).
Item {
    id: iconForm

    property alias controlIconImage: iconImage
    property alias colorizeLoader: iconColorizeLoader
    property alias tintLoader: iconTintLoader
    // The effect while it exists, else null.
    readonly property alias colorizeEffect: iconColorizeLoader.item
    // The painted icon while it exists, else null.
    readonly property alias tintedIcon: iconTintLoader.item
    property color tintColor: "#00000000"

    Image {
        id: iconImage
        anchors.fill: parent
        asynchronous: true
        fillMode: Image.PreserveAspectFit
    }

    Loader {
        id: iconColorizeLoader
        anchors.fill: iconImage
        active: false

        sourceComponent: Colorize {
            source: iconImage
            cached: true
            hue: Math.max(0, iconForm.tintColor.hslHue)
            saturation: Math.max(0, iconForm.tintColor.hslSaturation)
            lightness: Math.max(0, iconForm.tintColor.hslLightness)
        }
    }

    Loader {
        id: iconTintLoader
        anchors.fill: iconImage
        active: false

        sourceComponent: TintedIcon {
            source: iconImage.status === Image.Ready ? iconImage.source : ""
            sourceSize: iconImage.sourceSize
            fillMode: iconImage.fillMode
            color: iconForm.tintColor
        }
    }
}

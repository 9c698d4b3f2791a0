import QtQuick 2.12
import QtGraphicalEffects 1.0

// An image and a cached colourise effect over it; the wrapper decides which
// of the two shows and how the image scales.
Item {
    id: iconForm

    property alias controlIconImage: iconImage
    property alias colorizeEffect: iconColorize

    Image {
        id: iconImage
        anchors.fill: parent
        asynchronous: true
        fillMode: Image.PreserveAspectFit
    }

    Colorize {
        id: iconColorize
        anchors.fill: iconImage
        source: iconImage
        cached: true
        visible: false
    }
}

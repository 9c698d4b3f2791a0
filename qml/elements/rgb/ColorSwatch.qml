import QtQuick 2.12
import Core.Theme 1.0

// A round swatch of a light's colour on its tile; dimmed while the light is
// off.
Rectangle {
    id: swatch

    property bool on: true

    width: height
    radius: height / 2
    opacity: on ? 1 : 0.35
    border.width: 1
    border.color: ThemeMan.colorControlSwitchBtnBorder
}

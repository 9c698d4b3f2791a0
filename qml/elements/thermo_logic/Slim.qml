import QtQuick 2.12
import "qrc:/elements/shared" as Shared

// Slim thermo logic tile: the mode and season buttons beside the
// temperature and the set point.
Base {
    id: slim

    Shared.ThermoSlimContent {
        base: slim
        anchors.fill: parent
    }
}

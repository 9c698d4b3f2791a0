import QtQuick 2.12
import "qrc:/elements/shared" as Shared

// Slim thermostat tile: the mode, season and fan buttons beside the
// temperature and the set point.
Base {
    id: slim

    Shared.ThermoSlimContent {
        base: slim
        anchors.fill: parent
    }
}

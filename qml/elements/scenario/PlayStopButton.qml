import QtQuick 2.12
import Core.Theme 1.0
import "qrc:/controls" as Controls

// The play/stop button of a scenario: play while it is off, stop while a
// stoppable sequence runs; each press asks for the opposite of what it shows.
Controls.CBtnGeneric {
    id: button

    property bool running: false

    controlType: 3
    btnGenericStatus: running
    btnGenericIconOff: ThemeMan.iconPathWithPrefix + "_ico_play"
    btnGenericIconOn: ThemeMan.iconPathWithPrefix + "_ico_stop"
}

import QtQuick 2.12
import Core.Theme 1.0
import "qrc:/controls" as Controls

// The play/record button: play while the simulation records or stands,
// record while it plays; a press asks for the opposite of what it shows.
Controls.CBtnGeneric {
    controlType: 3
    btnGenericGradientTopColor: ThemeMan.palette.category.scenary.gradient.top
    btnGenericGradientBottomColor: ThemeMan.palette.category.scenary.gradient.bottom
    btnGenericIconOff: ThemeMan.iconPathWithPrefix + "_ico_play"
    btnGenericIconOn: ThemeMan.iconPathWithPrefix + "_ico_record"
    iconMargin: height / 6
}

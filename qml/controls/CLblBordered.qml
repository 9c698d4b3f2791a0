import QtQuick 2.12
import Core.Theme 1.0

// Bordered, clickable one-line label in the list-entry colours.
CLblBorderedForm {
    id: control

    signal clicked()

    backgroundColor: ThemeMan.colorListEntryBkg
    borderColor: ThemeMan.colorListEntryBorder
    labelColor: ThemeMan.colorListEntryLabel
    label.font.family: ThemeMan.fontRegular.family
    dropShadow.color: ThemeMan.colorListEntryBorder

    Connections {
        target: control.mouseArea
        function onClicked() { control.clicked() }
    }
}

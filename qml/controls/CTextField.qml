import QtQuick 2.12
import Core.Theme 1.0

// Themed one-line text input.
CTextFieldForm {
    id: control

    font.family: ThemeMan.fontRegular.family
    color: ThemeMan.colorListEntryText
    backgroundColor: ThemeMan.colorListEntryBkg
    borderColor: ThemeMan.colorListEntryBorder
    borderWidth: ThemeMan.sizeListEntryBorder
    selectedTextColor: Qt.darker(color, 1.2)
    selectionColor: Qt.darker(backgroundColor, 1.2)
    placeholderTextColor: Qt.rgba(color.r, color.g, color.b, 0.4)
}

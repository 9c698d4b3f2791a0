import QtQuick 2.12
import Core.Theme 1.0
import "qrc:/controls" as Controls

// A drop-down list of the rule editor, in the colours and the font of the
// preference table rather than those of the runtime view's lists.
Controls.CCombobox {
    font.family: ThemeMan.fontPrefTableCellTitle.family
    font.pixelSize: ThemeMan.sizePrefInputfieldText
    textColor: ThemeMan.colorPrefTableCellTitle
    symbolColor: ThemeMan.colorPrefTableCellTitle
    backgroundColor: ThemeMan.colorPrefTableCellBkg
    borderColor: ThemeMan.colorPrefTableCellBorder
    borderWidth: ThemeMan.widthPrefTableCellBorder
    shadowColor: "transparent"
}

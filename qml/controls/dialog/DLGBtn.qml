import QtQuick 2.12
import Core.Theme 1.0

// Footer button of every dialog, in the dialog colours of the theme.
DLGBtnForm {
    id: control

    font.family: ThemeMan.fontDlg.family
    textElement.color: ThemeMan.colorDlgBtn
    dropShadow.color: ThemeMan.colorDlgBtn
    dropShadow.visible: control.hovered
    dropShadow.opacity: control.pressed ? 0.6 : 0.2
}

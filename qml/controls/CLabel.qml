import QtQuick 2.12
import Core.Theme 1.0

// Label that renders natively for every family the theme lists in nativeFonts.
CLabelForm {
    id: control

    property var _nativeFonts: ThemeMan.nativeFonts

    renderType: (_nativeFonts || []).indexOf(font.family) >= 0 ? Text.NativeRendering : Text.QtRendering
}

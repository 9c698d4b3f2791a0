import QtQuick 2.12
import Core.Theme 1.0

// Text that renders natively for the families the theme lists in
// nativeFonts: an entry may be followed by a height threshold (default 5);
// a family followed by another family renders natively at any size.
CTextForm {
    id: control

    property var _nativeFonts: ThemeMan.nativeFonts
    // The content height follows the render type, so it is read one turn late.
    property real _renderHeight: 0

    Binding {
        target: control
        property: "_renderHeight"
        value: control.contentHeight
        delayed: true
    }

    renderType: {
        var fonts = _nativeFonts || []
        var index = fonts.indexOf(font.family)
        if (index < 0)
            return Text.QtRendering
        var threshold = 5
        if (index + 1 < fonts.length) {
            threshold = parseFloat(fonts[index + 1])
            if (isNaN(threshold))
                return Text.NativeRendering
        }
        return _renderHeight > threshold ? Text.NativeRendering : Text.QtRendering
    }
}

import QtQuick 2.15
import Core.Theme 1.0

// Themed tumbler. The mouse wheel steps one entry and wraps at both ends.
TSimpleForm {
    id: control

    colorTumblerText: ThemeMan.colorDlgText
    colorBorder: ThemeMan.colorListEntryBorder

    function _step(forward) {
        if (count <= 0)
            return
        if (forward)
            currentIndex = currentIndex >= count - 1 ? 0 : currentIndex + 1
        else
            currentIndex = currentIndex <= 0 ? count - 1 : currentIndex - 1
    }

    Connections {
        target: control.wheel
        function onWheel(wheel) {
            if (wheel.angleDelta.y > 0)
                control._step(false)
            else if (wheel.angleDelta.y < 0)
                control._step(true)
        }
    }
}

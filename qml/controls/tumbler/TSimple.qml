import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0

// Themed tumbler. The mouse wheel steps one entry and wraps at both ends.
TSimpleForm {
    id: control

    colorTumblerText: ThemeMan.colorDlgText
    colorBorder: ThemeMan.colorListEntryBorder

    // The wheel stands in front while the tumbler wraps and behind the list
    // otherwise, so that the tumbler finds the view that shows. Moved as
    // wrap changes, before the tumbler looks for its view.
    onWrapChanged: wheelView.parent = wrap ? wheelFront : wheelBack
    Component.onCompleted: moveDuration = 1000

    // Moves the view like a flick does, so that a binding on currentIndex stays.
    function _step(forward) {
        if (count <= 0)
            return
        var next
        if (forward)
            next = currentIndex >= count - 1 ? 0 : currentIndex + 1
        else
            next = currentIndex <= 0 ? count - 1 : currentIndex - 1
        control.positionViewAtIndex(next, Tumbler.Center)
    }

    // A value given from outside shows at once instead of spinning there.
    onCurrentIndexChanged: {
        if (!control.moving && control.visible && control.height > 0
                && control.currentIndex >= 0 && control.currentIndex < control.count)
            control.positionViewAtIndex(control.currentIndex, Tumbler.Center)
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

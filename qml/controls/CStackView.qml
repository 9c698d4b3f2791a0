import QtQuick 2.12
import QtQuick.Controls 2.12

// A stack view whose views leave through popTo, however many ask in one
// turn and whatever slides. A pop with a transition over one that has not
// run a frame yet leaves the StackView busy for good (Qt 5.15), and an
// immediate pop leaves the view it goes back to where a slide left it. So
// a pop asked while the stack is busy waits for the end of the transition,
// and the pops waiting together go back as far as the farthest asks.
StackView {
    id: stack

    // Where the pop that waits for the end of the transition goes back to.
    property Item _waitingFor: null

    // The index of the view that is or holds `item`; -1 for none.
    function indexOf(item) {
        for (var up = item; up && up !== stack; up = up.parent) {
            for (var i = depth - 1; i >= 0; --i) {
                if (get(i, StackView.DontLoad) === up)
                    return i
            }
        }
        return -1
    }

    // Leaves the view at `index` on top, at once when `immediate`; nothing
    // when no view stands above it.
    function popTo(index, immediate) {
        if (index < 0 || index >= depth - 1)
            return
        var target = get(index, StackView.DontLoad)
        if (busy && !immediate) {
            var waiting = _waitingFor ? indexOf(_waitingFor) : -1
            if (waiting < 0 || index < waiting)
                _waitingFor = target
            return
        }
        pop(target, immediate ? StackView.Immediate : StackView.Transition)
    }

    onBusyChanged: {
        var target = _waitingFor
        if (busy || !target)
            return
        _waitingFor = null
        popTo(indexOf(target), false)
    }
}

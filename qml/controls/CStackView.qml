import QtQuick 2.12
import QtQuick.Controls 2.12

// A stack view whose views leave through popTo, however many ask in one
// turn and whatever slides. A pop with a transition over one that has not
// run a frame yet leaves the StackView busy for good (Qt 5.15), and an
// immediate pop leaves the view it goes back to where a slide left it
// (slid out by the push over it, or halfway). So a pop asked while the
// stack is busy waits for the end of the transition, the pops waiting
// together go back as far as the farthest asks, and an immediate pop puts
// the view it goes back to in its place. Out of sight nothing slides: a
// slide there waits to be shown and then holds the first taps.
StackView {
    id: stack

    // Where the pop that waits for the end of the transition goes back to.
    property Item _waitingFor: null
    // The view an immediate pop went back to while a slide ran over it.
    property Item _placeWhenIdle: null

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
        if (!visible)
            immediate = true
        var target = get(index, StackView.DontLoad)
        if (busy && !immediate) {
            var waiting = _waitingFor ? indexOf(_waitingFor) : -1
            if (waiting < 0 || index < waiting)
                _waitingFor = target
            return
        }
        if (!immediate) {
            pop(target, StackView.Transition)
            return
        }
        // A slide still running over the view ends where it was going: the
        // view is put in its place again once it has.
        if (busy)
            _placeWhenIdle = target
        pop(target, StackView.Immediate)
        _place(target)
    }

    function _place(view) {
        view.x = 0
        view.y = 0
    }

    onBusyChanged: {
        if (busy)
            return
        if (_placeWhenIdle && _placeWhenIdle === currentItem)
            _place(_placeWhenIdle)
        _placeWhenIdle = null
        var target = _waitingFor
        if (!target)
            return
        _waitingFor = null
        popTo(indexOf(target), false)
    }
}

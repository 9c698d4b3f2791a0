.pragma library

// A long press, held for what the control asks: until the press-and-hold
// moment of the mouse area that took the press has come, whether the
// control takes the long press or not.

// The visible mouse area at or below `item` that holds the press.
function pressedArea(item) {
    if (!item || !item.visible)
        return null
    if (item.pressAndHoldInterval !== undefined && item.pressed === true)
        return item
    for (var i = 0; i < item.children.length; ++i) {
        var found = pressedArea(item.children[i])
        if (found)
            return found
    }
    return null
}

// Right after a press on `control` (nothing run in between): returns once
// the hold has come, waited for through the test case `test`; `limitMs`
// only ends a hang. A press no mouse area took returns at once. The
// caller releases.
function untilHeld(test, control, limitMs) {
    var area = pressedArea(control)
    if (!area)
        return
    var held = false
    var mark = function() { held = true }
    area.pressAndHold.connect(mark)
    test.tryVerify(function() { return held }, limitMs, "held until the long press")
    area.pressAndHold.disconnect(mark)
}

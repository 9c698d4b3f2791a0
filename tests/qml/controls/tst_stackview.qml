import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.12
import "qrc:/controls" as Controls

// CStackView: pops asked together in one turn, or while a view slides in,
// end still on the view the farthest asked for, in its place, with the
// views above it hidden. The stack slides as the runtime view's does.
Item {
    id: root
    width: 400
    height: 400

    Component {
        id: stackComponent
        Controls.CStackView {
            id: stack
            anchors.fill: parent
            initialItem: Rectangle { objectName: "first" }
            readonly property var views: ({ "a": viewA, "b": viewB, "c": viewC })
            property Rectangle viewA: Rectangle { objectName: "a"; visible: false }
            property Rectangle viewB: Rectangle { objectName: "b"; visible: false }
            property Rectangle viewC: Rectangle { objectName: "c"; visible: false }

            pushEnter: Transition { NumberAnimation { property: "y"; from: stack.height; to: 0; duration: 200 } }
            pushExit: Transition { NumberAnimation { property: "y"; from: 0; to: stack.height; duration: 250 } }
            popEnter: Transition { NumberAnimation { property: "y"; from: stack.height; to: 0; duration: 250 } }
            popExit: Transition { NumberAnimation { property: "y"; from: 0; to: stack.height; duration: 250 } }
        }
    }

    Component { id: itemComponent; Item {} }

    TestCase {
        name: "CStackView"
        when: windowShown

        function settle(stack) {
            tryCompare(stack, "busy", false, testTime.scaled(5000))
        }

        // From the first view, a and b over it, each slid in: `pushed` slides
        // in over them, then each of `backTo` (a view's name, "first") is
        // asked for, all in one turn.
        function test_popsTogether_data() {
            return [
                { tag: "back to a view, then to the first", pushed: "", backTo: ["a", "first"], top: "first" },
                { tag: "back to the first, then to a view", pushed: "", backTo: ["first", "a"], top: "first" },
                { tag: "the same view asked for twice", pushed: "", backTo: ["a", "a"], top: "a" },
                { tag: "a view sliding in leaves", pushed: "c", backTo: ["b"], top: "b" },
                { tag: "a view sliding in leaves with the one below it", pushed: "c", backTo: ["b", "a"], top: "a" },
                { tag: "back to the first while a view slides in", pushed: "c", backTo: ["first"], top: "first" }
            ]
        }

        function test_popsTogether(data) {
            var stack = createTemporaryObject(stackComponent, root)
            stack.push(stack.viewA)
            settle(stack)
            stack.push(stack.viewB)
            settle(stack)
            if (data.pushed !== "") {
                stack.push(stack.views[data.pushed])
                verify(stack.busy)
            }
            for (var i = 0; i < data.backTo.length; ++i) {
                var view = data.backTo[i] === "first" ? stack.get(0) : stack.views[data.backTo[i]]
                stack.popTo(stack.indexOf(view), false)
            }
            settle(stack)
            var top = stack.currentItem
            compare(top.objectName, data.top)
            verify(top.visible)
            compare(top.y, 0)
            for (var name in stack.views) {
                if (stack.views[name] !== top)
                    verify(!stack.views[name].visible, name)
            }
        }

        // The view that is or holds the item.
        function test_indexOf() {
            var stack = createTemporaryObject(stackComponent, root)
            stack.push(stack.viewA, StackView.Immediate)
            var inside = createTemporaryObject(itemComponent, stack.viewA)
            compare(stack.indexOf(stack.get(0)), 0)
            compare(stack.indexOf(stack.viewA), 1)
            compare(stack.indexOf(inside), 1)
            compare(stack.indexOf(stack.viewB), -1)
            compare(stack.indexOf(null), -1)
        }

        // At once back to a view (one or two down) that a push slid out,
        // or while a push still slides: the view stands in its place, the
        // views above it hidden; without a slide running the stack is idle
        // at once.
        function test_immediatePop_data() {
            return [
                { tag: "pushed at once, two back", slid: false, sliding: false, to: 0 },
                { tag: "pushed at once", slid: false, sliding: false, to: 1 },
                { tag: "slid out by a push", slid: true, sliding: false, to: 1 },
                { tag: "slid out by pushes, two back", slid: true, sliding: false, to: 0 },
                { tag: "while a push slides", slid: true, sliding: true, to: 1 }
            ]
        }

        function test_immediatePop(data) {
            var stack = createTemporaryObject(stackComponent, root)
            var operation = data.slid ? StackView.Transition : StackView.Immediate
            stack.push(stack.viewA, operation)
            settle(stack)
            stack.push(stack.viewB, operation)
            if (!data.sliding)
                settle(stack)
            var target = stack.get(data.to)
            compare(target.objectName, data.to === 0 ? "first" : "a")
            stack.popTo(data.to, true)
            compare(stack.depth, data.to + 1)
            if (!data.sliding)
                verify(!stack.busy)
            settle(stack)
            compare(stack.currentItem, target)
            verify(target.visible)
            compare(target.x, 0)
            compare(target.y, 0)
            verify(!stack.viewB.visible)
            if (data.to === 0)
                verify(!stack.viewA.visible)
        }

        // A pop asked while the stack is out of sight (its page closed) goes
        // back at once: shown again, the stack is idle, the view in place.
        function test_popOutOfSight() {
            var stack = createTemporaryObject(stackComponent, root)
            stack.push(stack.viewA)
            settle(stack)
            stack.push(stack.viewB)
            settle(stack)
            stack.visible = false
            stack.popTo(0, false)
            verify(!stack.busy)
            compare(stack.depth, 1)
            stack.visible = true
            verify(!stack.busy)
            var first = stack.get(0)
            compare(stack.currentItem, first)
            verify(first.visible)
            compare(first.x, 0)
            compare(first.y, 0)
            verify(!stack.viewA.visible)
            verify(!stack.viewB.visible)
        }
    }
}

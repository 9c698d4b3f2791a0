import QtQuick 2.12
import QtTest 1.12
import Core.Theme 1.0
import "qrc:/controls" as Controls
import "../Hold.js" as Hold

// Push buttons and the check button: the theme reaches what they draw in
// both designs, and presses, long presses, leaving and keys give the
// signals and states of each button.
Item {
    id: root
    width: 600
    height: 600

    // Counts every press that gets through to what lies beneath a button.
    MouseArea {
        id: beneath
        anchors.fill: parent
        property int presses: 0
        onPressed: presses++
    }

    Component { id: btnAdd; Controls.CBtnAdd { x: 50; y: 50 } }
    Component { id: btnDel; Controls.CBtnDel { x: 50; y: 50 } }
    Component { id: btnCollapsible; Controls.CBtnCollapsible { x: 50; y: 50 } }
    Component { id: btnNav; Controls.CBtnNav { x: 50; y: 50; width: 80; height: 80 } }
    Component { id: button; Controls.CButton { x: 50; y: 50; text: "Alarms" } }
    Component { id: checkButton; Controls.CCheckButton { x: 50; y: 50; text: "Monday" } }
    Component { id: iconButton; Controls.CIconButton { x: 50; y: 50; width: 80; height: 80 } }
    Component { id: toolBtn; Controls.CToolBtn { x: 50; y: 50; height: 80 } }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        id: testCase
        name: "Buttons"
        when: windowShown

        function init() {
            ThemeMan.setTheme(ThemeMan.THEME_INDEX_LIGHT)
            beneath.presses = 0
        }

        function cleanupTestCase() {
            ThemeMan.setTheme(ThemeMan.THEME_INDEX_LIGHT)
        }

        function spyOn(target, signalName) {
            return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
        }

        function childNamed(item, name) {
            var found = findChild(item, name)
            verify(found, "no child " + name)
            return found
        }

        // One sample per button: what it draws follows the design.
        function test_themeValues_data() {
            var rows = []
            var designs = [
                { name: "light", id: ThemeMan.THEME_INDEX_LIGHT },
                { name: "dark", id: ThemeMan.THEME_INDEX_DARK }
            ]
            var samples = [
                { control: "CBtnAdd", component: btnAdd,
                  drawn: function(c) { return c.bkg.color },
                  expected: function() { return ThemeMan.colorAddBtnBkg } },
                { control: "CBtnDel", component: btnDel,
                  drawn: function(c) { return c.bkg.color },
                  expected: function() { return ThemeMan.colorListBtnDelBkg } },
                { control: "CBtnNav", component: btnNav,
                  drawn: function(c) { return findChild(c, "btnRect").border.color },
                  expected: function() { return ThemeMan.colorNavBarBtnBorder } },
                { control: "CButton", component: button,
                  drawn: function(c) { return findChild(c, "backgroundRect").color },
                  expected: function() { return ThemeMan.colorNotificationCentralFilterBtnBkg } },
                { control: "CCheckButton", component: checkButton,
                  drawn: function(c) { return c.label.color },
                  expected: function() { return ThemeMan.colorChkBtnText } },
                { control: "CIconButton", component: iconButton,
                  drawn: function(c) { return c.icon.controlIconColor },
                  expected: function() { return ThemeMan.colorRenderingIcon } },
                { control: "CToolBtn", component: toolBtn,
                  drawn: function(c) { return c.color },
                  expected: function() { return ThemeMan.palette.control.ctrlToolButton.bkgNormal.color } }
            ]
            for (var i = 0; i < samples.length; ++i) {
                for (var j = 0; j < designs.length; ++j) {
                    var row = Object.assign({}, samples[i])
                    row.tag = samples[i].control + " " + designs[j].name
                    row.design = designs[j].id
                    rows.push(row)
                }
            }
            return rows
        }

        function test_themeValues(data) {
            ThemeMan.setTheme(data.design)
            var control = createTemporaryObject(data.component, root)
            verify(control)
            verify(Qt.colorEqual(data.drawn(control), data.expected()),
                   data.drawn(control) + " != " + data.expected())
        }

        function test_designsDiffer() {
            // The samples above only mean something where the designs differ.
            ThemeMan.setTheme(ThemeMan.THEME_INDEX_LIGHT)
            // Colours read from a property follow it: keep their texts.
            var light = [ThemeMan.colorListBtnDelBkg, ThemeMan.colorNavBarBtnBorder, ThemeMan.colorChkBtnText,
                         ThemeMan.colorRenderingIcon, ThemeMan.colorNotificationCentralFilterBtnBkg].map(String)
            ThemeMan.setTheme(ThemeMan.THEME_INDEX_DARK)
            var dark = [ThemeMan.colorListBtnDelBkg, ThemeMan.colorNavBarBtnBorder, ThemeMan.colorChkBtnText,
                        ThemeMan.colorRenderingIcon, ThemeMan.colorNotificationCentralFilterBtnBkg].map(String)
            for (var i = 0; i < light.length; ++i)
                verify(!Qt.colorEqual(light[i], dark[i]), "sample " + i + " is the same in both designs")
        }

        // CBtnAdd: a disabled button takes the press itself; an enabled one
        // clicks; a press beside it reaches what lies beneath.
        function test_addButtonPresses_data() {
            return [
                { tag: "enabled", enabled: true, clicks: 1, beneath: 0 },
                { tag: "disabled", enabled: false, clicks: 0, beneath: 0 }
            ]
        }

        function test_addButtonPresses(data) {
            var control = createTemporaryObject(btnAdd, root, { enabled: data.enabled })
            var clicked = spyOn(control, "clicked")
            waitForRendering(control)
            mouseClick(control)
            compare(clicked.count, data.clicks)
            compare(beneath.presses, data.beneath)
            mouseClick(root, control.x + control.width + 20, control.y + control.height + 20)
            compare(beneath.presses, 1)
        }

        function test_addButtonReenabled() {
            var control = createTemporaryObject(btnAdd, root, { enabled: false })
            var clicked = spyOn(control, "clicked")
            waitForRendering(control)
            control.enabled = true
            mouseClick(control)
            compare(clicked.count, 1)
            control.enabled = false
            control.visible = false
            // A hidden disabled button blocks nothing.
            mouseClick(root, control.x + 10, control.y + control.height / 2)
            compare(beneath.presses, 1)
        }

        function test_addButtonLook() {
            var control = createTemporaryObject(btnAdd, root)
            waitForRendering(control)
            mousePress(control)
            compare(control.opacity, 0.7)
            mouseRelease(control)
            compare(control.opacity, 1)
            control.enabled = false
            compare(control.bkg.opacity, 0.3)
        }

        function test_delButton() {
            var control = createTemporaryObject(btnDel, root)
            var clicked = spyOn(control, "clicked")
            waitForRendering(control)
            mousePress(control)
            verify(Qt.colorEqual(control.bkg.color, ThemeMan.colorListBtnDelSymbol))
            compare(control.bkg.opacity, 0.6)
            mouseRelease(control)
            verify(Qt.colorEqual(control.bkg.color, ThemeMan.colorListBtnDelBkg))
            compare(clicked.count, 1)
            compare(beneath.presses, 0)

            // Disabled it is only drawn faded: the press goes through.
            control.enabled = false
            compare(control.bkg.opacity, 0.3)
            mouseClick(control)
            compare(clicked.count, 1)
            compare(beneath.presses, 1)
        }

        function test_collapsible_data() {
            return [
                { tag: "managed by the page", internal: false, after: [false, false] },
                { tag: "managed internally", internal: true, after: [true, false] }
            ]
        }

        function test_collapsible(data) {
            var control = createTemporaryObject(btnCollapsible, root, { manageCollapsedInternally: data.internal })
            var clicked = spyOn(control, "clicked")
            compare(control.width, 40)
            compare(control.height, 40)
            for (var i = 0; i < data.after.length; ++i) {
                mouseClick(control)
                compare(clicked.count, i + 1)
                compare(control.collapsed, data.after[i])
            }
        }

        // CBtnNav: the order of its signals for each way of pressing.
        function test_navButtonSignals_data() {
            return [
                { tag: "click", longClick: false, enabled: true, action: "click",
                  events: ["pressed", "released", "clicked"] },
                { tag: "hold, long click off", longClick: false, enabled: true, action: "hold",
                  events: ["pressed", "released", "clicked"] },
                { tag: "hold, long click on", longClick: true, enabled: true, action: "hold",
                  events: ["pressed", "longClicked", "released", "released"] },
                { tag: "leave while pressed", longClick: false, enabled: true, action: "leave",
                  events: ["pressed", "released", "released", "clicked"] },
                { tag: "disabled click", longClick: false, enabled: false, action: "click", events: [] },
                { tag: "disabled hold", longClick: true, enabled: false, action: "hold", events: [] }
            ]
        }

        function test_navButtonSignals(data) {
            var control = createTemporaryObject(btnNav, root, {
                enableLongClick: data.longClick, controlEnabled: data.enabled })
            var events = []
            control.controlPressed.connect(function() { events.push("pressed") })
            control.controlReleased.connect(function() { events.push("released") })
            control.controlClicked.connect(function() { events.push("clicked") })
            control.controlLongClicked.connect(function() { events.push("longClicked") })
            waitForRendering(control)

            var cx = control.width / 2
            var cy = control.height / 2
            if (data.action === "click") {
                mouseClick(control, cx, cy)
            } else if (data.action === "hold") {
                mousePress(control, cx, cy)
                Hold.untilHeld(testCase, control, testTime.scaled(5000))
                mouseRelease(control, cx, cy)
            } else {
                mousePress(control, cx, cy)
                mouseMove(control, cx, cy + 5)
                mouseMove(control, control.width + 30, cy)
                compare(events, ["pressed", "released"])
                mouseRelease(control, control.width + 30, cy)
            }
            compare(events, data.events)
            compare(beneath.presses, 0)
        }

        function test_navButtonLook_data() {
            return [
                { tag: "light", design: ThemeMan.THEME_INDEX_LIGHT },
                { tag: "dark", design: ThemeMan.THEME_INDEX_DARK }
            ]
        }

        function test_navButtonLook(data) {
            ThemeMan.setTheme(data.design)
            var control = createTemporaryObject(btnNav, root, { controlIconColor: "red" })
            var rect = childNamed(control, "btnRect")
            waitForRendering(control)
            compare(rect.width, control.width - 2 * control.btnMargins)
            compare(rect.radius, rect.width / 2)
            mousePress(control)
            verify(Qt.colorEqual(rect.color, ThemeMan.colorNavBarBtnBkgPressed))
            verify(Qt.colorEqual(rect.border.color, ThemeMan.colorNavBarBtnBorderPressed))
            mouseRelease(control)
            verify(Qt.colorEqual(rect.color, ThemeMan.colorNavBarBtnBkg))

            control.shape = control.shapeRect
            control.radiusShapeRect = 7
            compare(rect.radius, 7)
            control.controlEnabled = false
            compare(control.opacity, 0.5)
            // A disabled button shows no pressed look either.
            mousePress(control)
            verify(Qt.colorEqual(rect.color, ThemeMan.colorNavBarBtnBkg))
            mouseRelease(control)
        }

        function test_button() {
            var control = createTemporaryObject(button, root, { checkable: true })
            var clicked = spyOn(control, "clicked")
            var rect = childNamed(control, "backgroundRect")
            waitForRendering(control)
            verify(control.width >= 200)
            compare(control.font.pixelSize, 20)
            compare(control.font.weight, 50)

            mousePress(control)
            compare(control.opacity, 0.7)
            mouseRelease(control)
            compare(clicked.count, 1)
            verify(control.checked)
            compare(control.font.weight, 63)
            verify(Qt.colorEqual(rect.color, ThemeMan.colorNotificationCentralFilterBtnBkg))

            control.checkedBackgroundColor = ThemeMan.colorNotificationCentralFilterBtnBkgChecked
            control.checkedBorderWidth = ThemeMan.sizeNotificationCentralFilterBtnBorderChecked
            verify(Qt.colorEqual(rect.color, ThemeMan.colorNotificationCentralFilterBtnBkgChecked))
            compare(rect.border.width, ThemeMan.sizeNotificationCentralFilterBtnBorderChecked)

            control.forceActiveFocus()
            keyClick(Qt.Key_Space)
            compare(clicked.count, 2)
            verify(!control.checked)
            verify(Qt.colorEqual(rect.color, ThemeMan.colorNotificationCentralFilterBtnBkg))

            control.enabled = false
            compare(control.opacity, 0.5)
            mouseClick(control)
            compare(clicked.count, 2)
        }

        function test_checkButton_data() {
            return [
                { tag: "box", where: "box" },
                { tag: "label", where: "label" }
            ]
        }

        function test_checkButton(data) {
            var control = createTemporaryObject(checkButton, root)
            waitForRendering(control)
            var target = data.where === "box" ? control.box : control.label
            mouseClick(target)
            verify(control.checked)
            mouseClick(target)
            verify(!control.checked)
            compare(beneath.presses, 0)
        }

        function test_checkButtonKeys() {
            var control = createTemporaryObject(checkButton, root)
            control.box.forceActiveFocus()
            keyClick(Qt.Key_Space)
            verify(control.checked)
        }

        function test_checkButtonLayout_data() {
            return [
                { tag: "right", position: "right" },
                { tag: "bottom", position: "bottom" }
            ]
        }

        function test_checkButtonLayout(data) {
            var control = createTemporaryObject(checkButton, root, { textPosition: data.position })
            var box = control.box
            var label = control.label
            compare(label.height, box.height)
            verify(box.width >= box.indicator.width)
            if (data.position === control.position.right) {
                verify(label.x >= box.x + box.indicator.width)
                compare(control.width, box.width + label.implicitWidth)
                compare(control.height, box.height)
                compare(box.x, 0)
                compare(label.x, box.width)
                compare(label.horizontalAlignment, Text.AlignLeft)
            } else {
                compare(control.width, Math.max(box.width, label.implicitWidth))
                compare(control.height, box.height + label.height)
                compare(box.x, (control.width - box.width) / 2)
                compare(label.y, box.height)
                verify(label.y >= box.y + box.indicator.height)
                compare(label.horizontalAlignment, Text.AlignHCenter)
            }
            // A narrower button elides its label instead of spilling over.
            control.width = box.width + 20
            verify(label.x + label.width <= control.width + 0.5)
            control.enabled = false
            compare(label.opacity, 0.5)
        }

        function test_iconButton_data() {
            return [
                { tag: "click", longPress: false, hold: false, status: false, clicks: 1, longs: 0 },
                { tag: "hold, long press off", longPress: false, hold: true, status: false, clicks: 1, longs: 0 },
                { tag: "hold, long press on", longPress: true, hold: true, status: false, clicks: 0, longs: 1 },
                { tag: "status only", longPress: true, hold: true, status: true, clicks: 0, longs: 0 }
            ]
        }

        function test_iconButton(data) {
            var control = createTemporaryObject(iconButton, root, {
                enableLongPress: data.longPress, renderingStatusOnlyFlag: data.status })
            var clicked = spyOn(control, "clicked")
            var longPress = spyOn(control, "longPress")
            waitForRendering(control)
            mousePress(control)
            compare(control.opacity, data.status ? 1 : 0.5)
            if (data.hold) {
                Hold.untilHeld(testCase, control, testTime.scaled(5000))
                // Once the long press is taken the button looks released.
                compare(control.opacity, data.longs > 0 || data.status ? 1 : 0.5)
            }
            mouseRelease(control)
            compare(control.opacity, 1)
            compare(clicked.count, data.clicks)
            compare(longPress.count, data.longs)
        }

        function test_iconButtonIconSize_data() {
            // Diameter 80: the inscribed square has half-side sqrt(40^2 / 2).
            var half = Math.sqrt(40 * 40 / 2)
            return [
                { tag: "no margins", margins: 0, side: 2 * half },
                { tag: "margins 5", margins: 5, side: 2 * (half - 10) },
                { tag: "margins beyond the square", margins: 40, side: 0 }
            ]
        }

        function test_iconButtonIconSize(data) {
            var control = createTemporaryObject(iconButton, root, { icon_margins: data.margins })
            fuzzyCompare(control.icon.width, data.side, 0.001)
            fuzzyCompare(control.icon.height, data.side, 0.001)
            compare(control.icon.x + control.icon.width / 2, control.width / 2)
        }

        function test_toolButton() {
            var control = createTemporaryObject(toolBtn, root)
            var clicked = spyOn(control, "clicked")
            waitForRendering(control)
            compare(control.width, control.height)
            compare(control.radius, control.height / 2)
            mousePress(control)
            compare(control.opacity, 0.7)
            mouseRelease(control)
            compare(control.opacity, 1)
            compare(clicked.count, 1)
            control.enabled = false
            compare(control.opacity, 0.3)
        }
    }
}

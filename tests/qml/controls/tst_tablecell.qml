import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.12
import Core.Theme 1.0
import "qrc:/controls" as Controls
import "../Hold.js" as Hold

// Preference table cell and sector: click against swipe, EDIT / DELETE,
// long press, the cell's own switch, inline input with validator and focus
// colours, swatches, and the theme colours.
Item {
    id: root
    width: 600
    height: 400

    Component { id: cellComponent; Controls.CTableCell { width: 400; title: "Title" } }
    Component { id: sectorComponent; Controls.CTableSector { title: "Section" } }
    Component {
        id: twoInputs
        Column {
            property alias first: first
            property alias second: second
            width: 400
            Controls.CTableCell { id: first; width: 400; title: "First"; inputFieldControl: true }
            Controls.CTableCell { id: second; width: 400; title: "Second"; inputFieldControl: true }
        }
    }

    SignalSpy { id: clickedSpy; signalName: "entryClicked" }
    SignalSpy { id: swipeLeftSpy; signalName: "swipeLeft" }
    SignalSpy { id: swipeRightSpy; signalName: "swipeRight" }
    SignalSpy { id: editSpy; signalName: "editClicked" }
    SignalSpy { id: deleteSpy; signalName: "deleteClicked" }
    SignalSpy { id: switchSpy; signalName: "switchChanged" }
    SignalSpy { id: inputSpy; signalName: "inputFieldTextChanged" }
    SignalSpy { id: focusSpy; signalName: "inputFocusChanged" }
    SignalSpy { id: deletedSpy; signalName: "deleted" }
    SignalSpy { id: thumbSpy; signalName: "thumbnailClicked" }

    TestCase {
        id: cellCase
        name: "CTableCell"
        when: windowShown

        function makeCell(properties) {
            var cell = createTemporaryObject(cellComponent, root, properties || {})
            var spies = [clickedSpy, swipeLeftSpy, swipeRightSpy, editSpy, deleteSpy, switchSpy,
                         inputSpy, focusSpy, deletedSpy, thumbSpy]
            for (var i = 0; i < spies.length; ++i) {
                spies[i].target = cell
                spies[i].clear()
            }
            return cell
        }

        function cleanup() {
            ThemeMan.setTheme(ThemeMan.THEME_INDEX_LIGHT)
        }

        // The separators reach under the control at the right (a switch,
        // a check mark, an arrow) and stop as far from either edge without.
        function test_separatorsReachTheRightControl_data() {
            return [
                { tag: "switch", props: { switchControl: true }, control: "cellSwitch" },
                { tag: "check mark", props: { selected: true }, control: "rightIcon" },
                { tag: "arrow", props: { arrow: true }, control: "rightIcon" },
                { tag: "swatch and switch", props: { leftIconControl: true, leftIconPic: "#ff0000", switchControl: true },
                  control: "cellSwitch" },
                { tag: "title only", props: {}, control: "" }
            ]
        }

        function test_separatorsReachTheRightControl(data) {
            var props = Object.assign({ showDelimiterTop: true }, data.props)
            var cell = makeCell(props)
            waitForRendering(cell)
            var lines = [cell.topDelimiter, cell.bottomDelimiter]
            for (var i = 0; i < lines.length; ++i) {
                var right = lines[i].x + lines[i].width
                if (data.control === "") {
                    compare(right, cell.width - lines[i].x)
                    continue
                }
                var control = findChild(cell, data.control)
                verify(control.visible)
                var end = control.mapToItem(cell, control.width, 0).x
                verify(right >= end, "line ends at " + right + ", the control at " + end)
                verify(right <= cell.width)
            }
        }

        function test_theme_data() {
            return [
                { tag: "light", theme: ThemeMan.THEME_INDEX_LIGHT },
                { tag: "dark", theme: ThemeMan.THEME_INDEX_DARK }
            ]
        }

        function test_theme(data) {
            ThemeMan.setTheme(data.theme)
            var cell = makeCell({ arrow: true })
            compare(cell.color, ThemeMan.colorPrefTableCellBkg)
            compare(cell.height, ThemeMan.heightPrefTableCell)
            var title = findChild(cell, "titleText")
            compare(title.color, ThemeMan.colorPrefTableCellTitle)
            compare(title.font.pixelSize, ThemeMan.sizePrefTableCellTitle)
            compare(cell.bottomDelimiter.color, ThemeMan.colorPrefTableCellBorder)
            compare(String(findChild(cell, "rightIcon").controlIconImage.source), ThemeMan.sourcePrefTableCellNext)
            compare(cell.leftIconMaxSize, Qt.size(50, 50))
            mousePress(cell, 200, 40)
            compare(cell.isHighLighted, true)
            compare(cell.color, Qt.darker(ThemeMan.colorPrefTableCellBkg, 1.15))
            mouseRelease(cell, 200, 40)
            compare(cell.color, ThemeMan.colorPrefTableCellBkg)
        }

        function test_gesture_data() {
            return [
                { tag: "59 px left is a click", buttons: true, open: false, dx: -59,
                  clicks: 1, left: 0, right: 0, openAfter: false },
                { tag: "61 px left opens", buttons: true, open: false, dx: -61,
                  clicks: 0, left: 1, right: 0, openAfter: true },
                { tag: "61 px right closes an open cell", buttons: true, open: true, dx: 61,
                  clicks: 0, left: 0, right: 1, openAfter: false },
                { tag: "exactly 60 px only closes", buttons: true, open: true, dx: -60,
                  clicks: 0, left: 0, right: 0, openAfter: false },
                { tag: "click on an open cell is not an entry click", buttons: true, open: true, dx: 0,
                  clicks: 0, left: 0, right: 0, openAfter: true },
                { tag: "no buttons: swipe signals, no slide", buttons: false, open: false, dx: -61,
                  clicks: 0, left: 1, right: 0, openAfter: false },
                { tag: "no buttons: swipe right", buttons: false, open: false, dx: 61,
                  clicks: 0, left: 0, right: 1, openAfter: false }
            ]
        }

        function test_gesture(data) {
            var cell = makeCell({ editControl: data.buttons, deleteControl: data.buttons, tcIndex: 4 })
            if (data.open) {
                mouseDrag(cell, 300, 40, -100, 0)
                tryCompare(cell, "x", -cell.width / 2)
                swipeLeftSpy.clear()
            }
            if (data.dx === 0)
                mouseClick(cell, 100, 40)
            else
                mouseDrag(cell, data.dx < 0 ? 300 : 100, 40, data.dx, 0)
            compare(clickedSpy.count, data.clicks)
            if (data.clicks)
                compare(clickedSpy.signalArguments[0][0], 4)
            compare(swipeLeftSpy.count, data.left)
            compare(swipeRightSpy.count, data.right)
            compare(cell.isHighLighted, false)
            tryCompare(cell, "x", data.openAfter ? -cell.width / 2 : 0)
            compare(findChild(cell, "editButton").visible, data.openAfter)
            compare(findChild(cell, "deleteButton").visible, data.openAfter)
        }

        function test_buttons_data() {
            return [
                { tag: "edit", edit: true, del: false, button: "editButton", slide: 0.25, spy: "edit" },
                { tag: "delete", edit: false, del: true, button: "deleteButton", slide: 0.25, spy: "delete" },
                { tag: "delete beside edit", edit: true, del: true, button: "deleteButton", slide: 0.5, spy: "delete" },
                { tag: "edit beside delete", edit: true, del: true, button: "editButton", slide: 0.5, spy: "edit" }
            ]
        }

        function test_buttons(data) {
            var cell = makeCell({ editControl: data.edit, deleteControl: data.del, tcIndex: 9 })
            mouseDrag(cell, 300, 40, -100, 0)
            tryCompare(cell, "x", -cell.width * data.slide)
            var edit = findChild(cell, "editButton")
            var del = findChild(cell, "deleteButton")
            compare(edit.visible, data.edit)
            compare(del.visible, data.del)
            compare(edit.width, cell.width / 4)
            if (data.edit && data.del)
                compare(del.x, edit.x + edit.width)
            var button = findChild(cell, data.button)
            // The revealed button lies just right of the cell's own area.
            compare(button.x + cell.x >= cell.width * (1 - data.slide) - 1, true)
            mouseClick(button)
            var spy = data.spy === "edit" ? editSpy : deleteSpy
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], 9)
            compare((data.spy === "edit" ? deleteSpy : editSpy).count, 0)
            tryCompare(cell, "x", 0)
            tryCompare(button, "visible", false)
        }

        function test_longPressAndRightClick_data() {
            return [
                { tag: "right click", longPress: false },
                { tag: "press held for a second", longPress: true }
            ]
        }

        function test_longPressAndRightClick(data) {
            var cell = makeCell({ deleteControl: true })
            for (var round = 0; round < 2; ++round) {
                if (data.longPress) {
                    mousePress(cell, 100, 40)
                    Hold.untilHeld(cellCase, cell, testTime.scaled(5000))
                    mouseRelease(cell, 100, 40)
                } else {
                    mouseClick(cell, 100, 40, Qt.RightButton)
                }
                tryCompare(cell, "x", round === 0 ? -cell.width / 4 : 0)
            }
            compare(clickedSpy.count, 0)
            compare(cell.isHighLighted, false)
        }

        function test_disabled() {
            var cell = makeCell({ disabled: true, arrow: true, deleteControl: true })
            compare(cell.opacity, 0.2)
            verify(findChild(cell, "rightIcon").visible)
            mouseClick(cell, 100, 40)
            mouseClick(cell, 100, 40, Qt.RightButton)
            mouseDrag(cell, 300, 40, -100, 0)
            compare(clickedSpy.count, 0)
            compare(cell.isHighLighted, false)
            compare(cell.x, 0)
        }

        function test_disableClickAction() {
            var cell = makeCell({ disableClickAction: true, deleteControl: true, inputFieldControl: true })
            mouseClick(cell, 100, 40)
            mouseDrag(cell, 300, 40, -100, 0)
            compare(clickedSpy.count, 0)
            compare(cell.x, 0)
            compare(cell.inputField.readOnly, true)
        }

        function test_switchClick() {
            var cell = makeCell({ switchControl: true })
            var groove = findChild(cell, "switchGroove")
            var handle = findChild(cell, "switchHandle")
            verify(!findChild(cell, "rightIcon").visible)
            mouseClick(groove, 40, 12)
            tryCompare(switchSpy, "count", 1)
            compare(switchSpy.signalArguments[0][0], true)
            compare(cell.switchChecked, true)
            compare(handle.x, groove.width - handle.width)
            mouseClick(groove, 40, 12)
            tryCompare(switchSpy, "count", 2)
            compare(switchSpy.signalArguments[1][0], false)
            compare(handle.x, 0)
            compare(clickedSpy.count, 0)
        }

        function test_switchDrag_data() {
            return [
                { tag: "dragged past the middle", to: 45, state: true, reports: 1 },
                { tag: "dragged back before the middle", to: 20, state: false, reports: 0 }
            ]
        }

        // The switch reports when its handle stops: once no animation of
        // the switch runs.
        function waitSwitchStill(cell) {
            var cellSwitch = findChild(cell, "cellSwitch")
            tryVerify(function() {
                for (var i = 0; i < cellSwitch.resources.length; ++i) {
                    if (cellSwitch.resources[i].running)
                        return false
                }
                return true
            }, testTime.scaled(3000), "the switch still")
        }

        function test_switchDrag(data) {
            var cell = makeCell({ switchControl: true })
            var groove = findChild(cell, "switchGroove")
            var handle = findChild(cell, "switchHandle")
            mousePress(groove, 10, 12)
            mouseMove(groove, 20, 12)
            mouseMove(groove, data.to, 12)
            compare(handle.x, Math.max(0, Math.min(data.to - handle.width / 2, groove.width - handle.width)))
            mouseRelease(groove, data.to, 12)
            tryCompare(handle, "x", data.state ? groove.width - handle.width : 0)
            waitSwitchStill(cell)
            compare(switchSpy.count, data.reports)
            compare(cell.switchChecked, data.state)
        }

        function test_reportedStateWhileHeld() {
            var cell = makeCell({ switchControl: true, setSwitchChecked: true })
            var groove = findChild(cell, "switchGroove")
            var handle = findChild(cell, "switchHandle")
            compare(handle.x, groove.width - handle.width)
            compare(switchSpy.count, 0)
            mousePress(groove, 5, 12)
            cell.setSwitchChecked = false          // the page reports while the user holds
            compare(handle.x, groove.width - handle.width)
            cell.setSwitchChecked = true
            mouseRelease(groove, 5, 12)             // the user's toggle wins: off
            tryCompare(handle, "x", 0)
            tryCompare(switchSpy, "count", 1)
            compare(switchSpy.signalArguments[0][0], false)
            waitSwitchStill(cell)
            compare(switchSpy.count, 1)
        }

        function test_reportedStateMovesWithoutSignal() {
            var cell = makeCell({ switchControl: true })
            var groove = findChild(cell, "switchGroove")
            var handle = findChild(cell, "switchHandle")
            cell.setSwitchChecked = true
            compare(handle.x, groove.width - handle.width)
            cell.setSwitchChecked = false
            compare(handle.x, 0)
            cell.switchChecked = true
            compare(handle.x, groove.width - handle.width)
            waitSwitchStill(cell)
            compare(switchSpy.count, 0)
        }

        function test_swatch_data() {
            return [
                { tag: "colour swatch", pic: "#ff0000", swatch: true },
                { tag: "icon", pic: ThemeMan.sourcePrefTableCellCheck, swatch: false }
            ]
        }

        function test_swatch(data) {
            var cell = makeCell({ leftIconControl: true, leftIconPic: data.pic })
            var swatch = findChild(cell, "leftIconSwatch")
            var icon = findChild(cell, "leftIconImage")
            compare(swatch.visible, data.swatch)
            compare(icon.visible, !data.swatch)
            if (data.swatch) {
                compare(String(swatch.color), "#ff0000")
                compare(swatch.border.width, 1)
                compare(swatch.border.color, cell.borderColor)
                compare(swatch.height, 50)
            }
        }

        function test_thumbnailClick() {
            var cell = makeCell({ thumbnailControl: true, thumbnailPic: "#00ff00" })
            mouseClick(findChild(cell, "thumbnail"))
            compare(thumbSpy.count, 1)
        }

        function test_validator() {
            var cell = makeCell({ inputFieldControl: true, setInputFieldTextValidator: "[0-9]*" })
            verify(cell.inputField.validator !== null)
            cell.inputField.forceActiveFocus()
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_1)
            compare(cell.inputField.text, "1")
            cell.setInputFieldTextValidator = ""
            compare(cell.inputField.validator, null)
            keyClick(Qt.Key_B)
            compare(cell.inputField.text, "1b")
        }

        function test_returnMovesFocusAndReports() {
            var pair = createTemporaryObject(twoInputs, root)
            inputSpy.target = pair.first
            inputSpy.clear()
            pair.first.inputField.forceActiveFocus()
            keyClick(Qt.Key_4)
            keyClick(Qt.Key_2)
            keyClick(Qt.Key_Return)
            verify(inputSpy.count >= 1)
            compare(inputSpy.signalArguments[0][0], "42")
            verify(pair.second.inputField.activeFocus)
        }

        function test_titleClickFocusesInput() {
            var cell = makeCell({ inputFieldControl: true })
            mouseClick(findChild(cell, "titleText"))
            verify(cell.inputField.activeFocus)
        }

        function test_focusColours_data() {
            return [
                { tag: "mode 0 follows the focus", mode: 0, unfocused: false, focused: true, signals: true },
                { tag: "mode 1 never", mode: 1, unfocused: false, focused: false, signals: false },
                { tag: "mode 2 always", mode: 2, unfocused: true, focused: true, signals: false }
            ]
        }

        function test_focusColours(data) {
            var cell = makeCell({ inputFieldControl: true, inputFiledFocusMode: data.mode })
            var title = findChild(cell, "titleText")
            var focusColor = String(cell.focusColor(cell.titleTextColor))
            verify(focusColor !== String(cell.titleTextColor))
            compare(String(title.color) === focusColor, data.unfocused)
            cell.inputField.forceActiveFocus()
            compare(String(title.color) === focusColor, data.focused)
            compare(String(cell.inputField.color) === focusColor, data.focused)
            compare(String(cell.bottomDelimiter.color) === focusColor, data.focused)
            compare(focusSpy.count, data.signals ? 1 : 0)
            cell.inputField.focus = false
            compare(String(title.color) === focusColor, data.unfocused)
            if (data.signals)
                compare(focusSpy.signalArguments[1][0], false)
        }

        function test_focusColor_data() {
            return [
                { tag: "light colour gets lighter", color: "#c0c0c0", lighter: true },
                { tag: "dark colour gets darker", color: "#404040", lighter: false }
            ]
        }

        function test_focusColor(data) {
            var cell = makeCell()
            var c = Qt.darker(data.color, 1.0)
            compare(cell.focusColor(c), data.lighter ? Qt.lighter(c, 1.5) : Qt.darker(c, 1.5))
        }

        function test_tagsAndSubtitle() {
            var cell = makeCell({ subtitle: "Sub", tagsControl: true })
            compare(cell.height, ThemeMan.heightPrefTableCell + 29)
            verify(findChild(cell, "subtitleText").visible)
            cell.inputFieldControl = true
            verify(!findChild(cell, "subtitleText").visible)
        }

        function test_hiddenThenShownIsClosed() {
            var cell = makeCell({ deleteControl: true })
            mouseDrag(cell, 300, 40, -100, 0)
            tryCompare(cell, "x", -cell.width / 4)
            cell.visible = false
            cell.visible = true
            compare(cell.x, 0)
            compare(findChild(cell, "deleteButton").visible, false)
        }

        function test_destructionReportsIndex() {
            var cell = cellComponent.createObject(root, { tcIndex: 5 })
            deletedSpy.target = cell
            deletedSpy.clear()
            cell.destroy()
            tryCompare(deletedSpy, "count", 1)
            compare(deletedSpy.signalArguments[0][0], 5)
        }
    }

    TestCase {
        name: "CTableSector"
        when: windowShown

        function cleanup() {
            ThemeMan.setTheme(ThemeMan.THEME_INDEX_LIGHT)
        }

        function test_sector_data() {
            return [
                { tag: "light", theme: ThemeMan.THEME_INDEX_LIGHT },
                { tag: "dark", theme: ThemeMan.THEME_INDEX_DARK }
            ]
        }

        function test_sector(data) {
            ThemeMan.setTheme(data.theme)
            var sector = createTemporaryObject(sectorComponent, root)
            compare(sector.width, root.width)
            compare(sector.height, ThemeMan.heightPrefTableSector)
            compare(sector.color, ThemeMan.colorPrefTableSectorBkg)
            var title = findChild(sector, "sectorTitle")
            compare(title.text, "SECTION")
            compare(title.color, ThemeMan.colorPrefTableSectorTitle)
            compare(title.x, 10)
        }
    }
}

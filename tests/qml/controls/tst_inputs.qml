import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.3
import QtTest 1.12
import Core.Theme 1.0
import "qrc:/controls" as Controls

// Bordered label, text field, text area, search box, combo box and spacers:
// theme colours in both designs, clicks, typing and the combo box list.
Item {
    id: root
    width: 600
    height: 500

    Component { id: lblComponent; Controls.CLblBordered { width: 200; text: "Label" } }
    Component { id: fieldComponent; Controls.CTextField { width: 200 } }
    Component { id: areaComponent; Controls.CTextArea { width: 200; height: 100 } }
    Component { id: searchComponent; Controls.CSearchbox { width: 300; height: 40 } }
    Component { id: comboComponent; Controls.CCombobox { width: 200; model: ["One", "Two", "Three"] } }
    Component {
        id: spacerRow
        RowLayout {
            width: 400
            height: 300
            spacing: 0
            property alias spacerH: spacerH
            Rectangle { Layout.preferredWidth: 50; Layout.preferredHeight: 20 }
            Controls.CSpacerH { id: spacerH }
            ColumnLayout {
                Layout.fillHeight: true
                property alias spacerV: spacerV
                Rectangle { Layout.preferredWidth: 20; Layout.preferredHeight: 50 }
                Controls.CSpacerV { id: spacerV }
            }
        }
    }

    SignalSpy { id: clickSpy; signalName: "clicked" }
    SignalSpy { id: searchSpy; signalName: "searchInputChanged" }
    SignalSpy { id: activatedSpy; signalName: "activated" }

    TestCase {
        name: "Inputs"
        when: windowShown

        function cleanup() {
            ThemeMan.setTheme(ThemeMan.THEME_INDEX_LIGHT)
        }

        function test_theme_data() {
            return [
                { tag: "light", theme: ThemeMan.THEME_INDEX_LIGHT },
                { tag: "dark", theme: ThemeMan.THEME_INDEX_DARK }
            ]
        }

        function test_theme(data) {
            ThemeMan.setTheme(data.theme)
            var lbl = createTemporaryObject(lblComponent, root)
            compare(lbl.background.color, ThemeMan.colorListEntryBkg)
            compare(lbl.background.border.color, ThemeMan.colorListEntryBorder)
            compare(lbl.label.color, ThemeMan.colorListEntryLabel)

            var field = createTemporaryObject(fieldComponent, root)
            compare(field.color, ThemeMan.colorListEntryText)
            compare(field.backgroundRect.color, ThemeMan.colorListEntryBkg)
            compare(field.backgroundRect.border.width, ThemeMan.sizeListEntryBorder)
            compare(field.selectedTextColor, Qt.darker(ThemeMan.colorListEntryText, 1.2))
            compare(field.selectionColor, Qt.darker(ThemeMan.colorListEntryBkg, 1.2))

            var area = createTemporaryObject(areaComponent, root)
            compare(area.color, ThemeMan.colorListEntryText)
            compare(area.backgroundRect.color, ThemeMan.colorListEntryBkg)

            var search = createTemporaryObject(searchComponent, root)
            var bar = findChild(search, "searchBar")
            compare(bar.color, ThemeMan.colorListEntryBkg)
            compare(bar.border.width, 2)
            compare(search.inputField.color, ThemeMan.colorListEntryText)
            compare(findChild(search, "searchIcon").controlIconColor, ThemeMan.colorListEntryIcon)

            var combo = createTemporaryObject(comboComponent, root)
            compare(findChild(combo, "comboBackground").color, ThemeMan.colorListEntryBkg)
            compare(findChild(combo, "comboText").color, ThemeMan.colorListEntryText)
        }

        function test_borderedLabel_data() {
            return [
                { tag: "interactive", interactive: true, border: true, clicks: 1 },
                { tag: "not interactive", interactive: false, border: true, clicks: 0 },
                { tag: "no border", interactive: true, border: false, clicks: 1 }
            ]
        }

        function test_borderedLabel(data) {
            var lbl = createTemporaryObject(lblComponent, root,
                                            { interactive: data.interactive, borderVisible: data.border })
            clickSpy.target = lbl
            clickSpy.clear()
            mouseClick(lbl)
            compare(clickSpy.count, data.clicks)
            compare(lbl.background.border.width, data.border ? 1 : 0)
            compare(lbl.dropShadow.visible, data.border)
            compare(lbl.implicitWidth, 100)
            compare(lbl.implicitHeight, 40)
            lbl.enabled = false
            compare(lbl.opacity, 0.5)
        }

        function test_textFieldTyping() {
            var field = createTemporaryObject(fieldComponent, root)
            compare(field.font.pixelSize, 20)
            verify(field.selectByMouse)
            field.forceActiveFocus()
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_B)
            compare(field.text, "ab")
            field.enabled = false
            compare(field.opacity, 0.5)
            compare(field.background.opacity, 0.5)
        }

        function test_textAreaTyping() {
            var area = createTemporaryObject(areaComponent, root)
            area.forceActiveFocus()
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_B)
            compare(area.text, "a\nb")
            keyClick(Qt.Key_Left, Qt.ShiftModifier)
            compare(area.selectedText, "b")
        }

        function test_searchbox() {
            var search = createTemporaryObject(searchComponent, root)
            searchSpy.target = search
            searchSpy.clear()
            compare(search.placeholderText, "Search...")
            compare(search.inputField.width, search.width - 15 - search.height)
            compare(findChild(search, "searchBar").radius, search.height / 2)
            mouseClick(search.inputField)
            keyClick(Qt.Key_K)
            keyClick(Qt.Key_N)
            keyClick(Qt.Key_X)
            compare(searchSpy.count, 3)
            compare(searchSpy.signalArguments[2][0], "knx")
            keyClick(Qt.Key_Backspace)
            compare(searchSpy.signalArguments[3][0], "kn")
            compare(search.searchInputText, "kn")
        }

        function test_comboboxList() {
            var combo = createTemporaryObject(comboComponent, root, { currentIndex: 0 })
            activatedSpy.target = combo
            activatedSpy.clear()
            var indicator = findChild(combo, "comboIndicator")
            mouseClick(combo)
            tryCompare(combo.popup, "opened", true)
            compare(indicator.rotation, 180)
            mouseClick(combo)
            tryCompare(combo.popup, "visible", false)
            compare(indicator.rotation, 0)

            mouseClick(combo)
            tryCompare(combo.popup, "opened", true)
            compare(combo.popup.y, combo.height - 1)
            compare(combo.popup.width, combo.width)
            var list = combo.popup.contentItem
            tryVerify(function () { return list.itemAtIndex(2) !== null })
            mouseClick(list.itemAtIndex(2))
            tryCompare(combo.popup, "visible", false)
            compare(combo.currentIndex, 2)
            compare(activatedSpy.count, 1)
            compare(findChild(combo, "comboText").text, "Three")

            // After an entry closed the list, the next press opens it again.
            mouseClick(combo)
            tryCompare(combo.popup, "opened", true)
            keyClick(Qt.Key_Escape)
            tryCompare(combo.popup, "visible", false)
            mouseClick(combo)
            tryCompare(combo.popup, "opened", true)
            combo.popup.close()
        }

        function test_spacers() {
            var row = createTemporaryObject(spacerRow, root)
            verify(row.spacerH.width > 300)
            tryVerify(function () { return row.children[2].spacerV.height > 200 })
        }
    }
}

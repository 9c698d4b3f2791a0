import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.12
import Core.Theme 1.0
import Core.Info 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0

// The room settings pages on a stack of their own over the demo panel: a
// new room and an existing one opened, edited on their sub-pages and saved;
// nothing reaches the panel before the save, and a room without a name is
// not saved.
Item {
    id: root
    width: 600
    height: 900

    StackView {
        id: stack
        anchors.fill: parent
        initialItem: Item {}
    }

    TestCase {
        name: "RoomPages"
        when: windowShown

        property int savedPerm: 0
        property string savedUser: ""

        function initTestCase() {
            verify(panelbench.openDemo(), "the demo panel comes up")
            savedPerm = ThemeMan.cur_perm
            savedUser = ThemeMan.cur_user
            ThemeMan.setCurrentUserPermission("99", -1)
        }

        function cleanupTestCase() {
            ThemeMan.setCurrentUserPermission(savedUser, savedPerm)
            panelbench.close()
        }

        function init() {
            panelbench.clearRequests()
        }

        function cleanup() {
            stack.pop(stack.get(0), StackView.Immediate)
        }

        function open(name, props) {
            var component = Qt.createComponent("qrc:/prefstack/room/" + name + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            var page = stack.push(component, props ? props : {}, StackView.Immediate)
            tryCompare(page.StackView, "status", StackView.Active)
            // The stack takes no press while a transition of the test before runs.
            tryCompare(stack, "busy", false)
            waitForRendering(page)
            return page
        }

        // The shown row of a title, -1 when the page hides it.
        function rowOf(page, title) {
            var rows = page.mainListFilter
            for (var i = 0; i < rows.rowCount(); ++i) {
                if (rows.rowData(i, 257) === title)
                    return i
            }
            return -1
        }

        function titles(page) {
            var out = []
            var rows = page.mainListFilter
            for (var i = 0; i < rows.rowCount(); ++i)
                out.push(rows.rowData(i, 257))
            return out
        }

        function cellOf(page, title) {
            var row = rowOf(page, title)
            verify(row >= 0, title + " is not shown")
            page.mainList.positionViewAtIndex(row, ListView.Contain)
            var cell = null
            tryVerify(function () { cell = page.mainList.itemAtIndex(row); return cell !== null })
            return cell
        }

        // Qt Quick Test stamps its clicks a double click's interval apart:
        // a click makes no double click with the last.
        function click(item) {
            mouseClick(item)
        }

        // Clicks a row; the page it opened, or null.
        function clickEntry(page, title) {
            var before = stack.depth
            click(cellOf(page, title))
            tryCompare(stack, "busy", false)
            if (stack.depth <= before)
                return null
            waitForRendering(stack.currentItem)
            return stack.currentItem
        }

        function findChild(item, name) {
            if (!item)
                return null
            if (item.objectName === name)
                return item
            var children = item.children
            for (var i = 0; i < children.length; ++i) {
                var found = findChild(children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function typeInto(cell, text) {
            var input = cell.inputField
            input.forceActiveFocus()
            input.selectAll()
            keyClick(Qt.Key_Delete)
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
        }

        // The element requests sent since the last clear: key -> payload.
        function elementRequests() {
            panelbench.settle()
            var out = {}
            var prefix = "request/DB/persistent/elements/objects_list/"
            var requests = panelbench.requests()
            for (var i = 0; i < requests.length; ++i) {
                var topic = String(requests[i].topic)
                if (topic.indexOf(prefix) === 0)
                    out[topic.substring(prefix.length)] = requests[i].payload
            }
            return out
        }

        // Back one page, once the stack is still.
        function back() {
            tryCompare(stack, "busy", false)
            stack.pop(StackView.Immediate)
            tryCompare(stack, "busy", false)
        }

        function count(map) {
            return Object.keys(map).length
        }

        // A new room: the defaults, the name field with the focus, the rows.
        function test_newRoom() {
            var page = open("PRoom")
            compare(page.preftitle, "Add room")
            var room = page.room
            compare(room.name, "")
            compare(room.room_picture, ThemeMan.getRoomDefaultPic())
            compare(room.flags, PS_object_element_t.ELEMENT_FLAG_ENABLED | PS_object_element_t.ELEMENT_FLAG_VISIBLE
                    | PSOE_room.ROOM_FLAG_LIGHT_ENABLED | PSOE_room.ROOM_FLAG_MUSIC_ENABLED
                    | PSOE_room.ROOM_FLAG_SHUTTER_ENABLED | PSOE_room.ROOM_FLAG_TEMPERATURE_ENABLED)
            compare(room.design, dbman.element_store.getOptionsDesign(PS_elements_t.OPTIONS_DESIGN_DEFAULT))
            compare(room.element_list, [])
            var expected = ["Name", "Description", "Background"]
            if (Info.getAppFeatureSlimDesign())
                expected.push("Grid layout")
            expected.push("Room main functions", "Generic")
            compare(titles(page), expected)
            tryVerify(function () { return cellOf(page, "Name").inputField.activeFocus })
            compare(cellOf(page, "Background").thumbnailPic,
                    "qrc:/design/backgrounds/" + ThemeMan.iconPrefix + "_bkg_" + ThemeMan.getRoomDefaultPic())
        }

        function test_nameRequired_data() {
            return [{ tag: "empty", name: "" }, { tag: "blanks", name: "   " }]
        }

        // Without a name nothing is saved and the page stays.
        function test_nameRequired(data) {
            var page = open("PRoom")
            typeInto(cellOf(page, "Name"), data.name)
            page.aboutToSave()
            compare(count(elementRequests()), 0)
            compare(stack.currentItem, page)
        }

        // A new room edited on every sub-page, sent only on save, as one
        // room of the main page.
        function test_saveNewRoom() {
            var page = open("PRoom")
            typeInto(cellOf(page, "Name"), "Sauna")
            typeInto(cellOf(page, "Description"), "Downstairs")
            compare(page.room.name, "Sauna")

            var main = clickEntry(page, "Room main functions")
            verify(main !== null)
            compare(main.preftitle, "Main functions")
            compare(titles(main), ["Visibility for unauthorized", "Main lights", "Main shutters", "Main music",
                                   "Room temperature"])
            verify(cellOf(main, "Main music").setSwitchChecked)
            click(findChild(cellOf(main, "Main music"), "cellSwitch"))
            tryVerify(function () { return !dbman.getFlag(page.room.flags, PSOE_room.ROOM_FLAG_MUSIC_ENABLED) })
            back()

            var background = clickEntry(page, "Background")
            verify(background !== null)
            compare(background.preftitle, "Background")
            var colours = clickEntry(background, "Colour")
            verify(colours !== null)
            compare(colours.preftitle, "Colour")
            click(cellOf(colours, "lime"))
            tryCompare(stack, "currentItem", background)
            tryCompare(stack, "busy", false)
            compare(page.room.room_picture, "#ffecffd6")
            tryCompare(cellOf(background, "Colour"), "thumbnailPic", "#ffecffd6")
            back()
            tryCompare(cellOf(page, "Background"), "thumbnailPic", "#ffecffd6")

            var generic = clickEntry(page, "Generic")
            verify(generic !== null)
            compare(titles(generic), ["Permissions", "Visible"])
            back()

            // Nothing left so far.
            compare(count(elementRequests()), 0)
            var before = dbman.element_store.getElementsCount()
            page.aboutToSave()
            var sent = elementRequests()
            compare(count(sent), 1)
            var key = Object.keys(sent)[0]
            var payload = sent[key]
            compare(payload.name, "Sauna")
            compare(payload.description, "Downstairs")
            compare(payload.rooms, ["0"])
            compare(payload.room_picture, "#ffecffd6")
            compare(payload.type, PS_object_element_t.ELEMENT_TYPE_ROOM)
            verify(!dbman.getFlag(payload.flags, PSOE_room.ROOM_FLAG_MUSIC_ENABLED))
            verify(dbman.getFlag(payload.flags, PSOE_room.ROOM_FLAG_LIGHT_ENABLED))
            // The wizard is gone; the panel's answer brings the room.
            tryCompare(stack, "depth", 1)
            tryVerify(function () { return dbman.element_store.getElementByID(key) !== null })
            compare(dbman.element_store.getElementByID(key).name, "Sauna")
            compare(dbman.element_store.getElementsCount(), before)
        }

        // An existing room: a copy is edited; the room itself changes only
        // once the panel answers the save. Saving on a sub-page saves too.
        function test_editRoom() {
            var stored = dbman.element_store.getElementByID("2")
            verify(stored !== null)
            var page = open("PRoom", { "element_key": "2", "preftitle": stored.name })
            compare(page.preftitle, "Kitchen")
            compare(page.room.name, "Kitchen")
            compare(page.room.element_list, stored.element_list)
            verify(page.room !== stored)

            var generic = clickEntry(page, "Generic")
            compare(generic.preftitle, "Generic")
            verify(cellOf(generic, "Visible").setSwitchChecked)
            click(findChild(cellOf(generic, "Visible"), "cellSwitch"))
            tryVerify(function () { return !dbman.getFlag(page.room.flags, PS_object_element_t.ELEMENT_FLAG_VISIBLE) })
            verify(!dbman.getFlag(page.room.flags, PS_object_element_t.ELEMENT_FLAG_VISIBLE))
            verify(dbman.getFlag(stored.flags, PS_object_element_t.ELEMENT_FLAG_VISIBLE))
            generic.aboutToSave()
            var sent = elementRequests()
            compare(Object.keys(sent), ["2"])
            compare(sent["2"].name, "Kitchen")
            compare(sent["2"].element_list, stored.element_list)
            verify(!dbman.getFlag(sent["2"].flags, PS_object_element_t.ELEMENT_FLAG_VISIBLE))
            tryCompare(stack, "depth", 1)
            tryVerify(function () {
                var now = dbman.element_store.getElementByID("2")
                return now && !dbman.getFlag(now.flags, PS_object_element_t.ELEMENT_FLAG_VISIBLE)
            })
        }

        // The grid layout offers the classic and the slim design.
        function test_gridLayout() {
            verify(Info.getAppFeatureSlimDesign())
            var page = open("PRoom")
            var selection = clickEntry(page, "Grid layout")
            verify(selection !== null)
            compare(selection.mainListModel.count(), 2)
            var slim = dbman.element_store.getLocalizedElementsDesign(PS_object_element_t.ELEMENT_DESIGN_SLIM)
            click(cellOf(selection, slim))
            tryCompare(stack, "currentItem", page)
            compare(page.room.design, PS_object_element_t.ELEMENT_DESIGN_SLIM)
            tryCompare(cellOf(page, "Grid layout"), "selectionText", slim)
        }

        function test_backgroundSelection_data() {
            return [
                { tag: "pictures", type: 0, rows: 20, current: "living.jpg" },
                { tag: "colours", type: 1, rows: 13, current: "#ffd6deff" }
            ]
        }

        // The design's pictures or colours, sorted by name, the current one
        // marked, searchable.
        function test_backgroundSelection(data) {
            var page = open("PRoom_BkgSelection", { "preftitle": "Picture", "selectionType": data.type,
                                                    "selection": data.current })
            page.searchbox.searchInputText = ""
            compare(page.mainListModel.count(), data.rows)
            var names = titles(page)
            compare(names.length, data.rows)
            var sorted = names.slice().sort(function (a, b) { return a.toLowerCase().localeCompare(b.toLowerCase()) })
            compare(names, sorted)
            var marked = []
            for (var i = 0; i < page.mainListModel.count(); ++i) {
                var row = page.mainListModel.get(i)
                if (row.entrySelected)
                    marked.push(row.entryTag)
                if (data.type === 0)
                    compare(row.entryThumbnailPic, "qrc:/design/backgrounds/" + ThemeMan.iconPrefix + "_bkg_" + row.entryTag)
                else
                    compare(row.entryThumbnailPic, row.entryTag)
            }
            compare(marked, [data.current])

            page.searchbox.searchInputText = data.type === 0 ? "GAR" : "blue"
            var found = titles(page)
            verify(found.length > 0 && found.length < data.rows)
            for (var j = 0; j < found.length; ++j)
                verify(found[j].toLowerCase().indexOf(data.type === 0 ? "gar" : "blue") >= 0, found[j])
            page.searchbox.searchInputText = ""
        }
    }
}

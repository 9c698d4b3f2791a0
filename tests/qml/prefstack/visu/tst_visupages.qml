import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.12
import Core.Theme 1.0
import Core.Info 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0

// The visualisation menu and the design pages on a stack of their own: the
// design read from the element store's options, the options and status-bar
// functions a save builds, and the two sub-pages.
Item {
    id: root
    width: 600
    height: 900

    StackView {
        id: stack
        anchors.fill: parent
    }

    Component {
        id: baseComponent
        Item {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        name: "VisuPages"
        when: windowShown

        property int savedPerm: 0
        property string savedUser: ""
        property var savedOptions: ({})
        readonly property var store: dbman.element_store

        function initTestCase() {
            savedPerm = ThemeMan.cur_perm
            savedUser = ThemeMan.cur_user
            savedOptions = store.options
            ThemeMan.setCurrentUserPermission("99", 0xffff)
        }

        function cleanupTestCase() {
            store.options = savedOptions
            ThemeMan.setCurrentUserPermission(savedUser, savedPerm)
        }

        function cleanup() {
            stack.clear(StackView.Immediate)
        }

        function open(name, params) {
            if (stack.depth === 0)
                stack.push(baseComponent, {}, StackView.Immediate)
            var component = Qt.createComponent("qrc:/prefstack/" + name + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            var page = stack.push(component, params || {}, StackView.Immediate)
            tryCompare(page.StackView, "status", StackView.Active)
            // The stack takes no press while a transition of the test before runs.
            tryCompare(stack, "busy", false)
            waitForRendering(page)
            return page
        }

        function spy(target, signalName) {
            return createTemporaryObject(spyComponent, root, { "target": target, "signalName": signalName })
        }

        function entry(page, tag) {
            var model = page.mainListModel
            for (var i = 0; i < model.count(); ++i) {
                if (model.get(i).entryTag === tag)
                    return model.get(i)
            }
            return null
        }

        function test_visuMenu() {
            var page = open("config/visu/PVisu")
            compare(page.preftitle, "Visualisation")
            var design = entry(page, "visu_design")
            compare(design.entryTitle, "Design")
            compare(design.entrySubtitle, "Customize look & feel")
            verify(design.entryEnableArrow)
        }

        // The flags and designs read from the options.
        function test_readOptions_data() {
            return [
                { tag: "none", options: {}, grid: false, noDate: false, single: false, designs: [0, 0, 0, 0, 0] },
                { tag: "single room", options: { "flags": 5, "design": { "default": 1, "home": 1, "": 1 } },
                  grid: true, noDate: false, single: true, designs: [1, 0, 0, 1, 1] },
                { tag: "no date", options: { "flags": 2, "design": { "plugins": 1, "favorites": 1 } },
                  grid: false, noDate: true, single: false, designs: [0, 1, 1, 0, 0] }
            ]
        }

        function test_readOptions(data) {
            store.options = data.options
            var page = open("config/visu/design/PDesign")
            compare(page._designGridMode, data.grid)
            compare(page._designDisableDateTime, data.noDate)
            compare(page._designSingleRoom, data.single)
            compare(JSON.stringify(page._designElementsDesign), JSON.stringify(data.designs))
            compare(entry(page, "design_date_time").entrySwitchChecked, !data.noDate)
            compare(entry(page, "design_single_room").entrySwitchChecked, data.single)
            // Grid selection is off in this product; grid layout is on.
            compare(entry(page, "design_grid_mode").entryVisible, Info.getAppEnableVisuGridSelection())
            compare(entry(page, "design_grid_layout").entryVisible, Info.getAppFeatureSlimDesign())
        }

        // A save changes only its three flags and stores exactly five slots.
        function test_buildOptions() {
            store.options = { "flags": 0x1f0 | 2, "design": { "default": 1, "old": 1 }, "other": "kept" }
            var page = open("config/visu/design/PDesign")
            entry(page, "design_date_time").emitActionSwitch(true)
            entry(page, "design_single_room").emitActionSwitch(true)
            page._designElementsDesign = [1, 0, 1, false, 1]
            var options = page.buildOptions()
            compare(options["flags"], 0x1f0 | 4)
            compare(options["other"], "kept")
            compare(JSON.stringify(Object.keys(options["design"]).sort()), JSON.stringify(["", "default", "favorites", "home", "plugins"]))
            compare(options["design"]["default"], 1)
            compare(options["design"]["plugins"], 0)
            compare(options["design"]["favorites"], 1)
            compare(options["design"][""], 1)
            // Nothing is stored before the save: the store keeps its options.
            compare(store.options["flags"], 0x1f0 | 2)
        }

        // Both status-bar records, type "@item", also when off.
        function test_buildGuiFuncs() {
            var page = open("config/visu/design/PDesign")
            page._designEnableTempOutdoor = true
            page._designItemKeyTempOutdoor = "item7"
            page._designEnableTempIndoor = false
            var map = page.buildGuiFuncs()
            compare(map[1].name, "visu_temp_out")
            compare(map[1].id, "item7")
            compare(map[1].enabled, true)
            compare(map[1].type, "@item")
            compare(map[2].name, "visu_temp_in")
            compare(map[2].enabled, false)
            compare(map[2].type, "@item")
            dbman.deletePointer(map[1])
            dbman.deletePointer(map[2])
        }

        // The tile-design sub-page clears the slot its mode hides and hands
        // its choices back to the design page.
        function test_elementsDesign_data() {
            return [
                { tag: "home", single: false, home: true, expect: [1, 1, 1, 1, 0] },
                { tag: "single room", single: true, home: false, expect: [1, 1, 1, 0, 1] }
            ]
        }

        function test_elementsDesign(data) {
            store.options = { "flags": data.single ? 4 : 0,
                              "design": { "default": 1, "plugins": 1, "favorites": 1, "home": 1, "": 1 } }
            var page = open("config/visu/design/PDesign")
            entry(page, "design_grid_layout").emitActionEntryClicked()
            tryVerify(function () { return stack.currentItem !== page })
            var sub = stack.currentItem
            tryCompare(sub.StackView, "status", StackView.Active)
            compare(entry(sub, "design_slot_home").entryVisible, data.home)
            compare(entry(sub, "design_slot_single_room").entryVisible, data.single)
            compare(sub.elementsDesign.map(Number), data.expect)
            compare(page._designElementsDesign.map(Number), data.expect)
            sub._setSlot(0, 0)
            compare(Number(page._designElementsDesign[0]), 0)
            compare(entry(sub, "design_slot_default").entrySelectionText, store.getLocalizedElementsDesign(0))
        }

        // The status-bar sub-page reports its switch at once.
        function test_guifuncPage() {
            var page = open("config/visu/design/PDesign")
            entry(page, "design_temp_indoor").emitActionEntryClicked()
            tryVerify(function () { return stack.currentItem !== page })
            var sub = stack.currentItem
            tryCompare(sub.StackView, "status", StackView.Active)
            compare(sub.functype, 2)
            compare(sub.headertitle, dbman.guifunc_store.getLocalizedGuiFuncName(2))
            compare(entry(sub, "guifunc_datapoint").entryVisible, !Info.baos_mode)
            entry(sub, "guifunc_enable").emitActionSwitch(true)
            compare(page._designEnableTempIndoor, true)
            compare(page._designEnableTempOutdoor, false)
        }

        // Leaving without a save stores nothing.
        function test_leaveWithoutSave() {
            store.options = { "flags": 0 }
            var page = open("config/visu/design/PDesign")
            var saved = spy(page, "saved")
            entry(page, "design_single_room").emitActionSwitch(true)
            page.pop()
            compare(saved.count, 0)
            compare(store.options["flags"], 0)
        }

        // Single-room mode without rooms saves at once, with the new room.
        function test_singleRoomWithoutRooms() {
            store.options = { "flags": 0 }
            var page = open("config/visu/design/PDesign")
            var saved = spy(page, "saved")
            entry(page, "design_single_room").emitActionSwitch(true)
            compare(store.getRoomsList().length, 0)
            page.aboutToSave()
            compare(saved.count, 1)
            verify(!page.singleRoomDialog.visible)
        }
    }
}

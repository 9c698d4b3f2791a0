import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.12
import Core.Theme 1.0
import Core.Info 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates

// The page templates of the preferences: the page life of PBase on a stack,
// the permission filter of PList and the marking and answer of PSelection.
Item {
    id: root
    width: 600
    height: 800

    readonly property int permAdmin: PS_object_user_t.USER_PERMISSION_ADMIN_PREF
    readonly property int permUser: PS_object_user_t.USER_PERMISSION_USER_PREF
    readonly property int permSchedules: PS_object_user_t.USER_PERMISSION_SCHEDULES

    StackView {
        id: stack
        anchors.fill: parent
    }

    Component {
        id: baseComponent
        Templates.PBase {
            property int pushedCount: 0
            property int activateCount: 0
            property int deactivateCount: 0
            property int poppedCount: 0
            onPushed: ++pushedCount
            onActivate: ++activateCount
            onDeactivate: ++deactivateCount
            onPopped: ++poppedCount
        }
    }

    Component {
        id: listComponent
        Templates.PList {
            mainListModel: PrefModel {
                list: [
                    PrefModelElement { entryTitle: "everybody"; permission: 0 },
                    PrefModelElement { entryTitle: "user"; permission: root.permUser },
                    PrefModelElement { entryTitle: "admin"; permission: root.permAdmin },
                    PrefModelElement { entryTitle: "schedules or user"; permission: root.permSchedules | root.permUser },
                    PrefModelElement { entryTitle: "hidden"; permission: 0; entryVisible: false }
                ]
            }
        }
    }

    Component {
        id: searchComponent
        Templates.PList_Search {
            mainListModel: PrefModel {
                list: [
                    PrefModelElement { entryTitle: "one" },
                    PrefModelElement { entryTitle: "two" },
                    PrefModelElement { entryTitle: "three" }
                ]
            }
        }
    }

    Component {
        id: selectionModelComponent
        PrefModel {
            list: [
                PrefModelElement { entryTitle: "a1"; entryTag: "a"; entryNumber: 1 },
                PrefModelElement { entryTitle: "b1"; entryTag: "b"; entryNumber: 1 },
                PrefModelElement { entryTitle: "b2"; entryTag: "b"; entryNumber: 2 },
                PrefModelElement { entryTitle: "c3"; entryTag: "c"; entryNumber: 3 }
            ]
        }
    }

    Component {
        id: selectionComponent
        Templates.PSelection {}
    }

    SignalSpy {
        id: selectionSpy
        signalName: "didSelection"
    }

    TestCase {
        name: "Templates"
        when: windowShown

        property int savedPerm: 0
        property string savedUser: ""

        function initTestCase() {
            savedPerm = ThemeMan.cur_perm
            savedUser = ThemeMan.cur_user
        }

        function cleanup() {
            stack.clear(StackView.Immediate)
            ThemeMan.setCurrentUserPermission(savedUser, savedPerm)
            selectionSpy.clear()
        }

        // PBase: pushed once, activate each time the page comes on top,
        // deactivate when covered, popped when the stack removes it.
        function test_baseLifecycle_data() {
            return [
                { tag: "immediate", operation: StackView.Immediate },
                { tag: "transition", operation: StackView.Transition }
            ]
        }

        function test_baseLifecycle(data) {
            var first = stack.push(baseComponent, {}, data.operation)
            tryCompare(first.StackView, "status", StackView.Active)
            compare(first.pushedCount, 1)
            compare(first.activateCount, 1)

            var second = stack.push(baseComponent, {}, data.operation)
            tryCompare(second.StackView, "status", StackView.Active)
            compare(first.deactivateCount, 1)

            stack.pop(data.operation)
            tryCompare(first.StackView, "status", StackView.Active)
            compare(first.pushedCount, 1)
            compare(first.activateCount, 2)
            compare(first.poppedCount, 0)

            var popped = 0
            first.popped.connect(function () { ++popped })
            var third = stack.push(baseComponent, {}, data.operation)
            tryCompare(third.StackView, "status", StackView.Active)
            stack.pop(stack.get(0), StackView.Immediate)
            compare(third.poppedCount, 1)
            stack.clear(StackView.Immediate)
            compare(popped, 1)
        }

        // A page popped by hand and then removed says so once.
        function test_basePopOnce() {
            var page = stack.push(baseComponent, {}, StackView.Immediate)
            var spy = createTemporaryObject(signalSpyComponent, root, { target: page, signalName: "popped" })
            page.pop()
            stack.clear(StackView.Immediate)
            compare(spy.count, 1)
        }

        function test_copyElementProperties() {
            var page = stack.push(baseComponent, {}, StackView.Immediate)
            var origin = createTemporaryObject(elementComponent, root, { entryTitle: "t", entryNumber: 7, objectName: "o" })
            var target = createTemporaryObject(elementComponent, root, { objectName: "kept" })
            page.copyElementProperties(target, origin)
            compare(target.entryTitle, "t")
            compare(target.entryNumber, 7)
            compare(target.objectName, "kept")
            page.copyElementProperties(null, origin)
        }

        // PList: rows are shown by the current user's permission bits.
        function test_listFiltersByPermission_data() {
            return [
                { tag: "no permission", perm: 0, titles: ["everybody"] },
                { tag: "user", perm: root.permUser, titles: ["everybody", "user", "schedules or user"] },
                { tag: "schedules", perm: root.permSchedules, titles: ["everybody", "schedules or user"] },
                { tag: "admin", perm: root.permAdmin, titles: ["everybody", "admin"] },
                { tag: "all", perm: 0xffff, titles: ["everybody", "user", "admin", "schedules or user"] }
            ]
        }

        function test_listFiltersByPermission(data) {
            ThemeMan.setCurrentUserPermission("1", data.perm)
            var page = stack.push(listComponent, {}, StackView.Immediate)
            var filter = page.mainListFilter
            compare(filter.rowCount(), data.titles.length)
            for (var i = 0; i < data.titles.length; ++i)
                compare(filter.rowData(i, 257), data.titles[i])
            // The list follows a change of the user.
            ThemeMan.setCurrentUserPermission("0", 0)
            compare(filter.rowCount(), 1)
            tryCompare(page.mainList, "count", 1)
        }

        // PList_Search starts with the session's last search, stores each
        // change of the box and reports it; its count is the model's rows.
        function test_search() {
            Info.lastSearchKeyword = "tw"
            var page = stack.push(searchComponent, {}, StackView.Immediate)
            var spy = createTemporaryObject(signalSpyComponent, root, { target: page, signalName: "searchInputChanged" })
            compare(page.searchbox.searchInputText, "tw")
            compare(page.searchbox.count, 3)
            page.mainListModel.append(page.mainListModel.createObject())
            compare(page.searchbox.count, 4)

            page.searchbox.inputField.forceActiveFocus()
            page.searchbox.inputField.selectAll()
            keyClick(Qt.Key_O)
            keyClick(Qt.Key_N)
            compare(Info.lastSearchKeyword, "on")
            compare(spy.count, 2)
            compare(spy.signalArguments[1][0], "on")
            // The list starts below the search strip.
            verify(page.mainList.y >= page.searchbox.y + page.searchbox.height)
            Info.lastSearchKeyword = ""
        }

        function _selectionPage(roles, selection) {
            var model = createTemporaryObject(selectionModelComponent, root)
            var page = stack.push(baseComponent, {}, StackView.Immediate)
            page = stack.push(selectionComponent, {
                                  "title": "Pick", "selection": selection, "selectionRole": roles,
                                  "mainListModel": model, "selection_tag": 5
                              }, StackView.Immediate)
            tryCompare(page.StackView, "status", StackView.Active)
            selectionSpy.target = page
            return page
        }

        function _selectedTitles(page) {
            var titles = []
            for (var i = 0; i < page.mainList.count; ++i) {
                var cell = page.mainList.itemAtIndex(i)
                verify(cell !== null)
                if (cell.selected)
                    titles.push(cell.title)
            }
            return titles
        }

        // PSelection marks the rows whose roles hold the selection and
        // answers a click with the row's value.
        function test_selection_data() {
            return [
                { tag: "one role, text", roles: ["entryTag"], selection: "c", marked: ["c3"],
                  click: 0, value: "a" },
                { tag: "one role given as text", roles: "entryTag", selection: "a", marked: ["a1"],
                  click: 3, value: "c" },
                { tag: "one role, number", roles: ["entryNumber"], selection: 1, marked: ["a1", "b1"],
                  click: 2, value: 2 },
                { tag: "two roles", roles: ["entryTag", "entryNumber"], selection: ["b", 2], marked: ["b2"],
                  click: 1, value: ["b", 1] },
                { tag: "two roles, no match", roles: ["entryTag", "entryNumber"], selection: ["a", 2], marked: [],
                  click: 3, value: ["c", 3] },
                { tag: "nothing selected", roles: ["entryTag"], selection: null, marked: [],
                  click: 1, value: "b" }
            ]
        }

        function test_selection(data) {
            ThemeMan.setCurrentUserPermission("1", 0xffff)
            var page = _selectionPage(data.roles, data.selection)
            compare(page.headertitle, "Pick")
            compare(_selectedTitles(page), data.marked)

            // What the page holds once it is gone.
            var afterPop = null
            page.popped.connect(function () {
                afterPop = { model: page.mainListModel, position: page.positionAtIndex, selection: page.selection }
            })

            var cell = page.mainList.itemAtIndex(data.click)
            mouseClick(cell)
            tryCompare(selectionSpy, "count", 1)
            var args = selectionSpy.signalArguments[0]
            compare(args[0], data.click)
            compare(args[1], data.value)
            compare(args[2], data.roles)
            compare(args[3], 5)
            // The page is gone and has let go of the model.
            tryCompare(stack, "depth", 1)
            tryVerify(function () { return afterPop !== null })
            compare(afterPop.model, null)
            compare(afterPop.position, -1)
            compare(afterPop.selection, null)
        }

        function test_selectionPositionsAtSelectedRow() {
            ThemeMan.setCurrentUserPermission("1", 0xffff)
            var page = _selectionPage(["entryTag", "entryNumber"], ["c", 3])
            compare(page.positionAtIndex, 3)
            page = _selectionPage(["entryTag"], "none")
            compare(page.positionAtIndex, -1)
        }

        function test_selectionSaveAndClose() {
            var page = _selectionPage(["entryTag"], "a")
            var save = createTemporaryObject(signalSpyComponent, root, { target: page, signalName: "requestSave" })
            var close = createTemporaryObject(signalSpyComponent, root, { target: page, signalName: "requestClose" })
            page.aboutToSave()
            page.aboutToClose()
            compare(save.count, 1)
            compare(close.count, 1)
        }
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }

    Component {
        id: elementComponent
        PrefModelElement {}
    }
}

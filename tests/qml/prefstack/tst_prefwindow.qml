import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.12
import Core.Theme 1.0
import Core.AppCore 1.0
import "qrc:/prefstack/templates" as Templates

// The preferences window: pushing and popping by name and index, the back
// button's icon and action by type and wizard depth, the tool button's
// action (once for a double click), the first page and the title.
Item {
    id: root
    width: 600
    height: 800

    property var pref: null

    // A page with every hook the window calls, counting the calls.
    Component {
        id: hookPage
        Templates.PBase {
            property var calls: ({})
            property int poppedCount: 0
            function _count(name) {
                var c = calls
                c[name] = (c[name] || 0) + 1
                calls = c
            }
            function aboutToSave() { _count("aboutToSave") }
            function aboutToSearch() { _count("aboutToSearch") }
            function aboutToRefresh() { _count("aboutToRefresh") }
            function aboutToNext() { _count("aboutToNext") }
            function aboutToClose() { _count("aboutToClose") }
            onPopped: ++poppedCount
        }
    }

    // A page that takes the back button over.
    Component {
        id: popHookPage
        Templates.PBase {
            property int popRequests: 0
            function aboutToPop() { ++popRequests }
        }
    }

    Component {
        id: plainPage
        Templates.PBase {
            property int poppedCount: 0
            onPopped: ++poppedCount
        }
    }

    TestCase {
        name: "PrefWindow"
        when: windowShown

        function findByName(item, name) {
            if (!item)
                return null
            if (item.objectName === name)
                return item
            var children = item.children
            for (var i = 0; i < children.length; ++i) {
                var found = findByName(children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function stack() {
            return pref.prefStack
        }

        function push(component, properties) {
            var page = stack().push(component, properties || {}, StackView.Immediate)
            tryCompare(stack(), "busy", false)
            return page
        }

        function init() {
            var component = Qt.createComponent("qrc:/main/pref.qml")
            compare(component.status, Component.Ready, component.errorString())
            pref = createTemporaryObject(component, root, { width: root.width, height: root.height })
            verify(pref !== null)
            tryCompare(stack(), "depth", 1)
            tryCompare(stack(), "busy", false)
        }

        function test_firstPageIsTheMainList() {
            compare(pref.objectName, "prefWindow")
            verify(stack().currentItem.mainListModel !== undefined)
            compare(pref.prefStackCurrentIndex(), 0)
        }

        function test_pushByNameAndPop() {
            var page = pref.prefStackPush("PAbout", true, { "preftitle": "About test" })
            verify(page !== null)
            tryCompare(stack(), "busy", false)
            compare(stack().depth, 2)
            compare(pref.prefStackCurrentIndex(), 1)
            compare(pref.getTitle(), "About test")
            pref.prefStackPop(null, true)
            compare(stack().depth, 1)
        }

        function test_pushOfMissingPageLeavesStack() {
            compare(pref.prefStackPush("no/such/PPage", true, {}), null)
            compare(stack().depth, 1)
        }

        function test_popToIndex_data() {
            return [
                { tag: "one page, null index", index: null, immed: true, depth: 3 },
                { tag: "one page, undefined index", index: undefined, immed: false, depth: 3 },
                { tag: "to the first page at once", index: 0, immed: true, depth: 1 },
                { tag: "to the second page", index: 1, immed: false, depth: 2 }
            ]
        }

        function test_popToIndex(data) {
            push(plainPage)
            push(plainPage)
            push(plainPage)
            compare(stack().depth, 4)
            pref.prefStackPop(data.index, data.immed)
            if (data.immed)
                compare(stack().depth, data.depth)
            tryCompare(stack(), "depth", data.depth)
            tryCompare(stack(), "busy", false)
        }

        // The back icon by type; AUTO follows the depth of the open wizard.
        function test_backIcon_data() {
            return [
                { tag: "close", type: AppCore.PREF_NAVBAR_BACKBTN_CLOSE, pages: 1, exits: [], icon: "cancel" },
                { tag: "back", type: AppCore.PREF_NAVBAR_BACKBTN_BACK, pages: 0, exits: [], icon: "back" },
                { tag: "none", type: AppCore.PREF_NAVBAR_BACKBTN_NONE, pages: 1, exits: [], icon: "" },
                { tag: "auto, first page", type: AppCore.PREF_NAVBAR_BACKBTN_AUTO, pages: 0, exits: [], icon: "cancel" },
                { tag: "auto, second page", type: AppCore.PREF_NAVBAR_BACKBTN_AUTO, pages: 1, exits: [], icon: "back" },
                { tag: "auto, first wizard page", type: AppCore.PREF_NAVBAR_BACKBTN_AUTO, pages: 1, exits: [2],
                  icon: "cancel" },
                { tag: "auto, second wizard page", type: AppCore.PREF_NAVBAR_BACKBTN_AUTO, pages: 2, exits: [2],
                  icon: "back" }
            ]
        }

        function test_backIcon(data) {
            pref.prefStackExitDepth = data.exits
            for (var i = 0; i < data.pages; ++i)
                push(plainPage)
            pref.navBarBackBtnType = data.type
            pref.checkBackBtn()
            var expected = data.icon === "cancel" ? ThemeMan.sourcePrefNavBarCancel
                         : data.icon === "back" ? ThemeMan.sourcePrefNavBarBack : ""
            var icon = findByName(pref, "_prefNavBarBackIcon")
            compare(String(icon.controlIconImage.source), expected)
        }

        // A click on back: pop, or close through the page's hook.
        function test_backButton_data() {
            return [
                { tag: "auto pops a deeper page", type: AppCore.PREF_NAVBAR_BACKBTN_AUTO, exits: [], pages: 2,
                  depth: 2, closed: 0 },
                { tag: "auto closes the first wizard page", type: AppCore.PREF_NAVBAR_BACKBTN_AUTO, exits: [2],
                  pages: 1, depth: 2, closed: 1 },
                { tag: "close closes", type: AppCore.PREF_NAVBAR_BACKBTN_CLOSE, exits: [], pages: 2, depth: 3,
                  closed: 1 },
                { tag: "back pops", type: AppCore.PREF_NAVBAR_BACKBTN_BACK, exits: [2], pages: 1, depth: 1,
                  closed: 0 },
                { tag: "none does nothing", type: AppCore.PREF_NAVBAR_BACKBTN_NONE, exits: [], pages: 2,
                  depth: 3, closed: 0 }
            ]
        }

        function test_backButton(data) {
            pref.prefStackExitDepth = data.exits
            var page = null
            for (var i = 0; i < data.pages; ++i)
                page = push(hookPage)
            pref.navBarBackBtnType = data.type
            mouseClick(findByName(pref, "_prefNavBarBack"))
            tryCompare(stack(), "busy", false)
            tryCompare(stack(), "depth", data.depth)
            if (data.closed > 0)
                compare(page.calls["aboutToClose"], data.closed)
        }

        function test_backButtonAsksPageToPop() {
            var page = push(popHookPage)
            mouseClick(findByName(pref, "_prefNavBarBack"))
            compare(page.popRequests, 1)
            compare(stack().depth, 2)
            pref.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            compare(page.popRequests, 2)
        }

        // Each type calls its hook, once even for two quick clicks.
        function test_toolButton_data() {
            return [
                { tag: "save", type: AppCore.PREF_NAVBAR_TOOLBTN_SAVE, hook: "aboutToSave" },
                { tag: "search", type: AppCore.PREF_NAVBAR_TOOLBTN_SEARCH, hook: "aboutToSearch" },
                { tag: "refresh", type: AppCore.PREF_NAVBAR_TOOLBTN_REFRESH, hook: "aboutToRefresh" },
                { tag: "next", type: AppCore.PREF_NAVBAR_TOOLBTN_NEXT, hook: "aboutToNext" }
            ]
        }

        function test_toolButton(data) {
            var page = push(hookPage)
            var tool = findByName(pref, "_prefNavBarTool")
            compare(tool.visible, false)
            pref.navBarToolBtnType = data.type
            compare(tool.visible, true)
            mouseClick(tool)
            mouseClick(tool)
            // The second click, while the first one's action is pending, is not taken.
            tryVerify(function () { return page.calls[data.hook] === 1 })
            tryCompare(tool, "locked", false)
            compare(page.calls[data.hook], 1)
            // Unlocked again afterwards.
            mouseClick(tool)
            tryVerify(function () { return page.calls[data.hook] === 2 })
            pref.resetWizardMode()
            compare(tool.visible, false)
            compare(pref.prefWizardMode, AppCore.PREF_MODE_STANDARD)
        }

        function test_showInitialPage() {
            var first = push(plainPage)
            var second = push(plainPage)
            var third = push(plainPage)
            pref.navBarBackBtnType = AppCore.PREF_NAVBAR_BACKBTN_CLOSE
            pref.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
            var popped = []
            first.popped.connect(function () { popped.push("first") })
            second.popped.connect(function () { popped.push("second") })
            third.popped.connect(function () { popped.push("third") })
            pref.showInitialPage()
            tryCompare(stack(), "depth", 1)
            tryCompare(stack(), "busy", false)
            compare(popped.sort(), ["first", "second", "third"])
            compare(pref.navBarBackBtnType, AppCore.PREF_NAVBAR_BACKBTN_AUTO)
            compare(pref.navBarToolBtnType, AppCore.PREF_NAVBAR_TOOLBTN_NONE)
        }

        function test_titleFollowsPushedPage() {
            pref.setTitle("Before")
            compare(pref.getTitle(), "Before")
            push(plainPage, { "preftitle": "Pushed" })
            compare(pref.getTitle(), "Pushed")
        }

        function test_toolbarShield() {
            var shield = findByName(pref, "_prefNavBarShield")
            var bar = findByName(pref, "_prefNavBar")
            pref.disableToolbar(true)
            compare(shield.visible, true)
            compare(bar.opacity, 0.5)
            pref.disableToolbar(false)
            compare(shield.visible, false)
            compare(bar.opacity, 1)
        }

        function test_progressBar() {
            var bar = pref.prefNavBarProgressBar
            compare(bar.visible, false)
            bar.start(300)
            compare(bar.visible, true)
            tryCompare(bar, "visible", false, testTime.scaled(2000))
            bar.start(5000)
            compare(bar.visible, true)
            bar.stop()
            compare(bar.visible, false)
        }
    }
}

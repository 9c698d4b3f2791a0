import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.12
import Core.Theme 1.0
import Core.Info 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0

// The tool's own pages on a stack of their own, with preferences of the
// test: what they show by the stored values and the product switches, and
// the choices that must survive leaving the page at once.
Item {
    id: root
    width: 600
    height: 900

    UserPref {
        id: testPref
    }

    StackView {
        id: stack
        anchors.fill: parent
    }

    SignalSpy {
        id: languageChanges
        target: appcore
        signalName: "languageChanged"
    }

    TestCase {
        name: "AppPages"
        when: windowShown

        property var savedPref: null
        property int savedPerm: 0
        property string savedUser: ""

        function initTestCase() {
            savedPref = dbman.user_pref
            savedPerm = ThemeMan.cur_perm
            savedUser = ThemeMan.cur_user
            dbman.user_pref = testPref
            ThemeMan.setCurrentUserPermission("99", 0xffff)
        }

        function cleanupTestCase() {
            dbman.user_pref = savedPref
            ThemeMan.setCurrentUserPermission(savedUser, savedPerm)
        }

        function cleanup() {
            stack.clear(StackView.Immediate)
            Info.adminOnPanel = false
        }

        function open(name) {
            var component = Qt.createComponent("qrc:/prefstack/" + name + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            var page = stack.push(component, {}, StackView.Immediate)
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

        function clickEntry(page, title) {
            var before = stack.depth
            click(cellOf(page, title))
            tryCompare(stack, "busy", false)
            if (stack.depth <= before)
                return null
            waitForRendering(stack.currentItem)
            return stack.currentItem
        }

        // Local App preferences: which entries this build shows.
        function test_appEntries_data() {
            return [
                { tag: "language", title: "Language", shown: !Info.isBrandDevice && !Info.isBrandClient },
                { tag: "grid layout", title: "Grid layout", shown: Info.getAppFeatureSlimDesign() },
                { tag: "orientation", title: "Orientation", shown: true },
                { tag: "autostart", title: "Autostart", shown: Info.getAppAutostartEnable() && Info.isBrandDevice },
                { tag: "log", title: "Log", shown: Info.getAppLogEnable() },
                { tag: "software update hint", title: "Software update hint", shown: ThemeMan.disclaimerUpdateEnable },
                { tag: "developer options while off", title: "Developer options", shown: false }
            ]
        }

        function test_appEntries(data) {
            testPref.dev_enabled = false
            var page = open("app/PApp")
            compare(rowOf(page, data.title) >= 0, data.shown)
        }

        // Without the KNX switch the demo mode is one switch.
        function test_demoModeIsSwitch() {
            var page = open("app/PApp")
            var row = rowOf(page, "Demo mode")
            verify(row >= 0)
            compare(page.mainListFilter.rowData(row, 263), !Info.getAppKnxSwitchMode())
            var count = 0
            for (var i = 0; i < page.mainListFilter.rowCount(); ++i)
                count += page.mainListFilter.rowData(i, 257) === "Demo mode" ? 1 : 0
            compare(count, 1)
        }

        // The developer options appear as soon as they are switched on.
        function test_developerOptionsFollowPreference() {
            testPref.dev_enabled = false
            var page = open("app/PApp")
            compare(rowOf(page, "Developer options"), -1)
            testPref.dev_enabled = true
            verify(rowOf(page, "Developer options") >= 0)
            testPref.dev_enabled = false
        }

        // A grid layout chosen right before leaving is still stored.
        function test_gridLayoutStoredWhenLeavingAtOnce() {
            testPref.elements_design = UserPref.ELEMENTS_DESIGN_MODE_AUTO
            var page = open("app/PApp")
            var selection = clickEntry(page, "Grid layout")
            verify(selection !== null)
            compare(selection.headertitle, "Grid layout")
            click(cellOf(selection, testPref.getLocalizedElementsDesignMode(UserPref.ELEMENTS_DESIGN_MODE_OVERRIDE_SLIM)))
            // Chosen, not yet stored; then the whole stack goes at once.
            compare(page._elementsDesign, UserPref.ELEMENTS_DESIGN_MODE_OVERRIDE_SLIM)
            compare(testPref.elements_design, UserPref.ELEMENTS_DESIGN_MODE_AUTO)
            stack.clear(StackView.Immediate)
            compare(testPref.elements_design, UserPref.ELEMENTS_DESIGN_MODE_OVERRIDE_SLIM)
        }

        // Choosing the stored language changes nothing; another one is
        // stored and applied once, when the selection is gone, and not
        // before.
        function test_languageSelection_data() {
            return [
                { tag: "same language", stored: "en_EN", chosen: "English", language: "en_EN", reload: false },
                { tag: "other language", stored: "en_EN", chosen: "Auto", language: "auto", reload: true }
            ]
        }

        function test_languageSelection(data) {
            testPref.language = data.stored
            var page = open("app/PApp")
            var selection = clickEntry(page, "Language")
            verify(selection !== null)
            languageChanges.clear()
            var atChoice = -1
            var atClose = -1
            selection.didSelection.connect(function () { atChoice = languageChanges.count })
            // After the page's own handler, connected first.
            selection.popped.connect(function () { atClose = languageChanges.count })
            click(cellOf(selection, data.chosen))
            tryVerify(function () { return atChoice >= 0 })
            compare(atChoice, 0)
            compare(testPref.language, data.language)
            tryVerify(function () { return atClose >= 0 })
            tryCompare(stack, "depth", 1)
            compare(atClose, data.reload ? 1 : 0)
            // And not again, also once what is queued has been delivered.
            wait(0)
            compare(languageChanges.count, atClose)
            testPref.language = "en_EN"
        }

        // With logging off the log entries are shown but disabled.
        function test_logEntriesFollowLogging_data() {
            return [
                { tag: "logging on", enabled: true },
                { tag: "logging off", enabled: false }
            ]
        }

        function test_logEntriesFollowLogging(data) {
            testPref.log_enabled = data.enabled
            var page = open("app/PApp_Log")
            compare(page.headertitle, "Log")
            var titles = ["Log level", "Delete logs"]
            if (!Info.isBrandDevice)
                titles.push("Share")
            for (var i = 0; i < titles.length; ++i) {
                var row = rowOf(page, titles[i])
                verify(row >= 0, titles[i])
                compare(page.mainListFilter.rowData(row, 272), !data.enabled, titles[i])
            }
            compare(rowOf(page, "Enable logging") >= 0, !Info.isBrandDevice)
        }

        // The resources page: 11 bars in BAOS mode, 7 otherwise, and the
        // users counted by the user store.
        function test_resources() {
            var page = open("config/limits/PLimits")
            var bars = null
            for (var i = 0; i < page.children.length && !bars; ++i) {
                if (page.children[i].objectName === "_limitsList")
                    bars = page.children[i]
            }
            verify(bars !== null)
            compare(bars.count, Info.baos_mode ? 11 : 7)
            var users = dbman.user_store ? dbman.user_store.getUsersCount() : 0
            var found = false
            for (var j = 0; j < bars.count; ++j) {
                var row = bars.itemAtIndex(j)
                if (row && row._name === "Users") {
                    compare(row._value, users)
                    found = true
                }
            }
            verify(found)
        }

        // The export entry is "Export" for an administrator on the panel.
        function test_exportEntryTitle_data() {
            return [
                { tag: "in the tool", adminOnPanel: false, title: "Export/Import" },
                { tag: "administrator on the panel", adminOnPanel: true, title: "Export" }
            ]
        }

        function test_exportEntryTitle(data) {
            Info.adminOnPanel = data.adminOnPanel
            var page = open("config/PConfig")
            verify(rowOf(page, data.title) >= 0)
            compare(rowOf(page, "Visualisation") >= 0, !data.adminOnPanel)
        }

        // Without a developer PIN the version text unlocks nothing.
        function test_aboutVersionWithoutPin() {
            var page = open("PAbout")
            var version = null
            var pending = [page]
            while (pending.length > 0 && !version) {
                var item = pending.shift()
                if (item.objectName === "_aboutVersion")
                    version = item
                for (var i = 0; i < item.children.length; ++i)
                    pending.push(item.children[i])
            }
            verify(version !== null)
            compare(version.text, "Version " + Info.getAppInfoVersion())
            for (var c = 0; c < 3; ++c)
                click(version)
            compare(page.clicks, Info.getAppDevOpPin() === "" ? 0 : 1)
        }
    }
}

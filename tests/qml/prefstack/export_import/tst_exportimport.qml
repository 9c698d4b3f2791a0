import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.12
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.Info 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0

// The export and import page on a stack of its own, with preferences of the
// test: its entries by the product switches, the name an export is written
// to, the box of every export and restore status, and the import of files
// that are missing or of another type, which never reach the restore.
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

    Component {
        id: baseComponent
        Item {}
    }

    SignalSpy {
        id: statusSpy
        target: dbman
        signalName: "backupRestoreStatusChanged"
    }

    TestCase {
        name: "ExportImportPage"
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

        function init() {
            testPref.last_filedlg_open_dir = ""
            testPref.last_filedlg_save_dir = ""
            statusSpy.clear()
        }

        function cleanup() {
            stack.clear(StackView.Immediate)
            Info.adminOnPanel = false
        }

        function open() {
            if (stack.depth === 0)
                stack.push(baseComponent, {}, StackView.Immediate)
            var component = Qt.createComponent("qrc:/prefstack/config/export_import/PExportImport.qml")
            compare(component.status, Component.Ready, component.errorString())
            var page = stack.push(component, {}, StackView.Immediate)
            tryCompare(page.StackView, "status", StackView.Active)
            // The stack takes no press while a transition of the test before runs.
            tryCompare(stack, "busy", false)
            waitForRendering(page)
            return page
        }

        function tags(page) {
            var list = []
            for (var i = 0; i < page.mainListFilter.rowCount(); ++i)
                list.push(page.mainListFilter.rowData(i, PrefModel.ROLE_TAG))
            return list
        }

        // All three entries for the installer; an administrator on the
        // panel exports only.
        function test_entriesAndTitle() {
            var page = open()
            compare(page.preftitle, "Export/Import")
            compare(page.prefSubtitle, "Export/import configuration")
            compare(tags(page), ["save_export_file", "select_import_file", "reset_database"])
            Info.adminOnPanel = true
            page.updatePrefTitle()
            page.updatePermissions()
            tryVerify(function () { return page.mainListFilter.rowCount() === 1 })
            compare(tags(page), ["save_export_file"])
            compare(page.preftitle, "Export")
            compare(page.prefSubtitle, "Export configuration")
        }

        function test_exportFileName_data() {
            return [
                { tag: "no suffix", path: "/data/backup", name: "/data/backup.xvq" },
                { tag: "export suffix", path: "/data/backup.xvq", name: "/data/backup.xvq" },
                { tag: "other suffix", path: "/data/backup.json", name: "/data/backup.json.xvq" },
                { tag: "suffix of another case", path: "/data/backup.XVQ", name: "/data/backup.XVQ.xvq" },
                { tag: "dot in the folder only", path: "/data.old/backup", name: "/data.old/backup.xvq" }
            ]
        }

        function test_exportFileName(data) {
            var page = open()
            compare(page.exportFileName(data.path), data.name)
        }

        // Every status: the texts of its box, or none.
        function test_statusBoxes_data() {
            var importFailed = "Import failed!"
            var size = "Critical file size!"
            var rows = [
                { tag: "1 export failed", status: 1, title: "Export failed!", text: "Failed creating database." },
                { tag: "10 versioning", status: 10, title: importFailed, text: "Corrupt versioning section." },
                { tag: "11 corrupt file", status: 11, title: importFailed, text: "Corrupt import file." },
                { tag: "19 signing identity", status: 19, title: importFailed, text: "Corrupt import file." },
                { tag: "12 schedules", status: 12, title: importFailed, text: "Corrupt schedule section." },
                { tag: "13 sequences", status: 13, title: importFailed, text: "Corrupt sequence section." },
                { tag: "14 ets information", status: 14, title: importFailed, text: "Corrupt ets information section." },
                { tag: "15 database size", status: 15, title: size,
                  text: "Main database export exceeds the maximum size of 40KByte; please reduce size by removing elements before downloading." },
                { tag: "17 schedulers size", status: 17, title: size,
                  text: "Scheduler export exceeds the maximum size of 10KByte; please reduce size by reducing schedulers before downloading." },
                { tag: "16 sequences size", status: 16, title: size,
                  text: "Sequences export exceeds the maximum size of 10KByte; please reduce size by reducing sequences before downloading." }
            ]
            // Progress and the refusals that the manager reports itself.
            var silent = [0, 2, 3, 4, 5, 6, 7, 8, 9, 18, 20, 21, 22, 23, 24]
            for (var i = 0; i < silent.length; ++i)
                rows.push({ tag: silent[i] + " without box", status: silent[i], title: "", text: "" })
            return rows
        }

        function test_statusBoxes(data) {
            var page = open()
            var box = page.statusBox(data.status)
            if (data.title === "") {
                compare(box, null)
                return
            }
            verify(box !== null)
            compare(box.title, data.title)
            compare(box.text, data.text)
            compare(box.level, data.status >= 15 && data.status <= 17 ? AppCore.MSG_LEVEL_WARNING : AppCore.MSG_LEVEL_NEUTRAL)
        }

        function test_unsupportedFileText_data() {
            return [
                { tag: "text file", path: "/data/notes.txt",
                  text: "File type *.txt is not supported. Please use a supported file type: *.xvq" },
                { tag: "no extension", path: "/data.d/notes",
                  text: "File type unknown is not supported. Please use a supported file type: *.xvq" },
                { tag: "older product's export", path: "/data/backup.xvqb",
                  text: ThemeMan.getUnsupportedImportFileTypeHint(".xvqb") }
            ]
        }

        function test_unsupportedFileText(data) {
            var page = open()
            verify(data.text !== "")
            compare(page.unsupportedFileText(data.path), data.text)
        }

        // Files that cannot be restored never reach the restore; a missing
        // one leaves the remembered folder alone.
        function test_importRefusals() {
            var page = open()
            page.fileDlgSelectedCallback(page.tagImport, "")
            page.fileDlgSelectedCallback(page.tagImport, "/nonexistent-folder/backup.xvq")
            compare(testPref.last_filedlg_open_dir, "")
            var document = ":/prefstack/config/export_import/PExportImport.qml"
            verify(dbman.fileExists(document))
            page.fileDlgSelectedCallback(page.tagImport, document)
            compare(testPref.last_filedlg_open_dir, ":/prefstack/config/export_import")
            compare(statusSpy.count, 0)
        }

        // A cancelled save dialog exports nothing.
        function test_emptySaveNameExportsNothing() {
            var page = open()
            page.fileDlgSelectedCallback(page.tagExport, "")
            compare(statusSpy.count, 0)
            compare(testPref.last_filedlg_save_dir, "")
        }

        // The update hint's switch says "show again": turning it off stores
        // that the hint stays away.
        function test_updateHintSwitch() {
            var page = open()
            testPref.discl_update_export = false
            page.showUpdateHint()
            verify(page._updateHint !== null)
            compare(page._updateHint.checked, true)
            compare(page._updateHint.switchLabel, "Show software update hint again")
            page._updateHint.checked = false
            page._updateHint.close()
            tryCompare(page, "_updateHint", null)
            compare(testPref.discl_update_export, true)
        }
    }
}

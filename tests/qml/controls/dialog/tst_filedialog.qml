import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.12
import Core.Theme 1.0
import Core.AppCore 1.0
import "qrc:/controls/dialog" as Dialogs

// File dialog on a real folder copied for each test: listing by mode and
// filter, entering folders, stepping back, the drive list, the chosen path,
// the overwrite question and deleting a file only after it was confirmed.
Item {
    id: root
    width: 1000
    height: 800

    Component { id: fileDialog; Dialogs.DLGFile {} }

    SignalSpy { id: acceptSpy; signalName: "accept" }
    SignalSpy { id: rejectSpy; signalName: "reject" }

    TestCase {
        id: testCase
        name: "DLGFile"
        when: windowShown

        property string folder: ""
        property int round: 0

        // A fresh copy of the fixture folder below the test's temporary folder.
        function init() {
            var fixture = Qt.resolvedUrl("data/browse").toString().replace(/^file:\/\//, "")
            var base = appcore.getStandardLocation(7) + "/filedialog_" + (++round)
            compare(dbman.copyDir(fixture, base), 0)
            folder = base + "/browse"
            verify(dbman.fileExists(folder + "/sub/inner.zip"))
        }

        function cleanup() {
            ThemeMan.setTheme(ThemeMan.THEME_INDEX_LIGHT)
        }

        function openDialog(properties) {
            var dlg = createTemporaryObject(fileDialog, root, properties)
            acceptSpy.target = dlg
            acceptSpy.clear()
            rejectSpy.target = dlg
            rejectSpy.clear()
            dlg.open()
            tryCompare(dlg, "opened", true)
            return dlg
        }

        function list(dlg) {
            return findChild(dlg.contentItem, "fileDialogList")
        }

        function titles(dlg) {
            var view = list(dlg)
            var result = []
            for (var i = 0; i < view.count; ++i)
                result.push(rowAt(dlg, i).title)
            return result
        }

        function rowAt(dlg, index) {
            var view = list(dlg)
            tryVerify(function () { return view.itemAtIndex(index) !== null })
            var row = view.itemAtIndex(index)
            tryCompare(row, "x", 0)
            return row
        }

        function rowTitled(dlg, title) {
            var view = list(dlg)
            for (var i = 0; i < view.count; ++i) {
                var row = rowAt(dlg, i)
                if (row.title === title)
                    return row
            }
            fail("no row " + title + " in " + titles(dlg))
        }

        function button(dlg, name) {
            return findChild(dlg.contentItem, name)
        }

        function test_listing_data() {
            return [
                { tag: "open file, *.zip", mode: AppCore.FILE_DIALOG_MODE_OPEN_FILE, filter: ["*.zip"], suffix: "",
                  rows: ["sub", "report.zip"] },
                { tag: "open file, no filter", mode: AppCore.FILE_DIALOG_MODE_OPEN_FILE, filter: [], suffix: "",
                  rows: ["sub", "notes.txt", "report.zip"] },
                { tag: "save zip", mode: AppCore.FILE_DIALOG_MODE_SAVE_FILE, filter: ["*.txt"], suffix: "zip",
                  rows: ["sub", "report.zip"] },
                { tag: "folder", mode: AppCore.FILE_DIALOG_MODE_OPEN_FOLDER, filter: ["*.zip"], suffix: "",
                  rows: ["sub"] }
            ]
        }

        function test_listing(data) {
            var dlg = openDialog({ mode: data.mode, filter: data.filter, suffix: data.suffix, currentPath: folder })
            tryCompare(list(dlg), "count", data.rows.length)
            compare(titles(dlg), data.rows)
            compare(rowAt(dlg, 0).arrow, true)
            compare(findChild(dlg.contentItem, "fileDialogName").visible,
                    data.mode === AppCore.FILE_DIALOG_MODE_SAVE_FILE)
        }

        function test_openFileInSubFolder() {
            var dlg = openDialog({ filter: ["*.zip"], currentPath: folder, tag: "import" })
            var accept = button(dlg, "fileDialogAccept")
            compare(accept.text, "OPEN")
            compare(accept.enabled, false)
            mouseClick(rowTitled(dlg, "sub"))
            compare(dlg.currentPath, folder + "/sub")
            tryCompare(list(dlg), "count", 2)
            compare(titles(dlg), ["deeper", "inner.zip"])
            compare(findChild(dlg.contentItem, "fileDialogPath").text, folder + "/sub")
            var row = rowTitled(dlg, "inner.zip")
            mouseClick(row)
            compare(row.selected, true)
            compare(dlg.file, folder + "/sub/inner.zip")
            verify(accept.enabled)
            mouseClick(accept)
            compare(acceptSpy.count, 1)
            compare(acceptSpy.signalArguments[0][0], folder + "/sub/inner.zip")
            compare(acceptSpy.signalArguments[0][1], true)
            compare(acceptSpy.signalArguments[0][2], "import")
            tryCompare(dlg, "visible", false)
            compare(dlg.currentPath, "")
            compare(dlg.file, "")
        }

        function test_backArrowReturnsToParent() {
            var dlg = openDialog({ currentPath: folder + "/sub/deeper" })
            tryCompare(list(dlg), "count", 1)
            var back = button(dlg, "fileDialogBack")
            verify(back.visible)
            mouseClick(back)
            compare(dlg.currentPath, folder + "/sub")
            tryCompare(list(dlg), "count", 2)
            mouseClick(back)
            compare(dlg.currentPath, folder)
            tryCompare(list(dlg), "count", 3)
        }

        function test_chooseFolder() {
            var dlg = openDialog({ mode: AppCore.FILE_DIALOG_MODE_OPEN_FOLDER, currentPath: folder, tag: "icons" })
            mouseClick(rowTitled(dlg, "sub"))
            tryCompare(list(dlg), "count", 1)
            var accept = button(dlg, "fileDialogAccept")
            verify(accept.enabled)
            mouseClick(accept)
            compare(acceptSpy.count, 1)
            compare(acceptSpy.signalArguments[0][0], folder + "/sub")
            compare(acceptSpy.signalArguments[0][2], "icons")
        }

        function test_saveName_data() {
            return [
                { tag: "new name gets the suffix", name: "fresh", path: "/fresh.zip", asks: false },
                { tag: "suffix not doubled", name: "fresh.zip", path: "/fresh.zip", asks: false },
                { tag: "name ending in the suffix letters", name: "reportzip", path: "/reportzip.zip", asks: false },
                { tag: "existing file asks, Yes overwrites", name: "report", path: "/report.zip", asks: true,
                  answer: true },
                { tag: "existing file asks, No keeps it", name: "report.zip", path: "/report.zip", asks: true,
                  answer: false }
            ]
        }

        function test_saveName(data) {
            var dlg = openDialog({ mode: AppCore.FILE_DIALOG_MODE_SAVE_FILE, suffix: "zip", currentPath: folder,
                                   tag: "export" })
            var accept = button(dlg, "fileDialogAccept")
            compare(accept.text, "SAVE")
            compare(accept.enabled, false)
            var input = findChild(dlg.contentItem, "fileDialogName").inputField
            input.text = data.name
            compare(dlg.file, data.name)
            mouseClick(accept)
            if (!data.asks) {
                compare(acceptSpy.count, 1)
                compare(acceptSpy.signalArguments[0][0], folder + data.path)
                compare(acceptSpy.signalArguments[0][1], false)
                compare(acceptSpy.signalArguments[0][2], "export")
                tryCompare(dlg, "visible", false)
                return
            }
            // The question is asked; nothing is accepted until the answer.
            compare(acceptSpy.count, 0)
            compare(dlg.visible, true)
            dlg.dlgCallback(dlg.dlgTagOverWriteFile, data.answer, data.answer ? Dialog.Yes : Dialog.No)
            if (data.answer) {
                compare(acceptSpy.count, 1)
                compare(acceptSpy.signalArguments[0][0], folder + data.path)
                compare(acceptSpy.signalArguments[0][1], true)
                tryCompare(dlg, "visible", false)
            } else {
                compare(acceptSpy.count, 0)
                compare(dlg.visible, true)
                dlg.dlgCallback(dlg.dlgTagOverWriteFile, true, Dialog.Yes)   // a forgotten path is not saved
                compare(acceptSpy.count, 0)
            }
        }

        function test_saveRowClickCopiesName() {
            var dlg = openDialog({ mode: AppCore.FILE_DIALOG_MODE_SAVE_FILE, suffix: "zip", currentPath: folder })
            var row = rowTitled(dlg, "report.zip")
            mouseClick(row)
            compare(findChild(dlg.contentItem, "fileDialogName").inputField.text, "report")
            compare(dlg.file, "report")
            compare(row.selected, false)
        }

        function test_driveList() {
            var dlg = openDialog({ currentPath: "", enableDriveListing: true })
            var back = button(dlg, "fileDialogBack")
            compare(back.visible, false)
            verify(list(dlg).count > 0)
            var drive = rowAt(dlg, 0)
            compare(drive.arrow, true)
            compare(drive.deleteControl, false)
            mouseClick(drive)
            verify(dlg.currentPath !== "")
            compare(dlg.maxRootPath, dlg.currentPath)
            verify(back.visible)
            mouseClick(back)
            compare(dlg.currentPath, "")
            compare(back.visible, false)
        }

        function test_rootLimitsBrowsing_data() {
            return [
                { tag: "drive listing on", listing: true, atRoot: "browse", below: "browse/sub" },
                { tag: "drive listing off", listing: false, atRoot: "", below: "sub" }
            ]
        }

        function test_rootLimitsBrowsing(data) {
            var dlg = openDialog({ currentPath: folder, maxRootPath: folder, enableDriveListing: data.listing })
            var path = findChild(dlg.contentItem, "fileDialogPath")
            compare(path.text, data.atRoot)
            mouseClick(rowTitled(dlg, "sub"))
            compare(path.text, data.below)
            dlg.stepBack()
            compare(dlg.currentPath, folder)
            dlg.stepBack()
            compare(dlg.currentPath, "")
        }

        function openDeleteButton(dlg, title) {
            var row = rowTitled(dlg, title)
            compare(row.deleteControl, true)
            mouseDrag(row, row.width - 50, row.height / 2, -100, 0)
            tryCompare(row, "x", -row.width / 4)
            var del = findChild(row, "deleteButton")
            verify(del.visible)
            return del
        }

        function test_deleteAsksFirst_data() {
            return [
                { tag: "Yes deletes", answer: true },
                { tag: "No keeps the file", answer: false }
            ]
        }

        function test_deleteAsksFirst(data) {
            var dlg = openDialog({ currentPath: folder })
            tryCompare(list(dlg), "count", 3)
            mouseClick(openDeleteButton(dlg, "notes.txt"))
            // Nothing is deleted by the button itself: it asks, and nothing
            // more happens once what is queued has been delivered.
            compare(dlg._pendingDelete, folder + "/notes.txt")
            wait(0)
            verify(dbman.fileExists(folder + "/notes.txt"))
            compare(list(dlg).count, 3)
            dlg.dlgCallback(dlg.dlgTagDeleteFile, data.answer, data.answer ? Dialog.Yes : Dialog.No)
            compare(dbman.fileExists(folder + "/notes.txt"), !data.answer)
            tryCompare(list(dlg), "count", data.answer ? 2 : 3)
            if (data.answer)
                compare(titles(dlg), ["sub", "report.zip"])
        }

        function test_failedDeleteKeepsListing() {
            var dlg = openDialog({ currentPath: folder })
            tryCompare(list(dlg), "count", 3)
            mouseClick(openDeleteButton(dlg, "notes.txt"))
            verify(dbman.deleteFile(folder + "/notes.txt"))      // gone before the answer
            dlg.dlgCallback(dlg.dlgTagDeleteFile, true, Dialog.Yes)
            wait(0)
            compare(list(dlg).count, 3)
            compare(dlg.visible, true)
        }

        function test_noDeleteWhenDisabled() {
            var dlg = openDialog({ currentPath: folder, enableDeleteFile: false })
            compare(rowTitled(dlg, "notes.txt").deleteControl, false)
        }

        function test_closing_data() {
            return [
                { tag: "Abort", abort: true },
                { tag: "Escape", abort: false }
            ]
        }

        function test_closing(data) {
            var dlg = openDialog({ currentPath: folder, maxRootPath: folder })
            mouseClick(rowTitled(dlg, "notes.txt"))
            compare(dlg.file, folder + "/notes.txt")
            if (data.abort) {
                var abort = button(dlg, "fileDialogAbort")
                compare(abort.text, "ABORT")
                mouseClick(abort)
                compare(rejectSpy.count, 1)
            } else {
                keyClick(Qt.Key_Escape)
            }
            tryCompare(dlg, "visible", false)
            compare(acceptSpy.count, 0)
            compare(dlg.file, "")
            compare(dlg.currentPath, "")
            compare(dlg.maxRootPath, "")
        }

        function test_theme_data() {
            return [
                { tag: "light", theme: ThemeMan.THEME_INDEX_LIGHT },
                { tag: "dark", theme: ThemeMan.THEME_INDEX_DARK }
            ]
        }

        function test_theme(data) {
            ThemeMan.setTheme(data.theme)
            var dlg = openDialog({ currentPath: folder })
            compare(dlg.background.color, ThemeMan.colorDlgBkg)
            var row = rowAt(dlg, 0)
            compare(row.color, ThemeMan.colorDlgBkg)
            compare(findChild(row, "titleText").color, ThemeMan.colorDlgText)
            compare(findChild(dlg.contentItem, "fileDialogTitle").text, "Select file")
            compare(findChild(dlg.contentItem, "fileDialogTitle").color, ThemeMan.colorDlgBtn)
        }
    }
}

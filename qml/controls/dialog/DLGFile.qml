import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.3
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.Models 1.0
import "qrc:/controls" as Controls

// In-app file and folder browser: open a file, save a file or choose a
// folder. Lists come from the application core; the drive list shows while
// no folder is current. Questions (overwrite, delete) go through the core's
// message box with this dialog as callback.
Popup {
    id: dlg

    property string title: ""
    property int mode: AppCore.FILE_DIALOG_MODE_OPEN_FILE
    property string currentPath: ""
    property string maxRootPath: ""
    property var filter: []
    property string suffix: ""
    property string tag: ""
    property bool enableDriveListing: false
    property bool enableDeleteFile: true
    property string file: ""
    property string folder: ""
    property PrefModel browseModel: PrefModel {}
    readonly property int dlgTagOverWriteFile: 2
    readonly property int dlgTagDeleteFile: 3

    signal accept(string file, bool existing, string tag)
    signal reject()

    readonly property bool _saveMode: mode === AppCore.FILE_DIALOG_MODE_SAVE_FILE
    readonly property bool _folderMode: mode === AppCore.FILE_DIALOG_MODE_OPEN_FOLDER
    readonly property bool _mobile: Qt.platform.os === "android" || Qt.platform.os === "ios"
    readonly property int _footerHeight: 70
    readonly property bool _hasParent: parent !== null && parent !== undefined
    readonly property string _titleText: title !== "" ? title
                                                      : (_saveMode ? qsTr("Save file", "Dialog::File::Title - Save a file")
                                                                   : qsTr("Select file", "Dialog::File::Title - Select a file"))
    readonly property string pathText: _pathText()
    property int _selectedIndex: -1
    property string _pendingOverwrite: ""
    property string _pendingDelete: ""

    modal: true
    dim: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    focus: true
    padding: 0
    width: !_hasParent ? 1000 : (ThemeMan.pageColumns > 1 ? Math.min(1000, 0.8 * parent.width) : parent.width)
    height: !_hasParent ? 800 : (ThemeMan.pageColumns > 1 ? Math.min(800, 0.8 * parent.height) : parent.height)
    anchors.centerIn: parent

    enter: Transition {
        NumberAnimation { property: "scale"; from: 0.4; to: 1.0; duration: 150 }
    }
    exit: Transition {
        NumberAnimation { property: "scale"; from: 1.0; to: 0.4; duration: 150 }
    }

    // Joins a folder and a name with one slash (a root such as "/" already
    // ends with one).
    function _join(base, name) {
        return base.charAt(base.length - 1) === "/" ? base + name : base + "/" + name
    }

    function _pathText() {
        var text = currentPath
        if (maxRootPath !== "" && currentPath.indexOf(maxRootPath) === 0) {
            var below = currentPath.substring(maxRootPath.length).replace(/^\/+/, "")
            if (enableDriveListing) {
                var segments = maxRootPath.split("/")
                var rootName = segments[segments.length - 1] !== "" ? segments[segments.length - 1] : maxRootPath
                text = below === "" ? rootName : _join(rootName, below)
            } else {
                text = below
            }
        }
        if (_mobile)
            text = text.replace("/storage/emulated/0", appcore.getLocalizedInternalMemoryString())
        return text
    }

    function goTo() {
        _selectedIndex = -1
        var path = _join(currentPath, "")
        if (_saveMode)
            browseModel = appcore.getFolderContent(path, ["*." + suffix], false)
        else if (_folderMode)
            browseModel = appcore.getFolderContent(path, [], true)
        else
            browseModel = appcore.getFolderContent(path, filter, false)
    }

    function refresh() {
        goTo()
    }

    // The parent of the current folder, or "" after switching to the drive
    // list when there is none the user may enter.
    function parentDirAvail() {
        if (currentPath !== "") {
            var slash = currentPath.lastIndexOf("/")
            var parentDir = ""
            if (slash > 0)
                parentDir = currentPath.substring(0, slash)
            else if (slash === 0 && currentPath.length > 1)
                parentDir = "/"
            if (parentDir !== "") {
                if (maxRootPath === "" ? dbman.dirExists(parentDir) : parentDir.indexOf(maxRootPath) >= 0)
                    return parentDir
            }
        }
        currentPath = ""
        _selectedIndex = -1
        browseModel = appcore.getDrives()
        return ""
    }

    function stepBack() {
        var parentDir = parentDirAvail()
        if (parentDir !== "")
            currentPath = parentDir
    }

    function _entryClicked(index, isFolder, target, entryTitle) {
        if (isFolder) {
            _selectedIndex = -1
            file = ""
            if (currentPath === "") {
                var root = target !== "" ? target : "/"
                maxRootPath = root
                currentPath = root
            } else {
                currentPath = _join(currentPath, target)
            }
            return
        }
        if (_saveMode) {
            var name = entryTitle
            var ending = "." + suffix
            if (suffix !== "" && name.length > ending.length && name.substring(name.length - ending.length) === ending)
                name = name.substring(0, name.length - ending.length)
            nameCell.inputField.text = name
            _selectedIndex = -1
            return
        }
        _selectedIndex = index
        if (mode === AppCore.FILE_DIALOG_MODE_OPEN_FILE)
            file = _join(currentPath, target)
    }

    // Deleting a stored file is asked for first; the answer comes back
    // through dlgCallback with dlgTagDeleteFile.
    function deleteFile(path) {
        _pendingDelete = path
        appcore.dlgBox(qsTr("Delete file?", "Dialog::File::Message::Title - Confirm deleting a file"),
                       qsTr("Do you really want to delete the file %1?", "Dialog::File::Message::Text - Confirm deleting a file").arg(path),
                       AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO,
                       dlgTagDeleteFile, false, dlg)
    }

    function dlgCallback(tag, result, code) {
        if (tag === dlgTagOverWriteFile) {
            var target = _pendingOverwrite
            _pendingOverwrite = ""
            if (result && target !== "") {
                accept(target, true, dlg.tag)
                close()
            }
        } else if (tag === dlgTagDeleteFile) {
            var path = _pendingDelete
            _pendingDelete = ""
            if (!result || path === "")
                return
            if (!dbman.deleteFile(path)) {
                appcore.dlgBox(qsTr("Delete file failed!", "Dialog::File::Message::Title - Deleting a file failed"),
                               qsTr("Failed to delete file at:", "Dialog::File::Message::Text - Deleting a file failed") + " " + path,
                               AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false)
                return
            }
            refresh()
        }
    }

    function _acceptClicked() {
        if (mode === AppCore.FILE_DIALOG_MODE_OPEN_FILE) {
            accept(file, true, tag)
            close()
        } else if (_folderMode) {
            folder = currentPath
            accept(folder, true, tag)
            close()
        } else {
            var name = file
            if (name === "") {
                console.error("Cannot not save file with empty file name, aborting!")
                close()
                return
            }
            var ending = "." + suffix
            if (name.length < ending.length || name.substring(name.length - ending.length) !== ending)
                name = name + ending
            var path = _join(currentPath, name)
            if (dbman.fileExists(path)) {
                _pendingOverwrite = path
                appcore.dlgBox(qsTr("File already exists!", "Dialog::File::Message::Title - Overwrite an existing file"),
                               qsTr("Do you want to overwrite the existing file?", "Dialog::File::Message::Text - Overwrite an existing file"),
                               AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO,
                               dlgTagOverWriteFile, false, dlg)
                return
            }
            accept(path, false, tag)
            close()
        }
    }

    onCurrentPathChanged: {
        if (visible && currentPath !== "")
            goTo()
    }

    onAboutToShow: {
        var windowContent = ApplicationWindow.contentItem
        if (windowContent && parent !== windowContent)
            parent = windowContent
        if (currentPath === "")
            parentDirAvail()
        else
            goTo()
    }

    onClosed: {
        file = ""
        folder = ""
        currentPath = ""
        maxRootPath = ""
        _selectedIndex = -1
        _pendingOverwrite = ""
        nameCell.inputField.text = ""
    }

    background: Rectangle {
        objectName: "fileDialogBackground"
        color: ThemeMan.colorDlgBkg
    }

    contentItem: ColumnLayout {
        spacing: 0

        Controls.CText {
            objectName: "fileDialogTitle"
            Layout.fillWidth: true
            Layout.preferredHeight: 60
            text: dlg._titleText
            color: ThemeMan.colorDlgBtn
            font.family: ThemeMan.fontDlg.family
            font.pixelSize: 25
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }

        // Back arrow and the path shown
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: false
            Layout.preferredHeight: 40
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            spacing: 10

            Controls.CIcon {
                id: backArrow
                objectName: "fileDialogBack"
                visible: dlg.pathText !== ""
                Layout.preferredWidth: 30
                Layout.preferredHeight: 30
                controlIconImage.source: ThemeMan.sourcePrefNavBarBack
                controlIconColor: ThemeMan.colorDlgText
                opacity: backMouseArea.pressed ? 0.6 : 1.0

                MouseArea {
                    id: backMouseArea
                    anchors.fill: parent
                    onClicked: dlg.stepBack()
                }
            }

            Controls.CText {
                objectName: "fileDialogPath"
                Layout.fillWidth: true
                Layout.fillHeight: true
                text: dlg.pathText
                color: ThemeMan.colorDlgText
                font.family: ThemeMan.fontDlg.family
                font.pixelSize: ThemeMan.sizePrefTableCellTitle
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideLeft
            }
        }

        ListView {
            id: browseList
            objectName: "fileDialogList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            model: dlg.browseModel

            populate: Transition {
                NumberAnimation { property: "x"; from: -browseList.width; to: 0; duration: 200 }
            }
            add: Transition {
                NumberAnimation { property: "x"; from: -browseList.width; to: 0; duration: 200 }
            }
            remove: Transition {
                NumberAnimation { property: "x"; to: browseList.width; duration: 200 }
            }

            delegate: Controls.CTableCell {
                id: row

                required property int index
                required property string entryTitle
                required property string entrySubtitle
                required property string entryTarget
                required property bool entryEnableArrow

                width: browseList.width
                tcIndex: index
                title: entryTitle
                subtitle: entrySubtitle
                arrow: entryEnableArrow
                selected: !entryEnableArrow && index === dlg._selectedIndex
                deleteControl: !entryEnableArrow && dlg.enableDeleteFile && dlg.currentPath !== ""
                editControl: !entryEnableArrow && dlg._mobile && dlg.currentPath !== ""
                editButtonLabel: qsTr("SHARE", "Dialog::File::Button - Share the file")
                backgroundColor: ThemeMan.colorDlgBkg
                titleTextColor: ThemeMan.colorDlgText
                borderColor: ThemeMan.colorDlgText

                onEntryClicked: dlg._entryClicked(index, entryEnableArrow, entryTarget, entryTitle)
                onDeleteClicked: dlg.deleteFile(dlg._join(dlg.currentPath, entryTitle))
                onEditClicked: appcore.shareFile(dlg._join(dlg.currentPath, entryTitle), "")
            }
        }

        // Name of the file to save
        Controls.CTableCell {
            id: nameCell
            objectName: "fileDialogName"
            visible: dlg._saveMode
            Layout.fillWidth: true
            title: qsTr("Name:", "Dialog::File::Label - Name of the file to save")
            inputFieldControl: true
            inputFiledFocusMode: 2
            inputFieldPlaceholder: qsTr("Enter name for file to save here", "Dialog::File::Placeholder - Name of the file to save")
            backgroundColor: ThemeMan.colorDlgBkg
            titleTextColor: ThemeMan.colorDlgText
            borderColor: ThemeMan.colorDlgText
            showDelimiterBottom: false

            Connections {
                target: nameCell.inputField
                function onTextChanged() { dlg.file = nameCell.inputField.text }
            }

            Rectangle {
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 20
                height: 3
                color: ThemeMan.colorDlgText
            }
        }

        Item {
            objectName: "fileDialogFooter"
            Layout.fillWidth: true
            Layout.preferredHeight: dlg._footerHeight
            Layout.bottomMargin: ThemeMan.offsetMainBottom

            Rectangle {
                visible: !dlg._saveMode
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 20
                height: 3
                color: ThemeMan.colorDlgText
            }

            Row {
                anchors.centerIn: parent
                spacing: 10

                DLGBtn {
                    objectName: "fileDialogAbort"
                    width: dlg.width / 2 - 10
                    height: dlg._footerHeight - 10
                    font.pixelSize: 0.4 * dlg._footerHeight
                    text: qsTr("Abort", "Dialog::File::Button - Abort").toUpperCase()
                    onClicked: {
                        dlg.reject()
                        dlg.close()
                    }
                }
                DLGBtn {
                    objectName: "fileDialogAccept"
                    width: dlg.width / 2 - 10
                    height: dlg._footerHeight - 10
                    font.pixelSize: 0.4 * dlg._footerHeight
                    text: (dlg._saveMode ? qsTr("SAVE", "Dialog::File::Button - Save the file")
                                         : qsTr("OPEN", "Dialog::File::Button - Open the file or folder")).toUpperCase()
                    enabled: dlg._folderMode ? dlg.currentPath !== "" : dlg.file !== ""
                    onClicked: dlg._acceptClicked()
                }
            }
        }
    }
}

import QtQuick 2.12
import QtQml 2.12
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.Info 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates

// The icon folder: the built-in icons or a folder of the user's.
Templates.PList {
    id: pappDevIcons

    readonly property var _pref: dbman.user_pref ? dbman.user_pref : null
    readonly property string _storedDir: _pref ? _pref.dev_design_icons_root_dir : ""
    readonly property int _permUserPref: PS_object_user_t.USER_PERMISSION_USER_PREF
    // The folder is kept as a file URL: the scheme before its absolute path.
    readonly property string _fileScheme: "file://"
    // QStandardPaths locations asked of the core.
    readonly property int _desktopLocation: 0
    readonly property int _genericDataLocation: 11

    function _write() {
        dbman.writeUserPref()
    }

    function setDir(dir) {
        if (!_pref)
            return
        _pref.dev_design_icons_root_dir = dir
        _write()
        ThemeMan.setTheme(_pref.theme)
        prefStackPop(null, false)
    }

    function _withoutScheme(url) {
        return url.indexOf(_fileScheme) === 0 ? url.substring(_fileScheme.length) : url
    }

    // The folder the choice starts in: the stored folder while it exists,
    // else the platform's standard place.
    function _startFolder() {
        var start
        if (Qt.platform.os === "ios")
            start = dbman.getPersistentDbToFilePath()
        else if (Qt.platform.os === "android")
            start = appcore.getStandardLocation(_genericDataLocation)
        else
            start = appcore.getStandardLocation(_desktopLocation)
        if (_storedDir !== "" && dbman.dirExists(_withoutScheme(_storedDir)))
            start = _withoutScheme(_storedDir)
        return start
    }

    function _chooseFolder() {
        var title = qsTr("Select icons directory", "Preferences::App::Developer::Icons::Dialog::Title - Select icons directory")
        var folder = appcore.fileDialog(AppCore.FILE_DIALOG_MODE_OPEN_FOLDER, title, "", "", _startFolder(), [], "")
        if (folder !== "")
            setDir(_fileScheme + _withoutScheme(folder))
    }

    onPushed: updatePermissions()

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: pappDevIcons._pref ? pappDevIcons._pref.getLocalizedIconsDir("") : ""
                entrySubtitle: ThemeMan.getInternalIconsDir()
                entrySelected: pappDevIcons._storedDir === ""
                permission: pappDevIcons._permUserPref
                onActionEntryClicked: {
                    pappDevIcons.setDir("")
                    pappDevIcons.updatePermissions()
                }
            },
            PrefModelElement {
                entryTitle: pappDevIcons._pref ? pappDevIcons._pref.getLocalizedIconsDir("-") : ""
                entrySubtitle: pappDevIcons._storedDir
                entrySelected: pappDevIcons._storedDir !== ""
                permission: pappDevIcons._permUserPref
                onActionEntryClicked: pappDevIcons._chooseFolder()
            }
        ]
    }
}

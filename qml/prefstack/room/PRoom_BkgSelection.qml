import QtQuick 2.12
import QtQml 2.12
import Core.Theme 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates

// The design's room pictures or room colours, sorted by name and
// searchable; a click takes one, reports it and goes back.
Templates.PList_Search {
    id: pselection

    enum Selectionmode {
        SelectPictures = 0,
        SelectColors = 1
    }

    property int selectionType: PRoom_BkgSelection.SelectPictures
    // The current picture or colour, marked in the list.
    property string selection: ""
    // The room wizard's first page (saving there).
    property var owner: null
    readonly property int _permAdmin: PS_object_user_t.USER_PERMISSION_ADMIN_PREF
    readonly property string _designPrefix: "qrc:/design/backgrounds/" + ThemeMan.iconPrefix + "_bkg_"

    signal didSelection(string picture)

    thumbnail_disable_colorization: true

    function _build() {
        _rows.clear()
        var source = selectionType === PRoom_BkgSelection.SelectColors ? ThemeMan.roomBkgColors : ThemeMan.roomBkgs
        if (!source)
            return
        var entries = []
        for (var i = 0; i < source.count(); ++i) {
            var entry = source.get(i)
            if (entry)
                entries.push({ "pic": String(entry.entryIconPic), "title": String(entry.entryTitle) })
        }
        entries.sort(function (a, b) {
            return a.title.toLowerCase().localeCompare(b.title.toLowerCase())
        })
        for (var j = 0; j < entries.length; ++j) {
            var row = _rows.createObject()
            var colour = selectionType === PRoom_BkgSelection.SelectColors
            row.entryTitle = entries[j].title
            row.entryTag = entries[j].pic
            row.entryEnableThumbnail = true
            row.entryThumbnailPic = colour ? entries[j].pic : _designPrefix + entries[j].pic
            row.entryThumbnailFillMode = Image.PreserveAspectCrop
            row.entrySelected = entries[j].pic === selection
            row.permission = _permAdmin
            _rows.append(row)
        }
        _filter(searchbox.searchInputText)
    }

    function _filter(key) {
        var text = String(key === undefined || key === null ? "" : key).toLowerCase()
        for (var i = 0; i < _rows.count(); ++i) {
            var row = _rows.get(i)
            var shown = text === "" || row.entryTitle.toLowerCase().indexOf(text) >= 0
            if (row.entryVisible !== shown)
                row.entryVisible = shown
        }
        updatePermissions()
    }

    function aboutToSave() {
        if (owner && typeof owner.aboutToSave === "function")
            owner.aboutToSave()
    }

    function entryClicked(cell) {
        var picture = cell.entryTag
        selection = picture
        prefStackPop(null, false)
        didSelection(picture)
    }

    onPushed: {
        headertitle = preftitle
        _build()
        for (var i = 0; i < _rows.count(); ++i) {
            if (_rows.get(i).entrySelected) {
                var shown = mainListFilter.mapRowIndexFromSource(0, i)
                if (shown >= 0)
                    mainList.positionViewAtIndex(shown, ListView.Center)
                break
            }
        }
    }
    onSearchInputChanged: _filter(key)

    mainListModel: PrefModel {
        id: _rows
    }
}

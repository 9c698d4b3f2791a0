import QtQuick 2.12
import QtQml 2.12
import Core.AppCore 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates

// The datapoints whose type the user confirms or chooses, by name; a row
// opens the types of its size. Next and Close go to the process page.
Templates.PList {
    id: petsTypes

    property var importconf: ({})
    property var _model: null
    property int _openRow: -1

    signal requestNext()
    signal requestClose()

    headertitle: qsTr("Choose datapoint type", "Preferences::Datapoints::EtsImport::Types::Header - Choose datapoint type")

    function entryClicked(cell) {
        if (!_model || !cell.entryInstance)
            return
        _openRow = _model.getIndexByInstance(cell.entryInstance)
        var page = prefStackPush("config/datapoints/ets_import/PEtsImport_S3", false, {
                                     "preftitle": preftitle,
                                     "driver_type": DriverStore.DRIVER_TYPE_KNX,
                                     "pos": _openRow,
                                     "selection": cell.entryTag,
                                     "headertitle": cell.entryTitle,
                                     "opcType": cell.entrySubtitle,
                                     "typeformat": cell.entrySection,
                                     "importconf": importconf
                                 })
        _typesLink.target = page
    }

    function aboutToNext() {
        requestNext()
    }

    function aboutToClose() {
        requestClose()
    }

    onPushed: {
        var w = prefWindow()
        if (w) {
            w.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NEXT
            w.navBarBackBtnType = AppCore.PREF_NAVBAR_BACKBTN_CLOSE
        }
        _model = appcore.etsImportSetDptModel
        mainListFilter.sourceModel = _model
        mainListFilter.sortRole = PrefModel.ROLE_TITLE
        mainListFilter.sortCaseSensitivity = Qt.CaseInsensitive
        mainListFilter.sortColumn(0)
        mainListFilter.update()
    }
    onActivate: {
        var w = prefWindow()
        if (w) {
            w.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NEXT
            w.navBarBackBtnType = AppCore.PREF_NAVBAR_BACKBTN_CLOSE
        }
    }
    onPopped: {
        _typesLink.target = null
        mainListFilter.sortRole = 0
        mainListFilter.sourceModel = null
        _model = null
    }

    // The types page of the row that was opened, until it closes.
    Connections {
        id: _typesLink
        target: null
        ignoreUnknownSignals: true
        function onDidSelection(tag, localizedTag, pos, subtype) {
            if (!petsTypes._model || pos < 0)
                return
            petsTypes._model.set(pos, tag, PrefModel.ROLE_TAG)
            petsTypes._model.set(pos, localizedTag, PrefModel.ROLE_SELECTION_TEXT)
            petsTypes._model.set(pos, subtype, PrefModel.ROLE_SECTION)
        }
        function onRequestClose() {
            petsTypes.requestClose()
        }
    }
}

import QtQuick 2.12
import QtQml 2.12
import Core.AppCore 1.0
import Core.Models 1.0
import "qrc:/prefstack/templates" as Templates
import "qrc:/controls" as Controls

// The import rules, sorted by name: add, edit and delete.
Templates.PList {
    id: petsRules

    readonly property var _model: dbman.etsirmodel

    headertitle: qsTr("Rules", "Preferences::Datapoints::EtsImport::Rules::Header - Import rules")

    function openRule(index) {
        showPrefWizard(AppCore.PREF_MODE_WIZARD_ETS_IMPORT_RULE, { "index": index })
    }

    onPushed: {
        var w = prefWindow()
        if (w)
            w.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_NONE
        mainListFilter.sourceModel = _model
        mainListFilter.filterMode = DataModelFilter.FILTER_MODEL_DEFAULT
        mainListFilter.sortRole = EtsImportRuleModel.ROLE_NAME
        mainListFilter.sortCaseSensitivity = Qt.CaseInsensitive
        mainListFilter.sortColumn(0)
        mainListFilter.update()
    }
    onPopped: mainListFilter.sortRole = 0

    btnAdd.visible: true
    btnAdd.onClicked: openRule(-1)

    mainList.delegate: Controls.CTableCell {
        required property int index
        required property int key
        required property string name
        required property int type

        width: ListView.view ? ListView.view.width : 0
        tcIndex: index
        title: name
        subtitle: dbman.getLocalizedEtsImportRuleType(type)
        editControl: true
        deleteControl: true
        editButtonLabel: petsRules.listEditButtonLabel
        onEditClicked: petsRules.openRule(key)
        onDeleteClicked: {
            if (petsRules._model)
                petsRules._model.remove(key)
        }
    }
}

import QtQuick 2.12
import QtQml 2.12
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.Info 1.0
import Core.Models 1.0
import "qrc:/prefstack/templates" as Templates
import "qrc:/controls" as Controls

// The panel's logic rules, sorted by name and searched by name. Edit opens
// the rule editor, delete removes at once; the add button waits below the
// limit of logics.
Templates.PList_Search {
    id: prules

    readonly property var _store: dbman.rules_store

    preftitle: qsTr("Rules", "Preferences::Configuration::RulesList::Title - Rules list title")
    headertitle: preftitle

    function openRule(key) {
        showPrefWizard(AppCore.PREF_MODE_WIZARD_RULE, key !== "" ? { "rule_key": key } : {})
    }

    onPushed: {
        mainListFilter.sourceModel = _store ? _store.model : null
        mainListFilter.sortRole = RulesModel.ROLE_NAME
        mainListFilter.sortCaseSensitivity = Qt.CaseInsensitive
        mainListFilter.sortColumn(0)
        mainListFilter.filterMode = DataModelFilter.FILTER_MODEL_DEFAULT
        if (searchbox.searchInputText !== "")
            mainListFilter.insertFilter("name", searchbox.searchInputText)
        mainListFilter.update()
    }
    onActivate: btnAdd.enabled = _store !== null && _store.getRulesCount() < Info.getLimitLogics()
    onPopped: mainListFilter.sortRole = 0
    onSearchInputChanged: {
        mainListFilter.insertFilter("name", key)
        mainListFilter.update()
    }

    btnAdd.visible: true
    btnAdd.onClicked: openRule("")

    mainList.delegate: Controls.CTableCell {
        required property int index
        required property string key
        required property string name

        width: ListView.view ? ListView.view.width : 0
        tcIndex: index
        title: name
        editControl: true
        deleteControl: true
        editButtonLabel: prules.listEditButtonLabel
        onEditClicked: prules.openRule(key)
        onDeleteClicked: {
            if (prules._store)
                prules._store.request_remove_object(key)
        }
    }
}

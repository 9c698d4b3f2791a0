import QtQuick 2.12
import QtQml 2.12
import Core.AppCore 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates

// What every parameter page shares: the element being edited (the element
// page's copy), its flags and list parameters, choices from a list, and the
// save button, which saves on the element page.
Templates.PList {
    id: pparam

    property var element: null
    property var ps_thermo: null
    readonly property int _perm: PS_object_user_t.USER_PERMISSION_ADMIN_PREF
    readonly property var _store: dbman.element_store ? dbman.element_store : null

    signal requestSave()

    function aboutToSave() {
        requestSave()
    }

    function flag(bit) {
        return element ? dbman.getFlag(element.flags, bit) : false
    }

    // The rows are read again after each change: what they show and
    // which of them are shown follow the element.
    function setFlag(bit, value) {
        if (element && flag(bit) !== value)
            element.flags = dbman.setFlag(element.flags, bit, value)
        updatePermissions()
    }

    // Entry `index` of a list parameter, as text.
    function par(name, index) {
        var list = element ? element[name] : null
        return list && list.length > index && list[index] !== undefined ? String(list[index]) : ""
    }

    function setPar(name, index, value) {
        if (!element || par(name, index) === value)
            return
        var list = element[name] ? element[name].slice() : []
        while (list.length <= index)
            list.push("")
        list[index] = value
        element[name] = list
        updatePermissions()
    }

    // A number typed with a comma or a point.
    function number(text) {
        var value = Number(String(text).replace(",", "."))
        return String(text).trim() === "" || isNaN(value) ? 0 : value
    }

    // The title of the row of a model whose role holds the value.
    function titleOf(model, role, value) {
        if (!model)
            return ""
        for (var i = 0; i < model.count(); ++i) {
            var row = model.get(i)
            if (row && String(row[role]) === String(value))
                return row.entryTitle
        }
        return ""
    }

    // A choice from a list; onChoice gets the value of the roles.
    function pushSelection(title, model, selection, roles, onChoice) {
        var page = prefStackPush("templates/PSelection", false, {
                                     "preftitle": preftitle,
                                     "title": title,
                                     "selection": selection,
                                     "selectionRole": roles,
                                     "mainListModel": model
                                 })
        if (!page)
            return null
        var choose = function (index, value, role, tag) {
            onChoice(value)
            pparam.updatePermissions()
        }
        var save = function () { pparam.requestSave() }
        page.didSelection.connect(choose)
        page.requestSave.connect(save)
        var restore = function () {
            page.didSelection.disconnect(choose)
            page.requestSave.disconnect(save)
            page.popped.disconnect(restore)
        }
        page.popped.connect(restore)
        return page
    }

    headertitle: qsTr("Parameter", "Preferences::ElementsList::Element::Parameter::Title - Parameter")

    onPushed: updatePermissions()
    onActivate: {
        var w = prefWindow()
        if (w)
            w.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
        updatePermissions()
    }
}

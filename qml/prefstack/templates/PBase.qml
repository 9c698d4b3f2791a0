import QtQuick 2.12
import QtQml 2.12
import QtQuick.Controls 2.12
import Core.Theme 1.0

// The base of every preferences page: the page's life on the preferences
// stack (pushed once, activated each time it comes on top, popped when the
// stack removes it) and the navigation-bar title.
Rectangle {
    id: pbase

    property string preftitle: ""
    property bool _view_push: false
    property bool _popped: false

    signal popped()
    signal pushed()
    signal activate()
    signal deactivate()
    signal updateLanguage()

    color: ThemeMan.colorPrefMainBkg

    function pop() {
        if (_popped)
            return
        _popped = true
        popped()
    }

    function push() {
        pushed()
    }

    // The preferences window and the main window, once they are loaded.
    function prefWindow() {
        return typeof appcore !== "undefined" && appcore ? appcore.getPrefWindow() : null
    }

    function appWindow() {
        return typeof appcore !== "undefined" && appcore ? appcore.getRoot() : null
    }

    // Pushes a page by its short name; null when it could not be pushed. A
    // page on a stack of its own pushes there.
    function prefStackPush(name, immed, params) {
        var w = prefWindow()
        if (w && w.prefStack === StackView.view)
            return w.prefStackPush(name, immed === true, params || {})
        var view = StackView.view
        var component = view ? Qt.createComponent("qrc:/prefstack/" + name + ".qml") : null
        if (!component || component.status !== Component.Ready) {
            console.error("Failed to push " + name + " on prestack, returned null pointer!")
            return null
        }
        return view.push(component, params || {}, immed === true ? StackView.Immediate : StackView.Transition)
    }

    // Pops this page (index null) or down to the page at `index`; a page
    // on a stack of its own pops there.
    function prefStackPop(index, immed) {
        var w = prefWindow()
        if (w && w.prefStack === StackView.view) {
            var own = index === null || index === undefined
            w.prefStackPop(own ? w.prefStack.indexOf(pbase) - 1 : index, immed === true)
            return
        }
        var view = StackView.view
        if (!view)
            return
        var operation = immed === true ? StackView.Immediate : StackView.Transition
        if (index === null || index === undefined)
            view.pop(operation)
        else
            view.pop(view.get(index, StackView.DontLoad), operation)
    }

    // Closes the wizard this page stands in; a page outside one pops.
    function prefStackPopWizard() {
        var w = prefWindow()
        if (w && typeof w.prefStackPopWizard === "function")
            w.prefStackPopWizard()
        else
            prefStackPop(null, false)
    }

    // Opens a wizard through the main window.
    function showPrefWizard(mode, params) {
        var w = appWindow()
        if (w && typeof w.showPrefWizard === "function")
            w.showPrefWizard(mode, params || {})
    }

    // A theme icon (a source without extension), or "" while the design
    // has no picture of that name.
    function themeIcon(source) {
        var path = source
        if (path.indexOf("qrc:") === 0)
            path = path.substring(3)
        else if (path.indexOf("file://") === 0)
            path = path.substring(7)
        return dbman.fileExists(path + ".png") || dbman.fileExists(path + ".svg") ? source : ""
    }

    function copyElementProperties(target, origin) {
        if (!target || !origin)
            return
        for (var name in origin) {
            if (name === "objectName" || name === "renderingContent")
                continue
            var value = origin[name]
            if (typeof value === "function" || !(name in target))
                continue
            try {
                target[name] = value
            } catch (e) {
                // read-only on the target
            }
        }
    }

    function _setNavTitle() {
        var w = prefWindow()
        if (w && preftitle !== "")
            w.setTitle(preftitle)
    }

    onPreftitleChanged: {
        if (pbase.StackView.status === StackView.Active)
            pbase._setNavTitle()
    }

    StackView.onActivated: {
        if (!pbase._view_push) {
            pbase._view_push = true
            pbase._popped = false
            pbase.pushed()
        }
        pbase.activate()
        pbase._setNavTitle()
    }
    StackView.onDeactivated: pbase.deactivate()
    StackView.onRemoved: {
        // A stack torn down with its window removes pages that are gone.
        if (!pbase)
            return
        pbase.pop()
        pbase._view_push = false
    }

    Connections {
        target: typeof appcore !== "undefined" ? appcore : null
        ignoreUnknownSignals: true
        function onLanguageChanged(lang) {
            pbase.updateLanguage()
        }
    }
}

import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.3
import Core.Theme 1.0
import Core.Info 1.0
import Core.CoreDatabase 1.0

// The main swipe view of the runtime view. It shows the subset of the
// application core's pages that may show: plug-ins, favourites and home
// while the core says so, then every room page the current user may see.
// The core owns the pages; the view only inserts and takes them out.
SwipeView {
    id: view
    objectName: "_mainSwipeView"

    property bool showHidden: false

    x: ThemeMan.renderingMargins
    y: ThemeMan.renderingMargins
    width: parent ? parent.width - 2 * ThemeMan.renderingMargins : 0
    height: parent ? parent.height - 2 * ThemeMan.renderingMargins : 0
    // The same place in the runtime view's row layout, which would
    // otherwise size the view to its pages' last size.
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.margins: ThemeMan.renderingMargins
    clip: true

    function swipeDisable(disabled) {
        interactive = !disabled
    }

    function getPageCount() {
        return count
    }

    function _pageShown(page) {
        return showHidden || page.pageVisibility === undefined || page.pageVisibility === true
    }

    // The pages beside the current one load their tiles once the view has
    // been still for a moment, so that a swipe finds them ready.
    function _activateNeighbours() {
        for (var i = currentIndex - 1; i <= currentIndex + 1; i += 2) {
            var page = itemAt(i)
            if (page && typeof page.activateTiles === "function")
                page.activateTiles()
        }
    }

    Timer {
        id: _neighbourTimer
        interval: 500
        onTriggered: view._activateNeighbours()
    }

    function updateContent() {
        var pages = appcore.swipepages
        var wanted = []
        var special = [appcore.pluginspageVisible, appcore.favoritesVisible, appcore.homepageVisible]
        for (var i = 0; i < pages.length; ++i) {
            var page = pages[i]
            if (!page)
                continue
            if (i < 3 ? special[i] : _pageShown(page))
                wanted.push(page)
        }
        // Put each wanted page at its place, reusing the page objects.
        for (var w = 0; w < wanted.length; ++w) {
            if (itemAt(w) === wanted[w])
                continue
            var at = -1
            for (var k = w + 1; k < count; ++k) {
                if (itemAt(k) === wanted[w]) {
                    at = k
                    break
                }
            }
            if (at >= 0)
                moveItem(at, w)
            else
                insertItem(w, wanted[w])
        }
        // Pages beyond the list are taken out, never destroyed here.
        while (count > wanted.length)
            takeItem(count - 1)
        if (count > 0 && currentIndex >= count)
            setCurrentIndex(count - 1)
        _neighbourTimer.restart()
    }

    // After pages went in or out, the list shows the current page at once:
    // a change while the list still moves could leave its pages out of place.
    function showCurrentPage() {
        if (count === 0)
            return
        contentItem.forceLayout()
        contentItem.positionViewAtIndex(currentIndex, ListView.Beginning)
    }

    onCurrentIndexChanged: {
        var page = currentItem
        if (page && page.pageTitle !== undefined)
            ThemeMan.mainHeaderTitle = page.pageTitle
        appcore.checkMainAdminAddButton()
        appcore.onMainSwipeViewCurrentIndexChanged(currentIndex)
        _neighbourTimer.restart()
    }

    Connections {
        target: ThemeMan
        function onCur_permChangedDelayed() {
            if (Info.adminOnPanel || Info.adminOnSmartDevice)
                view.showHidden = false
            else
                view.showHidden = (ThemeMan.cur_perm & PS_object_user_t.USER_PERMISSION_ADMIN_PREF)
                        === PS_object_user_t.USER_PERMISSION_ADMIN_PREF
            view.updateContent()
            view.showCurrentPage()
        }
    }
}

import QtQuick 2.12
import QtQuick.Controls 2.12
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0

// The detail page of an element, pushed on the runtime view's stack: the
// header with back, favourite, scenario, scheduler, settings and save, and
// below it the element folder's detail content (the page's children).
// The application core hands the page its element with attachElement.
RenGen {
    id: detail

    property var parameters: []
    property bool lockUiEnabled: false
    property bool renderingStatusOnlyFlag: false
    property bool blockInheritedBackBtnActions: false
    property bool blockInheritedSaveBtnActions: false
    readonly property int actionTagSettings: 5
    // The content item; the first child when the page names none.
    property Item renderingContent: null
    property alias header: _header
    // Title and icon of the header: the element's name and the content's
    // icon unless a page sets its own.
    property string title: renderingLabel
    property string icon: (renderingContent && renderingContent.icon !== undefined && renderingContent.icon !== null)
                          ? String(renderingContent.icon) : ""
    property bool isFavorite: false
    property alias showSettingsBtn: _header.showSettings
    property alias showSaveBtn: _header.showSave
    property alias showFavoriteBtn: _header.showFavorite
    default property alias contentData: _contentArea.data

    signal btnSettingsClicked()

    readonly property int _tagFavorite: 1
    readonly property int _tagScenario: 2
    readonly property int _tagScheduler: 3
    readonly property int _tagNone: 4

    content_target: renderingContent ? renderingContent : detail

    Component.onCompleted: {
        if (!renderingContent && _contentArea.children.length > 0)
            renderingContent = _contentArea.children[0]
        if (renderingContent && renderingContent.disableItemUpdates !== undefined)
            renderingContent.disableItemUpdates = true
    }

    function attachElement(value) {
        element = value
        if (renderingContent && renderingContent.element !== undefined)
            renderingContent.element = value
        checkFavorite()
        checkGenericFlags()
        requestAllStatus()
    }

    function detachElement() {
        if (renderingContent && renderingContent.element !== undefined)
            renderingContent.element = null
        element = null
    }

    // The runtime view's reset calls this before it pops the page.
    function _disconnectEvents() {
        detachElement()
    }

    function checkFavorite() {
        isFavorite = element ? dbman.isFavorite(element.id) : false
    }

    function checkGenericFlags() {
        if (!element) {
            _header.showScenario = false
            _header.showScheduler = false
            return
        }
        var sequence = element.type === PS_object_element_t.ELEMENT_TYPE_SCENARIO
                && !element.getFlag(PSOE_scenario.SCENARIO_FLAG_KNX_SCENARIO)
        _header.showScenario = sequence || element.getFlag(PS_object_element_t.ELEMENT_FLAG_ENABLE_SCENARIO)
        _header.showScheduler = element.getFlag(PS_object_element_t.ELEMENT_FLAG_ENABLE_SCHEDULING)
        renderingStatusOnlyFlag = element.getFlag(PS_object_element_t.ELEMENT_FLAG_STATUSONLY)
        lockUiEnabled = element.getFlag(PS_object_element_t.ELEMENT_FLAG_ENABLE_LOCK_UI)
        if (renderingContent && typeof renderingContent.checkGenericFlags === "function")
            renderingContent.checkGenericFlags(element.flags)
        checkFlags()
    }

    function _stackView() {
        var frame = appcore.getAppFrame()
        return frame ? frame.mainStackView : null
    }

    // The page leaves the runtime view's stack, with every page above it.
    function closeView() {
        var frame = appcore.getAppFrame()
        if (frame)
            frame.closeView(detail)
    }

    function popDetailView() {
        closeView()
    }

    // The lock item's value: a page whose element gets locked leaves.
    function setLockElementUi(value) {
        if (!element || !element.getFlag(PS_object_element_t.ELEMENT_FLAG_ENABLE_LOCK_UI))
            return
        var on = !!value && !isNaN(value)
        triggerLockElementUi(element.getFlag(PS_object_element_t.ELEMENT_FLAG_LOCK_UI_INV) ? !on : on)
    }

    function triggerLockElementUi(value) {
        if (value || !element || !element.getFlag(PS_object_element_t.ELEMENT_FLAG_ENABLE_LOCK_UI))
            return
        detachElement()
        // A page closed before keeps its element; the views shown now are
        // another element's.
        var frame = appcore.getAppFrame()
        if (frame && frame.mainStackView.indexOf(detail) >= 0)
            frame.closeViewsAbove(null)
    }

    function authenticatedActionFired(match, actionTag, actionValue, actionRollback) {
        if (!match)
            return
        switch (actionTag) {
        case _tagFavorite:
            if (!element)
                return
            if (isFavorite)
                appcore.favoritesRemove(element)
            else
                appcore.favoritesAdd(element)
            isFavorite = !isFavorite
            break
        case _tagScenario:
            if (appcore.checkElementConfig(element))
                appcore.showScenarioEdtiorView(element, "Overview")
            break
        case _tagScheduler:
            if (appcore.checkElementConfig(element))
                appcore.showSchedulerOverview(element)
            break
        case _tagNone:
            break
        default:
            console.log("Detail view header: No action defined for authenticated action with tag: " + actionTag)
            break
        }
    }

    function _headerAction(permission, tag) {
        if (element)
            authenticatedAction(element.auth, permission, tag, 0, 0, detail)
    }

    StackView.onActivated: {
        checkFavorite()
        checkGenericFlags()
    }

    Rectangle {
        anchors.fill: parent
        color: ThemeMan.colorMainBkg
    }

    RenderingDetailHeader {
        id: _header
        objectName: "renderingDetailHeader"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: implicitHeight
        title: detail.title
        icon: detail.icon
        favoriteChecked: detail.isFavorite

        onBackClicked: {
            if (!detail.blockInheritedBackBtnActions && typeof detail.aboutToPop === "function")
                detail.aboutToPop()
            detail.popDetailView()
        }
        onSaveClicked: {
            if (!detail.blockInheritedSaveBtnActions && typeof detail.aboutToSave === "function")
                detail.aboutToSave()
            detail.popDetailView()
        }
        onSettingsClicked: detail.btnSettingsClicked()
        onFavoriteClicked: detail._headerAction(PS_object_user_t.USER_PERMISSION_USER_PREF, detail._tagFavorite)
        onScenarioClicked: detail._headerAction(PS_object_user_t.USER_PERMISSION_SCENARY, detail._tagScenario)
        onSchedulerClicked: detail._headerAction(PS_object_user_t.USER_PERMISSION_SCHEDULES, detail._tagScheduler)
    }

    Item {
        id: _contentArea
        objectName: "renderingDetailContent"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: _header.bottom
        anchors.bottom: parent.bottom
        anchors.margins: ThemeMan.renderingMargins
    }
}

import QtQuick 2.12
import Core.Theme 1.0
import Core.Info 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/controls" as Controls

// A room's tile: on the home page it leads to the room's page, on the
// room's own page it heads the page (clone mode). A tap asks for the view
// permission on the room (a PIN where the user lacks it) and goes to the
// room; the configuration mode copies, deletes and moves rooms.
Rendering {
    id: room

    property bool showMainFunc: true

    readonly property int _tagGotoRoom: 7

    dragKey: "dragkey_rendering_room"
    lockOverlayEnabled: false

    function goToPage() {
        if (element)
            appcore.gotoRoom(element.id)
    }

    function tapAction() {
        if (element)
            authenticatedAction(element.auth, PS_object_user_t.USER_PERMISSION_VIEW, _tagGotoRoom, 0, 0, room)
    }

    function authenticatedActionFired(match, actionTag, actionValue, actionRollback) {
        if (actionTag !== _tagGotoRoom) {
            var target = content_target
            if (target && target !== room && typeof target.authenticatedActionFiredOverride === "function")
                target.authenticatedActionFiredOverride(match, actionTag, actionValue, actionRollback)
            return
        }
        if (match && !renderingCloneMode)
            goToPage()
    }

    function dragAllowed() {
        if (renderingCloneMode)
            return false
        if (Info.ideConfigMode)
            return true
        if (Info.getAppKnxBaosMode())
            return Info.getAppKnxBaosWriteBack()
        return true
    }

    function _settingsAction() {
        var root = appcore.getRoot()
        if (root && element && typeof root.showPrefWizard === "function")
            root.showPrefWizard(AppCore.PREF_MODE_WIZARD_ROOM, { preftitle: element.name, element_key: element.id })
    }

    function _linkAllowed() {
        return false
    }

    function _copyAllowed() {
        var store = dbman.element_store
        return element !== null && store !== null && store.getElementsCount() < Info.getLimitElements()
    }

    function _copyAction() {
        if (element)
            appcore.copyRoom(element.id)
    }

    // The store may wait for the panel and meanwhile remove this very tile:
    // the request runs once the menu's click is over.
    function _deleteAction() {
        var store = dbman.element_store
        if (!element || !store)
            return
        var key = element.id
        appcore.start_timer_room_deletion(key)
        Qt.callLater(function () { store.request_delete_element(key) })
    }

    // Visibility of the tile; the room's page follows outside clone mode.
    function checkRoomVisibility() {
        if (!element)
            return
        var single = appcore.roomMode === AppCore.ROOM_MODE_SINGLEROOM
        if (renderingCloneMode) {
            if (visible === single)
                visible = !single
            backgroundOpacity = 1
            return
        }
        var flagged = single || element.getFlag(PS_object_element_t.ELEMENT_FLAG_VISIBLE)
        var shown = flagged || _isAdmin()
        if (visible !== shown)
            visible = shown
        backgroundOpacity = flagged ? 1 : 0.5
        var page = element.pagePtr
        if (page && page.pageVisibility !== flagged)
            page.pageVisibility = flagged
    }

    function checkGenericFlags() {
        if (!element)
            return
        checkRoomVisibility()
        if (isUserPermissionGranted(ThemeMan.cur_user, PS_object_user_t.USER_PERMISSION_VIEW, element.auth)) {
            locked = false
            showMainFunc = true
        } else {
            locked = true
            showMainFunc = element.getFlag(PSOE_room.ROOM_FLAG_SHOW_CENTRAL_FUNC_ON_PINLOCKED)
        }
        renderingStatusOnlyFlag = element.getFlag(PS_object_element_t.ELEMENT_FLAG_STATUSONLY)
        if (!_isAdmin() && contextMenuOpen)
            closeContextMenu()
        var target = content
        if (target && typeof target.checkGenericFlags === "function")
            target.checkGenericFlags(element.flags)
        checkFlags()
    }

    // A room the user may not see without a PIN.
    Controls.CIcon {
        objectName: "roomLockIcon"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: ThemeMan.renderingMargins + 6
        width: 24
        height: 24
        visible: room.locked
        controlIconImage.source: visible ? ThemeMan.iconPathWithPrefix + "_ico_padlock_close" : ""
        controlIconColor: ThemeMan.colorRenderingIcon
    }
}

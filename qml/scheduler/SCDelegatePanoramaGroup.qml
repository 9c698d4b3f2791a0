import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/controls" as Controls

// One room of the panorama: its name and, expanded, its elements, each
// with its name and, expanded, its schedules. Expanding an element needs
// the schedules permission for it, else a PIN.
Item {
    id: group

    required property int index
    required property string room_name
    required property var model_sub_element
    required property bool room_collapsed

    property var parentForm: null
    property int headerHeight: 50
    property int margin: 10
    readonly property int _elementIndent: 20
    readonly property int _schedulerIndent: 60

    signal roomCollapse(int row, bool value)
    signal editScheduler(string key)
    signal enableScheduler(string key, bool value)
    signal deleteScheduler(string key)

    height: room_collapsed ? headerHeight
                           : headerHeight + _elements.contentHeight + 2 * margin + 10

    Row {
        id: _roomHeader
        height: group.headerHeight
        spacing: group.margin
        Controls.CBtnCollapsible {
            objectName: "roomCollapse"
            width: group.headerHeight
            height: group.headerHeight
            collapsed: group.room_collapsed
            onClicked: group.roomCollapse(group.index, !group.room_collapsed)
        }
        Controls.CText {
            anchors.verticalCenter: parent.verticalCenter
            text: group.room_name
            color: ThemeMan.colorRenderingTitle
            font.pixelSize: ThemeMan.fontPixelSizeGeneral
            MouseArea {
                anchors.fill: parent
                onClicked: group.roomCollapse(group.index, !group.room_collapsed)
            }
        }
    }

    ListView {
        id: _elements
        objectName: "panoramaElements"
        visible: !group.room_collapsed
        anchors.left: parent.left
        anchors.leftMargin: group._elementIndent
        anchors.right: parent.right
        anchors.top: _roomHeader.bottom
        anchors.topMargin: group.margin
        height: contentHeight
        interactive: false
        spacing: group.margin
        model: group.room_collapsed ? null : group.model_sub_element

        delegate: Item {
            id: _element

            required property int index
            required property string element_id
            required property string element_name
            required property var element_auth
            required property var model_subsub_scheduler
            required property bool element_collapsed

            width: ListView.view ? ListView.view.width : 0
            height: element_collapsed ? group.headerHeight
                                      : group.headerHeight + group.margin + _schedulers.contentHeight

            function _setCollapsed(value) {
                var m = group.model_sub_element
                if (m)
                    m.setData(m.index(index, 0), value, PanoramaModelSubElement.ROLE_ELEMENT_COLLAPSED)
            }

            function _granted() {
                return !!group.parentForm && group.parentForm.isUserPermissionGranted(
                            ThemeMan.cur_user, PS_object_user_t.USER_PERMISSION_SCHEDULES, element_auth)
            }

            function toggle() {
                if (!element_collapsed) {
                    _setCollapsed(true)
                } else if (_granted()) {
                    _setCollapsed(false)
                } else if (group.parentForm && group.parentForm.element) {
                    group.parentForm.element.auth = element_auth
                    group.parentForm.authenticatedAction(element_auth, PS_object_user_t.USER_PERMISSION_SCHEDULES,
                                                         0, 0, 0, _collapse)
                }
            }

            Connections {
                target: ThemeMan
                function onCur_permChanged() {
                    if (!_element.element_collapsed && !_element._granted())
                        _element._setCollapsed(true)
                }
            }

            Row {
                id: _elementHeader
                height: group.headerHeight
                spacing: group.margin
                Controls.CBtnCollapsible {
                    id: _collapse
                    objectName: "elementCollapse"
                    width: group.headerHeight
                    height: group.headerHeight
                    collapsed: _element.element_collapsed
                    onClicked: _element.toggle()
                    // The template's answer to the PIN.
                    function authenticatedActionFired(match, actionTag, actionValue, actionRollback) {
                        if (match)
                            _element._setCollapsed(false)
                    }
                }
                Controls.CText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: _element.element_name
                    color: ThemeMan.colorRenderingGenericValueText
                    font.pixelSize: ThemeMan.fontPixelSizeGeneral
                    MouseArea {
                        anchors.fill: parent
                        onClicked: _element.toggle()
                    }
                }
            }

            ListView {
                id: _schedulers
                objectName: "panoramaSchedulers"
                visible: !_element.element_collapsed
                anchors.left: parent.left
                anchors.leftMargin: group._schedulerIndent - group._elementIndent
                anchors.right: parent.right
                anchors.top: _elementHeader.bottom
                anchors.topMargin: group.margin
                height: contentHeight
                interactive: false
                spacing: group.margin
                model: _element.element_collapsed ? null : _element.model_subsub_scheduler
                delegate: SCDelegateSchedule {
                    required property string name
                    required property bool schedule_enabled
                    required property string key

                    width: ListView.view ? ListView.view.width : 0
                    scheduleName: name
                    scheduleEnabled: schedule_enabled
                    onEditClicked: group.editScheduler(key)
                    onEnableToggled: group.enableScheduler(key, value)
                    onDeleteClicked: group.deleteScheduler(key)
                }
            }
        }
    }
}

import QtQuick 2.15
import QtQuick.Controls 2.15
import Core.Theme 1.0
import Core.Info 1.0
import Core.AppCore 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/elements/templates" as Templates
import "qrc:/controls" as Controls

// The sequences acting on one element: open, add and delete them. The
// application core sets `scenarios` and `element` before it shows the page.
Templates.RenderingDetail {
    id: overview
    objectName: "sequenceOverview"

    property ScenarioList scenarios: null
    readonly property string dlgBoxTooManyElementsPerRoomHeader: ""
    readonly property string dlgBoxTooManyElementsPerRoomBody:
        qsTr("Max. allowed element count reached: %1",
             "Visualization::SequenceEditor::Overview::Popup::Text - Max. element count reached, when trying to add new sequence description")
        .arg(Info.getLimitElements())
    readonly property string dlgDeleteScenarioHeader: ""
    readonly property string dlgDeleteScenarioBody:
        qsTr("Are you sure you want delete the sequence?",
             "Visualization::SequenceEditor::Overview::Dialog::Text - Sequence delete confirmation prompt description")
    readonly property int actionTagScen: 0
    readonly property int actionTagDelete: 1

    readonly property int _rowHeight: 60
    readonly property bool _wide: ThemeMan.pageColumns > 1
    readonly property bool _addAllowed: Info.ideConfigMode ? true
                                        : (Info.baos_mode ? Info.getAppKnxBaosWriteBack() : true)

    title: qsTr("Sequences", "Visualization::SequenceEditor::Overview::Title - Sequence Overview title")
    icon: "_ico_szenario"

    // The header offers back only.
    function checkGenericFlags() {
        header.showFavorite = false
        header.showScenario = false
        header.showScheduler = false
        header.showSettings = false
        header.showSave = false
    }

    function _sourceRow(row) {
        return _filter.getModelIndex(row)
    }

    // The sequence element's permissions guard a row; without one, those of
    // the element the overview belongs to.
    function _rowAuth(scenarioID) {
        var sequence = dbman.element_store.getElementByScenaryId(scenarioID)
        if (sequence)
            return sequence.auth
        return element ? element.auth : {}
    }

    function openRow(row) {
        var scenarioID = _filter.data(_filter.index(row, 0), ScenarioList.ROLE_SCENARIO_ID)
        if (!dbman.element_store.getElementByScenaryId(scenarioID))
            return
        authenticatedAction(_rowAuth(scenarioID), PS_object_user_t.USER_PERMISSION_SCENARY, actionTagScen,
                            _sourceRow(row), 0, overview)
    }

    // Deleting asks for the same right as editing.
    function deleteRow(row) {
        var scenarioID = _filter.data(_filter.index(row, 0), ScenarioList.ROLE_SCENARIO_ID)
        authenticatedAction(_rowAuth(scenarioID), PS_object_user_t.USER_PERMISSION_SCENARY, actionTagDelete,
                            _sourceRow(row), 0, overview)
    }

    function addSequence() {
        if (!scenarios)
            return
        if (scenarios.isElementLimitPerRoomExceeded()) {
            appcore.dlgBox(dlgBoxTooManyElementsPerRoomHeader, dlgBoxTooManyElementsPerRoomBody,
                           AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false)
            return
        }
        appcore.showScenarioEdtiorView(scenarios.createScenario(), "ActionListFromOverview")
    }

    function authenticatedActionFired(match, actionTag, actionValue, actionRollback) {
        var tag = parseInt(actionTag, 10)
        if (tag === actionTagScen) {
            if (match && scenarios)
                appcore.showScenarioEdtiorView(scenarios.getScenarioAtIndex(actionValue), "ActionListFromOverview")
        } else if (tag === actionTagDelete) {
            if (match)
                appcore.dlgBox(dlgDeleteScenarioHeader, dlgDeleteScenarioBody, AppCore.MSG_LEVEL_NEUTRAL,
                               AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO, actionValue, false, overview)
        } else {
            console.error("Scenario overview: No action defined for authenticated action with tag: " + actionTag)
        }
    }

    function dlgCallback(index, accepted, code) {
        if (accepted && scenarios)
            scenarios.removeScenarioAtIndex(index, true)
    }

    function _closeOnLostPermission() {
        if (!element || isUserPermissionGranted(ThemeMan.cur_user, PS_object_user_t.USER_PERMISSION_SCENARY, element.auth))
            return
        closeView()
    }

    // Shown, or shown again after the editor closed.
    StackView.onActivating: {
        if (scenarios)
            scenarios.refresh()
    }

    Connections {
        target: ThemeMan
        function onCur_permChanged() {
            overview._closeOnLostPermission()
        }
    }

    ScenarioListFilter {
        id: _filter
        sourceModel: overview.scenarios
        elementFlagFilter: (ThemeMan.cur_perm & PS_object_user_t.USER_PERMISSION_ADMIN_PREF)
                           === PS_object_user_t.USER_PERMISSION_ADMIN_PREF ? 0 : PS_object_element_t.ELEMENT_FLAG_VISIBLE
        userKey: ThemeMan.cur_user
        userPermissionFilter: PS_object_user_t.USER_PERMISSION_VIEW
    }

    Item {
        objectName: "sequenceOverviewContent"
        anchors.fill: parent

        ListView {
            id: _list
            objectName: "sequenceList"
            anchors.fill: parent
            anchors.bottomMargin: _footer.visible ? _footer.height + 10 : 0
            spacing: 10
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: _filter

            delegate: Item {
                id: _row

                required property int index
                required property string name
                required property string scenarioRoomName
                required property var icons

                objectName: "sequenceRow" + index
                width: _list.width
                height: overview._rowHeight

                Controls.CLblBordered {
                    id: _label
                    objectName: "sequenceRowLabel"
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: Math.max(0, _row.width - _delete.width - 10)
                    text: ""
                    onClicked: overview.openRow(_row.index)

                    Text {
                        id: _labelText
                        anchors.left: parent.left
                        anchors.leftMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, _label.width - 30)
                        text: (_row.scenarioRoomName !== "" ? _row.scenarioRoomName + " " : "") + _row.name
                        font.pixelSize: 20
                        elide: Text.ElideRight
                        color: ThemeMan.colorListEntryLabel
                    }

                    Row {
                        id: _icons
                        objectName: "sequenceRowIcons"
                        visible: overview._wide
                        anchors.left: _labelText.right
                        anchors.leftMargin: 20
                        anchors.right: _more.left
                        anchors.rightMargin: 5
                        anchors.verticalCenter: parent.verticalCenter
                        height: 30
                        spacing: 5
                        clip: true

                        Repeater {
                            model: _row.icons
                            delegate: Controls.CIcon {
                                required property string modelData
                                width: _icons.height
                                height: _icons.height
                                visible: x + height < _icons.width
                                controlIconColor: ThemeMan.colorListEntryIcon
                                controlIconImage.source: ThemeMan.iconPathWithPrefix + modelData
                            }
                        }
                    }

                    Text {
                        id: _more
                        anchors.right: parent.right
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        visible: overview._wide && _row.icons.length * (_icons.height + _icons.spacing) > _icons.width
                        text: "..."
                        font.pixelSize: 20
                        color: ThemeMan.colorListEntryLabel
                    }
                }

                Controls.CBtnDel {
                    id: _delete
                    objectName: "sequenceRowDelete"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 0.65 * ThemeMan.btnSize
                    height: width
                    onClicked: overview.deleteRow(_row.index)
                }
            }
        }

        Item {
            id: _footer
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: _add.width
            height: _add.height
            visible: overview._addAllowed

            Controls.CBtnAdd {
                id: _add
                objectName: "sequenceAdd"
                width: overview._wide ? ThemeMan.btnSize : 0.65 * ThemeMan.btnSize
                height: width
                onClicked: overview.addSequence()
            }
        }
    }
}

import QtQuick 2.12
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.CoreDatabase 1.0
import "qrc:/controls" as Controls

// Detail content of a scenario: one row of up to three buttons, play/stop,
// learn (a KNX scene that may learn) and the sequence button that assigns
// the panel's physical sequence button to this sequence.
Base {
    id: detail

    // The row and its buttons.
    readonly property real _gap: 20
    readonly property real rowHeight: Math.max(160, Math.min(height / 2, (width - _gap) / 2))
    readonly property real btnMaxWidth: Math.max(0, Math.min(rowHeight, (width - _gap) / 2))
    readonly property bool showLearn: is_knx_scenario && is_learn_enabled
    readonly property bool showSequenceButton: !is_knx_scenario && is_smartbutton_enabled
    // Assignment of the sequence button.
    property bool recording: false
    property int countdown_status: 0
    property string assignment_text: ""
    // The record's timeout announces no changes: read when the assignment is.
    property int countdown_timeout: 0

    readonly property int _tagAssign: 3
    readonly property int _tagDeleteAssignment: 4
    readonly property int _dlgTagAbortRunning: 1
    readonly property int _dlgTagDeleteAssignment: 2
    readonly property string _textAssigned: qsTr("ASSIGNED", "Visualization::ElementSequence::DetailView::Button::Label - Sequence button assigned")
    readonly property string _textUnassigned: qsTr("Please assign button", "Visualization::ElementSequence::DetailView::Button::Label - Sequence button unassigned")

    onIs_knx_scenarioChanged: if (is_knx_scenario) _stopRecording()
    onIs_smartbutton_enabledChanged: {
        if (!is_smartbutton_enabled)
            _stopRecording()
        refreshAssignment()
    }
    onElementChanged: refreshAssignment()
    Component.onCompleted: refreshAssignment()

    function _stopRecording() {
        countdown_status = 0
        recording = false
    }

    // The assigned button's number, or the request to assign one; only while
    // the store's sequence button exists and is enabled.
    function refreshAssignment() {
        countdown_timeout = scenario_store && scenario_store.smartbutton ? scenario_store.smartbutton.timeout : 0
        if (!scenario_store || !scenario_store.smartbutton || !scenario_store.smartbutton.enabled)
            return
        var record = element ? scenario_store.getScenaryByKey(scenario_id) : null
        if (record && record.smvalue !== undefined && String(record.smvalue) !== "")
            assignment_text = _textAssigned + " (" + (parseInt(record.smvalue, 10) + 1) + ")"
        else
            assignment_text = _textUnassigned
    }

    Connections {
        target: detail.scenario_store
        ignoreUnknownSignals: true
        function onSmartbuttonChanged() {
            detail.refreshAssignment()
        }
        function onSmartbuttonValueUpdated(sm_state, sm_key) {
            if (!detail.element || detail.is_knx_scenario)
                return
            if (sm_key === detail.scenario_id && sm_state === "recindex") {
                detail.countdown_status = detail.scenario_store.getTimerSmartbuttonRemaining()
                detail.recording = true
            } else {
                detail._stopRecording()
            }
            detail.refreshAssignment()
        }
        function onScenaryPersistentUpdated(scenary_key) {
            if (detail.element && !detail.is_knx_scenario && scenary_key === detail.scenario_id)
                detail.refreshAssignment()
        }
    }

    function sequenceButtonPressed() {
        if (!element || !scenario_store)
            return
        var value = "stop"
        if (!recording) {
            value = "recindex"
            if (scenario_store.isSmartbuttonRecordingRunning()) {
                appcore.dlgBox(qsTr("Assignment already in process!", "Visualization::ElementSequence::DetailView::Popup::Title - Assignment already in process"),
                               qsTr("Abort already running assignment now?", "Visualization::ElementSequence::DetailView::Popup::Text - Abort assignment already in process description text"),
                               AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO,
                               _dlgTagAbortRunning, false, detail)
                return
            }
        }
        authenticatedAction(element.auth, PS_object_user_t.USER_PERMISSION_OPERATION, _tagAssign, value, "", detail)
    }

    function sequenceButtonLongPressed() {
        if (!element || !scenario_store || recording)
            return
        var record = scenario_store.getScenaryByKey(scenario_id)
        if (!record || record.smvalue === undefined || String(record.smvalue) === "")
            return
        authenticatedAction(element.auth, PS_object_user_t.USER_PERMISSION_OPERATION, _tagDeleteAssignment, 0, 0, detail)
    }

    // Guarded actions of the sequence button (the base keeps the others).
    function actionFiredByPage(match, actionTag, actionValue, actionRollback) {
        switch (actionTag) {
        case _tagAssign:
            if (match && scenario_store)
                scenario_store.requestSetSmartbuttonScenario(actionValue, scenario_id)
            break
        case _tagDeleteAssignment:
            if (match)
                appcore.dlgBox("", qsTr("Do you really want to delete the sequence button assignment?", "Visualization::ElementSequence::DetailView::Popup::Text - Delete assignment confirmation prompt description text"),
                               AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_YES | AppCore.MSG_BUTTONS_NO,
                               _dlgTagDeleteAssignment, false, detail)
            break
        default:
            console.log("No action defined for authenticated action with tag: " + actionTag)
            break
        }
    }

    // The answers of the two message boxes.
    function dlgCallback(tag, accepted, code) {
        if (!accepted || !scenario_store)
            return
        if (tag === _dlgTagAbortRunning) {
            scenario_store.requestSetSmartbuttonScenario("stop", scenario_store.getSmartbuttonRecordingId())
        } else if (tag === _dlgTagDeleteAssignment && element) {
            var record = scenario_store.getScenaryByKey(scenario_id)
            if (!record)
                return
            var copy = scenario_store.createScenaryFrom(record)
            if (!copy)
                return
            copy.smvalue = ""
            scenario_store.request_set_scenary(scenario_id, copy)
            dbman.deletePointer(copy)
        }
    }

    Row {
        id: _row
        objectName: "buttonRow"
        anchors.centerIn: parent
        height: detail.rowHeight

        PlayStopButton {
            id: _playStop
            objectName: "button_play_stop"
            width: detail.btnMaxWidth
            height: width
            anchors.verticalCenter: parent.verticalCenter
            running: detail.is_running && detail.is_stoppable
            statusOnly: detail.renderingStatusOnlyFlag
            onValueAction: detail.cmd_play_stop(value, !value)
        }

        Item {
            width: detail.showLearn || detail.showSequenceButton ? detail._gap : 0
            height: 1
        }

        Controls.CBtnGeneric {
            objectName: "button_learn"
            visible: detail.showLearn
            width: visible ? detail.btnMaxWidth : 0
            height: detail.btnMaxWidth
            anchors.verticalCenter: parent.verticalCenter
            controlType: 3
            btnGenericIconOff: ThemeMan.iconPathWithPrefix + "_ico_save"
            btnGenericIconOn: btnGenericIconOff
            statusOnly: detail.renderingStatusOnlyFlag
            onValueAction: detail.cmd_learn()
        }

        Item {
            objectName: "sequenceButtonArea"
            visible: detail.showSequenceButton
            width: visible ? detail.btnMaxWidth : 0
            height: detail.btnMaxWidth
            anchors.verticalCenter: parent.verticalCenter

            Controls.CBtnGeneric {
                id: _sequenceButton
                objectName: "button_sequence"
                anchors.fill: parent
                controlType: 3
                btnGenericEnableLongAction: !detail.recording
                countdown_running: detail.recording
                countdown_timeout: detail.countdown_timeout
                countdown_timeout_status: detail.countdown_status
                statusOnly: detail.renderingStatusOnlyFlag
                onValueAction: detail.sequenceButtonPressed()
                onValueLongAction: detail.sequenceButtonLongPressed()
            }

            Controls.CText {
                id: _face
                objectName: "sequenceButtonFace"
                anchors.centerIn: parent
                width: _sequenceButton.drawableAreaSize * 0.7
                height: width
                text: detail.recording
                      ? qsTr("PRESS BUTTON NOW", "Visualization::ElementSequence::DetailView::Button::Label - Sequence button complete assignment")
                      : qsTr("SEQUENCE\nBUTTON", "Visualization::ElementSequence::DetailView::Button::Label - Sequence button")
                color: "black"
                font.family: ThemeMan.fontRegular.family
                font.bold: true
                font.pixelSize: Math.max(10, height / 3)
                fontSizeMode: Text.Fit
                minimumPixelSize: 10
                maximumLineCount: detail.recording ? 3 : 2
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter

                SequentialAnimation on opacity {
                    running: detail.recording
                    loops: Animation.Infinite
                    NumberAnimation { to: 0.3; duration: 1000 }
                    NumberAnimation { to: 1; duration: 1000 }
                    onRunningChanged: if (!running) _face.opacity = 1
                }
            }

            Controls.CText {
                objectName: "assignmentText"
                anchors.top: parent.bottom
                anchors.topMargin: ThemeMan.marginLayout
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width * 1.5
                visible: !detail.recording
                text: detail.assignment_text
                color: ThemeMan.colorRenderingGenericValueText
                font.family: ThemeMan.fontRegular.family
                font.pixelSize: Math.max(10, parent.height / 10)
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
            }
        }
    }
}

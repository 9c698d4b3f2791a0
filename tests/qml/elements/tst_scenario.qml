import QtQuick 2.12
import QtTest 1.12
import Core.Theme 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/elements/scenario" as Scenario

// Scenario elements over the demo panel: a KNX scene plays and learns
// through its item; a sequence starts and stops through the scenario store
// (a recording stand-in, since the store comes with its own issue) and
// never writes an item; its running state and the sequence button's
// assignment follow the store.
Item {
    id: root
    width: 800
    height: 600

    Component {
        id: scenarioElement
        PSOE_scenario {}
    }
    // What the documents use of the scenario store, recorded.
    Component {
        id: storeComponent
        QtObject {
            property var triggered: []
            property var readValues: []
            property int readSmartbutton: 0
            property var smartbuttonRequests: []
            property var setScenary: []
            property bool recordingRunning: false
            property string recordingId: ""
            property var records: ({})
            property QtObject smartbutton: QtObject {
                property bool enabled: true
                property int timeout: 60
            }
            signal scenaryValueUpdated(string scenary_key, bool scenary_value)
            signal smartbuttonValueUpdated(string sm_state, string sm_key)
            signal scenaryPersistentUpdated(string scenary_key)
            function triggerScenary(id, cmd) { triggered.push([id, cmd]) }
            function readRealtimeValues(keys) { readValues.push(keys) }
            function readSmartbuttonRealtimeValues() { readSmartbutton++ }
            function isSmartbuttonRecordingRunning() { return recordingRunning }
            function getSmartbuttonRecordingId() { return recordingId }
            function requestSetSmartbuttonScenario(state, key) { smartbuttonRequests.push([state, key]) }
            function getTimerSmartbuttonRemaining() { return 42 }
            function getScenaryByKey(key) { return records[key] === undefined ? null : records[key] }
            function createScenaryFrom(record) { return recordComponent.createObject(null, { smvalue: record.smvalue }) }
            function request_set_scenary(key, record) { setScenary.push([key, record.smvalue]) }
        }
    }
    Component {
        id: recordComponent
        QtObject {
            property string smvalue: ""
        }
    }
    Component {
        id: slimComponent
        Scenario.Slim {
            width: 260
            height: 50
            property var prompts: []
            function promptPinInput(tag, permission, auth) { prompts.push(tag) }
        }
    }
    Component {
        id: detailComponent
        Scenario.Detail {
            width: 700
            height: 500
            property var prompts: []
            property var boxes: []
            function promptPinInput(tag, permission, auth) { prompts.push(tag) }
        }
    }

    function waitSent(test, expected) {
        test.tryVerify(function() { return panelbench.valueRequests().length >= expected.length }, testTime.scaled(3000),
                       expected.length + " values sent")
        panelbench.settle()
        test.compare(JSON.stringify(panelbench.valueRequests()), JSON.stringify(expected))
    }

    TestCase {
        id: test
        name: "Scenario"
        when: windowShown

        property var saved: ({})
        property var element: null
        property var store: null

        function initTestCase() {
            verify(panelbench.openDemo(), "the demo panel comes up")
        }

        function cleanupTestCase() {
            panelbench.close()
        }

        function init() {
            saved = { user: ThemeMan.cur_user, perm: ThemeMan.cur_perm }
            ThemeMan.setCurrentUserPermission("1", 63)
            store = storeComponent.createObject(root)
            panelbench.clearRequests()
        }

        function cleanup() {
            ThemeMan.setCurrentUserPermission(saved.user, saved.perm)
            if (element)
                element.destroy()
            element = null
            store.destroy()
            store = null
        }

        // The cinema KNX scene on item "21".
        function makeKnxScene(number, extraFlags) {
            element = scenarioElement.createObject(root, {
                flags: 3 | PSOE_scenario.SCENARIO_FLAG_KNX_SCENARIO | extraFlags, knx_nr: number })
            element.function_map = { "knxscenario": "21" }
            return element
        }

        // The evening sequence, scenario "1".
        function makeSequence(extraFlags) {
            element = scenarioElement.createObject(root, { flags: 3 | extraFlags, scenario_id: "1" })
            return element
        }

        function test_knxScene_data() {
            return [
                { tag: "play scene 5", number: "5", action: "play", sent: [{ item: "21", value: "5" }] },
                { tag: "play scene 12", number: "12", action: "play", sent: [{ item: "21", value: "12" }] },
                { tag: "learn scene 12: 140", number: "12", action: "learn", sent: [{ item: "21", value: "140" }] },
                { tag: "learn scene 0: 128", number: "0", action: "learn", sent: [{ item: "21", value: "128" }] }
            ]
        }

        function test_knxScene(data) {
            var doc = createTemporaryObject(detailComponent, root, {
                element: makeKnxScene(data.number, PSOE_scenario.SCENARIO_FLAG_LEARN_ENABLED) })
            verify(doc.is_knx_scenario)
            verify(doc.showLearn)
            mouseClick(findChild(doc, data.action === "play" ? "button_play_stop" : "button_learn"))
            root.waitSent(test, data.sent)
        }

        function test_knxSceneStopSendsNothing() {
            var doc = createTemporaryObject(slimComponent, root, { element: makeKnxScene("5", 0) })
            doc.cmd_play_stop(false, true)
            panelbench.settle()
            compare(panelbench.valueRequests(), [])
        }

        function test_sequence_data() {
            var stoppable = PSOE_scenario.SCENARIO_FLAG_STOPPABLE
            return [
                { tag: "not running: start", flags: stoppable, running: false, triggered: [["1", true]] },
                { tag: "running, stoppable: stop", flags: stoppable, running: true, triggered: [["1", false]] },
                { tag: "running, not stoppable: start again", flags: 0, running: true, triggered: [["1", true]] }
            ]
        }

        // Started and stopped through the scenario store; no item written.
        function test_sequence(data) {
            var doc = createTemporaryObject(slimComponent, root, { element: makeSequence(data.flags), scenario_store: store })
            store.scenaryValueUpdated("1", data.running)
            compare(doc.is_running, data.running)
            mouseClick(findChild(doc, "button_play_stop"))
            compare(store.triggered, data.triggered)
            panelbench.settle()
            compare(panelbench.valueRequests(), [])
        }

        function test_runningState() {
            var doc = createTemporaryObject(slimComponent, root, {
                element: makeSequence(PSOE_scenario.SCENARIO_FLAG_STOPPABLE), scenario_store: store })
            var button = findChild(doc, "button_play_stop")
            store.scenaryValueUpdated("2", true)
            verify(!doc.is_running)
            store.scenaryValueUpdated("1", true)
            verify(doc.is_running)
            verify(button.btnGenericStatus)
            doc.element = null
            verify(!doc.is_running)
            verify(!button.btnGenericStatus)
        }

        function test_refusedSequenceSendsNothing() {
            ThemeMan.setCurrentUserPermission("4", 1)
            var doc = createTemporaryObject(slimComponent, root, { element: makeSequence(0), scenario_store: store })
            doc.cmd_play_stop(true, false)
            compare(doc.prompts, [ElementStore.ELEMENT_FUNCTION_SCENARIO_EXECUTE])
            doc.canceledCodeInput(doc.prompts[0], null)
            compare(store.triggered, [])
        }

        function test_requestAllStatus() {
            var doc = createTemporaryObject(slimComponent, root, {
                element: makeSequence(PSOE_scenario.SCENARIO_FLAG_SMARTBUTTON_ENABLED), scenario_store: store })
            doc.requestAllStatus()
            compare(store.readValues, [["1"]])
            compare(store.readSmartbutton, 1)
        }

        function test_buttonsShown_data() {
            var learn = PSOE_scenario.SCENARIO_FLAG_LEARN_ENABLED
            var smart = PSOE_scenario.SCENARIO_FLAG_SMARTBUTTON_ENABLED
            return [
                { tag: "KNX scene", knx: true, flags: 0, storeOn: true, learn: false, sequence: false },
                { tag: "KNX scene that learns", knx: true, flags: learn, storeOn: true, learn: true, sequence: false },
                { tag: "sequence", knx: false, flags: 0, storeOn: true, learn: false, sequence: false },
                { tag: "sequence with the button", knx: false, flags: smart, storeOn: true, learn: false, sequence: true },
                { tag: "the store's button off", knx: false, flags: smart, storeOn: false, learn: false, sequence: false }
            ]
        }

        function test_buttonsShown(data) {
            store.smartbutton.enabled = data.storeOn
            var el = data.knx ? makeKnxScene("1", data.flags) : makeSequence(data.flags)
            var doc = createTemporaryObject(detailComponent, root, { element: el, scenario_store: store })
            compare(findChild(doc, "button_learn").visible, data.learn)
            compare(findChild(doc, "sequenceButtonArea").visible, data.sequence)
            var row = findChild(doc, "buttonRow")
            var others = data.learn || data.sequence
            // The play/stop button, and 20 pixels and the other one when shown.
            fuzzyCompare(row.width, doc.btnMaxWidth * (others ? 2 : 1) + (others ? 20 : 0), 0.5)
        }

        function test_rowSize_data() {
            return [
                { tag: "wide page: half the height", w: 1000, h: 500, row: 250, btn: 250 },
                { tag: "narrow page: by the width", w: 300, h: 600, row: 160, btn: 140 },
                { tag: "small page: at least 160", w: 1000, h: 200, row: 160, btn: 160 }
            ]
        }

        function test_rowSize(data) {
            var doc = createTemporaryObject(detailComponent, root, { element: makeSequence(0), width: data.w, height: data.h })
            compare(doc.rowHeight, data.row)
            compare(doc.btnMaxWidth, data.btn)
        }

        function test_sequenceButtonRecording() {
            var smart = PSOE_scenario.SCENARIO_FLAG_SMARTBUTTON_ENABLED
            store.records = { "1": recordComponent.createObject(root, { smvalue: "2" }) }
            var doc = createTemporaryObject(detailComponent, root, { element: makeSequence(smart), scenario_store: store })
            compare(doc.assignment_text, "ASSIGNED (3)")
            var face = findChild(doc, "sequenceButtonFace")
            compare(face.text, "SEQUENCE\nBUTTON")
            // Pressed: recording asked for through a guarded action.
            mouseClick(findChild(doc, "button_sequence"))
            compare(store.smartbuttonRequests, [["recindex", "1"]])
            store.smartbuttonValueUpdated("recindex", "1")
            verify(doc.recording)
            compare(doc.countdown_status, 42)
            compare(face.text, "PRESS BUTTON NOW")
            verify(!findChild(doc, "assignmentText").visible)
            verify(findChild(doc, "button_sequence").countdown_running)
            // Pressed again while recording: stop.
            mouseClick(findChild(doc, "button_sequence"))
            compare(store.smartbuttonRequests[1], ["stop", "1"])
            store.records["1"].smvalue = ""
            store.smartbuttonValueUpdated("stop", "")
            verify(!doc.recording)
            compare(doc.countdown_status, 0)
            compare(doc.assignment_text, "Please assign button")
            tryCompare(face, "opacity", 1)
        }

        function test_recordingStopsWhenTheButtonGoes() {
            var smart = PSOE_scenario.SCENARIO_FLAG_SMARTBUTTON_ENABLED
            var doc = createTemporaryObject(detailComponent, root, { element: makeSequence(smart), scenario_store: store })
            store.smartbuttonValueUpdated("recindex", "1")
            verify(doc.recording)
            element.flags = 3
            verify(!doc.recording)
        }

        function test_anotherRecordingAsksFirst() {
            var smart = PSOE_scenario.SCENARIO_FLAG_SMARTBUTTON_ENABLED
            store.recordingRunning = true
            store.recordingId = "3"
            var doc = createTemporaryObject(detailComponent, root, { element: makeSequence(smart), scenario_store: store })
            doc.sequenceButtonPressed()
            compare(store.smartbuttonRequests, [])
            doc.dlgCallback(1, false, 0)
            compare(store.smartbuttonRequests, [])
            doc.dlgCallback(1, true, 0)
            compare(store.smartbuttonRequests, [["stop", "3"]])
        }

        function test_deleteAssignment() {
            var smart = PSOE_scenario.SCENARIO_FLAG_SMARTBUTTON_ENABLED
            store.records = { "1": recordComponent.createObject(root, { smvalue: "0" }) }
            var doc = createTemporaryObject(detailComponent, root, { element: makeSequence(smart), scenario_store: store })
            doc.sequenceButtonLongPressed()
            doc.dlgCallback(2, true, 0)
            compare(store.setScenary, [["1", ""]])
            // The stored record itself is left alone; the copy was sent.
            compare(store.records["1"].smvalue, "0")
        }
    }
}

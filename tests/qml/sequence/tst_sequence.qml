import QtQuick 2.12
import QtTest 1.12
import Core.Theme 1.0
import "qrc:/sequence" as Sequence

// A step tile of the sequence editor: the texts of colours and delays, the
// summary of a collapsed step, and the choices it reports.
Item {
    id: root
    width: 800
    height: 600

    Component {
        id: tileComponent
        Sequence.SQStepTile {
            width: 600
            delayList: {
                var list = [0.1, 0.2, 0.5]
                for (var i = 1; i <= 59; ++i)
                    list.push(i)
                return list
            }
        }
    }

    SignalSpy {
        id: delaySpy
        signalName: "delayChosen"
    }

    TestCase {
        name: "SQStepTile"
        when: windowShown

        function test_colourText_data() {
            return [
                { tag: "rgb", value: "FF;80;00", hsv: false, white: false, text: "#FF8000" },
                { tag: "rgbw", value: "FF;80;00;FF", hsv: false, white: true, text: "#FF8000 W100%" },
                { tag: "rgbw half", value: "00;00;FF;80", hsv: false, white: true, text: "#0000FF W50%" },
                { tag: "rgbw missing white", value: "FF;80;00", hsv: false, white: true, text: "#FF8000" },
                { tag: "too short", value: "FF;80", hsv: false, white: false, text: "" },
                { tag: "hsv red", value: "00;FF;FF", hsv: true, white: false, text: "#FF0000" },
                { tag: "not a colour", value: "0", hsv: false, white: false, text: "" }
            ]
        }

        function test_colourText(data) {
            var tile = createTemporaryObject(tileComponent, root)
            compare(tile.colourText(data.value, data.hsv, data.white), data.text)
        }

        function test_delay_data() {
            return [
                { tag: "listed", delay: 2000, text: "2s", index: 4 },
                { tag: "tenth", delay: 100, text: "0.1s", index: 0 },
                { tag: "not listed", delay: 1500, text: "1.5s", index: -1 }
            ]
        }

        function test_delay(data) {
            var tile = createTemporaryObject(tileComponent, root, { stepType: "@scenary", stepDelay: data.delay })
            compare(tile.delayText, data.text)
            var picker = findChild(tile, "stepDelay")
            compare(picker.currentIndex, data.index)
            compare(picker.model.length, 62)
        }

        function test_summaryAndChoices() {
            var tile = createTemporaryObject(tileComponent, root, {
                stepType: "@scenary", stepId: "1", parentName: "Evening", parentRoom: "Living room",
                functions: ["knxscenario"], idIndex: 0, functionActions: ["play"], valueIndex: 0,
                stepValue: "1", stepDelay: 500 })
            verify(tile.functionText !== "")
            verify(tile.actionText !== "")
            compare(tile.summary, "Living room Evening - " + tile.functionText + ":" + tile.actionText + " (0.5s)")
            tile.parentRoom = ""
            compare(tile.summary.indexOf("Evening - "), 0)

            // The delay picker reports milliseconds.
            delaySpy.target = tile
            delaySpy.clear()
            var picker = findChild(tile, "stepDelay")
            picker.popupContentItem.currentIndex = 3
            picker.accepted()
            compare(delaySpy.count, 1)
            compare(delaySpy.signalArguments[0][0], 1000)
        }
    }
}

import QtQuick 2.12
import QtTest 1.12
import Core.Theme 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0

// The task editor's logic: the controls written into a task give the
// stored pattern, offset and type, and a stored task read back sets the
// same controls; the colour texts of colour actions.
Item {
    id: root
    width: 1000
    height: 800

    Component {
        id: pageComponent
        Item {}
    }

    TestCase {
        name: "TaskDetail"
        when: windowShown

        property var page: null
        property var store: dbman.scheduler_store

        function init() {
            var component = Qt.createComponent("qrc:/scheduler/SCTaskDetail.qml")
            compare(component.status, Component.Ready, component.errorString())
            page = component.createObject(root, { "width": 1000, "height": 800, "visible": false })
            verify(page)
        }

        function cleanup() {
            if (page)
                page.destroy()
            page = null
        }

        function newTask() {
            var task = store.createAstroNew(true)
            verify(task)
            return task
        }

        // kind: 0 time, 1 astro; rep: the repetition index; the rest as
        // the controls hold them.
        function test_patterns_data() {
            return [
                { tag: "daily at 06:30", kind: 0, rep: 0, hour: 6, minute: 30, days: [],
                  pattern: "30 6 * * * *", offset: 0, type: "sunrise" },
                { tag: "weekly Monday and Friday", kind: 0, rep: 1, hour: 7, minute: 5, days: [1, 5],
                  pattern: "5 7 * * 1,5 *", offset: 0, type: "sunrise" },
                { tag: "weekly no day", kind: 0, rep: 1, hour: 7, minute: 5, days: [],
                  pattern: "5 7 * *  *", offset: 0, type: "sunrise" },
                { tag: "weekly Sunday", kind: 0, rep: 1, hour: 9, minute: 0, days: [7],
                  pattern: "0 9 * * 7 *", offset: 0, type: "sunrise" },
                { tag: "monthly day 15", kind: 0, rep: 2, monthlyType: 0, monthlyDay: 14, hour: 12, minute: 0, days: [],
                  pattern: "0 12 15 * * *", offset: 0, type: "sunrise" },
                { tag: "second Tuesday at sunset -30", kind: 1, rep: 2, monthlyType: 1, monthlyDay: 1, days: [2],
                  event: 1, sign: 1, offsetHour: 0, offsetMinute: 30,
                  pattern: "* * 8-14 * 2 *", offset: -30, type: "sunset" },
                { tag: "fourth weekend", kind: 1, rep: 2, monthlyType: 1, monthlyDay: 3, days: [6, 7],
                  event: 0, sign: 0, offsetHour: 1, offsetMinute: 30,
                  pattern: "* * 22-28 * 6,7 *", offset: 90, type: "sunrise" },
                { tag: "yearly 24 December", kind: 0, rep: 3, day: 24, month: 12, hour: 18, minute: 0, days: [],
                  pattern: "0 18 24 12 * *", offset: 0, type: "sunrise" },
                { tag: "once at sunrise -01:30", kind: 1, rep: 4, day: 24, month: 12, year: 2021, days: [],
                  event: 0, sign: 1, offsetHour: 1, offsetMinute: 30,
                  pattern: "* * 24 12 * 2021", offset: -90, type: "sunrise" }
            ]
        }

        function setControls(f, data) {
            f.pickType.currentIndex = data.kind
            f.pickTime.hour = data.hour || 0
            f.pickTime.minute = data.minute || 0
            f.pickAstroEvent.currentIndex = data.event || 0
            f.pickAstroTimeOffset.sign = data.sign || 0
            f.pickAstroTimeOffset.hour = data.offsetHour || 0
            f.pickAstroTimeOffset.minute = data.offsetMinute || 0
            f.pickRepetition.currentIndex = data.rep
            f.pickArgMonthlyType.currentIndex = data.monthlyType || 0
            f.pickArgMonthlyDay.currentIndex = data.monthlyDay || 0
            f.pickArgYearlyDate.day = data.day || 1
            f.pickArgYearlyDate.month = data.month || 1
            f.pickArgOnceDate.day = data.day || 1
            f.pickArgOnceDate.month = data.month || 1
            f.pickArgOnceDate.year = data.year || 2020
            var boxes = [f.cbDay1, f.cbDay2, f.cbDay3, f.cbDay4, f.cbDay5, f.cbDay6, f.cbDay7]
            for (var i = 0; i < 7; ++i)
                boxes[i].checked = data.days.indexOf(i + 1) >= 0
        }

        function test_patterns(data) {
            page.form.astroEnabled = true
            var task = newTask()
            page.task = task
            setControls(page.form, data)
            page.applyGUIDataToTask()
            compare(task.getPattern(), data.pattern)
            compare(task.getOffset(), data.offset)
            compare(task.getType(), data.type)

            // Read back into fresh controls: the same controls again.
            setControls(page.form, { kind: 0, rep: 0, days: [] })
            page.taskTypePreEdit = data.kind
            page.loadTask()
            var f = page.form
            compare(f.pickType.currentIndex, data.kind)
            compare(f.pickRepetition.currentIndex, data.rep)
            if (data.rep === 2) {
                compare(f.pickArgMonthlyType.currentIndex, data.monthlyType)
                compare(f.pickArgMonthlyDay.currentIndex, data.monthlyDay)
            }
            if (data.kind === 1) {
                compare(f.pickAstroEvent.currentIndex, data.event)
                compare(f.pickAstroTimeOffset.sign, data.sign)
                compare(f.pickAstroTimeOffset.hour, data.offsetHour)
                compare(f.pickAstroTimeOffset.minute, data.offsetMinute)
            } else {
                compare(f.pickTime.hour, data.hour)
                compare(f.pickTime.minute, data.minute)
            }
            // A free day of week names every day.
            var free = data.pattern.split(" ")[4] === "*"
            var boxes = [f.cbDay1, f.cbDay2, f.cbDay3, f.cbDay4, f.cbDay5, f.cbDay6, f.cbDay7]
            for (var i = 0; i < 7; ++i)
                compare(boxes[i].checked, free || data.days.indexOf(i + 1) >= 0, "day " + (i + 1))
            // Written again unchanged, the pattern stays.
            if (free)
                setControls(f, data)
            page.applyGUIDataToTask()
            compare(task.getPattern(), data.pattern)
            page.task = null
            dbman.deletePointer(task)
        }

        function test_weekNames() {
            var task = newTask()
            task.setPattern("* * 22-28 * 3 *")
            page.task = task
            page.taskTypePreEdit = TaskModel.TT_ASTRO
            page.form.astroEnabled = true
            page.loadTask()
            compare(page.form.pickArgMonthlyDay.text, "4th")
            page.task = null
            dbman.deletePointer(task)
        }

        function test_typesOffered() {
            page.form.astroEnabled = false
            compare(page.form.pickType.model.length, 1)
            compare(page.form.pickType.model[0], "Time")
            page.form.astroEnabled = true
            compare(page.form.pickType.model.length, 2)
        }

        function test_colourTexts_data() {
            return [
                { tag: "rgb", value: "FF;00;80", color: true, white: false, hsv: false, text: "#FF0080" },
                { tag: "rgbw half", value: "FF;00;80;80", color: true, white: true, hsv: false, text: "#FF0080 W50%" },
                { tag: "rgbw full", value: "FF;00;80;FF", color: true, white: true, hsv: false, text: "#FF0080 W100%" },
                { tag: "not a colour function", value: "FF;00;80", color: false, white: false, hsv: false, text: "" },
                { tag: "empty", value: "", color: true, white: false, hsv: false, text: "" },
                { tag: "two parts", value: "FF;00", color: true, white: false, hsv: false, text: "" },
                { tag: "hsv red", value: "00;FF;FF", color: true, white: false, hsv: true, text: "#FF0000" }
            ]
        }

        function test_colourTexts(data) {
            var component = Qt.createComponent("qrc:/scheduler/SCDelegateAction.qml")
            compare(component.status, Component.Ready, component.errorString())
            var row = component.createObject(root)
            compare(row.colorText(data.value, data.color, data.white, data.hsv), data.text)
            row.destroy()
        }
    }
}

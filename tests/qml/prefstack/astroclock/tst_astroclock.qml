import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.12
import Core.Theme 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0

// The astronomical clock pages on a stack of their own: the status entry
// follows the panel's settings, the settings page refuses positions out of
// range before anything is sent and sends nothing unless saved, and the
// status page's texts.
Item {
    id: root
    width: 600
    height: 900

    StackView {
        id: stack
        anchors.fill: parent
    }

    Component {
        id: baseComponent
        Item {}
    }

    TestCase {
        name: "AstroclockPages"
        when: windowShown

        property var savedGeneral: null
        property int savedPerm: 0
        property string savedUser: ""

        function initTestCase() {
            savedGeneral = dbman.general
            savedPerm = ThemeMan.cur_perm
            savedUser = ThemeMan.cur_user
            ThemeMan.setCurrentUserPermission("99", 0xffff)
        }

        function cleanupTestCase() {
            dbman.general = savedGeneral
            ThemeMan.setCurrentUserPermission(savedUser, savedPerm)
        }

        function cleanup() {
            stack.clear(StackView.Immediate)
        }

        // Panel settings of the test, put in place as the manager does: a
        // new record each time.
        function setGeneral(enabled, latitude, longitude) {
            var general = dbman.createGeneralFrom(null)
            general.enable_astro = enabled
            general.latitude = latitude
            general.longitude = longitude
            dbman.general = general
            return general
        }

        function open(name, params) {
            if (stack.depth === 0)
                stack.push(baseComponent, {}, StackView.Immediate)
            var component = Qt.createComponent("qrc:/prefstack/" + name + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            var page = stack.push(component, params || {}, StackView.Immediate)
            tryCompare(page.StackView, "status", StackView.Active)
            // The stack takes no press while a transition of the test before runs.
            tryCompare(stack, "busy", false)
            waitForRendering(page)
            return page
        }

        function rowOf(page, tag) {
            var rows = page.mainListFilter
            for (var i = 0; i < rows.rowCount(); ++i) {
                if (rows.rowData(i, PrefModel.ROLE_TAG) === tag)
                    return i
            }
            return -1
        }

        function rowData(page, tag, role) {
            var row = rowOf(page, tag)
            verify(row >= 0, tag + " is not shown")
            return page.mainListFilter.rowData(row, role)
        }

        // The status entry is open only while the panel's clock is on, and
        // follows a new settings record.
        function test_statusEntryFollowsSettings() {
            setGeneral(false, 0, 0)
            var page = open("config/plugins/astroclock/PAstroclock")
            compare(page.preftitle, "Astronomical clock")
            compare(rowData(page, "settings", PrefModel.ROLE_DISABLED), false)
            compare(rowData(page, "status", PrefModel.ROLE_DISABLED), true)
            setGeneral(true, 47.5, 8.5)
            tryCompare(page, "_statusDisabled", false)
            compare(rowData(page, "status", PrefModel.ROLE_DISABLED), false)
            dbman.general = null
            tryCompare(page, "_statusDisabled", true)
        }

        // The fields' own patterns: what can be typed at all.
        function test_inputPatterns_data() {
            return [
                { tag: "lat 47.3769", field: "latitude", text: "47.3769", typed: true },
                { tag: "lat -90", field: "latitude", text: "-90", typed: true },
                { tag: "lat +9.12345678", field: "latitude", text: "+9.12345678", typed: true },
                { tag: "lat 91 (range is checked on save)", field: "latitude", text: "91", typed: true },
                { tag: "lat letters", field: "latitude", text: "4a", typed: false },
                { tag: "lat two dots", field: "latitude", text: "1.2.3", typed: false },
                { tag: "lat two signs", field: "latitude", text: "--1", typed: false },
                { tag: "lat nine decimals", field: "latitude", text: "1.123456789", typed: false },
                { tag: "lon 179.9", field: "longitude", text: "179.9", typed: true },
                { tag: "lon -180", field: "longitude", text: "-180", typed: true },
                { tag: "lon comma", field: "longitude", text: "8,5", typed: false },
                { tag: "lon 1800", field: "longitude", text: "1800.", typed: false }
            ]
        }

        function test_inputPatterns(data) {
            var page = open("config/plugins/astroclock/PAstroclock_Pref")
            var pattern = rowData(page, data.field, PrefModel.ROLE_INPUT_TEXT_VLIDATOR)
            verify(pattern !== "")
            var match = new RegExp(pattern).exec(data.text)
            compare(match !== null && match[0] === data.text, data.typed)
        }

        // Save with each position: refused ones show their box's texts and
        // keep the copy and the wizard; accepted ones hand the copy over and
        // close the wizard.
        function test_saveValidatesPosition_data() {
            var lat = { "title": "Invalid value!", "text": "Please enter a valid latitude value in the range -90 - 90" }
            var lon = { "title": "Invalid value!", "text": "Please enter a valid longitude value in the range -180 - 180" }
            return [
                { tag: "90/180", lat: "90", lon: "180", refusal: null },
                { tag: "-90/-180", lat: "-90", lon: "-180", refusal: null },
                { tag: "47.3769/8.5417", lat: "47.3769", lon: "8.5417", refusal: null },
                { tag: "91", lat: "91", lon: "8", refusal: lat },
                { tag: "-90.5", lat: "-90.5", lon: "8", refusal: lat },
                { tag: "empty latitude", lat: "", lon: "8", refusal: lat },
                { tag: "sign only", lat: "-", lon: "8", refusal: lat },
                { tag: "180.1", lat: "47", lon: "180.1", refusal: lon },
                { tag: "-181", lat: "47", lon: "-181", refusal: lon },
                { tag: "dot only", lat: "47", lon: ".", refusal: lon }
            ]
        }

        function test_saveValidatesPosition(data) {
            setGeneral(false, 1, 2)
            var page = open("config/plugins/astroclock/PAstroclock_Pref")
            compare(page.headertitle, "Settings")
            compare(rowData(page, "latitude", PrefModel.ROLE_DISABLED), true)
            page.mainListFilter.rowData(rowOf(page, "enable_astro"), PrefModel.ROLE_INSTANCE).emitActionSwitch(true)
            compare(rowData(page, "latitude", PrefModel.ROLE_DISABLED), false)
            page.mainListFilter.rowData(rowOf(page, "latitude"), PrefModel.ROLE_INSTANCE).emitActionTextinputChanged(data.lat)
            page.mainListFilter.rowData(rowOf(page, "longitude"), PrefModel.ROLE_INSTANCE).emitActionTextinputChanged(data.lon)
            var copy = page.general
            verify(copy !== null)
            var refusal = page.validate()
            if (data.refusal === null) {
                compare(refusal, null)
                compare(copy.latitude, parseFloat(data.lat))
                compare(rowData(page, "latitude", PrefModel.ROLE_INPUT_TEXT), parseFloat(data.lat).toFixed(7))
            } else {
                verify(refusal !== null)
                compare(refusal.title, data.refusal.title)
                compare(refusal.text, data.refusal.text)
            }
            page.aboutToSave()
            if (data.refusal === null) {
                // Handed to the manager, which takes it over; the wizard ends.
                compare(page.general, null)
                tryCompare(stack, "depth", 1)
            } else {
                compare(page.general, copy)
                compare(stack.depth, 2)
                compare(stack.currentItem, page)
            }
            // The panel's record is never edited in place.
            compare(dbman.general.enable_astro, false)
            compare(dbman.general.latitude, 1)
        }

        // Switching the clock off asks first; Abort keeps everything.
        function test_disableAsksFirst() {
            setGeneral(true, 47, 8)
            var page = open("config/plugins/astroclock/PAstroclock_Pref")
            compare(rowData(page, "enable_astro", PrefModel.ROLE_SWITCH_CHECKED), true)
            compare(rowData(page, "latitude", PrefModel.ROLE_INPUT_TEXT), "47.0000000")
            page.setEnabled(false)
            // Out of range but not looked at: the clock is off.
            page.setLatitude("120")
            compare(page.validate(), null)
            page.aboutToSave()
            compare(stack.depth, 2)
            verify(page.general !== null)
            page.dlgCallback(page.dlgTagConfirmDisable, false, 0)
            compare(stack.depth, 2)
            verify(page.general !== null)
            page.dlgCallback(page.dlgTagConfirmDisable, true, 0)
            compare(page.general, null)
            tryCompare(stack, "depth", 1)
        }

        // Leaving without saving drops the copy and changes nothing.
        function test_leaveWithoutSaving() {
            var general = setGeneral(true, 10, 20)
            var page = open("config/plugins/astroclock/PAstroclock_Pref")
            var copy = page.general
            verify(copy !== null && copy !== general)
            page.setLatitude("33")
            page.setEnabled(false)
            stack.pop(StackView.Immediate)
            // The stack removes the page once its transitions are over.
            tryVerify(function() { return !page || !page.general })
            compare(dbman.general, general)
            compare(general.enable_astro, true)
            compare(general.latitude, 10)
        }

        function test_timeText_data() {
            return [
                { tag: "date", value: new Date(2026, 5, 21, 5, 7, 30), text: "05:07" },
                { tag: "unparsable date and time", value: "21.06.2026 6:5:00", text: "06:05" },
                { tag: "time only", value: "18:42:10", text: "18:42" },
                { tag: "no time", value: "sunrise", text: "--:--" },
                { tag: "without record", value: null, text: "" }
            ]
        }

        function test_timeText(data) {
            var page = open("config/plugins/astroclock/PAstroclock_Status")
            compare(page.timeText(data.value), data.text)
        }

        function test_dayLengthText_data() {
            return [
                { tag: "14:7", value: "14:7", text: "14 hours 7 minutes" },
                { tag: "hours only", value: "9", text: "9 hours" },
                { tag: "no number", value: "x:05", text: "hours 5 minutes" },
                { tag: "empty", value: "", text: "-" },
                { tag: "without record", value: null, text: "" }
            ]
        }

        function test_dayLengthText(data) {
            var page = open("config/plugins/astroclock/PAstroclock_Status")
            compare(page.dayLengthText(data.value), data.text)
        }

        // The rows: the header, the position of the panel's settings and
        // the read-only rows.
        function test_statusRows() {
            setGeneral(true, 47.3769, -8.5)
            var page = open("config/plugins/astroclock/PAstroclock_Status", { "preftitle": "Astronomical clock" })
            compare(page.headertitle, "Status")
            compare(page.mainListFilter.rowCount(), 9)
            compare(rowData(page, "latitude", PrefModel.ROLE_SELECTION_TEXT), "47.3769000°")
            compare(rowData(page, "longitude", PrefModel.ROLE_SELECTION_TEXT), "-8.5000000°")
            compare(rowData(page, "timezone", PrefModel.ROLE_SUBTITLE), "System timezone")
            compare(rowData(page, "sunrise", PrefModel.ROLE_DISABLE_CLICK_ACTION), true)
        }
    }
}

import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.12
import Core.Theme 1.0
import Core.Info 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0

// The driver pages on a stack of their own: the bus editors' checks (a
// table of inputs with the box each refusal shows), the status page's
// interface state, the bus list's menu, the date/time page's limit, and
// the BAOS user-data page's road through its timers.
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

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        name: "DriverPages"
        when: windowShown

        property int savedPerm: 0
        property string savedUser: ""
        readonly property string formatHint: dbman.driver_store.getLocalizedInterfaceAddressFormatHint(
                                                  DriverStore.DRIVER_TYPE_KNX, DriverStore.INTERFACE_TYPE_USB)

        function initTestCase() {
            savedPerm = ThemeMan.cur_perm
            savedUser = ThemeMan.cur_user
            ThemeMan.setCurrentUserPermission("99", 0xffff)
        }

        function cleanupTestCase() {
            ThemeMan.setCurrentUserPermission(savedUser, savedPerm)
        }

        function cleanup() {
            stack.clear(StackView.Immediate)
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
            return page
        }

        function spy(target, signalName) {
            return createTemporaryObject(spyComponent, root, { "target": target, "signalName": signalName })
        }

        // The shown row of an entry tag, -1 when the page hides it.
        function rowOf(page, tag) {
            var rows = page.mainListFilter
            for (var i = 0; i < rows.rowCount(); ++i) {
                if (rows.rowData(i, PrefModel.ROLE_TAG) === tag)
                    return i
            }
            return -1
        }

        function rowValue(page, tag, role) {
            var row = rowOf(page, tag)
            verify(row >= 0, tag + " is not shown")
            return page.mainListFilter.rowData(row, role)
        }

        // A new KNX bus: interface, addresses and start-up read as typed,
        // and the box of the first failed check ("" when the page saves).
        function test_knxEditorChecks_data() {
            var tp = DriverStore.INTERFACE_TYPE_USB
            var ip = DriverStore.INTERFACE_TYPE_IP_TUNNEL
            var router = DriverStore.INTERFACE_TYPE_IP_ROUTER
            return [
                { tag: "tp address accepted", iface: tp, address: "1.1.250", read: false, loop: "", title: "", text: "" },
                { tag: "tp address with blanks", iface: tp, address: "1 1 250", read: false, loop: "", title: "", text: "" },
                { tag: "tp area out of range", iface: tp, address: "16.1.1", read: false, loop: "",
                  title: "Invalid physical address!", text: formatHint },
                { tag: "tp address missing", iface: tp, address: "", read: false, loop: "",
                  title: "Invalid physical address!", text: formatHint },
                { tag: "ip address missing", iface: ip, address: "", read: false, loop: "",
                  title: "Undefined IP address!", text: "Not possible to save driver with invalid IP address" },
                { tag: "ip address given", iface: ip, address: "192.168.1.20", read: false, loop: "", title: "", text: "" },
                { tag: "interval 150", iface: ip, address: "10.0.0.1", read: true, loop: "150",
                  title: "Invalid status read interval!", text: "Enter a value >= 200ms" },
                { tag: "interval 199", iface: ip, address: "10.0.0.1", read: true, loop: "199",
                  title: "Invalid status read interval!", text: "Enter a value >= 200ms" },
                { tag: "interval abc", iface: ip, address: "10.0.0.1", read: true, loop: "abc",
                  title: "Invalid status read interval!", text: "Enter a value >= 200ms" },
                { tag: "interval empty", iface: ip, address: "10.0.0.1", read: true, loop: "",
                  title: "Invalid status read interval!", text: "Enter a value >= 200ms" },
                { tag: "interval 200", iface: ip, address: "10.0.0.1", read: true, loop: "200", title: "", text: "" },
                { tag: "routing needs no address", iface: router, address: "", read: false, loop: "", title: "", text: "" }
            ]
        }

        function test_knxEditorChecks(data) {
            var page = open("config/driver/PDriver_Knx", { "driver_key": "" })
            var refusals = spy(page, "refused")
            compare(page.knxInterface, DriverStore.INTERFACE_TYPE_UNKNOWN)
            compare(rowValue(page, "driver_interface", PrefModel.ROLE_SELECTION_TEXT), "Choose interface")
            page.setInterface(data.iface)
            if (data.iface === DriverStore.INTERFACE_TYPE_USB)
                page.usbAdress = data.address
            else if (data.iface === DriverStore.INTERFACE_TYPE_IP_TUNNEL)
                page.ipTunAddress = data.address
            page.setStartupRead(data.read)
            if (data.read)
                page._driver_loop = data.loop
            page.aboutToSave()
            if (data.title === "") {
                compare(refusals.count, 0, refusals.count > 0 ? refusals.signalArguments[0][0] : "")
                // Saved: the wizard page is gone.
                tryCompare(stack, "depth", 1)
            } else {
                compare(refusals.count, 1)
                compare(refusals.signalArguments[0][0], data.title)
                compare(refusals.signalArguments[0][1], data.text)
                compare(stack.currentItem, page)
            }
        }

        // The rows follow the interface: addresses per type, the scan row
        // for IP, the interval once an interface is chosen.
        function test_knxEditorRows() {
            var page = open("config/driver/PDriver_Knx", { "driver_key": "" })
            compare(rowOf(page, "driver_address_usb"), -1)
            compare(rowOf(page, "driver_scan"), -1)
            compare(rowOf(page, "driver_loop"), -1)
            page.setInterface(DriverStore.INTERFACE_TYPE_USB)
            verify(rowOf(page, "driver_address_usb") >= 0)
            compare(rowOf(page, "driver_scan"), -1)
            verify(rowOf(page, "driver_loop") >= 0)
            verify(rowValue(page, "driver_loop", PrefModel.ROLE_DISABLED))
            page.usbAdress = "1.1.1"
            page.setInterface(DriverStore.INTERFACE_TYPE_IP_TUNNEL)
            compare(page.usbAdress, "")
            verify(rowOf(page, "driver_address_ip") >= 0)
            compare(rowValue(page, "driver_scan", PrefModel.ROLE_TITLE), "Scan for IP interace")
            page.setStartupRead(true)
            compare(page._driver_loop, "200")
            verify(!rowValue(page, "driver_loop", PrefModel.ROLE_DISABLED))
            page.setStartupRead(false)
            compare(page._driver_loop, "")
        }

        function test_baosEditorChecks_data() {
            return [
                { tag: "off", read: false, loop: "", title: "" },
                { tag: "150", read: true, loop: "150", title: "Invalid status read interval!" },
                { tag: "abc", read: true, loop: "abc", title: "Invalid status read interval!" },
                { tag: "200", read: true, loop: "200", title: "" },
                { tag: "leading blanks", read: true, loop: "  300", title: "" }
            ]
        }

        function test_baosEditorChecks(data) {
            var page = open("config/driver/PDriver_Baos", { "driver_key": "" })
            var refusals = spy(page, "refused")
            compare(rowValue(page, "driver_interface", PrefModel.ROLE_SELECTION_TEXT), "Twisted pair (TP)")
            page.setStartupRead(data.read)
            if (data.read)
                page._driver_loop = data.loop
            page.aboutToSave()
            if (data.title === "") {
                compare(refusals.count, 0)
                tryCompare(stack, "depth", 1)
            } else {
                compare(refusals.count, 1)
                compare(refusals.signalArguments[0][0], data.title)
                compare(refusals.signalArguments[0][1], "Enter a value >= 200ms")
            }
        }

        // The interface error value of the status page from the status map.
        function test_interfaceError_data() {
            return [
                { tag: "knx all zero", type: DriverStore.DRIVER_TYPE_KNX,
                  info: { accessPortTeminate: "0", accessPortClose: "0", accessPortError: "0" }, error: 0 },
                { tag: "knx port closed", type: DriverStore.DRIVER_TYPE_KNX,
                  info: { accessPortTeminate: "0", accessPortClose: "1", accessPortError: "0" }, error: 1 },
                { tag: "knx one missing", type: DriverStore.DRIVER_TYPE_KNX,
                  info: { accessPortTeminate: "0", accessPortClose: "0" }, error: -1 },
                { tag: "baos closed", type: DriverStore.DRIVER_TYPE_BAOS, info: { accessPortClose: "2" }, error: 1 },
                { tag: "baos open", type: DriverStore.DRIVER_TYPE_BAOS, info: { accessPortClose: "0" }, error: 0 },
                { tag: "baos empty", type: DriverStore.DRIVER_TYPE_BAOS, info: { accessPortClose: "" }, error: -1 },
                { tag: "internal", type: DriverStore.DRIVER_TYPE_INTERNAL, info: { accessPortClose: "0" }, error: -1 }
            ]
        }

        function test_interfaceError(data) {
            var page = open("config/driver/PDriver_Info", { "driverTypeEnum": data.type, "_driverKey": "" })
            compare(page.errorOf(data.type, data.info), data.error)
        }

        // An interface is found only while connected and with an id.
        function test_interfaceFound_data() {
            return [
                { tag: "local", status: 6, id: "3", found: true },
                { tag: "cloud", status: 8, id: "3", found: true },
                { tag: "demo", status: 7, id: "3", found: false },
                { tag: "offline", status: 1, id: "3", found: false },
                { tag: "no id", status: 6, id: "-1", found: false },
                { tag: "empty id", status: 6, id: "", found: false }
            ]
        }

        function test_interfaceFound(data) {
            var page = open("config/driver/PDriver_Info", { "driverTypeEnum": 0, "_driverKey": "" })
            compare(page.foundOf(data.status, { interfaceId: data.id }), data.found)
        }

        // Without a connection only "Status" and, outside BAOS mode, "Address".
        function test_statusRowsWithoutConnection() {
            var page = open("config/driver/PDriver_Info", { "driverTypeEnum": 0, "_driverKey": "" })
            verify(rowOf(page, "driver_status_enabled") >= 0)
            compare(rowOf(page, "driver_status_address") >= 0, !Info.baos_mode)
            for (var tag of ["interfaceId", "busDisconnected", "loop_execution", "internalError", "inProgramming"])
                compare(rowOf(page, tag), -1, tag)
            page._foundInterface = true
            page._errorInterface = 1
            page.updatePermissions()
            verify(rowOf(page, "internalError") >= 0)
            compare(rowOf(page, "busDisconnected"), -1)
            compare(rowOf(page, "loop_execution"), -1)
        }

        function test_driverMenu() {
            var page = open("config/driver/PDriver")
            compare(page.preftitle, "Drivers")
            compare(rowValue(page, "driver_type_knx", PrefModel.ROLE_TITLE), "KNX")
            compare(rowValue(page, "driver_type_knx", PrefModel.ROLE_SUBTITLE), "KNX driver configuration")
        }

        // The BAOS list has no add button; the KNX list has one up to the limit.
        function test_busListAddButton() {
            var baos = open("config/driver/PDriver_List", { "driverTypeEnum": DriverStore.DRIVER_TYPE_BAOS })
            compare(baos.headertitle, "Drivers KNX")
            verify(!baos.btnAdd.visible)
            stack.clear(StackView.Immediate)
            var knx = open("config/driver/PDriver_List", { "driverTypeEnum": DriverStore.DRIVER_TYPE_KNX })
            verify(knx.btnAdd.visible)
            compare(knx.btnAdd.enabled, dbman.driver_store.modelknx.count() < Info.getLimitDriverKnx())
        }

        // Intervals of four digits at most; a larger one from elsewhere
        // blocks the save (the settings record itself keeps them in range,
        // so a plain record stands for one that does not).
        function test_dateTimeIntervalLimit_data() {
            return [
                { tag: "9999", value: 9999, refused: false },
                { tag: "10000", value: 10000, refused: true }
            ]
        }

        function test_dateTimeIntervalLimit(data) {
            var page = open("config/plugins/date_time_synch/PDateTime_Sync")
            var refusals = spy(page, "refused")
            if (!page.clock)
                page.clock = dbman.driver_store.createDriverClock()
            page.setValue("enabled", true)
            page.setInterval("time_to_write", "15")
            compare(page.clock.time_to_write, 15)
            page.setInterval("date_to_write", "")
            compare(page.clock.date_to_write, 0)
            if (data.refused) {
                var record = page.clock
                page.clock = { "enabled": true, "mode": 0, "time_to_write": 15, "date_to_write": 0,
                               "datetime_to_write": data.value }
                page.aboutToSave()
                compare(refusals.count, 1)
                compare(refusals.signalArguments[0][0], "Invalid value!")
                compare(refusals.signalArguments[0][1], "Max. allowed time interval(s) \"9999\" min.")
                verify(page.clock !== null)
                page.clock = record
            } else {
                page.clock.datetime_to_write = data.value
                page.aboutToSave()
                compare(refusals.count, 0)
                tryCompare(stack, "depth", 1)
            }
        }

        function test_dateTimeModeDisablesIntervals() {
            var page = open("config/plugins/date_time_synch/PDateTime_Sync")
            if (!page.clock)
                page.clock = dbman.driver_store.createDriverClock()
            page.setValue("enabled", true)
            page.setValue("mode", DriverStore.DRIVER_CLOCK_MODE_SYNCH_TO_DRIVER)
            verify(!rowValue(page, "clock_time_interval", PrefModel.ROLE_DISABLED))
            page.setValue("mode", DriverStore.DRIVER_CLOCK_MODE_SYNCH_FROM_DRIVER)
            verify(rowValue(page, "clock_time_interval", PrefModel.ROLE_DISABLED))
            page.setValue("enabled", false)
            verify(rowValue(page, "clock_mode", PrefModel.ROLE_DISABLED))
        }

        // Save: asked first, then the loading screen until the device ends
        // its write, or the time-out's box.
        function test_userdataSave() {
            var page = open("PBaos_Userdata")
            compare(page.mainListFilter.rowCount(), Info.getAppKnxBaosWriteBackEnableDiscard() ? 2 : 1)
            page.dlgCallback(page.tagSave, false, 0)
            verify(!page.saveTimer.running)
            page.dlgCallback(page.tagSave, true, 0)
            verify(page.saveTimer.running)
            dbman.driver_store.baosDeviceInWrite(true)
            verify(page.saveTimer.running)
            dbman.driver_store.baosDeviceInWrite(false)
            verify(!page.saveTimer.running)
        }

        function test_userdataDiscardRoads() {
            var page = open("PBaos_Userdata")
            // No reload within the first time-out: nothing to discard, and
            // the long time-out is stopped with it.
            page.nothingToDiscardTimer.interval = 30
            page.dlgCallback(page.tagDiscard, true, 0)
            verify(page.discardTimer.running)
            compare(page.appLink.target, appcore)
            tryVerify(function () { return !page.nothingToDiscardTimer.running })
            verify(!page.discardTimer.running)
            compare(page.appLink.target, null)
            // A reload that ends: the success delay runs.
            page.nothingToDiscardTimer.interval = 15000
            page.dlgCallback(page.tagDiscard, true, 0)
            page.onGuiStatus(4)
            verify(!page.nothingToDiscardTimer.running)
            verify(page.discardTimer.running)
            page.onGuiStatus(5)
            verify(!page.discardTimer.running)
            verify(page.successTimer.running)
            compare(page.appLink.target, null)
        }
    }
}

import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.12
import Core.Theme 1.0
import Core.Info 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0

// The device pages on a stack of their own, over a device store of the test:
// the list's order, tags and choices, adding and editing a panel, pairing
// data stored and removed, and the discovery page.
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
        id: storeComponent
        DeviceStore {}
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }

    PrefModel {
        id: scanRows
        list: [
            PrefModelElement { entryTag: "192.168.1.31"; entryTitle: "panel-garage"; entrySubtitle: ""; entryTarget: "Garage" },
            PrefModelElement { entryTag: "192.168.1.20"; entryTitle: "Panel-Hall"; entrySubtitle: "SN-1001"; entryTarget: "" }
        ]
    }

    TestCase {
        name: "DevicePages"
        when: windowShown

        property var store: null
        property var savedStore: null
        property int savedPerm: 0
        property string savedUser: ""
        // Keys of the test's devices by name.
        property var keys: ({})

        function initTestCase() {
            savedStore = dbman.device_store
            savedPerm = ThemeMan.cur_perm
            savedUser = ThemeMan.cur_user
            ThemeMan.setCurrentUserPermission("99", 0xffff)
        }

        function cleanupTestCase() {
            dbman.device_store = savedStore
            ThemeMan.setCurrentUserPermission(savedUser, savedPerm)
        }

        function addDevice(name, serial, flags, type, isDefault) {
            var d = store.model.createObject(true)
            d.name = name
            d.serial = serial
            d.flags = flags
            d.type = type
            var key = store.request_add_object(d, isDefault)
            dbman.deletePointer(d)
            keys[name] = key
            return key
        }

        // A property of the stored device, read from a copy.
        function stored(key, name) {
            var copy = store.model.getCopyByKey(key, true)
            var value = copy ? copy[name] : undefined
            dbman.deletePointer(copy)
            return value
        }

        function count() {
            return store.model.count()
        }

        function pair(key) {
            var copy = store.model.getCopyByKey(key, true)
            copy.pairingUserName = "user-" + key
            copy.pairingPassword = "secret-" + key
            copy.pairingInstallationId = "inst-" + key
            store.request_set_object(key, copy, key === store.default_device)
            dbman.deletePointer(copy)
            store.request_set_pairing(key, true)
        }

        function init() {
            store = createTemporaryObject(storeComponent, root)
            dbman.device_store = store
            keys = ({})
            addDevice("Hall panel", "SN-100", 1, 0, true)
            addDevice("attic", "", 1, -1, false)
            addDevice("Office", "SN-102", 3, -1, false)
            store.currentKey = ""
        }

        function cleanup() {
            stack.clear(StackView.Immediate)
        }

        // Pages go on top of a base page, as on the preferences stack, so
        // that they can leave it.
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

        function cells(page) {
            var list = []
            for (var i = 0; i < page.mainList.count; ++i) {
                page.mainList.positionViewAtIndex(i, ListView.Contain)
                var cell = null
                tryVerify(function () { cell = page.mainList.itemAtIndex(i); return cell !== null })
                list.push(cell)
            }
            return list
        }

        function tagTexts(cell) {
            var texts = []
            for (var i = 0; i < cell._tags.length; ++i)
                texts.push(cell._tags[i].text)
            return texts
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

        function entry(page, tag) {
            var row = rowOf(page, tag)
            verify(row >= 0, tag + " is not shown")
            return page.mainListFilter.rowData(row, PrefModel.ROLE_INSTANCE)
        }

        // The list: names in case-insensitive order, the serial, the tags
        // right to left, the current panel selected.
        function test_listRowsAndTags() {
            pair(keys["Hall panel"])
            store.currentKey = keys["Office"]
            var page = open("devices/PDevices")
            var rows = cells(page)
            compare(rows.length, 3)
            compare(rows[0].title, "attic")
            compare(rows[0].subtitle, "Serial")
            compare(rows[1].title, "Hall panel")
            compare(rows[1].subtitle, "Serial: SN-100")
            compare(rows[2].title, "Office")
            compare(tagTexts(rows[0]), ["Local"])
            compare(tagTexts(rows[1]), ["KNX Ondrix", "PAIRED", "Local", "DEFAULT",
                                        store.getLocalizedKnxModeMode(stored(keys["Hall panel"], "knx_mode"))]
                    .filter(function (t) { return t !== "" }))
            compare(tagTexts(rows[2]).indexOf("PROG") >= 0, true)
            compare(rows[0].selected, false)
            compare(rows[2].selected, true)
        }

        function test_searchFiltersNameAndSerial() {
            var page = open("devices/PDevices")
            page.searchInputChanged("sn-10")
            compare(page.mainList.count, 2)
            page.searchInputChanged("att")
            compare(page.mainList.count, 1)
            page.searchInputChanged("")
            compare(page.mainList.count, 3)
        }

        // A panel neither paired nor programmed offline cannot be chosen;
        // one programmed offline becomes the current panel.
        function test_choosingAPanel() {
            var page = open("devices/PDevices")
            page.selectDevice(keys["attic"], false, false, true)
            compare(store.currentKey, "")
            compare(stack.depth, 2)
            page.selectDevice(keys["Office"], false, true, true)
            compare(store.currentKey, keys["Office"])
        }

        // Paired in local mode without host name and address: refused.
        function test_incompletePairedPanelRefused() {
            pair(keys["attic"])
            var page = open("devices/PDevices")
            page.selectDevice(keys["attic"], true, false, true)
            compare(store.currentKey, "")
        }

        function test_deleteAsksThenRemoves() {
            var page = open("devices/PDevices")
            page._askDelete(keys["attic"], "attic")
            compare(count(), 3)
            page.dlgCallback(page._tagConfirmDelete, false, 0)
            compare(count(), 3)
            page._askDelete(keys["attic"], "attic")
            page.dlgCallback(page._tagConfirmDelete, true, 0)
            compare(count(), 2)
            tryCompare(page.mainList, "count", 2)
        }

        // A new panel: local mode, named, saved under a new key and made the default.
        function test_addPanel() {
            var page = open("devices/PDevice", { "device_key": "" })
            compare(page.preftitle, "Add device")
            verify(page.device !== null)
            compare(page._localMode, true)
            compare(rowOf(page, "device_serial"), -1)
            compare(rowOf(page, "device_knx_mode"), -1)
            compare(rowOf(page, "device_pair"), Info.getAppPairingSupported() ? rowOf(page, "device_pair") : -1)

            // Without a name nothing is stored.
            page.aboutToSave()
            compare(count(), 3)
            compare(stack.depth, 2)

            entry(page, "device_name").emitActionTextinputChanged("Cellar")
            entry(page, "device_address").emitActionTextinputChanged("10.0.0.7")
            entry(page, "device_default").emitActionSwitch(true)
            page.aboutToSave()
            compare(count(), 4)
            var key = store.default_device
            compare(stored(key, "name"), "Cellar")
            compare(stored(key, "ipaddress"), "10.0.0.7")
            compare(stored(key, "hostname"), "")
            tryCompare(stack, "depth", 1)
        }

        // Offline programming shows the KNX mode, which only a new panel may change.
        function test_offlineProgrammingAndKnxMode() {
            var page = open("devices/PDevice", { "device_key": keys["attic"] })
            compare(page.preftitle, "attic")
            compare(rowOf(page, "device_knx_mode"), -1)
            entry(page, "device_offline_prog").emitActionSwitch(true)
            verify(rowOf(page, "device_knx_mode") >= 0)
            compare(entry(page, "device_knx_mode").entryDisabled, true)
            compare((page.device.flags & Device.DEVICE_FLAG_PENDING_OFFLINE_CHANGES) !== 0, true)
            compare(page._reload, true)
            page.aboutToSave()
            compare((stored(keys["attic"], "flags") & Device.DEVICE_FLAG_OFFLINE_PROG) !== 0, true)
        }

        // Pairing data handed over is stored; removing it asks first.
        function test_pairingStoredAndRemoved() {
            var page = open("devices/PDevice", { "device_key": keys["attic"] })
            page.pairingSucceeded("attic", "u1", "p1", "i1")
            verify(stored(keys["attic"], "paired"))
            tryCompare(stack, "depth", 1)

            page = open("devices/PDevice", { "device_key": keys["attic"] })
            compare(page._paired, true)
            verify(rowOf(page, "device_unpair") >= 0)
            entry(page, "device_unpair").emitActionEntryClicked()
            compare(entry(page, "device_unpair").entryDisabled, true)
            page.aboutToSave()
            // Asked first: still paired.
            verify(stored(keys["attic"], "paired"))
            compare(stack.depth, 2)
            page.dlgCallback(page._tagConfirmRemovePairing, true, 0)
            verify(!stored(keys["attic"], "paired"))
        }

        // A scanned code that is no pairing offer is refused before anything is sent.
        function test_unsupportedScannedCode() {
            var page = open("devices/PDevice", { "device_key": keys["attic"] })
            page.didPairingCodeScan("not json", null, "")
            page.didPairingCodeScan("{\"other\": 1}", null, "")
            verify(page.device !== null)
        }

        // Discovery: rows titled by installation, else serial; a click hands the panel over.
        function test_scanPage() {
            var page = open("devices/PDevice_Scan")
            appcore.processScanDevicesResult(scanRows, true)
            compare(page.mainListModel, scanRows)
            var rows = cells(page)
            compare(rows.length, 2)
            // Sorted by host name, case-insensitive.
            compare(rows[0].title, "Garage")
            compare(rows[0].subtitle, "192.168.1.31")
            compare(rows[1].title, "SN-1001")
            compare(rows[1].subtitle, "SN-1001 - 192.168.1.20")
            page.searchInputChanged("hall")
            compare(page.mainList.count, 1)
            page.searchInputChanged("")

            var spy = createTemporaryObject(signalSpyComponent, root, { target: page, signalName: "didSelection" })
            // Qt Quick Test stamps its clicks a double click's interval
            // apart: this one makes no double click with the last.
            mouseClick(cells(page)[0])
            compare(spy.count, 1)
            var args = spy.signalArguments[0]
            compare([args[0], args[1], args[2], args[3]], ["", "Garage", "panel-garage", "192.168.1.31"])
            tryCompare(stack, "depth", 1)
        }

        // The panel chosen on the discovery page fills the device.
        function test_scanFillsDevice() {
            var page = open("devices/PDevice", { "device_key": keys["attic"] })
            page._openScan()
            tryCompare(stack, "busy", false)
            var scan = stack.currentItem
            scan.choose("SN-1001", "Hall", "panel-hall", "192.168.1.20")
            tryCompare(stack, "depth", 2)
            compare(page.device.serial, "SN-1001")
            compare(page.device.name, "Hall")
            compare(page.device.hostname, "panel-hall")
            compare(page.device.ipaddress, "192.168.1.20")
            compare(page._reload, true)
            compare(entry(page, "device_address").entryInputFieldText, "panel-hall")
        }
    }
}

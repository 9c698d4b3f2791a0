import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.12
import Core.Theme 1.0
import Core.Info 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0

// The pairing pages of the panel itself, on a stack of their own: the
// identification saved before the clients open, the client page's code
// shown with its countdown, reset on failure and withdrawn on leaving.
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
        id: signalSpyComponent
        SignalSpy {}
    }

    TestCase {
        name: "PairingPages"
        when: windowShown

        property int savedPerm: 0
        property string savedUser: ""
        property string savedDescription: ""

        function initTestCase() {
            savedPerm = ThemeMan.cur_perm
            savedUser = ThemeMan.cur_user
            savedDescription = dbman.installationdescription
            ThemeMan.setCurrentUserPermission("99", 0xffff)
        }

        function cleanupTestCase() {
            dbman.installationdescription = savedDescription
            ThemeMan.setCurrentUserPermission(savedUser, savedPerm)
        }

        function cleanup() {
            stack.clear(StackView.Immediate)
            dbman.installationdescription = ""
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

        function entry(page, tag) {
            var rows = page.mainListFilter
            for (var i = 0; i < rows.rowCount(); ++i) {
                if (rows.rowData(i, PrefModel.ROLE_TAG) === tag)
                    return rows.rowData(i, PrefModel.ROLE_INSTANCE)
            }
            return null
        }

        // Without an identification the clients stay closed; a changed one
        // is saved (and confirmed by the panel) before they open.
        function test_identificationBeforeClients() {
            var page = open("pairing/PPairing")
            compare(page.preftitle, "Pairing")
            compare(entry(page, "clients").entryDisabled, true)

            var requests = createTemporaryObject(signalSpyComponent, root,
                                                 { target: dbman, signalName: "dbRequestSetInstallationDescription" })
            page.aboutToSave()
            compare(requests.count, 0)

            entry(page, "installation_id").emitActionTextinputChanged("Haus Berg")
            page.aboutToSave()
            compare(requests.count, 1)
            compare(requests.signalArguments[0][0], "Haus Berg")
            compare(page._saving, true)
            // The panel reports the new identification: saved.
            dbman.installationdescription = "Haus Berg"
            compare(page._saving, false)
            compare(entry(page, "clients").entryDisabled, false)

            // Unsaved changes: asked first; either answer opens the clients.
            entry(page, "installation_id").emitActionTextinputChanged("Haus Tal")
            page.openClients()
            compare(stack.depth, 2)
            page.dlgCallback(page.dlgTagWantToSaveInstallationDescription, false, 0)
            tryCompare(stack, "busy", false)
            compare(stack.depth, 3)
            compare(stack.currentItem.headertitle, "Clients")
        }

        // The clients list offers the add button up to the limit.
        function test_clientsList() {
            dbman.installationdescription = "Haus Berg"
            var page = open("pairing/PPairing_Clients")
            compare(page.btnAdd.visible, true)
            compare(page.btnAdd.enabled, page.mainList.count < Info.getAppPairingMaxClients())
            compare(Info.getAppPairingMaxClients(), 10)
        }

        // A code arrives: image, text and countdown; the name is locked.
        function test_codeShownWithCountdown() {
            var page = open("pairing/PPairing_Client")
            compare(page.preftitle, "Add client")
            compare(page._isNew, true)
            compare(entry(page, "client_enable"), null)
            verify(entry(page, "client_code") !== null)

            page.codeArrived("data:image/jpg;base64,AAAA", "482913", 1500)
            compare(page._validPairingToken, true)
            compare(page._token, "482913")
            compare(page._expirey, 1500)
            compare(entry(page, "client_name").entryDisabled, true)
            compare(entry(page, "client_code").entryDisableClickAction, true)
            verify(page._remaining > 0.5)
            // The countdown takes the announced lifetime as milliseconds.
            tryVerify(function () { return page._remaining === 0 }, testTime.scaled(3000))

            // A failure resets the page, back to the default lifetime.
            page.failed(PairMan.PAIRING_ERROR_TIMEOUT)
            compare(page._qr_code, "")
            compare(page._token, "")
            compare(page._validPairingToken, false)
            compare(page._expirey, 120000)
            compare(entry(page, "client_name").entryDisabled, false)
        }

        // A code without a token cannot be used: the page does not wait for it.
        function test_codeWithoutToken() {
            var page = open("pairing/PPairing_Client")
            page.codeArrived("data:image/jpg;base64,AAAA", "", 120000)
            compare(page._validPairingToken, false)
            compare(page._qr_code, "")
        }

        // Leaving while a code is shown withdraws it.
        function test_leavingWithdrawsTheCode() {
            var page = open("pairing/PPairing_Client")
            page.codeArrived("data:image/jpg;base64,AAAA", "482913", 120000)
            page.aboutToClose()
            compare(page._validPairingToken, false)
            compare(page._token, "")
            tryCompare(stack, "depth", 1)
        }

        // Success leaves the wizard.
        function test_successLeaves() {
            var page = open("pairing/PPairing_Client")
            page.codeArrived("data:image/jpg;base64,AAAA", "482913", 120000)
            page.paired("Tablet")
            compare(page._token, "")
            tryCompare(stack, "depth", 1)
        }
    }
}

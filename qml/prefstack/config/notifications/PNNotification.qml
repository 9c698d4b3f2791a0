import QtQuick 2.12
import QtQml 2.12
import QtQuick.Controls 2.12
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.Info 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates
import "qrc:/controls" as Controls

// One notification: name, verbosity, switch, popup and sound parameters,
// recipients and message. Edits a copy; Save sends it.
Templates.PList {
    id: pnotify

    property string notify_key: ""
    property PS_object_notify_t notify: null
    readonly property int _popupparam: 1
    readonly property int _alarmparam: 2
    readonly property int _pushparam: 4
    readonly property int _soundparam: 8
    readonly property var _store: dbman.notify_store
    readonly property var _verbosityWords: ["info", "warning", "alarm"]
    readonly property int _permAdminPref: PS_object_user_t.USER_PERMISSION_ADMIN_PREF
    // Message area below the rows.
    readonly property int _messageHeight: 140
    property var _subPage: null
    // The stored message, handed to the text area when a copy is taken.
    property string messageSeed: ""

    headertitle: preftitle

    function verbosityLabel(index) {
        switch (index) {
        case 0: return qsTr("info", "Preferences::Configuration::Notifications::NotificationsList::Notification::Menu::Entry::Selection - Verbosity info")
        case 1: return qsTr("warning", "Preferences::Configuration::Notifications::NotificationsList::Notification::Menu::Entry::Selection - Verbosity warning")
        case 2: return qsTr("alarm", "Preferences::Configuration::Notifications::NotificationsList::Notification::Menu::Entry::Selection - Verbosity alarm")
        default: return ""
        }
    }

    function _message(title, text) {
        appcore.dlgBox(title, text, AppCore.MSG_LEVEL_NEUTRAL, AppCore.MSG_BUTTONS_OK, AppCore.MSG_TAG_NO_VALIDATION, false)
    }

    function _closeWizard() {
        var w = prefWindow()
        if (w)
            w.prefStackPopWizard()
    }

    function _recipientsText() {
        var title = qsTr("E-mail recipients", "Preferences::Configuration::Notifications::NotificationsList::Notification::Button::Label - E-mail recipients")
        if (notify === null || notify.emaildst.length === 0 || !_store)
            return title
        return title + ": " + _store.getEmailDescriptionList(notify.emaildst).join("; ")
    }

    // The rows show the copy's values.
    function refresh() {
        if (notify === null)
            return
        _nameEntry.entryInputFieldText = notify.name
        _typeEntry.entrySelectionText = verbosityLabel(_verbosityWords.indexOf(notify.verbosity))
        _enabledEntry.entrySwitchChecked = notify.enabled
        _popupEntry.entrySwitchChecked = dbman.getFlag(notify.params, _popupparam)
        _soundEntry.entrySwitchChecked = dbman.getFlag(notify.params, _soundparam)
        _mailsEntry.entryTitle = _recipientsText()
        mainListModel.updateData()
    }

    function _setParam(bit, on) {
        if (notify === null)
            return
        var params = dbman.setFlag(notify.params, bit, on)
        if (params !== notify.params)
            notify.params = params
        // The rows keep what the switches show.
        refresh()
    }

    function _newNotification() {
        var created = _store.model_notification.createObject(true)
        created.enabled = true
        created.params = 0
        created.emaildst = _store.getEmailDefaultDest()
        created.verbosity = "info"
        return created
    }

    function init() {
        var w = prefWindow()
        if (w)
            w.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
        if (!_store)
            return
        var copy = notify_key !== "" ? _store.model_notification.getCopyByKey(notify_key, true) : null
        if (copy === null && notify_key !== "") {
            // Deleted meanwhile: nothing to edit, and nothing is made again.
            _message(qsTr("Notification not found!", "Preferences::Configuration::Notifications::NotificationsList::Notification::Popup::Title - Notification deleted meanwhile"),
                     qsTr("The notification no longer exists", "Preferences::Configuration::Notifications::NotificationsList::Notification::Popup::Text - Notification deleted meanwhile description"))
            // The wizard is still opening: it closes once it is open.
            Qt.callLater(_closeWizard)
            return
        }
        notify = copy !== null ? copy : _newNotification()
        preftitle = notify_key !== "" && notify.name !== ""
                ? notify.name
                : qsTr("New notification", "Preferences::Configuration::Notifications::NotificationsList::Notification::Title - New notification title")
        messageSeed = notify.message
        refresh()
        updatePermissions()
    }

    function aboutToSave() {
        if (notify === null || !_store)
            return
        if (notify.name === "") {
            _message(qsTr("Name required!", "Preferences::Configuration::Notifications::NotificationsList::Notification::Popup::Title - Name required"),
                     qsTr("Please enter a name for the notification", "Preferences::Configuration::Notifications::NotificationsList::Notification::Popup::Text - Name required description"))
            return
        }
        if (notify.message === "") {
            _message(qsTr("Message required!", "Preferences::Configuration::Notifications::NotificationsList::Notification::Popup::Title - Message required"),
                     qsTr("Please enter the message for the notification", "Preferences::Configuration::Notifications::NotificationsList::Notification::Popup::Text - Message required description"))
            return
        }
        if (notify_key !== "") {
            if (!_store.request_set_notification(notify_key, notify)
                    && !_store.model_notification.keyExists(notify_key)) {
                _message(qsTr("Notification not found!", "Preferences::Configuration::Notifications::NotificationsList::Notification::Popup::Title - Notification deleted meanwhile"),
                         qsTr("The notification no longer exists", "Preferences::Configuration::Notifications::NotificationsList::Notification::Popup::Text - Notification deleted meanwhile description"))
            }
        } else {
            _store.request_add_notification(notify)
        }
        _closeWizard()
    }

    function _openType() {
        var page = prefStackPush("templates/PSelection", false, {
            "preftitle": preftitle,
            "title": qsTr("Type", "Preferences::Configuration::Notifications::NotificationsList::Notification::Menu::Entry::Title - Type"),
            "selection": notify ? notify.verbosity : "",
            "selectionRole": ["entryTag"],
            "mainListModel": _typeModel
        })
        if (page)
            page.didSelection.connect(function (index, value) {
                if (pnotify.notify !== null && pnotify.notify.verbosity !== value)
                    pnotify.notify.verbosity = value
                pnotify.refresh()
            })
    }

    function _openRecipients() {
        var page = prefStackPush("config/notifications/PNNotification_Mails", false, {
            "preftitle": (notify ? notify.name : "") + " " + qsTr("E-mail recipients", "Preferences::Configuration::Notifications::NotificationsList::Notification::Button::Label - E-mail recipients"),
            "notify": notify
        })
        if (!page)
            return
        _subPage = page
        page.requestSave.connect(pnotify.aboutToSave)
        page.deactivate.connect(pnotify.refresh)
        page.popped.connect(pnotify._recipientsPopped)
    }

    function _recipientsPopped() {
        if (!_subPage)
            return
        _subPage.requestSave.disconnect(pnotify.aboutToSave)
        _subPage.deactivate.disconnect(pnotify.refresh)
        _subPage.popped.disconnect(pnotify._recipientsPopped)
        _subPage = null
        refresh()
    }

    onPushed: init()
    onActivate: refresh()
    onPopped: {
        notify_key = ""
        if (notify !== null) {
            var old = notify
            notify = null
            dbman.deletePointer(old)
        }
    }

    PrefModel {
        id: _typeModel
        list: [
            PrefModelElement { entryTitle: pnotify.verbosityLabel(0); entryTag: "info"; permission: pnotify._permAdminPref },
            PrefModelElement { entryTitle: pnotify.verbosityLabel(1); entryTag: "warning"; permission: pnotify._permAdminPref },
            PrefModelElement { entryTitle: pnotify.verbosityLabel(2); entryTag: "alarm"; permission: pnotify._permAdminPref }
        ]
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                id: _nameEntry
                entryTitle: qsTr("Name", "Preferences::Configuration::Notifications::NotificationsList::Notification::Menu::Entry::Title - Name")
                entryEnableInputField: true
                entryInputPlaceholder: qsTr("Enter name", "Preferences::Configuration::Notifications::NotificationsList::Notification::Menu::Entry::Title - Name placeholder")
                permission: pnotify._permAdminPref
                onActionTextinputChanged: {
                    if (pnotify.notify !== null && pnotify.notify.name !== value)
                        pnotify.notify.name = value
                }
            },
            PrefModelElement {
                id: _typeEntry
                entryTitle: qsTr("Type", "Preferences::Configuration::Notifications::NotificationsList::Notification::Menu::Entry::Title - Type")
                entryEnableArrow: true
                entryEnableSelectionText: true
                permission: pnotify._permAdminPref
                onActionEntryClicked: pnotify._openType()
            },
            PrefModelElement {
                id: _enabledEntry
                entryTitle: qsTr("Enabled", "Preferences::Configuration::Notifications::NotificationsList::Notification::Menu::Entry::Title - Enabled")
                entryEnableSwitch: true
                permission: pnotify._permAdminPref
                onActionSwitch: {
                    if (pnotify.notify !== null && pnotify.notify.enabled !== value)
                        pnotify.notify.enabled = value
                    pnotify.refresh()
                }
            },
            PrefModelElement {
                id: _popupEntry
                entryTitle: qsTr("Popup", "Preferences::Configuration::Notifications::NotificationsList::Notification::Menu::Entry::Title - Parameter popup")
                entrySubtitle: qsTr("Parameters", "Preferences::Configuration::Notifications::NotificationsList::Notification::Menu::Entry::Title - Parameters")
                entryEnableSwitch: true
                permission: pnotify._permAdminPref
                onActionSwitch: pnotify._setParam(pnotify._popupparam, value)
            },
            PrefModelElement {
                id: _soundEntry
                entryTitle: qsTr("Sound", "Preferences::Configuration::Notifications::NotificationsList::Notification::Menu::Entry::Title - Parameter sound")
                entrySubtitle: qsTr("Parameters", "Preferences::Configuration::Notifications::NotificationsList::Notification::Menu::Entry::Title - Parameters")
                entryEnableSwitch: true
                permission: pnotify._permAdminPref
                onActionSwitch: pnotify._setParam(pnotify._soundparam, value)
            },
            PrefModelElement {
                id: _mailsEntry
                entryEnableArrow: true
                entryVisible: Info.getFeatureNotificationsSmtpMail()
                permission: pnotify._permAdminPref
                onActionEntryClicked: pnotify._openRecipients()
            }
        ]
    }

    // The message, in a text area below the rows.
    mainList.footer: Column {
        width: ListView.view ? ListView.view.width : 0
        spacing: 5
        bottomPadding: pnotify.btnAdd.height + 10

        Controls.CTableSector {
            width: parent.width
            title: qsTr("Message", "Preferences::Configuration::Notifications::NotificationsList::Notification::Menu::Entry::Title - Message")
        }

        Controls.CTextArea {
            id: messageArea
            objectName: "notificationMessage"
            x: 20
            width: parent.width - 40
            height: pnotify._messageHeight
            wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
            placeholderText: qsTr("Enter message", "Preferences::Configuration::Notifications::NotificationsList::Notification::Menu::Entry::Title - Message placeholder")
            Component.onCompleted: text = pnotify.messageSeed
            onTextChanged: {
                if (pnotify.notify !== null && pnotify.notify.message !== text)
                    pnotify.notify.message = text
            }

            Connections {
                target: pnotify
                function onMessageSeedChanged() {
                    messageArea.text = pnotify.messageSeed
                }
            }
        }
    }
}

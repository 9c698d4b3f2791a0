import QtQuick 2.12
import QtQuick.Window 2.12
import QtQuick.Controls 2.12
import Core.Info 1.0
import Core.Theme 1.0

// Main window: the runtime view, the preferences window once asked for, and
// the message boxes of the application core.
Window {
    id: appWindow
    objectName: "appWindow"
    visible: true
    width: 1024
    height: 600
    title: Info.getAppInfoAppname() + " " + Info.getAppInfoVersion()
    color: "#1e2228"

    property QtObject themeManager: ThemeMan

    signal readyGui()

    Loader {
        id: runtimeLoader
        anchors.fill: parent
        asynchronous: true
        source: "qrc:/main/runtime.qml"
        onLoaded: appWindow.readyGui()
    }

    Loader {
        id: prefLoader
        anchors.fill: parent
        asynchronous: true
        active: false
        visible: false
        source: "qrc:/main/pref.qml"
        onLoaded: appcore.onPreferenceLoaded()
    }

    function loadPref() { prefLoader.active = true }
    function hidePrefs() { prefLoader.visible = false }
    function showSoftwareUpdateDisclaimer() {}
    function logout() {}
    function loginWithUser(userKey, temporary) {}
    function tempLoginWithUser(userKey) {}
    function showDeviceManagement() {}
    function showPinLock(title, tag, callback, permission, auth, mode) {}

    function modalBox(text, description, levelEnum, buttons, tag, nativeDlg, callback) {
        boxComponent.createObject(appWindow.contentItem, {
            "text": text, "description": description, "level": levelEnum,
            "buttons": buttons, "tag": tag, "callback": callback
        }).open()
    }

    Component {
        id: boxComponent
        MessageBox {}
    }
}

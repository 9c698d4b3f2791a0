import QtQuick 2.12
import QtQuick.Controls 2.12
import Core.Info 1.0

// Runtime view: the main stack view, the lock of the view and the loading
// screen with its locks.
Item {
    id: appFrame
    objectName: "appFrame"

    property bool lockRuntime: false
    property int loadingLock: -1

    function setLock(value) { lockRuntime = value }

    // A held lock is changed only by a call with the same lock id; hiding
    // releases it. Without a lock every call applies, and a showing call
    // with a lock id above -1 takes that lock.
    function showLoadingScreen(visible, lockId) {
        if (loadingLock !== -1) {
            if (lockId !== loadingLock)
                return
            loadingScreen.visible = visible
            if (!visible)
                loadingLock = -1
            return
        }
        loadingScreen.visible = visible
        if (visible && lockId > -1)
            loadingLock = lockId
    }

    function setLoadingScreenDescription(text) {
        loadingText.text = loadingScreen.visible ? text : ""
    }

    function clearMainStackView() { mainStackView.pop(null) }
    function showNotificationsPopup() {}

    StackView {
        id: mainStackView
        objectName: "_mainStackView"
        anchors.fill: parent
        enabled: !appFrame.lockRuntime
        initialItem: Item {
            Column {
                anchors.centerIn: parent
                spacing: 12
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Info.getAppInfoAppname()
                    color: "#ffffff"
                    font.pixelSize: 36
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Version %1 (%2)").arg(Info.getAppInfoVersion()).arg(Info.getAppBuildInfo().join(", "))
                    color: "#c8ccd2"
                    font.pixelSize: 16
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Info.getAppInfoCopyright()
                    color: "#8a9099"
                    font.pixelSize: 13
                }
            }
        }
    }

    Rectangle {
        id: loadingScreen
        anchors.fill: parent
        visible: false
        color: "#a0000000"
        onVisibleChanged: if (!visible) loadingText.text = ""

        MouseArea { anchors.fill: parent }
        BusyIndicator {
            id: busy
            anchors.centerIn: parent
            running: loadingScreen.visible
        }
        Text {
            id: loadingText
            anchors.top: busy.bottom
            anchors.topMargin: 12
            anchors.horizontalCenter: parent.horizontalCenter
            color: "#ffffff"
            font.pixelSize: 14
        }
    }
}

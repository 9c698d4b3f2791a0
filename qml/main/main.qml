import QtQuick 2.12
import QtQuick.Window 2.12
import Core.Info 1.0

// Main window. It shows the product and its state until the runtime view
// and the preferences stack are in place.
Window {
    id: appWindow
    objectName: "appWindow"
    visible: true
    width: 1024
    height: 600
    title: Info.getAppInfoAppname() + " " + Info.getAppInfoVersion()
    color: "#1e2228"

    signal readyGui()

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

    // Announced from the event loop, once the core has connected to it.
    Component.onCompleted: Qt.callLater(readyGui)
}

import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.3
import QtGraphicalEffects 1.0
import Core.Theme 1.0
import Core.Models 1.0
import "qrc:/controls" as Controls

// The notification centre of the runtime view: the panel's realtime
// notifications, newest first, behind the filter and action bar. The
// runtime view sizes it; the filter keeps its values while it is closed.
Dialog {
    id: control
    objectName: "notificationCenter"

    property string iconClose: ThemeMan.iconPathWithPrefix + "_ico_close"
    property string iconSystem: ThemeMan.iconPathWithPrefix + "_ico_notification_system"
    property string iconUser: ThemeMan.iconPathWithPrefix + "_ico_notification_user"
    property string iconAlarm: ThemeMan.iconPathWithPrefix + "_ico_alarm"
    property string iconWarning: ThemeMan.iconPathWithPrefix + "_ico_Warning"
    property string iconInformation: ThemeMan.iconPathWithPrefix + "_ico_info"
    property string iconUnread: ThemeMan.iconPathWithPrefix + "_ico_notification_unread"
    property string iconRead: ThemeMan.iconPathWithPrefix + "_ico_notification_read"
    property string iconReadAll: ThemeMan.iconPathWithPrefix + "_ico_notification_readall"
    property string iconFilter: ThemeMan.iconPathWithPrefix + "_ico_notification_filter"
    property string iconDeleteAll: ThemeMan.iconPathWithPrefix + "_ico_delete"

    readonly property alias notificationsModelFilter: _filter
    readonly property alias ncHeader: _header
    readonly property alias list: _list

    readonly property bool _wide: ThemeMan.pageColumns >= 2
    readonly property int _radius: 10
    readonly property int _listMargin: 20
    readonly property int _hintPixelSize: 20

    parent: Overlay.overlay
    // The overlay's size until the runtime view gives its own: the header's
    // groups take shares of this width, so it never follows their size.
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    anchors.centerIn: parent
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    topPadding: 0
    bottomPadding: 0

    enter: Transition {
        NumberAnimation { property: "scale"; from: 0.4; to: 1; duration: 100 }
    }
    exit: Transition {
        NumberAnimation { property: "scale"; from: 1; to: 0.4; duration: 100 }
    }

    background: Item {
        DropShadow {
            anchors.fill: _bkg
            source: _bkg
            visible: control._wide
            horizontalOffset: 0
            verticalOffset: 4
            radius: 16
            samples: 32
            opacity: 0.7
            color: _bkg.border.color
        }
        Rectangle {
            id: _bkg
            anchors.fill: parent
            color: ThemeMan.colorNotificationCentralBkg
            border.color: ThemeMan.colorNotificationCentralBorder
            radius: control._wide ? control._radius : 0
        }
    }

    RealtimeNotificationsModelFilter {
        id: _filter
        sourceModel: dbman.notify_store ? dbman.notify_store.rtModel : null
    }

    contentItem: ColumnLayout {
        spacing: 0

        Item {
            Layout.preferredHeight: control._wide ? Math.max(ThemeMan.offsetMainTop - 50, 0) : ThemeMan.offsetMainTop
        }

        NCHeader {
            id: _header
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            Layout.topMargin: 10
            notificationsModelFilter: _filter
            drawerParent: control.parent

            iconClose: control.iconClose
            iconSystem: control.iconSystem
            iconUser: control.iconUser
            iconAlarm: control.iconAlarm
            iconWarning: control.iconWarning
            iconInformation: control.iconInformation
            iconUnread: control.iconUnread
            iconRead: control.iconRead
            iconReadAll: control.iconReadAll
            iconFilter: control.iconFilter
            iconDeleteAll: control.iconDeleteAll

            labelSystem: qsTr("System", "Visualization::Notifications::Button::Label - Filter by type 'SYSTEM'")
            labelUser: qsTr("User", "Visualization::Notifications::Button::Label - Filter by type 'USER'")
            labelError: qsTr("Error", "Visualization::Notifications::Button::Label - Filter by notification type 'Error'")
            labelWarning: qsTr("Warning", "Visualization::Notifications::Button::Label - Filter by notification type 'Warning'")
            labelInfo: qsTr("Info", "Visualization::Notifications::Button::Label - Filter by notification type 'Info'")
            labelInformation: qsTr("Information", "Visualization::Notifications::Button::Label - Filter by notification type 'Information'")
            labelUnread: qsTr("Unread", "Visualization::Notifications::Button::Label - Filter by status 'unread'")
            labelRead: qsTr("Read", "Visualization::Notifications::Button::Label - Filter by status 'read'")
            labelMarkAllAsRead: qsTr("Mark all as read", "Visualization::Notifications::Button::Label - Mark all notifications as 'read'")
            labelDelete: qsTr("Delete all", "Visualization::Notifications::Button::Label - Delete all notifications")

            onBtnCloseClicked: control.close()
        }

        ListView {
            id: _list
            objectName: "ncList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: control._listMargin
            spacing: 20
            clip: true
            model: _filter
            boundsBehavior: Flickable.StopAtBounds

            delegate: NCDelegate {
                width: ListView.view ? ListView.view.width : 0
                iconSystem: control.iconSystem
                iconUser: control.iconUser
                iconAlarm: control.iconAlarm
                iconWarning: control.iconWarning
                iconInformation: control.iconInformation
                iconUnread: control.iconUnread
                iconRead: control.iconRead
            }

            Controls.CText {
                objectName: "ncEmptyHint"
                anchors.centerIn: parent
                width: parent.width
                visible: _list.count === 0
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("No notifications to display...", "Visualization::Notifications::Label - No notifications to display hint label")
                color: ThemeMan.colorNotificationCentralText
                font.family: ThemeMan.fontRegular.family
                font.pixelSize: control._hintPixelSize
            }
        }

        Item {
            Layout.preferredHeight: control._wide ? Math.max(ThemeMan.offsetMainBottom - 50, 0) : ThemeMan.offsetMainBottom
        }
    }
}

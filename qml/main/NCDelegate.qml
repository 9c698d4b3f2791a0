import QtQuick 2.12
import Core.Theme 1.0
import "qrc:/controls"

// One notification of the notification centre: type and verbosity icons,
// date and message, the read state; a click toggles the read state on the
// panel, and the row follows when the panel confirms it.
Item {
    id: control
    objectName: "ncDelegate"

    required property var type
    required property var verbosity
    required property var datetime
    required property var message
    required property var read
    required property var key

    property string iconSystem: ""
    property string iconUser: ""
    property string iconAlarm: ""
    property string iconWarning: ""
    property string iconInformation: ""
    property string iconUnread: ""
    property string iconRead: ""

    readonly property int iconSize: 30
    readonly property int textPixelSize: 20
    readonly property int lineGap: 15

    readonly property bool isRead: read === true
    readonly property bool isSystem: type === "system"
    readonly property color contentColor: isRead ? ThemeMan.colorNotificationCentralText
                                                 : ThemeMan.colorNotificationCentralTextUnread
    readonly property bool _hasDate: datetime instanceof Date && !isNaN(datetime.getTime())
    readonly property string dateText: {
        if (!_hasDate)
            return ""
        var locale = Qt.locale(appcore.appLang)
        return datetime.toLocaleDateString(locale, width > 300 ? Locale.LongFormat : Locale.ShortFormat)
                + " " + datetime.toLocaleTimeString(locale, Locale.ShortFormat)
    }
    readonly property string verbosityIcon: {
        var word = verbosity === undefined || verbosity === null ? "" : String(verbosity)
        if (word === "")
            return ""
        if (word === "alarm")
            return iconAlarm
        if (word === "warning")
            return iconWarning
        return iconInformation
    }

    implicitHeight: Math.max(_icons.height, _texts.height, _readIcon.height + 8) + lineGap + 1

    Column {
        id: _icons
        x: 0
        y: 0
        spacing: 0

        CIcon {
            objectName: "ncTypeIcon"
            width: control.iconSize
            height: control.iconSize
            controlIconImage.source: control.isSystem ? control.iconSystem : control.iconUser
            controlIconColor: control.contentColor
        }
        CIcon {
            objectName: "ncVerbosityIcon"
            width: control.iconSize
            height: control.iconSize
            controlIconImage.source: control.verbosityIcon
            controlIconColor: control.contentColor
        }
    }

    Column {
        id: _texts
        anchors.left: _icons.right
        anchors.leftMargin: 15
        anchors.right: _readIcon.left
        anchors.rightMargin: 4
        spacing: 4

        CText {
            objectName: "ncDate"
            width: parent.width
            text: control.dateText
            color: control.contentColor
            font.family: ThemeMan.fontRegular.family
            font.pixelSize: control.textPixelSize
            font.bold: !control.isRead
            elide: Text.ElideRight
            wrapMode: Text.WordWrap
            maximumLineCount: 1
        }
        CText {
            objectName: "ncMessage"
            width: Math.max(100, parent.width)
            text: control.message === undefined || control.message === null ? "" : String(control.message)
            color: control.contentColor
            font.family: ThemeMan.fontRegular.family
            font.pixelSize: control.textPixelSize
            font.bold: !control.isRead
            elide: Text.ElideRight
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        }
    }

    CIcon {
        id: _readIcon
        objectName: "ncReadIcon"
        anchors.right: parent.right
        anchors.rightMargin: 4
        y: 4
        width: control.iconSize
        height: control.iconSize
        controlIconImage.source: control.isRead ? control.iconRead : control.iconUnread
        controlIconColor: control.contentColor
    }

    Rectangle {
        objectName: "ncLine"
        x: 0
        width: control.width
        height: 1
        y: control.height - 1
        color: ThemeMan.colorNotificationCentralBorder
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            var store = dbman.notify_store
            if (!store || control.key === undefined || control.key === null)
                return
            if (control.type === "user")
                store.request_read_usr_notification(String(control.key), !control.isRead)
            else if (control.type === "system")
                store.request_read_sys_notification(String(control.key), !control.isRead)
        }
    }
}

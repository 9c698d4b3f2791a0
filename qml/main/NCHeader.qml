import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.3
import Core.Theme 1.0
import Core.Models 1.0
import "qrc:/controls" as Controls

// The notification centre's filter and action bar. With one page column a
// filter button opens a drawer of labelled buttons; with more a row of icon
// buttons. A filter button is pressed in exactly while its filter holds its
// value; pressing it in sets the filter, releasing it shows the whole group.
ColumnLayout {
    id: control
    objectName: "ncHeader"

    property var notificationsModelFilter: null
    property Item drawerParent: null

    property string iconClose: ""
    property string iconSystem: ""
    property string iconUser: ""
    property string iconAlarm: ""
    property string iconWarning: ""
    property string iconInformation: ""
    property string iconUnread: ""
    property string iconRead: ""
    property string iconReadAll: ""
    property string iconFilter: ""
    property string iconDeleteAll: ""

    property string labelSystem: ""
    property string labelUser: ""
    property string labelError: ""
    property string labelWarning: ""
    property string labelInfo: ""
    property string labelInformation: ""
    property string labelUnread: ""
    property string labelRead: ""
    property string labelMarkAllAsRead: ""
    property string labelDelete: ""

    signal btnCloseClicked()

    readonly property bool wide: ThemeMan.pageColumns > 1
    readonly property int iconButtonSize: 50
    // The groups of the wide bar take shares of the popup's width, which
    // the popup sets (the header's own width follows its content).
    readonly property real _popupWidth: parent ? parent.width : 0

    readonly property int _type: notificationsModelFilter ? notificationsModelFilter.typeFilter : 0
    readonly property int _verbosity: notificationsModelFilter ? notificationsModelFilter.verbosityFilter : 0
    readonly property int _read: notificationsModelFilter ? notificationsModelFilter.readFilter : 0

    // The filter buttons: the filter property, its value, the invokable that
    // sets it and the one that shows the whole group.
    readonly property var _filters: ({
        "system": [ "typeFilter", RealtimeNotificationsModelFilter.TYPEFILTER_SYSTEM, "typeFilterShowSystem", "typeFilterShowAll" ],
        "user": [ "typeFilter", RealtimeNotificationsModelFilter.TYPEFILTER_USER, "typeFilterShowUser", "typeFilterShowAll" ],
        "alarm": [ "verbosityFilter", RealtimeNotificationsModelFilter.VERBOSITYFILTER_ALARM, "verbosityFilterShowAlarm", "verbosityFilterShowAll" ],
        "warning": [ "verbosityFilter", RealtimeNotificationsModelFilter.VERBOSITYFILTER_WARNING, "verbosityFilterShowWarning", "verbosityFilterShowAll" ],
        "info": [ "verbosityFilter", RealtimeNotificationsModelFilter.VERBOSITYFILTER_INFORMATION, "verbosityFilterShowInformation", "verbosityFilterShowAll" ],
        "unread": [ "readFilter", RealtimeNotificationsModelFilter.READFILTER_NEW, "readFilterShowOnlyNew", "readFilterShowAll" ],
        "read": [ "readFilter", RealtimeNotificationsModelFilter.READFILTER_READ, "readFilterShowOnlyRead", "readFilterShowAll" ]
    })

    function isFilterOn(name) {
        var entry = _filters[name]
        if (!entry)
            return false
        var value = entry[0] === "typeFilter" ? _type : (entry[0] === "verbosityFilter" ? _verbosity : _read)
        return value === entry[1]
    }

    // Presses a filter button in or out, then closes the drawer.
    function toggleFilter(name) {
        var entry = _filters[name]
        var filter = notificationsModelFilter
        if (entry && filter)
            filter[isFilterOn(name) ? entry[3] : entry[2]]()
        _drawer.close()
    }

    function markAllAsRead() {
        if (dbman.notify_store)
            dbman.notify_store.request_read_all_notification(true)
        _drawer.close()
    }

    function deleteAll() {
        if (dbman.notify_store) {
            dbman.notify_store.request_reset_sys_notification()
            dbman.notify_store.request_reset_usr_notification()
        }
        _drawer.close()
    }

    function openDrawer() {
        _drawer.open()
    }

    Layout.fillWidth: true
    spacing: 0

    // ---------------------------------------------------------------
    // Narrow form

    RowLayout {
        objectName: "ncHeaderNarrow"
        visible: !control.wide
        Layout.fillWidth: true

        Controls.CBtnNav {
            objectName: "ncBtnFilter"
            Layout.preferredWidth: control.iconButtonSize
            Layout.preferredHeight: control.iconButtonSize
            colorBackground: "transparent"
            colorBackgroundPressed: ThemeMan.colorNotificationCentralFilterBtnBkgChecked
            colorBorder: "transparent"
            colorBorderPressed: "transparent"
            controlIcon: control.iconFilter
            controlIconColor: ThemeMan.colorNotificationCentralIcon
            onControlClicked: control.openDrawer()
        }
        Item { Layout.fillWidth: true }
        Controls.CBtnNav {
            objectName: "ncBtnCloseNarrow"
            Layout.preferredWidth: control.iconButtonSize
            Layout.preferredHeight: control.iconButtonSize
            colorBackground: "transparent"
            colorBackgroundPressed: ThemeMan.colorNotificationCentralFilterBtnBkgChecked
            colorBorder: "transparent"
            colorBorderPressed: "transparent"
            controlIcon: control.iconClose
            controlIconColor: ThemeMan.colorNotificationCentralIcon
            onControlClicked: control.btnCloseClicked()
        }
    }

    Drawer {
        id: _drawer
        objectName: "ncDrawer"
        parent: control.drawerParent ? control.drawerParent : control
        edge: Qt.RightEdge
        width: parent ? parent.width / 1.5 : 0
        height: parent ? parent.height : 0
        interactive: true
        dragMargin: 0

        background: Rectangle {
            color: ThemeMan.colorNotificationCentralBkg
            border.color: ThemeMan.colorNotificationCentralBorder
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 10
            anchors.topMargin: 20 + ThemeMan.offsetMainTop
            anchors.bottomMargin: 20 + ThemeMan.offsetMainBottom
            spacing: 10

            Repeater {
                model: [ { name: "system", text: control.labelSystem, icon: control.iconSystem },
                         { name: "user", text: control.labelUser, icon: control.iconUser } ]
                delegate: _drawerFilterButton
            }
            Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: ThemeMan.colorNotificationCentralBorder }
            Repeater {
                model: [ { name: "alarm", text: control.labelError, icon: control.iconAlarm },
                         { name: "warning", text: control.labelWarning, icon: control.iconWarning },
                         { name: "info", text: control.labelInfo, icon: control.iconInformation } ]
                delegate: _drawerFilterButton
            }
            Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: ThemeMan.colorNotificationCentralBorder }
            Repeater {
                model: [ { name: "unread", text: control.labelUnread, icon: control.iconUnread },
                         { name: "read", text: control.labelRead, icon: control.iconRead } ]
                delegate: _drawerFilterButton
            }

            Item { Layout.fillHeight: true }

            Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: ThemeMan.colorNotificationCentralBorder }

            Controls.CButton {
                objectName: "ncDrawerBtnReadAll"
                Layout.fillWidth: true
                text: control.labelMarkAllAsRead
                icon.source: control.iconReadAll
                textAlignment: Text.AlignLeft
                onClicked: control.markAllAsRead()
            }
            Controls.CButton {
                objectName: "ncDrawerBtnDeleteAll"
                Layout.fillWidth: true
                text: control.labelDelete
                icon.source: control.iconDeleteAll
                textAlignment: Text.AlignLeft
                onClicked: control.deleteAll()
            }
        }
    }

    Component {
        id: _drawerFilterButton
        Controls.CButton {
            required property var modelData
            readonly property string name: modelData.name
            objectName: "ncDrawerBtn_" + name
            Layout.fillWidth: true
            text: modelData.text
            icon.source: modelData.icon
            textAlignment: Text.AlignLeft
            checked: control.isFilterOn(name)
            checkedTextColor: ThemeMan.colorNotificationCentralFilterBtnTextChecked
            checkedBackgroundColor: ThemeMan.colorNotificationCentralFilterBtnBkgChecked
            checkedBorderColor: ThemeMan.colorNotificationCentralFilterBtnBorderChecked
            checkedSymbolColor: ThemeMan.colorNotificationCentralFilterBtnIconChecked
            checkedBorderWidth: ThemeMan.sizeNotificationCentralFilterBtnBorderChecked
            onClicked: control.toggleFilter(name)
        }
    }

    // ---------------------------------------------------------------
    // Wide form

    RowLayout {
        objectName: "ncHeaderWide"
        visible: control.wide
        Layout.fillWidth: true
        spacing: 20

        Repeater {
            model: [
                { width: 1 / 4, buttons: [ { name: "system", text: control.labelSystem, label: control.labelSystem, icon: control.iconSystem },
                                           { name: "user", text: control.labelUser, label: control.labelUser, icon: control.iconUser } ] },
                { width: 1 / 3, buttons: [ { name: "alarm", text: control.labelError, label: control.labelError, icon: control.iconAlarm },
                                           { name: "warning", text: control.labelWarning, label: control.labelWarning, icon: control.iconWarning },
                                           { name: "info", text: control.labelInformation, label: control.labelInformation, icon: control.iconInformation } ] },
                // The read-state buttons carry no text; their names still
                // tell a screen reader and the tooltip what they filter.
                { width: 1 / 4, buttons: [ { name: "unread", text: "", label: control.labelUnread, icon: control.iconUnread },
                                           { name: "read", text: "", label: control.labelRead, icon: control.iconRead } ] },
                { width: 1 / 4, buttons: [ { name: "readall", text: control.labelMarkAllAsRead, label: control.labelMarkAllAsRead, icon: control.iconReadAll },
                                           { name: "deleteall", text: control.labelDelete, label: control.labelDelete, icon: control.iconDeleteAll } ] }
            ]
            delegate: RowLayout {
                required property var modelData
                Layout.preferredWidth: control._popupWidth * modelData.width
                Layout.fillWidth: true
                spacing: 0

                Repeater {
                    model: modelData.buttons
                    delegate: Controls.CButton {
                        required property var modelData
                        readonly property string name: modelData.name
                        readonly property bool isAction: name === "readall" || name === "deleteall"
                        objectName: "ncWideBtn_" + name
                        Layout.fillWidth: true
                        Layout.preferredWidth: control.iconButtonSize
                        Layout.preferredHeight: control.iconButtonSize
                        // The label names the button; the bar shows only the icon.
                        readonly property string label: modelData.label
                        text: ""
                        Accessible.name: label
                        Accessible.checkable: !isAction
                        Accessible.checked: checked
                        ToolTip.text: label
                        // Hover follows the pointer wherever there is one.
                        hoverEnabled: true
                        ToolTip.visible: hovered && label !== ""
                        ToolTip.delay: 800
                        icon.source: modelData.icon
                        checked: !isAction && control.isFilterOn(name)
                        checkedTextColor: ThemeMan.colorNotificationCentralFilterBtnTextChecked
                        checkedBackgroundColor: ThemeMan.colorNotificationCentralFilterBtnBkgChecked
                        checkedBorderColor: ThemeMan.colorNotificationCentralFilterBtnBorderChecked
                        checkedSymbolColor: ThemeMan.colorNotificationCentralFilterBtnIconChecked
                        checkedBorderWidth: ThemeMan.sizeNotificationCentralFilterBtnBorderChecked
                        onClicked: {
                            if (name === "readall")
                                control.markAllAsRead()
                            else if (name === "deleteall")
                                control.deleteAll()
                            else
                                control.toggleFilter(name)
                        }
                    }
                }
            }
        }

        Controls.CBtnNav {
            objectName: "ncBtnCloseWide"
            Layout.preferredWidth: control.iconButtonSize
            Layout.preferredHeight: control.iconButtonSize
            colorBackground: "transparent"
            colorBackgroundPressed: ThemeMan.colorNotificationCentralFilterBtnBkgChecked
            colorBorder: "transparent"
            colorBorderPressed: "transparent"
            controlIcon: control.iconClose
            controlIconColor: ThemeMan.colorNotificationCentralIcon
            onControlClicked: control.btnCloseClicked()
        }
    }
}

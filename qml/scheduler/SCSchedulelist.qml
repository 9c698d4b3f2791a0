import QtQuick 2.15
import Core.Theme 1.0

// The schedule list of the overview: rows emit what the user did, the page
// acts on it.
SCSchedulelistForm {
    id: schedulelist

    signal editRow(string key)
    signal enableRow(string key, bool value)
    signal deleteRow(string key)
    signal addClicked()
    signal allClicked()

    buttonSize: ThemeMan.btnSize
    margin: ThemeMan.marginLayout
    btnAll.text: qsTr("ALL")

    listView.delegate: SCDelegateSchedule {
        required property string name
        required property bool schedule_enabled
        required property string key

        width: ListView.view ? ListView.view.width : 0
        scheduleName: name
        scheduleEnabled: schedule_enabled
        onEditClicked: schedulelist.editRow(key)
        onEnableToggled: schedulelist.enableRow(key, value)
        onDeleteClicked: schedulelist.deleteRow(key)
    }

    Connections {
        target: schedulelist.btnAdd
        function onClicked() { schedulelist.addClicked() }
    }
    Connections {
        target: schedulelist.btnAll
        function onClicked() { schedulelist.allClicked() }
    }
}

import QtQuick 2.12
import Core.Theme 1.0

// A schedule row of the overview and the panorama. Emits the user's intent;
// the page acts.
SCDelegateScheduleForm {
    id: delegate

    property string scheduleName: ""
    property bool scheduleEnabled: false

    signal editClicked()
    signal enableToggled(bool value)
    signal deleteClicked()

    rowHeight: ThemeMan.btnSize
    spacing: ThemeMan.marginLayout
    label.text: scheduleName
    switchEnabled.checked: scheduleEnabled

    Connections {
        target: delegate.label
        function onClicked() { delegate.editClicked() }
    }
    Connections {
        target: delegate.switchEnabled
        function onToggled() { delegate.enableToggled(delegate.switchEnabled.checked) }
    }
    Connections {
        target: delegate.btnDelete
        function onClicked() { delegate.deleteClicked() }
    }
}

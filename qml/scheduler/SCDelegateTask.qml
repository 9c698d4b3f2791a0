import QtQuick 2.12
import Core.Theme 1.0

// A task row of the schedule editor: trigger, repetition and actions.
SCDelegateTaskForm {
    id: delegate

    property string labelTrigger: ""
    property string labelRepetition: ""
    property string labelAction: ""

    signal editClicked()
    signal deleteClicked()

    spacing: ThemeMan.marginLayout
    label.text: labelTrigger + "  -  " + labelRepetition + "  -  " + labelAction

    Connections {
        target: delegate.label
        function onClicked() { delegate.editClicked() }
    }
    Connections {
        target: delegate.btnDelete
        function onClicked() { delegate.deleteClicked() }
    }
}

import QtQuick 2.15
import Core.Theme 1.0

// The task list of the schedule editor; rows emit, the page acts.
SCTasklistForm {
    id: tasklist

    signal editRow(int row)
    signal deleteRow(int row)
    signal addClicked()

    buttonSize: ThemeMan.btnSize
    margin: ThemeMan.marginLayout
    captionPixelSize: ThemeMan.fontPixelSizeGeneral
    lblName.font.family: ThemeMan.fontRegular.family
    lblValid.font.family: ThemeMan.fontRegular.family
    separatorColor: ThemeMan.colorListEntryBorder
    lblName.text: qsTr("Name")
    lblName.color: ThemeMan.colorRenderingTitle
    lblValid.text: qsTr("Valid")
    lblValid.color: ThemeMan.colorRenderingTitle

    listView.delegate: SCDelegateTask {
        required property int index
        required property string label_trigger
        required property string label_repetition
        required property string label_action

        width: ListView.view ? ListView.view.width : 0
        labelTrigger: label_trigger
        labelRepetition: label_repetition
        labelAction: label_action
        onEditClicked: tasklist.editRow(index)
        onDeleteClicked: tasklist.deleteRow(index)
    }

    Connections {
        target: tasklist.btnAdd
        function onClicked() { tasklist.addClicked() }
    }
}

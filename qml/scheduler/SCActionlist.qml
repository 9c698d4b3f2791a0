import QtQuick 2.15
import Core.Theme 1.0
import Core.Models 1.0

// Trigger, repetition and action controls of the task editor. Shows and
// emits; the page loads the task into it and writes it back.
SCActionlistForm {
    id: actionlist

    property bool astroEnabled: false
    property SCEnumHelper enums: SCEnumHelper {}
    readonly property var _monthDays: {
        var list = []
        for (var i = 1; i <= 31; ++i)
            list.push(String(i))
        return list
    }
    readonly property var _weekNumbers: [qsTr("1st"), qsTr("2nd"), qsTr("3rd"), qsTr("4th")]

    signal addClicked()
    signal deleteRow(int row)
    signal typePicked(int row, int index)
    signal argumentPicked(int row, int index)
    signal colorPicked(int row, string value)

    sideBySide: ThemeMan.pageColumns > 2
    buttonSize: ThemeMan.btnSize
    margin: ThemeMan.marginLayout
    captionColor: ThemeMan.colorRenderingTitle
    captionPixelSize: ThemeMan.fontPixelSizeGeneral
    captionFamily: ThemeMan.fontRegular.family
    lblName.color: ThemeMan.colorRenderingGenericValueText
    lblTrigger.text: qsTr("Trigger")
    lblRepetition.text: qsTr("Repetition")
    lblActions.text: qsTr("Actions")

    pickType.model: astroEnabled ? [qsTr("Time"), qsTr("Astro")] : [qsTr("Time")]
    pickTime.visible: pickType.currentIndex === TaskModel.TT_CRON
    grpAstroTime.visible: !pickTime.visible
    pickAstroEvent.model: [qsTr("Sunrise"), qsTr("Sunset")]

    pickRepetition.model: [qsTr("daily"), qsTr("weekly"), qsTr("monthly"), qsTr("yearly"), qsTr("once")]
    grpArgMonthly.visible: pickRepetition.currentIndex === enums._CRON_MONTHLY
    lblMonthlyEvery.text: qsTr("Every")
    lblMonthlyEvery.color: ThemeMan.colorRenderingGenericValueText
    pickArgMonthlyDay.model: pickArgMonthlyType.currentIndex === enums._MONTHLY_DAY ? _monthDays : _weekNumbers
    pickArgMonthlyType.model: [qsTr("day"), qsTr("weekday")]
    lblMonthlyOf.text: qsTr("of every month")
    lblMonthlyOf.color: ThemeMan.colorRenderingGenericValueText
    grpArgYearly.visible: pickRepetition.currentIndex === enums._CRON_YEARLY
    lblYearlyEvery.text: qsTr("Every")
    lblYearlyEvery.color: ThemeMan.colorRenderingGenericValueText
    lblYearlyOf.text: qsTr("of every year")
    lblYearlyOf.color: ThemeMan.colorRenderingGenericValueText
    grpArgOnce.visible: pickRepetition.currentIndex === enums._CRON_ONCE
    lblOnce.text: qsTr("Once")
    lblOnce.color: ThemeMan.colorRenderingGenericValueText
    grpArgWeekday.visible: pickRepetition.currentIndex === enums._CRON_WEEKLY
                           || (pickRepetition.currentIndex === enums._CRON_MONTHLY
                               && pickArgMonthlyType.currentIndex === enums._MONTHLY_WEEKDAY)
    cbDay1.text: qsTr("Mo")
    cbDay2.text: qsTr("Tu")
    cbDay3.text: qsTr("We")
    cbDay4.text: qsTr("Th")
    cbDay5.text: qsTr("Fr")
    cbDay6.text: qsTr("Sa")
    cbDay7.text: qsTr("Su")

    // A changed arrangement starts every list at its top.
    onSideBySideChanged: {
        controlsFlick.contentY = 0
        listView.positionViewAtBeginning()
    }

    listView.delegate: SCDelegateAction {
        required property int index
        required property var model_type
        required property var index_type
        required property var model_argument
        required property var index_argument
        required property var function_key
        required property var action_value

        width: ListView.view ? ListView.view.width : 0
        modelType: model_type ? model_type : []
        indexType: index_type === undefined || index_type === null ? -1 : index_type
        modelArgument: model_argument ? model_argument : []
        indexArgument: index_argument === undefined || index_argument === null ? -1 : index_argument
        functionKey: function_key ? function_key : ""
        actionValue: action_value ? action_value : ""
        onTypePicked: actionlist.typePicked(index, pickedIndex)
        onArgumentPicked: actionlist.argumentPicked(index, pickedIndex)
        onColorPicked: actionlist.colorPicked(index, value)
        onDeleteClicked: actionlist.deleteRow(index)
    }

    Connections {
        target: actionlist.btnAdd
        function onClicked() { actionlist.addClicked() }
    }
}

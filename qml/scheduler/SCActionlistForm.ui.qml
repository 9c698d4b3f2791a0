import QtQuick 2.12
import QtQuick.Controls 2.12
import "qrc:/controls" as Controls
import "qrc:/controls/picker" as Pickers

// The task editor's content: trigger and repetition on one side, the
// actions on the other (one under the other when narrow).
Item {
    id: form

    property bool sideBySide: true
    property int buttonSize: 60
    property int fieldHeight: 50
    property int margin: 10
    property color captionColor: "#D7D7D7"
    property int captionPixelSize: 20
    property string captionFamily: ""
    property alias controlsFlick: flick
    property alias actionsArea: actions
    property alias lblName: nameLabel
    property alias lblTrigger: captionTrigger
    property alias lblRepetition: captionRepetition
    property alias lblActions: captionActions
    property alias pickType: typePicker
    property alias pickTime: timePicker
    property alias grpAstroTime: astroGroup
    property alias pickAstroEvent: astroEventPicker
    property alias pickAstroTimeOffset: astroOffsetPicker
    property alias pickRepetition: repetitionPicker
    property alias grpArgMonthly: monthlyGroup
    property alias lblMonthlyEvery: monthlyEvery
    property alias pickArgMonthlyDay: monthlyDayPicker
    property alias pickArgMonthlyType: monthlyTypePicker
    property alias lblMonthlyOf: monthlyOf
    property alias grpArgYearly: yearlyGroup
    property alias lblYearlyEvery: yearlyEvery
    property alias pickArgYearlyDate: yearlyDatePicker
    property alias lblYearlyOf: yearlyOf
    property alias grpArgOnce: onceGroup
    property alias lblOnce: onceLabel
    property alias pickArgOnceDate: onceDatePicker
    property alias grpArgWeekday: weekdayGroup
    property alias cbDay1: day1
    property alias cbDay2: day2
    property alias cbDay3: day3
    property alias cbDay4: day4
    property alias cbDay5: day5
    property alias cbDay6: day6
    property alias cbDay7: day7
    property alias listView: list
    property alias btnAdd: addButton

    // Trigger, repetition and actions scroll together, side by side when
    // wide and one under the other when narrow; a task has few actions.
    Flickable {
        id: flick
        objectName: "taskControls"
        anchors.fill: parent
        contentHeight: grid.height + form.buttonSize + form.margin
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Grid {
            id: grid
            width: flick.width
            columns: form.sideBySide ? 2 : 1
            columnSpacing: form.margin
            rowSpacing: form.margin
            readonly property real columnWidth: form.sideBySide ? (width - form.margin) / 2 : width

            Column {
                id: column
                width: grid.columnWidth
                spacing: form.margin

                Controls.CText {
                    id: nameLabel
                    width: parent.width
                    font.pixelSize: form.captionPixelSize
                    font.family: form.captionFamily
                }
                Controls.CText {
                    id: captionTrigger
                    width: parent.width
                    color: form.captionColor
                    font.pixelSize: form.captionPixelSize
                    font.family: form.captionFamily
                }
                Pickers.PICSimple {
                    id: typePicker
                    objectName: "pickType"
                    width: parent.width
                    height: form.fieldHeight
                }
                Pickers.PICTime {
                    id: timePicker
                    objectName: "pickTime"
                    width: parent.width
                    height: form.fieldHeight
                }
                Row {
                    id: astroGroup
                    width: parent.width
                    spacing: form.margin
                    Pickers.PICSimple {
                        id: astroEventPicker
                        objectName: "pickAstroEvent"
                        width: (astroGroup.width - form.margin) / 2
                        height: form.fieldHeight
                    }
                    Pickers.PICTimeOffset {
                        id: astroOffsetPicker
                        objectName: "pickAstroTimeOffset"
                        width: (astroGroup.width - form.margin) / 2
                        height: form.fieldHeight
                    }
                }
                Controls.CText {
                    id: captionRepetition
                    width: parent.width
                    color: form.captionColor
                    font.pixelSize: form.captionPixelSize
                    font.family: form.captionFamily
                }
                Pickers.PICSimple {
                    id: repetitionPicker
                    objectName: "pickRepetition"
                    width: parent.width
                    height: form.fieldHeight
                }
                Row {
                    id: monthlyGroup
                    width: parent.width
                    spacing: form.margin
                    Controls.CText {
                        id: monthlyEvery
                        anchors.verticalCenter: parent.verticalCenter
                        font.pixelSize: form.captionPixelSize
                        font.family: form.captionFamily
                    }
                    Pickers.PICSimple {
                        id: monthlyDayPicker
                        objectName: "pickArgMonthlyDay"
                        width: form.buttonSize * 1.6
                        height: form.fieldHeight
                    }
                    Pickers.PICSimple {
                        id: monthlyTypePicker
                        objectName: "pickArgMonthlyType"
                        width: form.buttonSize * 2.4
                        height: form.fieldHeight
                    }
                    Controls.CText {
                        id: monthlyOf
                        anchors.verticalCenter: parent.verticalCenter
                        font.pixelSize: form.captionPixelSize
                        font.family: form.captionFamily
                    }
                }
                Row {
                    id: yearlyGroup
                    width: parent.width
                    spacing: form.margin
                    Controls.CText {
                        id: yearlyEvery
                        anchors.verticalCenter: parent.verticalCenter
                        font.pixelSize: form.captionPixelSize
                        font.family: form.captionFamily
                    }
                    Pickers.PICDate {
                        id: yearlyDatePicker
                        objectName: "pickArgYearlyDate"
                        yearVisible: false
                        width: form.buttonSize * 3
                        height: form.fieldHeight
                    }
                    Controls.CText {
                        id: yearlyOf
                        anchors.verticalCenter: parent.verticalCenter
                        font.pixelSize: form.captionPixelSize
                        font.family: form.captionFamily
                    }
                }
                Row {
                    id: onceGroup
                    width: parent.width
                    spacing: form.margin
                    Controls.CText {
                        id: onceLabel
                        anchors.verticalCenter: parent.verticalCenter
                        font.pixelSize: form.captionPixelSize
                        font.family: form.captionFamily
                    }
                    Pickers.PICDate {
                        id: onceDatePicker
                        objectName: "pickArgOnceDate"
                        width: form.buttonSize * 4
                        height: form.fieldHeight
                    }
                }
                Flow {
                    id: weekdayGroup
                    width: parent.width
                    spacing: form.margin
                    Controls.CCheckButton { id: day1; objectName: "cbDay1" }
                    Controls.CCheckButton { id: day2; objectName: "cbDay2" }
                    Controls.CCheckButton { id: day3; objectName: "cbDay3" }
                    Controls.CCheckButton { id: day4; objectName: "cbDay4" }
                    Controls.CCheckButton { id: day5; objectName: "cbDay5" }
                    Controls.CCheckButton { id: day6; objectName: "cbDay6" }
                    Controls.CCheckButton { id: day7; objectName: "cbDay7" }
                }
            }

            Column {
                id: actions
                width: grid.columnWidth
                spacing: form.margin

                Controls.CText {
                    id: captionActions
                    width: parent.width
                    color: form.captionColor
                    font.pixelSize: form.captionPixelSize
                    font.family: form.captionFamily
                }

                ListView {
                    id: list
                    objectName: "actionList"
                    width: parent.width
                    height: contentHeight
                    interactive: false
                    spacing: form.margin
                }
            }
        }
    }

    Controls.CBtnAdd {
        id: addButton
        objectName: "btnAddAction"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: form.buttonSize
        height: form.buttonSize
    }
}

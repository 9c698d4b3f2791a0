import QtQuick 2.12
import QtQuick.Controls 2.12
import "qrc:/controls" as Controls
import "qrc:/controls/picker" as Pickers

// The schedule editor's content: name, validity, a separator, the task list
// and the floating add button.
Item {
    id: form

    property int buttonSize: 60
    property int fieldHeight: 50
    property int margin: 10
    property int captionWidth: 120
    property int captionPixelSize: 20
    property color separatorColor: "#D7D7D7"
    property alias lblName: captionName
    property alias txtName: fieldName
    property alias lblValid: captionValid
    property alias pickValidity: validity
    property alias listView: list
    property alias btnAdd: addButton

    // Name, validity and tasks scroll together: a schedule has at most a
    // few tasks, and a short window still reaches all of them.
    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: content.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            width: flick.width
            spacing: form.margin

            Grid {
                id: head
                width: parent.width
                columns: 2
                columnSpacing: form.margin
                rowSpacing: form.margin
                verticalItemAlignment: Grid.AlignVCenter

                Controls.CText {
                    id: captionName
                    width: form.captionWidth
                    font.pixelSize: form.captionPixelSize
                    elide: Text.ElideRight
                }
                Controls.CTextField {
                    id: fieldName
                    objectName: "txtScheduleName"
                    width: head.width - form.captionWidth - form.margin
                    height: form.fieldHeight
                }
                Controls.CText {
                    id: captionValid
                    width: form.captionWidth
                    font.pixelSize: form.captionPixelSize
                    elide: Text.ElideRight
                }
                Pickers.PICDateFromTo {
                    id: validity
                    objectName: "pickValidity"
                    width: head.width - form.captionWidth - form.margin
                    height: form.fieldHeight
                }
            }

            Rectangle {
                id: separator
                width: parent.width
                height: 1
                color: form.separatorColor
            }

            ListView {
                id: list
                objectName: "taskList"
                width: parent.width
                height: contentHeight
                interactive: false
                // The list marks no row: nothing follows the current row's
                // size, which changes also while the editor is closed.
                highlightFollowsCurrentItem: false
                spacing: form.margin
                footer: Item {
                    width: 1
                    height: form.buttonSize + form.margin
                }
            }
        }
    }

    Controls.CBtnAdd {
        id: addButton
        objectName: "btnAddTask"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: form.buttonSize
        height: form.buttonSize
    }
}

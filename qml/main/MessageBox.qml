import QtQuick 2.12
import QtQuick.Controls 2.12

// One message box: title by level, text, description and the standard
// buttons asked for; the answer goes to callback.dlgCallback(tag, accepted, code).
Popup {
    id: box
    objectName: "messageBox"

    property string text
    property string description
    property int level: 0
    property int buttons: 1024
    property int tag: 0
    property var callback: null
    property bool answered: false

    readonly property var titles: ["", "INFO", "WARNING", "ALARM", "ERROR", "SAFETY HINT!"]
    readonly property var codes: [1024, 16384, 65536, 262144, 4194304]
    readonly property var names: ({ 1024: qsTr("Ok"), 16384: qsTr("Yes"), 65536: qsTr("No"),
                                    262144: qsTr("Abort"), 4194304: qsTr("Cancel") })

    modal: true
    closePolicy: Popup.CloseOnEscape
    anchors.centerIn: Overlay.overlay
    width: Math.min(parent ? parent.width * 0.8 : 480, 560)

    function answer(code) {
        if (answered)
            return
        answered = true
        if (callback && typeof callback.dlgCallback === "function")
            callback.dlgCallback(tag, code === 1024 || code === 16384, code)
        close()
    }

    onClosed: {
        answer(4194304)
        destroy()
    }

    contentItem: Column {
        spacing: 10
        Text {
            text: box.titles[box.level] || ""
            visible: text !== ""
            font.bold: true
            font.pixelSize: 14
        }
        Text {
            width: parent.width
            text: box.text
            wrapMode: Text.WordWrap
            font.pixelSize: 18
        }
        Text {
            width: parent.width
            text: box.description
            visible: text !== ""
            wrapMode: Text.WordWrap
            font.pixelSize: 14
        }
        Row {
            spacing: 8
            Repeater {
                model: box.codes.filter(function (code) { return (box.buttons & code) !== 0 })
                Button {
                    text: box.names[modelData]
                    onClicked: box.answer(modelData)
                }
            }
        }
    }
}

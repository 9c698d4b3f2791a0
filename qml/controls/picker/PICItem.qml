import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.0
import Core.Theme 1.0
import Core.Info 1.0
import "qrc:/controls" as Controls

// Side drawer listing items with icons, grouped by type, with a search box.
// The page filters its model by the search text.
Drawer {
    id: control

    property bool hideCloseButton: false
    property bool hideSearch: false
    property color textColor: ThemeMan.colorListEntryText
    property color entryTextColor: ThemeMan.colorListEntryText
    property color backgroundColor: ThemeMan.colorListEntryBkg
    property color entryBackgroundColor: ThemeMan.colorListEntryBkg
    property color symbolColor: ThemeMan.colorListEntryIcon
    property color entrySymbolColor: ThemeMan.colorListEntryIcon
    property color borderColor: ThemeMan.colorListEntryBorder
    property color entryBorderColor: ThemeMan.colorListEntryBorder
    property int borderWidth: 1
    property int entryborderWidth: 1
    property alias model: itemList.model
    property alias searchInputText: searchBox.searchInputText

    signal itemClicked(int index)

    readonly property int _margin: 19
    readonly property int _rowHeight: 60

    interactive: true
    dragMargin: 0

    background: Rectangle {
        color: control.backgroundColor
        border.width: control.borderWidth
        border.color: control.borderColor
    }

    onVisibleChanged: {
        if (!visible)
            return
        itemList.forceLayout()
        itemList.positionViewAtBeginning()
        if (searchBox.visible && Qt.platform.os !== "android" && Qt.platform.os !== "ios")
            searchBox.inputField.forceActiveFocus()
    }

    Component.onCompleted: searchBox.searchInputText = Info.lastSearchKeyword

    Item {
        anchors.fill: parent
        anchors.leftMargin: control._margin
        anchors.rightMargin: control._margin
        anchors.bottomMargin: control._margin
        anchors.topMargin: ThemeMan.offsetMainTop + control._margin

        Column {
            id: top
            width: parent.width
            spacing: 10

            Controls.CIcon {
                id: closeIcon
                objectName: "pickerClose"
                visible: !control.hideCloseButton
                width: 32
                height: 32
                controlIconColor: control.symbolColor
                controlIconImage.source: ThemeMan.iconPathWithPrefix + "_ico_close"
                opacity: closeArea.pressed ? 0.5 : 1

                MouseArea {
                    id: closeArea
                    anchors.fill: parent
                    onClicked: control.close()
                }
            }

            Controls.CSearchbox {
                id: searchBox
                objectName: "pickerSearch"
                visible: !control.hideSearch
                width: parent.width
                height: 0.75 * ThemeMan.heightPrefTableCell
                placeholderText: qsTr("Search...")
                textColor: control.textColor
                backgroundColor: control.backgroundColor
                symbolColor: control.symbolColor
                borderColor: control.borderColor
                placeholderColor: control.textColor
                selectedTextColor: control.backgroundColor
                selectedBkgColor: control.textColor
                onSearchInputChanged: {
                    if (Info.lastSearchKeyword !== key)
                        Info.lastSearchKeyword = key
                }
            }
        }

        ListView {
            id: itemList
            objectName: "pickerList"
            anchors.top: top.bottom
            anchors.topMargin: top.height > 0 ? 10 : 0
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            spacing: 10
            clip: true

            section.property: "type"
            // No width binding here: it breaks the list's placing of the
            // first row below its header.
            section.delegate: Text {
                topPadding: 10
                bottomPadding: 10
                text: section
                font.bold: true
                font.pixelSize: ThemeMan.sizePrefTableCellTitle
                color: control.textColor
            }

            delegate: Item {
                id: row

                required property int index
                required property var type
                required property string icon
                required property string name
                required property string room

                objectName: "pickerRow" + index
                width: itemList.width
                height: control._rowHeight
                opacity: rowArea.pressed ? 0.7 : 1

                Rectangle {
                    id: rowBackground
                    anchors.fill: parent
                    anchors.margins: 5
                    radius: 5
                    color: control.entryBackgroundColor
                    border.width: control.entryborderWidth
                    border.color: control.entryBorderColor
                }

                DropShadow {
                    anchors.fill: rowBackground
                    source: rowBackground
                    horizontalOffset: 0
                    verticalOffset: 2
                    radius: 8
                    samples: 17
                    color: control.entryBorderColor
                    opacity: 0.4
                }

                Controls.CIcon {
                    id: rowIcon
                    anchors.left: rowBackground.left
                    anchors.top: rowBackground.top
                    anchors.bottom: rowBackground.bottom
                    anchors.margins: 10
                    width: Math.min(height, 50)
                    controlIconColor: control.entrySymbolColor
                    controlIconImage.source: row.icon !== "" ? ThemeMan.iconPathWithPrefix + row.icon : ""
                }

                Text {
                    anchors.left: rowIcon.right
                    anchors.right: rowBackground.right
                    anchors.verticalCenter: rowBackground.verticalCenter
                    anchors.leftMargin: 10
                    anchors.rightMargin: 10
                    text: row.room !== "" ? row.room + " " + row.name : row.name
                    maximumLineCount: 2
                    wrapMode: Text.WrapAnywhere
                    elide: Text.ElideRight
                    font.pixelSize: 20
                    color: control.entryTextColor
                }

                MouseArea {
                    id: rowArea
                    anchors.fill: parent
                    onClicked: {
                        control.itemClicked(row.index)
                        control.close()
                    }
                }
            }
        }
    }
}

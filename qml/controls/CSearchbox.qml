import QtQuick 2.12
import QtQuick.Controls 2.12
import Core.Theme 1.0

// Rounded search field of the list pages and the item picker; every change
// of the shown text is reported as searchInputChanged(text).
Item {
    id: control

    property color textColor: ThemeMan.colorListEntryText
    property color backgroundColor: ThemeMan.colorListEntryBkg
    property color symbolColor: ThemeMan.colorListEntryIcon
    property color borderColor: ThemeMan.colorListEntryBorder
    property color placeholderColor: Qt.rgba(textColor.r, textColor.g, textColor.b, 0.4)
    property color selectedTextColor: Qt.darker(textColor, 1.2)
    property color selectedBkgColor: Qt.darker(backgroundColor, 1.2)
    property int borderWidth: 2
    property alias searchInputText: searchInput.text
    property alias placeholderText: searchInput.placeholderText
    property alias inputField: searchInput

    signal searchInputChanged(string key)

    implicitWidth: 200
    implicitHeight: 40

    Rectangle {
        id: bar
        objectName: "searchBar"
        anchors.fill: parent
        radius: height / 2
        color: control.backgroundColor
        border.width: control.borderWidth
        border.color: control.borderColor

        TextField {
            id: searchInput
            x: 5
            anchors.verticalCenter: parent.verticalCenter
            width: bar.width - 15 - bar.height
            background: Item {}
            placeholderText: qsTr("Search...", "Preferences::List::Searchbox::Placeholder - Search text")
            placeholderTextColor: control.placeholderColor
            color: control.textColor
            selectedTextColor: control.selectedTextColor
            selectionColor: control.selectedBkgColor
            selectByMouse: true
            font.family: ThemeMan.fontPrefTableCellTitle.family
            font.italic: false
            font.pixelSize: ThemeMan.sizePrefInputfieldText
            onDisplayTextChanged: control.searchInputChanged(displayText)
        }

        CIcon {
            objectName: "searchIcon"
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: bar.height - 10
            height: bar.height - 10
            controlIconImage.source: ThemeMan.sourcePrefSearchBoxIcon
            controlIconColor: control.symbolColor
        }
    }
}

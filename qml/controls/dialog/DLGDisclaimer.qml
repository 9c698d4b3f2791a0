import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.3
import Core.Theme 1.0
import "qrc:/controls" as Controls

// Confirmation popup with a message, an optional link and a "show again"
// switch; it closes only by its button and reports accept(checked).
Popup {
    id: dlg

    property string title: ""
    property string message: ""
    property string url: ""
    property string switchLabel: qsTr("Show this message again", "Dialog::Disclaimer::Switch - Show the message again")
    readonly property string confirmLabel: qsTr("OK", "Dialog::Disclaimer::Button - Confirm")
    property bool checked: false
    property bool urlEnableLink: true

    signal accept(bool checked)

    readonly property int _footerHeight: 70
    readonly property bool _hasParent: parent !== null && parent !== undefined

    modal: true
    dim: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    width: !_hasParent ? 800 : (ThemeMan.pageColumns > 1 ? Math.min(800, 0.8 * parent.width) : parent.width)
    height: !_hasParent ? 600 : (ThemeMan.pageColumns > 1 ? Math.min(600, 0.8 * parent.height) : parent.height)
    anchors.centerIn: parent

    enter: Transition {
        NumberAnimation { property: "scale"; from: 0.4; to: 1.0; duration: 250 }
    }
    exit: Transition {
        NumberAnimation { property: "scale"; from: 1.0; to: 0.4; duration: 100 }
    }

    onAboutToShow: {
        var windowContent = ApplicationWindow.contentItem
        if (windowContent && parent !== windowContent)
            parent = windowContent
    }
    onClosed: accept(checked)

    function _openLink(link) {
        if (urlEnableLink)
            Qt.openUrlExternally(link)
    }

    background: Rectangle {
        objectName: "disclaimerBackground"
        color: ThemeMan.colorDlgBkg
    }

    contentItem: Item {
        ColumnLayout {
            anchors.fill: parent
            anchors.topMargin: ThemeMan.offsetMainTop
            anchors.bottomMargin: 10 + ThemeMan.offsetMainBottom
            spacing: 0

            Controls.CText {
                objectName: "disclaimerTitle"
                Layout.fillWidth: true
                Layout.preferredHeight: dlg._footerHeight
                text: dlg.title
                color: ThemeMan.colorDlgBtn
                font.family: ThemeMan.fontDlg.family
                font.pixelSize: 0.4 * dlg._footerHeight
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }

            Controls.CText {
                id: messageText
                objectName: "disclaimerMessage"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: 0
                Layout.margins: 10
                // Styled text: line breaks of the plain message become <br>.
                text: dlg.message.replace(/\n/g, "<br>")
                textFormat: Text.StyledText
                linkColor: ThemeMan.colorDlgText
                color: ThemeMan.colorDlgText
                font.family: ThemeMan.fontDlg.family
                font.pixelSize: ThemeMan.sizeDlgText
                fontSizeMode: Text.Fit
                minimumPixelSize: 5
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                onLinkActivated: dlg._openLink(link)

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.NoButton
                    cursorShape: parent.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }

            Controls.CText {
                id: urlText
                objectName: "disclaimerUrl"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: 0
                Layout.margins: 10
                visible: dlg.url !== ""
                text: dlg.url.replace(/\n/g, "<br>")
                textFormat: Text.StyledText
                linkColor: ThemeMan.colorDlgText
                color: ThemeMan.colorDlgText
                font.family: ThemeMan.fontDlg.family
                font.pixelSize: ThemeMan.sizeDlgText
                fontSizeMode: Text.Fit
                minimumPixelSize: 5
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                onLinkActivated: dlg._openLink(link)

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.NoButton
                    cursorShape: parent.hoveredLink !== "" && dlg.urlEnableLink ? Qt.PointingHandCursor
                                                                                 : Qt.ArrowCursor
                }
            }

            Controls.CTableCell {
                id: showAgainCell
                objectName: "disclaimerSwitch"
                Layout.fillWidth: true
                cellHeight: dlg._footerHeight
                title: dlg.switchLabel
                switchControl: true
                setSwitchChecked: dlg.checked
                backgroundColor: "transparent"
                titleTextColor: ThemeMan.colorDlgText
                borderColor: ThemeMan.colorDlgText
                titleTextFamily: ThemeMan.fontDlg.family
                showDelimiterBottom: false
                onSwitchChanged: dlg.checked = switchStatus
            }

            Item {
                objectName: "disclaimerFooter"
                Layout.fillWidth: true
                Layout.preferredHeight: dlg._footerHeight

                Rectangle {
                    anchors.top: parent.top
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width - 20
                    height: 3
                    color: ThemeMan.colorDlgText
                }

                DLGBtn {
                    id: confirmButton
                    objectName: "disclaimerConfirm"
                    anchors.centerIn: parent
                    width: parent.width / 2 - 10
                    height: parent.height - 10
                    text: dlg.confirmLabel.toUpperCase()
                    font.pixelSize: 0.4 * dlg._footerHeight
                    onClicked: dlg.close()
                }
            }
        }
    }
}

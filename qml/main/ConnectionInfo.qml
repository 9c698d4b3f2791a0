import QtQuick 2.12
import QtQuick.Controls 2.12
import Core.Theme 1.0
import Core.Models 1.0
import "qrc:/controls" as Controls
import "qrc:/controls/dialog"

// The box that explains the connection states of the runtime view's
// header, made when first shown. Its texts keep the runtime view's
// translation context.
DLGSimple {
    id: infoboxConnection
    objectName: "infoboxConnection"

    readonly property bool _wide: ThemeMan.pageColumns > 2
    readonly property var _model: appFrame._connectivity

    parent: appFrame
    title: qsTranslate("runtime", "CONNECTION STATUS", "Visualization::Popup::Title - Connection icon status explanation popup")
    modal: true
    dim: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    forceTimestampHidden: true
    standardButtons: Dialog.Ok
    width: ThemeMan.pageColumns > 1 ? 0.75 * appFrame.width : appFrame.width - 40
    height: ThemeMan.pageColumns > 1 ? 0.75 * appFrame.height
                                     : appFrame.height - 40 - ThemeMan.offsetMainTop - ThemeMan.offsetMainBottom

    contentItem: Flickable {
        id: _connectivityFlick
        clip: true
        contentWidth: width
        contentHeight: _connectivityGrid.implicitHeight
        boundsBehavior: Flickable.StopAtBounds

        Grid {
            id: _connectivityGrid
            width: _connectivityFlick.width
            columns: infoboxConnection._wide ? 2 : 1
            columnSpacing: infoboxConnection._wide ? 40 : 10
            rowSpacing: 10

            Repeater {
                model: infoboxConnection._model ? infoboxConnection._model : 0

                delegate: Item {
                    id: _entry
                    required property string icon
                    required property string name
                    required property string description

                    readonly property string _label: {
                        var model = infoboxConnection._model
                        if (!model)
                            return ""
                        if (icon === model.getStatusIcon(ConnectivityModel.CONNECTIVITY_STATUS_DEMO_MODE))
                            return appFrame._labelOfflineDemo
                        if (icon === model.getStatusIcon(ConnectivityModel.CONNECTIVITY_STATUS_OFFLINE_PROGRAMMING))
                            return appFrame._labelOfflineProg
                        return ""
                    }

                    width: (_connectivityGrid.width - (_connectivityGrid.columns - 1) * _connectivityGrid.columnSpacing)
                           / _connectivityGrid.columns
                    height: infoboxConnection._wide ? 170 : 15 + Math.max(50, _entryTexts.implicitHeight)

                    Item {
                        id: _entryIcon
                        width: 50
                        height: 50
                        Controls.CIcon {
                            anchors.fill: parent
                            controlIconImage.source: appWindow.themeIcon(_entry.icon)
                            controlIconColor: ThemeMan.colorDlgText
                        }
                        ConnectivityTag {
                            anchors.centerIn: parent
                            visible: _mainheader.connectivityText.ctrEnabled && text !== ""
                            text: _entry._label
                            plateColor: ThemeMan.colorDlgText
                            color: ThemeMan.colorDlgBkg
                        }
                    }

                    Column {
                        id: _entryTexts
                        anchors.left: _entryIcon.right
                        anchors.leftMargin: 10
                        anchors.right: parent.right
                        spacing: 4
                        Controls.CText {
                            width: parent.width
                            text: _entry.name.toUpperCase()
                            color: ThemeMan.colorDlgText
                            font.family: ThemeMan.fontDlg.family
                            font.pixelSize: 20
                            wrapMode: Text.WordWrap
                        }
                        Controls.CText {
                            width: parent.width
                            text: _entry.description
                            color: ThemeMan.colorDlgText
                            font.family: ThemeMan.fontDlg.family
                            font.pixelSize: 15
                            wrapMode: Text.WordWrap
                        }
                    }
                }
            }
        }
    }
}

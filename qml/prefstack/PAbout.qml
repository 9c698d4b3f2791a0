import QtQuick 2.12
import QtQml 2.12
import QtQuick.Controls 2.12
import Core.Theme 1.0
import Core.Info 1.0
import "qrc:/prefstack/templates" as Templates
import "qrc:/controls" as Controls

// The about page: names, versions, build record and contact data. Clicks
// on the version text unlock the developer options where a PIN is set.
Templates.PBase {
    id: pabout

    readonly property real cellHeight: Math.min(Math.max(height - 3 * ThemeMan.heightPrefTablePlaceholder, 65) / 7,
                                                ThemeMan.heightPrefTableCell)
    readonly property int _unlockClicks: 15
    readonly property int _unlockClickInterval: 2000
    readonly property bool _brandDevice: Info.isBrandDevice
    readonly property bool _showCore: _brandDevice && Info.version_core !== ""
    readonly property bool _showKnxMode: Info.getAppKnxSwitchMode()
    readonly property bool _showOrderCode: _brandDevice && Info.getAppProductOrderCode() !== ""

    property int clicks: 0

    preftitle: qsTr("%1 - Info", "Preferences::About::Title - About page title").arg(Info.getAppInfoAppname())

    function _unlockAvailable() {
        return Info.getAppDevOpPin() !== "" && !(dbman.user_pref && dbman.user_pref.dev_enabled)
    }

    function _versionClicked() {
        if (!_unlockAvailable())
            return
        _clickTimer.restart()
        clicks += 1
        if (clicks < _unlockClicks)
            return
        clicks = 0
        _clickTimer.stop()
        var root = appWindow()
        if (root)
            root.showPinLock(qsTr("Enable developer options", "Preferences::About::PinLock::Title - Enable developer options"),
                             "dev_op_enable", pabout, 0)
    }

    function didCodeInput(code, inputBox, tag, permission, auth) {
        var match = code === Info.getAppDevOpPin() && code !== ""
        if (match && dbman.user_pref) {
            dbman.user_pref.dev_enabled = true
            dbman.writeUserPref()
        }
        if (inputBox)
            inputBox.pinMatch(match)
    }

    function _fillTexts() {
        _nameText.text = Info.getAppInfoCompany() + " " + Info.getAppInfoAppname()
                + (_showOrderCode ? "\n" + Info.getAppProductOrderCode() : "")
        _versionText.text = qsTr("Version", "Preferences::About::Label - Version") + " " + Info.getAppInfoVersion()
        _coreText.text = "core " + Info.version_core
        _knxModeText.text = Info.baos_mode ? qsTr("ETS MODE", "Preferences::About::Label - ETS mode")
                                           : qsTr("FREE MODE", "Preferences::About::Label - Free mode")
        _copyrightText.text = Info.getAppInfoCopyright()
        var web = Info.getAppInfoWebsite()
        _webText.text = Info.getAppDeviceBrowserLinkEnabled() && !_brandDevice
                ? "<a href=\"http://" + web + "\">" + web + "</a>" : web
        var mail = Info.getAppInfoMail()
        _mailText.text = Info.getAppDeviceMailLinkEnabled() && !_brandDevice
                ? "<a href=\"mailto:" + mail + "\"><u>" + mail + "</u></a>" : mail
        _phoneText.text = Info.getAppInfoPhone()
    }

    onPushed: {
        if ("toolBtn" in ThemeMan)
            ThemeMan.toolBtn = 0
        _fillTexts()
    }
    onPopped: {
        _clickTimer.stop()
        clicks = 0
    }
    onUpdateLanguage: _fillTexts()

    Timer {
        id: _clickTimer
        interval: pabout._unlockClickInterval
        onTriggered: {
            pabout.clicks = 0
            console.warn("Failed to enable developer options due to timeout reached")
        }
    }

    // One centred text row of the page.
    component AboutText: Controls.CText {
        width: parent ? parent.width : 0
        height: pabout.cellHeight
        color: ThemeMan.colorPrefTableCellTitle
        linkColor: ThemeMan.colorPrefTableCellTitle
        font.family: ThemeMan.fontPrefTableCellTitle.family
        font.pixelSize: ThemeMan.sizePrefTableCellTitle
        fontSizeMode: Text.Fit
        minimumPixelSize: 5
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.StyledText
        onLinkActivated: Qt.openUrlExternally(link)

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            cursorShape: parent.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
    }

    Flickable {
        id: _flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: _column.height
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        clip: true

        Column {
            id: _column
            width: _flick.width

            Item {
                width: parent.width
                height: ThemeMan.heightPrefTablePlaceholder
            }

            Rectangle {
                width: parent.width
                height: _rows.height
                color: ThemeMan.colorPrefTableCellBkg

                Column {
                    id: _rows
                    width: parent.width

                    AboutText {
                        id: _nameText
                        objectName: "_aboutName"
                        height: pabout._showOrderCode ? pabout.cellHeight * 1.5 : pabout.cellHeight
                    }

                    Item {
                        width: parent.width
                        height: pabout._showOrderCode ? ThemeMan.heightPrefTablePlaceholder / 2 : 0
                    }

                    Row {
                        width: parent.width
                        height: pabout.cellHeight
                        readonly property bool shared: pabout._showCore || pabout._showKnxMode

                        AboutText {
                            id: _versionText
                            objectName: "_aboutVersion"
                            width: parent.shared ? parent.width / 3 : parent.width
                            MouseArea {
                                anchors.fill: parent
                                onClicked: pabout._versionClicked()
                            }
                        }
                        AboutText {
                            id: _coreText
                            width: parent.width / 3
                            visible: pabout._showCore
                        }
                        AboutText {
                            id: _knxModeText
                            width: parent.width / 3
                            visible: pabout._showKnxMode
                        }
                    }

                    Item {
                        width: parent.width
                        height: 10
                    }

                    Repeater {
                        model: Info.getAppBuildInfo()
                        AboutText {
                            required property string modelData
                            height: pabout.cellHeight / 3
                            text: modelData
                        }
                    }

                    AboutText {
                        id: _copyrightText
                    }
                    AboutText {
                        id: _webText
                        objectName: "_aboutWeb"
                    }
                    AboutText {
                        id: _mailText
                        objectName: "_aboutMail"
                    }
                    AboutText {
                        id: _phoneText
                        objectName: "_aboutPhone"
                    }
                }
            }

            Item {
                width: parent.width
                height: ThemeMan.heightPrefTablePlaceholder
            }
        }
    }
}

import QtQuick 2.12
import QtQml 2.12
import QtQuick.Controls 2.12
import Core.Theme 1.0
import "qrc:/controls" as Controls

// The runtime view's header bar: logo, temperatures, presence simulation
// and connection state, date and time over a curved background, and the
// five navigation buttons at the bottom centre.
Item {
    id: _headerRect
    objectName: "mainHeader"

    property bool enableDateTime: true
    property string psi_status: ""
    property bool enableIndoorTemperature: false
    property bool enableOutdoorTemperature: false
    property int offsetTop: 0
    property int btnCount: 5
    property string date: ""
    property string time: ""
    property string _orientation_state: ThemeMan.orientationMode === ThemeMan.ORIENTATION_LANDSCAPE ? "landscape" : "portrait"
    property int _inner_height: _landscape ? 105 : Math.min(168, Math.round(width * 168 / 500))
    readonly property bool _landscape: _orientation_state === "landscape"

    property alias btnHome: _btnHome
    property alias btnFavorites: _btnFavorites
    property alias btnPlugins: _btnPlugins
    property alias btnSettings: _btnSettings
    property alias btnNotifications: _btnNotifications
    property alias connectivityIcon: _connectivityIcon
    property alias connectivityText: _connectivityText
    property alias psi_icon: _psi_status_icon
    property alias headerTitle: _headerTitle.text

    // What the runtime view binds: the button icons and which buttons show.
    property string iconPlugins: ""
    property string iconFavorites: ""
    property string iconHome: ""
    property string iconSettings: ""
    property string iconNotifications: ""
    property bool showPlugins: false
    property bool showFavorites: false
    property bool showHome: true
    property bool showNotifications: false
    property bool notificationsUnread: false
    property bool showPsiIcon: false
    // The notification centre and the connection states exist.
    property bool notificationsEnabled: true
    property bool connectivityEnabled: true

    signal btnClicked(int buttonEnum)

    height: _inner_height + offsetTop

    // An icon of the theme by its base name, or none while the design has
    // no such icon (so that a missing one never loads).
    function _themeIcon(name) {
        var source = ThemeMan.iconPathWithPrefix + name
        var path = source.indexOf("qrc:") === 0 ? source.substring(3) : source.replace(/^file:\/\//, "")
        return (dbman.fileExists(path + ".png") || dbman.fileExists(path + ".svg")) ? source : ""
    }

    function setIndoorTemperatur(value) {
        _indoorText.text = value
    }

    function setOutdoorTemperatur(value) {
        _outdoorText.text = value
    }

    Component.onCompleted: canvHeader.requestPaint()

    Connections {
        target: ThemeMan
        function onFillStyleMainHeaderChanged() { canvHeader.requestPaint() }
        function onStrokeStyleMainHeaderChanged() { canvHeader.requestPaint() }
        function onThemeIdChanged() { canvHeader.requestPaint() }
    }

    Rectangle {
        id: _offsetStrip
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: _headerRect.offsetTop
        visible: _headerRect.offsetTop > 0
        color: ThemeMan.fillStyleMainHeader
    }

    Canvas {
        id: canvHeader
        anchors.fill: parent
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            var ctx = getContext("2d")
            var w = width
            var h = height
            var bottom = _headerRect._landscape ? h - 1 : 0.8125 * h - 1
            var top = _headerRect._landscape ? 0.8125 * h : 0.75 * h
            // The curve rises over the middle quarter on each side of the centre.
            var left = _headerRect._landscape ? w * 0.2 : w * 0.05
            var right = w - left
            ctx.reset()
            ctx.beginPath()
            ctx.moveTo(0, 0)
            ctx.lineTo(w, 0)
            ctx.lineTo(w, bottom)
            ctx.lineTo(right, bottom)
            ctx.bezierCurveTo(right - (right - w / 2) * 0.5, bottom, w / 2 + (right - w / 2) * 0.5, top, w / 2, top)
            ctx.bezierCurveTo(w / 2 - (w / 2 - left) * 0.5, top, left + (w / 2 - left) * 0.5, bottom, left, bottom)
            ctx.lineTo(0, bottom)
            ctx.closePath()
            ctx.fillStyle = ThemeMan.fillStyleMainHeader
            ctx.fill()

            ctx.beginPath()
            ctx.moveTo(0, bottom)
            ctx.lineTo(left, bottom)
            ctx.bezierCurveTo(left + (w / 2 - left) * 0.5, bottom, w / 2 - (w / 2 - left) * 0.5, top, w / 2, top)
            ctx.bezierCurveTo(w / 2 + (right - w / 2) * 0.5, top, right - (right - w / 2) * 0.5, bottom, right, bottom)
            ctx.lineTo(w, bottom)
            ctx.lineWidth = 2
            ctx.strokeStyle = ThemeMan.strokeStyleMainHeader
            ctx.stroke()
        }
    }

    Item {
        id: _infobox
        readonly property real innerMargin: height * (_headerRect._landscape ? 0.2 : 0.16)
        readonly property real boxHeight: height - 2 * innerMargin

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 15
        anchors.rightMargin: 15
        y: _headerRect._landscape ? _headerRect.offsetTop + (_headerRect._inner_height - height) / 2
                                  : _headerRect.offsetTop + 0.1 * _headerRect._inner_height
        height: _headerRect._landscape ? 0.75 * _headerRect._inner_height : 0.5 * 0.65 * _headerRect._inner_height

        Item {
            id: _box_logo
            x: 0
            y: _infobox.innerMargin
            width: _infobox.width * (_headerRect._landscape ? 0.125 : 0.2)
            height: _infobox.boxHeight

            Controls.CIcon {
                anchors.fill: parent
                controlIconImage.source: _headerRect._themeIcon("_brandLogo")
                controlIconImage.horizontalAlignment: Image.AlignLeft
                controlIconColor: ThemeMan.colorMainHeaderLogo
                opacity: ThemeMan.opacityMainHeaderLogo
            }
        }

        Item {
            id: _box_temperature
            readonly property real fontHeight: 0.55 * (_headerRect._landscape ? _infobox.boxHeight / 2 : _infobox.boxHeight)
            anchors.left: _box_logo.right
            anchors.leftMargin: 10
            y: _infobox.innerMargin
            width: _temperatureGrid.implicitWidth
            height: _infobox.boxHeight

            Grid {
                id: _temperatureGrid
                anchors.verticalCenter: parent.verticalCenter
                columns: _headerRect._landscape ? 3 : 1
                columnSpacing: 10
                rowSpacing: 2

                Row {
                    spacing: 4
                    visible: _headerRect.enableIndoorTemperature
                    Controls.CIcon {
                        width: _box_temperature.fontHeight * 1.4
                        height: width
                        anchors.verticalCenter: parent.verticalCenter
                        controlIconImage.source: _headerRect._themeIcon("_ico_room_1")
                        controlIconColor: ThemeMan.colorMainHeaderIcon
                        opacity: ThemeMan.opacityMainHeaderIcon
                    }
                    Controls.CText {
                        id: _indoorText
                        objectName: "indoorTemperature"
                        anchors.verticalCenter: parent.verticalCenter
                        text: "-.-°"
                        color: ThemeMan.colorHeaderText
                        font.family: ThemeMan.fontRegular.family
                        font.pixelSize: Math.max(1, _box_temperature.fontHeight)
                    }
                }

                Row {
                    spacing: 4
                    visible: _headerRect.enableOutdoorTemperature
                    Controls.CIcon {
                        width: _box_temperature.fontHeight * 1.4
                        height: width
                        anchors.verticalCenter: parent.verticalCenter
                        controlIconImage.source: _headerRect._themeIcon("_ico_weather")
                        controlIconColor: ThemeMan.colorMainHeaderIcon
                        opacity: ThemeMan.opacityMainHeaderIcon
                    }
                    Controls.CText {
                        id: _outdoorText
                        objectName: "outdoorTemperature"
                        anchors.verticalCenter: parent.verticalCenter
                        text: "-.-°"
                        color: ThemeMan.colorHeaderText
                        font.family: ThemeMan.fontRegular.family
                        font.pixelSize: Math.max(1, _box_temperature.fontHeight)
                    }
                }
            }
        }

        Item {
            id: _box_datetime
            y: _infobox.innerMargin
            width: _infobox.width * (_headerRect._landscape ? 0.1 : 0.2)
            height: _infobox.boxHeight
            x: _headerRect._landscape ? _infobox.width - width : (_infobox.width - width) / 2

            Column {
                anchors.centerIn: parent
                width: parent.width
                Controls.CText {
                    objectName: "headerTime"
                    width: parent.width
                    height: _box_datetime.height * 0.6
                    visible: _headerRect.enableDateTime
                    text: _headerRect.time
                    color: ThemeMan.colorHeaderText
                    font.family: ThemeMan.fontRegular.family
                    font.pixelSize: Math.max(1, height)
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 5
                    horizontalAlignment: _headerRect._landscape ? Text.AlignRight : Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                Controls.CText {
                    objectName: "headerDate"
                    width: parent.width
                    height: _box_datetime.height * 0.4
                    visible: _headerRect.enableDateTime
                    text: _headerRect.date
                    color: ThemeMan.colorHeaderText
                    font.family: ThemeMan.fontRegular.family
                    font.pixelSize: Math.max(1, height)
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 5
                    horizontalAlignment: _headerRect._landscape ? Text.AlignRight : Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }

        Item {
            id: _box_psi_connectivity
            y: _infobox.innerMargin
            height: _infobox.boxHeight
            width: _psiRow.implicitWidth
            x: _headerRect._landscape ? _box_datetime.x - width - 15 : _infobox.width - width

            Row {
                id: _psiRow
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10

                Controls.CIcon {
                    id: _psi_status_icon
                    objectName: "psiStatusIcon"
                    readonly property bool _active: _headerRect.psi_status === "rec" || _headerRect.psi_status === "play"
                    width: _box_psi_connectivity.height
                    height: width
                    visible: _headerRect.showPsiIcon
                    controlIconImage.source: _headerRect.psi_status === "rec" ? _headerRect._themeIcon("_ico_psi_record")
                                           : _headerRect.psi_status === "play" ? _headerRect._themeIcon("_ico_psi_play") : ""
                    controlIconColor: _headerRect.psi_status === "rec" ? ThemeMan.colorPluginPresSimIconRec
                                                                      : ThemeMan.colorPluginPresSimIconPlay

                    SequentialAnimation on opacity {
                        running: _psi_status_icon.visible && _psi_status_icon._active
                        loops: Animation.Infinite
                        onStopped: _psi_status_icon.opacity = 1
                        NumberAnimation { to: 0.2; duration: 750 }
                        NumberAnimation { to: 1; duration: 750 }
                    }
                }

                Item {
                    id: _connectivityArea
                    visible: _headerRect.connectivityEnabled
                    width: _box_psi_connectivity.height
                    height: width

                    Controls.CIcon {
                        id: _connectivityIcon
                        objectName: "connectivityIcon"
                        anchors.fill: parent
                        controlIconColor: ThemeMan.colorMainHeaderIcon
                        opacity: ThemeMan.opacityMainHeaderIcon
                    }

                    ConnectivityTag {
                        id: _connectivityText
                        objectName: "connectivityText"
                        // The label on the icon ("PROG", "DEMO") is shown at all.
                        property bool ctrEnabled: true
                        anchors.centerIn: parent
                        visible: false
                        plateColor: ThemeMan.colorMainHeaderIcon
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: _headerRect.btnClicked(ThemeMan.NAVBAR_BTN_CONNECTIVITY_ICON)
                    }
                }
            }
        }
    }

    Controls.CText {
        id: _headerTitle
        objectName: "headerTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: _navBtnContainer.top
        visible: text !== "" && !_headerRect._landscape
        color: ThemeMan.colorHeaderText
        font.family: ThemeMan.fontRegular.family
        font.pixelSize: 16
    }

    Item {
        id: _navBtnContainer
        objectName: "navBtnContainer"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        height: Math.min(79, width / (1.25 * Math.max(1, _headerRect.btnCount)))
        width: _headerRect._landscape ? _headerRect.width / 2 : _headerRect.width - 10

        Row {
            id: _navRow
            anchors.centerIn: parent
            height: parent.height
            spacing: _navBtnContainer.height / 4

            NavButton {
                id: _btnPlugins
                objectName: "btnPlugins"
                visible: _headerRect.showPlugins
                controlIcon: _headerRect.iconPlugins
                onControlClicked: _headerRect.btnClicked(ThemeMan.NAVBAR_BTN_PLUGINS)
            }
            NavButton {
                id: _btnFavorites
                objectName: "btnFavorites"
                visible: _headerRect.showFavorites
                controlIcon: _headerRect.iconFavorites
                onControlClicked: _headerRect.btnClicked(ThemeMan.NAVBAR_BTN_FAVORITES)
            }
            NavButton {
                id: _btnHome
                objectName: "btnHome"
                visible: _headerRect.showHome
                controlIcon: _headerRect.iconHome
                colorBackground: ThemeMan.colorNavBarBtnPrefBkg
                onControlClicked: _headerRect.btnClicked(ThemeMan.NAVBAR_BTN_HOME)
            }
            NavButton {
                id: _btnSettings
                objectName: "btnSettings"
                controlIcon: _headerRect.iconSettings
                colorBackground: ThemeMan.colorNavBarBtnPrefBkg
                colorBackgroundPressed: ThemeMan.colorNavBarBtnPrefBkgPressed
                colorBorder: ThemeMan.colorNavBarBtnPrefBorder
                colorBorderPressed: ThemeMan.colorNavBarBtnPrefBorderPressed
                controlIconColor: ThemeMan.colorNavBarBtnPrefIcon
                controlIconColorPressed: ThemeMan.colorNavBarBtnPrefIcon
                onControlClicked: _headerRect.btnClicked(ThemeMan.NAVBAR_BTN_SETTINGS)
            }
            NavButton {
                id: _btnNotifications
                objectName: "btnNotifications"
                visible: _headerRect.showNotifications
                controlEnabled: !ThemeMan.disableNavBarButtons && _headerRect.notificationsEnabled
                controlIcon: _headerRect.iconNotifications
                controlIconColor: _headerRect.notificationsUnread ? ThemeMan.colorNotificationCentralIconBorderUnread
                                                                 : ThemeMan.colorNavBarBtnIcon
                onControlClicked: _headerRect.btnClicked(ThemeMan.NAVBAR_BTN_NOTIFICATIONS)
            }
        }
    }

    // The navigation button with the theme's navigation colours.
    component NavButton: Controls.CBtnNav {
        width: _navBtnContainer.height
        height: _navBtnContainer.height
        btnMargins: 0
        controlEnabled: !ThemeMan.disableNavBarButtons
        colorBackground: ThemeMan.colorNavBarBtnBkg
        colorBackgroundPressed: ThemeMan.colorNavBarBtnBkgPressed
        colorBorder: ThemeMan.colorNavBarBtnBorder
        colorBorderPressed: ThemeMan.colorNavBarBtnBorderPressed
        borderWidth: ThemeMan.sizeNavBarBtnBorder
        controlIconColor: ThemeMan.colorNavBarBtnIcon
        controlIconColorPressed: ThemeMan.colorNavBarBtnIconPressed
    }
}

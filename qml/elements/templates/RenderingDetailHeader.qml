import QtQuick 2.12
import Core.Theme 1.0
import "qrc:/controls" as Controls

// Header of a detail page: back, the element's icon and title, and the
// buttons for favourite, scenario, scheduler, settings and save. The page
// decides what each button does.
Item {
    id: header

    property string title: ""
    // Base name of the theme icon ("_ico_dimmer"); none when empty.
    property string icon: ""
    property bool showBack: true
    property bool showFavorite: true
    property bool favoriteChecked: false
    property bool showScenario: false
    property bool showScheduler: false
    property bool showSettings: false
    property bool showSave: false

    signal backClicked()
    signal favoriteClicked()
    signal scenarioClicked()
    signal schedulerClicked()
    signal settingsClicked()
    signal saveClicked()

    readonly property real _buttonSize: height - 2 * _margins
    readonly property real _margins: 10

    implicitHeight: 60

    function _iconSource(name) {
        if (name === "")
            return ""
        var source = ThemeMan.iconPathWithPrefix + name
        var path = source.indexOf("qrc:") === 0 ? source.substring(3) : source.replace(/^file:\/\//, "")
        return (dbman.fileExists(path + ".png") || dbman.fileExists(path + ".svg")) ? source : ""
    }

    Rectangle {
        anchors.fill: parent
        color: ThemeMan.colorRenderingBkg
    }

    Row {
        id: _left
        x: header._margins
        y: header._margins
        height: header._buttonSize
        spacing: header._margins

        Controls.CIconButton {
            objectName: "detailBack"
            visible: header.showBack
            width: header._buttonSize
            height: header._buttonSize
            colorBackground: "transparent"
            icon.controlIconImage.source: header._iconSource("_ico_back")
            icon.controlIconColor: ThemeMan.colorRenderingDetailHeaderIcon
            onClicked: header.backClicked()
        }
        Controls.CIcon {
            objectName: "detailIcon"
            visible: controlIconImage.source != ""
            width: header._buttonSize
            height: header._buttonSize
            controlIconImage.source: header._iconSource(header.icon)
            controlIconColor: ThemeMan.colorRenderingIcon
        }
    }

    Controls.CText {
        objectName: "detailTitle"
        anchors.left: _left.right
        anchors.leftMargin: header._margins
        anchors.right: _right.left
        anchors.rightMargin: header._margins
        anchors.verticalCenter: parent.verticalCenter
        text: header.title
        color: ThemeMan.colorRenderingTitle
        font.family: ThemeMan.fontRegular.family
        font.pixelSize: Math.max(1, header._buttonSize / 2)
        elide: Text.ElideRight
        maximumLineCount: 1
    }

    Row {
        id: _right
        anchors.right: parent.right
        anchors.rightMargin: header._margins
        y: header._margins
        height: header._buttonSize
        spacing: header._margins

        Controls.CIconButton {
            objectName: "detailScenario"
            visible: header.showScenario
            width: header._buttonSize
            height: header._buttonSize
            icon.controlIconImage.source: header._iconSource("_ico_szenario")
            icon.controlIconColor: ThemeMan.colorRenderingDetailHeaderIcon
            onClicked: header.scenarioClicked()
        }
        Controls.CIconButton {
            objectName: "detailScheduler"
            visible: header.showScheduler
            width: header._buttonSize
            height: header._buttonSize
            icon.controlIconImage.source: header._iconSource("_ico_timer")
            icon.controlIconColor: ThemeMan.colorRenderingDetailHeaderIcon
            onClicked: header.schedulerClicked()
        }
        Controls.CIconButton {
            objectName: "detailFavorite"
            visible: header.showFavorite
            width: header._buttonSize
            height: header._buttonSize
            opacityBackground: header.favoriteChecked ? 1 : 0.35
            icon.controlIconImage.source: header._iconSource("_ico_fav")
            icon.controlIconColor: header.favoriteChecked ? ThemeMan.colorRenderingIconOn
                                                          : ThemeMan.colorRenderingDetailHeaderIcon
            onClicked: header.favoriteClicked()
        }
        Controls.CIconButton {
            objectName: "detailSettings"
            visible: header.showSettings
            width: header._buttonSize
            height: header._buttonSize
            icon.controlIconImage.source: header._iconSource("_ico_setting")
            icon.controlIconColor: ThemeMan.colorRenderingDetailHeaderIcon
            onClicked: header.settingsClicked()
        }
        Controls.CIconButton {
            objectName: "detailSave"
            visible: header.showSave
            width: header._buttonSize
            height: header._buttonSize
            icon.controlIconImage.source: header._iconSource("_ico_save")
            icon.controlIconColor: ThemeMan.colorRenderingDetailHeaderIcon
            onClicked: header.saveClicked()
        }
    }
}

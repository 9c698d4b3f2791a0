import QtQuick 2.12
import Core.Theme 1.0
import "qrc:/controls" as Controls

// What a room tile shows below its title: the room's picture (or colour)
// filling the area, the main-function buttons along its bottom edge and the
// room temperature, and a padlock while the room is locked. Slim and Small
// give it their sizes.
Item {
    id: face

    property var base: null
    // Side of a main-function button.
    property real buttonSize: 40
    property real fontPixelSize: 16

    readonly property real _gap: Math.max(4, buttonSize * 0.2)
    readonly property bool _statusOnly: base !== null && base.renderingStatusOnlyFlag
    readonly property bool _rowShown: base !== null && base.is_main_func_enabled

    anchors.fill: parent

    function _icon(name) {
        return ThemeMan.iconPathWithPrefix + name
    }

    Item {
        id: _pictureArea
        objectName: "roomPictureArea"
        anchors.fill: parent
        anchors.margins: ThemeMan.marginsRoomImage
        clip: true

        Rectangle {
            objectName: "roomColor"
            anchors.fill: parent
            visible: face.base !== null && face.base.pictureIsColor
            color: visible ? face.base.picture : "transparent"
        }

        Image {
            objectName: "roomImage"
            anchors.fill: parent
            visible: face.base !== null && face.base.picture !== "" && !face.base.pictureIsColor
            source: visible ? face.base.picture : ""
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            smooth: true
        }
    }

    Row {
        id: _buttons
        objectName: "roomMainFunctions"
        visible: face._rowShown
        anchors.left: face.left
        anchors.bottom: face.bottom
        anchors.margins: face._gap
        spacing: face._gap

        Controls.CIconButton {
            objectName: "btnLights"
            visible: face.base !== null && face.base.is_main_light_enabled
            width: face.buttonSize
            height: face.buttonSize
            renderingStatusOnlyFlag: face._statusOnly
            icon.controlIconImage.source: visible ? face._icon(face.base.lightIcon) : ""
            icon.controlIconColor: face.base !== null ? face.base.lightIconColor : ThemeMan.colorRenderingIcon
            onClicked: face.base.cmd_lights()
        }

        Controls.CIconButton {
            objectName: "btnShutterDown"
            visible: face.base !== null && face.base.is_main_shutter_enabled
            width: face.buttonSize
            height: face.buttonSize
            renderingStatusOnlyFlag: face._statusOnly
            enableLongPress: true
            onClicked: face.base.cmd_shutter_up_down_short(1)
            onLongPress: face.base.cmd_shutter_up_down_long(1)

            // Made once shown: a canvas drawn while hidden stays empty.
            Loader {
                anchors.fill: parent
                anchors.margins: face.buttonSize * 0.3
                active: parent.visible
                sourceComponent: Controls.CFormTriangle {
                    line_width: 2
                    line_color: ThemeMan.colorRenderingIcon
                    rotation: 180
                }
            }
        }

        Controls.CIconButton {
            objectName: "btnShutterUp"
            visible: face.base !== null && face.base.is_main_shutter_enabled
            width: face.buttonSize
            height: face.buttonSize
            renderingStatusOnlyFlag: face._statusOnly
            enableLongPress: true
            onClicked: face.base.cmd_shutter_up_down_short(0)
            onLongPress: face.base.cmd_shutter_up_down_long(0)

            Loader {
                anchors.fill: parent
                anchors.margins: face.buttonSize * 0.3
                active: parent.visible
                sourceComponent: Controls.CFormTriangle {
                    line_width: 2
                    line_color: ThemeMan.colorRenderingIcon
                }
            }
        }

        Controls.CIconButton {
            objectName: "btnMusic"
            visible: face.base !== null && face.base.is_main_music_enabled
            width: face.buttonSize
            height: face.buttonSize
            renderingStatusOnlyFlag: face._statusOnly
            icon.controlIconImage.source: visible ? face._icon(face.base.musicIcon) : ""
            onClicked: face.base.cmd_music_play_pause()
        }
    }

    // The room temperature: at the top right where the layout allows,
    // else at the end of the button row.
    Rectangle {
        id: _temperatureBadge
        objectName: "roomTemperature"
        visible: face._rowShown && face.base.is_main_temperature_enabled
        readonly property bool _displaced: face.base !== null && face.base.enableTemperatureDisplacement
        anchors.right: face.right
        anchors.rightMargin: face._gap
        anchors.top: _displaced ? face.top : undefined
        anchors.topMargin: face._gap
        anchors.verticalCenter: _displaced ? undefined : _buttons.verticalCenter
        width: _temperature.implicitWidth + face.fontPixelSize
        height: face.fontPixelSize * 1.8
        radius: height / 2
        color: ThemeMan.colorRenderingIconButtonBkg

        Controls.CText {
            id: _temperature
            objectName: "text_temperature"
            anchors.centerIn: _temperatureBadge
            text: face.base !== null ? face.base.temperatureText : ""
            color: ThemeMan.colorRenderingGenericValueText
            font.family: ThemeMan.fontRegular.family
            font.pixelSize: face.fontPixelSize
        }
    }

    // The room asks for a PIN first.
    Rectangle {
        id: _padlock
        objectName: "roomPadlock"
        readonly property real _side: face.buttonSize
        visible: face.base !== null && face.base.tileLocked
        anchors.top: face.top
        anchors.left: face.left
        anchors.margins: face._gap
        width: _side
        height: _side
        radius: _side / 2
        color: ThemeMan.colorRenderingLockedBkg
        opacity: 0.8

        Controls.CIcon {
            anchors.fill: _padlock
            anchors.margins: _padlock._side * 0.2
            controlIconImage.source: _padlock.visible ? face._icon("_ico_padlock_close") : ""
            controlIconColor: ThemeMan.colorRenderingLockedIcon
        }
    }
}

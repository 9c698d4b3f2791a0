import QtQuick 2.12
import Core.Theme 1.0

// Edit-mode overlay of a tile: settings, link, copy and delete buttons and a
// close cross. A button acts once and fades the menu out; the tile can be
// dragged by the menu's background while it is open.
Item {
    id: menu

    property bool showSetBtn: true
    property bool showLinkBtn: true
    property bool showCopyBtn: true
    property bool showDelBtn: true
    property bool enableDragAndDrop: true

    signal setBtnClicked()
    signal linkBtnClicked()
    signal copyBtnClicked()
    signal delBtnClicked()
    signal closeBtnClicked()
    signal startDragging(var drag_area)
    signal stopDragging(var drag_area)
    signal contextBtnClicked(string index)

    readonly property bool _fadingOut: fadeOut.running
    readonly property bool _gridLayout: buttonArea.height / 2 > buttonArea.width / 4
    readonly property real _buttonSize: _gridLayout ? Math.min(buttonArea.height / 3, buttonArea.width / 3)
                                                    : Math.min(buttonArea.width / 5.5, buttonArea.height / 1.5)
    readonly property int _fadeDuration: 150

    anchors.fill: parent
    opacity: 0

    function show() {
        fadeOut.stop()
        opacity = 0
        fadeIn.start()
    }

    function hide() {
        fadeIn.stop()
        fadeOut.start()
    }

    function _act(signalName) {
        if (_fadingOut)
            return
        menu[signalName]()
        hide()
    }

    NumberAnimation {
        id: fadeIn
        target: menu
        property: "opacity"
        to: 1
        duration: menu._fadeDuration
    }
    NumberAnimation {
        id: fadeOut
        target: menu
        property: "opacity"
        to: 0
        duration: menu._fadeDuration
        onFinished: menu.closeBtnClicked()
    }

    Rectangle {
        objectName: "contextMenuBackground"
        anchors.fill: parent
        opacity: 0.8
        color: ThemeMan.colorContextMenuBkg
        border.width: ThemeMan.sizeContextMenuBorder
        border.color: ThemeMan.colorContextMenuBorder

        MouseArea {
            id: dragArea
            objectName: "contextMenuDragArea"
            anchors.fill: parent
            onPressed: if (menu.enableDragAndDrop) menu.startDragging(dragArea)
            onReleased: if (menu.enableDragAndDrop) menu.stopDragging(dragArea)
            onCanceled: if (menu.enableDragAndDrop) menu.stopDragging(dragArea)
        }
    }

    Item {
        id: buttonArea
        anchors.fill: parent
        anchors.margins: 10

        Grid {
            anchors.centerIn: parent
            columns: menu._gridLayout ? 2 : 4
            spacing: menu._buttonSize / 5

            CIconButton {
                objectName: "contextMenuSetting"
                visible: menu.showSetBtn
                width: menu._buttonSize
                height: menu._buttonSize
                icon_margins: 2
                colorBackground: ThemeMan.colorContextMenuBtnBkg
                icon.controlIconColor: ThemeMan.colorContextMenuBtnIcon
                icon.controlIconImage.source: ThemeMan.iconPathWithPrefix + "_ico_setting"
                onClicked: menu._act("setBtnClicked")
            }
            CIconButton {
                objectName: "contextMenuLink"
                visible: menu.showLinkBtn
                width: menu._buttonSize
                height: menu._buttonSize
                icon_margins: 2
                colorBackground: ThemeMan.colorContextMenuBtnBkg
                icon.controlIconColor: ThemeMan.colorContextMenuBtnIcon
                icon.controlIconImage.source: ThemeMan.iconPathWithPrefix + "_ico_connection_on"
                onClicked: menu._act("linkBtnClicked")
            }
            CIconButton {
                objectName: "contextMenuCopy"
                visible: menu.showCopyBtn
                width: menu._buttonSize
                height: menu._buttonSize
                icon_margins: 2
                colorBackground: ThemeMan.colorContextMenuBtnBkg
                icon.controlIconColor: ThemeMan.colorContextMenuBtnIcon
                icon.controlIconImage.source: ThemeMan.iconPathWithPrefix + "_ico_copy"
                onClicked: menu._act("copyBtnClicked")
            }
            CIconButton {
                objectName: "contextMenuDelete"
                visible: menu.showDelBtn
                width: menu._buttonSize
                height: menu._buttonSize
                icon_margins: 2
                colorBackground: ThemeMan.colorContextMenuBtnBkg
                icon.controlIconColor: ThemeMan.colorContextMenuBtnIcon
                icon.controlIconImage.source: ThemeMan.iconPathWithPrefix + "_ico_delete"
                onClicked: menu._act("delBtnClicked")
            }
        }
    }

    // Close cross in the top right corner
    Item {
        id: closeButton
        objectName: "contextMenuClose"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 10
        width: menu._buttonSize / 2
        height: width

        Canvas {
            id: cross
            anchors.centerIn: parent
            width: parent.width / 2
            height: parent.height / 2
            onWidthChanged: requestPaint()
            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                ctx.lineWidth = 2
                ctx.strokeStyle = ThemeMan.colorContextMenuBtnIcon
                ctx.beginPath()
                ctx.moveTo(0, 0)
                ctx.lineTo(width, height)
                ctx.moveTo(width, 0)
                ctx.lineTo(0, height)
                ctx.stroke()
            }
            Connections {
                target: ThemeMan
                function onColorContextMenuBtnIconChanged() { cross.requestPaint() }
            }
        }

        MouseArea {
            anchors.fill: parent
            onClicked: menu.hide()
        }
    }
}

import QtQuick 2.12
import Core.Theme 1.0
import "qrc:/controls" as Controls

// Slim command button tile: the button's label and the round button.
Base {
    id: slim

    Controls.CText {
        objectName: "btn_label"
        anchors.left: parent.left
        anchors.right: _button.left
        anchors.rightMargin: ThemeMan.renderingMargins
        anchors.verticalCenter: parent.verticalCenter
        height: _button.height
        text: slim.btn_label
        color: ThemeMan.colorRenderingGenericValueText
        font.family: ThemeMan.fontRegular.family
        font.pixelSize: Math.max(1, height * 0.45)
        fontSizeMode: Text.Fit
        minimumPixelSize: 8
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    Controls.CBtnGeneric {
        id: _button
        objectName: "button_value"
        height: Math.min(slim.height * 0.9, slim.width / 2)
        width: height
        anchors.right: parent.right
        anchors.rightMargin: (slim.width / 3.3 - width) / 2 > 0 ? (slim.width / 3.3 - width) / 2 : 0
        anchors.verticalCenter: parent.verticalCenter
        controlType: 4
        btnGenericIconOff: slim.icon !== "" ? ThemeMan.iconPathWithPrefix + slim.icon : ""
        btnGenericIconOn: btnGenericIconOff
        statusOnly: slim.renderingStatusOnlyFlag
        onPressedAction: slim.press()
        onReleasedAction: slim.release()
    }
}

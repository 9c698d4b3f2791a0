import QtQuick 2.12
import Core.Theme 1.0
import "qrc:/controls" as Controls

// Small command button tile: the round button and its label beneath.
Base {
    id: small

    Controls.CBtnGeneric {
        id: _button
        objectName: "button_value"
        height: Math.min(small.height * 0.75, small.width / 2)
        width: height
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        controlType: 4
        btnGenericIconOff: small.icon !== "" ? ThemeMan.iconPathWithPrefix + small.icon : ""
        btnGenericIconOn: btnGenericIconOff
        statusOnly: small.renderingStatusOnlyFlag
        onPressedAction: small.press()
        onReleasedAction: small.release()
    }

    Controls.CText {
        objectName: "btn_label"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: _button.bottom
        anchors.bottom: parent.bottom
        text: small.btn_label
        color: ThemeMan.colorRenderingGenericValueText
        font.family: ThemeMan.fontRegular.family
        font.pixelSize: Math.max(1, height * 0.7)
        fontSizeMode: Text.Fit
        minimumPixelSize: 8
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}

import QtQuick 2.12
import Core.Theme 1.0
import "qrc:/controls" as Controls

// Detail content of a command button: the large round button and its label.
Base {
    id: detail

    Controls.CBtnGeneric {
        id: _button
        objectName: "button_value"
        height: Math.max(100, Math.min(detail.height * 0.5, detail.width * 0.5))
        width: height
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.verticalCenter
        anchors.bottomMargin: -height / 4
        controlType: 4
        btnGenericIconOff: detail.icon !== "" ? ThemeMan.iconPathWithPrefix + detail.icon : ""
        btnGenericIconOn: btnGenericIconOff
        statusOnly: detail.renderingStatusOnlyFlag
        onPressedAction: detail.press()
        onReleasedAction: detail.release()
    }

    Controls.CText {
        objectName: "btn_label"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: _button.bottom
        anchors.topMargin: ThemeMan.marginLayout
        height: Math.max(30, _button.height / 4)
        text: detail.btn_label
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

import QtQuick 2.15
import Core.Theme 1.0

// Round key of the PIN box. Children (an icon, a drawn symbol) may be placed
// inside it; they lie above the key's face and let clicks through.
Rectangle {
    id: control

    property real size: 0
    property string label: ""
    property int type: ThemeMan.BUTTON_TYPE_NUMBER

    signal btnClicked()

    readonly property color _bkgColor: type === ThemeMan.BUTTON_TYPE_OK ? ThemeMan.colorPinLockBtnOkBkg
                                     : type === ThemeMan.BUTTON_TYPE_CANCEL ? ThemeMan.colorPinLockBtnCancelBkg
                                     : ThemeMan.colorPinLockBtnNumBkg
    readonly property color _borderColor: type === ThemeMan.BUTTON_TYPE_OK ? ThemeMan.colorPinLockBtnOkBorder
                                        : type === ThemeMan.BUTTON_TYPE_CANCEL ? ThemeMan.colorPinLockBtnCancelBorder
                                        : ThemeMan.colorPinLockBtnNumBorder
    readonly property color _textColor: type === ThemeMan.BUTTON_TYPE_OK ? ThemeMan.colorPinLockBtnOkText
                                      : type === ThemeMan.BUTTON_TYPE_CANCEL ? ThemeMan.colorPinLockBtnCancelText
                                      : ThemeMan.colorPinLockBtnNumText
    readonly property string _fontFamily: type === ThemeMan.BUTTON_TYPE_OK ? ThemeMan.fontPinLockBtnOk.family
                                        : type === ThemeMan.BUTTON_TYPE_CANCEL ? ThemeMan.fontPinLockBtnCancel.family
                                        : ThemeMan.fontPinLockBtnNum.family
    readonly property bool _pressed: mouseArea.pressed

    width: size
    height: size
    radius: size / 2
    border.width: 2
    // Pressed: face and border exchange their colours.
    color: _pressed ? _borderColor : _bkgColor
    border.color: _pressed ? _bkgColor : _borderColor

    opacity: enabled ? 1 : 0.5
    Behavior on opacity { NumberAnimation { duration: 150 } }

    Text {
        id: labelText
        anchors.fill: parent
        anchors.margins: control.border.width
        text: control.label
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit
        minimumPixelSize: 5
        font.pixelSize: Math.max(1, 0.4 * control.size)
        font.bold: false
        font.family: control._fontFamily
        color: control._pressed && control.type === ThemeMan.BUTTON_TYPE_NUMBER ? control._bkgColor
                                                                               : control._textColor
        opacity: control._pressed && control.type !== ThemeMan.BUTTON_TYPE_NUMBER ? 0.5 : 1
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        onClicked: control.btnClicked()
    }
}

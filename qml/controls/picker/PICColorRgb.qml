import QtQuick 2.15
import QtQuick.Layouts 1.15
import Core.Theme 1.0
import "qrc:/controls/tumbler" as Tumblers

// Colour chooser made of tumblers: red, green and blue (or hue, saturation
// and value) and optionally white, with a swatch of the colour. The value
// text holds two upper-case hexadecimal digits per component, joined by ";".
Item {
    id: control

    property bool enableWhiteColor: false
    property bool rgb_hsv_mode: false

    readonly property var _hexEntries: {
        var list = []
        for (var i = 0; i < 256; ++i)
            list.push(_hex(i))
        return list
    }
    readonly property var _hueEntries: _range(360)
    readonly property var _percentEntries: _range(101)

    implicitWidth: row.implicitWidth
    implicitHeight: 200

    function _range(count) {
        var list = []
        for (var i = 0; i < count; ++i)
            list.push(i)
        return list
    }

    function _hex(value) {
        var text = Math.max(0, Math.min(255, Math.round(value))).toString(16).toUpperCase()
        return text.length < 2 ? "0" + text : text
    }

    function _readHex(text) {
        var value = parseInt(text, 16)
        return isNaN(value) ? 0 : Math.max(0, Math.min(255, value))
    }

    function getValue() {
        var parts
        if (rgb_hsv_mode) {
            parts = [_hex(first.currentIndex * 255 / 359),
                     _hex(second.currentIndex * 255 / 100),
                     _hex(third.currentIndex * 255 / 100)]
        } else {
            parts = [_hex(first.currentIndex), _hex(second.currentIndex), _hex(third.currentIndex)]
        }
        if (enableWhiteColor)
            parts.push(_hex(whiteTumbler.currentIndex * 255 / 100))
        return parts.join(";")
    }

    function setValue(value) {
        var parts = String(value).split(";")
        if (parts.length < (enableWhiteColor ? 4 : 3))
            parts = ["00", "00", "00", "00"]
        var a = _readHex(parts[0])
        var b = _readHex(parts[1])
        var c = _readHex(parts[2])
        if (rgb_hsv_mode) {
            first.currentIndex = Math.round(a * 359 / 255)
            second.currentIndex = Math.round(b * 100 / 255)
            third.currentIndex = Math.round(c * 100 / 255)
        } else {
            first.currentIndex = a
            second.currentIndex = b
            third.currentIndex = c
        }
        whiteTumbler.currentIndex = enableWhiteColor && parts.length > 3 ? Math.round(_readHex(parts[3]) * 100 / 255) : 0
    }

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 10

        Rectangle {
            id: swatch
            objectName: "colorSwatch"
            Layout.preferredWidth: 50
            Layout.minimumWidth: 20
            Layout.maximumWidth: 50
            Layout.preferredHeight: width
            Layout.alignment: Qt.AlignVCenter
            radius: width / 2
            border.width: 1
            border.color: ThemeMan.colorListEntryBorder
            color: control.rgb_hsv_mode
                   ? Qt.hsva(first.currentIndex / 359, second.currentIndex / 100, third.currentIndex / 100, 1)
                   : Qt.rgba(first.currentIndex / 255, second.currentIndex / 255, third.currentIndex / 255, 1)
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: control.rgb_hsv_mode ? "H" : "R"
                font.bold: true
                font.pixelSize: 20
                color: ThemeMan.colorDlgText
            }
            Tumblers.TSimple {
                id: first
                objectName: "tumblerFirst"
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: control.rgb_hsv_mode ? control._hueEntries : control._hexEntries
                unit: control.rgb_hsv_mode ? "°" : ""
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: control.rgb_hsv_mode ? "S" : "G"
                font.bold: true
                font.pixelSize: 20
                color: ThemeMan.colorDlgText
            }
            Tumblers.TSimple {
                id: second
                objectName: "tumblerSecond"
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: control.rgb_hsv_mode ? control._percentEntries : control._hexEntries
                unit: control.rgb_hsv_mode ? "%" : ""
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: control.rgb_hsv_mode ? "V" : "B"
                font.bold: true
                font.pixelSize: 20
                color: ThemeMan.colorDlgText
            }
            Tumblers.TSimple {
                id: third
                objectName: "tumblerThird"
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: control.rgb_hsv_mode ? control._percentEntries : control._hexEntries
                unit: control.rgb_hsv_mode ? "%" : ""
            }
        }

        ColumnLayout {
            visible: control.enableWhiteColor
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: "W"
                font.bold: true
                font.pixelSize: 20
                color: ThemeMan.colorDlgText
            }
            Tumblers.TSimple {
                id: whiteTumbler
                objectName: "tumblerWhite"
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: control._percentEntries
                unit: "%"
            }
        }
    }
}

import QtQuick 2.12
import Core.Theme 1.0
import "qrc:/controls" as Controls

// The value of a custom slider with its unit: a degree sign as large as the
// value, other units at half its size.
Item {
    id: valueText

    property string text: ""
    property string unit: ""
    property bool unitBig: false
    property int horizontalAlignment: Text.AlignHCenter

    // Four fifths of the height, or less where the font's line is taller
    // than that: the line stays inside the box.
    readonly property real _valueSize: Math.max(1, Math.min(height * 0.8, height * _metrics.font.pixelSize / _metrics.height))
    readonly property real _unitSize: unitBig ? _valueSize : Math.max(1, _valueSize / 2)

    FontMetrics {
        id: _metrics
        font.family: ThemeMan.fontRegular.family
        font.pixelSize: 100
    }

    Row {
        id: _row
        height: parent.height
        x: {
            if (valueText.horizontalAlignment === Text.AlignLeft)
                return 0
            if (valueText.horizontalAlignment === Text.AlignRight)
                return Math.max(0, valueText.width - width)
            return Math.max(0, (valueText.width - width) / 2)
        }
        spacing: valueText.unitBig ? 0 : valueText._unitSize / 4

        Controls.CText {
            id: _value
            objectName: "text_value"
            height: parent.height
            width: Math.min(implicitWidth, valueText.width - _unit.width - _row.spacing)
            text: valueText.text
            color: ThemeMan.colorRenderingGenericValueText
            font.family: ThemeMan.fontRegular.family
            font.pixelSize: valueText._valueSize
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            verticalAlignment: Text.AlignVCenter
        }
        Controls.CText {
            id: _unit
            objectName: "text_unit"
            height: parent.height
            visible: valueText.unit !== ""
            text: valueText.unit
            color: ThemeMan.colorRenderingGenericValueText
            font.family: ThemeMan.fontRegular.family
            font.pixelSize: valueText._unitSize
            verticalAlignment: valueText.unitBig ? Text.AlignVCenter : Text.AlignBottom
            bottomPadding: valueText.unitBig ? 0 : (parent.height - valueText._valueSize) / 2 + valueText._valueSize * 0.15
        }
    }
}

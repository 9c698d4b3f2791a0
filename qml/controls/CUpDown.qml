import QtQuick 2.12
import Core.Theme 1.0

// The down and up buttons of shutter and blind tiles. Values follow the KNX
// up/down type: true is down, false is up.
Item {
    id: control

    property int longActionTimeout: 1500
    property real _btnMargin: 0.1
    property bool statusOnly: false
    readonly property string hCenter: "horizontal_center"
    readonly property string hLeft: "horizontal_left"
    readonly property string hRight: "horizontal_right"
    property string horizontalPosition: hCenter

    signal interactionRunning(bool running)
    signal valueAction(real value)
    signal valueLongAction(real value)

    readonly property real _bandHeight: Math.min(height, width / 2.5)
    readonly property var _button: ThemeMan.palette.control.ctrlButton
    readonly property var _shading: ThemeMan.palette.category.shading

    Item {
        id: band
        width: control.width
        height: control._bandHeight
        anchors.verticalCenter: parent.verticalCenter

        Row {
            id: row
            height: parent.height

            CBtnGeneric {
                id: btnDown
                objectName: "btnDown"
                width: band.height
                height: band.height
                controlType: 3
                statusOnly: control.statusOnly
                btnGenericMargin: control._btnMargin
                btnGenericEnableLongAction: true
                longActionTimeout: control.longActionTimeout
                btnGenericOutlineBorderWidth: 1
                btnGenericInlineBorderWidth: 1
                btnGenericOutlineBorderColor: control._button.bkgNormal.border.color
                btnGenericInlineBorderColor: control._button.bkgInnerNormal.border.color
                // Mirrored: the light falls from below on the down button.
                btnGenericGradientTopColor: control._shading.gradient.bottom
                btnGenericGradientBottomColor: control._shading.gradient.top
                btnGenericGradientNormalTopColor: control._button.bkgNormal.gradient.bottom
                btnGenericGradientNormalBottomColor: control._button.bkgNormal.gradient.top

                onInteractionRunning: control.interactionRunning(running)
                onValueAction: control.valueAction(true)
                onValueLongAction: control.valueLongAction(true)

                CFormTriangle {
                    anchors.margins: 2 * band.height * control._btnMargin
                    line_width: 2
                    line_color: control._button.label.color
                    rotation: 180
                }
            }

            Item {
                width: Math.max(0, (band.width - 2 * band.height) / 2)
                height: 1
            }

            CBtnGeneric {
                id: btnUp
                objectName: "btnUp"
                width: band.height
                height: band.height
                controlType: 3
                statusOnly: control.statusOnly
                btnGenericMargin: control._btnMargin
                btnGenericEnableLongAction: true
                longActionTimeout: control.longActionTimeout
                btnGenericOutlineBorderWidth: 1
                btnGenericInlineBorderWidth: 1
                btnGenericOutlineBorderColor: control._button.bkgNormal.border.color
                btnGenericInlineBorderColor: control._button.bkgInnerNormal.border.color
                btnGenericGradientTopColor: control._shading.gradient.top
                btnGenericGradientBottomColor: control._shading.gradient.bottom
                btnGenericGradientNormalTopColor: control._button.bkgNormal.gradient.top
                btnGenericGradientNormalBottomColor: control._button.bkgNormal.gradient.bottom

                onInteractionRunning: control.interactionRunning(running)
                onValueAction: control.valueAction(false)
                onValueLongAction: control.valueLongAction(false)

                CFormTriangle {
                    anchors.margins: 2 * band.height * control._btnMargin
                    line_width: 2
                    line_color: control._button.label.color
                }
            }
        }

        states: [
            State {
                name: control.hCenter
                when: control.horizontalPosition === control.hCenter
                AnchorChanges { target: row; anchors.horizontalCenter: band.horizontalCenter }
            },
            State {
                name: control.hLeft
                when: control.horizontalPosition === control.hLeft
                AnchorChanges { target: row; anchors.left: band.left }
            },
            State {
                name: control.hRight
                when: control.horizontalPosition === control.hRight
                AnchorChanges { target: row; anchors.right: band.right }
            }
        ]
    }
}

import QtQuick 2.12
import Core.Theme 1.0

// Round command button of element tiles and detail pages: a ring and an inner
// disc whose gradients swap while pressed, an icon that follows the status,
// a click logic chosen by controlType, a long press, and a countdown arc.
Item {
    id: control

    // 0 toggle, 1 set false, 2 set true, 3 send the negation and keep the
    // status (the page sets it from feedback), 4 press and release only.
    property int controlType: 0
    property color btnGenericGradientTopColor: ThemeMan.palette.control.ctrlButton.bkgNormal.gradient.top
    property color btnGenericGradientBottomColor: ThemeMan.palette.control.ctrlButton.bkgNormal.gradient.bottom
    property color btnGenericGradientNormalTopColor: ThemeMan.palette.control.ctrlButton.bkgInnerNormal.gradient.top
    property color btnGenericGradientNormalBottomColor: ThemeMan.palette.control.ctrlButton.bkgInnerNormal.gradient.bottom
    property color btnGenericOutlineBorderColor: ThemeMan.palette.control.ctrlButton.bkgNormal.border.color
    property int btnGenericOutlineBorderWidth: ThemeMan.palette.control.ctrlButton.bkgNormal.border.width
    property color btnGenericInlineBorderColor: ThemeMan.palette.control.ctrlButton.bkgInnerNormal.border.color
    property int btnGenericInlineBorderWidth: ThemeMan.palette.control.ctrlButton.bkgInnerNormal.border.width
    property color btnGenericIconColor: ThemeMan.palette.control.ctrlButton.label.color
    property string btnGenericIconOff: ""
    property string btnGenericIconOn: ""
    property bool btnGenericStatus: false
    property bool rollbackValue: false
    property bool btnGenericEnableLongAction: false
    property int longActionTimeout: 1500
    property bool statusOnly: false
    property real btnGenericMargin: 0.1
    property real iconMargin: (Math.min(disc.height, disc.width) - (Math.min(disc.height, disc.width) / 2) * 1.414) / 2
    property bool countdown_running: false
    property int countdown_timeout: 0
    property int countdown_timeout_status: -1
    property color countdown_color: ThemeMan.palette.control.ctrlButton.bkgNormal.border.color
    property int countdown_width: Math.max((ring.width - disc.width) / 4, 1)
    readonly property int drawableAreaSize: disc.height
    readonly property color inner_color: ring.border.color

    signal interactionRunning(bool running)
    signal valueAction(real value)
    signal valueLongAction(real value)
    signal pressedAction()
    signal releasedAction()
    signal countdown_timeout_over()

    property bool _pressed: false

    function synchIcon() {
        icon.controlIconImage.source = btnGenericStatus ? btnGenericIconOn : btnGenericIconOff
    }

    onBtnGenericStatusChanged: synchIcon()
    onBtnGenericIconOnChanged: synchIcon()
    onBtnGenericIconOffChanged: synchIcon()
    Component.onCompleted: {
        synchIcon()
        if (countdown_running)
            countdown.start()
    }

    function _click() {
        switch (controlType) {
        case 0:
            rollbackValue = btnGenericStatus
            btnGenericStatus = !btnGenericStatus
            valueAction(btnGenericStatus)
            break
        case 1:
            rollbackValue = btnGenericStatus
            btnGenericStatus = false
            valueAction(false)
            break
        case 2:
            rollbackValue = btnGenericStatus
            btnGenericStatus = true
            valueAction(true)
            break
        case 3:
            valueAction(!btnGenericStatus)
            break
        default:
            break
        }
    }

    Rectangle {
        id: ring
        objectName: "ring"
        width: Math.min(control.width, control.height)
        height: width
        anchors.centerIn: parent
        radius: width / 2
        border.color: control.btnGenericOutlineBorderColor
        border.width: control.btnGenericOutlineBorderWidth
        gradient: Gradient {
            GradientStop {
                position: 0
                color: control._pressed ? control.btnGenericGradientNormalTopColor : control.btnGenericGradientTopColor
            }
            GradientStop {
                position: 1
                color: control._pressed ? control.btnGenericGradientNormalBottomColor : control.btnGenericGradientBottomColor
            }
        }

        Rectangle {
            id: disc
            objectName: "disc"
            anchors.fill: parent
            anchors.margins: control.btnGenericMargin * ring.width
            radius: width / 2
            border.color: control.btnGenericInlineBorderColor
            border.width: control.btnGenericInlineBorderWidth
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: control._pressed ? control.btnGenericGradientTopColor : control.btnGenericGradientNormalTopColor
                }
                GradientStop {
                    position: 1
                    color: control._pressed ? control.btnGenericGradientBottomColor : control.btnGenericGradientNormalBottomColor
                }
            }

            CIcon {
                id: icon
                anchors.fill: parent
                anchors.margins: control.iconMargin
                controlIconColor: control.btnGenericIconColor
            }

            MouseArea {
                id: mouseArea
                anchors.fill: parent
                visible: !control.statusOnly
                preventStealing: true
                pressAndHoldInterval: control.longActionTimeout

                onPressed: {
                    control.interactionRunning(true)
                    control._pressed = true
                    control.pressedAction()
                }
                onReleased: {
                    control.interactionRunning(false)
                    control._pressed = false
                    control.releasedAction()
                }
                // A lost press still ends the interaction and the press, so a
                // page acting on press and release never stays pressed.
                onCanceled: {
                    control.interactionRunning(false)
                    control._pressed = false
                    control.releasedAction()
                }
                onClicked: control._click()
                onPressAndHold: {
                    if (!control.btnGenericEnableLongAction) {
                        // Not taken: the release still counts as a click.
                        mouse.accepted = false
                        return
                    }
                    control.valueLongAction(true)
                    control._pressed = false
                }
            }
        }

        // Countdown arc around the ring, shrinking from the top clockwise.
        Canvas {
            id: countdownArc
            objectName: "countdownArc"
            width: ring.width + 4 * control.countdown_width
            height: width
            x: -2 * control.countdown_width
            y: -2 * control.countdown_width
            visible: control.countdown_running

            property real degree: 360

            onDegreeChanged: requestPaint()
            onWidthChanged: requestPaint()

            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                var side = width
                var r = side / 2 - control.countdown_width
                if (r <= 0)
                    return
                ctx.lineWidth = control.countdown_width
                ctx.lineCap = "round"
                ctx.strokeStyle = "transparent"
                ctx.beginPath()
                ctx.arc(side / 2, side / 2, r, 0, 2 * Math.PI, false)
                ctx.stroke()
                if (degree <= 0)
                    return
                ctx.strokeStyle = control.countdown_color
                ctx.beginPath()
                ctx.arc(side / 2, side / 2, r, 1.5 * Math.PI, 1.5 * Math.PI + degree * Math.PI / 180, false)
                ctx.stroke()
            }
        }
    }

    NumberAnimation {
        id: countdown
        target: countdownArc
        property: "degree"
        to: 0
        // A missing or zero full time gives a full circle that runs out at once.
        from: control.countdown_timeout_status > 0 && control.countdown_timeout > 0
              ? 360 * Math.min(control.countdown_timeout_status, control.countdown_timeout) / control.countdown_timeout
              : 360
        duration: 1000 * Math.max(0, control.countdown_timeout_status > 0
                                      ? Math.min(control.countdown_timeout_status, control.countdown_timeout)
                                      : control.countdown_timeout)
        onRunningChanged: {
            if (!running && control.countdown_running)
                control.countdown_timeout_over()
        }
    }

    onCountdown_runningChanged: {
        if (countdown_running) {
            countdownArc.degree = countdown.from
            countdown.start()
        } else {
            countdown.stop()
        }
    }
}

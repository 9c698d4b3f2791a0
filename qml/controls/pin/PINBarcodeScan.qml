import QtQuick 2.15
import QtMultimedia 5.15
import Core.Theme 1.0
import Core.Scanner 1.0
import "qrc:/controls" as Controls

// Camera view that reads a QR, EAN-13 or Code 39 code. The code found is
// reported with catched(); the owner answers with pinMatch(). Without a
// camera the view stays empty and isCameraAvailable is false.
Item {
    id: control

    property real btnSize: 50
    property bool lock: false
    property bool waitResponse: false
    property int btnOffsetTop: ThemeMan.offsetMainTop
    property int btnOffsetBottom: ThemeMan.offsetMainBottom
    readonly property bool isCameraAvailable: QtMultimedia.availableCameras.length > 0

    signal catched(var data)
    signal abortScan()
    signal switchToCodeInput()
    signal matchAnimationDone()
    signal mismatchAnimationDone()

    readonly property var _camera: cameraLoader.item ? cameraLoader.item.camera : null
    readonly property var _output: cameraLoader.item ? cameraLoader.item.output : null
    readonly property bool _cameraActive: _camera !== null && _camera.cameraState === Camera.ActiveState
    // Turn of the preview chosen with the rotate key, in degrees.
    property int _rotation: 0
    property real _shakeOffset: 0

    anchors.fill: parent

    function start() {
        lock = false
        waitResponse = false
        if (_camera)
            _camera.start()
    }

    function stop() {
        lock = true
        waitResponse = false
        catchTimer.stop()
        if (_camera)
            _camera.stop()
    }

    function restart() {
        stop()
        start()
    }

    function abort() {
        catchTimer.stop()
        abortScan()
        waitResponse = false
    }

    function pinMatch(value) {
        catchTimer.stop()
        matchAnimation.stop()
        mismatchAnimation.stop()
        _shakeOffset = 0
        waitArc.opacity = 1
        if (value)
            matchAnimation.start()
        else
            mismatchAnimation.start()
    }

    function _tagFound(tag, format, charSet) {
        if (lock || waitResponse || catchTimer.running)
            return
        // The code itself may be a secret (a pairing token): never logged.
        console.debug("catched tag: " + String(tag).length + " characters - " + format + " -| " + charSet)
        catched(tag)
        catchTimer.start()
    }

    onVisibleChanged: {
        if (!visible && _camera)
            _camera.stop()
    }

    Timer {
        id: catchTimer
        interval: 250
        onTriggered: control.waitResponse = true
    }

    BarcodeScanFilter {
        id: scanFilter
        objectName: "scanFilter"
        formats: BarcodeScanFilter.FORMAT_QR_CODE | BarcodeScanFilter.FORMAT_EAN_13 | BarcodeScanFilter.FORMAT_CODE_39
        active: control.visible && !control.lock && !control.waitResponse
        // Only what the preview shows is read.
        captureRect: {
            var output = control._output
            if (!output)
                return Qt.rect(0, 0, 0, 0)
            // Read again whenever the frame size or the cropping changes.
            var frameSize = output.sourceRect.width + output.contentRect.width
            return output.mapRectToSource(Qt.rect(0, 0, output.width, output.height))
        }
        onTagFound: control._tagFound(tag, format, charSet)
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
        visible: control.isCameraAvailable
    }

    // Made only where a camera exists, so that a machine without one
    // reports nothing.
    Loader {
        id: cameraLoader
        anchors.fill: parent
        active: control.isCameraAvailable
        sourceComponent: Item {
            property alias camera: camera
            property alias output: output

            Camera {
                id: camera
                // Runs from start() on, not from its creation.
                cameraState: Camera.UnloadedState
                captureMode: Camera.CaptureViewfinder
                focus.focusMode: CameraFocus.FocusContinuous
                focus.focusPointMode: CameraFocus.FocusPointAuto
            }

            VideoOutput {
                id: output
                anchors.fill: parent
                source: camera
                fillMode: VideoOutput.PreserveAspectCrop
                autoOrientation: control._rotation === 0
                orientation: control._rotation
                filters: [scanFilter]
            }
        }
    }

    PINBtn {
        id: abortKey
        objectName: "scanAbort"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.leftMargin: 10
        anchors.topMargin: 10 + control.btnOffsetTop
        size: control.btnSize
        enabled: !control.waitResponse
        onBtnClicked: control.abort()

        Canvas {
            id: cross
            anchors.fill: parent
            anchors.margins: parent.size * 0.3
            onWidthChanged: requestPaint()
            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                ctx.strokeStyle = ThemeMan.colorPinLockBtnNumText
                ctx.lineWidth = 2
                ctx.beginPath()
                ctx.moveTo(0, 0)
                ctx.lineTo(width, height)
                ctx.moveTo(width, 0)
                ctx.lineTo(0, height)
                ctx.stroke()
            }
            Connections {
                target: ThemeMan
                function onColorPinLockBtnNumTextChanged() { cross.requestPaint() }
            }
        }
    }

    PINBtn {
        id: keypadKey
        objectName: "scanKeypad"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.leftMargin: 10
        anchors.bottomMargin: 10 + control.btnOffsetBottom
        size: control.btnSize
        enabled: !control.waitResponse
        onBtnClicked: {
            if (control._camera)
                control._camera.stop()
            control.switchToCodeInput()
        }

        Controls.CIcon {
            anchors.fill: parent
            anchors.margins: parent.size * 0.2
            controlIconColor: ThemeMan.colorPinLockBtnNumText
            controlIconImage.source: ThemeMan.iconPathWithPrefix + "_ico_insert_keycode"
        }
    }

    PINBtn {
        id: rotateKey
        objectName: "scanRotate"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 10
        anchors.bottomMargin: 10 + control.btnOffsetBottom
        size: control.btnSize
        visible: control._cameraActive
        enabled: !control.waitResponse
        onBtnClicked: {
            control._rotation = control._rotation >= 270 ? 0 : control._rotation + 90
            console.debug("camera position: " + (control._camera ? control._camera.position : -1)
                          + ", camera orientation: " + (control._camera ? control._camera.orientation : -1)
                          + ", preview orientation: " + (control._output ? control._output.orientation : -1))
        }

        Controls.CIcon {
            anchors.fill: parent
            anchors.margins: parent.size * 0.2
            controlIconColor: ThemeMan.colorPinLockBtnNumText
            controlIconImage.source: rotateKey.visible ? ThemeMan.iconPathWithPrefix + "_ico_rotate_90_ccw" : ""
        }
    }

    // Shown while the owner checks the code.
    Rectangle {
        id: waitDisc
        objectName: "scanWait"
        visible: control.waitResponse
        width: control.btnSize + 20
        height: width
        radius: width / 2
        x: (control.width - width) / 2 + control._shakeOffset
        y: (control.height - height) / 2
        color: ThemeMan.colorPinLockBtnNumBkg

        Controls.CIcon {
            anchors.fill: parent
            anchors.margins: parent.width * 0.25
            controlIconColor: ThemeMan.colorPinLockBtnNumText
            controlIconImage.source: waitDisc.visible ? ThemeMan.iconPathWithPrefix + "_ico_scan_qr_code" : ""
        }

        Canvas {
            id: waitArc
            objectName: "scanWaitArc"
            property real sweep: 0.15
            anchors.fill: parent
            onSweepChanged: requestPaint()
            onWidthChanged: requestPaint()
            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                ctx.strokeStyle = ThemeMan.colorPinLockBtnNumText
                ctx.lineWidth = 2
                ctx.beginPath()
                ctx.arc(width / 2, height / 2, width / 2 - 1, 0, 2 * Math.PI * sweep, false)
                ctx.stroke()
            }

            RotationAnimation on rotation {
                from: 0
                to: 360
                duration: 1000
                loops: Animation.Infinite
                running: control.waitResponse && !matchAnimation.running
            }
        }
    }

    SequentialAnimation {
        id: matchAnimation
        PropertyAction { target: waitArc; property: "sweep"; value: 1 }
        NumberAnimation { target: waitArc; property: "opacity"; to: 0.2; duration: 750 }
        NumberAnimation { target: waitArc; property: "opacity"; to: 1; duration: 750 }
        PropertyAction { target: waitArc; property: "sweep"; value: 0.15 }
        ScriptAction {
            script: {
                control.waitResponse = false
                control.matchAnimationDone()
            }
        }
    }

    SequentialAnimation {
        id: mismatchAnimation
        readonly property int amplitude: 20
        NumberAnimation { target: control; property: "_shakeOffset"; to: -mismatchAnimation.amplitude; duration: 100 }
        SequentialAnimation {
            loops: 5
            NumberAnimation { target: control; property: "_shakeOffset"; to: mismatchAnimation.amplitude; duration: 100 }
            NumberAnimation { target: control; property: "_shakeOffset"; to: -mismatchAnimation.amplitude; duration: 100 }
        }
        NumberAnimation { target: control; property: "_shakeOffset"; to: 0; duration: 400 }
        ScriptAction {
            script: {
                control.waitResponse = false
                control.mismatchAnimationDone()
                control.restart()
            }
        }
    }
}

import QtQuick 2.12
import Core.Theme 1.0

// Icon of every page: sources come without extension, the image loader picks
// the file, and the icon then scales a vector file to its own size and shows
// a bitmap never larger than it is. A colour with alpha 0 means "no tint".
CIconForm {
    id: control

    property color controlIconColor: "#00000000"
    readonly property int controlIconFillModeAuto: -1
    property int controlIconFillMode: controlIconFillModeAuto
    property bool isSvg: false

    signal controlIconSourceChanged(string path)

    readonly property bool _tinted: controlIconColor.a > 0
    // The software renderer draws no shader effects: there the tinted icon
    // is painted.
    readonly property bool _shaders: GraphicsInfo.api !== GraphicsInfo.Software
    property bool _sourceSizeSet: false

    controlIconImage.visible: !_tinted
    colorizeLoader.active: _tinted && _shaders
    tintLoader.active: _tinted && !_shaders
    tintColor: controlIconColor

    // A source is a vector file when it names one, or when it names neither
    // kind and a file with ".svg" appended exists.
    function _detectSvg(source) {
        if (source.indexOf(".svg") >= 0)
            return true
        if (source.indexOf(".png") >= 0)
            return false
        var path = source.replace("qrc:/", ":/")
        var filePrefix = Qt.platform.os === "windows" ? "file:///" : "file://"
        if (path.indexOf(filePrefix) === 0)
            path = path.substring(filePrefix.length)
        return dbman ? dbman.fileExists(path + ".svg") : false
    }

    function _updateScaling() {
        var image = controlIconImage
        if (String(image.source) === "")
            return
        if (isSvg) {
            _sourceSizeSet = true
            image.sourceSize = Qt.size(control.width, control.height)
            image.fillMode = controlIconFillMode === controlIconFillModeAuto ? Image.PreserveAspectFit
                                                                              : controlIconFillMode
            return
        }
        if (_sourceSizeSet) {
            // Back to the bitmap's own size; the reload re-runs this check.
            _sourceSizeSet = false
            image.sourceSize = undefined
            return
        }
        if (controlIconFillMode !== controlIconFillModeAuto) {
            image.fillMode = controlIconFillMode
            return
        }
        var natural = image.sourceSize
        var larger = natural.width > 0 && natural.height > 0
                && control.width > natural.width && control.height > natural.height
        image.fillMode = larger ? Image.Pad : Image.PreserveAspectFit
    }

    onVisibleChanged: if (visible) _updateScaling()
    onWidthChanged: _updateScaling()
    onHeightChanged: _updateScaling()
    onControlIconFillModeChanged: _updateScaling()

    Connections {
        target: control.controlIconImage
        function onStatusChanged() {
            if (control.controlIconImage.status !== Image.Ready)
                return
            control.isSvg = control._detectSvg(String(control.controlIconImage.source))
            control._updateScaling()
        }
        function onSourceChanged() {
            control.controlIconSourceChanged(String(control.controlIconImage.source))
            control._updateScaling()
        }
    }
}

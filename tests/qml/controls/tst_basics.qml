import QtQuick 2.12
import QtTest 1.12
import Core.Theme 1.0
import "qrc:/controls" as Controls

// Icon, texts and labels: file type and scaling of icons, tint, and the
// rendering choice by the theme's native font list.
Item {
    id: root
    width: 400
    height: 400

    readonly property bool shadersDrawn: GraphicsInfo.api !== GraphicsInfo.Software

    Component { id: iconComponent; Controls.CIcon {} }
    Component { id: textComponent; Controls.CText {} }
    Component { id: labelComponent; Controls.CLabel {} }

    SignalSpy { id: sourceSpy; signalName: "controlIconSourceChanged" }

    TestCase {
        name: "CIcon"
        when: windowShown

        function waitLoaded(icon) {
            tryCompare(icon.controlIconImage, "status", Image.Ready)
            wait(0)
        }

        function test_scaling_data() {
            var bitmap = ThemeMan.iconPath + "ico_pref_back"   // 128 x 128 bitmap, no extension given
            var vector = Qt.resolvedUrl("data/vector_icon").toString()
            return [
                { tag: "bitmap, item larger: unscaled", source: bitmap, size: 200, fill: -1,
                  svg: false, fillMode: Image.Pad, painted: 128 },
                { tag: "bitmap, item smaller: fitted", source: bitmap, size: 50, fill: -1,
                  svg: false, fillMode: Image.PreserveAspectFit, painted: 50 },
                { tag: "bitmap, fill mode given", source: bitmap, size: 200, fill: Image.Stretch,
                  svg: false, fillMode: Image.Stretch, painted: 200 },
                { tag: "vector without extension: drawn at item size", source: vector, size: 300, fill: -1,
                  svg: true, fillMode: Image.PreserveAspectFit, painted: 300 },
                { tag: "vector named .svg", source: vector + ".svg", size: 64, fill: -1,
                  svg: true, fillMode: Image.PreserveAspectFit, painted: 64 }
            ]
        }

        function test_scaling(data) {
            var icon = createTemporaryObject(iconComponent, root,
                                             { width: data.size, height: data.size, controlIconFillMode: data.fill })
            icon.controlIconImage.source = data.source
            waitLoaded(icon)
            compare(icon.isSvg, data.svg)
            tryCompare(icon.controlIconImage, "fillMode", data.fillMode)
            tryCompare(icon.controlIconImage, "paintedWidth", data.painted)
            if (data.svg)
                compare(icon.controlIconImage.sourceSize, Qt.size(data.size, data.size))
        }

        function test_resizeRescalesVector() {
            var icon = createTemporaryObject(iconComponent, root, { width: 40, height: 40 })
            icon.controlIconImage.source = Qt.resolvedUrl("data/vector_icon")
            waitLoaded(icon)
            icon.width = 120
            icon.height = 120
            tryCompare(icon.controlIconImage, "sourceSize", Qt.size(120, 120))
            tryCompare(icon.controlIconImage, "paintedWidth", 120)
        }

        function test_bitmapAfterVectorGetsItsOwnSize() {
            var icon = createTemporaryObject(iconComponent, root, { width: 200, height: 200 })
            icon.controlIconImage.source = Qt.resolvedUrl("data/vector_icon")
            waitLoaded(icon)
            compare(icon.isSvg, true)
            icon.controlIconImage.source = ThemeMan.iconPath + "ico_pref_search"
            tryCompare(icon, "isSvg", false)
            tryCompare(icon.controlIconImage, "paintedWidth", 128)
            compare(icon.controlIconImage.fillMode, Image.Pad)
        }

        function test_tint_data() {
            return [
                { tag: "no tint", color: "#00000000", tinted: false },
                { tag: "alpha 0 with RGB set", color: "#00ff0000", tinted: false },
                { tag: "red", color: "#ff0000", tinted: true, hue: 0, saturation: 1, lightness: 0.5 },
                { tag: "grey", color: "#808080", tinted: true, hue: 0, saturation: 0, lightness: 0.5 }
            ]
        }

        function test_tint(data) {
            var icon = createTemporaryObject(iconComponent, root,
                                             { width: 50, height: 50, controlIconColor: data.color })
            icon.controlIconImage.source = ThemeMan.sourcePrefTableCellNext
            waitLoaded(icon)
            compare(icon.controlIconImage.visible, !data.tinted)
            // The effect, or without shader effects (software renderer) the
            // painted icon, exists only while it shows.
            compare(icon.colorizeEffect !== null, data.tinted && root.shadersDrawn)
            compare(icon.tintedIcon !== null, data.tinted && !root.shadersDrawn)
            if (data.tinted && root.shadersDrawn) {
                fuzzyCompare(icon.colorizeEffect.hue, data.hue, 0.01)
                fuzzyCompare(icon.colorizeEffect.saturation, data.saturation, 0.01)
                fuzzyCompare(icon.colorizeEffect.lightness, data.lightness, 0.01)
            }
            if (data.tinted && !root.shadersDrawn) {
                verify(Qt.colorEqual(icon.tintedIcon.color, data.color))
                compare(icon.tintedIcon.source, icon.controlIconImage.source)
                compare(icon.tintedIcon.fillMode, icon.controlIconImage.fillMode)
                tryCompare(icon.tintedIcon, "ready", true)
            }
        }

        function test_sourceChangeSignal() {
            var icon = createTemporaryObject(iconComponent, root, { width: 50, height: 50 })
            sourceSpy.target = icon
            sourceSpy.clear()
            icon.controlIconImage.source = ThemeMan.sourcePrefSearchBoxIcon
            compare(sourceSpy.count, 1)
            compare(sourceSpy.signalArguments[0][0], String(ThemeMan.sourcePrefSearchBoxIcon))
        }
    }

    TestCase {
        name: "CTextAndCLabel"
        when: windowShown

        function test_textRendering_data() {
            return [
                { tag: "family not listed", list: ["Other"], pixel: 20, native: false },
                { tag: "listed, next entry a family: any size", list: ["@", "Other"], pixel: 4, native: true },
                { tag: "listed last: default threshold 5, taller", list: ["@"], pixel: 20, native: true },
                { tag: "listed with threshold above the height", list: ["@", "200"], pixel: 20, native: false },
                { tag: "listed with threshold below the height", list: ["@", "10"], pixel: 20, native: true }
            ]
        }

        function test_textRendering(data) {
            var text = createTemporaryObject(textComponent, root, { text: "Text", "font.pixelSize": data.pixel })
            var list = data.list.map(function (entry) { return entry === "@" ? text.font.family : entry })
            text._nativeFonts = list
            tryCompare(text, "renderType", data.native ? Text.NativeRendering : Text.QtRendering)
            // It stays, also once what is queued has been delivered.
            wait(0)
            compare(text.renderType, data.native ? Text.NativeRendering : Text.QtRendering)
        }

        function test_labelRendering_data() {
            return [
                { tag: "listed", listed: true },
                { tag: "not listed", listed: false }
            ]
        }

        function test_labelRendering(data) {
            var label = createTemporaryObject(labelComponent, root, { text: "Label" })
            label._nativeFonts = data.listed ? [label.font.family, "1000"] : ["Other"]
            compare(label.renderType, data.listed ? Text.NativeRendering : Text.QtRendering)
        }

        function test_labelDisabledOpacity() {
            var label = createTemporaryObject(labelComponent, root, { text: "Label" })
            compare(label.opacity, 1)
            label.enabled = false
            compare(label.opacity, 0.5)
        }
    }
}

import QtQuick 2.15
import QtQml.Models 2.15
import Core.Theme 1.0
import Core.Elements 1.0

// The row of colour presets of an RGB or tunable-white element. The page
// declaring it supplies getColor(obj), getDimming(obj) and getWhite(obj),
// which read a preset's colour, dimming and white from its function map.
Item {
    id: control

    property PS_object_element_t preset_element: null
    property string currentPreset: ""
    property bool enableDimming: false
    property bool enableWhite: false
    property bool enablePlaceholder: false
    property bool statusOnly: false
    property int maxPresetNumber: 10
    property int sizeItemMax: 50
    property int sizeItem: list.height - 2 * sizeItemSelectedBorderMargin
    property int sizeItemSelectedBorder: 1
    property int sizeItemBorder: 0
    property int sizeItemSelectedBorderMargin: Math.max(Math.round(list.height * 0.1), 2)
    property int sizeItemDimming: Math.max(Math.round(list.height * 0.08), 4)
    property int sizeItemWhite: Math.max(Math.round(list.height * 0.08), 4)
    property int spacing: maxPresetNumber > 1
                          ? Math.max(0, (list.width - maxPresetNumber * list.height) / (maxPresetNumber - 1)) : 0
    property color colorItemBkg: ThemeMan.palette.control.ctrlColorPresets.bkgNormal.color
    property color colorItemBorder: ThemeMan.palette.control.ctrlColorPresets.bkgNormal.border.color
    property color colorItemSelected: ThemeMan.palette.control.ctrlColorPresets.selected.color
    property color colorItemDimmingBorder: ThemeMan.palette.control.ctrlColorPresets.dimming.color
    property color colorItemWhiteBkg: ThemeMan.palette.control.ctrlColorPresets.white.color
    readonly property string msgPresetExistingTitle: qsTr("Preset already existing")
    readonly property string msgDatapointMissingTitle: qsTr("Missing datapoints")

    signal didSelection(int presetId)

    clip: true

    onCurrentPresetChanged: list.currentIndex = resolveCurrentPresetIndex()
    onPreset_elementChanged: synchModel()
    onEnableDimmingChanged: synchModel()
    onEnableWhiteChanged: synchModel()
    Component.onCompleted: synchModel()

    Connections {
        target: control.preset_element
        ignoreUnknownSignals: true
        function onPresetsChanged() {
            control.synchModel()
        }
    }

    // Names of the page's functions this control lacks; each is reported.
    function _missingOverrides() {
        var missing = []
        var names = ["getColor", "getDimming", "getWhite"]
        for (var i = 0; i < names.length; ++i) {
            if (typeof control[names[i]] !== "function") {
                missing.push(names[i])
                console.error("Missing override function \"" + names[i] + "(obj)\" missing in parent of "
                              + (control.objectName !== "" ? control.objectName : control.toString()))
            }
        }
        return missing
    }

    function _upper(value) {
        return String(value).toUpperCase()
    }

    function synchModel() {
        if (!preset_element || preset_element.presets === undefined)
            return
        if (_missingOverrides().length > 0)
            return
        var keys = preset_element.preset_keys()
        for (var i = 0; i < keys.length; ++i) {
            var preset = preset_element.preset_get_copy(keys[i])
            if (!preset)
                continue
            var map = preset.function_map
            var row = {
                color: _upper(control.getColor(map)),
                dimming: enableDimming ? Number(control.getDimming(map)) : 0,
                white: enableWhite ? Number(control.getWhite(map)) : 0,
                pid: keys[i],
                order: preset.order
            }
            preset.destroy()
            if (i < presetModel.count)
                presetModel.set(i, row)
            else
                presetModel.append(row)
        }
        if (presetModel.count > keys.length)
            presetModel.remove(keys.length, presetModel.count - keys.length)
        _sort()
        if (currentPreset !== "" && keys.indexOf(currentPreset) < 0)
            currentPreset = ""
        list.currentIndex = resolveCurrentPresetIndex()
    }

    // Every row joins the unsorted group first and moves into the view's
    // group; the view's group is then bubble-sorted by ascending order.
    function _sort() {
        while (unsortedGroup.count > 0)
            unsortedGroup.setGroups(0, 1, ["items"])
        var items = visualModel.items
        var swapped = true
        while (swapped) {
            swapped = false
            for (var i = 0; i + 1 < items.count; ++i) {
                if (items.get(i).model.order > items.get(i + 1).model.order) {
                    items.move(i + 1, i)
                    swapped = true
                }
            }
        }
    }

    // View index of the row of currentPreset, or -1.
    function resolveCurrentPresetIndex() {
        if (currentPreset === "")
            return -1
        var items = visualModel.items
        for (var i = 0; i < items.count; ++i) {
            if (String(items.get(i).model.pid) === currentPreset)
                return i
        }
        return -1
    }

    function getPresetIdByData(color, dimming, white) {
        var items = visualModel.items
        for (var i = 0; i < items.count; ++i) {
            var row = items.get(i).model
            if (row.color !== _upper(color))
                continue
            if (enableDimming && Number(row.dimming) !== Number(dimming))
                continue
            if (enableWhite && Number(row.white) !== Number(white))
                continue
            return String(row.pid)
        }
        return ""
    }

    function _given(value) {
        return value !== undefined && value !== null && String(value) !== ""
    }

    // Row of the preset model shown at a view index, or -1.
    function _sourceRow(viewIndex) {
        if (viewIndex < 0 || viewIndex >= visualModel.items.count)
            return -1
        return visualModel.items.get(viewIndex).model.index
    }

    function currentSetData(color, dimming, white) {
        var row = _sourceRow(list.currentIndex)
        if (row < 0)
            return
        if (_given(color))
            presetModel.setProperty(row, "color", _upper(color))
        if (_given(dimming))
            presetModel.setProperty(row, "dimming", Number(dimming))
        if (_given(white))
            presetModel.setProperty(row, "white", Number(white))
    }

    function currentGetData(role) {
        var row = _sourceRow(list.currentIndex)
        if (row < 0)
            return ""
        var value = presetModel.get(row)[role]
        return value === undefined ? "" : value
    }

    // True when a stored preset other than `skip` shows the same as `preset`.
    function isPresetAlreadyExisting(preset, skip) {
        if (_missingOverrides().length > 0)
            return true
        if (!preset || !preset_element || preset_element.presets === undefined)
            return false
        var map = preset.function_map
        var color = _upper(control.getColor(map))
        var keys = preset_element.preset_keys()
        for (var i = 0; i < keys.length; ++i) {
            if (keys[i] === String(skip))
                continue
            var stored = preset_element.preset_get_copy(keys[i])
            if (!stored)
                continue
            var storedMap = stored.function_map
            stored.destroy()
            if (_upper(control.getColor(storedMap)) !== color)
                continue
            if (enableDimming && Number(control.getDimming(storedMap)) !== Number(control.getDimming(map)))
                continue
            if (enableWhite && Number(control.getWhite(storedMap)) !== Number(control.getWhite(map)))
                continue
            return true
        }
        return false
    }

    ListModel {
        id: presetModel
    }

    DelegateModel {
        id: visualModel
        model: presetModel
        items.includeByDefault: false
        groups: [
            DelegateModelGroup {
                id: unsortedGroup
                name: "unsorted"
                includeByDefault: true
            }
        ]

        delegate: Item {
            id: presetItem
            objectName: "preset_" + model.pid

            readonly property color presetColor: model.color
            readonly property real dimming: model.dimming
            readonly property real white: model.white
            readonly property bool current: ListView.isCurrentItem

            width: list.height
            height: list.height
            opacity: presetMouse.pressed ? 0.5 : 1

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: "transparent"
                visible: presetItem.current
                border.width: control.sizeItemSelectedBorder
                border.color: control.colorItemSelected
            }

            Rectangle {
                id: disc
                anchors.fill: parent
                anchors.margins: control.sizeItemSelectedBorderMargin
                radius: width / 2
                color: presetItem.presetColor
                border.width: control.sizeItemBorder
                border.color: control.colorItemBorder
            }

            Canvas {
                id: arcs
                anchors.fill: disc
                visible: control.enableDimming || control.enableWhite

                function drawArc(ctx, radius, lineWidth, fraction, color, alpha) {
                    if (fraction <= 0 || radius <= 0)
                        return
                    ctx.globalAlpha = alpha
                    ctx.strokeStyle = color
                    ctx.lineWidth = lineWidth
                    ctx.beginPath()
                    // From the top, clockwise.
                    ctx.arc(width / 2, height / 2, radius, -Math.PI / 2,
                            -Math.PI / 2 + 2 * Math.PI * Math.min(1, fraction), false)
                    ctx.stroke()
                }

                onPaint: {
                    var ctx = getContext("2d")
                    ctx.reset()
                    var outer = width / 2
                    var dimmingRadius = outer - (control.sizeItemBorder + control.sizeItemDimming)
                    if (control.enableDimming)
                        drawArc(ctx, dimmingRadius, control.sizeItemDimming, presetItem.dimming / 100,
                                control.colorItemDimmingBorder, 0.8)
                    if (control.enableWhite)
                        drawArc(ctx, dimmingRadius - control.sizeItemDimming, control.sizeItemWhite,
                                presetItem.white / 100, control.colorItemWhiteBkg, 1)
                }
                onWidthChanged: requestPaint()
                onHeightChanged: requestPaint()
                Connections {
                    target: presetItem
                    function onDimmingChanged() { arcs.requestPaint() }
                    function onWhiteChanged() { arcs.requestPaint() }
                }
            }

            MouseArea {
                id: presetMouse
                anchors.fill: parent
                visible: !control.statusOnly
                onClicked: {
                    control.currentPreset = String(model.pid)
                    control.didSelection(parseInt(model.pid, 10))
                }
            }
        }
    }

    ListView {
        id: list
        objectName: "presetList"
        anchors.verticalCenter: parent.verticalCenter
        width: control.width
        height: Math.min(control.height, control.sizeItemMax)
        orientation: ListView.Horizontal
        spacing: control.spacing
        model: visualModel
        interactive: contentWidth > width && !control.statusOnly
        highlightFollowsCurrentItem: false
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds
    }

    // Dashed circle standing for the first preset while there is none.
    Canvas {
        id: placeholder
        objectName: "presetPlaceholder"
        visible: control.enablePlaceholder && presetModel.count === 0
        x: 0
        y: list.y
        width: list.height
        height: list.height
        opacity: 0.75
        onWidthChanged: requestPaint()
        onVisibleChanged: if (visible) requestPaint()
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            var lineWidth = Math.max(1, control.sizeItemSelectedBorder)
            var radius = width / 2 - lineWidth / 2
            if (radius <= 0)
                return
            ctx.strokeStyle = control.colorItemSelected
            ctx.lineWidth = lineWidth
            // Dashes and gaps of 4 pixels along the circle.
            var step = 4 / radius
            for (var a = 0; a < 2 * Math.PI; a += 2 * step) {
                ctx.beginPath()
                ctx.arc(width / 2, height / 2, radius, a, Math.min(a + step, 2 * Math.PI), false)
                ctx.stroke()
            }
        }
    }
}

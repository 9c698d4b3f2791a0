import QtQuick 2.12
import QtTest 1.12
import Core.Theme 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/elements/templates" as Templates

// The documents of the switching, value, scene and colour elements inside
// the real tile and detail page, with the demo panel's elements: each tile
// in both designs and each detail page shows its items' values, a value
// set through the panel comes back onto it, and its command reaches the
// item.
Item {
    id: root
    width: 1000
    height: 700

    Component {
        id: tileComponent
        Templates.Rendering {
            width: 300
            height: design === PS_object_element_t.ELEMENT_DESIGN_SLIM ? 106 : 212
        }
    }
    Component {
        id: detailLoader
        Loader {
            width: 900
            height: 600
        }
    }

    TestCase {
        id: test
        name: "ElementPages"
        when: windowShown

        property var saved: ({})

        function initTestCase() {
            verify(panelbench.openDemo(), "the demo panel comes up")
        }

        function cleanupTestCase() {
            panelbench.close()
        }

        function init() {
            saved = { user: ThemeMan.cur_user, perm: ThemeMan.cur_perm }
            ThemeMan.setCurrentUserPermission("1", 63)
        }

        function cleanup() {
            ThemeMan.setCurrentUserPermission(saved.user, saved.perm)
        }

        function value(item) {
            return dbman.item_store.getRealtimeValue(item)
        }

        // Per element of the demo: the item that is set, the value it
        // gets, what the document shows for it, and a command with the
        // value it sends.
        function cases() {
            return [
                { tag: "on/off", id: "102", folder: "on_off", item: "3", set: "1",
                  shown: function(doc) { return doc.status_onoff },
                  expect: true, command: function(doc) { doc.cmd_onoff(false, true) }, sent: "0" },
                { tag: "three-state", id: "203", folder: "3state", item: "26", set: "3",
                  shown: function(doc) { return doc.status_3state },
                  expect: 3, command: function(doc) { doc.cmd_3state(2, 3) }, sent: "2" },
                { tag: "dimmer", id: "101", folder: "dimmer", item: "2", set: "35",
                  shown: function(doc) { return doc.text_dimming },
                  expect: "35%", command: function(doc) { doc.cmd_dimming(60, 35) }, sent: "60" },
                { tag: "custom slider", id: "604", folder: "custom_slider", item: "68", set: "45",
                  shown: function(doc) { return doc.text_status },
                  expect: "45", command: function(doc) { doc.cmd_value(20, 45) }, sent: "20" },
                { tag: "RGB", id: "103", folder: "rgb", item: "6", set: "20;40;60",
                  shown: function(doc) { return doc.colorText(doc.current_color) },
                  expect: "#204060", command: function(doc) { doc.cmd_color("#ff0000", "#204060") }, sent: "FF;00;00" },
                { tag: "tunable white", id: "202", folder: "tunable_white", item: "25", set: "3300",
                  shown: function(doc) { return doc.current_white_tune },
                  expect: 3300, command: function(doc) { doc.cmd_white_tune(5100, 3300) }, sent: "5100" },
                { tag: "KNX scene", id: "108", folder: "scenario", item: "21", set: "",
                  shown: null, command: function(doc) { doc.cmd_play_stop(true, false) }, sent: "5" },
                { tag: "command button", id: "205", folder: "command_button", item: "29", set: "",
                  shown: null, command: function(doc) { doc.press() }, sent: "1" }
            ]
        }

        function check(data, doc) {
            if (data.shown) {
                dbman.item_store.request_set_value(data.item, data.set)
                tryVerify(function() { return data.shown(doc) === data.expect }, testTime.scaled(3000),
                          data.tag + " shows " + data.expect)
            }
            panelbench.clearRequests()
            data.command(doc)
            tryVerify(function() { return panelbench.valueRequests().length > 0 }, testTime.scaled(3000), data.tag + " sends")
            compare(panelbench.valueRequests()[0], { item: data.item, value: data.sent })
        }

        function test_tile_data() {
            var rows = []
            var list = cases()
            for (var i = 0; i < list.length; ++i) {
                var slim = Object.assign({}, list[i])
                slim.tag = list[i].tag + ", slim"
                slim.design = PS_object_element_t.ELEMENT_DESIGN_SLIM
                rows.push(slim)
                var small = Object.assign({}, list[i])
                small.tag = list[i].tag + ", small"
                small.design = PS_object_element_t.ELEMENT_DESIGN_CLASSIC
                rows.push(small)
            }
            return rows
        }

        function test_tile(data) {
            var element = dbman.element_store.getElementByID(data.id)
            verify(element !== null)
            var tile = createTemporaryObject(tileComponent, root, { design: data.design, element: element })
            tryVerify(function() { return tile.content !== null && tile.content !== undefined }, testTime.scaled(3000), "content loaded")
            // The tile feeds the content; the content listens to nothing itself.
            verify(tile.content.disableItemUpdates)
            // Its first values arrive on the tile's timers after loading:
            // checked once none of them runs.
            tryVerify(function() {
                for (var i = 0; i < tile.resources.length; ++i) {
                    var timer = tile.resources[i]
                    if (timer.triggeredOnStart !== undefined && timer.running)
                        return false
                }
                return true
            }, testTime.scaled(3000), "first values given")
            check(data, tile.content)
        }

        function test_detail_data() {
            return cases()
        }

        function test_detail(data) {
            var loader = createTemporaryObject(detailLoader, root)
            loader.source = "qrc:/elements/" + data.folder + "/Rendering_Detail.qml"
            verify(loader.item !== null)
            var element = dbman.element_store.getElementByID(data.id)
            loader.item.attachElement(element)
            compare(loader.item.title, element.name)
            var content = loader.item.renderingContent
            verify(content !== null)
            compare(content.element, element)
            check(data, content)
        }

        // The sliders of the demo's elements with the value the panel
        // holds for them.
        function sliderCases() {
            return [
                { tag: "dimmer", id: "101", folder: "dimmer", slider: "slider_dimming", item: "2", value: 70, tile: true },
                { tag: "shutter", id: "104", folder: "shutter_percent", slider: "sliderPosition", item: "9", value: 20, tile: true },
                { tag: "thermostat", id: "105", folder: "thermostat", slider: "sliderSetpoint", item: "13", value: 21.5, tile: false },
                { tag: "music", id: "106", folder: "music", slider: "sliderVolume", item: "18", value: 25, tile: true }
            ]
        }

        function findNamed(item, name) {
            if (!item)
                return null
            if (item.objectName === name)
                return item
            for (var i = 0; i < item.children.length; ++i) {
                var found = findNamed(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        // The handle stands at the value and the value text lies inside
        // the slider.
        function checkSlider(slider, value) {
            var handle = findNamed(slider, "handle")
            var label = findNamed(slider, "valueLabel")
            var bar = findNamed(slider, "bar")
            tryVerify(function() { return bar.width > 0 }, testTime.scaled(3000), "the slider has a width")
            var expected = (value - slider.sliderMinValue) / (slider.sliderMaxValue - slider.sliderMinValue)
                    * (bar.width - handle.width)
            tryVerify(function() { return Math.abs(handle.x - expected) < 0.5 }, testTime.scaled(3000),
                      "handle at " + expected + ", not " + handle.x)
            verify(handle.visible)
            if (!slider.sliderShowBtnValue)
                return
            verify(label.visible)
            var topLeft = label.mapToItem(slider, 0, 0)
            verify(topLeft.x >= 0, "value text starts at " + topLeft.x)
            verify(topLeft.x + label.width <= slider.width, "value text ends at " + (topLeft.x + label.width))
            verify(topLeft.y >= 0, "value text top at " + topLeft.y)
            verify(topLeft.y + label.height <= slider.height, "value text bottom at " + (topLeft.y + label.height))
        }

        // As the runtime view shows a detail page: made without a size,
        // given the element (its values move the sliders), then sized by
        // the stack while the handles still move.
        function test_detailSliderStandsAtTheValue_data() {
            return sliderCases()
        }

        // The panel holds the case's value (other cases may have changed it).
        function holdValue(data) {
            dbman.item_store.request_set_value(data.item, String(data.value))
            tryVerify(function() { return Number(value(data.item)) === data.value }, testTime.scaled(3000), data.tag + " holds " + data.value)
        }

        function test_detailSliderStandsAtTheValue(data) {
            holdValue(data)
            var loader = createTemporaryObject(detailLoader, root, { width: 0, height: 0 })
            loader.source = "qrc:/elements/" + data.folder + "/Rendering_Detail.qml"
            verify(loader.item !== null)
            loader.item.attachElement(dbman.element_store.getElementByID(data.id))
            loader.width = 900
            loader.height = 600
            var slider = findNamed(loader.item.renderingContent, data.slider)
            verify(slider !== null)
            compare(slider._statusValue, data.value)
            checkSlider(slider, data.value)
        }

        // A tile that is laid out again while its handle moves to a new
        // value from the panel.
        function test_tileSliderStandsAtTheValue_data() {
            var rows = []
            var list = sliderCases()
            for (var i = 0; i < list.length; ++i) {
                if (list[i].tile)
                    rows.push(list[i])
            }
            return rows
        }

        function test_tileSliderStandsAtTheValue(data) {
            holdValue(data)
            var tile = createTemporaryObject(tileComponent, root, {
                design: PS_object_element_t.ELEMENT_DESIGN_CLASSIC, element: dbman.element_store.getElementByID(data.id),
                width: 0, height: 0 })
            tryVerify(function() { return tile.content !== null && tile.content !== undefined }, testTime.scaled(3000), "content loaded")
            var slider = findNamed(tile.content, data.slider)
            verify(slider !== null)
            tryCompare(slider, "_statusValue", data.value)
            var target = data.value + 10
            var grow = function() { tile.width = 300; tile.height = 212 }
            slider.valueStatus.connect(function() { Qt.callLater(grow) })
            dbman.item_store.request_set_value(data.item, String(target))
            tryCompare(slider, "_statusValue", target)
            checkSlider(slider, target)
            dbman.item_store.request_set_value(data.item, String(data.value))
            tryCompare(slider, "_statusValue", data.value)
        }
    }
}

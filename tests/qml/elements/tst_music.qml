import QtQuick 2.12
import QtTest 1.12
import Core.Theme 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0

// Music over the demo panel: play state, volume and track from the items
// (also with the inverted play/pause), the commands with their values,
// the controls the flags show, and a refused play restoring the button.
Item {
    id: root
    width: 600
    height: 500

    Component { id: musicComponent; PSOE_music {} }

    property var savedUser: ({})

    function document(name, element, props) {
        var component = Qt.createComponent("qrc:/elements/music/" + name + ".qml")
        if (component.status !== Component.Ready) {
            console.log(component.errorString())
            return null
        }
        var values = props ? props : {}
        values.element = element
        if (values.width === undefined)
            values.width = 400
        if (values.height === undefined)
            values.height = 200
        return component.createObject(root, values)
    }

    function findChild(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        var children = item.children
        for (var i = 0; i < children.length; ++i) {
            var found = findChild(children[i], name)
            if (found)
                return found
        }
        return null
    }

    TestCase {
        name: "Music"
        when: windowShown

        property var made: []
        readonly property int allFlags: PSOE_music.MUSIC_FLAG_ENABLE_NEXT_PREV | PSOE_music.MUSIC_FLAG_ENABLE_TRACK_DETAILS
                                        | PSOE_music.MUSIC_FLAG_ENABLE_VOLUME

        function initTestCase() {
            verify(panelbench.openDemo(), "the demo panel comes up")
        }

        function cleanupTestCase() {
            panelbench.close()
        }

        function init() {
            root.savedUser = { key: ThemeMan.cur_user, perm: ThemeMan.cur_perm }
            ThemeMan.setCurrentUserPermission("1", 63)
            panelbench.clearRequests()
        }

        function cleanup() {
            ThemeMan.setCurrentUserPermission(root.savedUser.key, root.savedUser.perm)
            for (var i = 0; i < made.length; ++i)
                made[i].destroy()
            made = []
        }

        function keep(object) {
            made.push(object)
            return object
        }

        function music(flags) {
            var e = keep(musicComponent.createObject(root))
            e.function_map = { "playpause": "15", "next": "16", "previous": "17", "volume": "18",
                               "track_title": "19", "track_interpret": "20" }
            e.flags = flags
            return e
        }

        function sent() {
            panelbench.settle()
            return panelbench.valueRequests()
        }

        function test_commands_data() {
            var invert = PSOE_music.MUSIC_FLAG_PLAYPAUSE_INVERT
            return [
                { tag: "play", flags: 0, cmd: "cmd_play_pause", args: [true, false], items: [{ item: "15", value: "1" }] },
                { tag: "pause", flags: 0, cmd: "cmd_play_pause", args: [false, true], items: [{ item: "15", value: "0" }] },
                { tag: "play, inverted", flags: invert, cmd: "cmd_play_pause", args: [true, false], items: [{ item: "15", value: "0" }] },
                { tag: "volume", flags: 0, cmd: "cmd_volume", args: [42, 25], items: [{ item: "18", value: "42" }] },
                { tag: "next sends 0", flags: 0, cmd: "cmd_next", args: [], items: [{ item: "16", value: "0" }] },
                { tag: "next sends 1", flags: PSOE_music.MUSIC_FLAG_NEXT_VALUE, cmd: "cmd_next", args: [], items: [{ item: "16", value: "1" }] },
                { tag: "previous sends 0", flags: PSOE_music.MUSIC_FLAG_NEXT_VALUE, cmd: "cmd_previous", args: [], items: [{ item: "17", value: "0" }] },
                { tag: "previous sends 1", flags: PSOE_music.MUSIC_FLAG_PREV_VALUE, cmd: "cmd_previous", args: [], items: [{ item: "17", value: "1" }] }
            ]
        }

        function test_commands(data) {
            var base = keep(document("Base", music(data.flags)))
            base[data.cmd].apply(base, data.args)
            compare(sent(), data.items)
        }

        function test_status_data() {
            var invert = PSOE_music.MUSIC_FLAG_PLAYPAUSE_INVERT
            return [
                { tag: "playing", flags: 0, func: "playpause", value: "1", playing: true },
                { tag: "paused", flags: 0, func: "playpause", value: "0", playing: false },
                { tag: "inverted 1 is paused", flags: invert, func: "playpause", value: "1", playing: false },
                { tag: "inverted 0 is playing", flags: invert, func: "playpause", value: "0", playing: true },
                { tag: "empty is 0", flags: 0, func: "playpause", value: "", playing: false },
                { tag: "title", flags: 0, func: "track_title", value: "Gymnopédie", title: "Gymnopédie" },
                { tag: "artist", flags: 0, func: "track_interpret", value: "Satie", artist: "Satie" },
                { tag: "volume", flags: 0, func: "volume", value: "70", volume: 70 },
                { tag: "volume not a number", flags: 0, func: "volume", value: "loud", volume: 10,
                  warning: "value \"loud\" not supported for function \"volume\", skipping" },
                { tag: "play not a number", flags: 0, func: "playpause", value: "on", playing: true,
                  warning: "value \"on\" not supported for function \"playpause\", skipping" }
            ]
        }

        function test_status(data) {
            var doc = keep(document("Small", music(data.flags | allFlags)))
            doc.setStatus("volume", "10")
            doc.play_status = true
            if (data.warning)
                ignoreWarning(data.warning)
            doc.setStatus(data.func, data.value)
            if (data.playing !== undefined)
                compare(doc.play_status, data.playing)
            if (data.title !== undefined)
                compare(doc.text_title, data.title)
            if (data.artist !== undefined)
                compare(doc.text_artist, data.artist)
            if (data.volume !== undefined)
                tryCompare(findChild(doc, "sliderVolume"), "_statusValue", data.volume)
        }

        function test_playButtonSends_data() {
            return [
                { tag: "plain: play sends 1", flags: 0, status: "0", value: "1" },
                { tag: "inverted: play sends 0", flags: PSOE_music.MUSIC_FLAG_PLAYPAUSE_INVERT, status: "1", value: "0" },
                { tag: "plain: pause sends 0", flags: 0, status: "1", value: "0" }
            ]
        }

        function test_playButtonSends(data) {
            var doc = keep(document("Detail", music(data.flags | allFlags), { width: 500, height: 480 }))
            waitForRendering(doc)
            doc.setStatus("playpause", data.status)
            var button = findChild(doc, "btnPlayPause")
            mouseClick(button, button.width / 2, button.height / 2)
            compare(sent(), [{ item: "15", value: data.value }])
        }

        function test_stepButtons() {
            var doc = keep(document("Detail", music(allFlags | PSOE_music.MUSIC_FLAG_NEXT_VALUE), { width: 500, height: 480 }))
            waitForRendering(doc)
            var next = findChild(doc, "btnNext")
            var previous = findChild(doc, "btnPrevious")
            mouseClick(next, next.width / 2, next.height / 2)
            mouseClick(previous, previous.width / 2, previous.height / 2)
            compare(sent(), [{ item: "16", value: "1" }, { item: "17", value: "0" }])
        }

        function test_flags_data() {
            var f = PSOE_music
            return [
                { tag: "play only", flags: 0, steps: false, volume: false, track: false, button: true },
                { tag: "next/previous", flags: f.MUSIC_FLAG_ENABLE_NEXT_PREV, steps: true, volume: false, track: false, button: true },
                { tag: "volume", flags: f.MUSIC_FLAG_ENABLE_VOLUME, steps: false, volume: true, track: false, button: true },
                { tag: "track", flags: f.MUSIC_FLAG_ENABLE_TRACK_DETAILS, steps: false, volume: false, track: true, button: true },
                { tag: "status only", flags: allFlags | PS_object_element_t.ELEMENT_FLAG_STATUSONLY,
                  steps: false, volume: true, track: true, button: false }
            ]
        }

        function test_flags(data) {
            var doc = keep(document("Detail", music(data.flags), { width: 500, height: 480 }))
            compare(findChild(doc, "btnNext").visible, data.steps)
            compare(findChild(doc, "btnPrevious").visible, data.steps)
            compare(findChild(doc, "sliderVolume").visible, data.volume)
            compare(findChild(doc, "track").visible, data.track)
            compare(findChild(doc, "btnPlayPause").visible, data.button)
            compare(findChild(doc, "iconPlayPause").visible, !data.button)
        }

        // A refused play puts the shown state back, inverted item or not.
        function test_refusedPlayRestores_data() {
            return [
                { tag: "plain", flags: 0 },
                { tag: "inverted", flags: PSOE_music.MUSIC_FLAG_PLAYPAUSE_INVERT }
            ]
        }

        function test_refusedPlayRestores(data) {
            ThemeMan.setCurrentUserPermission("4", 1)
            var doc = keep(document("Small", music(data.flags)))
            doc.play_status = false
            doc.cmd_play_pause(true, false)
            doc.canceledCodeInput(ElementStore.ELEMENT_FUNCTION_PLAYPAUSE, null)
            compare(doc.play_status, false)
            doc.play_status = true
            doc.cmd_play_pause(false, true)
            doc.canceledCodeInput(ElementStore.ELEMENT_FUNCTION_PLAYPAUSE, null)
            compare(doc.play_status, true)
            compare(sent(), [])
        }

        function test_trackAndVolumeComeFromThePanel() {
            var doc = keep(document("Detail", music(allFlags), { width: 500, height: 480 }))
            doc.requestAllStatus()
            compare(doc.text_title, dbman.item_store.getRealtimeValue("19"))
            compare(doc.text_artist, dbman.item_store.getRealtimeValue("20"))
            doc.cmd_play_pause(true, false)
            tryCompare(doc, "play_status", true, testTime.scaled(3000))
            doc.cmd_volume(60, 25)
            tryCompare(findChild(doc, "sliderVolume"), "_statusValue", 60, testTime.scaled(3000))
            compare(doc.icon, "_ico_music_1")
        }
    }
}

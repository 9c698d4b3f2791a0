import QtQuick 2.12
import Core.Theme 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/elements/templates" as Templates

// Logic of a music player: play/pause, volume, next and previous, all
// guarded; the items show the playing state, the volume and the track.
Templates.RenGen {
    id: base

    property bool renderingStatusOnlyFlag: element !== null
                                           && (element.flags & PS_object_element_t.ELEMENT_FLAG_STATUSONLY) !== 0
    readonly property string icon: "_ico_music_1"
    readonly property bool enable_next_prev: _flag(PSOE_music.MUSIC_FLAG_ENABLE_NEXT_PREV)
    readonly property bool enable_track_details: _flag(PSOE_music.MUSIC_FLAG_ENABLE_TRACK_DETAILS)
    readonly property bool enable_volume: _flag(PSOE_music.MUSIC_FLAG_ENABLE_VOLUME)
    readonly property bool playpause_invert: _flag(PSOE_music.MUSIC_FLAG_PLAYPAUSE_INVERT)
    // True while the player plays (the item's polarity already applied).
    property bool play_status: false
    property string text_title: ""
    property string text_artist: ""
    // The volume slider of the document (set by Slim, Small and Detail).
    property Item slider_volume: null

    function _flag(mask) {
        return element !== null && (element.flags & mask) !== 0
    }

    function _operate(func, value, rollbackValue) {
        if (!element)
            return
        authenticatedAction(element.auth, PS_object_user_t.USER_PERMISSION_OPERATION, func, value, rollbackValue, null)
    }

    // The item speaks the inverted polarity: both values are turned, so a
    // refusal hands setStatus the item's form of the state to restore.
    function cmd_play_pause(value, rollbackValue) {
        if (playpause_invert) {
            value = !value
            rollbackValue = !rollbackValue
        }
        _operate(ElementStore.ELEMENT_FUNCTION_PLAYPAUSE, value, rollbackValue)
    }

    function cmd_volume(value, rollbackValue) {
        _operate(ElementStore.ELEMENT_FUNCTION_VOLUME, value, rollbackValue)
    }

    function cmd_next() {
        _operate(ElementStore.ELEMENT_FUNCTION_NEXT, _flag(PSOE_music.MUSIC_FLAG_NEXT_VALUE), 0)
    }

    function cmd_previous() {
        _operate(ElementStore.ELEMENT_FUNCTION_PREV, _flag(PSOE_music.MUSIC_FLAG_PREV_VALUE), 0)
    }

    function _functionEnum(func_key) {
        return dbman.element_store ? dbman.element_store.getFunctionEnum(func_key) : -1
    }

    function moveSlider(slider, value) {
        if (!slider)
            return
        if (slider.visible)
            slider.setStatusValueAnimated(value)
        else
            slider.setStatusValue(value)
    }

    function setStatus(func_key, item_value) {
        var text = (item_value === undefined || item_value === null) ? "" : String(item_value)
        var func = _functionEnum(func_key)
        switch (func) {
        case ElementStore.ELEMENT_FUNCTION_TRACKTITLE:
            text_title = text
            return
        case ElementStore.ELEMENT_FUNCTION_TRACKINTERPRET:
            text_artist = text
            return
        case ElementStore.ELEMENT_FUNCTION_PLAYPAUSE:
        case ElementStore.ELEMENT_FUNCTION_VOLUME:
            break
        default:
            return
        }
        var value = text === "" ? 0 : parseInt(text, 10)
        if (isNaN(value)) {
            console.warn("value \"" + text + "\" not supported for function \"" + func_key + "\", skipping")
            return
        }
        if (func === ElementStore.ELEMENT_FUNCTION_PLAYPAUSE)
            play_status = playpause_invert ? value === 0 : value !== 0
        else
            moveSlider(slider_volume, value)
    }

    onElementChanged: {
        if (element)
            return
        play_status = false
        text_title = ""
        text_artist = ""
        if (slider_volume)
            slider_volume.reset()
    }
}

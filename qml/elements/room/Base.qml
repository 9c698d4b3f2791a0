import QtQuick 2.12
import Core.Theme 1.0
import Core.Info 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import Core.RoomBroadcast 1.0
import "qrc:/elements/templates" as Templates
import "RoomPicture.js" as RoomPicture

// Logic of a room tile: the room's picture or colour, and its main
// functions from the room broadcast (which of lights, shutters, music and
// temperature the room has and shows, their status, and the room-wide
// commands, each guarded by the room's permissions).
Templates.RenGen {
    id: base

    readonly property bool renderingStatusOnlyFlag: element !== null
                                                    && dbman.getFlag(element.flags, PS_object_element_t.ELEMENT_FLAG_STATUSONLY)
    readonly property string background_prefix: "qrc:/design/backgrounds/" + ThemeMan.iconPrefix + "_bkg_"
    readonly property bool enableTemperatureDisplacement: Info.getAppRoomBkgLayoutChangeEnabled()
    readonly property string label: element ? element.name : ""
    readonly property string picture: pictureOf(element ? element.room_picture : "",
                                                element ? element.flags : 0, element !== null)
    // A colour ("#RRGGBB" or "#AARRGGBB") is painted, anything else is an image.
    readonly property bool pictureIsColor: RoomPicture.isColor(picture)

    // The room tile around this content (null outside one).
    readonly property var _tile: (parent && parent.parent && parent.parent.showMainFunc !== undefined) ? parent.parent
                                                                                                        : null
    readonly property bool is_main_func_enabled: _tile ? _tile.showMainFunc === true : true
    readonly property bool tileLocked: _tile ? _tile.locked === true : false
    readonly property bool is_main_light_enabled: is_main_func_enabled && _main_func.light_enabled
    readonly property bool is_main_music_enabled: is_main_func_enabled && _main_func.music_enabled
    readonly property bool is_main_shutter_enabled: is_main_func_enabled && _main_func.shutter_enabled
    readonly property bool is_main_temperature_enabled: is_main_func_enabled && _main_func.temperature_enabled

    property real room_temperature: 0
    property bool room_status_lights: false
    property bool room_status_music: false
    // The temperature as shown: "-.-°" until the first value.
    property string temperatureText: "-.-°"

    readonly property string lightIcon: room_status_lights ? "_ico_lightOn" : "_ico_lightOff"
    readonly property color lightIconColor: room_status_lights ? ThemeMan.colorRenderingIconOn
                                                               : ThemeMan.colorRenderingIconOff
    readonly property string musicIcon: room_status_music ? "_ico_music" : "_ico_music_1"

    signal interactionRunning(bool running)

    // The tile's picture: a colour, a picture of the design, or one of the
    // panel's own pictures in the tool's picture folder (its file name only).
    function pictureOf(room_picture, flags, hasElement) {
        if (!hasElement)
            return ""
        return RoomPicture.source(room_picture, dbman.getFlag(flags, PSOE_room.ROOM_FLAG_CUSTOM_PIC), background_prefix,
                                  Info.getConfigRootFolder() + "conf/" + appcore.getProjectIndex() + "/bkg/")
    }

    // A room has no item of its own.
    function setStatus(func_key, item_value) {
    }

    function _command(kind, value) {
        if (!element)
            return
        authenticatedAction(element.auth, PS_object_user_t.USER_PERMISSION_OPERATION, kind, value, value, base)
    }

    function cmd_lights() {
        _command(RoomBroadcast.ROOMBROADCAST_LIGHT_ONOFF, room_status_lights ? 0 : 1)
    }

    // value: 1 down, 0 up (a KNX up/down value); also true and false.
    function cmd_shutter_up_down_short(value) {
        _command(RoomBroadcast.ROOMBROADCAST_SHUTTER_UPDOWN_STEP, value)
    }

    function cmd_shutter_up_down_long(value) {
        _command(RoomBroadcast.ROOMBROADCAST_SHUTTER_UPDOWN, value)
    }

    function cmd_music_play_pause() {
        _command(RoomBroadcast.ROOMBROADCAST_MUSIC_PLAY_PAUSE, room_status_music ? 0 : 1)
    }

    // A granted command goes to every element of the room concerned.
    function authenticatedActionFiredOverride(match, actionTag, actionValue, actionRollback) {
        if (match && element)
            RoomBroadcast.send_cmd(element.id, actionTag, convertToString(actionValue))
    }

    onRoom_temperatureChanged: temperatureText = room_temperature.toFixed(1) + "°"
    onElementChanged: {
        _main_func.checkAvail()
        _main_func.checkStatus()
    }
    Component.onCompleted: {
        _main_func.checkAvail()
        _main_func.checkStatus()
    }

    QtObject {
        id: _main_func

        property bool light_enabled: false
        property bool music_enabled: false
        property bool shutter_enabled: false
        property bool temperature_enabled: false
        readonly property string _key_light: RoomBroadcast.key_light
        readonly property string _key_shutter: RoomBroadcast.key_shutter
        readonly property string _key_music: RoomBroadcast.key_music
        readonly property string _key_temp: RoomBroadcast.key_temperature

        function _shown(flag, available) {
            return base.element !== null && dbman.getFlag(base.element.flags, flag) && available === true
        }

        function setAvail(lights, shutters, music, temperature) {
            light_enabled = _shown(PSOE_room.ROOM_FLAG_LIGHT_ENABLED, lights)
            shutter_enabled = _shown(PSOE_room.ROOM_FLAG_SHUTTER_ENABLED, shutters)
            music_enabled = _shown(PSOE_room.ROOM_FLAG_MUSIC_ENABLED, music)
            temperature_enabled = _shown(PSOE_room.ROOM_FLAG_TEMPERATURE_ENABLED, temperature)
        }

        function checkAvail() {
            if (!base.element || !RoomBroadcast.enabled)
                return
            var maps = RoomBroadcast.mainFunc_avail_map
            var room = maps[base.element.id]
            if (room === undefined || room === null)
                return
            if (room[_key_light] !== undefined)
                light_enabled = _shown(PSOE_room.ROOM_FLAG_LIGHT_ENABLED, room[_key_light])
            if (room[_key_shutter] !== undefined)
                shutter_enabled = _shown(PSOE_room.ROOM_FLAG_SHUTTER_ENABLED, room[_key_shutter])
            if (room[_key_music] !== undefined)
                music_enabled = _shown(PSOE_room.ROOM_FLAG_MUSIC_ENABLED, room[_key_music])
            if (room[_key_temp] !== undefined)
                temperature_enabled = _shown(PSOE_room.ROOM_FLAG_TEMPERATURE_ENABLED, room[_key_temp])
        }

        function checkStatus() {
            if (!base.element || !RoomBroadcast.enabled)
                return
            var room = RoomBroadcast.mainFunc_status_map[base.element.id]
            if (room === undefined || room === null)
                return
            if (room[_key_light] !== undefined)
                base.room_status_lights = room[_key_light] === true
            if (room[_key_music] !== undefined)
                base.room_status_music = room[_key_music] === true
            if (room[_key_temp] !== undefined)
                base.room_temperature = Number(room[_key_temp])
        }
    }

    Connections {
        target: RoomBroadcast
        function onUpdateMainFuncAvailable(room_key, lights_available, shutters_available, music_available,
                                           temperature_available) {
            if (base.element && room_key === base.element.id)
                _main_func.setAvail(lights_available, shutters_available, music_available, temperature_available)
        }
        function onUpdateStatusLightsForRoom(room_key, value) {
            if (base.element && room_key === base.element.id)
                base.room_status_lights = value
        }
        function onUpdateStatusMusicForRoom(room_key, value) {
            if (base.element && room_key === base.element.id)
                base.room_status_music = value
        }
        function onUpdateStatusTemperatureForRoom(room_key, value) {
            if (base.element && room_key === base.element.id)
                base.room_temperature = value
        }
    }
}

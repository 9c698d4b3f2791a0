import QtQuick 2.12
import QtQml 2.12
import QtQuick.Controls 2.12
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates
import "qrc:/controls" as Controls

// The permission matrix: the bits of one user as switches, or one row per
// permission with a tag per user (all users, or an element's or room's
// permission map). Bits implied by others are set with them and cannot be
// taken away.
Templates.PList {
    id: pperm

    enum ModeEnum {
        ModeSingleUser = 0,
        ModeAllUser = 1,
        ModeSingleElement = 2,
        ModeSingleRoom = 3
    }

    property PS_object_user_t user: null
    property int mode: PAuth_Permissions.ModeEnum.ModeAllUser
    property var perm_map: ({})
    property var users: ({})
    property int element_type: -1
    // Bumped when a tag changes, so every tag reads its colour again.
    property int tagRevision: 0
    readonly property var _store: dbman.user_store
    readonly property int _permAdminPref: PS_object_user_t.USER_PERMISSION_ADMIN_PREF
    readonly property bool _tags: mode !== PAuth_Permissions.ModeEnum.ModeSingleUser
    readonly property bool _room: mode === PAuth_Permissions.ModeEnum.ModeSingleRoom
    // Tag cells of the grid.
    readonly property int _tagCellHeight: 40
    readonly property int _tagCellMaxWidth: 120
    readonly property int _tagRadius: 5

    signal updatePermissionList()
    signal requestSave()
    signal requestClose()

    headertitle: qsTr("Permissions", "Preferences::Configuration::Users::Permissions::Title - Permissions matrix title")

    function _closeWizard() {
        var w = prefWindow()
        if (w)
            w.prefStackPopWizard()
    }

    // The user keys that get a tag: 0 to 98, never the administrator.
    function _tagKeys() {
        var keys = []
        var pattern = /^([0-9]|[1-8][0-9]|9[0-8])$/
        for (var key in users) {
            if (pattern.test(key))
                keys.push(key)
        }
        return keys
    }

    // The bits that apply to a user for this matrix: the user's own in the
    // all-users mode; the map's entry in element and room mode, or the
    // user's own bits while the map has none for the user.
    function _bitsOf(key) {
        if (mode === PAuth_Permissions.ModeEnum.ModeAllUser)
            return users[key] ? users[key].perm : 0
        if (perm_map && perm_map[key] !== undefined)
            return parseInt(perm_map[key])
        return users[key] ? users[key].perm : 0
    }

    function _writeBits(key, bits) {
        if (mode === PAuth_Permissions.ModeEnum.ModeAllUser) {
            if (users[key])
                users[key].perm = bits
            return
        }
        var map = perm_map ? perm_map : {}
        map[key] = bits
        perm_map = map
    }

    // A tag's look: granted, and whether implied by another bit.
    function tagState(value, key) {
        var bits = _bitsOf(key)
        var forced = _store !== null && _store !== undefined && _store.isPermissionForced(value, bits)
        return { "granted": forced || dbman.getFlag(bits, value), "forced": forced }
    }

    // Implied bits are stored with the bits that imply them.
    function _applyForced() {
        if (!_store || !_tags)
            return
        var keys = _tagKeys()
        for (var i = 0; i < mainListModel.count(); ++i) {
            var value = mainListModel.get(i).entryNumber
            for (var k = 0; k < keys.length; ++k) {
                var bits = _bitsOf(keys[k])
                var hasEntry = mode === PAuth_Permissions.ModeEnum.ModeAllUser || (perm_map && perm_map[keys[k]] !== undefined)
                if (hasEntry && _store.isPermissionForced(value, bits) && !dbman.getFlag(bits, value))
                    _writeBits(keys[k], dbman.setFlag(bits, value, true))
            }
        }
    }

    // A click on a tag switches the bit; a user without an entry of the map
    // gets one, starting from the bits that applied so far.
    function toggleTag(value, key) {
        var bits = _bitsOf(key)
        if (_store && _store.isPermissionForced(value, bits))
            return
        _writeBits(key, dbman.setFlag(bits, value, !dbman.getFlag(bits, value)))
        _applyForced()
        tagRevision++
        updatePermissionList()
    }

    function _fillRows() {
        mainListModel.clear()
        if (!_store)
            return
        var values = _room ? _store.getRoomPermissionsEnums(false) : _store.getPermissionsEnums(false, element_type)
        for (var i = 0; i < values.length; ++i) {
            var value = values[i]
            var row = mainListModel.createObject()
            row.entryNumber = value
            row.entryTitle = _room ? _store.getLocalizedRoomPermissionName(value) : _store.getLocalizedPermissionName(value)
            row.entrySubtitle = _room ? _store.getLocalizedRoomPermissionDescription(value)
                                      : _store.getLocalizedPermissionDescription(value)
            row.permission = _permAdminPref
            if (!_tags) {
                row.entryEnableSwitch = true
                row.actionSwitch.connect(_switchHandler(value))
            } else {
                row.entryDisableClickAction = true
            }
            mainListModel.append(row)
        }
        _refreshSwitches()
    }

    function _switchHandler(value) {
        return function (checked) {
            if (user === null)
                return
            var bits = dbman.setFlag(user.perm, value, checked)
            if (bits !== user.perm)
                user.perm = bits
            _refreshSwitches()
        }
    }

    // Switch rows show the user's bits; implied ones are set and locked.
    function _refreshSwitches() {
        if (_tags || user === null || !_store)
            return
        for (var i = 0; i < mainListModel.count(); ++i) {
            var row = mainListModel.get(i)
            var forced = _store.isPermissionForced(row.entryNumber, user.perm)
            if (forced && !dbman.getFlag(user.perm, row.entryNumber))
                user.perm = dbman.setFlag(user.perm, row.entryNumber, true)
            row.entryDisabled = forced
        }
        for (var j = 0; j < mainListModel.count(); ++j) {
            var entry = mainListModel.get(j)
            entry.entrySwitchChecked = dbman.getFlag(user.perm, entry.entryNumber)
        }
        mainListModel.updateData()
    }

    function init() {
        if (!_store)
            return
        var values = _room ? _store.getRoomPermissionsEnums(false) : _store.getPermissionsEnums(false, element_type)
        if (mode === PAuth_Permissions.ModeEnum.ModeSingleElement || mode === PAuth_Permissions.ModeEnum.ModeSingleRoom)
            perm_map = _store.filterPermissions(perm_map ? perm_map : {}, values)
        if (_tags)
            users = _store.getUsersCopy(true)
        _fillRows()
        _applyForced()
        tagRevision++
        updatePermissions()
    }

    function uninit() {
        mainListModel.clear()
        var old = users
        users = {}
        if (_store)
            _store.deleteUsersCopy(old)
        mode = PAuth_Permissions.ModeEnum.ModeSingleUser
    }

    function aboutToSave() {
        if (mode === PAuth_Permissions.ModeEnum.ModeAllUser) {
            if (_store)
                _store.request_set_usersVM(users)
            _closeWizard()
        } else {
            requestSave()
        }
    }

    function aboutToPop() {
        if (mode === PAuth_Permissions.ModeEnum.ModeAllUser)
            _closeWizard()
        else
            prefStackPop(null, false)
    }

    function aboutToClose() {
        if (mode === PAuth_Permissions.ModeEnum.ModeAllUser)
            _closeWizard()
        else
            requestClose()
    }

    onPushed: {
        var w = prefWindow()
        if (w && mode === PAuth_Permissions.ModeEnum.ModeAllUser)
            w.navBarToolBtnType = AppCore.PREF_NAVBAR_TOOLBTN_SAVE
        init()
    }
    onPopped: uninit()

    mainListModel: PrefModel {}

    mainList.delegate: Controls.CTableCell {
        id: cell

        required property int index
        required property string entryTitle
        required property string entrySubtitle
        required property bool entryEnableSwitch
        required property bool entrySwitchChecked
        required property bool entryDisabled
        required property bool entryDisableClickAction
        required property int entryNumber
        required property var entryInstance

        readonly property var _keys: pperm._tags ? pperm._tagKeys() : []
        readonly property int _columns: Math.max(1, Math.floor(tagGrid.width / tagGrid.cellWidth))
        readonly property int _lines: Math.ceil(_keys.length / _columns)

        width: ListView.view ? ListView.view.width : 0
        tcIndex: index
        title: entryTitle
        subtitle: entrySubtitle
        switchControl: entryEnableSwitch
        setSwitchChecked: entrySwitchChecked
        disabled: entryDisabled
        disableClickAction: entryDisableClickAction
        tagsControl: pperm._tags
        cellHeight: pperm._tags ? ThemeMan.heightPrefTableCell + pperm._tagCellHeight * _lines - 11
                                : ThemeMan.heightPrefTableCell

        onSwitchChanged: {
            if (entryInstance)
                entryInstance.emitActionSwitch(switchStatus)
        }

        tagDelegate: [
            Grid {
                id: tagGrid

                readonly property real cellWidth: Math.min(width / 4, pperm._tagCellMaxWidth)

                width: cell.width * 0.8
                columns: cell._columns

                Repeater {
                    model: cell._keys

                    Item {
                        id: tagCell

                        required property string modelData
                        // Read in handlers: the user records tell no changes.
                        property var _state: ({ "granted": false, "forced": false })

                        function _read() {
                            _state = pperm.tagState(cell.entryNumber, modelData)
                        }

                        Component.onCompleted: _read()

                        Connections {
                            target: pperm
                            function onTagRevisionChanged() { tagCell._read() }
                        }

                        width: tagGrid.cellWidth
                        height: pperm._tagCellHeight

                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: 2
                            radius: pperm._tagRadius
                            opacity: tagCell._state.forced ? 0.5 : 1
                            color: tagCell._state.granted ? ThemeMan.colorPrefUserPermTagBkgGranted
                                                          : ThemeMan.colorPrefUserPermTagBkgDenied

                            Text {
                                anchors.fill: parent
                                anchors.margins: 2
                                text: pperm._store ? pperm._store.getLocalizedUserName(tagCell.modelData).toUpperCase() : ""
                                color: ThemeMan.colorPrefUserPermTagLabel
                                font.family: ThemeMan.fontRegular.family
                                font.pixelSize: 18
                                fontSizeMode: Text.Fit
                                minimumPixelSize: 5
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                elide: Text.ElideRight
                            }

                            MouseArea {
                                anchors.fill: parent
                                enabled: !tagCell._state.forced
                                onClicked: pperm.toggleTag(cell.entryNumber, tagCell.modelData)
                            }
                        }
                    }
                }
            }
        ]
    }
}

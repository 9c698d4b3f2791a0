import QtQuick 2.12
import QtQml 2.12
import QtQuick.Controls 2.12
import Core.Theme 1.0
import Core.AppCore 1.0
import Core.Info 1.0
import "qrc:/prefstack/templates" as Templates
import "qrc:/controls" as Controls

// The resources page: what the project uses against the product's limits,
// one bar each. The counts are read again whenever the page shows.
Templates.PBase {
    id: plimits

    // Limits the product constants do not carry.
    readonly property int _limitDatapoints: 1000
    readonly property int _limitGroupObjects: 1000
    readonly property int _limitSequences: 100
    // Bar colours from low to high use.
    readonly property var _barColors: ["#8000BB2D", "#8000BB2D", "#8000BB2D", "#80E5BE01", "#80cb3234"]

    signal startAnimation()

    preftitle: qsTr("Resources", "Preferences::Configuration::Resources::Title - Resources page title")

    function _row(key, title, name, max, viewValue, viewMax, viewPercent, separator) {
        return {
            "_key": key, "_title": title, "_name": name, "_value": 0, "_max_value": max,
            "_view_value": viewValue, "_view_max": viewMax, "_view_percent": viewPercent,
            "_view_separator": separator, "_visible": true
        }
    }

    function _appendRows() {
        var datapoints = qsTr("Datapoints", "Preferences::Configuration::Resources::Label - Datapoints")
        var elements = qsTr("Elements", "Preferences::Configuration::Resources::Label - Elements")
        var rules = qsTr("Rules", "Preferences::Configuration::Resources::Label - Rules")
        var users = qsTr("Users", "Preferences::Configuration::Resources::Label - Users")
        var thermo = qsTr("Thermostat logics", "Preferences::Configuration::Resources::Label - Thermostat logics")
        var memory = qsTr("Memory", "Preferences::Configuration::Resources::Label - Memory")
        var number = qsTr("Number", "Preferences::Configuration::Resources::Label - Number")
        var rows
        if (Info.baos_mode) {
            rows = [
                _row("memory", qsTr("Main memory", "Preferences::Configuration::Resources::Title - Main memory"), memory,
                     Info.getLimitProjectMemeory(), false, false, true, false),
                _row("items", "", datapoints, _limitDatapoints, true, false, false, false),
                _row("elements", "", elements, Info.getLimitElements(), true, true, false, false),
                _row("rules", "", rules, Info.getLimitLogics(), true, true, false, false),
                _row("users", "", users, Info.getLimitUsers(), true, true, false, false),
                _row("thermo", "", thermo, Info.getLimitThermo(), true, true, false, false),
                _row("groupObjects", "", qsTr("Group objects", "Preferences::Configuration::Resources::Label - Group objects"),
                     _limitGroupObjects, true, true, false, true),
                _row("scheduleMemory", qsTr("Schedules", "Preferences::Configuration::Resources::Title - Schedules"), memory,
                     Info.getLimitSchedulerMemory(), false, false, true, false),
                _row("schedules", "", number, Info.getLimitSchedules(), true, true, false, true),
                _row("sequenceMemory", qsTr("Sequence", "Preferences::Configuration::Resources::Title - Sequence"), memory,
                     Info.getLimitScenaryMemory(), false, false, true, false),
                _row("sequences", "", number, _limitSequences, true, false, false, true)
            ]
        } else {
            rows = [
                _row("items", "", datapoints, _limitDatapoints, true, false, false, false),
                _row("elements", "", elements, Info.getLimitElements(), true, true, false, false),
                _row("rules", "", rules, Info.getLimitLogics(), true, true, false, false),
                _row("users", "", users, Info.getLimitUsers(), true, true, false, false),
                _row("schedules", "", qsTr("Schedules", "Preferences::Configuration::Resources::Label - Schedules"),
                     Info.getLimitSchedules(), true, true, false, false),
                _row("sequences", "", qsTr("Sequences", "Preferences::Configuration::Resources::Label - Sequences"),
                     _limitSequences, true, false, false, false),
                _row("thermo", "", thermo, Info.getLimitThermo(), true, true, false, false)
            ]
        }
        for (var i = 0; i < rows.length; ++i)
            _bars.append(rows[i])
    }

    // A count of a store that may not be there yet.
    function _count(store, getter) {
        return store && typeof store[getter] === "function" ? parseInt(store[getter]()) : 0
    }

    function _bytes(getter) {
        if (typeof dbman[getter] !== "function")
            return 0
        var data = dbman[getter](false)
        return data ? data.byteLength : 0
    }

    function update_data() {
        console.debug("Reload data limits page")
        var values = {
            "items": _count(dbman.item_store, "getItemsCount"),
            "groupObjects": Info.baos_mode ? _count(dbman.item_store, "getComunicationObjectCount") : 0,
            "elements": _count(dbman.element_store, "getElementsCount"),
            "schedules": _count(dbman.scheduler_store, "getSchedulersCount"),
            "rules": _count(dbman.rules_store, "getRulesCount"),
            "sequences": _count(dbman.scenary_store, "getScenaryCount"),
            "users": _count(dbman.user_store, "getUsersCount"),
            "thermo": _count(dbman.thermo_store, "getObjectsCount")
        }
        if (Info.baos_mode) {
            // The panel's main memory holds the project with its ETS
            // information and the object function list; schedules and
            // sequences have memories of their own.
            values["memory"] = _bytes("database_compressed_array") + _bytes("ets_information_compressed_array")
                    + _bytes("object_function_list_compressed_array")
            values["scheduleMemory"] = _bytes("scheduler_compressed_array")
            values["sequenceMemory"] = _bytes("scenary_compressed_array")
        }
        for (var i = 0; i < _bars.count; ++i) {
            var key = _bars.get(i)._key
            var value = values[key] !== undefined && !isNaN(values[key]) ? values[key] : 0
            _bars.setProperty(i, "_value", value)
        }
        startAnimation()
    }

    function aboutToRefresh() {
        update_data()
    }

    function _setToolButton(type) {
        var w = prefWindow()
        if (w)
            w.navBarToolBtnType = type
    }

    Component.onCompleted: _appendRows()
    onPushed: {
        _setToolButton(AppCore.PREF_NAVBAR_TOOLBTN_REFRESH)
        update_data()
    }
    onPopped: _setToolButton(AppCore.PREF_NAVBAR_TOOLBTN_NONE)
    // Shown again after another page: the counts may have changed.
    onVisibleChanged: {
        if (visible && _view_push)
            update_data()
    }

    ListModel {
        id: _bars
    }

    ListView {
        id: _barList
        objectName: "_limitsList"
        anchors.fill: parent
        anchors.topMargin: ThemeMan.heightPrefTablePlaceholder
        clip: true
        model: _bars
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        cacheBuffer: 0
        ScrollBar.vertical: ScrollBar {
            active: true
            visible: _barList.contentHeight > _barList.height
        }

        // A row is a table cell high, or higher when its bar needs it.
        delegate: Item {
            id: row

            required property string _title
            required property string _name
            required property int _value
            required property int _max_value
            required property bool _view_separator
            required property bool _view_percent
            required property bool _view_max
            required property bool _view_value
            required property bool _visible

            width: ListView.view ? ListView.view.width : 0
            height: _visible ? Math.max(ThemeMan.heightPrefTableCell, bar.height) : 0
            visible: _visible

            Controls.CProgressbar {
                id: bar
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
                title: row._title
                name: row._name
                value: row._value
                max_value: row._max_value
                view_separator: row._view_separator
                view_percent: row._view_percent
                view_max: row._view_max
                view_value: row._view_value
                bar_size: 0.5
                bar_border: 1
                color_title: ThemeMan.colorPrefTableCellTitle
                color_name: ThemeMan.colorPrefTableCellTitle
                progressbar_color: plimits._barColors

                Component.onCompleted: restart_animation()
                onSendClicked: plimits.update_data()

                Connections {
                    target: plimits
                    function onStartAnimation() {
                        bar.restart_animation()
                    }
                }
            }
        }
    }
}

import QtQuick 2.12
import QtQml 2.12
import Core.AppCore 1.0
import Core.Models 1.0
import "qrc:/prefstack/templates" as Templates

// The panel's current astronomical data, read-only. The data is asked for
// when the page opens and again from the refresh button; the rows show the
// panel's answer when it arrives.
Templates.PList {
    id: pastroStatus

    readonly property string _degree: "°"
    readonly property string unitHours: qsTr("hours", "Preferences::Configuration::Plugins::Astroclock::Status::Label - Unit 'hours' for day length")
    readonly property string unitMinutes: qsTr("minutes", "Preferences::Configuration::Plugins::Astroclock::Status::Label - Unit 'minutes' for day length")

    // The record shown; replaced by the manager with each answer.
    property QtObject astro: null

    // The texts of the rows. The records have no change signals: the texts
    // are taken whenever a record arrives.
    property string _sunrise: ""
    property string _sunset: ""
    property string _daylen: ""
    property string _latitude: ""
    property string _longitude: ""
    property string _azimuth: ""
    property string _altitude: ""
    property string _declination: ""
    property string _timezone: ""

    headertitle: qsTr("Status", "Preferences::Configuration::Plugins::Astroclock::Status::Title - Astronomical clock status title")

    function _pad(text) {
        var s = String(text)
        return s.length >= 2 ? s : ("00" + s).slice(-2)
    }

    // Hours and minutes of a sunrise or sunset: of a valid date, else of
    // the first blank-separated part of the text that holds a ":".
    function timeText(value) {
        if (value === null || value === undefined)
            return ""
        var date = value instanceof Date ? value : new Date(String(value))
        if (!isNaN(date.getTime()))
            return _pad(date.getHours()) + ":" + _pad(date.getMinutes())
        var parts = String(value).split(" ")
        for (var i = 0; i < parts.length; ++i) {
            if (parts[i].indexOf(":") < 0)
                continue
            var fields = parts[i].split(":")
            return _pad(fields[0]) + ":" + _pad(fields.length > 1 ? fields[1] : "")
        }
        return "--:--"
    }

    // The day length "h:m" as hours and minutes with their units.
    function dayLengthText(value) {
        if (value === null || value === undefined)
            return ""
        var text = value instanceof Date ? (isNaN(value.getTime()) ? "" : Qt.formatTime(value, "h:m")) : String(value)
        if (text === "")
            return "-"
        var fields = text.split(":")
        var hours = parseInt(fields[0], 10)
        var result = isNaN(hours) ? unitHours : hours + " " + unitHours
        if (fields.length > 1) {
            var minutes = parseInt(fields[1], 10)
            result += " " + (isNaN(minutes) ? fields[1] : minutes) + " " + unitMinutes
        }
        return result
    }

    function _position(value) {
        var number = parseFloat(value)
        return isNaN(number) ? "" : number.toFixed(7) + _degree
    }

    function _angle(value) {
        return value === null || value === undefined || value === "" ? "" : value + _degree
    }

    function updateTexts() {
        var a = astro
        _sunrise = a ? timeText(a.sunrice) : ""
        _sunset = a ? timeText(a.sunset) : ""
        _daylen = a ? dayLengthText(a.daylen) : ""
        _azimuth = a ? _angle(a.azimuth) : ""
        _altitude = a ? _angle(a.altitude) : ""
        _declination = a ? _angle(a.declination) : ""
        _timezone = a ? String(a.timezone) : ""
        var general = dbman.general
        _latitude = general ? _position(general.latitude) : ""
        _longitude = general ? _position(general.longitude) : ""
        mainListFilter.update()
    }

    function _setToolButton(type) {
        var w = prefWindow()
        if (w)
            w.navBarToolBtnType = type
    }

    function aboutToRefresh() {
        dbman.requestGetAstronomical()
    }

    onPushed: {
        _setToolButton(AppCore.PREF_NAVBAR_TOOLBTN_REFRESH)
        astro = dbman.rt_astro
        updateTexts()
        dbman.requestGetAstronomical()
    }
    onActivate: _setToolButton(AppCore.PREF_NAVBAR_TOOLBTN_REFRESH)
    onDeactivate: _setToolButton(AppCore.PREF_NAVBAR_TOOLBTN_NONE)

    Connections {
        target: dbman
        ignoreUnknownSignals: true
        function onRt_astroChanged(value) {
            pastroStatus.astro = dbman.rt_astro
            pastroStatus.updateTexts()
        }
        function onGeneralChanged(value) {
            pastroStatus.updateTexts()
        }
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("Sunrise", "Preferences::Configuration::Plugins::Astroclock::Status::Menu::Entry::Title - Sunrise")
                entryEnableSelectionText: true
                entrySelectionText: pastroStatus._sunrise
                entryDisableClickAction: true
                entryTag: "sunrise"
            },
            PrefModelElement {
                entryTitle: qsTr("Sunset", "Preferences::Configuration::Plugins::Astroclock::Status::Menu::Entry::Title - Sunset")
                entryEnableSelectionText: true
                entrySelectionText: pastroStatus._sunset
                entryDisableClickAction: true
                entryTag: "sunset"
            },
            PrefModelElement {
                entryTitle: qsTr("Day length", "Preferences::Configuration::Plugins::Astroclock::Status::Menu::Entry::Title - Day length")
                entryEnableSelectionText: true
                entrySelectionText: pastroStatus._daylen
                entryDisableClickAction: true
                entryTag: "daylen"
            },
            PrefModelElement {
                entryTitle: qsTr("Latitude", "Preferences::Configuration::Plugins::Astroclock::Status::Menu::Entry::Title - Position latitude")
                entryEnableSelectionText: true
                entrySelectionText: pastroStatus._latitude
                entryDisableClickAction: true
                entryTag: "latitude"
            },
            PrefModelElement {
                entryTitle: qsTr("Longitude", "Preferences::Configuration::Plugins::Astroclock::Status::Menu::Entry::Title - Position longitude")
                entryEnableSelectionText: true
                entrySelectionText: pastroStatus._longitude
                entryDisableClickAction: true
                entryTag: "longitude"
            },
            PrefModelElement {
                entryTitle: qsTr("Azimuth", "Preferences::Configuration::Plugins::Astroclock::Status::Menu::Entry::Title - Azimuth")
                entryEnableSelectionText: true
                entrySelectionText: pastroStatus._azimuth
                entryDisableClickAction: true
                entryTag: "azimuth"
            },
            PrefModelElement {
                entryTitle: qsTr("Altitude", "Preferences::Configuration::Plugins::Astroclock::Status::Menu::Entry::Title - Altitude")
                entryEnableSelectionText: true
                entrySelectionText: pastroStatus._altitude
                entryDisableClickAction: true
                entryTag: "altitude"
            },
            PrefModelElement {
                entryTitle: qsTr("Declination", "Preferences::Configuration::Plugins::Astroclock::Status::Menu::Entry::Title - Declination")
                entryEnableSelectionText: true
                entrySelectionText: pastroStatus._declination
                entryDisableClickAction: true
                entryTag: "declination"
            },
            PrefModelElement {
                entryTitle: qsTr("Timezone", "Preferences::Configuration::Plugins::Astroclock::Status::Menu::Entry::Title - Timezone")
                entrySubtitle: qsTr("System timezone", "Preferences::Configuration::Plugins::Astroclock::Status::Menu::Entry::Subtitle - Timezone")
                entryEnableSelectionText: true
                entrySelectionText: pastroStatus._timezone
                entryDisableClickAction: true
                entryTag: "timezone"
            }
        ]
    }
}

import QtQuick 2.12
import Core.Theme 1.0
import "qrc:/controls" as Controls

// The round buttons of a thermostat's or thermo logic's operating mode
// (its label), season (heating or cooling, lit while active) and fan, each
// shown when the element has it and opening its selection page when it
// can be operated. The base gives the state and the pages.
Row {
    id: buttons

    property var base: null
    readonly property bool _statusOnly: base === null || base.renderingStatusOnlyFlag
    readonly property bool _opm: base !== null && base.opm_available === true
    // The season button shows the heating or cooling status too.
    readonly property bool _season: base !== null && (base.enable_winsum === true || base.enable_heat_cool_status === true)
    readonly property bool _fan: base !== null && base.fan_available === true

    spacing: height * 0.3

    Controls.CIconButton {
        objectName: "btnOpm"
        visible: buttons._opm
        width: buttons.height
        height: buttons.height
        renderingStatusOnlyFlag: buttons._statusOnly
        onClicked: buttons.base.showOpmSelection()

        Controls.CText {
            anchors.centerIn: parent
            width: parent.width * 0.8
            horizontalAlignment: Text.AlignHCenter
            text: buttons.base ? buttons.base.opm_label : ""
            color: ThemeMan.colorRenderingGenericValueText
            font.family: ThemeMan.fontRegular.family
            font.pixelSize: Math.max(1, parent.height * 0.22)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 6
        }
    }

    Controls.CIconButton {
        objectName: "btnSeason"
        visible: buttons._season
        width: buttons.height
        height: buttons.height
        renderingStatusOnlyFlag: buttons._statusOnly || !(buttons.base && buttons.base.season_operable === true)
        icon.controlIconImage.source: visible ? buttons.base.iconSource(buttons.base.season_icon) : ""
        onClicked: buttons.base.showSeasonSelection()
    }

    Controls.CIconButton {
        objectName: "btnFan"
        visible: buttons._fan
        width: buttons.height
        height: buttons.height
        renderingStatusOnlyFlag: buttons._statusOnly || !(buttons.base && buttons.base.fan_operable === true)
        icon.controlIconImage.source: visible ? buttons.base.iconSource(buttons.base.fan_icon) : ""
        onClicked: buttons.base.showFanSelection()
    }
}

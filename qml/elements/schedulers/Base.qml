import QtQuick 2.12
import Core.Theme 1.0
import Core.CoreDatabase 1.0
import Core.Elements 1.0
import "qrc:/elements/templates" as Templates

// The schedules panorama plugin: a tile that opens the panorama. It has no
// datapoints, so it shows no values.
Templates.RenGen {
    id: base

    readonly property bool renderingStatusOnlyFlag: element !== null
                                                    && (element.flags & PS_object_element_t.ELEMENT_FLAG_STATUSONLY)
                                                       === PS_object_element_t.ELEMENT_FLAG_STATUSONLY
    readonly property string icon: "_ico_timer"
    readonly property string renderingLabel: qsTr("Schedules panorama",
                                                  "Visualization::ElementSchedulesPanorama::Label - Element name label")

    function setStatus(func_key, item_value) {
    }
}

import QtQuick 2.12
import "qrc:/elements/templates" as Templates

// Logic of a shutter: up/down and one step, both guarded; a shutter
// reports nothing back, so there is no status to show.
Templates.ShutterBase {
    id: base

    function setStatus(func_key, item_value) {
    }
}

import QtQuick 2.12
import "qrc:/elements/templates" as Templates

// Detail page of a tunable-white light.
Templates.RenderingDetail {
    id: page

    Detail {
        objectName: "detailContent"
        anchors.fill: parent
    }
}

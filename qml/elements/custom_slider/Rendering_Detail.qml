import QtQuick 2.12
import "qrc:/elements/templates" as Templates

// Detail page of a custom slider.
Templates.RenderingDetail {
    id: page

    Detail {
        objectName: "detailContent"
        anchors.fill: parent
    }
}

import QtQuick 2.12
import "qrc:/elements/templates" as Templates

// Detail page of an RGB light.
Templates.RenderingDetail {
    id: page

    // Written by the application core when it opens the page.
    property var color_white_mode: false

    Detail {
        objectName: "detailContent"
        anchors.fill: parent
    }
}

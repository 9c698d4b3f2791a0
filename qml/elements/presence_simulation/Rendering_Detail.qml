import QtQuick 2.12
import QtQuick.Controls 2.12
import "qrc:/elements/templates" as Templates

// Detail page of the presence simulation; its settings button leads to
// the settings behind the presence-simulation permission.
Templates.RenderingDetail {
    id: page

    // The element's name as title, as on every detail page.
    showSettingsBtn: true

    onCheckFlags: {
        header.showScenario = false
        header.showScheduler = false
    }
    onBtnSettingsClicked: _content.cmd_show_settings()

    Detail {
        id: _content
        objectName: "detailContent"
        anchors.fill: parent
        isOnStack: page.StackView.index >= 0 && page.StackView.view !== null
    }
}

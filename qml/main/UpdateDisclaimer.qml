import QtQuick 2.12
import Core.Theme 1.0
import Core.Info 1.0
import "qrc:/controls/dialog"

// The software update hint, made when it is first shown.
// Its texts keep the main window's translation context.
DLGDisclaimer {
    objectName: "disclaimerUpdate"
    title: qsTranslate("main", "Sofware Update", "Visualization::Popup::Title - Software update disclaimer")
    message: ThemeMan.disclaimerUpdateMessage
    switchLabel: qsTranslate("main", "Show software update hint again", "Visualization::Popup::Label - Software update disclaimer show again switch")
    url: Info.isBrandDevice ? ThemeMan.disclaimerUpdateUrl
                            : "<a href=\"" + ThemeMan.disclaimerUpdateUrl + "\">"
                              + qsTranslate("main", "Software Update instructions", "Visualization::Popup::Label - Software update disclaimer link") + "</a>"
    urlEnableLink: !Info.isBrandDevice
    onAccept: {
        var pref = dbman.user_pref
        if (pref && pref.discl_update !== !checked) {
            pref.discl_update = !checked
            dbman.writeUserPref()
        }
    }
}

import QtQuick 2.12
import QtQml 2.12
import Core.Info 1.0
import Core.Models 1.0
import Core.CoreDatabase 1.0
import "qrc:/prefstack/templates" as Templates

// The drivers menu: one entry per driver family, each opening its bus list.
Templates.PList {
    id: pdriver

    readonly property int _permAdminPref: PS_object_user_t.USER_PERMISSION_ADMIN_PREF

    preftitle: qsTr("Drivers", "Preferences::Configuration::Drivers::Menu::Title - Drivers page title")

    onPushed: updatePermissions()
    onVisibleChanged: {
        if (visible)
            mainListFilter.update()
    }

    mainListModel: PrefModel {
        list: [
            PrefModelElement {
                entryTitle: qsTr("KNX", "Preferences::Configuration::Drivers::Menu::Entry::Title - KNX")
                entrySubtitle: qsTr("KNX driver configuration",
                                    "Preferences::Configuration::Drivers::Menu::Entry::Subtitle - KNX")
                entryEnableArrow: true
                entryTag: "driver_type_knx"
                entryTarget: "config/driver/PDriver_List"
                permission: pdriver._permAdminPref
                onActionEntryClicked: pdriver.prefStackPush(entryTarget, false, {
                                                                "preftitle": pdriver.preftitle,
                                                                "driverTypeEnum": Info.baos_mode
                                                                                  ? DriverStore.DRIVER_TYPE_BAOS
                                                                                  : DriverStore.DRIVER_TYPE_KNX
                                                            })
            }
        ]
    }
}

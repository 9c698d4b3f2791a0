/*
 * Makes the C++ classes that QML and queued signals use known to Qt, in one method that does its
 * work once per process. It fills three registries: QML type names under the Core modules, meta
 * type names for pointers, lists, containers and values, and the container converters of
 * JsonSerializer. A class often needs more than one of these, because a QML name, a pointer name
 * and a value name are separate entries. The method has to run before the first QML file that
 * imports one of these modules is loaded.
 */
#include "DbMan.h"

#include "BarcodeScanFilter.h"
#include "CronTab.h"
#include "DataModelFilter.h"
#include "DeviceModel.h"
#include "Device.h"
#include "DriverModel.h"
#include "DriverModelBaos.h"
#include "DriverModelElement.h"
#include "DriverModelKnx.h"
#include "ElementLockUiMap.h"
#include "ElementsModel.h"
#include "EtsImportRule.h"
#include "EtsImportRuleModel.h"
#include "Info.h"
#include "ItemModel.h"
#include "NotificationsEmailModel.h"
#include "NotificationsModel.h"
#include "RtNotificationsModel.h"
#include "RtNotificationsModelFilter.h"
#include "PresSimActionModel.h"
#include "SchedulerModel.h"
#include "ThermoModel.h"
#include "ActionModel.h"
#include "ActionResolver.h"
#include "PanoramaModel.h"
#include "PanoramaModelSubElement.h"
#include "PanoramaModelSubSubScheduler.h"
#include "TaskModel.h"
#include "ItemPickerList.h"
#include "ItemPickerListFilter.h"
#include "Scenario.h"
#include "ScenarioAction.h"
#include "ScenarioActionsList.h"
#include "ScenarioList.h"
#include "ScenarioListFilter.h"
#include "PrefModel.h"
#include "PrefModelElement.h"
#include "RoomBroadcast.h"
#include "RulesModel.h"
#include "Theme.h"
#include "UserModel.h"
#include "VersionInfo.h"
#include "persistent/dbs/ps_elements_t.h"
#include "persistent/dbs/ps_presencesimulation_t.h"
#include "persistent/dbs/ps_smartbutton_t.h"
#include "persistent/objects/drivers/ps_drivers_clock_t.h"
#include "persistent/objects/drivers/ps_object_drivers_baos_bus_t.h"
#include "persistent/objects/drivers/ps_object_drivers_knx_bus_t.h"
#include "persistent/objects/elements/ps_object_preset_t.h"
#include "persistent/objects/elements/psoe_3state.h"
#include "persistent/objects/elements/psoe_cmdbtn.h"
#include "persistent/objects/elements/psoe_customslider.h"
#include "persistent/objects/elements/psoe_dimmer.h"
#include "persistent/objects/elements/psoe_music.h"
#include "persistent/objects/elements/psoe_onoff.h"
#include "persistent/objects/elements/psoe_placeholder.h"
#include "persistent/objects/elements/psoe_pres_sim.h"
#include "persistent/objects/elements/psoe_raffstore.h"
#include "persistent/objects/elements/psoe_rgb.h"
#include "persistent/objects/elements/psoe_room.h"
#include "persistent/objects/elements/psoe_scenario.h"
#include "persistent/objects/elements/psoe_schedulers.h"
#include "persistent/objects/elements/psoe_shutter.h"
#include "persistent/objects/elements/psoe_shutterpercent.h"
#include "persistent/objects/elements/psoe_thermo_logic.h"
#include "persistent/objects/elements/psoe_thermostat.h"
#include "persistent/objects/elements/psoe_tunablewhite.h"
#include "persistent/objects/ps_email_notify_t.h"
#include "persistent/objects/ps_object_astro_t.h"
#include "persistent/objects/ps_object_cron_t.h"
#include "persistent/objects/ps_object_hydro_base_t.h"
#include "persistent/objects/ps_object_item_t.h"
#include "persistent/objects/ps_object_notify_t.h"
#include "persistent/objects/ps_object_rules_t.h"
#include "persistent/objects/ps_object_scenary_t.h"
#include "persistent/objects/ps_object_scheduler_t.h"
#include "persistent/objects/ps_object_t.h"
#include "persistent/objects/ps_object_thermo_base_t.h"
#include "persistent/objects/ps_object_thermo_isteresi_t.h"
#include "persistent/objects/ps_object_thermostat_t.h"
#include "persistent/objects/ps_object_user_t.h"
#include "persistent/objects/ps_smtp_notify_t.h"
#include "presencesimulation/objects/psi_object_presencesimulation_day_t.h"
#include "presencesimulation/objects/psi_object_presencesimulation_hour_t.h"
#include "presencesimulation/objects/psi_object_presencesimulation_minute_t.h"
#include "presencesimulation/objects/psi_object_presencesimulation_week_t.h"
#include "presencesimulation/psi_data_t.h"
#include "realtime/dbs/rt_drivers_baos_t.h"
#include "realtime/dbs/rt_drivers_knx_t.h"
#include "realtime/dbs/rt_presencesimulation_t.h"
#include "realtime/objects/rt_object_hydro_t.h"
#include "realtime/objects/rt_object_installation_mqtt_device_t.h"
#include "realtime/objects/rt_object_notify_t.h"
#include "realtime/objects/rt_object_thermo_t.h"
#include "realtime/objects/rt_object_thermostat_t.h"

#include <QQmlEngine>
#include <QQmlListProperty>
#include <QtQml>

using jsonserializer::JsonSerializer;
using database::persistent::dbs::ps_general_t;
using database::realtime::dbs::rt_astronomical_t;
using database::realtime::objects::rt_object_installation_mqtt_device_t;

namespace {

// Module names as QML writes them, for example "import Core.CoreDatabase 1.0". They are matched as
// text at run time, so a change here breaks each QML file that still imports the old name, and the
// compiler does not notice.
const char *const CoreDatabase = "Core.CoreDatabase";
const char *const CoreModels = "Core.Models";
// Element classes have a module of their own: a QML file that imports only Core.CoreDatabase can
// use PS_elements_t but not PS_object_element_t.
const char *const CoreElements = "Core.Elements";
const char *const CorePresenceSimulation = "Core.PresenceSimulation";
const char *const CoreConverter = "Core.Converter";

// The pointer type and the QML list type of a class under a short name, so
// that signatures written with that name reach QML.
template<class T>
void registerInterface(const char *name)
{
    // The name has to be spelled exactly as in the signatures, because Qt looks meta types up by
    // text. Given "GuiFunc", the two calls below register "GuiFunc*" and
    // "QQmlListProperty<GuiFunc>".
    const QByteArray type(name);
    // The joined name is a temporary that lives until the end of the statement, which is long
    // enough because Qt keeps its own copy of it.
    qRegisterMetaType<T *>(QByteArray(type + '*').constData());
    qRegisterMetaType<QQmlListProperty<T>>(QByteArray("QQmlListProperty<" + type + '>').constData());
}

} // namespace

// Each QML type below has to be a QObject with a default constructor, as the QML engine creates it
// without arguments; the two uncreatable types are the exception. Name, module and version
// together form the interface to the QML files, so renaming a C++ class is harmless to them as
// long as the quoted name stays.
void DbMan::registerQmlTypes()
{
    // A second pass would enter the QML types again, so later calls return at once. The flag is
    // set before the work starts, which also stops a nested call. It has no lock, so calls belong
    // on one thread.
    static bool registered = false;
    if (registered)
        return;
    registered = true;

    using namespace database::persistent::objects;
    using namespace database::persistent::objects::drivers;
    using namespace database::persistent::dbs;
    using namespace database::realtime::objects;
    using namespace database::realtime::dbs;
    using namespace database::presencesimulation;
    using namespace database::presencesimulation::objects;

    // Singletons and the manager's enums.
    Theme::registerQmlTypes();
    // Only the function pointer is stored here. The engine calls qmlInstance when QML first uses
    // the singleton, so registering does not create the object.
    qmlRegisterSingletonType<Info>("Core.Info", 1, 0, "Info", &Info::qmlInstance);
    // Like Info, this singleton has a module of its own, so QML needs a separate import for it.
    qmlRegisterSingletonType<RoomBroadcast>("Core.RoomBroadcast", 1, 0, "RoomBroadcast", &RoomBroadcast::qmlInstance);
    // QML can read the enums as CoreDbMan.Name but cannot write CoreDbMan { }. The text below is
    // the error it gets when it tries. Note that the QML name is not the class name.
    qmlRegisterUncreatableType<DbMan>(
        CoreDatabase, 1, 0, "CoreDbMan",
        QStringLiteral("CoreDbMan is uncreatable type, since it is a C++ singleton, can't be used this way in Qml space"));

    // Configuration objects and database records.
    qmlRegisterType<Favorites>(CoreDatabase, 1, 0, "Favorites");
    qmlRegisterType<UserPref>(CoreDatabase, 1, 0, "UserPref");
    // QML type names must begin with a capital letter, hence PS_object_item_t for the class
    // ps_object_item_t. The same change runs through the ps_, rt_ and psoe_ classes below.
    qmlRegisterType<ps_object_item_t>(CoreDatabase, 1, 0, "PS_object_item_t");
    qmlRegisterType<ps_object_user_t>(CoreDatabase, 1, 0, "PS_object_user_t");
    qmlRegisterType<ps_object_rules_t>(CoreDatabase, 1, 0, "PS_object_rules_t");
    qmlRegisterType<ps_object_notify_t>(CoreDatabase, 1, 0, "PS_object_notify_t");
    qmlRegisterType<ps_email_notify_t>(CoreDatabase, 1, 0, "PS_email_notify_t");
    qmlRegisterType<ps_smtp_notify_t>(CoreDatabase, 1, 0, "PS_smtp_notify_t");
    qmlRegisterType<Device>(CoreDatabase, 1, 0, "Device");
    qmlRegisterType<ps_object_drivers_knx_bus_t>(CoreDatabase, 1, 0, "PS_object_drivers_knx_bus_t");
    qmlRegisterType<ps_object_drivers_baos_bus_t>(CoreDatabase, 1, 0, "PS_object_drivers_baos_bus_t");
    // The QML name has "driver" where the class has "drivers". QML must use this spelling, so a
    // search for the class name does not find its uses there.
    qmlRegisterType<ps_drivers_clock_t>(CoreDatabase, 1, 0, "PS_driver_clock_t");
    qmlRegisterType<ps_smartbutton_t>(CoreDatabase, 1, 0, "PS_smartbutton_t");
    // Scheduler, cron and astro records each appear three times in this method: here for QML,
    // further down by pointer and list name, and once more as values that can be copied.
    qmlRegisterType<ps_object_scheduler_t>(CoreDatabase, 1, 0, "PS_object_scheduler_t");
    qmlRegisterType<ps_object_cron_t>(CoreDatabase, 1, 0, "PS_object_cron_t");
    qmlRegisterType<ps_object_astro_t>(CoreDatabase, 1, 0, "PS_object_astro_t");
    qmlRegisterType<rt_object_notify_t>(CoreDatabase, 1, 0, "RT_object_notify_t");
    qmlRegisterType<ps_object_thermostat_t>(CoreDatabase, 1, 0, "PS_object_thermostat_t");
    qmlRegisterType<ps_object_thermo_isteresi_t>(CoreDatabase, 1, 0, "PS_object_thermo_isteresi_t");
    qmlRegisterType<ps_object_thermo_base_t>(CoreDatabase, 1, 0, "PS_object_thermo_base_t");
    qmlRegisterType<ps_object_hydro_base_t>(CoreDatabase, 1, 0, "PS_object_hydro_base_t");
    qmlRegisterType<rt_object_thermostat_t>(CoreDatabase, 1, 0, "RT_object_thermostat_t");
    qmlRegisterType<rt_object_thermo_t>(CoreDatabase, 1, 0, "RT_object_thermo_t");
    qmlRegisterType<rt_object_hydro_t>(CoreDatabase, 1, 0, "RT_object_hydro_t");
    qmlRegisterType<ps_object_scenary_t>(CoreDatabase, 1, 0, "PS_object_scenary_t");
    qmlRegisterType<rt_object_installation_mqtt_device_t>(CoreDatabase, 1, 0,
                                                           "RT_object_installation_mqtt_device_t");
    qmlRegisterType<ps_object_preset_t>(CoreDatabase, 1, 0, "PS_object_preset_t");
    // This is registered with the database records, while the single elements follow under
    // Core.Elements.
    qmlRegisterType<ps_elements_t>(CoreDatabase, 1, 0, "PS_elements_t");
    // Not a QML type: this registers the record as a value, so that a QVariant or a queued signal
    // can carry a copy. The pointer type is a separate entry and is registered further below.
    qRegisterMetaType<rt_object_thermostat_t>("rt_object_thermostat_t");
    // GuiFunc needs several entries: this one for QML, the pointer and list names further down,
    // and the map converters for the serializer at the end. A new configuration class kept in a
    // map needs the same set.
    qmlRegisterType<GuiFunc>(CoreDatabase, 1, 0, "GuiFunc");
    // Objects of this type reach QML from DbMan, either as the held settings or as a copy made by
    // createGeneralFrom(). The registration gives QML their properties by type name as well.
    qmlRegisterType<ps_general_t>(CoreDatabase, 1, 0, "PS_general_t");
    qmlRegisterType<rt_astronomical_t>(CoreDatabase, 1, 0, "RT_astronomical_t");
    // The stores can be created in QML, but such an object is separate from the one DbMan holds
    // and is not touched by createDatabase() or resetDatabase(). QML normally uses these names as
    // property types for the stores it gets from DbMan.
    qmlRegisterType<ItemStore>(CoreDatabase, 1, 0, "ItemStore");
    qmlRegisterType<DeviceStore>(CoreDatabase, 1, 0, "DeviceStore");
    qmlRegisterType<UserStore>(CoreDatabase, 1, 0, "UserStore");
    qmlRegisterType<RulesStore>(CoreDatabase, 1, 0, "RulesStore");
    qmlRegisterType<CloudStore>(CoreDatabase, 1, 0, "CloudStore");
    qmlRegisterType<ElementStore>(CoreDatabase, 1, 0, "ElementStore");
    qmlRegisterType<DriverStore>(CoreDatabase, 1, 0, "DriverStore");
    qmlRegisterType<GuiFuncStore>(CoreDatabase, 1, 0, "GuiFuncStore");
    qmlRegisterType<NotifyStore>(CoreDatabase, 1, 0, "NotifyStore");
    qmlRegisterType<ScenaryStore>(CoreDatabase, 1, 0, "ScenaryStore");
    qmlRegisterType<SchedulerStore>(CoreDatabase, 1, 0, "SchedulerStore");
    qmlRegisterType<ThermoStore>(CoreDatabase, 1, 0, "ThermoStore");

    // The code scanner's camera frame filter.
    qmlRegisterType<BarcodeScanFilter>("Core.Scanner", 1, 0, "BarcodeScanFilter");

    // List models.
    qmlRegisterType<DataModelFilter>(CoreModels, 1, 0, "DataModelFilter");
    // From here on the types belong to Core.Models. A file that uses a model and a record type
    // needs both imports.
    qmlRegisterType<CronTab>(CoreModels, 1, 0, "CronTab");
    qmlRegisterType<PrefModel>(CoreModels, 1, 0, "PrefModel");
    qmlRegisterType<PrefModelElement>(CoreModels, 1, 0, "PrefModelElement");
    // UsersModel and UserModel below are two different classes whose names differ by one letter.
    // Swapping them is not an error at registration and shows only when QML uses the wrong
    // properties.
    qmlRegisterType<UsersModel>(CoreModels, 1, 0, "UsersModel");
    qmlRegisterType<ConnectivityModel>(CoreModels, 1, 0, "ConnectivityModel");
    qmlRegisterType<ItemModel>(CoreModels, 1, 0, "ItemModel");
    qmlRegisterType<ElementsModel>(CoreModels, 1, 0, "ElementsModel");
    qmlRegisterType<UserModel>(CoreModels, 1, 0, "UserModel");
    qmlRegisterType<DeviceModel>(CoreModels, 1, 0, "DeviceModel");
    qmlRegisterType<RulesModel>(CoreModels, 1, 0, "RulesModel");
    qmlRegisterType<DriverModel>(CoreModels, 1, 0, "DriverModel");
    qmlRegisterType<DriverModelElement>(CoreModels, 1, 0, "DriverModelElement");
    qmlRegisterType<DriverModelKnx>(CoreModels, 1, 0, "DriverModelKnx");
    qmlRegisterType<DriverModelBaos>(CoreModels, 1, 0, "DriverModelBaos");
    qmlRegisterType<EtsImportRule>(CoreModels, 1, 0, "EtsImportRule");
    qmlRegisterType<EtsImportRuleModel>(CoreModels, 1, 0, "EtsImportRuleModel");
    qmlRegisterType<NotificationsModel>(CoreModels, 1, 0, "NotificationsModel");
    qmlRegisterType<NotificationsEmailModel>(CoreModels, 1, 0, "NotificationsEmailModel");
    // The QML name writes out "Realtime" where the class has "Rt", and so does that of the filter
    // on the next line.
    qmlRegisterType<RtNotificationsModel>(CoreModels, 1, 0, "RealtimeNotificationsModel");
    qmlRegisterType<RtNotificationsModelFilter>(CoreModels, 1, 0, "RealtimeNotificationsModelFilter");
    qmlRegisterType<SchedulerModel>(CoreModels, 1, 0, "SchedulerModel");
    qmlRegisterType<ThermoModel>(CoreModels, 1, 0, "ThermoModel");
    qmlRegisterType<PresSimModel>(CoreModels, 1, 0, "PresSimModel");
    qmlRegisterType<PresSimActionModel>(CoreModels, 1, 0, "PresSimActionModel");
    qmlRegisterType<ItemPickerList>(CoreModels, 1, 0, "ItemPickerList");
    qmlRegisterType<ItemPickerListFilter>(CoreModels, 1, 0, "ItemPickerListFilter");
    qmlRegisterType<ActionResolver>(CoreModels, 1, 0, "ActionResolver");
    qmlRegisterType<TaskModel>(CoreModels, 1, 0, "TaskModel");
    qmlRegisterType<ActionModel>(CoreModels, 1, 0, "ActionModel");
    qmlRegisterType<PanoramaModel>(CoreModels, 1, 0, "PanoramaModel");
    qmlRegisterType<PanoramaModelSubElement>(CoreModels, 1, 0, "PanoramaModelSubElement");
    qmlRegisterType<PanoramaModelSubSubScheduler>(CoreModels, 1, 0, "PanoramaModelSubSubScheduler");
    qmlRegisterType<ScenarioList>(CoreModels, 1, 0, "ScenarioList");
    qmlRegisterType<Scenario>(CoreModels, 1, 0, "Scenario");
    qmlRegisterType<ScenarioActionsList>(CoreModels, 1, 0, "ScenarioActionsList");
    qmlRegisterType<ScenarioListFilter>(CoreModels, 1, 0, "ScenarioListFilter");
    // A creatable registration would not compile, since it has to construct the class. Registered
    // this way, the type name can still be used in QML for properties and enums, while creating
    // one fails with the text given.
    qmlRegisterUncreatableType<ScenarioAction>(CoreModels, 1, 0, "ScenarioAction", QStringLiteral("This class is abstract"));

    // Elements.
    qmlRegisterType<ps_object_element_t>(CoreElements, 1, 0, "PS_object_element_t");
    // Each element class has its own line, and registering ps_object_element_t does not cover the
    // others. An element class without a line cannot be created or named in QML.
    qmlRegisterType<psoe_onoff>(CoreElements, 1, 0, "PSOE_onoff");
    qmlRegisterType<psoe_3state>(CoreElements, 1, 0, "PSOE_3state");
    qmlRegisterType<psoe_dimmer>(CoreElements, 1, 0, "PSOE_dimmer");
    qmlRegisterType<psoe_music>(CoreElements, 1, 0, "PSOE_music");
    qmlRegisterType<psoe_shutter>(CoreElements, 1, 0, "PSOE_shutter");
    qmlRegisterType<psoe_shutterpercent>(CoreElements, 1, 0, "PSOE_shutterpercent");
    qmlRegisterType<psoe_customslider>(CoreElements, 1, 0, "PSOE_customslider");
    qmlRegisterType<psoe_scenario>(CoreElements, 1, 0, "PSOE_scenario");
    qmlRegisterType<psoe_rgb>(CoreElements, 1, 0, "PSOE_rgb");
    qmlRegisterType<psoe_thermostat>(CoreElements, 1, 0, "PSOE_thermostat");
    qmlRegisterType<psoe_room>(CoreElements, 1, 0, "PSOE_room");
    qmlRegisterType<psoe_cmdbtn>(CoreElements, 1, 0, "PSOE_cmdbtn");
    qmlRegisterType<psoe_raffstore>(CoreElements, 1, 0, "PSOE_raffstore");
    qmlRegisterType<psoe_pres_sim>(CoreElements, 1, 0, "PSOE_pres_sim");
    qmlRegisterType<psoe_thermo_logic>(CoreElements, 1, 0, "PSOE_thermo_logic");
    qmlRegisterType<psoe_placeholder>(CoreElements, 1, 0, "PSOE_placeholder");
    qmlRegisterType<psoe_schedulers>(CoreElements, 1, 0, "PSOE_schedulers");
    qmlRegisterType<psoe_tunablewhite>(CoreElements, 1, 0, "PSOE_tunablewhite");
    // The lambda captures nothing and so converts to the plain function pointer Qt expects. The
    // object has no parent: the engine that asked for it owns it and deletes it, and each further
    // engine gets one of its own.
    qmlRegisterSingletonType<ElementLockUiMap>(CoreElements, 1, 0, "ElementLockUiMap",
                                               [](QQmlEngine *, QJSEngine *) -> QObject * { return new ElementLockUiMap(); });

    // Short names of the classes that signatures and QML properties use.
    registerInterface<ps_object_item_t>("ps_object_item_t");
    // An element also gets a value entry further down. Here it is the pointer, which shares one
    // object between sender and receiver; there it is the copy.
    registerInterface<ps_object_element_t>("ps_object_element_t");
    registerInterface<ps_object_drivers_knx_bus_t>("ps_object_drivers_knx_bus_t");
    registerInterface<ps_object_drivers_baos_bus_t>("ps_object_drivers_baos_bus_t");
    registerInterface<ps_drivers_clock_t>("ps_drivers_clock_t");
    // The class lies in a namespace, so Qt's own name for the pointer is
    // "database::persistent::dbs::ps_general_t*". A signature that says just "ps_general_t*" would
    // not be matched with it; this line adds the short name for the same type.
    registerInterface<ps_general_t>("ps_general_t");
    registerInterface<rt_astronomical_t>("rt_astronomical_t");
    // Elements of list models need the list form in particular: a QQmlListProperty can be used
    // from QML only if its type name is known.
    registerInterface<PrefModelElement>("PrefModelElement");
    registerInterface<DriverModelElement>("DriverModelElement");
    registerInterface<DriverModel>("DriverModel");
    registerInterface<DriverModelKnx>("DriverModelKnx");
    registerInterface<DriverModelBaos>("DriverModelBaos");
    registerInterface<DriverStore>("DriverStore");
    // This class and rt_drivers_baos_t have no QML type name in this method. QML can receive
    // pointers to them and read their properties, but cannot create them by name from the modules
    // here.
    registerInterface<rt_drivers_knx_t>("rt_drivers_knx_t");
    registerInterface<rt_drivers_baos_t>("rt_drivers_baos_t");
    registerInterface<rt_object_installation_mqtt_device_t>("rt_object_installation_mqtt_device_t");
    registerInterface<GuiFunc>("GuiFunc");
    // The container is registered as a whole and by value, so registerInterface() does not fit: it
    // would register a pointer and a list of maps.
    qRegisterMetaType<map_guifunc>("map_guifunc");
    registerInterface<Device>("Device");
    // The QML name of this class, PresSimPref, is registered further below. The two entries do not
    // depend on each other, so their order is free.
    registerInterface<ps_presencesimulation_t>("ps_presencesimulation_t");
    registerInterface<ps_smartbutton_t>("ps_smartbutton_t");
    registerInterface<ps_object_scenary_t>("ps_object_scenary_t");
    registerInterface<ps_object_user_t>("ps_object_user_t");
    // The map name gets its own entry, since registering ps_object_user_t says nothing about
    // containers that hold it.
    qRegisterMetaType<ps_users_map>("ps_users_map");
    registerInterface<ps_object_rules_t>("ps_object_rules_t");
    registerInterface<ps_object_notify_t>("ps_object_notify_t");
    registerInterface<ps_smtp_notify_t>("ps_smtp_notify_t");
    registerInterface<ps_email_notify_t>("ps_email_notify_t");
    registerInterface<rt_object_notify_t>("rt_object_notify_t");
    registerInterface<ps_object_thermostat_t>("ps_object_thermostat_t");
    registerInterface<ps_object_scheduler_t>("ps_object_scheduler_t");
    registerInterface<ps_object_cron_t>("ps_object_cron_t");
    registerInterface<ps_object_astro_t>("ps_object_astro_t");
    registerInterface<ps_object_thermo_base_t>("ps_object_thermo_base_t");
    registerInterface<ps_object_hydro_base_t>("ps_object_hydro_base_t");
    // The star makes the difference: "rt_object_thermostat_t*" is entered here, next to the value
    // type "rt_object_thermostat_t" from above, and neither replaces the other.
    registerInterface<rt_object_thermostat_t>("rt_object_thermostat_t");
    registerInterface<rt_object_thermo_t>("rt_object_thermo_t");
    registerInterface<rt_object_hydro_t>("rt_object_hydro_t");
    registerInterface<ps_object_preset_t>("ps_object_preset_t");
    // A queued connection copies its arguments and finds their types by name. If a container such
    // as this one is unknown, Qt prints a warning and the slot is not called.
    qRegisterMetaType<ps_objects_map>("ps_objects_map");
    qRegisterMetaType<ps_scenary_map>("ps_scenary_map");

    // Records as copyable values.
    qRegisterMetaType<ps_object_scheduler_t>("ps_object_scheduler_t");
    // Value entries need a default constructor, a copy constructor and a destructor that are
    // public. Taking the copy constructor away from one of these classes stops this method from
    // compiling.
    qRegisterMetaType<ps_object_cron_t>("ps_object_cron_t");
    qRegisterMetaType<ps_object_astro_t>("ps_object_astro_t");
    qRegisterMetaType<ps_object_element_t>("ps_object_element_t");
    // The only entry for ps_object_t here is by value; it has no pointer name and no QML type in
    // this method.
    qRegisterMetaType<ps_object_t>("ps_object_t");

    // The text must equal the normalized form of the type in signatures, without extra spaces,
    // because the lookup compares names and does not parse C++.
    qRegisterMetaType<QList<QStringList>>("QList<QStringList>");
    qRegisterMetaType<device_map>("device_map");
    // Only the pointer is needed here, without a list property, so the star is written by hand and
    // registerInterface() is not used.
    qRegisterMetaType<VersionInfo *>("VersionInfo*");

    // Presence simulation.
    qmlRegisterType<psi_object_presencesimulation_week_t>(CorePresenceSimulation, 1, 0, "PresSimWeek");
    // The QML names in this module are short forms chosen apart from the class names:
    // psi_object_presencesimulation_day_t is PresSimDay. Renaming a class leaves QML untouched,
    // and searches have to use both names.
    qmlRegisterType<psi_object_presencesimulation_day_t>(CorePresenceSimulation, 1, 0, "PresSimDay");
    qmlRegisterType<psi_object_presencesimulation_hour_t>(CorePresenceSimulation, 1, 0, "PresSimHour");
    qmlRegisterType<psi_object_presencesimulation_minute_t>(CorePresenceSimulation, 1, 0, "PresSimMin");
    // PresSimPref, PresSimRealtime and PresSimData stand for three different records: the
    // persistent one, the realtime one and the one of the presence simulation data itself.
    qmlRegisterType<ps_presencesimulation_t>(CorePresenceSimulation, 1, 0, "PresSimPref");
    qmlRegisterType<rt_presencesimulation_t>(CorePresenceSimulation, 1, 0, "PresSimRealtime");
    qmlRegisterType<psi_data_t>(CorePresenceSimulation, 1, 0, "PresSimData");

    // Terminal project import.
    qmlRegisterType<ConvTerminal>(CoreConverter, 1, 0, "ConvTerminal");
    // The line above gives QML the type; this one adds the pointer and list names for signatures.
    registerInterface<ConvTerminal>("ConvTerminal");

    // Containers of the configuration objects for the serializer.
    JsonSerializer::registerMapConverters<Device *>();
    // The template argument is the type held in the container, pointer included. Lists and maps
    // are separate converters, so EtsImportRule needs both calls while Device and GuiFunc get only
    // the one for maps.
    JsonSerializer::registerListConverters<EtsImportRule *>();
    JsonSerializer::registerMapConverters<EtsImportRule *>();
    JsonSerializer::registerMapConverters<GuiFunc *>();
}

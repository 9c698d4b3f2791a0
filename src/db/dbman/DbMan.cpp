/*
 * Ties the interface to one panel database: it holds the stores and models QML works with, passes
 * requests to NetMan and takes its answers by signals, and reads and writes the JSON configuration
 * files and the export file. createDatabase binds the stores to the current database under
 * NetMan's mutex, links the signals and then runs the checks that may wait for the panel;
 * resetDatabase undoes this. Panel records are copied under the database's locks and swapped in as
 * new objects. An export joins compressed sections in a fixed order; a restore reads and migrates
 * the whole file before it changes local records or sends data.
 */
#include "DbMan.h"

#include "BarcodeScanFilter.h"
#include "BaosElementRoad.h"
#include "CronTab.h"
#include "DataModelFilter.h"
#include "DeviceModel.h"
#include "ExportFile.h"
#include "Device.h"
#include "DriverModel.h"
#include "DriverModelBaos.h"
#include "DriverModelElement.h"
#include "DriverModelKnx.h"
#include "ElementFunctionTable.h"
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
#include "NetMan.h"
#include "PrefModel.h"
#include "PrefModelElement.h"
#include "RoomBroadcast.h"
#include "RulesModel.h"
#include "Theme.h"
#include "UserModel.h"
#include "VersionInfo.h"
#include "KnxDptTable.h"
#include "baos_check_repair.h"
#include "baos_item_detail_t.h"
#include "baos_element_creation_t.h"
#include "classlogs.h"

#include "database_t.h"
#include "migration/migration_t.h"
#include "persistent/ps_data_t.h"
#include "utility/apply_result_t.h"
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
#include "persistent/dbs/ps_drivers_t.h"
#include "persistent/dbs/ps_storage_t.h"
#include "persistent/objects/drivers/ps_drivers_baos_t.h"
#include "persistent/objects/drivers/ps_drivers_knx_t.h"
#include "persistent/objects/drivers/ps_object_driver_baos_bus_detail_t.h"
#include "persistent/ps_handler_topic_t.h"
#include "definition/psi_type_state_presence_simulation_t.h"
#include "definition/type_interfaces_baos_t.h"
#include "definition/type_object_t.h"
#include "presencesimulation/objects/psi_object_presencesimulation_day_t.h"
#include "presencesimulation/objects/psi_object_presencesimulation_hour_t.h"
#include "presencesimulation/objects/psi_object_presencesimulation_minute_t.h"
#include "presencesimulation/objects/psi_object_presencesimulation_week_t.h"
#include "presencesimulation/psi_data_t.h"
#include "realtime/dbs/rt_drivers_baos_t.h"
#include "realtime/dbs/rt_drivers_knx_t.h"
#include "realtime/dbs/rt_presencesimulation_t.h"
#include "realtime/dbs/rt_system_t.h"
#include "realtime/objects/rt_object_hydro_t.h"
#include "realtime/objects/rt_object_installation_mqtt_device_t.h"
#include "realtime/objects/rt_object_notify_t.h"
#include "realtime/objects/rt_object_presencesimulation_action_t.h"
#include "realtime/objects/rt_object_thermo_t.h"
#include "realtime/objects/rt_object_thermostat_t.h"
#include "utility/json_file_t.h"
#include "utility/serializer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMetaProperty>
#include <QMutexLocker>
#include <QQmlEngine>
#include <QQmlListProperty>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>
#include <QtQml>

#include <memory>
#include <vector>

using jsonserializer::JsonSerializer;
using database::persistent::dbs::ps_general_t;
using database::persistent::dbs::ps_versions_t;
using database::realtime::dbs::rt_astronomical_t;
using database::realtime::objects::rt_object_installation_mqtt_device_t;

namespace {

// Set by getInstance once the constructor has returned and cleared by the destructor. While the
// constructor runs it is still null, so code called from there must not use getInstance, which
// would build a second manager.
DbMan *instance = nullptr;

constexpr int LogError = ::utility::logs::LOG_LEVEL_ERROR;
constexpr int LogWarning = ::utility::logs::LOG_LEVEL_WARNING;
// Bit 15 of the permission mask the theme holds for the current login; checkExternalImportAllowed
// tests it before it lets a file from outside in.
constexpr int AdminPermission = 0x8000;
// How long the loading screen waits for the panel's answer to a user deletion before
// onTimeoutDeleteRtUser takes it down.
constexpr int DeleteRtUserMs = 5000;
// Quiet time that has to pass after a consistency run reports its end before the run counts as
// over.
constexpr int WaitConsistencyMs = 1000;
// Longest wait for the panel database's consistency check before an export.
constexpr int MaxConsistencyWaitMs = 60000;

// Appended to the path of an unreadable configuration file to name the copy that is kept before
// the file is overwritten, as in "favorites.json.malformed".
const QString MalformedSuffix = QStringLiteral(".malformed");

// The text is an argument of a fixed "%s" format, not the format itself, so a percent sign in a
// path or an error text is printed as it stands. The two functions below do the same.
void logWarning(const QString &text)
{
    qWarning("%s", qUtf8Printable(text));
}

void logInfo(const QString &text)
{
    qInfo("%s", qUtf8Printable(text));
}

void logCritical(const QString &text)
{
    qCritical("%s", qUtf8Printable(text));
}

const char *const CoreDatabase = "Core.CoreDatabase";
const char *const CoreModels = "Core.Models";
const char *const CoreElements = "Core.Elements";
const char *const CorePresenceSimulation = "Core.PresenceSimulation";
const char *const CoreConverter = "Core.Converter";

// The pointer type and the QML list type of a class under a short name, so
// that signatures written with that name reach QML.
template<class T>
void registerInterface(const char *name)
{
    // For Device this registers "Device*" and "QQmlListProperty<Device>". The lookup compares
    // names as text, so the name passed in has to be spelled as in the signatures, without a
    // namespace. The temporary byte arrays live until the end of each statement, which is as long
    // as the registration needs the characters.
    const QByteArray type(name);
    qRegisterMetaType<T *>(QByteArray(type + '*').constData());
    qRegisterMetaType<QQmlListProperty<T>>(QByteArray("QQmlListProperty<" + type + '>').constData());
}

// Makes (on) or removes (off) one queued, unique connection.
template<typename Sender, typename Signal, typename Receiver, typename Slot>
void link(bool on, Sender *sender, Signal signal, Receiver *receiver, Slot slot)
{
    // A missing end makes the call a no-op, so callers need no test of their own. A queued
    // connection runs the slot from the receiver's event loop, which matters for signals raised on
    // the network thread. The unique flag works with member function pointers but not with
    // lambdas, so both must be member functions here.
    if (!sender || !receiver)
        return;
    if (on)
        QObject::connect(sender, signal, receiver, slot,
                         Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    else
        QObject::disconnect(sender, signal, receiver, slot);
}

// Compares cleaned absolute paths, so "/a/b/../c" is read as "/a/c"; symbolic links are not
// resolved. The slash added to the outer path keeps "/data/ab" from counting as inside "/data/a".
// A folder counts as inside itself, which copyDir needs for its test.
bool isInside(const QString &path, const QString &folder)
{
    const QString inner = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString outer = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    return inner == outer || inner.startsWith(outer + QLatin1Char('/'));
}

} // namespace

// ---- instance -------------------------------------------------------------------

DbMan *DbMan::getInstance()
{
    // The manager, its stores and its timers belong to the thread that makes this first call, and
    // that is the thread whose event loop runs the queued slots.
    if (!instance)
        instance = new DbMan();
    return instance;
}

// The file names are looked up by the CONFIGFILE_NAME_ constants, so their order here must be that
// of the constants. The loops in readConfig and writeConfig and the range test in serializeConfig
// depend on the same order.
DbMan::DbMan(QObject *parent)
    : QObject(parent)
    , configFileNames({QStringLiteral("user_pref.json"), QStringLiteral("favorites.json"),
                       QStringLiteral("devices.json"), QStringLiteral("version.json"),
                       QStringLiteral("device_info.json"), QStringLiteral("etsimport.json")})
{
    NetMan *net = NetMan::getInstance();

    // Stores and models in the order of the element, item, driver and
    // function stores.
    element_store = new ElementStore(this);
    item_store = new ItemStore(this);
    driver_store = new DriverStore(this);
    scheduler_store = new SchedulerStore(this);
    scenary_store = new ScenaryStore(this);
    rules_store = new RulesStore(this);
    notify_store = new NotifyStore(this);
    cloud_store = new CloudStore(this);
    general = new ps_general_t(this);
    guifunc_store = new GuiFuncStore(this);
    rt_astro = new rt_astronomical_t(this);
    user_store = new UserStore(this);
    thermo_store = new ThermoStore(this);
    serializer = new JsonSerializer(this);

    // Runs before the models and the connections below are made, so that the metatypes and the
    // container converters are in place when the first record is serialized or a queued argument
    // is copied.
    registerQmlTypes();
    serializer->setPolymorphing(JsonSerializer::Polymorphing::Enabled);
    modelusers = new UsersModel(this);
    etsirmodel = new EtsImportRuleModel(this);
    connectivity = new ConnectivityModel(this);
    presence_simulation = new PresSimModel(this);

    // The element and page stack slots are queued, so they run from the event loop after the store
    // has finished the update that raised the signal, not in the middle of it.
    const auto queuedUnique = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
    connect(element_store, &ElementStore::processElementChanged, this, &DbMan::onProcessElementChanged, queuedUnique);
    connect(element_store, &ElementStore::processPageStackChanged, this, &DbMan::onProcessPageStackChanged,
            queuedUnique);
    connect(element_store->getModel(), &ElementsModel::pluginsChanged, this, &DbMan::requestCheckPluginsPageVisibility);
    connect(item_store->getModel(), &ItemModel::baosIndexesExhausted, this,
            [this](const QString &message) { emit dbError(message, DBMAN_ERROR_BAOS_INDEX_OUT_OF_RANGE); });

    // The user list and the panel time are linked here once and are not part of connectNetMan and
    // disconnectNetMan, so they keep working while one panel database is exchanged for another.
    connect(this, &DbMan::dbRequestGetRtUsers, net, &NetMan::onRequestGetRtUsers);
    connect(net, &NetMan::processRtUsersChanged, this, &DbMan::onProcessRtUsersChanged, Qt::QueuedConnection);
    connect(net, &NetMan::processRtSystemDateTime, this, &DbMan::onProcessRtSystemDateTime,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));

    // Started by requestDeleteRtUser and stopped by a user answer that comes in time. As a single
    // shot it reports one timeout for one request, and a second request restarts the countdown.
    timerDeleteRtUser = new QTimer(this);
    timerDeleteRtUser->setInterval(DeleteRtUserMs);
    timerDeleteRtUser->setSingleShot(true);
    connect(timerDeleteRtUser, &QTimer::timeout, this, &DbMan::onTimeoutDeleteRtUser);

    // Elements reach the panel with their BAOS datapoints in KNX BAOS mode.
    BaosElementRoad::setFactory([] { return std::make_unique<baos_element_creation_t>(); });
    // So do the sequence button's two datapoints, as the other system
    // functions' datapoints do.
    ScenaryStore::setDatapointMaker([](SmartbuttonDatapoint &datapoint) {
        // Neither this function nor the factory above captures the manager, so both stay callable
        // even after the manager is gone.
        baos_item_detail_t detail(datapoint.itemKey, datapoint.name, datapoint.driverId, datapoint.dptTag,
                                  datapoint.typeFormat, datapoint.withCommand, datapoint.withStatus,
                                  datapoint.commandAddress, datapoint.statusAddress, datapoint.itemFlags);
        return detail.apply_to_database();
    });

    timerWaitConsistency = new QTimer(this);
    timerWaitConsistency->setInterval(WaitConsistencyMs);
    timerWaitConsistency->setSingleShot(true);
    connect(timerWaitConsistency, &QTimer::timeout, this, &DbMan::onTimeoutWaitConsistency);
}

// Unlike getInstance this does not build the manager, so callers have to be ready for null before
// the first use and after the destructor has run.
DbMan *DbMan::existingInstance()
{
    return instance;
}

DbMan::~DbMan()
{
    // Without this the pointer would dangle and getInstance would hand out a deleted object. The
    // stores and timers need no line here, as QObject deletes its children.
    if (instance == this)
        instance = nullptr;
}

void DbMan::registerQmlTypes()
{
    // The registrations belong to the process and not to one manager, so a manager built after
    // another was deleted skips them.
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
    qmlRegisterSingletonType<Info>("Core.Info", 1, 0, "Info", &Info::qmlInstance);
    qmlRegisterSingletonType<RoomBroadcast>("Core.RoomBroadcast", 1, 0, "RoomBroadcast", &RoomBroadcast::qmlInstance);
    // Gives QML the type and its enums, such as the status and error codes, while refusing to
    // create an instance; the object itself has to be handed to QML from C++.
    qmlRegisterUncreatableType<DbMan>(
        CoreDatabase, 1, 0, "CoreDbMan",
        QStringLiteral("CoreDbMan is uncreatable type, since it is a C++ singleton, can't be used this way in Qml space"));

    // Configuration objects and database records.
    qmlRegisterType<Favorites>(CoreDatabase, 1, 0, "Favorites");
    qmlRegisterType<UserPref>(CoreDatabase, 1, 0, "UserPref");
    qmlRegisterType<ps_object_item_t>(CoreDatabase, 1, 0, "PS_object_item_t");
    qmlRegisterType<ps_object_user_t>(CoreDatabase, 1, 0, "PS_object_user_t");
    qmlRegisterType<ps_object_rules_t>(CoreDatabase, 1, 0, "PS_object_rules_t");
    qmlRegisterType<ps_object_notify_t>(CoreDatabase, 1, 0, "PS_object_notify_t");
    qmlRegisterType<ps_email_notify_t>(CoreDatabase, 1, 0, "PS_email_notify_t");
    qmlRegisterType<ps_smtp_notify_t>(CoreDatabase, 1, 0, "PS_smtp_notify_t");
    qmlRegisterType<Device>(CoreDatabase, 1, 0, "Device");
    qmlRegisterType<ps_object_drivers_knx_bus_t>(CoreDatabase, 1, 0, "PS_object_drivers_knx_bus_t");
    qmlRegisterType<ps_object_drivers_baos_bus_t>(CoreDatabase, 1, 0, "PS_object_drivers_baos_bus_t");
    qmlRegisterType<ps_drivers_clock_t>(CoreDatabase, 1, 0, "PS_driver_clock_t");
    qmlRegisterType<ps_smartbutton_t>(CoreDatabase, 1, 0, "PS_smartbutton_t");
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
    qmlRegisterType<ps_elements_t>(CoreDatabase, 1, 0, "PS_elements_t");
    // Registered by value in addition to the QML type above, so the class has to stay copyable;
    // dropping its copy constructor would break this line.
    qRegisterMetaType<rt_object_thermostat_t>("rt_object_thermostat_t");
    qmlRegisterType<GuiFunc>(CoreDatabase, 1, 0, "GuiFunc");
    qmlRegisterType<ps_general_t>(CoreDatabase, 1, 0, "PS_general_t");
    qmlRegisterType<rt_astronomical_t>(CoreDatabase, 1, 0, "RT_astronomical_t");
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
    qmlRegisterType<CronTab>(CoreModels, 1, 0, "CronTab");
    qmlRegisterType<PrefModel>(CoreModels, 1, 0, "PrefModel");
    qmlRegisterType<PrefModelElement>(CoreModels, 1, 0, "PrefModelElement");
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
    qmlRegisterUncreatableType<ScenarioAction>(CoreModels, 1, 0, "ScenarioAction", QStringLiteral("This class is abstract"));

    // Elements.
    qmlRegisterType<ps_object_element_t>(CoreElements, 1, 0, "PS_object_element_t");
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
    // The engine calls this factory at the first use of the singleton and owns the object it
    // returns, which is why the object gets no parent.
    qmlRegisterSingletonType<ElementLockUiMap>(CoreElements, 1, 0, "ElementLockUiMap",
                                               [](QQmlEngine *, QJSEngine *) -> QObject * { return new ElementLockUiMap(); });

    // Short names of the classes that signatures and QML properties use.
    registerInterface<ps_object_item_t>("ps_object_item_t");
    registerInterface<ps_object_element_t>("ps_object_element_t");
    registerInterface<ps_object_drivers_knx_bus_t>("ps_object_drivers_knx_bus_t");
    registerInterface<ps_object_drivers_baos_bus_t>("ps_object_drivers_baos_bus_t");
    registerInterface<ps_drivers_clock_t>("ps_drivers_clock_t");
    registerInterface<ps_general_t>("ps_general_t");
    registerInterface<rt_astronomical_t>("rt_astronomical_t");
    registerInterface<PrefModelElement>("PrefModelElement");
    registerInterface<DriverModelElement>("DriverModelElement");
    registerInterface<DriverModel>("DriverModel");
    registerInterface<DriverModelKnx>("DriverModelKnx");
    registerInterface<DriverModelBaos>("DriverModelBaos");
    registerInterface<DriverStore>("DriverStore");
    registerInterface<rt_drivers_knx_t>("rt_drivers_knx_t");
    registerInterface<rt_drivers_baos_t>("rt_drivers_baos_t");
    registerInterface<rt_object_installation_mqtt_device_t>("rt_object_installation_mqtt_device_t");
    registerInterface<GuiFunc>("GuiFunc");
    qRegisterMetaType<map_guifunc>("map_guifunc");
    registerInterface<Device>("Device");
    registerInterface<ps_presencesimulation_t>("ps_presencesimulation_t");
    registerInterface<ps_smartbutton_t>("ps_smartbutton_t");
    registerInterface<ps_object_scenary_t>("ps_object_scenary_t");
    registerInterface<ps_object_user_t>("ps_object_user_t");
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
    registerInterface<rt_object_thermostat_t>("rt_object_thermostat_t");
    registerInterface<rt_object_thermo_t>("rt_object_thermo_t");
    registerInterface<rt_object_hydro_t>("rt_object_hydro_t");
    registerInterface<ps_object_preset_t>("ps_object_preset_t");
    qRegisterMetaType<ps_objects_map>("ps_objects_map");
    qRegisterMetaType<ps_scenary_map>("ps_scenary_map");

    // Records as copyable values.
    qRegisterMetaType<ps_object_scheduler_t>("ps_object_scheduler_t");
    qRegisterMetaType<ps_object_cron_t>("ps_object_cron_t");
    qRegisterMetaType<ps_object_astro_t>("ps_object_astro_t");
    qRegisterMetaType<ps_object_element_t>("ps_object_element_t");
    qRegisterMetaType<ps_object_t>("ps_object_t");

    qRegisterMetaType<QList<QStringList>>("QList<QStringList>");
    qRegisterMetaType<device_map>("device_map");
    qRegisterMetaType<VersionInfo *>("VersionInfo*");

    // Presence simulation.
    qmlRegisterType<psi_object_presencesimulation_week_t>(CorePresenceSimulation, 1, 0, "PresSimWeek");
    qmlRegisterType<psi_object_presencesimulation_day_t>(CorePresenceSimulation, 1, 0, "PresSimDay");
    qmlRegisterType<psi_object_presencesimulation_hour_t>(CorePresenceSimulation, 1, 0, "PresSimHour");
    qmlRegisterType<psi_object_presencesimulation_minute_t>(CorePresenceSimulation, 1, 0, "PresSimMin");
    qmlRegisterType<ps_presencesimulation_t>(CorePresenceSimulation, 1, 0, "PresSimPref");
    qmlRegisterType<rt_presencesimulation_t>(CorePresenceSimulation, 1, 0, "PresSimRealtime");
    qmlRegisterType<psi_data_t>(CorePresenceSimulation, 1, 0, "PresSimData");

    // Terminal project import.
    qmlRegisterType<ConvTerminal>(CoreConverter, 1, 0, "ConvTerminal");
    registerInterface<ConvTerminal>("ConvTerminal");

    // Containers of the configuration objects for the serializer.
    JsonSerializer::registerMapConverters<Device *>();
    JsonSerializer::registerListConverters<EtsImportRule *>();
    JsonSerializer::registerMapConverters<EtsImportRule *>();
    JsonSerializer::registerMapConverters<GuiFunc *>();
}

// ---- properties -----------------------------------------------------------------

#define DBMAN_OBJECT_SETTER(Name, member, Type)                                                    \
    void DbMan::Name(Type *value)                                                                  \
    {                                                                                              \
        if (member == value)                                                                       \
            return;                                                                                \
        member = value;                                                                            \
        emit member##Changed(value);                                                               \
    }

// The member is set before the signal goes out, so a slot that calls the getter reads the new
// value. The signal's name is pasted from the member's name: installationid gives
// installationidChanged. Renaming a member therefore means renaming its signal as well. An equal
// value emits nothing, which keeps two-way bindings from going round in circles.
#define DBMAN_VALUE_SETTER(Name, member, Type)                                                     \
    void DbMan::Name(Type value)                                                                   \
    {                                                                                              \
        if (member == value)                                                                       \
            return;                                                                                \
        member = value;                                                                            \
        emit member##Changed(member);                                                              \
    }

// The object setters just swap the pointer and announce it. The previous object is neither deleted
// nor given another parent; that is left to callers such as destroyGeneral and
// replaceConfigObject, which keep the old pointer before they call.
DBMAN_OBJECT_SETTER(setElement_store, element_store, ElementStore)
DBMAN_OBJECT_SETTER(setItem_store, item_store, ItemStore)
DBMAN_OBJECT_SETTER(setDriver_store, driver_store, DriverStore)
DBMAN_OBJECT_SETTER(setGuifunc_store, guifunc_store, GuiFuncStore)
DBMAN_OBJECT_SETTER(setRules_store, rules_store, RulesStore)
DBMAN_OBJECT_SETTER(setUser_store, user_store, UserStore)
DBMAN_OBJECT_SETTER(setCloud_store, cloud_store, CloudStore)
DBMAN_OBJECT_SETTER(setGeneral, general, ps_general_t)
DBMAN_OBJECT_SETTER(setFavorites, favorites, Favorites)
DBMAN_OBJECT_SETTER(setUser_pref, user_pref, UserPref)
DBMAN_OBJECT_SETTER(setRt_astro, rt_astro, rt_astronomical_t)
DBMAN_OBJECT_SETTER(setPresence_simulation, presence_simulation, PresSimModel)
DBMAN_VALUE_SETTER(setEnableTemperatureOutdoor, enableTemperatureOutdoor, bool)
DBMAN_VALUE_SETTER(setEnableTemperatureIndoor, enableTemperatureIndoor, bool)
DBMAN_VALUE_SETTER(setInstallationmaster, installationmaster, const QString &)
DBMAN_VALUE_SETTER(setInstallationdescription, installationdescription, const QString &)
DBMAN_VALUE_SETTER(setInstallationid, installationid, const QString &)
DBMAN_VALUE_SETTER(setEtsimportconf, etsimportconf, const QVariantMap &)

#undef DBMAN_OBJECT_SETTER
#undef DBMAN_VALUE_SETTER

void DbMan::setDevice_store(DeviceStore *value)
{
    // Written out instead of made by the macro, because the write request has to be moved from the
    // old store to the new one before anyone is told of the change.
    if (device_store == value)
        return;
    DeviceStore *previous = device_store;
    device_store = value;
    linkDeviceStore(previous);
    emit device_storeChanged(value);
}

void DbMan::setDatabase_versions(ps_versions_t *value)
{
    // This setter and those of the version store and the ETS information emit no signal and do not
    // release what they replace. replaceConfigObject releases the latter two, createVersions and
    // destroyVersions look after the database versions.
    database_versions = value;
}

void DbMan::setVersion_store(VersionStore *value)
{
    version_store = value;
}

void DbMan::setEts_info(EtsInfo *value)
{
    ets_info = value;
}

void DbMan::setCterminal(ConvTerminal *value)
{
    if (cterminal == value)
        return;
    cterminal = value;
    emit cterminalChanged(value);
}

// Makes a new converter for the given file and announces it. The previous converter is deleted at
// once, so a pointer kept from an earlier call must not be used after this one. Deleting null does
// nothing, hence no test on the first call.
ConvTerminal *DbMan::createTerminalConverter(QString file)
{
    delete cterminal.data();
    cterminal = new ConvTerminal(this, file);
    // Returned to QML, it stays the manager's.
    QQmlEngine::setObjectOwnership(cterminal, QQmlEngine::CppOwnership);
    emit cterminalChanged(cterminal);
    return cterminal;
}

// The property reads null right away, while the object itself goes only when control is back in
// the event loop, so the call may come from one of the converter's own signals.
void DbMan::destroyTerminalConverter()
{
    if (cterminal)
        cterminal->deleteLater();
    cterminal = nullptr;
    emit cterminalChanged(nullptr);
}

// Moves the write request from the previous store to the current one; previous is null at the
// first store. writeDevices writes whatever store the manager holds, so a request from a store no
// longer held would cause a needless write.
void DbMan::linkDeviceStore(DeviceStore *previous)
{
    if (previous)
        disconnect(previous, &DeviceStore::writeDevicesRequested, this, &DbMan::writeDevices);
    if (device_store) {
        // The folder is a class-wide setting of Device. It is set here as well as in
        // readConfigFile, because a store can be put in place through setDevice_store without a
        // file being read.
        Device::setConfigFolder(configFolder());
        connect(device_store, &DeviceStore::writeDevicesRequested, this, &DbMan::writeDevices,
                Qt::UniqueConnection);
    }
}

// Returns a new list of the model's own rule pointers with the empty entries left out, so
// serializeConfig can write each one without a test. The caller gets no ownership, and the list is
// empty when there is no model.
QList<EtsImportRule *> DbMan::getEtsImportRules() const
{
    QList<EtsImportRule *> rules;
    if (!etsirmodel)
        return rules;
    for (EtsImportRule *rule : etsirmodel->rules()) {
        if (rule)
            rules.append(rule);
    }
    return rules;
}

// Stands in when etsimport.json is missing or holds an empty "config" object. The keys are the
// option names used in that file, so renaming one would cut the link to settings already saved.
QVariantMap DbMan::getDefaultEtsImportConf()
{
    return {{QStringLiteral("opt_delete_ex"), false},
            {QStringLiteral("opt_append_new"), true},
            {QStringLiteral("opt_update_ex"), true},
            {QStringLiteral("opt_remove_miss"), false},
            {QStringLiteral("opt_enable_imru"), false}};
}

// Empties the model and fills it in the order of the list, so an empty list leaves no rules. A
// rule without a parent becomes a child of the manager and is freed with it at the latest; one
// that has a parent keeps it.
void DbMan::replaceEtsImportRules(const QList<EtsImportRule *> &rules)
{
    if (!etsirmodel)
        return;
    etsirmodel->clear();
    for (EtsImportRule *rule : rules) {
        if (!rule)
            continue;
        if (!rule->parent())
            rule->setParent(this);
        etsirmodel->append(rule);
    }
}

// ---- NetMan link ----------------------------------------------------------------

void DbMan::connectNetMan()
{
    // Requests leave as signals of the manager and answers come back as signals of NetMan, queued
    // both ways, so neither side runs in the other's call. Each line has its counterpart in
    // disconnectNetMan; a pair added here alone would go on delivering after resetDatabase.
    netManConnected = true;
    NetMan *net = NetMan::getInstance();
    const bool on = true;
    link(on, this, &DbMan::dbRequestSetDb, net, &NetMan::onGuiRequestSetDb);
    link(on, this, &DbMan::dbRequestSetRtUserEnabled, net, &NetMan::onRequestSetUserEnabled);
    link(on, this, &DbMan::dbRequestSetRtUserDescription, net, &NetMan::onRequestSetUserDescription);
    link(on, net, &NetMan::processRtUserChanged, this, &DbMan::onProcessRtUserChanged);
    link(on, this, &DbMan::dbRequestSetStorage, net, &NetMan::onRequestSetStorage);
    link(on, net, &NetMan::processStorageChanged, this, &DbMan::onProcessStorageChanged);
    link(on, this, &DbMan::dbRequestDeleteRtUser, net, &NetMan::onRequestDeleteUser);
    link(on, this, &DbMan::dbRequestSetInstallationDescription, net, &NetMan::onRequestSetInstallationDescription);
    link(on, this, &DbMan::dbRequestSetEnableCloud, net, &NetMan::onRequestSetEnableCloud);
    link(on, this, &DbMan::dbRequestSetCloudApiToken, net, &NetMan::onRequestSetCloudApiToken);
    link(on, net, &NetMan::processRtInstallationChanged, this, &DbMan::onProcessRtInstallationChanged);
    link(on, net, &NetMan::processRtInstallationIdChanged, this, &DbMan::onProcessRtInstallationIdChanged);
    link(on, net, &NetMan::processRtInstallationDescriptionChanged, this,
         &DbMan::onProcessRtInstallationDescriptionChanged);
    link(on, net, &NetMan::processRtInstallationMasterChanged, this, &DbMan::onProcessRtInstallationMasterChanged);
    link(on, this, &DbMan::dbRequestGetInstallationId, net, &NetMan::onRequestGetInstallationId);
    link(on, this, &DbMan::dbRequestGetInstallationDescription, net, &NetMan::onRequestGetInstallationDescription);
    link(on, net, &NetMan::processGeneralChanged, this, &DbMan::onProcessGeneralChanged);
    link(on, this, &DbMan::dbRequestGetRtAstronomical, net, &NetMan::onGuiRequestRtGetAstronomical);
    link(on, net, &NetMan::processRtAstronomicalChanged, this, &DbMan::onProcessRtAstronomicalChanged);
    link(on, this, &DbMan::dbRequestSetPresenceSimulation, net, &NetMan::onGuiRequestSetPresenceSimulation);
    link(on, net, &NetMan::processPresenceSimulationChanged, this, &DbMan::onProcessPresenceSimulationChanged);
    link(on, this, &DbMan::dbRequestGetRtPresenceSimulation, net, &NetMan::onGuiRequestRtGetPresenceSimulation);
    link(on, this, &DbMan::dbRequestGetPresenceSimulationData, net, &NetMan::onGuiRequestGetPresenceSimulationData);
    link(on, this, &DbMan::dbRequestPresenceSimulationDataSetAction, net,
         &NetMan::onGuiRequestPresenceSimulationDataSetAction);
    link(on, this, &DbMan::dbRequestPresenceSimulationDataDeleteAction, net,
         &NetMan::onGuiRequestPresenceSimulationDataDeleteAction);
    link(on, this, &DbMan::dbRequestPresenceSimulationDataDeleteHour, net,
         &NetMan::onGuiRequestPresenceSimulationDataDeleteHour);
    link(on, this, &DbMan::dbRequestPresenceSimulationDataDeleteDay, net,
         &NetMan::onGuiRequestPresenceSimulationDataDeleteDay);
    link(on, this, &DbMan::dbRequestPresenceSimulationDataDelete, net,
         &NetMan::onGuiRequestPresenceSimulationDataDelete);
    link(on, net, &NetMan::processPresenceSimulationError, this, &DbMan::onProcessPresenceSimulationError);
    link(on, net, &NetMan::processRtPresenceSimulationChanged, this, &DbMan::onProcessRtPresenceSimulationChanged);
    link(on, net, &NetMan::processPresenceSimulationDataChanged, this, &DbMan::onProcessPresenceSimulationDataChanged);
    link(on, this, &DbMan::dbRequestPauseConnection, net, &NetMan::onPauseConnection);
    link(on, this, &DbMan::dbRequestResumeConnection, net, &NetMan::onResumeConnection);
    // This sender belongs to the database and not to NetMan. It can be linked only while a
    // database exists and has to be linked again for a new one, which createDatabase does by
    // calling reconnectNetMan.
    if (net->database)
        link(on, net->database->getPersistent()->getHandlerTopic(),
             &database::persistent::ps_handler_topic_t::onPersistentConsistencyInRun, this,
             &DbMan::onPersistentConsistencyInRun);
}

void DbMan::disconnectNetMan()
{
    // Takes apart the pairs made by connectNetMan. Calls that were already queued are still
    // delivered afterwards, so the slots have to cope with a database that is gone, as their tests
    // of net->database do.
    netManConnected = false;
    NetMan *net = NetMan::getInstance();
    const bool off = false;
    link(off, this, &DbMan::dbRequestSetDb, net, &NetMan::onGuiRequestSetDb);
    link(off, this, &DbMan::dbRequestSetRtUserEnabled, net, &NetMan::onRequestSetUserEnabled);
    link(off, this, &DbMan::dbRequestSetRtUserDescription, net, &NetMan::onRequestSetUserDescription);
    link(off, net, &NetMan::processRtUserChanged, this, &DbMan::onProcessRtUserChanged);
    link(off, this, &DbMan::dbRequestSetStorage, net, &NetMan::onRequestSetStorage);
    link(off, net, &NetMan::processStorageChanged, this, &DbMan::onProcessStorageChanged);
    link(off, this, &DbMan::dbRequestDeleteRtUser, net, &NetMan::onRequestDeleteUser);
    link(off, this, &DbMan::dbRequestSetInstallationDescription, net, &NetMan::onRequestSetInstallationDescription);
    link(off, this, &DbMan::dbRequestSetEnableCloud, net, &NetMan::onRequestSetEnableCloud);
    link(off, this, &DbMan::dbRequestSetCloudApiToken, net, &NetMan::onRequestSetCloudApiToken);
    link(off, net, &NetMan::processRtInstallationChanged, this, &DbMan::onProcessRtInstallationChanged);
    link(off, net, &NetMan::processRtInstallationIdChanged, this, &DbMan::onProcessRtInstallationIdChanged);
    link(off, net, &NetMan::processRtInstallationDescriptionChanged, this,
         &DbMan::onProcessRtInstallationDescriptionChanged);
    link(off, net, &NetMan::processRtInstallationMasterChanged, this, &DbMan::onProcessRtInstallationMasterChanged);
    link(off, this, &DbMan::dbRequestGetInstallationId, net, &NetMan::onRequestGetInstallationId);
    link(off, this, &DbMan::dbRequestGetInstallationDescription, net, &NetMan::onRequestGetInstallationDescription);
    link(off, net, &NetMan::processGeneralChanged, this, &DbMan::onProcessGeneralChanged);
    link(off, this, &DbMan::dbRequestGetRtAstronomical, net, &NetMan::onGuiRequestRtGetAstronomical);
    link(off, net, &NetMan::processRtAstronomicalChanged, this, &DbMan::onProcessRtAstronomicalChanged);
    link(off, this, &DbMan::dbRequestSetPresenceSimulation, net, &NetMan::onGuiRequestSetPresenceSimulation);
    link(off, net, &NetMan::processPresenceSimulationChanged, this, &DbMan::onProcessPresenceSimulationChanged);
    link(off, this, &DbMan::dbRequestGetRtPresenceSimulation, net, &NetMan::onGuiRequestRtGetPresenceSimulation);
    link(off, this, &DbMan::dbRequestGetPresenceSimulationData, net, &NetMan::onGuiRequestGetPresenceSimulationData);
    link(off, this, &DbMan::dbRequestPresenceSimulationDataSetAction, net,
         &NetMan::onGuiRequestPresenceSimulationDataSetAction);
    link(off, this, &DbMan::dbRequestPresenceSimulationDataDeleteAction, net,
         &NetMan::onGuiRequestPresenceSimulationDataDeleteAction);
    link(off, this, &DbMan::dbRequestPresenceSimulationDataDeleteHour, net,
         &NetMan::onGuiRequestPresenceSimulationDataDeleteHour);
    link(off, this, &DbMan::dbRequestPresenceSimulationDataDeleteDay, net,
         &NetMan::onGuiRequestPresenceSimulationDataDeleteDay);
    link(off, this, &DbMan::dbRequestPresenceSimulationDataDelete, net,
         &NetMan::onGuiRequestPresenceSimulationDataDelete);
    link(off, net, &NetMan::processPresenceSimulationError, this, &DbMan::onProcessPresenceSimulationError);
    link(off, net, &NetMan::processRtPresenceSimulationChanged, this, &DbMan::onProcessRtPresenceSimulationChanged);
    link(off, net, &NetMan::processPresenceSimulationDataChanged, this, &DbMan::onProcessPresenceSimulationDataChanged);
    link(off, this, &DbMan::dbRequestPauseConnection, net, &NetMan::onPauseConnection);
    link(off, this, &DbMan::dbRequestResumeConnection, net, &NetMan::onResumeConnection);
    if (net->database)
        link(off, net->database->getPersistent()->getHandlerTopic(),
             &database::persistent::ps_handler_topic_t::onPersistentConsistencyInRun, this,
             &DbMan::onPersistentConsistencyInRun);
}

void DbMan::reconnectNetMan()
{
    if (netManConnected)
        disconnectNetMan();
    connectNetMan();
}

// ---- panel database -------------------------------------------------------------

void DbMan::createDatabase()
{
    NetMan *net = NetMan::getInstance();
    {
        // The mutex is held for the whole rebinding, so that the stores, the copied records and
        // the links all come from one and the same database even if the network thread wants to
        // exchange it meanwhile.
        QMutexLocker locker(&net->mutex);
        if (netManConnected)
            disconnectNetMan();
        // readConfig passes over these two files, so they are read here, before the stores are
        // bound. getPersistentDbToFileName and getPersistentDbToFilePath later depend on the ETS
        // information.
        if (Info::getAppKnxBaosMode()) {
            readConfigFile(CONFIGFILE_NAME_BAOS_VERSION);
            readConfigFile(CONFIGFILE_NAME_BAOS_ETSINFO);
        }
        // Reads the database's version record before the stores load. Without a database the
        // record of the last one is left as it is here; resetDatabase is what drops it.
        if (net->database)
            createVersions();
        // Without a database the stores only reload their (empty) models.
        if (driver_store) {
            driver_store->disconnectDatabase();
            driver_store->connectDatabase();
            // The store object is the same as before, so the signal tells of no new pointer; it
            // makes bindings on the store's contents evaluate again. The same holds for the stores
            // that follow.
            emit driver_storeChanged(driver_store);
        }
        if (item_store) {
            item_store->reconnectDatabase();
            emit item_storeChanged(item_store);
        }
        if (element_store) {
            element_store->disconnectDatabase();
            element_store->connectDatabase();
            emit element_storeChanged(element_store);
        }
        if (user_store) {
            user_store->reconnectDatabase();
            emit user_storeChanged(user_store);
        }
        if (rules_store) {
            rules_store->reconnectDatabase();
            emit rules_storeChanged(rules_store);
        }
        if (scenary_store) {
            scenary_store->disconnectDatabase();
            scenary_store->connectDatabase();
            emit scenary_storeChanged(scenary_store);
        }
        if (scheduler_store) {
            scheduler_store->reconnectDatabase();
            emit scheduler_storeChanged(scheduler_store);
        }
        if (notify_store) {
            notify_store->reconnectDatabase();
            emit notify_storeChanged(notify_store);
        }
        if (thermo_store) {
            thermo_store->reconnectDatabase();
            emit thermo_storeChanged(thermo_store);
        }
        // The records below are copies of what the database holds, so without one there is nothing
        // to copy and the objects already in place are left as they are.
        if (net->database) {
            createGeneral();
            createGuiFuncStore();
            createCloudStore();
            updatePresenceSimulationModel();
        } else {
            LOG_ASYNCH(LogWarning, QStringLiteral("No panel database yet, only the link to the network manager is made"));
        }
        // Linked after the stores and records are filled, so that an answer from NetMan finds them
        // bound to this database. The link is made without a database too, as requests and answers
        // about the installation do not need one.
        reconnectNetMan();
        if (net->database)
            checkDriverKnx();
    }
    // What follows may wait for the panel's answers, which the network
    // thread delivers and which need NetMan's mutex: it runs without it.
    if (!net->database)
        return;
    // Adds the main and the system page stack where the database lacks one, before the plugin
    // check creates a room that belongs to the "sys" page.
    checkPageStack();
    checkPlugins();
    // Needs a filled element store: against an empty one every favourite would count as deleted
    // and the list would be wiped. That is why it stands behind the test for a database.
    purgeFavorites();
    if (Info::getAppKnxBaosMode() && Info::getInstance()->getAppIdeOnlyMode())
        process_check_repair();
    // The model is read once more, because the checks may have asked for a new BAOS bus or removed
    // or disabled KNX buses since the driver store was bound.
    if (driver_store)
        driver_store->updateModel();
}

void DbMan::resetDatabase()
{
    // The links go first, so that no new answers are queued for stores about to let go of their
    // data. The stores are unbound before the copied records are replaced. Afterwards the general
    // settings, the status-bar functions, the cloud settings and the astronomical data are empty
    // objects rather than null, so pages that are still open can go on reading them.
    if (netManConnected)
        disconnectNetMan();
    if (driver_store)
        driver_store->disconnectDatabase();
    if (item_store)
        item_store->disconnectDatabase();
    if (element_store)
        element_store->disconnectDatabase();
    if (user_store)
        user_store->disconnectDatabase();
    if (rules_store)
        rules_store->disconnectDatabase();
    if (scenary_store)
        scenary_store->disconnectDatabase();
    if (scheduler_store)
        scheduler_store->disconnectDatabase();
    if (notify_store)
        notify_store->disconnectDatabase();
    if (thermo_store)
        thermo_store->disconnectDatabase();
    destroyGeneral();
    destroyGuiFuncStore();
    destroyCloudStore();
    destroyRtAstro();
    destroyVersions();
    destroyPresenceSimulation();
}

// ---- status-bar functions -------------------------------------------------------

void DbMan::destroyGuiFuncStore()
{
    // Goes through null on purpose: the first signal makes bindings drop the old store before it
    // is deleted, the second gives them an empty one. A store with another parent is let go but
    // not deleted, as it belongs to someone else. When none was held, none is made and the signal
    // alone goes out.
    GuiFuncStore *old = guifunc_store;
    if (old) {
        if (item_store) {
            disconnect(item_store, &ItemStore::itemValueUpdated, old, &GuiFuncStore::itemValueUpdated);
            disconnect(old, &GuiFuncStore::request_set_value, item_store, &ItemStore::request_set_value);
        }
        setGuifunc_store(nullptr);
        if (old->parent() == this)
            delete old;
        setGuifunc_store(new GuiFuncStore(this));
    } else {
        emit guifunc_storeChanged(guifunc_store);
    }
}

// Exchanges the store in two steps. destroyGuiFuncStore leaves an empty placeholder, the real
// store is filled while nobody sees it and is then published, and the placeholder is deleted
// later. The interface thus goes from the old functions over an empty list to the new ones,
// without a half-read state between.
void DbMan::createGuiFuncStore()
{
    GuiFuncStore *kept = nullptr;
    if (guifunc_store) {
        destroyGuiFuncStore();
        kept = guifunc_store;
    }
    auto *store = new GuiFuncStore(this);
    NetMan *net = NetMan::getInstance();
    if (net->database) {
        const QJsonObject lists = net->database->getPersistent()->getData()->getStorage()->getObjects();
        QString error;
        // A list that cannot be read is logged and no more; the store is still linked and
        // published, so the rest of the interface finds an object to work with.
        if (!serializer->deserializeInto(lists, store, &error))
            logWarning(QStringLiteral("Status-bar functions not readable, none shown: ") + error);
    }
    if (item_store) {
        const auto queuedUnique = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
        connect(item_store, &ItemStore::itemValueUpdated, store, &GuiFuncStore::itemValueUpdated, queuedUnique);
        connect(store, &GuiFuncStore::request_set_value, item_store, &ItemStore::request_set_value, queuedUnique);
    }
    // Assigned directly and not through the setter, so that the temperature switches and the item
    // keys are settled before the change signal reaches the interface.
    guifunc_store = store;
    updateTemperatureSources();
    emit guifunc_storeChanged(store);
    if (kept && kept != store)
        kept->deleteLater();
}

// Derives two things from the function store: whether the outdoor and the indoor temperature are
// shown, and which items the store listens to. With the outdoor function enabled on item "12" and
// the indoor one disabled, the switches become true and false and the key list is just "12".
void DbMan::updateTemperatureSources()
{
    if (!guifunc_store)
        return;
    QStringList keys;
    const auto source = [this, &keys](int function, void (DbMan::*setter)(bool)) {
        // The entries are stored under the function's number written as text, hence the
        // conversion. A function without an entry counts as switched off.
        GuiFunc *entry = guifunc_store->getInstanceByKey(QString::number(function));
        const bool enabled = entry && entry->getEnabled();
        (this->*setter)(enabled);
        if (enabled)
            keys.append(entry->getId());
    };
    source(GuiFuncStore::GUI_FUNCTIONS_TEMPERATURE_OUTDOOR, &DbMan::setEnableTemperatureOutdoor);
    source(GuiFuncStore::GUI_FUNCTIONS_TEMPERATURE_INDOOR, &DbMan::setEnableTemperatureIndoor);
    guifunc_store->setItemKeys(keys);
    // Asks for the present values at once; otherwise the display would have to wait for the next
    // itemValueUpdated.
    if (!keys.isEmpty() && item_store)
        item_store->readRealtimeValues(keys);
}

void DbMan::onProcessStorageChanged(QString _prefix, QJsonObject json)
{
    // Neither argument is used. Whatever part of the storage changed, the store is rebuilt as a
    // whole from the storage the database holds.
    Q_UNUSED(_prefix)
    Q_UNUSED(json)
    createGuiFuncStore();
}

// Takes the edited entries, gives the temperature functions a BAOS datapoint where one is needed,
// and sends the list to the panel as one object. The held store is not replaced here; that happens
// in onProcessStorageChanged when the panel reports the new storage.
void DbMan::updateGuiFunction(QVariantMap map)
{
    const map_guifunc current = guifunc_store ? guifunc_store->getGuifunction() : map_guifunc();
    QJsonObject result;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // The entries arrive as QObject pointers inside variants and are cast back. One that is
        // something else is logged and left out of the result, and thus out of the list that is
        // sent.
        auto *entry = qobject_cast<GuiFunc *>(it.value().value<QObject *>());
        if (!entry) {
            logWarning(QStringLiteral("Status-bar function \"%1\" is no function record; skipping").arg(it.key()));
            continue;
        }
        if (Info::getAppKnxBaosMode() && guifunc_store) {
            for (int function : {int(GuiFuncStore::GUI_FUNCTIONS_TEMPERATURE_OUTDOOR),
                                 int(GuiFuncStore::GUI_FUNCTIONS_TEMPERATURE_INDOOR)}) {
                // The entry's name decides which of the two temperature functions it is; entries
                // of other functions fall through both turns of the loop and are sent as they are.
                if (entry->getName() != guifunc_store->getGuiFuncKey(function))
                    continue;
                // The datapoint is looked up in the stored entry and not in the edited one, so
                // that it is found and removed even if the edited entry has already lost its id.
                GuiFunc *stored = current.value(QString::number(function), nullptr);
                const QString storedItem = stored ? stored->getId() : QString();
                if (!entry->getEnabled()) {
                    if (!storedItem.isEmpty() && item_store)
                        item_store->request_remove_item(storedItem);
                    entry->setId(QString());
                } else {
                    std::unique_ptr<database::persistent::objects::ps_object_item_t> item(
                        storedItem.isEmpty() ? nullptr : ItemModel::copyOfItem(storedItem));
                    // A stored datapoint that still exists and has a status is used further.
                    // Without one, or when the item has been deleted in the meantime, a new
                    // datapoint is created that reads a status and sends no command.
                    if (!item || item->getStatus().isEmpty()) {
                        QString key;
                        baos_item_detail_t detail(
                            key,
                            QStringLiteral("%1.%2 - %3")
                                .arg(guifunc_store->getLocalizedPrefix(function),
                                     guifunc_store->getLocalizedGuiFuncName(function),
                                     ElementFunctionTable::label(ElementStore::ELEMENT_FUNCTION_TEMPERATURE)),
                            DriverStore::staticGetDriverId(DriverStore::DRIVER_TYPE_BAOS, QStringLiteral("1")),
                            KnxDptTable::tag(DriverStore::KNX_DPT_9), QStringLiteral("001"), false, true, QString(),
                            QString(), database::persistent::objects::ps_object_item_t::ITEM_FLAG_STATUS);
                        // The entry is tied to the new datapoint only after that has been created.
                        // On failure it keeps the id it came with and is still sent, so the user's
                        // other changes to it are not lost.
                        if (detail.apply_to_database())
                            entry->setId(key);
                        else
                            LOG_ASYNCH(LogError, QStringLiteral("No BAOS datapoint created for the status-bar function %1")
                                                     .arg(guifunc_store->getGuiFuncKey(function)));
                    }
                }
            }
        }
        QString error;
        result.insert(it.key(), serializer->serializeObject(entry, &error));
    }
    NetMan *net = NetMan::getInstance();
    if (!net->database) {
        LOG_ASYNCH(LogWarning, QStringLiteral("No panel database, status-bar functions not sent"));
        return;
    }
    // A client of a panel that is offline sends nothing. With another kind of service the online
    // state is not asked for. The same test guards the presence simulation settings and the
    // loading of a database.
    if (net->database->getService() == database::definition::service_t::client && !net->isServerOnline())
        return;
    net->database->getPersistent()->getData()->getStorage()->requestSetObjectList(QStringLiteral("guifunction"), result);
}

// ---- element changes and the checks of a new database ---------------------------

void DbMan::onProcessElementChanged(QString key, database::persistent::objects::ps_object_element_t *obj)
{
    // A null object is how the store reports a deleted element. Otherwise obj is a clone that
    // belongs to this slot until the model's answer shows whether it became a row; a clone that
    // did not is released below.
    if (!obj) {
        emit uiDeleteElement(key);
        return;
    }
    if (!element_store) {
        obj->deleteLater();
        return;
    }
    // Fetched before the model is changed, because after a replacement the key already leads to
    // the new object.
    database::persistent::objects::ps_object_element_t *previous = element_store->getElement(key);
    switch (element_store->setElementInModel(key, obj)) {
    case ElementsModel::RETURN_ELEMENT_REPLACE:
        if (previous) {
            emit uiReplaceElement(previous, obj);
            // The interface has taken the new element; the old one is no row.
            previous->deleteLater();
        }
        break;
    case ElementsModel::RETURN_ELEMENT_UPDATE:
        emit uiUpdateElement(key);
        // The model copied its values; the clone itself is not kept.
        obj->deleteLater();
        break;
    // The clone is now a row of the model and must not be released. The interface treats an added
    // element like an updated one and looks it up by its key.
    case ElementsModel::RETURN_ELEMENT_ADD:
        emit uiUpdateElement(key);
        break;
    default:
        obj->deleteLater();
        break;
    }
}

void DbMan::checkPageStack()
{
    // Sees to it that both the stack "0" and the stack "sys" exist. If one is missing, a new pair
    // is set that keeps the list of the other: {"0": [a, b]} becomes {"0": [a, b], "sys": []}.
    // With both present nothing is written.
    if (!element_store)
        return;
    const database::persistent::objects::map_stringlist stack = element_store->getPage_stack();
    const QString main = QStringLiteral("0");
    const QString system = QStringLiteral("sys");
    if (stack.contains(main) && stack.contains(system))
        return;
    element_store->setPage_stack({{main, stack.value(main)}, {system, stack.value(system)}});
}

void DbMan::purgeFavorites()
{
    // Keeps the order of the remaining favourites. The list is set only when something dropped
    // out, so an unchanged one raises no signal and causes no further work.
    if (!favorites || !element_store)
        return;
    const QStringList keys = favorites->getElement_list();
    QStringList kept;
    for (const QString &key : keys) {
        if (element_store->getElement(key))
            kept.append(key);
    }
    if (kept != keys)
        favorites->setElement_list(kept);
}

void DbMan::checkPlugins()
{
    using namespace database::persistent::objects;
    // Brings the database in line with the plugins: the plugin room has to exist, the presence
    // simulation element follows the state of the simulation, and the clock driver is switched off
    // when time synchronisation is not enabled. The objects passed to the requests are freed at
    // the end of their blocks, so the requests may use them only during the call.
    NetMan *net = NetMan::getInstance();
    if (!element_store || !net->database)
        return;
    const QString pluginRoom = element_store->getPluginRoomKey();
    if (!element_store->getElement(pluginRoom)) {
        std::unique_ptr<psoe_room> room(
            new psoe_room(pluginRoom, QString(), QString(), QVariantMap(), {QStringLiteral("sys")}, 0, QStringList(),
                          QString(), element_store->getOptionsDesign(database::persistent::dbs::ps_elements_t::OPTIONS_DESIGN_PLUGINS_PAGE), nullptr));
        element_store->request_set_element(pluginRoom, room.get());
    }
    if (Info::getPluginPresenceSimulationEnabled()) {
        const QString psiKey = QStringLiteral("plugin_psi");
        QString state;
        {
            // The state is copied out and the lock released before any request is made. The
            // requests may wait for the panel's answer, and the thread that delivers it could need
            // the same lock.
            database::persistent::persistent_t *persistent = net->database->getPersistent();
            QMutexLocker lock(persistent->dataLock());
            state = persistent->getData()->getPresencesimulation()->getState();
        }
        // A stopped simulation has no element on the plugin page, any other state needs one. An
        // element that is already there is left alone, so changes made to it are kept.
        if (state == database::definition::psi_type_state_presence_simulation_t::stop.ToString()) {
            if (element_store->getElement(psiKey))
                element_store->request_delete_element(psiKey);
        } else if (!element_store->getElement(psiKey)) {
            std::unique_ptr<psoe_pres_sim> psi(
                new psoe_pres_sim(psiKey, QString(), QString(), QVariantMap(), {pluginRoom}, 3, nullptr));
            psi->setProperty("auth", QVariantMap());
            element_store->request_set_element(psiKey, psi.get());
        }
    }
    if (!Info::getPluginDateTimeSynchEnabled()) {
        database::persistent::dbs::ps_drivers_t *drivers = net->database->getPersistent()->getData()->getDrivers();
        std::unique_ptr<database::persistent::objects::drivers::ps_drivers_clock_t> clock;
        {
            QMutexLocker lock(drivers->lock());
            // Copied under the lock and changed outside it. The held record stays as it is; the
            // change goes to the panel as a request.
            clock.reset(new database::persistent::objects::drivers::ps_drivers_clock_t(*drivers->getClock()));
        }
        clock->update_enabled(false, false);
        drivers->requestSetClock(clock.get());
    }
}

// Looks after the drivers of a new database. In BAOS mode the bus "1" has to exist and the KNX
// limits do not apply. Otherwise the number of KNX buses is cut to its limit first, and then the
// number of enabled ones among those that remain.
void DbMan::checkDriverKnx()
{
    using namespace database::persistent::objects::drivers;
    NetMan *net = NetMan::getInstance();
    if (!net->database)
        return;
    database::persistent::dbs::ps_drivers_t *drivers = net->database->getPersistent()->getData()->getDrivers();
    if (Info::getAppKnxBaosMode()) {
        bool found = false;
        {
            QMutexLocker lock(drivers->lock());
            found = drivers->getBaos()->getBus().contains(QStringLiteral("1"));
        }
        if (found) {
            logInfo(QStringLiteral("Found Baos Driver for id \"1\""));
            return;
        }
        logInfo(QStringLiteral("Baos Driver for id \"1\" not found, adding now"));
        // A missing bus is added only in IDE-only mode; elsewhere the log line above is all that
        // happens.
        if (!Info::getInstance()->getAppIdeOnlyMode())
            return;
        if (!DatabaseLink::requestDatabase(QStringLiteral("DbMan::checkDriverKnx")))
            return;
        auto *detail = new ps_object_driver_baos_bus_detail_t(QStringLiteral("0"), QString());
        std::unique_ptr<ps_object_drivers_baos_bus_t> bus(
            new ps_object_drivers_baos_bus_t(true, 0, database::definition::type_interfaces_baos_t::USB, detail));
        drivers->getBaos()->requestSetBus(QStringLiteral("1"), bus.get());
        return;
    }

    const int limit = Info::getLimitDriverKnx();
    QStringList keys;
    {
        QMutexLocker lock(drivers->lock());
        keys = drivers->getKnx()->getBus().keys();
    }
    if (keys.size() > limit) {
        LOG_ASYNCH(LogWarning, QStringLiteral("More KNX driver detected (%1) than allowed (%2); removing up to %2 from DB")
                                   .arg(keys.size())
                                   .arg(limit));
        if (!DatabaseLink::requestDatabase(QStringLiteral("DbMan::checkDriverKnx")))
            return;
        // Takes keys from the end of the list: with a limit of 1 and the keys "1", "2" and "3",
        // first "3" and then "2" is removed. A null bus stands for removal. What is left in keys
        // are the buses that stay, which the check of the enabled ones relies on, as the map may
        // still hold the removed ones.
        while (keys.size() > limit)
            drivers->getKnx()->requestSetBus(keys.takeLast(), nullptr);
    }
    const int enabledLimit = Info::getLimitEnabledDriverKnx();
    std::vector<std::pair<QString, std::unique_ptr<ps_object_drivers_knx_bus_t>>> buses;
    {
        QMutexLocker lock(drivers->lock());
        const ps_drivers_knx_bus_map map = drivers->getKnx()->getBus();
        for (const QString &key : qAsConst(keys)) {
            // Full copies, so that the loop at the end can change and send them without holding
            // the lock. A key without a bus is passed over.
            if (const ps_object_drivers_knx_bus_t *bus = map.value(key, nullptr))
                buses.emplace_back(key, std::make_unique<ps_object_drivers_knx_bus_t>(*bus));
        }
    }
    int enabledCount = 0;
    for (const auto &entry : buses)
        enabledCount += entry.second->getEnabled() ? 1 : 0;
    // Equal to the limit is still allowed, so a panel that keeps to it causes no request at all.
    if (enabledCount <= enabledLimit)
        return;
    LOG_ASYNCH(LogWarning, QStringLiteral("Amount of enabled KNX driver (%1) exceeding permitted limit of %2; disabling "
                                          "from last one until reaching permitted limit %2")
                               .arg(enabledCount)
                               .arg(enabledLimit));
    if (!DatabaseLink::requestDatabase(QStringLiteral("DbMan::checkDriverKnx")))
        return;
    int kept = 0;
    // The first enabled buses up to the limit stay on and later ones are switched off. With a
    // limit of 1 and the states on, off, on, the first stays, the second is skipped without being
    // counted and the third is disabled.
    for (auto &entry : buses) {
        if (!entry.second->getEnabled())
            continue;
        if (kept >= enabledLimit) {
            entry.second->setEnabled(false);
            drivers->getKnx()->requestSetBus(entry.first, entry.second.get());
        } else {
            ++kept;
        }
    }
}

void DbMan::createPresenceSimulation(bool check_plugins)
{
    updatePresenceSimulationModel();
    if (check_plugins)
        checkPlugins();
}

void DbMan::createPresenceSimulation()
{
    createPresenceSimulation(true);
}

void DbMan::onProcessPresenceSimulationChanged(QJsonObject json)
{
    // The message is not used: the settings are read again from the database. The plugin check
    // follows because the state may have changed to or from stopped, which decides whether the
    // element exists.
    Q_UNUSED(json)
    updatePresenceSimulationModel();
    checkPlugins();
}

void DbMan::updatePresenceSimulationModel()
{
    if (!presence_simulation)
        presence_simulation = new PresSimModel(this);
    NetMan *net = NetMan::getInstance();
    if (net->database) {
        database::persistent::persistent_t *persistent = net->database->getPersistent();
        std::unique_ptr<database::persistent::dbs::ps_presencesimulation_t> settings;
        {
            QMutexLocker lock(persistent->dataLock());
            // The snapshot is taken under the lock and freed at the end of this block, so the
            // model must copy what it needs in setPref and may not keep the pointer.
            settings.reset(new database::persistent::dbs::ps_presencesimulation_t(
                *persistent->getData()->getPresencesimulation()));
        }
        presence_simulation->setPref(settings.get());
    }
    // Emitted although the model object is usually the same one, so that bindings on its contents
    // are read again.
    emit presence_simulationChanged(presence_simulation);
}

// Unbound from the panel the model shows a stopped simulation without
// recorded data or running actions: nothing of the last panel is kept.
void DbMan::destroyPresenceSimulation()
{
    if (!presence_simulation)
        return;
    presence_simulation->setPref(nullptr);
    presence_simulation->setPsidata(nullptr);
    presence_simulation->setRt_actions(nullptr);
    emit presenceSimulationSynchLastActions(QStringList());
    emit presenceSimulationSynchNextActions(QStringList());
    emit presence_simulationChanged(presence_simulation);
}

void DbMan::onProcessPresenceSimulationDataChanged()
{
    NetMan *net = NetMan::getInstance();
    if (!net->database || !presence_simulation)
        return;
    database::presencesimulation::psi_data_t *part = net->database->getPresenceSimulation();
    database::presencesimulation::psi_data_t *copy = nullptr;
    {
        QMutexLocker lock(part->dataLock());
        // Copied under the data's own lock, because the network thread may go on changing it. The
        // copy is then handed to the model and not freed here.
        copy = new database::presencesimulation::psi_data_t(*part);
    }
    presence_simulation->setPsidata(copy);
}

QString DbMan::presenceSimulationActionText(const QString &itemKey, const QString &value,
                                            const QString &datetime) const
{
    // Builds a line such as "Monday 18:30 Lamp - Switch: On". The item leads to the first element
    // that uses it, the element's function map to the function, and the function's actions to a
    // readable value. If one of the first two steps finds nothing the result is empty, and the
    // caller leaves the line out.
    if (!element_store)
        return QString();
    database::persistent::objects::ps_object_element_t *element = element_store->getFirstElementWithFunctionId(itemKey);
    if (!element)
        return QString();
    const QVariantMap functions = element->getFunction_map();
    QString functionKey;
    // The map leads from function key to item key, so it is searched by value. If an item serves
    // several functions of the element, the first in key order is named.
    for (auto it = functions.cbegin(); it != functions.cend(); ++it) {
        if (it.value().toString() == itemKey) {
            functionKey = it.key();
            break;
        }
    }
    if (functionKey.isEmpty() || element_store->getFunctionEnum(functionKey) < 0)
        return QString();
    const QString function = element_store->getLocalizedFunctionName(element_store->getFunctionEnum(functionKey), element);
    // The raw value stays when no action has it, as may be the case for a level between the named
    // ones.
    QString shown = value;
    const QMap<QString, QString> actions = element_store->getFunctionActions(element, functionKey);
    for (auto it = actions.cbegin(); it != actions.cend(); ++it) {
        if (it.value() == value) {
            shown = element_store->getLocalizedFunctionAction(
                it.key(), database::definition::type_object_t::item.ToString(), itemKey);
            break;
        }
    }
    // Stays empty when the date cannot be read, so that the line then begins with the element's
    // name. The blank at its end is part of the text for the same reason.
    QString time;
    const QDateTime when = QDateTime::fromString(datetime, Qt::ISODate);
    if (when.isValid())
        time = QStringLiteral("%1 %2 ").arg(getLocalizedWeekday(when.date().dayOfWeek()),
                                            when.toString(QStringLiteral("HH:mm")));
    // One replacement pass: a "%2" in a name stays as it is.
    return QStringLiteral("%1%2 - %3: %4").arg(time, element->getName(), function, shown);
}

// Hands the realtime state to the model and sends the last and the next actions as lists of
// readable lines. Without a model there is nobody to show them, so the message is dropped.
void DbMan::onProcessRtPresenceSimulationChanged(QJsonObject json)
{
    if (!presence_simulation) {
        qCritical("Processing presence simulation realtime changed event not possible due to presence "
                  "simulation not accessible");
        return;
    }
    QString error;
    auto *rt = ::database::utility::serializer().deserialize<database::realtime::dbs::rt_presencesimulation_t *>(
        json, nullptr, &error);
    // A message that cannot be read is treated as one without actions, so the interface shows
    // empty lists and not those of an earlier message.
    if (!rt) {
        LOG_ASYNCH(LogWarning, QStringLiteral("Realtime presence simulation not readable: ") + error);
        rt = new database::realtime::dbs::rt_presencesimulation_t();
    }
    presence_simulation->setRt_actions(rt);
    const auto texts = [this](const QList<database::realtime::objects::rt_object_presencesimulation_action_t *> &list) {
        QStringList lines;
        for (const auto *action : list) {
            if (!action)
                continue;
            // Actions on items that no element uses give no text and are left out, so a list can
            // be shorter than the one the panel sent.
            const QString line = presenceSimulationActionText(action->getItem(), action->getValue(), action->getDatetime());
            if (!line.isEmpty())
                lines.append(line);
        }
        return lines;
    };
    // The record is read here after it was given to the model, so setRt_actions must not free it.
    emit presenceSimulationSynchLastActions(texts(rt->getLastActions()));
    emit presenceSimulationSynchNextActions(texts(rt->getNextActions()));
}

// Settles the item that stands for the simulation's state and sends the settings. Stopped: a BAOS
// datapoint is removed and the id cleared. Running with BAOS: the datapoint is created or brought
// up to date. Running without BAOS: an id whose item no longer exists is cleared. The caller's
// object is not changed.
void DbMan::updatePresenceSimulation(database::persistent::dbs::ps_presencesimulation_t *psi)
{
    using database::definition::psi_type_state_presence_simulation_t;
    if (!psi)
        return;
    // The manager's own copy; the BAOS datapoint below waits for the panel
    // with the event loop running, so the copy is not left to deleteLater.
    std::unique_ptr<database::persistent::dbs::ps_presencesimulation_t> copy(
        new database::persistent::dbs::ps_presencesimulation_t(*psi));
    if (copy->getState() == psi_type_state_presence_simulation_t::stop.ToString()) {
        if (Info::getAppKnxBaosMode() && !copy->getIdItem().isEmpty() && item_store)
            item_store->request_remove_item(copy->getIdItem());
        copy->update_id_item(QString(), false);
    } else if (Info::getAppKnxBaosMode()) {
        // Empty when the simulation has no datapoint yet. The id stored afterwards is read back
        // from the detail object and not from this variable.
        QString key = copy->getIdItem();
        const QString name = QStringLiteral("%1.%2 - %3")
                                 .arg(getLocalizedSystemPrefix(),
                                      element_store ? element_store->getElementTypeLocalizedName(
                                                          database::persistent::objects::ps_object_element_t::ELEMENT_TYPE_PRESENCE_SIMULATION)
                                                    : QString(),
                                      element_store ? element_store->getLocalizedFunctionName(
                                                          ElementStore::ELEMENT_FUNCTION_SYNCH_STATE)
                                                    : QString());
        baos_item_detail_t detail(key, name, DriverStore::staticGetDriverId(DriverStore::DRIVER_TYPE_BAOS, QStringLiteral("1")),
                                  KnxDptTable::tag(0), QStringLiteral("001"), true, true, QString(), QString(), 36);
        detail.apply_to_database();
        copy->update_id_item(detail.getKey(), false);
    } else if (!copy->getIdItem().isEmpty() && item_store && !item_store->getModel()->itemExists(copy->getIdItem())) {
        copy->update_id_item(QString(), false);
    }
    NetMan *net = NetMan::getInstance();
    if (!net->database)
        return;
    if (net->database->getService() == database::definition::service_t::client && !net->isServerOnline())
        return;
    QString error;
    const QJsonObject json = ::database::utility::serializer().serializeObject(copy.get(), &error);
    // An empty object means the copy could not be written out; sending it would hand the panel
    // settings without contents.
    if (json.isEmpty()) {
        LOG_ASYNCH(LogError, QStringLiteral("Presence simulation settings not sent, they cannot be written: ") + error);
        return;
    }
    emit dbRequestSetPresenceSimulation(json);
}

// ---- BAOS run options -----------------------------------------------------------

database::persistent::objects::ps_object_item_t *
DbMan::getItemCopyByElementFunction(database::persistent::objects::ps_object_element_t *element, int functionKeyEnum)
{
    // Goes from the function to the element's item key and from there to the item. The result is a
    // copy that the caller has to free, or null with a warning if the function has no item or the
    // item does not exist.
    const QString functionKey = ElementFunctionTable::key(functionKeyEnum);
    const QString itemKey = element_store ? element_store->getFunctionItemId(element, functionKey) : QString();
    if (itemKey.isEmpty()) {
        logWarning(QStringLiteral("No item assigned to function ") + functionKey
                   + QStringLiteral(" , skipping for runoption creation"));
        return nullptr;
    }
    database::persistent::objects::ps_object_item_t *copy =
        item_store ? item_store->getModel()->getCopyByKey(itemKey) : nullptr;
    if (!copy)
        logWarning(QStringLiteral("Item \"%1\" assigned to function %2 not found, skipping for runoption creation")
                       .arg(itemKey, functionKey));
    return copy;
}

// Notes the type and type format of the item behind the custom value in the element's run options.
// For the function key "x" the options are named "x_item_type" and "x_item_typeformat". It applies
// to custom sliders and command buttons; other elements and functions are passed over without a
// message.
void DbMan::loadBaosItemType(QObject *ptr, int functionKeyEnum)
{
    auto *element = qobject_cast<database::persistent::objects::ps_object_element_t *>(ptr);
    if (!element) {
        logCritical(QStringLiteral("Cast element pointer to element generic class failed, aborting updating baos item type"));
        return;
    }
    const int type = element->getTypeIndex();
    if ((type != database::persistent::objects::ps_object_element_t::ELEMENT_TYPE_CUSTOM_SLIDER
         && type != database::persistent::objects::ps_object_element_t::ELEMENT_TYPE_COMMAND_BUTTON)
        || functionKeyEnum != ElementStore::ELEMENT_FUNCTION_CUSTOMVALUE)
        return;
    const QString functionKey = ElementFunctionTable::key(functionKeyEnum);
    const QString itemKey = element->getFunction_map().value(functionKey).toString();
    if (itemKey.isEmpty()) {
        logWarning(QStringLiteral("No item assigned to function ") + functionKey
                   + QStringLiteral(" aborting updating baos item type"));
        return;
    }
    // The item is a copy made for this call and is freed at its end; its two values are copied
    // into the options before that.
    std::unique_ptr<database::persistent::objects::ps_object_item_t> item(
        item_store ? item_store->getModel()->getCopyByKey(itemKey) : nullptr);
    if (!item) {
        logWarning(QStringLiteral("Item assigned to function ") + functionKey
                   + QStringLiteral(" not found, aborting updating baos item type"));
        return;
    }
    QVariantMap options = element->getRunoptions();
    options.insert(functionKey + QStringLiteral("_item_type"), item->getType());
    options.insert(functionKey + QStringLiteral("_item_typeformat"), item->getTypeFormat());
    // The options were changed in a local copy, so the whole map has to be written back. Options
    // under other names are kept, older values under these two names are replaced.
    element->setProperty("runoptions", options);
}

void DbMan::loadBaosRunoptions(QObject *ptr)
{
    // Item types are noted only in BAOS mode, so the method may be called for an element of any
    // kind and in either mode.
    if (!Info::getAppKnxBaosMode())
        return;
    auto *element = qobject_cast<database::persistent::objects::ps_object_element_t *>(ptr);
    if (!element)
        return;
    const int type = element->getTypeIndex();
    if (type == database::persistent::objects::ps_object_element_t::ELEMENT_TYPE_CUSTOM_SLIDER
        || type == database::persistent::objects::ps_object_element_t::ELEMENT_TYPE_COMMAND_BUTTON)
        loadBaosItemType(ptr, ElementStore::ELEMENT_FUNCTION_CUSTOMVALUE);
}

// Cuts the store from NetMan's two signals first, so that no setting of the old panel reaches it
// any more, and then replaces it by an empty one in the same two steps as destroyGuiFuncStore.
void DbMan::destroyCloudStore()
{
    if (!cloud_store)
        return;
    CloudStore *old = cloud_store;
    NetMan *net = NetMan::getInstance();
    disconnect(net, &NetMan::processRtInstallationCloudEnabledChanged, old, &CloudStore::setEnabled);
    disconnect(net, &NetMan::processRtInstallationCloudTokenChanged, old, &CloudStore::setToken);
    setCloud_store(nullptr);
    if (old->parent() == this)
        delete old;
    setCloud_store(new CloudStore(this));
}

void DbMan::createCloudStore()
{
    CloudStore *kept = nullptr;
    if (cloud_store) {
        destroyCloudStore();
        kept = cloud_store;
    }
    NetMan *net = NetMan::getInstance();
    auto *store = new CloudStore(this);
    const QPair<bool, QString> cloud = net->getInstallationCloud();
    // Filled before it is published, so the interface sees both settings at once. With the cloud
    // enabled and a token present, the status is still NOT_CONNECTED after this line, because the
    // token is empty, and becomes CONNECTION_SUCCESSFUL with the next one.
    store->setEnabled(cloud.first);
    store->setToken(cloud.second);
    connect(net, &NetMan::processRtInstallationCloudEnabledChanged, store, &CloudStore::setEnabled);
    connect(net, &NetMan::processRtInstallationCloudTokenChanged, store, &CloudStore::setToken);
    setCloud_store(store);
    // kept is the empty store destroyCloudStore left in place while the new one was prepared; it
    // goes once bindings have moved on.
    if (kept && kept != store)
        kept->deleteLater();
}

// Same two steps as in destroyGuiFuncStore: null first, so that nothing reads the old settings
// while they are deleted, then an empty object.
void DbMan::destroyGeneral()
{
    if (!general)
        return;
    ps_general_t *old = general;
    setGeneral(nullptr);
    if (old->parent() == this)
        delete old;
    setGeneral(new ps_general_t(this));
}

void DbMan::createGeneral()
{
    // Either branch leaves a new, empty object in general, so the update below starts from
    // defaults and no value of an earlier panel shines through.
    if (general)
        destroyGeneral();
    else
        setGeneral(new ps_general_t(this));
    NetMan *net = NetMan::getInstance();
    if (net->database) {
        database::persistent::persistent_t *persistent = net->database->getPersistent();
        QMutexLocker lock(persistent->dataLock());
        general->update(persistent->getData()->getGeneral(), false);
    }
    // The object was announced while it was still empty; this second signal makes bindings read
    // the values filled in since.
    emit generalChanged(general);
}

// Takes over the object it is given, usually one made by createGeneralFrom, and deletes it after
// sending, also when there is no database to send to. The caller must not touch it afterwards. The
// settings the manager itself holds are the exception: they are sent but kept.
void DbMan::updateGeneral(ps_general_t *_gen)
{
    NetMan *net = NetMan::getInstance();
    if (net->database)
        net->database->getPersistent()->getData()->requestSetGeneral(_gen);
    else
        LOG_ASYNCH(LogWarning, QStringLiteral("No panel database, general settings not sent"));
    if (!_gen)
        return;
    if (_gen == general) {
        LOG_ASYNCH(LogWarning, QStringLiteral("The held general settings are sent but not deleted"));
        return;
    }
    delete _gen;
}

// Makes a copy for a page to edit, so that the held settings change only when the panel confirms
// them. The copy is filled by walking the declared properties, so a property added to the class is
// copied without a change here. A null source gives an object with defaults.
ps_general_t *DbMan::createGeneralFrom(ps_general_t *_gen)
{
    auto *copy = new ps_general_t(this);
    if (_gen) {
        const QMetaObject *meta = &ps_general_t::staticMetaObject;
        // Starts behind the properties of QObject itself, so that objectName is not copied and the
        // two objects stay distinct.
        for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            const QVariant value = property.read(_gen);
            if (value.isValid())
                property.write(copy, value);
        }
    }
    // Keeps the QML garbage collector from deleting the copy while a page still edits it.
    // updateGeneral deletes it, or at the latest the manager as its parent.
    QQmlEngine::setObjectOwnership(copy, QQmlEngine::CppOwnership);
    return copy;
}

void DbMan::destroyRtAstro()
{
    if (!rt_astro)
        return;
    rt_astronomical_t *old = rt_astro;
    setRt_astro(nullptr);
    if (old->parent() == this)
        delete old;
    setRt_astro(new rt_astronomical_t(this));
}

// Puts a new record in place of the held one for every message. One that cannot be read still
// replaces it, so outdated data does not stay on show. As with the other records an empty
// placeholder stands in until the new one is published.
void DbMan::createRtAstro(QJsonObject conf)
{
    rt_astronomical_t *kept = nullptr;
    if (rt_astro) {
        destroyRtAstro();
        kept = rt_astro;
    }
    auto *record = new rt_astronomical_t(this);
    QString error;
    if (!record->fromJson(conf, &error))
        LOG_ASYNCH(LogWarning, QStringLiteral("Astronomical data not readable, left empty: ") + error);
    setRt_astro(record);
    if (kept && kept != record)
        kept->deleteLater();
}

void DbMan::createVersions()
{
    destroyVersions();
    NetMan *net = NetMan::getInstance();
    if (!net->database)
        return;
    database::persistent::persistent_t *persistent = net->database->getPersistent();
    QMutexLocker lock(persistent->dataLock());
    // Copied under the data lock, so that the record can be read later without the lock and stays
    // valid when the database object goes.
    auto *copy = new ps_versions_t(*persistent->getData()->getVersions());
    copy->setParent(this);
    database_versions = copy;
}

void DbMan::destroyVersions()
{
    // Deletes a record only if the manager is its parent; one put in through setDatabase_versions
    // by another owner is just let go. The pointer is cleared in both cases.
    if (database_versions && database_versions->parent() == this)
        delete database_versions;
    database_versions = nullptr;
}

// Returns the panel's persistent data as JSON, or an empty object without a database. In BAOS mode
// schedules and sequences are taken out, because the export file carries them in sections of their
// own; readExportFile puts them back under the same keys.
QJsonObject DbMan::getPanelPersistentData() const
{
    NetMan *net = NetMan::getInstance();
    if (!net->database)
        return QJsonObject();
    database::persistent::persistent_t *persistent = net->database->getPersistent();
    QJsonObject data;
    {
        QMutexLocker lock(persistent->dataLock());
        data = persistent->getJdata();
    }
    if (Info::getAppKnxBaosMode()) {
        data.remove(QStringLiteral("schedulers"));
        data.remove(QStringLiteral("scenary"));
    }
    return data;
}

void DbMan::updateDb()
{
    const QJsonObject data = getPanelPersistentData();
    // An empty object must not be sent: resetDb uses just that to clear the panel's database.
    if (data.isEmpty()) {
        LOG_ASYNCH(LogError, QStringLiteral("Failed to create database, aborting update now"));
        return;
    }
    emit dbRequestSetDb(data);
}

void DbMan::resetDb()
{
    emit dbRequestSetDb(QJsonObject());
    // Favourites point to elements of the database that has just been cleared, so they are emptied
    // too, in memory and in their file. In demo mode writeConfigFile leaves the file alone.
    if (favorites)
        favorites->setElement_list(QStringList());
    writeConfigFile(CONFIGFILE_NAME_FAVORITES);
}

// True for a client link with the server online. A database run as another kind of service gives
// false, even though it can be used.
bool DbMan::netManagergetConnected() const
{
    NetMan *net = NetMan::getInstance();
    return net->database && net->database->getService() == database::definition::service_t::client
           && net->isServerOnline();
}

// ---- requests and answers -------------------------------------------------------

void DbMan::onSystemMsg(int level, int error_code, QString error_description)
{
    emit systemMsg(level, error_code, error_description);
}

void DbMan::onHideLoadingScreen()
{
    emit dbHideLoadingScreen();
}

void DbMan::onShowLoadingScreen()
{
    emit dbShowLoadingScreen();
}

// Like the request methods below, this turns a call from the interface into a signal that
// connectNetMan has linked to NetMan. The call returns at once and the answer arrives later in an
// onProcess slot. While the link is cut nobody listens and the request is lost.
void DbMan::requestGetAstronomical()
{
    emit dbRequestGetRtAstronomical();
}

void DbMan::requestGetRtPresenceSimulation()
{
    emit dbRequestGetRtPresenceSimulation();
}

void DbMan::requestGetPresenceSimulationData()
{
    emit dbRequestGetPresenceSimulationData();
}

// Day, hour and minute together with the item key name the action; the value is passed on as text.
// Nothing is checked here, and the model changes only when NetMan reports new simulation data.
void DbMan::requestPresenceSimulationDataSetAction(uint _day, uint _hour, uint _min, QString _key_item,
                                                   QString _value_item)
{
    emit dbRequestPresenceSimulationDataSetAction(_day, _hour, _min, _key_item, _value_item);
}

void DbMan::requestPresenceSimulationDataDeleteAction(uint _day, uint _hour, uint _min, QString _key_item)
{
    emit dbRequestPresenceSimulationDataDeleteAction(_day, _hour, _min, _key_item);
}

void DbMan::requestPresenceSimulationDataDeleteHour(uint _day, uint _hour)
{
    emit dbRequestPresenceSimulationDataDeleteHour(_day, _hour);
}

void DbMan::requestPresenceSimulationDataDeleteDay(uint _day)
{
    emit dbRequestPresenceSimulationDataDeleteDay(_day);
}

void DbMan::requestPresenceSimulationDataDelete()
{
    emit dbRequestPresenceSimulationDataDelete();
}

void DbMan::onProcessPageStackChanged()
{
    emit uiUpdatePageStack();
}

void DbMan::onProcessRtUsersChanged(QJsonObject json)
{
    // Two forms are accepted: the full installation record, whose users are under "mqtt_devices"
    // beside the master, the description and the id, or the bare map of users by key.
    QJsonObject users = json;
    if (json.contains(QStringLiteral("mqtt_devices"))) {
        users = json.value(QStringLiteral("mqtt_devices")).toObject();
        installationmaster = json.value(QStringLiteral("master")).toString();
        installationdescription = json.value(QStringLiteral("description")).toString();
        installationid = json.value(QStringLiteral("installation_id")).toString();
        // A full record that arrives while a deletion is pending counts as its answer, so the
        // countdown and the loading screen end here. The bare map of users does not end them.
        if (timerDeleteRtUser->isActive()) {
            timerDeleteRtUser->stop();
            emit dbHideLoadingScreen();
        }
    }
    UsersModel::device_map devices;
    for (auto it = users.constBegin(); it != users.constEnd(); ++it) {
        auto *device = new rt_object_installation_mqtt_device_t();
        QString error;
        // A user that cannot be read is left out and freed, the others are still shown. The test
        // for an object comes first, as a value of another kind would convert to an empty one.
        if (!it.value().isObject() || !device->fromJson(it.value().toObject(), &error)) {
            logWarning(QStringLiteral("Installation user \"%1\" not readable; skipping").arg(it.key()));
            delete device;
            continue;
        }
        devices.insert(it.key(), device);
    }
    // The model takes over the device objects with the call; without a model they have to be freed
    // here.
    if (modelusers)
        modelusers->setDevices(devices);
    else
        qDeleteAll(devices);
}

void DbMan::onProcessRtUserChanged(QString key, QJsonObject json)
{
    // An empty object: the panel no longer holds the user.
    if (json.isEmpty()) {
        if (modelusers)
            modelusers->setDevice(key, nullptr);
    } else {
        // Freed at the end of this branch, so the model has to copy what it needs in setDevice. An
        // unreadable message leaves the model's entry as it was.
        const std::unique_ptr<rt_object_installation_mqtt_device_t> device(new rt_object_installation_mqtt_device_t());
        QString error;
        if (!device->fromJson(json, &error))
            logWarning(QStringLiteral("Installation user \"%1\" not readable (%2); skipping").arg(key, error));
        else if (modelusers)
            modelusers->setDevice(key, device.get());
    }
    // A change of some user ends the wait for a deletion, whichever user it is about and whether
    // or not the message could be read.
    if (timerDeleteRtUser->isActive()) {
        timerDeleteRtUser->stop();
        emit dbHideLoadingScreen();
    }
}

void DbMan::onProcessRtInstallationChanged(QJsonObject json)
{
    Q_UNUSED(json)
}

void DbMan::onProcessRtInstallationIdChanged(QString value)
{
    // Stored directly and not through the setter, so the signal goes out for each answer, also
    // when the value is unchanged, and whoever asked hears back. The description and the master
    // below work the same way.
    installationid = value;
    emit installationidChanged(installationid);
}

void DbMan::onProcessRtInstallationDescriptionChanged(QString value)
{
    installationdescription = value;
    emit installationdescriptionChanged(installationdescription);
}

void DbMan::onProcessRtInstallationMasterChanged(QString value)
{
    installationmaster = value;
    emit installationmasterChanged(installationmaster);
}

void DbMan::onProcessGeneralChanged()
{
    createGeneral();
}

void DbMan::onProcessRtAstronomicalChanged(QJsonObject json)
{
    createRtAstro(json);
}

// A text that came with the error is used as it is; only without one is a translated text chosen
// by the code. The code goes on unchanged, so the interface can still tell the cases apart.
void DbMan::onProcessPresenceSimulationError(int code, QString msg)
{
    if (msg.isEmpty()) {
        if (code == NetMan::PRESENCE_SIMULATIN_ERR_OBJECT_ERROR)
            msg = tr("Presence simulation object error",
                     "Visualization::Popup::Text - Presence simulation object error");
        else if (code == NetMan::PRESENCE_SIMULATIN_ERR_OBJECT_NOT_EXISTS)
            msg = tr("Presence simulation object does not exist",
                     "Visualization::Popup::Text - Presence simulation object does not exist");
        else
            msg = tr("Unknown error in presence simulation",
                     "Visualization::Popup::Text - Unknown presence simulation error");
    }
    emit dbError(msg, code);
}

void DbMan::onProcessRtSystemDateTime(QDateTime datetime)
{
    emit rtSystemDateTimeChanged(datetime);
}

// Answers from the time held in the realtime data, without asking the panel. Without a database or
// a valid time no signal comes at all, so a caller must not wait for one.
void DbMan::requestGetRtSystemDateTime()
{
    NetMan *net = NetMan::getInstance();
    if (!net->database)
        return;
    const QDateTime datetime = net->database->getRealtime()->getData()->getSystem()->getDatetime();
    if (datetime.isValid())
        emit rtSystemDateTimeChanged(datetime);
}

void DbMan::onLanguageChangedReceived(QString lang)
{
    emit languageChangeReceived(lang);
}

// Start and end of a migration share one signal: its first argument is true here and false at the
// end, and only the end carries an error code, so the start passes 0.
void DbMan::onMigrationStarted(QString type, QString version_from, QString version_to)
{
    emit processMigration(true, type, version_from, version_to, 0);
}

void DbMan::onMigrationFinished(QString type, QString version_from, QString version_to, int error)
{
    emit processMigration(false, type, version_from, version_to, error);
}

void DbMan::requestRtUsers()
{
    emit dbRequestGetRtUsers();
}

void DbMan::requestSetRtUserEnabled(QString key, bool enabled)
{
    emit dbRequestSetRtUserEnabled(key, enabled);
}

void DbMan::requestSetRtUserDescription(QString key, QString description)
{
    emit dbRequestSetRtUserDescription(key, description);
}

void DbMan::requestDeleteRtUser(QString key)
{
    // The loading screen stays until a user answer or the timeout removes it. The timer is started
    // before the request goes out, so that even an immediate answer finds it running and stops it.
    emit dbShowLoadingScreen();
    timerDeleteRtUser->start();
    emit dbRequestDeleteRtUser(key);
}

void DbMan::requestSetInstallationDescription(QString description)
{
    emit dbRequestSetInstallationDescription(description);
}

void DbMan::requestGetInstallationId()
{
    emit dbRequestGetInstallationId();
}

void DbMan::requestGetInstallationDescription()
{
    emit dbRequestGetInstallationDescription();
}

void DbMan::onTimeoutDeleteRtUser()
{
    // Only the waiting ends here. The request is not withdrawn, so a late answer still updates the
    // user model.
    emit dbHideLoadingScreen();
    emit timeoutDeleteRtUser();
    logWarning(QStringLiteral("Delete realtime user timeout reached"));
}

// A start report takes effect at once, an end report only when the timer has run out. If the next
// run starts within that second the timer is stopped and the flag stays set, so
// waitWhileConsistencyInRun does not return in the gap between two runs.
void DbMan::onPersistentConsistencyInRun(bool _status)
{
    if (_status) {
        timerWaitConsistency->stop();
        consistencyInRun = true;
    } else {
        timerWaitConsistency->start();
    }
}

void DbMan::onTimeoutWaitConsistency()
{
    consistencyInRun = false;
}

// ---- small services -------------------------------------------------------------

void DbMan::deletePointer(QObject *ptr)
{
    if (!ptr)
        return;
    // Objects on this list are held by plain or guarded members, and deleting one from outside
    // would pull it away from the manager and from the bindings on it. Anything else is deleted
    // later from the event loop, so the caller can finish with it.
    const QList<QObject *> held = {this, cloud_store, general, rt_astro, database_versions, favorites,
                                   user_pref, device_store, version_store, ets_info};
    if (held.contains(ptr)) {
        logWarning(QStringLiteral("Refused to delete an object the database manager holds"));
        return;
    }
    ptr->deleteLater();
}

bool DbMan::isFavorite(QString key) const
{
    // Without a favourites object nothing is a favourite, so pages may ask before the file has
    // been read.
    return favorites && favorites->getElement_list().contains(key);
}

QDateTime DbMan::dateTimeAddSeconds(int seconds, QDateTime iso_datetime) const
{
    return iso_datetime.addSecs(seconds);
}

QString DbMan::getLocalizedEtsImportRuleType(int type) const
{
    if (type == EtsImportRule::RULE_TYPE_AUTOLINK_FEEDBACK)
        return tr("Link status feedback",
                  "Preferences::Configuration::Datapoints::EtsImport::Rules::Rule::Label - Localized ets import rule type 'Link status feedback'");
    return tr("Unknown",
              "Preferences::Configuration::Datapoints::EtsImport::Rules::Rule::Label - Localized ets import rule type 'unknown'");
}

QString DbMan::getLocalizedSystemPrefix() const
{
    return tr("System", "Preferences::Label - Localized system name for BAOS mode (datapoint prefix)").toUpper();
}

// Counts from Monday as 1 to Sunday as 7, as QDate::dayOfWeek does. Other numbers, among them the
// 0 of an invalid date, give an empty text.
QString DbMan::getLocalizedWeekday(int day) const
{
    switch (day) {
    case 1:
        return tr("Monday", "Visualization::Label - Localized weekday 'Monday'");
    case 2:
        return tr("Tuesday", "Visualization::Label - Localized weekday 'Tuesday'");
    case 3:
        return tr("Wednesday", "Visualization::Label - Localized weekday 'Wednesday'");
    case 4:
        return tr("Thursday", "Visualization::Label - Localized weekday 'Thursday'");
    case 5:
        return tr("Friday", "Visualization::Label - Localized weekday 'Friday'");
    case 6:
        return tr("Saturday", "Visualization::Label - Localized weekday 'Saturday'");
    case 7:
        return tr("Sunday", "Visualization::Label - Localized weekday 'Sunday'");
    default:
        return QString();
    }
}

// The last argument is the number base of the text on the interface's side: 16 for hexadecimal
// colours and 10 for lists of decimal values. The conversions below differ in this and in whether
// a white part belongs to the colour.
QString DbMan::rgb_convertTodbformat(QString rgb) const
{
    return database::persistent::objects::psoe_rgb::rgb_stringTodbformat(rgb, 16);
}

QString DbMan::rgb_convertFromdbformat_to_HexString(QString rgb) const
{
    return database::persistent::objects::psoe_rgb::rgb_stringFromdbformat(rgb, 16);
}

QStringList DbMan::rgb_convertFromdbformat_to_DecList(QString rgb) const
{
    return database::persistent::objects::psoe_rgb::rgb_listFromdbformat(rgb, 10);
}

QString DbMan::rgbw_convertTodbformat(QString rgbw) const
{
    return database::persistent::objects::psoe_rgb::rgbw_stringTodbformat(rgbw, 16);
}

QStringList DbMan::rgbw_convertFromdbformat_to_DecList(QString rgbw) const
{
    return database::persistent::objects::psoe_rgb::rgbw_listFromdbformat(rgbw, 10);
}

// field is passed by value, so the caller has to store the returned number; nothing is changed in
// place.
int DbMan::setFlag(int field, int flag, bool value)
{
    return Device::setFlagBits(field, flag, value);
}

bool DbMan::getFlag(int field, int flag)
{
    return Device::hasFlagBits(field, flag);
}

// Base64 of the SHA-1 digest after a detour over text. Digest bytes that are not valid UTF-8 are
// replaced on the way, so the result differs from a plain base64 of the digest. Changing a step
// would break the comparison with hashes that are already stored.
QString DbMan::createStringHash(QString data)
{
    const QByteArray digest = QCryptographicHash::hash(data.toUtf8(), QCryptographicHash::Sha1);
    // Read as UTF-8 up to the first zero byte, as the panel does.
    const QString text = QString::fromUtf8(digest.constData());
    return QString::fromLatin1(text.toUtf8().toBase64());
}

// An empty stored hash matches nothing. The computed one is tested as well, since a digest that
// begins with a zero byte yields an empty text.
bool DbMan::matchesStringHash(const QString &data, const QString &hash)
{
    if (hash.isEmpty())
        return false;
    const QString computed = createStringHash(data);
    return !computed.isEmpty() && computed == hash;
}

// In BAOS mode the address from the ETS information is added: the name "project" and the address
// "1.1.5" give "project_1.1.5". Without ETS information, or in the other mode, the plain default
// name is returned. The suffix is not part of the result.
QString DbMan::getPersistentDbToFileName() const
{
    const QString name = Info::getAppConfFileDefaultName();
    if (Info::getAppKnxBaosMode() && ets_info && !ets_info->getAddress().isEmpty())
        return QStringLiteral("%1_%2").arg(name, ets_info->getAddress());
    return QStringLiteral("%1").arg(name);
}

// In BAOS mode with IDE-only the folder is Documents, then the company, the export folder and, if
// known, the ETS project. It is created on demand. If that fails the plain Documents folder is
// returned, as in the other modes, so callers still get a place to write to.
QString DbMan::getPersistentDbToFilePath() const
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!Info::getAppKnxBaosMode() || !Info::getInstance()->getAppIdeOnlyMode())
        return documents;
    QString folder;
    if (ets_info && !ets_info->getProject().isEmpty())
        folder = QStringLiteral("%1/%2/%3/%4")
                     .arg(documents, Info::getAppInfoCompany(), Info::getAppExportFolderName(), ets_info->getProject());
    else
        folder = QStringLiteral("%1/%2/%3").arg(documents, Info::getAppInfoCompany(), Info::getAppExportFolderName());
    QDir().mkpath(folder);
    if (QDir(folder).exists())
        return folder;
    logWarning(QStringLiteral("Not possible to create standard folder for import/export ") + folder);
    return documents;
}

// ---- file utilities -------------------------------------------------------------

bool DbMan::fileExists(QString path) const
{
    return QFile::exists(path);
}

bool DbMan::dirExists(QString path) const
{
    // An empty path has to be ruled out first, because QDir takes it for the current directory,
    // which exists.
    return !path.isEmpty() && QDir(path).exists();
}

// A path with a drive letter is parsed as a URL whose scheme is the letter: "C:/data" becomes the
// scheme "c" and the path "/data". Putting the two together again gives "c:/data", which can be
// tested as a folder. File URLs are tested as files.
bool DbMan::isUrlPathValid(QUrl url) const
{
    if (url.isLocalFile())
        return QFile::exists(url.toLocalFile());
    return QDir(QStringLiteral("%1:%2").arg(url.scheme(), url.path(QUrl::FullyDecoded))).exists();
}

QString DbMan::urlToPath(QUrl url) const
{
    if (!isUrlPathValid(url))
        return QString();
    return QStringLiteral("%1:%2").arg(url.scheme(), url.path(QUrl::FullyDecoded));
}

// Tolerant parsing lets blanks and similar characters in a path through. A path that leads nowhere
// gives an empty URL, which callers can test for.
QUrl DbMan::pathToUrl(QString path) const
{
    const QUrl url(path, QUrl::TolerantMode);
    return isUrlPathValid(url) ? url : QUrl();
}

QString DbMan::getFilesDir(QString filepath) const
{
    const QDir folder = QFileInfo(filepath).dir();
    // For a bare file name QFileInfo names "." as its folder; that counts as no folder, and so
    // does one that does not exist.
    if (folder.path() == QLatin1String(".") || !folder.exists())
        return QString();
    return folder.absolutePath();
}

bool DbMan::deleteFile(QString path) const
{
    if (!QFile::exists(path))
        return false;
    return QFile::remove(path);
}

int DbMan::copyDir(QString origin_path, QString target_path)
{
    return copyDir(origin_path, target_path, QStringList());
}

// Copies the origin as a subfolder of the target: "/a/photos" copied to "/b" becomes "/b/photos".
// Returns 0 when done, -1000 without an origin, -1001 without a target and -1002 if the
// destination lies inside the origin or cannot be created. Files that cannot be copied are logged
// and do not change the result.
int DbMan::copyDir(QString origin_path, QString target_path, QStringList fileFilter)
{
    const QDir origin(origin_path);
    if (origin_path.isEmpty() || !origin.exists())
        return -1000;
    if (target_path.isEmpty() || (!QDir(target_path).exists() && !QDir().mkpath(target_path)))
        return -1001;
    const QString destination = target_path + QLatin1Char('/') + origin.dirName();
    // A copy inside its own origin would copy itself without end.
    if (isInside(destination, origin_path)) {
        LOG_ASYNCH(LogWarning, QStringLiteral("Not possible to copy folder \"%1\" into itself").arg(origin_path));
        return -1002;
    }
    if (!QDir(destination).exists() && !QDir().mkpath(destination))
        return -1002;

    const QDir::Filters files = QDir::Files | QDir::Readable | QDir::NoSymLinks | QDir::NoDotAndDotDot;
    const QFileInfoList entries =
        fileFilter.isEmpty() ? origin.entryInfoList(files) : origin.entryInfoList(fileFilter, files);
    for (const QFileInfo &entry : entries) {
        const QString target = QStringLiteral("%1/%2").arg(destination, entry.fileName());
        // QFile::copy refuses to overwrite, so an older file of the same name has to go first.
        if (QFile::exists(target))
            QFile::remove(target);
        if (!QFile::copy(entry.filePath(), target))
            LOG_ASYNCH(LogWarning, QStringLiteral("Not possible to copy files \"%1\u201d to \"%2\u201d")
                                       .arg(entry.filePath(), target));
    }
    const QFileInfoList folders =
        origin.entryInfoList(QDir::Dirs | QDir::Readable | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    // The filter applies to the top folder alone: subfolders are copied whole. Their return values
    // are not looked at, so a subfolder that fails does not show in the result.
    for (const QFileInfo &folder : folders)
        copyDir(folder.filePath(), destination, QStringList());
    return 0;
}

// Searches depth first: matches in a folder come before those in its subfolders. Names are
// compared without regard to case. Symbolic links are skipped, so a link back to a parent folder
// cannot send the search round in circles.
QStringList DbMan::findFiles(QString filename, QString root_directory_path)
{
    QStringList found;
    const QDir root(root_directory_path);
    if (root_directory_path.isEmpty() || !root.exists())
        return found;
    const QFileInfoList files = root.entryInfoList(QDir::Files | QDir::Readable | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    for (const QFileInfo &file : files) {
        if (file.fileName().compare(filename, Qt::CaseInsensitive) == 0)
            found.append(file.absoluteFilePath());
    }
    const QFileInfoList folders = root.entryInfoList(QDir::Dirs | QDir::Readable | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    for (const QFileInfo &folder : folders)
        found.append(findFiles(filename, folder.filePath()));
    return found;
}

// Copies a file chosen by the user into the import and export folder and returns the new path. If
// copying fails the original path is returned, so an import can still go on from there. A path
// without any name in it, such as "/", gives an empty text.
QString DbMan::copyExternalFile(const QString &file)
{
    if (file.split(QLatin1Char('/'), Qt::SkipEmptyParts).isEmpty())
        return QString();
    const QString name = QFileInfo(file).fileName();
    const QString folder = getPersistentDbToFilePath();
    QString destination = QStringLiteral("%1/%2").arg(folder, name);
    if (QFile::exists(destination)) {
        // A name already taken gets a time stamp with milliseconds instead of overwriting the
        // older file. Of the name only the parts before the first and after the last dot are kept:
        // "plan.v2.json" becomes "plan-", the stamp and ".json".
        const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmssz"));
        const QString base = name.section(QLatin1Char('.'), 0, 0);
        if (name.contains(QLatin1Char('.')))
            destination = QStringLiteral("%1/%2-%3.%4").arg(folder, base, stamp, name.section(QLatin1Char('.'), -1));
        else
            destination = QStringLiteral("%1/%2-%3").arg(folder, base, stamp);
    }
    QFile source(file);
    if (source.copy(destination))
        return destination;
    logCritical(QStringLiteral("Failed copy external file \"%1\" to destination \"%2\" with error code: %3")
                    .arg(file, destination)
                    .arg(int(source.error())));
    return file;
}

// Removes the JSON files directly inside the folder, hidden ones included, and spares
// "comunication.json"; subfolders are not entered. An absolute path is demanded, because an empty
// or relative one would be taken against the current directory and hit the wrong files.
void DbMan::deleteConfigFiles(const QString &folder)
{
    if (folder.isEmpty() || QDir::isRelativePath(folder)) {
        logWarning(QStringLiteral("No configuration files deleted, no absolute folder given: \"%1\"").arg(folder));
        return;
    }
    QDir dir(folder);
    const QStringList names = dir.entryList({QStringLiteral("*.json")}, QDir::Files | QDir::System | QDir::Hidden);
    for (const QString &name : names) {
        if (name != QLatin1String("comunication.json"))
            dir.remove(name);
    }
}

// Asks for two things in turn: a selected device and a login with the administrator bit. A refusal
// raises dbError with a code of its own, so callers just return. Without a theme object there is
// no known login, and that counts as missing permission.
bool DbMan::checkExternalImportAllowed()
{
    if (!device_store || device_store->getCurrentKey().isEmpty()) {
        emit dbError(tr("Not possible to import external file without selected device",
                        "Visualization::Popup::Text - External file usage no device selected error"),
                     DBMAN_ERROR_EXTERNAL_FILE_IMPORT_WITHOUT_DEVICE);
        return false;
    }
    if (theme && getFlag(theme->getCur_perm(), AdminPermission))
        return true;
    emit dbError(tr("Not possible to import external file, without administrtor login",
                    "Visualization::Popup::Text - External file usage no permission error"),
                 DBMAN_ERROR_EXTERNAL_FILE_IMPORT_NO_AUTH);
    return false;
}

void DbMan::onImportExternalEts(QString file)
{
    if (!checkExternalImportAllowed())
        return;
    const QString stored = copyExternalFile(file);
    // Changed in a copy and then set, so that the setter sees a difference and emits. The options
    // already chosen stay; only "file" is new, and it is in place before the start signal goes
    // out.
    QVariantMap conf = etsimportconf;
    conf.insert(QStringLiteral("file"), stored);
    setEtsimportconf(conf);
    emit startEtsImportwithFile(stored);
}

// ---- configuration files --------------------------------------------------------

bool DbMan::demoMode() const
{
    return user_pref && user_pref->getDemo_mode();
}

// A path set in configFolderPath takes precedence over the application's own folder. The result is
// either empty or ends with a slash, and callers rely on that when they append a name directly.
QString DbMan::configFolder() const
{
    QString folder = configFolderPath;
    if (folder.isEmpty())
        folder = Info::getInstance()->getConfigFolder();
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// The project index becomes a folder name, so it is checked before it is built into a path. With
// the root "/conf/" and a valid index "3" the result is "/conf/3/". An invalid index or an unknown
// root gives an empty text, and nothing is then read or written.
QString DbMan::perPanelFolder() const
{
    if (!Device::isValidIndex(projectIndex)) {
        logWarning(QStringLiteral("No per-panel folder for the project index \"%1\"").arg(projectIndex));
        return QString();
    }
    const QString root = configFolder();
    return root.isEmpty() ? QString() : root + projectIndex + QLatin1Char('/');
}

// Returns the folder and the full file path, or two empty texts if there is no place for the file.
// User preferences and the device list serve all panels and lie in the root folder, the others in
// the folder of the panel. The ETS import settings stay there even in demo mode.
QStringList DbMan::getConfigFolderPath(int index)
{
    if (index < 0 || index >= configFileNames.size())
        return {QString(), QString()};
    QString folder;
    switch (index) {
    case CONFIGFILE_NAME_USERPREF:
    case CONFIGFILE_NAME_DEVICES:
        folder = configFolder();
        break;
    case CONFIGFILE_NAME_ETSIMPORT:
        folder = perPanelFolder();
        break;
    default:
        // In demo mode the demo project's own folder.
        folder = demoMode() ? Info::getResourceDemoFolder() + QLatin1Char('/') + projectIndex + QLatin1Char('/')
                            : perPanelFolder();
        break;
    }
    if (folder.isEmpty())
        return {QString(), QString()};
    return {folder, folder + configFileNames.at(index)};
}

QJsonObject DbMan::readJsonFile(const QString &path)
{
    // The flag is dropped here, so a missing file, a broken one and an empty object look the same
    // to the caller.
    bool malformed = false;
    return readConfigJson(path, &malformed);
}

// A missing file is normal and leaves malformed false. A file that cannot be opened or parsed, or
// whose top level is no object, sets it; readConfigFile then brings in defaults and protects the
// file from being overwritten without a copy.
QJsonObject DbMan::readConfigJson(const QString &path, bool *malformed)
{
    *malformed = false;
    QFile file(path);
    if (!file.exists()) {
        logWarning(QStringLiteral("File not exist ... ") + path);
        return QJsonObject();
    }
    if (!file.open(QIODevice::ReadOnly)) {
        logWarning(QStringLiteral("Error opening file ") + path);
        *malformed = true;
        return QJsonObject();
    }
    QByteArray bytes = file.readAll();
    file.close();
    // The text ends at the first zero byte. Zero bytes behind the JSON would otherwise make the
    // parser refuse a file whose contents are complete.
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        logWarning(QStringLiteral("Error parsing file"));
        *malformed = true;
        return QJsonObject();
    }
    if (!document.isObject()) {
        *malformed = true;
        return QJsonObject();
    }
    return document.object();
}

bool DbMan::writeJsonFile(const QString &text, const QString &path)
{
    // The text is written as UTF-8. A failure is logged with its reason and shown to the user, and
    // the return value lets writeConfigFile keep its mark on a malformed file.
    QString error;
    if (!database::utility::json_file_t::writeBytes(path, text.toUtf8(), &error)) {
        logWarning(QStringLiteral("File %1 not written: %2").arg(path, error));
        emit dbError(QStringLiteral("Not possible to write to file \"%1\" ").arg(path), DBMAN_ERROR_WRITE_FILE_FAILED);
        return false;
    }
    return true;
}

void DbMan::releaseOwned(QObject *previous)
{
    // Deletes later and only the manager's own children: bindings may still be working with the
    // object, and one with another parent belongs to someone else.
    if (previous && previous->parent() == this)
        previous->deleteLater();
}

// Puts object in the place that belongs to index and lets go of the one held before. The swap
// comes first, so that bindings have moved to the new object by the time the old one is deleted.
// An object of another class than the index calls for would be cast to null and leave the place
// empty.
void DbMan::replaceConfigObject(int index, QObject *object)
{
    QObject *previous = nullptr;
    switch (index) {
    case CONFIGFILE_NAME_USERPREF:
        previous = user_pref;
        setUser_pref(qobject_cast<UserPref *>(object));
        break;
    case CONFIGFILE_NAME_FAVORITES:
        previous = favorites;
        setFavorites(qobject_cast<Favorites *>(object));
        break;
    case CONFIGFILE_NAME_DEVICES:
        previous = device_store;
        setDevice_store(qobject_cast<DeviceStore *>(object));
        break;
    case CONFIGFILE_NAME_BAOS_VERSION:
        previous = version_store;
        setVersion_store(qobject_cast<VersionStore *>(object));
        break;
    case CONFIGFILE_NAME_BAOS_ETSINFO:
        previous = ets_info;
        setEts_info(qobject_cast<EtsInfo *>(object));
        break;
    default:
        break;
    }
    // Setting the object that is already held must not delete it.
    if (previous != object)
        releaseOwned(previous);
}

// Makes an empty object of the class that belongs to the index. The ETS import settings have no
// object of their own, so nothing happens for them; readConfigFile resets their rules itself.
void DbMan::useDefaults(int index)
{
    switch (index) {
    case CONFIGFILE_NAME_USERPREF:
        replaceConfigObject(index, new UserPref(this));
        break;
    case CONFIGFILE_NAME_FAVORITES:
        replaceConfigObject(index, new Favorites(this));
        break;
    case CONFIGFILE_NAME_DEVICES:
        replaceConfigObject(index, new DeviceStore(this));
        break;
    case CONFIGFILE_NAME_BAOS_VERSION:
        replaceConfigObject(index, new VersionStore(this));
        break;
    case CONFIGFILE_NAME_BAOS_ETSINFO:
        replaceConfigObject(index, new EtsInfo(this));
        break;
    default:
        break;
    }
}

// Turns the parsed contents of a file into its object and puts it in place. The flag is set on an
// error and otherwise left alone. An object that was read in spite of an error is put in place for
// the moment; readConfigFile then exchanges it for defaults.
void DbMan::applyConfig(int index, const QJsonObject &json, bool *malformed)
{
    QString error;
    QObject *read = nullptr;
    switch (index) {
    case CONFIGFILE_NAME_USERPREF:
        read = serializer->deserialize<UserPref *>(json, this, &error);
        break;
    case CONFIGFILE_NAME_FAVORITES:
        read = serializer->deserialize<Favorites *>(json, this, &error);
        break;
    case CONFIGFILE_NAME_DEVICES:
        read = serializer->deserialize<DeviceStore *>(json, this, &error);
        break;
    case CONFIGFILE_NAME_BAOS_VERSION:
        read = serializer->deserialize<VersionStore *>(json, this, &error);
        break;
    case CONFIGFILE_NAME_BAOS_ETSINFO:
        read = serializer->deserialize<EtsInfo *>(json, this, &error);
        break;
    case CONFIGFILE_NAME_ETSIMPORT: {
        const QJsonValue config = json.value(QStringLiteral("config"));
        const QJsonValue rules = json.value(QStringLiteral("rules"));
        QList<EtsImportRule *> readRules;
        // A missing key is allowed, a wrong kind of value is not: {"rules": []} is accepted,
        // {"rules": {}} marks the file as malformed.
        if ((!config.isUndefined() && !config.isObject()) || (!rules.isUndefined() && !rules.isArray())) {
            error = QStringLiteral("\"config\" must be an object and \"rules\" an array");
        } else if (rules.isArray()) {
            readRules = serializer->deserialize<QList<EtsImportRule *>>(rules, this, &error);
        }
        // Leaves before anything is applied, so a file with readable options and broken rules
        // changes neither of them.
        if (!error.isEmpty())
            break;
        if (config.isObject()) {
            const QJsonObject options = config.toObject();
            setEtsimportconf(options.isEmpty() ? getDefaultEtsImportConf() : options.toVariantMap());
        }
        replaceEtsImportRules(readRules);
        break;
    }
    default:
        break;
    }
    if (read)
        replaceConfigObject(index, read);
    if (!error.isEmpty()) {
        logWarning(QStringLiteral("Configuration file %1 not readable: %2").arg(configFileNames.value(index), error));
        *malformed = true;
    }
}

// There are three outcomes. A missing file keeps the object that is already held, or makes an
// empty one if there is none. A malformed file brings in defaults and is remembered in
// malformedFiles. Otherwise the contents replace the held object.
void DbMan::readConfigFile(int index)
{
    if (index < 0 || index >= configFileNames.size()) {
        logWarning(QStringLiteral("No configuration file of index %1").arg(index));
        return;
    }
    if (index == CONFIGFILE_NAME_DEVICES)
        Device::setConfigFolder(configFolder());
    const QStringList paths = getConfigFolderPath(index);
    const QString name = configFileNames.at(index);
    const QString path = paths.at(1);
    // Each read judges the file anew; a mark left from an earlier read would make the next save
    // keep a copy of a file that has become readable since.
    if (!path.isEmpty())
        malformedFiles.remove(path);

    if (path.isEmpty() || !QFileInfo::exists(path)) {
        if (index == CONFIGFILE_NAME_ETSIMPORT) {
            setEtsimportconf(getDefaultEtsImportConf());
        } else {
            const bool missing = (index == CONFIGFILE_NAME_USERPREF && !user_pref)
                                 || (index == CONFIGFILE_NAME_FAVORITES && !favorites)
                                 || (index == CONFIGFILE_NAME_DEVICES && !device_store)
                                 || (index == CONFIGFILE_NAME_BAOS_VERSION && !version_store)
                                 || (index == CONFIGFILE_NAME_BAOS_ETSINFO && !ets_info);
            if (missing)
                useDefaults(index);
        }
        LOG_ASYNCH(LogWarning, QStringLiteral("File \"%1\" not existing, creating empty database").arg(name));
        return;
    }

    bool malformed = false;
    const QJsonObject json = readConfigJson(path, &malformed);
    if (!malformed)
        applyConfig(index, json, &malformed);
    if (malformed) {
        // The defaults stand in; the file stays as it is.
        useDefaults(index);
        if (index == CONFIGFILE_NAME_ETSIMPORT)
            replaceEtsImportRules({});
        // The defaults are remembered in the form in which they would be saved. writeConfigFile
        // compares against them to tell settings nobody has touched from changes worth writing.
        QJsonObject defaults;
        if (serializeConfig(index, &defaults, nullptr))
            malformedFiles.insert(path, defaults);
        logWarning(QStringLiteral("Configuration file %1 is malformed, it is kept unchanged and defaults are used")
                       .arg(path));
    }
    if (json.isEmpty())
        logWarning(QStringLiteral("Error: no json object in ") + name);
}

// Writes the object of an index into json and returns whether that worked. The reason for a
// failure, such as an object that does not exist or an unknown index, goes into error, which may
// be null if the caller does not want it.
bool DbMan::serializeConfig(int index, QJsonObject *json, QString *error) const
{
    QString problem;
    const QObject *object = nullptr;
    switch (index) {
    case CONFIGFILE_NAME_USERPREF:
        object = user_pref;
        break;
    case CONFIGFILE_NAME_FAVORITES:
        object = favorites;
        break;
    case CONFIGFILE_NAME_DEVICES:
        object = device_store;
        break;
    case CONFIGFILE_NAME_BAOS_VERSION:
        object = version_store;
        break;
    case CONFIGFILE_NAME_BAOS_ETSINFO:
        object = ets_info;
        break;
    case CONFIGFILE_NAME_ETSIMPORT: {
        QJsonArray rules;
        for (EtsImportRule *rule : getEtsImportRules()) {
            rules.append(serializer->serializeObject(rule, &problem));
            if (!problem.isEmpty())
                break;
        }
        *json = QJsonObject{{QStringLiteral("config"), QJsonObject::fromVariantMap(etsimportconf)},
                            {QStringLiteral("rules"), rules}};
        break;
    }
    default:
        problem = QStringLiteral("no configuration file of index %1").arg(index);
        break;
    }
    // The indexes from the user preferences up to the ETS information each stand for one object
    // and are written here. The ETS import settings come after them in the order and were put
    // together in the switch above.
    if (index >= CONFIGFILE_NAME_USERPREF && index < CONFIGFILE_NAME_ETSIMPORT) {
        if (object)
            *json = serializer->serializeObject(object, &problem);
        else
            problem = QStringLiteral("no object to write");
    }
    if (error)
        *error = problem;
    return problem.isEmpty();
}

void DbMan::writeConfigFile(int index)
{
    if (index < 0 || index >= configFileNames.size()) {
        logWarning(QStringLiteral("No configuration file of index %1").arg(index));
        return;
    }
    // The user preferences are written even in demo mode: they hold the demo switch itself, and
    // without this demo mode could not be left for good.
    if (index != CONFIGFILE_NAME_USERPREF && demoMode()) {
        logInfo(QStringLiteral("Saving aborted, in demo mode no changes to the project will be saved"));
        return;
    }
    const QStringList paths = getConfigFolderPath(index);
    const QString folder = paths.at(0);
    const QString path = paths.at(1);
    if (path.isEmpty()) {
        logWarning(QStringLiteral("Saving aborted, no folder for %1").arg(configFileNames.at(index)));
        return;
    }
    if (!QDir(folder).exists() && !QDir().mkpath(folder))
        logWarning(QStringLiteral("Not possible to create folder structure for saving configuration files at %1")
                       .arg(folder));

    QJsonObject json;
    QString error;
    // Everything is turned into JSON before the file is touched, so a problem here leaves the file
    // as it was.
    if (!serializeConfig(index, &json, &error)) {
        logWarning(QStringLiteral("Elements deserialization failed with exception %1").arg(error));
        return;
    }

    const auto malformed = malformedFiles.constFind(path);
    // A file that could not be read is not simply overwritten. As long as the settings still equal
    // the defaults standing in for it, nothing is saved. Once they differ, the file is first
    // copied to a free name with the suffix, and without that copy the save is given up. A file
    // deleted in the meantime needs no copy.
    if (malformed != malformedFiles.cend() && QFileInfo::exists(path)) {
        if (malformed.value() == json) {
            logWarning(QStringLiteral("Saving skipped, %1 is malformed and nothing changed since it was read")
                           .arg(path));
            return;
        }
        const bool linked = database::utility::json_file_t::isLink(path + MalformedSuffix);
        const QString kept = database::utility::json_file_t::freeCopyPath(path + MalformedSuffix);
        if (linked)
            logWarning(QStringLiteral("A symbolic link stands in place of %1%2, it is left as it is")
                           .arg(path, MalformedSuffix));
        QString error;
        if (!database::utility::json_file_t::keepCopy(path, kept, &error)) {
            logWarning(QStringLiteral("Saving aborted, the malformed file %1 cannot be kept as %2: %3")
                           .arg(path, kept, error));
            emit dbError(QStringLiteral("Not possible to write to file \"%1\" ").arg(path),
                         DBMAN_ERROR_WRITE_FILE_FAILED);
            return;
        }
        logWarning(QStringLiteral("Malformed file %1 kept as %2").arg(path, kept));
    }
    // The mark is removed only after the new contents are written. If writing fails, the next save
    // again sees a malformed file and keeps a copy first.
    if (writeJsonFile(QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented)), path))
        malformedFiles.remove(path);
}

void DbMan::readConfig()
{
    // With the order of the file names this reads the device list and the ETS import settings.
    // User preferences and favourites come before the starting index and have calls of their own;
    // the two BAOS files are read in createDatabase.
    for (int index = CONFIGFILE_NAME_DEVICES; index < configFileNames.size(); ++index) {
        if (index != CONFIGFILE_NAME_BAOS_VERSION && index != CONFIGFILE_NAME_BAOS_ETSINFO)
            readConfigFile(index);
    }
}

void DbMan::writeConfig()
{
    // Starts one place earlier than readConfig, so the favourites are saved as well. The two BAOS
    // files are written by the export and the restore when their contents change.
    for (int index = CONFIGFILE_NAME_FAVORITES; index < configFileNames.size(); ++index) {
        if (index != CONFIGFILE_NAME_BAOS_VERSION && index != CONFIGFILE_NAME_BAOS_ETSINFO)
            writeConfigFile(index);
    }
}

// This and the methods down to writeEtsImport give each file a name of its own for the interface.
// What happens with missing or malformed files and in demo mode is decided in readConfigFile and
// writeConfigFile.
void DbMan::readUserPref()
{
    readConfigFile(CONFIGFILE_NAME_USERPREF);
}

void DbMan::writeUserPref()
{
    writeConfigFile(CONFIGFILE_NAME_USERPREF);
}

void DbMan::readFavorites()
{
    readConfigFile(CONFIGFILE_NAME_FAVORITES);
}

void DbMan::writeFavorites()
{
    writeConfigFile(CONFIGFILE_NAME_FAVORITES);
}

void DbMan::readDevices()
{
    readConfigFile(CONFIGFILE_NAME_DEVICES);
}

// Also runs when the held device store asks for it, through the connection made in
// linkDeviceStore.
void DbMan::writeDevices()
{
    writeConfigFile(CONFIGFILE_NAME_DEVICES);
}

void DbMan::readVersion()
{
    readConfigFile(CONFIGFILE_NAME_BAOS_VERSION);
}

void DbMan::writeVersion()
{
    writeConfigFile(CONFIGFILE_NAME_BAOS_VERSION);
}

void DbMan::readEtsInfo()
{
    readConfigFile(CONFIGFILE_NAME_BAOS_ETSINFO);
}

void DbMan::writeEtsInfo()
{
    writeConfigFile(CONFIGFILE_NAME_BAOS_ETSINFO);
}

void DbMan::readEtsImport()
{
    readConfigFile(CONFIGFILE_NAME_ETSIMPORT);
}

void DbMan::writeEtsImport()
{
    writeConfigFile(CONFIGFILE_NAME_ETSIMPORT);
}

// ---- export file ----------------------------------------------------------------

namespace {

constexpr int LogInfoLevel = ::utility::logs::LOG_LEVEL_INFO;
// A file compiled into the application's resources, so it needs no folder on disk;
// object_function_list_compressed_array puts it into the export.
const char *const ObjectFunctionListResource = ":/conf/data/baos/ofl.json";
// These two keys name the containers in the persistent data, where getPanelPersistentData removes
// them and readExportFile inserts them again.
const QString SchedulersKey = QStringLiteral("schedulers");
const QString ScenaryKey = QStringLiteral("scenary");

// The schedules or the scenarios container of the persistent data.
QJsonObject sectionOf(database::persistent::persistent_t *persistent, const QString &key)
{
    // The lock covers turning the container into JSON but not compressing it, so other users of
    // the data are held up for a short time only. Any key other than the one for schedules gives
    // the scenarios.
    QMutexLocker lock(persistent->dataLock());
    const database::persistent::ps_data_t *data = persistent->getData();
    if (key == SchedulersKey)
        return data->getSchedulers()->toJson();
    return data->getScenary()->toJson();
}

QString versionText(const VersionInfo *info)
{
    // A missing record reads the same as one with three empty parts, which suits the log lines
    // that name all three records.
    if (!info)
        return QStringLiteral("..");
    return QStringLiteral("%1.%2.%3").arg(info->getMajor(), info->getMinor(), info->getRevision());
}

void setVersion(VersionInfo *info, const QStringList &parts)
{
    // value() answers an empty text for a part that is missing, so "4.2" sets the major to 4, the
    // minor to 2 and the revision to nothing, without a test of the length.
    info->setMajor(parts.value(0));
    info->setMinor(parts.value(1));
    info->setRevision(parts.value(2));
}

// A version record of the store, made when the store has none.
VersionInfo *versionRecord(VersionStore *store, VersionInfo *(VersionStore::*get)() const,
                           void (VersionStore::*set)(VersionInfo *))
{
    if (!(store->*get)())
        (store->*set)(new VersionInfo(store));
    return (store->*get)();
}

// The restore status of a section that cannot be read. A section shorter
// than its length answers the section's own status; anything else that
// leaves no usable payload (no section, a length of 0, a block that does not
// inflate or claims an impossible size, no JSON object) is an empty payload:
// a corrupt import file.
int corruptSection(const QString &section, ExportFile::Fault fault, int shorterStatus)
{
    LOG_ASYNCH(::utility::logs::LOG_LEVEL_ERROR, QStringLiteral("Corrupt import file sector %1, %2, aborting import.")
                                                     .arg(section, ExportFile::faultText(fault)));
    return fault == ExportFile::FaultTruncated ? shorterStatus : int(DbMan::DBMAN_IMPORT_STATUS_CORRUPT_IMPORT_FILE);
}

} // namespace

QByteArray DbMan::encodeSectionLength(int n)
{
    return ExportFile::encodeSectionLength(n);
}

int DbMan::decodeSectionLength(const QByteArray &bytes)
{
    return ExportFile::decodeSectionLength(bytes);
}

// Joins "##FF", the application's id, a bar and the file suffix: the id "ABCD" and the suffix
// "cfg" give "##FFABCD|cfg" with 12 characters. At most 19 are allowed, which leaves 14 for id and
// suffix together. An empty result means there is no usable identity; an export then fails and a
// signed file is not accepted.
QString DbMan::getSigningIdentity(const QString &suffix) const
{
    const QString id = Info::getAppFileSignId();
    if (id.size() < 4) {
        LOG_ASYNCH(LogError,
                   QStringLiteral("Import/export file signing identity code invalid \"%1\", please fix!").arg(id));
        return QString();
    }
    const QString text = QStringLiteral("##FF") + id + QLatin1Char('|') + suffix;
    if (text.size() >= 20) {
        LOG_ASYNCH(LogError, QStringLiteral("Import/export file signing identity code exceed max. limit of 19, please fix!"));
        return QString();
    }
    return text;
}

// A tail without the marker is an unsigned file and passes only if the application accepts such
// files. With the marker the identity has to match, and accepting unsigned files does not help
// then.
bool DbMan::checkSigningIdentity(const QByteArray &tail, const QString &suffix) const
{
    if (!tail.contains(ExportFile::SigningMarker))
        return Info::getAppSupportUnsignedConfigFiles();
    const QString identity = getSigningIdentity(suffix);
    return !identity.isEmpty() && ExportFile::tailSignedWith(tail, identity, false);
}

// Returns a future for one compressed section. With the async policy the work runs beside the
// caller, with the deferred one inside get. Without a database the future is ready at once with an
// empty array, so callers need no special case. The task holds a plain pointer, so the database
// must stay until the result has been fetched.
std::future<QByteArray> DbMan::compressPanelSection(const QString &key, std::launch policy) const
{
    NetMan *net = NetMan::getInstance();
    if (!net->database) {
        std::promise<QByteArray> none;
        none.set_value(QByteArray());
        return none.get_future();
    }
    database::persistent::persistent_t *persistent = net->database->getPersistent();
    return std::async(policy, [persistent, key] { return ExportFile::jsonSection(sectionOf(persistent, key)); });
}

// Fills one record with the application's version and empties the other two: the device record on
// a brand device, the configurator record elsewhere. checkBaosCompatibility relies on exactly one
// being filled. The records are changed in the held store; a backup also writes them to their
// file.
QByteArray DbMan::versions_compressed_array(bool _isBackup)
{
    if (!version_store)
        replaceConfigObject(CONFIGFILE_NAME_BAOS_VERSION, new VersionStore(this));
    VersionStore *store = version_store;
    const QStringList parts = Info::getAppInfoVersion().split(QLatin1Char('.'));
    const QStringList empty{QString(), QString(), QString()};
    const bool onDevice = Info::getInstance()->getIsBrandDevice();
    setVersion(versionRecord(store, &VersionStore::getZav, &VersionStore::setZav), empty);
    setVersion(versionRecord(store, &VersionStore::getConfigurator, &VersionStore::setConfigurator),
               onDevice ? empty : parts);
    setVersion(versionRecord(store, &VersionStore::getDevice, &VersionStore::setDevice), onDevice ? parts : empty);
    if (_isBackup)
        writeConfigFile(CONFIGFILE_NAME_BAOS_VERSION);

    QString error;
    const QJsonObject json = serializer->serializeObject(store, &error);
    // An empty array tells database_compressed_array to give up the whole export, since a BAOS
    // file has to begin with this section.
    if (!error.isEmpty()) {
        LOG_ASYNCH(LogError, QStringLiteral("Version records not serializable: ") + error);
        return QByteArray();
    }
    const QByteArray section = ExportFile::jsonSection(json);
    LOG_ASYNCH(LogInfoLevel, QStringLiteral("Compressed size \"Version\":: %1 bytes").arg(section.size()));
    return section;
}

// In BAOS mode the versions come before the database, because readExportFile takes the sections in
// that order. Without BAOS the database is the first and only section. An empty result means that
// no export is possible.
QByteArray DbMan::database_compressed_array()
{
    const QJsonObject data = getPanelPersistentData();
    if (data.isEmpty()) {
        LOG_ASYNCH(LogError, QStringLiteral("No panel database, no database section"));
        return QByteArray();
    }
    const bool baos = Info::getAppKnxBaosMode();
    QByteArray bytes;
    if (baos) {
        bytes = versions_compressed_array(true);
        if (bytes.isEmpty())
            return QByteArray();
    }
    bytes.append(ExportFile::jsonSection(data));
    // In BAOS mode bytes already holds the versions section, so the size measured against the
    // limit covers both.
    const qint64 measured = qint64(bytes.size()) + 4;
    if (baos) {
        const double limit = Info::getAppKnxBaosMemLimitDatabase();
        LOG_ASYNCH(LogInfoLevel, QStringLiteral("Compressed size \"database\": %1 bytes, max. allowed %2 bytes")
                                     .arg(measured)
                                     .arg(QString::number(limit)));
        // Exceeding the limit raises a warning status and does not stop the export.
        if (double(measured) > limit)
            emit backupRestoreStatusChanged(DBMAN_EXPORT_STATUS_DATABASE_SIZE_WARNING);
    } else {
        LOG_ASYNCH(LogInfoLevel, QStringLiteral("Compressed size \"database\": %1 bytes").arg(measured));
    }
    return bytes;
}

// Returns the section unchanged; its work is the log line and, with check, the warning. Four is
// added to the size before the comparison: with a limit of 1000 a section of 996 bytes is still
// within it, one of 997 is not. An empty section is logged as a missing database.
QByteArray DbMan::reportSection(const QByteArray &section, const QString &key, const QString &label, bool check,
                                double limit, int warning)
{
    if (section.isEmpty()) {
        LOG_ASYNCH(LogError, QStringLiteral("No panel database, no %1 section").arg(key));
        return QByteArray();
    }
    const qint64 measured = qint64(section.size()) + 4;
    if (check) {
        LOG_ASYNCH(LogInfoLevel, QStringLiteral("Compressed size \"%1\": %2 bytes, max. allowed %3 bytes")
                                     .arg(label)
                                     .arg(measured)
                                     .arg(QString::number(limit)));
        if (double(measured) > limit)
            emit backupRestoreStatusChanged(warning);
    } else {
        LOG_ASYNCH(LogInfoLevel, QStringLiteral("Compressed size \"%1\": %2 bytes").arg(label).arg(measured));
    }
    return section;
}

QByteArray DbMan::scheduler_compressed_array(bool _isBackup)
{
    // With the deferred policy get does the compression here in the calling thread.
    // backup_database_to_file uses the async policy instead and calls the report method itself.
    return reportSchedulers(compressPanelSection(SchedulersKey, std::launch::deferred).get(), _isBackup);
}

QByteArray DbMan::scenary_compressed_array(bool _isBackup)
{
    return reportSequences(compressPanelSection(ScenaryKey, std::launch::deferred).get(), _isBackup);
}

QByteArray DbMan::reportSchedulers(const QByteArray &section, bool check)
{
    return reportSection(section, SchedulersKey, SchedulersKey, check, Info::getAppKnxBaosMemLimitSchedulers(),
                         DBMAN_EXPORT_STATUS_SCHEDULERS_SIZE_WARNING);
}

QByteArray DbMan::reportSequences(const QByteArray &section, bool check)
{
    return reportSection(section, ScenaryKey, QStringLiteral("sequences"), check,
                         Info::getAppKnxBaosMemLimitScenary(), DBMAN_EXPORT_STATUS_SCENARY_SIZE_WARNING);
}

// Without ETS information an empty record is written, so the section still takes its place between
// the sequences and the object function list.
QByteArray DbMan::ets_information_compressed_array(bool _isBackup)
{
    Q_UNUSED(_isBackup)
    QString error;
    QJsonObject json;
    if (ets_info) {
        json = serializer->serializeObject(ets_info, &error);
    } else {
        const EtsInfo empty;
        json = serializer->serializeObject(&empty, &error);
    }
    if (!error.isEmpty()) {
        LOG_ASYNCH(LogError, QStringLiteral("ETS information not serializable: ") + error);
        return QByteArray();
    }
    const QByteArray section = ExportFile::jsonSection(json);
    LOG_ASYNCH(LogInfoLevel, QStringLiteral("Compressed size \"etsinfo\": %1 bytes").arg(section.size()));
    return section;
}

// This section may be absent: without the resource, or if that is not a JSON object, the result is
// empty and the export goes on without it. Its marker sets it apart from the plain sections, so
// that the reader can recognise and skip it.
QByteArray DbMan::object_function_list_compressed_array(bool _isBackup)
{
    Q_UNUSED(_isBackup)
    QFile file(QString::fromLatin1(ObjectFunctionListResource));
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return QByteArray();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        LOG_ASYNCH(LogError, QStringLiteral("Object function list not readable, left out: ") + error.errorString());
        return QByteArray();
    }
    const QByteArray section = ExportFile::markedJsonSection(ExportFile::ObjectFunctionListMarker, document.object());
    LOG_ASYNCH(LogInfoLevel, QStringLiteral("Compressed size \"object function list\": %1 bytes").arg(section.size()));
    return section;
}

// The reports that end the wait arrive as events in this thread, so an event loop has to run;
// sleeping would block the very signal that is waited for. User input is held back meanwhile,
// which keeps a second export or import from being started by a click. The flag is looked at again
// about every 100 ms.
void DbMan::waitWhileConsistencyInRun()
{
    QElapsedTimer waited;
    waited.start();
    while (consistencyInRun) {
        if (waited.elapsed() > MaxConsistencyWaitMs) {
            LOG_ASYNCH(LogError, QStringLiteral("The panel database's consistency check did not end within %1 ms; "
                                                "going on without waiting longer")
                                     .arg(MaxConsistencyWaitMs));
            return;
        }
        QEventLoop loop;
        QTimer::singleShot(100, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

// Waits for a running consistency check, lets the BAOS repair run, waits again, builds the
// sections and writes them as one file. After the started status the run ends with either the done
// or the failed status, so the interface can rely on one of them coming.
void DbMan::backup_database_to_file(QString path)
{
    emit backupRestoreStatusChanged(DBMAN_BACKUP_STATUS_STARTED);
    // The caller passes its own function name, because __func__ inside a lambda would name the
    // lambda's call operator in the log.
    const auto awaitConsistency = [this](const char *function) {
        if (!consistencyInRun)
            return;
        ::utility::logs::classlogs::getInstance()->log_asynch(
            QStringLiteral("Waiting for consistency to be finished before doing export to file"), LogInfoLevel,
            QString::fromLatin1(function), ::utility::logs::classlogs::sourcePath(__FILE__), __LINE__);
        emit backupRestoreStatusChanged(DBMAN_BACKUP_STATUS_AWAIT_CONSISTENCY_STARTED);
        waitWhileConsistencyInRun();
        ::utility::logs::classlogs::getInstance()->log_asynch(
            QStringLiteral("Consistency done, proceeding export to file"), LogInfoLevel,
            QString::fromLatin1(function), ::utility::logs::classlogs::sourcePath(__FILE__), __LINE__);
        emit backupRestoreStatusChanged(DBMAN_BACKUP_STATUS_AWAIT_CONSISTENCY_DONE);
    };
    awaitConsistency(__func__);
    // The written file holds the repaired database; the repair may start a
    // consistency run.
    if (Info::getAppKnxBaosMode() && Info::getInstance()->getAppIdeOnlyMode())
        process_check_repair();
    awaitConsistency(__func__);

    const QString identity = getSigningIdentity(Info::getAppConfFileSuffixExport());
    const bool baos = Info::getAppKnxBaosMode();
    // The schedule and sequence sections take about as long to compress as
    // the project section: they are compressed beside it, and reported
    // after it as before.
    std::future<QByteArray> schedulers;
    std::future<QByteArray> sequences;
    // The background work is started only if there is an identity, since the export is given up
    // without one. Futures from std::async wait for their task when destroyed, so the early return
    // below does not leave a thread at work on the database.
    if (baos && !identity.isEmpty()) {
        schedulers = compressPanelSection(SchedulersKey, std::launch::async);
        sequences = compressPanelSection(ScenaryKey, std::launch::async);
    }
    // A missing identity and a database section that cannot be built end alike: with an empty
    // array, the failed status and no file touched.
    QByteArray bytes = identity.isEmpty() ? QByteArray() : database_compressed_array();
    if (bytes.isEmpty()) {
        LOG_ASYNCH(LogError, QStringLiteral("Export file not created, its data cannot be built"));
        emit backupRestoreStatusChanged(DBMAN_BACKUP_STATUS_CREATE_DB_FAILED);
        return;
    }
    if (baos) {
        // get waits until the background task is done and may be called once per future. The
        // sections are appended in the order in which readExportFile takes them, whichever task
        // finished first.
        bytes.append(reportSchedulers(schedulers.get(), true));
        bytes.append(reportSequences(sequences.get(), true));
        bytes.append(ets_information_compressed_array(true));
        bytes.append(object_function_list_compressed_array(true));
    }
    bytes.append(ExportFile::trailer(identity));
    LOG_ASYNCH(LogInfoLevel, QStringLiteral("Compressed size full export file: %1 bytes").arg(bytes.size()));

    // QSaveFile writes to a temporary file and puts it in place on commit. If the data does not go
    // out completely, commit is not reached and an older export under this name stays as it was.
    QSaveFile file(path);
    const bool written = !path.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
                         && file.commit();
    if (!written) {
        LOG_ASYNCH(LogError, QStringLiteral("Export file \"%1\" not written: %2").arg(path, file.errorString()));
        emit dbError(QStringLiteral("Not possible to write to file \"%1\" ").arg(path), DBMAN_ERROR_WRITE_FILE_FAILED);
        emit backupRestoreStatusChanged(DBMAN_BACKUP_STATUS_CREATE_DB_FAILED);
        return;
    }
    emit backupRestoreStatusChanged(DBMAN_BACKUP_STATUS_DONE);
}

// ---- restore --------------------------------------------------------------------

QByteArray DbMan::read_uncompress_data(QByteArray &_compressed_data, bool &_error)
{
    // Only a section shorter than its length is a read error; a block that
    // does not inflate gives an empty payload.
    ExportFile file(_compressed_data);
    QByteArray payload;
    const ExportFile::Fault fault = file.takeSection(&payload);
    _error = fault == ExportFile::FaultTruncated;
    if (_error)
        return QByteArray();
    // The caller's bytes are cut down to what follows this section, so repeated calls walk through
    // the file one section at a time. After a read error they are left unchanged.
    _compressed_data = file.rest();
    QByteArray data;
    ExportFile::uncompress(payload, &data);
    return data;
}

// Two conditions have to hold. Exactly one of the three records is filled, and that one
// completely: 4.2.1 beside two empty records is valid, while a lone major 4 or two filled records
// are not. And its major version equals the application's, so older and newer majors are refused
// alike. A missing record counts as empty.
bool DbMan::checkBaosCompatibility(VersionStore *versions)
{
    const QString application = Info::getAppInfoVersion();
    const QList<VersionInfo *> records = versions ? QList<VersionInfo *>{versions->getConfigurator(), versions->getZav(),
                                                                         versions->getDevice()}
                                                  : QList<VersionInfo *>{};
    const VersionInfo *complete = nullptr;
    bool valid = versions != nullptr;
    for (const VersionInfo *record : records) {
        const QString major = record ? record->getMajor() : QString();
        const QString minor = record ? record->getMinor() : QString();
        const QString revision = record ? record->getRevision() : QString();
        if (!major.isEmpty()) {
            if (minor.isEmpty() || revision.isEmpty() || complete)
                valid = false;
            else
                complete = record;
        } else if (!minor.isEmpty() || !revision.isEmpty()) {
            valid = false;
        }
    }
    if (!valid || !complete) {
        emit dbError(tr("Invalid version information detected!",
                        "Visualization::Popup::Text - (DBMAN_ERROR_INCOMPATIBLE_DATABASE) BAOS invalid version information"),
                     DBMAN_ERROR_INVALID_VERSION_INFO);
        LOG_ASYNCH(LogError,
                   QStringLiteral("Invalid version information detected,configurator %1, zav %2, device %3, application V%4")
                       .arg(versionText(versions ? versions->getConfigurator() : nullptr),
                            versionText(versions ? versions->getZav() : nullptr),
                            versionText(versions ? versions->getDevice() : nullptr), application));
        return false;
    }
    // Compared as text, part for part as written. Minor and revision are not looked at; they only
    // appear in the message.
    if (complete->getMajor() != Info::getVersionInfoAt(0)) {
        emit dbError(tr("Incompatible file version %1.%2.%3, application has %4.",
                        "Visualization::Popup::Text - (DBMAN_ERROR_INCOMPATIBLE_DATABASE) BAOS incompatible configruator version")
                         .arg(complete->getMajor(), complete->getMinor(), complete->getRevision(), application),
                     DBMAN_ERROR_INCOMPATIBLE_DATABASE);
        LOG_ASYNCH(LogError, QStringLiteral("Incompatible file version V%1, application has V%2.")
                                 .arg(versionText(complete), application));
        return false;
    }
    return true;
}

// Refuses a file whose database is newer than the application can handle; an older one passes, as
// the migration brings it up to date. With the application at 3.5, a file of version 3.9 passes
// without checkMinor and is refused with it, and 4.0 is refused in both cases.
bool DbMan::checkImportFileCompatibility(QString dbVersion, bool checkMinor)
{
    const QString applicationVersion = database::database_t::getVersion();
    const QStringList application = applicationVersion.split(QLatin1Char('.'));
    const QStringList file = dbVersion.split(QLatin1Char('.'));
    bool majorOk = false;
    bool minorOk = !checkMinor;
    const int fileMajor = file.value(0).toInt(&majorOk);
    const int fileMinor = checkMinor ? file.value(1).toInt(&minorOk) : 0;
    // One English text serves both purposes: translated for the message to the user and as it is
    // for the log. Returning false here lets the callers refuse and return in one statement.
    const auto refuse = [&](const char *context, int code) {
        const char *source = "Database version in import file \"%1\" is newer than version supported by the "
                             "application \"%2\". Please update application";
        emit dbError(tr(source, context).arg(dbVersion, applicationVersion), code);
        ::utility::logs::classlogs::getInstance()->log_asynch(
            QString::fromLatin1(source).arg(dbVersion, applicationVersion), LogError,
            QStringLiteral("checkImportFileCompatibility"), ::utility::logs::classlogs::sourcePath(__FILE__), __LINE__);
        return false;
    };
    // A version that is no number cannot be compared: refused as newer.
    if (!majorOk || fileMajor > application.value(0).toInt())
        return refuse("Visualization::Popup::Text - (DBMAN_ERROR_IMPORT_INCOMPATIBLE_DATABASE_MAJ_VERSION) Incompatible database major version",
                      DBMAN_ERROR_IMPORT_INCOMPATIBLE_DATABASE_MAJ_VERSION);
    if (checkMinor && (!minorOk || fileMinor > application.value(1).toInt()))
        return refuse("Visualization::Popup::Text - (DBMAN_ERROR_IMPORT_INCOMPATIBLE_DATABASE_MIN_VERSION) Incompatible database minor version",
                      DBMAN_ERROR_IMPORT_INCOMPATIBLE_DATABASE_MIN_VERSION);
    return true;
}

void DbMan::restoreFailed(int status)
{
    // The reason goes out first and the done status after it, so a display that waits for the end
    // of an import closes after a failure too.
    emit backupRestoreStatusChanged(status);
    emit backupRestoreStatusChanged(DBMAN_IMPORT_STATUS_DONE);
}

// Returns -1 when the file was read and otherwise the status to report. The signature is checked
// first, then the sections are taken in order, and at the end nothing but the trailer may be left.
// versions and etsInfo are set on success alone and then belong to the caller; database can be
// partly filled after a failure.
int DbMan::readExportFile(const QString &path, QJsonObject *database, VersionStore **versions, EtsInfo **etsInfo)
{
    *versions = nullptr;
    *etsInfo = nullptr;
    QByteArray bytes;
    QFile file(path);
    // The size is looked at before reading, so that a huge file is not loaded into memory. In this
    // case, as with an unreadable file, bytes stays empty and is left to the checks below.
    if (file.size() > ExportFile::MaxFileSize)
        LOG_ASYNCH(LogError, QStringLiteral("Import file \"%1\" too large (%2 bytes), not read").arg(path).arg(file.size()));
    else if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    else
        LOG_ASYNCH(LogError, QStringLiteral("Import file \"%1\" not readable: %2").arg(path, file.errorString()));
    file.close();
    const QString suffix = QFileInfo(path).suffix();
    const bool acceptUnsigned = Info::getAppSupportUnsignedConfigFiles();

    // A file of 18 bytes or fewer is treated as unsigned without a look at its tail, so it goes on
    // only where unsigned files are accepted.
    if (bytes.size() > 18) {
        const QByteArray tail = bytes.right(ExportFile::SigningTailSize);
        if (!checkSigningIdentity(tail, suffix)) {
            logCritical(QStringLiteral("Incompatible signing identity in backup file: %1, aborting import")
                            .arg(QString::fromLatin1(tail.toHex())));
            return DBMAN_IMPORT_STATUS_INCOMPATIBLE_SIGNING_ID;
        }
    } else if (!acceptUnsigned) {
        return DBMAN_IMPORT_STATUS_INCOMPATIBLE_SIGNING_ID;
    }
    emit backupRestoreStatusChanged(DBMAN_IMPORT_STATUS_CREATING_DB);

    const bool baos = Info::getAppKnxBaosMode();
    ExportFile reader(bytes);
    // Held by a smart pointer until the very end, so that each early return frees the records that
    // were already read.
    std::unique_ptr<VersionStore> readVersions;
    if (baos) {
        QByteArray payload;
        const ExportFile::Fault fault = reader.takeCompressed(&payload);
        if (fault != ExportFile::FaultNone)
            return corruptSection(QStringLiteral("versioning"), fault, DBMAN_IMPORT_STATUS_BAOS_CORRUPT_VERSIONING);
        if (payload.isEmpty()) {
            LOG_ASYNCH(LogError, QStringLiteral("Corrupt import file sector versioning, empty, aborting import."));
            return DBMAN_IMPORT_STATUS_CORRUPT_IMPORT_FILE;
        }
        const QJsonDocument document = QJsonDocument::fromJson(payload);
        QString error;
        if (document.isObject())
            readVersions.reset(serializer->deserialize<VersionStore *>(document.object(), nullptr, &error));
        if (!readVersions || !error.isEmpty()) {
            LOG_ASYNCH(LogError, QStringLiteral("Corrupt import file sector versioning, no version records: ") + error);
            return DBMAN_IMPORT_STATUS_CORRUPT_IMPORT_FILE;
        }
        if (!checkBaosCompatibility(readVersions.get())) {
            LOG_ASYNCH(LogInfoLevel, QStringLiteral("Aborting database import now."));
            return DBMAN_IMPORT_STATUS_BAOS_COMPATIBILITY_CHECK_FAILED;
        }
    }

    // A database section shorter than its length logs the versioning text.
    ExportFile::Fault fault = reader.takeJson(database);
    if (fault != ExportFile::FaultNone)
        return corruptSection(fault == ExportFile::FaultTruncated ? QStringLiteral("versioning") : QStringLiteral("database"),
                            fault, DBMAN_IMPORT_STATUS_BAOS_CORRUPT_VERSIONING);
    // Every export carries the database version; data without one is no
    // export, in either mode.
    const QJsonValue databaseVersion =
        database->value(QStringLiteral("versions")).toObject().value(QStringLiteral("database"));
    if (!databaseVersion.isString() || databaseVersion.toString().isEmpty()) {
        LOG_ASYNCH(LogError, QStringLiteral("Corrupt import file, database version not present"));
        return DBMAN_IMPORT_STATUS_CORRUPT_IMPORT_FILE;
    }
    // Only the major version is compared here. Whether the data can really be brought to the
    // current version is settled by the migration in readPersistentData.
    if (!checkImportFileCompatibility(databaseVersion.toString(), false))
        return DBMAN_IMPORT_STATUS_DATABASE_COMPATIBILITY_CHECK_FAILED;

    std::unique_ptr<EtsInfo> readEtsInfo;
    if (baos) {
        QJsonObject section;
        fault = reader.takeJson(&section);
        if (fault != ExportFile::FaultNone)
            return corruptSection(QStringLiteral("schedulers"), fault, DBMAN_IMPORT_STATUS_BAOS_CORRUPT_SCHEDULER_SECTOR);
        // Goes back under the key from which getPanelPersistentData removed it for the export, as
        // do the sequences below, so that the database is complete again before it is migrated.
        database->insert(SchedulersKey, section);
        fault = reader.takeJson(&section);
        if (fault != ExportFile::FaultNone)
            return corruptSection(QStringLiteral("scenary"), fault, DBMAN_IMPORT_STATUS_BAOS_CORRUPT_SCENARY_SECTOR);
        database->insert(ScenaryKey, section);

        bool present = false;
        fault = reader.takeEtsInfo(&section, &present);
        QString error;
        // A file without ETS information is no fault: present stays false, no record is read and
        // restore_database_from_file keeps the one the manager holds.
        if (fault == ExportFile::FaultNone && present) {
            readEtsInfo.reset(serializer->deserialize<EtsInfo *>(section, nullptr, &error));
            // Contents that are JSON but no ETS record are handled like a section that holds no
            // JSON object, and the whole file is refused.
            if (!readEtsInfo || !error.isEmpty())
                fault = ExportFile::FaultNotObject;
        }
        if (!error.isEmpty())
            LOG_ASYNCH(LogError, QStringLiteral("Import file ETS info not readable: ") + error);
        if (fault != ExportFile::FaultNone)
            return corruptSection(QStringLiteral("ETS info"), fault, DBMAN_IMPORT_STATUS_BAOS_CORRUPT_ETSINFO_SECTOR);
        // The object function list is carried for the device, not imported.
        if (reader.skipObjectFunctionList(&present) != ExportFile::FaultNone) {
            LOG_ASYNCH(LogError, QStringLiteral("Corrupt import file sector object function list, size information "
                                                "bigger than effective size, aborting import."));
            return DBMAN_IMPORT_STATUS_CORRUPT_IMPORT_FILE;
        }
    }
    // All sections may have been read and the file still be refused: bytes that belong neither to
    // a section nor to the trailer show that it was not written as an export.
    if (!reader.restIsTrailer(getSigningIdentity(suffix), acceptUnsigned)) {
        logCritical(QStringLiteral("Unexpected %1 bytes behind the last section of the import file, aborting import")
                        .arg(reader.remaining()));
        return DBMAN_IMPORT_STATUS_INCOMPATIBLE_SIGNING_ID;
    }
    *versions = readVersions.release();
    *etsInfo = readEtsInfo.release();
    return -1;
}

// Migrates json in place and then tries it against the record classes; nothing is sent or stored.
// When it returns false, status holds the code to report and dbError has already been raised, so
// callers have only the status left to emit.
bool DbMan::readPersistentData(QJsonObject &json, int *status)
{
    // Taken before the migration, which may change the version in json; the messages below have to
    // name the version the file came with.
    const QString from = json.value(QStringLiteral("versions")).toObject().value(QStringLiteral("database")).toString();
    int error = 0;
    database::migration::migration_t::getInstance()->migrate_persistent(json, error);
    if (error < 0) {
        LOG_ASYNCH(LogError, QStringLiteral("Database of version \"%1\" cannot be migrated (error %2)").arg(from).arg(error));
        // This code gets the message about a newer database, other negative codes the general one
        // about a migration that failed.
        if (error == -2) {
            *status = DBMAN_IMPORT_STATUS_DATABASE_COMPATIBILITY_CHECK_FAILED;
            emit dbError(tr("Database version in import file \"%1\" is newer than version supported by the application \"%2\". Please update application",
                            "Visualization::Popup::Text - (DBMAN_ERROR_IMPORT_INCOMPATIBLE_DATABASE_MAJ_VERSION) Incompatible database major version")
                             .arg(from, database::database_t::getVersion()),
                         DBMAN_ERROR_IMPORT_INCOMPATIBLE_DATABASE_MAJ_VERSION);
        } else {
            *status = DBMAN_IMPORT_STATUS_CORRUPT_IMPORT_FILE;
            emit dbError(tr("Database version \"%1\" cannot be migrated to version \"%2\".",
                            "Visualization::Popup::Text - (DBMAN_ERROR_INVALID_DATABASE_VERSION) Database migration failed")
                             .arg(from, database::database_t::getVersion()),
                         DBMAN_ERROR_INVALID_DATABASE_VERSION);
        }
        return false;
    }
    // Read through the records' own codec; a value it cannot take refuses the whole file.
    database::utility::apply_result_t result;
    database::persistent::ps_data_t::check(json, result);
    if (result.errors > 0) {
        LOG_ASYNCH(LogError, QStringLiteral("Database not readable: ") + result.messages.join(QStringLiteral("; ")));
        *status = DBMAN_IMPORT_STATUS_CORRUPT_IMPORT_FILE;
        emit dbError(tr("Database not readable.",
                        "Visualization::Popup::Text - (DBMAN_ERROR_INVALID_DATABASE_VERSION) Database not readable"),
                     DBMAN_ERROR_INVALID_DATABASE_VERSION);
        return false;
    }
    return true;
}

// Makes the request to load the database. True means that the request was made, not that the panel
// has taken the data.
bool DbMan::sendPersistentData(const QJsonObject &json)
{
    NetMan *net = NetMan::getInstance();
    if (!net->database) {
        LOG_ASYNCH(LogError, QStringLiteral("No panel database, the database is not loaded"));
        return false;
    }
    if (net->database->getService() == database::definition::service_t::client && !net->isServerOnline()) {
        LOG_ASYNCH(LogWarning, QStringLiteral("Panel not online, the database is not loaded"));
        return false;
    }
    net->database->getCommand()->requestPersistentLoadDatabase(json);
    return true;
}

// Works on its own copy of the object, so the migration does not change the caller's. The online
// state is tested first, so that an offline panel costs no migration and raises no message about
// the data.
bool DbMan::request_set_database(QJsonObject _jsond_database)
{
    NetMan *net = NetMan::getInstance();
    if (net->database && net->database->getService() == database::definition::service_t::client
        && !net->isServerOnline())
        return false;
    int status = -1;
    if (!readPersistentData(_jsond_database, &status)) {
        emit backupRestoreStatusChanged(status);
        return false;
    }
    return sendPersistentData(_jsond_database);
}

void DbMan::restore_database_from_object(QJsonObject json)
{
    // The started and the done status frame the call whatever its result; if the data cannot be
    // read, request_set_database reports that status between them.
    emit backupRestoreStatusChanged(DBMAN_RESTORE_STATUS_STARTED);
    request_set_database(json);
    emit backupRestoreStatusChanged(DBMAN_RESTORE_STATUS_DONE);
}

// Reads and checks the whole file, stores the ETS and version records that came with it, waits for
// a running consistency check and then sends the database. A failure in the first two steps leaves
// both the local records and the panel as they were.
void DbMan::restore_database_from_file(QString path)
{
    emit backupRestoreStatusChanged(DBMAN_IMPORT_STATUS_STARTED);
    emit backupRestoreStatusChanged(DBMAN_IMPORT_STATUS_READ_FILE);

    QJsonObject database;
    VersionStore *versions = nullptr;
    EtsInfo *etsInfo = nullptr;
    const int failure = readExportFile(path, &database, &versions, &etsInfo);
    // Ownership is taken right after the call, before the result is looked at, so that no path out
    // of this method can leak the records.
    std::unique_ptr<VersionStore> readVersions(versions);
    std::unique_ptr<EtsInfo> readEtsInfo(etsInfo);
    if (failure >= 0) {
        restoreFailed(failure);
        return;
    }
    // Everything is read and migrated before anything local changes.
    int status = -1;
    if (!readPersistentData(database, &status)) {
        restoreFailed(status);
        return;
    }

    if (readEtsInfo) {
        // The manager has to be the parent, because releaseOwned frees only its own children;
        // without this a later replacement would leave the record behind.
        readEtsInfo->setParent(this);
        replaceConfigObject(CONFIGFILE_NAME_BAOS_ETSINFO, readEtsInfo.release());
        writeConfigFile(CONFIGFILE_NAME_BAOS_ETSINFO);
    }
    if (readVersions) {
        // The imported version has done its duty in the compatibility check. The kept record names
        // this application as the configurator, and versionRecord creates that entry if the file
        // had none.
        setVersion(versionRecord(readVersions.get(), &VersionStore::getConfigurator, &VersionStore::setConfigurator),
                   Info::getAppInfoVersion().split(QLatin1Char('.')));
        readVersions->setParent(this);
        replaceConfigObject(CONFIGFILE_NAME_BAOS_VERSION, readVersions.release());
        writeConfigFile(CONFIGFILE_NAME_BAOS_VERSION);
    }

    // The database is not sent while a consistency check runs. The wait is limited, so the import
    // goes on after MaxConsistencyWaitMs even if no end has been reported.
    if (consistencyInRun) {
        LOG_ASYNCH(LogWarning, QStringLiteral("Waiting for consistency to be finished before doing import of data of read file"));
        emit backupRestoreStatusChanged(DBMAN_IMPORT_STATUS_AWAIT_CONSISTENCY_STARTED);
        waitWhileConsistencyInRun();
        LOG_ASYNCH(LogWarning, QStringLiteral("Consistency done, proceeding import data of read file"));
        emit backupRestoreStatusChanged(DBMAN_IMPORT_STATUS_AWAIT_CONSISTENCY_DONE);
    }
    sendPersistentData(database);
    emit backupRestoreStatusChanged(DBMAN_IMPORT_STATUS_DONE);
}

void DbMan::onImportExternalTerminal(QString file)
{
    if (!checkExternalImportAllowed())
        return;
    const QString stored = copyExternalFile(file);
    // An empty result of the copying means that the path holds no file name; the given path is
    // then used as it is. The call leaves the new converter in cterminal, which is why it can be
    // started directly afterwards.
    createTerminalConverter(stored.isEmpty() ? file : stored);
    cterminal->convert();
}

void DbMan::onImportExternalConf(QString file)
{
    if (!checkExternalImportAllowed())
        return;
    const QString stored = copyExternalFile(file);
    // The restore reads the copy in the import and export folder, not the user's original, unless
    // the path could not be copied. Progress and errors are reported by the restore itself.
    restore_database_from_file(stored.isEmpty() ? file : stored);
}

#include "DbMan.h"

#include "BaosElementRoad.h"
#include "ElementsModel.h"
#include "EtsImportRuleModel.h"
#include "ItemModel.h"
#include "NetMan.h"
#include "baos_item_detail_t.h"
#include "baos_element_creation_t.h"

#include <QTimer>
#include <memory>

using jsonserializer::JsonSerializer;
using database::persistent::dbs::ps_general_t;
using database::persistent::dbs::ps_versions_t;
using database::realtime::dbs::rt_astronomical_t;

namespace {

DbMan *instance = nullptr;

constexpr int DeleteRtUserMs = 5000;
constexpr int WaitConsistencyMs = 1000;

} // namespace

DbMan *DbMan::getInstance()
{
    if (!instance)
        instance = new DbMan();
    return instance;
}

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

    registerQmlTypes();
    serializer->setPolymorphing(JsonSerializer::Polymorphing::Enabled);
    modelusers = new UsersModel(this);
    etsirmodel = new EtsImportRuleModel(this);
    connectivity = new ConnectivityModel(this);
    presence_simulation = new PresSimModel(this);

    const auto queuedUnique = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
    connect(element_store, &ElementStore::processElementChanged, this, &DbMan::onProcessElementChanged, queuedUnique);
    connect(element_store, &ElementStore::processPageStackChanged, this, &DbMan::onProcessPageStackChanged,
            queuedUnique);
    connect(element_store->getModel(), &ElementsModel::pluginsChanged, this, &DbMan::requestCheckPluginsPageVisibility);
    connect(item_store->getModel(), &ItemModel::baosIndexesExhausted, this,
            [this](const QString &message) { emit dbError(message, DBMAN_ERROR_BAOS_INDEX_OUT_OF_RANGE); });

    connect(this, &DbMan::dbRequestGetRtUsers, net, &NetMan::onRequestGetRtUsers);
    connect(net, &NetMan::processRtUsersChanged, this, &DbMan::onProcessRtUsersChanged, Qt::QueuedConnection);
    connect(net, &NetMan::processRtSystemDateTime, this, &DbMan::onProcessRtSystemDateTime,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));

    timerDeleteRtUser = new QTimer(this);
    timerDeleteRtUser->setInterval(DeleteRtUserMs);
    timerDeleteRtUser->setSingleShot(true);
    connect(timerDeleteRtUser, &QTimer::timeout, this, &DbMan::onTimeoutDeleteRtUser);

    // Elements reach the panel with their BAOS datapoints in KNX BAOS mode.
    BaosElementRoad::setFactory([] { return std::make_unique<baos_element_creation_t>(); });
    // So do the sequence button's two datapoints, as the other system
    // functions' datapoints do.
    ScenaryStore::setDatapointMaker([](SmartbuttonDatapoint &datapoint) {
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

DbMan *DbMan::existingInstance()
{
    return instance;
}

DbMan::~DbMan()
{
    if (instance == this)
        instance = nullptr;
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

#define DBMAN_VALUE_SETTER(Name, member, Type)                                                     \
    void DbMan::Name(Type value)                                                                   \
    {                                                                                              \
        if (member == value)                                                                       \
            return;                                                                                \
        member = value;                                                                            \
        emit member##Changed(member);                                                              \
    }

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
    if (device_store == value)
        return;
    DeviceStore *previous = device_store;
    device_store = value;
    linkDeviceStore(previous);
    emit device_storeChanged(value);
}

void DbMan::setDatabase_versions(ps_versions_t *value)
{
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

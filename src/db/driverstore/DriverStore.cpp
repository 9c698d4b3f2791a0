/*
 * Connects the pages with the KNX and BAOS bus drivers, the clock settings and the KNX mode in the
 * database. Requests fetch the database, check their input and pass it on; the result comes back
 * through the change slots registered in the constructor, which refresh the flags and models and
 * then emit signals. Realtime data is first copied under its lock into rtDriverKnx and
 * rtDriverBaos, and updateModel and updateModelScan build their rows from those copies.
 * Single-shot timers end the wait when an answer does not come. Address and datapoint type
 * questions are handed to DriverAddressFormat and KnxDptTable.
 */
#include "DriverStore.h"

#include "DbMan.h"
#include "DriverAddressFormat.h"
#include "DriverModel.h"
#include "DriverModelBaos.h"
#include "DriverModelElement.h"
#include "DriverModelKnx.h"
#include "Info.h"
#include "ItemModel.h"
#include "ItemStore.h"
#include "KnxDptTable.h"
#include "NetMan.h"
#include "PrefModel.h"
#include "PrefModelElement.h"
#include "baos_item_detail_t.h"
#include "baos_wait_t.h"
#include "classlogs.h"

#include "database_t.h"
#include "definition/BAOS_PROGRAMING_MODE.h"
#include "definition/type_brand_t.h"
#include "definition/type_knx_mode_t.h"
#include "persistent/dbs/ps_drivers_t.h"
#include "persistent/definition/ps_knx_mode_t.h"
#include "persistent/objects/drivers/ps_drivers_baos_t.h"
#include "persistent/objects/drivers/ps_drivers_clock_t.h"
#include "persistent/objects/drivers/ps_drivers_knx_t.h"
#include "persistent/objects/drivers/ps_object_driver_baos_bus_detail_t.h"
#include "persistent/objects/drivers/ps_object_driver_knx_bus_detail_t.h"
#include "persistent/objects/drivers/ps_object_drivers_baos_bus_t.h"
#include "persistent/objects/drivers/ps_object_drivers_knx_bus_t.h"
#include "persistent/objects/ps_object_item_t.h"
#include "realtime/dbs/rt_drivers_baos_t.h"
#include "realtime/dbs/rt_drivers_knx_t.h"
#include "realtime/dbs/rt_drivers_t.h"
#include "realtime/objects/rt_object_driver_baos_interface_t.h"
#include "realtime/objects/rt_object_driver_baos_status_info_t.h"
#include "realtime/objects/rt_object_driver_baos_status_t.h"
#include "realtime/objects/rt_object_driver_knx_interface_t.h"
#include "realtime/objects/rt_object_driver_knx_status_info_t.h"
#include "realtime/objects/rt_object_driver_knx_status_t.h"

#include <QDebug>
#include <QMutexLocker>
#include <QQmlEngine>
#include <QTimer>

#include <limits>
#include <memory>

using database::persistent::dbs::ps_drivers_t;
using database::persistent::definition::ps_knx_mode_t;
using database::persistent::objects::ps_object_item_t;
using database::persistent::objects::drivers::ps_drivers_clock_t;
using database::persistent::objects::drivers::ps_object_drivers_baos_bus_t;
using database::persistent::objects::drivers::ps_object_drivers_knx_bus_t;
using database::realtime::dbs::rt_drivers_baos_t;
using database::realtime::dbs::rt_drivers_knx_t;
using database::realtime::dbs::rt_drivers_t;
using database::realtime::objects::rt_object_driver_baos_interface_t;
using database::realtime::objects::rt_object_driver_baos_status_t;
using database::realtime::objects::rt_object_driver_knx_interface_t;
using database::realtime::objects::rt_object_driver_knx_status_t;

namespace {

constexpr int LogError = ::utility::logs::LOG_LEVEL_ERROR;
constexpr int LogWarning = ::utility::logs::LOG_LEVEL_WARNING;
constexpr int LogVerbose = ::utility::logs::LOG_LEVEL_VERBOSE;

// The BAOS bus whose status sets baosEtsProgMode and whose driver id the clock datapoints get.
const QString BaosBusKey = QStringLiteral("1");
constexpr int PermissionUserPref = 32;
// Item flags of the clock's datapoints.
constexpr int ClockItemFlags = 12;
// Smallest start-up read interval the bus pages offer.
constexpr int MinLoopIntervalMs = 200;

// Turns a missing database into null drivers, so callers need a single test. What lies behind the
// pointer is read under drivers->lock().
ps_drivers_t *driversOf(database::database_t *db)
{
    return db ? db->getPersistent()->getData()->getDrivers() : nullptr;
}

// The realtime counterpart. Its data is guarded by another mutex, getRealtime()->dataLock(), not
// by the lock of the persistent drivers.
rt_drivers_t *realtimeDriversOf(database::database_t *db)
{
    return db ? db->getRealtime()->getData()->getDrivers() : nullptr;
}

// This word and the one below are path segments of a driver id. The same functions serve to build
// ids and to take them apart, so both sides stay in step.
QString knxWord()
{
    return QStringLiteral("driver_knx");
}

QString baosWord()
{
    return QStringLiteral("driver_baos");
}

// The database manager's signals, when one exists (the store is made
// while the manager is being constructed).
void hideLoadingScreen()
{
    if (DbMan *dbman = DbMan::existingInstance())
        emit dbman->dbHideLoadingScreen();
}

void showLoadingScreen()
{
    if (DbMan *dbman = DbMan::existingInstance())
        emit dbman->dbShowLoadingScreen();
}

// Without a database manager the message is dropped without a trace.
void systemMessage(int level, int code, const QString &text)
{
    if (DbMan *dbman = DbMan::existingInstance())
        emit dbman->systemMsg(level, code, text);
}

bool isBusDriver(int type)
{
    return type == DriverStore::DRIVER_TYPE_KNX || type == DriverStore::DRIVER_TYPE_BAOS;
}

} // namespace

// ---- construction and database link ----------------------------------------------

DriverStore::DriverStore(QObject *parent)
    : QObject(parent)
    , knxModeModel(new PrefModel(this))
    , rtDriverKnx(new rt_drivers_knx_t(this))
    , rtDriverBaos(new rt_drivers_baos_t(this))
    , driver_knx_enabled(!Info::getAppKnxBaosMode())
    , driver_baos_enabled(Info::getAppKnxBaosMode())
    , modelknx(new DriverModelKnx(this))
    , modelbaos(new DriverModelBaos(this))
    , model(new DriverModel(this))
    , modelscan(new DriverModel(this))
    , link(this, {{DatabaseLink::PersistentNotifier, "onPersistentChangeDrivers(QJsonObject)"},
                  {DatabaseLink::PersistentNotifier, "onPersistentChangeDriversInternal(QJsonObject)"},
                  {DatabaseLink::PersistentNotifier, "onPersistentChangeDriversInternalSensors(QJsonObject)"},
                  {DatabaseLink::PersistentNotifier, "onPersistentChangeDriversKnx(QJsonObject)"},
                  {DatabaseLink::PersistentNotifier, "onPersistentChangeDriverKnxBus(QJsonObject,QString)"},
                  {DatabaseLink::PersistentNotifier, "onPersistentChangeDriversKnxEnabled(QJsonObject)"},
                  {DatabaseLink::PersistentNotifier, "onPersistentChangeDriversBaos(QJsonObject)"},
                  {DatabaseLink::PersistentNotifier, "onPersistentChangeDriverBaosBus(QJsonObject,QString)"},
                  {DatabaseLink::PersistentNotifier, "onPersistentChangeDriversBaosEnabled(QJsonObject)"},
                  {DatabaseLink::PersistentNotifier, "onPersistentChangeDriversClock(QJsonObject)"},
                  {DatabaseLink::RealtimeNotifier, "onRealtimeChangeDatabase(QJsonObject)"},
                  {DatabaseLink::RealtimeNotifier, "onRealtimeChangeDrivers(QJsonObject)"},
                  {DatabaseLink::RealtimeNotifier, "onRealtimeChangeDriversKnxMode(QJsonObject)"},
                  {DatabaseLink::RealtimeNotifier, "onRealtimeChangeDriversInternal(QJsonObject)"},
                  {DatabaseLink::RealtimeNotifier, "onRealtimeChangeDriversInternalSensors(QJsonObject)"},
                  {DatabaseLink::RealtimeNotifier, "onRealtimeChangeDriversKnx(QJsonObject)"},
                  {DatabaseLink::RealtimeNotifier, "onRealtimeChangeDriverStatusKnx(QJsonObject,QString)"},
                  {DatabaseLink::RealtimeNotifier, "onRealtimeChangeDriverStatusInfoKnx(QJsonObject,QString)"},
                  {DatabaseLink::RealtimeNotifier, "onRealtimeChangeDriverInterfacesKnx(QJsonObject)"},
                  {DatabaseLink::RealtimeNotifier, "onRealtimeChangeDriversBaos(QJsonObject)"},
                  {DatabaseLink::RealtimeNotifier, "onRealtimeChangeDriverStatusBaos(QJsonObject,QString)"},
                  {DatabaseLink::RealtimeNotifier, "onRealtimeChangeDriverStatusInfoBaos(QJsonObject,QString)"},
                  {DatabaseLink::RealtimeNotifier, "onRealtimeChangeDriverInterfacesBaos(QJsonObject)"}})
{
    // Makes a single-shot timer owned by the store. The interval given here is a default that
    // start(timeout) can replace, and the queued connection runs the slot in a later pass of the
    // event loop.
    const auto timer = [this](int interval, void (DriverStore::*slot)()) {
        auto *t = new QTimer(this);
        t->setSingleShot(true);
        t->setInterval(interval);
        connect(t, &QTimer::timeout, this, slot, Qt::QueuedConnection);
        return t;
    };
    timerKnxScan = timer(KnxScanTimeoutMs, &DriverStore::timerDriverKnxInterfacesScan_timeout);
    timerBaosScan = timer(BaosScanTimeoutMs, &DriverStore::timerDriverBaosInterfacesScan_timeout);
    // Allows for the delay of the address change plus a full interface scan before the change is
    // reported as timed out.
    timerPhysicalAddress = timer(PhysicalAddressDelayMs + KnxScanTimeoutMs,
                                 &DriverStore::timerDriverKnxInterfaceSetPhysicalAddr_timeout);
    // Comes last because it fills the models created in the initializer list.
    connectDatabase();
}

// The timers are stopped and cut off first, so no timeout slot runs on a store that is being taken
// down; then the database link and the clock copy go.
DriverStore::~DriverStore()
{
    for (QTimer *t : {timerKnxScan, timerBaosScan, timerPhysicalAddress}) {
        t->stop();
        disconnect(t, &QTimer::timeout, this, nullptr);
    }
    disconnectDatabase();
}

// Links to the database and loads the first state. Without a database the models stay unfilled and
// the flags keep the values from the initializer list, which follow the BAOS mode setting.
void DriverStore::connectDatabase()
{
    database::database_t *db = link.link();
    if (db) {
        modelknx->reinit();
        modelbaos->reinit();
        ps_drivers_t *drivers = driversOf(db);
        {
            // The clock is copied under the lock so that it cannot change halfway; from then on
            // the store reads its own copy.
            QMutexLocker locker(drivers->lock());
            delete driverclock;
            driverclock = new ps_drivers_clock_t(*drivers->getClock());
        }
        // Reads both flags without emitting their signals.
        readEnabledFlags(true, true, false);
        hideLoadingScreen();
        onProcessRtDriverBaosStatusChanged();
    }
    // Emitted without a database as well, so that readers ask again and getKnxMode can answer with
    // the default of the brand.
    emit rt_knx_modeChanged();
}

// Unlinks before the members are cleared, so that no change slot fills them again. The clock
// pointer must be set to null because a later connectDatabase deletes whatever it holds.
void DriverStore::disconnectDatabase()
{
    link.unlink();
    delete driverclock;
    driverclock = nullptr;
    driver_knx_enabled = false;
    driver_baos_enabled = false;
}

// Refreshes the chosen flags. With notify set, the signal goes out even when the value is the same
// as before; without a database the flags keep their last values.
void DriverStore::readEnabledFlags(bool knx, bool baos, bool notify)
{
    ps_drivers_t *drivers = driversOf(DatabaseLink::database());
    if (!drivers)
        return;
    bool knxEnabled = false;
    bool baosEnabled = false;
    {
        // Both values are copied within one lock and the signals are emitted after it is released,
        // so a receiver that reads the drivers again does not run into a lock held here.
        QMutexLocker locker(drivers->lock());
        knxEnabled = drivers->getKnx()->getEnabled();
        baosEnabled = drivers->getBaos()->getEnabled();
    }
    if (knx) {
        driver_knx_enabled = knxEnabled;
        if (notify)
            emit driver_knx_enabledChanged(driver_knx_enabled);
    }
    if (baos) {
        driver_baos_enabled = baosEnabled;
        if (notify)
            emit driver_baos_enabledChanged(driver_baos_enabled);
    }
}

// Replaces the store's snapshot of the KNX realtime section. The copy is made under the data lock,
// so the status and interface lists can be read from it later without locking. When there is no
// database the previous snapshot stays in use.
void DriverStore::setDriversKNXRealtime()
{
    rt_drivers_t *drivers = realtimeDriversOf(DatabaseLink::database());
    if (!drivers) {
        LOG_ASYNCH(LogError, QStringLiteral("Database is null, unable to load realtime driver knx"));
        return;
    }
    rt_drivers_knx_t *copy = nullptr;
    {
        QMutexLocker locker(DatabaseLink::database()->getRealtime()->dataLock());
        copy = new rt_drivers_knx_t(*drivers->getKnx());
    }
    copy->setParent(this);
    // Released through the event loop and not at once, since code further up the call stack may
    // still be reading the old snapshot.
    if (rtDriverKnx)
        rtDriverKnx->deleteLater();
    rtDriverKnx = copy;
}

// Works like setDriversKNXRealtime, for the BAOS section.
void DriverStore::setDriversBaosRealtime()
{
    rt_drivers_t *drivers = realtimeDriversOf(DatabaseLink::database());
    if (!drivers) {
        LOG_ASYNCH(LogError, QStringLiteral("Database is null, unable to load realtime driver baos"));
        return;
    }
    rt_drivers_baos_t *copy = nullptr;
    {
        QMutexLocker locker(DatabaseLink::database()->getRealtime()->dataLock());
        copy = new rt_drivers_baos_t(*drivers->getBaos());
    }
    copy->setParent(this);
    if (rtDriverBaos)
        rtDriverBaos->deleteLater();
    rtDriverBaos = copy;
}

// Puts the class name before the request, as in "DriverStore::request_knx_set_bus". A null result
// means the request must be dropped, and the callers test for it.
database::database_t *DriverStore::requestDatabase(const char *request)
{
    return DatabaseLink::requestDatabase(QStringLiteral("DriverStore::") + QLatin1String(request));
}

// ---- properties -----------------------------------------------------------------

void DriverStore::setDriverclock(ps_drivers_clock_t *value)
{
    if (driverclock == value)
        return;
    driverclock = value;
    emit driverclockChanged(value);
}

void DriverStore::setDriver_knx_enabled(bool value)
{
    if (driver_knx_enabled == value)
        return;
    driver_knx_enabled = value;
    emit driver_knx_enabledChanged(value);
}

void DriverStore::setDriver_baos_enabled(bool value)
{
    if (driver_baos_enabled == value)
        return;
    driver_baos_enabled = value;
    emit driver_baos_enabledChanged(value);
}

void DriverStore::setRtDriverKnx(rt_drivers_knx_t *value)
{
    if (rtDriverKnx == value)
        return;
    rtDriverKnx = value;
    emit rtDriverKnxChanged(value);
}

void DriverStore::setRtDriverBaos(rt_drivers_baos_t *value)
{
    if (rtDriverBaos == value)
        return;
    rtDriverBaos = value;
    emit rtDriverBaosChanged(value);
}

void DriverStore::setBaosEtsProgMode(int value)
{
    if (baosEtsProgMode == value)
        return;
    baosEtsProgMode = value;
    emit baosEtsProgModeChanged(value);
}

// Builds the list on the first call and rewrites the same rows on later calls. The texts are
// refreshed that way while a view keeps its model object.
PrefModel *DriverStore::getKnxDptSelectionModel()
{
    const bool create = !knxDptSelectionModel;
    if (create)
        knxDptSelectionModel = new PrefModel(this);
    const QStringList &tags = KnxDptTable::tags();
    for (int i = 0; i < tags.size(); ++i) {
        // Row i always belongs to tag i, because the rows were appended in the order of the tag
        // list; a changed order would mix up the labels.
        PrefModelElement *row = create ? new PrefModelElement(knxDptSelectionModel) : knxDptSelectionModel->get(i);
        if (!row)
            continue;
        row->setProperty("entryTitle", KnxDptTable::label(tags.at(i), QString()));
        row->setProperty("entryTag", tags.at(i));
        row->setProperty("entryEnableArrow", KnxDptTable::hasSubtypes(tags.at(i)));
        if (create)
            knxDptSelectionModel->append(row);
    }
    knxDptSelectionModel->updateData();
    return knxDptSelectionModel;
}

// ---- driver ids and the driver list ---------------------------------------------

QString DriverStore::staticGetDriverId(int driverTypeEnum, QString key)
{
    QString word;
    if (driverTypeEnum == DRIVER_TYPE_KNX)
        word = knxWord();
    else if (driverTypeEnum == DRIVER_TYPE_BAOS)
        word = baosWord();
    if (word.isEmpty()) {
        LOG_ASYNCH(LogWarning,
                   QStringLiteral("Not possible to get driver id for unknown driver type %1").arg(driverTypeEnum));
        return QString();
    }
    // KNX with key "2" gives "drivers/driver_knx/bus/2". The resolve methods depend on this shape:
    // the driver word is a segment of its own and the key comes last.
    return QStringLiteral("%1/%2/%3/%4").arg(QStringLiteral("drivers"), word, QStringLiteral("bus"), key);
}

QString DriverStore::getDriverId(int driverTypeEnum, QString key)
{
    return staticGetDriverId(driverTypeEnum, key);
}

// Compares whole segments, so a key or a name that merely contains the word does not match. An id
// without either word is of unknown type.
int DriverStore::resolveDriverType(QString id_driver)
{
    const QStringList parts = id_driver.split(QLatin1Char('/'));
    if (parts.contains(knxWord()))
        return DRIVER_TYPE_KNX;
    if (parts.contains(baosWord()))
        return DRIVER_TYPE_BAOS;
    return DRIVER_TYPE_UNKNOWN;
}

// split returns at least one part even for an empty text, so last() always has an element. An id
// without a slash comes back whole.
QString DriverStore::resolveDriverKey(QString id_driver)
{
    return id_driver.split(QLatin1Char('/')).last();
}

// Builds the name from the current settings, for example "Twisted Pair - 1.1.5" for a USB bus with
// that address. An id whose bus no longer exists gives an empty text.
QString DriverStore::resolveDriverName(QString id_driver)
{
    const QStringList parts = id_driver.split(QLatin1Char('/'));
    const QString key = parts.last();
    if (parts.contains(knxWord())) {
        // getCopyByKey hands over a copy that the caller must free, or null for a key it cannot
        // find; this is why its results are held in a unique_ptr and tested throughout the class.
        std::unique_ptr<ps_object_drivers_knx_bus_t> bus(modelknx->getCopyByKey(key));
        if (bus)
            return QStringLiteral("%1 - %2").arg(
                getLocalizedInterfaceName(DRIVER_TYPE_KNX, getInterfaceType(DRIVER_TYPE_KNX, bus->getType())),
                bus->getParams()->getAddress());
    }
    if (parts.contains(baosWord())) {
        std::unique_ptr<ps_object_drivers_baos_bus_t> bus(modelbaos->getCopyByKey(key));
        if (bus)
            return QStringLiteral("%1 - %2").arg(
                getLocalizedInterfaceName(DRIVER_TYPE_BAOS, getInterfaceType(DRIVER_TYPE_BAOS, bus->getType())),
                bus->getParams()->getAddress());
    }
    return QString();
}

// Both types read "KNX" on screen. They remain two entries with their own translation context, so
// a translation can still tell them apart.
QString DriverStore::resolveLocalizedDriverType(QString id_driver)
{
    switch (resolveDriverType(id_driver)) {
    case DRIVER_TYPE_KNX:
        return tr("KNX", "Preferences::Configuration::Drivers::Label - Driver type KNX");
    case DRIVER_TYPE_BAOS:
        return tr("KNX", "Preferences::Configuration::Drivers::Label - Driver type Baos");
    default:
        return QString();
    }
}

// Flattens the status of one bus into named values for a row. The names, including the spelling
// "accessPortTeminate", are the keys getLocalizedDriverStatus looks for, so they must be changed
// in both places together. A missing snapshot or bus gives an empty map.
QVariantMap DriverStore::knxStatusMap(const QString &key, const rt_drivers_knx_t *driver)
{
    const rt_object_driver_knx_status_t *status = driver ? driver->getStatus().value(key, nullptr) : nullptr;
    if (!status)
        return QVariantMap();
    const auto *info = status->getInfo();
    return {{QStringLiteral("interfaceId"), info->getInterfaceId()},
            {QStringLiteral("loop_execution"), status->getLoopExecution()},
            {QStringLiteral("accessPortClose"), info->getAccessPortClose()},
            {QStringLiteral("accessPortError"), info->getAccessPortError()},
            {QStringLiteral("accessPortTeminate"), info->getAccessPortTeminate()},
            {QStringLiteral("busDisconnected"), info->getBusDisconnected()},
            {QStringLiteral("deviceNotFound"), info->getDeviceNotFound()}};
}

QVariantMap DriverStore::baosStatusMap(const QString &key, const rt_drivers_baos_t *driver)
{
    const rt_object_driver_baos_status_t *status = driver ? driver->getStatus().value(key, nullptr) : nullptr;
    if (!status)
        return QVariantMap();
    QVariantMap map;
    const QObject *info = status->getInfo();
    // The values are read by property name. A name the object does not have gives an invalid
    // QVariant, but its key still stands in the map.
    for (const char *name : {"interfaceId", "loop_execution", "accessPortClose", "busDisconnected", "deviceNotFound",
                             "inProgramming", "inDownload"})
        map.insert(QLatin1String(name), info->property(name));
    return map;
}

// Rebuilds the driver list from nothing, KNX buses first and BAOS buses after them. The settings
// come from the bus models and the status from a snapshot taken just before the rows of that type
// are made. The rows are new objects after each call, so a row fetched earlier must be looked up
// again.
void DriverStore::updateModel()
{
    setDriversKNXRealtime();
    model->clear();
    for (const QString &key : modelknx->getKeyList()) {
        std::unique_ptr<ps_object_drivers_knx_bus_t> bus(modelknx->getCopyByKey(key));
        // The key list and the copy are two separate reads; a bus that went away in between is
        // left out.
        if (!bus)
            continue;
        auto *row = new DriverModelElement(this);
        row->setDriver_key(key);
        row->setDriver_type(DRIVER_TYPE_KNX);
        row->setDriver_interface(getInterfaceType(DRIVER_TYPE_KNX, bus->getType()));
        if (bus->getParams())
            row->setDriver_description(bus->getParams()->getAddress());
        row->setDriver_enabled(bus->getEnabled());
        row->setDriver_info(knxStatusMap(key, rtDriverKnx));
        model->append(row);
    }
    setDriversBaosRealtime();
    for (const QString &key : modelbaos->getKeyList()) {
        std::unique_ptr<ps_object_drivers_baos_bus_t> bus(modelbaos->getCopyByKey(key));
        if (!bus)
            continue;
        auto *row = new DriverModelElement(this);
        row->setDriver_key(key);
        row->setDriver_type(DRIVER_TYPE_BAOS);
        row->setDriver_interface(getInterfaceType(DRIVER_TYPE_BAOS, bus->getType()));
        if (bus->getParams())
            row->setDriver_description(bus->getParams()->getAddress());
        row->setDriver_enabled(bus->getEnabled());
        row->setDriver_info(baosStatusMap(key, rtDriverBaos));
        model->append(row);
    }
}

// Compares the key without the driver type and returns the first match, and KNX rows stand before
// BAOS rows.
DriverModelElement *DriverStore::getDriverModelElementByKey(QString driver_key)
{
    for (int i = 0; i < model->count(); ++i) {
        DriverModelElement *row = model->get(i);
        if (row && row->getDriver_key() == driver_key)
            return row;
    }
    return nullptr;
}

// Counts the enabled buses of one type, leaving out excludeKey. This answers whether others would
// remain: with "1" and "2" enabled, excluding "1" gives 1. An unknown type is logged and gives 0.
int DriverStore::getEnabledDriverCount(int driverTypeEnum, QString excludeKey)
{
    int count = 0;
    if (driverTypeEnum == DRIVER_TYPE_KNX) {
        for (const QString &key : modelknx->getKeyList()) {
            std::unique_ptr<ps_object_drivers_knx_bus_t> bus(modelknx->getCopyByKey(key));
            if (bus && bus->getEnabled() && key != excludeKey)
                ++count;
        }
    } else if (driverTypeEnum == DRIVER_TYPE_BAOS) {
        for (const QString &key : modelbaos->getKeyList()) {
            std::unique_ptr<ps_object_drivers_baos_bus_t> bus(modelbaos->getCopyByKey(key));
            if (bus && bus->getEnabled() && key != excludeKey)
                ++count;
        }
    } else {
        qWarning().noquote() << QStringLiteral("Unknown driver type ") + QString::number(driverTypeEnum)
                                    + QStringLiteral(" return \"0\" for driver enabled count");
    }
    return count;
}

// Returns the id of the enabled bus when there is exactly one over both types together. With none,
// or with two or more, the result is empty and the caller has to choose.
QString DriverStore::checkForSingleDriver()
{
    const int knx = getEnabledDriverCount(DRIVER_TYPE_KNX);
    const int baos = getEnabledDriverCount(DRIVER_TYPE_BAOS);
    // Serves both lists: the key list comes from the common base class, while the callback fetches
    // the copy in the type of the list concerned.
    const auto firstEnabled = [](ListModel_t *list, auto copy) {
        for (const QString &key : list->getKeyList()) {
            if (auto bus = copy(key); bus && bus->getEnabled())
                return key;
        }
        return QString();
    };
    if (knx == 1 && baos < 1)
        return getDriverId(DRIVER_TYPE_KNX, firstEnabled(modelknx, [this](const QString &key) {
                               return std::unique_ptr<ps_object_drivers_knx_bus_t>(modelknx->getCopyByKey(key));
                           }));
    if (baos == 1 && knx <= 0)
        return getDriverId(DRIVER_TYPE_BAOS, firstEnabled(modelbaos, [this](const QString &key) {
                               return std::unique_ptr<ps_object_drivers_baos_bus_t>(modelbaos->getCopyByKey(key));
                           }));
    return QString();
}

// ---- interfaces and driver names ------------------------------------------------

int DriverStore::getInterfaceType(int driverTypeEnum, QString keyword)
{
    if (driverTypeEnum == DRIVER_TYPE_KNX) {
        if (keyword == QLatin1String("USB"))
            return INTERFACE_TYPE_USB;
        // Two keywords mean tunnelling, but getInterfaceKeyword writes only "TUNNELING", so a bus
        // read as "IP" gets the longer word when its type is converted back. The comparison is
        // case-sensitive.
        if (keyword == QLatin1String("TUNNELING") || keyword == QLatin1String("IP"))
            return INTERFACE_TYPE_IP_TUNNEL;
        if (keyword == QLatin1String("ROUTER"))
            return INTERFACE_TYPE_IP_ROUTER;
        return INTERFACE_TYPE_UNKNOWN;
    }
    // BAOS knows the USB interface alone; any other keyword is unknown.
    if (driverTypeEnum == DRIVER_TYPE_BAOS)
        return keyword == QLatin1String("USB") ? INTERFACE_TYPE_USB : INTERFACE_TYPE_UNKNOWN;
    LOG_ASYNCH(LogWarning, QStringLiteral("No interface %1 available for unknown driver tpye %2").arg(keyword).arg(driverTypeEnum));
    return INTERFACE_TYPE_UNKNOWN;
}

// The reverse of getInterfaceType. A combination the driver does not support, such as BAOS with IP
// routing, gives an empty keyword.
QString DriverStore::getInterfaceKeyword(int driverTypeEnum, int interfaceTypeEnum)
{
    if (driverTypeEnum == DRIVER_TYPE_KNX) {
        switch (interfaceTypeEnum) {
        case INTERFACE_TYPE_USB:
            return QStringLiteral("USB");
        case INTERFACE_TYPE_IP_TUNNEL:
            return QStringLiteral("TUNNELING");
        case INTERFACE_TYPE_IP_ROUTER:
            return QStringLiteral("ROUTER");
        default:
            return QString();
        }
    }
    if (driverTypeEnum == DRIVER_TYPE_BAOS)
        return interfaceTypeEnum == INTERFACE_TYPE_USB ? QStringLiteral("USB") : QString();
    LOG_ASYNCH(LogWarning, QStringLiteral("No interface keyword available for unknown driver tpye %1").arg(driverTypeEnum));
    return QString();
}

// Separates two kinds of unknown: a driver type that is neither KNX nor BAOS gives an empty text
// and a log entry, while an interface that does not fit a known driver gives the word "Unknown".
QString DriverStore::getLocalizedInterfaceName(int driverTypeEnum, int interfaceTypeEnum)
{
    if (!isBusDriver(driverTypeEnum)) {
        LOG_ASYNCH(LogWarning,
                   QStringLiteral("No localized interface name available for unknown driver tpye %1").arg(driverTypeEnum));
        return QString();
    }
    if (interfaceTypeEnum == INTERFACE_TYPE_USB)
        return tr("Twisted Pair", "Preferences::Configuration::Drivers::Label - Interface type twisted pair (USB)");
    if (driverTypeEnum == DRIVER_TYPE_KNX && interfaceTypeEnum == INTERFACE_TYPE_IP_TUNNEL)
        return tr("IP tunneling", "Preferences::Configuration::Drivers::Label - Interface type IP tunneling");
    if (driverTypeEnum == DRIVER_TYPE_KNX && interfaceTypeEnum == INTERFACE_TYPE_IP_ROUTER)
        return tr("IP routing", "Preferences::Configuration::Drivers::Label - Interface type IP routing");
    return tr("Unknown", "Preferences::Configuration::Drivers::Label - Interface type unknown");
}

QString DriverStore::getLocalizedDriverName(int driverTypeEnum)
{
    if (driverTypeEnum == DRIVER_TYPE_KNX)
        return tr("KNX", "Preferences::Configuration::Drivers::DriverBaos::Label - Driver name 'KNX'");
    if (driverTypeEnum == DRIVER_TYPE_BAOS)
        return tr("KNX", "Preferences::Configuration::Drivers::DriverBaos::Label - Driver name 'BAOS'");
    LOG_ASYNCH(LogWarning,
               QStringLiteral("No localized driver name available for unknown driver tpye %1").arg(driverTypeEnum));
    return QString();
}

// ---- status texts ---------------------------------------------------------------

QVariant DriverStore::getLocalizedDriverStatus(int driverTypeEnum, QString key, QVariant value)
{
    if (!isBusDriver(driverTypeEnum))
        return tr("Unknown Driver type", "Preferences::Configuration::Drivers::Status - Unknown driver type");
    // The fallback for a status name that nothing below handles: a text for KNX, an empty one for
    // BAOS.
    const bool knx = driverTypeEnum == DRIVER_TYPE_KNX;
    QString result = knx ? tr("Unknown status", "Preferences::Configuration::Drivers::Status - KNX unknown status")
                         : QString();
    const QString text = value.toString();
    const int number = value.toInt();
    const QString unknown = tr("Unknown", "Preferences::Configuration::Drivers::Status - Status value unknown");

    // start text, text for an empty value (null: as the integer 0), 0, 1
    struct Row
    {
        const char *key;
        // Rows with this mark are passed over for KNX, so asking for "inDownload" there ends at
        // the fallback text.
        bool baosOnly;
        QString empty;
        QString zero;
        QString one;
        // When set, an empty value is not answered with the empty text but goes on as a number;
        // toInt gives 0 for it, and the result is "No".
        bool emptyAsZero;
    };
    // The table is built anew on each call, so its texts follow the language set at that moment.
    const Row rows[] = {
        {"accessPortClose", false, QStringLiteral("-"),
         tr("Open", "Preferences::Configuration::Drivers::Status - accessPortClose 0"),
         tr("Closed", "Preferences::Configuration::Drivers::Status - accessPortClose 1"), false},
        {"accessPortError", false, tr("No error", "Preferences::Configuration::Drivers::Status - accessPortError empty"),
         tr("No error", "Preferences::Configuration::Drivers::Status - accessPortError 0"),
         tr("Error", "Preferences::Configuration::Drivers::Status - accessPortError 1"), false},
        {"accessPortTeminate", false,
         tr("No error", "Preferences::Configuration::Drivers::Status - accessPortTeminate empty"),
         tr("No error", "Preferences::Configuration::Drivers::Status - accessPortTeminate 0"),
         tr("Error", "Preferences::Configuration::Drivers::Status - accessPortTeminate 1"), false},
        {"busDisconnected", false, tr("Not connected", "Preferences::Configuration::Drivers::Status - busDisconnected empty"),
         tr("Connected", "Preferences::Configuration::Drivers::Status - busDisconnected 0"),
         tr("Disconnected", "Preferences::Configuration::Drivers::Status - busDisconnected 1"), false},
        {"deviceNotFound", false, tr("OK", "Preferences::Configuration::Drivers::Status - deviceNotFound empty"),
         tr("OK", "Preferences::Configuration::Drivers::Status - deviceNotFound 0"),
         tr("Not found", "Preferences::Configuration::Drivers::Status - deviceNotFound 1"), false},
        {"inProgramming", true, QString(), tr("No", "Preferences::Configuration::Drivers::Status - inProgramming 0"),
         tr("Yes", "Preferences::Configuration::Drivers::Status - inProgramming 1"), true},
        {"inDownload", true, QString(), tr("No", "Preferences::Configuration::Drivers::Status - inDownload 0"),
         tr("Yes", "Preferences::Configuration::Drivers::Status - inDownload 1"), true},
        {"deviceInWrite", true, QString(), tr("No", "Preferences::Configuration::Drivers::Status - deviceInWrite 0"),
         tr("Yes", "Preferences::Configuration::Drivers::Status - deviceInWrite 1"), true}};
    for (const Row &row : rows) {
        if (key != QLatin1String(row.key) || (row.baosOnly && knx))
            continue;
        // The starting point for a known name whose value is neither 0 nor 1. For
        // "accessPortClose" an empty value gives "-", 0 gives "Open", 1 gives "Closed" and 2 stays
        // "Unknown".
        result = unknown;
        if (!row.emptyAsZero && text.isEmpty())
            return row.empty;
        if (number == 0)
            result = row.zero;
        else if (number == 1)
            result = row.one;
        return result;
    }
    if (key == QLatin1String("loop_execution"))
        return value.toBool() ? tr("Running", "Preferences::Configuration::Drivers::Status - loop_execution true")
                              : tr("Stopped", "Preferences::Configuration::Drivers::Status - loop_execution false");
    // A negative id stands for an interface that was not found. A value that is no number converts
    // to 0 and is shown as "0".
    if (key == QLatin1String("interfaceId"))
        return number < 0 ? tr("Not found", "Preferences::Configuration::Drivers::Status - interfaceId negative")
                          : QString::number(number);
    // Known for KNX only. Unlike the other answers, "false" and "true" are fixed words that are
    // not translated.
    if (knx && key == QLatin1String("internalError")) {
        if (number < 0)
            return tr("Not found", "Preferences::Configuration::Drivers::Status - internalError negative");
        return number == 0 ? QStringLiteral("false") : QStringLiteral("true");
    }
    return result;
}

// ---- bus requests ---------------------------------------------------------------

bool DriverStore::validLoopInterval(const QString &text, const char *request)
{
    // An empty text is accepted as "not set". Otherwise it must be a whole number that fits an
    // int: "0" and "2147483647" pass, "2147483648" and "-1" are refused.
    if (text.isEmpty() || !DriverAddressFormat::interval(text, 0, std::numeric_limits<int>::max()).isEmpty())
        return true;
    LOG_ASYNCH(LogError, QStringLiteral("%1 refused: the start-up read interval \"%2\" is no whole number of milliseconds")
                             .arg(QLatin1String(request), text));
    return false;
}

// The key is returned whether or not the request could be made, so it is no proof that the bus
// exists. The bus appears in the list once the database reports the change.
QString DriverStore::request_knx_add_bus(ps_object_drivers_knx_bus_t *_obj)
{
    const QString key = modelknx->getNextKey();
    if (requestDatabase("request_knx_add_bus"))
        request_knx_set_bus(key, _obj);
    return key;
}

// Creates or changes a bus, or deletes it when no object is given. It only sends requests; the
// model follows through the persistent change slots.
void DriverStore::request_knx_set_bus(QString _key, ps_object_drivers_knx_bus_t *_obj)
{
    ps_drivers_t *drivers = driversOf(requestDatabase("request_knx_set_bus"));
    if (!drivers)
        return;
    // Checked before the first request is sent, so a refused bus does not switch the driver
    // section on either.
    if (_obj && !validLoopInterval(_obj->getInitLoopIntervalText(), "request_knx_set_bus"))
        return;
    // A deletion leaves a disabled section disabled.
    if (_obj) {
        // The flag is read under the lock, but the request to switch the section on is made after
        // the lock is released, so the request does not run with that lock held.
        bool enabled = true;
        {
            QMutexLocker locker(drivers->lock());
            enabled = drivers->getKnx()->getEnabled();
        }
        if (!enabled)
            drivers->getKnx()->requestSetEnabled(true);
    }
    // Sent after the section has been asked to switch on, so a new bus does not arrive in a
    // section that is still disabled.
    drivers->getKnx()->requestSetBus(_key, _obj);
}

void DriverStore::request_knx_delete_bus(QString _key)
{
    request_knx_set_bus(_key, nullptr);
}

void DriverStore::request_knx_set_enable(bool _value)
{
    if (ps_drivers_t *drivers = driversOf(requestDatabase("request_knx_set_enable")))
        drivers->getKnx()->requestSetEnabled(_value);
}

// Like request_knx_add_bus, including the key that is returned even when nothing was sent.
QString DriverStore::request_baos_add_bus(ps_object_drivers_baos_bus_t *_obj)
{
    const QString key = modelbaos->getNextKey();
    if (requestDatabase("request_baos_add_bus"))
        request_baos_set_bus(key, _obj);
    return key;
}

// Follows the same steps as request_knx_set_bus: check the interval, switch the section on unless
// this is a deletion, then send the bus.
void DriverStore::request_baos_set_bus(QString _key, ps_object_drivers_baos_bus_t *_obj)
{
    ps_drivers_t *drivers = driversOf(requestDatabase("request_baos_set_bus"));
    if (!drivers)
        return;
    if (_obj && !validLoopInterval(_obj->getInitLoopIntervalText(), "request_baos_set_bus"))
        return;
    if (_obj) {
        bool enabled = true;
        {
            QMutexLocker locker(drivers->lock());
            enabled = drivers->getBaos()->getEnabled();
        }
        if (!enabled)
            drivers->getBaos()->requestSetEnabled(true);
    }
    drivers->getBaos()->requestSetBus(_key, _obj);
}

void DriverStore::request_baos_delete_bus(QString _key)
{
    request_baos_set_bus(_key, nullptr);
}

void DriverStore::request_baos_set_enable(bool _value)
{
    if (ps_drivers_t *drivers = driversOf(requestDatabase("request_baos_set_enable")))
        drivers->getBaos()->requestSetEnabled(_value);
}

// ---- scans, physical address, BAOS commands --------------------------------------

void DriverStore::request_knx_scan_interface(int timeout)
{
    // The scan works on the realtime database. Its result arrives through a realtime change slot,
    // which stops the timer; if none comes, the timeout slot refreshes the list from what is
    // there.
    rt_drivers_t *drivers = realtimeDriversOf(requestDatabase("request_knx_scan_interface"));
    if (!drivers)
        return;
    drivers->getKnx()->requestSetScanInterfaces();
    // Starting with a value replaces the default interval from the constructor, and a scan
    // requested during another one starts the wait again.
    timerKnxScan->start(timeout);
}

// Fills the separate list of interfaces found by a scan; the list of configured drivers is not
// touched.
void DriverStore::updateModelScan()
{
    setDriversKNXRealtime();
    modelscan->clear();
    if (!rtDriverKnx)
        return;
    const QList<rt_object_driver_knx_interface_t *> interfaces = rtDriverKnx->getInterfaces();
    // The row key is the position in the interface list, not a bus key.
    // request_set_physical_address takes an index into the interface list too, so the position
    // must not be altered by sorting or skipping.
    for (int i = 0; i < interfaces.size(); ++i) {
        const rt_object_driver_knx_interface_t *found = interfaces.at(i);
        auto *row = new DriverModelElement(this);
        row->setDriver_key(QString::number(i));
        row->setDriver_type(DRIVER_TYPE_KNX);
        const int type = getInterfaceType(DRIVER_TYPE_KNX, found->getType());
        row->setDriver_interface(type);
        // USB interfaces are described by their bus address and tunnels by their IP. Other types,
        // routers among them, get no description here.
        if (type == INTERFACE_TYPE_USB)
            row->setDriver_description(found->getAddress());
        else if (type == INTERFACE_TYPE_IP_TUNNEL)
            row->setDriver_description(found->getIp());
        row->setDriver_enabled(true);
        row->setDriver_info({{QStringLiteral("interfaceId"), found->getId()}});
        modelscan->append(row);
    }
}

void DriverStore::request_set_physical_address(int _index, QString address)
{
    database::database_t *db = requestDatabase("request_set_physical_address");
    rt_drivers_t *drivers = realtimeDriversOf(db);
    if (!drivers)
        return;
    // Looked up before the address is checked, so an index that matches no interface is reported
    // first.
    rt_object_driver_knx_interface_t *found = nullptr;
    {
        QMutexLocker locker(db->getRealtime()->dataLock());
        found = drivers->getKnx()->getInterfaces(_index);
    }
    if (!found) {
        qCritical().noquote() << QStringLiteral("Request set physical address ") + address
                                     + QStringLiteral(" aborted, since index ") + QString::number(_index)
                                     + QStringLiteral(" not available");
        return;
    }
    // Refused before the timer and the loading screen are started, so a wrong address does not
    // leave the user waiting for an answer that was never requested.
    if (DriverAddressFormat::knxIndividualAddress(address).isEmpty()) {
        LOG_ASYNCH(LogError, QStringLiteral("Request set physical address refused: \"%1\" is no individual address")
                                 .arg(address));
        return;
    }
    // Started before the request is sent. If the answer came at once and the timer were started
    // afterwards, nothing would stop it and a timeout would be reported for a change that had
    // worked.
    timerPhysicalAddress->start();
    showLoadingScreen();
    found->requestSetAddressKNX(address);
}

// The list is rebuilt even though the scan ran out of time, so the interfaces reported so far are
// shown. The message follows once the list is ready.
void DriverStore::timerDriverKnxInterfacesScan_timeout()
{
    updateModelScan();
    systemMessage(2, 0, QStringLiteral("driver KNX interfaces scan timeout"));
}

void DriverStore::timerDriverBaosInterfacesScan_timeout()
{
    onProcessRtDriverBaosInterfacesChanged();
    systemMessage(2, 0, QStringLiteral("driver Baos interfaces scan timeout"));
}

void DriverStore::timerDriverKnxInterfaceSetPhysicalAddr_timeout()
{
    hideLoadingScreen();
    // The code 1 tells this timeout apart from the two scan timeouts, which send 0.
    systemMessage(2, 1, QStringLiteral("driver KNX interface set address timeout"));
}

void DriverStore::onProcessRtDriverKnxInterfaceSetPhysicalAddressFailed()
{
    hideLoadingScreen();
}

void DriverStore::onProcessRtDriverKnxChanged()
{
    hideLoadingScreen();
}

void DriverStore::onProcessRtDriverKnxInterfacesChanged()
{
    updateModelScan();
}

// The rows are renewed before the signal, so a receiver that reads the list finds the new status.
void DriverStore::onProcessRtDriverKnxStatusChanged()
{
    updateModel();
    emit driverKnxStatusChanged();
}

void DriverStore::onProcessRtDriverBaosChanged()
{
}

// BAOS has no scan list of its own here; a change of its interfaces renews the driver list
// instead.
void DriverStore::onProcessRtDriverBaosInterfacesChanged()
{
    hideLoadingScreen();
    updateModel();
}

// Renews the list and then derives the ETS programming mode from the BAOS status. updateModel has
// to come first, because it takes the snapshot in rtDriverBaos that the rest of this method reads.
void DriverStore::onProcessRtDriverBaosStatusChanged()
{
    updateModel();
    emit driverBaosStatusChanged();
    // Outside BAOS mode there is no ETS programming over this interface, so the mode is forced to
    // off and announced each time, whatever the status says.
    if (!Info::getAppKnxBaosMode()) {
        baosEtsProgMode = ETS_PROG_MODE_OFF;
        emit baosEtsProgModeChanged(baosEtsProgMode);
        return;
    }
    // The status is looked up again for each use: a receiver of the signal sent in between may
    // have caused a new snapshot, and a pointer kept from before would then belong to the old one.
    const auto status = [this] {
        return rtDriverBaos ? rtDriverBaos->getStatus().value(BaosBusKey, nullptr) : nullptr;
    };
    if (const rt_object_driver_baos_status_t *found = status()) {
        const auto *info = found->getInfo();
        // Programming takes precedence over a download: with both set, the mode is on and not "ETS
        // operation".
        if (info->getInProgramming())
            baosEtsProgMode = ETS_PROG_MODE_ON;
        else
            baosEtsProgMode = info->getDeviceInDownload() ? ETS_PROG_MODE_ETS_OPERATION : ETS_PROG_MODE_OFF;
        emit baosEtsProgModeChanged(baosEtsProgMode);
    } else {
        // Without a status the mode keeps its last value and no signal is sent.
        LOG_ASYNCH(LogError,
                   QStringLiteral("Cannot read BAOS status for baos driver with key \"1\", due object not available"));
    }
    // The write state travels by a signal of its own and does not affect the mode. It is reported
    // only where writing back is switched on.
    if (Info::getAppKnxBaosWriteBack()) {
        if (const rt_object_driver_baos_status_t *found = status())
            emit baosDeviceInWrite(found->getInfo()->getDeviceInWrite());
        else
            LOG_ASYNCH(LogError,
                       QStringLiteral("Cannot read BAOS status for baos driver with key \"1\", due object not available"));
    }
}

namespace {

// The BAOS interface 0 of the realtime database, or null (logged).
rt_object_driver_baos_interface_t *baosInterface(database::database_t *db, const QString &failure)
{
    // A missing database returns null without the failure text; that text is logged only when the
    // interface itself is missing.
    rt_drivers_t *drivers = realtimeDriversOf(db);
    if (!drivers)
        return nullptr;
    rt_object_driver_baos_interface_t *found = nullptr;
    {
        QMutexLocker locker(db->getRealtime()->dataLock());
        found = drivers->getBaos()->getInterfaces(0);
    }
    if (!found)
        LOG_ASYNCH(LogError, failure);
    return found;
}

} // namespace

// Sends the wish only. baosEtsProgMode follows when the realtime status reports it, through
// onProcessRtDriverBaosStatusChanged.
void DriverStore::request_baos_set_programming_mode(bool _mode)
{
    database::database_t *db = requestDatabase("request_baos_set_programming_mode");
    if (!db)
        return;
    if (auto *found = baosInterface(
            db, QStringLiteral("Set BAOS ETS programming mode failed, due interface at index \"0\" not found")))
        found->requestSetProgrammingMode(_mode ? database::definition::BAOS_PROGRAMING_MODE(1)
                                               : database::definition::BAOS_PROGRAMING_MODE(0));
}

// The key has no effect: the request goes to interface 0 whichever bus is named. The method below
// treats its key the same way.
void DriverStore::request_baos_write_on_device(QString _key)
{
    Q_UNUSED(_key)
    database::database_t *db = requestDatabase("request_baos_write_on_device");
    if (!db)
        return;
    if (auto *found = baosInterface(db, QStringLiteral("Write on device failed, due interface at index \"0\" not found")))
        found->requestSetWriteOnDevice();
}

void DriverStore::request_baos_relaod_from_device(QString _key)
{
    Q_UNUSED(_key)
    database::database_t *db = requestDatabase("request_baos_relaod_from_device");
    if (!db)
        return;
    // What is sent here is the request to reset the user configuration.
    if (auto *found = baosInterface(
            db, QStringLiteral("Reload configuration on device failed, due interface at index \"0\" not found")))
        found->requestSetResetUserConfig();
}

// Off and unknown values give an empty text, so there is a text only while ETS is at work.
QString DriverStore::getLocalizedEtsProgrammingMode(int mode)
{
    if (mode == ETS_PROG_MODE_ON)
        return tr("ETS programming mode", "Visualization::Overlay::Text - BAOS ETS programming mode on");
    if (mode == ETS_PROG_MODE_ETS_OPERATION)
        return tr("ETS operation running", "Visualization::Overlay::Text - BAOS ETS download running");
    return QString();
}

void DriverStore::showEtsProgrammingModeOverlay(int mode)
{
    Q_UNUSED(mode)
}

// ---- KNX mode -------------------------------------------------------------------

QString DriverStore::getKnxMode()
{
    // Reads the mode that is stored. Without a database the default for the brand stands in, so
    // the caller gets a usable mode string either way.
    ps_drivers_t *drivers = driversOf(DatabaseLink::database());
    if (!drivers)
        return database::definition::type_knx_mode_t::knx_default_mode(
                   database::definition::type_brand_t::getType(Info::getAppBrand()))
            .ToString();
    // Held until return, so the mode is also turned into text under the lock.
    QMutexLocker locker(drivers->lock());
    return drivers->getKnxMode().ToString();
}

QStringList DriverStore::getKnxModePossible()
{
    return get_rt_knx_mode();
}

// The modes this panel reports as possible, from the realtime database; getKnxMode in contrast
// gives the one that is set. Without a database the list is empty, and getKnxModePossibleOffline
// derives one from the brand.
QStringList DriverStore::get_rt_knx_mode()
{
    database::database_t *db = DatabaseLink::database();
    rt_drivers_t *drivers = realtimeDriversOf(db);
    if (!drivers)
        return QStringList();
    QMutexLocker locker(db->getRealtime()->dataLock());
    return drivers->getKnxMode();
}

QStringList DriverStore::getKnxModePossibleOffline()
{
    return database::definition::type_knx_mode_t::knx_mode_string_list(
        database::definition::type_brand_t::getType(Info::getAppBrand()));
}

// Accepts a mode only if the realtime list contains it. As that list is empty without a database,
// a request made then is refused and logged, and the loading screen stays off.
void DriverStore::requestSetKnxMode(QString _mode)
{
    LOG_ASYNCH(LogVerbose, QStringLiteral("Request to set knx mode: ") + _mode);
    rt_drivers_t *drivers = realtimeDriversOf(DatabaseLink::database());
    if (!drivers || !get_rt_knx_mode().contains(_mode)) {
        LOG_ASYNCH(LogError, QStringLiteral("Unable to set knx mode: ") + _mode + QStringLiteral(" incompatible or inexistent!"));
        return;
    }
    showLoadingScreen();
    // The screen closes after a fixed time, whatever becomes of the request. The callback captures
    // nothing and looks the manager up again, so it does not depend on this store still being
    // there.
    QTimer::singleShot(KnxModeLoadingMs, Qt::CoarseTimer, [] {
        if (DbMan *dbman = DbMan::existingInstance())
            emit dbman->dbHideLoadingScreen();
    });
    drivers->requestSetKnxMode(ps_knx_mode_t::getFromString(_mode));
}

// Refills one model that is reused on each call, with one row for each supported mode, free mode
// before ETS mode. If the database reports neither, the model stays empty.
PrefModel *DriverStore::createKnxModeModel()
{
    const QStringList modes = get_rt_knx_mode();
    knxModeModel->clear();
    const auto row = [this](const QString &title, const QString &subtitle, const QString &target) {
        auto *entry = new PrefModelElement(knxModeModel);
        entry->setProperty("permission", PermissionUserPref);
        entry->setProperty("entryTitle", title);
        entry->setProperty("entrySubtitle", subtitle);
        entry->setProperty("entryTarget", target);
        // Tells the QML engine that the C++ side owns the row. Otherwise its garbage collector
        // could claim an object that the model still uses.
        QQmlEngine::setObjectOwnership(entry, QQmlEngine::CppOwnership);
        knxModeModel->append(entry);
    };
    if (modes.contains(ps_knx_mode_t::kdrive.ToString()))
        row(tr("FREE MODE", "Preferences::DevicesList::Device::Menu::Entry::Title - KNX free mode"),
            tr("Programming without ETS", "Preferences::DevicesList::Device::Menu::Entry::Subtitle - KNX free mode"),
            QStringLiteral("kdrive"));
    if (modes.contains(ps_knx_mode_t::baos.ToString()))
        row(tr("ETS MODE", "Preferences::DevicesList::Device::Menu::Entry::Title - KNX ETS mode"),
            tr("Programming via ETS", "Preferences::DevicesList::Device::Menu::Entry::Subtitle - KNX ETS mode"),
            ps_knx_mode_t::baos.ToString());
    QQmlEngine::setObjectOwnership(knxModeModel, QQmlEngine::CppOwnership);
    return knxModeModel;
}

// ---- addresses ------------------------------------------------------------------

QString DriverStore::getAddressInputFilter(int driver_type)
{
    // Both driver types have a filter for unfinished input; validateAddress checks the finished
    // text. An unknown type gives an empty filter.
    if (driver_type == DRIVER_TYPE_KNX)
        return DriverAddressFormat::knxGroupAddressFilter();
    if (driver_type == DRIVER_TYPE_BAOS)
        return DriverAddressFormat::baosAddressFilter();
    return QString();
}

QString DriverStore::getInterfaceAddressInputFilter(int driver_type, int interface_type)
{
    // Only the USB interface of KNX has a fixed address format. For the rest the filter takes any
    // text, and validateInterfaceAddress returns it unchanged.
    if (driver_type == DRIVER_TYPE_KNX && interface_type == INTERFACE_TYPE_USB)
        return DriverAddressFormat::knxIndividualAddressFilter();
    return QStringLiteral(".*");
}

// An empty result means the address is refused. For KNX "1 2 3" becomes "1/2/3"; for BAOS "1001"
// gives an empty text. With an unknown driver type the address passes unchecked.
QString DriverStore::validateAddress(int driver_type, QString address)
{
    if (driver_type == DRIVER_TYPE_BAOS)
        return DriverAddressFormat::baosAddress(address);
    if (driver_type == DRIVER_TYPE_KNX)
        return DriverAddressFormat::knxGroupAddress(address);
    return address;
}

QString DriverStore::validateInterfaceAddress(int driver_type, int interface_type, QString address)
{
    if (driver_type == DRIVER_TYPE_KNX && interface_type == INTERFACE_TYPE_USB)
        return DriverAddressFormat::knxIndividualAddress(address);
    return address;
}

// The ranges are written out by hand and must be changed together with the patterns and
// MaxBaosIndex in DriverAddressFormat. The text starts with a blank, and an unknown type shows "-"
// in place of a range.
QString DriverStore::getLocalizedAddressFormatHint(int driver_type)
{
    QString hint = QStringLiteral("-");
    if (driver_type == DRIVER_TYPE_KNX)
        hint = QStringLiteral("[0-31]/[0-7]/[0-255]");
    else if (driver_type == DRIVER_TYPE_BAOS)
        hint = QStringLiteral("[1-1000]");
    return QStringLiteral(" %1: %2").arg(
        tr("Please configure address with correct format", "Preferences::Configuration::Drivers::Label - Address format hint"),
        hint);
}

QString DriverStore::getLocalizedInterfaceAddressFormatHint(int driver_type, int interface_type)
{
    const QString hint = driver_type == DRIVER_TYPE_KNX && interface_type == INTERFACE_TYPE_USB
                             ? QStringLiteral("[0-15].[0-15].[0-255]")
                             : QStringLiteral("-");
    return QStringLiteral(" %1: %2").arg(tr("Please configure address with correct format",
                                            "Preferences::Configuration::Drivers::Label - Interface address format hint"),
                                         hint);
}

// ---- datapoint types ------------------------------------------------------------

QString DriverStore::getKnxDptTag(int type)
{
    return KnxDptTable::tag(type);
}

int DriverStore::getKnxDptEnum(QString type)
{
    return KnxDptTable::index(type);
}

QString DriverStore::getLocalizedKnxDptName(QString type, QString typeformat)
{
    return KnxDptTable::label(type, typeformat);
}

// BAOS objects use the same datapoint type table as KNX, so the driver type merely decides whether
// there is an answer at all.
QString DriverStore::staticGetInterpreterForDpt(int driver_type, QString type, QString typeformat)
{
    return isBusDriver(driver_type) ? KnxDptTable::interpreter(type, typeformat) : QString();
}

QString DriverStore::getInterpreterForDpt(int driver_type, QString type, QString typeformat)
{
    return staticGetInterpreterForDpt(driver_type, type, typeformat);
}

// False for an unknown driver type, even if the datapoint type itself has subtypes.
bool DriverStore::isTypeformatAvail(int driver_type, QString type)
{
    return isBusDriver(driver_type) && KnxDptTable::hasSubtypes(type);
}

double DriverStore::getKnxDptRangeMinValue(QString type, QString type_format)
{
    return KnxDptTable::minimum(type, type_format);
}

double DriverStore::getKnxDptRangeMaxValue(QString type, QString type_format)
{
    return KnxDptTable::maximum(type, type_format);
}

// The suggested datapoint type depends on the function alone; KNX and BAOS get the same one.
QString DriverStore::getElementFunctionDpts(QString functionKey, int driverTypeEnum)
{
    return isBusDriver(driverTypeEnum) ? KnxDptTable::functionDefault(functionKey) : QString();
}

QString DriverStore::getRegExKnxDptsByte1()
{
    return KnxDptTable::familyByte1();
}

QString DriverStore::getRegExKnxDptsByte2()
{
    return KnxDptTable::familyByte2();
}

QString DriverStore::getRegExKnxDptsByte3()
{
    return KnxDptTable::familyByte3();
}

QString DriverStore::getRegExKnxDptsByte4()
{
    return KnxDptTable::familyByte4();
}

// ---- driver clock ---------------------------------------------------------------

ps_drivers_clock_t *DriverStore::createDriverClock()
{
    // Belongs to the store and is kept from the QML engine's garbage collector. A page that fills
    // it in passes it to request_clock_set, which also takes care of deleting it.
    auto *clock = new ps_drivers_clock_t(this);
    QQmlEngine::setObjectOwnership(clock, QQmlEngine::CppOwnership);
    return clock;
}

// Gives the page a separate object to edit, so unsaved changes do not show in the original. Null
// in gives null out. The engine will not free the copy; request_clock_set does so once the copy is
// handed in.
ps_drivers_clock_t *DriverStore::createDriverClockFrom(ps_drivers_clock_t *obj)
{
    if (!obj)
        return nullptr;
    auto *clock = new ps_drivers_clock_t(*obj);
    QQmlEngine::setObjectOwnership(clock, QQmlEngine::CppOwnership);
    return clock;
}

// The arrow shows the direction as seen from the product: "-->" when the panel sends its time to
// the bus, "<--" when it takes the time from there.
QString DriverStore::getLocalizedDriverClockMode(int mode)
{
    if (mode == DRIVER_CLOCK_MODE_SYNCH_TO_DRIVER)
        return tr("%1 --> bus", "Preferences::Configuration::DateTimeSynch::Selection - Clock sent to the bus")
            .arg(Info::getAppInfoProduct());
    if (mode == DRIVER_CLOCK_MODE_SYNCH_FROM_DRIVER)
        return tr("%1 <-- bus", "Preferences::Configuration::DateTimeSynch::Selection - Clock taken from the bus")
            .arg(Info::getAppInfoProduct());
    return tr("--", "Preferences::Configuration::DateTimeSynch::Selection - Unknown clock mode");
}

// Removes the datapoints named by this clock and then clears the three ids, so the settings saved
// afterwards do not point to items that are gone. Ids that are empty or no longer exist are
// skipped.
void DriverStore::removeClockItems(ps_drivers_clock_t *clock)
{
    ItemStore *items = DbMan::getInstance()->getItem_store();
    for (const QString &key : {clock->getId_item_time(), clock->getId_item_date(), clock->getId_item_datetime()}) {
        if (items && !key.isEmpty() && items->getModel()->itemExists(key))
            items->request_remove_item(key);
    }
    clock->update_item_time(QString(), false);
    clock->update_item_date(QString(), false);
    clock->update_item_datetime(QString(), false);
}

// Creates or renews the time, date and date/time datapoints on the BAOS bus and enters their keys
// into the given clock. It stops at the first one that fails, and the caller then does not send
// the settings.
bool DriverStore::createClockItems(ps_drivers_clock_t *clock)
{
    ItemStore *items = DbMan::getInstance()->getItem_store();
    if (!items)
        return false;
    ItemModel *itemModel = items->getModel();
    const QString prefix = DbMan::getInstance()->getLocalizedSystemPrefix();
    const QString driverId = getDriverId(DRIVER_TYPE_BAOS, BaosBusKey);
    struct Point
    {
        QString name;
        QString key;
        int dpt;
        // A pointer to the setter of the matching id lets one loop handle the three points.
        bool (ps_drivers_clock_t::*update)(const QString &, bool);
    };
    const Point points[] = {
        {tr("Time", "Preferences::Label - Name of the BAOS clock time datapoint"), clock->getId_item_time(), KNX_DPT_10,
         &ps_drivers_clock_t::update_item_time},
        {tr("Date", "Preferences::Label - Name of the BAOS clock date datapoint"), clock->getId_item_date(), KNX_DPT_11,
         &ps_drivers_clock_t::update_item_date},
        {tr("Date/Time", "Preferences::Label - Name of the BAOS clock date and time datapoint"),
         clock->getId_item_datetime(), KNX_DPT_19, &ps_drivers_clock_t::update_item_datetime}};
    for (const Point &point : points) {
        // The command of an item that already exists is read first and passed on, so renewing the
        // datapoint does not lose it.
        QString command;
        if (std::unique_ptr<ps_object_item_t> existing{itemModel->getCopyByKey(point.key)})
            command = existing->getCommand();
        // A stored key is used again only while its item exists; an empty key stands for a point
        // that has no item yet. The same variable is given to the clock once apply_to_database has
        // succeeded.
        QString key = itemModel->keyExists(point.key) ? point.key : QString();
        baos_item_detail_t detail(key, QStringLiteral("%1.%2").arg(prefix, point.name), driverId,
                                  getKnxDptTag(point.dpt), QStringLiteral("001"), true, false, command, QString(),
                                  ClockItemFlags);
        if (!detail.apply_to_database()) {
            LOG_ASYNCH(LogError, QStringLiteral("Clock datapoint \"%1\" not created; the clock settings are not sent")
                                     .arg(point.name));
            return false;
        }
        (clock->*point.update)(key, false);
    }
    return true;
}

// Checks the settings, brings the datapoints in line in BAOS mode and then sends the result. The
// object passed in is given up by the caller.
void DriverStore::request_clock_set(ps_drivers_clock_t *_obj)
{
    if (!_obj)
        return;
    // Scheduled before the checks, so each way out below releases the object; it remains readable
    // until control returns to the event loop. The store's own clock is left out, since
    // driverclock still refers to it.
    if (_obj != driverclock)
        _obj->deleteLater();
    ps_drivers_t *drivers = driversOf(requestDatabase("request_clock_set"));
    if (!drivers)
        return;
    // The datapoint keys are entered into this private copy, so a failed attempt leaves both the
    // caller's object and driverclock as they were.
    std::unique_ptr<ps_drivers_clock_t> copy(new ps_drivers_clock_t(*_obj));
    // The three intervals are checked alike: 0 and MaxClockIntervalMinutes itself are accepted, -1
    // is refused. A single bad value rejects the whole set before a datapoint is touched.
    for (int minutes : {copy->getTime_to_write(), copy->getDate_to_write(), copy->getDatetime_to_write()}) {
        if (minutes < 0 || minutes > MaxClockIntervalMinutes) {
            LOG_ASYNCH(LogError, QStringLiteral("Clock settings refused: the send interval %1 min lies outside 0 to %2")
                                     .arg(minutes)
                                     .arg(MaxClockIntervalMinutes));
            return;
        }
    }
    if (copy->getMode() != DRIVER_CLOCK_MODE_SYNCH_TO_DRIVER && copy->getMode() != DRIVER_CLOCK_MODE_SYNCH_FROM_DRIVER) {
        LOG_ASYNCH(LogError, QStringLiteral("Clock settings refused: unknown mode %1").arg(copy->getMode()));
        return;
    }
    // In BAOS mode the clock works through datapoints, so these are removed or created first. The
    // settings sent afterwards then carry the matching keys.
    if (Info::getAppKnxBaosMode()) {
        if (!copy->getEnabled()) {
            removeClockItems(copy.get());
        } else {
            // Bound to this block: the object lives while the datapoints are created and ends with
            // the block, on the failure return too.
            const baos_wait_t::scope_t screen(
                tr("Creating the clock datapoints...", "Visualization::Loading::Text - BAOS clock datapoints"));
            if (!createClockItems(copy.get())) {
                emit DbMan::getInstance()->dbMsg(
                    tr("Date/time synchronization not saved", "Visualization::Popup::Title - BAOS clock failed"),
                    tr("The panel did not confirm the clock datapoints or no free object indexes were left; the "
                       "settings were not changed.",
                       "Visualization::Popup::Text - BAOS clock failed"),
                    NetMan::MSG_LEVEL_WARNING);
                return;
            }
        }
    }
    // The database is fetched again instead of using the pointer from above, as creating the
    // datapoints lies in between. The copy is freed on return, so the pointer handed over is valid
    // for the duration of the call only.
    if (ps_drivers_t *current = driversOf(DatabaseLink::database()))
        current->requestSetClock(copy.get());
}

// ---- database changes -----------------------------------------------------------

void DriverStore::onPersistentChangeDrivers(QJsonObject _packet)
{
    // Nothing to do, but the slot is registered in the constructor by its signature as text.
    // Renaming it or changing its parameters means changing that text too; the compiler does not
    // notice a mismatch.
    Q_UNUSED(_packet)
}

void DriverStore::onPersistentChangeDriversInternal(QJsonObject _packet)
{
    Q_UNUSED(_packet)
}

void DriverStore::onPersistentChangeDriversInternalSensors(QJsonObject _packet)
{
    Q_UNUSED(_packet)
}

void DriverStore::onPersistentChangeDriversKnx(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    modelknx->reinit();
    // The flag is read without a signal here; onPersistentChangeDriversKnxEnabled is the slot that
    // announces it.
    readEnabledFlags(true, false, false);
}

// A change to one bus refreshes that row alone, while a change of the whole section rebuilds the
// model.
void DriverStore::onPersistentChangeDriverKnxBus(QJsonObject _packet, QString _key)
{
    Q_UNUSED(_packet)
    modelknx->updateDataByKey(_key);
}

// Announces the flag even if it has the same value as before.
void DriverStore::onPersistentChangeDriversKnxEnabled(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    readEnabledFlags(true, false, true);
}

// As for KNX: the bus model is rebuilt and the flag read silently.
void DriverStore::onPersistentChangeDriversBaos(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    modelbaos->reinit();
    readEnabledFlags(false, true, false);
}

void DriverStore::onPersistentChangeDriverBaosBus(QJsonObject _packet, QString _key)
{
    Q_UNUSED(_packet)
    modelbaos->updateDataByKey(_key);
}

void DriverStore::onPersistentChangeDriversBaosEnabled(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    readEnabledFlags(false, true, true);
}

void DriverStore::onPersistentChangeDriversClock(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    ps_drivers_t *drivers = driversOf(DatabaseLink::database());
    if (!drivers)
        return;
    // The old copy is remembered and driverclock is switched to the new one before the signal, so
    // receivers already see the new clock. Without a database the old copy simply stays.
    ps_drivers_clock_t *previous = driverclock;
    {
        QMutexLocker locker(drivers->lock());
        driverclock = new ps_drivers_clock_t(*drivers->getClock());
    }
    emit driverclockChanged(driverclock);
    // Bindings may still read the old copy until the event loop runs.
    if (previous)
        previous->deleteLater();
}

// The list of possible KNX modes is part of the realtime drivers, so a change reported for the
// whole database, for the drivers or for the mode itself leads to the same signal.
void DriverStore::onRealtimeChangeDatabase(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    emit rt_knx_modeChanged();
}

void DriverStore::onRealtimeChangeDrivers(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    emit rt_knx_modeChanged();
}

void DriverStore::onRealtimeChangeDriversKnxMode(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    emit rt_knx_modeChanged();
}

void DriverStore::onRealtimeChangeDriversInternal(QJsonObject _packet)
{
    Q_UNUSED(_packet)
}

void DriverStore::onRealtimeChangeDriversInternalSensors(QJsonObject _packet)
{
    Q_UNUSED(_packet)
}

void DriverStore::onRealtimeChangeDriversKnx(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    timerKnxScan->stop();
    // A change of the whole KNX section counts as the answer to a scan as well as to an address
    // change, so neither may time out any more.
    timerPhysicalAddress->stop();
    // Both lists are renewed before the signal, as interfaces and status may have changed
    // together.
    updateModelScan();
    updateModel();
    emit driverKnxStatusChanged();
}

// The key is not used to find a single row; the whole driver list is rebuilt. The timers go on
// running, because a status is no answer to a scan.
void DriverStore::onRealtimeChangeDriverStatusKnx(QJsonObject _packet, QString _key)
{
    Q_UNUSED(_packet)
    Q_UNUSED(_key)
    updateModel();
    emit driverKnxStatusChanged();
}

void DriverStore::onRealtimeChangeDriverStatusInfoKnx(QJsonObject _packet, QString _key)
{
    Q_UNUSED(_packet)
    Q_UNUSED(_key)
    updateModel();
    emit driverKnxStatusChanged();
}

// Ends the wait for a scan or an address change and renews the scan list. The list of configured
// drivers does not depend on the interfaces and is left alone.
void DriverStore::onRealtimeChangeDriverInterfacesKnx(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    timerKnxScan->stop();
    timerPhysicalAddress->stop();
    updateModelScan();
}

void DriverStore::onRealtimeChangeDriversBaos(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    timerBaosScan->stop();
    // The interface handler closes the loading screen, then the status handler works out the ETS
    // mode. Each rebuilds the driver list, so it is built twice here.
    onProcessRtDriverBaosInterfacesChanged();
    onProcessRtDriverBaosStatusChanged();
}

// Takes the full status path, so a changed status reaches the driver list and the ETS programming
// mode alike.
void DriverStore::onRealtimeChangeDriverStatusBaos(QJsonObject _packet, QString _key)
{
    Q_UNUSED(_packet)
    Q_UNUSED(_key)
    onProcessRtDriverBaosStatusChanged();
}

void DriverStore::onRealtimeChangeDriverStatusInfoBaos(QJsonObject _packet, QString _key)
{
    Q_UNUSED(_packet)
    Q_UNUSED(_key)
    onProcessRtDriverBaosStatusChanged();
}

// Renews the list and closes the loading screen but leaves baosEtsProgMode alone, since that is
// derived from the status and not from the interfaces.
void DriverStore::onRealtimeChangeDriverInterfacesBaos(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    timerBaosScan->stop();
    onProcessRtDriverBaosInterfacesChanged();
}

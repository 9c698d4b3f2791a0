/*
 * Serves the rows of a driver section from a key list, with values fetched per read. The table is
 * looked up anew on each access and locked only while keys are collected or one bus is copied; the
 * subclass hooks do that work under the lock.
 */
#include "DriverBusModel.h"

#include "NetMan.h"

#include "database_t.h"
#include "persistent/dbs/ps_drivers_t.h"
#include "persistent/objects/drivers/ps_object_drivers_bus_t.h"

#include <QMutexLocker>

namespace {

database::persistent::dbs::ps_drivers_t *driversTable()
{
    database::database_t *db = NetMan::getInstance()->database;
    return db ? db->getPersistent()->getData()->getDrivers() : nullptr;
}

} // namespace

// Loads no keys here: getStoreKeys() needs busKeys(), which is pure virtual until a subclass is
// being constructed.
DriverBusModel::DriverBusModel(QObject *parent)
    : ListModel_t(parent)
{
}

QVariant DriverBusModel::data(const QModelIndex &index, int role) const
{
    if (!isReadableRow(index))
        return QVariant();
    const QString key = keys.at(index.row());
    if (role == ROLE_KEY)
        return key;
    // The copy belongs to this call, so its values are read after the table's lock is released.
    const std::unique_ptr<Bus> bus = copyOfBus(key);
    if (!bus)
        return QVariant();
    switch (role) {
    case ROLE_ENABLED:
        return bus->getEnabled();
    case ROLE_LOOP:
        return bus->getInit_loop_interval();
    case ROLE_TYPE:
        return bus->getType();
    case ROLE_ADDRESS:
        return addressOf(*bus);
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> DriverBusModel::roleNames() const
{
    return {{ROLE_ENABLED, "driver_enabled"},
            {ROLE_LOOP, "driver_loop"},
            {ROLE_TYPE, "driver_type"},
            {ROLE_ADDRESS, "driver_address"},
            {ROLE_KEY, "driver_key"}};
}

QStringList DriverBusModel::getStoreKeys()
{
    DriversTable *table = driversTable();
    if (!table)
        return QStringList();
    // Held until the key list is built, as busKeys() expects.
    QMutexLocker locker(table->lock());
    return busKeys(*table);
}

std::unique_ptr<DriverBusModel::Bus> DriverBusModel::copyOfBus(const QString &key) const
{
    DriversTable *table = driversTable();
    if (!table)
        return nullptr;
    QMutexLocker locker(table->lock());
    return copyFromTable(*table, key);
}

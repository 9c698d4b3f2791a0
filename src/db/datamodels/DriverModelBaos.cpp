#include "DriverModelBaos.h"

#include "NetMan.h"

#include "database_t.h"
#include "persistent/dbs/ps_drivers_t.h"
#include "persistent/objects/drivers/ps_drivers_baos_t.h"
#include "persistent/objects/drivers/ps_object_driver_baos_bus_detail_t.h"
#include "persistent/objects/drivers/ps_object_drivers_baos_bus_t.h"

#include <QMutexLocker>

#include <memory>

using database::persistent::dbs::ps_drivers_t;
using database::persistent::objects::drivers::ps_object_drivers_baos_bus_t;

namespace {

ps_drivers_t *driversTable()
{
    database::database_t *db = NetMan::getInstance()->database;
    return db ? db->getPersistent()->getData()->getDrivers() : nullptr;
}

// A copy of the bus of a key, made under the table's lock.
std::unique_ptr<ps_object_drivers_baos_bus_t> copyOfBus(const QString &key)
{
    ps_drivers_t *table = driversTable();
    if (!table)
        return nullptr;
    QMutexLocker locker(table->lock());
    const ps_object_drivers_baos_bus_t *bus = table->getBaos()->getBus().value(key, nullptr);
    return bus ? std::make_unique<ps_object_drivers_baos_bus_t>(*bus) : nullptr;
}

} // namespace

DriverModelBaos::DriverModelBaos(QObject *parent)
    : ListModel_t(parent)
{
}

QVariant DriverModelBaos::data(const QModelIndex &index, int role) const
{
    if (!isReadableRow(index))
        return QVariant();
    const QString key = keys.at(index.row());
    if (role == ROLE_KEY)
        return key;
    const std::unique_ptr<ps_object_drivers_baos_bus_t> bus = copyOfBus(key);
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
        return bus->getParams() ? bus->getParams()->getAddress() : QString();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> DriverModelBaos::roleNames() const
{
    return {{ROLE_ENABLED, "driver_enabled"},
            {ROLE_LOOP, "driver_loop"},
            {ROLE_TYPE, "driver_type"},
            {ROLE_ADDRESS, "driver_address"},
            {ROLE_KEY, "driver_key"}};
}

QStringList DriverModelBaos::getStoreKeys()
{
    ps_drivers_t *table = driversTable();
    if (!table)
        return QStringList();
    QMutexLocker locker(table->lock());
    return table->getBaos()->getBus().keys();
}

ps_object_drivers_baos_bus_t *DriverModelBaos::getCopyByKey(QString key, bool own_cpp) const
{
    return handOut(copyOfBus(key).release(), own_cpp);
}

ps_object_drivers_baos_bus_t *DriverModelBaos::getCopyByKey(QString key) const
{
    return getCopyByKey(key, false);
}

ps_object_drivers_baos_bus_t *DriverModelBaos::createObject(bool own_cpp)
{
    return handOut(new ps_object_drivers_baos_bus_t(), own_cpp);
}

ps_object_drivers_baos_bus_t *DriverModelBaos::createObject()
{
    return createObject(false);
}

#include "DriverModelKnx.h"

#include "NetMan.h"

#include "database_t.h"
#include "persistent/dbs/ps_drivers_t.h"
#include "persistent/objects/drivers/ps_drivers_knx_t.h"
#include "persistent/objects/drivers/ps_object_driver_knx_bus_detail_t.h"
#include "persistent/objects/drivers/ps_object_drivers_knx_bus_t.h"

#include <QMutexLocker>

#include <memory>

using database::persistent::dbs::ps_drivers_t;
using database::persistent::objects::drivers::ps_object_drivers_knx_bus_t;

namespace {

ps_drivers_t *driversTable()
{
    database::database_t *db = NetMan::getInstance()->database;
    return db ? db->getPersistent()->getData()->getDrivers() : nullptr;
}

// A copy of the bus of a key, made under the table's lock.
std::unique_ptr<ps_object_drivers_knx_bus_t> copyOfBus(const QString &key)
{
    ps_drivers_t *table = driversTable();
    if (!table)
        return nullptr;
    QMutexLocker locker(table->lock());
    const ps_object_drivers_knx_bus_t *bus = table->getKnx()->getBus().value(key, nullptr);
    return bus ? std::make_unique<ps_object_drivers_knx_bus_t>(*bus) : nullptr;
}

} // namespace

DriverModelKnx::DriverModelKnx(QObject *parent)
    : ListModel_t(parent)
{
}

QVariant DriverModelKnx::data(const QModelIndex &index, int role) const
{
    if (!isReadableRow(index))
        return QVariant();
    const QString key = keys.at(index.row());
    if (role == ROLE_KEY)
        return key;
    const std::unique_ptr<ps_object_drivers_knx_bus_t> bus = copyOfBus(key);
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

QHash<int, QByteArray> DriverModelKnx::roleNames() const
{
    return {{ROLE_ENABLED, "driver_enabled"},
            {ROLE_LOOP, "driver_loop"},
            {ROLE_TYPE, "driver_type"},
            {ROLE_ADDRESS, "driver_address"},
            {ROLE_KEY, "driver_key"}};
}

QStringList DriverModelKnx::getStoreKeys()
{
    ps_drivers_t *table = driversTable();
    if (!table)
        return QStringList();
    QMutexLocker locker(table->lock());
    return table->getKnx()->getBus().keys();
}

ps_object_drivers_knx_bus_t *DriverModelKnx::getCopyByKey(QString key, bool own_cpp) const
{
    return handOut(copyOfBus(key).release(), own_cpp);
}

ps_object_drivers_knx_bus_t *DriverModelKnx::getCopyByKey(QString key) const
{
    return getCopyByKey(key, false);
}

ps_object_drivers_knx_bus_t *DriverModelKnx::createObject(bool own_cpp)
{
    return handOut(new ps_object_drivers_knx_bus_t(), own_cpp);
}

ps_object_drivers_knx_bus_t *DriverModelKnx::createObject()
{
    return createObject(false);
}

int DriverModelKnx::getCountByInterfaceType(QString _type, QString ignore_key)
{
    int count = 0;
    const QStringList listed = keys;
    for (const QString &key : listed) {
        const std::unique_ptr<ps_object_drivers_knx_bus_t> bus = copyOfBus(key);
        if (bus && bus->getType() == _type && key != ignore_key)
            ++count;
    }
    return count;
}

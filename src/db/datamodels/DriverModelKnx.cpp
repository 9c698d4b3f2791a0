/*
 * Supplies the KNX part of the keyed bus list: busKeys, copyFromTable and addressOf read the bus
 * data, and the invokable methods hand out copies or new buses. Counting by interface type also
 * works on copies, fetched one key at a time.
 */
#include "DriverModelKnx.h"

#include "persistent/dbs/ps_drivers_t.h"
#include "persistent/objects/drivers/ps_drivers_knx_t.h"
#include "persistent/objects/drivers/ps_object_driver_knx_bus_detail_t.h"
#include "persistent/objects/drivers/ps_object_drivers_knx_bus_t.h"

using database::persistent::objects::drivers::ps_object_drivers_knx_bus_t;

DriverModelKnx::DriverModelKnx(QObject *parent)
    : DriverBusModel(parent)
{
}

ps_object_drivers_knx_bus_t *DriverModelKnx::getCopyByKey(QString key, bool own_cpp) const
{
    // The raw pointer is taken out of the unique_ptr because handOut passes it on to the caller;
    // for an unknown key it is null.
    return handOut(static_cast<ps_object_drivers_knx_bus_t *>(copyOfBus(key).release()), own_cpp);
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
    // Looping over a copy of the list keeps the iteration valid if keys changes while the buses
    // are being fetched.
    const QStringList listed = keys;
    for (const QString &key : listed) {
        const std::unique_ptr<Bus> bus = copyOfBus(key);
        // A listed key without a bus gives null and is not counted. With buses a and b both of
        // type _type, ignoring b gives 1. The copy is freed at the end of each pass.
        if (bus && bus->getType() == _type && key != ignore_key)
            ++count;
    }
    return count;
}

QStringList DriverModelKnx::busKeys(const DriversTable &table) const
{
    return table.getKnx()->getBus().keys();
}

std::unique_ptr<DriverBusModel::Bus> DriverModelKnx::copyFromTable(const DriversTable &table, const QString &key) const
{
    const ps_object_drivers_knx_bus_t *bus = table.getKnx()->getBus().value(key, nullptr);
    return bus ? std::make_unique<ps_object_drivers_knx_bus_t>(*bus) : nullptr;
}

QString DriverModelKnx::addressOf(const Bus &bus) const
{
    const auto *params = static_cast<const ps_object_drivers_knx_bus_t &>(bus).getParams();
    // A bus without parameters has an empty address.
    return params ? params->getAddress() : QString();
}

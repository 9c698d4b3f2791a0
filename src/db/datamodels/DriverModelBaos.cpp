/*
 * Supplies the BAOS part of the keyed bus list: busKeys, copyFromTable and addressOf read the bus
 * data, and the invokable methods hand out bus objects. What they hand out is a copy or a new
 * object, not the table's own instance.
 */
#include "DriverModelBaos.h"

#include "persistent/dbs/ps_drivers_t.h"
#include "persistent/objects/drivers/ps_drivers_baos_t.h"
#include "persistent/objects/drivers/ps_object_driver_baos_bus_detail_t.h"
#include "persistent/objects/drivers/ps_object_drivers_baos_bus_t.h"

using database::persistent::objects::drivers::ps_object_drivers_baos_bus_t;

DriverModelBaos::DriverModelBaos(QObject *parent)
    : DriverBusModel(parent)
{
}

ps_object_drivers_baos_bus_t *DriverModelBaos::getCopyByKey(QString key, bool own_cpp) const
{
    // release ends the unique_ptr's hold, so the object outlives this line, and a null stays null
    // through the cast. The cast relies on the bus having the type that copyFromTable creates.
    return handOut(static_cast<ps_object_drivers_baos_bus_t *>(copyOfBus(key).release()), own_cpp);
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

QStringList DriverModelBaos::busKeys(const DriversTable &table) const
{
    return table.getBaos()->getBus().keys();
}

std::unique_ptr<DriverBusModel::Bus> DriverModelBaos::copyFromTable(const DriversTable &table, const QString &key) const
{
    // An unknown key gives the default null here and adds no entry to the table.
    const ps_object_drivers_baos_bus_t *bus = table.getBaos()->getBus().value(key, nullptr);
    return bus ? std::make_unique<ps_object_drivers_baos_bus_t>(*bus) : nullptr;
}

QString DriverModelBaos::addressOf(const Bus &bus) const
{
    const auto *params = static_cast<const ps_object_drivers_baos_bus_t &>(bus).getParams();
    return params ? params->getAddress() : QString();
}

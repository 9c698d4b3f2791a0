/*
 * Builds KNX bus records on top of the common bus fields and gives each one its own parameters
 * object. Every constructor creates that object first and fills it afterwards, so getParams has
 * something to return from the start. The types needed to handle the records and their map by name
 * are registered at load time.
 */
#include "persistent/objects/drivers/ps_object_drivers_knx_bus_t.h"

#include "JsonSerializer.h"
#include "utility/record_owner_t.h"

namespace database {
namespace persistent {
namespace objects {
namespace drivers {

namespace {
void registerPsObjectDriversKnxBusTypes()
{
    qRegisterMetaType<ps_object_drivers_knx_bus_t *>();
    qRegisterMetaType<ps_drivers_knx_bus_map>("ps_drivers_knx_bus_map");
    // The bus property of the KNX section spells the map type with its full name, so that name is
    // registered beside the short one.
    qRegisterMetaType<ps_drivers_knx_bus_map>(
        "database::persistent::objects::drivers::ps_drivers_knx_bus_map");
    jsonserializer::JsonSerializer::registerMapConverters<ps_object_drivers_knx_bus_t *>();
}

const QString DefaultKnxType = QStringLiteral("TUNNELING");
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerPsObjectDriversKnxBusTypes)

ps_object_drivers_knx_bus_t::ps_object_drivers_knx_bus_t(QObject *parent)
    : ps_object_drivers_bus_t(true, DefaultKnxType, QStringLiteral("0"), parent)
    , m_params(new ps_object_driver_knx_bus_detail_t(this))
{
}

// The interval is kept as text: 500 becomes "500", which getInit_loop_interval reads back as 500.
ps_object_drivers_knx_bus_t::ps_object_drivers_knx_bus_t(bool enabled, int initLoopInterval,
                   const definition::type_interfaces_knx_t &type,
                   ps_object_driver_knx_bus_detail_t *params, QObject *parent)
    : ps_object_drivers_bus_t(enabled, type.ToString(), QString::number(initLoopInterval), parent)
    , m_params(new ps_object_driver_knx_bus_detail_t(this))
{
    setParams(params);
}

ps_object_drivers_knx_bus_t::ps_object_drivers_knx_bus_t(const ps_object_drivers_knx_bus_t &other)
    : ps_object_drivers_bus_t(true, DefaultKnxType, QStringLiteral("0"), nullptr)
    , m_params(new ps_object_driver_knx_bus_detail_t(this))
{
    copyFrom(other);
}

void ps_object_drivers_knx_bus_t::setParams(ps_object_driver_knx_bus_detail_t *params)
{
    // The bus is passed as owner of the part, so the parameters live and die with it.
    utility::record_owner_t::assignPart(m_params, params, this);
}

} // namespace drivers
} // namespace objects
} // namespace persistent
} // namespace database

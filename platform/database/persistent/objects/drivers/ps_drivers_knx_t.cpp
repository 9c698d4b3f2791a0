/*
 * Adds the KNX buses to the common driver section: setBus changes the local map, while
 * requestSetBus only passes a request to the base class and leaves m_bus alone.
 */
#include "persistent/objects/drivers/ps_drivers_knx_t.h"

#include "utility/record_owner_t.h"

namespace database {
namespace persistent {
namespace objects {
namespace drivers {

namespace {
void registerPsDriversKnxTypes()
{
    qRegisterMetaType<ps_drivers_knx_t *>();
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerPsDriversKnxTypes)

ps_drivers_knx_t::ps_drivers_knx_t(QObject *parent)
    : ps_drivers_section_t(parent)
{
}

ps_drivers_knx_t::ps_drivers_knx_t(const ps_drivers_knx_t &other)
    : ps_drivers_section_t(nullptr)
{
    copyFrom(other);
}

void ps_drivers_knx_t::setBus(const ps_drivers_knx_bus_map &buses)
{
    // Passing this makes the section the owner of the buses it keeps.
    utility::record_owner_t::assignMap(m_bus, buses, this);
}

void ps_drivers_knx_t::requestSetBus(const QString &key, ps_object_drivers_knx_bus_t *bus)
{
    // For key "1" the base emits the path "bus/1".
    requestBus(key, bus);
}

} // namespace drivers
} // namespace objects
} // namespace persistent
} // namespace database

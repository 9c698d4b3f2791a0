#include "persistent/objects/drivers/ps_object_drivers_knx_bus_t.h"

#include "JsonSerializer.h"
#include "utility/record_owner_t.h"

#include <QRegularExpression>

namespace database {
namespace persistent {
namespace objects {
namespace drivers {

namespace {
void registerTypes()
{
    qRegisterMetaType<ps_object_drivers_knx_bus_t *>();
    qRegisterMetaType<ps_drivers_knx_bus_map>("ps_drivers_knx_bus_map");
    qRegisterMetaType<ps_drivers_knx_bus_map>(
        "database::persistent::objects::drivers::ps_drivers_knx_bus_map");
    jsonserializer::JsonSerializer::registerMapConverters<ps_object_drivers_knx_bus_t *>();
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

ps_object_drivers_knx_bus_t::ps_object_drivers_knx_bus_t(QObject *parent)
    : record_t(parent)
    , m_params(new ps_object_driver_knx_bus_detail_t(this))
{
}

ps_object_drivers_knx_bus_t::ps_object_drivers_knx_bus_t(
    bool enabled, int initLoopInterval, const definition::type_interfaces_knx_t &type,
    ps_object_driver_knx_bus_detail_t *params, QObject *parent)
    : record_t(parent)
    , m_enabled(enabled)
    , m_type(type.ToString())
    , m_params(new ps_object_driver_knx_bus_detail_t(this))
    , m_init_loop_interval(QString::number(initLoopInterval))
{
    setParams(params);
}

ps_object_drivers_knx_bus_t::ps_object_drivers_knx_bus_t(
    const ps_object_drivers_knx_bus_t &other)
    : record_t(nullptr)
    , m_params(new ps_object_driver_knx_bus_detail_t(this))
{
    copyFrom(other);
}

int ps_object_drivers_knx_bus_t::getInit_loop_interval() const
{
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?\\d+)"));
    const QRegularExpressionMatch match = leading.match(m_init_loop_interval);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

void ps_object_drivers_knx_bus_t::setParams(ps_object_driver_knx_bus_detail_t *params)
{
    if (!params) {
        const ps_object_driver_knx_bus_detail_t defaults;
        m_params->copyFrom(defaults);
        return;
    }
    utility::record_owner_t::assignOne(m_params, params, this);
}

} // namespace drivers
} // namespace objects
} // namespace persistent
} // namespace database

/*
 * Keeps the KNX status records by key and the list of interfaces, and sends the request for a
 * scan. That request returns nothing to its caller; the interfaces are read separately through
 * getInterfaces().
 */
#include "rt_drivers_knx_t.h"

namespace database {
namespace realtime {
namespace dbs {

namespace {

void register_rt_drivers_knx_t()
{
    qRegisterMetaType<rt_drivers_knx_t *>();
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(register_rt_drivers_knx_t)

rt_drivers_knx_t::rt_drivers_knx_t(QObject *parent)
    : rt_record_t(parent)
{
}

rt_drivers_knx_t::rt_drivers_knx_t(const rt_drivers_knx_t &other)
    : rt_record_t(nullptr)
{
    copyFrom(other);
}

QMap<QString, objects::rt_object_driver_knx_status_t *> rt_drivers_knx_t::getStatus() const
{
    return get(m_status);
}

void rt_drivers_knx_t::setStatus(const QMap<QString, objects::rt_object_driver_knx_status_t *> &value)
{
    // The map is given a prefix that ends in a slash, while the list below is given its bare name;
    // keep the two forms apart.
    assignMap(m_status, value, QStringLiteral("status/"));
}

QList<objects::rt_object_driver_knx_interface_t *> rt_drivers_knx_t::getInterfaces() const
{
    return get(m_interfaces);
}

void rt_drivers_knx_t::setInterfaces(const QList<objects::rt_object_driver_knx_interface_t *> &value)
{
    assignList(m_interfaces, value, QStringLiteral("interfaces"));
}

objects::rt_object_driver_knx_interface_t *rt_drivers_knx_t::getInterfaces(int index) const
{
    return find(m_interfaces, index);
}

void rt_drivers_knx_t::requestSetScanInterfaces()
{
    // The value is fixed to true because the request is a trigger, not a switch with an off state.
    request(QStringLiteral("scan"), true);
}

} // namespace dbs
} // namespace realtime
} // namespace database

/*
 * Combines the KNX mode list, two driver records and the JSON of the internal driver in one
 * record. Both driver records are created with the object and their pointers are const, so the
 * setters hand a new value to assignRecord() instead of replacing the pointer.
 */
#include "rt_drivers_t.h"

namespace database {
namespace realtime {
namespace dbs {

namespace {

void register_rt_drivers_t()
{
    qRegisterMetaType<rt_drivers_t *>();
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(register_rt_drivers_t)

rt_drivers_t::rt_drivers_t(QObject *parent)
    : rt_record_t(parent)
{
    forward(m_driver_knx, QStringLiteral("driver_knx"));
    forward(m_driver_baos, QStringLiteral("driver_baos"));
}

rt_drivers_t::rt_drivers_t(const rt_drivers_t &other)
    : rt_record_t(nullptr)
{
    // This constructor does not delegate to the one above, so it must set up the forwarding
    // itself, here before copyFrom() runs. A further child record needs its line in both
    // constructors.
    forward(m_driver_knx, QStringLiteral("driver_knx"));
    forward(m_driver_baos, QStringLiteral("driver_baos"));
    copyFrom(other);
}

QStringList rt_drivers_t::getKnxMode() const
{
    return get(m_knx_mode);
}

void rt_drivers_t::setKnx_mode(const QStringList &value)
{
    set(m_knx_mode, value);
}

rt_drivers_knx_t *rt_drivers_t::getKnx() const
{
    return m_driver_knx;
}

void rt_drivers_t::setDriver_knx(rt_drivers_knx_t *value)
{
    assignRecord(m_driver_knx, value);
}

rt_drivers_baos_t *rt_drivers_t::getBaos() const
{
    return m_driver_baos;
}

void rt_drivers_t::setDriver_baos(rt_drivers_baos_t *value)
{
    assignRecord(m_driver_baos, value);
}

QJsonObject rt_drivers_t::getDriverInternal() const
{
    return get(m_driver_internal);
}

void rt_drivers_t::setDriver_internal(const QJsonObject &value)
{
    set(m_driver_internal, value);
}

void rt_drivers_t::requestSetKnxMode(database::persistent::definition::ps_knx_mode_t mode)
{
    // The mode travels as the text from ToString(), not as a number.
    request(QStringLiteral("knx_mode"), mode.ToString());
}

} // namespace dbs
} // namespace realtime
} // namespace database

/*
 * Registers the hydronic record's pointer type with Qt at load time and passes its getters and
 * setters through get and set instead of touching the fields directly.
 */
#include "rt_object_hydro_t.h"

namespace database {
namespace realtime {
namespace objects {

namespace {

void register_rt_object_hydro_t()
{
    qRegisterMetaType<rt_object_hydro_t *>();
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(register_rt_object_hydro_t)

rt_object_hydro_t::rt_object_hydro_t(QObject *parent)
    : rt_record_t(parent)
{
}

// The copy has no parent, whatever parent the source has, so its maker must delete it or give it
// one.
rt_object_hydro_t::rt_object_hydro_t(const rt_object_hydro_t &other)
    : rt_record_t(nullptr)
{
    copyFrom(other);
}

double rt_object_hydro_t::getActualTemp() const
{
    return get(m_actual_temp);
}

void rt_object_hydro_t::setActual_temp(double value)
{
    set(m_actual_temp, value);
}

double rt_object_hydro_t::getSetpoint() const
{
    return get(m_setpoint);
}

void rt_object_hydro_t::setSetpoint(double value)
{
    set(m_setpoint, value);
}

int rt_object_hydro_t::getOutputStatus() const
{
    return get(m_output_status);
}

void rt_object_hydro_t::setOutput_status(int value)
{
    set(m_output_status, value);
}

} // namespace objects
} // namespace realtime
} // namespace database

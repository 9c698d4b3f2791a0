/*
 * Stores the state of a thermo controller as a record and sends changes wished for setpoint,
 * season and operation mode as requests. The actual temperature, setpoint_calc and the output
 * status have setters for incoming data but no request.
 */
#include "rt_object_thermo_t.h"

namespace database {
namespace realtime {
namespace objects {

namespace {

void register_rt_object_thermo_t()
{
    qRegisterMetaType<rt_object_thermo_t *>();
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(register_rt_object_thermo_t)

rt_object_thermo_t::rt_object_thermo_t(QObject *parent)
    : rt_record_t(parent)
{
}

rt_object_thermo_t::rt_object_thermo_t(const rt_object_thermo_t &other)
    : rt_record_t(nullptr)
{
    copyFrom(other);
}

double rt_object_thermo_t::getActualTemp() const
{
    return get(m_actual_temp);
}

void rt_object_thermo_t::setActual_temp(double value)
{
    set(m_actual_temp, value);
}

int rt_object_thermo_t::getOperationMode() const
{
    return get(m_operation_mode);
}

void rt_object_thermo_t::setOperation_mode(int value)
{
    set(m_operation_mode, value);
}

double rt_object_thermo_t::getSetpoint() const
{
    return get(m_setpoint);
}

void rt_object_thermo_t::setSetpoint(double value)
{
    set(m_setpoint, value);
}

double rt_object_thermo_t::getSetpointCalc() const
{
    return get(m_setpoint_calc);
}

void rt_object_thermo_t::setSetpoint_calc(double value)
{
    set(m_setpoint_calc, value);
}

int rt_object_thermo_t::getSeason() const
{
    return get(m_season);
}

void rt_object_thermo_t::setSeason(int value)
{
    set(m_season, value);
}

int rt_object_thermo_t::getOutputStatus() const
{
    return get(m_output_status);
}

void rt_object_thermo_t::setOutput_status(int value)
{
    set(m_output_status, value);
}

// The float is widened to double for JSON, which keeps its binary value: 21.5 passes as 21.5,
// while 21.3 leaves as about 21.2999992.
void rt_object_thermo_t::requestSetSetPoint(float setpoint)
{
    request(QStringLiteral("setpoint"), double(setpoint));
}

// Sent as a bare number under the property name; inside a thermostat the empty prefix keeps the
// path "season".
void rt_object_thermo_t::requestSetSeason(int season)
{
    request(QStringLiteral("season"), season);
}

void rt_object_thermo_t::requestSetOperationMode(int mode)
{
    request(QStringLiteral("operation_mode"), mode);
}

} // namespace objects
} // namespace realtime
} // namespace database

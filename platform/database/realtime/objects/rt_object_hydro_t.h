/*
 * Declares the record that a thermostat holds as its hydro part, with values that incoming data
 * writes by property name and no requests of its own to send back.
 */
#pragma once

#include "realtime/objects/rt_record_t.h"

namespace database {
namespace realtime {
namespace objects {

// Realtime state of a thermo logic's hydronic part.
class rt_object_hydro_t : public rt_record_t
{
    Q_OBJECT
    Q_PROPERTY(double actual_temp READ getActualTemp WRITE setActual_temp)
    Q_PROPERTY(double setpoint READ getSetpoint WRITE setSetpoint)
    Q_PROPERTY(int output_status READ getOutputStatus WRITE setOutput_status)

public:
    Q_INVOKABLE explicit rt_object_hydro_t(QObject *parent = nullptr);
    rt_object_hydro_t(const rt_object_hydro_t &other);

    Q_INVOKABLE double getActualTemp() const;
    void setActual_temp(double value);
    Q_INVOKABLE double getSetpoint() const;
    void setSetpoint(double value);
    Q_INVOKABLE int getOutputStatus() const;
    void setOutput_status(int value);

private:
    // Absolute zero in degrees Celsius, which no real reading gives, so it marks a temperature not
    // reported yet.
    double m_actual_temp = -273.15;
    double m_setpoint = 0.0;
    int m_output_status = 0;
};

} // namespace objects
} // namespace realtime
} // namespace database

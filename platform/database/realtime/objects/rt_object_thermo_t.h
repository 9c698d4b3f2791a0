#pragma once

#include "realtime/objects/rt_record_t.h"

namespace database {
namespace realtime {
namespace objects {

// Realtime state of a thermo logic's controller. The actual temperature
// is valid only above -273; it is absolute zero until the panel reports one.
class rt_object_thermo_t : public rt_record_t
{
    Q_OBJECT
    Q_PROPERTY(double actual_temp READ getActualTemp WRITE setActual_temp)
    Q_PROPERTY(int operation_mode READ getOperationMode WRITE setOperation_mode)
    Q_PROPERTY(double setpoint READ getSetpoint WRITE setSetpoint)
    Q_PROPERTY(double setpoint_calc READ getSetpointCalc WRITE setSetpoint_calc)
    Q_PROPERTY(int season READ getSeason WRITE setSeason)
    Q_PROPERTY(int output_status READ getOutputStatus WRITE setOutput_status)

public:
    Q_INVOKABLE explicit rt_object_thermo_t(QObject *parent = nullptr);
    rt_object_thermo_t(const rt_object_thermo_t &other);

    Q_INVOKABLE double getActualTemp() const;
    void setActual_temp(double value);
    Q_INVOKABLE int getOperationMode() const;
    void setOperation_mode(int value);
    Q_INVOKABLE double getSetpoint() const;
    void setSetpoint(double value);
    Q_INVOKABLE double getSetpointCalc() const;
    void setSetpoint_calc(double value);
    Q_INVOKABLE int getSeason() const;
    void setSeason(int value);
    Q_INVOKABLE int getOutputStatus() const;
    void setOutput_status(int value);

    // Commands to the panel; the record changes when the panel answers.
    Q_INVOKABLE void requestSetSetPoint(float setpoint);
    Q_INVOKABLE void requestSetSeason(int season);
    Q_INVOKABLE void requestSetOperationMode(int mode);

private:
    double m_actual_temp = -273.15;
    int m_operation_mode = 0;
    double m_setpoint = 0.0;
    double m_setpoint_calc = 0.0;
    int m_season = 0;
    int m_output_status = 0;
};

} // namespace objects
} // namespace realtime
} // namespace database

/*
 * Declares the thermostat logic element, its flag bits and its command numbers. The element names
 * its thermostat record by key and keeps its setpoint limits as texts.
 */
#pragma once

#include "persistent/objects/ps_object_element_t.h"

namespace database {
namespace persistent {
namespace objects {

// Thermostat logic of the panel (type 17), driving the thermostat record
// `thermo_id`. `setpoint_par` is [min, max] as texts.
class psoe_thermo_logic : public ps_object_element_t
{
    Q_OBJECT
    Q_PROPERTY(QString thermo_id READ getThermo_id WRITE setThermo_id NOTIFY elementChanged)
    Q_PROPERTY(int opm_type READ getOpm_type WRITE setOpm_type NOTIFY elementChanged)
    Q_PROPERTY(QStringList setpoint_par READ getSetpoint_par WRITE setSetpoint_par NOTIFY elementChanged)

public:
    // These bits are not interchangeable with those of psoe_thermostat: 0x8000000 hides the switch
    // button here but enables WINSUM there. ENABLE_SP_CALC and ENABLE_HEAT_COOL_STATUS do have the
    // same values in both.
    enum THERMO_FLAG {
        THERMO_FLAG_ENABLE_SP_CALC = 0x1000000,
        THERMO_FLAG_ENABLE_HEAT_COOL_STATUS = 0x2000000,
        THERMO_FLAG_DISABLE_UI_HEATING_COOLING_SWITCH_BUTTON = 0x8000000,
        THERMO_FLAG_ENABLE_WINSUM = 0x10000000
    };
    Q_ENUM(THERMO_FLAG)

    // Realtime commands of the thermostat logic.
    enum THERMO_RT_CMD {
        // Consecutive numbers, not bits, so compare them with == and do not combine them.
        THERMO_RT_CMD_OPM = 0,
        THERMO_RT_CMD_SP_SHARED = 1,
        THERMO_RT_CMD_WIN_SUM = 2
    };
    Q_ENUM(THERMO_RT_CMD)

    Q_INVOKABLE explicit psoe_thermo_logic(QObject *parent = nullptr);
    psoe_thermo_logic(const psoe_thermo_logic &other);
    ~psoe_thermo_logic() override;

    int getTypeIndex() const override;
    psoe_thermo_logic *clone() const override;

    Q_INVOKABLE QString getThermo_id() const;
    Q_INVOKABLE int getOpm_type() const;
    Q_INVOKABLE QStringList getSetpoint_par() const;
    void setThermo_id(const QString &thermo_id);
    void setOpm_type(int opm_type);
    void setSetpoint_par(const QStringList &setpoint_par);

    Q_INVOKABLE void update_thermo_id(const QString &key, bool silent = false);

private:
    QString m_thermo_id;
    int m_opm_type = 0;
    // A new element allows setpoints from 5 to 35. Readers take the limits by position, so both
    // entries must stay present and in this order.
    QStringList m_setpoint_par = {QStringLiteral("5"), QStringLiteral("35")};
};

} // namespace objects
} // namespace persistent
} // namespace database

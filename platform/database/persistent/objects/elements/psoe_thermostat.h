/*
 * Declares the KNX thermostat element with its flag bits and the numbers for operation modes and
 * fan control. OPM_TYPE and FAN_TYPE give the defaults of the two int fields, while OPM_MODE
 * belongs to the actions and to no field here.
 */
#pragma once

#include "persistent/objects/ps_object_element_t.h"

namespace database {
namespace persistent {
namespace objects {

// KNX thermostat (type 5). `setpoint_par` is [min, max], `offset_par`
// [step, min, max], as texts.
class psoe_thermostat : public ps_object_element_t
{
    Q_OBJECT
    Q_PROPERTY(int opm_type READ getOpm_type WRITE setOpm_type NOTIFY elementChanged)
    Q_PROPERTY(int fan_type READ getFan_type WRITE setFan_type NOTIFY elementChanged)
    Q_PROPERTY(QStringList setpoint_par READ getSetpoint_par WRITE setSetpoint_par NOTIFY elementChanged)
    Q_PROPERTY(QStringList offset_par READ getOffset_par WRITE setOffset_par NOTIFY elementChanged)

public:
    // Uses bits 20 to 25 and 27 to 31, leaving out bit 26 (0x4000000).
    enum THERMOSTAT_FLAG {
        // psoe_thermo_logic has a flag for the same button at 0x8000000, so a flags value cannot
        // be carried over from one class to the other.
        THERMOSTAT_FLAG_DISABLE_UI_HEATING_COOLING_SWITCH_BUTTON = 0x100000,
        THERMOSTAT_FLAG_ENABLE_OPM_BITS = 0x200000,
        THERMOSTAT_FLAG_SHARED_SP_HEAT_COOL = 0x400000,
        THERMOSTAT_FLAG_ENABLE_SP_HEAT_COOL = 0x800000,
        THERMOSTAT_FLAG_ENABLE_SP_CALC = 0x1000000,
        THERMOSTAT_FLAG_ENABLE_HEAT_COOL_STATUS = 0x2000000,
        THERMOSTAT_FLAG_ENABLE_WINSUM = 0x8000000,
        THERMOSTAT_FLAG_ENABLE_HUMIDITY = 0x10000000,
        THERMOSTAT_FLAG_ENABLE_SP_OFFSET = 0x20000000,
        THERMOSTAT_FLAG_WIN_SUM_INVERT = 0x40000000,
        // The sign bit of an int: any flags value containing it is negative, so test it with & and
        // != 0.
        THERMOSTAT_FLAG_FAN_AUTOMAN_INVERT = static_cast<int>(0x80000000u)
    };
    Q_ENUM(THERMOSTAT_FLAG)

    enum OPM_TYPE {
        OPM_TYPE_NONE = 0,
        OPM_TYPE_AUTO_COM_PRE_ECO_OFF = 1,
        OPM_TYPE_COM_PRE_ECO_OFF = 2,
        OPM_TYPE_COM_STBY_NIGHT_PROTECTION = 3,
        OPM_TYPE_ON_OFF = 4,
        // The jump from 4 to 100 means these numbers cannot serve as an index into a list of the
        // types.
        OPM_TYPE_COM_STBY_NIGHT_PROTECTION_ANALOG_RTH = 100
    };
    Q_ENUM(OPM_TYPE)

    enum FAN_TYPE {
        FAN_TYPE_NONE = 0,
        FAN_TYPE_ONOFF = 1,
        FAN_TYPE_OFF_SPEED1_3 = 2,
        FAN_TYPE_AUTOMAN_ONOFF = 3,
        FAN_TYPE_AUTOMAN_OFF_SPEED1_3 = 4,
        FAN_TYPE_AUTOMAN_SWITCH = 5
    };
    Q_ENUM(FAN_TYPE)

    // Operation modes as the actions send them.
    enum OPM_MODE {
        // Not to be mixed up with OPM_TYPE: 0 is automatic here but no operation mode at all
        // there, and 4 is off here but the on/off type there.
        OPM_MODE_AUTO = 0,
        OPM_MODE_COM = 1,
        OPM_MODE_PRE = 2,
        OPM_MODE_ECO = 3,
        OPM_MODE_OFF = 4
    };
    Q_ENUM(OPM_MODE)

    Q_INVOKABLE explicit psoe_thermostat(QObject *parent = nullptr);
    psoe_thermostat(const psoe_thermostat &other);
    ~psoe_thermostat() override;

    int getTypeIndex() const override;
    psoe_thermostat *clone() const override;

    Q_INVOKABLE int getOpm_type() const;
    Q_INVOKABLE int getFan_type() const;
    Q_INVOKABLE QStringList getSetpoint_par() const;
    Q_INVOKABLE QStringList getOffset_par() const;
    void setOpm_type(int opm_type);
    void setFan_type(int fan_type);
    void setSetpoint_par(const QStringList &setpoint_par);
    void setOffset_par(const QStringList &offset_par);

private:
    int m_opm_type = OPM_TYPE_NONE;
    int m_fan_type = FAN_TYPE_NONE;
    QStringList m_setpoint_par = {QStringLiteral("5"), QStringLiteral("35")};
    // The step comes first, unlike setpoint_par, which starts with the minimum. The defaults run
    // from -3 to 3 in steps of 0.5, which gives 13 possible offsets.
    QStringList m_offset_par = {QStringLiteral("0.5"), QStringLiteral("-3"),
                                QStringLiteral("3")};
};

} // namespace objects
} // namespace persistent
} // namespace database

/*
 * Extends the plain heating part with the settings of two-point control. The values are exposed as
 * properties and only stored here; no regulation is computed in this class. The item assignments
 * come from the base classes, and getTypeIndex lets code holding a base pointer recognise this
 * kind.
 */
#pragma once

#include "persistent/objects/ps_object_thermo_base_t.h"

namespace database {
namespace persistent {
namespace objects {

// Heating part regulated by hysteresis (two-point control), with the
// thermo-logic parameters: hysteresis (K), standby and economy setpoint
// offsets (K), antifreeze and overheat protection temperatures (°C).
class ps_object_thermo_isteresi_t : public ps_object_thermo_base_t
{
    Q_OBJECT
    Q_PROPERTY(double isteresi READ getIsteresi WRITE setIsteresi)
    Q_PROPERTY(int offset_standby READ getOffsetStandby WRITE setOffsetStandby)
    Q_PROPERTY(int offset_economy READ getOffsetEconomy WRITE setOffsetEconomy)
    Q_PROPERTY(int antifreeze READ getAntifreeze WRITE setAntifreeze)
    Q_PROPERTY(int overheat READ getOverheat WRITE setOverheat)

public:
    Q_INVOKABLE explicit ps_object_thermo_isteresi_t(QObject *parent = nullptr);
    ps_object_thermo_isteresi_t(const ps_object_thermo_isteresi_t &other);

    // 0.
    int getTypeIndex() const override;

    Q_INVOKABLE double getIsteresi() const { return m_isteresi; }
    Q_INVOKABLE int getOffsetStandby() const { return m_offset_standby; }
    Q_INVOKABLE int getOffsetEconomy() const { return m_offset_economy; }
    Q_INVOKABLE int getAntifreeze() const { return m_antifreeze; }
    Q_INVOKABLE int getOverheat() const { return m_overheat; }

    // Like the other setters here, stores the value as given, with no range check and no signal.
    void setIsteresi(double isteresi) { m_isteresi = isteresi; }
    void setOffsetStandby(int offset) { m_offset_standby = offset; }
    void setOffsetEconomy(int offset) { m_offset_economy = offset; }
    void setAntifreeze(int temperature) { m_antifreeze = temperature; }
    void setOverheat(int temperature) { m_overheat = temperature; }

private:
    // The only fractional setting; the offsets and temperatures below are whole degrees.
    double m_isteresi = 0.5;
    int m_offset_standby = 2;
    int m_offset_economy = 4;
    // The defaults leave a band from 7 to 35 °C between the two protection temperatures, but
    // nothing here ties one value to the other.
    int m_antifreeze = 7;
    int m_overheat = 35;
};

} // namespace objects
} // namespace persistent
} // namespace database

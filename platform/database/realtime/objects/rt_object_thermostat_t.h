#pragma once

#include "realtime/objects/rt_object_hydro_t.h"
#include "realtime/objects/rt_object_thermo_t.h"
#include "realtime/objects/rt_record_t.h"

namespace database {
namespace realtime {
namespace objects {

// Realtime state of a thermo logic: its controller and hydronic parts.
// The controller's requests leave with the thermostat's own path
// ("<key>/setpoint").
class rt_object_thermostat_t : public rt_record_t
{
    Q_OBJECT
    Q_PROPERTY(database::realtime::objects::rt_object_thermo_t* thermo
                   READ getThermo WRITE setThermo)
    Q_PROPERTY(database::realtime::objects::rt_object_hydro_t* hydro READ getHydro WRITE setHydro)

public:
    Q_INVOKABLE explicit rt_object_thermostat_t(QObject *parent = nullptr);
    rt_object_thermostat_t(const rt_object_thermostat_t &other);

    Q_INVOKABLE rt_object_thermo_t *getThermo() const;
    void setThermo(rt_object_thermo_t *value);
    Q_INVOKABLE rt_object_hydro_t *getHydro() const;
    void setHydro(rt_object_hydro_t *value);

private:
    rt_object_thermo_t *const m_thermo = new rt_object_thermo_t(this);
    rt_object_hydro_t *const m_hydro = new rt_object_hydro_t(this);
};

} // namespace objects
} // namespace realtime
} // namespace database

#pragma once

#include "persistent/objects/ps_object_thermostat_part_t.h"

namespace database {
namespace persistent {
namespace objects {

// Hydronic part of a thermostat: the item of its actual value and the
// items of its other parameters (parameter name → item key).
class ps_object_hydro_base_t : public ps_object_thermostat_part_t
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit ps_object_hydro_base_t(QObject *parent = nullptr);
    ps_object_hydro_base_t(const ps_object_hydro_base_t &other);
};

} // namespace objects
} // namespace persistent
} // namespace database

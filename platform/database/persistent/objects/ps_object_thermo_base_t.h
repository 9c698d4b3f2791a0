#pragma once

#include "persistent/objects/ps_object_thermostat_part_t.h"

namespace database {
namespace persistent {
namespace objects {

// Heating part of a thermostat: the item of the actual temperature and the
// items of its other parameters ("idoutput", "idhvac", "idsetpoint",
// "idseason" → item key).
class ps_object_thermo_base_t : public ps_object_thermostat_part_t
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit ps_object_thermo_base_t(QObject *parent = nullptr);
    ps_object_thermo_base_t(const ps_object_thermo_base_t &other);

    // Kind of heating part: -1 here, a number from 0 for each regulator.
    Q_INVOKABLE virtual int getTypeIndex() const;
};

} // namespace objects
} // namespace persistent
} // namespace database

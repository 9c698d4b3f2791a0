#pragma once

#include "persistent/objects/ps_object_element_t.h"

namespace database {
namespace persistent {
namespace objects {

// Schedules panorama plug-in (type 19).
class psoe_schedulers : public ps_object_element_t
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit psoe_schedulers(QObject *parent = nullptr);
    psoe_schedulers(const psoe_schedulers &other);
    ~psoe_schedulers() override;

    int getTypeIndex() const override;
    psoe_schedulers *clone() const override;
};

} // namespace objects
} // namespace persistent
} // namespace database

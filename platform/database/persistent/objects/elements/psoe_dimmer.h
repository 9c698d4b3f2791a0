/*
 * Declares an element that adds no state to the common base.
 */
#pragma once

#include "persistent/objects/ps_object_element_t.h"

namespace database {
namespace persistent {
namespace objects {

// Dimmer (type 1).
class psoe_dimmer : public ps_object_element_t
{
    Q_OBJECT

public:
    // Q_INVOKABLE lets the meta-object system construct it at run time.
    Q_INVOKABLE explicit psoe_dimmer(QObject *parent = nullptr);
    psoe_dimmer(const psoe_dimmer &other);
    ~psoe_dimmer() override;

    int getTypeIndex() const override;
    psoe_dimmer *clone() const override;
};

} // namespace objects
} // namespace persistent
} // namespace database

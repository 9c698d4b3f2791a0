/*
 * Implements an element with no fields of its own; it differs from its siblings by its type index
 * and class.
 */
#include "persistent/objects/elements/psoe_dimmer.h"

namespace database {
namespace persistent {
namespace objects {

psoe_dimmer::psoe_dimmer(QObject *parent)
    : ps_object_element_t(parent)
{
}

psoe_dimmer::psoe_dimmer(const psoe_dimmer &other)
    : ps_object_element_t(nullptr)
{
    copyFrom(other);
}

psoe_dimmer::~psoe_dimmer() = default;

int psoe_dimmer::getTypeIndex() const
{
    return ELEMENT_TYPE_DIMMER;
}

psoe_dimmer *psoe_dimmer::clone() const
{
    // The copy has no parent, so its owner is the caller.
    return new psoe_dimmer(*this);
}

} // namespace objects
} // namespace persistent
} // namespace database

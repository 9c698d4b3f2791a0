/*
 * Implements an element with no fields of its own, told apart by its type index; its options are
 * flag bits named in the header.
 */
#include "persistent/objects/elements/psoe_placeholder.h"

namespace database {
namespace persistent {
namespace objects {

psoe_placeholder::psoe_placeholder(QObject *parent)
    : ps_object_element_t(parent)
{
}

psoe_placeholder::psoe_placeholder(const psoe_placeholder &other)
    : ps_object_element_t(nullptr)
{
    copyFrom(other);
}

psoe_placeholder::~psoe_placeholder() = default;

int psoe_placeholder::getTypeIndex() const
{
    return ELEMENT_TYPE_PLACEHOLDER;
}

psoe_placeholder *psoe_placeholder::clone() const
{
    // Parentless copy, which the caller has to own.
    return new psoe_placeholder(*this);
}

} // namespace objects
} // namespace persistent
} // namespace database

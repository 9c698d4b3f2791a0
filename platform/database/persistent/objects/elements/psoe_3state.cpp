/*
 * Implements an element that adds one display type to the common element base and identifies
 * itself by a fixed type index.
 */
#include "persistent/objects/elements/psoe_3state.h"

namespace database {
namespace persistent {
namespace objects {

psoe_3state::psoe_3state(QObject *parent)
    : ps_object_element_t(parent)
{
}

psoe_3state::psoe_3state(const psoe_3state &other)
    : ps_object_element_t(nullptr)
{
    // The copy starts without a parent and with default members; copyFrom then brings in the
    // values.
    copyFrom(other);
}

psoe_3state::~psoe_3state() = default;

int psoe_3state::getTypeIndex() const
{
    return ELEMENT_TYPE_3STATE;
}

psoe_3state *psoe_3state::clone() const
{
    // The new object has no parent, so the caller must take ownership.
    return new psoe_3state(*this);
}

int psoe_3state::getElement_type() const
{
    return m_element_type;
}

void psoe_3state::setElement_type(int element_type)
{
    setField(m_element_type, element_type);
}

} // namespace objects
} // namespace persistent
} // namespace database

/*
 * Implements a switch element that adds a display type to the common base and identifies itself by
 * a fixed type index.
 */
#include "persistent/objects/elements/psoe_onoff.h"

namespace database {
namespace persistent {
namespace objects {

psoe_onoff::psoe_onoff(QObject *parent)
    : ps_object_element_t(parent)
{
}

psoe_onoff::psoe_onoff(const psoe_onoff &other)
    : ps_object_element_t(nullptr)
{
    // The parent is not copied; the new object starts without one.
    copyFrom(other);
}

psoe_onoff::~psoe_onoff() = default;

int psoe_onoff::getTypeIndex() const
{
    return ELEMENT_TYPE_ONOFF;
}

psoe_onoff *psoe_onoff::clone() const
{
    // The caller owns the result, which has no parent.
    return new psoe_onoff(*this);
}

int psoe_onoff::getElement_type() const
{
    return m_element_type;
}

void psoe_onoff::setElement_type(int element_type)
{
    setField(m_element_type, element_type);
}

} // namespace objects
} // namespace persistent
} // namespace database

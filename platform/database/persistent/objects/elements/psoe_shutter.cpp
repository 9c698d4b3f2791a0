/*
 * Implements the shutter element, whose one field of its own picks the words used for the shutter;
 * clone() relies on the copy constructor, which starts without a parent and calls copyFrom.
 */
#include "persistent/objects/elements/psoe_shutter.h"

namespace database {
namespace persistent {
namespace objects {

psoe_shutter::psoe_shutter(QObject *parent)
    : ps_object_element_t(parent)
{
}

psoe_shutter::psoe_shutter(const psoe_shutter &other)
    : ps_object_element_t(nullptr)
{
    copyFrom(other);
}

psoe_shutter::~psoe_shutter() = default;

int psoe_shutter::getTypeIndex() const
{
    return ELEMENT_TYPE_SHUTTER_UPDOWN;
}

psoe_shutter *psoe_shutter::clone() const
{
    return new psoe_shutter(*this);
}

int psoe_shutter::getElement_type() const
{
    return m_element_type;
}

void psoe_shutter::setElement_type(int element_type)
{
    // Takes the number as given; callers keep it within 0-4.
    setField(m_element_type, element_type);
}

} // namespace objects
} // namespace persistent
} // namespace database

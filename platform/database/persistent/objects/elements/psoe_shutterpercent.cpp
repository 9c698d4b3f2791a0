/*
 * Implements the shutter element with a position; apart from the type index it works like
 * psoe_shutter, with one own field changed through setField and a clone() that goes through the
 * copy constructor.
 */
#include "persistent/objects/elements/psoe_shutterpercent.h"

namespace database {
namespace persistent {
namespace objects {

psoe_shutterpercent::psoe_shutterpercent(QObject *parent)
    : ps_object_element_t(parent)
{
}

psoe_shutterpercent::psoe_shutterpercent(const psoe_shutterpercent &other)
    : ps_object_element_t(nullptr)
{
    copyFrom(other);
}

psoe_shutterpercent::~psoe_shutterpercent() = default;

int psoe_shutterpercent::getTypeIndex() const
{
    return ELEMENT_TYPE_SHUTTER_PERCENT;
}

psoe_shutterpercent *psoe_shutterpercent::clone() const
{
    return new psoe_shutterpercent(*this);
}

int psoe_shutterpercent::getElement_type() const
{
    return m_element_type;
}

void psoe_shutterpercent::setElement_type(int element_type)
{
    // Passes the number on unchecked; callers keep to the range used for psoe_shutter.
    setField(m_element_type, element_type);
}

} // namespace objects
} // namespace persistent
} // namespace database

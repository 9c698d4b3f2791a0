/*
 * Implements a blind element that adds a display type to the common base and identifies itself by
 * a fixed type index.
 */
#include "persistent/objects/elements/psoe_raffstore.h"

namespace database {
namespace persistent {
namespace objects {

psoe_raffstore::psoe_raffstore(QObject *parent)
    : ps_object_element_t(parent)
{
}

psoe_raffstore::psoe_raffstore(const psoe_raffstore &other)
    : ps_object_element_t(nullptr)
{
    // Copies the values after the members have their defaults; the parent stays null.
    copyFrom(other);
}

psoe_raffstore::~psoe_raffstore() = default;

int psoe_raffstore::getTypeIndex() const
{
    return ELEMENT_TYPE_RAFFSTORE;
}

psoe_raffstore *psoe_raffstore::clone() const
{
    // The caller must take ownership, as the copy has no parent.
    return new psoe_raffstore(*this);
}

int psoe_raffstore::getElement_type() const
{
    return m_element_type;
}

void psoe_raffstore::setElement_type(int element_type)
{
    setField(m_element_type, element_type);
}

} // namespace objects
} // namespace persistent
} // namespace database

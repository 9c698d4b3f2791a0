/*
 * Implements an element with no fields of its own; its special settings are flag bits named in the
 * header.
 */
#include "persistent/objects/elements/psoe_music.h"

namespace database {
namespace persistent {
namespace objects {

psoe_music::psoe_music(QObject *parent)
    : ps_object_element_t(parent)
{
}

psoe_music::psoe_music(const psoe_music &other)
    : ps_object_element_t(nullptr)
{
    copyFrom(other);
}

psoe_music::~psoe_music() = default;

int psoe_music::getTypeIndex() const
{
    return ELEMENT_TYPE_MUSIC;
}

psoe_music *psoe_music::clone() const
{
    // The copy has no parent, so the caller owns it.
    return new psoe_music(*this);
}

} // namespace objects
} // namespace persistent
} // namespace database

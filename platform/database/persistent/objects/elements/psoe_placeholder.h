/*
 * Declares an element without own fields and names its flag bits.
 */
#pragma once

#include "persistent/objects/ps_object_element_t.h"

namespace database {
namespace persistent {
namespace objects {

// Empty tile (type 18).
class psoe_placeholder : public ps_object_element_t
{
    Q_OBJECT

public:
    // Bits 29 to 31. Other elements give the same bits other meanings, for example 0x40000000 is
    // MUSIC_FLAG_PREV_VALUE in psoe_music, so read flags together with the type.
    enum PLACEHOLDER_FLAG {
        PLACEHOLDER_FLAG_SHOW_ON_PRODUCT_ONLY = 0x20000000,
        PLACEHOLDER_FLAG_ENABLE_TITLE = 0x40000000,
        PLACEHOLDER_FLAG_ENABLE_BACKGROUND = static_cast<int>(0x80000000u)
    };
    Q_ENUM(PLACEHOLDER_FLAG)

    Q_INVOKABLE explicit psoe_placeholder(QObject *parent = nullptr);
    psoe_placeholder(const psoe_placeholder &other);
    ~psoe_placeholder() override;

    int getTypeIndex() const override;
    psoe_placeholder *clone() const override;
};

} // namespace objects
} // namespace persistent
} // namespace database

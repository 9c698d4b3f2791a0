/*
 * Declares an element without fields of its own, plus names for its flag bits.
 */
#pragma once

#include "persistent/objects/ps_object_element_t.h"

namespace database {
namespace persistent {
namespace objects {

// Multiroom music (type 6).
class psoe_music : public ps_object_element_t
{
    Q_OBJECT

public:
    // Each value is a single bit, from bit 26 up to bit 31, so they can be combined with OR.
    enum MUSIC_FLAG {
        MUSIC_FLAG_ENABLE_TRACK_DETAILS = 0x4000000,
        MUSIC_FLAG_ENABLE_NEXT_PREV = 0x8000000,
        MUSIC_FLAG_ENABLE_VOLUME = 0x10000000,
        MUSIC_FLAG_NEXT_VALUE = 0x20000000,
        MUSIC_FLAG_PREV_VALUE = 0x40000000,
        // The cast makes bit 31 a negative int, so test it with != 0, not > 0.
        MUSIC_FLAG_PLAYPAUSE_INVERT = static_cast<int>(0x80000000u)
    };
    Q_ENUM(MUSIC_FLAG)

    Q_INVOKABLE explicit psoe_music(QObject *parent = nullptr);
    psoe_music(const psoe_music &other);
    ~psoe_music() override;

    int getTypeIndex() const override;
    psoe_music *clone() const override;
};

} // namespace objects
} // namespace persistent
} // namespace database

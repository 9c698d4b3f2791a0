/*
 * Declares a blind element with one display type of its own and names for its flag bits.
 */
#pragma once

#include "persistent/objects/ps_object_element_t.h"

namespace database {
namespace persistent {
namespace objects {

// Venetian blind (type 9). `element_type` as psoe_shutter.
class psoe_raffstore : public ps_object_element_t
{
    Q_OBJECT
    Q_PROPERTY(int element_type READ getElement_type WRITE setElement_type NOTIFY elementChanged)

public:
    // Three separate bits, listed from bit 31 down to 29, so they can be combined with OR.
    enum RAFFSTORE_FLAG {
        // Bit 31 is the sign bit of int, hence the cast; a masked result is negative and needs a
        // != 0 test.
        RAFFSTORE_FLAG_ENABLE_POS_LAMELLAE = static_cast<int>(0x80000000u),
        RAFFSTORE_FLAG_ENABLE_POS = 0x40000000,
        RAFFSTORE_FLAG_ENABLE_STEP_LAMELLAE = 0x20000000
    };
    Q_ENUM(RAFFSTORE_FLAG)

    Q_INVOKABLE explicit psoe_raffstore(QObject *parent = nullptr);
    psoe_raffstore(const psoe_raffstore &other);
    ~psoe_raffstore() override;

    int getTypeIndex() const override;
    psoe_raffstore *clone() const override;

    Q_INVOKABLE int getElement_type() const;
    void setElement_type(int element_type);

private:
    int m_element_type = 0;
};

} // namespace objects
} // namespace persistent
} // namespace database

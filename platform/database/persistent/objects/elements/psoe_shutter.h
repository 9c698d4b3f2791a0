/*
 * Declares the shutter element, which adds a single number to the common element data.
 */
#pragma once

#include "persistent/objects/ps_object_element_t.h"

namespace database {
namespace persistent {
namespace objects {

// Shutter up/down (type 3). `element_type`: 0 up/down words, 1-4 open/close words.
class psoe_shutter : public ps_object_element_t
{
    Q_OBJECT
    Q_PROPERTY(int element_type READ getElement_type WRITE setElement_type NOTIFY elementChanged)

public:
    Q_INVOKABLE explicit psoe_shutter(QObject *parent = nullptr);
    psoe_shutter(const psoe_shutter &other);
    ~psoe_shutter() override;

    int getTypeIndex() const override;
    // Returns the derived type, so callers need no cast; the new object is constructed without a
    // parent.
    psoe_shutter *clone() const override;

    Q_INVOKABLE int getElement_type() const;
    void setElement_type(int element_type);

private:
    // A new shutter starts with the up/down words.
    int m_element_type = 0;
};

} // namespace objects
} // namespace persistent
} // namespace database

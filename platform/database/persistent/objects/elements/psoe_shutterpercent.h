/*
 * Declares the shutter element with a position. It derives straight from ps_object_element_t, so a
 * qobject_cast to psoe_shutter yields null although both have the same property; code for both
 * kinds must handle each class.
 */
#pragma once

#include "persistent/objects/ps_object_element_t.h"

namespace database {
namespace persistent {
namespace objects {

// Shutter with position (type 4). `element_type` as psoe_shutter.
class psoe_shutterpercent : public ps_object_element_t
{
    Q_OBJECT
    Q_PROPERTY(int element_type READ getElement_type WRITE setElement_type NOTIFY elementChanged)

public:
    Q_INVOKABLE explicit psoe_shutterpercent(QObject *parent = nullptr);
    psoe_shutterpercent(const psoe_shutterpercent &other);
    ~psoe_shutterpercent() override;

    int getTypeIndex() const override;
    psoe_shutterpercent *clone() const override;

    Q_INVOKABLE int getElement_type() const;
    void setElement_type(int element_type);

private:
    int m_element_type = 0;
};

} // namespace objects
} // namespace persistent
} // namespace database

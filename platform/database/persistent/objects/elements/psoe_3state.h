#pragma once

#include "persistent/objects/ps_object_element_t.h"

namespace database {
namespace persistent {
namespace objects {

// Three-state switch, forced guidance (type 21). `element_type` takes the
// display types of psoe_onoff::ELEMENT_ONOFF_TYPE.
class psoe_3state : public ps_object_element_t
{
    Q_OBJECT
    Q_PROPERTY(int element_type READ getElement_type WRITE setElement_type NOTIFY elementChanged)

public:
    Q_INVOKABLE explicit psoe_3state(QObject *parent = nullptr);
    psoe_3state(const psoe_3state &other);
    ~psoe_3state() override;

    int getTypeIndex() const override;
    psoe_3state *clone() const override;

    Q_INVOKABLE int getElement_type() const;
    void setElement_type(int element_type);

private:
    int m_element_type = 0;
};

} // namespace objects
} // namespace persistent
} // namespace database

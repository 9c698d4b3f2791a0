/*
 * Gives the schedules element its type index and its copying; it adds no fields, so what it holds
 * lives in ps_object_element_t, and clone() builds an object without a parent.
 */
#include "persistent/objects/elements/psoe_schedulers.h"

namespace database {
namespace persistent {
namespace objects {

psoe_schedulers::psoe_schedulers(QObject *parent)
    : ps_object_element_t(parent)
{
}

psoe_schedulers::psoe_schedulers(const psoe_schedulers &other)
    : ps_object_element_t(nullptr)
{
    copyFrom(other);
}

psoe_schedulers::~psoe_schedulers() = default;

int psoe_schedulers::getTypeIndex() const
{
    return ELEMENT_TYPE_SCHEDULERS;
}

psoe_schedulers *psoe_schedulers::clone() const
{
    return new psoe_schedulers(*this);
}

} // namespace objects
} // namespace persistent
} // namespace database

/*
 * Implements an element with no fields of its own that can also be built in one step from its
 * common values.
 */
#include "persistent/objects/elements/psoe_pres_sim.h"

namespace database {
namespace persistent {
namespace objects {

psoe_pres_sim::psoe_pres_sim(QObject *parent)
    : ps_object_element_t(parent)
{
}

psoe_pres_sim::psoe_pres_sim(const QString &id, const QString &name, const QString &description,
                             const QVariantMap &function_map, const QStringList &rooms, int flags,
                             QObject *parent)
    : ps_object_element_t(parent)
{
    // These setters are inherited, so the values end up in the base class. No caller can have
    // connected to the object yet, so none sees a signal from here.
    setId(id);
    setName(name);
    setDescription(description);
    setFunction_map(function_map);
    setRooms(rooms);
    setFlags(flags);
}

psoe_pres_sim::psoe_pres_sim(const psoe_pres_sim &other)
    : ps_object_element_t(nullptr)
{
    copyFrom(other);
}

psoe_pres_sim::~psoe_pres_sim() = default;

int psoe_pres_sim::getTypeIndex() const
{
    return ELEMENT_TYPE_PRESENCE_SIMULATION;
}

psoe_pres_sim *psoe_pres_sim::clone() const
{
    // The copy has no parent, so the caller owns it.
    return new psoe_pres_sim(*this);
}

} // namespace objects
} // namespace persistent
} // namespace database

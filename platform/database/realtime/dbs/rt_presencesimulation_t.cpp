/*
 * Stores the two action lists of the presence simulation, whose setters both hand assignList() the
 * bare property name, without the trailing slash that a keyed map uses.
 */
#include "rt_presencesimulation_t.h"

namespace database {
namespace realtime {
namespace dbs {

namespace {

void register_rt_presencesimulation_t()
{
    qRegisterMetaType<rt_presencesimulation_t *>();
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(register_rt_presencesimulation_t)

rt_presencesimulation_t::rt_presencesimulation_t(QObject *parent)
    : rt_record_t(parent)
{
}

// QObject itself cannot be copied, so the base is built afresh with a null parent, and copyFrom()
// runs once the members exist. The copy has no QObject parent to delete it.
rt_presencesimulation_t::rt_presencesimulation_t(const rt_presencesimulation_t &other)
    : rt_record_t(nullptr)
{
    copyFrom(other);
}

QList<objects::rt_object_presencesimulation_action_t *> rt_presencesimulation_t::getLastActions() const
{
    return get(m_last_actions);
}

void rt_presencesimulation_t::setLast_actions(const QList<objects::rt_object_presencesimulation_action_t *> &value)
{
    assignList(m_last_actions, value, QStringLiteral("last_actions"));
}

QList<objects::rt_object_presencesimulation_action_t *> rt_presencesimulation_t::getNextActions() const
{
    return get(m_next_actions);
}

void rt_presencesimulation_t::setNext_actions(const QList<objects::rt_object_presencesimulation_action_t *> &value)
{
    assignList(m_next_actions, value, QStringLiteral("next_actions"));
}

} // namespace dbs
} // namespace realtime
} // namespace database

/*
 * Declares a realtime record whose properties are two ordered lists of actions. Qt's property
 * system reaches them through READ and WRITE methods whose spelling differs: last_actions is read
 * by getLastActions() but written by setLast_actions(). Only the getters are invokable by name;
 * the setters are reached from C++ or through the property.
 */
#pragma once

#include "realtime/objects/rt_object_presencesimulation_action_t.h"
#include "realtime/objects/rt_record_t.h"

#include <QList>

namespace database {
namespace realtime {
namespace dbs {

// The running presence simulation: the last actions it played and the
// next ones it will play.
class rt_presencesimulation_t : public objects::rt_record_t
{
    Q_OBJECT
    Q_PROPERTY(QList<database::realtime::objects::rt_object_presencesimulation_action_t *> last_actions
                   READ getLastActions WRITE setLast_actions)
    Q_PROPERTY(QList<database::realtime::objects::rt_object_presencesimulation_action_t *> next_actions
                   READ getNextActions WRITE setNext_actions)

public:
    Q_INVOKABLE explicit rt_presencesimulation_t(QObject *parent = nullptr);
    rt_presencesimulation_t(const rt_presencesimulation_t &other);

    Q_INVOKABLE QList<objects::rt_object_presencesimulation_action_t *> getLastActions() const;
    void setLast_actions(const QList<objects::rt_object_presencesimulation_action_t *> &value);
    Q_INVOKABLE QList<objects::rt_object_presencesimulation_action_t *> getNextActions() const;
    void setNext_actions(const QList<objects::rt_object_presencesimulation_action_t *> &value);

private:
    // Both lists start empty, and their actions are reached by position, as there is no key.
    QList<objects::rt_object_presencesimulation_action_t *> m_last_actions;
    QList<objects::rt_object_presencesimulation_action_t *> m_next_actions;
};

} // namespace dbs
} // namespace realtime
} // namespace database

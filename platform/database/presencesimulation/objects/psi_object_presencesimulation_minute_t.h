/*
 * Holds the recorded actions of a single minute as one text-to-text map, exposed as the Qt
 * property actions. The two class infos are plain strings that generic code can read from the
 * meta-object at run time.
 */
#pragma once

#include "realtime/objects/rt_record_t.h"

#include <QMap>
#include <QString>

namespace database {
namespace presencesimulation {
namespace objects {

// Recorded actions of one minute: item key -> value.
class psi_object_presencesimulation_minute_t : public realtime::objects::rt_record_t
{
    Q_OBJECT
    Q_CLASSINFO("rt_default_map", "actions")
    Q_CLASSINFO("rt_prune_empty", "true")
    Q_PROPERTY(QMap<QString, QString> actions READ getActions WRITE setActions)

public:
    Q_INVOKABLE explicit psi_object_presencesimulation_minute_t(QObject *parent = nullptr);
    // QObject itself cannot be copied, so the record needs this constructor of its own.
    psi_object_presencesimulation_minute_t(const psi_object_presencesimulation_minute_t &other);

    Q_INVOKABLE QMap<QString, QString> getActions() const;
    void setActions(const QMap<QString, QString> &value);

private:
    QMap<QString, QString> m_actions;
};

} // namespace objects
} // namespace presencesimulation
} // namespace database

/*
 * Declares the day level of the recorded presence data, which nests days, hours, minutes and
 * actions. Its map is exposed as a Qt property, so code can reach it by name through the
 * meta-object.
 */
#pragma once

#include "presencesimulation/objects/psi_object_presencesimulation_hour_t.h"
#include "realtime/objects/rt_record_t.h"

#include <QMap>

namespace database {
namespace presencesimulation {
namespace objects {

// Recorded hours of one weekday, by hour key "0" … "23".
class psi_object_presencesimulation_day_t : public realtime::objects::rt_record_t
{
    Q_OBJECT
    Q_CLASSINFO("rt_default_map", "hours")
    Q_CLASSINFO("rt_create_missing", "true")
    Q_CLASSINFO("rt_prune_empty", "true")
    Q_PROPERTY(QMap<QString, database::presencesimulation::objects::psi_object_presencesimulation_hour_t *> hours
                   READ getHours WRITE setHours)

public:
    Q_INVOKABLE explicit psi_object_presencesimulation_day_t(QObject *parent = nullptr);
    // Written out because QObject cannot be copied; the copy takes the content, not the parent.
    psi_object_presencesimulation_day_t(const psi_object_presencesimulation_day_t &other);

    Q_INVOKABLE QMap<QString, psi_object_presencesimulation_hour_t *> getHours() const;
    void setHours(const QMap<QString, psi_object_presencesimulation_hour_t *> &value);

private:
    // Reads and writes go through the base class helpers, not directly.
    QMap<QString, psi_object_presencesimulation_hour_t *> m_hours;
};

} // namespace objects
} // namespace presencesimulation
} // namespace database

#pragma once

#include "presencesimulation/objects/psi_object_presencesimulation_day_t.h"
#include "realtime/objects/rt_record_t.h"

#include <QMap>

namespace database {
namespace presencesimulation {
namespace objects {

// The recorded week, by weekday key "1" (Monday) … "7". Keys are decimal
// texts without leading zeros. A status path "<d>/<h>/<m>/<item>" creates
// the missing levels; removing the last entry of a level removes the level.
class psi_object_presencesimulation_week_t : public realtime::objects::rt_record_t
{
    Q_OBJECT
    Q_CLASSINFO("rt_default_map", "days")
    Q_CLASSINFO("rt_create_missing", "true")
    Q_PROPERTY(QMap<QString, database::presencesimulation::objects::psi_object_presencesimulation_day_t *> days
                   READ getDays WRITE setDays)

public:
    Q_INVOKABLE explicit psi_object_presencesimulation_week_t(QObject *parent = nullptr);
    psi_object_presencesimulation_week_t(const psi_object_presencesimulation_week_t &other);

    Q_INVOKABLE QMap<QString, psi_object_presencesimulation_day_t *> getDays() const;
    void setDays(const QMap<QString, psi_object_presencesimulation_day_t *> &value);

private:
    QMap<QString, psi_object_presencesimulation_day_t *> m_days;
};

} // namespace objects
} // namespace presencesimulation
} // namespace database

/*
 * Declares the hour level of the recorded presence data, a keyed map of minute records. A
 * recording at 7:05 would sit under hour "7" of its day and minute "5" here.
 */
#pragma once

#include "presencesimulation/objects/psi_object_presencesimulation_minute_t.h"
#include "realtime/objects/rt_record_t.h"

#include <QMap>

namespace database {
namespace presencesimulation {
namespace objects {

// Recorded minutes of one hour, by minute key "0" … "59".
class psi_object_presencesimulation_hour_t : public realtime::objects::rt_record_t
{
    Q_OBJECT
    Q_CLASSINFO("rt_default_map", "minutes")
    Q_CLASSINFO("rt_create_missing", "true")
    Q_CLASSINFO("rt_prune_empty", "true")
    Q_PROPERTY(QMap<QString, database::presencesimulation::objects::psi_object_presencesimulation_minute_t *> minutes
                   READ getMinutes WRITE setMinutes)

public:
    Q_INVOKABLE explicit psi_object_presencesimulation_hour_t(QObject *parent = nullptr);
    // The result has no parent, so nothing deletes it until its creator does or gives it one.
    psi_object_presencesimulation_hour_t(const psi_object_presencesimulation_hour_t &other);

    Q_INVOKABLE QMap<QString, psi_object_presencesimulation_minute_t *> getMinutes() const;
    void setMinutes(const QMap<QString, psi_object_presencesimulation_minute_t *> &value);

private:
    // Keys are strings, so QMap sorts them as text: "10" comes before "2".
    QMap<QString, psi_object_presencesimulation_minute_t *> m_minutes;
};

} // namespace objects
} // namespace presencesimulation
} // namespace database

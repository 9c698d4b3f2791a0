#pragma once

#include "persistent/objects/ps_object_task_t.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace database {
namespace persistent {
namespace objects {

// A scheduler task run at the times its pattern matches.
class ps_object_cron_t : public ps_object_task_t
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit ps_object_cron_t(QObject *parent = nullptr);
    // Takes `actions` over: the map is deleted, its actions without parent
    // become the task's, others are copied.
    ps_object_cron_t(const QString &minute, const QString &hour, const QString &day,
                     const QString &month, const QString &weekday, const QString &year,
                     const QString &from, const QString &to, ps_objects_map *actions,
                     QObject *parent = nullptr);
    ps_object_cron_t(const ps_object_cron_t &other);
};

// Cron tasks of a scheduler by key.
using ps_crons_map = QMap<QString, ps_object_cron_t *>;

} // namespace objects
} // namespace persistent
} // namespace database

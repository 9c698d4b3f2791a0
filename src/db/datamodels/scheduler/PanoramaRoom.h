#pragma once

#include <QMap>
#include <QString>
#include <QVariantMap>

namespace database {
namespace persistent {
namespace objects {
class ps_object_scheduler_t;
}
} // namespace persistent
} // namespace database

// One element of the schedules panorama: its name, its permissions and
// copies of its schedulers by key (owned by the panorama build that made
// them).
struct PanoramaElement
{
    QString name;
    QVariantMap auth;
    QMap<QString, database::persistent::objects::ps_object_scheduler_t *> schedulers;
};

// One room of the schedules panorama: its name and its elements by key.
struct PanoramaRoom
{
    QString name;
    QMap<QString, PanoramaElement> elements;
};

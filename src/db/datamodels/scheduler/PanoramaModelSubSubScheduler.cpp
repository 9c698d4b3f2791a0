/*
 * Reads the scheduler fields straight from a map it is handed, with the row as position in key
 * order. Nothing is cached and no change is signalled, so the map must outlive the model and stay
 * unchanged; new data comes with a new model.
 */
#include "PanoramaModelSubSubScheduler.h"

#include "persistent/objects/ps_object_scheduler_t.h"

using database::persistent::objects::ps_object_scheduler_t;

PanoramaModelSubSubScheduler::PanoramaModelSubSubScheduler(const SchedulerMap *schedulers, QObject *parent)
    : QAbstractListModel(parent)
    , schedulers(schedulers)
{
}

int PanoramaModelSubSubScheduler::rowCount(const QModelIndex &parent) const
{
    // Rows have no children, and a model made without a map is empty.
    if (parent.isValid() || !schedulers)
        return 0;
    return schedulers->size();
}

QVariant PanoramaModelSubSubScheduler::data(const QModelIndex &index, int role) const
{
    if (!schedulers || !index.isValid() || index.row() >= schedulers->size())
        return QVariant();
    // Row 0 is the smallest key; the row was checked above, so the iterator stays inside the map.
    const auto it = schedulers->cbegin() + index.row();
    const ps_object_scheduler_t *scheduler = it.value();
    // A null entry still counts as a row but has no data.
    if (!scheduler)
        return QVariant();
    switch (role) {
    case ROLE_NAME:
        return scheduler->getName();
    case ROLE_PERMISSION:
        return scheduler->getPermission();
    case ROLE_ELEMENT_ID:
        return scheduler->getElementId();
    case ROLE_ENABLED:
        return scheduler->getEnabled();
    case ROLE_KEY:
        return it.key();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> PanoramaModelSubSubScheduler::roleNames() const
{
    static const QHash<int, QByteArray> names{{ROLE_NAME, "name"},
                                              {ROLE_PERMISSION, "schedule_permission"},
                                              {ROLE_ELEMENT_ID, "element_id"},
                                              {ROLE_ENABLED, "schedule_enabled"},
                                              {ROLE_KEY, "key"}};
    return names;
}

// Out of range rows give an invalid QVariant by way of an invalid index.
QVariant PanoramaModelSubSubScheduler::rowData(int row, int role) const
{
    return data(index(row, 0), role);
}

/*
 * Lists the schedulers by key and fetches a fresh copy for each value a view reads. Keys and the
 * total count are taken from the table under its lock, single values go through copyRecord().
 * Objects given to callers stay under C++ ownership unless they ask otherwise.
 */
#include "SchedulerModel.h"

#include "NetMan.h"
#include "database_t.h"
#include "persistent/dbs/ps_scheduler_t.h"
#include "persistent/objects/ps_object_scheduler_t.h"

#include <memory>

using database::persistent::dbs::ps_scheduler_t;
using database::persistent::objects::ps_object_scheduler_t;

namespace {

// Looked up anew on each call, so no table pointer outlives a recreated database; null when there
// is none.
ps_scheduler_t *schedulerTable()
{
    database::database_t *db = NetMan::getInstance()->database;
    return db ? db->getPersistent()->getData()->getSchedulers() : nullptr;
}

} // namespace

SchedulerModel::SchedulerModel(QObject *parent)
    : ListModel_t(parent)
{
    // Has to run here and not in the base constructor, where getStoreKeys() would not yet reach
    // this class.
    reload();
}

QVariant SchedulerModel::data(const QModelIndex &index, int role) const
{
    if (!isReadableRow(index))
        return QVariant();
    const QString key = keys.at(index.row());
    if (role == ROLE_KEY)
        return key;
    // Numbers 256 to 259 need a record; ROLE_KEY is 260 and was answered above without touching
    // the table.
    if (role < ROLE_NAME || role > ROLE_ENABLED)
        return QVariant();
    const std::unique_ptr<ps_object_scheduler_t> scheduler =
        copyRecord<ps_object_scheduler_t>(schedulerTable(), key);
    // The scheduler may have been removed since its key was listed; the row then still answers
    // ROLE_KEY.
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
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> SchedulerModel::roleNames() const
{
    // Two names carry a "schedule_" prefix that the enum lacks; delegates must use the names given
    // here.
    return {{ROLE_NAME, "name"},
            {ROLE_PERMISSION, "schedule_permission"},
            {ROLE_ELEMENT_ID, "element_id"},
            {ROLE_ENABLED, "schedule_enabled"},
            {ROLE_KEY, "key"}};
}

QStringList SchedulerModel::getStoreKeys()
{
    ps_scheduler_t *table = schedulerTable();
    if (!table)
        return QStringList();
    // Held until the returned key list is built, so the table cannot change under keys().
    QMutexLocker locker(table->lock());
    return table->getObjects().keys();
}

ps_object_scheduler_t *SchedulerModel::getCopyByKey(QString key, bool own_cpp) const
{
    return handOut(copyRecord<ps_object_scheduler_t>(schedulerTable(), key).release(), own_cpp);
}

ps_object_scheduler_t *SchedulerModel::getCopyByKey(QString key) const
{
    // Passes true, unlike the short forms of RulesModel and ThermoModel: whoever calls this must
    // delete the copy.
    return getCopyByKey(key, true);
}

ps_object_scheduler_t *SchedulerModel::createObject(bool own_cpp)
{
    return handOut(new ps_object_scheduler_t(), own_cpp);
}

ps_object_scheduler_t *SchedulerModel::createObject()
{
    return createObject(true);
}

int SchedulerModel::getGlobalSchedulerCount() const
{
    ps_scheduler_t *table = schedulerTable();
    if (!table)
        return 0;
    // Counts table entries instead of rows, so the result can differ from the row count until a
    // change is announced.
    QMutexLocker locker(table->lock());
    return table->getObjects().size();
}

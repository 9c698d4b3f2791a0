/*
 * Gives the interface its operations on schedulers: sending, changing and removing them, and
 * building and editing their cron and astro tasks in memory. Requests go through send(), which
 * takes the scheduler table from DatabaseLink; changes come back as notifier slots that refresh
 * the model. Task editing always works on an astro object, which saveTask() turns into a cron task
 * when that kind is wanted, so an edited scheduler reaches the database only through a later
 * request. The validity, key and action helpers work on the scheduler or task passed in, while the
 * counts and changesAvailable() read the model's copies.
 */
#include "SchedulerStore.h"

#include "ActionModel.h"
#include "CronTab.h"
#include "PanoramaModel.h"
#include "TaskModel.h"
#include "ElementFunctionTable.h"
#include "SchedulerModel.h"
#include "classlogs.h"

#include "database_t.h"
#include "definition/type_object_t.h"
#include "definition/type_object_thermostat_thermo_type_arg.h"
#include "definition/type_object_thermostat_type_arg.h"
#include "definition/type_sun_t.h"
#include "persistent/dbs/ps_scheduler_t.h"
#include "persistent/objects/elements/psoe_scenario.h"
#include "persistent/objects/elements/psoe_thermo_logic.h"
#include "persistent/objects/ps_object_astro_t.h"
#include "persistent/objects/ps_object_cron_t.h"
#include "persistent/objects/ps_object_element_t.h"
#include "persistent/objects/ps_object_scheduler_t.h"
#include "persistent/objects/ps_object_t.h"

#include <QDate>
#include <QQmlEngine>

#include <algorithm>
#include <memory>

using database::persistent::dbs::ps_scheduler_t;
using database::persistent::objects::ps_object_astro_t;
using database::persistent::objects::ps_object_cron_t;
using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::ps_object_scheduler_t;
using database::persistent::objects::ps_object_t;
using database::persistent::objects::ps_objects_map;

namespace {

// The literal is too large for a signed int, so the cast keeps the bit pattern with only the top
// bit set, as the int flag argument of getFlag() needs it.
constexpr int KnxSceneFlag = int(0x80000000);

// A null database is passed on as a null table, so callers have one pointer to test.
ps_scheduler_t *schedulersOf(database::database_t *db)
{
    return db ? db->getPersistent()->getData()->getSchedulers() : nullptr;
}

// The QML engine may garbage-collect a parentless object it receives from an invokable call. With
// own_cpp the object is marked so that this cannot happen, and C++ code then has to delete it.
// Without own_cpp the ownership is left as it was, and null passes through.
template<class T>
T *marked(T *object, bool own_cpp)
{
    if (object && own_cpp)
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

// Largest decimal key plus one; keys that are no number count 0.
QString nextKey(const QStringList &keys)
{
    // Starting from 0 makes an empty list give "1". Gaps are not filled: the keys 1, 3 and "x"
    // give "4", not "2".
    int highest = 0;
    for (const QString &key : keys)
        highest = std::max(highest, key.toInt());
    return QString::number(highest + 1);
}

// Pads 3 to "03"; a number with two or more digits stays as it is.
QString twoDigits(int value)
{
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

} // namespace

// The link table stores the panoramaModel pointer, so that member must be declared before link in
// the class. Slots are named by signature text, which the compiler does not check: renaming one of
// these slots or changing its parameters means changing the text here too. A change of a single
// scheduler has two entries, one for the store and one for panoramaModel.
SchedulerStore::SchedulerStore(QObject *parent)
    : QObject(parent)
    , cronTab(new CronTab(this))
    , panoramaModel(new PanoramaModel(this))
    , model(new SchedulerModel(this))
    , taskModel(new TaskModel(this))
    , actionModel(new ActionModel(this))
    , link(this, {{DatabaseLink::PersistentNotifier, "onPersistentChangeSchedulers(QJsonObject)"},
                  {DatabaseLink::PersistentNotifier, "onPersistentChangeScheduler(QJsonObject,QString)"},
                  {DatabaseLink::PersistentNotifier, "onPersistentChangeScheduler(QJsonObject,QString)", panoramaModel,
                   "dataChangedFromOutside(QJsonObject)"},
                  {DatabaseLink::PersistentNotifier, "onPersistentChangeElement(QJsonObject,QString)", panoramaModel,
                   "dataChangedFromOutside(QJsonObject)"},
                  {DatabaseLink::RealtimeNotifier, "onRealtimeChangeSchedulers(QJsonObject)"},
                  {DatabaseLink::RealtimeNotifier, "onRealtimeChangeScheduler(QJsonObject,QString)"}})
{
    // First linked by the database manager.
}

SchedulerStore::~SchedulerStore()
{
    // Unlinked first, so that no notification can reach panoramaModel while the models are being
    // deleted. Deleting a child also takes it off its parent's list, so the QObject base does not
    // delete it a second time.
    disconnectDatabase();
    delete actionModel;
    delete taskModel;
    delete model;
    delete panoramaModel;
    delete cronTab;
}

void SchedulerStore::connectDatabase()
{
    link.link();
    model->reinit();
}

void SchedulerStore::disconnectDatabase()
{
    link.unlink();
}

// The old links are dropped before new ones are made, and connectDatabase() then also
// reinitialises the model.
void SchedulerStore::reconnectDatabase()
{
    disconnectDatabase();
    connectDatabase();
}

// ---- requests -------------------------------------------------------------------

bool SchedulerStore::send(const QString &request, const QString &key, ps_object_scheduler_t *scheduler)
{
    // The request name goes along to requestDatabase(); when no database comes back, nothing is
    // sent and the caller gets false.
    ps_scheduler_t *table = schedulersOf(DatabaseLink::requestDatabase(request));
    if (!table)
        return false;
    // A null scheduler is passed on as it is, which is how a removal is sent. The true returned
    // afterwards says only that the request was handed over, not that the change has taken effect.
    table->requestSetSchedulers(key, scheduler);
    return true;
}

bool SchedulerStore::request_add_scheduler(ps_object_scheduler_t *ps_object_scheduler)
{
    // Null is refused here because send() would pass it on as a removal.
    if (!ps_object_scheduler)
        return false;
    return send(QStringLiteral("SchedulerStore::request_add_scheduler"), model->getNextKey(), ps_object_scheduler);
}

bool SchedulerStore::request_set_scheduler(QString _key, ps_object_scheduler_t *ps_object_scheduler)
{
    // An edit of a scheduler that is gone never makes it again.
    ps_scheduler_t *table = schedulersOf(DatabaseLink::database());
    // The check needs both a scheduler and a table. A removal (null scheduler) skips it, and
    // without a database the decision is left to send(), which then returns false. The key is cut
    // to 40 characters to keep the log line short.
    if (ps_object_scheduler && table && !table->list(_key)) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
                   QStringLiteral("Scheduler \"%1\" is gone: the change is not sent").arg(_key.left(40)));
        return false;
    }
    return send(QStringLiteral("SchedulerStore::request_set_scheduler"), _key, ps_object_scheduler);
}

bool SchedulerStore::request_remove_scheduler(QString _key)
{
    return request_set_scheduler(_key, nullptr);
}

// A change of the whole table relinks everything and reinitialises the model, whereas
// onPersistentChangeScheduler() updates just the entry of its key.
void SchedulerStore::onPersistentChangeSchedulers(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    reconnectDatabase();
}

void SchedulerStore::onPersistentChangeSchedulersEnabled(QJsonObject _packet)
{
    onPersistentChangeSchedulers(_packet);
}

void SchedulerStore::onPersistentChangeScheduler(QJsonObject _packet, QString _key)
{
    Q_UNUSED(_packet)
    model->updateDataByKey(_key);
}

void SchedulerStore::onRealtimeChangeSchedulers(QJsonObject _packet)
{
    Q_UNUSED(_packet)
}

void SchedulerStore::onRealtimeChangeScheduler(QJsonObject _packet, QString _key)
{
    Q_UNUSED(_packet)
    Q_UNUSED(_key)
}

// ---- counts ---------------------------------------------------------------------

int SchedulerStore::getSchedulersCount() const
{
    return model->count();
}

// Adds up the astro and cron tasks of the schedulers in the model: one with 2 astro and 3 cron
// tasks adds 5.
int SchedulerStore::getSchedulersComamndCount() const
{
    int count = 0;
    for (const QString &key : model->getKeyList()) {
        // The copy belongs to this loop and is freed at the end of each round. A key without a
        // copy adds nothing.
        const std::unique_ptr<ps_object_scheduler_t> copy(model->getCopyByKey(key, false));
        if (copy)
            count += copy->getAstro().size() + copy->getCrons().size();
    }
    return count;
}

// ---- validity -------------------------------------------------------------------

void SchedulerStore::setValidityForAllTasks(ps_object_scheduler_t *scheduler, int beginDay, int beginMonth,
                                            int endDay, int endMonth)
{
    // Day comes before month, and a single space separates begin and end: 1, 3, 31, 10 gives
    // "01/03 31/10". getValidity() splits the text at exactly these characters, so both must
    // change together.
    const QString text = QStringLiteral("%1/%2 %3/%4")
                             .arg(twoDigits(beginDay), twoDigits(beginMonth), twoDigits(endDay), twoDigits(endMonth));
    if (!scheduler)
        return;
    for (ps_object_cron_t *task : scheduler->getCrons())
        task->setValidity(text);
    for (ps_object_astro_t *task : scheduler->getAstro())
        task->setValidity(text);
}

// Reads the dates back from one task only, the first cron or else the first astro, relying on
// setValidityForAllTasks() having written the same text to all of them. Output pointers may be
// null. On false some outputs may already have been written, so callers must not use them then.
bool SchedulerStore::getValidity(ps_object_scheduler_t *scheduler, int *beginDay, int *beginMonth, int *endDay,
                                 int *endMonth) const
{
    if (!scheduler)
        return false;
    const auto crons = scheduler->getCrons();
    QString text = crons.isEmpty() ? QString() : crons.first()->getValidity();
    // The astro tasks are asked when there is no cron task and also when the first cron task has
    // an empty validity.
    if (text.isEmpty()) {
        const auto astros = scheduler->getAstro();
        text = astros.isEmpty() ? QString() : astros.first()->getValidity();
    }
    const QStringList dates = text.split(QLatin1Char(' '));
    // An empty text splits into one empty part, so a scheduler without tasks or without a validity
    // ends here with false.
    if (dates.size() != 2)
        return false;
    bool result = true;
    auto readDate = [&result](const QString &date, int *day, int *month) {
        // A date nobody asked for is not parsed, so a malformed end date does not make a query for
        // the begin date fail.
        if (!day && !month)
            return;
        const QStringList parts = date.split(QLatin1Char('/'));
        if (parts.size() != 2) {
            result = false;
            return;
        }
        if (day)
            *day = parts.at(0).toInt();
        if (month)
            *month = parts.at(1).toInt();
    };
    readDate(dates.at(0), beginDay, beginMonth);
    readDate(dates.at(1), endDay, endMonth);
    return result;
}

// Together the four getters fall back to 1/1 and 31/12, the whole year, when no validity can be
// read. The fallback is repeated in the return because the variable may have been changed before
// getValidity() failed.
int SchedulerStore::getValidityBeginDay(ps_object_scheduler_t *scheduler) const
{
    int value = 1;
    return getValidity(scheduler, &value, nullptr, nullptr, nullptr) ? value : 1;
}

int SchedulerStore::getValidityBeginMonth(ps_object_scheduler_t *scheduler) const
{
    int value = 1;
    return getValidity(scheduler, nullptr, &value, nullptr, nullptr) ? value : 1;
}

int SchedulerStore::getValidityEndDay(ps_object_scheduler_t *scheduler) const
{
    int value = 31;
    return getValidity(scheduler, nullptr, nullptr, &value, nullptr) ? value : 31;
}

int SchedulerStore::getValidityEndMonth(ps_object_scheduler_t *scheduler) const
{
    int value = 12;
    return getValidity(scheduler, nullptr, nullptr, nullptr, &value) ? value : 12;
}

// ---- tasks ----------------------------------------------------------------------

void SchedulerStore::removeTaskFromScheduler(ps_object_scheduler_t *scheduler, QString taskKey, int taskType)
{
    if (!scheduler)
        return;
    // Cron and astro tasks are kept in separate maps whose keys may coincide, so the kind decides
    // which task goes. Other kinds change nothing.
    if (taskType == TT_CRON)
        scheduler->update_cron(taskKey, nullptr, false);
    else if (taskType == TT_ASTRO)
        scheduler->update_astro(taskKey, nullptr, false);
}

ps_object_astro_t *SchedulerStore::createAstroNew(bool own_cpp)
{
    return marked(new ps_object_astro_t(), own_cpp);
}

ps_object_astro_t *SchedulerStore::createAstroNew()
{
    return createAstroNew(true);
}

ps_object_astro_t *SchedulerStore::createAstroCopy(ps_object_astro_t *src, bool own_cpp)
{
    return src ? marked(new ps_object_astro_t(*src), own_cpp) : nullptr;
}

ps_object_astro_t *SchedulerStore::createAstroCopy(ps_object_astro_t *src)
{
    return createAstroCopy(src, true);
}

ps_object_astro_t *SchedulerStore::createAstroCopyFromCron(ps_object_cron_t *src, bool own_cpp)
{
    if (!src)
        return nullptr;
    // A cron task has no sun event, so the astro copy starts with sunrise and 0. The time fields
    // are taken over, and the actions are copied one by one.
    auto *astro = new ps_object_astro_t(database::definition::type_sun_t::sunrise, 0, src->getMinute(),
                                        src->getHour(), src->getDay(), src->getMonth(), src->getWeekday(),
                                        src->getYear(), src->getFrom(), src->getTo(),
                                        copyActionMap(src->getObjectsCRef()));
    return marked(astro, own_cpp);
}

ps_object_astro_t *SchedulerStore::createAstroCopyFromCron(ps_object_cron_t *src)
{
    return createAstroCopyFromCron(src, true);
}

// The sun event and the value stored with it have no place in a cron task and are dropped, so
// converting to cron and back gives sunrise and 0 again. The result is not marked for QML;
// saveTask() holds it in a unique_ptr.
ps_object_cron_t *SchedulerStore::createCronCopyFromAstro(const ps_object_astro_t *src)
{
    if (!src)
        return nullptr;
    return new ps_object_cron_t(src->getMinute(), src->getHour(), src->getDay(), src->getMonth(), src->getWeekday(),
                                src->getYear(), src->getFrom(), src->getTo(), copyActionMap(src->getObjectsCRef()));
}

// Makes a new object for each action under its old key, so the two tasks share none and can be
// edited apart. Null entries are left out.
ps_objects_map *SchedulerStore::copyActionMap(const ps_objects_map &actions)
{
    auto *copy = new ps_objects_map();
    for (auto it = actions.cbegin(); it != actions.cend(); ++it) {
        if (it.value())
            copy->insert(it.key(), new ps_object_t(*it.value()));
    }
    return copy;
}

// Keys are counted per kind: with crons 1 and 2 and astro 5, the next cron key is "3" and the next
// astro key "6". An empty result means no scheduler or an unknown kind.
QString SchedulerStore::getNextTaskKey(const ps_object_scheduler_t *scheduler, int taskType)
{
    if (!scheduler)
        return QString();
    if (taskType == TT_CRON)
        return nextKey(scheduler->getCrons().keys());
    if (taskType == TT_ASTRO)
        return nextKey(scheduler->getAstro().keys());
    return QString();
}

QString SchedulerStore::getNextActionKey(const ps_object_astro_t *task)
{
    return task ? nextKey(task->getObjectsCRef().keys()) : QString();
}

// Stores the edited task under the kind chosen after the edit. A new task ignores taskKey and
// taskTypePreEdit and takes the next free key; an existing one of the same kind keeps its key.
void SchedulerStore::saveTask(ps_object_scheduler_t *scheduler, ps_object_astro_t *task, QString taskKey, bool addNew,
                              int taskTypePreEdit, int taskTypePostEdit)
{
    if (!scheduler || !task)
        return;
    auto putCron = [&](const QString &key) {
        // The converted cron task lives only until update_cron() returns.
        const std::unique_ptr<ps_object_cron_t> cron(createCronCopyFromAstro(task));
        scheduler->update_cron(key, cron.get(), false);
    };
    const bool kindKnown = [](int kind) { return kind == TT_CRON || kind == TT_ASTRO; }(taskTypePostEdit);
    // Checked before any change, so an unknown kind cannot remove the old task without storing the
    // new one.
    if (!kindKnown)
        return;
    if (addNew) {
        if (taskTypePostEdit == TT_CRON)
            putCron(getNextTaskKey(scheduler, TT_CRON));
        else
            scheduler->update_astro(getNextTaskKey(scheduler, TT_ASTRO), task, false);
        return;
    }
    if (taskTypePreEdit == TT_CRON && taskTypePostEdit == TT_CRON) {
        putCron(taskKey);
    } else if (taskTypePreEdit == TT_CRON && taskTypePostEdit == TT_ASTRO) {
        // A change of kind needs a new key, since taskKey may already belong to another task in
        // the other map. With crons 1 and 2 and astro 1, turning cron 2 into astro stores astro 2
        // and then removes cron 2.
        scheduler->update_astro(getNextTaskKey(scheduler, TT_ASTRO), task, false);
        scheduler->update_cron(taskKey, nullptr, false);
    } else if (taskTypePreEdit == TT_ASTRO && taskTypePostEdit == TT_CRON) {
        putCron(getNextTaskKey(scheduler, TT_CRON));
        scheduler->update_astro(taskKey, nullptr, false);
    } else if (taskTypePreEdit == TT_ASTRO && taskTypePostEdit == TT_ASTRO) {
        scheduler->update_astro(taskKey, task, false);
    }
}

// ---- actions --------------------------------------------------------------------

void SchedulerStore::addNewActionToTask(ps_object_astro_t *task, ps_object_element_t *element)
{
    using database::definition::type_object_t;
    if (!task || !element)
        return;
    // Starting values for a plain element: an item action on its primary function with value "0".
    // The branches below replace them for thermostat logic and scenarios.
    QString id = element->getFunction_map().value(ElementFunctionTable::primaryKey(element)).toString();
    type_object_t type = type_object_t::item;
    QString value = QStringLiteral("0");
    QString args;
    if (auto *logic = qobject_cast<database::persistent::objects::psoe_thermo_logic *>(element)) {
        type = type_object_t::thermo;
        id = logic->getThermo_id();
        args = database::definition::type_object_thermostat_type_arg::thermo.ToString() + QLatin1Char('.')
               + database::definition::type_object_thermostat_thermo_type_arg::hvac.ToString();
    } else if (auto *scenario = qobject_cast<database::persistent::objects::psoe_scenario *>(element)) {
        // A scenario with this flag keeps the item type, the id from its function map and the
        // value "0"; only one without it becomes a scenary action with its scenario id and "1".
        if (!scenario->getFlag(KnxSceneFlag)) {
            type = type_object_t::scenary;
            id = scenario->getScenario_id();
            value = QStringLiteral("1");
        }
    }
    auto *action = new ps_object_t(true, 1, 100, type, id, value, args, task);
    task->update_object(getNextActionKey(task), action, false);
}

// Days are numbered from Monday as 1 to Sunday as 7: Monday, Wednesday and Sunday give "1,3,7",
// and no day gives an empty text.
QString SchedulerStore::generateWeekdayListStr(bool mo, bool tu, bool we, bool th, bool fr, bool sa, bool su) const
{
    QStringList days;
    const bool chosen[] = {mo, tu, we, th, fr, sa, su};
    for (int i = 0; i < 7; ++i) {
        if (chosen[i])
            days.append(QString::number(i + 1));
    }
    return days.join(QLatin1Char(','));
}

int SchedulerStore::strToInt(QString str, int defaultVal) const
{
    bool ok = false;
    // The whole text must be a decimal number: "08" gives 8, while "*", "5x" and an empty text
    // give the default.
    const int value = str.toInt(&ok, 10);
    return ok ? value : defaultVal;
}

int SchedulerStore::strToIntYear(QString str) const
{
    // A year that is no number, such as "*", becomes the current year.
    return strToInt(str, QDate::currentDate().year());
}

ps_object_cron_t *SchedulerStore::getCron(ps_object_scheduler_t *scheduler, QString key, bool own_cpp)
{
    return scheduler ? marked(scheduler->cron(key), own_cpp) : nullptr;
}

ps_object_cron_t *SchedulerStore::getCron(ps_object_scheduler_t *scheduler, QString key)
{
    return getCron(scheduler, key, true);
}

ps_object_astro_t *SchedulerStore::getAstro(ps_object_scheduler_t *scheduler, QString key, bool own_cpp)
{
    return scheduler ? marked(scheduler->astro(key), own_cpp) : nullptr;
}

ps_object_astro_t *SchedulerStore::getAstro(ps_object_scheduler_t *scheduler, QString key)
{
    return getAstro(scheduler, key, true);
}

// Compares the edited scheduler with a fresh copy from the model. When either is missing there is
// nothing to compare with and the answer is true, so a scheduler the model does not hold yet
// counts as changed.
bool SchedulerStore::changesAvailable(ps_object_scheduler_t *scheduler, QString key) const
{
    if (!scheduler)
        return true;
    const std::unique_ptr<ps_object_scheduler_t> copy(model->getCopyByKey(key, false));
    if (!copy)
        return true;
    return !scheduler->compare(copy.get());
}

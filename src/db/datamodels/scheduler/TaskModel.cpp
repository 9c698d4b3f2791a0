/*
 * Lists the tasks of a scheduler, cron tasks first and astro tasks after them, and words each
 * one's trigger, repetition and actions on every read. data finds the task behind a row, then
 * hands it to cronTrigger or astroTrigger, to the repetition table of its kind, or to actionText,
 * which joins what actionOf says of the single actions. The scheduler decides whether there are
 * rows at all; the element and the store are needed just for the action text.
 */
#include "TaskModel.h"

#include "CronTab.h"
#include "DbMan.h"
#include "ElementStore.h"

#include "persistent/objects/elements/psoe_rgb.h"
#include "persistent/objects/elements/psoe_scenario.h"
#include "persistent/objects/ps_object_astro_t.h"
#include "persistent/objects/ps_object_cron_t.h"
#include "persistent/objects/ps_object_element_t.h"
#include "persistent/objects/ps_object_scheduler_t.h"
#include "persistent/objects/ps_object_t.h"

#include <QCoreApplication>
#include <cmath>

using database::persistent::objects::ps_object_astro_t;
using database::persistent::objects::ps_object_cron_t;
using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::ps_object_scheduler_t;
using database::persistent::objects::ps_object_t;
using database::persistent::objects::ps_object_task_t;
using database::persistent::objects::psoe_rgb;
using database::persistent::objects::psoe_scenario;

namespace {

// Has to stay equal to the flag of the same name in ActionModel.cpp, or the list and the task
// editor would disagree on which scenarios use scen_exec.
constexpr int KnxSceneFlag = int(0x80000000);

// Kept until the program exits, one for each kind of row.
CronTab *cronRepetition()
{
    static CronTab *tab = new CronTab();
    return tab;
}

CronTab *astroRepetition()
{
    static CronTab *tab = new CronTab();
    return tab;
}

// Turns 7 into 07. Text of two or more characters passes unchanged, since rightJustified does not
// cut by default.
QString pad2(const QString &text)
{
    return text.rightJustified(2, QLatin1Char('0'));
}

// Words one action by the element's type. The pointers must not be null; actionText sees to that.
// An empty result means that the stored value matches no known action.
QString actionOf(const ps_object_t *action, ps_object_element_t *element, ElementStore *store)
{
    const QString id = action->getId();
    const QString value = action->getValue();
    const QString type = action->getType();
    const int elementType = element->getTypeIndex();
    // The value's index is looked up in the store and then used in the list of action keys of the
    // same function, so both must share one order. The override names the function when the id
    // alone does not.
    auto general = [&](const QString &key, const QString &override) -> QString {
        const QStringList names = store->getFunctionActionKeys(element, key);
        const int i = store->getFunctionActionValueIndex(element, id, value, override);
        if (i < 0 || i >= names.size())
            return QString();
        return store->getLocalizedFunctionAction(names.at(i), type, id);
    };
    if (elementType == ps_object_element_t::ELEMENT_TYPE_RGB) {
        const QString key = store->mapFunctionIdToKey(element, id);
        const int f = store->getFunctionEnum(key);
        if (f == ElementStore::ELEMENT_FUNCTION_COLOR_RGBW || f == ElementStore::ELEMENT_FUNCTION_COLOR_HSVW) {
            const QStringList list = psoe_rgb::rgbw_listFromdbformat(value, 10);
            // A value without its white part shows its colour alone.
            if (list.size() < 4)
                return psoe_rgb::rgb_stringFromdbformat(value, 16);
            // The first three parts are packed back into the stored form, so that the helper used
            // for plain colours can word them too.
            const QString colour = psoe_rgb::rgb_stringFromdbformat(psoe_rgb::rgb_listTodbformat(list.mid(0, 3), 10), 16);
            // The factor is 100/255 and turns 0 to 255 into a rounded percentage: 128 gives
            // 50.196, plus 0.5 and rounded down 50; 255 gives 100.
            const int white = int(std::floor(list.at(3).toInt() * 0.392156862745098 + 0.5));
            return QStringLiteral("%1 W%2%").arg(colour).arg(white);
        }
        if (f == ElementStore::ELEMENT_FUNCTION_COLOR_RGB || f == ElementStore::ELEMENT_FUNCTION_COLOR_HSV)
            return psoe_rgb::rgb_stringFromdbformat(value, 16);
        // Unlike the white part above, this value is shown as stored, without scaling.
        if (f == ElementStore::ELEMENT_FUNCTION_COLORWHITE)
            return QStringLiteral("W%1%").arg(value);
        return general(key, QString());
    }
    if (elementType == ps_object_element_t::ELEMENT_TYPE_THERMO_LOGIC) {
        const QString key = store->mapThermoLogicArgsToFunctionKey(action->getArgs());
        const QMap<QString, QString> actions = store->getFunctionActions(element, key);
        // keys() and values() run in the same order, so the position of the value also finds its
        // key. If two actions share a value, the first one is named.
        const int i = actions.values().indexOf(value);
        if (i < 0 || i >= actions.size())
            return QString();
        return store->getLocalizedFunctionAction(actions.keys().at(i), type, id);
    }
    QString key = store->mapFunctionIdToKey(element, id);
    QString override;
    // A scenario without the flag whose id maps to no function is worded as scen_exec. The
    // override carries that key into the value lookup, which otherwise has just the id to go by.
    if (key.isEmpty() && qobject_cast<psoe_scenario *>(element) && !DbMan::getFlag(element->getFlags(), KnxSceneFlag)) {
        key = QStringLiteral("scen_exec");
        override = key;
    }
    return general(key, override);
}

} // namespace

TaskModel::TaskModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int TaskModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !scheduler)
        return 0;
    return scheduler->getCrons().size() + scheduler->getAstro().size();
}

// Hour 7 and minute 5 give 07:05.
QString TaskModel::cronTrigger(const ps_object_task_t *task)
{
    return pad2(task->getHour()) + QLatin1Char(':') + pad2(task->getMinute());
}

// Takes the offset in minutes and splits its absolute value, adding the sign separately: -95 for a
// sunset gives 1 hour and 35 minutes, so "sunset -01:35". An offset of 0 reads +00:00. Types other
// than sunrise are worded as sunset.
QString TaskModel::astroTrigger(const QString &type, int offset)
{
    const int a = std::abs(offset);
    const QString hh = pad2(QString::number(a / 60));
    const QString mm = pad2(QString::number(a % 60));
    // The context, the source text and the long remark together form the key of the translation;
    // changing one of them loses the translated text.
    const QString event = type == QLatin1String("sunrise")
        ? QCoreApplication::translate("TaskModel", "sunrise",
                                      "Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - Astronomical clock task summary trigger 'sunrise'")
        : QCoreApplication::translate("TaskModel", "sunset",
                                      "Visualization::SchedulesEditor::Overview::SchedulesList::Schedule::TaskList::Label - Astronomical clock task summary trigger 'sunset'");
    return event + (offset < 0 ? QStringLiteral(" -") : QStringLiteral(" +")) + hh + QLatin1Char(':') + mm;
}

// Gives an empty text when the task, the element or the store is missing, so a row can still be
// shown without them.
QString TaskModel::actionText(const ps_object_task_t *task, ps_object_element_t *element, ElementStore *store)
{
    if (!task || !element || !store)
        return QString();
    QStringList texts;
    const auto &actions = task->getObjectsCRef();
    for (auto it = actions.cbegin(); it != actions.cend(); ++it) {
        if (!it.value())
            continue;
        const QString text = actionOf(it.value(), element, store);
        // Colour texts count even when empty; others only when found.
        const bool colour = element->getTypeIndex() == ps_object_element_t::ELEMENT_TYPE_RGB
            && [&] {
                   const int f = store->getFunctionEnum(store->mapFunctionIdToKey(element, it.value()->getId()));
                   return f == ElementStore::ELEMENT_FUNCTION_COLOR_RGBW || f == ElementStore::ELEMENT_FUNCTION_COLOR_HSVW
                       || f == ElementStore::ELEMENT_FUNCTION_COLOR_RGB || f == ElementStore::ELEMENT_FUNCTION_COLOR_HSV
                       || f == ElementStore::ELEMENT_FUNCTION_COLORWHITE;
               }();
        if (colour || !text.isEmpty())
            texts << text;
    }
    // An empty colour text keeps its place: an empty one followed by On gives ", On".
    return texts.join(QStringLiteral(", "));
}

QVariant TaskModel::data(const QModelIndex &index, int role) const
{
    // The scheduler is tested first. Roles outside the two bounds are turned away before the task
    // maps are fetched.
    if (!scheduler || index.row() < 0 || index.row() >= rowCount() || role < ROLE_LABEL_TRIGGER
        || role > ROLE_TASK_TWILIGHT_TYPE)
        return QVariant();
    const auto crons = scheduler->getCrons();
    const auto astros = scheduler->getAstro();
    const int row = index.row();
    // With 3 cron and 2 astro tasks, rows 0 to 2 are cron and rows 3 and 4 are astro entries 0 and
    // 1. rowCount adds the two sizes to match, so a new kind of task needs a change in both
    // places.
    const bool cron = row < crons.size();
    QString key;
    ps_object_task_t *task = nullptr;
    if (cron) {
        key = crons.keys().at(row);
        task = crons.value(key);
    } else {
        key = astros.keys().at(row - crons.size());
        task = astros.value(key);
    }
    if (!task)
        return QVariant();
    // The cast holds because the task came out of the astro map. For a cron row the pointer is
    // null, so each role below tests cron before using it.
    auto *astro = cron ? nullptr : static_cast<ps_object_astro_t *>(task);
    switch (role) {
    case ROLE_LABEL_TRIGGER:
        return cron ? cronTrigger(task) : astroTrigger(astro->getType(), astro->getOffset());
    case ROLE_LABEL_REPETITION:
        return (cron ? cronRepetition() : astroRepetition())->getRepetitionDescription(task->getPattern());
    case ROLE_LABEL_ACTION:
        return actionText(task, element, elementStore);
    case ROLE_TASK_KEY:
        return key;
    case ROLE_TASK_TYPE:
        return int(cron ? TT_CRON : TT_ASTRO);
    case ROLE_TASK_PATTERN:
        return task->getPattern();
    case ROLE_TASK_OFFSET:
        // Cron rows answer the astro roles with 0 and an empty string, so a role has the same type
        // in both kinds of row.
        return cron ? 0 : astro->getOffset();
    case ROLE_TASK_TWILIGHT_TYPE:
        return cron ? QString() : astro->getType();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TaskModel::roleNames() const
{
    static const QHash<int, QByteArray> names{{ROLE_LABEL_TRIGGER, "label_trigger"},
                                              {ROLE_LABEL_REPETITION, "label_repetition"},
                                              {ROLE_LABEL_ACTION, "label_action"},
                                              {ROLE_TASK_KEY, "task_key"},
                                              {ROLE_TASK_TYPE, "task_type"},
                                              {ROLE_TASK_PATTERN, "task_pattern"},
                                              {ROLE_TASK_OFFSET, "task_offset"},
                                              {ROLE_TASK_TWILIGHT_TYPE, "task_twilight_type"}};
    return names;
}

// For a row out of range index() is invalid and its row is -1, which data turns away.
QVariant TaskModel::rowData(int row, int role) const
{
    return data(index(row, 0), role);
}

// Drops the three pointers together and deletes nothing. Afterwards the model has no rows, but no
// reset is signalled to views.
void TaskModel::cleanup_data()
{
    scheduler = nullptr;
    element = nullptr;
    elementStore = nullptr;
}

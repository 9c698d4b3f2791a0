/*
 * Holds the objects behind the presence simulation pages and keeps the chosen weekday and hour
 * consistent with the recorded data. Data flows from the week through dayOf and hourOf down to the
 * minutes of one hour, which are handed to the action model. New data passes through setPsidata,
 * which checks the selection and then runs both selection setters so that their signals go out.
 * The objects it holds are its children and are marked as C++ owned, so the QML engine does not
 * collect them.
 */
#include "PresSimModel.h"

#include "PresSimActionModel.h"

#include "definition/psi_type_state_presence_simulation_t.h"
#include "persistent/dbs/ps_presencesimulation_t.h"
#include "presencesimulation/objects/psi_object_presencesimulation_day_t.h"
#include "presencesimulation/objects/psi_object_presencesimulation_hour_t.h"
#include "presencesimulation/objects/psi_object_presencesimulation_week_t.h"
#include "presencesimulation/psi_data_t.h"
#include "realtime/dbs/rt_presencesimulation_t.h"

#include <QMetaProperty>
#include <QQmlEngine>

using database::definition::psi_type_state_presence_simulation_t;
using database::persistent::dbs::ps_presencesimulation_t;
using database::presencesimulation::psi_data_t;
using database::presencesimulation::objects::psi_object_presencesimulation_day_t;
using database::presencesimulation::objects::psi_object_presencesimulation_hour_t;
using database::realtime::dbs::rt_presencesimulation_t;

namespace {

// Days and hours are keyed by plain decimal text, so 3 looks up "3". A selection of -1 looks up
// "-1" and ends in null like any other key that is not there.
psi_object_presencesimulation_day_t *dayOf(const psi_data_t *data, int day)
{
    if (!data || !data->getWeek())
        return nullptr;
    return data->getWeek()->getDays().value(QStringLiteral("%1").arg(day), nullptr);
}

psi_object_presencesimulation_hour_t *hourOf(const psi_data_t *data, int day, int hour)
{
    psi_object_presencesimulation_day_t *d = dayOf(data, day);
    return d ? d->getHours().value(QStringLiteral("%1").arg(hour), nullptr) : nullptr;
}

} // namespace

PresSimModel::PresSimModel(QObject *parent)
    : QAbstractListModel(parent)
    , pref(new ps_presencesimulation_t(this))
    , actions(new PresSimActionModel(this))
{
    QQmlEngine::setObjectOwnership(pref, QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(actions, QQmlEngine::CppOwnership);
}

// The held objects are children of the model, so QObject's destructor deletes them.
PresSimModel::~PresSimModel() = default;

int PresSimModel::rowCount(const QModelIndex &) const
{
    return 0;
}

QVariant PresSimModel::data(const QModelIndex &, int) const
{
    return QString();
}

QHash<int, QByteArray> PresSimModel::roleNames() const
{
    return {{ROLE_WEEKDAYS, "weekdays"},
            {ROLE_CUR_WEEKDAY, "current_weekday"},
            {ROLE_CUR_WEEKDAY_HOURS, "hours"},
            {ROLE_CUR_HOUR, "current_hour"},
            {ROLE_ACTIONS, "actions"}};
}

void PresSimModel::setRt_actions(rt_presencesimulation_t *value)
{
    // Setting the same pointer again must not delete it, hence the comparison. The old object is
    // cut off from its receivers at once but deleted later from the event loop, so code still
    // running in it does not lose it midway.
    if (rt_actions && rt_actions != value) {
        rt_actions->disconnect();
        rt_actions->deleteLater();
    }
    rt_actions = value;
    if (rt_actions) {
        rt_actions->setParent(this);
        QQmlEngine::setObjectOwnership(rt_actions, QQmlEngine::CppOwnership);
    }
    emit rt_actionsChanged(rt_actions);
}

void PresSimModel::setPsidata(psi_data_t *value)
{
    if (psidata && psidata != value) {
        psidata->disconnect();
        psidata->deleteLater();
    }
    psidata = value;
    if (psidata) {
        psidata->setParent(this);
        QQmlEngine::setObjectOwnership(psidata, QQmlEngine::CppOwnership);
    }
    // The weekday is checked before the hour because getHours depends on it. With weekday 3 and
    // hour 14 chosen and no day "3" in the new data, the weekday becomes -1, the hour list is then
    // empty, and the hour falls to -1 as well.
    const QStringList days = getWeekdays();
    if (currentWeekday >= 1 && !days.contains(QStringLiteral("%1").arg(currentWeekday)))
        currentWeekday = -1;
    const QStringList hourKeys = getHours();
    if (currentHour >= 0 && !hourKeys.contains(QStringLiteral("%1").arg(currentHour)))
        currentHour = -1;
    emit psidataChanged(psidata);
    emit weekdaysChanged(days);
    // Run even when the selection did not change: the same weekday and hour may now hold other
    // hours and actions, and these setters emit the signals that make the pages read again.
    setCurrentWeekday(currentWeekday);
    setCurrentHour(currentHour);
}

void PresSimModel::setPref(ps_presencesimulation_t *src)
{
    // Without settings (the panel database unbound) the model shows a
    // stopped simulation rather than the last panel's state.
    ps_presencesimulation_t stopped;
    pref->update(src ? src : &stopped, false);
    emit prefChanged(pref);
}

QStringList PresSimModel::sortedKeys(QStringList keys)
{
    const auto less = [](const QString &a, const QString &b) {
        bool okA = false;
        bool okB = false;
        const int va = a.toInt(&okA);
        const int vb = b.toInt(&okB);
        return okA && okB && va < vb;
    };
    // Insertion sort, because map keys arrive in text order: in "0", "1", "10", "11", "2" the "2"
    // moves back past "11" and "10" and stops at "1". A key that is no number compares as not less
    // either way, which is not a consistent ordering for std::sort; here such a key just keeps its
    // place and numbers do not pass it.
    for (int i = 1; i < keys.size(); ++i) {
        for (int j = i; j > 0 && less(keys.at(j), keys.at(j - 1)); --j)
            keys.swapItemsAt(j, j - 1);
    }
    return keys;
}

QStringList PresSimModel::getWeekdays() const
{
    if (!psidata || !psidata->getWeek())
        return QStringList();
    return sortedKeys(psidata->getWeek()->getDays().keys());
}

QStringList PresSimModel::getHours() const
{
    psi_object_presencesimulation_day_t *day = dayOf(psidata, currentWeekday);
    return day ? sortedKeys(day->getHours().keys()) : QStringList();
}

void PresSimModel::refreshActions()
{
    // An hour the data no longer holds shows no actions: its rows were
    // deleted on the panel.
    psi_object_presencesimulation_hour_t *hour = hourOf(psidata, currentWeekday, currentHour);
    if (hour)
        actions->setActions(hour->getMinutes());
    else
        actions->clearRows();
}

// Reading has a side effect: the rows are brought up to date first. This stays cheap for views
// because setActions ignores an unchanged list.
PresSimActionModel *PresSimModel::getActions()
{
    refreshActions();
    return actions;
}

int PresSimModel::getStatusEnum() const
{
    if (!pref)
        return 0;
    const QString state = pref->getState();
    if (state == psi_type_state_presence_simulation_t::play.ToString())
        return 1;
    if (state == psi_type_state_presence_simulation_t::rec.ToString())
        return 2;
    return 0;
}

// Does not touch the action rows. They follow with the next setCurrentHour or getActions call, so
// the hour is set after the weekday, as setPsidata does.
void PresSimModel::setCurrentWeekday(int day)
{
    currentWeekday = day;
    emit hoursChanged(getHours());
    emit currentWeekdayChanged(day);
}

void PresSimModel::setCurrentHour(int hour)
{
    currentHour = hour;
    emit actionsChanged(getActions());
    emit currentHourChanged(hour);
}

ps_presencesimulation_t *PresSimModel::createPsiFrom(ps_presencesimulation_t *psi)
{
    auto *copy = new ps_presencesimulation_t(this);
    QQmlEngine::setObjectOwnership(copy, QQmlEngine::CppOwnership);
    if (!psi)
        return copy;
    const QMetaObject *meta = &ps_presencesimulation_t::staticMetaObject;
    // Starting at propertyOffset copies the properties declared by the settings class itself and
    // leaves out inherited ones such as objectName. An invalid value is skipped, so the copy keeps
    // its default there.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QVariant value = property.read(psi);
        if (value.isValid())
            property.write(copy, value);
    }
    return copy;
}

/*
 * Presents the steps of a scenario as a flat Qt list model and edits them. loadSteps() turns the
 * scenario record's objects into step objects, one subclass per type, and sets aside copies of the
 * records it does not show. Edits go to the steps, not to the record's list, and the edit methods
 * here tell the views by row, reset or data signals. A change of the record's objects reloads
 * everything and discards the previous steps, so step pointers must not be kept across a reload.
 */
#include "ScenarioActionsList.h"

#include "DbMan.h"
#include "ElementStore.h"
#include "Scenario.h"
#include "ScenarioAction.h"
#include "ScenarioActionByElement.h"
#include "ScenarioActionByNotification.h"
#include "ScenarioActionByRule.h"
#include "ScenarioActionByScenario.h"
#include "ScenarioActionByThermoLogic.h"

#include "definition/type_object_t.h"
#include "definition/type_object_thermostat_thermo_type_arg.h"
#include "definition/type_object_thermostat_type_arg.h"
#include "persistent/objects/ps_object_element_t.h"
#include "persistent/objects/ps_object_scenary_t.h"

#include <QDebug>
#include <QQmlEngine>
#include <QRegularExpression>

using namespace database::persistent::objects;
using database::definition::type_object_t;

namespace {

// Args text for a thermo step made or retargeted here: two definition names joined by a dot.
// Adding and updating share it, so both start with the same function.
QString hvacArgs()
{
    return database::definition::type_object_thermostat_type_arg::thermo.ToString() + QLatin1Char('.')
           + database::definition::type_object_thermostat_thermo_type_arg::hvac.ToString();
}

} // namespace

ScenarioActionsList::ScenarioActionsList(QObject *parent)
    : QAbstractListModel(parent)
{
}

ScenarioActionsList::ScenarioActionsList(DbMan *dbman, Scenario *scenario)
    : QAbstractListModel(scenario)
    , dbman(dbman)
{
    ps_object_scenary_t *record = scenario ? scenario->getScenaryObject() : nullptr;
    if (record)
        loadSteps(record->getObjects());
    connectRecord(record);
}

ScenarioActionsList::~ScenarioActionsList()
{
    // QObject would drop the connection only after the members of this class are destroyed; doing
    // it first keeps loadSteps() from running on a half-destroyed list.
    disconnect(reloadConnection);
}

// At most one record drives the list: the old connection goes before a new one is made, otherwise
// a former record could still reload the steps.
void ScenarioActionsList::connectRecord(ps_object_scenary_t *record)
{
    disconnect(reloadConnection);
    reloadConnection = QMetaObject::Connection();
    if (record)
        reloadConnection = connect(record, &ps_object_scenary_t::objects_listChanged, this,
                                   &ScenarioActionsList::loadSteps, Qt::DirectConnection);
}

// A null record detaches the list and empties it.
void ScenarioActionsList::attachRecord(ps_object_scenary_t *record)
{
    connectRecord(record);
    loadSteps(record ? record->getObjects() : ps_objects_map());
}

int ScenarioActionsList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : steps.size();
}

QHash<int, QByteArray> ScenarioActionsList::roleNames() const
{
    return {{ROLE_SCENARIO_STEP_DELAY, "delay"},
            {ROLE_SCENARIO_STEP_ENABLED, "enabled"},
            {ROLE_SCENARIO_STEP_ID, "id"},
            {ROLE_SCENARIO_STEP_ID_INDEX, "idIndex"},
            {ROLE_SCENARIO_STEP_ORDER, "order"},
            {ROLE_SCENARIO_STEP_TYPE, "type"},
            {ROLE_SCENARIO_STEP_VALUE, "value"},
            {ROLE_SCENARIO_STEP_ARGS, "args"},
            {ROLE_SCENARIO_STEP_VALUE_INDEX, "valueIndex"},
            {ROLE_SCENARIO_STEP_PARENT_NAME, "parentName"},
            {ROLE_SCENARIO_STEP_PARENT_ROOM, "parentRoom"},
            {ROLE_SCENARIO_STEP_PARENT_ICON, "parentIcon"},
            {ROLE_SCENARIO_STEP_FUNCTIONS, "functions"},
            {ROLE_SCENARIO_STEP_SUB_FUNCTIONS, "functionActions"},
            {ROLE_SCENARIO_STEP_PARENT_PERMISSION, "parentPermission"},
            {ROLE_SCENARIO_STEP_PARENT_VISIBLE, "parentVisible"},
            {ROLE_SCENARIO_STEP_PARENT_ROOM_PERMISSION, "parentRoomPermission"}};
}

QVariant ScenarioActionsList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || !validRow(index.row()))
        return QVariant();
    ScenarioAction *step = steps.at(index.row());
    if (!step)
        return QVariant();
    switch (role) {
    case ROLE_SCENARIO_STEP_DELAY:
        return step->getDelay();
    case ROLE_SCENARIO_STEP_ENABLED:
        return step->getEnabled();
    case ROLE_SCENARIO_STEP_ID:
        return step->getID();
    case ROLE_SCENARIO_STEP_ID_INDEX:
        return step->getIdIndex();
    case ROLE_SCENARIO_STEP_ORDER:
        return step->getOrder();
    case ROLE_SCENARIO_STEP_TYPE:
        return step->getType();
    case ROLE_SCENARIO_STEP_VALUE:
        return step->getValue();
    case ROLE_SCENARIO_STEP_ARGS:
        return step->getArgs();
    case ROLE_SCENARIO_STEP_VALUE_INDEX: {
        // Names in order; the position of the first whose value is the step's.
        const QMap<QString, QString> actions = step->getFunctionActions();
        // QMap iterates in key order, the same order that ROLE_SCENARIO_STEP_SUB_FUNCTIONS
        // returns, so the position fits that list. A notification step has the one action trigger
        // = "1", so its value "1" gives 0; a value that no action has gives -1.
        int position = 0;
        for (auto it = actions.cbegin(); it != actions.cend(); ++it, ++position) {
            if (it.value() == step->getValue())
                return position;
        }
        return -1;
    }
    case ROLE_SCENARIO_STEP_PARENT_NAME:
        return step->getParentName();
    case ROLE_SCENARIO_STEP_PARENT_ROOM:
        return step->getParentRoom();
    case ROLE_SCENARIO_STEP_PARENT_ICON:
        return step->getParentIcon();
    case ROLE_SCENARIO_STEP_FUNCTIONS:
        return step->getFunctions();
    case ROLE_SCENARIO_STEP_SUB_FUNCTIONS:
        return QStringList(step->getFunctionActions().keys());
    case ROLE_SCENARIO_STEP_PARENT_PERMISSION:
        return step->getParentPermission();
    case ROLE_SCENARIO_STEP_PARENT_VISIBLE:
        return step->isParentVisible();
    case ROLE_SCENARIO_STEP_PARENT_ROOM_PERMISSION:
        return step->getParentRoomPermission();
    default:
        return QVariant();
    }
}

bool ScenarioActionsList::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || !value.isValid())
        return false;
    // The delay is the one role stored here. The validity check above matters, since toInt() of an
    // invalid value is 0 and would wipe the delay.
    if (role == ROLE_SCENARIO_STEP_DELAY && steps.at(index.row()))
        steps.at(index.row())->setDelay(value.toInt());
    emit dataChanged(index, index, {role});
    return true;
}

void ScenarioActionsList::refresh()
{
    // With no rows the last index would be row -1, which is not a valid range.
    if (steps.isEmpty())
        return;
    emit dataChanged(index(0), index(steps.size() - 1));
}

ScenarioAction *ScenarioActionsList::getStepAtIndex(int index)
{
    if (!validRow(index) || !steps.at(index))
        return nullptr;
    ScenarioAction *step = steps.at(index);
    QQmlEngine::setObjectOwnership(step, QQmlEngine::CppOwnership);
    return step;
}

void ScenarioActionsList::removeStepAtIndex(int index)
{
    if (!validRow(index))
        return;
    beginRemoveRows(QModelIndex(), index, index);
    // The step stays a child of the list: a view may still hold it.
    steps.removeAt(index);
    endRemoveRows();
}

// The list becomes the parent of the new step. A type outside these five gives null.
ScenarioAction *ScenarioActionsList::createStep(const QString &type, const QString &stepId, ps_object_t *record)
{
    if (type == type_object_t::item.ToString())
        return new ScenarioActionByElement(dbman, stepId, record, this);
    if (type == type_object_t::scenary.ToString())
        return new ScenarioActionByScenario(dbman, stepId, record, this);
    if (type == type_object_t::notify.ToString())
        return new ScenarioActionByNotification(dbman, stepId, record, this);
    if (type == type_object_t::thermo.ToString())
        return new ScenarioActionByThermoLogic(dbman, stepId, record, this);
    if (type == type_object_t::rules.ToString())
        return new ScenarioActionByRule(dbman, stepId, record, this);
    return nullptr;
}

void ScenarioActionsList::releaseKept()
{
    for (ps_object_t *kept : qAsConst(keptSteps))
        kept->deleteLater();
    keptSteps.clear();
}

// Rebuilds the list from the record's objects; the map key becomes the step id. The types the
// editor can show become steps, records of other types are copied into keptSteps, and null entries
// are left out. Edits not yet written back are lost with the old steps.
void ScenarioActionsList::loadSteps(const ps_objects_map &map)
{
    beginResetModel();
    // Views may still hold the old steps until they see the reset.
    for (ScenarioAction *step : qAsConst(steps)) {
        if (step)
            step->deleteLater();
    }
    steps.clear();
    releaseKept();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        ps_object_t *record = it.value();
        if (!record)
            continue;
        const QString type = record->getType();
        if (type == type_object_t::item.ToString() || type == type_object_t::scenary.ToString()
            || type == type_object_t::notify.ToString() || type == type_object_t::thermo.ToString()) {
            steps.append(createStep(type, it.key(), record));
            continue;
        }
        if (type == type_object_t::rules.ToString())
            qCritical() << "Scenary doesn't support rules actually, still to implement";
        // Not shown, but saved back as stored.
        auto *kept = new ps_object_t(*record);
        kept->setParent(this);
        keptSteps.insert(it.key(), kept);
    }
    endResetModel();
}

// The map is returned by value, but the objects in it stay the list's: do not delete them or hold
// them past the next load.
ps_objects_map ScenarioActionsList::getKeptSteps() const
{
    return keptSteps;
}

QString ScenarioActionsList::nextStepId() const
{
    // Kept records count too, or a new step could share the id of a hidden one. Ids "2" and "7"
    // shown and "9" kept give "10"; with no steps at all the result is "1". A text that is no
    // number counts as 0.
    int largest = 0;
    for (const ScenarioAction *step : steps)
        largest = qMax(largest, step ? step->getStepID().toInt() : 0);
    for (auto it = keptSteps.cbegin(); it != keptSteps.cend(); ++it)
        largest = qMax(largest, it.key().toInt());
    return QStringLiteral("%1").arg(largest + 1);
}

int ScenarioActionsList::nextOrder() const
{
    // New steps go behind the others, kept ones included: orders 1 and 2 with a kept 5 give 6.
    int largest = 0;
    for (const ScenarioAction *step : steps)
        largest = qMax(largest, step ? step->getOrder() : 0);
    for (const ps_object_t *kept : keptSteps)
        largest = qMax(largest, kept->getOrder());
    return largest + 1;
}

// Appends a step with a fresh record, enabled and with delay 100. Id and order are computed before
// the append, so they count the existing steps only. The record belongs to the list and is not put
// into the scenario record here.
ScenarioAction *ScenarioActionsList::addStep(const type_object_t &type, const QString &id, const QString &value,
                                             const QString &args)
{
    if (!dbman)
        return nullptr;
    const int row = steps.size();
    beginInsertRows(QModelIndex(), row, row);
    const QString stepId = nextStepId();
    auto *record = new ps_object_t(true, nextOrder(), 100, type, id, value, args, this);
    ScenarioAction *step = createStep(type.ToString(), stepId, record);
    steps.append(step);
    endInsertRows();
    QQmlEngine::setObjectOwnership(step, QQmlEngine::CppOwnership);
    return step;
}

// Prefers the element's primary function and falls back to the first function in key order with a
// non-empty id: with no primary id and the map {a: "", b: "i7"} the step gets "i7". Returns null
// when the element offers no id at all.
ScenarioAction *ScenarioActionsList::addStepFromElement(ps_object_element_t *element)
{
    ElementStore *store = dbman ? dbman->getElement_store() : nullptr;
    if (!element || !store)
        return nullptr;
    QString id = store->getFunctionItemId(element, store->getPrimaryFunctionKey(element));
    if (id.isEmpty()) {
        const QVariantMap functions = element->getFunction_map();
        for (auto it = functions.cbegin(); it != functions.cend(); ++it) {
            if (!it.value().toString().isEmpty()) {
                id = it.value().toString();
                break;
            }
        }
    }
    if (id.isEmpty())
        return nullptr;
    return addStep(type_object_t::item, id, QStringLiteral("0"), QString());
}

ScenarioAction *ScenarioActionsList::addStepFromScenaryKey(QString key)
{
    return addStep(type_object_t::scenary, key, QStringLiteral("1"), QString());
}

ScenarioAction *ScenarioActionsList::addStepFromRuleKey(QString key)
{
    return addStep(type_object_t::rules, key, QStringLiteral("0"), QString());
}

ScenarioAction *ScenarioActionsList::addStepFromNotificationKey(QString key)
{
    // The notification step's constructor sets its value to "1", so the step answers "1" whatever
    // is passed here.
    return addStep(type_object_t::notify, key, QStringLiteral("0"), QString());
}

ScenarioAction *ScenarioActionsList::addStepFromThermoLogicKey(QString key)
{
    return addStep(type_object_t::thermo, key, QStringLiteral("4"), hvacArgs());
}

// Points a step at another target. For an item, id is the key of an element in the store and is
// turned into the id of that element's primary function; for the other types it is used as given.
void ScenarioActionsList::updateStepAtIndex(int index, QString type, QString id)
{
    if (!validRow(index) || !steps.at(index))
        return;
    ScenarioAction *step = steps.at(index);
    QString newId = id;
    if (type == type_object_t::item.ToString()) {
        ElementStore *store = dbman ? dbman->getElement_store() : nullptr;
        ps_object_element_t *element = store ? store->getObjects_list().value(id, nullptr) : nullptr;
        if (!element)
            return;
        newId = store->getFunctionItemId(element, store->getPrimaryFunctionKey(element));
    }
    if (step->getType() != type || step->getID() != newId) {
        // A reset rather than a data change, as the step object behind the row may be exchanged.
        beginResetModel();
        if (type == type_object_t::item.ToString()) {
            step->setID(newId);
            step->setValue(QString());
        } else if (type == type_object_t::scenary.ToString() || type == type_object_t::thermo.ToString()) {
            const bool thermo = type == type_object_t::thermo.ToString();
            // The new record takes enabled, order and delay from the old one, or from the step if
            // the old record is gone.
            const ps_object_t *old = step->getRecord();
            auto *record = new ps_object_t(old ? old->getEnabled() : step->getEnabled(),
                                           old ? old->getOrder() : step->getOrder(),
                                           old ? old->getDelay() : step->getDelay(),
                                           thermo ? type_object_t::thermo : type_object_t::scenary, newId,
                                           thermo ? QStringLiteral("4") : QString(), thermo ? hvacArgs() : QString(),
                                           this);
            // The scenario and thermo classes look up their target in the constructor, so a new
            // step is needed; it keeps the step id of the one it replaces.
            ScenarioAction *replacement = createStep(type, step->getStepID(), record);
            QQmlEngine::setObjectOwnership(replacement, QQmlEngine::CppOwnership);
            steps[index] = replacement;
            step->deleteLater();
        } else {
            qCritical() << "Invalid item type";
        }
        endResetModel();
    }
    emit dataChanged(this->index(index), this->index(index));
}

void ScenarioActionsList::changeFunctionSelection(int index, QString functionKey)
{
    if (!validRow(index) || !steps.at(index))
        return;
    ScenarioAction *step = steps.at(index);
    // Both are read before anything is set, as setID() can change the element they are derived
    // from.
    const QString newId = step->getFunctionId(functionKey);
    const QString newArgs = step->getFunctionArgs(functionKey);
    // An item function differs by id, a thermo function by args with the id unchanged, so both
    // must match before the call is skipped.
    if (step->getID() == newId && step->getArgs() == newArgs)
        return;
    step->setID(newId);
    step->setValue(QStringLiteral("0"));
    step->setArgs(newArgs);
    emit dataChanged(this->index(index), this->index(index),
                     {ROLE_SCENARIO_STEP_ID, ROLE_SCENARIO_STEP_ID_INDEX, ROLE_SCENARIO_STEP_VALUE,
                      ROLE_SCENARIO_STEP_ARGS, ROLE_SCENARIO_STEP_VALUE_INDEX, ROLE_SCENARIO_STEP_SUB_FUNCTIONS});
}

// Here value is the name of an action, not the value to store: for a notification step "trigger"
// stores "1". Unknown names are ignored.
void ScenarioActionsList::setFunctionValue(int index, QString value)
{
    if (!validRow(index) || !steps.at(index))
        return;
    ScenarioAction *step = steps.at(index);
    const QMap<QString, QString> actions = step->getFunctionActions();
    if (!actions.contains(value))
        return;
    const QString newValue = actions.value(value);
    if (step->getValue() == newValue)
        return;
    step->setValue(newValue);
    // The position among the actions follows the value: a view showing the
    // chosen action reads it anew.
    emit dataChanged(this->index(index), this->index(index), {ROLE_SCENARIO_STEP_VALUE, ROLE_SCENARIO_STEP_VALUE_INDEX});
}

// Only item steps are looked up; -1 covers the other types, a missing store and an id without a
// key.
int ScenarioActionsList::functionEnumOf(ScenarioAction *step) const
{
    ElementStore *store = dbman ? dbman->getElement_store() : nullptr;
    if (!store || !step || step->getType() != type_object_t::item.ToString())
        return -1;
    const QString key = step->getFunctionKey(step->getID());
    return key.isEmpty() ? -1 : store->getFunctionEnum(key);
}

// Colour values need one part per channel, separated by semicolons, each of one or two hex digits.
// For an RGB function "FF;0;7" passes, "FF;0" has two parts and fails, and "FF;;7" has three but
// fails on the empty one. Other functions pass with any value.
bool ScenarioActionsList::isColourValueComplete(int functionEnum, const QString &value)
{
    int parts = 0;
    switch (functionEnum) {
    case ElementStore::ELEMENT_FUNCTION_COLOR_RGB:
    case ElementStore::ELEMENT_FUNCTION_COLOR_HSV:
        parts = 3;
        break;
    case ElementStore::ELEMENT_FUNCTION_COLOR_RGBW:
    case ElementStore::ELEMENT_FUNCTION_COLOR_HSVW:
        parts = 4;
        break;
    default:
        return true;
    }
    static const QRegularExpression part(QStringLiteral("^[0-9A-Fa-f]{1,2}$"));
    const QStringList split = value.split(QLatin1Char(';'));
    if (split.size() != parts)
        return false;
    for (const QString &text : split) {
        if (!part.match(text).hasMatch())
            return false;
    }
    return true;
}

// Stores a raw value, unlike setFunctionValue(), which takes an action name. True means the step
// now has the value, also when it had it before; a refused colour leaves the old value in place.
bool ScenarioActionsList::setFunctionValueByValue(int index, QString value)
{
    if (!validRow(index) || !steps.at(index))
        return false;
    ScenarioAction *step = steps.at(index);
    if (!isColourValueComplete(functionEnumOf(step), value)) {
        qInfo() << "Colour value refused, a part is missing:" << value;
        return false;
    }
    if (step->getValue() != value) {
        step->setValue(value);
        emit dataChanged(this->index(index), this->index(index), {ROLE_SCENARIO_STEP_VALUE, ROLE_SCENARIO_STEP_VALUE_INDEX});
    }
    return true;
}

// Finds a colour step that still needs a value: the "0" set by addStepFromElement() or
// changeFunctionSelection() is a single part and so incomplete. The result is -1 when no row
// fails.
int ScenarioActionsList::firstIncompleteColourRow() const
{
    for (int row = 0; row < steps.size(); ++row) {
        ScenarioAction *step = steps.at(row);
        if (step && !isColourValueComplete(functionEnumOf(step), step->getValue()))
            return row;
    }
    return -1;
}

void ScenarioActionsList::setOrderValue(int index, int order)
{
    if (!validRow(index) || !steps.at(index))
        return;
    steps.at(index)->setOrder(order);
    // The row stays where it is; only the order role changes.
    emit dataChanged(this->index(index), this->index(index), {ROLE_SCENARIO_STEP_ORDER});
}

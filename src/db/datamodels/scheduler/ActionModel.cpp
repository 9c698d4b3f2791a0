/*
 * Answers each read by turning a row into an action through actionAt and then asking the element
 * store what the action's id or arguments mean. Function and argument lookups split three ways: a
 * thermo logic is resolved through the action's arguments, a scenario without the KNX scene flag
 * through the fixed key scen_exec, other elements through the action's id. data and setData must
 * keep the same split, since an index handed out by one comes back to the other. The map, the
 * element and the store are plain pointers set from outside, so they are tested before use.
 */
#include "ActionModel.h"

#include "DbMan.h"
#include "ElementStore.h"
#include "ThermoModel.h"
#include "ThermoStore.h"

#include "persistent/objects/elements/psoe_scenario.h"
#include "persistent/objects/elements/psoe_thermo_logic.h"
#include "persistent/objects/ps_object_element_t.h"
#include "persistent/objects/ps_object_t.h"
#include "persistent/objects/ps_object_thermostat_t.h"

using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::ps_object_t;
using database::persistent::objects::psoe_scenario;
using database::persistent::objects::psoe_thermo_logic;

namespace {
// Only the top bit of a 32-bit int is set, which makes the value negative (-2147483648). Test it
// as a bit, not by sign or size.
constexpr int KnxSceneFlag = int(0x80000000);
const QString ScenExec = QStringLiteral("scen_exec");
} // namespace

ActionModel::ActionModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int ActionModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !actionMap)
        return 0;
    return actionMap->size();
}

// Rows follow the key order of the map, so adding or removing a key shifts the rows after it.
// Gives null for a missing map and a row out of range, and also when the map holds a null action;
// callers need just the one test.
ps_object_t *ActionModel::actionAt(int row) const
{
    if (!actionMap || row < 0 || row >= actionMap->size())
        return nullptr;
    return (actionMap->cbegin() + row).value();
}

// Checks nothing: call it only for a row for which actionAt has given an action.
QString ActionModel::keyAt(int row) const
{
    return (actionMap->cbegin() + row).key();
}

bool ActionModel::isThermoLogic() const
{
    return element && element->getTypeIndex() == ps_object_element_t::ELEMENT_TYPE_THERMO_LOGIC;
}

// The cast gives null for a null element as well as for another type, so the flags are read only
// from a real scenario.
bool ActionModel::isPlainScenario() const
{
    return qobject_cast<psoe_scenario *>(element) && !DbMan::getFlag(element->getFlags(), KnxSceneFlag);
}

// Looks the thermostat up by fetching a copy under the logic's thermostat id; the copy serves only
// as proof that it exists.
bool ActionModel::thermostatExists() const
{
    auto *logic = qobject_cast<psoe_thermo_logic *>(element);
    ThermoStore *thermo = DbMan::getInstance()->getThermo_store();
    if (!logic || !thermo || !thermo->getModel())
        return false;
    auto *copy = thermo->getModel()->getCopyByKey(logic->getThermo_id(), true);
    if (!copy)
        return false;
    // The copy has to be released here on each successful lookup, or every read of the index role
    // would leave one behind. It goes once the event loop runs.
    copy->deleteLater();
    return true;
}

// Needs both the element and the store, which the callers test first. An id the store cannot map
// gives scen_exec for a plain scenario and stays empty for other elements.
QString ActionModel::functionKeyOf(const ps_object_t *action) const
{
    const QString key = elementStore->mapFunctionIdToKey(element, action->getId());
    if (key.isEmpty() && isPlainScenario())
        return ScenExec;
    return key;
}

int ActionModel::valueIndex(const QMap<QString, QString> &actions, const QString &value)
{
    // values() follows key order: with a=0 and b=1 the value 1 gives index 1. A value held twice
    // gives the first index, a missing one -1.
    return actions.values().indexOf(value);
}

QVariant ActionModel::data(const QModelIndex &index, int role) const
{
    ps_object_t *action = index.isValid() ? actionAt(index.row()) : nullptr;
    if (!action)
        return QVariant();
    switch (role) {
    case ROLE_ACTION_KEY:
        return keyAt(index.row());
    case ROLE_ACTION_ID:
        return action->getId();
    case ROLE_ACTION_TYPE:
        return action->getType();
    case ROLE_ACTION_VALUE:
        return action->getValue();
    case ROLE_MODEL_TYPE:
        if (!element)
            return QStringList();
        // One resolver serves all rows, so it must be aimed at this action before each read;
        // otherwise it would answer for the row read last.
        resolver.setTarget(element->getId(), action->getType(), action->getId());
        return resolver.getFunctions_name();
    case ROLE_MODEL_ARGUMENT:
        if (!element || !elementStore)
            return QStringList();
        // The function of a thermo logic lies in the action's arguments, not its id, so the
        // resolver is given the function key besides the target.
        if (isThermoLogic()) {
            resolver.setTarget(element->getId(), action->getType(), action->getId());
            resolver.setFunction_key(elementStore->mapThermoLogicArgsToFunctionKey(action->getArgs()));
            return resolver.getActions_name();
        }
        return elementStore->getLocalizedFunctionActions(
            elementStore->getFunctionActionKeys(element, functionKeyOf(action)), action->getType(), action->getId());
    case ROLE_INDEX_TYPE: {
        if (!element || !elementStore)
            return QVariant();
        if (isThermoLogic()) {
            // Without its thermostat the logic reports the first entry, 0, and the store is not
            // asked.
            if (!thermostatExists())
                return 0;
            return elementStore->getFunctionKeyIndex(element,
                                                     elementStore->mapThermoLogicArgsToFunctionKey(action->getArgs()));
        }
        const QString key = functionKeyOf(action);
        // The store is not asked for scen_exec here: the function counts as entry 0 of a plain
        // scenario.
        if (key == ScenExec && isPlainScenario())
            return 0;
        return elementStore->getFunctionKeyIndex(element, key);
    }
    case ROLE_INDEX_ARGUMENT:
        if (!element || !elementStore)
            return QVariant();
        if (isThermoLogic())
            return valueIndex(elementStore->getFunctionActions(
                                  element, elementStore->mapThermoLogicArgsToFunctionKey(action->getArgs())),
                              action->getValue());
        if (isPlainScenario())
            return valueIndex(elementStore->getFunctionActions(element, ScenExec), action->getValue());
        return elementStore->getFunctionActionValueIndex(element, action->getId(), action->getValue());
    case ROLE_FUNCTION_KEY:
        if (!element || !elementStore)
            return QVariant();
        if (isThermoLogic())
            return elementStore->mapThermoLogicArgsToFunctionKey(action->getArgs());
        if (isPlainScenario())
            return ScenExec;
        return elementStore->mapFunctionIdToKey(element, action->getId());
    default:
        return QVariant();
    }
}

// Returns true when the role is handled, even if an index leads to no change. The function index
// has to be written before the argument index, because the argument is looked up among the actions
// of the function then stored.
bool ActionModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    ps_object_t *action = index.isValid() ? actionAt(index.row()) : nullptr;
    if (!action)
        return false;
    switch (role) {
    case ROLE_ACTION_VALUE:
        action->setValue(value.toString());
        return true;
    case ROLE_ACTION_ID:
        action->setId(value.toString());
        return true;
    case ROLE_INDEX_TYPE: {
        if (!element || !elementStore)
            return false;
        if (isThermoLogic()) {
            // While the thermostat is missing the arguments stay as they are, so a stored choice
            // is not overwritten.
            if (thermostatExists())
                action->setArgs(elementStore->mapFunctionKeyToThermoLogicArgs(
                    elementStore->getFunctionKeyByIndex(element, value.toInt())));
            return true;
        }
        const QString key = elementStore->getFunctionKeyByIndex(element, value.toInt());
        // The action of a plain scenario carries the scenario's own id in place of a function id.
        // The static cast holds because isPlainScenario has just proved the type.
        if (key == ScenExec && isPlainScenario())
            action->setId(static_cast<psoe_scenario *>(element)->getScenario_id());
        else
            action->setId(elementStore->mapFunctionKeyToId(element, key));
        return true;
    }
    case ROLE_INDEX_ARGUMENT: {
        if (!element || !elementStore)
            return false;
        if (isThermoLogic()) {
            const QMap<QString, QString> actions = elementStore->getFunctionActions(
                element, elementStore->mapThermoLogicArgsToFunctionKey(action->getArgs()));
            const int i = value.toInt();
            // An index such as -1, or one equal to the number of actions, leaves the stored value
            // alone; stepping the iterator there would read outside the map.
            if (i >= 0 && i < actions.size())
                action->setValue((actions.cbegin() + i).value());
            return true;
        }
        // The key is passed along because the scenario id stored in the action may map to no
        // function key.
        if (isPlainScenario())
            action->setValue(elementStore->getFunctionActionValueByIndex(element, action->getId(), value.toInt(), ScenExec));
        else
            action->setValue(elementStore->getFunctionActionValueByIndex(element, action->getId(), value.toInt()));
        return true;
    }
    default:
        return false;
    }
}

QHash<int, QByteArray> ActionModel::roleNames() const
{
    static const QHash<int, QByteArray> names{{ROLE_ACTION_KEY, "action_key"},
                                              {ROLE_ACTION_ID, "action_id"},
                                              {ROLE_ACTION_TYPE, "action_type"},
                                              {ROLE_ACTION_VALUE, "action_value"},
                                              {ROLE_MODEL_TYPE, "model_type"},
                                              {ROLE_MODEL_ARGUMENT, "model_argument"},
                                              {ROLE_INDEX_TYPE, "index_type"},
                                              {ROLE_INDEX_ARGUMENT, "index_argument"},
                                              {ROLE_FUNCTION_KEY, "function_key"}};
    return names;
}

// index() gives an invalid index for a row out of range, so the answer is an invalid QVariant.
QVariant ActionModel::rowData(int row, int role)
{
    return data(index(row, 0), role);
}

bool ActionModel::setRowData(int row, int role, QVariant value)
{
    return setData(index(row, 0), value, role);
}

// Lets go of the map without touching the actions. From here rowCount is 0 and reads find no
// action.
void ActionModel::resetActionMap()
{
    actionMap = nullptr;
}

// Without an element the index roles read as invalid and refuse writes, while an action's id, type
// and value stay readable as long as the map is set.
void ActionModel::resetElement()
{
    element = nullptr;
}

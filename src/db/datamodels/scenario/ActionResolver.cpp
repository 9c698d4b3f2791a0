/*
 * Resolves an action given as kind, id and value against the stores, in steps that fill members
 * the next step reads. A load through setAction finds the target, the function list, the function,
 * the action list and the action in that order, then emits the results together. setTarget stops
 * after the function list, because the function is still to be picked. From there setFunction_key
 * derives action_id for elements and setAction_key derives action_value, which is the way back to
 * something that can be stored. The kind in action_type picks the branch, and target_key ties a
 * scenario or thermostat id to the element linked to it.
 */
#include "ActionResolver.h"

#include "DbMan.h"
#include "ElementStore.h"
#include "ElementsModel.h"
#include "NotificationsModel.h"
#include "NotifyStore.h"
#include "RulesModel.h"
#include "RulesStore.h"
#include "ScenaryStore.h"
#include "Theme.h"
#include "ThermoModel.h"
#include "ThermoStore.h"

#include "persistent/objects/elements/psoe_room.h"
#include "persistent/objects/elements/psoe_scenario.h"
#include "persistent/objects/elements/psoe_thermo_logic.h"
#include "persistent/objects/ps_object_notify_t.h"
#include "persistent/objects/ps_object_rules_t.h"
#include "persistent/objects/ps_object_scenary_t.h"
#include "persistent/objects/ps_object_thermostat_t.h"

#include <memory>

using namespace database::persistent::objects;

namespace {

const QString KindItem = QStringLiteral("@item");
const QString KindThermo = QStringLiteral("@thermo");
const QString KindScenary = QStringLiteral("@scenary");
const QString KindRules = QStringLiteral("@rules");
const QString KindNotify = QStringLiteral("@notify");
// The literal does not fit a signed int, hence the cast; the result has only the top bit set and
// is negative, so test it with getFlag and not by comparing sizes.
constexpr int KnxSceneFlag = int(0x80000000);
constexpr int LearnFlag = 0x40000000;
// Added to a scene number to form the learn value: scene 5 is played with "5" and learned with
// "133".
constexpr int LearnBit = 128;
// Function numbers of the targets that are no element.
constexpr int ScenarioExecute = 41;
constexpr int NotificationExecute = 42;
constexpr int RuleExecute = 43;

// Null while no DbMan exists. existingInstance is asked on every call and nothing is cached here,
// so callers test the result each time.
ElementStore *elementStore()
{
    DbMan *dbman = DbMan::existingInstance();
    return dbman ? dbman->getElement_store() : nullptr;
}

// An empty key means no target and gives null before the model is asked, so callers need only one
// null check.
ps_object_element_t *elementByKey(const QString &key)
{
    ElementStore *store = elementStore();
    if (!store || key.isEmpty())
        return nullptr;
    return store->getModel()->getInstanceByKey(key);
}

} // namespace

ActionResolver::ActionResolver(QObject *parent)
    : QObject(parent)
{
    // Sender and receiver are the same object, so a direct connection would run the slot inside
    // the emit. The queued one lets setActionAsynch return first and resolves later from the event
    // loop.
    connect(this, &ActionResolver::_setActionAsynch, this, &ActionResolver::_onSetActionAsynch, Qt::QueuedConnection);
}

QMap<QString, QString> ActionResolver::scenarioActions(const ps_object_element_t *element)
{
    QMap<QString, QString> actions;
    // The cast gives null for a null element as well as for one of another class, so callers may
    // pass the result of element() unchecked.
    const auto *scenario = qobject_cast<const psoe_scenario *>(element);
    if (!scenario)
        return actions;
    if (!scenario->getFlag(KnxSceneFlag)) {
        actions.insert(QStringLiteral("play"), QStringLiteral("1"));
        return actions;
    }
    bool ok = false;
    // A number that does not parse leaves the scene without actions, since the learn value could
    // not be computed.
    const int number = scenario->getKnx_nr().toInt(&ok, 10);
    if (!ok)
        return actions;
    // The stored text is passed on unchanged, so "05" plays as "05", while learn is built from the
    // parsed number and becomes "133".
    actions.insert(QStringLiteral("play"), scenario->getKnx_nr());
    if (scenario->getFlag(LearnFlag))
        actions.insert(QStringLiteral("learn"), QString::number(number + LearnBit));
    return actions;
}

ps_object_element_t *ActionResolver::element() const
{
    return elementByKey(target_key);
}

// Only the first room counts when an element is in several. A null element, no rooms, or a first
// key that does not lead to a psoe_room all give an empty text, which resolveTarget takes as "no
// room".
QString ActionResolver::roomNameOf(const ps_object_element_t *element) const
{
    if (!element || element->getRooms().isEmpty())
        return QString();
    auto *roomElement = qobject_cast<psoe_room *>(elementByKey(element->getRooms().first()));
    return roomElement ? roomElement->getName() : QString();
}

// Resets what the resolve steps compute and leaves the inputs alone: target_key, action_type,
// action_id and action_value are set or cleared by the callers.
void ActionResolver::clearDerived()
{
    function_name.clear();
    function_key.clear();
    target_name.clear();
    target_icon.clear();
    action_name = QString();
    action_key.clear();
    room.clear();
    functions_name.clear();
    functions_key.clear();
    actions_name.clear();
    actions_key.clear();
}

// Expects target_name to be empty on entry, so clearDerived has to run first: the fallback to the
// stored name tests for that, and the room prefix would otherwise be put before an old name. When
// nothing is found, name and icon stay empty.
void ActionResolver::resolveTarget()
{
    room.clear();
    DbMan *dbman = DbMan::existingInstance();
    Theme *theme = Theme::getInstance();
    if (action_type == KindItem) {
        ElementStore *store = elementStore();
        // A stored element action carries only a function id, so the element is searched by it. A
        // key given by setTarget is kept and not searched again.
        if (target_key.isEmpty() && !action_id.isEmpty() && store)
            target_key = store->getFirstElementKeyWithFunctionId(action_id);
        if (ps_object_element_t *e = element()) {
            target_name = e->getName();
            room = roomNameOf(e);
            target_icon = theme->getIconNameForElement(e);
        }
    } else if (action_type == KindRules && !action_id.isEmpty()) {
        // The copy belongs to this branch and is deleted at its end; name and icon are taken from
        // it before that.
        const std::unique_ptr<ps_object_rules_t> rule(
            dbman && dbman->getRules_store() ? dbman->getRules_store()->getModel()->getCopyByKey(action_id) : nullptr);
        if (rule) {
            target_name = rule->getName();
            target_icon = theme->getIconNameForRule();
        }
    } else if (action_type == KindNotify && !action_id.isEmpty()) {
        const std::unique_ptr<ps_object_notify_t> notification(
            dbman && dbman->getNotify_store() ? dbman->getNotify_store()->getModel_notification()->getCopyByKey(action_id)
                                              : nullptr);
        if (notification) {
            target_name = notification->getName();
            target_icon = theme->getIconNameForNotification();
        }
    } else if ((action_type == KindScenary || action_type == KindThermo) && !action_id.isEmpty()) {
        // These two kinds have a record of their own and may also have an element linked to it.
        // The record must exist, or the elements are not searched; its own name is used only when
        // no element supplies one.
        QString ownName;
        bool exists = false;
        if (action_type == KindScenary) {
            ps_object_scenary_t *scenario = dbman && dbman->getScenary_store()
                                                ? dbman->getScenary_store()->getScenaryByKey(action_id)
                                                : nullptr;
            exists = scenario != nullptr;
            ownName = scenario ? scenario->getName() : QString();
        } else {
            const std::unique_ptr<ps_object_thermostat_t> thermostat(
                dbman && dbman->getThermo_store() ? dbman->getThermo_store()->getModel()->getCopyByKey(action_id)
                                                  : nullptr);
            exists = thermostat != nullptr;
            ownName = thermostat ? thermostat->getName() : QString();
        }
        ElementStore *store = elementStore();
        if (exists && store) {
            const ps_elements_map elements = store->getObjects_list();
            // The loop does not stop at the first hit, so with several linked elements the last
            // one supplies name, key, icon and room together.
            for (auto it = elements.cbegin(); it != elements.cend(); ++it) {
                bool match = false;
                if (action_type == KindScenary) {
                    const auto *scenario = qobject_cast<const psoe_scenario *>(it.value());
                    // KNX scenes are psoe_scenario objects too, but they are handled as "@item"
                    // targets, so they must not match a sequence id here.
                    match = scenario && !scenario->getFlag(KnxSceneFlag) && scenario->getScenario_id() == action_id;
                } else {
                    const auto *logic = qobject_cast<const psoe_thermo_logic *>(it.value());
                    match = logic && logic->getThermo_id() == action_id;
                }
                if (match) {
                    target_name = it.value()->getName();
                    // Later steps reach the element through target_key, so without this line
                    // element() would find nothing for an action loaded by id.
                    target_key = it.key();
                    target_icon = theme->getIconNameForElement(it.value());
                    room = roomNameOf(it.value());
                }
            }
        }
        if (exists && target_name.isEmpty())
            target_name = ownName;
    }
    // With room "Kitchen" and name "Lamp" the target reads "Kitchen Lamp". Rules and notifications
    // never get a room here and so keep their plain name.
    if (!room.isEmpty() && combined_name)
        target_name = room + QLatin1Char(' ') + target_name;
}

// Fills functions_key and functions_name as parallel lists: setFunction_key looks up a name by the
// index of its key. Without a store the names stay empty while fixed keys may remain, which is why
// that lookup also checks the size.
void ActionResolver::buildFunctionList()
{
    functions_key.clear();
    functions_name.clear();
    ElementStore *store = elementStore();
    ps_object_element_t *e = nullptr;
    if (action_type == KindItem || action_type == KindThermo) {
        e = element();
        if (e && store)
            functions_key = store->getFunctionKeys(e);
    } else if (action_type == KindRules) {
        functions_key = QStringList{QStringLiteral("rule_exec")};
    } else if (action_type == KindNotify) {
        functions_key = QStringList{QStringLiteral("notify_exec")};
    } else if (action_type == KindScenary) {
        functions_key = QStringList{QStringLiteral("scen_exec")};
    }
    // An empty filter lets everything through. Otherwise the order of the functions is kept, not
    // that of the filter, and duplicates are dropped: keys a, b, a, c with filter c, a give a, c.
    // The fixed keys such as "rule_exec" are filtered as well.
    if (!functionsFilter.isEmpty()) {
        QStringList kept;
        for (const QString &key : qAsConst(functions_key)) {
            if (functionsFilter.contains(key) && !kept.contains(key))
                kept.append(key);
        }
        functions_key = kept;
    }
    if (!store)
        return;
    for (const QString &key : qAsConst(functions_key))
        functions_name.append(e ? store->getLocalizedFunctionName(store->getFunctionEnum(key), e)
                                : store->getLocalizedFunctionName(store->getFunctionEnum(key)));
}

// Works back from action_id to the function. If it returns early, function_key stays empty, and
// buildActionList and resolveAction then stop at their first check.
void ActionResolver::resolveFunction()
{
    function_key.clear();
    function_name.clear();
    ElementStore *store = elementStore();
    if (action_id.isEmpty() || !store)
        return;
    if (action_type == KindItem || action_type == KindThermo) {
        ps_object_element_t *e = element();
        if (target_key.isEmpty() || !e)
            return;
        function_key = store->mapFunctionIdToKey(e, action_id);
        function_name = function_key.isEmpty() ? QString()
                                               : store->getLocalizedFunctionName(store->getFunctionEnum(function_key), e);
        // The id is read back from the element for the mapped key, so action_id may afterwards
        // differ from the one given to setAction.
        action_id = store->getFunctionItemId(e, function_key);
        return;
    }
    // Stays -1 for a kind that has no fixed function number, and such an action ends up without a
    // function.
    int number = -1;
    if (action_type == KindRules)
        number = RuleExecute;
    else if (action_type == KindNotify)
        number = NotificationExecute;
    else if (action_type == KindScenary)
        number = ScenarioExecute;
    if (number < 0)
        return;
    function_key = store->getFunctionKey(number);
    function_name = store->getLocalizedFunctionName(number);
}

// Depends on function_key and, for elements, on target_key, so both must be settled before. Keys
// and names are filled in step, because setAction_key reads the name at the index of the key.
void ActionResolver::buildActionList()
{
    actions_key.clear();
    actions_name.clear();
    ElementStore *store = elementStore();
    if (function_key.isEmpty() || !store)
        return;
    QStringList keys;
    if (action_type == KindItem || action_type == KindThermo) {
        if (ps_object_element_t *e = element())
            keys = store->getFunctionActionKeys(e, function_key);
    } else if (action_type == KindRules) {
        keys = QStringList{QStringLiteral("calculate")};
    } else if (action_type == KindNotify) {
        keys = QStringList{QStringLiteral("trigger")};
    } else if (action_type == KindScenary) {
        // The keys come from a QMap and are therefore sorted, with "learn" ahead of "play" if both
        // exist.
        keys = scenarioActions(element()).keys();
    }
    for (const QString &key : qAsConst(keys)) {
        actions_key.append(key);
        actions_name.append(store->getLocalizedFunctionAction(key, action_type, action_id));
    }
}

// Finds the action that belongs to action_value. It must follow buildActionList, whose first entry
// is the fallback for elements, and it may change action_value.
void ActionResolver::resolveAction()
{
    action_key.clear();
    action_name = QString();
    ElementStore *store = elementStore();
    if (function_key.isEmpty() || !store)
        return;
    if (action_type == KindItem || action_type == KindThermo) {
        ps_object_element_t *e = element();
        if (!e)
            return;
        action_key = store->getFunctionActionKey(e, action_id, action_value);
        // If no action fits the value, the first listed one is taken together with its value. This
        // can also preselect an action after setFunction_key, which has just cleared the value.
        if (action_key.isEmpty() && !actions_key.isEmpty()) {
            action_key = actions_key.first().toString();
            action_value = store->getFunctionActions(e, function_key).value(action_key);
        }
    } else if (action_type == KindRules) {
        action_key = QStringLiteral("calculate");
        // Only an empty value is replaced; one that was loaded stays as it is.
        if (action_value.isEmpty())
            action_value = QStringLiteral("1");
    } else if (action_type == KindNotify) {
        action_key = QStringLiteral("trigger");
        if (action_value.isEmpty())
            action_value = QStringLiteral("1");
    } else if (action_type == KindScenary) {
        const QMap<QString, QString> actions = scenarioActions(element());
        for (auto it = actions.cbegin(); it != actions.cend(); ++it) {
            // For a sequence found by setAction the only pair is "play" with "1", so any other
            // value leaves action_key empty. The same happens after setFunction_key, which clears
            // the value, until an action is picked.
            if (it.value() == action_value) {
                action_key = it.key();
                break;
            }
        }
    }
    action_name = store->getLocalizedFunctionAction(action_key, action_type, action_id);
}

// Runs after the steps have finished, so a slot that reads another property sees the new state and
// no mixture. The signals go out whether or not a value changed.
void ActionResolver::emitAll()
{
    emit target_nameChanged(target_name);
    emit target_keyChanged(target_key);
    emit target_iconChanged(target_icon);
    emit roomChanged(room);
    emit functions_nameChanged(functions_name);
    emit functions_keyChanged(functions_key);
    emit function_keyChanged(function_key);
    emit function_nameChanged(function_name);
    emit actions_nameChanged(actions_name);
    emit actions_keyChanged(actions_key);
    emit action_idChanged(action_id);
    emit action_valueChanged(action_value);
    emit action_nameChanged(action_name);
    emit action_typeChanged(action_type);
}

void ActionResolver::setTarget(QString key, QString type, QString id)
{
    // Picking the same target again keeps the chosen function, action and value; only the function
    // list is read anew, and no signal is sent.
    if (target_key == key && action_type == type && action_id == id) {
        buildFunctionList();
        return;
    }
    target_key = key;
    action_type = type;
    action_id = id;
    clearDerived();
    // The old value belonged to the former target's function, so it is dropped before the new
    // target is resolved.
    action_value.clear();
    resolveTarget();
    buildFunctionList();
    emitAll();
}

void ActionResolver::setAction(QString type, QString id, QString value)
{
    // Compares with the current members, which resolving may have altered: a rule loaded with an
    // empty value holds "1" afterwards, so the same call is worked through again.
    if (action_type == type && action_id == id && action_value == value)
        return;
    action_type = type;
    action_id = id;
    action_value = value;
    // Must be empty before resolveTarget, which searches an element by id only then; an old key
    // would keep the former target.
    target_key.clear();
    clearDerived();
    resolveTarget();
    buildFunctionList();
    resolveFunction();
    buildActionList();
    resolveAction();
    emitAll();
}

void ActionResolver::setActionAsynch(QString type, QString id, QString value)
{
    emit _setActionAsynch(type, id, value);
}

void ActionResolver::_onSetActionAsynch(QString type, QString id, QString value)
{
    setAction(type, id, value);
}

// Only stores the choice. A name already resolved keeps its form until setTarget or setAction
// resolves a target again.
void ActionResolver::setCombined_name(bool value)
{
    combined_name = value;
    emit combined_nameChanged(combined_name);
}

// Rebuilds and announces the list only if the filter differs. The chosen function is left as it
// is, even when the new filter no longer lists it.
void ActionResolver::setFunctionsFilter(const QStringList &value)
{
    if (functionsFilter != value) {
        functionsFilter = value;
        buildFunctionList();
        emit functions_keyChanged(functions_key);
        emit functions_nameChanged(functions_name);
    }
    emit functionsFilterChanged(functionsFilter);
}

void ActionResolver::setFunction_key(const QString &key)
{
    if (function_key == key)
        return;
    actions_name.clear();
    actions_key.clear();
    action_name = QString();
    action_value.clear();
    action_key.clear();
    function_key = key;
    const int at = functions_key.indexOf(key);
    function_name = at >= 0 && at < functions_name.size() ? functions_name.at(at) : QString();
    if ((action_type == KindItem || action_type == KindThermo) && !target_key.isEmpty()) {
        // For elements the id stands for the function and has to change with it. For the other
        // kinds it names the target itself and must survive. If the element cannot be found, the
        // id stays empty.
        action_id.clear();
        ElementStore *store = elementStore();
        if (ps_object_element_t *e = element())
            action_id = store ? store->getFunctionItemId(e, key) : QString();
    }
    // Both calls read action_id, so they come after it has been replaced; resolveAction may then
    // fill in a first action or the default "1".
    buildActionList();
    resolveAction();
    emit function_keyChanged(function_key);
    emit function_nameChanged(function_name);
    emit actions_nameChanged(actions_name);
    emit actions_keyChanged(actions_key);
    emit action_idChanged(action_id);
    emit action_valueChanged(action_value);
    emit action_nameChanged(action_name);
    emit action_keyChanged(action_key);
}

void ActionResolver::setAction_key(const QString &key)
{
    if (action_key == key)
        return;
    action_value.clear();
    action_key = key;
    const int at = actions_key.indexOf(key);
    ElementStore *store = elementStore();
    // A key outside the current list still gets a name, asked from the store directly.
    if (at >= 0 && at < actions_name.size())
        action_name = actions_name.at(at);
    else
        action_name = store ? store->getLocalizedFunctionAction(key, action_type, action_id) : QString();
    if (action_type == KindItem || action_type == KindThermo) {
        if (ps_object_element_t *e = element())
            action_value = store ? store->getFunctionActionValue(e, action_id, key) : QString();
    } else if (action_type == KindRules || action_type == KindNotify) {
        action_value = QStringLiteral("1");
    } else if (action_type == KindScenary) {
        // A key the scenario does not offer gives an empty value.
        action_value = scenarioActions(element()).value(key);
    }
    emit action_valueChanged(action_value);
    emit action_keyChanged(action_key);
    emit action_nameChanged(action_name);
}

// Takes a free value without looking for an action that matches it. As action_key is empty
// afterwards, picking the earlier action again is not skipped by the equality check in
// setAction_key.
void ActionResolver::setAction_value(const QString &value)
{
    action_name = QString();
    action_key.clear();
    action_value = value;
    emit action_valueChanged(action_value);
    emit action_keyChanged(action_key);
    emit action_nameChanged(action_name);
}

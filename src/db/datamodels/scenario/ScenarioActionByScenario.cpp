/*
 * Answers for a step that runs another scenario from two sources: the scenario itself gives the
 * name, and an element with a matching scenario id gives permissions, visibility and actions. Both
 * are looked up once, in the constructor, so a step for another scenario has to be built anew, as
 * ScenarioActionsList::updateStepAtIndex() does.
 */
#include "ScenarioActionByScenario.h"

#include "ActionResolver.h"
#include "DbMan.h"
#include "ElementStore.h"
#include "ScenaryStore.h"

#include "persistent/objects/elements/psoe_scenario.h"
#include "persistent/objects/ps_object_scenary_t.h"

#include <QQmlEngine>

using namespace database::persistent::objects;

ScenarioActionByScenario::ScenarioActionByScenario(DbMan *dbman, const QString &stepID, ps_object_t *record,
                                                   QObject *parent)
    : ScenarioAction(dbman, stepID, record, parent)
{
    ScenaryStore *scenarios = dbman ? dbman->getScenary_store() : nullptr;
    scenario = scenarios ? scenarios->getScenaryByKey(getID()) : nullptr;
    if (scenario)
        QQmlEngine::setObjectOwnership(scenario, QQmlEngine::CppOwnership);
    // Built in any case, as the guarded pointer to the scenario can turn null later and target()
    // must still return an object.
    placeholder = new ps_object_scenary_t(this);
    QQmlEngine::setObjectOwnership(placeholder, QQmlEngine::CppOwnership);
    ElementStore *store = dbman ? dbman->getElement_store() : nullptr;
    const ps_elements_map elements = store ? store->getObjects_list() : ps_elements_map();
    for (ps_object_element_t *element : elements) {
        auto *candidate = qobject_cast<psoe_scenario *>(element);
        // The first match wins; scenarioElement stays null when no element refers to the scenario.
        if (candidate && candidate->getScenario_id() == getID()) {
            scenarioElement = candidate;
            break;
        }
    }
}

ps_object_scenary_t *ScenarioActionByScenario::target() const
{
    return scenario ? scenario.data() : placeholder;
}

QString ScenarioActionByScenario::getParentIcon()
{
    return iconForType(dbman, getType(), getID());
}

QString ScenarioActionByScenario::getParentName()
{
    return target()->getName();
}

// Several elements can refer to the same scenario. Unlike the permission, the room is taken from
// the first of them that has a named room, so an element without a room does not hide the others.
QString ScenarioActionByScenario::getParentRoom()
{
    ElementStore *store = dbman ? dbman->getElement_store() : nullptr;
    ScenaryStore *scenarios = dbman ? dbman->getScenary_store() : nullptr;
    if (!store || !scenarios || !scenario)
        return QString();
    const QString key = scenarios->getScenaryKey(scenario);
    const ps_elements_map elements = store->getObjects_list();
    for (ps_object_element_t *element : elements) {
        const auto *candidate = qobject_cast<const psoe_scenario *>(element);
        if (!candidate || candidate->getScenario_id() != key)
            continue;
        const QString room = roomOf(candidate).name;
        if (!room.isEmpty())
            return room;
    }
    return QString();
}

QVariantMap ScenarioActionByScenario::getParentPermission()
{
    return scenarioElement ? scenarioElement->getAuth() : QVariantMap();
}

QVariantMap ScenarioActionByScenario::getParentRoomPermission()
{
    return scenarioElement ? roomOf(scenarioElement).permission : QVariantMap();
}

bool ScenarioActionByScenario::isParentVisible()
{
    // Without an element there is no flag to ask, and the step counts as visible.
    return scenarioElement ? roomOf(scenarioElement).visible : true;
}

QMap<QString, QString> ScenarioActionByScenario::getFunctionActions()
{
    return scenarioElement ? ActionResolver::scenarioActions(scenarioElement) : QMap<QString, QString>();
}

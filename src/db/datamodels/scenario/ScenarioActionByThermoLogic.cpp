/*
 * Answers for a step on a thermo logic. The name comes from a thermostat object owned by the step;
 * icon, room, permissions and functions come from the first element whose thermo id equals the
 * step's id. That id is the same for all functions of the logic: the args choose the function, and
 * the element store maps args to function keys and back.
 */
#include "ScenarioActionByThermoLogic.h"

#include "DbMan.h"
#include "ElementStore.h"
#include "Theme.h"
#include "ThermoModel.h"
#include "ThermoStore.h"

#include "persistent/objects/elements/psoe_thermo_logic.h"
#include "persistent/objects/ps_object_thermostat_t.h"

#include <QQmlEngine>

using namespace database::persistent::objects;

ScenarioActionByThermoLogic::ScenarioActionByThermoLogic(DbMan *dbman, const QString &stepID, ps_object_t *record,
                                                         QObject *parent)
    : ScenarioAction(dbman, stepID, record, parent)
{
    ThermoModel *model = dbman && dbman->getThermo_store() ? dbman->getThermo_store()->getModel() : nullptr;
    thermostat = model ? model->getCopyByKey(getID(), false) : nullptr;
    // Keeps the pointer valid for getParentName() when there is no store or no entry for the id.
    if (!thermostat)
        thermostat = new ps_object_thermostat_t();
    thermostat->setParent(this);
    QQmlEngine::setObjectOwnership(thermostat, QQmlEngine::CppOwnership);
    ElementStore *store = dbman ? dbman->getElement_store() : nullptr;
    const ps_elements_map elements = store ? store->getObjects_list() : ps_elements_map();
    for (ps_object_element_t *element : elements) {
        auto *candidate = qobject_cast<psoe_thermo_logic *>(element);
        // Only the first matching element is used; without one, logic stays null and the getters
        // that need it answer with neutral values.
        if (candidate && candidate->getThermo_id() == getID()) {
            logic = candidate;
            break;
        }
    }
}

int ScenarioActionByThermoLogic::getIdIndex()
{
    ElementStore *store = dbman ? dbman->getElement_store() : nullptr;
    if (!logic || !store)
        return -1;
    // The key comes from the args, not the id, so two steps with the same id can have different
    // positions.
    return store->getFunctionKeyIndex(logic, store->mapThermoLogicArgsToFunctionKey(getArgs()));
}

QString ScenarioActionByThermoLogic::getParentIcon()
{
    return logic ? Theme::getInstance()->getIconNameForElement(logic) : QStringLiteral("_ico_circle");
}

QString ScenarioActionByThermoLogic::getParentName()
{
    return thermostat->getName();
}

QString ScenarioActionByThermoLogic::getParentRoom()
{
    return logic ? roomOf(logic).name : QString();
}

QVariantMap ScenarioActionByThermoLogic::getParentPermission()
{
    return logic ? logic->getAuth() : QVariantMap();
}

QVariantMap ScenarioActionByThermoLogic::getParentRoomPermission()
{
    return logic ? roomOf(logic).permission : QVariantMap();
}

bool ScenarioActionByThermoLogic::isParentVisible()
{
    return logic ? roomOf(logic).visible : true;
}

QString ScenarioActionByThermoLogic::getFunctionArgs(const QString &functionKey)
{
    // Needs only the store, not the element, so the mapping works even when logic is null.
    ElementStore *store = dbman ? dbman->getElement_store() : nullptr;
    return store ? store->mapFunctionKeyToThermoLogicArgs(functionKey) : QString();
}

QStringList ScenarioActionByThermoLogic::getFunctions()
{
    ElementStore *store = dbman ? dbman->getElement_store() : nullptr;
    return logic && store ? store->getFunctionKeys(logic) : QStringList();
}

QMap<QString, QString> ScenarioActionByThermoLogic::getFunctionActions()
{
    ElementStore *store = dbman ? dbman->getElement_store() : nullptr;
    if (!logic || !store)
        return QMap<QString, QString>();
    // Lists the actions of the function that the args name now, so the answer can change after
    // setArgs().
    return store->getFunctionActions(logic, store->mapThermoLogicArgsToFunctionKey(getArgs()));
}

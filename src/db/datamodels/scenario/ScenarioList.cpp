/*
 * Fills a list model by running each record of the scenario store through one membership test, and
 * does so again from inside the store's change signal. Name, id, enabled state and step count come
 * from the row's Scenario; icons come from its stored record, and visibility, permissions and room
 * name from the sequence element that carries the same scenario id, looked up on each read. A new
 * scenario is built outside the rows and enters them through addScenario or the next reload.
 * Removing and saving work on the rows, and can reach the stores, whose change signal may rebuild
 * the rows in the middle of a call.
 */
#include "ScenarioList.h"

#include "DbMan.h"
#include "ElementStore.h"
#include "ElementsModel.h"
#include "Info.h"
#include "Scenario.h"
#include "ScenarioAction.h"
#include "ScenaryStore.h"

#include "definition/type_object_t.h"
#include "persistent/objects/elements/psoe_scenario.h"
#include "persistent/objects/elements/psoe_thermo_logic.h"
#include "persistent/objects/ps_object_element_t.h"

#include <QQmlEngine>

using namespace database::persistent::objects;

namespace {

constexpr int VisibleFlag = 2;
constexpr int SequenceFlag = 8;
constexpr int ThermoLogicType = 17;

// Either pointer may be null: no element means no room either, while an element without rooms, or
// with a room key the model does not know, leaves only the room null.
struct SequenceElement
{
    ps_object_element_t *element = nullptr;
    ps_object_element_t *room = nullptr;
};

// Goes from scenario id to element to room. Only the first of the element's rooms counts, so an
// element listed in several rooms is judged by that one alone.
SequenceElement sequenceElementOf(DbMan *dbman, const QString &scenarioId)
{
    SequenceElement found;
    ElementStore *store = dbman ? dbman->getElement_store() : nullptr;
    if (!store || scenarioId.isEmpty())
        return found;
    found.element = store->getElementByScenaryId(scenarioId);
    if (found.element && !found.element->getRooms().isEmpty())
        found.room = store->getModel()->getInstanceByKey(found.element->getRooms().first());
    return found;
}

} // namespace

ScenarioList::ScenarioList(QObject *parent)
    : QAbstractListModel(parent)
{
}

ScenarioList::ScenarioList(DbMan *dbman, ps_object_element_t *element, QObject *parent)
    : QAbstractListModel(parent)
    , dbman(dbman)
    , element(element)
{
    loadScenarios();
    // The direct connection reloads the rows before the store's emit returns, so any call here
    // that changes the store must expect rows to be replaced before it gets control back.
    if (ScenaryStore *store = dbman ? dbman->getScenary_store() : nullptr)
        storeConnection = connect(store, &ScenaryStore::objects_listChanged, this, &ScenarioList::loadScenarios,
                                  Qt::DirectConnection);
}

ScenarioList::~ScenarioList()
{
    disconnect(storeConnection);
}

// An element without SequenceFlag has no scenarios at all. For a thermo logic a step matches on
// its id alone, whatever its type; for other elements the step must be of the item type and its id
// must be among the values of the function map. One matching step is enough.
bool ScenarioList::isScenarioOfElement(const ps_object_scenary_t *record) const
{
    if (!record || !element || !element->getFlag(SequenceFlag))
        return false;
    const ps_objects_map steps = record->getObjects();
    if (element->getTypeIndex() == ThermoLogicType) {
        const auto *logic = qobject_cast<const psoe_thermo_logic *>(element.data());
        const QString thermoId = logic ? logic->getThermo_id() : QString();
        // Without this check, a logic that has no thermostat would match a step whose id is empty.
        if (thermoId.isEmpty())
            return false;
        for (const ps_object_t *step : steps) {
            if (step && step->getId() == thermoId)
                return true;
        }
        return false;
    }
    const QVariantList items = element->getFunction_map().values();
    const QString itemType = database::definition::type_object_t::item.ToString();
    for (const ps_object_t *step : steps) {
        if (step && step->getType() == itemType && items.contains(QVariant(step->getId())))
            return true;
    }
    return false;
}

void ScenarioList::loadScenarios()
{
    // Without a store the map becomes empty and the reset leaves no rows.
    ScenaryStore *store = dbman ? dbman->getScenary_store() : nullptr;
    scenarios = store ? store->getObjectsList() : ps_scenary_map();
    beginResetModel();
    // The old rows' Scenario objects stay children: an editor may hold one.
    rows.clear();
    for (auto it = scenarios.cbegin(); it != scenarios.cend(); ++it) {
        if (isScenarioOfElement(it.value()))
            rows.append(new Scenario(dbman, element, it.key(), it.value(), this));
    }
    endResetModel();
}

int ScenarioList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rows.size();
}

QHash<int, QByteArray> ScenarioList::roleNames() const
{
    return {{ROLE_SCENARIO_ID, "scenarioID"},
            {ROLE_SCENARIO_NAME, "name"},
            {ROLE_SCENARIO_ENABLED, "enabled"},
            {ROLE_SCENARIO_STEP_COUNT, "step_count"},
            {ROLE_SCENARIO_ICONS, "icons"},
            {ROLE_SCENARIO_VISIBLE, "scenarioVisible"},
            {ROLE_SCENARIO_PERMISSION, "scenarioPermission"},
            {ROLE_SCENARIO_ROOM_PERMISSION, "scenarioRoomPermission"},
            {ROLE_SCENARIO_ROOM_NAME, "scenarioRoomName"}};
}

QVariant ScenarioList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || index.row() < 0 || index.row() >= rows.size())
        return QVariant();
    const Scenario *scenario = rows.at(index.row());
    switch (role) {
    case ROLE_SCENARIO_ID:
        return scenario->getScenarioID();
    case ROLE_SCENARIO_NAME:
        return scenario->getName();
    case ROLE_SCENARIO_ENABLED:
        return scenario->getEnabled();
    case ROLE_SCENARIO_STEP_COUNT:
        return scenario->getStepCount();
    // Steps without an icon are skipped, so the list can be shorter than the number of steps and
    // its positions do not map to step indexes.
    case ROLE_SCENARIO_ICONS: {
        QStringList icons;
        if (const ps_object_scenary_t *record = scenario->getScenaryObject()) {
            const ps_objects_map steps = record->getObjects();
            for (const ps_object_t *step : steps) {
                const QString icon = step ? ScenarioAction::iconForType(dbman, step->getType(), step->getId())
                                          : QString();
                if (!icon.isEmpty())
                    icons.append(icon);
            }
        }
        return icons;
    }
    // True only when both the element and its first room carry VisibleFlag. A scenario with no
    // sequence element, or with one that has no room, reads as not visible.
    case ROLE_SCENARIO_VISIBLE: {
        const SequenceElement found = sequenceElementOf(dbman, scenario->getScenarioID());
        if (!found.element || !found.element->getFlag(VisibleFlag) || !found.room)
            return false;
        return found.room->getFlag(VisibleFlag);
    }
    // An empty map stands both for a missing element and for an element without entries; readers
    // cannot tell the two apart here.
    case ROLE_SCENARIO_PERMISSION: {
        const SequenceElement found = sequenceElementOf(dbman, scenario->getScenarioID());
        return found.element ? found.element->getAuth() : QVariantMap();
    }
    case ROLE_SCENARIO_ROOM_PERMISSION: {
        const SequenceElement found = sequenceElementOf(dbman, scenario->getScenarioID());
        return found.room ? found.room->getAuth() : QVariantMap();
    }
    case ROLE_SCENARIO_ROOM_NAME: {
        const SequenceElement found = sequenceElementOf(dbman, scenario->getScenarioID());
        return found.room ? found.room->getName() : QString();
    }
    default:
        return QVariant();
    }
}

Scenario *ScenarioList::getScenarioAtIndex(int index)
{
    if (index < 0 || index >= rows.size())
        return nullptr;
    // Pins ownership to C++, so the QML garbage collector cannot delete an object that rows still
    // points to.
    QQmlEngine::setObjectOwnership(rows.at(index), QQmlEngine::CppOwnership);
    return rows.at(index);
}

// Picks a free id and wraps an empty record in a Scenario. Both are children of this list, and
// neither the store nor the rows are touched, so no view shows the scenario yet.
Scenario *ScenarioList::createScenario()
{
    ScenaryStore *store = dbman ? dbman->getScenary_store() : nullptr;
    ElementStore *elements = dbman ? dbman->getElement_store() : nullptr;
    if (!store)
        return nullptr;
    int next = store->nextScenarioId().toInt();
    if (elements) {
        const QMap<QString, psoe_scenario *> sequences = elements->getScenarioElements();
        // Raises the id above those still held by sequence elements, since one of them may refer
        // to an id the store would hand out again. If the store proposes 5 and the elements hold
        // 3, 5 and 7, then 3 is passed over, 5 gives 6 and 7 gives 8. Ids that are not numbers are
        // ignored.
        for (const psoe_scenario *sequence : sequences) {
            bool number = false;
            const int used = sequence ? sequence->getScenario_id().toInt(&number) : 0;
            if (number && used >= next)
                next = used + 1;
        }
    }
    auto *record = new ps_object_scenary_t(true, ps_objects_map(), 0, QString(), this);
    auto *scenario = new Scenario(dbman, element, QString::number(next), record, this);
    QQmlEngine::setObjectOwnership(scenario, QQmlEngine::CppOwnership);
    return scenario;
}

void ScenarioList::removeScenarioAtIndex(int index)
{
    removeScenarioAtIndex(index, false);
}

// With writeToDb false only the row goes: the record stays in the store, and the next reload
// brings the scenario back as a new row. With true, the record and every sequence element carrying
// its id are requested for removal too, so no element is left pointing at a deleted scenario.
void ScenarioList::removeScenarioAtIndex(int index, bool writeToDb)
{
    if (index < 0 || index >= rows.size())
        return;
    beginRemoveRows(QModelIndex(), index, index);
    Scenario *scenario = rows.takeAt(index);
    const QString id = scenario->getScenarioID();
    if (writeToDb && dbman) {
        if (ScenaryStore *store = dbman->getScenary_store())
            store->request_remove_scenary(id);
        if (ElementStore *elements = dbman->getElement_store()) {
            const QMap<QString, psoe_scenario *> sequences = elements->getScenarioElements();
            for (auto it = sequences.cbegin(); it != sequences.cend(); ++it) {
                if (it.value() && it.value()->getScenario_id() == id)
                    elements->request_delete_element(it.key());
            }
        }
    }
    // Deferred, because QML may still be using the object while this call runs.
    scenario->deleteLater();
    endRemoveRows();
}

void ScenarioList::saveChanges(QString roomId)
{
    // Iterates over a copy because a store change during save runs loadScenarios, which clears
    // rows. The Scenario objects in the copy survive that, being children of the list.
    const QList<Scenario *> current = rows;
    for (Scenario *scenario : current)
        scenario->save(roomId);
}

// Counts all scenarios in the store, not just the rows of this element.
int ScenarioList::totalCount() const
{
    ScenaryStore *store = dbman ? dbman->getScenary_store() : nullptr;
    return store ? store->getObjectsList().size() : 0;
}

void ScenarioList::refresh()
{
    // With no rows, the last index would be built from -1 and be invalid.
    if (rows.isEmpty())
        return;
    emit dataChanged(index(0), index(rows.size() - 1));
}

bool ScenarioList::isElementLimitPerRoomExceeded() const
{
    ElementStore *store = dbman ? dbman->getElement_store() : nullptr;
    // Reaching the limit already counts as exceeded; without a store the answer is false.
    return store && store->getElementsCount() >= Info::getLimitElements();
}

void ScenarioList::addScenario(Scenario *scenario)
{
    // The duplicate test compares objects, not ids. Scenarios that fail the membership test are
    // dropped silently, so rows keeps the same rule as a reload.
    if (!scenario || rows.contains(scenario) || !isScenarioOfElement(scenario->getScenaryObject()))
        return;
    beginInsertRows(QModelIndex(), rows.size(), rows.size());
    rows.append(scenario);
    endInsertRows();
}

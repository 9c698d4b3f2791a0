/*
 * Keeps the edited state of one scenario beside its stored record and turns it back into records.
 * The constructor copies name, enabled flag and smart-button value, the setters change them, and
 * the step list holds the steps. buildScenaryObject joins all of this into a new record, which
 * serves the comparison in changesAvailable as well as the save, so what is compared is built the
 * same way as what is sent. When the store replaces the record, followStore takes over the new
 * one.
 */
#include "Scenario.h"

#include "DatabaseLink.h"
#include "DbMan.h"
#include "ElementStore.h"
#include "Info.h"
#include "ScenarioAction.h"
#include "ScenarioActionsList.h"
#include "ScenarioList.h"
#include "ScenaryStore.h"

#include "definition/type_object_t.h"
#include "persistent/objects/elements/psoe_scenario.h"
#include "persistent/objects/ps_object_element_t.h"
#include "persistent/objects/ps_object_scenary_t.h"

#include <QQmlEngine>

#include <memory>

using namespace database::persistent::objects;
using database::definition::type_object_t;

namespace {
// The picker filter expects the same type index for an element linked to a scenario.
constexpr int ScenarioType = 8;
// The base includes bit 2, which the picker filter reads as visible. With both defaults enabled a
// new element gets 3 | 8 | 4 = 15.
constexpr int BaseFlags = 3;
constexpr int SequenceFlag = 8;
constexpr int SchedulingFlag = 4;
} // namespace

Scenario::Scenario(QObject *parent)
    : QObject(parent)
{
}

Scenario::Scenario(DbMan *dbman, ps_object_element_t *element, const QString &scenarioID, ps_object_scenary_t *record,
                   QObject *parent)
    : QObject(parent)
    , dbman(dbman)
    , element(element)
    , record(record)
    , scenarioID(scenarioID)
{
    // Only this constructor makes a step list, owned as a child; after the other one steps stays
    // null, and the methods here check for that.
    steps = new ScenarioActionsList(dbman, this);
    if (record) {
        name = record->getName();
        enabled = record->getEnabled();
        smValue = record->getSmValue();
    }
    followStore();
}

void Scenario::followStore()
{
    ScenaryStore *store = dbman ? dbman->getScenary_store() : nullptr;
    if (!store)
        return;
    // With this as context, the connection ends when either object is destroyed, so the captured
    // store stays valid. The key is read at each signal, so a changed scenarioID is followed too.
    connect(store, &ScenaryStore::objects_listChanged, this, [this, store]() {
        ps_object_scenary_t *current = store->getScenaryByKey(scenarioID);
        if (!current || current == record)
            return;
        // The panel changed the scenario: the store holds a new record.
        record = current;
        // The new record, its smart-button value and the step list are in place before the name
        // and enabled signals go out, so their receivers do not meet the old record.
        smValue = current->getSmValue();
        steps->attachRecord(current);
        setName(current->getName());
        setEnabled(current->getEnabled());
    });
}

void Scenario::setScenarioID(const QString &value)
{
    if (scenarioID == value)
        return;
    scenarioID = value;
    emit scenarioIDChanged();
}

void Scenario::setName(const QString &value)
{
    if (name == value)
        return;
    name = value;
    emit nameChanged();
}

void Scenario::setEnabled(bool value)
{
    if (enabled == value)
        return;
    enabled = value;
    emit enabledChanged();
}

void Scenario::setSaveRefusal(int value)
{
    if (saveRefusal == value)
        return;
    saveRefusal = value;
    emit saveRefusalChanged();
}

int Scenario::getStepCount() const
{
    return steps ? steps->rowCount() : 0;
}

ScenarioActionsList *Scenario::getSteps()
{
    // The list goes to QML, whose garbage collector must not delete an object this one still uses.
    if (steps)
        QQmlEngine::setObjectOwnership(steps, QQmlEngine::CppOwnership);
    return steps;
}

ps_objects_map Scenario::toObjectMap() const
{
    // Each value is a new object, so the kept steps and the edited ones stay untouched by what the
    // caller does with the map.
    ps_objects_map map;
    if (!steps)
        return map;
    // Kept steps first: an edited step of the same id wins.
    const ps_objects_map kept = steps->getKeptSteps();
    for (auto it = kept.cbegin(); it != kept.cend(); ++it)
        map.insert(it.key(), new ps_object_t(*it.value()));
    for (const ScenarioAction *step : steps->getStepList()) {
        if (!step)
            continue;
        // Replacing a map entry does not free the old pointer, so the copy is deleted first; for a
        // new id this deletes null, which does nothing. Kept steps a and b with edited steps b and
        // c give the kept a and the edited b and c.
        delete map.value(step->getStepID(), nullptr);
        map.insert(step->getStepID(),
                   new ps_object_t(step->getEnabled(), step->getOrder(), step->getDelay(),
                                   type_object_t::getFromString(step->getType()), step->getID(), step->getValue(),
                                   step->getArgs()));
    }
    return map;
}

ps_object_scenary_t *Scenario::buildScenaryObject() const
{
    // The editor does not change the smart-button value, so it is carried over from the record, or
    // from the last one seen if that is gone.
    auto *built = new ps_object_scenary_t(enabled, toObjectMap(), 0, record ? record->getSmValue() : smValue);
    QQmlEngine::setObjectOwnership(built, QQmlEngine::CppOwnership);
    built->setProperty("name", name);
    return built;
}

bool Scenario::changesAvailable()
{
    // Without a stored record there is nothing to compare with, so the scenario counts as changed.
    if (!record)
        return true;
    ps_object_scenary_t *rebuilt = buildScenaryObject();
    const bool same = record->compare(rebuilt);
    delete rebuilt;
    return !same;
}

void Scenario::discardChanges()
{
    if (!record || !steps)
        return;
    // The steps are loaded anew from the record, while name and enabled signal only if they
    // differed.
    steps->loadSteps(record->getObjects());
    setName(record->getName());
    setEnabled(record->getEnabled());
}

bool Scenario::saveElement(const QString &roomId)
{
    ElementStore *store = dbman->getElement_store();
    if (!store)
        return false;
    const ps_elements_map elements = store->getObjects_list();
    for (auto it = elements.cbegin(); it != elements.cend(); ++it) {
        // The cast gives null for elements of other types, which are skipped. The first element
        // with this scenario's key is the one updated.
        const auto *existing = qobject_cast<const psoe_scenario *>(it.value());
        if (!existing || existing->getScenario_id() != scenarioID)
            continue;
        // The new name goes on a clone, so the store's own element is not altered by the request
        // being prepared; the clone is deleted below.
        psoe_scenario *copy = ElementStore::cloneScenario(nullptr, existing);
        if (!copy)
            return false;
        copy->setProperty("name", name);
        bool sent = false;
        if (Info::getAppKnxBaosMode()) {
            // The BAOS road acts on a scenario element only with its record.
            std::unique_ptr<ps_object_scenary_t> rebuilt(buildScenaryObject());
            sent = store->request_set_element(it.key(), copy, rebuilt.get());
        } else {
            sent = store->request_set_element(it.key(), copy);
        }
        delete copy;
        return sent;
    }
    ps_object_element_t *created = store->createElementOfType(ScenarioType);
    if (!created)
        return false;
    created->setProperty("name", name);
    created->setProperty("scenario_id", scenarioID);
    int flags = BaseFlags;
    if (Info::getElementDefaultsEnableScenario())
        flags |= SequenceFlag;
    if (Info::getElementDefaultsEnableScheduling())
        flags |= SchedulingFlag;
    created->setProperty("flags", flags);
    QStringList rooms = created->getRooms();
    // An empty room id adds nothing, and a room already present is not added twice.
    if (!roomId.isEmpty() && !rooms.contains(roomId))
        rooms.append(roomId);
    created->setProperty("rooms", rooms);
    std::unique_ptr<ps_object_scenary_t> rebuilt(buildScenaryObject());
    bool sent = false;
    // The outcome comes back through sent, which stays false unless the call sets it.
    store->requestAddElement(created, rebuilt.get(), &sent);
    // Without a parent the element has no owner, so it is deleted once control returns to the
    // event loop.
    if (!created->parent())
        created->deleteLater();
    return sent;
}

bool Scenario::save(QString roomId)
{
    // Clears the reason of an earlier attempt first, so a false result with no reason means that
    // the manager or the step list is missing.
    setSaveRefusal(SAVE_REFUSAL_NONE);
    if (!dbman || !steps)
        return false;
    // The room limit is checked only when the parent is a ScenarioList, and after the scenario has
    // been added to it.
    if (auto *list = qobject_cast<ScenarioList *>(parent())) {
        list->addScenario(this);
        if (list->isElementLimitPerRoomExceeded()) {
            setSaveRefusal(SAVE_REFUSAL_ELEMENT_LIMIT);
            return false;
        }
    }
    // Row 0 is a valid hit, so only a negative result means that no colour is incomplete.
    if (steps->firstIncompleteColourRow() >= 0) {
        setSaveRefusal(SAVE_REFUSAL_INCOMPLETE_COLOUR);
        return false;
    }
    // Nothing leaves while the panel is offline: keep the edits for later.
    if (DatabaseLink::guardRequest(QStringLiteral("Scenario::save")) != DatabaseLink::REQUEST_ALLOWED) {
        setSaveRefusal(SAVE_REFUSAL_PANEL_OFFLINE);
        return false;
    }
    saveElement(roomId);
    // This record is built separately from the one saveElement uses and is freed when save
    // returns.
    std::unique_ptr<ps_object_scenary_t> rebuilt(buildScenaryObject());
    dbman->getScenary_store()->request_set_scenary(scenarioID, rebuilt.get());
    return true;
}

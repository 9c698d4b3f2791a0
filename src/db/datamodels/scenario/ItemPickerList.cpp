/*
 * Lists what can be picked as a scenario step: elements, thermostat logic, sequences, rules and
 * notifications, in one flat model. updateData collects only a key and a kind per row, and data
 * looks up name, icon and room in the stores each time a view asks. The kind decides which store a
 * key belongs to, so the two must be kept together. The switches for what is listed take effect at
 * the next updateData, and createScenarioAction turns a chosen row into a step of a
 * ScenarioActionsList.
 */
#include "ItemPickerList.h"

#include "DbMan.h"
#include "ElementStore.h"
#include "NotificationsModel.h"
#include "NotifyStore.h"
#include "RulesModel.h"
#include "RulesStore.h"
#include "ScenarioActionsList.h"
#include "ScenaryStore.h"
#include "Theme.h"
#include "ThermoModel.h"
#include "ThermoStore.h"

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
constexpr int KnxSceneFlag = int(0x80000000);
// Has the same number as TypeScenario but another meaning: this one is tested with getFlag, the
// other is compared with getTypeIndex.
constexpr int SequenceFlag = 8;
constexpr int TypeScenario = 8;
constexpr int TypeThermoLogic = 17;

DbMan *dbman()
{
    return DbMan::existingInstance();
}

// Gives an empty map when there is no database or element store, so callers can loop or look up
// without a check of their own.
ps_elements_map elements()
{
    DbMan *db = dbman();
    return db && db->getElement_store() ? db->getElement_store()->getObjects_list() : ps_elements_map();
}

// Also used for rooms, which are elements in the same map. A missing key gives an empty text.
QString nameOfElement(const QString &key)
{
    const ps_object_element_t *element = elements().value(key, nullptr);
    return element ? element->getName() : QString();
}

// The room of the last element of a kind whose id matches, in key order.
QString roomOfLinked(const QString &kind, const QString &id)
{
    const ps_elements_map all = elements();
    QString room;
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        bool match = false;
        if (kind == KindScenary) {
            const auto *scenario = qobject_cast<const psoe_scenario *>(it.value());
            // KNX scenes are left out because they are listed as elements and take their room from
            // there.
            match = scenario && !scenario->getFlag(KnxSceneFlag) && scenario->getScenario_id() == id;
        } else {
            const auto *logic = qobject_cast<const psoe_thermo_logic *>(it.value());
            match = logic && logic->getThermo_id() == id;
        }
        // A later match without rooms does not erase a room already found. With matches in "Hall",
        // then none, the result is "Hall".
        if (match && !it.value()->getRooms().isEmpty())
            room = nameOfElement(it.value()->getRooms().first());
    }
    return room;
}

} // namespace

// Leaves the list empty, so the flags can be set first; rows appear once updateData is called.
ItemPickerList::ItemPickerList(QObject *parent)
    : QAbstractListModel(parent)
{
}

ItemPickerList::ItemPickerList(bool checkForScenaryEnabled, bool showRules, bool showNotifications, QObject *parent)
    : QAbstractListModel(parent)
    , checkForScenaryEnabled(checkForScenaryEnabled)
    , showRules(showRules)
    , showNotifications(showNotifications)
{
    // The flags passed in are already stored by the initialiser list, so this first fill respects
    // them.
    updateData();
}

int ItemPickerList::rowCount(const QModelIndex &parent) const
{
    // A flat list has no children, so a valid parent must report zero rows.
    return parent.isValid() ? 0 : entries.size();
}

QHash<int, QByteArray> ItemPickerList::roleNames() const
{
    return {{ITEM_PICKER_ID, "id"},          {ITEM_PICKER_NAME, "name"}, {ITEM_PICKER_TYPE, "type"},
            {ITEM_PICKER_RAW_TYPE, "rawType"}, {ITEM_PICKER_ICON, "icon"}, {ITEM_PICKER_ROOM, "room"},
            {ITEM_PICKER_SORT_GROUP, "group"}};
}

// Reads the stores on each call, so a renamed target shows its new name when the row is next
// drawn. A key that has since disappeared gives an empty text, not an error.
QVariant ItemPickerList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || index.row() < 0 || index.row() >= entries.size())
        return QVariant();
    // Both are references into entries and hold only as long as the list is not rebuilt during the
    // call.
    const QString &key = entries.at(index.row()).first;
    const QString &kind = entries.at(index.row()).second;
    DbMan *db = dbman();
    Theme *theme = Theme::getInstance();
    switch (role) {
    case ITEM_PICKER_ID:
        return key;
    case ITEM_PICKER_RAW_TYPE:
        return kind;
    case ITEM_PICKER_TYPE:
        // Thermostat logic appears under the same heading as elements, though its rows keep their
        // own kind and key.
        if (kind == KindItem || kind == KindThermo)
            return tr("Elements", "Visualization::Popup::Picker::Label - The name for the element section");
        if (kind == KindScenary)
            return tr("Sequences", "Visualization::Popup::Picker::Label - The name for the sequence section");
        if (kind == KindRules)
            return tr("Rules", "Visualization::Popup::Picker::Label - The name for the rule section");
        if (kind == KindNotify)
            return tr("Notifications", "Visualization::Popup::Picker::Label - The name for the notification section");
        return QString();
    case ITEM_PICKER_SORT_GROUP:
        // The groups are texts and sort as such; their order is the one in which updateData
        // appends the kinds.
        if (kind == KindItem || kind == KindThermo)
            return QStringLiteral("01");
        if (kind == KindScenary)
            return QStringLiteral("02");
        if (kind == KindRules)
            return QStringLiteral("03");
        if (kind == KindNotify)
            return QStringLiteral("04");
        return QString();
    case ITEM_PICKER_NAME:
        if (kind == KindItem)
            return nameOfElement(key);
        if (kind == KindScenary) {
            ps_object_scenary_t *scenario = db && db->getScenary_store() ? db->getScenary_store()->getScenaryByKey(key) : nullptr;
            return scenario ? scenario->getName() : QString();
        }
        if (kind == KindRules) {
            // The copy is owned here and deleted on return, after its name has been read.
            const std::unique_ptr<ps_object_rules_t> rule(
                db && db->getRules_store() ? db->getRules_store()->getModel()->getCopyByKey(key) : nullptr);
            return rule ? rule->getName() : QString();
        }
        if (kind == KindNotify) {
            const std::unique_ptr<ps_object_notify_t> notification(
                db && db->getNotify_store() ? db->getNotify_store()->getModel_notification()->getCopyByKey(key) : nullptr);
            return notification ? notification->getName() : QString();
        }
        if (kind == KindThermo) {
            // The key of such a row is a thermostat id and not an element key, so the name comes
            // from the thermostat store.
            const std::unique_ptr<ps_object_thermostat_t> thermostat(
                db && db->getThermo_store() ? db->getThermo_store()->getModel()->getCopyByKey(key) : nullptr);
            return thermostat ? thermostat->getName() : QString();
        }
        return QString();
    case ITEM_PICKER_ICON:
        if (kind == KindItem) {
            const ps_object_element_t *element = elements().value(key, nullptr);
            return element ? theme->getIconNameForElement(element) : QString();
        }
        if (kind == KindScenary)
            return theme->getIconNameForScenario();
        if (kind == KindRules)
            return theme->getIconNameForRule();
        if (kind == KindNotify)
            return theme->getIconNameForNotification();
        if (kind == KindThermo) {
            // The icon belongs to an element, so the logic element that carries this id has to be
            // searched for; with several, the last one wins. Without any, the icon stays empty.
            QString icon;
            const ps_elements_map all = elements();
            for (const ps_object_element_t *element : all) {
                const auto *logic = qobject_cast<const psoe_thermo_logic *>(element);
                if (logic && logic->getThermo_id() == key)
                    icon = theme->getIconNameForElement(element);
            }
            return icon;
        }
        return QString();
    case ITEM_PICKER_ROOM:
        if (kind == KindItem) {
            const ps_object_element_t *element = elements().value(key, nullptr);
            return element && !element->getRooms().isEmpty() ? nameOfElement(element->getRooms().first()) : QString();
        }
        // Sequences and thermostats reach a room only through a linked element; rules and
        // notifications have none and fall through to the empty text.
        if (kind == KindScenary || kind == KindThermo)
            return roomOfLinked(kind, key);
        return QString();
    default:
        return QVariant();
    }
}

// Like the other setters, this changes the flag and emits its signal but leaves the rows alone.
// Several flags can be set in a row and followed by a single updateData.
void ItemPickerList::setCheckForScenaryEnabled(bool value)
{
    checkForScenaryEnabled = value;
    emit checkForScenaryEnabledChanged(value);
}

void ItemPickerList::setShowRules(bool value)
{
    showRules = value;
    emit showRulesChanged(value);
}

void ItemPickerList::setShowNotifications(bool value)
{
    showNotifications = value;
    emit showNotificationsChanged(value);
}

void ItemPickerList::setShowScenary(bool value)
{
    showScenary = value;
    emit showScenaryChanged(value);
}

void ItemPickerList::setShowThermoLogic(bool value)
{
    showThermoLogic = value;
    emit showThermoLogicChanged(value);
}

void ItemPickerList::updateData()
{
    // Rows may change only between this call and endResetModel, so that attached views drop their
    // old indexes and read the list afresh.
    beginResetModel();
    entries.clear();
    const ps_elements_map all = elements();
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        const ps_object_element_t *element = it.value();
        if (!element)
            continue;
        // With the check on, an element needs SequenceFlag to be listed. This applies to elements
        // and thermostat logic; sequences, rules and notifications are not tested.
        const bool allowed = !checkForScenaryEnabled || element->getFlag(SequenceFlag);
        if (element->getTypeIndex() == TypeThermoLogic) {
            const auto *logic = qobject_cast<const psoe_thermo_logic *>(element);
            // Stores the thermostat id in place of the element key, so two logic elements with the
            // same id give two rows with the same key.
            if (showThermoLogic && allowed && logic)
                entries.append({logic->getThermo_id(), KindThermo});
            // Skips the element even when it was not listed, so thermostat logic never shows up as
            // a plain element.
            continue;
        }
        // Plain scenarios are listed as scenarios.
        if (element->getTypeIndex() == TypeScenario && !element->getFlag(KnxSceneFlag))
            continue;
        // KNX scenes get this far and are treated like other elements: they need at least one
        // function to offer something to a step.
        if (!element->getFunction_map().isEmpty() && allowed)
            entries.append({it.key(), KindItem});
    }
    DbMan *db = dbman();
    // The sequences come from their own store, so one without a linked element is listed too, with
    // an empty room.
    if (showScenary && db && db->getScenary_store()) {
        const auto scenarios = db->getScenary_store()->getObjectsList();
        for (auto it = scenarios.cbegin(); it != scenarios.cend(); ++it)
            entries.append({it.key(), KindScenary});
    }
    if (showRules && db && db->getRules_store()) {
        for (const QString &key : db->getRules_store()->getModel()->getKeyList())
            entries.append({key, KindRules});
    }
    if (showNotifications && db && db->getNotify_store()) {
        for (const QString &key : db->getNotify_store()->getModel_notification()->getKeyList())
            entries.append({key, KindNotify});
    }
    endResetModel();
}

// Accepts any index, so -1 for "nothing selected" is simply false. The typed tests and key getters
// below rely on this bounds check.
bool ItemPickerList::isKind(int index, const QString &kind) const
{
    return index >= 0 && index < entries.size() && entries.at(index).second == kind;
}

// Returns an empty text for a wrong kind as well as for a bad index, so a key cannot be taken for
// one of another store.
QString ItemPickerList::keyOfKind(int index, const QString &kind) const
{
    return isKind(index, kind) ? entries.at(index).first : QString();
}

// False for thermostat rows, although they share the heading and sort group of the elements.
bool ItemPickerList::isElement(int index) const
{
    return isKind(index, KindItem);
}

bool ItemPickerList::isScenario(int index) const
{
    return isKind(index, KindScenary);
}

bool ItemPickerList::isRule(int index) const
{
    return isKind(index, KindRules);
}

bool ItemPickerList::isNotification(int index) const
{
    return isKind(index, KindNotify);
}

bool ItemPickerList::isThermoLogic(int index) const
{
    return isKind(index, KindThermo);
}

QString ItemPickerList::getElementKeyByIndex(int index) const
{
    return keyOfKind(index, KindItem);
}

QString ItemPickerList::getScenaryKeyByIndex(int index) const
{
    return keyOfKind(index, KindScenary);
}

QString ItemPickerList::getRuleKeyByIndex(int index) const
{
    return keyOfKind(index, KindRules);
}

QString ItemPickerList::getNotificationKeyByIndex(int index) const
{
    return keyOfKind(index, KindNotify);
}

// Gives the thermostat id, which must not be used to look up an element.
QString ItemPickerList::getThermoLogicKeyByIndex(int index) const
{
    return keyOfKind(index, KindThermo);
}

// Hands the row to the add method for its kind. A null list or an index out of range adds nothing.
void ItemPickerList::createScenarioAction(int index, ScenarioActionsList *steps)
{
    if (!steps || index < 0 || index >= entries.size())
        return;
    const QString &key = entries.at(index).first;
    const QString &kind = entries.at(index).second;
    if (kind == KindItem) {
        // The element is looked up again, because it may have gone since the last updateData; in
        // that case no step is added. The other kinds pass on only their key.
        if (ps_object_element_t *element = elements().value(key, nullptr))
            steps->addStepFromElement(element);
    } else if (kind == KindScenary) {
        steps->addStepFromScenaryKey(key);
    } else if (kind == KindRules) {
        steps->addStepFromRuleKey(key);
    } else if (kind == KindNotify) {
        steps->addStepFromNotificationKey(key);
    } else if (kind == KindThermo) {
        steps->addStepFromThermoLogicKey(key);
    }
}

/*
 * Holds the fields of one scenario step and the behaviour its kinds share. The constructor copies
 * the record once, the setters change only that copy and announce real changes, and writeBack()
 * puts the copy back into the record. Room, permission and visibility have neutral defaults here;
 * subclasses that find an element for their target override them with the help of roomOf().
 */
#include "ScenarioAction.h"

#include "DbMan.h"
#include "ElementStore.h"
#include "Theme.h"

#include "persistent/objects/ps_object_element_t.h"
#include "persistent/objects/ps_object_t.h"

#include <QDebug>

using namespace database::persistent::objects;

namespace {
// Tested by roomOf() on the element and on its room alike.
constexpr int VisibleFlag = 2;
}

ScenarioAction::ScenarioAction(DbMan *dbman, const QString &stepID, ps_object_t *record, QObject *parent)
    : QObject(parent)
    , dbman(dbman)
    , stepID(stepID)
    , record(record)
{
    // Without a record the header's defaults stay: enabled, order 1, delay 0 and empty texts. The
    // members are assigned directly, so building a step emits no signal.
    if (record) {
        enabled = record->getEnabled();
        order = record->getOrder();
        delay = record->getDelay();
        type = record->getType();
        id = record->getId();
        value = record->getValue();
        args = record->getArgs();
    }
}

QString ScenarioAction::getParentRoom()
{
    return QString();
}

QVariantMap ScenarioAction::getParentPermission()
{
    return QVariantMap();
}

QVariantMap ScenarioAction::getParentRoomPermission()
{
    return QVariantMap();
}

bool ScenarioAction::isParentVisible()
{
    return true;
}

void ScenarioAction::writeBack()
{
    if (!record)
        return;
    // The names must match the record's declared properties: QObject::setProperty() turns an
    // unknown name into a dynamic property, and the field would keep its old value.
    record->setProperty("enabled", enabled);
    record->setProperty("order", order);
    record->setProperty("delay", delay);
    record->setProperty("type", type);
    record->setProperty("id", id);
    record->setProperty("value", value);
    record->setProperty("args", args);
}

// Only the first room counts. A missing link ends the search with what is known so far: no element
// gives an empty, visible result, no room gives the element's own flag. An element with the flag
// set, in a room without it, comes out as not visible.
ScenarioAction::RoomOf ScenarioAction::roomOf(const ps_object_element_t *element) const
{
    RoomOf room;
    if (!element)
        return room;
    room.visible = element->getFlag(VisibleFlag);
    const QStringList rooms = element->getRooms();
    ElementStore *store = dbman ? dbman->getElement_store() : nullptr;
    if (rooms.isEmpty() || !store)
        return room;
    const ps_object_element_t *roomElement = store->getObjects_list().value(rooms.first(), nullptr);
    if (!roomElement)
        return room;
    room.name = roomElement->getName();
    room.permission = roomElement->getAuth();
    room.visible = room.visible && roomElement->getFlag(VisibleFlag);
    return room;
}

QString ScenarioAction::iconForType(DbMan *dbman, const QString &type, const QString &id)
{
    const QString circle = QStringLiteral("_ico_circle");
    ElementStore *store = dbman ? dbman->getElement_store() : nullptr;
    if (type == QLatin1String("@item")) {
        const QList<ps_object_element_t *> elements = store ? store->getElementsWithFunctionId(id)
                                                            : QList<ps_object_element_t *>();
        // Several elements may use the same function id; the first one found lends its icon.
        return elements.isEmpty() ? circle : Theme::getInstance()->getIconNameForElement(elements.first());
    }
    if (type == QLatin1String("@scenary"))
        return QStringLiteral("_ico_szenario");
    if (type == QLatin1String("@notify"))
        return QStringLiteral("_ico_notification_user");
    if (type == QLatin1String("@thermo")) {
        ps_object_element_t *element = store ? store->getElementByThermoLogicId(id) : nullptr;
        return element ? Theme::getInstance()->getIconNameForElement(element) : circle;
    }
    if (type == QLatin1String("@rules"))
        qWarning() << "TODO: FIND ICON FOR RULES";
    return circle;
}

void ScenarioAction::setID(QString newId)
{
    if (id == newId)
        return;
    id = newId;
    emit idChanged(id);
    // Name and icon can depend on the id, so views must read them again as well.
    emit parentNameChanged();
    emit parentIconChanged();
}

void ScenarioAction::setDelay(int newDelay)
{
    if (delay == newDelay)
        return;
    delay = newDelay;
    emit delayChanged(delay);
}

void ScenarioAction::setEnabled(bool newEnabled)
{
    if (enabled == newEnabled)
        return;
    enabled = newEnabled;
    emit enabledChanged(enabled);
}

void ScenarioAction::setOrder(int newOrder)
{
    if (order == newOrder)
        return;
    order = newOrder;
    emit orderChanged(order);
}

void ScenarioAction::setType(QString newType)
{
    if (type == newType)
        return;
    type = newType;
    emit typeChanged(type);
    emit parentNameChanged();
    emit parentIconChanged();
}

void ScenarioAction::setArgs(QString newArgs)
{
    if (args == newArgs)
        return;
    args = newArgs;
    emit argsChanged(args);
}

void ScenarioAction::setValue(QString newValue)
{
    if (value == newValue)
        return;
    value = newValue;
    emit valueChanged(value);
}

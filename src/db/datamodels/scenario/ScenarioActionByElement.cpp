/*
 * Ties an item step to the first element that uses its id as a function id. lookUp() finds that
 * element when the step is built and again after a change of id, and the answers about name,
 * permission and functions come from it through target(). The element store translates between
 * function ids, function keys and positions.
 */
#include "ScenarioActionByElement.h"

#include "DbMan.h"
#include "ElementStore.h"
#include "Theme.h"

#include "persistent/objects/ps_object_element_t.h"

#include <QQmlEngine>

using namespace database::persistent::objects;

ScenarioActionByElement::ScenarioActionByElement(DbMan *dbman, const QString &stepID, ps_object_t *record,
                                                 QObject *parent)
    : ScenarioAction(dbman, stepID, record, parent)
{
    // The base constructor has already copied the id that the lookup needs.
    lookUp();
}

void ScenarioActionByElement::lookUp()
{
    ElementStore *store = dbman ? dbman->getElement_store() : nullptr;
    const QList<ps_object_element_t *> elements = store ? store->getElementsWithFunctionId(getID())
                                                        : QList<ps_object_element_t *>();
    element = elements.isEmpty() ? nullptr : elements.first();
    // Keeps the QML engine from garbage-collecting an element that the step does not own.
    if (element)
        QQmlEngine::setObjectOwnership(element, QQmlEngine::CppOwnership);
}

ps_object_element_t *ScenarioActionByElement::target()
{
    // The guarded pointer is null when no element was found or the element has been deleted since;
    // callers get a usable object either way.
    if (element)
        return element;
    // Never shared with the stores; it goes with the step.
    if (!placeholder) {
        placeholder = new ps_object_element_t(this);
        QQmlEngine::setObjectOwnership(placeholder, QQmlEngine::CppOwnership);
    }
    return placeholder;
}

int ScenarioActionByElement::getIdIndex()
{
    ElementStore *store = dbman ? dbman->getElement_store() : nullptr;
    if (!store)
        return -1;
    // Goes from id to key to position in the function list; an id without a key gives -1.
    const QString key = store->mapFunctionIdToKey(target(), getID());
    return key.isEmpty() ? -1 : store->getFunctionKeyIndex(target(), key);
}

QString ScenarioActionByElement::getParentIcon()
{
    return iconForType(dbman, getType(), getID());
}

QString ScenarioActionByElement::getParentName()
{
    return target()->getName();
}

QString ScenarioActionByElement::getParentRoom()
{
    // Passes the element itself, not target(): roomOf() answers a null element with an empty name.
    return roomOf(element).name;
}

QVariantMap ScenarioActionByElement::getParentPermission()
{
    return target()->getAuth();
}

QVariantMap ScenarioActionByElement::getParentRoomPermission()
{
    return roomOf(element).permission;
}

bool ScenarioActionByElement::isParentVisible()
{
    return roomOf(target()).visible;
}

QString ScenarioActionByElement::getFunctionId(const QString &functionKey)
{
    ElementStore *store = dbman ? dbman->getElement_store() : nullptr;
    return store ? store->getFunctionItemId(target(), functionKey) : QString();
}

QString ScenarioActionByElement::getFunctionArgs(const QString &)
{
    return QString();
}

QStringList ScenarioActionByElement::getFunctions()
{
    ElementStore *store = dbman ? dbman->getElement_store() : nullptr;
    return store ? store->getFunctionKeys(target()) : QStringList();
}

QString ScenarioActionByElement::getFunctionKey(const QString &targetId)
{
    ElementStore *store = dbman ? dbman->getElement_store() : nullptr;
    return store ? store->mapFunctionIdToKey(target(), targetId) : QString();
}

QMap<QString, QString> ScenarioActionByElement::getFunctionActions()
{
    ElementStore *store = dbman ? dbman->getElement_store() : nullptr;
    return store ? store->getFunctionActions(target(), getFunctionKey(getID())) : QMap<QString, QString>();
}

void ScenarioActionByElement::setID(QString newId)
{
    if (newId == getID())
        return;
    ScenarioAction::setID(newId);
    lookUp();
    // The base class emitted these before lookUp() ran, when target() still gave the old element;
    // the second round makes views read the new one.
    emit parentNameChanged();
    emit parentIconChanged();
}

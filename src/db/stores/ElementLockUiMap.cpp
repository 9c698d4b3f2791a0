/*
 * Reads and writes an element's lock map through Qt's property system, by name, without knowing
 * the element's class. The functions first test that the property is there, because setProperty()
 * on an undeclared name would add a dynamic property instead.
 */
#include "ElementLockUiMap.h"

#include <QVariant>
#include <QVariantMap>

namespace {
const char *const LockMapProperty = "lock_ui_map";
}

ElementLockUiMap::ElementLockUiMap(QObject *parent)
    : QObject(parent)
{
}

bool ElementLockUiMap::setBehaviour(QObject *element, const QString &functionKey, const QString &value)
{
    if (!element || functionKey.isEmpty() || !element->property(LockMapProperty).isValid())
        return false;
    // Starts from an empty map, so at most one behaviour is stored: setting a second key drops the
    // first.
    QVariantMap map;
    if (!value.isEmpty())
        map.insert(functionKey, value);
    return element->setProperty(LockMapProperty, QVariant(map));
}

bool ElementLockUiMap::clear(QObject *element)
{
    if (!element || !element->property(LockMapProperty).isValid())
        return false;
    return element->setProperty(LockMapProperty, QVariant(QVariantMap()));
}

QString ElementLockUiMap::behaviour(QObject *element, const QString &functionKey)
{
    if (!element || functionKey.isEmpty())
        return QString();
    const QVariant stored = element->property(LockMapProperty);
    if (stored.userType() != QMetaType::QVariantMap)
        return QString();
    return stored.toMap().value(functionKey).toString();
}

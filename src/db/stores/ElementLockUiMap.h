#pragma once

#include <QObject>
#include <QString>

// The stored behaviour of a locked element for the interface: the value
// its lock function sends, kept in the element's lock map under the
// function's key. Written from C++ so that the map reaches the element as a
// map (a script object given to a variant property does not).
class ElementLockUiMap : public QObject
{
    Q_OBJECT

public:
    explicit ElementLockUiMap(QObject *parent = nullptr);

    // An empty value stores no behaviour. False for no element or no key.
    Q_INVOKABLE static bool setBehaviour(QObject *element, const QString &functionKey, const QString &value);
    // Empties the map. False for no element.
    Q_INVOKABLE static bool clear(QObject *element);
    // The stored value, or "" for none.
    Q_INVOKABLE static QString behaviour(QObject *element, const QString &functionKey);
};

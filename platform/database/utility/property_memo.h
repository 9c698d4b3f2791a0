#ifndef DATABASE_UTILITY_PROPERTY_MEMO_H
#define DATABASE_UTILITY_PROPERTY_MEMO_H

#include <QHash>
#include <QMetaObject>
#include <QMetaProperty>
#include <QPair>

namespace database {
namespace utility {

// What `Make` works out from a property's declaration alone (its type and
// flags, never an object), worked out once per thread and property: telling
// a property's kind parses its type's name, which the walks through the
// records would otherwise do at every step. Each function keeps a table of
// its own.
template<auto Make>
auto perProperty(const QMetaProperty &property) -> decltype(Make(property))
{
    using Value = decltype(Make(property));
    thread_local QHash<QPair<const QMetaObject *, int>, Value> known;
    const QPair<const QMetaObject *, int> key(property.enclosingMetaObject(), property.propertyIndex());
    const auto it = known.constFind(key);
    if (it != known.constEnd())
        return *it;
    const Value value = Make(property);
    known.insert(key, value);
    return value;
}

} // namespace utility
} // namespace database

#endif // DATABASE_UTILITY_PROPERTY_MEMO_H

#pragma once

#include "utility/apply_result_t.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMetaProperty>
#include <QPair>
#include <QStringList>

class QObject;

namespace database {
namespace utility {

// Addresses the data of a part by path: the keys of its JSON form. A path
// segment names a stored property; a QObject-pointer property leads into
// that object, a property holding a map of QObject pointers leads to the
// entry of the next segment, and any other property is plain JSON that the
// rest of the path addresses inside. A segment that is no property of an
// object that holds exactly one map of objects (or one named
// "objects_list") is taken as a key of that map, so "items/12" and
// "items/objects_list/12" name the same record.
//
// Setting a value at a path:
// - an object at an object merges its keys into it (unknown keys counted);
// - an object at a map entry updates the entry in place, or adds it;
// - null at a map entry removes it; null or an object at a map replaces the
//   whole map;
// - a value at a plain property (or inside it) writes the property.
// A record given none of its fields (at any depth) is refused. Failures are
// counted in the result and never change what they concern.
// Objects deriving from table_t apply paths below them themselves.
class object_tree_t
{
public:
    using held_t = QPair<QStringList, QObject *>;

    static bool apply(QObject *node, const QStringList &path, const QJsonValue &value,
                      apply_result_t &result);
    // The generic rules on `node`, without asking a table.
    static bool applyGeneric(QObject *node, const QStringList &path, const QJsonValue &value,
                             apply_result_t &result);

    // The JSON at a path; *found false (and null) when the path names nothing.
    static QJsonValue value(const QObject *node, const QStringList &path, bool *found);
    static QJsonValue valueGeneric(const QObject *node, const QStringList &path, bool *found);

    // The JSON form of an object (a table's own form for tables).
    static QJsonObject objectJson(const QObject *object);

    // Path of `target` below `root`.
    static bool locate(const QObject *root, const QObject *target, QStringList *path);
    // The objects `node` holds directly, each with its path below `node`.
    static QList<held_t> held(const QObject *node);
    static QList<held_t> heldGeneric(const QObject *node);

    // The value inside plain JSON at a path.
    static QJsonValue jsonAt(const QJsonValue &json, const QStringList &path, bool *found);
    // `json` with `value` put at the path (null removes an object key);
    // intermediate objects are created. *ok false when the path crosses a
    // value that is neither an object nor an array.
    static QJsonValue jsonWith(const QJsonValue &json, const QStringList &path,
                               const QJsonValue &value, bool *ok);

    // Kind of a stored property.
    enum class kind_t { plain, object, objectMap };
    static kind_t kindOf(const QMetaProperty &property);
    // The stored property of that name, or an invalid one.
    static QMetaProperty storedProperty(const QObject *object, const QString &name);
    // The property holding the map that free keys address, or an invalid one.
    static QMetaProperty keyedMap(const QObject *object);
    // The JSON of one property's value.
    static QJsonValue propertyJson(const QObject *object, const QMetaProperty &property);

private:
    static bool applyObject(QObject *node, const QJsonValue &value, apply_result_t &result);
    static bool applyMapPath(QObject *node, const QMetaProperty &property,
                             const QStringList &path, const QJsonValue &value,
                             apply_result_t &result);
    static bool setMap(QObject *node, const QMetaProperty &property, const QJsonValue &value,
                       apply_result_t &result);
    static bool rewriteMap(QObject *node, const QMetaProperty &property, const QString &key,
                           const QJsonValue &value, apply_result_t &result);
    static bool setPlain(QObject *node, const QMetaProperty &property, const QStringList &path,
                         const QJsonValue &value, apply_result_t &result);
    static bool search(const QObject *node, const QObject *target, const QStringList &prefix,
                       int depth, QStringList *path);
};

} // namespace utility
} // namespace database

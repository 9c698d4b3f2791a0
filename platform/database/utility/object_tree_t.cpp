/*
 * Reads, changes and locates values in a tree of QObjects by a path of names, using Qt's property
 * system instead of code for each class. A path segment is looked up as a stored property, then as
 * a key of the map keyedMap picks; the rest goes to the object found there, until a plain value is
 * reached and the path goes on through its JSON. A table_t is handed the path and answers itself.
 * Changes enter the objects through record_codec_t, while apply_result_t collects errors and
 * whether something changed.
 */
#include "utility/object_tree_t.h"

#include "utility/property_memo.h"
#include "utility/record_codec_t.h"
#include "utility/record_t.h"
#include "utility/table_t.h"

#include <QAssociativeIterable>
#include <QJsonArray>
#include <QMetaObject>
#include <QSet>
#include <QVariantMap>

namespace database {
namespace utility {

namespace {

// search() does not record the objects it has been to, so this cap is what ends the descent when
// pointers lead round in a loop. Depth starts at 0 and 12 is still searched, so a target is found
// up to 13 steps below the root.
constexpr int MaxSearchDepth = 12;

QString classOf(const QObject *object)
{
    return QString::fromLatin1(object->metaObject()->className());
}

// Brings the map types a property may have into one form, sorted by key. A type that neither
// converts to a QVariantMap nor has an associative iterable gives an empty result, the same as a
// map with no entries.
QVariantMap mapEntries(const QObject *node, const QMetaProperty &property)
{
    const QVariant value = property.read(node);
    if (value.canConvert<QVariantMap>())
        return value.value<QVariantMap>();
    QVariantMap entries;
    if (!QMetaType::hasRegisteredConverterFunction(
            value.userType(), qMetaTypeId<QtMetaTypePrivate::QAssociativeIterableImpl>()))
        return entries;
    const QAssociativeIterable map = value.value<QAssociativeIterable>();
    for (auto it = map.begin(); it != map.end(); ++it)
        entries.insert(it.key().toString(), it.value());
    return entries;
}

// Gives null both for a key that is not there and for one that holds a null pointer; callers treat
// the two alike.
QObject *mapEntry(const QObject *node, const QMetaProperty &property, const QString &key)
{
    // One key is found in the map itself, without a copy of all its entries.
    const QVariant value = property.read(node);
    const int type = value.userType();
    if (type == QMetaType::QVariantMap || type == QMetaType::QVariantHash
        || QMetaType::hasRegisteredConverterFunction(
            type, qMetaTypeId<QtMetaTypePrivate::QAssociativeIterableImpl>()))
        return value.value<QAssociativeIterable>().value(key).value<QObject *>();
    return mapEntries(node, property).value(key).value<QObject *>();
}

// Counts the fields that the records in a value for `property` do not have.
void countUnknown(const QObject *node, const QMetaProperty &property, const QJsonValue &value,
                  apply_result_t &result)
{
    QStringList unknown;
    record_codec_t::unknownFieldsOf(property, value,
                                    QLatin1String(property.name()) + QLatin1Char('/'), &unknown);
    // Only raises the error count: the callers go on and apply the rest, so a change can return
    // true with errors counted.
    for (const QString &field : qAsConst(unknown))
        result.fail(QStringLiteral("%1 has no field '%2'").arg(classOf(node), field));
}

// Counts each record (at `paths` below `where`) that names none of its
// fields; true when there is one, and the value is refused.
bool refuseFieldless(const QString &where, const QStringList &paths, apply_result_t &result)
{
    for (const QString &path : paths)
        result.fail(QStringLiteral("%1: no known field")
                        .arg(path.isEmpty() ? where : where + QLatin1Char('/') + path));
    return !paths.isEmpty();
}

// Has to run before the value goes to record_codec_t, so that a refused value leaves the object as
// it was.
bool fieldless(const QObject *node, const QMetaProperty &property, const QJsonValue &value,
               apply_result_t &result)
{
    return refuseFieldless(classOf(node) + QLatin1Char('.') + QLatin1String(property.name()),
                           record_codec_t::fieldlessRecordsOf(property, value), result);
}

// The kind the property's declared type gives.
object_tree_t::kind_t kindOfDeclared(const QMetaProperty &property)
{
    // Decided by the declared type alone, so the kind is the same while the pointer is null or the
    // map empty.
    const int type = property.userType();
    if (QMetaType::typeFlags(type) & QMetaType::PointerToQObject)
        return object_tree_t::kind_t::object;
    QByteArray name = QMetaType::typeName(type);
    name.replace(' ', "");
    static const QByteArray mapPrefix("QMap<QString,");
    if (name.startsWith(mapPrefix) && name.endsWith("*>")) {
        // For "QMap<QString,QObject*>", 22 characters with a prefix of 13, mid(13, 8) leaves
        // "QObject*" without the closing bracket. The element type must be known to QMetaType
        // under that name; otherwise type() gives 0, the flag is not set and the map counts as
        // plain.
        const QByteArray element = name.mid(mapPrefix.size(), name.size() - mapPrefix.size() - 1);
        const int elementType = QMetaType::type(element.constData());
        if (QMetaType::typeFlags(elementType) & QMetaType::PointerToQObject)
            return object_tree_t::kind_t::objectMap;
    }
    return object_tree_t::kind_t::plain;
}

} // namespace

object_tree_t::kind_t object_tree_t::kindOf(const QMetaProperty &property)
{
    return perProperty<kindOfDeclared>(property);
}

// An invalid QMetaProperty means there is no such field, which callers test with isValid().
// objectName is left out because QObject itself brings it along, and a property whose STORED
// attribute is false for this object counts as absent.
QMetaProperty object_tree_t::storedProperty(const QObject *object, const QString &name)
{
    if (name == QLatin1String("objectName"))
        return QMetaProperty();
    const QMetaObject *mo = object->metaObject();
    const int index = mo->indexOfProperty(name.toLatin1().constData());
    if (index < 0)
        return QMetaProperty();
    const QMetaProperty property = mo->property(index);
    return property.isStored(object) ? property : QMetaProperty();
}

// Picks the map whose keys may stand in a path without the map's own name: objects_list if there
// is one, else the only map of objects, else a plain map that is the only stored field. With two
// or more maps of objects and no objects_list none is picked, since a key could belong to either.
QMetaProperty object_tree_t::keyedMap(const QObject *object)
{
    const QMetaObject *mo = object->metaObject();
    QMetaProperty found;
    int count = 0;
    for (int i = 0; i < mo->propertyCount(); ++i) {
        const QMetaProperty property = mo->property(i);
        if (!property.isStored(object) || kindOf(property) != kind_t::objectMap)
            continue;
        if (qstrcmp(property.name(), "objects_list") == 0)
            return property;
        found = property;
        ++count;
    }
    if (count == 1)
        return found;
    if (count > 1)
        return QMetaProperty();
    // No map of objects: an object whose only field is a plain map.
    for (int i = 0; i < mo->propertyCount(); ++i) {
        const QMetaProperty property = mo->property(i);
        if (!property.isStored(object) || qstrcmp(property.name(), "objectName") == 0)
            continue;
        if (found.isValid())
            return QMetaProperty();
        found = property;
    }
    if (!found.isValid())
        return found;
    const int type = found.userType();
    const bool isMap = type == QMetaType::QVariantMap || type == QMetaType::QVariantHash
        || type == QMetaType::QJsonObject
        || QByteArray(QMetaType::typeName(type)).startsWith("QMap<QString,");
    if (!isMap)
        return QMetaProperty();
    return found;
}

// A null child becomes JSON null rather than an empty object, so the two stay distinct for a
// reader.
QJsonValue object_tree_t::propertyJson(const QObject *object, const QMetaProperty &property)
{
    if (kindOf(property) == kind_t::object) {
        const QObject *child = property.read(object).value<QObject *>();
        return child ? QJsonValue(objectJson(child)) : QJsonValue(QJsonValue::Null);
    }
    return record_codec_t::writeProperty(object, property);
}

QJsonObject object_tree_t::objectJson(const QObject *object)
{
    if (!object)
        return QJsonObject();
    if (const auto *table = qobject_cast<const table_t *>(object))
        return table->toJson();
    return record_codec_t::write(object);
}

// ---- applying -------------------------------------------------------------

bool object_tree_t::apply(QObject *node, const QStringList &path, const QJsonValue &value,
                          apply_result_t &result)
{
    if (auto *table = qobject_cast<table_t *>(node))
        return table->applyPath(path, value, result);
    return applyGeneric(node, path, value, result);
}

bool object_tree_t::applyGeneric(QObject *node, const QStringList &path,
                                 const QJsonValue &value, apply_result_t &result)
{
    if (path.isEmpty())
        return applyObject(node, value, result);
    // A stored field wins over a map key of the same name; an entry with such a key is reached
    // only by putting the map's name before it.
    const QString &segment = path.first();
    const QMetaProperty property = storedProperty(node, segment);
    if (!property.isValid()) {
        // The map's name was left out, so the path is passed on whole with the key as its first
        // segment: where keyedMap picks objects_list, {"7", "label"} acts like {"objects_list",
        // "7", "label"}.
        const QMetaProperty map = keyedMap(node);
        if (map.isValid()) {
            if (kindOf(map) == kind_t::objectMap)
                return applyMapPath(node, map, path, value, result);
            return setPlain(node, map, path, value, result);
        }
        result.unroutable(QStringLiteral("%1 has no field '%2'").arg(classOf(node), segment));
        return false;
    }
    const QStringList rest = path.mid(1);
    switch (kindOf(property)) {
    case kind_t::object: {
        QObject *child = property.read(node).value<QObject *>();
        // There is no child to pass the path to. A value for the child itself can still be set
        // through the codec, but a field below it is reported as missing.
        if (!child) {
            if (!rest.isEmpty()) {
                result.missing(QStringLiteral("%1.%2 is empty").arg(classOf(node), segment));
                return false;
            }
            return setPlain(node, property, rest, value, result);
        }
        return apply(child, rest, value, result);
    }
    case kind_t::objectMap:
        if (rest.isEmpty())
            return setMap(node, property, value, result);
        return applyMapPath(node, property, rest, value, result);
    case kind_t::plain:
        break;
    }
    return setPlain(node, property, rest, value, result);
}

bool object_tree_t::applyObject(QObject *node, const QJsonValue &value, apply_result_t &result)
{
    // newInstance() needs an invokable constructor taking a QObject pointer and gives null without
    // one. The new object's JSON is then applied like any given value; a null in it is passed on
    // to a child that exists, so the clearing works its way down.
    if (value.isNull()) {
        // Back to the state of a new object of the class.
        QObject *fresh = node->metaObject()->newInstance(Q_ARG(QObject *, nullptr));
        if (!fresh) {
            result.fail(QStringLiteral("%1 cannot be cleared").arg(classOf(node)));
            return false;
        }
        const QJsonObject defaults = objectJson(fresh);
        delete fresh;
        return applyObject(node, defaults, result);
    }
    if (!value.isObject()) {
        result.fail(QStringLiteral("%1 needs an object").arg(classOf(node)));
        return false;
    }
    const QJsonObject json = value.toObject();
    if (qobject_cast<table_t *>(node)) {
        // A table applies each of its fields itself.
        bool ok = true;
        // The call stands before "&& ok" so that one failed field does not keep the later ones
        // from being applied.
        for (auto it = json.constBegin(); it != json.constEnd(); ++it)
            ok = apply(node, {it.key()}, it.value(), result) && ok;
        return ok;
    }
    // A record given none of its fields, itself or one it holds, is refused
    // whole rather than partly applied.
    if (refuseFieldless(classOf(node), record_codec_t::fieldlessRecords(node->metaObject(), json),
                        result))
        return false;
    // Plain fields are gathered for a single codec read, while child objects and maps are applied
    // one by one, so that objects already there can be updated in place.
    QJsonObject plain;
    QStringList nested;
    for (auto it = json.constBegin(); it != json.constEnd(); ++it) {
        // Only the object's own fields count here; a map key that a path may use without the map's
        // name is unknown in a whole object. An unknown field adds an error but leaves ok alone.
        const QMetaProperty property = storedProperty(node, it.key());
        if (!property.isValid()) {
            result.fail(QStringLiteral("%1 has no field '%2'").arg(classOf(node), it.key()));
            continue;
        }
        if (kindOf(property) == kind_t::plain)
            plain.insert(it.key(), it.value());
        else
            nested.append(it.key());
    }
    bool ok = true;
    if (!plain.isEmpty()) {
        // The stored state is compared before and after, not with the given JSON, so a value the
        // codec turns into what was already there is no change.
        QJsonObject before;
        for (auto it = plain.constBegin(); it != plain.constEnd(); ++it)
            before.insert(it.key(), propertyJson(node, storedProperty(node, it.key())));
        QString error;
        if (!record_codec_t::read(plain, node, &error)) {
            result.fail(QStringLiteral("%1: %2").arg(classOf(node), error));
            ok = false;
        } else {
            for (auto it = plain.constBegin(); it != plain.constEnd(); ++it) {
                if (propertyJson(node, storedProperty(node, it.key())) != before.value(it.key())) {
                    result.changed = true;
                    break;
                }
            }
        }
    }
    for (const QString &key : qAsConst(nested))
        ok = applyGeneric(node, {key}, json.value(key), result) && ok;
    return ok;
}

bool object_tree_t::applyMapPath(QObject *node, const QMetaProperty &property,
                                 const QStringList &path, const QJsonValue &value,
                                 apply_result_t &result)
{
    const QString &key = path.first();
    const QStringList rest = path.mid(1);
    QObject *entry = mapEntry(node, property, key);
    if (rest.isEmpty()) {
        // Null for an entry removes it from the map, unlike null for a child object, which resets
        // that child in place.
        if (value.isNull()) {
            if (!entry) {
                result.missing(QStringLiteral("%1.%2 has no key '%3'")
                                   .arg(classOf(node), QLatin1String(property.name()), key));
                return false;
            }
            return rewriteMap(node, property, key, QJsonValue(), result);
        }
        if (!value.isObject()) {
            result.fail(QStringLiteral("%1.%2/%3 needs an object")
                            .arg(classOf(node), QLatin1String(property.name()), key));
            return false;
        }
        if (entry)
            return apply(entry, {}, value, result);
        return rewriteMap(node, property, key, value, result);
    }
    if (entry)
        return apply(entry, rest, value, result);
    // Clearing a field must not create the entry it would belong to.
    if (value.isNull()) {
        result.missing(QStringLiteral("%1.%2 has no key '%3'")
                           .arg(classOf(node), QLatin1String(property.name()), key));
        return false;
    }
    // A field of an entry that is not there yet: the entry is made with it.
    bool ok = false;
    // The entry is built up from an empty object: rest {"a", "b"} with the value 5 gives
    // {"a":{"b":5}}, which goes in as the whole entry.
    const QJsonValue fresh = jsonWith(QJsonObject(), rest, value, &ok);
    if (!ok || !fresh.isObject()) {
        result.fail(QStringLiteral("%1.%2 cannot hold '%3'")
                        .arg(classOf(node), QLatin1String(property.name()), key));
        return false;
    }
    return rewriteMap(node, property, key, fresh, result);
}

bool object_tree_t::setMap(QObject *node, const QMetaProperty &property, const QJsonValue &value,
                           apply_result_t &result)
{
    if (!value.isNull() && !value.isObject()) {
        result.fail(QStringLiteral("%1.%2 needs an object")
                        .arg(classOf(node), QLatin1String(property.name())));
        return false;
    }
    // Null becomes an empty object here and so empties the map. If the map is empty already, the
    // key lists match and nothing is done.
    const QJsonObject json = value.toObject();
    const QVariantMap entries = mapEntries(node, property);
    const QStringList keys = json.keys();
    // Both key lists are sorted, so comparing them tells whether the keys are the same. An entry
    // that holds a null pointer, or is given as something other than an object, cannot be updated
    // in place and sends the whole map through the codec.
    bool sameKeys = keys == entries.keys();
    for (auto it = entries.constBegin(); sameKeys && it != entries.constEnd(); ++it)
        sameKeys = it.value().value<QObject *>() != nullptr && json.value(it.key()).isObject();
    if (sameKeys) {
        // Same records: each is updated in place.
        bool ok = true;
        for (auto it = entries.constBegin(); it != entries.constEnd(); ++it)
            ok = apply(it.value().value<QObject *>(), {}, json.value(it.key()), result) && ok;
        return ok;
    }
    if (fieldless(node, property, json, result))
        return false;
    countUnknown(node, property, json, result);
    const QJsonValue before = propertyJson(node, property);
    QString error;
    if (!record_codec_t::read(QJsonObject{{QLatin1String(property.name()), json}}, node,
                                      &error)) {
        result.fail(QStringLiteral("%1: %2").arg(classOf(node), error));
        return false;
    }
    if (propertyJson(node, property) != before)
        result.changed = true;
    return true;
}

bool object_tree_t::rewriteMap(QObject *node, const QMetaProperty &property, const QString &key,
                               const QJsonValue &value, apply_result_t &result)
{
    if (!property.isWritable()) {
        result.fail(QStringLiteral("%1.%2 is read-only")
                        .arg(classOf(node), QLatin1String(property.name())));
        return false;
    }
    // The codec is given the whole property, so one entry is changed by writing the map out as
    // JSON, editing that copy and reading it back. Removing "1" from a map of "1" and "2" thus
    // reads back a map of "2" alone.
    QJsonObject json = propertyJson(node, property).toObject();
    if (value.isNull() || value.isUndefined()) {
        json.remove(key);
    } else {
        // Only the new entry is checked, so unknown fields are not counted for entries already in
        // the map.
        const QJsonObject entry{{key, value}};
        if (fieldless(node, property, entry, result))
            return false;
        countUnknown(node, property, entry, result);
        json.insert(key, value);
    }
    QString error;
    if (!record_codec_t::read(QJsonObject{{QLatin1String(property.name()), json}}, node,
                                      &error)) {
        result.fail(QStringLiteral("%1: %2").arg(classOf(node), error));
        return false;
    }
    // Needs no comparison: applyMapPath comes here only to remove an entry that is there or to add
    // one where no object stands.
    result.changed = true;
    return true;
}

bool object_tree_t::setPlain(QObject *node, const QMetaProperty &property, const QStringList &path,
                             const QJsonValue &value, apply_result_t &result)
{
    const QString name = QLatin1String(property.name());
    if (!property.isWritable()) {
        result.unroutable(QStringLiteral("%1.%2 is read-only").arg(classOf(node), name));
        return false;
    }
    // A path into a plain value edits a copy of its JSON: with {"a":1,"b":2} stored, path {"b"}
    // and null give {"a":1}. The property is then written as a whole.
    const QJsonValue current = propertyJson(node, property);
    QJsonValue next = value;
    if (!path.isEmpty()) {
        bool ok = false;
        next = jsonWith(current, path, value, &ok);
        if (!ok) {
            result.unroutable(QStringLiteral("%1.%2 has no field '%3'")
                                  .arg(classOf(node), name, path.join(QLatin1Char('/'))));
            return false;
        }
    }
    // Stands before the checks, so a value equal to the stored one succeeds with no error counted
    // and changed left as it was.
    if (next == current)
        return true;
    if (fieldless(node, property, next, result))
        return false;
    countUnknown(node, property, next, result);
    QString error;
    if (!record_codec_t::read(QJsonObject{{name, next}}, node, &error)) {
        result.fail(QStringLiteral("%1: %2").arg(classOf(node), error));
        return false;
    }
    result.changed = true;
    return true;
}

// ---- reading ----------------------------------------------------------------

QJsonValue object_tree_t::value(const QObject *node, const QStringList &path, bool *found)
{
    if (const auto *table = qobject_cast<const table_t *>(node))
        return table->valueAt(path, found);
    return valueGeneric(node, path, found);
}

// Resolves a path by the same rules as applyGeneric, so reading and changing under one path meet
// the same value. Null can be a stored value, so *found, not the result, tells whether the path
// exists.
QJsonValue object_tree_t::valueGeneric(const QObject *node, const QStringList &path, bool *found)
{
    *found = true;
    if (path.isEmpty())
        return objectJson(node);
    const QString &segment = path.first();
    QMetaProperty property = storedProperty(node, segment);
    QStringList rest = path.mid(1);
    if (!property.isValid()) {
        property = keyedMap(node);
        rest = path;
        if (!property.isValid()) {
            *found = false;
            return QJsonValue();
        }
    }
    switch (kindOf(property)) {
    case kind_t::object: {
        const QObject *child = property.read(node).value<QObject *>();
        // A path that ends at an empty child finds null; one that goes on below it finds nothing.
        if (!child) {
            *found = rest.isEmpty();
            return QJsonValue();
        }
        return value(child, rest, found);
    }
    case kind_t::objectMap: {
        if (rest.isEmpty())
            return propertyJson(node, property);
        const QObject *entry = mapEntry(node, property, rest.first());
        if (!entry) {
            *found = false;
            return QJsonValue();
        }
        return value(entry, rest.mid(1), found);
    }
    case kind_t::plain:
        break;
    }
    return jsonAt(propertyJson(node, property), rest, found);
}

// ---- locating ---------------------------------------------------------------

QList<object_tree_t::held_t> object_tree_t::held(const QObject *node)
{
    if (const auto *table = qobject_cast<const table_t *>(node))
        return table->heldObjects();
    return heldGeneric(node);
}

// Lists direct children only, each with the segments that lead to it from this node: {name} for a
// child object, {name, key} for a map entry. Null pointers are left out, so the callers can go
// down into an entry without testing it.
QList<object_tree_t::held_t> object_tree_t::heldGeneric(const QObject *node)
{
    QList<held_t> out;
    const QMetaObject *mo = node->metaObject();
    for (int i = 0; i < mo->propertyCount(); ++i) {
        const QMetaProperty property = mo->property(i);
        if (!property.isStored(node) || !property.isReadable())
            continue;
        const QString name = QLatin1String(property.name());
        switch (kindOf(property)) {
        case kind_t::object:
            if (QObject *child = property.read(node).value<QObject *>())
                out.append({{name}, child});
            break;
        case kind_t::objectMap: {
            const QVariantMap entries = mapEntries(node, property);
            for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
                if (QObject *child = it.value().value<QObject *>())
                    out.append({{name, it.key()}, child});
            }
            break;
        }
        case kind_t::plain:
            break;
        }
    }
    return out;
}

// The root itself gives an empty path, and *path is written only on success.
bool object_tree_t::locate(const QObject *root, const QObject *target, QStringList *path)
{
    if (!root || !target)
        return false;
    // Up the parent chain first: each holder names its child.
    QStringList segments;
    const QObject *object = target;
    while (object && object != root) {
        const QObject *holder = object->parent();
        if (!holder)
            break;
        QStringList step;
        // Being the QObject parent is not enough: the holder must have the object in one of its
        // fields, or there is no segment for this step.
        for (const held_t &entry : held(holder)) {
            if (entry.second == object) {
                step = entry.first;
                break;
            }
        }
        if (step.isEmpty())
            break;
        // Steps are found from the bottom up and so go in front: {"objects_list", "7"}, then
        // {"sub"}, become {"sub", "objects_list", "7"}.
        segments = step + segments;
        object = holder;
    }
    if (object == root) {
        *path = segments;
        return true;
    }
    // The parent chain broke off before the root, as an object need not be the QObject child of
    // what holds it. The segments gathered so far are dropped and the tree is searched downwards
    // instead.
    return search(root, target, {}, 0, path);
}

bool object_tree_t::search(const QObject *node, const QObject *target, const QStringList &prefix,
                           int depth, QStringList *path)
{
    if (depth > MaxSearchDepth)
        return false;
    const QList<held_t> children = held(node);
    for (const held_t &entry : children) {
        // This whole level is compared before going deeper, so a target held here gets its short
        // path even when an earlier child also leads to it.
        if (entry.second == target) {
            *path = prefix + entry.first;
            return true;
        }
    }
    for (const held_t &entry : children) {
        if (search(entry.second, target, prefix + entry.first, depth + 1, path))
            return true;
    }
    return false;
}

// ---- plain JSON ---------------------------------------------------------------

QJsonValue object_tree_t::jsonAt(const QJsonValue &json, const QStringList &path, bool *found)
{
    QJsonValue current = json;
    for (const QString &segment : path) {
        // An object takes the segment as a key even when it looks like a number; only an array
        // reads it as an index, from 0 to size - 1.
        if (current.isObject() && current.toObject().contains(segment)) {
            current = current.toObject().value(segment);
            continue;
        }
        bool isIndex = false;
        const int index = segment.toInt(&isIndex);
        if (current.isArray() && isIndex && index >= 0 && index < current.toArray().size()) {
            current = current.toArray().at(index);
            continue;
        }
        *found = false;
        return QJsonValue();
    }
    *found = true;
    return current;
}

// Returns a changed copy, or json as it was with *ok false. Each level puts the changed inner
// value back into its own copy: for {"a":{"b":1}}, path {"a", "b"} and 2, the inner call gives
// {"b":2} and the outer one {"a":{"b":2}}.
QJsonValue object_tree_t::jsonWith(const QJsonValue &json, const QStringList &path,
                                   const QJsonValue &value, bool *ok)
{
    *ok = true;
    if (path.isEmpty())
        return value;
    const QString &segment = path.first();
    const QStringList rest = path.mid(1);
    if (json.isArray()) {
        QJsonArray array = json.toArray();
        bool isIndex = false;
        const int index = segment.toInt(&isIndex);
        // An array does not grow: with two elements, index 2 is refused.
        if (!isIndex || index < 0 || index >= array.size()) {
            *ok = false;
            return json;
        }
        const QJsonValue inner = jsonWith(array.at(index), rest, value, ok);
        if (!*ok)
            return json;
        // A null is stored at its index, so the later elements keep their positions; in an object
        // a null removes the key.
        array[index] = inner;
        return array;
    }
    // A number, text or boolean cannot hold a segment. Null and undefined pass, and toObject()
    // turns them into an empty object, so levels that are not there yet are created on the way
    // down.
    if (!json.isObject() && !json.isNull() && !json.isUndefined()) {
        *ok = false;
        return json;
    }
    QJsonObject object = json.toObject();
    if (rest.isEmpty() && (value.isNull() || value.isUndefined())) {
        object.remove(segment);
        return object;
    }
    const QJsonValue inner = jsonWith(object.value(segment), rest, value, ok);
    if (!*ok)
        return json;
    object.insert(segment, inner);
    return object;
}

} // namespace utility
} // namespace database

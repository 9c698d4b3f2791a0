/*
 * Applies JSON values to a tree of records by path and carries requests from a nested record up to
 * its holders. Walker follows the path segment by segment, using Qt property types to tell nested
 * records, maps, lists and plain fields apart, and ends in one of its apply methods. These compare
 * JSON from before and after to report what changed. Requests run the other way: send passes them
 * to the holder with the record's own path in front, then emits onRequest at its own level.
 */
#include "rt_record_t.h"

#include "JsonSerializer.h"
#include "classlogs.h"
#include "utility/object_tree_t.h"
#include "utility/property_memo.h"
#include "utility/record_codec_t.h"
#include "utility/serializer.h"

#include <QAssociativeIterable>
#include <QJsonArray>
#include <QJsonObject>
#include <QMetaClassInfo>
#include <QMetaProperty>
#include <QSequentialIterable>
#include <QVector>

namespace database {
namespace realtime {
namespace objects {

namespace {

using ApplyStatus = rt_record_t::ApplyStatus;

// Plain covers anything read and written as one value, lists of non-records included; PlainMap is
// a string-keyed map whose entries are JSON values, not records.
enum class Kind { Plain, Record, RecordMap, RecordList, PlainMap };

// A stored property and what it holds.
struct Field
{
    QMetaProperty property;
    Kind kind = Kind::Plain;
    int elementType = QMetaType::UnknownType; // T* of a record map or list
    const QMetaObject *meta = nullptr;        // class of the record or entries

    // A default Field has no property, which is how the lookups below say that nothing was found.
    bool isValid() const { return property.isValid(); }
    QString name() const { return QString::fromLatin1(property.name()); }
};

bool isObjectPointer(int type)
{
    return type != QMetaType::UnknownType
           && (QMetaType::typeFlags(type) & QMetaType::PointerToQObject);
}

// The field the property's declaration gives.
Field describeDeclared(const QMetaProperty &property)
{
    Field field;
    field.property = property;
    const int type = property.userType();
    if (isObjectPointer(type)) {
        field.meta = QMetaType::metaObjectForType(type);
        // A pointer type without a known meta-object cannot be walked into, so it is treated as
        // one opaque value.
        field.kind = field.meta ? Kind::Record : Kind::Plain;
        return field;
    }
    // QVariantMap has a type name of its own, which the test for "QMap<QString," below would miss.
    if (type == QMetaType::QVariantMap) {
        field.kind = Kind::PlainMap;
        return field;
    }
    QByteArray name = QMetaType::typeName(type);
    name.replace(" ", "");
    QByteArray inner;
    const bool isMap = name.startsWith("QMap<QString,") && name.endsWith('>');
    const bool isList = name.startsWith("QList<") && name.endsWith('>');
    // The prefix "QMap<QString," has 13 characters and the closing bracket one, so
    // "QMap<QString,int>" with 17 gives mid(13, 3), "int"; for lists the prefix has 6.
    if (isMap)
        inner = name.mid(13, name.size() - 14);
    else if (isList)
        inner = name.mid(6, name.size() - 7);
    else
        return field;
    // Looks the entry type up by name, so an entry class must have its pointer registered first.
    // An unknown name makes a map a PlainMap and a list Plain, and the entries are then not
    // handled as records.
    const int element = QMetaType::type(inner.constData());
    if (isObjectPointer(element) && QMetaType::metaObjectForType(element)) {
        field.kind = isMap ? Kind::RecordMap : Kind::RecordList;
        field.elementType = element;
        field.meta = QMetaType::metaObjectForType(element);
    } else if (isMap) {
        field.kind = Kind::PlainMap;
    }
    return field;
}

Field describe(const QMetaProperty &property)
{
    return utility::perProperty<describeDeclared>(property);
}

// Finds a stored property by name and gives an invalid Field for the empty name, for QObject's own
// objectName, for unknown names and for properties declared with STORED false.
Field fieldNamed(const QMetaObject *meta, const QByteArray &name)
{
    if (name.isEmpty() || name == "objectName")
        return Field();
    const int index = meta->indexOfProperty(name.constData());
    if (index < 0 || !meta->property(index).isStored())
        return Field();
    return describe(meta->property(index));
}

// Reads a Q_CLASSINFO value, empty when the class and its bases do not declare it; fieldNamed then
// turns an empty name into no field.
QByteArray classInfo(const QMetaObject *meta, const char *name)
{
    const int index = meta->indexOfClassInfo(name);
    return index >= 0 ? QByteArray(meta->classInfo(index).value()) : QByteArray();
}

bool classFlag(const QObject *object, const char *name)
{
    return classInfo(object->metaObject(), name) == "true";
}

QString pathText(const QStringList &path)
{
    return path.isEmpty() ? QStringLiteral("<record>") : path.join(QLatin1Char('/'));
}

QJsonValue propertyJson(const QObject *holder, const Field &field)
{
    return utility::record_codec_t::writeProperty(holder, field.property);
}

// ---- changed paths --------------------------------------------------------

void diffEntries(const QJsonValue &before, const QJsonValue &after, const QStringList &at,
                 QStringList *out)
{
    // Lists are compared by position, so removing A from [A, B, C] lists 0, 1 and 2: two places
    // hold other entries and the last is gone.
    if (before.isArray() || after.isArray()) {
        const QJsonArray a = before.toArray();
        const QJsonArray b = after.toArray();
        for (int i = 0; i < qMax(a.size(), b.size()); ++i) {
            if (i >= a.size() || i >= b.size() || a.at(i) != b.at(i))
                out->append((at + QStringList{QString::number(i)}).join(QLatin1Char('/')));
        }
        return;
    }
    const QJsonObject a = before.toObject();
    const QJsonObject b = after.toObject();
    // Keys of both sides are needed to see added as well as removed entries; a missing key reads
    // as Undefined, which differs even from a stored null. Sorting fixes the order of the report.
    QStringList keys = a.keys() + b.keys();
    keys.removeDuplicates();
    keys.sort();
    for (const QString &key : qAsConst(keys)) {
        if (a.value(key) != b.value(key))
            out->append((at + QStringList{key}).join(QLatin1Char('/')));
    }
}

// Goes down through nested records to the field that changed, but stops at the entries of maps and
// lists: a change within an entry is listed as the entry's path.
void diffFields(const QMetaObject *meta, const QJsonObject &before, const QJsonObject &after,
                const QStringList &at, QStringList *out)
{
    const QByteArray defaultMap = classInfo(meta, "rt_default_map");
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isStored() || qstrcmp(property.name(), "objectName") == 0)
            continue;
        const QString name = QString::fromLatin1(property.name());
        const QJsonValue a = before.value(name);
        const QJsonValue b = after.value(name);
        if (a == b)
            continue;
        const Field field = describe(property);
        switch (field.kind) {
        case Kind::Record:
            diffFields(field.meta, a.toObject(), b.toObject(), at + QStringList{name}, out);
            break;
        case Kind::RecordMap:
        case Kind::RecordList:
        case Kind::PlainMap:
            // The default map's name is left out of reported paths, just as it may be left out of
            // given ones: its entry k1 under a is listed as a/k1.
            diffEntries(a, b, defaultMap == property.name() ? at : at + QStringList{name}, out);
            break;
        case Kind::Plain:
            out->append((at + QStringList{name}).join(QLatin1Char('/')));
            break;
        }
    }
}

// True when diffEntries would list anything.
bool entriesDiffer(const QJsonValue &before, const QJsonValue &after)
{
    // Two unequal JSON values can still hold no differing entry: null and {} both become an empty
    // object here.
    if (before.isArray() || after.isArray())
        return before.toArray() != after.toArray();
    return before.toObject() != after.toObject();
}

bool fieldDiffers(const Field &field, const QJsonValue &before, const QJsonValue &after);

// True when diffFields would list anything.
bool fieldsDiffer(const QMetaObject *meta, const QJsonObject &before, const QJsonObject &after)
{
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isStored() || qstrcmp(property.name(), "objectName") == 0)
            continue;
        const QLatin1String name(property.name());
        const QJsonValue a = before.value(name);
        const QJsonValue b = after.value(name);
        if (a == b)
            continue;
        if (fieldDiffers(describe(property), a, b))
            return true;
    }
    return false;
}

// True when diffFields would list anything for a field whose JSON went from
// `before` to `after`, two different values.
bool fieldDiffers(const Field &field, const QJsonValue &before, const QJsonValue &after)
{
    switch (field.kind) {
    case Kind::Record:
        return fieldsDiffer(field.meta, before.toObject(), after.toObject());
    case Kind::RecordMap:
    case Kind::RecordList:
    case Kind::PlainMap:
        return entriesDiffer(before, after);
    case Kind::Plain:
        break;
    }
    return true;
}

// True when diffFields of `before` and the record's JSON now would list
// anything. The fields are written one at a time up to the first that
// differs, and a map or list of records whose size changed is not written.
bool differsFrom(const QObject *node, const QJsonObject &before)
{
    const QMetaObject *meta = node->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isStored() || qstrcmp(property.name(), "objectName") == 0)
            continue;
        const QJsonValue a = before.value(QLatin1String(property.name()));
        const Field field = describe(property);
        if (field.kind == Kind::RecordMap && a.isObject()) {
            if (property.read(node).value<QAssociativeIterable>().size() != a.toObject().size())
                return true;
        } else if (field.kind == Kind::RecordList && a.isArray()) {
            if (property.read(node).value<QSequentialIterable>().size() != a.toArray().size())
                return true;
        }
        if (property.isReadable()) {
            // Compared in place where the codec can; a field of a known
            // difference differs unless its kind looks deeper.
            const utility::record_codec_t::match_t match =
                utility::record_codec_t::matchProperty(node, property, a);
            if (match == utility::record_codec_t::match_same)
                continue;
            if (match == utility::record_codec_t::match_differs
                && (field.kind == Kind::Plain || (field.kind == Kind::RecordMap && a.isObject())
                    || (field.kind == Kind::RecordList && a.isArray())))
                return true;
        }
        const QJsonValue b =
            property.isReadable() ? propertyJson(node, field) : QJsonValue(QJsonValue::Undefined);
        // Unequal JSON is not enough for a nested record or a map, so fieldDiffers has the last
        // word.
        if (a != b && fieldDiffers(field, a, b))
            return true;
    }
    return false;
}

// ---- entries of maps and lists -------------------------------------------

QObject *entryOf(const QObject *holder, const Field &field, const QString &key)
{
    // Gives null for a missing key, for a list key that is not a number and for an index out of
    // range, so callers need one check.
    const QVariant value = field.property.read(holder);
    if (field.kind == Kind::RecordList) {
        bool ok = false;
        const int index = key.toInt(&ok);
        const QSequentialIterable list = value.value<QSequentialIterable>();
        if (!ok || index < 0 || index >= list.size())
            return nullptr;
        return list.at(index).value<QObject *>();
    }
    const QAssociativeIterable map = value.value<QAssociativeIterable>();
    return map.value(key).value<QObject *>();
}

// Works on its own copy of the value. A QVariantMap or QVariantList must convert to the property's
// typed container; when that fails nothing is written and the result is false.
bool writeField(QObject *holder, const Field &field, QVariant value)
{
    return value.convert(field.property.userType()) && field.property.write(holder, value);
}

// Rebuilds the whole container and writes it back through the property. A list key at or past the
// end appends, so the caller must have checked it: applyEntry lets indexes from 0 to the size
// through.
bool insertEntry(QObject *holder, const Field &field, const QString &key, const QVariant &entry)
{
    if (field.kind == Kind::RecordList) {
        QVariantList list = field.property.read(holder).value<QVariantList>();
        const int index = key.toInt();
        if (index < list.size())
            list[index] = entry;
        else
            list.append(entry);
        return writeField(holder, field, list);
    }
    QVariantMap map = field.property.read(holder).value<QVariantMap>();
    map.insert(key, entry);
    return writeField(holder, field, map);
}

bool removeEntry(QObject *holder, const Field &field, const QString &key)
{
    if (field.kind == Kind::RecordList) {
        QVariantList list = field.property.read(holder).value<QVariantList>();
        const int index = key.toInt();
        if (index < 0 || index >= list.size())
            return false;
        list.removeAt(index);
        return writeField(holder, field, list);
    }
    QVariantMap map = field.property.read(holder).value<QVariantMap>();
    if (!map.remove(key))
        return false;
    return writeField(holder, field, map);
}

Field defaultMapOf(const QObject *object)
{
    return fieldNamed(object->metaObject(), classInfo(object->metaObject(), "rt_default_map"));
}

// The map a key alone addresses: the declared default map, else the map
// "objects_list", else the only record map, else a plain map that is the
// only field.
Field freeKeyMapOf(const QObject *object)
{
    // A declared map wins outright; the search below runs for classes without a usable
    // rt_default_map.
    const Field declared = defaultMapOf(object);
    if (declared.isValid())
        return declared;
    const QMetaObject *meta = object->metaObject();
    Field onlyMap;
    Field onlyField;
    int maps = 0;
    int fields = 0;
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isStored() || qstrcmp(property.name(), "objectName") == 0)
            continue;
        const Field field = describe(property);
        ++fields;
        onlyField = field;
        if (field.kind != Kind::RecordMap)
            continue;
        if (qstrcmp(property.name(), "objects_list") == 0)
            return field;
        onlyMap = field;
        ++maps;
    }
    // Two or more record maps with no "objects_list" leave the key ambiguous, so no field is
    // returned and the walk ends with ApplyBadPath.
    if (maps == 1)
        return onlyMap;
    if (maps == 0 && fields == 1 && onlyField.kind == Kind::PlainMap)
        return onlyField;
    return Field();
}

// A record without a default map counts as not empty, which keeps prune from removing it.
bool defaultMapEmpty(const QObject *object)
{
    const Field field = defaultMapOf(object);
    if (!field.isValid())
        return false;
    const QJsonValue json = propertyJson(object, field);
    return json.isArray() ? json.toArray().isEmpty() : json.toObject().isEmpty();
}

// An object for a nested record merges into it: the record's current
// members (`current`, its JSON form) with the given ones laid over, down
// through nested records. At the top (`complete` false) only the given
// members are taken, as reading leaves the others as they are.
QJsonObject mergedInto(const QObject *node, const QJsonObject &given, const QJsonObject &current,
                       bool complete)
{
    // With current {"thermo": {"setpoint": 20, "season": 1}} and given {"thermo": {"setpoint":
    // 21}}, the result is {"thermo": {"setpoint": 21, "season": 1}}: the inner call starts from
    // the current members.
    QJsonObject out = given;
    if (complete) {
        out = current;
        for (auto it = given.constBegin(); it != given.constEnd(); ++it)
            out.insert(it.key(), it.value());
    }
    for (auto it = given.constBegin(); it != given.constEnd(); ++it) {
        if (!it.value().isObject())
            continue;
        const Field field = fieldNamed(node->metaObject(), it.key().toLatin1());
        // Maps are not merged: an object given for a map stays in the result just as it was given.
        if (field.kind != Kind::Record)
            continue;
        if (const QObject *child = field.property.read(node).value<QObject *>()) {
            out.insert(it.key(), mergedInto(child, it.value().toObject(),
                                            current.value(it.key()).toObject(), true));
        }
    }
    return out;
}

// True when mergedInto would merge a member into a nested record.
bool mergesNested(const QObject *node, const QJsonObject &given)
{
    for (auto it = given.constBegin(); it != given.constEnd(); ++it) {
        if (!it.value().isObject())
            continue;
        const Field field = fieldNamed(node->metaObject(), it.key().toLatin1());
        if (field.kind == Kind::Record && field.property.read(node).value<QObject *>())
            return true;
    }
    return false;
}

// True when every member of `json` is in `current` with the same value:
// reading it changes nothing.
bool coveredBy(const QJsonObject &json, const QJsonObject &current)
{
    for (auto it = json.constBegin(); it != json.constEnd(); ++it) {
        // A member unknown to `current` counts as a change, so the codec still gets to judge it.
        const auto there = current.constFind(it.key());
        if (there == current.constEnd() || *there != it.value())
            return false;
    }
    return true;
}

// ---- the walk ---------------------------------------------------------------

struct Entry
{
    // An entry met on the way: where it is stored and the path it is reported under. The object
    // itself is looked up again by key when needed.
    QObject *holder;
    Field field;
    QString key;
    QStringList at;
};

class Walker
{
public:
    // Off: only `touched` tells whether a whole record changed.
    bool listing = true;
    QStringList changed;
    // Set by applyRecord when listing is off; the other apply methods fill `changed` in both
    // modes.
    bool touched = false;
    QString error;

    // Consumes path segments until one of them settles the target. An empty path, or one that ends
    // on a nested record, reaches applyRecord after the loop; the other targets are applied from
    // inside it.
    ApplyStatus run(QObject *root, const QStringList &path, const QJsonValue &value)
    {
        QObject *node = root;
        QStringList at;
        int i = 0;
        while (i < path.size()) {
            const QString &segment = path.at(i);
            // A field name is tried before an entry key. An entry with the same key as a field is
            // reached by naming its map first.
            Field field = fieldNamed(node->metaObject(), segment.toLatin1());
            bool implicit = false;
            if (!field.isValid()) {
                field = freeKeyMapOf(node);
                if (!field.isValid())
                    return fail(rt_record_t::ApplyBadPath, QStringLiteral("%1: no field '%2'")
                                                               .arg(pathText(at), segment));
                // The segment is not consumed as a map name, so the same one serves as the entry
                // key below.
                implicit = true;
            }
            if (field.kind == Kind::Plain) {
                if (i + 1 == path.size())
                    return applyField(node, field, value, at + QStringList{segment});
                // a path into a field holding a JSON object
                bool ok = false;
                // Builds the field's whole JSON with the value put in at the remaining path,
                // because the field is written as one value.
                const QJsonValue next =
                    utility::object_tree_t::jsonWith(propertyJson(node, field), path.mid(i + 1),
                                                     value, &ok);
                if (!ok)
                    return fail(rt_record_t::ApplyBadPath,
                                QStringLiteral("%1: '%2' has no fields").arg(pathText(at), segment));
                return applyField(node, field, next, at + path.mid(i));
            }
            if (field.kind == Kind::Record) {
                QObject *child = field.property.read(node).value<QObject *>();
                if (!child)
                    return fail(rt_record_t::ApplyNotExist,
                                QStringLiteral("%1: '%2' is empty").arg(pathText(at), segment));
                node = child;
                at.append(segment);
                ++i;
                continue;
            }
            const bool isDefault =
                classInfo(node->metaObject(), "rt_default_map") == field.property.name();
            // Reported paths leave out the default map's name even when the given path spelled it,
            // so both spellings report the same path.
            const QStringList mapAt = isDefault ? at : at + QStringList{field.name()};
            if (!implicit) {
                ++i;
                if (i == path.size())
                    return applyWhole(node, field, value, mapAt);
            }
            const QString key = path.at(i);
            ++i;
            const QStringList entryAt = mapAt + QStringList{key};
            if (i == path.size())
                return applyEntry(node, field, key, value, entryAt);
            if (field.kind == Kind::PlainMap)
                return fail(rt_record_t::ApplyBadPath,
                            QStringLiteral("%1: entries have no fields").arg(pathText(entryAt)));
            QObject *child = entryOf(node, field, key);
            if (!child) {
                // Missing entries are created on the way through maps of records whose holder asks
                // for it with rt_create_missing; a missing list entry is an error.
                const bool creates = field.kind == Kind::RecordMap && classFlag(node, "rt_create_missing");
                if (creates && value.isNull())
                    return rt_record_t::ApplyOk; // nothing there to remove
                if (creates)
                    child = createEntry(node, field, key, entryAt);
                if (!child)
                    return fail(rt_record_t::ApplyNotExist,
                                QStringLiteral("%1: no such entry").arg(pathText(entryAt)));
            }
            entered.append(Entry{node, field, key, entryAt});
            node = child;
            at = entryAt;
        }
        return applyRecord(node, value, at);
    }

private:
    QVector<Entry> entered;
    QVector<Entry> created;

    // Undoes what the walk did before the error: the report is emptied and created entries are
    // removed, last first, because a later one can sit inside an earlier one whose removal could
    // take it away.
    ApplyStatus fail(ApplyStatus status, const QString &message)
    {
        error = message;
        changed.clear();
        touched = false;
        for (int i = created.size() - 1; i >= 0; --i)
            removeEntry(created.at(i).holder, created.at(i).field, created.at(i).key);
        created.clear();
        return status;
    }

    static utility::record_t *recordOf(QObject *object)
    {
        return qobject_cast<utility::record_t *>(object);
    }

    QObject *createEntry(QObject *holder, const Field &field, const QString &key,
                         const QStringList &at)
    {
        // newInstance needs a Q_INVOKABLE constructor taking a QObject pointer and gives null
        // without one; run then reports ApplyNotExist.
        QObject *made = field.meta->newInstance(Q_ARG(QObject *, nullptr));
        if (!made)
            return nullptr;
        // The variant must carry the entry's exact pointer type, not a QObject pointer, so it is
        // built from elementType and the address of the pointer.
        if (!insertEntry(holder, field, key, QVariant(field.elementType, &made))) {
            delete made;
            return nullptr;
        }
        created.append(Entry{holder, field, key, at});
        return entryOf(holder, field, key);
    }

    ApplyStatus applyRecord(QObject *node, const QJsonValue &value, const QStringList &at)
    {
        utility::record_t *record = recordOf(node);
        if (!record)
            return fail(rt_record_t::ApplyBadPath, QStringLiteral("%1: not a record").arg(pathText(at)));
        if (!value.isObject())
            return fail(rt_record_t::ApplyBadValue,
                        QStringLiteral("%1: expected an object").arg(pathText(at)));
        const QJsonObject given = value.toObject();
        const auto fieldlessIn = [&] {
            return fieldlessError(
                utility::record_codec_t::fieldlessRecords(node->metaObject(), given), at);
        };
        const bool merged = mergesNested(node, given);
        // A record that names none of its fields is refused. A nested
        // record merged with its content hides that from the read, so it is
        // looked for first; otherwise the read tells whether there may be
        // one, and a value that changes nothing has one only when empty.
        QString fieldless;
        if (merged || given.isEmpty())
            fieldless = fieldlessIn();
        if (!fieldless.isEmpty())
            return fail(rt_record_t::ApplyBadValue, fieldless);
        // A value that changes nothing (a whole table loaded again) is found
        // against the live records, without their JSON.
        if (utility::record_codec_t::covers(node, given))
            return rt_record_t::ApplyOk;
        const QJsonObject before = record->toJson();
        // Laid over the current JSON so that members omitted from a nested record keep their
        // values; coveredBy then catches a value that changes nothing after all.
        const QJsonObject next = mergedInto(node, given, before, false);
        if (coveredBy(next, before))
            return rt_record_t::ApplyOk;
        // The counter is noted before the read and compared in check: an unchanged count spares
        // the search for fieldless records, a changed one starts it.
        const quint64 fieldlessReads = utility::record_codec_t::readsMaybeFieldless();
        const auto check = [&] {
            if (merged || utility::record_codec_t::readsMaybeFieldless() == fieldlessReads)
                return true;
            fieldless = fieldlessIn();
            return fieldless.isEmpty();
        };
        QString message;
        if (!utility::record_codec_t::read(next, record, &message, check)) {
            if (!fieldless.isEmpty())
                return fail(rt_record_t::ApplyBadValue, fieldless);
            return fail(rt_record_t::ApplyBadValue, joinError(at, message));
        }
        // Listing needs the new JSON in full, while differsFrom can stop at the first difference.
        if (listing)
            diffFields(node->metaObject(), before, record->toJson(), at, &changed);
        else
            touched = differsFrom(node, before);
        return rt_record_t::ApplyOk;
    }

    // Reads a one-member object so that the other fields stay as they are, then compares the
    // stored JSON rather than the given value: a value that reads back the same is no change.
    ApplyStatus applyField(QObject *node, const Field &field, const QJsonValue &value,
                           const QStringList &at)
    {
        utility::record_t *record = recordOf(node);
        if (!record)
            return fail(rt_record_t::ApplyBadPath, QStringLiteral("%1: not a record").arg(pathText(at)));
        const QJsonValue before = propertyJson(node, field);
        QString message;
        if (!record->fromJson(QJsonObject{{field.name(), value}}, &message))
            return fail(rt_record_t::ApplyBadValue, joinError(at.mid(0, at.size() - 1), message));
        if (propertyJson(node, field) != before)
            changed.append(at.join(QLatin1Char('/')));
        return rt_record_t::ApplyOk;
    }

    ApplyStatus applyWhole(QObject *node, const Field &field, const QJsonValue &value,
                           const QStringList &at)
    {
        utility::record_t *record = recordOf(node);
        if (!record)
            return fail(rt_record_t::ApplyBadPath, QStringLiteral("%1: not a record").arg(pathText(at)));
        QJsonValue next = value;
        // Null empties the container: it becomes [] for a list and {} for a map.
        if (next.isNull())
            next = field.kind == Kind::RecordList ? QJsonValue(QJsonArray()) : QJsonValue(QJsonObject());
        const QString fieldless =
            fieldlessError(utility::record_codec_t::fieldlessRecordsOf(field.property, next), at);
        if (!fieldless.isEmpty())
            return fail(rt_record_t::ApplyBadValue, fieldless);
        const QJsonValue before = propertyJson(node, field);
        QString message;
        if (!record->fromJson(QJsonObject{{field.name(), next}}, &message))
            return fail(rt_record_t::ApplyBadValue, message);
        diffEntries(before, propertyJson(node, field), at, &changed);
        return rt_record_t::ApplyOk;
    }

    ApplyStatus applyEntry(QObject *node, const Field &field, const QString &key,
                           const QJsonValue &value, const QStringList &at)
    {
        const QString where = at.join(QLatin1Char('/'));
        if (field.kind == Kind::PlainMap) {
            // The map is copied as JSON, changed by one key and read back whole; an equal copy,
            // such as after removing an absent key, ends with nothing listed.
            const QJsonObject current = propertyJson(node, field).toObject();
            QJsonObject next = current;
            if (value.isNull())
                next.remove(key);
            else
                next.insert(key, value);
            if (next == current)
                return rt_record_t::ApplyOk;
            QString message;
            if (!recordOf(node)->fromJson(QJsonObject{{field.name(), next}}, &message))
                return fail(rt_record_t::ApplyBadValue, message);
            changed.append(where);
            if (value.isNull())
                prune();
            return rt_record_t::ApplyOk;
        }

        if (field.kind == Kind::RecordList) {
            bool ok = false;
            const int index = key.toInt(&ok);
            const int size = field.property.read(node).value<QSequentialIterable>().size();
            // With two entries, index 2 appends an object and index 3 is refused; null at index 2
            // is refused too, as there is nothing to remove.
            if (!ok || index < 0 || index > size || (index == size && value.isNull()))
                return fail(rt_record_t::ApplyNotExist, QStringLiteral("%1: no such entry").arg(where));
        }

        QObject *child = entryOf(node, field, key);
        if (value.isNull()) {
            if (!child)
                return rt_record_t::ApplyOk;
            // Taken before the removal, as the old last position must be listed too: removing
            // entry 1 of 3 lists 1 and 2.
            const int size = field.kind == Kind::RecordList
                                 ? field.property.read(node).value<QSequentialIterable>().size()
                                 : 0;
            removeEntry(node, field, key);
            if (field.kind == Kind::RecordList) {
                // the entries after it move down one place
                const QStringList listAt = at.mid(0, at.size() - 1);
                for (int i = key.toInt(); i < size; ++i)
                    changed.append((listAt + QStringList{QString::number(i)}).join(QLatin1Char('/')));
            } else {
                changed.append(where);
            }
            prune();
            return rt_record_t::ApplyOk;
        }
        if (!value.isObject())
            return fail(rt_record_t::ApplyBadValue, QStringLiteral("%1: expected an object").arg(where));
        const QString fieldless = fieldlessError(
            utility::record_codec_t::fieldlessRecords(child ? child->metaObject() : field.meta,
                                                      value.toObject()),
            at);
        if (!fieldless.isEmpty())
            return fail(rt_record_t::ApplyBadValue, fieldless);
        QString message;
        if (child) {
            // An existing entry is updated in place: it stays the same object and keeps the
            // members that were not given.
            utility::record_t *record = recordOf(child);
            const QJsonObject before = record->toJson();
            const QJsonObject next = mergedInto(child, value.toObject(), before, false);
            if (coveredBy(next, before))
                return rt_record_t::ApplyOk;
            if (!record->fromJson(next, &message))
                return fail(rt_record_t::ApplyBadValue, joinError(at, message));
            if (record->toJson() != before)
                changed.append(where);
            return rt_record_t::ApplyOk;
        }
        const QVariant made =
            utility::serializer().deserialize(value, field.elementType, nullptr, &message);
        if (!made.isValid())
            return fail(rt_record_t::ApplyBadValue, joinError(at, message));
        if (!insertEntry(node, field, key, made)) {
            delete made.value<QObject *>();
            return fail(rt_record_t::ApplyBadValue, QStringLiteral("%1: cannot be stored").arg(where));
        }
        changed.append(where);
        return rt_record_t::ApplyOk;
    }

    // Removes the entries walked through that a removal left empty.
    void prune()
    {
        // Goes from the innermost entry outwards. With a/b/c gone and b empty, b is removed and
        // a/b listed, then a is looked at; the first entry that stays ends the loop, since its
        // container still has content.
        for (int i = entered.size() - 1; i >= 0; --i) {
            const Entry &entry = entered.at(i);
            QObject *child = entryOf(entry.holder, entry.field, entry.key);
            if (!child || !classFlag(child, "rt_prune_empty") || !defaultMapEmpty(child))
                break;
            removeEntry(entry.holder, entry.field, entry.key);
            changed.append(entry.at.join(QLatin1Char('/')));
        }
    }

    // The error of a value holding records that name none of their fields
    // (paths below `at`); empty when there are none.
    static QString fieldlessError(const QStringList &paths, const QStringList &at)
    {
        if (paths.isEmpty())
            return QString();
        QStringList where = at;
        if (!paths.first().isEmpty())
            where += paths.first().split(QLatin1Char('/'));
        return pathText(where) + QLatin1String(": no known field");
    }

    static QString joinError(const QStringList &at, const QString &message)
    {
        return at.isEmpty() ? message : at.join(QLatin1Char('/')) + QLatin1String(": ") + message;
    }
};

} // namespace

rt_record_t::rt_record_t(QObject *parent)
    : record_t(parent)
{
}

rt_record_t::~rt_record_t() = default;

// A new Walker serves each call, so no state carries over. Both output pointers may be null; after
// a failure `changed` is empty and `error` holds the message.
rt_record_t::ApplyStatus rt_record_t::apply(const QStringList &path, const QJsonValue &value,
                                            QStringList *changed, QString *error)
{
    Walker walker;
    const ApplyStatus status = walker.run(this, path, value);
    if (changed)
        *changed = walker.changed;
    if (error)
        *error = walker.error;
    return status;
}

// Takes a value for the complete record. The empty path leads straight to applyRecord, and with
// listing off the result is one flag, which spares building the path list.
rt_record_t::ApplyStatus rt_record_t::applyWhole(const QJsonValue &value, bool *changed,
                                                 QString *error)
{
    Walker walker;
    walker.listing = false;
    const ApplyStatus status = walker.run(this, {}, value);
    if (changed)
        *changed = walker.touched;
    if (error)
        *error = walker.error;
    return status;
}

// Adds the slash only between two non-empty parts: "" and "setpoint" give "setpoint", "a" and "b"
// give "a/b".
QString rt_record_t::joinPath(const QString &head, const QString &tail)
{
    if (head.isEmpty())
        return tail;
    if (tail.isEmpty())
        return head;
    return head + QLatin1Char('/') + tail;
}

void rt_record_t::request(const QString &path, const QJsonValue &payload)
{
    send(path, payload);
}

// For a part that stays with this record under a fixed prefix; an empty prefix makes the part's
// paths look like this record's own.
void rt_record_t::forward(rt_record_t *child, const QString &prefix)
{
    hold(child, prefix, QString());
}

// Links a child to its one holder; a second call replaces the first link. The child's lock covers
// the three values so that send does not read half of an update.
void rt_record_t::hold(rt_record_t *child, const QString &prefix, const QString &key)
{
    QMutexLocker locker(&child->m_lock);
    child->m_holder = this;
    child->m_prefix = prefix;
    child->m_key = key;
}

void rt_record_t::send(const QString &path, const QJsonValue &payload)
{
    rt_record_t *holder;
    QString head;
    {
        // The link is copied under the lock and used after it is released, so the holder's send
        // and directly connected slots run without it.
        QMutexLocker locker(&m_lock);
        holder = m_holder;
        // Prefix and key are joined without a slash, so a prefix for entries must end in one:
        // "items/" and "k1" give "items/k1".
        if (holder)
            head = m_prefix + m_key;
    }
    // The holder first, as a connection made when the entry was taken in
    // would be called before those made later.
    if (holder)
        holder->send(joinPath(head, path), payload);
    emit onRequest(path, payload);
}

// Frees an object that was handed in but not kept. One with a parent belongs to that parent and is
// left alone.
void rt_record_t::dispose(QObject *incoming)
{
    if (!incoming || incoming->parent())
        return;
    // A QObject must not be deleted from a thread other than its own, so there the deletion is
    // left to the object's event loop.
    if (incoming->thread() == QThread::currentThread())
        delete incoming;
    else
        incoming->deleteLater();
}

void rt_record_t::release(rt_record_t *entry)
{
    entry->disconnect(this);
    {
        QMutexLocker locker(&entry->m_lock);
        // Another record may have taken the entry meanwhile; its link must not be cleared.
        if (entry->m_holder == this)
            entry->m_holder = nullptr;
    }
    // Deletion waits for the event loop, so a call still running on the entry can finish.
    entry->deleteLater();
}

// Sends a list entry's request under its present position: name "actions", index 2 and path
// "value" give "actions/2/value".
void rt_record_t::forwardIndexed(const QString &name, int index, const QString &path,
                                 const QJsonValue &payload)
{
    // A negative index marks an entry that has left the list; sending it would address no entry.
    if (index < 0) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
                   QStringLiteral("Request ") + joinPath(name, path)
                       + QStringLiteral(" dropped, its entry is no longer in the list"));
        return;
    }
    send(joinPath(name + QLatin1Char('/') + QString::number(index), path), payload);
}

} // namespace objects
} // namespace realtime
} // namespace database

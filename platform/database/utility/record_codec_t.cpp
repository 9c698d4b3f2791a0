#include "utility/record_codec_t.h"

#include "JsonSerializer.h"
#include "utility/serializer.h"

#include <QCborMap>
#include <QCborValue>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QMetaMethod>
#include <QMetaObject>
#include <QReadLocker>
#include <QReadWriteLock>
#include <QVarLengthArray>
#include <QVariant>
#include <QVector>
#include <QWriteLocker>

#ifdef TRELMARK_QT_CBOR_PRIVATE
#include <private/qcborvalue_p.h>
#include <private/qjson_p.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <unordered_map>

namespace database {
namespace utility {

namespace {

// Deeper records are left to the serializer, which reports them.
constexpr int MaxDepth = 200;

// Objects read on this thread whose keys did not all name fields (or that
// the serializer read, which does not tell).
thread_local quint64 unknownReads = 0;
// Objects read on this thread that may name none of their fields, or hold
// such a record (or that the serializer read, which does not tell).
thread_local quint64 fieldlessReads = 0;

enum class Kind {
    Bool,
    Int,
    Double,
    String,
    StringList,
    VariantMap,
    Variant,
    VariantList,
    JsonObject,
    JsonValue,
    JsonArray,
    DateTime,
    Record,
    RecordMap,
    RecordList,
    Other
};

struct Field
{
    QMetaProperty property;
    QString key;
    QLatin1String name;                       // the key, for lookups
    QCborValue text;                          // the key, to compare keys with
    Kind kind = Kind::Other;
    int type = QMetaType::UnknownType;
    // Of `type` when the map of records converts from ObjectEntries.
    std::shared_ptr<const QMetaType> metaType;
    int elementType = QMetaType::UnknownType; // T* of a record map or list
    const QMetaObject *meta = nullptr;        // class of the record or entries
    const QMetaObject *owner = nullptr;       // the class that declares the property
    int relative = -1;                        // its index among owner's own properties
    bool readable = false;
    bool writable = false;
};

// The stored fields of a class; `fast` when every one is of a known kind
// and no name is taken twice.
struct Plan
{
    QVector<Field> fields;      // property order (the order of reading)
    QVector<int> byName;        // the fields in the key order of a QJsonObject
    QHash<QString, int> byKey;
    QJsonObject shape;          // the readable keys, with null values
    QVector<int> shapeOrder;    // the field of each key of `shape`, in its order
    int constructor = -1;       // Q_INVOKABLE (QObject *parent)
    bool fast = true;
};

bool isObjectPointer(int type)
{
    return type != QMetaType::UnknownType
        && (QMetaType::typeFlags(type) & QMetaType::PointerToQObject);
}

// A map or list of record pointers with the serializer's converters.
void describeContainer(Field &field)
{
    QByteArray name = QMetaType::typeName(field.type);
    name.replace(' ', "");
    const bool isMap = name.startsWith("QMap<QString,") && name.endsWith("*>");
    const bool isList = name.startsWith("QList<") && name.endsWith("*>");
    if (!isMap && !isList)
        return;
    const int from = isMap ? 13 : 6;
    const QByteArray inner = name.mid(from, name.size() - from - 1);
    const int element = QMetaType::type(inner.constData());
    const QMetaObject *meta = isObjectPointer(element) ? QMetaType::metaObjectForType(element)
                                                       : nullptr;
    const int generic = isMap ? int(QMetaType::QVariantMap) : int(QMetaType::QVariantList);
    if (!meta || !QMetaType::hasRegisteredConverterFunction(field.type, generic)
        || !QMetaType::hasRegisteredConverterFunction(generic, field.type))
        return;
    field.kind = isMap ? Kind::RecordMap : Kind::RecordList;
    field.elementType = element;
    field.meta = meta;
    if (isMap && QMetaType::hasRegisteredConverterFunction(
            qMetaTypeId<jsonserializer::ObjectEntries>(), field.type))
        field.metaType = std::make_shared<const QMetaType>(field.type);
}

Field describe(const QMetaProperty &property)
{
    Field field;
    field.property = property;
    field.key = QString::fromLatin1(property.name());
    field.name = QLatin1String(property.name());
    field.text = QCborValue(field.name);
    field.type = property.userType();
    field.readable = property.isReadable();
    field.writable = property.isWritable();
    field.owner = property.enclosingMetaObject();
    if (field.owner)
        field.relative = property.propertyIndex() - field.owner->propertyOffset();
    if (property.isEnumType()
        || (QMetaType::typeFlags(field.type) & QMetaType::IsEnumeration))
        return field;
    switch (field.type) {
    case QMetaType::Bool: field.kind = Kind::Bool; return field;
    case QMetaType::Int: field.kind = Kind::Int; return field;
    case QMetaType::Double: field.kind = Kind::Double; return field;
    case QMetaType::QString: field.kind = Kind::String; return field;
    case QMetaType::QStringList: field.kind = Kind::StringList; return field;
    case QMetaType::QVariantMap: field.kind = Kind::VariantMap; return field;
    case QMetaType::QVariant: field.kind = Kind::Variant; return field;
    case QMetaType::QVariantList: field.kind = Kind::VariantList; return field;
    case QMetaType::QJsonObject: field.kind = Kind::JsonObject; return field;
    case QMetaType::QJsonValue: field.kind = Kind::JsonValue; return field;
    case QMetaType::QJsonArray: field.kind = Kind::JsonArray; return field;
    case QMetaType::QDateTime: field.kind = Kind::DateTime; return field;
    default: break;
    }
    if (isObjectPointer(field.type)) {
        field.meta = QMetaType::metaObjectForType(field.type);
        if (field.meta)
            field.kind = Kind::Record;
        return field;
    }
    describeContainer(field);
    return field;
}

Plan *buildPlan(const QMetaObject *meta)
{
    auto *plan = new Plan;
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isStored() || qstrcmp(property.name(), "objectName") == 0)
            continue;
        Field field = describe(property);
        if (field.kind == Kind::Other || plan->byKey.contains(field.key))
            plan->fast = false;
        plan->byKey.insert(field.key, plan->fields.size());
        plan->fields.append(field);
    }
    for (int i = 0; i < plan->fields.size(); ++i)
        plan->byName.append(i);
    std::sort(plan->byName.begin(), plan->byName.end(), [plan](int a, int b) {
        return plan->fields.at(a).key < plan->fields.at(b).key;
    });
    for (int i = 0; i < meta->constructorCount(); ++i) {
        const QMetaMethod constructor = meta->constructor(i);
        if (constructor.parameterCount() == 1
            && constructor.parameterType(0) == QMetaType::QObjectStar) {
            plan->constructor = i;
            break;
        }
    }
    if (plan->fast) {
        for (const Field &field : qAsConst(plan->fields)) {
            if (field.readable)
                plan->shape.insert(field.key, QJsonValue(QJsonValue::Null));
        }
        const QStringList keys = plan->shape.keys();
        for (const QString &key : keys)
            plan->shapeOrder.append(plan->byKey.value(key));
    }
    return plan;
}

const Plan &sharedPlanOf(const QMetaObject *meta)
{
    static QReadWriteLock lock;
    // Never destroyed: records may be written while the program ends.
    static auto *plans = new std::unordered_map<const QMetaObject *, std::unique_ptr<Plan>>;
    {
        QReadLocker locker(&lock);
        const auto it = plans->find(meta);
        if (it != plans->end())
            return *it->second;
    }
    std::unique_ptr<Plan> made(buildPlan(meta));
    QWriteLocker locker(&lock);
    auto &slot = (*plans)[meta];
    if (!slot)
        slot = std::move(made);
    return *slot;
}

// The plan of a class; each thread remembers the plans it used last, so
// reading records does not take the lock for every object.
const Plan &planOf(const QMetaObject *meta)
{
    struct Slot
    {
        const QMetaObject *meta = nullptr;
        const Plan *plan = nullptr;
    };
    // Spread by a multiplicative hash: the meta-objects of related classes
    // lie close together.
    constexpr int Bits = 7;
    thread_local Slot recent[1 << Bits];
    Slot &slot = recent[(quint64(quintptr(meta)) * Q_UINT64_C(0x9E3779B97F4A7C15)) >> (64 - Bits)];
    if (slot.meta != meta) {
        slot.plan = &sharedPlanOf(meta);
        slot.meta = meta;
    }
    return *slot.plan;
}

// A new parentless object of the class, as newInstance(nullptr) makes it
// (or without arguments when the class has no such constructor).
QObject *create(const QMetaObject *meta)
{
    const Plan &plan = planOf(meta);
    if (plan.constructor < 0)
        return meta->newInstance();
    QObject *made = nullptr;
    QObject *parent = nullptr;
    void *arguments[] = {&made, &parent};
    if (meta->static_metacall(QMetaObject::CreateInstance, plan.constructor, arguments) >= 0)
        return nullptr;
    return made;
}

// ---- writing ------------------------------------------------------------

bool writeRecord(const QObject *object, QJsonObject *out, int depth);

bool writeHeld(const QVariant &value, QJsonValue *out, int depth);

template<class C>
bool writeVariants(const C &variants, QJsonValue *out, int depth)
{
    QJsonObject object;
    for (auto it = variants.cbegin(); it != variants.cend(); ++it) {
        QJsonValue element;
        if (!writeHeld(it.value(), &element, depth + 1))
            return false;
        object.insert(it.key(), element);
    }
    *out = object;
    return true;
}

bool writeList(const QVariantList &list, QJsonValue *out, int depth)
{
    QJsonArray array;
    for (const QVariant &value : list) {
        QJsonValue element;
        if (!writeHeld(value, &element, depth + 1))
            return false;
        array.append(element);
    }
    *out = array;
    return true;
}

QJsonValue stringJson(const QString &text)
{
    return text.isNull() ? QJsonValue(QLatin1String("")) : QJsonValue(text);
}

// A value inside a QVariant, by the type it holds.
bool writeHeld(const QVariant &value, QJsonValue *out, int depth)
{
    if (depth > MaxDepth)
        return false;
    switch (value.userType()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr: *out = QJsonValue(QJsonValue::Null); return true;
    case QMetaType::Bool: *out = QJsonValue(value.toBool()); return true;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong: *out = QJsonValue(value.toLongLong()); return true;
    case QMetaType::Double: *out = QJsonValue(value.toDouble()); return true;
    case QMetaType::QString: *out = stringJson(value.toString()); return true;
    case QMetaType::QStringList: *out = QJsonArray::fromStringList(value.toStringList()); return true;
    case QMetaType::QVariantList: return writeList(value.toList(), out, depth);
    case QMetaType::QVariantMap: return writeVariants(value.toMap(), out, depth);
    case QMetaType::QVariantHash: return writeVariants(value.toHash(), out, depth);
    case QMetaType::QJsonValue: *out = value.toJsonValue(); return true;
    case QMetaType::QJsonObject: *out = value.toJsonObject(); return true;
    case QMetaType::QJsonArray: *out = value.toJsonArray(); return true;
    default: return false;
    }
}

bool writeChild(const QObject *child, QJsonValue *out, int depth)
{
    if (!child) {
        *out = QJsonValue(QJsonValue::Null);
        return true;
    }
    QJsonObject json;
    if (!writeRecord(child, &json, depth + 1)) {
        // A class the plan does not cover: the serializer writes it.
        QString error;
        json = serializer().serializeObject(child, &error);
        if (!error.isEmpty() || depth > MaxDepth)
            return false;
    }
    *out = json;
    return true;
}

bool writeValue(const QVariant &value, const Field &field, QJsonValue *out, int depth)
{
    switch (field.kind) {
    case Kind::Bool: *out = QJsonValue(value.toBool()); return true;
    case Kind::Int: *out = QJsonValue(value.toLongLong()); return true;
    case Kind::Double: *out = QJsonValue(value.toDouble()); return true;
    case Kind::String: *out = stringJson(value.toString()); return true;
    case Kind::StringList: *out = QJsonArray::fromStringList(value.toStringList()); return true;
    case Kind::VariantMap: return writeVariants(value.toMap(), out, depth);
    case Kind::Variant: return writeHeld(value, out, depth);
    case Kind::VariantList: return writeList(value.toList(), out, depth);
    case Kind::JsonObject: *out = value.toJsonObject(); return true;
    case Kind::JsonValue: *out = value.toJsonValue(); return true;
    case Kind::JsonArray: *out = value.toJsonArray(); return true;
    case Kind::DateTime:
        *out = QJsonValue(value.toDateTime().toString(Qt::ISODateWithMs));
        return true;
    case Kind::Record: return writeChild(value.value<QObject *>(), out, depth);
    case Kind::RecordMap: {
        const QVariantMap entries = value.value<QVariantMap>();
        QJsonObject object;
        for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
            QJsonValue element;
            if (!writeChild(it.value().value<QObject *>(), &element, depth + 1))
                return false;
            object.insert(it.key(), element);
        }
        *out = object;
        return true;
    }
    case Kind::RecordList: {
        const QVariantList entries = value.value<QVariantList>();
        QJsonArray array;
        for (const QVariant &entry : entries) {
            QJsonValue element;
            if (!writeChild(entry.value<QObject *>(), &element, depth + 1))
                return false;
            array.append(element);
        }
        *out = array;
        return true;
    }
    case Kind::Other: break;
    }
    return false;
}

bool writeRecord(const QObject *object, QJsonObject *out, int depth)
{
    if (depth > MaxDepth)
        return false;
    const Plan &plan = planOf(object->metaObject());
    if (!plan.fast)
        return false;
    // The keys are the class's: only the values are set, in place.
    QJsonObject json = plan.shape;
    QJsonObject::iterator slot = json.begin();
    for (int index : plan.shapeOrder) {
        const Field &field = plan.fields.at(index);
        QJsonValue value;
        if (!writeValue(field.property.read(object), field, &value, depth)
            || value.isUndefined())
            return false;
        *slot = value;
        ++slot;
    }
    *out = json;
    return true;
}

// ---- reading ------------------------------------------------------------

// Calls the setter of a field with `arguments` as a meta-call gets them:
// straight through the moc code of the class that declares it (which is
// where every meta-call for the property ends), or down the meta-call
// chain when that class has none.
void writeCall(QObject *target, const Field &field, void **arguments)
{
    if (field.owner && field.owner->d.static_metacall && field.relative >= 0) {
        field.owner->d.static_metacall(target, QMetaObject::WriteProperty, field.relative, arguments);
        return;
    }
    QMetaObject::metacall(target, QMetaObject::WriteProperty, field.property.propertyIndex(),
                          arguments);
}

// The value of a field as QMetaProperty::read gives it, read straight
// through the moc code of the class that declares it.
QVariant readField(const QObject *object, const Field &field)
{
    if (!field.owner || !field.owner->d.static_metacall || field.relative < 0
        || field.type == QMetaType::UnknownType)
        return field.property.read(object);
    int status = -1;
    QVariant value;
    void *arguments[] = {nullptr, &value, &status};
    if (field.type == QMetaType::QVariant) {
        arguments[0] = &value;
    } else {
        // Made here and held nowhere else: written in place.
        value = QVariant(field.type, nullptr);
        arguments[0] = const_cast<void *>(value.constData());
    }
    field.owner->d.static_metacall(const_cast<QObject *>(object), QMetaObject::ReadProperty,
                                   field.relative, arguments);
    if (status == -1 && field.type != QMetaType::QVariant && arguments[0] != value.constData())
        return QVariant(field.type, arguments[0]); // handed out by pointer
    return value;
}

// Writes a value of the field's own type through the class's meta-call, as
// QMetaProperty::write does once it has the type right.
bool writeField(QObject *target, const Field &field, const QVariant &value)
{
    if (field.kind != Kind::Variant && value.userType() != field.type)
        return field.property.write(target, value);
    // Setters take their value by const reference.
    void *data = field.kind == Kind::Variant ? const_cast<QVariant *>(&value)
                                             : const_cast<void *>(value.constData());
    int status = -1;
    int flags = 0;
    void *arguments[] = {data, const_cast<QVariant *>(&value), &status, &flags};
    writeCall(target, field, arguments);
    return status != 0;
}

struct Pending
{
    QObject *target;
    const Field *field;
    QVariant value;
    QString prefix;
};

// Deletes the records a value holds that nobody has taken yet.
void dispose(const Field &field, const QVariant &value)
{
    switch (field.kind) {
    case Kind::Record: delete value.value<QObject *>(); return;
    case Kind::RecordMap: {
        const QVariantMap entries = value.value<QVariantMap>();
        for (const QVariant &entry : entries)
            delete entry.value<QObject *>();
        return;
    }
    case Kind::RecordList: {
        const QVariantList entries = value.value<QVariantList>();
        for (const QVariant &entry : entries)
            delete entry.value<QObject *>();
        return;
    }
    default: return;
    }
}

void disposeAll(const QVariantMap &entries)
{
    for (const QVariant &entry : entries)
        delete entry.value<QObject *>();
}

void disposeAll(const QVariantList &entries)
{
    for (const QVariant &entry : entries)
        delete entry.value<QObject *>();
}

// Records made while reading belong to the value that holds them until a
// setter takes them; a failure deletes what no one has taken.
struct ReadState
{
    QVector<Pending> pending;

    void discard()
    {
        for (const Pending &write : qAsConst(pending))
            dispose(*write.field, write.value);
        pending.clear();
    }
};

bool fill(ReadState &st, const QJsonObject &json, QObject *target, bool immediate, int depth,
          const QString &prefix);

// A new record read from `json` (null for null).
bool readRecord(ReadState &st, const QJsonValue &json, const QMetaObject *meta, QObject **out,
                int depth)
{
    *out = nullptr;
    if (json.isNull())
        return true;
    if (!json.isObject())
        return false;
    QObject *created = create(meta);
    if (!created)
        return false;
    // Fresh: its fields are written at once, and what they hold is its own.
    if (!fill(st, json.toObject(), created, true, depth, QString())) {
        delete created;
        return false;
    }
    *out = created;
    return true;
}

bool readRecord(ReadState &st, const QJsonValue &json, int type, const QMetaObject *meta,
                QVariant *out, int depth)
{
    QObject *created = nullptr;
    if (!readRecord(st, json, meta, &created, depth))
        return false;
    *out = QVariant(type, &created);
    return true;
}

// A whole number within the range of int (as the serializer takes it).
bool intFromDouble(double d, int *out)
{
    if (!(d >= double(std::numeric_limits<int>::min())
          && d <= double(std::numeric_limits<int>::max()))
        || std::trunc(d) != d)
        return false;
    *out = int(d);
    return true;
}

bool readInt(const QJsonValue &json, int *out)
{
    return json.isDouble() && intFromDouble(json.toDouble(), out);
}

bool readString(const QJsonValue &json, QString *out)
{
    if (json.isNull()) {
        *out = QLatin1String("");
        return true;
    }
    if (!json.isString())
        return false;
    *out = json.toString();
    return true;
}

void disposeAll(const jsonserializer::ObjectEntries &entries)
{
    for (const auto &entry : entries.entries)
        delete entry.second;
}

// The map of the field's own type holding the records, in key order (the
// map's converter from the entries, else through a QVariantMap); they are
// deleted when it cannot be made.
bool typedMap(const jsonserializer::ObjectEntries &entries, const Field &field, QVariant *out)
{
    QVariant value = QVariant::fromValue(entries);
    if (!value.convert(field.type)) {
        QVariantMap variants;
        for (const auto &entry : entries.entries) {
            QObject *record = entry.second;
            variants.insert(variants.cend(), entry.first, QVariant(field.elementType, &record));
        }
        value = QVariant(variants);
        if (!value.convert(field.type)) {
            disposeAll(entries);
            return false;
        }
    }
    *out = value;
    return true;
}

// The records of a map field, by key in key order; none are left when it
// fails.
bool readEntries(ReadState &st, const QJsonValue &json, const Field &field,
                 jsonserializer::ObjectEntries *entries, int depth)
{
    if (!json.isObject())
        return false;
    const QJsonObject object = json.toObject();
    entries->entries.reserve(object.size());
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        QObject *entry = nullptr;
        if (!readRecord(st, it.value(), field.meta, &entry, depth + 1)) {
            disposeAll(*entries);
            return false;
        }
        entries->entries.append({it.key(), entry});
    }
    return true;
}

// Writes a map of records to a fresh record: the map of the field's own
// type is made in place by its converter from the entries and handed to
// the setter, without a variant between. *written false, with nothing
// made, when the type has no such converter (readValue then does it).
bool writeEntries(ReadState &st, QObject *target, const Field &field, const QJsonValue &json,
                  int depth, bool *written)
{
    static const int entriesType = qMetaTypeId<jsonserializer::ObjectEntries>();
    *written = false;
    constexpr int Room = 2 * sizeof(void *);
    if (!field.metaType || !field.metaType->isValid() || field.metaType->sizeOf() > Room)
        return true;
    jsonserializer::ObjectEntries entries;
    if (!readEntries(st, json, field, &entries, depth))
        return false;
    alignas(std::max_align_t) char storage[Room];
    void *map = field.metaType->construct(storage);
    if (!QMetaType::convert(&entries, entriesType, map, field.type)) {
        field.metaType->destruct(map);
        disposeAll(entries);
        return false;
    }
    *written = true;
    int status = -1;
    int flags = 0;
    QVariant unused;
    void *arguments[] = {map, &unused, &status, &flags};
    writeCall(target, field, arguments);
    field.metaType->destruct(map);
    if (status == 0) {
        disposeAll(entries);
        return false;
    }
    return true;
}

// Only what the serializer takes, converted as it converts it; anything
// else fails here and is left to the serializer.
bool readValue(ReadState &st, const QJsonValue &json, const Field &field, QVariant *out,
               int depth)
{
    switch (field.kind) {
    case Kind::Bool:
        if (!json.isBool())
            return false;
        *out = QVariant(json.toBool());
        return true;
    case Kind::Int: {
        int value = 0;
        if (!readInt(json, &value))
            return false;
        *out = QVariant(value);
        return true;
    }
    case Kind::Double:
        if (!json.isDouble())
            return false;
        *out = QVariant(json.toDouble());
        return true;
    case Kind::String: {
        QString text;
        if (!readString(json, &text))
            return false;
        *out = QVariant(text);
        return true;
    }
    case Kind::StringList: {
        if (!json.isArray())
            return false;
        const QJsonArray array = json.toArray();
        QStringList list;
        list.reserve(array.size());
        for (const QJsonValue &element : array) {
            QString text;
            if (!readString(element, &text))
                return false;
            list.append(text);
        }
        *out = QVariant(list);
        return true;
    }
    case Kind::VariantMap:
        if (!json.isObject())
            return false;
        *out = QVariant(json.toObject().toVariantMap());
        return true;
    case Kind::Variant: *out = json.toVariant(); return true;
    case Kind::VariantList:
        if (!json.isArray())
            return false;
        *out = QVariant(json.toArray().toVariantList());
        return true;
    case Kind::JsonObject:
        if (!json.isObject())
            return false;
        *out = QVariant(json.toObject());
        return true;
    case Kind::JsonValue: *out = QVariant(json); return true;
    case Kind::JsonArray:
        if (!json.isArray())
            return false;
        *out = QVariant(json.toArray());
        return true;
    case Kind::DateTime: {
        if (!json.isString())
            return false;
        const QString text = json.toString();
        QDateTime value;
        if (!text.isEmpty()) {
            value = QDateTime::fromString(text, Qt::ISODate);
            if (!value.isValid())
                return false;
        }
        *out = QVariant::fromValue(value);
        return true;
    }
    case Kind::Record: return readRecord(st, json, field.type, field.meta, out, depth);
    case Kind::RecordMap: {
        jsonserializer::ObjectEntries entries;
        return readEntries(st, json, field, &entries, depth) && typedMap(entries, field, out);
    }
    case Kind::RecordList: {
        if (!json.isArray())
            return false;
        const QJsonArray array = json.toArray();
        QVariantList entries;
        for (const QJsonValue &element : array) {
            QVariant entry;
            if (!readRecord(st, element, field.elementType, field.meta, &entry, depth + 1)) {
                disposeAll(entries);
                return false;
            }
            entries.append(entry);
        }
        QVariant value(entries);
        if (!value.convert(field.type)) {
            disposeAll(entries);
            return false;
        }
        *out = value;
        return true;
    }
    case Kind::Other: break;
    }
    return false;
}

template<class T>
void writeTyped(QObject *target, const Field &field, T &value)
{
    QVariant unused;
    int status = -1;
    int flags = 0;
    void *arguments[] = {&value, &unused, &status, &flags};
    writeCall(target, field, arguments);
}

// An integral number within the range of int, as readInt takes it, from
// the CBOR form of a JSON value (integers stay integers there).
bool readIntCbor(const QCborValue &value, int *out)
{
    if (value.isInteger()) {
        const qint64 n = value.toInteger();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
            return false;
        *out = int(n);
        return true;
    }
    return value.isDouble() && intFromDouble(value.toDouble(), out);
}

// The plain kinds written straight from the object's own data, without a
// QJsonValue or QVariant between (a QCborMap shares a QJsonObject's data);
// they take what readValue takes. *written false for the other kinds.
// False when the value does not fit.
bool writeSimple(QObject *target, const Field &field, const QCborValue &json, bool *written)
{
    *written = true;
    switch (field.kind) {
    case Kind::Bool: {
        if (!json.isBool())
            return false;
        bool value = json.isTrue();
        writeTyped(target, field, value);
        return true;
    }
    case Kind::Int: {
        int value = 0;
        if (!readIntCbor(json, &value))
            return false;
        writeTyped(target, field, value);
        return true;
    }
    case Kind::Double: {
        if (!json.isDouble() && !json.isInteger())
            return false;
        double value = json.isInteger() ? double(json.toInteger()) : json.toDouble();
        writeTyped(target, field, value);
        return true;
    }
    case Kind::String: {
        QString value;
        if (json.isNull())
            value = QLatin1String("");
        else if (json.isString())
            value = json.toString();
        else
            return false;
        writeTyped(target, field, value);
        return true;
    }
    default:
        *written = false;
        return true;
    }
}

#ifdef TRELMARK_QT_CBOR_PRIVATE
// Short ASCII texts recur across records ("*", "@item", type names): each
// thread keeps the last text of each hash and hands out shared copies of
// it instead of a new string each time.
QString sharedText(const char *bytes, int length)
{
    constexpr int Longest = 24;
    if (length > Longest)
        return QString::fromLatin1(bytes, length);
    quint32 hash = 2166136261u;
    for (int i = 0; i < length; ++i)
        hash = (hash ^ uchar(bytes[i])) * 16777619u;
    struct Slot
    {
        quint32 hash = 0;
        QString text;
    };
    thread_local Slot recent[256];
    Slot &slot = recent[(hash ^ (hash >> 8) ^ (hash >> 16)) & 255];
    if (slot.hash == hash && slot.text.size() == length) {
        const QChar *text = slot.text.constData();
        int i = 0;
        while (i < length && text[i].unicode() == uchar(bytes[i]))
            ++i;
        if (i == length)
            return slot.text;
    }
    slot.hash = hash;
    slot.text = QString::fromLatin1(bytes, length);
    return slot.text;
}
#endif

// The parsed form of a JSON object (a QCborMap shares a QJsonObject's
// data). Where Qt's CBOR container can be read in place (its private
// headers were found at build time), key texts are compared and string
// values copied out without a QCborValue for each, which would take and
// drop a reference to the whole parsed document every time.
class Source
{
public:
    explicit Source(const QJsonObject &json)
        : m_map(QCborMap::fromJsonObject(json))
#ifdef TRELMARK_QT_CBOR_PRIVATE
        , m_value(m_map), m_container(QJsonPrivate::Value::container(m_value))
#endif
    {
    }

    QCborMap::ConstIterator at(int position) const { return m_map.constBegin() + position; }

    // Whether the key at `position` is the field's name.
    bool keyIs(int position, const Field &field) const
    {
#ifdef TRELMARK_QT_CBOR_PRIVATE
        if (m_container) {
            const QtCbor::Element &e = m_container->elements.at(2 * position);
            const QtCbor::ByteData *b = m_container->byteData(e);
            if (e.type != QCborValue::String || !b)
                return false; // field names are never empty
            if (e.flags & QtCbor::Element::StringIsUtf16)
                return b->asStringView() == QStringView(field.key);
            // US-ASCII or UTF-8: the same bytes as an ASCII name, or not it.
            return b->len == field.name.size()
                && std::memcmp(b->byte(), field.name.data(), size_t(b->len)) == 0;
        }
#endif
        return at(position).key() == field.text;
    }

    // The text of the value at `position` as QCborValue::toString gives it;
    // false when the value is no string or cannot be read in place.
    bool stringAt(int position, QString *out) const
    {
#ifdef TRELMARK_QT_CBOR_PRIVATE
        if (m_container) {
            const qsizetype index = 2 * position + 1;
            const QtCbor::Element &e = m_container->elements.at(index);
            if (e.type != QCborValue::String)
                return false;
            const QtCbor::ByteData *b = m_container->byteData(e);
            if (b && (e.flags & QtCbor::Element::StringIsAscii))
                *out = sharedText(b->byte(), int(b->len));
            else
                *out = m_container->stringAt(index);
            return true;
        }
#endif
        Q_UNUSED(position)
        Q_UNUSED(out)
        return false;
    }

private:
    const QCborMap m_map;
#ifdef TRELMARK_QT_CBOR_PRIVATE
    const QCborValue m_value; // holds the container
    const QCborContainerPrivate *m_container;
#endif
};

// The position in `json` of each field's key, at the field's index in
// `at` (-1 for fields it does not name); returns how many keys name a
// field. The keys of a QJsonObject come in the order of byName, so one
// walk over them beside the fields finds them all, comparing key texts in
// place (the map shares the object's data); keys in any other order, or a
// key that names no field, and the fields are looked up one by one.
int matchFields(const Plan &plan, const QJsonObject &json, const Source &source, int *at)
{
    const int count = plan.fields.size();
    std::fill(at, at + count, -1);
    const int size = json.size();
    int next = 0;
    int position = 0;
    for (; position < size; ++position) {
        // Fields before the key's own are not in the object.
        while (next < count && !source.keyIs(position, plan.fields.at(plan.byName.at(next))))
            ++next;
        if (next == count)
            break;
        at[plan.byName.at(next)] = position;
        ++next;
    }
    if (position == size)
        return size;
    int known = 0;
    for (int i = 0; i < count; ++i) {
        const auto it = json.constFind(plan.fields.at(i).name);
        at[i] = it == json.constEnd() ? -1 : int(it - json.constBegin());
        if (at[i] >= 0)
            ++known;
    }
    return known;
}

// Fresh objects are written at once; writes to objects that existed before
// wait in `pending` until everything has converted.
bool fill(ReadState &st, const QJsonObject &json, QObject *target, bool immediate, int depth,
          const QString &prefix)
{
    if (depth > MaxDepth)
        return false;
    const Plan &plan = planOf(target->metaObject());
    if (!plan.fast)
        return false;
    QVarLengthArray<int, 64> at(plan.fields.size());
    const Source source(json);
    const int matched = matchFields(plan, json, source, at.data());
    const auto first = json.constBegin();
    int known = 0;
    for (int i = 0; i < plan.fields.size() && known < matched; ++i) {
        if (at[i] < 0)
            continue;
        ++known;
        const Field &field = plan.fields.at(i);
        if (immediate && field.writable) {
            if (field.kind == Kind::String) {
                QString text;
                if (source.stringAt(at[i], &text)) {
                    writeTyped(target, field, text);
                    continue;
                }
            }
            bool written = false;
            if (!writeSimple(target, field, source.at(at[i]).value(), &written))
                return false;
            if (written)
                continue;
            if (field.kind == Kind::RecordMap) {
                if (!writeEntries(st, target, field, (first + at[i]).value(), depth + 1, &written))
                    return false;
                if (written)
                    continue;
            }
        }
        const QJsonValue given = (first + at[i]).value();
        const QJsonValue *it = &given;
        if (!field.writable) {
            // A read-only record is filled in place; other read-only values
            // are skipped (records in them are not looked at).
            const bool holdsRecords = field.kind == Kind::Record || field.kind == Kind::RecordMap
                || field.kind == Kind::RecordList;
            if (field.kind != Kind::Record || !field.readable || it->isNull()) {
                if (holdsRecords && !it->isNull()) {
                    ++unknownReads; // not looked at
                    ++fieldlessReads;
                }
                continue;
            }
            QObject *existing = field.property.read(target).value<QObject *>();
            if (!existing) {
                ++unknownReads;
                ++fieldlessReads;
                continue;
            }
            if (!it->isObject())
                return false;
            const QString inner = prefix.isEmpty() ? field.key
                                                   : prefix + QLatin1Char('.') + field.key;
            if (!fill(st, it->toObject(), existing, immediate, depth + 1, inner))
                return false;
            continue;
        }
        QVariant value;
        if (!readValue(st, *it, field, &value, depth + 1))
            return false;
        if (immediate) {
            if (!writeField(target, field, value)) {
                dispose(field, value);
                return false;
            }
        } else {
            st.pending.append(Pending{target, &field, value, prefix});
        }
    }
    if (matched != json.size())
        ++unknownReads;
    if (matched == 0 && !plan.fields.isEmpty())
        ++fieldlessReads;
    return true;
}

// A path below a record, rendered only when a field there is unknown.
struct Path
{
    const Path *parent;
    const QString *segment;
    int index;

    QString text() const
    {
        QString head = parent ? parent->text() : QString();
        if (segment)
            head += *segment;
        else if (index >= 0)
            head += QString::number(index);
        return head.isEmpty() ? head : head + QLatin1Char('/');
    }
};

// Calls `visit` for each record in a field's value (a record, or the
// entries of a map or list of records), with its path.
template<class Visit>
void eachRecordIn(const Field &field, const QJsonValue &value, const Path &path, Visit visit)
{
    switch (field.kind) {
    case Kind::Record:
        if (value.isObject())
            visit(field.meta, value.toObject(), path);
        return;
    case Kind::RecordMap: {
        if (!value.isObject())
            return;
        const QJsonObject entries = value.toObject();
        for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
            if (!it.value().isObject())
                continue;
            const QString key = it.key();
            visit(field.meta, it.value().toObject(), Path{&path, &key, -1});
        }
        return;
    }
    case Kind::RecordList: {
        if (!value.isArray())
            return;
        const QJsonArray entries = value.toArray();
        for (int i = 0; i < entries.size(); ++i) {
            if (entries.at(i).isObject())
                visit(field.meta, entries.at(i).toObject(), Path{&path, nullptr, i});
        }
        return;
    }
    default: return;
    }
}

// Calls `visit` for the records that the known fields of a record hold;
// returns how many keys of `json` name a field.
template<class Visit>
int eachNestedRecord(const Plan &plan, const QJsonObject &json, const Path &path, Visit visit)
{
    int known = 0;
    for (int i = 0; i < plan.fields.size(); ++i) {
        const Field &field = plan.fields.at(i);
        const auto it = json.constFind(field.name);
        if (it == json.constEnd() || plan.byKey.value(field.key) != i)
            continue;
        ++known;
        eachRecordIn(field, *it, Path{&path, &field.key, -1}, visit);
    }
    return known;
}

void unknownInRecord(const QMetaObject *meta, const QJsonObject &json, const Path &path,
                     QStringList *out)
{
    const Plan &plan = planOf(meta);
    const int known = eachNestedRecord(
        plan, json, path, [out](const QMetaObject *inner, const QJsonObject &record,
                                const Path &at) { unknownInRecord(inner, record, at, out); });
    if (known == json.size())
        return;
    const QString prefix = path.text();
    for (auto it = json.constBegin(); it != json.constEnd(); ++it) {
        if (!plan.byKey.contains(it.key()))
            out->append(prefix + it.key());
    }
}

void fieldlessInRecord(const QMetaObject *meta, const QJsonObject &json, const Path &path,
                       QStringList *out)
{
    const Plan &plan = planOf(meta);
    const int known = eachNestedRecord(
        plan, json, path, [out](const QMetaObject *inner, const QJsonObject &record,
                                const Path &at) { fieldlessInRecord(inner, record, at, out); });
    if (known > 0 || plan.fields.isEmpty())
        return;
    const QString at = path.text();
    out->append(at.isEmpty() ? at : at.chopped(1));
}

// The field a property of its class stands for.
Field fieldOf(const QMetaProperty &property)
{
    const Plan &plan = planOf(property.enclosingMetaObject());
    const auto index = plan.byKey.constFind(QString::fromLatin1(property.name()));
    return index != plan.byKey.constEnd()
            && plan.fields.at(*index).property.propertyIndex() == property.propertyIndex()
        ? plan.fields.at(*index)
        : describe(property);
}


// ---- copying --------------------------------------------------------------

// True when a value held in a variant reads back from its JSON as the same
// variant: null, bool, 64-bit integer, a double that is no integer (JSON
// reads integral numbers as 64-bit integers), non-null text, and lists and
// maps of those.
bool jsonNative(const QVariant &value, int depth)
{
    if (depth > MaxDepth)
        return false;
    switch (value.userType()) {
    case QMetaType::Nullptr:
    case QMetaType::Bool:
    case QMetaType::LongLong: return true;
    case QMetaType::Double: {
        const double d = value.toDouble();
        return !(std::trunc(d) == d && d >= -9.2e18 && d <= 9.2e18);
    }
    case QMetaType::QString: return !static_cast<const QString *>(value.constData())->isNull();
    case QMetaType::QVariantList: {
        const auto &list = *static_cast<const QVariantList *>(value.constData());
        for (const QVariant &element : list) {
            if (!jsonNative(element, depth + 1))
                return false;
        }
        return true;
    }
    case QMetaType::QVariantMap: {
        const auto &map = *static_cast<const QVariantMap *>(value.constData());
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (!jsonNative(it.value(), depth + 1))
                return false;
        }
        return true;
    }
    default: return false;
    }
}

bool copyInto(ReadState &st, const QObject *from, QObject *to, int depth, const QString &prefix);

// A new record of the field's class with the content of `from` (null for
// null); false when only the JSON form can copy it.
bool copyRecord(ReadState &st, const QObject *from, int type, const QMetaObject *meta, QVariant *out,
                int depth)
{
    if (!from) {
        QObject *none = nullptr;
        *out = QVariant(type, &none);
        return true;
    }
    if (from->metaObject() != meta)
        return false;
    QObject *created = create(meta);
    if (!created)
        return false;
    ReadState inner;
    if (!copyInto(inner, from, created, depth + 1, QString())) {
        inner.discard();
        delete created;
        return false;
    }
    // A fresh record takes its fields at once.
    for (const Pending &write : qAsConst(inner.pending)) {
        if (!writeField(write.target, *write.field, write.value)) {
            dispose(*write.field, write.value);
            delete created;
            return false;
        }
    }
    Q_UNUSED(st)
    *out = QVariant(type, &created);
    return true;
}

// The value a field of a copy takes, as its JSON form would read back;
// false when only the JSON form can copy it. A plain value is moved out of
// `value`.
bool copyValue(ReadState &st, QVariant &value, const Field &field, QVariant *out, int depth)
{
    switch (field.kind) {
    case Kind::Bool:
    case Kind::Int:
    case Kind::Double:
    case Kind::JsonObject:
    case Kind::JsonArray:
        if (value.userType() != field.type)
            return false;
        *out = std::move(value);
        return true;
    case Kind::JsonValue:
        if (value.userType() != field.type || value.toJsonValue().isUndefined())
            return false;
        *out = std::move(value);
        return true;
    case Kind::String:
        if (value.userType() != field.type)
            return false;
        if (static_cast<const QString *>(value.constData())->isNull())
            *out = QVariant(QString(QLatin1String("")));
        else
            *out = std::move(value);
        return true;
    case Kind::StringList: {
        if (value.userType() != field.type)
            return false;
        const auto &list = *static_cast<const QStringList *>(value.constData());
        for (const QString &text : list) {
            if (text.isNull())
                return false;
        }
        *out = std::move(value);
        return true;
    }
    case Kind::VariantMap:
    case Kind::VariantList:
    case Kind::Variant:
        if (!jsonNative(value, depth) || (field.kind != Kind::Variant && value.userType() != field.type))
            return false;
        *out = std::move(value);
        return true;
    case Kind::DateTime: {
        // Through its text, as the JSON form takes it.
        QJsonValue json;
        return writeValue(value, field, &json, depth) && readValue(st, json, field, out, depth);
    }
    case Kind::Record:
        return copyRecord(st, value.value<QObject *>(), field.type, field.meta, out, depth);
    case Kind::RecordMap: {
        const QVariantMap from = value.value<QVariantMap>();
        QVariantMap entries;
        for (auto it = from.cbegin(); it != from.cend(); ++it) {
            QVariant entry;
            if (!copyRecord(st, it.value().value<QObject *>(), field.elementType, field.meta, &entry,
                            depth + 1)) {
                disposeAll(entries);
                return false;
            }
            entries.insert(entries.cend(), it.key(), entry); // in key order
        }
        QVariant made(entries);
        if (!made.convert(field.type)) {
            disposeAll(entries);
            return false;
        }
        *out = made;
        return true;
    }
    case Kind::RecordList: {
        const QVariantList from = value.value<QVariantList>();
        QVariantList entries;
        for (const QVariant &element : from) {
            QVariant entry;
            if (!copyRecord(st, element.value<QObject *>(), field.elementType, field.meta, &entry,
                            depth + 1)) {
                disposeAll(entries);
                return false;
            }
            entries.append(entry);
        }
        QVariant made(entries);
        if (!made.convert(field.type)) {
            disposeAll(entries);
            return false;
        }
        *out = made;
        return true;
    }
    case Kind::Other: break;
    }
    return false;
}

// The writes that give `to` the content of `from` (of the same class), in
// the order a read of from's JSON form makes them; false when only the
// JSON form can copy it.
bool copyInto(ReadState &st, const QObject *from, QObject *to, int depth, const QString &prefix)
{
    if (depth > MaxDepth || from->metaObject() != to->metaObject())
        return false;
    const Plan &plan = planOf(to->metaObject());
    if (!plan.fast)
        return false;
    for (const Field &field : plan.fields) {
        if (!field.readable)
            continue; // not in the JSON form
        QVariant value = readField(from, field);
        if (!field.writable) {
            if (field.kind != Kind::Record)
                continue;
            const QObject *source = value.value<QObject *>();
            QObject *existing = readField(to, field).value<QObject *>();
            if (!source || !existing)
                continue;
            const QString inner = prefix.isEmpty() ? field.key : prefix + QLatin1Char('.') + field.key;
            if (!copyInto(st, source, existing, depth + 1, inner))
                return false;
            continue;
        }
        QVariant copied;
        if (!copyValue(st, value, field, &copied, depth + 1))
            return false;
        st.pending.append(Pending{to, &field, std::move(copied), prefix});
    }
    return true;
}

} // namespace

QJsonObject record_codec_t::write(const QObject *object, QString *error)
{
    QJsonObject json;
    if (object && writeRecord(object, &json, 0)) {
        if (error)
            error->clear();
        return json;
    }
    return serializer().serializeObject(object, error);
}

bool record_codec_t::readNew(const QJsonObject &json, QObject *target, QString *error)
{
    if (target) {
        ReadState st;
        if (fill(st, json, target, true, 0, QString())) {
            if (error)
                error->clear();
            return true;
        }
    }
    // The serializer tells why (it would read the same into a new record).
    ++unknownReads;
    ++fieldlessReads;
    return serializer().deserializeInto(json, target, error);
}

bool record_codec_t::read(const QJsonObject &json, QObject *target, QString *error)
{
    return read(json, target, error, std::function<bool()>());
}

bool record_codec_t::read(const QJsonObject &json, QObject *target, QString *error,
                          const std::function<bool()> &check)
{
    if (target) {
        ReadState st;
        st.pending.reserve(16);
        if (fill(st, json, target, false, 0, QString())) {
            if (check && !check()) {
                st.discard();
                return false;
            }
            QString failure;
            for (const Pending &write : qAsConst(st.pending)) {
                if (!writeField(write.target, *write.field, write.value)) {
                    dispose(*write.field, write.value);
                    const QString path = write.prefix.isEmpty()
                        ? write.field->key
                        : write.prefix + QLatin1Char('.') + write.field->key;
                    failure = path + QLatin1String(": cannot write property");
                }
            }
            if (error)
                *error = failure;
            return failure.isEmpty();
        }
        st.discard();
    }
    ++unknownReads;
    ++fieldlessReads;
    if (check && !check())
        return false;
    return serializer().deserializeInto(json, target, error);
}

record_codec_t::copy_t record_codec_t::copy(const QObject *from, QObject *target, QString *error)
{
    if (!from || !target || from->metaObject() != target->metaObject())
        return copy_json_only;
    ReadState st;
    st.pending.reserve(16);
    if (!copyInto(st, from, target, 0, QString())) {
        st.discard();
        return copy_json_only;
    }
    QString failure;
    for (const Pending &write : qAsConst(st.pending)) {
        if (!writeField(write.target, *write.field, write.value)) {
            dispose(*write.field, write.value);
            const QString path = write.prefix.isEmpty() ? write.field->key
                                                        : write.prefix + QLatin1Char('.') + write.field->key;
            failure = path + QLatin1String(": cannot write property");
        }
    }
    if (error)
        *error = failure;
    return failure.isEmpty() ? copy_done : copy_failed;
}

QJsonValue record_codec_t::writeProperty(const QObject *object, const QMetaProperty &property)
{
    const Plan &plan = planOf(object->metaObject());
    const auto index = plan.byKey.constFind(QString::fromLatin1(property.name()));
    const QVariant value = property.read(object);
    if (index != plan.byKey.constEnd()) {
        const Field &field = plan.fields.at(*index);
        QJsonValue json;
        if (field.kind != Kind::Other && field.property.propertyIndex() == property.propertyIndex()
            && writeValue(value, field, &json, 0))
            return json;
    }
    return serializer().serialize(value);
}

namespace {

using match_t = record_codec_t::match_t;

match_t matchRecord(const QObject *object, const QJsonObject &json, int depth);

// Whether the field's JSON is `json`, found without writing it where it
// can be; match_unknown where the field is not written here.
match_t matchValue(const QVariant &value, const Field &field, const QJsonValue &json, int depth)
{
    if (depth > MaxDepth)
        return record_codec_t::match_unknown;
    const auto entryMatch = [depth](const QObject *entry, const QJsonValue &given) {
        if (!entry)
            return given.isNull() ? record_codec_t::match_same : record_codec_t::match_differs;
        if (!given.isObject())
            return record_codec_t::match_differs;
        return matchRecord(entry, given.toObject(), depth + 2);
    };
    switch (field.kind) {
    case Kind::Record: {
        const QObject *child = value.value<QObject *>();
        if (!child)
            return json.isNull() ? record_codec_t::match_same : record_codec_t::match_differs;
        if (!json.isObject())
            return record_codec_t::match_differs;
        return matchRecord(child, json.toObject(), depth + 1);
    }
    case Kind::RecordMap: {
        if (!json.isObject())
            return record_codec_t::match_differs;
        const QJsonObject given = json.toObject();
        const QVariantMap entries = value.value<QVariantMap>();
        if (entries.size() != given.size())
            return record_codec_t::match_differs;
        // Both in key order: the entry at the same place is looked at first.
        auto next = given.constBegin();
        for (auto it = entries.cbegin(); it != entries.cend(); ++it, ++next) {
            auto there = next;
            if (there.key() != it.key()) {
                there = given.constFind(it.key());
                if (there == given.constEnd())
                    return record_codec_t::match_differs;
            }
            const match_t match = entryMatch(it.value().value<QObject *>(), there.value());
            if (match != record_codec_t::match_same)
                return match;
        }
        return record_codec_t::match_same;
    }
    case Kind::RecordList: {
        if (!json.isArray())
            return record_codec_t::match_differs;
        const QJsonArray given = json.toArray();
        const QVariantList entries = value.value<QVariantList>();
        if (entries.size() != given.size())
            return record_codec_t::match_differs;
        for (int i = 0; i < entries.size(); ++i) {
            const match_t match = entryMatch(entries.at(i).value<QObject *>(), given.at(i));
            if (match != record_codec_t::match_same)
                return match;
        }
        return record_codec_t::match_same;
    }
    case Kind::String:
        // As stringJson(text) == json, without a JSON string made for it.
        return json.isString() && json.toString() == value.toString() ? record_codec_t::match_same
                                                                       : record_codec_t::match_differs;
    case Kind::Other: return record_codec_t::match_unknown;
    default: {
        QJsonValue written;
        if (!writeValue(value, field, &written, depth) || written.isUndefined())
            return record_codec_t::match_unknown;
        return written == json ? record_codec_t::match_same : record_codec_t::match_differs;
    }
    }
}

// Whether write(object) is `json`.
match_t matchRecord(const QObject *object, const QJsonObject &json, int depth)
{
    const Plan &plan = planOf(object->metaObject());
    if (!plan.fast || depth > MaxDepth)
        return record_codec_t::match_unknown;
    const int size = plan.shapeOrder.size();
    if (json.size() != size)
        return record_codec_t::match_differs;
    // The same keys come in the same order as the keys of `shape` (both are
    // QJsonObject keys); the key texts are compared in place.
    const QCborMap keys = QCborMap::fromJsonObject(json);
    auto key = keys.constBegin();
    auto there = json.constBegin();
    for (int i = 0; i < size; ++i, ++key, ++there) {
        const Field &field = plan.fields.at(plan.shapeOrder.at(i));
        if (key.key() != field.text)
            return record_codec_t::match_differs;
        const match_t match = matchValue(field.property.read(object), field, there.value(), depth);
        if (match != record_codec_t::match_same)
            return match;
    }
    return record_codec_t::match_same;
}

bool coveredBy(const QObject *object, const QJsonObject &json, int depth)
{
    const Plan &plan = planOf(object->metaObject());
    if (!plan.fast || depth > MaxDepth)
        return false;
    for (auto it = json.constBegin(); it != json.constEnd(); ++it) {
        const auto index = plan.byKey.constFind(it.key());
        if (index == plan.byKey.constEnd())
            return false;
        const Field &field = plan.fields.at(*index);
        if (!field.readable)
            return false;
        const QVariant value = field.property.read(object);
        if (field.kind == Kind::Record && it.value().isObject()) {
            // Merged into the record there, member by member.
            if (const QObject *child = value.value<QObject *>()) {
                if (!coveredBy(child, it.value().toObject(), depth + 1))
                    return false;
                continue;
            }
        }
        if (matchValue(value, field, it.value(), depth) != record_codec_t::match_same)
            return false;
    }
    return true;
}

} // namespace

bool record_codec_t::covers(const QObject *object, const QJsonObject &json)
{
    return object && coveredBy(object, json, 0);
}

record_codec_t::match_t record_codec_t::matchProperty(const QObject *object,
                                                      const QMetaProperty &property,
                                                      const QJsonValue &json)
{
    const Plan &plan = planOf(object->metaObject());
    const auto index = plan.byKey.constFind(QString::fromLatin1(property.name()));
    if (!plan.fast || index == plan.byKey.constEnd())
        return match_unknown;
    const Field &field = plan.fields.at(*index);
    if (field.property.propertyIndex() != property.propertyIndex() || !field.readable)
        return match_unknown;
    return matchValue(property.read(object), field, json, 0);
}

record_codec_t::holds_t record_codec_t::holds(const QMetaProperty &property,
                                              const QMetaObject **meta)
{
    const Field field = describe(property);
    *meta = field.meta;
    switch (field.kind) {
    case Kind::Record: return holds_record;
    case Kind::RecordMap: return holds_map;
    case Kind::RecordList: return holds_list;
    default: return holds_value;
    }
}

bool record_codec_t::readable(const QMetaObject *meta, const QJsonObject &json, QString *error)
{
    QObject *scratch = meta ? create(meta) : nullptr;
    if (!scratch) {
        if (error)
            *error = QStringLiteral("no record can be made");
        return false;
    }
    const bool ok = read(json, scratch, error);
    delete scratch;
    return ok;
}

quint64 record_codec_t::readsWithUnknownKeys()
{
    return unknownReads;
}

quint64 record_codec_t::readsMaybeFieldless()
{
    return fieldlessReads;
}

bool record_codec_t::hasField(const QMetaObject *meta, const QString &name)
{
    return planOf(meta).byKey.contains(name);
}

void record_codec_t::unknownFields(const QMetaObject *meta, const QJsonObject &json,
                                   const QString &prefix, QStringList *out)
{
    QStringList found;
    unknownInRecord(meta, json, Path{nullptr, nullptr, -1}, &found);
    for (const QString &path : qAsConst(found))
        out->append(prefix + path);
}

void record_codec_t::unknownFieldsOf(const QMetaProperty &property, const QJsonValue &value,
                                     const QString &prefix, QStringList *out)
{
    if (!property.isValid() || !property.enclosingMetaObject())
        return;
    QStringList found;
    eachRecordIn(fieldOf(property), value, Path{nullptr, nullptr, -1},
                 [&found](const QMetaObject *meta, const QJsonObject &record, const Path &at) {
                     unknownInRecord(meta, record, at, &found);
                 });
    for (const QString &path : qAsConst(found))
        out->append(prefix + path);
}

QStringList record_codec_t::fieldlessRecords(const QMetaObject *meta, const QJsonObject &json)
{
    QStringList found;
    fieldlessInRecord(meta, json, Path{nullptr, nullptr, -1}, &found);
    return found;
}

QStringList record_codec_t::fieldlessRecordsOf(const QMetaProperty &property,
                                               const QJsonValue &value)
{
    QStringList found;
    if (!property.isValid() || !property.enclosingMetaObject())
        return found;
    eachRecordIn(fieldOf(property), value, Path{nullptr, nullptr, -1},
                 [&found](const QMetaObject *meta, const QJsonObject &record, const Path &at) {
                     fieldlessInRecord(meta, record, at, &found);
                 });
    return found;
}

} // namespace utility
} // namespace database

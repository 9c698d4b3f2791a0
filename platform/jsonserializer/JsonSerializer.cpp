/*
 * Converts QVariants and QObjects to JSON and back, guided by Qt's meta type ids and property
 * data. Writing recurses through writeValue(), with writeObject() walking the stored properties;
 * reading recurses through readValue(), with fillObject() doing the same in reverse. A WriteState
 * or ReadState lives for one call and carries the mode, the error and the objects in progress or
 * created, while the container registry is shared by the serializers under a read-write lock. When
 * reading fails to convert, the objects it created are deleted, and deserializeInto() changes its
 * target only after all input has converted.
 */
#include "JsonSerializer.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonParseError>
#include <QLocale>
#include <QMetaEnum>
#include <QMetaObject>
#include <QMetaProperty>
#include <QPointer>
#include <QReadLocker>
#include <QReadWriteLock>
#include <QStringList>
#include <QTime>
#include <QUrl>
#include <QUuid>
#include <QVector>
#include <QWriteLocker>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

namespace jsonserializer {

namespace {

using Polymorphing = JsonSerializer::Polymorphing;
using ListOut = QVariantList (*)(const QVariant &);
using ListIn = QVariant (*)(const QVariantList &);
using HashOut = QVariantHash (*)(const QVariant &);
using HashIn = QVariant (*)(const QVariantHash &);

// Deeper nesting is refused rather than risking the stack.
constexpr int MaxDepth = 256;
// Property names are C++ identifiers, so the "@" keeps this key from clashing with one of them.
const QLatin1String ClassKey("@class");

// ---- converter registry -------------------------------------------------

struct Container
{
    // Passed to writeValue() and readValue() as the type of the elements, which then convert by
    // the same rules as a property of that type.
    int elementType = QMetaType::UnknownType;
    // An entry needs either the list pair or the hash pair, complete: the code tests the list
    // function and, when it is null, calls the hash function without a test.
    ListOut listOut = nullptr;
    ListIn listIn = nullptr;
    HashOut hashOut = nullptr;
    HashIn hashIn = nullptr;
};

// A static inside a function is built on first use, so a registration made while other statics are
// still being initialised finds the lock ready.
QReadWriteLock &registryLock()
{
    static QReadWriteLock lock;
    return lock;
}

// Touch this only with registryLock() held: findContainer() takes it for reading,
// registerContainer() for writing.
QHash<int, Container> &registry()
{
    static QHash<int, Container> containers;
    return containers;
}

// Copies the entry out, so that the lock is free again before the elements are converted. Elements
// may be containers too and come back here, and a later insertion may move the entries of the
// hash.
bool findContainer(int type, Container *out)
{
    QReadLocker locker(&registryLock());
    const auto it = registry().constFind(type);
    if (it == registry().constEnd())
        return false;
    *out = *it;
    return true;
}

// ---- messages -----------------------------------------------------------

// One step of a key path, linked to its parent on the stack; rendered only
// when an error names it.
struct Path
{
    Path() = default;
    // Keeps the address of `parent`, which must outlive this step. That holds while paths go down
    // the recursion as locals or as temporaries of the call.
    Path(const Path &parent, const char *name) : parent(&parent), name(name) {}
    Path(const Path &parent, const QString &key) : parent(&parent), key(key) {}
    Path(const Path &parent, int index) : parent(&parent), index(index) {}

    QString text() const
    {
        // The root has no parent and renders as nothing. Under it, the steps "items", 2 and "name"
        // give "items", then "items[2]", then "items[2].name".
        if (!parent)
            return QString();
        const QString head = parent->text();
        if (index >= 0)
            return head + QLatin1Char('[') + QString::number(index) + QLatin1Char(']');
        const QString tail = name ? QString::fromLatin1(name) : key;
        return head.isEmpty() ? tail : head + QLatin1Char('.') + tail;
    }

    const Path *parent = nullptr;
    const char *name = nullptr;
    QString key;
    // Negative means that the step is a name or a key; 0 is already a real index.
    int index = -1;
};

// Returns false in every case, so that callers can fail with a single return statement. `error`
// must not be null here, and a failure at the root carries no path in front of the message.
bool fail(QString *error, const Path &path, const QString &message)
{
    const QString where = path.text();
    *error = where.isEmpty() ? message : where + QLatin1String(": ") + message;
    return false;
}

QString typeName(int type)
{
    const char *name = QMetaType::typeName(type);
    return name ? QString::fromLatin1(name) : QStringLiteral("<type %1>").arg(type);
}

QString numberText(double value)
{
    // The shortest digits that read back as the same double, so 0.1 is shown as 0.1 and not with a
    // tail of rounding digits.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString unsupported(const QString &name)
{
    return QStringLiteral("unsupported type '%1'").arg(name);
}

QString jsonTypeName(const QJsonValue &json)
{
    switch (json.type()) {
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool: return QStringLiteral("bool");
    case QJsonValue::Double: return QStringLiteral("number");
    case QJsonValue::String: return QStringLiteral("string");
    case QJsonValue::Array: return QStringLiteral("array");
    case QJsonValue::Object: return QStringLiteral("object");
    case QJsonValue::Undefined: break;
    }
    return QStringLiteral("undefined");
}

bool expected(QString *error, const Path &path, const char *what, const QJsonValue &json)
{
    return fail(error, path,
                QStringLiteral("expected %1, got %2").arg(QLatin1String(what), jsonTypeName(json)));
}

// ---- enums --------------------------------------------------------------

// The Q_ENUM/Q_FLAG behind a registered enumeration type, if any.
QMetaEnum enumForType(int type)
{
    if (!(QMetaType::typeFlags(type) & QMetaType::IsEnumeration))
        return QMetaEnum();
    const QMetaObject *scope = QMetaType::metaObjectForType(type);
    if (!scope)
        return QMetaEnum();
    const QByteArray name = QMetaType::typeName(type);
    for (int i = 0; i < scope->enumeratorCount(); ++i) {
        const QMetaEnum candidate = scope->enumerator(i);
        // Type names are qualified: a type registered as "Shape::Kind" matches the enumerator Kind
        // declared in Shape. A name registered in another spelling finds nothing here.
        if (name == QByteArray(candidate.scope()) + "::" + candidate.name())
            return candidate;
    }
    return QMetaEnum();
}

bool enumToInteger(const QVariant &value, qint64 *out)
{
    const int type = value.userType();
    // Not an enumeration type: a property whose enum is unregistered reports a plain integer,
    // which QVariant can convert by itself.
    if (!(QMetaType::typeFlags(type) & QMetaType::IsEnumeration)) {
        bool ok = false;
        *out = value.toLongLong(&ok);
        return ok;
    }
    // Only the size of the enum's underlying type is known, so the bytes are copied into a signed
    // integer of that size. A 4-byte value with the top bit set therefore comes out negative:
    // 0x80000000 gives -2147483648.
    const void *data = value.constData();
    switch (QMetaType::sizeOf(type)) {
    case 1: { qint8 v; std::memcpy(&v, data, 1); *out = v; return true; }
    case 2: { qint16 v; std::memcpy(&v, data, 2); *out = v; return true; }
    case 4: { qint32 v; std::memcpy(&v, data, 4); *out = v; return true; }
    case 8: { qint64 v; std::memcpy(&v, data, 8); *out = v; return true; }
    default: return false;
    }
}

// A value of the enumeration type itself, or of the plain integer type a
// property reports when its enum type is not registered.
QVariant enumVariant(int type, qint64 value)
{
    if (!(QMetaType::typeFlags(type) & QMetaType::IsEnumeration)) {
        QVariant plain(static_cast<int>(value));
        if (type != QMetaType::UnknownType && type != QMetaType::Int)
            plain.convert(type);
        return plain;
    }
    // QVariant(type, &v) copies as many bytes as the type has, so `v` must have exactly that size.
    // Narrowing keeps the low bits, which undoes the sign extension of enumToInteger().
    switch (QMetaType::sizeOf(type)) {
    case 1: { const qint8 v = qint8(value); return QVariant(type, &v); }
    case 2: { const qint16 v = qint16(value); return QVariant(type, &v); }
    case 8: { const qint64 v = value; return QVariant(type, &v); }
    default: { const qint32 v = qint32(value); return QVariant(type, &v); }
    }
}

// ---- numbers ------------------------------------------------------------

// An integral JSON number; doubles with an integral value count.
bool readIntegral(const QJsonValue &json, const Path &path, QString *error, bool *negative,
                  qint64 *signedValue, quint64 *unsignedValue)
{
    if (!json.isDouble())
        return expected(error, path, "a number", json);
    // toVariant() gives a LongLong when Qt holds the number as a 64-bit integer. Taking it through
    // a double would round beyond 2^53, turning 9007199254740993 into 9007199254740992.
    const QVariant exact = json.toVariant();
    if (exact.userType() == QMetaType::LongLong) {
        *signedValue = exact.toLongLong();
        *negative = *signedValue < 0;
        *unsignedValue = *negative ? 0 : quint64(*signedValue);
        return true;
    }
    // What is left is held as a double, such as a fraction or a number beyond the signed 64-bit
    // range. The signed result is filled here only for negative numbers, so callers must look at
    // `negative` before choosing which of the two to use.
    const double d = json.toDouble();
    if (!std::isfinite(d) || std::trunc(d) != d)
        return fail(error, path,
                    QStringLiteral("expected an integer, got %1").arg(numberText(d)));
    // 2^63 and 2^64 are exact doubles.
    if (d < -9223372036854775808.0 || d >= 18446744073709551616.0)
        return fail(error, path, QStringLiteral("%1 is out of range")
                                     .arg(numberText(d)));
    *negative = d < 0;
    *signedValue = *negative ? qint64(d) : 0;
    *unsignedValue = *negative ? 0 : quint64(d);
    return true;
}

// Reads an integer that must fit T; `type` serves the error message alone. Negative and
// non-negative numbers are compared in their own signedness, so no comparison wraps: -1 for an
// unsigned T fails on is_signed, and 300 for uchar fails against 255.
template<class T>
bool readInteger(const QJsonValue &json, int type, const Path &path, QString *error,
                 QVariant *out)
{
    bool negative = false;
    qint64 s = 0;
    quint64 u = 0;
    if (!readIntegral(json, path, error, &negative, &s, &u))
        return false;
    using Limits = std::numeric_limits<T>;
    const bool inRange = negative ? (Limits::is_signed && s >= qint64(Limits::min()))
                                  : u <= quint64(Limits::max());
    if (!inRange) {
        const QString text = negative ? QString::number(s) : QString::number(u);
        return fail(error, path,
                    QStringLiteral("%1 is out of range for %2").arg(text, typeName(type)));
    }
    *out = QVariant::fromValue(negative ? static_cast<T>(s) : static_cast<T>(u));
    return true;
}

QJsonValue unsignedJson(quint64 value)
{
    // QJsonValue has no unsigned 64-bit form. Up to 2^63 - 1 the value stays exact; above that it
    // goes out as a double, which keeps 53 significant bits.
    if (value <= quint64(std::numeric_limits<qint64>::max()))
        return QJsonValue(qint64(value));
    return QJsonValue(double(value));
}

bool isQObjectPointer(int type)
{
    return QMetaType::typeFlags(type) & QMetaType::PointerToQObject;
}

// Decides whether an object's JSON names its class. Outside the two fixed modes the class opts in
// with the class info "polymorphic" set to exactly "true"; the lookup covers base classes as well,
// so a subclass inherits the choice unless it declares its own.
bool writesClassKey(Polymorphing mode, const QMetaObject *mo)
{
    if (mode == Polymorphing::Forced)
        return true;
    if (mode == Polymorphing::Disabled)
        return false;
    const int index = mo->indexOfClassInfo("polymorphic");
    return index >= 0 && qstrcmp(mo->classInfo(index).value(), "true") == 0;
}

// ---- writing ------------------------------------------------------------

struct WriteState
{
    Polymorphing mode;
    // The objects being written at this moment, from the outermost to the current one. An object
    // found here again would contain itself; one reached twice side by side is no longer on the
    // stack and is simply written twice.
    QVector<const QObject *> stack;
    QString error;
};

// Declared ahead because objects and containers recurse into it. `type` is the declared type of
// the place the value comes from, and `menum` is the enumerator a property knows for it, invalid
// when there is none. `held` marks a value found inside a QVariant, for which QJsonValue's own
// conversion is tried as a last resort.
bool writeValue(WriteState &st, const QVariant &value, int type, QMetaEnum menum,
                const Path &path, int depth, bool held, QJsonValue *out);

bool writeObject(WriteState &st, const QObject *object, const Path &path, int depth,
                 QJsonValue *out)
{
    // A null pointer is a value like any other; readObject() turns the JSON null back into a null
    // pointer.
    if (!object) {
        *out = QJsonValue(QJsonValue::Null);
        return true;
    }
    if (depth > MaxDepth)
        return fail(&st.error, path, QStringLiteral("nesting too deep"));
    const QMetaObject *mo = object->metaObject();
    // Checked before going down: a cycle would otherwise run on until MaxDepth and be reported as
    // deep nesting, at a path that says little.
    if (st.stack.contains(object))
        return fail(&st.error, path,
                    QStringLiteral("object of class '%1' contains itself")
                        .arg(QLatin1String(mo->className())));
    // Taken off again only on success. A failure ends the whole call, and the state goes with it.
    st.stack.append(object);
    QJsonObject json;
    for (int i = 0; i < mo->propertyCount(); ++i) {
        const QMetaProperty property = mo->property(i);
        // Skips what cannot be read, what is declared as not stored, and the objectName that comes
        // with QObject.
        if (!property.isReadable() || !property.isStored(object)
            || qstrcmp(property.name(), "objectName") == 0)
            continue;
        const Path childPath(path, property.name());
        const QMetaEnum menum = property.isEnumType() ? property.enumerator() : QMetaEnum();
        const int type = property.userType();
        // Without this check writeValue() would take the unknown type for an empty value and write
        // null. An enum property passes, since its enumerator tells how to convert it.
        if (type == QMetaType::UnknownType && !menum.isValid())
            return fail(&st.error, childPath,
                        unsupported(QString::fromLatin1(property.typeName())));
        QJsonValue child;
        if (!writeValue(st, property.read(object), type, menum, childPath, depth + 1, false,
                        &child))
            return false;
        json.insert(QLatin1String(property.name()), child);
    }
    // The name is that of the object's actual class, not of the declared pointer type, which is
    // what lets a reader create the right subclass.
    if (writesClassKey(st.mode, mo))
        json.insert(ClassKey, QString::fromLatin1(mo->className()));
    st.stack.removeLast();
    *out = json;
    return true;
}

// For values whose type nothing declares: the type the value carries is used, and the fallback for
// held values is switched on.
bool writeHeld(WriteState &st, const QVariant &value, const Path &path, int depth,
               QJsonValue *out)
{
    return writeValue(st, value, value.userType(), QMetaEnum(), path, depth, true, out);
}

// Serves both QVariantMap and QVariantHash. The random order of a hash does not show in the
// output, as QJsonObject sorts its keys.
template<class C>
bool writeVariants(WriteState &st, const C &variants, const Path &path, int depth,
                   QJsonValue *out)
{
    QJsonObject object;
    for (auto it = variants.cbegin(); it != variants.cend(); ++it) {
        QJsonValue element;
        if (!writeHeld(st, it.value(), Path(path, it.key()), depth + 1, &element))
            return false;
        object.insert(it.key(), element);
    }
    *out = object;
    return true;
}

bool writeValue(WriteState &st, const QVariant &value, int type, QMetaEnum menum,
                const Path &path, int depth, bool held, QJsonValue *out)
{
    if (depth > MaxDepth)
        return fail(&st.error, path, QStringLiteral("nesting too deep"));
    // A property may have supplied the enumerator already; otherwise it is looked up from the
    // type.
    if (!menum.isValid())
        menum = enumForType(type);
    // Enums go out as numbers, also those that have no Q_ENUM and so no known keys. readEnum()
    // accepts the number or the key name.
    if (menum.isValid() || (QMetaType::typeFlags(type) & QMetaType::IsEnumeration)) {
        qint64 number = 0;
        if (!enumToInteger(value, &number))
            return fail(&st.error, path, unsupported(typeName(type)));
        *out = QJsonValue(number);
        return true;
    }

    switch (type) {
    // The unknown type is that of an empty QVariant.
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        *out = QJsonValue(QJsonValue::Null);
        return true;
    case QMetaType::Bool:
        *out = QJsonValue(value.toBool());
        return true;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
        *out = QJsonValue(value.toLongLong());
        return true;
    // Kept apart from the signed types: toLongLong() could not hold values above 2^63 - 1.
    case QMetaType::ULongLong:
    case QMetaType::ULong:
        *out = unsignedJson(value.toULongLong());
        return true;
    case QMetaType::Double:
    case QMetaType::Float:
        *out = QJsonValue(value.toDouble());
        return true;
    // A null string goes out as "", and readString() gives "" for null, so the two kinds of empty
    // string are not told apart after a round trip.
    case QMetaType::QString:
        *out = QJsonValue(value.toString().isNull() ? QLatin1String("") : value.toString());
        return true;
    case QMetaType::QStringList:
        *out = QJsonArray::fromStringList(value.toStringList());
        return true;
    // The bytes need not be text in any encoding, so they travel as Base64.
    case QMetaType::QByteArray:
        *out = QJsonValue(QString::fromLatin1(value.toByteArray().toBase64()));
        return true;
    // The plain ISO format would drop the milliseconds. An invalid date-time gives an empty
    // string, which readText() takes back as an invalid value; dates and times behave alike.
    case QMetaType::QDateTime:
        *out = QJsonValue(value.toDateTime().toString(Qt::ISODateWithMs));
        return true;
    case QMetaType::QDate:
        *out = QJsonValue(value.toDate().toString(Qt::ISODate));
        return true;
    case QMetaType::QTime:
        *out = QJsonValue(value.toTime().toString(Qt::ISODateWithMs));
        return true;
    case QMetaType::QUuid:
        *out = QJsonValue(value.toUuid().toString(QUuid::WithoutBraces));
        return true;
    case QMetaType::QUrl:
        *out = QJsonValue(value.toUrl().toString(QUrl::FullyEncoded));
        return true;
    case QMetaType::QJsonValue:
        *out = value.toJsonValue();
        return true;
    case QMetaType::QJsonObject:
        *out = value.toJsonObject();
        return true;
    case QMetaType::QJsonArray:
        *out = value.toJsonArray();
        return true;
    // The place is declared as QVariant, so the conversion starts again with the type of the value
    // itself. The depth stays the same because no JSON level is added.
    case QMetaType::QVariant:
        return writeHeld(st, value, path, depth, out);
    case QMetaType::QVariantList: {
        const QVariantList list = value.toList();
        QJsonArray array;
        for (int i = 0; i < list.size(); ++i) {
            QJsonValue element;
            if (!writeHeld(st, list.at(i), Path(path, i), depth + 1, &element))
                return false;
            array.append(element);
        }
        *out = array;
        return true;
    }
    case QMetaType::QVariantMap:
        return writeVariants(st, value.toMap(), path, depth, out);
    case QMetaType::QVariantHash:
        return writeVariants(st, value.toHash(), path, depth, out);
    default:
        break;
    }

    // The declared class does not matter from here on: writeObject() asks the object itself for
    // its properties.
    if (isQObjectPointer(type))
        return writeObject(st, value.value<QObject *>(), path, depth, out);

    Container container;
    if (findContainer(type, &container)) {
        // The registered functions turn the container into a plain list or hash of variants. Its
        // elements are then written with the registered element type and not as held values, so an
        // element that cannot be converted is an error.
        if (container.listOut) {
            const QVariantList list = container.listOut(value);
            QJsonArray array;
            for (int i = 0; i < list.size(); ++i) {
                QJsonValue element;
                if (!writeValue(st, list.at(i), container.elementType, QMetaEnum(),
                                Path(path, i), depth + 1, false, &element))
                    return false;
                array.append(element);
            }
            *out = array;
        } else {
            const QVariantHash hash = container.hashOut(value);
            QJsonObject object;
            for (auto it = hash.cbegin(); it != hash.cend(); ++it) {
                QJsonValue element;
                if (!writeValue(st, it.value(), container.elementType, QMetaEnum(),
                                Path(path, it.key()), depth + 1, false, &element))
                    return false;
                object.insert(it.key(), element);
            }
            *out = object;
        }
        return true;
    }

    if (held) {
        // Inside a QVariant: whatever QJsonValue can make of it.
        const QJsonValue json = QJsonValue::fromVariant(value);
        // fromVariant() answers null for what it cannot convert. A null result therefore counts
        // only when the value was null to begin with; otherwise the data would be lost without a
        // word.
        if (!json.isNull() || value.isNull()) {
            *out = json;
            return true;
        }
    }
    return fail(&st.error, path, unsupported(typeName(type)));
}

// ---- reading ------------------------------------------------------------

struct PendingWrite
{
    // Not owned: an object that existed before the call, and that must stay alive until the writes
    // are carried out.
    QObject *target;
    QMetaProperty property;
    // Already converted to the property's type, so that the write itself has little left to fail
    // on.
    QVariant value;
    // Rendered when the write is queued, since the Path steps it comes from live on the stack and
    // are gone by the time it is carried out.
    QString path;
};

// What one reading call carries through the recursion. deserialize() and deserializeInto() each
// make their own, and call discard() when the conversion fails.
struct ReadState
{
    Polymorphing mode;
    // Given to the objects read at the top level, including those in a top-level container; null
    // when the caller has none.
    QObject *parent;
    // Guarded pointers, because a created object may meanwhile have become the child of another
    // one and be deleted along with it.
    QVector<QPointer<QObject>> created;
    QVector<PendingWrite> pending;
    QString error;

    // Deletes, in creation order, whatever this call created and is still alive.
    void discard()
    {
        // Deleting an outer object can take inner ones with it. Their guarded pointers then read
        // null, and deleting null does nothing, so no object is deleted twice.
        for (const QPointer<QObject> &object : qAsConst(created))
            delete object.data();
        created.clear();
    }
};

// Declared ahead for the recursion. `topLevel` stays true through containers and turns false
// inside an object's properties; it decides whether a new object gets the caller's parent.
bool readValue(ReadState &st, const QJsonValue &json, int type, QMetaEnum menum,
               const Path &path, int depth, bool topLevel, QVariant *out);

// The class named by "@class", or `expectedClass` when none applies.
bool selectClass(ReadState &st, const QJsonObject &json, const QMetaObject *expectedClass,
                 const Path &path, const QMetaObject **selected)
{
    *selected = expectedClass;
    // In this mode the key is ignored even when the input has it, and the declared class is used.
    if (st.mode == Polymorphing::Disabled)
        return true;
    const auto it = json.constFind(ClassKey);
    if (it == json.constEnd()) {
        // A missing name is an error only when names are forced; in the remaining mode the
        // expected class stands.
        if (st.mode == Polymorphing::Forced)
            return fail(&st.error, path, QStringLiteral("missing \"@class\""));
        return true;
    }
    if (!it->isString())
        return expected(&st.error, Path(path, QString(ClassKey)), "a string", *it);
    const QString name = it->toString();
    // Classes are found by their registered pointer type: "Circle" looks up "Circle*". The name
    // comes from the input, so a type that is not registered, or is no pointer to a QObject, is
    // refused below.
    const int pointerType = QMetaType::type((name + QLatin1Char('*')).toUtf8().constData());
    const QMetaObject *mo =
        isQObjectPointer(pointerType) ? QMetaType::metaObjectForType(pointerType) : nullptr;
    if (!mo)
        return fail(&st.error, path, QStringLiteral("unknown class '%1'").arg(name));
    // inherits() also accepts the class itself. Without this check an object of an unrelated class
    // would end up behind a pointer of the declared type.
    if (!mo->inherits(expectedClass))
        return fail(&st.error, path,
                    QStringLiteral("class '%1' does not inherit '%2'")
                        .arg(name, QLatin1String(expectedClass->className())));
    *selected = mo;
    return true;
}

// Converts the keys of `json` onto the stored properties of `target`. Fresh
// objects are written at once; writes to objects that existed before the
// call wait in `pending` until everything has converted.
bool fillObject(ReadState &st, const QJsonObject &json, QObject *target, const Path &path,
                int depth, bool checkClass, bool immediate)
{
    if (depth > MaxDepth)
        return fail(&st.error, path, QStringLiteral("nesting too deep"));
    const QMetaObject *mo = target->metaObject();
    // Asked for when the target existed before; for a new object readObject() has just chosen the
    // class from the same JSON.
    if (checkClass) {
        const QMetaObject *named = nullptr;
        if (!selectClass(st, json, &QObject::staticMetaObject, path, &named))
            return false;
        // The existing object may be of a subclass of the class named, but not the other way
        // round. Without a name `named` stays QObject, which every target inherits.
        if (!mo->inherits(named))
            return fail(&st.error, path,
                        QStringLiteral("class '%1' does not match the existing '%2'")
                            .arg(QLatin1String(named->className()),
                                 QLatin1String(mo->className())));
    }
    // Goes by the target's properties and not by the keys of the JSON: a key that matches no
    // property is ignored, and a property without a key keeps its value. Writes therefore follow
    // the order of declaration, whatever the order in the input.
    for (int i = 0; i < mo->propertyCount(); ++i) {
        const QMetaProperty property = mo->property(i);
        if (!property.isStored(target) || qstrcmp(property.name(), "objectName") == 0)
            continue;
        const auto it = json.constFind(QLatin1String(property.name()));
        if (it == json.constEnd())
            continue;
        const Path childPath(path, property.name());
        const int type = property.userType();
        const QMetaEnum menum = property.isEnumType() ? property.enumerator() : QMetaEnum();

        if (!property.isWritable()) {
            // A read-only sub-object is filled in place; other read-only values are skipped.
            if (!isQObjectPointer(type) || !property.isReadable() || it->isNull())
                continue;
            // Filled in place, since the pointer cannot be replaced. `immediate` is handed down:
            // inside a new object the writes happen at once, inside an existing one they are
            // queued with the rest.
            QObject *existing = property.read(target).value<QObject *>();
            if (!existing)
                continue;
            if (!it->isObject())
                return expected(&st.error, childPath, "an object", *it);
            if (!fillObject(st, it->toObject(), existing, childPath, depth + 1, true, immediate))
                return false;
            continue;
        }
        if (type == QMetaType::UnknownType && !menum.isValid())
            return fail(&st.error, childPath,
                        unsupported(QString::fromLatin1(property.typeName())));

        QVariant value;
        if (!readValue(st, *it, type, menum, childPath, depth + 1, false, &value))
            return false;
        // An error further on must leave an existing target as it was, so only the intent is
        // recorded. A new object can be written directly, as discard() deletes it when the call
        // fails.
        if (!immediate) {
            st.pending.append({target, property, value, childPath.text()});
        } else if (!property.write(target, value)) {
            return fail(&st.error, childPath, QStringLiteral("cannot write property"));
        }
    }
    return true;
}

bool readObject(ReadState &st, const QJsonValue &json, int type, const Path &path, int depth,
                bool topLevel, QVariant *out)
{
    const QMetaObject *expectedClass = QMetaType::metaObjectForType(type);
    if (!expectedClass)
        return fail(&st.error, path, unsupported(typeName(type)));
    if (json.isNull()) {
        // A typed null pointer rather than an empty QVariant, so that a property or container of
        // this pointer type receives a value of its own type.
        QObject *none = nullptr;
        *out = QVariant(type, &none);
        return true;
    }
    if (!json.isObject())
        return expected(&st.error, path, "an object", json);
    const QJsonObject object = json.toObject();
    const QMetaObject *mo = nullptr;
    if (!selectClass(st, object, expectedClass, path, &mo))
        return false;

    // Objects nested in properties start without a parent; they are still recorded in st.created,
    // so a failure finds them.
    QObject *parent = topLevel ? st.parent : nullptr;
    // A constructor taking a parent is tried first, then the one without arguments, followed by
    // setParent(). newInstance() finds only constructors marked Q_INVOKABLE and gives null when
    // none fits.
    QObject *created = mo->newInstance(Q_ARG(QObject *, parent));
    if (!created) {
        created = mo->newInstance();
        if (created && parent)
            created->setParent(parent);
    }
    if (!created)
        return fail(&st.error, path,
                    QStringLiteral("class '%1' has no Q_INVOKABLE constructor")
                        .arg(QLatin1String(mo->className())));
    // Recorded before it is filled, so that a failure among its properties deletes it too.
    st.created.append(created);
    // The class was selected above, so it is not checked again, and the writes go straight to the
    // new object.
    if (!fillObject(st, object, created, path, depth, false, true))
        return false;
    *out = QVariant(type, &created);
    return true;
}

bool readEnum(ReadState &st, const QJsonValue &json, int type, const QMetaEnum &menum,
              const Path &path, QVariant *out)
{
    const QString enumName = QLatin1String(menum.name());
    qint64 value = 0;
    if (json.isString()) {
        bool ok = false;
        const QByteArray key = json.toString().toUtf8();
        // A flag type accepts several keys joined by "|", a plain enum a single key.
        value = menum.isFlag() ? menum.keysToValue(key.constData(), &ok)
                               : menum.keyToValue(key.constData(), &ok);
        if (!ok)
            return fail(&st.error, path, QStringLiteral("unknown key '%1' for %2")
                                             .arg(json.toString(), enumName));
    } else if (json.isDouble()) {
        bool negative = false;
        qint64 s = 0;
        quint64 u = 0;
        if (!readIntegral(json, path, &st.error, &negative, &s, &u))
            return false;
        if (menum.isFlag()) {
            // Any combination of the declared bits, as signed or unsigned 32-bit.
            quint32 known = 0;
            // With the declared values 1, 2 and 4 the mask is 7: 5 passes as 4 and 1 together, 8
            // is refused, and 0 passes since it sets no bit.
            for (int i = 0; i < menum.keyCount(); ++i)
                known |= quint32(menum.value(i));
            const bool fits = negative ? s >= std::numeric_limits<qint32>::min()
                                       : u <= std::numeric_limits<quint32>::max();
            // Both forms of a value with the top bit set lead to the same bits: 2147483648 and
            // -2147483648 are 0x80000000. The writer produces the negative one, as enumToInteger()
            // reads 4 bytes as signed.
            const quint32 bits = negative ? quint32(qint32(s)) : quint32(u);
            if (!fits || (bits & ~known) != 0)
                return fail(&st.error, path, QStringLiteral("%1 is not a combination of %2")
                                                 .arg(negative ? QString::number(s)
                                                               : QString::number(u),
                                                      enumName));
            value = qint32(bits);
        } else {
            const bool fits = negative ? s >= std::numeric_limits<int>::min()
                                       : u <= quint64(std::numeric_limits<int>::max());
            // The range is tested first, so the casts to int cannot cut the number. valueToKey()
            // gives null for a number the enum does not declare.
            if (!fits || !menum.valueToKey(negative ? int(s) : int(u)))
                return fail(&st.error, path, QStringLiteral("%1 is not a value of %2")
                                                 .arg(negative ? QString::number(s)
                                                               : QString::number(u),
                                                      enumName));
            value = negative ? s : qint64(u);
        }
    } else {
        return expected(&st.error, path, "a number or a key name", json);
    }
    *out = enumVariant(type, value);
    return true;
}

bool readString(ReadState &st, const QJsonValue &json, const Path &path, QString *out)
{
    // Null counts as an empty string, also for the elements of a string list.
    if (json.isNull()) {
        *out = QLatin1String("");
        return true;
    }
    if (!json.isString())
        return expected(&st.error, path, "a string", json);
    *out = json.toString();
    return true;
}

// Shared by the types that travel as text and have isValid(). An empty string gives the default,
// invalid value without an error, since that is what the writer makes of an invalid one; any other
// text must parse.
template<class T>
bool readText(ReadState &st, const QJsonValue &json, const Path &path, const char *what,
              T (*parse)(const QString &), QVariant *out)
{
    if (!json.isString())
        return expected(&st.error, path, "a string", json);
    const QString text = json.toString();
    T value;
    if (!text.isEmpty()) {
        value = parse(text);
        if (!value.isValid())
            return fail(&st.error, path,
                        QStringLiteral("expected %1, got '%2'").arg(QLatin1String(what), text));
    }
    *out = QVariant::fromValue(value);
    return true;
}

// Qt::ISODate also reads the milliseconds the writer adds.
QDateTime parseDateTime(const QString &text) { return QDateTime::fromString(text, Qt::ISODate); }
QDate parseDate(const QString &text) { return QDate::fromString(text, Qt::ISODate); }
QTime parseTime(const QString &text) { return QTime::fromString(text, Qt::ISODate); }
QUrl parseUrl(const QString &text) { return QUrl(text, QUrl::TolerantMode); }

bool readUuid(ReadState &st, const QJsonValue &json, const Path &path, QVariant *out)
{
    if (!json.isString())
        return expected(&st.error, path, "a string", json);
    const QString text = json.toString();
    const QUuid uuid(text);
    // QUuid is null both for text it cannot parse and for a properly written nil UUID. The digits,
    // without braces and hyphens, tell the two apart; empty text is accepted as a null UUID.
    if (uuid.isNull() && !text.isEmpty()) {
        QString digits = text;
        digits.remove(QLatin1Char('{')).remove(QLatin1Char('}')).remove(QLatin1Char('-'));
        if (digits != QLatin1String("00000000000000000000000000000000"))
            return fail(&st.error, path, QStringLiteral("expected a UUID, got '%1'").arg(text));
    }
    *out = QVariant::fromValue(uuid);
    return true;
}

bool readContainer(ReadState &st, const QJsonValue &json, const Container &container,
                   const Path &path, int depth, bool topLevel, QVariant *out)
{
    // Elements are first gathered as variants of the element type, then the registered function
    // builds the real container in one go. If an element fails, no container is made, and the
    // objects read so far are left to discard().
    if (container.listIn) {
        if (!json.isArray())
            return expected(&st.error, path, "an array", json);
        const QJsonArray array = json.toArray();
        QVariantList values;
        values.reserve(array.size());
        for (int i = 0; i < array.size(); ++i) {
            QVariant element;
            // `topLevel` is passed on unchanged, so the objects in a top-level list get the
            // caller's parent as a single object would.
            if (!readValue(st, array.at(i), container.elementType, QMetaEnum(),
                           Path(path, i), depth + 1, topLevel, &element))
                return false;
            values.append(element);
        }
        *out = container.listIn(values);
        return true;
    }
    // No list function means a hash: the keys of the JSON object become those of the container.
    if (!json.isObject())
        return expected(&st.error, path, "an object", json);
    const QJsonObject object = json.toObject();
    QVariantHash values;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        QVariant element;
        if (!readValue(st, it.value(), container.elementType, QMetaEnum(),
                       Path(path, it.key()), depth + 1, topLevel, &element))
            return false;
        values.insert(it.key(), element);
    }
    *out = container.hashIn(values);
    return true;
}

// The counterpart of writeValue(), tried in the same order: enums, the types Qt knows by id,
// pointers to QObjects, then registered containers. A type that none of them takes is an error.
// The JSON kind must match the type; a number is not accepted for a bool, nor a string for a
// number.
bool readValue(ReadState &st, const QJsonValue &json, int type, QMetaEnum menum,
               const Path &path, int depth, bool topLevel, QVariant *out)
{
    if (depth > MaxDepth)
        return fail(&st.error, path, QStringLiteral("nesting too deep"));
    if (!menum.isValid())
        menum = enumForType(type);
    if (menum.isValid())
        return readEnum(st, json, type, menum, path, out);
    if (QMetaType::typeFlags(type) & QMetaType::IsEnumeration) {
        // An enum without Q_ENUM: its integer value only.
        QVariant number;
        if (!readInteger<int>(json, type, path, &st.error, &number))
            return false;
        *out = enumVariant(type, number.toInt());
        return true;
    }

    switch (type) {
    case QMetaType::Bool:
        if (!json.isBool())
            return expected(&st.error, path, "a bool", json);
        *out = QVariant(json.toBool());
        return true;
    case QMetaType::Int: return readInteger<int>(json, type, path, &st.error, out);
    case QMetaType::UInt: return readInteger<uint>(json, type, path, &st.error, out);
    case QMetaType::LongLong: return readInteger<qlonglong>(json, type, path, &st.error, out);
    case QMetaType::ULongLong: return readInteger<qulonglong>(json, type, path, &st.error, out);
    case QMetaType::Short: return readInteger<short>(json, type, path, &st.error, out);
    case QMetaType::UShort: return readInteger<ushort>(json, type, path, &st.error, out);
    case QMetaType::Char: return readInteger<char>(json, type, path, &st.error, out);
    case QMetaType::SChar: return readInteger<signed char>(json, type, path, &st.error, out);
    case QMetaType::UChar: return readInteger<uchar>(json, type, path, &st.error, out);
    case QMetaType::Long: return readInteger<long>(json, type, path, &st.error, out);
    case QMetaType::ULong: return readInteger<ulong>(json, type, path, &st.error, out);
    case QMetaType::Double:
        if (!json.isDouble())
            return expected(&st.error, path, "a number", json);
        *out = QVariant(json.toDouble());
        return true;
    case QMetaType::Float: {
        if (!json.isDouble())
            return expected(&st.error, path, "a number", json);
        const double d = json.toDouble();
        // Beyond this limit the cast to float has no defined result. Smaller values are rounded to
        // the nearest floats, so 0.1 does not keep all the digits of the double.
        if (std::fabs(d) > double(FLT_MAX))
            return fail(&st.error, path, QStringLiteral("%1 is out of range for float")
                                             .arg(numberText(d)));
        *out = QVariant::fromValue(float(d));
        return true;
    }
    case QMetaType::QString: {
        QString text;
        if (!readString(st, json, path, &text))
            return false;
        *out = QVariant(text);
        return true;
    }
    case QMetaType::QStringList: {
        if (!json.isArray())
            return expected(&st.error, path, "an array", json);
        const QJsonArray array = json.toArray();
        QStringList list;
        list.reserve(array.size());
        for (int i = 0; i < array.size(); ++i) {
            QString text;
            if (!readString(st, array.at(i), Path(path, i), &text))
                return false;
            list.append(text);
        }
        *out = QVariant(list);
        return true;
    }
    case QMetaType::QByteArray: {
        if (!json.isString())
            return expected(&st.error, path, "a string", json);
        // By default Qt skips characters that are not Base64 and decodes the rest; this option
        // makes them an error. Characters outside Latin-1 turn into "?" before decoding and are
        // refused as well.
        const QByteArray::FromBase64Result decoded = QByteArray::fromBase64Encoding(
            json.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return fail(&st.error, path, QStringLiteral("invalid Base64"));
        *out = QVariant(decoded.decoded);
        return true;
    }
    case QMetaType::QDateTime:
        return readText<QDateTime>(st, json, path, "an ISO 8601 date-time", &parseDateTime, out);
    case QMetaType::QDate:
        return readText<QDate>(st, json, path, "an ISO 8601 date", &parseDate, out);
    case QMetaType::QTime:
        return readText<QTime>(st, json, path, "an ISO 8601 time", &parseTime, out);
    case QMetaType::QUrl:
        return readText<QUrl>(st, json, path, "a URL", &parseUrl, out);
    case QMetaType::QUuid:
        return readUuid(st, json, path, out);
    case QMetaType::QJsonValue:
        *out = QVariant(json);
        return true;
    case QMetaType::QJsonObject:
        if (!json.isObject())
            return expected(&st.error, path, "an object", json);
        *out = QVariant(json.toObject());
        return true;
    case QMetaType::QJsonArray:
        if (!json.isArray())
            return expected(&st.error, path, "an array", json);
        *out = QVariant(json.toArray());
        return true;
    // Nothing declares what the variant should hold, so it gets the plain JSON counterpart: a date
    // written from a QVariant comes back as a string, an object as a QVariantMap.
    case QMetaType::QVariant:
        *out = json.toVariant();
        return true;
    case QMetaType::QVariantMap:
        if (!json.isObject())
            return expected(&st.error, path, "an object", json);
        *out = QVariant(json.toObject().toVariantMap());
        return true;
    case QMetaType::QVariantHash:
        if (!json.isObject())
            return expected(&st.error, path, "an object", json);
        *out = QVariant(json.toObject().toVariantHash());
        return true;
    case QMetaType::QVariantList:
        if (!json.isArray())
            return expected(&st.error, path, "an array", json);
        *out = QVariant(json.toArray().toVariantList());
        return true;
    case QMetaType::Nullptr:
        if (!json.isNull())
            return expected(&st.error, path, "null", json);
        *out = QVariant::fromValue(nullptr);
        return true;
    default:
        break;
    }

    if (isQObjectPointer(type))
        return readObject(st, json, type, path, depth, topLevel, out);
    // Reached by list and hash types that have no case above, including the ones the
    // JsonSerializer constructor registers.
    Container container;
    if (findContainer(type, &container))
        return readContainer(st, json, container, path, depth, topLevel, out);
    return fail(&st.error, path, unsupported(typeName(type)));
}

// Qt parses only an object or an array at the top; a lone value is wrapped.
bool parseJson(const QByteArray &text, QJsonValue *out, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error == QJsonParseError::NoError) {
        *out = document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
        return true;
    }
    const QByteArray trimmed = text.trimmed();
    // Text that begins as an object or array is really malformed and keeps its first error;
    // wrapping it could not help.
    if (!trimmed.isEmpty() && trimmed.at(0) != '{' && trimmed.at(0) != '[') {
        QJsonParseError wrappedError;
        const QJsonDocument wrapped =
            QJsonDocument::fromJson('[' + text + ']', &wrappedError);
        // Exactly one element is required, since the text 1,2 would parse inside the added
        // brackets as two. When this fails, the message uses the first parse, whose offset counts
        // in the caller's text and not in the wrapped one.
        if (wrappedError.error == QJsonParseError::NoError && wrapped.array().size() == 1) {
            *out = wrapped.array().at(0);
            return true;
        }
    }
    *error = QStringLiteral("malformed JSON at offset %1: %2")
                 .arg(parseError.offset)
                 .arg(parseError.errorString());
    return false;
}

void report(QString *error, const QString &message)
{
    // Callers of the public methods may pass null when they do not want the reason. On success an
    // empty message is stored, which clears what an earlier call left there.
    if (error)
        *error = message;
}

} // namespace

// ---- JsonSerializer -----------------------------------------------------

JsonSerializer::JsonSerializer(QObject *parent)
    : QObject(parent)
{
    // The initialisation of a static runs once, even with several threads creating serializers.
    // Because the conversions are members, these lists are registered before the first conversion
    // can ask for them.
    static const bool builtins = [] {
        registerListConverters<int>();
        registerListConverters<double>();
        registerListConverters<QString>();
        return true;
    }();
    Q_UNUSED(builtins)
}

void JsonSerializer::setPolymorphing(Polymorphing mode)
{
    m_polymorphing = mode;
}

JsonSerializer::Polymorphing JsonSerializer::polymorphing() const
{
    return m_polymorphing;
}

QJsonValue JsonSerializer::serialize(const QVariant &value, QString *error) const
{
    WriteState st{m_polymorphing, {}, {}};
    QJsonValue out;
    // The value is not marked as held, so a type that is not supported is an error here and does
    // not fall back on QJsonValue's conversion.
    const bool ok =
        writeValue(st, value, value.userType(), QMetaEnum(), Path(), 0, false, &out);
    // An empty QVariant properly gives a null value as well, so a caller has to look at the error
    // text to recognise a failure.
    report(error, st.error);
    return ok ? out : QJsonValue();
}

QJsonObject JsonSerializer::serializeObject(const QObject *object, QString *error) const
{
    if (!object) {
        report(error, QStringLiteral("no object to serialize"));
        return QJsonObject();
    }
    WriteState st{m_polymorphing, {}, {}};
    QJsonValue out;
    // Enters below writeValue(), so the root object's pointer type need not be registered.
    const bool ok = writeObject(st, object, Path(), 0, &out);
    report(error, st.error);
    return ok ? out.toObject() : QJsonObject();
}

QVariant JsonSerializer::deserialize(const QJsonValue &json, int metaTypeId, QObject *parent,
                                     QString *error) const
{
    if (metaTypeId == QMetaType::UnknownType || !QMetaType::isRegistered(metaTypeId)) {
        report(error, QStringLiteral("unknown meta type id %1").arg(metaTypeId));
        return QVariant();
    }
    ReadState st{m_polymorphing, parent, {}, {}, {}};
    QVariant out;
    // Called with topLevel set, which gives the outermost objects `parent`.
    if (!readValue(st, json, metaTypeId, QMetaEnum(), Path(), 0, true, &out)) {
        st.discard();
        report(error, st.error);
        return QVariant();
    }
    report(error, QString());
    // The state is dropped without discard(), so the objects created live on through the returned
    // value.
    return out;
}

bool JsonSerializer::deserializeInto(const QJsonObject &json, QObject *target,
                                     QString *error) const
{
    if (!target) {
        report(error, QStringLiteral("no object to deserialize into"));
        return false;
    }
    // No parent is needed: the root exists already, and any object created under it is a nested
    // one.
    ReadState st{m_polymorphing, nullptr, {}, {}, {}};
    // Asks for the class check and for queued writes. Up to this point the target is unchanged, so
    // a failed conversion has only new objects to clean up.
    if (!fillObject(st, json, target, Path(), 0, true, false)) {
        st.discard();
        report(error, st.error);
        return false;
    }
    // Everything converted: now change the target. Writes of exact-typed
    // values to writable properties do not fail in practice.
    for (const PendingWrite &write : qAsConst(st.pending)) {
        // A write that fails does not stop the ones after it, and those already made stay. The
        // error then names the last property that failed.
        if (!write.property.write(write.target, write.value))
            st.error = write.path + QLatin1String(": cannot write property");
    }
    report(error, st.error);
    return st.error.isEmpty();
}

QByteArray JsonSerializer::serializeTo(const QVariant &value, QJsonDocument::JsonFormat format,
                                       QString *error) const
{
    // Collected here because `error` may be null and because a null result alone does not mean
    // failure.
    QString message;
    const QJsonValue json = serialize(value, &message);
    report(error, message);
    if (!message.isEmpty())
        return QByteArray();
    if (json.isObject())
        return QJsonDocument(json.toObject()).toJson(format);
    if (json.isArray())
        return QJsonDocument(json.toArray()).toJson(format);
    // QJsonDocument takes only an object or an array at the top, so a lone value is written inside
    // an array and the brackets are cut off: [42] has 4 characters, and the 2 from position 1 are
    // 42. The compact format is used whatever `format` says, as indentation would add white space
    // inside the brackets. parseJson() reads such a value back.
    const QByteArray wrapped = QJsonDocument(QJsonArray{json}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

QVariant JsonSerializer::deserializeFrom(const QByteArray &json, int metaTypeId, QObject *parent,
                                         QString *error) const
{
    QJsonValue value;
    QString message;
    // Nothing has been created yet when the text does not parse, so there is nothing to discard.
    if (!parseJson(json, &value, &message)) {
        report(error, message);
        return QVariant();
    }
    return deserialize(value, metaTypeId, parent, error);
}

void JsonSerializer::registerContainer(int containerType, int elementType, ListOut listWriter,
                                       ListIn listReader, HashOut hashWriter,
                                       HashIn hashReader, void (*registerMetaConverters)())
{
    QWriteLocker locker(&registryLock());
    // The first registration of a type wins, and repeating one does nothing.
    if (registry().contains(containerType))
        return;
    registry().insert(containerType,
                      Container{elementType, listWriter, listReader, hashWriter, hashReader});
    // Runs once per container type and still under the write lock, so no reader finds the entry
    // before its converters are in place. The lock is not recursive: the function must not come
    // back to the registry, or it would wait for itself.
    registerMetaConverters();
}

} // namespace jsonserializer

#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

#include <type_traits>

namespace jsonserializer {

// Objects by key text, in key order, as a reader makes them before it
// knows the map's own type: a map of QObject pointers registered with
// registerMapConverters converts from it without a QVariant per entry.
struct ObjectEntries
{
    QVector<QPair<QString, QObject *>> entries;
};

// Turns QObject properties and values of the supported types into JSON and back.
//
// Objects: one key per stored property (objectName left out), nested QObject
// pointers as nested objects, a null pointer as null. Enums and flags are
// written as integers and read from integers or key names. Values held in a
// QVariant (or a QVariantMap/Hash/List) are written by the type they hold and
// read back as QJsonValue::toVariant() gives them. Failures are reported
// through the optional `error` text (cleared on success), never thrown.
//
// Polymorphing: objects carry "@class" when Forced, or when Enabled and the
// class declares Q_CLASSINFO("polymorphic", "true"). When reading (unless
// Disabled), "@class" names a class registered as a pointer meta type that
// must inherit the expected one; Forced requires it.
//
// Ownership of objects made while reading: the created top-level object (and,
// when the value is a list/map/hash, each of its elements) gets `parent`;
// nested objects are created without a parent and handed to the owning
// object's property setter, which decides who owns them. A read-only
// (no WRITE) QObject-pointer property that already holds an object is filled
// in place. On any error every object created during the call is deleted.
//
// The const methods may be used from several threads at once; the converter
// registry is process-wide and locked.
class JsonSerializer : public QObject
{
    Q_OBJECT
public:
    enum class Polymorphing { Disabled, Enabled, Forced };
    Q_ENUM(Polymorphing)

    explicit JsonSerializer(QObject *parent = nullptr);

    void setPolymorphing(Polymorphing mode);
    Polymorphing polymorphing() const;

    QJsonValue serialize(const QVariant &value, QString *error = nullptr) const;
    template<class T>
    QJsonValue serialize(const T &value, QString *error = nullptr) const
    {
        return serialize(QVariant::fromValue(value), error);
    }
    QJsonObject serializeObject(const QObject *object, QString *error = nullptr) const;

    // Returns an invalid QVariant and sets *error on failure.
    QVariant deserialize(const QJsonValue &json, int metaTypeId, QObject *parent = nullptr,
                         QString *error = nullptr) const;
    template<class T>
    T deserialize(const QJsonValue &json, QObject *parent = nullptr, QString *error = nullptr) const
    {
        return deserialize(json, qMetaTypeId<T>(), parent, error).template value<T>();
    }
    // Converts the whole input first; on error the target is left unchanged.
    bool deserializeInto(const QJsonObject &json, QObject *target, QString *error = nullptr) const;

    QByteArray serializeTo(const QVariant &value,
                           QJsonDocument::JsonFormat format = QJsonDocument::Indented,
                           QString *error = nullptr) const;
    QVariant deserializeFrom(const QByteArray &json, int metaTypeId, QObject *parent = nullptr,
                             QString *error = nullptr) const;

    // QList<T> <-> QVariantList, QMap<QString,T> <-> QVariantMap,
    // QHash<QString,T> <-> QVariantHash. Idempotent and thread-safe.
    template<class T>
    static void registerListConverters()
    {
        registerContainer(qRegisterMetaType<QList<T>>(), qMetaTypeId<T>(),
                          &listToVariantList<T>, &variantListToList<T>, nullptr, nullptr,
                          &registerListMetaConverters<T>);
    }
    template<class T>
    static void registerMapConverters()
    {
        registerContainer(qRegisterMetaType<QMap<QString, T>>(), qMetaTypeId<T>(), nullptr,
                          nullptr, &mapToVariantHash<T>, &variantHashToMap<T>,
                          &registerMapMetaConverters<T>);
    }
    template<class T>
    static void registerHashConverters()
    {
        registerContainer(qRegisterMetaType<QHash<QString, T>>(), qMetaTypeId<T>(), nullptr,
                          nullptr, &hashToVariantHash<T>, &variantHashToHash<T>,
                          &registerHashMetaConverters<T>);
    }

private:
    // Generic forms of one registered container, used by the serializer.
    using ListOut = QVariantList (*)(const QVariant &);
    using ListIn = QVariant (*)(const QVariantList &);
    using HashOut = QVariantHash (*)(const QVariant &);
    using HashIn = QVariant (*)(const QVariantHash &);

    static void registerContainer(int containerType, int elementType, ListOut listWriter,
                                  ListIn listReader, HashOut hashWriter, HashIn hashReader,
                                  void (*registerMetaConverters)());

    template<class T>
    static QVariantList listOut(const QList<T> &list)
    {
        QVariantList out;
        out.reserve(list.size());
        for (const T &element : list)
            out.append(QVariant::fromValue(element));
        return out;
    }
    template<class T>
    static QVariantList listToVariantList(const QVariant &value)
    {
        return listOut<T>(value.value<QList<T>>());
    }
    template<class T>
    static QVariant variantListToList(const QVariantList &list)
    {
        return QVariant::fromValue(toList<T>(list));
    }
    template<class T>
    static QList<T> toList(const QVariantList &list)
    {
        QList<T> out;
        out.reserve(list.size());
        for (const QVariant &element : list)
            out.append(element.value<T>());
        return out;
    }
    template<class C>
    static QVariantHash toVariantHash(const C &container)
    {
        QVariantHash out;
        for (auto it = container.cbegin(); it != container.cend(); ++it)
            out.insert(it.key(), QVariant::fromValue(it.value()));
        return out;
    }
    // A map filled from a map comes in key order: each entry goes after the
    // last (the hint is checked, so other orders still insert right).
    template<class K, class T>
    static void insertLast(QMap<K, T> &out, const K &key, const T &value)
    {
        out.insert(out.cend(), key, value);
    }
    template<class K, class T>
    static void insertLast(QHash<K, T> &out, const K &key, const T &value)
    {
        out.insert(key, value);
    }
    template<class C, class V>
    static C fromVariants(const V &variants)
    {
        C out;
        for (auto it = variants.cbegin(); it != variants.cend(); ++it)
            insertLast(out, it.key(), it.value().template value<typename C::mapped_type>());
        return out;
    }
    template<class T>
    static QVariantHash mapToVariantHash(const QVariant &value)
    {
        return toVariantHash(value.value<QMap<QString, T>>());
    }
    template<class T>
    static QVariant variantHashToMap(const QVariantHash &hash)
    {
        return QVariant::fromValue(fromVariants<QMap<QString, T>>(hash));
    }
    template<class T>
    static QVariantHash hashToVariantHash(const QVariant &value)
    {
        return toVariantHash(value.value<QHash<QString, T>>());
    }
    template<class T>
    static QVariant variantHashToHash(const QVariantHash &hash)
    {
        return QVariant::fromValue(fromVariants<QHash<QString, T>>(hash));
    }

    template<class From, class To>
    static void registerMetaConverter(To (*function)(const From &))
    {
        if (!QMetaType::hasRegisteredConverterFunction<From, To>())
            QMetaType::registerConverter<From, To>(function);
    }
    template<class C>
    static QVariantMap mapOut(const C &container)
    {
        QVariantMap out;
        for (auto it = container.cbegin(); it != container.cend(); ++it)
            insertLast(out, it.key(), QVariant::fromValue(it.value()));
        return out;
    }
    template<class T>
    static void registerListMetaConverters()
    {
        registerMetaConverter<QList<T>, QVariantList>(&listOut<T>);
        registerMetaConverter<QVariantList, QList<T>>(&toList<T>);
    }
    template<class T>
    static QMap<QString, T> fromObjectEntries(const ObjectEntries &in)
    {
        QMap<QString, T> out;
        for (const auto &entry : in.entries)
            insertLast(out, entry.first, static_cast<T>(entry.second));
        return out;
    }
    template<class T>
    static void registerMapMetaConverters()
    {
        registerMetaConverter<QMap<QString, T>, QVariantMap>(&mapOut<QMap<QString, T>>);
        registerMetaConverter<QVariantMap, QMap<QString, T>>(
            &fromVariants<QMap<QString, T>, QVariantMap>);
        if constexpr (std::is_pointer<T>::value
                      && std::is_base_of<QObject, std::remove_pointer_t<T>>::value)
            registerMetaConverter<ObjectEntries, QMap<QString, T>>(&fromObjectEntries<T>);
    }
    template<class T>
    static void registerHashMetaConverters()
    {
        registerMetaConverter<QHash<QString, T>, QVariantHash>(&toVariantHash<QHash<QString, T>>);
        registerMetaConverter<QVariantHash, QHash<QString, T>>(
            &fromVariants<QHash<QString, T>, QVariantHash>);
    }

    Polymorphing m_polymorphing = Polymorphing::Disabled;
};

} // namespace jsonserializer

Q_DECLARE_METATYPE(jsonserializer::ObjectEntries)

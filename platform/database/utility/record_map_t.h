#pragma once

#include "utility/apply_result_t.h"
#include "utility/object_tree_t.h"
#include "utility/record_codec_t.h"
#include "utility/record_map_base_t.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariant>
#include <QVariantMap>

#include <functional>

namespace database {
namespace utility {

// The records of one map of a table, keyed by text. The table owns them
// (they are its children). Changes keep a record object whenever the class
// stays the same and only its fields change; a record that leaves the map is
// handed to deleteLater, so a reader on another thread that still holds it
// is not left with a dangling pointer at once. Records are only ever made
// from JSON, never taken from callers; JSON that names no field of a record
// (or of one it holds) is refused like JSON that cannot be read. The caller
// holds the table's lock.
template<class T>
class record_map_t : public record_map_base_t
{
public:
    using map_t = QMap<QString, T *>;
    using factory_t = T *(*)(const QJsonObject &json, QString *error);
    // Called for each record that enters the map (e.g. to forward its requests).
    using entered_t = std::function<void(const QString &key, T *record)>;

    explicit record_map_t(QObject *owner, const QString &name, factory_t factory = &create)
        : m_owner(owner), m_name(name), m_factory(factory)
    {
    }

    void onEntered(entered_t entered) { m_entered = std::move(entered); }

    const QString &name() const override { return m_name; }
    map_t map() const { return m_map; }
    T *value(const QString &key) const { return m_map.value(key, nullptr); }
    bool contains(const QString &key) const { return m_map.contains(key); }

    QJsonObject toJson() const override
    {
        QJsonObject json;
        for (auto it = m_map.constBegin(); it != m_map.constEnd(); ++it)
            json.insert(it.key(), it.value()->toJson());
        return json;
    }

    QList<object_tree_t::held_t> held() const override
    {
        QList<object_tree_t::held_t> out;
        for (auto it = m_map.constBegin(); it != m_map.constEnd(); ++it)
            out.append({{m_name, it.key()}, it.value()});
        return out;
    }

    // A path below the map: empty for the whole map, a key, or a key and a
    // path inside that record.
    bool applyPath(const QStringList &path, const QJsonValue &value,
                   apply_result_t &result) override
    {
        if (path.isEmpty())
            return sync(value, result);
        const QString &key = path.first();
        if (path.size() == 1)
            return set(key, value, result);
        if (T *record = value_or_null(key))
            return object_tree_t::apply(record, path.mid(1), value, result);
        bool ok = false;
        const QJsonValue fresh = object_tree_t::jsonWith(QJsonObject(), path.mid(1), value, &ok);
        if (!ok || value.isNull() || !fresh.isObject()) {
            result.missing(QStringLiteral("%1 has no key '%2'").arg(m_name, key));
            return false;
        }
        return set(key, fresh, result);
    }

    QJsonValue valueAt(const QStringList &path, bool *found) const override
    {
        if (path.isEmpty()) {
            *found = true;
            return toJson();
        }
        const T *record = m_map.value(path.first(), nullptr);
        if (!record) {
            *found = false;
            return QJsonValue();
        }
        return object_tree_t::value(record, path.mid(1), found);
    }

    // Replaces the whole map. Entries that cannot be read are counted and
    // keep the record they had.
    bool sync(const QJsonValue &value, apply_result_t &result)
    {
        if (!value.isNull() && !value.isObject()) {
            result.fail(QStringLiteral("%1 needs an object").arg(m_name));
            return false;
        }
        const QJsonObject json = value.toObject();
        // An empty map (a first load) has nothing to look up or drop.
        const bool empty = m_map.isEmpty();
        const QStringList before = empty ? QStringList() : m_map.keys();
        bool ok = true;
        for (auto it = json.constBegin(); it != json.constEnd(); ++it)
            ok = put(it.key(), it.value(), result, empty) && ok;
        for (const QString &key : before) {
            if (!json.contains(key)) {
                drop(key);
                result.changed = true;
            }
        }
        return ok;
    }

    // Sets one entry; null removes it.
    bool set(const QString &key, const QJsonValue &value, apply_result_t &result)
    {
        if (value.isNull()) {
            if (!m_map.contains(key)) {
                result.missing(QStringLiteral("%1 has no key '%2'").arg(m_name, key));
                return false;
            }
            drop(key);
            result.changed = true;
            return true;
        }
        return put(key, value, result);
    }

    // The whole map from a property value: JSON, a variant map, or a map of
    // record pointers (copied, never kept).
    bool assign(const QVariant &value, apply_result_t &result) override
    {
        if (value.userType() == QMetaType::QJsonObject)
            return sync(value.toJsonObject(), result);
        if (!value.isValid() || value.isNull())
            return sync(QJsonObject(), result);
        if (value.userType() == QMetaType::QVariantList && value.toList().isEmpty())
            return sync(QJsonObject(), result);
        if (!value.canConvert<QVariantMap>()) {
            result.fail(QStringLiteral("%1 needs a map").arg(m_name));
            return false;
        }
        const QVariantMap entries = value.value<QVariantMap>();
        QJsonObject json;
        for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
            if (QObject *object = it.value().value<QObject *>())
                json.insert(it.key(), object_tree_t::objectJson(object));
            else if (it.value().canConvert<QVariantMap>())
                json.insert(it.key(), QJsonObject::fromVariantMap(it.value().toMap()));
            else
                result.fail(QStringLiteral("%1/%2 is no record").arg(m_name, it.key()));
        }
        return sync(json, result);
    }

    static T *create(const QJsonObject &json, QString *error)
    {
        auto *record = new T(nullptr);
        if (!record_codec_t::readNew(json, record, error)) {
            delete record;
            return nullptr;
        }
        return record;
    }

private:
    T *value_or_null(const QString &key) const { return m_map.value(key, nullptr); }

    // `absent`: the key is known not to be in the map, and keys come in
    // ascending order.
    bool put(const QString &key, const QJsonValue &value, apply_result_t &result,
             bool absent = false)
    {
        if (!value.isObject()) {
            result.fail(QStringLiteral("%1/%2 needs an object").arg(m_name, key));
            return false;
        }
        const QJsonObject given = value.toObject();
        T *existing = absent ? nullptr : m_map.value(key, nullptr);
        // The JSON of a record of its class reads back to the same record.
        const QJsonObject current = existing ? existing->toJson() : QJsonObject();
        if (existing && current == given)
            return true;
        QString error;
        const quint64 unknownBefore = record_codec_t::readsWithUnknownKeys();
        const quint64 fieldlessBefore = record_codec_t::readsMaybeFieldless();
        T *fresh = m_factory(given, &error);
        if (!fresh) {
            result.fail(QStringLiteral("%1/%2: %3").arg(m_name, key, error));
            return false;
        }
        // A record (or one it holds) that names none of its fields is
        // refused, not taken as a record of defaults. The read tells
        // whether there may be one.
        const QStringList fieldless = record_codec_t::readsMaybeFieldless() != fieldlessBefore
            ? record_codec_t::fieldlessRecords(fresh->metaObject(), given)
            : QStringList();
        if (!fieldless.isEmpty()) {
            delete fresh;
            for (const QString &path : fieldless)
                result.fail(QStringLiteral("%1/%2: no known field")
                                .arg(m_name, path.isEmpty() ? key : key + QLatin1Char('/') + path));
            return false;
        }
        // Fields the record does not have, at any depth, are counted; the
        // rest is taken.
        if (record_codec_t::readsWithUnknownKeys() != unknownBefore) {
            QStringList unknown;
            record_codec_t::unknownFields(fresh->metaObject(), given, QString(), &unknown);
            for (const QString &field : qAsConst(unknown))
                result.fail(QStringLiteral("%1/%2: unknown field '%3'").arg(m_name, key, field));
        }
        if (existing && existing->metaObject() == fresh->metaObject()) {
            const QJsonObject next = fresh->toJson();
            delete fresh;
            if (current == next)
                return true;
            if (!existing->fromJson(next, &error)) {
                result.fail(QStringLiteral("%1/%2: %3").arg(m_name, key, error));
                return false;
            }
            result.changed = true;
            return true;
        }
        if (fresh->thread() != m_owner->thread())
            fresh->moveToThread(m_owner->thread());
        fresh->setParent(m_owner);
        // After the last key (checked by the map) when the keys come in order.
        if (absent)
            m_map.insert(m_map.cend(), key, fresh);
        else
            m_map.insert(key, fresh);
        if (m_entered)
            m_entered(key, fresh);
        if (existing)
            existing->deleteLater();
        result.changed = true;
        return true;
    }

    void drop(const QString &key)
    {
        if (T *record = m_map.take(key))
            record->deleteLater();
    }

    QObject *m_owner;
    QString m_name;
    factory_t m_factory;
    entered_t m_entered;
    map_t m_map;
};

} // namespace utility
} // namespace database

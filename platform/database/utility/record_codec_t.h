#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QMetaProperty>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;
struct QMetaObject;

namespace database {
namespace utility {

// The JSON form of QObject properties as the library's serializer gives it,
// written and read without its general machinery: each class is described
// once (its stored fields, sorted by name, with the kind of value each
// holds) and the description is reused. A class with a field of a kind the
// description does not know, and every read that fails, is handed to the
// serializer itself, so results and error texts are the serializer's.
// Thread-safe.
class record_codec_t
{
public:
    // As serializeObject: an empty object (and *error) when a field cannot
    // be written.
    static QJsonObject write(const QObject *object, QString *error = nullptr);
    // As deserializeInto: all or nothing; unknown keys are ignored.
    static bool read(const QJsonObject &json, QObject *target, QString *error = nullptr);
    // The same, with `check` called once everything has converted and
    // before anything is written: when it returns false nothing is written
    // and false is returned (*error untouched).
    static bool read(const QJsonObject &json, QObject *target, QString *error,
                     const std::function<bool()> &check);
    // The same for a record made just before, which the caller drops when
    // this fails: its fields are written as they are read.
    static bool readNew(const QJsonObject &json, QObject *target, QString *error = nullptr);
    // Gives `target` the content of `from`, a record of the same class, as
    // read(write(from), target) would, without the JSON between: copy_done,
    // or copy_failed (with *error) when a field would not take its value.
    // copy_json_only, with `target` unchanged, when a field holds what only
    // the JSON form copies exactly.
    enum copy_t { copy_done, copy_failed, copy_json_only };
    static copy_t copy(const QObject *from, QObject *target, QString *error = nullptr);
    // The JSON of one stored property's value, as the serializer writes it
    // inside the object.
    static QJsonValue writeProperty(const QObject *object, const QMetaProperty &property);
    // True when every member of `json` is a key of write(object) with the
    // same value, an object given for a nested record counting as the
    // members it gives (a read of `json` would change nothing); found
    // without writing the JSON. False also when it cannot be told so.
    static bool covers(const QObject *object, const QJsonObject &json);
    // Whether writeProperty(object, property) is `json`, found without
    // writing it where it can be (match_unknown where it cannot).
    enum match_t { match_same, match_differs, match_unknown };
    static match_t matchProperty(const QObject *object, const QMetaProperty &property,
                                 const QJsonValue &json);

    // A count, per thread, of the objects read whose keys may not all name
    // fields: when a read leaves it unchanged, its JSON named none that the
    // records do not have, at any depth.
    static quint64 readsWithUnknownKeys();
    // The same for objects that may name none of their fields or hold a
    // record that names none: when a read leaves it unchanged,
    // fieldlessRecords of its JSON is empty.
    static quint64 readsMaybeFieldless();

    // What a field holds: a plain value, a record, or a map (by key text)
    // or list of records; *meta gets the class of the records.
    enum holds_t { holds_value, holds_record, holds_map, holds_list };
    static holds_t holds(const QMetaProperty &property, const QMetaObject **meta);
    // True when `json` reads into a new record of the class; the reason in
    // *error otherwise.
    static bool readable(const QMetaObject *meta, const QJsonObject &json,
                         QString *error = nullptr);

    // True when `name` is a stored field of the class (objectName is none).
    static bool hasField(const QMetaObject *meta, const QString &name);
    // The records in `json`, at any depth, that name none of their fields
    // (a class without fields never counts), as paths below the object (""
    // for the object itself, "crons/1"): such a record is refused rather
    // than read as defaults.
    static QStringList fieldlessRecords(const QMetaObject *meta, const QJsonObject &json);
    // The same for the records of a field given as `value`, as paths below
    // the field ("" for a record, "5" for an entry of a map or list).
    static QStringList fieldlessRecordsOf(const QMetaProperty &property, const QJsonValue &value);
    // The keys of `json`, at any depth, that name no stored field of the
    // class or of the record classes its fields hold, as paths below the
    // object ("crons/1/colour"), each after `prefix`.
    static void unknownFields(const QMetaObject *meta, const QJsonObject &json,
                              const QString &prefix, QStringList *out);
    // The same for the records of a field (a record, a map or list of
    // records) given as `value`; nothing for other fields.
    static void unknownFieldsOf(const QMetaProperty &property, const QJsonValue &value,
                                const QString &prefix, QStringList *out);
};

} // namespace utility
} // namespace database

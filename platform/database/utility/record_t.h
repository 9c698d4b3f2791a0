#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace database {
namespace utility {

// Base of every record of the panel database: a QObject with one Qt
// property per field. Its JSON form is one key per stored property, the
// library serializer's form (written and read by record_codec_t); copying
// and comparing go through that form, so nested records are copied deep
// and compared by content.
//
// A record class declares its fields as Q_PROPERTY with READ and WRITE,
// a Q_INVOKABLE constructor taking the parent, and a copy constructor that
// makes a parentless, independent copy:
//
//     X(const X &other) : base(nullptr) { copyFrom(other); }
class record_t : public QObject
{
    Q_OBJECT

public:
    explicit record_t(QObject *parent = nullptr);
    ~record_t() override;

    // The record's JSON form; an empty object if a field cannot be written.
    QJsonObject toJson(QString *error = nullptr) const;

    // Reads the fields present in the JSON; missing keys keep their values,
    // unknown keys are ignored. All or nothing: on a wrong type the record
    // is unchanged and false is returned with the reason.
    bool fromJson(const QJsonObject &json, QString *error = nullptr);

    // Takes every field of another record of the same class.
    bool copyFrom(const record_t &other);

    // True when both records are of the same class with equal fields.
    bool compare(const record_t *other) const;

protected:
    record_t(const record_t &) = delete;
    record_t &operator=(const record_t &) = delete;
};

} // namespace utility
} // namespace database

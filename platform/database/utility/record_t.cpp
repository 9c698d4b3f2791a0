/*
 * Gives records their JSON form, copying and comparison by handing the work to record_codec_t.
 * Class names are checked first, so records of different classes neither copy nor compare equal.
 */
#include "record_t.h"

#include "utility/record_codec_t.h"

#include <cstring>

namespace database {
namespace utility {

record_t::record_t(QObject *parent)
    : QObject(parent)
{
    // Nothing watches the records a record holds come and go: taking one
    // sends no child event.
    d_ptr->receiveChildEvents = false;
}

record_t::~record_t() = default;

QJsonObject record_t::toJson(QString *error) const
{
    return record_codec_t::write(this, error);
}

bool record_t::fromJson(const QJsonObject &json, QString *error)
{
    return record_codec_t::read(json, this, error);
}

bool record_t::copyFrom(const record_t &other)
{
    if (std::strcmp(metaObject()->className(), other.metaObject()->className()) != 0)
        return false;
    // A direct copy is tried first. Only copy_json_only goes on to the JSON round trip; a failed
    // copy is reported at once.
    switch (record_codec_t::copy(&other, this)) {
    case record_codec_t::copy_done: return true;
    case record_codec_t::copy_failed: return false;
    case record_codec_t::copy_json_only: break;
    }
    return fromJson(other.toJson());
}

bool record_t::compare(const record_t *other) const
{
    if (!other)
        return false;
    if (std::strcmp(metaObject()->className(), other->metaObject()->className()) != 0)
        return false;
    // Compares content through two freshly built JSON objects, so the cost grows with the nested
    // records.
    return toJson() == other->toJson();
}

} // namespace utility
} // namespace database

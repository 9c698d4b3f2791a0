/*
 * Connects the panel's live state to the request and status machinery inherited from part_t. The
 * overrides route a path such as "items/5/value" to the table named by its first segment, or to
 * the generic object tree when that segment has no table, and turn the outcome into an
 * apply_result_t. Change packets leave through the topic handler, while requests and errors are
 * emitted as signals of this object. Loading from and saving to JSON work on the data object
 * directly and do not go through these overrides.
 */
#include "realtime/realtime_t.h"

#include "classlogs.h"
#include "migration/migration_t.h"
#include "utility/json_file_t.h"
#include "utility/object_tree_t.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>

namespace database {
namespace realtime {

namespace {

// Stands for the whole database when it is the only path segment; the comparisons below take the
// full list, so a longer path that starts with it does not match.
const QString WholeKey = QStringLiteral("DB");

// Commands that change no stored field; the panel answers with the state
// of the object they address.
bool isAction(const QString &field)
{
    static const QStringList actions{QStringLiteral("scan"), QStringLiteral("write_on_device"),
                                     QStringLiteral("reset_user_config"),
                                     QStringLiteral("programming_mode")};
    return actions.contains(field);
}

} // namespace

realtime_t::realtime_t(database::definition::service_t service, QObject *parent)
    : utility::part_t(QStringLiteral("DB/realtime"), parent),
      m_service(service),
      m_data(new rt_data_t(this)),
      m_handler(new rt_handler_topic_t(this))
{
}

realtime_t::~realtime_t() = default;

database::definition::service_t realtime_t::getService() const
{
    return m_service;
}

rt_data_t *realtime_t::getData() const
{
    return m_data;
}

rt_handler_topic_t *realtime_t::getHandlerTopic() const
{
    return m_handler;
}

QObject *realtime_t::dataRoot() const
{
    return m_data;
}

QRecursiveMutex *realtime_t::dataLock() const
{
    // The same mutex that rt_data_t::load and the accessors of the plain sections take, so holding
    // it keeps those sections still across several calls; being recursive, it lets the holder make
    // them.
    return m_data->lock();
}

bool realtime_t::loadFromJson(const QJsonObject &json, int persistentMajor, int &errors)
{
    if (json.isEmpty()) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_INFO, QStringLiteral("No realtime database to load"));
        return false;
    }
    // Only equality passes: a file from a newer major version is dropped just like one from an
    // older.
    if (persistentMajor != migration::migration_t::currentMajor()) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_INFO,
                   QStringLiteral("Realtime database of major version %1 dropped").arg(persistentMajor));
        return false;
    }
    utility::apply_result_t result;
    m_data->load(json, result);
    for (const QString &message : qAsConst(result.messages))
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING, QStringLiteral("Realtime database load: ") + message);
    // Added rather than assigned, so a caller can total several loads. Skipped values still give
    // true; the count and the log tell of them.
    errors += result.errors;
    return true;
}

QJsonObject realtime_t::getJdata() const
{
    return m_data->toJson();
}

bool realtime_t::saveToFile(const QString &path, bool compact, ::utility::files::FileFailure *error) const
{
    ::utility::files::FileFailure reason;
    // The reason goes to a local first, so the log line has it even when the caller passes no
    // error pointer.
    const bool written = utility::json_file_t::write(path, getJdata(), compact, &reason);
    if (!written)
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_ERROR,
                   QStringLiteral("Cannot write realtime database ") + path + QStringLiteral(": ") + reason.text());
    if (error)
        *error = reason;
    return written;
}

void realtime_t::update(const QJsonObject &statusPacket)
{
    applyStatus(statusPacket);
}

void realtime_t::requestSetRecIndexScena(database::definition::type_smartbutton_state_t state,
                                         const QString &scenarioKey)
{
    m_data->getSmartbutton()->requestSetRecIndexScena(state, scenarioKey);
}

bool realtime_t::applyValue(const QStringList &path, const QJsonValue &value,
                            utility::apply_result_t &result, QStringList *statusPath,
                            QJsonObject *extra)
{
    *statusPath = path;
    if (path == QStringList{WholeKey}) {
        if (!value.isObject()) {
            result.fail(QStringLiteral("the realtime database is no JSON object"));
            return false;
        }
        QStringList changed;
        m_data->load(value.toObject(), result, &changed);
        // Filled even when parts of the load were refused: the path still counts as applied, with
        // the refusals in result.
        extra->insert(QStringLiteral("change_list"), QJsonArray::fromStringList(changed));
        return true;
    }
    if (path.isEmpty()) {
        result.unroutable(QStringLiteral("empty path"));
        return false;
    }
    objects::rt_record_t *table = m_data->table(path.first());
    if (!table)
        return utility::object_tree_t::apply(m_data, path, value, result);
    QStringList changed;
    QString error;
    objects::rt_record_t::ApplyStatus status = table->apply(path.mid(1), value, &changed, &error);
    if (status == objects::rt_record_t::ApplyNotExist && path.size() >= 3 && !value.isNull()) {
        // A field of a record the panel has not reported yet ("items/5/value"):
        // the record is made with that field.
        bool ok = false;
        // For "items/5/value" with 3 this builds {"value": 3}, which is then applied to "5", the
        // one segment mid(1, 1) keeps. A null value does not get here, so it makes no record.
        const QJsonValue fresh =
            utility::object_tree_t::jsonWith(QJsonObject(), path.mid(2), value, &ok);
        QString retryError;
        const objects::rt_record_t::ApplyStatus retry =
            ok ? table->apply(path.mid(1, 1), fresh, &changed, &retryError)
               : objects::rt_record_t::ApplyNotExist;
        // A value the new record cannot take is refused as such.
        if (retry == objects::rt_record_t::ApplyOk || retry == objects::rt_record_t::ApplyBadValue) {
            // With any other outcome the first status and error stand, so the caller hears about
            // the path it asked for and not about the attempt to make a record.
            status = retry;
            error = retryError;
        }
    }
    switch (status) {
    case objects::rt_record_t::ApplyOk:
        result.changed = !changed.isEmpty();
        return true;
    case objects::rt_record_t::ApplyNotExist:
        result.missing(error);
        return false;
    case objects::rt_record_t::ApplyBadValue:
        result.fail(error);
        return false;
    case objects::rt_record_t::ApplyBadPath:
        break;
    }
    // Only a path the table refused as bad gets here. "items/5/scan" is accepted with the status
    // path cut to "items/5", and result.changed is left alone.
    if (path.size() >= 2 && isAction(path.last())) {
        *statusPath = path.mid(0, path.size() - 1);
        return true;
    }
    result.unroutable(error);
    return false;
}

QJsonValue realtime_t::readValue(const QStringList &path, bool *found) const
{
    if (path == QStringList{WholeKey}) {
        *found = true;
        return m_data->toJson();
    }
    return part_t::readValue(path, found);
}

void realtime_t::emitRequest(const QJsonObject &packet)
{
    emit onRealtimeRequest(packet);
}

void realtime_t::notify(const QJsonObject &packet, const QStringList &path)
{
    m_handler->notify(packet, path);
    // Listeners hear of the new database first, then the save is asked for; a narrower path raises
    // no save request here.
    if (path == QStringList{WholeKey})
        emit onSaveRequest();
}

void realtime_t::emitObjectNotExist(const QJsonObject &packet)
{
    emit onRealtimeObjectNotExist(packet);
}

void realtime_t::emitObjectError(const QJsonObject &packet, const QString &message)
{
    emit onRealtimeObjectError(packet, message);
}

void realtime_t::emitErrorUpdate(const QString &topic, const QString &message)
{
    emit onRealtimeErrorUpdateChangeDatabase(topic, message);
}

} // namespace realtime
} // namespace database

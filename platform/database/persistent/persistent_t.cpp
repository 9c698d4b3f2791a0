/*
 * Ties the panel's configuration data to files, requests and status packets. JSON that replaces
 * everything, from a file or from a status on the path "DB", first passes wholeDatabase, which
 * checks and migrates it, and then goes into ps_data_t::load between two consistency signals.
 * Narrower paths are left to part_t, which calls back into the overrides here to apply, read and
 * announce values. Saving takes one JSON snapshot and derives both the file and its hash from it.
 */
#include "persistent/persistent_t.h"

#include "classlogs.h"
#include "migration/migration_t.h"
#include "persistent/ps_default_t.h"
#include "utility/json_file_t.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>

namespace database {
namespace persistent {

namespace {

const QString WholeKey = QStringLiteral("DB");
constexpr int MaxLoggedErrors = 20;

void logErrors(const QString &what, const utility::apply_result_t &result)
{
    // Keeps a badly damaged database from flooding the log: 25 messages give 20 lines and one more
    // saying that 5 were skipped.
    const int shown = qMin(result.messages.size(), MaxLoggedErrors);
    for (int i = 0; i < shown; ++i)
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING, what + QStringLiteral(": ") + result.messages.at(i));
    if (result.messages.size() > shown)
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
                   what + QStringLiteral(": %1 further values skipped").arg(result.messages.size() - shown));
}

// Lower-case hex SHA-1 of the compact JSON text.
QString hashOf(const QJsonObject &data)
{
    // QJsonObject keeps its keys sorted, so equal data gives equal text and thus an equal hash,
    // whatever order the values were inserted in.
    const QByteArray text = QJsonDocument(data).toJson(QJsonDocument::Compact);
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex());
}

} // namespace

persistent_t::persistent_t(database::definition::service_t service,
                           database::definition::type_brand_t brand,
                           definition::ps_knx_mode_t knxMode, QObject *parent)
    : utility::part_t(QStringLiteral("DB/persistent"), parent),
      m_service(service),
      m_data(new ps_data_t(this)),
      m_handler(new ps_handler_topic_t(this))
{
    utility::apply_result_t result;
    // The defaults take the same path as a loaded file, so the tables are filled before anyone can
    // ask for them. Data and handler are children of this object, which is why the destructor has
    // nothing to do.
    m_data->load(ps_default_t::defaultJson(brand, knxMode), result);
}

persistent_t::~persistent_t() = default;

database::definition::service_t persistent_t::getService() const
{
    return m_service;
}

ps_data_t *persistent_t::getData() const
{
    return m_data;
}

ps_handler_topic_t *persistent_t::getHandlerTopic() const
{
    return m_handler;
}

QObject *persistent_t::dataRoot() const
{
    return m_data;
}

QRecursiveMutex *persistent_t::dataLock() const
{
    // The mutex that ps_data_t::load takes itself. It is recursive, so a thread already holding it
    // can still call load without blocking on itself.
    return m_data->lock();
}

QJsonObject persistent_t::readFromFile(const QString &path, bool *unreadable) const
{
    QString error;
    const QJsonObject json = utility::json_file_t::read(path, &error, unreadable);
    // A missing file is logged as information only; a file that exists but gave an error is logged
    // as an error.
    if (!error.isEmpty())
        LOG_ASYNCH(QFile::exists(path) ? ::utility::logs::LOG_LEVEL_ERROR : ::utility::logs::LOG_LEVEL_INFO,
                   QStringLiteral("Database file ") + path + QStringLiteral(": ") + error);
    return json;
}

bool persistent_t::wholeDatabase(const QJsonValue &value, QJsonObject *json, QString *error)
{
    if (!value.isObject() || value.toObject().isEmpty()) {
        *error = QStringLiteral("the database is no JSON object or empty");
        return false;
    }
    QJsonObject data = value.toObject();
    const QStringList sections = ps_data_t::sections();
    // One known section is enough, and the loop stops at the first. Unknown keys beside it do not
    // refuse the object here; load counts them.
    bool known = false;
    for (auto it = data.constBegin(); it != data.constEnd() && !known; ++it)
        known = sections.contains(it.key());
    if (!known) {
        *error = QStringLiteral("the object holds no database section");
        return false;
    }
    int code = 0;
    // Migration works on the local copy, so `json` is written only on success and a refused
    // database leaves the caller's object as it was.
    if (!migration::migration_t::getInstance()->migrate_persistent(data, code)) {
        *error = code == -2 ? QStringLiteral("database major version higher than supported")
                            : QStringLiteral("database version cannot be migrated");
        return false;
    }
    *json = data;
    return true;
}

bool persistent_t::loadFromJson(const QJsonObject &json, int &errors)
{
    QJsonObject data;
    QString message;
    if (!wholeDatabase(json, &data, &message)) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_ERROR,
                   QStringLiteral("Persistent database not loaded: ") + message);
        // Overwrites any earlier count, whereas a successful load adds to it; callers start
        // `errors` at 0 to get the count of this load alone.
        errors = -1;
        return false;
    }
    utility::apply_result_t result;
    // The pair of signals brackets the load, so listeners can tell that sections are being
    // replaced one after another. Keep both, or they would go on believing the load is running.
    emit m_handler->onPersistentConsistencyInRun(true);
    m_data->load(data, result);
    emit m_handler->onPersistentConsistencyInRun(false);
    logErrors(QStringLiteral("Persistent database load"), result);
    errors += result.errors;
    LOG_ASYNCH(::utility::logs::LOG_LEVEL_INFO,
               QStringLiteral("Persistent database loaded with %1 errors").arg(result.errors));
    return true;
}

QJsonObject persistent_t::getJdata() const
{
    return m_data->toJson();
}

QString persistent_t::getHash() const
{
    return hashOf(getJdata());
}

bool persistent_t::saveToFile(const QString &path, bool compact, QString *hash,
                              ::utility::files::FileFailure *error) const
{
    // One snapshot for the file and its hash.
    return saveJdataToFile(getJdata(), path, compact, hash, error);
}

bool persistent_t::saveJdataToFile(const QJsonObject &data, const QString &path, bool compact, QString *hash,
                                   ::utility::files::FileFailure *error)
{
    // Taken from the compact text even when the file is indented, so it equals getHash() for the
    // same data but is not the hash of the file's bytes. It is filled in even if the write then
    // fails.
    if (hash)
        *hash = hashOf(data);
    ::utility::files::FileFailure reason;
    const bool written = utility::json_file_t::write(path, data, compact, &reason);
    if (!written)
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_ERROR,
                   QStringLiteral("Cannot write persistent database ") + path + QStringLiteral(": ") + reason.text());
    if (error)
        *error = reason;
    return written;
}

void persistent_t::update(const QJsonObject &statusPacket)
{
    applyStatus(statusPacket);
}

void persistent_t::requestSetDB(ps_data_t *data)
{
    if (!data) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING, QStringLiteral("No persistent data to send"));
        return;
    }
    request({WholeKey}, data->toJson());
}

bool persistent_t::applyValue(const QStringList &path, const QJsonValue &value,
                              utility::apply_result_t &result, QStringList *statusPath,
                              QJsonObject *extra)
{
    // Only the one-element path "DB" is handled here; "DB" followed by anything else goes to the
    // base class.
    if (path != QStringList{WholeKey})
        return part_t::applyValue(path, value, result, statusPath, extra);
    *statusPath = path;
    QJsonObject data;
    QString message;
    if (!wholeDatabase(value, &data, &message)) {
        result.fail(message);
        return false;
    }
    QStringList changed;
    emit m_handler->onPersistentConsistencyInRun(true);
    // Collects the names of the sections that really changed, which travel with the status as
    // "change_list". Skipped values are counted in `result` but do not make the call fail.
    m_data->load(data, result, &changed);
    emit m_handler->onPersistentConsistencyInRun(false);
    logErrors(QStringLiteral("Persistent database"), result);
    extra->insert(QStringLiteral("change_list"), QJsonArray::fromStringList(changed));
    return true;
}

QJsonValue persistent_t::readValue(const QStringList &path, bool *found) const
{
    if (path == QStringList{WholeKey}) {
        *found = true;
        return m_data->toJson();
    }
    return part_t::readValue(path, found);
}

QList<QStringList> persistent_t::keepConsistent(const QStringList &path)
{
    const QString table = QStringLiteral("elements");
    // Acts only on a path naming one entry, such as elements/objects_list/7; a deeper or shorter
    // path changes nothing.
    if (path.size() != 3 || path.at(0) != table || path.at(1) != QLatin1String("objects_list"))
        return {};
    QList<QStringList> changed = m_data->getElements()->keepMembership(path.at(2));
    // The table returns paths relative to itself, so the section name goes in front:
    // objects_list/7 becomes elements/objects_list/7.
    for (QStringList &p : changed)
        p.prepend(table);
    return changed;
}

void persistent_t::emitRequest(const QJsonObject &packet)
{
    emit onPersistentRequest(packet);
}

void persistent_t::notify(const QJsonObject &packet, const QStringList &path)
{
    m_handler->notify(packet, path);
    // The handler announces the change first. Of the paths passing here, only a whole replacement
    // asks for a save.
    if (path == QStringList{WholeKey})
        emit onSaveRequest();
}

void persistent_t::emitObjectNotExist(const QJsonObject &packet)
{
    emit onPersistentObjectNotExist(packet);
}

void persistent_t::emitObjectError(const QJsonObject &packet, const QString &message)
{
    emit onPersistentObjectError(packet, message);
}

void persistent_t::emitErrorUpdate(const QString &topic, const QString &message)
{
    emit onPersistentErrorUpdateChangeDatabase(topic, message);
}

} // namespace persistent
} // namespace database

/*
 * Builds the export file as one byte array in memory and writes it in a single step.
 * backup_database_to_file drives the run: it waits for a running consistency check, obtains the
 * signing identity, joins the compressed sections in a fixed order and appends the trailer last.
 * An empty byte array means failure or absence throughout; it ends the export for the database
 * part, while a later section is merely left out. Progress and size warnings go out through
 * backupRestoreStatusChanged. The state shared with the rest of DbMan is mainly consistencyInRun,
 * version_store and ets_info.
 */
#include "DbMan.h"

#include "DbManInternal.h"
#include "ExportFile.h"
#include "Info.h"
#include "NetMan.h"
#include "baos_check_repair.h"
#include "classlogs.h"
#include "database_t.h"
#include "persistent/ps_data_t.h"
#include "utility/json_file_t.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMutexLocker>
#include <QTimer>

using namespace dbman;

namespace {

// Longest wait for the panel database's consistency check before an export.
constexpr int MaxConsistencyWaitMs = 60000;
const char *const ObjectFunctionListResource = ":/conf/data/baos/ofl.json";

// The schedules or the scenarios container of the persistent data.
QJsonObject sectionOf(database::persistent::persistent_t *persistent, const QString &key)
{
    // Held until toJson has returned, because compressPanelSection may run this on another thread
    // while the panel data is being edited. The compression itself happens after the lock is
    // released, so it does not block editors.
    QMutexLocker lock(persistent->dataLock());
    const database::persistent::ps_data_t *data = persistent->getData();
    // There is no check for an unknown key: whatever is not SchedulersKey yields the scenarios.
    if (key == SchedulersKey)
        return data->getSchedulers()->toJson();
    return data->getScenary()->toJson();
}

} // namespace

QByteArray DbMan::encodeSectionLength(int n)
{
    return ExportFile::encodeSectionLength(n);
}

int DbMan::decodeSectionLength(const QByteArray &bytes)
{
    return ExportFile::decodeSectionLength(bytes);
}

// Builds the text that signs an export and that checkSigningIdentity expects on import. An empty
// result means there is no usable identity, and callers must treat it as failure. The fixed parts
// take 5 characters, so id and suffix together may have 14: a 4-character id with a 10-character
// suffix gives 19 and passes, while an 11-character suffix gives 20 and is refused.
QString DbMan::getSigningIdentity(const QString &suffix) const
{
    const QString id = Info::getAppFileSignId();
    if (id.size() < 4) {
        LOG_ASYNCH(LogError,
                   QStringLiteral("Import/export file signing identity code invalid \"%1\", please fix!").arg(id));
        return QString();
    }
    const QString text = QStringLiteral("##FF") + id + QLatin1Char('|') + suffix;
    if (text.size() >= 20) {
        LOG_ASYNCH(LogError, QStringLiteral("Import/export file signing identity code exceed max. limit of 19, please fix!"));
        return QString();
    }
    return text;
}

// Without a marker in the tail, the application's setting for unsigned files decides. With a
// marker, the identity has to match, and an identity that cannot be built counts as a mismatch,
// whatever that setting says.
bool DbMan::checkSigningIdentity(const QByteArray &tail, const QString &suffix) const
{
    if (!tail.contains(ExportFile::SigningMarker))
        return Info::getAppSupportUnsignedConfigFiles();
    const QString identity = getSigningIdentity(suffix);
    return !identity.isEmpty() && ExportFile::tailSignedWith(tail, identity, false);
}

// The policy decides where the work runs: async starts it on another thread, deferred runs it
// inside get() on the caller's thread. Only the task's own copy of the key and the persistent
// pointer are captured, so that object must outlive the task.
std::future<QByteArray> DbMan::compressPanelSection(const QString &key, std::launch policy) const
{
    NetMan *net = NetMan::getInstance();
    // A future that is already fulfilled with an empty array lets callers use get() without a
    // separate case for a missing database.
    if (!net->database) {
        std::promise<QByteArray> none;
        none.set_value(QByteArray());
        return none.get_future();
    }
    database::persistent::persistent_t *persistent = net->database->getPersistent();
    return std::async(policy, [persistent, key] { return ExportFile::jsonSection(sectionOf(persistent, key)); });
}

QByteArray DbMan::versions_compressed_array(bool _isBackup)
{
    // Must come before the pointer is read into store, since a copy taken earlier would still be
    // null.
    if (!version_store)
        replaceConfigObject(CONFIGFILE_NAME_BAOS_VERSION, new VersionStore(this));
    VersionStore *store = version_store;
    const QStringList parts = Info::getAppInfoVersion().split(QLatin1Char('.'));
    const QStringList empty{QString(), QString(), QString()};
    const bool onDevice = Info::getInstance()->getIsBrandDevice();
    // The running version goes into one record only: version "2.5.1" becomes the parts 2, 5 and 1,
    // stored under the device on a brand device and under the configurator elsewhere. The other
    // records are overwritten with three empty parts, so no older values stay behind.
    setVersion(versionRecord(store, &VersionStore::getZav, &VersionStore::setZav), empty);
    setVersion(versionRecord(store, &VersionStore::getConfigurator, &VersionStore::setConfigurator),
               onDevice ? empty : parts);
    setVersion(versionRecord(store, &VersionStore::getDevice, &VersionStore::setDevice), onDevice ? parts : empty);
    if (_isBackup)
        writeConfigFile(CONFIGFILE_NAME_BAOS_VERSION);

    QString error;
    const QJsonObject json = serializer->serializeObject(store, &error);
    if (!error.isEmpty()) {
        LOG_ASYNCH(LogError, QStringLiteral("Version records not serializable: ") + error);
        return QByteArray();
    }
    const QByteArray section = ExportFile::jsonSection(json);
    LOG_ASYNCH(LogInfoLevel, QStringLiteral("Compressed size \"Version\":: %1 bytes").arg(section.size()));
    return section;
}

QByteArray DbMan::database_compressed_array()
{
    const QJsonObject data = getPanelPersistentData();
    // Tested before the version section is built, because that step rewrites the version config
    // file and should not do so for an export that cannot succeed.
    if (data.isEmpty()) {
        LOG_ASYNCH(LogError, QStringLiteral("No panel database, no database section"));
        return QByteArray();
    }
    const bool baos = Info::getAppKnxBaosMode();
    QByteArray bytes;
    if (baos) {
        bytes = versions_compressed_array(true);
        // The version section has to precede the database in the same buffer, so a failure here
        // fails the whole result instead of returning a database without it.
        if (bytes.isEmpty())
            return QByteArray();
    }
    bytes.append(ExportFile::jsonSection(data));
    // In BAOS mode the size includes the version section already in the buffer, so both count
    // against the database limit.
    const qint64 measured = qint64(bytes.size()) + 4;
    if (baos) {
        const double limit = Info::getAppKnxBaosMemLimitDatabase();
        LOG_ASYNCH(LogInfoLevel, QStringLiteral("Compressed size \"database\": %1 bytes, max. allowed %2 bytes")
                                     .arg(measured)
                                     .arg(QString::number(limit)));
        // Exceeding the limit only raises a warning; the bytes are still returned and exported.
        if (double(measured) > limit)
            emit backupRestoreStatusChanged(DBMAN_EXPORT_STATUS_DATABASE_SIZE_WARNING);
    } else {
        LOG_ASYNCH(LogInfoLevel, QStringLiteral("Compressed size \"database\": %1 bytes").arg(measured));
    }
    return bytes;
}

// Logs the size and hands the section back unchanged, so calls can be nested in an append. The
// limit and the warning code matter only when check is set. With a limit of 1000, a section of 996
// bytes measures 1000 and passes, while 997 bytes measures 1001 and emits the warning, yet is
// still returned.
QByteArray DbMan::reportSection(const QByteArray &section, const QString &key, const QString &label, bool check,
                                double limit, int warning)
{
    if (section.isEmpty()) {
        LOG_ASYNCH(LogError, QStringLiteral("No panel database, no %1 section").arg(key));
        return QByteArray();
    }
    const qint64 measured = qint64(section.size()) + 4;
    if (check) {
        LOG_ASYNCH(LogInfoLevel, QStringLiteral("Compressed size \"%1\": %2 bytes, max. allowed %3 bytes")
                                     .arg(label)
                                     .arg(measured)
                                     .arg(QString::number(limit)));
        if (double(measured) > limit)
            emit backupRestoreStatusChanged(warning);
    } else {
        LOG_ASYNCH(LogInfoLevel, QStringLiteral("Compressed size \"%1\": %2 bytes").arg(label).arg(measured));
    }
    return section;
}

QByteArray DbMan::scheduler_compressed_array(bool _isBackup)
{
    // Deferred, so the compression runs right here within get(); backup_database_to_file starts
    // the same work asynchronously instead.
    return reportSchedulers(compressPanelSection(SchedulersKey, std::launch::deferred).get(), _isBackup);
}

QByteArray DbMan::scenary_compressed_array(bool _isBackup)
{
    return reportSequences(compressPanelSection(ScenaryKey, std::launch::deferred).get(), _isBackup);
}

// Kept apart from the compression so that a background task only produces bytes, while the log
// entry and the warning signal come from the thread that collects the result.
QByteArray DbMan::reportSchedulers(const QByteArray &section, bool check)
{
    return reportSection(section, SchedulersKey, SchedulersKey, check, Info::getAppKnxBaosMemLimitSchedulers(),
                         DBMAN_EXPORT_STATUS_SCHEDULERS_SIZE_WARNING);
}

QByteArray DbMan::reportSequences(const QByteArray &section, bool check)
{
    // The key appears in the error message, the label "sequences" in the size messages.
    return reportSection(section, ScenaryKey, QStringLiteral("sequences"), check,
                         Info::getAppKnxBaosMemLimitScenary(), DBMAN_EXPORT_STATUS_SCENARY_SIZE_WARNING);
}

QByteArray DbMan::ets_information_compressed_array(bool _isBackup)
{
    Q_UNUSED(_isBackup)
    QString error;
    QJsonObject json;
    if (ets_info) {
        json = serializer->serializeObject(ets_info, &error);
    } else {
        // Without loaded ETS information a default-constructed object is serialized, so the
        // section is still present in the file.
        const EtsInfo empty;
        json = serializer->serializeObject(&empty, &error);
    }
    if (!error.isEmpty()) {
        LOG_ASYNCH(LogError, QStringLiteral("ETS information not serializable: ") + error);
        return QByteArray();
    }
    const QByteArray section = ExportFile::jsonSection(json);
    LOG_ASYNCH(LogInfoLevel, QStringLiteral("Compressed size \"etsinfo\": %1 bytes").arg(section.size()));
    return section;
}

QByteArray DbMan::object_function_list_compressed_array(bool _isBackup)
{
    Q_UNUSED(_isBackup)
    QFile file(QString::fromLatin1(ObjectFunctionListResource));
    // The list is optional: an empty return appends nothing, and the export carries on without it.
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return QByteArray();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        LOG_ASYNCH(LogError, QStringLiteral("Object function list not readable, left out: ") + error.errorString());
        return QByteArray();
    }
    const QByteArray section = ExportFile::markedJsonSection(ExportFile::ObjectFunctionListMarker, document.object());
    LOG_ASYNCH(LogInfoLevel, QStringLiteral("Compressed size \"object function list\": %1 bytes").arg(section.size()));
    return section;
}

// Polls the flag about every 100 ms in a nested event loop, so timers and queued signals are still
// served while the caller is held here. Those events may change members of this object, so don't
// rely on values read before the call. User input is held back until the wait is over.
void DbMan::waitWhileConsistencyInRun()
{
    QElapsedTimer waited;
    waited.start();
    while (consistencyInRun) {
        // The time is tested before each round, so the wait can overrun the maximum by roughly one
        // round. consistencyInRun is left as it is.
        if (waited.elapsed() > MaxConsistencyWaitMs) {
            LOG_ASYNCH(LogError, QStringLiteral("The panel database's consistency check did not end within %1 ms; "
                                                "going on without waiting longer")
                                     .arg(MaxConsistencyWaitMs));
            return;
        }
        QEventLoop loop;
        QTimer::singleShot(100, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

void DbMan::backup_database_to_file(QString path)
{
    emit backupRestoreStatusChanged(DBMAN_BACKUP_STATUS_STARTED);
    // The function name is passed in because __func__ inside the lambda would name the lambda's
    // call operator.
    const auto awaitConsistency = [this](const char *function) {
        if (!consistencyInRun)
            return;
        ::utility::logs::classlogs::getInstance()->log_asynch(
            QStringLiteral("Waiting for consistency to be finished before doing export to file"), LogInfoLevel,
            QString::fromLatin1(function), ::utility::logs::classlogs::sourcePath(__FILE__), __LINE__);
        emit backupRestoreStatusChanged(DBMAN_BACKUP_STATUS_AWAIT_CONSISTENCY_STARTED);
        waitWhileConsistencyInRun();
        ::utility::logs::classlogs::getInstance()->log_asynch(
            QStringLiteral("Consistency done, proceeding export to file"), LogInfoLevel,
            QString::fromLatin1(function), ::utility::logs::classlogs::sourcePath(__FILE__), __LINE__);
        emit backupRestoreStatusChanged(DBMAN_BACKUP_STATUS_AWAIT_CONSISTENCY_DONE);
    };
    // This first wait keeps the repair from starting beside a check that is already running.
    awaitConsistency(__func__);
    // The written file holds the repaired database; the repair may start a
    // consistency run.
    if (Info::getAppKnxBaosMode() && Info::getInstance()->getAppIdeOnlyMode())
        process_check_repair();
    awaitConsistency(__func__);

    const QString identity = getSigningIdentity(Info::getAppConfFileSuffixExport());
    const bool baos = Info::getAppKnxBaosMode();
    // The schedule and sequence sections take about as long to compress as
    // the project section: they are compressed beside it, and reported
    // after it as before.
    std::future<QByteArray> schedulers;
    std::future<QByteArray> sequences;
    // Without an identity the export ends below, so no compression is started for it.
    if (baos && !identity.isEmpty()) {
        schedulers = compressPanelSection(SchedulersKey, std::launch::async);
        sequences = compressPanelSection(ScenaryKey, std::launch::async);
    }
    // A missing identity takes the same failure path as a database that cannot be built.
    QByteArray bytes = identity.isEmpty() ? QByteArray() : database_compressed_array();
    if (bytes.isEmpty()) {
        LOG_ASYNCH(LogError, QStringLiteral("Export file not created, its data cannot be built"));
        emit backupRestoreStatusChanged(DBMAN_BACKUP_STATUS_CREATE_DB_FAILED);
        // Every export ends with DONE, which ends the page's wait.
        emit backupRestoreStatusChanged(DBMAN_BACKUP_STATUS_DONE);
        // If the background compressions were started, leaving here destroys their futures, which
        // blocks until both tasks have finished.
        return;
    }
    if (baos) {
        // Both futures are valid here: an empty identity has already returned above, and otherwise
        // BAOS mode started them. Each get() waits for its task and may be called only once. The
        // order of these appends fixes the order of the sections in the file.
        bytes.append(reportSchedulers(schedulers.get(), true));
        bytes.append(reportSequences(sequences.get(), true));
        bytes.append(ets_information_compressed_array(true));
        bytes.append(object_function_list_compressed_array(true));
    }
    // Has to stay the last append, since checkSigningIdentity looks for the signing marker in the
    // tail.
    bytes.append(ExportFile::trailer(identity));
    LOG_ASYNCH(LogInfoLevel, QStringLiteral("Compressed size full export file: %1 bytes").arg(bytes.size()));

    // Renamed into place once whole on disk: on disk once its folder is.
    // A file that cannot be written is told by its own box: the data was
    // built.
    ::utility::files::FileFailure failure;
    // An empty path becomes an ordinary file failure, so it is reported through fileProblem like a
    // failed write.
    if (path.isEmpty())
        failure = ::utility::files::FileFailure::other(QStringLiteral("no file name given"));
    else
        database::utility::json_file_t::writeBytes(path, bytes, &failure);
    const int problem = FileTelling::problemOf(failure, true);
    if (problem != FileTelling::None) {
        LOG_ASYNCH(LogError, (failure.written() ? QStringLiteral("Export file \"%1\" written, its folder not: %2")
                                                : QStringLiteral("Export file \"%1\" not written: %2"))
                                 .arg(path, failure.text()));
        emit fileProblem(problem, path, failure.cause(), failure.systemText());
    }
    // Also sent after a file problem, so it tells that the export has ended, not that it
    // succeeded.
    emit backupRestoreStatusChanged(DBMAN_BACKUP_STATUS_DONE);
}

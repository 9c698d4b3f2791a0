/*
 * Takes an export file apart section by section, checks each part and loads the database in it
 * into the panel. The main path runs from restore_database_from_file through readExportFile, which
 * parses the bytes, and readPersistentData, which migrates and checks the JSON, to
 * sendPersistentData, which hands it to the database held by NetMan. Configuration objects kept on
 * this side are replaced only once reading and migration have succeeded. request_set_database
 * joins the path later, with JSON that is already in memory. Progress and failures go out as
 * backupRestoreStatusChanged codes, while dbError and fileProblem carry the details for the user.
 */
#include "DbMan.h"

#include "ChosenFile.h"
#include "DbManInternal.h"
#include "ExportFile.h"
#include "Info.h"
#include "NetMan.h"
#include "VersionInfo.h"
#include "classlogs.h"
#include "database_t.h"
#include "migration/migration_t.h"
#include "persistent/ps_data_t.h"
#include "utility/apply_result_t.h"

#include <QFileInfo>
#include <QJsonDocument>

#include <cerrno>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using namespace dbman;

namespace {

// A null record gives "..", the same text as a record whose three parts are all empty, so log
// lines keep their shape.
QString versionText(const VersionInfo *info)
{
    if (!info)
        return QStringLiteral("..");
    return QStringLiteral("%1.%2.%3").arg(info->getMajor(), info->getMinor(), info->getRevision());
}

// The restore status of a section that cannot be read. A section shorter
// than its length answers the section's own status; anything else that
// leaves no usable payload (no section, a length of 0, a block that does not
// inflate or claims an impossible size, no JSON object) is an empty payload:
// a corrupt import file.
int corruptSection(const QString &section, ExportFile::Fault fault, int shorterStatus)
{
    // The log names the exact fault; the returned status only tells a truncated section from all
    // other faults.
    LOG_ASYNCH(::utility::logs::LOG_LEVEL_ERROR, QStringLiteral("Corrupt import file sector %1, %2, aborting import.")
                                                     .arg(section, ExportFile::faultText(fault)));
    return fault == ExportFile::FaultTruncated ? shorterStatus : int(DbMan::DBMAN_IMPORT_STATUS_CORRUPT_IMPORT_FILE);
}

// The whole file, or why it was not read: not a file, too large, or what
// the system said.
QByteArray readImportFile(const QString &path, ::utility::files::FileFailure *failure)
{
    using ::utility::files::FileFailure;
    // A negative descriptor means the file was not opened, and the reason is then expected in
    // failure, which the caller tests.
    const int fd = ::utility::files::ChosenFile::openToRead(path, failure);
    if (fd < 0)
        return QByteArray();
    // Closes the descriptor itself, so both callers can return its result directly without leaking
    // the file.
    const auto tooLarge = [&](qint64 size) {
        *failure = FileFailure::tooLarge(QStringLiteral("too large (%1 bytes, at most %2 are read)")
                                             .arg(size)
                                             .arg(ExportFile::MaxFileSize));
        ::close(fd);
        return QByteArray();
    };
    struct stat info;
    // Refuses an oversized file before any of it is read. A failing fstat is not an error here,
    // because the loop below applies the same limit to the bytes that really arrive.
    if (::fstat(fd, &info) == 0 && info.st_size > ExportFile::MaxFileSize)
        return tooLarge(info.st_size);
    QByteArray bytes;
    char block[65536];
    for (;;) {
        const ssize_t got = ::read(fd, block, sizeof block);
        // A signal interrupted the call before any data came; nothing is lost, so the read is
        // simply repeated.
        if (got < 0 && errno == EINTR)
            continue;
        // errno is stored in the failure before close runs, since close may overwrite it.
        if (got < 0) {
            *failure = FileFailure::fromErrno(QStringLiteral("cannot read"), errno);
            ::close(fd);
            return QByteArray();
        }
        // Zero is the end of the file. A short read is not, so the loop goes on until zero comes,
        // whatever the size of the blocks.
        if (got == 0)
            break;
        // A file that grows while it is read is cut off at the limit.
        if (bytes.size() + got > ExportFile::MaxFileSize)
            return tooLarge(bytes.size() + got);
        // The limit was tested before this append, so the array never grows past MaxFileSize, and
        // a file of exactly that size is still accepted. The cast is lossless because got is at
        // most 65536.
        bytes.append(block, int(got));
    }
    ::close(fd);
    // An empty file also ends here with an empty array, so a caller must look at failure, not at
    // the size, to tell success.
    return bytes;
}

} // namespace

// Works on the caller's buffer in place: after a readable section the buffer holds only what
// follows it, so repeated calls walk through the file. When _error is set the buffer is left as it
// was.
QByteArray DbMan::read_uncompress_data(QByteArray &_compressed_data, bool &_error)
{
    // Only a section shorter than its length is a read error; a block that
    // does not inflate gives an empty payload.
    ExportFile file(_compressed_data);
    QByteArray payload;
    const ExportFile::Fault fault = file.takeSection(&payload);
    _error = fault == ExportFile::FaultTruncated;
    if (_error)
        return QByteArray();
    _compressed_data = file.rest();
    QByteArray data;
    ExportFile::uncompress(payload, &data);
    return data;
}

// Accepts the versioning section only if exactly one of the three records is complete and the
// other two are wholly empty. For example, configurator 3.1.0 beside empty zav and device records
// is valid, but adding zav 2.0.0 makes it invalid. The complete record must then have the
// application's major version.
bool DbMan::checkBaosCompatibility(VersionStore *versions)
{
    const QString application = Info::getAppInfoVersion();
    // Without a store the list is empty and the loop does nothing; valid is already false, so the
    // call ends in the invalid version branch.
    const QList<VersionInfo *> records = versions ? QList<VersionInfo *>{versions->getConfigurator(), versions->getZav(),
                                                                         versions->getDevice()}
                                                  : QList<VersionInfo *>{};
    const VersionInfo *complete = nullptr;
    bool valid = versions != nullptr;
    for (const VersionInfo *record : records) {
        const QString major = record ? record->getMajor() : QString();
        const QString minor = record ? record->getMinor() : QString();
        const QString revision = record ? record->getRevision() : QString();
        if (!major.isEmpty()) {
            // A major number asks for the other two parts as well. If complete is already set,
            // this is a second filled record, and it would be unclear which one describes the
            // file.
            if (minor.isEmpty() || revision.isEmpty() || complete)
                valid = false;
            else
                complete = record;
        } else if (!minor.isEmpty() || !revision.isEmpty()) {
            // A record with a minor or revision but no major is half filled; it is refused rather
            // than treated as empty.
            valid = false;
        }
    }
    if (!valid || !complete) {
        emit dbError(tr("Invalid version information detected!",
                        "Visualization::Popup::Text - (DBMAN_ERROR_INCOMPATIBLE_DATABASE) BAOS invalid version information"),
                     DBMAN_ERROR_INVALID_VERSION_INFO);
        LOG_ASYNCH(LogError,
                   QStringLiteral("Invalid version information detected,configurator %1, zav %2, device %3, application V%4")
                       .arg(versionText(versions ? versions->getConfigurator() : nullptr),
                            versionText(versions ? versions->getZav() : nullptr),
                            versionText(versions ? versions->getDevice() : nullptr), application));
        return false;
    }
    // Only the major part decides, and it is compared as text, so "3" and "03" would differ. Minor
    // and revision appear in the message but do not affect the result.
    if (complete->getMajor() != Info::getVersionInfoAt(0)) {
        emit dbError(tr("Incompatible file version %1.%2.%3, application has %4.",
                        "Visualization::Popup::Text - (DBMAN_ERROR_INCOMPATIBLE_DATABASE) BAOS incompatible configruator version")
                         .arg(complete->getMajor(), complete->getMinor(), complete->getRevision(), application),
                     DBMAN_ERROR_INCOMPATIBLE_DATABASE);
        LOG_ASYNCH(LogError, QStringLiteral("Incompatible file version V%1, application has V%2.")
                                 .arg(versionText(complete), application));
        return false;
    }
    return true;
}

bool DbMan::checkImportFileCompatibility(QString dbVersion, bool checkMinor)
{
    const QString applicationVersion = database::database_t::getVersion();
    const QStringList application = applicationVersion.split(QLatin1Char('.'));
    const QStringList file = dbVersion.split(QLatin1Char('.'));
    bool majorOk = false;
    bool minorOk = !checkMinor;
    // value(0) gives an empty string when the part is missing, and toInt then clears the flag, so
    // an empty or non-numeric version ends in the refusal below instead of counting as 0.
    const int fileMajor = file.value(0).toInt(&majorOk);
    const int fileMinor = checkMinor ? file.value(1).toInt(&minorOk) : 0;
    // One source text serves both outputs: tr turns it into the user's language, while the log
    // keeps the English. The context argument is part of the translation lookup, so changing it
    // loses the existing translation.
    const auto refuse = [&](const char *context, int code) {
        const char *source = "Database version in import file \"%1\" is newer than version supported by the "
                             "application \"%2\". Please update application";
        emit dbError(tr(source, context).arg(dbVersion, applicationVersion), code);
        ::utility::logs::classlogs::getInstance()->log_asynch(
            QString::fromLatin1(source).arg(dbVersion, applicationVersion), LogError,
            QStringLiteral("checkImportFileCompatibility"), ::utility::logs::classlogs::sourcePath(__FILE__), __LINE__);
        return false;
    };
    // A version that is no number cannot be compared: refused as newer.
    if (!majorOk || fileMajor > application.value(0).toInt())
        return refuse("Visualization::Popup::Text - (DBMAN_ERROR_IMPORT_INCOMPATIBLE_DATABASE_MAJ_VERSION) Incompatible database major version",
                      DBMAN_ERROR_IMPORT_INCOMPATIBLE_DATABASE_MAJ_VERSION);
    if (checkMinor && (!minorOk || fileMinor > application.value(1).toInt()))
        return refuse("Visualization::Popup::Text - (DBMAN_ERROR_IMPORT_INCOMPATIBLE_DATABASE_MIN_VERSION) Incompatible database minor version",
                      DBMAN_ERROR_IMPORT_INCOMPATIBLE_DATABASE_MIN_VERSION);
    return true;
}

// The order matters to listeners: the cause comes first, then DONE marks the end of the import, so
// a failed import is closed like a successful one.
void DbMan::restoreFailed(int status)
{
    emit backupRestoreStatusChanged(status);
    emit backupRestoreStatusChanged(DBMAN_IMPORT_STATUS_DONE);
}

// Returns -1 on success and otherwise the status to report. The two output pointers are set only
// on success; the caller then owns the objects, and either may still be null.
int DbMan::readExportFile(const QString &path, QJsonObject *database, VersionStore **versions, EtsInfo **etsInfo)
{
    *versions = nullptr;
    *etsInfo = nullptr;
    // A file that cannot be read is told as such, never as corrupt.
    ::utility::files::FileFailure failure;
    const QByteArray bytes = readImportFile(path, &failure);
    if (!failure.isEmpty()) {
        LOG_ASYNCH(LogError, QStringLiteral("Import file \"%1\" not read: %2").arg(path, failure.text()));
        emit fileProblem(NetMan::DB_FILE_IMPORT_NOT_READ, path, failure.cause(), failure.systemText());
        return DBMAN_IMPORT_STATUS_FILE_NOT_READ;
    }
    // The suffix is used twice: for checking the tail of the file now, and for the expected
    // identity when the trailer is compared at the end.
    const QString suffix = QFileInfo(path).suffix();
    const bool acceptUnsigned = Info::getAppSupportUnsignedConfigFiles();

    // The tail is compared before anything is parsed. A file of 18 bytes or fewer skips that
    // comparison: it is refused at once unless unsigned files are accepted, in which case the
    // section reading below decides.
    if (bytes.size() > 18) {
        const QByteArray tail = bytes.right(ExportFile::SigningTailSize);
        if (!checkSigningIdentity(tail, suffix)) {
            logCritical(QStringLiteral("Incompatible signing identity in backup file: %1, aborting import")
                            .arg(QString::fromLatin1(tail.toHex())));
            return DBMAN_IMPORT_STATUS_INCOMPATIBLE_SIGNING_ID;
        }
    } else if (!acceptUnsigned) {
        return DBMAN_IMPORT_STATUS_INCOMPATIBLE_SIGNING_ID;
    }
    emit backupRestoreStatusChanged(DBMAN_IMPORT_STATUS_CREATING_DB);

    const bool baos = Info::getAppKnxBaosMode();
    // One reader moves through the bytes from front to back, so the order of the take calls is the
    // file format: in BAOS mode versioning, database, schedulers, scenary, ETS info and object
    // function list, otherwise the database alone. Moving a call would read one section as
    // another.
    ExportFile reader(bytes);
    // Held by a smart pointer so that each early return below frees the records.
    std::unique_ptr<VersionStore> readVersions;
    if (baos) {
        QByteArray payload;
        const ExportFile::Fault fault = reader.takeCompressed(&payload);
        if (fault != ExportFile::FaultNone)
            return corruptSection(QStringLiteral("versioning"), fault, DBMAN_IMPORT_STATUS_BAOS_CORRUPT_VERSIONING);
        // An empty payload is not reported as a fault by the reader, so it needs its own test
        // before the JSON is parsed.
        if (payload.isEmpty()) {
            LOG_ASYNCH(LogError, QStringLiteral("Corrupt import file sector versioning, empty, aborting import."));
            return DBMAN_IMPORT_STATUS_CORRUPT_IMPORT_FILE;
        }
        const QJsonDocument document = QJsonDocument::fromJson(payload);
        QString error;
        if (document.isObject())
            readVersions.reset(serializer->deserialize<VersionStore *>(document.object(), nullptr, &error));
        // JSON that is not an object leaves readVersions null with no error text; a record that
        // was built but reported an error is refused as well.
        if (!readVersions || !error.isEmpty()) {
            LOG_ASYNCH(LogError, QStringLiteral("Corrupt import file sector versioning, no version records: ") + error);
            return DBMAN_IMPORT_STATUS_CORRUPT_IMPORT_FILE;
        }
        // The check has already emitted dbError and logged the versions, so only the status is
        // left to return.
        if (!checkBaosCompatibility(readVersions.get())) {
            LOG_ASYNCH(LogInfoLevel, QStringLiteral("Aborting database import now."));
            return DBMAN_IMPORT_STATUS_BAOS_COMPATIBILITY_CHECK_FAILED;
        }
    }

    // A database section shorter than its length logs the versioning text.
    ExportFile::Fault fault = reader.takeJson(database);
    if (fault != ExportFile::FaultNone)
        return corruptSection(fault == ExportFile::FaultTruncated ? QStringLiteral("versioning") : QStringLiteral("database"),
                            fault, DBMAN_IMPORT_STATUS_BAOS_CORRUPT_VERSIONING);
    // Every export carries the database version; data without one is no
    // export, in either mode.
    const QJsonValue databaseVersion =
        database->value(QStringLiteral("versions")).toObject().value(QStringLiteral("database"));
    // A missing "versions" object needs no test of its own: toObject gives an empty object, whose
    // "database" value is no string.
    if (!databaseVersion.isString() || databaseVersion.toString().isEmpty()) {
        LOG_ASYNCH(LogError, QStringLiteral("Corrupt import file, database version not present"));
        return DBMAN_IMPORT_STATUS_CORRUPT_IMPORT_FILE;
    }
    // Only the major version is compared at this point. A file that gets through can still be
    // refused as too new by the migration in readPersistentData.
    if (!checkImportFileCompatibility(databaseVersion.toString(), false))
        return DBMAN_IMPORT_STATUS_DATABASE_COMPATIBILITY_CHECK_FAILED;

    std::unique_ptr<EtsInfo> readEtsInfo;
    if (baos) {
        QJsonObject section;
        fault = reader.takeJson(&section);
        if (fault != ExportFile::FaultNone)
            return corruptSection(QStringLiteral("schedulers"), fault, DBMAN_IMPORT_STATUS_BAOS_CORRUPT_SCHEDULER_SECTOR);
        // The section becomes part of the database object, so migration, checking and sending in
        // the later steps include it without further arguments.
        database->insert(SchedulersKey, section);
        fault = reader.takeJson(&section);
        if (fault != ExportFile::FaultNone)
            return corruptSection(QStringLiteral("scenary"), fault, DBMAN_IMPORT_STATUS_BAOS_CORRUPT_SCENARY_SECTOR);
        database->insert(ScenaryKey, section);

        bool present = false;
        fault = reader.takeEtsInfo(&section, &present);
        QString error;
        // ETS info may be absent, which is no fault: readEtsInfo stays null and the caller keeps
        // its present object. Info that is there but cannot be deserialized is turned into a
        // fault, so it takes the same exit as a damaged section.
        if (fault == ExportFile::FaultNone && present) {
            readEtsInfo.reset(serializer->deserialize<EtsInfo *>(section, nullptr, &error));
            if (!readEtsInfo || !error.isEmpty())
                fault = ExportFile::FaultNotObject;
        }
        // Logged separately because corruptSection only writes the text of the fault, not the
        // reason the serializer gave.
        if (!error.isEmpty())
            LOG_ASYNCH(LogError, QStringLiteral("Import file ETS info not readable: ") + error);
        if (fault != ExportFile::FaultNone)
            return corruptSection(QStringLiteral("ETS info"), fault, DBMAN_IMPORT_STATUS_BAOS_CORRUPT_ETSINFO_SECTOR);
        // The object function list is carried for the device, not imported.
        if (reader.skipObjectFunctionList(&present) != ExportFile::FaultNone) {
            LOG_ASYNCH(LogError, QStringLiteral("Corrupt import file sector object function list, size information "
                                                "bigger than effective size, aborting import."));
            return DBMAN_IMPORT_STATUS_CORRUPT_IMPORT_FILE;
        }
    }
    // Runs in both modes after the last section has been taken, when the only bytes left should be
    // the trailer. Any section added to the format must be consumed before this line, or its bytes
    // would be refused here.
    if (!reader.restIsTrailer(getSigningIdentity(suffix), acceptUnsigned)) {
        logCritical(QStringLiteral("Unexpected %1 bytes behind the last section of the import file, aborting import")
                        .arg(reader.remaining()));
        return DBMAN_IMPORT_STATUS_INCOMPATIBLE_SIGNING_ID;
    }
    *versions = readVersions.release();
    *etsInfo = readEtsInfo.release();
    // Lies outside the range the caller treats as failure, which is any value from 0 upwards.
    // Ownership passed to the caller just before, after the last failing return.
    return -1;
}

// Migrates json in place, so on success the caller's object has the current layout. status is
// written only when false is returned; each failure also emits its own dbError.
bool DbMan::readPersistentData(QJsonObject &json, int *status)
{
    // Taken before the migration, which may change the version in json, so that the messages name
    // the version the file came with.
    const QString from = json.value(QStringLiteral("versions")).toObject().value(QStringLiteral("database")).toString();
    int error = 0;
    database::migration::migration_t::getInstance()->migrate_persistent(json, error);
    if (error < 0) {
        LOG_ASYNCH(LogError, QStringLiteral("Database of version \"%1\" cannot be migrated (error %2)").arg(from).arg(error));
        // -2 is the one result reported as a database newer than the application; other negative
        // values count as a failed migration of a corrupt file.
        if (error == -2) {
            *status = DBMAN_IMPORT_STATUS_DATABASE_COMPATIBILITY_CHECK_FAILED;
            emit dbError(tr("Database version in import file \"%1\" is newer than version supported by the application \"%2\". Please update application",
                            "Visualization::Popup::Text - (DBMAN_ERROR_IMPORT_INCOMPATIBLE_DATABASE_MAJ_VERSION) Incompatible database major version")
                             .arg(from, database::database_t::getVersion()),
                         DBMAN_ERROR_IMPORT_INCOMPATIBLE_DATABASE_MAJ_VERSION);
        } else {
            *status = DBMAN_IMPORT_STATUS_CORRUPT_IMPORT_FILE;
            emit dbError(tr("Database version \"%1\" cannot be migrated to version \"%2\".",
                            "Visualization::Popup::Text - (DBMAN_ERROR_INVALID_DATABASE_VERSION) Database migration failed")
                             .arg(from, database::database_t::getVersion()),
                         DBMAN_ERROR_INVALID_DATABASE_VERSION);
        }
        return false;
    }
    // Read through the records' own codec; a value it cannot take refuses the whole file.
    database::utility::apply_result_t result;
    database::persistent::ps_data_t::check(json, result);
    // Only errors refuse the data; all collected messages are joined into one log line. The check
    // must follow the migration, as the records read the current layout.
    if (result.errors > 0) {
        LOG_ASYNCH(LogError, QStringLiteral("Database not readable: ") + result.messages.join(QStringLiteral("; ")));
        *status = DBMAN_IMPORT_STATUS_CORRUPT_IMPORT_FILE;
        emit dbError(tr("Database not readable.",
                        "Visualization::Popup::Text - (DBMAN_ERROR_INVALID_DATABASE_VERSION) Database not readable"),
                     DBMAN_ERROR_INVALID_DATABASE_VERSION);
        return false;
    }
    return true;
}

// True means that the load request was handed over, not that the panel has finished loading. The
// online test applies only to a client, which needs the server to carry out the request; any other
// service goes straight on.
bool DbMan::sendPersistentData(const QJsonObject &json)
{
    NetMan *net = NetMan::getInstance();
    if (!net->database) {
        LOG_ASYNCH(LogError, QStringLiteral("No panel database, the database is not loaded"));
        return false;
    }
    if (net->database->getService() == database::definition::service_t::client && !net->isServerOnline()) {
        LOG_ASYNCH(LogWarning, QStringLiteral("Panel not online, the database is not loaded"));
        return false;
    }
    net->database->getCommand()->requestPersistentLoadDatabase(json);
    return true;
}

// Tests the connection first, so an offline client returns false without migrating and without a
// status. The argument is a copy, so the migration does not alter the caller's object. On bad data
// only the failure status is emitted here; the closing status is left to the caller.
bool DbMan::request_set_database(QJsonObject _jsond_database)
{
    NetMan *net = NetMan::getInstance();
    if (net->database && net->database->getService() == database::definition::service_t::client
        && !net->isServerOnline())
        return false;
    int status = -1;
    if (!readPersistentData(_jsond_database, &status)) {
        emit backupRestoreStatusChanged(status);
        return false;
    }
    return sendPersistentData(_jsond_database);
}

// STARTED and DONE enclose the attempt whatever its result; a status emitted between them is the
// sign that the data was refused.
void DbMan::restore_database_from_object(QJsonObject json)
{
    emit backupRestoreStatusChanged(DBMAN_RESTORE_STATUS_STARTED);
    request_set_database(json);
    emit backupRestoreStatusChanged(DBMAN_RESTORE_STATUS_DONE);
}

void DbMan::restore_database_from_file(QString path)
{
    emit backupRestoreStatusChanged(DBMAN_IMPORT_STATUS_STARTED);
    emit backupRestoreStatusChanged(DBMAN_IMPORT_STATUS_READ_FILE);

    QJsonObject database;
    VersionStore *versions = nullptr;
    EtsInfo *etsInfo = nullptr;
    const int failure = readExportFile(path, &database, &versions, &etsInfo);
    // Ownership is taken before the result is tested, so that both early returns below free
    // whatever was read.
    std::unique_ptr<VersionStore> readVersions(versions);
    std::unique_ptr<EtsInfo> readEtsInfo(etsInfo);
    if (failure >= 0) {
        restoreFailed(failure);
        return;
    }
    // Everything is read and migrated before anything local changes.
    int status = -1;
    if (!readPersistentData(database, &status)) {
        restoreFailed(status);
        return;
    }

    // The object is replaced first and written second, because writeConfigFile is given only the
    // name and not the object. Without ETS info in the file, the present object and its file stay
    // untouched.
    if (readEtsInfo) {
        readEtsInfo->setParent(this);
        replaceConfigObject(CONFIGFILE_NAME_BAOS_ETSINFO, readEtsInfo.release());
        writeConfigFile(CONFIGFILE_NAME_BAOS_ETSINFO);
    }
    if (readVersions) {
        // The configurator record receives the running application's version, split at the dots,
        // instead of the one from the file. This has to happen while readVersions still holds the
        // store, and before it is written.
        setVersion(versionRecord(readVersions.get(), &VersionStore::getConfigurator, &VersionStore::setConfigurator),
                   Info::getAppInfoVersion().split(QLatin1Char('.')));
        readVersions->setParent(this);
        replaceConfigObject(CONFIGFILE_NAME_BAOS_VERSION, readVersions.release());
        writeConfigFile(CONFIGFILE_NAME_BAOS_VERSION);
    }

    // The load waits until a running consistency pass is over, so the two do not overlap. The two
    // AWAIT statuses let listeners show why the import pauses.
    if (consistencyInRun) {
        LOG_ASYNCH(LogWarning, QStringLiteral("Waiting for consistency to be finished before doing import of data of read file"));
        emit backupRestoreStatusChanged(DBMAN_IMPORT_STATUS_AWAIT_CONSISTENCY_STARTED);
        waitWhileConsistencyInRun();
        LOG_ASYNCH(LogWarning, QStringLiteral("Consistency done, proceeding import data of read file"));
        emit backupRestoreStatusChanged(DBMAN_IMPORT_STATUS_AWAIT_CONSISTENCY_DONE);
    }
    sendPersistentData(database);
    emit backupRestoreStatusChanged(DBMAN_IMPORT_STATUS_DONE);
}

void DbMan::onImportExternalConf(QString file)
{
    if (!checkExternalImportAllowed())
        return;
    // An empty result means that no copy was made; the import then reads the chosen file where it
    // lies.
    const QString stored = copyExternalFile(file);
    restore_database_from_file(stored.isEmpty() ? file : stored);
}

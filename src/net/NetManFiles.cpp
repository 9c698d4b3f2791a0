#include "NetMan.h"

#include "NetManInternal.h"
#include "Info.h"
#include "brokersettings.h"
#include "classlogs.h"
#include "database_t.h"
#include "migration/migration_t.h"
#include "persistent/dbs/ps_drivers_t.h"
#include "realtime/dbs/rt_smartbutton_t.h"
#include "utility/json_file_t.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRunnable>

#include <algorithm>
#include <utility>

using namespace netman;

namespace {

const QString PersistentFileName = QStringLiteral("database_persistent.json");
const QString RealtimeFileName = QStringLiteral("database_realtime.json");
const QString ComunicationFileName = QStringLiteral("comunication.json");
const QString FavoritesFileName = QStringLiteral("favorites.json");

// Writes bytes to a file as a whole, or leaves the file as it was (also
// when a symbolic link stands in its place); a failure is logged.
bool writeWhole(const QString &path, const QByteArray &bytes)
{
    ::utility::files::FileFailure failure;
    const bool written = ::database::utility::json_file_t::writeBytes(path, bytes, &failure);
    if (!written)
        LOG_ASYNCH(LogError, QStringLiteral("Failed to write ") + path + QStringLiteral(": ") + failure.text());
    else if (!failure.isEmpty())
        LOG_ASYNCH(LogWarning, QStringLiteral("Written ") + path + QStringLiteral(", its folder not: ") + failure.text());
    return written;
}

// The name an unreadable part is kept under (before the stamp of a later copy).
QString unreadableName(const QString &fileName)
{
    return QFileInfo(fileName).completeBaseName() + QStringLiteral("_unreadable.json");
}

} // namespace

bool NetMan::writesFileNamed(const QString &name)
{
    using ::database::utility::json_file_t;
    if (name == PersistentFileName || name == RealtimeFileName || name == ComunicationFileName)
        return true;
    if (json_file_t::isCopyName(name, unreadableName(PersistentFileName))
        || json_file_t::isCopyName(name, unreadableName(RealtimeFileName))
        || json_file_t::isCopyName(name, unreadableName(FavoritesFileName)))
        return true;
    // A backup before a migration: "database_persistent_backup_v<major>.json".
    const QString backup = QFileInfo(PersistentFileName).completeBaseName() + QStringLiteral("_backup_v");
    if (!name.startsWith(backup) || !name.endsWith(QStringLiteral(".json")))
        return false;
    const QStringView major = QStringView(name).mid(backup.size(), name.size() - backup.size() - 5);
    return !major.isEmpty()
        && std::all_of(major.begin(), major.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

void NetMan::initConfigurationFiles()
{
    LOG_ASYNCH(LogInfo, QStringLiteral("Initializing net manager in mode: %1")
                            .arg(demo ? QStringLiteral("demo") : QStringLiteral("normal")));
    QDir dir(config_path);
    if (!dir.exists() && demo) {
        LOG_ASYNCH(LogInfo, QStringLiteral("Configuration directory %1 not created in demo mode").arg(config_path));
    } else if (!dir.exists()) {
        if (QDir().mkpath(config_path))
            LOG_ASYNCH(LogInfo, QStringLiteral("Configuration directory %1 created successfully").arg(config_path));
        else
            LOG_ASYNCH(LogError, QStringLiteral("Failed to create configuration directory %1 !").arg(config_path));
    }
    persistent_file_path = QStringLiteral("%1%2").arg(config_path, PersistentFileName);
    realtime_file_path = QStringLiteral("%1%2").arg(config_path, RealtimeFileName);
    comunication_file_path = QStringLiteral("%1%2").arg(config_path, ComunicationFileName);
    LOG_ASYNCH(LogInfo, QStringLiteral("Database persistent: ") + persistent_file_path);
    LOG_ASYNCH(LogInfo, QStringLiteral("Database realtime: ") + realtime_file_path);
    LOG_ASYNCH(LogInfo, QStringLiteral("Comunication setting: ") + comunication_file_path);

    if (!isAppOnServerDevice())
        return;
    const QString source = system_config_folder + QLatin1Char('/') + ComunicationFileName;
    LOG_ASYNCH(LogInfo, QStringLiteral("App on server device coping config file from: ") + source);
    for (int attempt = 0; attempt < 11; ++attempt) {
        comunication::config::brokersettings settings;
        settings.deserialize(settings.readFromFile(source));
        const bool hasId = settings.getMqtt() && settings.getMqtt()->getGlobal()
            && !settings.getMqtt()->getGlobal()->getInstallation_id().trimmed().isEmpty();
        if (hasId) {
            writeWhole(comunication_file_path, QJsonDocument(settings.serialize()).toJson(QJsonDocument::Indented));
            return;
        }
        LOG_ASYNCH(LogWarning, QStringLiteral("Instalaltion id is not set"));
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    }
}

bool NetMan::initDatabase()
{
    LOG_ASYNCH(LogInfo, QStringLiteral("Init database ") + ::database::database_t::getVersion());
    collectLoadedWrite();
    saved_persistent_hash.clear();
    {
        QMutexLocker locker(&held_mutex);
        held_files.clear();
        held_project_folder.clear();
    }
    if (isAppOnServerDevice() && !demo) {
        LOG_ASYNCH(LogInfo, QStringLiteral("Database persistent is volatile - wait server"));
        LOG_ASYNCH(LogInfo, QStringLiteral("Database realtime is volatile - wait server"));
        init_events(true);
        return true;
    }
    LOG_ASYNCH(LogInfo, QStringLiteral("Load net manager database ... "));
    ::database::persistent::persistent_t *persistent = database->getPersistent();
    QJsonObject json = persistent->getJdata();
    const bool fileExists = QFile::exists(persistent_file_path);
    if (fileExists)
        json = persistent->readFromFile(persistent_file_path);

    const ::database::migration::migration_t *migration = ::database::migration::migration_t::getInstance();
    const int need = migration->needMigration(json);
    const QStringList versions = migration->versions(json);
    const QString from = versions.join(QLatin1Char('.'));
    const QString to = ::database::database_t::getVersion();
    const QString major = versions.value(0);

    switch (need) {
    case 0:
        LOG_ASYNCH(LogInfo, QStringLiteral("No migration scripts to apply ... "));
        break;
    case 1: {
        emit migrationStarted(QStringLiteral("persistent"), from, to);
        const QFileInfo info(persistent_file_path);
        const QString backup = info.path() + QLatin1Char('/') + info.completeBaseName()
            + QStringLiteral("_backup_v%1.json").arg(major);
        if (demo) {
            LOG_ASYNCH(LogInfo, QStringLiteral("No migration backup in demo mode"));
            break;
        }
        LOG_ASYNCH(LogWarning, QStringLiteral("Database needs to apply migration script. I create a backup copy to: ")
                                   + QFileInfo(backup).fileName());
        writeWhole(backup, QJsonDocument(json).toJson(QJsonDocument::Indented));
        break;
    }
    case -1:
        LOG_ASYNCH(LogWarning, QStringLiteral("Internal error please contact support"));
        emit netManSystemMsg(MSG_LEVEL_WARNING, 5,
                             QStringLiteral("Database major version higher than supported version, App update required!"));
        return false;
    case -2:
        LOG_ASYNCH(LogWarning, QStringLiteral("Check database compatibility: database major version \"%1\" higher "
                                              "than supported version \"%2\", please update application")
                                   .arg(from, to));
        emit netManSystemMsg(MSG_LEVEL_WARNING, 5,
                             QStringLiteral("Database major version higher than supported version, App update required!"));
        return false;
    default:
        break;
    }

    int errors = 0;
    const bool loaded = persistent->loadFromJson(json, errors);
    if (fileExists && (!loaded || errors != 0))
        keepUnreadableFile(persistent_file_path, QStringLiteral("Database persistent"),
                           loaded ? QStringLiteral("%1 entries could not be read").arg(errors)
                                  : QStringLiteral("the file could not be read"));
    // The realtime part belongs to the project: with the project left
    // alone, nothing of it is written either.
    if (held_files.contains(persistent_file_path))
        holdFile(realtime_file_path, QStringLiteral("the project beside it is left as it is"));

    const auto expected = Info::getAppKnxBaosMode() ? ::database::persistent::definition::ps_knx_mode_t::baos
                                                    : ::database::persistent::definition::ps_knx_mode_t::kdrive;
    if (persistent->getData()->getDrivers()->getKnxMode() != expected)
        LOG_ASYNCH(LogFatal, QStringLiteral("Database not conforming to the type of device created!"));

    // The data as loaded is taken now; the file is written once the status
    // is out (writeLoadedPersistent), so that the interface does not wait
    // for the disk.
    requestPersistentSave(true);
    if (need == 1)
        emit migrationFinished(QString(), from, to, errors);

    // A realtime file that cannot be read completely is kept beside the
    // defaults that replace it, as the persistent file is.
    if (QFile::exists(realtime_file_path)) {
        QString readError;
        const QJsonObject realtimeJson = ::database::utility::json_file_t::read(realtime_file_path, &readError);
        int realtimeErrors = 0;
        if (!readError.isEmpty()) {
            keepUnreadableFile(realtime_file_path, QStringLiteral("Database realtime"),
                               QStringLiteral("the file could not be read: ") + readError);
        } else if (!realtimeJson.isEmpty()) {
            database->getRealtime()->loadFromJson(realtimeJson, major.toInt(), realtimeErrors);
            if (realtimeErrors != 0)
                keepUnreadableFile(realtime_file_path, QStringLiteral("Database realtime"),
                                   QStringLiteral("%1 entries could not be read").arg(realtimeErrors));
        }
    }

    // The persistent part was written right after its load and the
    // realtime load leaves it as it is: written again only when that failed.
    saveAllAfterLoad();

    if (demo || connect_status == 2) {
        ::database::realtime::dbs::rt_smartbutton_t *smartbutton = database->getRealtime()->getData()->getSmartbutton();
        if (smartbutton->getState() != ::database::definition::type_smartbutton_state_t::stop)
            smartbutton->requestSetStop();
    }
    init_events(true);
    return true;
}

void NetMan::keepUnreadableFile(const QString &path, const QString &what, const QString &reason)
{
    if (demo) {
        LOG_ASYNCH(LogError, what + QStringLiteral(" not loaded completely (") + reason + QLatin1Char(')'));
        return;
    }
    // A file that is read but is not going to be replaced needs no copy.
    const bool opens = QFile(path).open(QIODevice::ReadOnly);
    ::utility::files::FileFailure refusal;
    if (opens && !::database::utility::json_file_t::mayReplace(path, &refusal)) {
        LOG_ASYNCH(LogError, what + QStringLiteral(" not loaded completely (") + reason + QStringLiteral("), ")
                                 + refusal.text());
        holdFile(path, refusal.text());
        tellOnRead(DB_FILE_DAMAGED_NOT_SAVED, path, refusal.cause(), refusal.systemText());
        return;
    }
    const QFileInfo info(path);
    const QString wanted = info.path() + QLatin1Char('/') + unreadableName(info.fileName());
    // Earlier copies stay; a link in the copy's place is left alone.
    const QString copy = ::database::utility::json_file_t::freeCopyPath(wanted);
    if (::database::utility::json_file_t::isLink(wanted))
        LOG_ASYNCH(LogError, QStringLiteral("A symbolic link stands in place of %1, it is left as it is; the copy "
                                            "goes to %2")
                                 .arg(wanted, copy));
    ::utility::files::FileFailure failure;
    // A copy whose folder is not on disk yet is kept all the same: it
    // stands whole, as the file replaced after it will.
    const bool kept = ::database::utility::json_file_t::keepCopy(path, copy, &failure);
    LOG_ASYNCH(LogError, what + QStringLiteral(" not loaded completely (") + reason
                             + (kept ? QStringLiteral("), the file as it was is kept in: ") + copy
                                     : QStringLiteral("), unable to keep a copy in: ") + copy
                                           + QStringLiteral(" (") + failure.text() + QLatin1Char(')')));
    if (kept) {
        if (!failure.isEmpty())
            LOG_ASYNCH(LogWarning, QStringLiteral("The copy %1 is written, its folder not: %2").arg(copy, failure.text()));
        // The favourites name the project's elements: they go aside with it.
        if (path == persistent_file_path)
            keepFavoritesBeside(copy.mid(wanted.size()));
        tellOnRead(DB_FILE_DAMAGED_KEPT, path, ::utility::files::FileFailure::None, copy);
        return;
    }
    // Not kept aside: a save would lose what it holds. A file that could
    // be read is damaged and told so, with why the copy could not be
    // made; the copy's failure tells why a file could not be opened at all.
    const QString why = opens ? reason + QStringLiteral("; ") + failure.text() : failure.text();
    holdFile(path, why);
    tellOnRead(opens ? DB_FILE_DAMAGED_NOT_KEPT : DB_FILE_LEFT_UNREAD, path, failure.cause(), failure.systemText());
}

void NetMan::keepFavoritesBeside(const QString &stamp)
{
    using ::database::utility::json_file_t;
    const QString favorites = config_path + FavoritesFileName;
    if (!QFileInfo::exists(favorites) || json_file_t::isLink(favorites))
        return;
    // Named as the project's copy is, so that the two are brought back
    // together.
    QString copy = config_path + unreadableName(FavoritesFileName) + stamp;
    if (QFileInfo::exists(copy) || json_file_t::isLink(copy))
        copy = json_file_t::freeCopyPath(config_path + unreadableName(FavoritesFileName));
    ::utility::files::FileFailure failure;
    if (json_file_t::keepCopy(favorites, copy, &failure))
        LOG_ASYNCH(LogError, QStringLiteral("The favourites of the project are kept in: ") + copy
                                 + (failure.isEmpty() ? QString() : QStringLiteral(" (its folder not written to disk: %1)")
                                                                        .arg(failure.text())));
    else
        LOG_ASYNCH(LogError, QStringLiteral("Unable to keep the favourites of the project in: %1 (%2)")
                                 .arg(copy, failure.text()));
}

void NetMan::holdFile(const QString &path, const QString &reason)
{
    {
        QMutexLocker locker(&held_mutex);
        held_files.insert(path, reason);
        if (path == persistent_file_path)
            held_project_folder = QDir::cleanPath(QFileInfo(path).absolutePath());
    }
    LOG_ASYNCH(LogError, QStringLiteral("%1 is left as it is and not saved while this project is open: %2")
                             .arg(path, reason));
}

bool NetMan::mayWrite(const QString &path) const
{
    // A held file's refusal was logged when it was held.
    QMutexLocker locker(&held_mutex);
    return !held_files.contains(path);
}

bool NetMan::holdsProjectIn(const QString &folder) const
{
    const QString asked = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    QMutexLocker locker(&held_mutex);
    return !held_project_folder.isEmpty() && held_project_folder == asked;
}

void NetMan::noteSave(const QString &path, const ::utility::files::FileFailure &failure)
{
    const int problem = telling.onSave(path, failure);
    if (problem != FileTelling::None)
        emit databaseFileProblem(problem, path, failure.cause(), failure.systemText());
}

void NetMan::tellOnRead(int problem, const QString &path, int cause, const QString &detail)
{
    // A project loaded again (the demo switched off, say) reads its files
    // again: what the user was told stays told.
    if (telling.onRead(path, problem, cause, detail))
        emit databaseFileProblem(problem, path, cause, detail);
}

bool NetMan::savePersistent()
{
    if (!database)
        return false;
    collectLoadedWrite();
    return writePersistent(database->getPersistent()->getJdata());
}

bool NetMan::writePersistent(const QJsonObject &data)
{
    if (!mayWrite(persistent_file_path))
        return false;
    QString hash;
    ::utility::files::FileFailure failure;
    // True also when only the file's folder is not on disk yet: the file
    // holds the data, and is not written again for nothing.
    const bool written =
        ::database::persistent::persistent_t::saveJdataToFile(data, persistent_file_path, false, &hash, &failure);
    noteSave(persistent_file_path, failure);
    if (!written) {
        LOG_ASYNCH(LogError, QStringLiteral("Unable to save persistent database to ") + persistent_file_path);
        return false;
    }
    saved_persistent_hash = hash;
    return true;
}

void NetMan::onDatabaseSaveRequest()
{
    saveAll(true);
}

void NetMan::saveAllAfterLoad()
{
    saveAll(saved_persistent_hash.isEmpty() && !loadedPersistentPending);
}

void NetMan::writeLoadedPersistent()
{
    if (!loadedPersistentPending)
        return;
    loadedPersistentPending = false;
    const QJsonObject data = std::exchange(loadedPersistent, QJsonObject());
    const QString path = persistent_file_path;
    if (!mayWrite(path))
        return;
    // Written beside the network thread, which answers the interface
    // meanwhile; the next save of the persistent part waits for it.
    loaded_write_running = true;
    loaded_writer.start(QRunnable::create([this, data, path] {
        QString hash;
        ::utility::files::FileFailure failure;
        // A failed write is tried once more, as the save of both parts at
        // the end of a load would; a file whose folder is not on disk yet
        // holds the data all the same.
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (::database::persistent::persistent_t::saveJdataToFile(data, path, false, &hash, &failure))
                break;
            hash.clear();
            LOG_ASYNCH(LogError, QStringLiteral("Unable to save persistent database to ") + path);
        }
        noteSave(path, failure);
        // Read only after waitForDone (collectLoadedWrite).
        loaded_write_hash = hash;
    }));
}

void NetMan::collectLoadedWrite()
{
    if (!loaded_write_running)
        return;
    loaded_writer.waitForDone();
    loaded_write_running = false;
    if (!loaded_write_hash.isEmpty())
        saved_persistent_hash = std::exchange(loaded_write_hash, QString());
}

void NetMan::saveAll(bool withPersistent)
{
    if (isAppOnServerDevice() || !database)
        return;
    if (demo) {
        LOG_ASYNCH(LogInfo, QStringLiteral("Save all database configuration ignored due in demo mode!"));
        return;
    }
    LOG_ASYNCH(LogInfo, QStringLiteral("Save all database configuration"));
    if (withPersistent)
        savePersistent();
    saveRealtime();
}

void NetMan::onDatabasePersistentSaveRequest()
{
    requestPersistentSave(false);
}

void NetMan::requestPersistentSave(bool afterStatus)
{
    if (!isAppOnServerDevice() && database) {
        if (demo) {
            LOG_ASYNCH(LogInfo, QStringLiteral("Ignoring save persistent database request because in Demo mode!"));
        } else {
            LOG_ASYNCH(LogInfo, QStringLiteral("Save persistent database configuration"));
            if (afterStatus) {
                loadedPersistent = database->getPersistent()->getJdata();
                loadedPersistentPending = true;
            } else {
                savePersistent();
            }
        }
    }
    // Cleared once the file is written, so that a pending save stays visible.
    persistent_changed = false;
    if (connect_status == 2 && gui_status == APP_GUI_STATUS_READY && !offline_prog_flag_sent) {
        offline_prog_flag_sent = true;
        emit processOfflineProgFlagChanged(true);
    }
}

void NetMan::onDatabaseRealtimeSaveRequest()
{
    if (isAppOnServerDevice() || !database)
        return;
    if (demo) {
        LOG_ASYNCH(LogInfo, QStringLiteral("Ignoring save realtime database request because in Demo mode!"));
        return;
    }
    LOG_ASYNCH(LogInfo, QStringLiteral("Save realtime database configuration"));
    saveRealtime();
}

void NetMan::saveRealtime()
{
    if (!mayWrite(realtime_file_path))
        return;
    realtime_writer.save(database->getRealtime(), realtime_file_path,
                         [this](const QString &path, const ::utility::files::FileFailure &failure) {
                             noteSave(path, failure);
                         });
}

void NetMan::onRealtimeUpdatedSomething(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    onDatabaseRealtimeSaveRequest();
}

void NetMan::timeout_timerSaveMan()
{
    if (!persistent_changed)
        return;
    timerSaveWaitTraffic->stop();
    onDatabasePersistentSaveRequest();
}

void NetMan::timeout_timerSaveWaitTraffic()
{
    timerSaveMan->stop();
    onDatabasePersistentSaveRequest();
}

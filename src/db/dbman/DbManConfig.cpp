/*
 * Reads and writes the JSON configuration files and keeps the matching objects in memory. A read
 * goes from getConfigFolderPath through readConfigJson to applyConfig, and falls back to defaults
 * when the file cannot be used; a write goes through serializeConfig to writeJsonFile. Both
 * directions share malformedFiles, malformedCopies and unreadableFiles, keyed by path: a read
 * records there what was wrong, and a later write consults them before it replaces a file. The
 * demo flag in user_pref affects folders and saving, so the user preferences have to be read
 * before the project's files. Problems are logged, and telling decides whether the user hears of
 * them as well.
 */
#include "DbMan.h"

#include "DbManInternal.h"
#include "Device.h"
#include "EtsImportRule.h"
#include "Info.h"
#include "classlogs.h"
#include "utility/json_file_t.h"
#include "EtsImportRuleModel.h"
#include "NetMan.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

using namespace dbman;

namespace {

// Appended to the full file name, extension included. Copies are named with it and
// removeSaveLeftovers recognizes them by it, so both depend on the same value.
const QString MalformedSuffix = QStringLiteral(".malformed");

} // namespace

// Without loaded user preferences this is false, so paths then point to the real project.
bool DbMan::demoMode() const
{
    return user_pref && user_pref->getDemo_mode();
}

// A folder set in configFolderPath takes precedence over the one from Info. A non-empty result
// ends with a slash, so callers append names directly: "/data/cfg" becomes "/data/cfg/". Empty
// means that no folder is known.
QString DbMan::configFolder() const
{
    QString folder = configFolderPath;
    if (folder.isEmpty())
        folder = Info::getInstance()->getConfigFolder();
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// The folder of the current project below the configuration folder, with a trailing slash. It is
// empty for an invalid project index or an unknown root, which callers must take as "no path"
// rather than as a relative one.
QString DbMan::perPanelFolder() const
{
    if (!Device::isValidIndex(projectIndex)) {
        logWarning(QStringLiteral("No per-panel folder for the project index \"%1\"").arg(projectIndex));
        return QString();
    }
    const QString root = configFolder();
    return root.isEmpty() ? QString() : root + projectIndex + QLatin1Char('/');
}

// Returns the folder and the full path, in this order. The list has two entries even on failure,
// when both are empty, so callers may use at(0) and at(1) unchecked but must test for an empty
// path.
QStringList DbMan::getConfigFolderPath(int index)
{
    if (index < 0 || index >= configFileNames.size())
        return {QString(), QString()};
    QString folder;
    switch (index) {
    // User preferences and devices lie in the root folder and are shared by the projects.
    case CONFIGFILE_NAME_USERPREF:
    case CONFIGFILE_NAME_DEVICES:
        folder = configFolder();
        break;
    // The import rules stay in the panel's folder in demo mode too, unlike the files of the
    // default case.
    case CONFIGFILE_NAME_ETSIMPORT:
        folder = perPanelFolder();
        break;
    default:
        // In demo mode the demo project's own folder.
        folder = demoMode() ? Info::getResourceDemoFolder() + QLatin1Char('/') + projectIndex + QLatin1Char('/')
                            : perPanelFolder();
        break;
    }
    if (folder.isEmpty())
        return {QString(), QString()};
    return {folder, folder + configFileNames.at(index)};
}

// Drops the reason for a failure: an empty object may mean a missing, unreadable, malformed or
// truly empty file. Use readConfigJson where the difference matters.
QJsonObject DbMan::readJsonFile(const QString &path)
{
    bool malformed = false;
    return readConfigJson(path, &malformed);
}

// A missing file gives an empty object and is not malformed. A file that cannot be opened sets
// malformed and, if the caller passed it, unreadable, which is how readConfigFile tells the two
// apart. The malformed pointer is written at once and must not be null.
QJsonObject DbMan::readConfigJson(const QString &path, bool *malformed, ::utility::files::FileFailure *unreadable)
{
    *malformed = false;
    QFile file(path);
    if (!file.exists()) {
        logWarning(QStringLiteral("File not exist ... ") + path);
        return QJsonObject();
    }
    if (!file.open(QIODevice::ReadOnly)) {
        logWarning(QStringLiteral("Error opening file ") + path);
        *malformed = true;
        if (unreadable)
            *unreadable = ::utility::files::FileFailure::ofOpening(path, file.errorString());
        return QJsonObject();
    }
    QByteArray bytes = file.readAll();
    file.close();
    // The content ends at the first zero byte. A file holding {"a":1} followed by zero bytes is
    // thus parsed as {"a":1} instead of being rejected for its tail.
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        logWarning(QStringLiteral("Error parsing file"));
        *malformed = true;
        return QJsonObject();
    }
    // Valid JSON with an array at the top level counts as malformed too, since the configuration
    // is read by member name.
    if (!document.isObject()) {
        *malformed = true;
        return QJsonObject();
    }
    return document.object();
}

bool DbMan::writeJsonFile(const QString &text, const QString &path)
{
    ::utility::files::FileFailure failure;
    // True also when only its folder is not on disk yet.
    const bool written = database::utility::json_file_t::writeBytes(path, text.toUtf8(), &failure);
    // Called after a success as well, with an empty failure, so that telling learns about both
    // outcomes.
    noteWrite(path, failure);
    return written;
}

// Logs each failed save, but emits fileProblem only if telling names a problem for it. A failure
// may also concern just the folder while the file itself was written, hence the two log texts.
void DbMan::noteWrite(const QString &path, const ::utility::files::FileFailure &failure)
{
    if (failure.isEmpty()) {
        telling.onSave(path, failure);
        return;
    }
    if (failure.written())
        logWarning(QStringLiteral("File %1 written, its folder not: %2").arg(path, failure.text()));
    else
        logWarning(QStringLiteral("File %1 not written, it is left as it is: %2").arg(path, failure.text()));
    const int problem = telling.onSave(path, failure);
    if (problem != FileTelling::None)
        emit fileProblem(problem, path, failure.cause(), failure.systemText());
}

// Deletes an object only if this DbMan is its parent; objects owned elsewhere are left to their
// owner. deleteLater postpones the deletion to the event loop, so code still running with the old
// pointer is not cut off.
void DbMan::releaseOwned(QObject *previous)
{
    if (previous && previous->parent() == this)
        previous->deleteLater();
}

// The new object is set before the old one is released, so the member does not point to an object
// already given up for deletion. An object of the wrong type becomes null through qobject_cast.
void DbMan::replaceConfigObject(int index, QObject *object)
{
    QObject *previous = nullptr;
    switch (index) {
    case CONFIGFILE_NAME_USERPREF:
        previous = user_pref;
        setUser_pref(qobject_cast<UserPref *>(object));
        break;
    case CONFIGFILE_NAME_FAVORITES:
        previous = favorites;
        setFavorites(qobject_cast<Favorites *>(object));
        break;
    case CONFIGFILE_NAME_DEVICES:
        previous = device_store;
        setDevice_store(qobject_cast<DeviceStore *>(object));
        break;
    case CONFIGFILE_NAME_BAOS_VERSION:
        previous = version_store;
        setVersion_store(qobject_cast<VersionStore *>(object));
        break;
    case CONFIGFILE_NAME_BAOS_ETSINFO:
        previous = ets_info;
        setEts_info(qobject_cast<EtsInfo *>(object));
        break;
    default:
        break;
    }
    // Setting the object that is already in place must not delete it.
    if (previous != object)
        releaseOwned(previous);
}

// Puts a fresh object, owned by this DbMan, in place of the current one. The ETS import file has
// no such object and falls to the default case, so callers empty its rules themselves.
void DbMan::useDefaults(int index)
{
    switch (index) {
    case CONFIGFILE_NAME_USERPREF:
        replaceConfigObject(index, new UserPref(this));
        break;
    case CONFIGFILE_NAME_FAVORITES:
        replaceConfigObject(index, new Favorites(this));
        break;
    case CONFIGFILE_NAME_DEVICES:
        replaceConfigObject(index, new DeviceStore(this));
        break;
    case CONFIGFILE_NAME_BAOS_VERSION:
        replaceConfigObject(index, new VersionStore(this));
        break;
    case CONFIGFILE_NAME_BAOS_ETSINFO:
        replaceConfigObject(index, new EtsInfo(this));
        break;
    default:
        break;
    }
}

// Turns parsed JSON into the object for the index and installs it. malformed is set on an error
// but not cleared otherwise, so the caller initializes it.
void DbMan::applyConfig(int index, const QJsonObject &json, bool *malformed)
{
    QString error;
    QObject *read = nullptr;
    switch (index) {
    case CONFIGFILE_NAME_USERPREF:
        read = serializer->deserialize<UserPref *>(json, this, &error);
        break;
    case CONFIGFILE_NAME_FAVORITES:
        read = serializer->deserialize<Favorites *>(json, this, &error);
        break;
    case CONFIGFILE_NAME_DEVICES:
        read = serializer->deserialize<DeviceStore *>(json, this, &error);
        break;
    case CONFIGFILE_NAME_BAOS_VERSION:
        read = serializer->deserialize<VersionStore *>(json, this, &error);
        break;
    case CONFIGFILE_NAME_BAOS_ETSINFO:
        read = serializer->deserialize<EtsInfo *>(json, this, &error);
        break;
    case CONFIGFILE_NAME_ETSIMPORT: {
        const QJsonValue config = json.value(QStringLiteral("config"));
        const QJsonValue rules = json.value(QStringLiteral("rules"));
        QList<EtsImportRule *> readRules;
        // Both members are optional, but a present one must have the right type. This is checked
        // before anything is applied.
        if ((!config.isUndefined() && !config.isObject()) || (!rules.isUndefined() && !rules.isArray())) {
            error = QStringLiteral("\"config\" must be an object and \"rules\" an array");
        } else if (rules.isArray()) {
            readRules = serializer->deserialize<QList<EtsImportRule *>>(rules, this, &error);
        }
        // Leaves the switch before options or rules are touched, so a file with broken rules does
        // not apply its options either.
        if (!error.isEmpty())
            break;
        // A missing "config" keeps the current options, while an empty object selects the default
        // ones.
        if (config.isObject()) {
            const QJsonObject options = config.toObject();
            setEtsimportconf(options.isEmpty() ? getDefaultEtsImportConf() : options.toVariantMap());
        }
        // Missing "rules" leave readRules empty, which clears the existing rules.
        replaceEtsImportRules(readRules);
        break;
    }
    default:
        break;
    }
    if (read)
        replaceConfigObject(index, read);
    if (!error.isEmpty()) {
        logWarning(QStringLiteral("Configuration file %1 not readable: %2").arg(configFileNames.value(index), error));
        *malformed = true;
    }
}

// Loads one file and chooses between four outcomes: missing, unreadable, malformed or applied. In
// the unreadable and malformed cases the file is not touched, and an entry is left behind for
// writeConfigFile to act on.
void DbMan::readConfigFile(int index)
{
    if (index < 0 || index >= configFileNames.size()) {
        logWarning(QStringLiteral("No configuration file of index %1").arg(index));
        return;
    }
    // Set before the file is looked for, so that it takes effect even if there is no device file
    // yet.
    if (index == CONFIGFILE_NAME_DEVICES)
        Device::setConfigFolder(configFolder());
    const QStringList paths = getConfigFolderPath(index);
    const QString name = configFileNames.at(index);
    const QString path = paths.at(1);
    // Findings of an earlier read no longer hold for this path and would otherwise block or divert
    // later saves.
    if (!path.isEmpty()) {
        malformedFiles.remove(path);
        malformedCopies.remove(path);
        unreadableFiles.remove(path);
    }

    if (path.isEmpty() || !QFileInfo::exists(path)) {
        if (index == CONFIGFILE_NAME_ETSIMPORT) {
            setEtsimportconf(getDefaultEtsImportConf());
        } else {
            // Defaults are created only where no object exists yet. An object already in memory
            // survives a missing file.
            const bool missing = (index == CONFIGFILE_NAME_USERPREF && !user_pref)
                                 || (index == CONFIGFILE_NAME_FAVORITES && !favorites)
                                 || (index == CONFIGFILE_NAME_DEVICES && !device_store)
                                 || (index == CONFIGFILE_NAME_BAOS_VERSION && !version_store)
                                 || (index == CONFIGFILE_NAME_BAOS_ETSINFO && !ets_info);
            if (missing)
                useDefaults(index);
        }
        LOG_ASYNCH(LogWarning, QStringLiteral("File \"%1\" not existing, creating empty database").arg(name));
        return;
    }

    bool malformed = false;
    ::utility::files::FileFailure unreadable;
    const QJsonObject json = readConfigJson(path, &malformed, &unreadable);
    if (!unreadable.isEmpty()) {
        // Neither read nor copied aside: never replaced.
        useDefaults(index);
        if (index == CONFIGFILE_NAME_ETSIMPORT)
            replaceEtsImportRules({});
        // This entry makes writeConfigFile refuse to save, so the defaults now in memory do not
        // overwrite content nobody could read.
        unreadableFiles.insert(path, unreadable.text());
        logWarning(QStringLiteral("Configuration file %1 cannot be read, it is left as it is and defaults are used: %2")
                       .arg(path, unreadable.text()));
        tellOnRead(NetMan::DB_FILE_LEFT_UNREAD, path, unreadable.cause(), unreadable.systemText());
        return;
    }
    // applyConfig may set the flag as well: JSON that parses but does not fit the object is
    // handled like a syntax error below.
    if (!malformed)
        applyConfig(index, json, &malformed);
    if (malformed) {
        // The defaults stand in; the file stays as it is.
        useDefaults(index);
        if (index == CONFIGFILE_NAME_ETSIMPORT)
            replaceEtsImportRules({});
        QJsonObject defaults;
        // The defaults are serialized after they were installed, as writeConfigFile compares its
        // JSON with this snapshot. As long as both are equal, the user has changed nothing and the
        // malformed file needs no replacement.
        if (serializeConfig(index, &defaults, nullptr))
            malformedFiles.insert(path, defaults);
        logWarning(QStringLiteral("Configuration file %1 is malformed, it is kept unchanged and defaults are used")
                       .arg(path));
        tellMalformed(path);
    }
    if (json.isEmpty())
        logWarning(QStringLiteral("Error: no json object in ") + name);
}

// Converts the objects in memory for one file to JSON and returns true if no problem came up.
// error may be null. On false the JSON may be incomplete and must not be written.
bool DbMan::serializeConfig(int index, QJsonObject *json, QString *error) const
{
    QString problem;
    const QObject *object = nullptr;
    switch (index) {
    case CONFIGFILE_NAME_USERPREF:
        object = user_pref;
        break;
    case CONFIGFILE_NAME_FAVORITES:
        object = favorites;
        break;
    case CONFIGFILE_NAME_DEVICES:
        object = device_store;
        break;
    case CONFIGFILE_NAME_BAOS_VERSION:
        object = version_store;
        break;
    case CONFIGFILE_NAME_BAOS_ETSINFO:
        object = ets_info;
        break;
    case CONFIGFILE_NAME_ETSIMPORT: {
        QJsonArray rules;
        for (EtsImportRule *rule : getEtsImportRules()) {
            rules.append(serializer->serializeObject(rule, &problem));
            // Ends only the loop over the rules; the problem text it leaves makes the result
            // false.
            if (!problem.isEmpty())
                break;
        }
        *json = QJsonObject{{QStringLiteral("config"), QJsonObject::fromVariantMap(etsimportconf)},
                            {QStringLiteral("rules"), rules}};
        break;
    }
    default:
        problem = QStringLiteral("no configuration file of index %1").arg(index);
        break;
    }
    // The cases above that merely picked an object are serialized here together. A null object is
    // reported as a problem, so an empty file is not written for it.
    if (index >= CONFIGFILE_NAME_USERPREF && index < CONFIGFILE_NAME_ETSIMPORT) {
        if (object)
            *json = serializer->serializeObject(object, &problem);
        else
            problem = QStringLiteral("no object to write");
    }
    if (error)
        *error = problem;
    return problem.isEmpty();
}

// Saves one file after a row of checks, each of which ends the save: bad index, demo mode, no
// folder, a project held back by NetMan, failed serialization, and an unreadable or malformed file
// on disk.
void DbMan::writeConfigFile(int index)
{
    if (index < 0 || index >= configFileNames.size()) {
        logWarning(QStringLiteral("No configuration file of index %1").arg(index));
        return;
    }
    // User preferences are exempt because they hold the demo flag itself; otherwise switching the
    // demo mode could not be saved.
    if (index != CONFIGFILE_NAME_USERPREF && demoMode()) {
        logInfo(QStringLiteral("Saving aborted, in demo mode no changes to the project will be saved"));
        return;
    }
    const QStringList paths = getConfigFolderPath(index);
    const QString folder = paths.at(0);
    const QString path = paths.at(1);
    if (path.isEmpty()) {
        logWarning(QStringLiteral("Saving aborted, no folder for %1").arg(configFileNames.at(index)));
        return;
    }
    // A project that could not be read is left as it is, and so is all
    // that belongs to it in its folder.
    if (index != CONFIGFILE_NAME_USERPREF && index != CONFIGFILE_NAME_DEVICES
        && NetMan::getInstance()->holdsProjectIn(folder)) {
        logWarning(QStringLiteral("Saving skipped, the project in %1 could not be read and nothing beside it is "
                                  "written: %2 is left as it is")
                       .arg(folder, configFileNames.at(index)));
        return;
    }
    // A failure here is only logged. The save goes on, and writeJsonFile reports its own result.
    if (!QDir(folder).exists() && !QDir().mkpath(folder))
        logWarning(QStringLiteral("Not possible to create folder structure for saving configuration files at %1")
                       .arg(folder));

    QJsonObject json;
    QString error;
    // Serialization comes before the checks on the existing file because the malformed check
    // compares this JSON with its snapshot.
    if (!serializeConfig(index, &json, &error)) {
        logWarning(QStringLiteral("Elements deserialization failed with exception %1").arg(error));
        return;
    }

    const auto unreadable = unreadableFiles.constFind(path);
    if (unreadable != unreadableFiles.cend() && QFileInfo::exists(path)) {
        logWarning(QStringLiteral("Saving skipped, %1 could not be read and is left as it is: %2")
                       .arg(path, unreadable.value()));
        return;
    }
    const auto malformed = malformedFiles.constFind(path);
    // A malformed file is replaced only after the data has changed and a copy of the old content
    // has been kept. If the file has vanished meanwhile, there is nothing to keep and the save
    // goes straight on.
    if (malformed != malformedFiles.cend() && QFileInfo::exists(path)) {
        if (malformed.value() == json) {
            logWarning(QStringLiteral("Saving skipped, %1 is malformed and nothing changed since it was read")
                           .arg(path));
            return;
        }
        // No copy of a file that is not going to be replaced.
        ::utility::files::FileFailure refusal;
        if (!database::utility::json_file_t::mayReplace(path, &refusal)) {
            noteWrite(path, refusal);
            return;
        }
        // The name the user was told, unless something stands there now.
        QString kept = malformedCopies.value(path);
        // QFileInfo::exists follows links and is false for one whose target is missing, so links
        // are tested separately.
        if (kept.isEmpty() || QFileInfo::exists(kept) || database::utility::json_file_t::isLink(kept))
            kept = malformedCopyPath(path);
        ::utility::files::FileFailure failure;
        // A copy whose folder is not on disk yet stands whole: it is kept,
        // and the file saved after it is told as not yet safe.
        if (!database::utility::json_file_t::keepCopy(path, kept, &failure)) {
            logWarning(QStringLiteral("Saving aborted, the malformed file %1 cannot be kept as %2: %3")
                           .arg(path, kept, failure.text()));
            if (telling.onSaveStopped(path, NetMan::DB_FILE_DAMAGED_NOT_KEPT, failure.cause(), failure.systemText()))
                emit fileProblem(NetMan::DB_FILE_DAMAGED_NOT_KEPT, path, failure.cause(), failure.systemText());
            return;
        }
        logWarning(QStringLiteral("Malformed file %1 kept as %2%3")
                       .arg(path, kept,
                            failure.isEmpty() ? QString()
                                              : QStringLiteral(" (its folder not written to disk: %1)").arg(failure.text())));
    }
    // Once the new content is written the file is no longer malformed, and later saves need no
    // copy. After a failed write both entries stay, so the next attempt passes the same checks
    // again.
    if (writeJsonFile(QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented)), path)) {
        malformedFiles.remove(path);
        malformedCopies.remove(path);
    }
}

// Picks a name for the copy, starting from the path with the suffix appended. It creates nothing;
// a link in that place is only logged.
QString DbMan::malformedCopyPath(const QString &path)
{
    using database::utility::json_file_t;
    if (json_file_t::isLink(path + MalformedSuffix))
        logWarning(QStringLiteral("A symbolic link stands in place of %1%2, it is left as it is")
                       .arg(path, MalformedSuffix));
    return json_file_t::freeCopyPath(path + MalformedSuffix);
}

void DbMan::tellMalformed(const QString &path)
{
    // A file that may not be replaced is never copied: the user is told
    // why it stays, and not again when a save of it is refused.
    ::utility::files::FileFailure refusal;
    if (!database::utility::json_file_t::mayReplace(path, &refusal)) {
        tellOnRead(NetMan::DB_FILE_DAMAGED_NOT_SAVED, path, refusal.cause(), refusal.systemText());
        return;
    }
    // The name is chosen and told now, but the copy is made by writeConfigFile when a changed
    // configuration is saved. Remembering it lets the copy appear under the name the user was
    // told.
    const QString copy = malformedCopyPath(path);
    malformedCopies.insert(path, copy);
    tellOnRead(NetMan::DB_FILE_DAMAGED_LEFT, path, ::utility::files::FileFailure::None, copy);
}

void DbMan::tellOnRead(int problem, const QString &path, int cause, const QString &detail)
{
    // A project loaded again (the demo switched off, say) reads its files
    // again: what the user was told stays told.
    if (telling.onRead(path, problem, cause, detail))
        emit fileProblem(problem, path, cause, detail);
}

// Cleans the configuration folder and the panel folders of what interrupted saves left. The
// predicates passed along limit this to names the program writes itself, so other files in these
// folders are not claimed.
void DbMan::removeSaveLeftovers()
{
    using database::utility::json_file_t;
    const QString root = configFolder();
    if (root.isEmpty())
        return;
    // A configuration file or the copy of a malformed one.
    const auto config = [this](const QString &name, const QList<int> &indexes) {
        for (const int index : indexes) {
            const QString file = configFileNames.value(index);
            if (name == file || json_file_t::isCopyName(name, file + MalformedSuffix))
                return true;
        }
        return false;
    };
    const auto removeIn = [](const QString &folder, const std::function<bool(const QString &)> &ours) {
        for (const QString &name : json_file_t::removeLeftovers(folder, ours))
            logInfo(QStringLiteral("Removed %1%2, left by a save that was cut short").arg(folder, name));
    };

    const QList<int> rootFiles{CONFIGFILE_NAME_USERPREF, CONFIGFILE_NAME_DEVICES};
    QList<int> panelFiles;
    // Whatever is not a root file belongs to the panel folders, so a new entry in configFileNames
    // is covered here without a change.
    for (int index = 0; index < configFileNames.size(); ++index) {
        if (!rootFiles.contains(index))
            panelFiles.append(index);
    }
    removeIn(root, [&](const QString &name) { return config(name, rootFiles); });
    // The panels' folders; one that is a link is left alone.
    for (const QString &index : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // Folders whose name is not a valid project index are not panel folders and are skipped.
        if (!Device::isValidIndex(index))
            continue;
        // NetMan writes files into the panel folders too, so its names are accepted beside the
        // configuration files.
        removeIn(root + index + QLatin1Char('/'),
                 [&](const QString &name) { return config(name, panelFiles) || NetMan::writesFileNamed(name); });
    }
}

// Reads the files from the device list onward. Version and ETS info are left out and have to be
// read through readVersion and readEtsInfo.
void DbMan::readConfig()
{
    for (int index = CONFIGFILE_NAME_DEVICES; index < configFileNames.size(); ++index) {
        if (index != CONFIGFILE_NAME_BAOS_VERSION && index != CONFIGFILE_NAME_BAOS_ETSINFO)
            readConfigFile(index);
    }
}

// Saves with the same two exceptions as readConfig. Each file passes the checks of writeConfigFile
// separately, so one refused save does not stop the others.
void DbMan::writeConfig()
{
    for (int index = CONFIGFILE_NAME_FAVORITES; index < configFileNames.size(); ++index) {
        if (index != CONFIGFILE_NAME_BAOS_VERSION && index != CONFIGFILE_NAME_BAOS_ETSINFO)
            writeConfigFile(index);
    }
}

// This and the following pairs bind one file index each. Reading may replace the object in memory,
// so pointers to the old one should not be kept across a call; writing may be refused by the
// checks in writeConfigFile.
void DbMan::readUserPref()
{
    readConfigFile(CONFIGFILE_NAME_USERPREF);
}

void DbMan::writeUserPref()
{
    writeConfigFile(CONFIGFILE_NAME_USERPREF);
}

void DbMan::readFavorites()
{
    readConfigFile(CONFIGFILE_NAME_FAVORITES);
}

void DbMan::writeFavorites()
{
    writeConfigFile(CONFIGFILE_NAME_FAVORITES);
}

void DbMan::readDevices()
{
    readConfigFile(CONFIGFILE_NAME_DEVICES);
}

// Also the slot behind DeviceStore::writeDevicesRequested, connected in linkDeviceStore, so a
// store can ask for its own save.
void DbMan::writeDevices()
{
    writeConfigFile(CONFIGFILE_NAME_DEVICES);
}

void DbMan::readVersion()
{
    readConfigFile(CONFIGFILE_NAME_BAOS_VERSION);
}

void DbMan::writeVersion()
{
    writeConfigFile(CONFIGFILE_NAME_BAOS_VERSION);
}

void DbMan::readEtsInfo()
{
    readConfigFile(CONFIGFILE_NAME_BAOS_ETSINFO);
}

void DbMan::writeEtsInfo()
{
    writeConfigFile(CONFIGFILE_NAME_BAOS_ETSINFO);
}

void DbMan::readEtsImport()
{
    readConfigFile(CONFIGFILE_NAME_ETSIMPORT);
}

void DbMan::writeEtsImport()
{
    writeConfigFile(CONFIGFILE_NAME_ETSIMPORT);
}

// Moves the save connection from the previous store to the current one. device_store must already
// hold the new store when this is called. Without the disconnect, a request from the old store
// would still write the new one's data.
void DbMan::linkDeviceStore(DeviceStore *previous)
{
    if (previous)
        disconnect(previous, &DeviceStore::writeDevicesRequested, this, &DbMan::writeDevices);
    if (device_store) {
        Device::setConfigFolder(configFolder());
        // UniqueConnection prevents a second connection if the same store is linked twice, which
        // would write the file twice per request.
        connect(device_store, &DeviceStore::writeDevicesRequested, this, &DbMan::writeDevices,
                Qt::UniqueConnection);
    }
}

// Collects the model's rules without null entries, so serializeConfig can use them unchecked. The
// pointers are the model's own rules, not copies. Without a model the list is empty.
QList<EtsImportRule *> DbMan::getEtsImportRules() const
{
    QList<EtsImportRule *> rules;
    if (!etsirmodel)
        return rules;
    for (EtsImportRule *rule : etsirmodel->rules()) {
        if (rule)
            rules.append(rule);
    }
    return rules;
}

// Adding new and updating existing entries is on, the other three options are off. Used when the
// import file is missing or its "config" is empty.
QVariantMap DbMan::getDefaultEtsImportConf()
{
    return {{QStringLiteral("opt_delete_ex"), false},
            {QStringLiteral("opt_append_new"), true},
            {QStringLiteral("opt_update_ex"), true},
            {QStringLiteral("opt_remove_miss"), false},
            {QStringLiteral("opt_enable_imru"), false}};
}

// Empties the model and fills it with the given rules; an empty list just clears it. Without a
// model nothing happens.
void DbMan::replaceEtsImportRules(const QList<EtsImportRule *> &rules)
{
    if (!etsirmodel)
        return;
    etsirmodel->clear();
    for (EtsImportRule *rule : rules) {
        if (!rule)
            continue;
        // A rule without a parent gets this DbMan as its owner, so it is deleted with it at the
        // latest. An existing parent is respected.
        if (!rule->parent())
            rule->setParent(this);
        etsirmodel->append(rule);
    }
}

/*
 * Prepares copies of log and configuration files for handing out, with the broker credentials
 * blanked. There are two routes, and both mask through maskComunicationFile: collect gathers two
 * folders into a work folder, while maskedCopies takes a list of single files. Masking rewrites a
 * file in place, so both routes copy first and then mask the copy, deleting it when masking fails.
 * zipFolder packs whatever it finds in the work folder and does no masking itself, so collect has
 * to finish before it runs.
 */
#include "Diagnostics.h"

#include "DbMan.h"
#include "Info.h"
#include "ZipTool.h"
#include "brokersettings.h"
#include "classlogs.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSaveFile>

using namespace utility::logs;

namespace {

#ifdef Q_OS_WIN
const char *const platformWord = "win64";
#else
const char *const platformWord = "linux64";
#endif

// The section's keys set to the mask; false when the section is not an object.
bool maskSection(QJsonObject &settings, const QString &section, const QStringList &keys)
{
    const auto it = settings.constFind(section);
    // A missing or null section has nothing to hide and counts as success. Any other value that is
    // not an object fails, since its keys cannot be replaced one by one.
    if (it == settings.constEnd() || it->isNull())
        return true;
    if (!it->isObject())
        return false;
    QJsonObject part = it->toObject();
    // insert also adds keys that were absent, so a masked file does not tell whether a user name
    // or password had been set.
    for (const QString &key : keys)
        part.insert(key, QLatin1String(Diagnostics::Mask));
    // toObject gave a detached copy, so the changed section must be put back or the mask would be
    // lost.
    settings.insert(section, part);
    return true;
}

} // namespace

bool Diagnostics::maskComunicationFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Diagnostics: cannot read %1, left out").arg(path));
        return false;
    }
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    file.close();
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Diagnostics: %1 is not a JSON object, left out").arg(path));
        return false;
    }

    // Only a file the broker settings accept counts as broker settings.
    QJsonObject settings = document.object();
    comunication::config::brokersettings check;
    // Acceptance is seen by deserialize putting a new mqtt object in place of the default one.
    // QPointer turns null if the old object is deleted, so a new object at the same address is not
    // mistaken for the old.
    const QPointer<comunication::config::config_mqtt> before = check.getMqtt();
    check.deserialize(settings);
    if (!check.getMqtt() || check.getMqtt() == before) {
        LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Diagnostics: %1 holds no broker settings, left out").arg(path));
        return false;
    }

    // Both calls change only the object in memory, so a failure here leaves the file on disk as it
    // was.
    if (!maskSection(settings, QStringLiteral("connect"), {QStringLiteral("username"), QStringLiteral("password")})
        || !maskSection(settings, QStringLiteral("security"),
                        {QStringLiteral("ca_file"), QStringLiteral("client_cert_file"),
                         QStringLiteral("client_key_file")})) {
        LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Diagnostics: %1 has malformed sections, left out").arg(path));
        return false;
    }

    // QSaveFile writes to a temporary file and replaces the target in commit. If open, write or
    // commit fails, the chain stops and the file at path keeps its old content.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)
        || out.write(QJsonDocument(settings).toJson(QJsonDocument::Indented)) < 0 || !out.commit()) {
        LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Diagnostics: cannot write masked %1, left out").arg(path));
        return false;
    }
    return true;
}

QStringList Diagnostics::collect(const QString &logFolder, const QString &configFolder,
                                 const QString &workFolder)
{
    const QStringList filter{QStringLiteral("*.log"), QStringLiteral("*.json")};
    DbMan::copyDir(logFolder, workFolder, filter);
    DbMan::copyDir(configFolder, workFolder, filter);

    QStringList leftOut;
    // The search must follow both copy calls, otherwise a file from the second folder would stay
    // unmasked.
    const QStringList found = DbMan::findFiles(QLatin1String(ComunicationFile), workFolder);
    for (const QString &path : found) {
        if (maskComunicationFile(path))
            continue;
        QFile::remove(path);
        leftOut.append(path);
    }
    return leftOut;
}

QList<QStringList> Diagnostics::zipEntries(const QString &folder)
{
    QList<QStringList> entries;
    const QDir dir(folder);
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Readable | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &info : files)
        entries.append({info.absoluteFilePath(), QString()});
    // Without NoDotAndDotDot the list would hold the folder itself and its parent, and both would
    // become entries.
    const QFileInfoList folders = dir.entryInfoList(
        QDir::Dirs | QDir::Readable | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &info : folders)
        entries.append({info.absoluteFilePath(), QString()});
    return entries;
}

int Diagnostics::zipFolder(const QString &workFolder, const QString &archivePath)
{
    const QList<QStringList> entries = zipEntries(workFolder);
    utility::zip::ZipTool tool;
    Q_UNUSED(tool)
    return utility::zip::ZipTool::zip2Archive(entries, archivePath, 9, 1, QString(), QStringList());
}

QString Diagnostics::archiveName()
{
    // The four-argument arg replaces the markers in one pass, so a percent sign in a name is not
    // expanded again. The z part is milliseconds without leading zeros: 14:05:09.007 ends in
    // 1405097.
    return QStringLiteral("%1_%2_%3_log_%4.zip")
        .arg(Info::getAppInfoAppname(), Info::getAppInfoVersion(), QLatin1String(platformWord),
             QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmssz")));
}

QStringList Diagnostics::maskedCopies(const QStringList &files, const QString &workFolder)
{
    QStringList copies;
    for (const QString &file : files) {
        const QFileInfo info(file);
        if (!info.isFile())
            continue;
        const QString target = QDir(workFolder).filePath(info.fileName());
        // QFile::copy does not overwrite, so a file left from an earlier run has to go first.
        QFile::remove(target);
        if (!QFile::copy(file, target)) {
            LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Diagnostics: cannot copy %1, left out").arg(file));
            continue;
        }
        // The copy inherits the permissions of its source; a read-only original would otherwise
        // give a copy that masking cannot replace.
        QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
        if (info.fileName() == QLatin1String(ComunicationFile) && !maskComunicationFile(target)) {
            QFile::remove(target);
            continue;
        }
        copies.append(target);
    }
    return copies;
}

QStringList Diagnostics::jsonFiles(const QString &folder)
{
    // Subfolders are not searched, and a missing folder gives an empty list.
    QStringList files;
    const QFileInfoList infos = QDir(folder).entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QFileInfo &info : infos)
        files.append(info.absoluteFilePath());
    return files;
}

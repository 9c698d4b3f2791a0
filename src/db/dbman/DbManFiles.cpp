/*
 * Finds and creates the folder and name for exported configurations, converts between URLs and
 * paths, and copies, searches and deletes files on disk. An external import runs from
 * onImportExternalEts through checkExternalImportAllowed, which stops it with an error signal, to
 * copyExternalFile, which puts a copy in the folder from getPersistentDbToFilePath. The resulting
 * path goes into etsimportconf before the start signal is sent. The folder walks, copyDir and
 * findFiles, are recursive and pass over symbolic links.
 */
#include "DbMan.h"

#include "ChosenFile.h"
#include "DbManInternal.h"
#include "Info.h"
#include "classlogs.h"
#include "Theme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

using namespace dbman;

namespace {

constexpr int AdminPermission = 0x8000;

// Compares the cleaned absolute paths as text. The added slash keeps siblings with a common
// beginning apart: "/a/bc" is not inside "/a/b", while "/a/b/c" and "/a/b" itself are.
bool isInside(const QString &path, const QString &folder)
{
    const QString inner = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString outer = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    return inner == outer || inner.startsWith(outer + QLatin1Char('/'));
}

// The rest of `source` as the new file `destination`; a copy that fails
// leaves nothing behind.
bool copyOpenFile(QFile *source, const QString &destination, QString *why)
{
    QFile target(destination);
    // NewOnly makes the open fail when the file exists, so nothing is overwritten. This return
    // must come before any remove(), or a file that was already there would be deleted.
    if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        *why = target.errorString();
        return false;
    }
    char block[65536];
    qint64 got = 0;
    // Relies on an empty `why` at entry, since that string is also the error flag. With full
    // blocks a source of 150000 bytes arrives as 65536, 65536 and 18928 bytes; the next read gives
    // 0 and ends the loop. A negative count is a read error, handled below.
    while (why->isEmpty() && (got = source->read(block, sizeof block)) > 0) {
        if (target.write(block, got) != got)
            *why = target.errorString();
    }
    if (why->isEmpty() && got < 0)
        *why = source->errorString();
    // QFile buffers its writes, so a full disk may show up only here, after every write() has
    // reported success.
    if (why->isEmpty() && !target.flush())
        *why = target.errorString();
    if (why->isEmpty())
        return true;
    target.remove();
    return false;
}

} // namespace

// In BAOS mode the address tells the exports of several devices apart: name "conf" and address
// "1.1.5" give "conf_1.1.5". Without ets_info or an address the plain name is used.
QString DbMan::getPersistentDbToFileName() const
{
    const QString name = Info::getAppConfFileDefaultName();
    if (Info::getAppKnxBaosMode() && ets_info && !ets_info->getAddress().isEmpty())
        return QStringLiteral("%1_%2").arg(name, ets_info->getAddress());
    return QStringLiteral("%1").arg(name);
}

// Gives the documents folder unless BAOS mode and IDE-only mode are both on; then it is a
// subfolder, one level deeper when a project is known. If that folder cannot be made the documents
// folder is the fallback, so callers get a path in either case.
QString DbMan::getPersistentDbToFilePath() const
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!Info::getAppKnxBaosMode() || !Info::getInstance()->getAppIdeOnlyMode())
        return documents;
    QString folder;
    if (ets_info && !ets_info->getProject().isEmpty())
        folder = QStringLiteral("%1/%2/%3/%4")
                     .arg(documents, Info::getAppInfoCompany(), Info::getAppExportFolderName(), ets_info->getProject());
    else
        folder = QStringLiteral("%1/%2/%3").arg(documents, Info::getAppInfoCompany(), Info::getAppExportFolderName());
    QDir().mkpath(folder);
    if (QDir(folder).exists())
        return folder;
    logWarning(QStringLiteral("Not possible to create standard folder for import/export ") + folder);
    return documents;
}

bool DbMan::fileExists(QString path) const
{
    return QFile::exists(path);
}

bool DbMan::dirExists(QString path) const
{
    // An empty path has to be ruled out first, because QDir takes it as the current directory,
    // which would count as existing.
    return !path.isEmpty() && QDir(path).exists();
}

bool DbMan::isUrlPathValid(QUrl url) const
{
    if (url.isLocalFile())
        return QFile::exists(url.toLocalFile());
    // A path with a drive letter is parsed with the letter as its scheme: "C:/data" becomes scheme
    // "c" and path "/data", joined here again to "c:/data". QDir is asked, so in this branch only
    // folders pass, not files.
    return QDir(QStringLiteral("%1:%2").arg(url.scheme(), url.path(QUrl::FullyDecoded))).exists();
}

QString DbMan::urlToPath(QUrl url) const
{
    if (!isUrlPathValid(url))
        return QString();
    return QStringLiteral("%1:%2").arg(url.scheme(), url.path(QUrl::FullyDecoded));
}

QUrl DbMan::pathToUrl(QString path) const
{
    const QUrl url(path, QUrl::TolerantMode);
    return isUrlPathValid(url) ? url : QUrl();
}

QString DbMan::getFilesDir(QString filepath) const
{
    const QDir folder = QFileInfo(filepath).dir();
    // A bare file name such as "plan.json" has "." as its folder. That says nothing about where
    // the file lies, so the result is empty.
    if (folder.path() == QLatin1String(".") || !folder.exists())
        return QString();
    return folder.absolutePath();
}

bool DbMan::deleteFile(QString path) const
{
    if (!QFile::exists(path))
        return false;
    return QFile::remove(path);
}

int DbMan::copyDir(QString origin_path, QString target_path)
{
    return copyDir(origin_path, target_path, QStringList());
}

// Copies the folder itself, not just its contents: "/a/img" to "/b" fills "/b/img". Returns -1000
// for a missing origin, -1001 when the target cannot be made and -1002 when the destination lies
// in the origin or cannot be made. A 0 means the walk was done; a file that could not be copied is
// only logged.
int DbMan::copyDir(QString origin_path, QString target_path, QStringList fileFilter)
{
    const QDir origin(origin_path);
    if (origin_path.isEmpty() || !origin.exists())
        return -1000;
    if (target_path.isEmpty() || (!QDir(target_path).exists() && !QDir().mkpath(target_path)))
        return -1001;
    const QString destination = target_path + QLatin1Char('/') + origin.dirName();
    // A copy inside its own origin would copy itself without end.
    if (isInside(destination, origin_path)) {
        LOG_ASYNCH(LogWarning, QStringLiteral("Not possible to copy folder \"%1\" into itself").arg(origin_path));
        return -1002;
    }
    if (!QDir(destination).exists() && !QDir().mkpath(destination))
        return -1002;

    // Without NoSymLinks, a link to a parent folder could lead the recursion below round in
    // circles.
    const QDir::Filters files = QDir::Files | QDir::Readable | QDir::NoSymLinks | QDir::NoDotAndDotDot;
    const QFileInfoList entries =
        fileFilter.isEmpty() ? origin.entryInfoList(files) : origin.entryInfoList(fileFilter, files);
    for (const QFileInfo &entry : entries) {
        const QString target = QStringLiteral("%1/%2").arg(destination, entry.fileName());
        // QFile::copy refuses an existing target, so the old file has to go first for the new one
        // to replace it.
        if (QFile::exists(target))
            QFile::remove(target);
        if (!QFile::copy(entry.filePath(), target))
            LOG_ASYNCH(LogWarning, QStringLiteral("Not possible to copy files \"%1\u201d to \"%2\u201d")
                                       .arg(entry.filePath(), target));
    }
    const QFileInfoList folders =
        origin.entryInfoList(QDir::Dirs | QDir::Readable | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    // The destination becomes the target of the next level, which appends its own folder name:
    // "/a/img/x" ends up in "/b/img/x".
    for (const QFileInfo &folder : folders)
        copyDir(folder.filePath(), destination, QStringList());
    return 0;
}

// Lists the matches of a folder before those of its subfolders, as absolute paths. Case is
// ignored, so "logo.png" also finds "Logo.PNG". An empty or missing root gives an empty list.
QStringList DbMan::findFiles(QString filename, QString root_directory_path)
{
    QStringList found;
    const QDir root(root_directory_path);
    if (root_directory_path.isEmpty() || !root.exists())
        return found;
    const QFileInfoList files = root.entryInfoList(QDir::Files | QDir::Readable | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    for (const QFileInfo &file : files) {
        if (file.fileName().compare(filename, Qt::CaseInsensitive) == 0)
            found.append(file.absoluteFilePath());
    }
    const QFileInfoList folders = root.entryInfoList(QDir::Dirs | QDir::Readable | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    for (const QFileInfo &folder : folders)
        found.append(findFiles(filename, folder.filePath()));
    return found;
}

// Returns the path of the copy, or the given path when copying fails, so that a caller still has a
// file to work with. A path without any name in it, such as "" or "/", gives an empty string.
QString DbMan::copyExternalFile(const QString &file)
{
    if (file.split(QLatin1Char('/'), Qt::SkipEmptyParts).isEmpty())
        return QString();
    const QString name = QFileInfo(file).fileName();
    const QString folder = getPersistentDbToFilePath();
    QString destination = QStringLiteral("%1/%2").arg(folder, name);
    if (QFile::exists(destination)) {
        const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmssz"));
        // Only the first and the last part of the name survive next to the time stamp:
        // "plan.tar.gz" becomes "plan-<stamp>.gz".
        const QString base = name.section(QLatin1Char('.'), 0, 0);
        if (name.contains(QLatin1Char('.')))
            destination = QStringLiteral("%1/%2-%3.%4").arg(folder, base, stamp, name.section(QLatin1Char('.'), -1));
        else
            destination = QStringLiteral("%1/%2-%3").arg(folder, base, stamp);
    }
    QFile source;
    ::utility::files::FileFailure failure;
    QString why;
    if (!::utility::files::ChosenFile::openToRead(&source, file, QIODevice::ReadOnly, &failure))
        why = failure.text();
    else if (copyOpenFile(&source, destination, &why))
        return destination;
    logCritical(
        QStringLiteral("Failed copy external file \"%1\" to destination \"%2\": %3").arg(file, destination, why));
    return file;
}

void DbMan::deleteConfigFiles(const QString &folder)
{
    // A relative path would be resolved against the current directory of the process, and the
    // *.json files there would be deleted.
    if (folder.isEmpty() || QDir::isRelativePath(folder)) {
        logWarning(QStringLiteral("No configuration files deleted, no absolute folder given: \"%1\"").arg(folder));
        return;
    }
    QDir dir(folder);
    const QStringList names = dir.entryList({QStringLiteral("*.json")}, QDir::Files | QDir::System | QDir::Hidden);
    for (const QString &name : names) {
        // This one file stays. The comparison is exact in spelling and case, so the name must
        // match the one on disk letter by letter. Subfolders are not entered.
        if (name != QLatin1String("comunication.json"))
            dir.remove(name);
    }
}

// Checks the device first and the permission second, and emits exactly one error for the first
// check that fails. Callers need only stop on false, without reporting anything themselves.
bool DbMan::checkExternalImportAllowed()
{
    if (!device_store || device_store->getCurrentKey().isEmpty()) {
        emit dbError(tr("Not possible to import external file without selected device",
                        "Visualization::Popup::Text - External file usage no device selected error"),
                     DBMAN_ERROR_EXTERNAL_FILE_IMPORT_WITHOUT_DEVICE);
        return false;
    }
    if (theme && getFlag(theme->getCur_perm(), AdminPermission))
        return true;
    emit dbError(tr("Not possible to import external file, without administrtor login",
                    "Visualization::Popup::Text - External file usage no permission error"),
                 DBMAN_ERROR_EXTERNAL_FILE_IMPORT_NO_AUTH);
    return false;
}

void DbMan::onImportExternalEts(QString file)
{
    if (!checkExternalImportAllowed())
        return;
    const QString stored = copyExternalFile(file);
    // Working on a copy of the map keeps its other entries. The new map is set before the signal,
    // so a directly connected slot already finds the new file in it.
    QVariantMap conf = etsimportconf;
    conf.insert(QStringLiteral("file"), stored);
    setEtsimportconf(conf);
    emit startEtsImportwithFile(stored);
}

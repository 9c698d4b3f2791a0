/*
 * Packs files and folders into a zip archive that appears under its name only when complete.
 * zip2Archive checks its arguments and collects all members in a Plan, which addEntry, addFile and
 * addFolder fill. Then writeMember streams each member through KZip into a temporary file beside
 * the target. That file gets its mode, is synced to disk and is renamed over the target, so an
 * earlier failure leaves an existing archive as it was. The steps report through ZipOk or an error
 * code, and the first error ends the call.
 */
#include "ZipTool.h"

#include "FolderSync.h"

#include <KZip>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryFile>
#include <QVector>

#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace utility {
namespace zip {

namespace {

// The file's data on disk; the archive writer has closed it already.
bool syncToDisk(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    // close stands on the left so that it runs even when the sync failed.
    return ::close(fd) == 0 && synced;
}

} // namespace

// One archive member: where it comes from and its name in the archive.
struct ZipTool::Member
{
    // The absolute path on disk; the name below is relative and uses forward slashes.
    QString source;
    QString name;
    bool folder;
};

// What a call will write, gathered before anything is written.
struct ZipTool::Plan
{
    // Absolute, so that it can be compared with the paths found while listing folders.
    QString archive;
    bool recursive = true;
    QVector<QRegularExpression> excludes;
    // In writing order: a folder stands before its contents.
    QVector<Member> members;
    // Archive names taken so far. A name is in at most one of the two sets, which is how clashes
    // between files and folders are found.
    QSet<QString> files;
    QSet<QString> folders;
};

namespace {

mode_t modeOf(const QFileInfo &info, bool folder)
{
    // Qt's permission flags have other values than the Unix mode bits, so they are mapped one by
    // one. A file with rw-r--r-- gives 0400 + 0200 + 0040 + 0004 = 0644, joined with the file
    // type.
    const QFileDevice::Permissions p = info.permissions();
    mode_t mode = folder ? S_IFDIR : S_IFREG;
    const std::pair<QFileDevice::Permission, mode_t> bits[] = {
        {QFileDevice::ReadOwner, 0400},  {QFileDevice::WriteOwner, 0200},
        {QFileDevice::ExeOwner, 0100},   {QFileDevice::ReadGroup, 0040},
        {QFileDevice::WriteGroup, 0020}, {QFileDevice::ExeGroup, 0010},
        {QFileDevice::ReadOther, 0004},  {QFileDevice::WriteOther, 0002},
        {QFileDevice::ExeOther, 0001}};
    for (const auto &b : bits) {
        if (p.testFlag(b.first))
            mode |= b.second;
    }
    return mode;
}

bool validArchiveName(const QString &name)
{
    // Comparing with the cleaned path refuses "a//b", "a/" and "a/../b". Cleaning leaves "../a"
    // and "." unchanged, so the parts are checked as well.
    if (name.isEmpty() || QDir::isAbsolutePath(name) || QDir::cleanPath(name) != name)
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    return !parts.contains(QStringLiteral("..")) && !parts.contains(QStringLiteral("."));
}

bool excluded(const QVector<QRegularExpression> &excludes, const QString &fileName)
{
    // Matches the bare file name, not the path, and the patterns are anchored: "*.tmp" hits
    // "a.tmp" but not "a.tmp.bak".
    for (const QRegularExpression &re : excludes) {
        if (re.match(fileName).hasMatch())
            return true;
    }
    return false;
}

} // namespace

ZipTool::ZipTool() = default;

ZipTool::~ZipTool() = default;

int ZipTool::addEntry(Plan &plan, const QString &path, const QString &name)
{
    // QFileInfo follows links here, so a link named as an entry is packed as its target, while
    // links found inside folders are skipped. The exclude patterns are not applied to the entry
    // itself.
    const QFileInfo info(path);
    if (!info.exists())
        return ZipErrorEntryMissing;
    if (info.isDir())
        return addFolder(plan, info.absoluteFilePath(), name);
    // Neither file nor folder, such as a FIFO or a device.
    if (!info.isFile())
        return ZipErrorEntryUnreadable;
    return addFile(plan, info, name);
}

int ZipTool::addFile(Plan &plan, const QFileInfo &info, const QString &name)
{
    if (!info.isReadable())
        return ZipErrorEntryUnreadable;
    // Two entries /a/x.txt and /b/x.txt without names of their own both become "x.txt", and the
    // second is refused.
    if (plan.files.contains(name) || plan.folders.contains(name))
        return ZipErrorDuplicateName;
    plan.files.insert(name);
    plan.members.append({info.absoluteFilePath(), name, false});
    return ZipOk;
}

int ZipTool::addFolder(Plan &plan, const QString &path, const QString &name)
{
    const QDir dir(path);
    if (!dir.isReadable())
        return ZipErrorEntryUnreadable;
    // Only a file of that name is a clash. In merged folders, files of the same name are still
    // refused by addFile.
    if (plan.files.contains(name))
        return ZipErrorDuplicateName;
    // Folders of the same name from different entries are merged.
    if (!plan.folders.contains(name)) {
        plan.folders.insert(name);
        plan.members.append({path, name, true});
    }
    // Without QDir::System, FIFOs, sockets, devices and dangling links are not
    // listed; NoSymLinks drops every other link.
    const QFileInfoList children = dir.entryInfoList(
        QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
        QDir::Name);
    for (const QFileInfo &child : children) {
        if (child.isSymLink() || excluded(plan.excludes, child.fileName()))
            continue;
        const QString childName = name + QLatin1Char('/') + child.fileName();
        int rc = ZipOk;
        if (child.isDir()) {
            // Without recursion a subfolder is left out altogether, not added as an empty one.
            if (plan.recursive)
                rc = addFolder(plan, child.absoluteFilePath(), childName);
        } else if (child.isFile() && child.absoluteFilePath() != plan.archive) {
            // The archive's own path is passed over, or an older archive inside the folder would
            // be packed into its successor.
            rc = addFile(plan, child, childName);
        }
        if (rc != ZipOk)
            return rc;
    }
    return ZipOk;
}

int ZipTool::writeMember(KZip &zip, const Member &member)
{
    const QFileInfo info(member.source);
    const QDateTime atime = info.lastRead();
    const QDateTime mtime = info.lastModified();
    const QDateTime ctime = info.metadataChangeTime();
    if (member.folder) {
        return zip.writeDir(member.name, QString(), QString(), modeOf(info, true), atime, mtime,
                            ctime)
                   ? ZipOk
                   : ZipErrorWrite;
    }

    QFile in(member.source);
    if (!in.open(QIODevice::ReadOnly))
        return ZipErrorEntryUnreadable;
    // KZip wants the size before the data; the count really read is handed to finishWriting.
    if (!zip.prepareWriting(member.name, QString(), QString(), info.size(), modeOf(info, false),
                            atime, mtime, ctime))
        return ZipErrorWrite;
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    qint64 total = 0;
    int rc = ZipOk;
    for (;;) {
        // A file of 150000 bytes takes reads of 65536, 65536 and 18928 bytes, then one of 0 that
        // ends the loop. An empty file ends at once and is still a valid member.
        const qint64 n = in.read(chunk.data(), chunk.size());
        if (n < 0) {
            rc = ZipErrorEntryUnreadable;
            break;
        }
        if (n == 0)
            break;
        if (!zip.writeData(chunk.constData(), n)) {
            rc = ZipErrorWrite;
            break;
        }
        total += n;
    }
    // Close the member even after an error, so KZip stays consistent.
    if (!zip.finishWriting(total) && rc == ZipOk)
        rc = ZipErrorWrite;
    return rc;
}

int ZipTool::zip2Archive(const QList<QStringList> &entries, const QString &archivePath,
                         int compressionLevel, int recursive, const QString &password,
                         const QStringList &excludePatterns)
{
    if (archivePath.isEmpty() || compressionLevel < 0 || compressionLevel > 9
        || (recursive != 0 && recursive != 1))
        return ZipErrorArgument;
    // Passwords are not supported; the call fails rather than write an unencrypted archive.
    if (!password.isEmpty())
        return ZipErrorPassword;

    // Every check and the whole listing come before anything is written.
    Plan plan;
    plan.archive = QFileInfo(archivePath).absoluteFilePath();
    plan.recursive = recursive == 1;
    for (const QString &pattern : excludePatterns)
        plan.excludes.append(QRegularExpression(QRegularExpression::anchoredPattern(
            QRegularExpression::wildcardToRegularExpression(pattern))));
    for (const QStringList &entry : entries) {
        if (entry.size() < 1 || entry.size() > 2 || !QDir::isAbsolutePath(entry.at(0)))
            return ZipErrorArgument;
        // Cleaning drops a trailing slash, without which "/data/log/" would have an empty file
        // name.
        const QString path = QDir::cleanPath(entry.at(0));
        // {"/data/log"} is stored as "log" and {"/data/log", "old"} as "old". The root folder
        // alone has no file name and is refused below unless a name is given.
        const QString name = entry.size() == 2 && !entry.at(1).isEmpty()
                                 ? entry.at(1)
                                 : QFileInfo(path).fileName();
        if (!validArchiveName(name))
            return ZipErrorArgument;
        const int rc = addEntry(plan, path, name);
        if (rc != ZipOk)
            return rc;
    }

    const QFileInfo target(plan.archive);
    const QDir folder = target.absoluteDir();
    if (target.isDir() || !folder.exists())
        return ZipErrorArchiveUnwritable;
    // In the target's own folder, because a rename is a single step only within one file system.
    // Until auto-removal is switched off, each return deletes the file.
    QTemporaryFile temp(folder.filePath(QLatin1Char('.') + target.fileName()
                                        + QStringLiteral(".XXXXXX")));
    if (!temp.open())
        return ZipErrorArchiveUnwritable;

    int rc = ZipOk;
    {
        // The inner block ends KZip's life before the file it writes to is synced and renamed.
        KZip zip(&temp);
        if (!zip.open(QIODevice::WriteOnly))
            return ZipErrorWrite;
        // Level 0 stores the data as it is; levels 1 to 9 all select the same deflate method.
        zip.setCompression(compressionLevel == 0 ? KZip::NoCompression
                                                 : KZip::DeflateCompression);
        for (const Member &member : qAsConst(plan.members)) {
            rc = writeMember(zip, member);
            if (rc != ZipOk)
                break;
        }
        // Writes the central directory and closes the temporary file.
        if (!zip.close() && rc == ZipOk)
            rc = ZipErrorWrite;
    }
    // Catches a write error of the file that KZip did not report.
    if (rc == ZipOk && temp.error() != QFileDevice::NoError)
        rc = ZipErrorWrite;
    if (rc != ZipOk)
        return rc;

    // Made its owner's alone; it takes the mode of the archive it replaces,
    // or a new archive's (readable by all), so that a change of mode that
    // fails leaves it no wider than that.
    struct stat replaced;
    const mode_t mode = ::stat(QFile::encodeName(target.absoluteFilePath()).constData(), &replaced) == 0
            && S_ISREG(replaced.st_mode)
        ? replaced.st_mode & 07777
        : S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;
    ::chmod(QFile::encodeName(temp.fileName()).constData(), mode);
    // On disk before it takes the archive's name, and the name on disk
    // before the archive counts as written.
    if (!syncToDisk(temp.fileName()))
        return ZipErrorWrite;
    std::error_code error;
    // Replaces an existing archive in one step, so a reader sees either the old or the new one.
    // This overload reports through error instead of throwing.
    std::filesystem::rename(
        std::filesystem::path(QFile::encodeName(temp.fileName()).toStdString()),
        std::filesystem::path(QFile::encodeName(target.absoluteFilePath()).toStdString()), error);
    if (error)
        return ZipErrorWrite;
    // The file now lives under the archive's name and must no longer be treated as temporary.
    temp.setAutoRemove(false);
    // The archive stands whole under its name; a folder that cannot be
    // written to disk yet takes nothing from it.
    files::FileFailure folderError;
    files::FolderSync::ofFile(target.absoluteFilePath(), &folderError);
    return ZipOk;
}

} // namespace zip
} // namespace utility

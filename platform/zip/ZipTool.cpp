#include "ZipTool.h"

#include "LibraryFunctions.h"
#include "ZipWriter.h"
#include "classlogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryFile>
#include <QVector>

#include <filesystem>
#include <system_error>

namespace utility {
namespace zip {

// What a call will write, gathered before anything is written.
struct ZipTool::Plan
{
    QString archive;
    bool recursive = true;
    QVector<QRegularExpression> excludes;
    QVector<ZipMember> members;
    QSet<QString> files;
    QSet<QString> folders;
};

namespace {

using WriteFunction = int (*)(QIODevice *, const QVector<ZipMember> &, bool);

// The writer's module (ZipWriter), loaded once by the first archive and
// never unloaded; nullptr when it cannot be loaded, which is logged. It
// lies beside the program's own libraries, which the log library is one of.
WriteFunction writer()
{
    static const WriteFunction loaded = [] {
        WriteFunction write = nullptr;
        LibraryFunctions library(
            LibraryFunctions::besideLibraryOf(
                reinterpret_cast<const void *>(&::utility::logs::classlogs::getInstance),
                QStringLiteral("libtrelmark_zipwriter.so")),
            QStringLiteral("The zip module"));
        if (library.loaded())
            library.resolve(write, "trelmark_zip_write");
        if (!library.error().isEmpty())
            qWarning("%s", qPrintable(library.error()));
        return write;
    }();
    return loaded;
}

bool validArchiveName(const QString &name)
{
    if (name.isEmpty() || QDir::isAbsolutePath(name) || QDir::cleanPath(name) != name)
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    return !parts.contains(QStringLiteral("..")) && !parts.contains(QStringLiteral("."));
}

bool excluded(const QVector<QRegularExpression> &excludes, const QString &fileName)
{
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
    const QFileInfo info(path);
    if (!info.exists())
        return ZipErrorEntryMissing;
    if (info.isDir())
        return addFolder(plan, info.absoluteFilePath(), name);
    if (!info.isFile())
        return ZipErrorEntryUnreadable;
    return addFile(plan, info, name);
}

int ZipTool::addFile(Plan &plan, const QFileInfo &info, const QString &name)
{
    if (!info.isReadable())
        return ZipErrorEntryUnreadable;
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
            if (plan.recursive)
                rc = addFolder(plan, child.absoluteFilePath(), childName);
        } else if (child.isFile() && child.absoluteFilePath() != plan.archive) {
            rc = addFile(plan, child, childName);
        }
        if (rc != ZipOk)
            return rc;
    }
    return ZipOk;
}

int ZipTool::zip2Archive(const QList<QStringList> &entries, const QString &archivePath,
                         int compressionLevel, int recursive, const QString &password,
                         const QStringList &excludePatterns)
{
    if (archivePath.isEmpty() || compressionLevel < 0 || compressionLevel > 9
        || (recursive != 0 && recursive != 1))
        return ZipErrorArgument;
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
        const QString path = QDir::cleanPath(entry.at(0));
        const QString name = entry.size() == 2 && !entry.at(1).isEmpty()
                                 ? entry.at(1)
                                 : QFileInfo(path).fileName();
        if (!validArchiveName(name))
            return ZipErrorArgument;
        const int rc = addEntry(plan, path, name);
        if (rc != ZipOk)
            return rc;
    }

    const WriteFunction write = writer();
    if (!write)
        return ZipErrorWrite;

    const QFileInfo target(plan.archive);
    const QDir folder = target.absoluteDir();
    if (target.isDir() || !folder.exists())
        return ZipErrorArchiveUnwritable;
    QTemporaryFile temp(folder.filePath(QLatin1Char('.') + target.fileName()
                                        + QStringLiteral(".XXXXXX")));
    if (!temp.open())
        return ZipErrorArchiveUnwritable;

    int rc = write(&temp, plan.members, compressionLevel != 0);
    if (rc == ZipOk && temp.error() != QFileDevice::NoError)
        rc = ZipErrorWrite;
    if (rc != ZipOk)
        return rc;

    temp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                        | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    std::error_code error;
    std::filesystem::rename(
        std::filesystem::path(QFile::encodeName(temp.fileName()).toStdString()),
        std::filesystem::path(QFile::encodeName(target.absoluteFilePath()).toStdString()), error);
    if (error)
        return ZipErrorWrite;
    temp.setAutoRemove(false);
    return ZipOk;
}

} // namespace zip
} // namespace utility

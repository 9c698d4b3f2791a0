#include "utility/json_file_t.h"

#include "FolderSync.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace database {
namespace utility {

namespace {

using ::utility::files::FileFailure;

const QString LinkRefused = QStringLiteral("a symbolic link stands in place of the file, it is left as it is");

// A write goes to "<name>.trelmark-save-XXXXXX" beside the file first, six
// letters or digits at random, and is renamed over the file once it is
// whole on disk. Nobody names a copy that way by hand: a file of such a
// name is what a write cut short left.
const QString SaveMarker = QStringLiteral(".trelmark-save-");
constexpr int SaveLetters = 6;
const char SaveAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool isSaveLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

bool isDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

FileFailure errnoFailure(const char *what)
{
    return FileFailure::fromErrno(QLatin1String(what), errno);
}

// Writes all bytes, through interruptions and partial writes.
bool writeAll(int fd, const QByteArray &bytes, FileFailure *error)
{
    const char *data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            *error = errnoFailure("cannot write");
            return false;
        }
        if (n == 0) {
            *error = FileFailure::other(QStringLiteral("short write"));
            return false;
        }
        data += n;
        left -= n;
    }
    return true;
}

// A new temporary beside the file, made by this call (never an existing
// file or a link) with `mode` less the process's umask; -1 with the reason
// when none can be made.
int createTemporary(const QString &path, mode_t mode, QByteArray *temporary, FileFailure *error)
{
    const QByteArray base = QFile::encodeName(path + SaveMarker);
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name = base;
        for (int i = 0; i < SaveLetters; ++i)
            name.append(SaveAlphabet[QRandomGenerator::global()->bounded(int(sizeof(SaveAlphabet) - 1))]);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            *temporary = name;
            return fd;
        }
        if (errno != EEXIST) {
            *error = errnoFailure("cannot create the temporary file");
            return -1;
        }
    }
    *error = FileFailure::other(QStringLiteral("cannot create the temporary file: every name tried is taken"));
    return -1;
}

} // namespace

QJsonObject json_file_t::read(const QString &path, QString *error, bool *unreadable)
{
    if (unreadable)
        *unreadable = false;
    QFile file(path);
    if (!file.exists()) {
        *error = QStringLiteral("no file");
        return QJsonObject();
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *error = FileFailure::ofOpening(path, file.errorString()).text();
        if (unreadable)
            *unreadable = true;
        return QJsonObject();
    }
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parse);
    if (parse.error != QJsonParseError::NoError) {
        *error = QStringLiteral("no JSON object (offset %1: %2)").arg(parse.offset).arg(parse.errorString());
        return QJsonObject();
    }
    if (!document.isObject()) {
        *error = QStringLiteral("no JSON object");
        return QJsonObject();
    }
    error->clear();
    return document.object();
}

bool json_file_t::write(const QString &path, const QJsonObject &json, bool compact, FileFailure *error)
{
    return writeBytes(path, QJsonDocument(json).toJson(compact ? QJsonDocument::Compact : QJsonDocument::Indented),
                      error);
}

bool json_file_t::mayReplace(const QString &path, FileFailure *error)
{
    // A rename would replace the link itself, a write through it its target.
    if (isLink(path)) {
        *error = FileFailure::link(LinkRefused);
        return false;
    }
    // The folder's permissions let a rename replace a file that its own
    // permissions keep from this user.
    if (::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) != 0
        && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        *error = errnoFailure("the file may not be written");
        return false;
    }
    *error = FileFailure();
    return true;
}

namespace {

// The permissions a written file takes, before it holds any data.
enum class Permissions {
    // Those of the file it replaces, where its drive can keep them.
    OfReplaced,
    // Its owner's alone, or the file is not written.
    OwnerOnly,
    // Its owner's alone, where its drive can keep them: a copy of a file
    // on the same drive is no more open than the file.
    OwnerOnlyWhereKept,
};

bool writeWhole(const QString &path, const QByteArray &bytes, FileFailure *error, Permissions permissions)
{
    if (!json_file_t::mayReplace(path, error))
        return false;
    // The file is made with no more than the permissions it must end with,
    // so that a mode change that fails can only leave it narrower: those of
    // the file it replaces, owner-only, or a new file's (0666 less the
    // umask). The change then undoes what the umask took.
    mode_t wanted = S_IRUSR | S_IWUSR;
    bool newFile = false;
    if (permissions == Permissions::OfReplaced) {
        struct stat old;
        newFile = ::stat(QFile::encodeName(path).constData(), &old) != 0 || !S_ISREG(old.st_mode);
        wanted = newFile ? 0666 : old.st_mode & 07777;
    }
    QByteArray temporary;
    const int fd = createTemporary(path, wanted & 0777, &temporary, error);
    if (fd < 0)
        return false;
    const auto fail = [&](const FileFailure &reason) {
        *error = reason;
        ::close(fd);
        ::unlink(temporary.constData());
        return false;
    };
    // A drive that cannot change the mode of a file just made keeps no
    // modes of its own (FAT for another owner refuses with EPERM or
    // ENOTSUP, through FUSE with ENOSYS): its files take the drive's. A
    // file that must be its owner's alone is then not written.
    if (!newFile && ::fchmod(fd, wanted) != 0 && permissions == Permissions::OwnerOnly)
        return fail(errnoFailure("cannot limit the permissions"));
    FileFailure reason;
    if (!writeAll(fd, bytes, &reason))
        return fail(reason);
    // On disk before it replaces the old file.
    if (::fsync(fd) != 0)
        return fail(errnoFailure("cannot write"));
    if (::close(fd) != 0) {
        *error = errnoFailure("cannot write");
        ::unlink(temporary.constData());
        return false;
    }
    if (::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        *error = errnoFailure("cannot replace the file");
        ::unlink(temporary.constData());
        return false;
    }
    // Until the folder is on disk a power cut can bring the old file back;
    // the file holds the new bytes all the same.
    ::utility::files::FolderSync::ofFile(path, error);
    return true;
}

} // namespace

bool json_file_t::writeBytes(const QString &path, const QByteArray &bytes, FileFailure *error, bool ownerOnly)
{
    return writeWhole(path, bytes, error, ownerOnly ? Permissions::OwnerOnly : Permissions::OfReplaced);
}

QString json_file_t::savedNameOf(const QString &name)
{
    const int marker = name.size() - SaveLetters - SaveMarker.size();
    if (marker < 1 || !QStringView(name).mid(marker, SaveMarker.size()).startsWith(SaveMarker))
        return QString();
    for (int i = marker + SaveMarker.size(); i < name.size(); ++i) {
        if (!isSaveLetter(name.at(i)))
            return QString();
    }
    return name.left(marker);
}

bool json_file_t::keepCopy(const QString &path, const QString &copy, FileFailure *error)
{
    if (isLink(path)) {
        *error = FileFailure::link(QStringLiteral("the file is a symbolic link, it is not copied"));
        return false;
    }
    QFile original(path);
    if (!original.open(QIODevice::ReadOnly)) {
        *error = FileFailure::ofOpening(path, original.errorString());
        return false;
    }
    return writeWhole(copy, original.readAll(), error, Permissions::OwnerOnlyWhereKept);
}

bool json_file_t::isLink(const QString &path)
{
    return QFileInfo(path).isSymLink();
}

QString json_file_t::freeCopyPath(const QString &wanted)
{
    const auto taken = [](const QString &path) { return QFileInfo::exists(path) || isLink(path); };
    if (!taken(wanted))
        return wanted;
    const QString stamped =
        wanted + QLatin1Char('-') + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz"));
    QString path = stamped;
    for (int n = 2; taken(path); ++n)
        path = stamped + QLatin1Char('-') + QString::number(n);
    return path;
}

bool json_file_t::isCopyName(const QString &name, const QString &wanted)
{
    if (!name.startsWith(wanted))
        return false;
    if (name.size() == wanted.size())
        return true;
    // "-yyyyMMddhhmmsszzz", then perhaps "-<n>".
    const QStringView rest = QStringView(name).mid(wanted.size());
    const int stampSize = 17;
    if (rest.size() < 1 + stampSize || rest.at(0) != QLatin1Char('-') || !isDigits(rest.mid(1, stampSize)))
        return false;
    const QStringView number = rest.mid(1 + stampSize);
    return number.isEmpty() || (number.at(0) == QLatin1Char('-') && isDigits(number.mid(1)));
}

QStringList json_file_t::removeLeftovers(const QString &folder, const std::function<bool(const QString &name)> &ours)
{
    QStringList removed;
    // Opened without following a link, and every name is looked at and
    // removed relative to that folder: nothing is reached through a link.
    // A slash at the end would have the link followed.
    QString path = folder;
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    const int dir = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0)
        return removed;
    DIR *entries = ::fdopendir(dir);
    if (!entries) {
        ::close(dir);
        return removed;
    }
    QList<QByteArray> leftovers;
    while (const dirent *entry = ::readdir(entries)) {
        const QString name = QFile::decodeName(entry->d_name);
        const QString saved = savedNameOf(name);
        if (!saved.isEmpty() && ours(saved))
            leftovers.append(QByteArray(entry->d_name));
    }
    for (const QByteArray &name : qAsConst(leftovers)) {
        struct stat info;
        if (::fstatat(dir, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
            continue;
        if (::unlinkat(dir, name.constData(), 0) == 0)
            removed.append(QFile::decodeName(name));
    }
    ::closedir(entries);
    return removed;
}

} // namespace utility
} // namespace database

/*
 * Changes the owner of the test's folder and of what it holds, without following links. open()
 * walks the path from "/" one name at a time and accepts the folder only if its mark names it;
 * refusal() ends with that check, while handOver() passes the descriptor on to giveFolder(). That
 * function and giveEntry() call each other down the tree, and each name is looked up in a folder
 * already open, so a parent folder renamed meanwhile does not redirect the change.
 */
#include "TestFolder.h"

#include <QFile>
#include <QStringList>

#include <cerrno>
#include <climits>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const char *const TestFolder::MarkName = ".trelmark-test-root";

namespace {

struct Gift
{
    uid_t uid;
    gid_t gid;
    uid_t other;
};

QString systemError()
{
    return QString::fromLocal8Bit(::strerror(errno));
}

// Root's files and the other user's go, others stay.
bool goes(uid_t owner, const Gift &gift)
{
    // With 2000 as both receiver and `other`, root's files change hands; with receiver 0 and
    // `other` 2000, those of 2000 go back to root. What the receiver already owns is left alone,
    // its group included.
    return owner != gift.uid && (owner == 0 || owner == gift.other);
}

bool notGiven(const QString &path, const Gift &gift, QString *why)
{
    *why = QStringLiteral("%1 cannot be given to %2: %3").arg(path).arg(gift.uid).arg(systemError());
    return false;
}

bool giveFolder(int fd, const QString &path, const Gift &gift, QString *why);

// A folder is given through a descriptor of its own, opened without
// following a link; anything else (a link too) by its name in the folder
// `dirFd`, never followed.
bool giveEntry(int dirFd, const char *name, const QString &path, const Gift &gift, QString *why)
{
    // On a plain file or a link this open fails with ENOTDIR or ELOOP, and only those two errors
    // lead on to the change by name below.
    const int fd = ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        const bool given = giveFolder(fd, path, gift, why);
        ::close(fd);
        return given;
    }
    if (errno == ENOENT)
        return true;
    if (errno != ENOTDIR && errno != ELOOP)
        return notGiven(path, gift, why);
    struct stat info;
    if (::fstatat(dirFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT || notGiven(path, gift, why);
    // The open above found no folder under this name. Changing only its owner now would leave out
    // what it holds, so the hand-over stops.
    if (S_ISDIR(info.st_mode)) {
        *why = QStringLiteral("%1 changed while it was handed over").arg(path);
        return false;
    }
    if (!goes(info.st_uid, gift) || ::fchownat(dirFd, name, gift.uid, gift.gid, AT_SYMLINK_NOFOLLOW) == 0
        || errno == ENOENT)
        return true;
    return notGiven(path, gift, why);
}

bool giveFolder(int fd, const QString &path, const Gift &gift, QString *why)
{
    struct stat info;
    if (::fstat(fd, &info) != 0 || (goes(info.st_uid, gift) && ::fchown(fd, gift.uid, gift.gid) != 0))
        return notGiven(path, gift, why);
    // closedir() closes the descriptor that fdopendir() took, so the listing gets a duplicate:
    // `fd` is still needed for the entries, and the caller closes it.
    const int listed = ::dup(fd);
    DIR *dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!dir) {
        if (listed >= 0)
            ::close(listed);
        return notGiven(path, gift, why);
    }
    bool given = true;
    while (given) {
        // readdir() returns null both at the end and on an error, and only errno tells them apart.
        // It is cleared each round because giveEntry() can leave ENOTDIR behind after a plain
        // file.
        errno = 0;
        const dirent *entry = ::readdir(dir);
        if (!entry) {
            given = errno == 0 || notGiven(path, gift, why);
            break;
        }
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        given = giveEntry(fd, entry->d_name, path + QLatin1Char('/') + QFile::decodeName(entry->d_name), gift, why);
    }
    ::closedir(dir);
    return given;
}

// The content of the regular file `name` in the folder `dirFd`, read
// without following a link; false, with why, when it is none.
bool readMark(int dirFd, const char *name, QByteArray *content, QString *why)
{
    struct stat info;
    if (::fstatat(dirFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
        *why = errno == ENOENT ? QStringLiteral("has no mark of run-isolated (%1)").arg(QLatin1String(name))
                               : QStringLiteral("has a mark that cannot be read: %1").arg(systemError());
        return false;
    }
    if (S_ISLNK(info.st_mode)) {
        *why = QStringLiteral("has a mark that is a link");
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        *why = QStringLiteral("has a mark that is not a regular file");
        return false;
    }
    // The name may have been replaced since the check above, so the opened file is checked again;
    // O_NONBLOCK keeps the open from hanging on a FIFO put there meanwhile.
    const int fd = ::openat(dirFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        *why = QStringLiteral("has a mark that cannot be read: %1").arg(systemError());
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    char buffer[PATH_MAX + 1];
    ssize_t got = 0;
    // Reading stops once the content is longer than PATH_MAX, so a huge file is not taken in
    // whole: with 4096, at most 4096 + 4097 = 8193 bytes.
    while (content->size() <= PATH_MAX && (got = ::read(fd, buffer, sizeof buffer)) > 0)
        content->append(buffer, int(got));
    const bool read = got >= 0;
    if (!read)
        *why = QStringLiteral("has a mark that cannot be read: %1").arg(systemError());
    ::close(fd);
    return read;
}

} // namespace

TestFolder::TestFolder(const QString &path)
    : m_path(path)
{
}

TestFolder TestFolder::ofThisTest()
{
    return TestFolder(qEnvironmentVariable("TRELMARK_TEST_ROOT"));
}

QString TestFolder::refusal() const
{
    QString why;
    const int fd = open(&why);
    if (fd >= 0)
        ::close(fd);
    return why;
}

// Stops at the first failure, and entries given by then stay given.
bool TestFolder::handOver(uid_t uid, gid_t gid, uid_t other, QString *why) const
{
    const int fd = open(why);
    if (fd < 0)
        return false;
    const bool given = giveFolder(fd, m_path, Gift{uid, gid, other}, why);
    ::close(fd);
    return given;
}

// On success the caller owns the descriptor and must close it; -1 comes with the reason in `why`.
int TestFolder::open(QString *why) const
{
    if (m_path.isEmpty()) {
        *why = QStringLiteral("the test has no folder of its own to hand over (run-isolated)");
        return -1;
    }
    const QString named = QStringLiteral("the test's folder \"%1\" ").arg(m_path);
    // Each name is opened in the folder before it, none followed if it is
    // a link, so no "." or ".." may lead elsewhere.
    const QStringList names = m_path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // "/tmp//a" and "/tmp/a/" both rebuild to "/tmp/a", and a relative "a" to "/a", so each
    // differs from m_path and is refused.
    if (QLatin1Char('/') + names.join(QLatin1Char('/')) != m_path || names.contains(QStringLiteral("."))
        || names.contains(QStringLiteral(".."))) {
        *why = named + QStringLiteral("is not its canonical path");
        return -1;
    }
    int fd = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        *why = named + QStringLiteral("cannot be opened: %1").arg(systemError());
        return -1;
    }
    QString reached;
    for (const QString &name : names) {
        reached += QLatin1Char('/') + name;
        const QByteArray encoded = QFile::encodeName(name);
        const int next = ::openat(fd, encoded.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0) {
            // Taken before fstatat() and close(), which may overwrite errno.
            const QString error = systemError();
            struct stat info;
            const bool link = ::fstatat(fd, encoded.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode);
            ::close(fd);
            if (link && reached == m_path)
                *why = named + QStringLiteral("is a link");
            else if (link)
                *why = named + QStringLiteral("lies behind a link (%1)").arg(reached);
            else
                *why = named + QStringLiteral("cannot be opened: %1").arg(error);
            return -1;
        }
        ::close(fd);
        fd = next;
    }
    // The mark is compared byte for byte, so a newline at its end is enough to refuse the folder,
    // as is a mark copied along from a folder elsewhere.
    QByteArray mark;
    if (!readMark(fd, MarkName, &mark, why))
        *why = named + *why;
    else if (mark != QFile::encodeName(m_path))
        *why = named + QStringLiteral("has a mark that names another folder (%1)").arg(QFile::decodeName(mark.left(PATH_MAX)));
    else
        return fd;
    ::close(fd);
    return -1;
}

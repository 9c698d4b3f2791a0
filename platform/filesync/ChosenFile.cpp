#include "ChosenFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace utility {
namespace files {

namespace {

QString kindOf(mode_t mode)
{
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    if (S_ISCHR(mode))
        return QStringLiteral("a character device");
    if (S_ISBLK(mode))
        return QStringLiteral("a block device");
    return QStringLiteral("no regular file");
}

FileFailure notAFile(mode_t mode)
{
    return FileFailure::notAFile(QStringLiteral("not a file (%1)").arg(kindOf(mode)));
}

bool isFileOrFolder(mode_t mode)
{
    return S_ISREG(mode) || S_ISDIR(mode);
}

} // namespace

int ChosenFile::openToRead(const QString &path, FileFailure *failure)
{
    *failure = FileFailure();
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    // A device is not even opened: opening one may act on it.
    if (::stat(name.constData(), &info) == 0 && !isFileOrFolder(info.st_mode)) {
        *failure = notAFile(info.st_mode);
        return -1;
    }
    // What stands there now is looked at once it is open: it may have been
    // replaced meanwhile, and a pipe opened without O_NONBLOCK waits for a
    // writer. A socket (or a device with no driver) answers ENXIO.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int code = errno;
        if (code == ENXIO)
            *failure = notAFile(::stat(name.constData(), &info) == 0 ? info.st_mode : 0);
        else
            *failure = FileFailure::fromErrno(QStringLiteral("cannot open the file"), code);
        return -1;
    }
    const auto refuse = [fd, failure](const FileFailure &why) {
        *failure = why;
        ::close(fd);
        return -1;
    };
    if (::fstat(fd, &info) != 0)
        return refuse(FileFailure::fromErrno(QStringLiteral("cannot look at the file"), errno));
    if (S_ISDIR(info.st_mode))
        return refuse(FileFailure::fromErrno(QStringLiteral("cannot read"), EISDIR));
    if (!S_ISREG(info.st_mode))
        return refuse(notAFile(info.st_mode));
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return refuse(FileFailure::fromErrno(QStringLiteral("cannot open the file"), errno));
    return fd;
}

bool ChosenFile::openToRead(QFile *file, const QString &path, QIODevice::OpenMode mode, FileFailure *failure)
{
    const int fd = openToRead(path, failure);
    if (fd < 0)
        return false;
    if (file->open(fd, mode | QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(fd);
    *failure = FileFailure::other(file->errorString());
    return false;
}

} // namespace files
} // namespace utility

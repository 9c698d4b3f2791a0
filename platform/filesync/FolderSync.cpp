#include "FolderSync.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace utility {
namespace files {

bool FolderSync::ofFile(const QString &path, FileFailure *error)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder this user may write but not read (list) is written to like
    // any other; only its owner could sync it, so the rename stands as done.
    if (fd < 0 && (errno == EACCES || errno == EPERM)) {
        *error = FileFailure();
        return true;
    }
    if (fd < 0) {
        *error = FileFailure::fromErrno(QStringLiteral("cannot open the folder to sync it"), errno);
        error->setWritten(true);
        return false;
    }
    int rc = ::fsync(fd);
    // Some file systems keep no folder entries to sync.
    if (rc != 0 && (errno == EINVAL || errno == ENOTSUP))
        rc = 0;
    const int syncError = errno;
    ::close(fd);
    if (rc != 0) {
        *error = FileFailure::fromErrno(QStringLiteral("cannot sync the folder"), syncError);
        error->setWritten(true);
        return false;
    }
    *error = FileFailure();
    return true;
}

} // namespace files
} // namespace utility

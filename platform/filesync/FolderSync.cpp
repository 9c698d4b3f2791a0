#include "FolderSync.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace utility {
namespace files {

bool FolderSync::ofFile(const QString &path, QString *error)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder this user may write but not read (list) is written to like
    // any other; only its owner could sync it, so the rename stands as done.
    if (fd < 0 && (errno == EACCES || errno == EPERM)) {
        error->clear();
        return true;
    }
    if (fd < 0) {
        *error = QStringLiteral("cannot open the folder to sync it: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    int rc = ::fsync(fd);
    // Some file systems keep no folder entries to sync.
    if (rc != 0 && (errno == EINVAL || errno == ENOTSUP))
        rc = 0;
    const int syncError = errno;
    ::close(fd);
    if (rc != 0) {
        *error = QStringLiteral("cannot sync the folder: %1").arg(QString::fromLocal8Bit(std::strerror(syncError)));
        return false;
    }
    error->clear();
    return true;
}

} // namespace files
} // namespace utility

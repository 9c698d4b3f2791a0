#pragma once

#include "FileFailure.h"

#include <QIODevice>
#include <QString>

class QFile;

namespace utility {
namespace files {

// A file the user chose to read, opened without ever waiting. Only a regular
// file (or a link to one) is opened: a named pipe with no writer would hold
// open() until something writes it, a device may block or act on being
// opened, and a socket cannot be opened at all; each is refused as
// `NotAFile`. A folder is refused with the system's words.
class ChosenFile
{
public:
    // The descriptor, open for reading and blocking as any file from here
    // on (the caller closes it), or -1 with the reason.
    static int openToRead(const QString &path, FileFailure *failure);
    // The same into `file` (a QFile without a name), which closes it.
    static bool openToRead(QFile *file, const QString &path, QIODevice::OpenMode mode, FileFailure *failure);
};

} // namespace files
} // namespace utility

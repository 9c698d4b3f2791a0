#pragma once

#include "FileFailure.h"

#include <QString>

namespace utility {
namespace files {

// A file renamed into place is on disk only once its folder is: until the
// folder's entry is written, a power cut can bring the old file back.
class FolderSync
{
public:
    // Writes the entries of the folder that holds `path` to disk. False, with
    // the reason, when the folder cannot be opened or written (the failure
    // is `written`: the file stands, a power cut may take it back); a file
    // system that cannot sync a folder, and a folder this user may not
    // read, count as done.
    static bool ofFile(const QString &path, FileFailure *error);
};

} // namespace files
} // namespace utility

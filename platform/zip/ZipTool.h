#ifndef UTILITY_ZIP_ZIPTOOL_H
#define UTILITY_ZIP_ZIPTOOL_H

#include <QList>
#include <QString>
#include <QStringList>

class KZip;
class QFileInfo;

namespace utility {
namespace zip {

// Packs files and folders into a zip archive.
//
// zip2Archive(entries, archivePath, compressionLevel, recursive, password,
//             excludePatterns)
// - entries: one list per entry: the absolute path of a file or folder and,
//   optionally, the name it gets in the archive (a clean relative path; empty
//   or missing means the entry's own file name, so everything is stored
//   relative to the entry's parent folder). An entry that is itself a
//   symbolic link is taken as what it points to; links found inside a folder
//   are neither followed nor stored, and neither are FIFOs, sockets or
//   devices. Empty folders are kept as folder entries.
// - compressionLevel: 0 stores the files uncompressed, 1 to 9 deflate them
//   (KArchive's deflate has a single strength, so 1 to 9 give the same result).
// - recursive: 1 stores folders with everything below them, 0 only with the
//   files directly inside them.
// - password: must be empty; encrypted archives are not supported.
// - excludePatterns: wildcards ("*.tmp") matched against the names of the
//   files and folders found inside folder entries; matches are left out.
//   The entries themselves are never excluded.
// The archive is written under a temporary name next to archivePath and
// renamed over it only when complete: on any error an existing archive stays
// as it was and no partial file remains. An empty entry list makes an empty
// archive. Returns 0 on success, otherwise one of the codes below.
class ZipTool
{
public:
    enum Result {
        ZipOk = 0,
        // Empty archive path, compression level outside 0-9, recursive not 0
        // or 1, an entry without exactly one or two texts, an entry path that
        // is not absolute, an archive name that is absolute or leaves the
        // archive ("..").
        ZipErrorArgument = 1,
        // A password was given.
        ZipErrorPassword = 2,
        // An entry does not exist (a dangling link included).
        ZipErrorEntryMissing = 3,
        // An entry, or a file or folder inside a folder entry, cannot be read,
        // or an entry is neither a regular file nor a folder.
        ZipErrorEntryUnreadable = 4,
        // Two files, or a file and a folder, would get the same archive name.
        ZipErrorDuplicateName = 5,
        // The archive path is a folder, or its folder is missing or not
        // writable.
        ZipErrorArchiveUnwritable = 6,
        // Writing the archive or putting it in place failed.
        ZipErrorWrite = 7
    };

    ZipTool();
    ~ZipTool();

    static int zip2Archive(const QList<QStringList> &entries, const QString &archivePath,
                           int compressionLevel = 9, int recursive = 1,
                           const QString &password = QString(),
                           const QStringList &excludePatterns = QStringList());

private:
    struct Member;
    struct Plan;

    static int addEntry(Plan &plan, const QString &path, const QString &name);
    static int addFolder(Plan &plan, const QString &path, const QString &name);
    static int addFile(Plan &plan, const QFileInfo &info, const QString &name);
    static int writeMember(KZip &zip, const Member &member);
};

} // namespace zip
} // namespace utility

#endif // UTILITY_ZIP_ZIPTOOL_H

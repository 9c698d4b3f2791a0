#pragma once

#include <QString>
#include <QVector>

class KZip;
class QIODevice;

namespace utility {
namespace zip {

// One archive member: where it comes from and its name in the archive.
struct ZipMember
{
    QString source;
    QString name;
    bool folder;
};

// ZipTool's writing on KArchive. Built as a module of its own that ZipTool
// loads on first use, so that a start of the program does not load
// KArchive; the module offers write as trelmark_zip_write.
class ZipWriter
{
public:
    // Writes `members` as a zip archive to `device` (not yet open), deflated
    // when `compress`; returns a ZipTool::Result.
    static int write(QIODevice *device, const QVector<ZipMember> &members, bool compress);

private:
    static int writeMember(KZip &zip, const ZipMember &member);
};

} // namespace zip
} // namespace utility

/*
 * Writes a prepared member list as one zip archive through KArchive. write opens the device by way
 * of KZip, sets one compression method for the whole archive and passes the members in list order
 * to writeMember, which copies a file in pieces or adds a folder entry. The first error ends the
 * loop and stays the result, but the archive is still closed. Names are stored as given, with no
 * check for duplicates here.
 */
#include "ZipWriter.h"

#include "ZipTool.h"

#include <KZip>

#include <QDateTime>
#include <QFileInfo>

#include <sys/stat.h>

namespace utility {
namespace zip {

namespace {

// Builds the Unix mode from the type bits plus one bit per permission Qt reports: a folder with
// rwxr-xr-x gives 0040755, a file with rw-r--r-- gives 0100644.
mode_t modeOf(const QFileInfo &info, bool folder)
{
    const QFileDevice::Permissions p = info.permissions();
    mode_t mode = folder ? S_IFDIR : S_IFREG;
    const std::pair<QFileDevice::Permission, mode_t> bits[] = {
        {QFileDevice::ReadOwner, 0400},  {QFileDevice::WriteOwner, 0200},
        {QFileDevice::ExeOwner, 0100},   {QFileDevice::ReadGroup, 0040},
        {QFileDevice::WriteGroup, 0020}, {QFileDevice::ExeGroup, 0010},
        {QFileDevice::ReadOther, 0004},  {QFileDevice::WriteOther, 0002},
        {QFileDevice::ExeOther, 0001}};
    for (const auto &b : bits) {
        if (p.testFlag(b.first))
            mode |= b.second;
    }
    return mode;
}

} // namespace

int ZipWriter::write(QIODevice *device, const QVector<ZipMember> &members, bool compress)
{
    int rc = ZipTool::ZipOk;
    KZip zip(device);
    if (!zip.open(QIODevice::WriteOnly))
        return ZipTool::ZipErrorWrite;
    zip.setCompression(compress ? KZip::DeflateCompression : KZip::NoCompression);
    for (const ZipMember &member : members) {
        rc = writeMember(zip, member);
        if (rc != ZipTool::ZipOk)
            break;
    }
    // Writes the central directory and closes the device.
    if (!zip.close() && rc == ZipTool::ZipOk)
        rc = ZipTool::ZipErrorWrite;
    return rc;
}

int ZipWriter::writeMember(KZip &zip, const ZipMember &member)
{
    const QFileInfo info(member.source);
    const QDateTime atime = info.lastRead();
    const QDateTime mtime = info.lastModified();
    const QDateTime ctime = info.metadataChangeTime();
    if (member.folder) {
        return zip.writeDir(member.name, QString(), QString(), modeOf(info, true), atime, mtime,
                            ctime)
                   ? ZipTool::ZipOk
                   : ZipTool::ZipErrorWrite;
    }

    QFile in(member.source);
    if (!in.open(QIODevice::ReadOnly))
        return ZipTool::ZipErrorEntryUnreadable;
    // This size was taken before reading; finishWriting later gets the bytes really copied, so a
    // file that grows or shrinks meanwhile is recorded with its true length.
    if (!zip.prepareWriting(member.name, QString(), QString(), info.size(), modeOf(info, false),
                            atime, mtime, ctime))
        return ZipTool::ZipErrorWrite;
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    qint64 total = 0;
    int rc = ZipTool::ZipOk;
    for (;;) {
        // 150000 bytes come as 65536, 65536 and 18928, then 0 ends the loop. An empty file ends it
        // at once and is still finished as a member.
        const qint64 n = in.read(chunk.data(), chunk.size());
        if (n < 0) {
            rc = ZipTool::ZipErrorEntryUnreadable;
            break;
        }
        if (n == 0)
            break;
        if (!zip.writeData(chunk.constData(), n)) {
            rc = ZipTool::ZipErrorWrite;
            break;
        }
        total += n;
    }
    // Close the member even after an error, so KZip stays consistent.
    if (!zip.finishWriting(total) && rc == ZipTool::ZipOk)
        rc = ZipTool::ZipErrorWrite;
    return rc;
}

} // namespace zip
} // namespace utility

// C linkage keeps the name unmangled, so it can be looked up as plain text.
extern "C" Q_DECL_EXPORT int trelmark_zip_write(QIODevice *device, const QVector<utility::zip::ZipMember> &members,
                                                bool compress)
{
    return utility::zip::ZipWriter::write(device, members, compress);
}

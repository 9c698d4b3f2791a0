#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The byte layout of an export file: a row of sections, each a 4-byte
// little-endian length and that many bytes of payload. JSON payloads are
// compressed blocks (4-byte big-endian size of the data, then a zlib
// stream, level 9). The file closes with a trailer section holding the
// signing identity and a NUL byte.
//
// Writing is static. Reading walks a copy of the file from the front; a
// section is consumed only when it is whole and readable, so a fault
// leaves the position where the section began. Inflating is bounded: a
// block that claims more than the limit is refused before any work, and
// the stream is inflated piecewise and stopped at the limit.
class ExportFile
{
public:
    enum Fault {
        FaultNone = 0,
        FaultMissing,   // no bytes left where a section must stand
        FaultTruncated, // a length that is incomplete or reaches beyond the file
        FaultCorrupt,   // a block that does not inflate to its claimed size
        FaultTooLarge,  // a block that claims or inflates beyond the limit
        FaultNotObject  // a payload that is no JSON object
    };

    static constexpr int LengthSize = 4;
    static constexpr int MarkerSize = 4;
    // Far above any panel database, far below what would hurt.
    static constexpr int MaxInflatedSize = 64 * 1024 * 1024;
    static constexpr int MaxFileSize = 64 * 1024 * 1024;
    static constexpr int SigningTailSize = 19;

    static const char *const SigningMarker;            // "##FF"
    static const char *const EtsInfoMarker;            // "##00"
    static const char *const ObjectFunctionListMarker; // "##01"

    // ---- writing ----
    static QByteArray encodeSectionLength(int n);
    static QByteArray section(const QByteArray &payload);
    // Indented (four blanks), UTF-8, compressed at level 9.
    static QByteArray compressJson(const QJsonObject &json);
    static QByteArray jsonSection(const QJsonObject &json);
    // The marker, then the compressed JSON; the length counts the marker.
    static QByteArray markedJsonSection(const char *marker, const QJsonObject &json);
    // Length (identity + 1), the identity as UTF-8, one NUL byte.
    static QByteArray trailer(const QString &signingIdentity);

    // ---- reading ----
    // 0 for no bytes; else the first up to four bytes, low byte first.
    static int decodeSectionLength(const QByteArray &bytes);
    // Inflates one compressed block; false (and `out` empty) when the block
    // is no whole zlib stream of its claimed size or claims more than
    // `limit`. `fault` tells which.
    static bool uncompress(const QByteArray &block, QByteArray *out, int limit = MaxInflatedSize,
                           Fault *fault = nullptr);
    // The signing check of the file's tail: the text from the first "##FF"
    // up to the next NUL must equal `identity`. A tail without the marker
    // counts as unsigned and gives `acceptUnsigned`.
    static bool tailSignedWith(const QByteArray &tail, const QString &identity, bool acceptUnsigned);
    static QString faultText(Fault fault);

    explicit ExportFile(const QByteArray &bytes = QByteArray());

    int position() const { return m_pos; }
    int remaining() const { return m_bytes.size() - m_pos; }
    // What is left from the position on.
    QByteArray rest() const { return m_bytes.mid(m_pos); }

    // One section's raw payload.
    Fault takeSection(QByteArray *payload);
    // One section's payload inflated.
    Fault takeCompressed(QByteArray *data);
    // One section holding a compressed JSON object.
    Fault takeJson(QJsonObject *json);
    // The ETS information section, which may begin with the marker "##00";
    // a section under any other marker is not ETS information: then
    // `present` is false and nothing is consumed.
    Fault takeEtsInfo(QJsonObject *json, bool *present);
    // Passes over the object function list section ("##01") when it comes
    // next; it is not read.
    Fault skipObjectFunctionList(bool *present);
    // True when nothing follows (an unsigned file, when allowed) or exactly
    // one trailer with `identity`.
    bool restIsTrailer(const QString &identity, bool acceptUnsigned) const;

private:
    // The length at the position, or -1 when fewer than four bytes remain.
    int peekLength() const;
    bool markerAt(int at, const char *marker) const;
    static Fault parseObject(const QByteArray &data, QJsonObject *json);

    QByteArray m_bytes;
    int m_pos = 0;
};

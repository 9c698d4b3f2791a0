/*
 * Builds and reads an export file as a row of sections, each a length with the low byte first
 * followed by that many payload bytes. The static writers produce single sections: compressed
 * JSON, the same behind a marker, or the closing identity text. For reading, an ExportFile keeps
 * the bytes and a position, which the take and skip methods move only when a whole section was
 * accepted. After a fault or an absent optional section the caller therefore still stands at the
 * same section.
 */
#include "ExportFile.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <zlib.h>

#include <limits>

const char *const ExportFile::SigningMarker = "##FF";
const char *const ExportFile::EtsInfoMarker = "##00";
const char *const ExportFile::ObjectFunctionListMarker = "##01";

namespace {

// Deflate cannot expand beyond about 1032:1; a larger claim is a lie.
constexpr qint64 MaxDeflateRatio = 1032;
// Slack for the ratio check in uncompress(), so that very short streams are not judged by the
// ratio alone.
constexpr qint64 StreamOverhead = 64;

} // namespace

// ---- writing --------------------------------------------------------------------

QByteArray ExportFile::encodeSectionLength(int n)
{
    // With a LengthSize of 4, a length of 300 (0x12C) becomes the bytes 2C 01 00 00.
    const quint32 value = quint32(n);
    QByteArray bytes(LengthSize, '\0');
    for (int i = 0; i < LengthSize; ++i)
        bytes[i] = char((value >> (8 * i)) & 0xFF);
    return bytes;
}

QByteArray ExportFile::section(const QByteArray &payload)
{
    QByteArray bytes;
    bytes.reserve(LengthSize + payload.size());
    // The length covers the payload only, not itself. A marker counts as payload.
    bytes.append(encodeSectionLength(payload.size()));
    bytes.append(payload);
    return bytes;
}

QByteArray ExportFile::compressJson(const QJsonObject &json)
{
    // qCompress puts the uncompressed size in front of the zlib stream, high byte first, which is
    // the opposite order to the section length.
    return qCompress(QJsonDocument(json).toJson(QJsonDocument::Indented), 9);
}

QByteArray ExportFile::jsonSection(const QJsonObject &json)
{
    return section(compressJson(json));
}

QByteArray ExportFile::markedJsonSection(const char *marker, const QJsonObject &json)
{
    QByteArray payload(marker, MarkerSize);
    payload.append(compressJson(json));
    return section(payload);
}

QByteArray ExportFile::trailer(const QString &signingIdentity)
{
    QByteArray text = signingIdentity.toUtf8();
    // The zero byte is part of the payload and of its length; tailSignedWith() needs it to find
    // the end of the text.
    text.append('\0');
    return section(text);
}

// ---- reading --------------------------------------------------------------------

int ExportFile::decodeSectionLength(const QByteArray &bytes)
{
    quint32 value = 0;
    const int count = qMin(bytes.size(), LengthSize);
    for (int i = 0; i < count; ++i)
        value |= quint32(quint8(bytes.at(i))) << (8 * i);
    // A set top bit makes the result negative, which the readers treat as truncated.
    return int(value);
}

bool ExportFile::uncompress(const QByteArray &block, QByteArray *out, int limit, Fault *fault)
{
    const auto refuse = [out, fault](Fault why) {
        out->clear();
        if (fault)
            *fault = why;
        return false;
    };
    if (block.size() < LengthSize)
        return refuse(FaultCorrupt);
    const auto *head = reinterpret_cast<const quint8 *>(block.constData());
    const quint32 claimed = (quint32(head[0]) << 24) | (quint32(head[1]) << 16) | (quint32(head[2]) << 8)
                            | quint32(head[3]);
    const qint64 input = block.size() - LengthSize;
    // The claim is checked before memory is reserved for it. A negative limit counts as 0.
    if (claimed > quint32(qMax(limit, 0)))
        return refuse(FaultTooLarge);
    // For 100 bytes of input the largest accepted claim is 100 * 1032 + 64 = 103264.
    if (qint64(claimed) > input * MaxDeflateRatio + StreamOverhead)
        return refuse(FaultCorrupt);
    // A size of zero with no stream behind it is valid and gives empty data.
    if (claimed == 0 && input == 0) {
        out->clear();
        if (fault)
            *fault = FaultNone;
        return true;
    }

    // One byte more than claimed, so that a stream longer than its claim shows.
    QByteArray data(int(claimed) + 1, Qt::Uninitialized);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return refuse(FaultCorrupt);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(block.constData() + LengthSize));
    stream.avail_in = uInt(input);
    stream.next_out = reinterpret_cast<Bytef *>(data.data());
    stream.avail_out = uInt(data.size());
    int result = Z_OK;
    while (result == Z_OK) {
        const uInt before = stream.avail_out + stream.avail_in;
        result = inflate(&stream, Z_NO_FLUSH);
        if (result == Z_OK && stream.avail_out + stream.avail_in == before)
            break; // no progress: the stream is cut short
    }
    const qint64 produced = qint64(stream.total_out);
    // With a claim of 10 the buffer holds 11 bytes, so a longer stream stops at 11 and is reported
    // as too large. Input left over behind the end of the stream counts as corrupt.
    const bool whole = result == Z_STREAM_END && produced == qint64(claimed) && stream.avail_in == 0;
    inflateEnd(&stream);
    if (!whole)
        return refuse(produced > qint64(claimed) ? FaultTooLarge : FaultCorrupt);
    data.truncate(int(claimed));
    *out = data;
    if (fault)
        *fault = FaultNone;
    return true;
}

// The comparison starts at the marker itself, so identity must contain the marker to match.
// acceptUnsigned matters only if no marker is found; a marker without a closing zero byte is
// refused either way.
bool ExportFile::tailSignedWith(const QByteArray &tail, const QString &identity, bool acceptUnsigned)
{
    const int marker = tail.indexOf(SigningMarker);
    if (marker < 0)
        return acceptUnsigned;
    const int nul = tail.indexOf('\0', marker);
    if (nul < 0 || identity.isEmpty())
        return false;
    return tail.mid(marker, nul - marker) == identity.toUtf8();
}

QString ExportFile::faultText(Fault fault)
{
    switch (fault) {
    case FaultNone:
        return QStringLiteral("no fault");
    case FaultMissing:
        return QStringLiteral("section missing");
    case FaultTruncated:
        return QStringLiteral("size information bigger than effective size");
    case FaultCorrupt:
        return QStringLiteral("compressed data corrupt");
    case FaultTooLarge:
        return QStringLiteral("compressed data too large");
    case FaultNotObject:
        return QStringLiteral("no JSON object");
    }
    // Reached only for a value outside the enum.
    return QString();
}

ExportFile::ExportFile(const QByteArray &bytes)
    : m_bytes(bytes)
{
}

int ExportFile::peekLength() const
{
    if (remaining() < LengthSize)
        return -1;
    // The bytes are wrapped without a copy, which is fine because m_bytes outlives the call.
    return decodeSectionLength(QByteArray::fromRawData(m_bytes.constData() + m_pos, LengthSize));
}

bool ExportFile::markerAt(int at, const char *marker) const
{
    return at >= 0 && at + MarkerSize <= m_bytes.size()
           && qstrncmp(m_bytes.constData() + at, marker, MarkerSize) == 0;
}

ExportFile::Fault ExportFile::takeSection(QByteArray *payload)
{
    payload->clear();
    if (remaining() == 0)
        return FaultMissing;
    const int length = peekLength();
    // Subtracting on the right avoids an overflow that adding LengthSize to a huge length would
    // cause.
    if (length < 0 || length > remaining() - LengthSize)
        return FaultTruncated;
    *payload = m_bytes.mid(m_pos + LengthSize, length);
    m_pos += LengthSize + length;
    return FaultNone;
}

ExportFile::Fault ExportFile::takeCompressed(QByteArray *data)
{
    data->clear();
    const int start = m_pos;
    QByteArray payload;
    const Fault read = takeSection(&payload);
    if (read != FaultNone)
        return read;
    Fault fault = FaultNone;
    if (!uncompress(payload, data, MaxInflatedSize, &fault)) {
        // takeSection() has already moved on, so the position is put back to let the caller read
        // the section another way.
        m_pos = start;
        return fault;
    }
    return FaultNone;
}

ExportFile::Fault ExportFile::parseObject(const QByteArray &data, QJsonObject *json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    // Valid JSON with an array at the top is refused too.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return FaultNotObject;
    *json = document.object();
    return FaultNone;
}

ExportFile::Fault ExportFile::takeJson(QJsonObject *json)
{
    *json = QJsonObject();
    const int start = m_pos;
    QByteArray data;
    const Fault read = takeCompressed(&data);
    if (read != FaultNone)
        return read;
    const Fault parsed = parseObject(data, json);
    if (parsed != FaultNone)
        m_pos = start;
    return parsed;
}

// The information is optional: FaultNone with present false means that another marked section
// stands here and has not been consumed. A section without a marker is read as ETS information.
ExportFile::Fault ExportFile::takeEtsInfo(QJsonObject *json, bool *present)
{
    *json = QJsonObject();
    *present = false;
    if (remaining() == 0)
        return FaultMissing;
    const int length = peekLength();
    if (length < 0)
        return FaultTruncated;
    const int body = m_pos + LengthSize;
    int skip = 0;
    // A section of length 0 has no marker: the bytes behind it are the next section's.
    if (length >= 2 && body + 2 <= m_bytes.size() && m_bytes.at(body) == '#' && m_bytes.at(body + 1) == '#') {
        // Unmarked data starts with its size, high byte first, so "##" there would claim more than
        // 589 million bytes.
        if (!markerAt(body, EtsInfoMarker)) {
            if (body + MarkerSize > m_bytes.size())
                return FaultTruncated;
            return FaultNone; // a later section: no ETS information in this file
        }
        skip = MarkerSize;
    }
    // markerAt() checks against the end of the file, not of the section. A length of 2 or 3 could
    // thus borrow marker bytes from the next section, which the first comparison catches.
    if (length < skip || length > remaining() - LengthSize)
        return FaultTruncated;
    QByteArray data;
    Fault fault = FaultNone;
    if (!uncompress(m_bytes.mid(body + skip, length - skip), &data, MaxInflatedSize, &fault))
        return fault;
    const Fault parsed = parseObject(data, json);
    if (parsed != FaultNone)
        return parsed;
    *present = true;
    m_pos = body + length;
    return FaultNone;
}

// Steps over the list without decompressing it. Its absence, even at the end of the file, is no
// fault.
ExportFile::Fault ExportFile::skipObjectFunctionList(bool *present)
{
    *present = false;
    const int length = peekLength();
    if (length < 0 || !markerAt(m_pos + LengthSize, ObjectFunctionListMarker))
        return FaultNone;
    if (length < MarkerSize || length > remaining() - LengthSize)
        return FaultTruncated;
    *present = true;
    m_pos += LengthSize + length;
    return FaultNone;
}

bool ExportFile::restIsTrailer(const QString &identity, bool acceptUnsigned) const
{
    if (remaining() == 0)
        return acceptUnsigned;
    if (identity.isEmpty())
        return false;
    // The rest must equal the trailer byte for byte, so extra bytes behind a matching one are
    // refused.
    const QByteArray expected = trailer(identity);
    return remaining() == expected.size() && m_bytes.mid(m_pos) == expected;
}

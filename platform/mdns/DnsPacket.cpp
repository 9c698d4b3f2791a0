/*
 * Turns packet bytes into an MdnsMessage and back. parse() walks the packet with a Reader, whose
 * position and first error are shared by the number, name and record readers, and hands over a
 * result only when the last byte is accounted for. write() appends to a Writer, which remembers
 * where names went so that later ones can point back to them. Both follow the wire order of
 * header, questions and three record sections, so their calls must keep that sequence. A failure
 * in either direction gives up the whole packet.
 */
#include "DnsPacket.h"

#include <QHash>
#include <QList>
#include <QtEndian>

namespace mdns {

namespace {

constexpr int HeaderSize = 12;
constexpr quint16 FlagResponse = 0x8000;
constexpr quint16 FlagTruncated = 0x0200;
// Serves two class fields: the unicast-response bit of a question and the cache-flush bit of a
// record. Class 1 with the bit set is 0x8001, which parse() splits into the flag and 1.
constexpr quint16 TopBit = 0x8000;

// Reads a packet front to back; the first failure sticks.
class Reader
{
public:
    explicit Reader(const QByteArray &data)
        : m_data(data)
    {
    }

    bool failed() const { return !m_error.isEmpty(); }
    QString error() const { return m_error; }
    int position() const { return m_pos; }

    // Keeps the first reason and its offset, because checks made after a failure may fail as well
    // and would hide the cause.
    void fail(const QString &reason)
    {
        if (m_error.isEmpty())
            m_error = reason + QStringLiteral(" at offset %1").arg(m_pos);
    }

    // Gate for the reads below. After a failure it keeps returning false, so they yield 0 or an
    // empty array without moving, and callers can read several fields in a row and test failed()
    // once.
    bool need(int count)
    {
        if (failed())
            return false;
        if (count < 0 || m_pos + count > m_data.size()) {
            fail(QStringLiteral("packet ends early"));
            return false;
        }
        return true;
    }

    quint8 u8()
    {
        if (!need(1))
            return 0;
        return quint8(m_data.at(m_pos++));
    }

    quint16 u16()
    {
        if (!need(2))
            return 0;
        const quint16 value = qFromBigEndian<quint16>(m_data.constData() + m_pos);
        m_pos += 2;
        return value;
    }

    quint32 u32()
    {
        if (!need(4))
            return 0;
        const quint32 value = qFromBigEndian<quint32>(m_data.constData() + m_pos);
        m_pos += 4;
        return value;
    }

    QByteArray bytes(int count)
    {
        if (!need(count))
            return QByteArray();
        const QByteArray value = m_data.mid(m_pos, count);
        m_pos += count;
        return value;
    }

    // A name at the current position; pointers may only lead backwards, so
    // no chain of them can loop. The position moves past the name's own
    // bytes (up to and including its first pointer).
    QByteArray name()
    {
        if (failed())
            return QByteArray();
        QByteArray result;
        int pos = m_pos;
        int resumeAt = -1;
        // Counts length bytes and label bytes across jumps too, which also ends a name that comes
        // back to itself: a label "a" at offset 12, followed at 14 by a pointer to 12, adds 2
        // bytes a round and is refused at 257.
        int wireLength = 1; // the root label
        for (;;) {
            if (pos >= m_data.size()) {
                // Moved first so that fail() reports the place of the trouble, not the start of
                // the name.
                m_pos = pos;
                fail(QStringLiteral("name runs past the packet"));
                return QByteArray();
            }
            const quint8 length = quint8(m_data.at(pos));
            if (length == 0) {
                ++pos;
                break;
            }
            if ((length & 0xC0) == 0xC0) {
                if (pos + 1 >= m_data.size()) {
                    m_pos = pos;
                    fail(QStringLiteral("compression pointer cut off"));
                    return QByteArray();
                }
                // The low 14 bits are an offset from the start of the packet: C0 0C gives 12, the
                // first byte after the header.
                const int target = ((length & 0x3F) << 8) | quint8(m_data.at(pos + 1));
                if (target >= pos) {
                    m_pos = pos;
                    fail(QStringLiteral("compression pointer does not point backwards"));
                    return QByteArray();
                }
                // The first pointer is where this name ends in its record, and later jumps must
                // not change that. A pointer at 40 makes reading resume at 42, wherever the rest
                // of the name lies.
                if (resumeAt < 0)
                    resumeAt = pos + 2;
                pos = target;
                continue;
            }
            if ((length & 0xC0) != 0) {
                m_pos = pos;
                fail(QStringLiteral("unknown label type"));
                return QByteArray();
            }
            if (pos + 1 + length > m_data.size()) {
                m_pos = pos;
                fail(QStringLiteral("label runs past the packet"));
                return QByteArray();
            }
            wireLength += 1 + length;
            if (wireLength > DnsPacket::MaxNameLength) {
                m_pos = pos;
                fail(QStringLiteral("name longer than 255 bytes"));
                return QByteArray();
            }
            result += m_data.mid(pos + 1, length);
            result += '.';
            pos += 1 + length;
        }
        m_pos = resumeAt >= 0 ? resumeAt : pos;
        // A name read in full ends in a dot, and the root name is a single dot, so an empty result
        // means failure.
        return result.isEmpty() ? QByteArray(".") : result;
    }

private:
    // A reference, not a copy: the packet must outlive the Reader.
    const QByteArray &m_data;
    int m_pos = 0;
    QString m_error;
};

// Expects the reader at the first data byte and the data to lie within the packet, which parse()
// checks with need(). The position must land exactly on end, so a name that takes fewer or more
// bytes than declared refuses the packet. A pointer may still lead out of the record, since just
// the name's own bytes move the position.
bool readRecordData(Reader &reader, MdnsRecord &record, int length)
{
    const int end = reader.position() + length;
    switch (record.type()) {
    case TypeA:
        if (length != 4) {
            reader.fail(QStringLiteral("A record data is not 4 bytes"));
            return false;
        }
        record.setAddress(QHostAddress(reader.u32()));
        break;
    case TypeAaaa: {
        if (length != 16) {
            reader.fail(QStringLiteral("AAAA record data is not 16 bytes"));
            return false;
        }
        const QByteArray raw = reader.bytes(16);
        if (raw.size() == 16)
            record.setAddress(QHostAddress(reinterpret_cast<const quint8 *>(raw.constData())));
        break;
    }
    case TypePtr:
        record.setTarget(reader.name());
        break;
    case TypeSrv:
        // Three 16-bit numbers and at least the single byte of a root name: 6 + 1 = 7.
        if (length < 7) {
            reader.fail(QStringLiteral("SRV record data too short"));
            return false;
        }
        record.setPriority(reader.u16());
        record.setWeight(reader.u16());
        record.setPort(reader.u16());
        record.setTarget(reader.name());
        break;
    case TypeTxt: {
        QList<QByteArray> strings;
        // A string is a length byte and its text. Empty strings are dropped, so a record holding a
        // single zero byte gives an empty list, which Writer turns back into that same byte.
        while (!reader.failed() && reader.position() < end) {
            const int size = reader.u8();
            if (reader.position() + size > end) {
                reader.fail(QStringLiteral("TXT string overruns its record"));
                return false;
            }
            const QByteArray text = reader.bytes(size);
            if (!text.isEmpty())
                strings.append(text);
        }
        record.setTxtStrings(strings);
        break;
    }
    default:
        record.setRawData(reader.bytes(length));
        break;
    }
    if (reader.failed())
        return false;
    if (reader.position() != end) {
        reader.fail(QStringLiteral("record data does not match its length"));
        return false;
    }
    return true;
}

// Names written so far, by their lower-case text from a label on, to the
// offset of that label.
class Writer
{
public:
    QByteArray data;
    QString error;

    void u8(quint8 value) { data.append(char(value)); }
    void u16(quint16 value)
    {
        char buffer[2];
        qToBigEndian(value, buffer);
        data.append(buffer, 2);
    }
    void u32(quint32 value)
    {
        char buffer[4];
        qToBigEndian(value, buffer);
        data.append(buffer, 4);
    }

    // Checks the labels and the total length before writing the first byte. Then it goes from the
    // full name to ever shorter suffixes, writing a label while the suffix is new and ending with
    // a pointer at the first known one, or with a zero byte if none is known.
    bool name(const QByteArray &text)
    {
        QByteArray name = text;
        if (name.endsWith('.'))
            name.chop(1);
        const QList<QByteArray> labels = name.isEmpty() ? QList<QByteArray>() : name.split('.');
        int wireLength = 1;
        for (const QByteArray &label : labels) {
            if (label.isEmpty() || label.size() > DnsPacket::MaxLabelLength) {
                error = QStringLiteral("label of %1 bytes in \"%2\"")
                            .arg(label.size())
                            .arg(QString::fromUtf8(text));
                return false;
            }
            wireLength += 1 + label.size();
        }
        if (wireLength > DnsPacket::MaxNameLength) {
            error = QStringLiteral("name longer than 255 bytes: \"%1\"").arg(QString::fromUtf8(text));
            return false;
        }
        for (int i = 0; i < labels.size(); ++i) {
            // With "_http._tcp.local" written at offset 12, the table holds it as 12, "_tcp.local"
            // as 18 and "local" as 23. A later "printer._http._tcp.local" takes 8 bytes for its
            // first label and then C0 0C.
            const QByteArray suffix = QList<QByteArray>(labels.mid(i)).join('.').toLower();
            const auto known = m_offsets.constFind(suffix);
            if (known != m_offsets.constEnd()) {
                u16(quint16(0xC000 | known.value()));
                return true;
            }
            // A pointer has 14 bits for the offset, so labels from 0x3FFF on are written but not
            // remembered as targets.
            if (data.size() < 0x3FFF)
                m_offsets.insert(suffix, data.size());
            u8(quint8(labels.at(i).size()));
            data.append(labels.at(i));
        }
        u8(0);
        return true;
    }

    // After a failure a half-written record may remain in data; write() then drops the whole
    // buffer.
    bool record(const MdnsRecord &record)
    {
        if (!name(record.name()))
            return false;
        u16(record.type());
        u16(quint16(record.recordClass() | (record.flushCache() ? TopBit : 0)));
        u32(record.ttl());
        const int lengthAt = data.size();
        // Holds the place of the data length, which is unknown until names have been compressed.
        // The place is kept as an index because appending may move the buffer.
        u16(0);
        const int start = data.size();
        switch (record.type()) {
        case TypeA:
            if (record.address().protocol() != QAbstractSocket::IPv4Protocol) {
                error = QStringLiteral("A record without an IPv4 address");
                return false;
            }
            u32(record.address().toIPv4Address());
            break;
        case TypeAaaa: {
            if (record.address().protocol() != QAbstractSocket::IPv6Protocol) {
                error = QStringLiteral("AAAA record without an IPv6 address");
                return false;
            }
            const Q_IPV6ADDR address = record.address().toIPv6Address();
            data.append(reinterpret_cast<const char *>(address.c), 16);
            break;
        }
        case TypePtr:
            if (!name(record.target()))
                return false;
            break;
        case TypeSrv:
            u16(record.priority());
            u16(record.weight());
            u16(record.port());
            if (!name(record.target()))
                return false;
            break;
        case TypeTxt: {
            const QList<QByteArray> strings = record.txtStrings();
            if (strings.isEmpty())
                u8(0); // an empty TXT record holds one empty string
            for (const QByteArray &text : strings) {
                if (text.size() > 255) {
                    error = QStringLiteral("TXT string over 255 bytes");
                    return false;
                }
                u8(quint8(text.size()));
                data.append(text);
            }
            break;
        }
        default:
            data.append(record.rawData());
            break;
        }
        const int length = data.size() - start;
        if (length > 0xFFFF) {
            error = QStringLiteral("record data over 65535 bytes");
            return false;
        }
        qToBigEndian(quint16(length), data.data() + lengthAt);
        return true;
    }

private:
    // Offsets count from the start of data, so the header has to go through the same Writer before
    // the first name.
    QHash<QByteArray, int> m_offsets;
};

} // namespace

bool DnsPacket::parse(const QByteArray &packet, MdnsMessage *message, QString *error)
{
    const auto refuse = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (!message)
        return refuse(QStringLiteral("no message to fill"));
    if (packet.size() < HeaderSize)
        return refuse(QStringLiteral("packet of %1 bytes is shorter than a DNS header").arg(packet.size()));

    Reader reader(packet);
    // Filled aside and copied at the end, so a refused packet leaves the caller's message as it
    // was.
    MdnsMessage result;
    result.setTransactionId(reader.u16());
    const quint16 flags = reader.u16();
    result.setResponse(flags & FlagResponse);
    result.setTruncated(flags & FlagTruncated);
    // Four bits from bit 11 up: 0x8400, a plain response, gives opcode 0, and 0x2800 gives 5.
    result.setOpcode((flags >> 11) & 0x0F);
    result.setResponseCode(flags & 0x0F);
    const int questions = reader.u16();
    // A braced list is evaluated from left to right, so the three reads keep the wire order of
    // answers, authority and additional records.
    const int counts[3] = {reader.u16(), reader.u16(), reader.u16()};

    // Every question takes at least 5 bytes and every record 11: counts
    // beyond what the packet can hold are refused before any work.
    const qint64 least = qint64(questions) * 5 + (qint64(counts[0]) + counts[1] + counts[2]) * 11;
    // The smallest entries carry the one-byte root name. With no questions and one record claimed,
    // a packet under 12 + 11 = 23 bytes is refused.
    if (HeaderSize + least > packet.size())
        return refuse(QStringLiteral("section counts claim more than the %1 bytes of the packet")
                          .arg(packet.size()));

    for (int i = 0; i < questions && !reader.failed(); ++i) {
        MdnsQuery query;
        query.setName(reader.name());
        query.setType(reader.u16());
        const quint16 queryClass = reader.u16();
        query.setUnicastResponse(queryClass & TopBit);
        query.setQueryClass(quint16(queryClass & ~TopBit));
        if (!reader.failed())
            result.addQuery(query);
    }
    // The cast to Section below relies on that enum numbering the sections from 0 in wire order.
    for (int section = 0; section < 3; ++section) {
        for (int i = 0; i < counts[section] && !reader.failed(); ++i) {
            MdnsRecord record;
            record.setName(reader.name());
            record.setType(reader.u16());
            const quint16 recordClass = reader.u16();
            record.setFlushCache(recordClass & TopBit);
            record.setRecordClass(quint16(recordClass & ~TopBit));
            record.setTtl(reader.u32());
            const int length = reader.u16();
            if (!reader.need(length))
                break;
            if (readRecordData(reader, record, length))
                result.addRecord(record, MdnsMessage::Section(section));
        }
    }
    if (reader.failed())
        return refuse(reader.error());
    if (reader.position() != packet.size())
        return refuse(QStringLiteral("%1 bytes after the last record").arg(packet.size() - reader.position()));

    // The wire form has no sender address or port, so the ones the caller had set in the message
    // are kept.
    result.setAddress(message->address());
    result.setPort(message->port());
    *message = result;
    if (error)
        error->clear();
    return true;
}

QByteArray DnsPacket::write(const MdnsMessage &message, QString *error)
{
    Writer writer;
    writer.u16(message.transactionId());
    // The opcode goes to bits 11 to 14 and the response code to bits 0 to 3, both cut to four
    // bits. A response with both at 0 becomes 0x8400.
    quint16 flags = quint16((message.opcode() & 0x0F) << 11) | quint16(message.responseCode() & 0x0F);
    if (message.isResponse())
        flags |= FlagResponse | 0x0400; // responses are authoritative
    if (message.isTruncated())
        flags |= FlagTruncated;
    writer.u16(flags);
    const QList<MdnsQuery> queries = message.queries();
    const QList<MdnsRecord> sections[3] = {message.records(MdnsMessage::Answer),
                                           message.records(MdnsMessage::Authority),
                                           message.records(MdnsMessage::Additional)};
    // The counts in the header are 16 bits wide; 65536 entries would be announced as 0.
    if (queries.size() > 0xFFFF || sections[0].size() > 0xFFFF || sections[1].size() > 0xFFFF
        || sections[2].size() > 0xFFFF) {
        if (error)
            *error = QStringLiteral("more than 65535 entries in a section");
        return QByteArray();
    }
    writer.u16(quint16(queries.size()));
    for (const QList<MdnsRecord> &records : sections)
        writer.u16(quint16(records.size()));

    bool ok = true;
    for (const MdnsQuery &query : queries) {
        ok = writer.name(query.name());
        if (!ok)
            break;
        writer.u16(query.type());
        writer.u16(quint16(query.queryClass() | (query.unicastResponse() ? TopBit : 0)));
    }
    for (int section = 0; ok && section < 3; ++section) {
        for (const MdnsRecord &record : sections[section]) {
            ok = writer.record(record);
            if (!ok)
                break;
        }
    }
    if (!ok) {
        if (error)
            *error = writer.error;
        // Empty can stand for failure, since a written message has at least its 12 header bytes.
        return QByteArray();
    }
    if (error)
        error->clear();
    return writer.data;
}

} // namespace mdns

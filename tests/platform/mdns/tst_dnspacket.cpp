// DNS packets read from raw bytes (compressed names, several answers, the
// mDNS bits, truncated and malformed packets) and written back.
#include "DnsPacket.h"

#include <QtTest>

using namespace mdns;

namespace {

// Raw packet pieces, written out byte by byte so the tests do not lean on
// the writer.
QByteArray u16(quint16 v)
{
    // High byte first, as DNS sends numbers: port 8883 is 0x22B3 and becomes 22 B3.
    QByteArray out;
    out += char(v >> 8);
    out += char(v & 0xFF);
    return out;
}

QByteArray u32(quint32 v)
{
    return u16(quint16(v >> 16)) + u16(quint16(v & 0xFFFF));
}

// Builds the 12 fixed bytes, so the first name in a packet lies at offset 12. The id is the last
// parameter but the first field on the wire. The counts are written as given, without a check
// against what follows, which lets a malformed case claim too many.
QByteArray header(quint16 flags, int qd, int an, int ns = 0, int ar = 0, quint16 id = 0)
{
    return u16(id) + u16(flags) + u16(quint16(qd)) + u16(quint16(an)) + u16(quint16(ns)) + u16(quint16(ar));
}

// Labels, then a zero byte or (pointer >= 0) a pointer to that offset.
QByteArray name(const QList<QByteArray> &labels, int pointer = -1)
{
    // A length byte goes before each label. Two set top bits mark a pointer and leave 14 bits for
    // the offset: name({"panel1"}, 12) gives 06, the six letters, then C0 0C, nine bytes together.
    QByteArray out;
    for (const QByteArray &label : labels)
        out += char(label.size()) + label;
    if (pointer >= 0)
        out += u16(quint16(0xC000 | pointer));
    else
        out += char(0);
    return out;
}

QByteArray rr(const QByteArray &owner, quint16 type, quint16 cls, quint32 ttl, const QByteArray &data)
{
    // The length field is taken from the data, so cases with a wrong length have to put the record
    // together by hand.
    return owner + u16(type) + u16(cls) + u32(ttl) + u16(quint16(data.size())) + data;
}

QByteArray txt(const QList<QByteArray> &strings)
{
    QByteArray out;
    for (const QByteArray &s : strings)
        out += char(s.size()) + s;
    return out;
}

// Bit 0x8000 marks a response and 0x0400 an authoritative answer.
const quint16 Response = 0x8400;

// A response as a panel sends it: PTR in the answer section, SRV, TXT and
// A in the additional one, every name after the first compressed.
QByteArray panelResponse()
{
    QByteArray p = header(Response, 0, 1, 0, 3);
    // offset 12: _KAVORI_XVQ._tcp.local.
    const int typeAt = p.size();
    const QByteArray typeName = name({"_KAVORI_XVQ", "_tcp", "local"});
    // Skips the length byte and 11 letters of the first label and the 5 bytes of _tcp: 12 + 17 =
    // 29, where the label local begins.
    const int localAt = typeAt + 1 + 11 + 1 + 4;
    // PTR data: panel1 + pointer to the type
    const int ptrRecordAt = p.size();
    Q_UNUSED(ptrRecordAt)
    const QByteArray ptrData = name({"panel1"}, typeAt);
    // The record starts at 12 with a 24-byte name, so its data, and with it the instance name,
    // begins at 12 + 24 + 10 = 46.
    p += rr(typeName, TypePtr, 1, 4500, ptrData);
    // The instance name starts in the PTR data: 10 bytes of fixed fields after the type name.
    const int instanceAt = typeAt + typeName.size() + 10;
    // SRV: priority 0, weight 0, port 8883, target panel1.local. (local. compressed)
    const QByteArray srvOwner = u16(quint16(0xC000 | instanceAt));
    // In 0x8001 the top bit is the mDNS cache-flush flag and the rest is class IN. The parser has
    // to split the two; the expected lines show the flag as 1 before the data.
    p += rr(srvOwner, TypeSrv, 0x8001, 120, u16(0) + u16(0) + u16(8883) + name({"panel1"}, localAt));
    p += rr(srvOwner, TypeTxt, 0x8001, 4500, txt({"serial=SN-0042", "description=Hall panel"}));
    // A record of panel1.local.: its name is inside the SRV data.
    const int hostAt = p.indexOf(QByteArray("\x06panel1\xC0", 8), instanceAt + 10);
    // The same bytes, panel1 and the first byte of a pointer, also stand at 46, so the search
    // starts at 56 and finds the host name in the SRV data at 73.
    p += rr(u16(quint16(0xC000 | hostAt)), TypeA, 0x8001, 120, QByteArray("\x0A\x00\x00\x05", 4));
    return p;
}

} // namespace

// Feeds hand-built packets to DnsPacket::parse() and compares a text rendering of the result, or a
// part of the error text. For DnsPacket::write() it counts names in the output, parses it again,
// and tries records that must be refused.
class TestDnsPacket : public QObject
{
    Q_OBJECT

private slots:
    void parsesWellFormed_data();
    void parsesWellFormed();
    void refusesMalformed_data();
    void refusesMalformed();
    void txtAttributes();
    void writesCompressedAndReadsBack();
    void refusesUnwritable_data();
    void refusesUnwritable();
};

void TestDnsPacket::parsesWellFormed_data()
{
    QTest::addColumn<QByteArray>("packet");
    // One line per record, in section order: "name type ttl flush data".
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QStringList>("queries");
    QTest::addColumn<bool>("response");

    QTest::newRow("compressed panel response")
        << panelResponse()
        << QStringList{"_KAVORI_XVQ._tcp.local. 12 4500 0 panel1._KAVORI_XVQ._tcp.local.",
                       "panel1._KAVORI_XVQ._tcp.local. 33 120 1 panel1.local.:8883",
                       "panel1._KAVORI_XVQ._tcp.local. 16 4500 1 serial=SN-0042|description=Hall panel",
                       "panel1.local. 1 120 1 10.0.0.5"}
        << QStringList() << true;

    {
        // Two answers of one host: A and AAAA, the second name a pointer.
        QByteArray p = header(Response, 0, 2);
        const int hostAt = p.size();
        p += rr(name({"panel2", "local"}), TypeA, 1, 60, QByteArray("\xC0\xA8\x01\x02", 4));
        QByteArray v6(16, 0);
        v6[0] = char(0xFE);
        v6[1] = char(0x80);
        v6[15] = 0x01;
        p += rr(u16(quint16(0xC000 | hostAt)), TypeAaaa, 1, 60, v6);
        QTest::newRow("A and AAAA, second name compressed")
            << p << QStringList{"panel2.local. 1 60 0 192.168.1.2", "panel2.local. 28 60 0 fe80::1"}
            << QStringList() << true;
    }
    {
        // A question with the unicast-response bit and one without.
        QByteArray p = header(0, 2, 0);
        const int typeAt = p.size();
        // Bit 0x8000 in a question's class asks for a unicast reply, rendered as QU; the second
        // question lacks it and reads QM. That one also writes just its first label and points to
        // 12 for the rest.
        p += name({"_KAVORI_XVQ", "_tcp", "local"}) + u16(TypePtr) + u16(0x8001);
        p += name({"panel3"}, typeAt) + u16(TypeSrv) + u16(1);
        QTest::newRow("questions")
            << p << QStringList()
            << QStringList{"_KAVORI_XVQ._tcp.local. 12 QU", "panel3._KAVORI_XVQ._tcp.local. 33 QM"} << false;
    }
    {
        // A type the layer does not read keeps its data; an empty TXT.
        QByteArray p = header(Response, 0, 2);
        p += rr(name({"x", "local"}), TypeNsec, 1, 10, QByteArray("\x01\x02\x03", 3));
        // A single zero byte is one string of length 0, the wire form of a TXT record without
        // content, so the expected line ends with the space after the flush column.
        p += rr(name({"y", "local"}), TypeTxt, 1, 10, QByteArray(1, 0));
        QTest::newRow("raw and empty TXT")
            << p << QStringList{"x.local. 47 10 0 010203", "y.local. 16 10 0 "} << QStringList() << true;
    }
    {
        // A pointer to a pointer, both backwards.
        QByteArray p = header(Response, 0, 2);
        const int firstAt = p.size();
        p += rr(name({"a", "local"}), TypeA, 1, 5, QByteArray("\x01\x02\x03\x04", 4));
        const int secondAt = p.size();
        // firstAt + 2 is 14: past the length byte and letter of label a, onto the label local. A
        // pointer may thus enter the middle of an earlier name.
        p += rr(name({"b"}, firstAt + 2), TypeA, 1, 5, QByteArray("\x05\x06\x07\x08", 4));
        Q_UNUSED(secondAt)
        QTest::newRow("pointer into a name")
            << p << QStringList{"a.local. 1 5 0 1.2.3.4", "b.local. 1 5 0 5.6.7.8"} << QStringList() << true;
    }
}

void TestDnsPacket::parsesWellFormed()
{
    QFETCH(QByteArray, packet);
    QFETCH(QStringList, records);
    QFETCH(QStringList, queries);
    QFETCH(bool, response);

    MdnsMessage message;
    QString error;
    QVERIFY2(DnsPacket::parse(packet, &message, &error), qPrintable(error));
    QCOMPARE(message.isResponse(), response);

    QStringList seenQueries;
    for (const MdnsQuery &q : message.queries())
        seenQueries << QStringLiteral("%1 %2 %3")
                           .arg(QString::fromLatin1(q.name()))
                           .arg(q.type())
                           .arg(q.unicastResponse() ? "QU" : "QM");
    QCOMPARE(seenQueries, queries);

    QStringList seen;
    for (const MdnsRecord &r : message.records()) {
        QString data;
        // Types with a known layout go through their accessors; others are shown as hex of the raw
        // data, so the bytes 1, 2, 3 read 010203. Priority and weight of an SRV record are not
        // part of the line.
        switch (r.type()) {
        case TypeA:
        case TypeAaaa:
            data = r.address().toString();
            break;
        case TypePtr:
            data = QString::fromLatin1(r.target());
            break;
        case TypeSrv:
            data = QString::fromLatin1(r.target()) + ':' + QString::number(r.port());
            break;
        case TypeTxt: {
            QStringList parts;
            for (const QByteArray &s : r.txtStrings())
                parts << QString::fromUtf8(s);
            data = parts.join('|');
            break;
        }
        default:
            data = QString::fromLatin1(r.rawData().toHex());
        }
        seen << QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(QString::fromLatin1(r.name()))
                    .arg(r.type())
                    .arg(r.ttl())
                    .arg(r.flushCache() ? 1 : 0)
                    .arg(data);
    }
    QCOMPARE(seen, records);
}

void TestDnsPacket::refusesMalformed_data()
{
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<QString>("reason");

    // This packet is 148 bytes long, and the reason depends on where it is cut. At 145 the last
    // address is incomplete. At 20 the header promises four records with 8 bytes left, so the
    // error is expected to be about the counts, not the broken name.
    const QByteArray good = panelResponse();
    QTest::newRow("empty") << QByteArray() << "shorter than a DNS header";
    QTest::newRow("half a header") << good.left(7) << "shorter than a DNS header";
    QTest::newRow("cut in a record") << good.left(good.size() - 3) << "ends early";
    QTest::newRow("cut in the first name") << good.left(20) << "claim more";
    QTest::newRow("trailing bytes") << good + QByteArray("xyz") << "after the last record";

    {
        QByteArray p = header(Response, 0, 1) + rr(name({"a", "local"}), TypeA, 1, 1, QByteArray(4, 1));
        // Byte 7 is the low byte of the answer count. A record takes at least 11 bytes, so nine
        // need 99, while 23 follow the header.
        p[7] = 9; // nine answers claimed
        QTest::newRow("counts beyond the packet") << p << "claim more";
    }
    {
        // A pointer to itself.
        QByteArray p = header(Response, 0, 1);
        // The pointer stands at offset 12 and names offset 12. Requiring a pointer to aim before
        // itself rules out loops, since the offsets then keep falling.
        p += u16(0xC000 | 12) + u16(TypeA) + u16(1) + u32(1) + u16(4) + QByteArray(4, 1);
        QTest::newRow("pointer loop") << p << "does not point backwards";
    }
    {
        // A pointer forward into the record's own data.
        QByteArray p = header(Response, 0, 1);
        // The pointer at 12 aims at 30, ahead of itself, and is refused by the same rule as the
        // loop.
        p += u16(0xC000 | 30) + u16(TypePtr) + u16(1) + u32(1) + u16(3) + name({"a"});
        QTest::newRow("forward pointer") << p << "does not point backwards";
    }
    {
        QByteArray p = header(Response, 0, 1);
        // The top two bits of 0x40 are 01; a plain length has 00 and a pointer 11, so this byte is
        // neither.
        p += char(0x40) + QByteArray("a") + char(0) + u16(TypeA) + u16(1) + u32(1) + u16(4) + QByteArray(4, 1);
        QTest::newRow("extended label type") << p << "unknown label type";
    }
    {
        QList<QByteArray> labels;
        // Five labels of 61 bytes with their length bytes, plus the final zero, make 306 bytes. A
        // label of 60 is within the limit of 63, so just the name as a whole is too long.
        for (int i = 0; i < 5; ++i)
            labels << QByteArray(60, 'a');
        QByteArray p = header(Response, 0, 1) + rr(name(labels), TypeA, 1, 1, QByteArray(4, 1));
        QTest::newRow("name over 255 bytes") << p << "longer than 255";
    }
    {
        QByteArray p = header(Response, 0, 1) + rr(name({"a", "local"}), TypeA, 1, 1, QByteArray(5, 1));
        QTest::newRow("A of 5 bytes") << p << "not 4 bytes";
    }
    {
        QByteArray p = header(Response, 0, 1) + rr(name({"a", "local"}), TypeAaaa, 1, 1, QByteArray(4, 1));
        QTest::newRow("AAAA of 4 bytes") << p << "not 16 bytes";
    }
    {
        // The length byte claims nine characters and five follow.
        QByteArray p = header(Response, 0, 1) + rr(name({"a", "local"}), TypeTxt, 1, 1, QByteArray("\x09short", 6));
        QTest::newRow("TXT string overrun") << p << "overruns";
    }
    {
        QByteArray p = header(Response, 0, 1) + rr(name({"a", "local"}), TypeSrv, 1, 1, u16(0) + u16(0));
        QTest::newRow("SRV too short") << p << "too short";
    }
    {
        // PTR data whose name runs on past the declared length.
        QByteArray data = name({"longer", "name"});
        // Built by hand because rr() would store the true length: the name takes 13 bytes where 3
        // are declared.
        QByteArray p = header(Response, 0, 1) + name({"a", "local"}) + u16(TypePtr) + u16(1) + u32(1)
                       + u16(3) + data;
        QTest::newRow("PTR past its length") << p << "does not match its length";
    }
    {
        QByteArray p = header(Response, 0, 1) + name({"a", "local"}) + u16(TypeA) + u16(1) + u32(1) + u16(200)
                       + QByteArray(4, 1);
        QTest::newRow("length beyond the packet") << p << "ends early";
    }
}

void TestDnsPacket::refusesMalformed()
{
    QFETCH(QByteArray, packet);
    QFETCH(QString, reason);

    MdnsMessage message;
    // The query put in beforehand exposes a parser that clears or fills the message before it
    // finds the error.
    message.addQuery(MdnsQuery("kept.local.", TypeA));
    QString error;
    QVERIFY(!DnsPacket::parse(packet, &message, &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    // A refused packet leaves the message as it was.
    QCOMPARE(message.queries().size(), 1);
    QCOMPARE(message.records().size(), 0);
}

void TestDnsPacket::txtAttributes()
{
    MdnsRecord record("x.local.", TypeTxt);
    // The entries cover one rule each: keys ignore case, so serial=S2 loses to the earlier
    // Serial=S1; a string without an equals sign is a key with an empty value; the split is at the
    // first equals sign, so Küche=1 stays whole.
    record.setTxtStrings({"Serial=S1", "flag", "serial=S2", "description=Küche=1", "=novalue"});
    const QMap<QByteArray, QByteArray> attributes = record.attributes();
    QCOMPARE(attributes.value("serial"), QByteArray("S1")); // the first of repeated keys
    // Needed besides the value check, because QMap::value() gives an empty array for a missing key
    // too.
    QVERIFY(attributes.contains("flag"));
    QCOMPARE(attributes.value("flag"), QByteArray());
    QCOMPARE(QString::fromUtf8(attributes.value("description")), QStringLiteral("Küche=1"));
    QCOMPARE(attributes.size(), 3); // the empty key is dropped
    QVERIFY(record.hasAttribute("SERIAL"));
}

void TestDnsPacket::writesCompressedAndReadsBack()
{
    MdnsMessage message;
    message.setResponse(true);
    message.setTransactionId(7);
    message.addQuery(MdnsQuery("_KAVORI_XVQ._tcp.local.", TypePtr, true));
    MdnsRecord ptr("_KAVORI_XVQ._tcp.local.", TypePtr, 4500);
    ptr.setTarget("panel1._KAVORI_XVQ._tcp.local.");
    MdnsRecord srv("panel1._KAVORI_XVQ._tcp.local.", TypeSrv, 120);
    srv.setFlushCache(true);
    srv.setPort(8883);
    srv.setPriority(1);
    srv.setWeight(2);
    srv.setTarget("panel1.local.");
    MdnsRecord text("panel1._KAVORI_XVQ._tcp.local.", TypeTxt, 4500);
    text.addAttribute("serial", "SN-1");
    // The spelling differs from the SRV target. On writing, the name becomes a pointer to the
    // lower-case one, so the record read back is called panel1.local. and the last comparison
    // holds only if record names are compared without regard to case.
    MdnsRecord a("PANEL1.local.", TypeA, 120);
    a.setAddress(QHostAddress("10.1.2.3"));
    MdnsRecord aaaa("panel1.local.", TypeAaaa, 120);
    aaaa.setAddress(QHostAddress("fd00::5"));
    message.addRecord(ptr);
    message.addRecord(srv, MdnsMessage::Additional);
    message.addRecord(text, MdnsMessage::Additional);
    message.addRecord(a, MdnsMessage::Additional);
    message.addRecord(aaaa, MdnsMessage::Authority);

    QString error;
    const QByteArray packet = DnsPacket::write(message, &error);
    QVERIFY2(!packet.isEmpty(), qPrintable(error));
    // Every name is written once, whatever its case; the instance and the
    // host share "local", not their first label.
    QCOMPARE(packet.count("_KAVORI_XVQ"), 1);
    // Once as the first label of the instance name and once as that of the host: what follows
    // differs, and compression can share just the common end of two names.
    QCOMPARE(packet.count("panel1"), 2);
    QCOMPARE(packet.count("PANEL1"), 0);
    QCOMPARE(packet.count("local"), 1);

    MdnsMessage back;
    QVERIFY2(DnsPacket::parse(packet, &back, &error), qPrintable(error));
    QCOMPARE(back.transactionId(), quint16(7));
    QVERIFY(back.isResponse());
    QCOMPARE(back.queries(), message.queries());
    QCOMPARE(back.records(MdnsMessage::Answer), message.records(MdnsMessage::Answer));
    QCOMPARE(back.records(MdnsMessage::Authority), message.records(MdnsMessage::Authority));
    QCOMPARE(back.records(MdnsMessage::Additional), message.records(MdnsMessage::Additional));
}

void TestDnsPacket::refusesUnwritable_data()
{
    QTest::addColumn<QByteArray>("recordName");
    QTest::addColumn<quint16>("type");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("reason");

    // A length byte has six bits for the length, so 63 is the largest label; 64 would be 0x40,
    // which reads as another label type.
    QTest::newRow("label of 64 bytes") << QByteArray(64, 'a') + ".local." << quint16(TypeA) << "1.2.3.4"
                                       << "label of 64 bytes";
    // An empty label would be written as a zero byte, which ends a name, and would cut this one
    // after its first label.
    QTest::newRow("empty label") << QByteArray("a..local.") << quint16(TypeA) << "1.2.3.4" << "label of 0";
    QTest::newRow("A with IPv6") << QByteArray("a.local.") << quint16(TypeA) << "::1" << "IPv4";
    QTest::newRow("AAAA with IPv4") << QByteArray("a.local.") << quint16(TypeAaaa) << "1.2.3.4" << "IPv6";
}

void TestDnsPacket::refusesUnwritable()
{
    QFETCH(QByteArray, recordName);
    QFETCH(quint16, type);
    QFETCH(QString, address);
    QFETCH(QString, reason);

    MdnsMessage message;
    MdnsRecord record(recordName, type);
    // Two rows give an address of the wrong family for the type; the refusal is expected from
    // write(), as an empty array with the reason in error.
    record.setAddress(QHostAddress(address));
    message.addRecord(record);
    QString error;
    QVERIFY(DnsPacket::write(message, &error).isEmpty());
    QVERIFY2(error.contains(reason), qPrintable(error));
}

QTEST_APPLESS_MAIN(TestDnsPacket)
#include "tst_dnspacket.moc"

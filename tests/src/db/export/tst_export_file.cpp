// The byte layer of export files: section lengths, bounded inflating, the
// ETS and object function list markers and the trailer check.
#include "ExportFile.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

// Shifting by 8 * i puts the lowest byte first, the order of a section length: 13 becomes 0d 00 00
// 00.
QByteArray le(quint32 n)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((n >> (8 * i)) & 0xFF);
    return bytes;
}

// The highest byte goes first, the order in which qCompress writes the inflated size: 8 becomes 00
// 00 00 08.
QByteArray be(quint32 n)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((n >> (8 * (3 - i))) & 0xFF);
    return bytes;
}

// A compressed block with another size claim in front of the same stream.
QByteArray withClaim(const QByteArray &block, quint32 claim)
{
    // mid(4) drops the size that qCompress wrote and keeps the zlib stream untouched, so a fault
    // in these rows can come from the claim alone.
    return be(claim) + block.mid(4);
}

} // namespace

class TestExportFile : public QObject
{
    Q_OBJECT

private slots:
    void sectionLengths_data();
    void sectionLengths();
    void uncompress_data();
    void uncompress();
    void readsSectionsInOrder();
    void etsAndObjectFunctionList_data();
    void etsAndObjectFunctionList();
    void trailer_data();
    void trailer();
};

void TestExportFile::sectionLengths_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("length");
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("one byte") << QByteArray("\x0d", 1) << 13;
    // The explicit size keeps the NUL bytes, at which a plain C string would end. The value is 1 +
    // 2 * 256 = 513.
    QTest::newRow("low byte first") << QByteArray("\x01\x02\x00\x00", 4) << 0x0201;
    QTest::newRow("only four bytes count") << QByteArray("\x01\x00\x00\x00\xff", 5) << 1;
    // All 32 bits set read as a signed int give -1, so a decoded length can be negative and needs
    // a check before use.
    QTest::newRow("high bit") << QByteArray("\xff\xff\xff\xff", 4) << -1;
}

void TestExportFile::sectionLengths()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, length);
    QCOMPARE(ExportFile::decodeSectionLength(bytes), length);
    // Encoding writes four bytes, so shorter or longer inputs cannot come back the same: the
    // single byte 0d would return as 0d 00 00 00.
    if (bytes.size() == 4)
        QCOMPARE(ExportFile::encodeSectionLength(length), bytes);
}

void TestExportFile::uncompress_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QByteArray>("expected");

    // One copy has 23 bytes, fifty have 1150. The repetition makes the block far smaller than its
    // text.
    const QByteArray text = QByteArray("{\n    \"key\": \"value\"\n}\n").repeated(50);
    const QByteArray block = qCompress(text, 9);
    const int none = ExportFile::FaultNone;
    const int corrupt = ExportFile::FaultCorrupt;
    const int tooLarge = ExportFile::FaultTooLarge;
    QTest::newRow("whole block") << block << ExportFile::MaxInflatedSize << none << text;
    // For empty input qCompress returns four zero bytes and no zlib stream; this must still count
    // as a good block.
    QTest::newRow("empty data") << qCompress(QByteArray(), 9) << 16 << none << QByteArray();
    QTest::newRow("no size") << QByteArray("\x00\x01", 2) << 16 << corrupt << QByteArray();
    QTest::newRow("stream cut short") << block.left(block.size() / 2) << ExportFile::MaxInflatedSize << corrupt
                                      << QByteArray();
    QTest::newRow("bytes behind the stream") << block + "xx" << ExportFile::MaxInflatedSize << corrupt << QByteArray();
    // The claimed size 8 is well within the limit, so the fault has to come from the stream
    // itself.
    QTest::newRow("not zlib") << be(8) + QByteArray("garbage!") << ExportFile::MaxInflatedSize << corrupt
                              << QByteArray();
    // The claim leaves room for 1149 bytes while the stream yields 1150. Running out of room is
    // told as too large, not as corrupt.
    QTest::newRow("claims less than it holds") << withClaim(block, quint32(text.size() - 1))
                                               << ExportFile::MaxInflatedSize << tooLarge << QByteArray();
    // Here the stream ends properly after 1150 bytes, one short of the claimed 1151, and the
    // mismatch counts as corrupt.
    QTest::newRow("claims more than it holds") << withClaim(block, quint32(text.size() + 1))
                                               << ExportFile::MaxInflatedSize << corrupt << QByteArray();
    QTest::newRow("claim beyond the limit") << withClaim(block, 0xFFFFFFF0u) << ExportFile::MaxInflatedSize << tooLarge
                                            << QByteArray();
    // Deflate expands by at most about 1032 to 1, so a block this small cannot yield 60 MiB. The
    // expected fault is corrupt because the claim alone does not break the limit.
    QTest::newRow("claim no stream can hold") << withClaim(block, 60u * 1024 * 1024) << ExportFile::MaxInflatedSize
                                              << corrupt << QByteArray();
    // Claim and stream agree on 1150 bytes; the caller's limit of 100 is what refuses them.
    QTest::newRow("data beyond a small limit") << block << 100 << tooLarge << QByteArray();
}

void TestExportFile::uncompress()
{
    QFETCH(QByteArray, block);
    QFETCH(int, limit);
    QFETCH(int, fault);
    QFETCH(QByteArray, expected);
    // The old content shows that a fault leaves the output empty instead of untouched.
    QByteArray out("stale");
    // No row expects FaultMissing, so the comparison below fails unless uncompress sets the fault,
    // on success as well.
    ExportFile::Fault why = ExportFile::FaultMissing;
    QCOMPARE(ExportFile::uncompress(block, &out, limit, &why), fault == ExportFile::FaultNone);
    QCOMPARE(int(why), fault);
    QCOMPARE(out, expected);
}

// Sections come off the front one by one; a fault consumes nothing.
void TestExportFile::readsSectionsInOrder()
{
    const QJsonObject first{{QStringLiteral("a"), 1}};
    const QJsonObject second{{QStringLiteral("b"), QStringLiteral("two")}};
    // The block inflates without a fault, so takeJson gets as far as parsing before it refuses the
    // section.
    const QByteArray notJson = ExportFile::section(qCompress("not json", 9));
    const QByteArray bytes = ExportFile::jsonSection(first) + notJson + ExportFile::jsonSection(second);
    ExportFile file(bytes);
    QJsonObject json;
    QCOMPARE(file.takeJson(&json), ExportFile::FaultNone);
    QCOMPARE(json, first);
    const int position = file.position();
    QCOMPARE(file.takeJson(&json), ExportFile::FaultNotObject);
    // Because the position has not moved, the takeSection call below can fetch the same section
    // raw and step over it.
    QCOMPARE(file.position(), position);
    QByteArray raw;
    QCOMPARE(file.takeSection(&raw), ExportFile::FaultNone);
    QCOMPARE(file.takeJson(&json), ExportFile::FaultNone);
    QCOMPARE(json, second);
    // Nothing is left at all, which is told apart from a section that has begun but is cut.
    QCOMPARE(file.takeJson(&json), ExportFile::FaultMissing);

    // Without its last byte the file still has two whole sections, and the third is one byte
    // shorter than its length says.
    ExportFile cut(bytes.left(bytes.size() - 1));
    QCOMPARE(cut.takeSection(&raw), ExportFile::FaultNone);
    QCOMPARE(cut.takeSection(&raw), ExportFile::FaultNone);
    QCOMPARE(cut.takeJson(&json), ExportFile::FaultTruncated);
    ExportFile partLength(QByteArray("\x05\x00", 2));
    QCOMPARE(partLength.takeSection(&raw), ExportFile::FaultTruncated);

    // The section form is the framework's compressed block of indented JSON.
    const QByteArray section = ExportFile::jsonSection(first);
    QCOMPARE(section.mid(4), qCompress(QJsonDocument(first).toJson(QJsonDocument::Indented), 9));
    QCOMPARE(ExportFile::decodeSectionLength(section), section.size() - 4);
}

void TestExportFile::etsAndObjectFunctionList_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("etsFault");
    QTest::addColumn<bool>("etsPresent");
    QTest::addColumn<int>("oflFault");
    QTest::addColumn<bool>("oflPresent");
    QTest::addColumn<int>("rest");

    const QJsonObject ets{{QStringLiteral("project"), QStringLiteral("House")}};
    const QByteArray plain = ExportFile::jsonSection(ets);
    const QByteArray marked = ExportFile::markedJsonSection(ExportFile::EtsInfoMarker, ets);
    const QByteArray ofl = ExportFile::markedJsonSection(ExportFile::ObjectFunctionListMarker, ets);
    const QByteArray trailer = ExportFile::trailer(QStringLiteral("##FFKVQT|xvq"));
    const int none = ExportFile::FaultNone;
    const int truncated = ExportFile::FaultTruncated;
    // The 17 bytes left are the trailer: 4 for the length, 12 for the identity and 1 for the NUL.
    QTest::newRow("plain ets, list, trailer") << plain + ofl + trailer << none << true << none << true << 17;
    QTest::newRow("marked ets") << marked + trailer << none << true << none << false << 17;
    // takeEtsInfo has to leave a section with the other marker in place, so that
    // skipObjectFunctionList still finds it.
    QTest::newRow("no ets, list") << ofl << none << false << none << true << 0;
    // A cut section is not consumed, so all its bytes remain; the call for the list then reports
    // it absent, without a fault.
    QTest::newRow("ets cut") << plain.left(plain.size() - 3) << truncated << false << none << false
                             << plain.size() - 3;
    QTest::newRow("list cut") << plain + ofl.left(ofl.size() - 1) << none << true << truncated << false
                              << ofl.size() - 1;
    // The length announces 40 bytes but three follow, so 4 + 3 = 7 bytes stay unread.
    QTest::newRow("ets marker cut") << le(40) + QByteArray("##0") << truncated << false << none << false << 7;
}

void TestExportFile::etsAndObjectFunctionList()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, etsFault);
    QFETCH(bool, etsPresent);
    QFETCH(int, oflFault);
    QFETCH(bool, oflPresent);
    QFETCH(int, rest);
    ExportFile file(bytes);
    QJsonObject json;
    bool present = false;
    QCOMPARE(int(file.takeEtsInfo(&json, &present)), etsFault);
    QCOMPARE(present, etsPresent);
    if (present)
        QCOMPARE(json.value(QStringLiteral("project")).toString(), QStringLiteral("House"));
    // The flag still holds the ETS result here. In the row "marked ets" it has to go from true
    // back to false.
    QCOMPARE(int(file.skipObjectFunctionList(&present)), oflFault);
    QCOMPARE(present, oflPresent);
    QCOMPARE(file.remaining(), rest);
}

void TestExportFile::trailer_data()
{
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<bool>("acceptUnsigned");
    QTest::addColumn<bool>("signedWith");
    const QByteArray good = le(13) + QByteArray("##FFKVQT|xvq", 12) + '\0';
    // The two bytes in front show that the signature is looked for at the end of the tail.
    QTest::newRow("own identity") << QByteArray("ab") + good << false << true;
    // Accepting unsigned files does not extend to a file that carries another signature.
    QTest::newRow("other suffix") << le(13) + QByteArray("##FFKVQT|bak", 12) + '\0' << true << false;
    QTest::newRow("no NUL") << good.left(good.size() - 1) << true << false;
    // 19 bytes is the size of the first row's tail, 2 + 17, but with no signature in it.
    QTest::newRow("unsigned allowed") << QByteArray(19, 'x') << true << true;
    QTest::newRow("unsigned refused") << QByteArray(19, 'x') << false << false;
}

void TestExportFile::trailer()
{
    QFETCH(QByteArray, tail);
    QFETCH(bool, acceptUnsigned);
    QFETCH(bool, signedWith);
    QCOMPARE(ExportFile::tailSignedWith(tail, QStringLiteral("##FFKVQT|xvq"), acceptUnsigned), signedWith);

    const QByteArray trailer = ExportFile::trailer(QStringLiteral("##FFKVQT|xvq"));
    QCOMPARE(trailer.size(), 17);
    QCOMPARE(ExportFile::decodeSectionLength(trailer), 13);
    QVERIFY(ExportFile(trailer).restIsTrailer(QStringLiteral("##FFKVQT|xvq"), false));
    // One byte behind the trailer is refused even where unsigned files are accepted.
    QVERIFY(!ExportFile(trailer + 'x').restIsTrailer(QStringLiteral("##FFKVQT|xvq"), true));
    QVERIFY(ExportFile().restIsTrailer(QStringLiteral("##FFKVQT|xvq"), true));
}

QTEST_GUILESS_MAIN(TestExportFile)
#include "tst_export_file.moc"
